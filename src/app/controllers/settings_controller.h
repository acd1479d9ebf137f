#pragma once

// The main window's controller through which a bug report or a feature
// suggestion reaches the crash-report service: a message event ("Bug report"
// or "Feedback") and then the user's words as feedback tied to that event.
// Each operation answers whether the report was handed over, so that the
// page can thank the user or show an error; a failure has been reported as
// an exception and nothing more is sent for it.
//
// Main thread only; found in the service registry.

#include "model/crash_reporter.h"

#include <functional>
#include <memory>
#include <string>

#include <QObject>
#include <QString>

namespace halvex::app {

// The crash-report service as the two operations use it. An empty event id
// means the event was not accepted.
class FeedbackChannel {
public:
    virtual ~FeedbackChannel() = default;
    virtual model::CrashEventId captureMessage(const std::string& message) = 0;
    // The feedback entry: the user's text and name, tied to `event`; no
    // contact address.
    virtual model::CrashEventId captureFeedback(const std::string& text, const std::string& userName,
                                                const model::CrashEventId& event) = 0;
    virtual void captureException(std::exception_ptr error) = 0;
};

class SettingsController : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kBugReportMessage = "Bug report";
    static constexpr const char* kFeedbackMessage = "Feedback";

    struct Dependencies {
        std::shared_ptr<FeedbackChannel> channel; // required
        // The signed-in user's name; empty before sign-in. Required.
        std::function<std::string()> userName;
    };

    explicit SettingsController(Dependencies dependencies, QObject* parent = nullptr);

    // True when the message and the feedback entry were both accepted.
    // Never throws.
    Q_INVOKABLE bool reportBug(const QString& text);
    Q_INVOKABLE bool sendFeedback(const QString& text);

private:
    bool send(const char* message, const QString& text);

    std::shared_ptr<FeedbackChannel> channel_;
    std::function<std::string()> userName_;
};

} // namespace halvex::app
