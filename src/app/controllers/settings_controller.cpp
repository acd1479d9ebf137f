/*
 * Passes the user's words to the crash-report channel in two steps: a message event, then feedback
 * tied to the id that event returned. Both public operations run through send(), where an empty id
 * and an exception from the channel end the same way: logged, captured as an exception and
 * answered with false.
 */
#include "app/controllers/settings_controller.h"

#include "app/logging.h"
#include "model/required.h"

#include <stdexcept>
#include <utility>

namespace halvex::app {

namespace {
constexpr const char* kOwner = "SettingsController";
} // namespace

SettingsController::SettingsController(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , channel_(model::required(std::move(dependencies.channel), kOwner, "a crash-report channel"))
    , userName_(std::move(dependencies.userName)) {
    // Without this check an empty function would throw only when send() calls it, after the
    // message event has already gone out.
    if (!userName_) {
        throw std::invalid_argument(std::string(kOwner) + " needs the user's name");
    }
}

bool SettingsController::reportBug(const QString& text) {
    return send(kBugReportMessage, text);
}

bool SettingsController::sendFeedback(const QString& text) {
    return send(kFeedbackMessage, text);
}

bool SettingsController::send(const char* message, const QString& text) {
    try {
        const model::CrashEventId event = channel_->captureMessage(message);
        // The feedback needs this id, so an empty one skips the second step and joins the path of
        // a thrown failure.
        if (event.empty()) {
            throw std::runtime_error(std::string("the crash-report service did not accept the message \"") +
                                     message + "\"");
        }
        const model::CrashEventId feedback =
            channel_->captureFeedback(text.toStdString(), userName_(), event);
        if (feedback.empty()) {
            throw std::runtime_error("the crash-report service did not accept the user's feedback");
        }
        return true;
    } catch (...) {
        qCWarning(lcShell).noquote() << "[Settings]" << message << "was not handed over:"
                                     << QString::fromStdString(
                                            model::describeError(std::current_exception()));
        // This uses the channel that may just have failed, so a second throw must stop here for
        // false to be returned.
        try {
            channel_->captureException(std::current_exception());
        } catch (...) {
            // Nothing further can carry it; the caller shows the failure.
        }
        return false;
    }
}

} // namespace halvex::app
