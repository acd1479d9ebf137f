#pragma once

// The main window's crash-report client: exceptions, messages and user
// feedback go to the crash-report service with the trail of breadcrumbs
// before them. The endpoint is a build setting (HALVEX_CRASH_REPORT_DSN); a
// build without one, and any report that cannot be sent, writes its events
// as JSON lines into "crash_reports.log" in the log folder, so that nothing
// is lost silently.
//
// What is sent about the user is the user id alone: the name and e-mail of
// the user scope are not kept. Nothing is recorded of the screens (no
// session replay). The same exception of the same user is sent at most once
// a minute (shell::CrashEventDeduplicator).
//
// Thread-safe: any thread may report; sending runs on the thread the client
// lives on, through its event loop.

#include "model/crash_reporter.h"
#include "model/iso8601.h"
#include "shell/crash_event_filter.h"

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include <QObject>
#include <QString>
#include <QUrl>

#include <nlohmann/json.hpp>

class QNetworkAccessManager;

namespace halvex::app {

// Where events go: the DSN "https://<public key>@<host>[:port]/<path>" gives
// the address (the DSN without its user part) and the key, sent in the
// header "X-Crash-Report-Key".
struct CrashReportEndpoint {
    QUrl url;
    QString publicKey;

    // None for an empty text; throws std::invalid_argument for a DSN that is
    // not https (plain http only on the loopback address) or has no key.
    static std::optional<CrashReportEndpoint> fromDsn(const QString& dsn);
};

class CrashReportClient final : public QObject, public model::CrashReporter {
    Q_OBJECT

public:
    static constexpr std::size_t kBreadcrumbLimit = 100;
    static constexpr std::uintmax_t kMaxLogBytes = 1024 * 1024;
    static constexpr const char* kLogName = "crash_reports.log";

    struct Options {
        std::optional<CrashReportEndpoint> endpoint;    // none: the log folder only
        std::filesystem::path logFolder;                // required
        QNetworkAccessManager* network = nullptr;       // null: the client's own
        std::function<model::TimePoint()> now;          // null: the system clock
        shell::CrashEventDeduplicator::Clock steadyNow; // null: the steady clock
        std::string release;                            // the program's version
    };

    explicit CrashReportClient(Options options, QObject* parent = nullptr);
    ~CrashReportClient() override;

    model::CrashEventId captureException(std::exception_ptr error,
                                         std::optional<model::CrashContext> context = std::nullopt) override;
    model::CrashEventId captureMessage(std::string message,
                                       model::CrashLevel level = model::CrashLevel::info) override;
    void addBreadcrumb(model::Breadcrumb breadcrumb) override;
    void setUser(std::optional<model::CrashUser> user) override;

    // A user's own words about a problem, optionally tied to an event sent
    // before. Only the text and the user id are sent.
    model::CrashEventId captureFeedback(std::string message, std::optional<model::CrashEventId> event = {});

    // An error that ends the process (the terminate handler): written to the
    // log folder at once, on the calling thread, since no event loop will run
    // again.
    void captureFatal(std::exception_ptr error) noexcept;

    // The exception's type name as the event names it ("std::runtime_error"),
    // "unknown" for one that is no std::exception.
    static std::string exceptionTypeName(const std::exception_ptr& error);

    std::filesystem::path logFile() const;

signals:
    // An event went out (`sent`) or was written to the log (`!sent`).
    void delivered(const QString& eventId, bool sent);

private:
    nlohmann::ordered_json newEvent(std::string_view kind, model::CrashLevel level);
    model::CrashEventId dispatch(nlohmann::ordered_json event);
    void send(const nlohmann::ordered_json& event);
    void writeToLog(const nlohmann::ordered_json& event) noexcept;

    Options options_;
    QNetworkAccessManager* network_;
    shell::CrashEventDeduplicator filter_;
    mutable std::mutex mutex_;
    std::deque<nlohmann::ordered_json> breadcrumbs_;
    std::optional<std::string> userId_;
};

} // namespace halvex::app
