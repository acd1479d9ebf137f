/*
 * Appends debug events to a file, one JSON object per line, while the setting is on. log() opens
 * the file when first needed, checks and writes the line, and starts a timer unless one is
 * running; flush() then pushes out all lines gathered meanwhile. Failures to open, write or flush
 * go to the crash reporter rather than to the caller, so recording goes on without the log.
 */
#include "recording/persistence_debug_log.h"

#include "model/iso8601.h"
#include "model/required.h"

#include <cerrno>
#include <cmath>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace halvex::recording {

namespace {

constexpr const char* kOwner = "PersistenceDebugLog";

// JSON has no form for NaN or the infinities; the encoder would write null
// and hide the value, so such details are refused instead.
void requireFiniteNumbers(const nlohmann::ordered_json& value) {
    if (value.is_number_float() && !std::isfinite(value.get<double>())) {
        throw std::invalid_argument("A persistence debug event holds a number that is not finite");
    }
    // Goes down through nested objects and arrays, so a NaN deep inside the details is found as
    // well.
    if (value.is_structured()) {
        for (const auto& item : value) {
            requireFiniteNumbers(item);
        }
    }
}

} // namespace

PersistenceDebugLog::PersistenceDebugLog(Options options)
    : folder_(std::move(options.dataFolder) / kPersistenceDebugFolder)
    , enabled_(std::move(options.enabled))
    , reporter_(model::required(std::move(options.reporter), kOwner, "a crash reporter"))
    , now_(std::move(options.now)) {
    // The setting and the clock are tested as members because their options have already been
    // moved from; makeTimer has not.
    if (!enabled_ || !options.makeTimer || !now_) {
        throw std::invalid_argument("PersistenceDebugLog needs its setting, a timer and a clock");
    }
    flushTimer_ = options.makeTimer();
}

PersistenceDebugLog::~PersistenceDebugLog() {
    close();
}

bool PersistenceDebugLog::ensureOpen(bool force) {
    if (writer_) {
        return true;
    }
    if (!force && !enabled_()) {
        return false;
    }
    try {
        std::filesystem::create_directories(folder_);
        auto writer =
            std::make_unique<std::ofstream>(file(), std::ios::out | std::ios::app | std::ios::binary);
        if (!*writer) {
            throw std::system_error(errno, std::generic_category(),
                                    "Cannot open the persistence debug log " + file().string());
        }
        // Set only once the stream is open, so a failed attempt leaves no writer and the next
        // event tries again.
        writer_ = std::move(writer);
        return true;
    } catch (...) {
        report(std::current_exception(), "open");
        return false;
    }
}

void PersistenceDebugLog::log(std::string_view event, const nlohmann::ordered_json& details) {
    // Asked for every event, because ensureOpen does not look at the setting once the file is
    // open.
    if (!enabled_()) {
        return;
    }
    if (!ensureOpen()) {
        return;
    }
    try {
        // This check and dump(), which throws on text that is not valid UTF-8, both finish before
        // the line reaches the stream, so a refused event leaves no partial line.
        requireFiniteNumbers(details);
        const nlohmann::ordered_json line{{"timestamp", model::formatIso8601Local(now_(), 6)},
                                          {"context", "main"},
                                          {"event", std::string(event)},
                                          {"details", details}};
        *writer_ << line.dump() << '\n';
        if (!*writer_) {
            // A stream's error state persists; without the reset every later event would fail too.
            writer_->clear();
            throw std::runtime_error("Cannot write to the persistence debug log");
        }
        scheduleFlush();
    } catch (...) {
        report(std::current_exception(), "write");
    }
}

void PersistenceDebugLog::scheduleFlush() {
    // A running timer is not restarted, otherwise a steady flow of events would keep putting the
    // flush off.
    if (flushTimer_->isActive()) {
        return;
    }
    // The callback uses this object, so the timer must not outlive it; the destructor stops it
    // through close().
    flushTimer_->start(kPersistenceDebugFlushDelay, [this] { flush(); });
}

void PersistenceDebugLog::flush() {
    if (!writer_) {
        return;
    }
    writer_->flush();
    if (!*writer_) {
        writer_->clear();
        report(std::make_exception_ptr(std::runtime_error("Cannot flush the persistence debug log")),
               "flush");
    }
}

void PersistenceDebugLog::close() {
    // Taking the writer out first makes a second close harmless, and a later log() opens the file
    // again and appends.
    auto writer = std::move(writer_);
    if (flushTimer_) {
        flushTimer_->stop();
    }
    if (writer) {
        writer->flush();
        writer->close();
    }
}

void PersistenceDebugLog::report(std::exception_ptr error, const char* operation) const {
    reporter_->captureException(
        std::move(error),
        model::CrashContext{"persistenceDebugLog", nlohmann::ordered_json{{"operation", operation}}});
}

} // namespace halvex::recording
