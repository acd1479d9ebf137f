/*
 * Builds crash, message and feedback events as JSON and either posts them to the configured
 * endpoint or appends them to a log file. Captures start from newEvent, which adds the current
 * user and breadcrumb trail. Most then go through dispatch, which logs directly when there is no
 * endpoint and otherwise hands the event to send on the client's thread; a failed post falls back
 * to the log. Fatal errors skip dispatch and are written at once. The user, the breadcrumbs and
 * log writing share one mutex, and `delivered` reports true for a post the server accepted, false
 * for the log route.
 */
#include "app/shell/crash_report_client.h"

#include "app/logging.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <typeinfo>

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>

#if defined(__GNUC__) || defined(__clang__)
#include <cxxabi.h>
#endif

namespace halvex::app {

namespace {

using Json = nlohmann::ordered_json;

const char* levelName(model::CrashLevel level) {
    switch (level) {
    case model::CrashLevel::debug:
        return "debug";
    case model::CrashLevel::info:
        return "info";
    case model::CrashLevel::warning:
        return "warning";
    case model::CrashLevel::error:
        return "error";
    case model::CrashLevel::fatal:
        return "fatal";
    }
    // Reached only by a value outside the enumerators, which is then reported as an error.
    return "error";
}

// Two 64-bit random numbers, each zero-padded to 16 hex digits, give 32 characters, and the
// array's 33rd holds the terminator. Without the padding a small number such as 0xab would shorten
// the id.
std::string newEventId() {
    std::array<char, 33> text{};
    std::snprintf(text.data(), text.size(), "%016llx%016llx",
                  static_cast<unsigned long long>(QRandomGenerator::global()->generate64()),
                  static_cast<unsigned long long>(QRandomGenerator::global()->generate64()));
    return text.data();
}

// __cxa_demangle allocates its result with malloc, hence std::free as the deleter. Where
// demangling is unavailable or fails, the raw name is returned.
std::string demangle(const char* name) {
#if defined(__GNUC__) || defined(__clang__)
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                         &std::free);
    if (status == 0 && readable) {
        return readable.get();
    }
#endif
    return name;
}

bool isLoopback(const QString& host) {
    const QHostAddress address(host);
    return host == QLatin1String("localhost") || (!address.isNull() && address.isLoopback());
}

} // namespace

// A blank DSN is a valid choice and yields nullopt, which makes dispatch use the log alone; a
// malformed one throws instead. The URL's user part becomes the key.
std::optional<CrashReportEndpoint> CrashReportEndpoint::fromDsn(const QString& dsn) {
    if (dsn.trimmed().isEmpty()) {
        return std::nullopt;
    }
    const QUrl parsed(dsn.trimmed(), QUrl::StrictMode);
    const bool secure = parsed.scheme() == QLatin1String("https");
    const bool loopbackHttp = parsed.scheme() == QLatin1String("http") && isLoopback(parsed.host());
    if (!parsed.isValid() || parsed.host().isEmpty() || (!secure && !loopbackHttp)) {
        throw std::invalid_argument("the crash-report DSN must be an https address (http only on loopback)");
    }
    if (parsed.userName().isEmpty()) {
        throw std::invalid_argument("the crash-report DSN carries no public key");
    }
    CrashReportEndpoint endpoint;
    endpoint.publicKey = parsed.userName();
    // The key is sent as a request header, so the user info is removed from the URL that is posted
    // to.
    endpoint.url = parsed.adjusted(QUrl::RemoveUserInfo);
    return endpoint;
}

CrashReportClient::CrashReportClient(Options options, QObject* parent)
    : QObject(parent)
    , options_(std::move(options))
    , network_(options_.network != nullptr ? options_.network : new QNetworkAccessManager(this))
    , filter_(options_.steadyNow) {
    if (options_.logFolder.empty()) {
        throw std::invalid_argument("the crash-report client needs a log folder");
    }
    // Filled in once here so that newEvent and addBreadcrumb can call the clock without checking
    // it.
    if (!options_.now) {
        options_.now = [] { return std::chrono::system_clock::now(); };
    }
}

