/*
 * Turns hold() and release() into Inhibit and UnInhibit calls whose answers come later. wanted_
 * records the last request, pending_ an unanswered Inhibit and cookie_ the inhibition granted;
 * inhibitAnswered reconciles them when the answer arrives. So true from hold() means that the
 * request is out or granted, not that the screensaver agreed.
 */
#include "app/platform/posix/dbus_keep_awake.h"

#include "app/logging.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace halvex::platform {

namespace {

// A call left unanswered fails after this time, which clears pending_ so that a later hold() can
// ask again.
constexpr int kCallTimeoutMs = 5000;

} // namespace

DBusKeepAwake::DBusKeepAwake()
    : target_() {}

DBusKeepAwake::DBusKeepAwake(QDBusConnection bus, Target target, QObject* parent)
    : QObject(parent)
    , bus_(std::move(bus))
    , target_(std::move(target)) {}

QDBusConnection& DBusKeepAwake::bus() {
    // bus_ stays empty until a hold() needs it, which lets release() tell that nothing was asked
    // for.
    if (!bus_) {
        bus_ = QDBusConnection::sessionBus();
    }
    return *bus_;
}

DBusKeepAwake::~DBusKeepAwake() {
    if (cookie_) {
        unInhibit(*cookie_);
    }
}

bool DBusKeepAwake::hold() {
    wanted_ = true;
    // A hold, release and hold before the first answer send one Inhibit: wanted_ is true again
    // when the cookie comes, so it is kept.
    if (cookie_ || pending_) {
        return true;
    }
    if (!bus().isConnected()) {
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(target_.service, target_.path, target_.interface,
                                                       QStringLiteral("Inhibit"));
    call << QStringLiteral("Halvex") << QStringLiteral("A local-network sync is running");
    pending_ = true;
    auto* watcher = new QDBusPendingCallWatcher(bus().asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        // Deferred, because the watcher is still emitting this signal.
        finished->deleteLater();
        const QDBusPendingReply<uint> reply = *finished;
        if (reply.isError()) {
            qCWarning(lcShell).noquote()
                << "[KeepAwake] the screensaver refused to stay off:" << reply.error().message();
            inhibitAnswered(std::nullopt);
        } else {
            inhibitAnswered(reply.value());
        }
    });
    return true;
}

void DBusKeepAwake::inhibitAnswered(std::optional<std::uint32_t> cookie) {
    pending_ = false;
    if (cookie && !wanted_) {
        // Released while the answer was on its way.
        unInhibit(*cookie);
    } else {
        // A refusal leaves cookie_ empty, so the next hold() sends a new Inhibit.
        cookie_ = cookie;
    }
    emit settled();
}

bool DBusKeepAwake::release() {
    wanted_ = false;
    if (cookie_) {
        unInhibit(*cookie_);
        // Forgotten without waiting for UnInhibit's answer, so a hold() right after this asks for
        // a new inhibition.
        cookie_.reset();
    }
    // Nothing was ever asked for: nothing to withdraw.
    return !bus_ || bus_->isConnected();
}

void DBusKeepAwake::unInhibit(std::uint32_t cookie) {
    QDBusMessage call = QDBusMessage::createMethodCall(target_.service, target_.path, target_.interface,
                                                       QStringLiteral("UnInhibit"));
    call << cookie;
    auto* watcher = new QDBusPendingCallWatcher(bus().asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        if (finished->isError()) {
            qCWarning(lcShell).noquote() << "[KeepAwake] the screensaver's inhibition could not be withdrawn:"
                                         << finished->error().message();
        }
        emit settled();
    });
}

} // namespace halvex::platform
