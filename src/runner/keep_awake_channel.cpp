/*
 * Turns method calls on a channel into holding and releasing a single keep-awake request, with
 * held_ remembering whether one has been asked for.
 */
#include "runner/keep_awake_channel.h"

#include "app/logging.h"

namespace halvex::runner {

KeepAwakeChannel::KeepAwakeChannel(app::MethodChannel& channel, platform::KeepAwake& keepAwake)
    : channel_(channel)
    , keepAwake_(keepAwake) {
    channel_.setHandler(
        [this](const QString& method, const QVariant& argument) { return handle(method, argument); });
}

KeepAwakeChannel::~KeepAwakeChannel() {
    windowDestroyed();
}

app::MethodReply KeepAwakeChannel::handle(const QString& method, const QVariant& argument) {
    if (method != QLatin1String(kMethod)) {
        return app::MethodReply::notImplemented();
    }
    // The type is tested first because toBool() would also convert other types, such as text.
    const bool wanted = argument.metaType().id() == QMetaType::Bool && argument.toBool();
    if (wanted) {
        if (!held_) {
            if (!keepAwake_.hold()) {
                qCWarning(lcShell) << "[KeepAwake] the system did not take the keep-awake request";
            }
            // Set after a refusal too, so further calls with true do not ask again until one with
            // false has come.
            held_ = true;
        }
    } else {
        if (!keepAwake_.release()) {
            qCWarning(lcShell) << "[KeepAwake] the keep-awake request could not be withdrawn";
        }
        held_ = false;
    }
    return app::MethodReply::success(true);
}

void KeepAwakeChannel::windowDestroyed() {
    if (held_) {
        keepAwake_.release();
        held_ = false;
    }
    // The handler captures this object, so it must be gone before the object is.
    channel_.setHandler({});
}

} // namespace halvex::runner