CrashReportClient::~CrashReportClient() = default;

std::filesystem::path CrashReportClient::logFile() const {
    return options_.logFolder / kLogName;
}

// Rethrowing is the way to reach the object behind an exception_ptr. typeid on the caught
// reference gives the dynamic type, so a derived exception keeps its own name; a null pointer or a
// type outside std::exception gives "unknown".
std::string CrashReportClient::exceptionTypeName(const std::exception_ptr& error) {
    if (!error) {
        return "unknown";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return demangle(typeid(e).name());
    } catch (...) {
        return "unknown";
    }
}

// Takes mutex_ itself, so captureException ends its own locked block before calling it. The
// breadcrumbs are copied, so later ones don't change an event already built.
Json CrashReportClient::newEvent(std::string_view kind, model::CrashLevel level) {
    Json event;
    event["event_id"] = newEventId();
    event["kind"] = kind;
    event["timestamp"] = model::formatIso8601Utc(options_.now());
    event["level"] = levelName(level);
    event["platform"] = "native";
    if (!options_.release.empty()) {
        event["release"] = options_.release;
    }
    std::lock_guard lock(mutex_);
    if (userId_) {
        event["user"] = {{"id", *userId_}};
    }
    Json trail = Json::array();
    for (const auto& crumb : breadcrumbs_) {
        trail.push_back(crumb);
    }
    event["breadcrumbs"] = std::move(trail);
    return event;
}

// Returns an empty id both when the filter rejects the event and when building it throws, so
// reporting an error never raises another.
model::CrashEventId CrashReportClient::captureException(std::exception_ptr error,
                                                        std::optional<model::CrashContext> context) {
    try {
        shell::CrashEventException exception{exceptionTypeName(error), model::describeError(error)};
        shell::CrashEventSummary summary;
        {
            std::lock_guard lock(mutex_);
            summary.userId = userId_;
        }
        summary.firstException = exception;
        // Asked before newEvent, so a rejected error costs no id or copy of the trail. Messages,
        // feedback and fatal errors don't consult the filter.
        if (!filter_.shouldSend(summary)) {
            return {};
        }
        Json event = newEvent("exception", model::CrashLevel::error);
        event["exception"] = {{"type", *exception.type}, {"value", *exception.value}};
        if (context) {
            event["contexts"] = {{context->name, context->content}};
        }
        return dispatch(std::move(event));
    } catch (...) {
        return {};
    }
}

model::CrashEventId CrashReportClient::captureMessage(std::string message, model::CrashLevel level) {
    try {
        Json event = newEvent("message", level);
        event["message"] = std::move(message);
        return dispatch(std::move(event));
    } catch (...) {
        return {};
    }
}

model::CrashEventId CrashReportClient::captureFeedback(std::string message,
                                                       std::optional<model::CrashEventId> associated) {
    try {
        Json event = newEvent("feedback", model::CrashLevel::info);
        // Feedback goes without the trail, but still carries the user id and release when they are
        // set.
        event.erase("breadcrumbs");
        event["message"] = std::move(message);
        if (associated && !associated->empty()) {
            event["associated_event_id"] = *associated;
        }
        return dispatch(std::move(event));
    } catch (...) {
        return {};
    }
}

// Writes on the calling thread before returning, since the event loop that a post depends on may
// not run again.
void CrashReportClient::captureFatal(std::exception_ptr error) noexcept {
    try {
        Json event = newEvent("exception", model::CrashLevel::fatal);
        event["exception"] = {{"type", exceptionTypeName(error)}, {"value", model::describeError(error)}};
        writeToLog(event);
    } catch (...) {
    }
}

// The entry is built before the lock is taken, which keeps the locked part short. Past
// kBreadcrumbLimit the oldest entries go first.
void CrashReportClient::addBreadcrumb(model::Breadcrumb breadcrumb) {
    try {
        Json crumb;
        crumb["timestamp"] = model::formatIso8601Utc(options_.now());
        crumb["category"] = std::move(breadcrumb.category);
        crumb["message"] = std::move(breadcrumb.message);
        crumb["level"] = levelName(breadcrumb.level);
        if (!breadcrumb.data.is_null()) {
            crumb["data"] = std::move(breadcrumb.data);
        }
        std::lock_guard lock(mutex_);
        breadcrumbs_.push_back(std::move(crumb));
        while (breadcrumbs_.size() > kBreadcrumbLimit) {
            breadcrumbs_.pop_front();
        }
    } catch (...) {
    }
}

// An empty id counts as no user. Events already built keep the user they had.
void CrashReportClient::setUser(std::optional<model::CrashUser> user) {
    std::lock_guard lock(mutex_);
    if (user && !user->id.empty()) {
        userId_ = user->id;
    } else {
        userId_.reset();
    }
}

// The id is read before the event is moved into the lambda. Returning it means the event was taken
// on, not that it arrived; `delivered` tells the outcome.
model::CrashEventId CrashReportClient::dispatch(Json event) {
    model::CrashEventId id = event["event_id"].get<std::string>();
    if (!options_.endpoint) {
        writeToLog(event);
        return id;
    }
    // The network lives on the client's thread.
    QMetaObject::invokeMethod(
        this, [this, event = std::move(event)] { send(event); }, Qt::AutoConnection);
    return id;
}

// Needs options_.endpoint to be set, which dispatch checks before calling.
void CrashReportClient::send(const Json& event) {
    QNetworkRequest request(options_.endpoint->url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("X-Crash-Report-Key", options_.endpoint->publicKey.toUtf8());
    // After 30 seconds without progress the transfer is aborted, which ends in the finished
    // handler as an error and so in the log.
    request.setTransferTimeout(30'000);
    const std::string body = event.dump();
    QNetworkReply* reply = network_->post(request, QByteArray::fromStdString(body));
    // The handler holds its own copy of the event so that it can still be logged after a failure.
    connect(reply, &QNetworkReply::finished, this, [this, reply, event] {
        // The reply is still emitting its signal here, so it must not be deleted directly.
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString id = QString::fromStdString(event["event_id"].get<std::string>());
        // Without an HTTP answer the status attribute is missing and reads as 0, which fails the
        // range check.
        if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
            emit delivered(id, true);
            return;
        }
        qCWarning(lcShell).noquote() << "[CrashReport] an event could not be sent (" << reply->errorString()
                                     << "); it is kept in" << QString::fromStdString(logFile().string());
        writeToLog(event);
    });
}

// Must be called without mutex_ held. The lock covers both the rename and the append, so threads
// can't interleave them. An unindented dump escapes line breaks, which keeps each event on one
// line.
void CrashReportClient::writeToLog(const Json& event) noexcept {
    try {
        const std::string line = event.dump() + "\n";
        std::lock_guard lock(mutex_);
        std::error_code error;
        std::filesystem::create_directories(options_.logFolder, error);
        // For a missing file file_size returns the largest possible value and sets `error`, so it
        // is the `!error` test that prevents a pointless rename. The size is checked before
        // appending, so a file may pass kMaxLogBytes by its last event.
        const auto file = logFile();
        // One older file is kept beside a full one.
        if (std::filesystem::file_size(file, error) >= kMaxLogBytes && !error) {
            // Replaces the previous ".1" file, if there is one.
            std::filesystem::rename(file, std::filesystem::path(file).concat(".1"), error);
        }
        std::ofstream out(file, std::ios::binary | std::ios::app);
        out << line;
        out.flush();
    } catch (...) {
        return;
    }
    // The lock is released by now, and queuing makes the signal fire later on the client's thread,
    // so its slots can call back into the client.
    try {
        const QString id = QString::fromStdString(event.value("event_id", std::string()));
        QMetaObject::invokeMethod(
            this, [this, id] { emit delivered(id, false); }, Qt::QueuedConnection);
    } catch (...) {
    }
}

} // namespace halvex::app
