#pragma once

// The persistence debug log: the recorder's and lap saving's decisions as
// JSON lines in "persistence_debug.log" in the folder "debug" of the data
// folder, written only while the setting `persistenceDebugLogging` is on.
// Each line is one object {"timestamp": local ISO-8601 time, "context":
// "main", "event": name, "details": {...}}. The file is appended to across
// runs and never truncated.
//
// The log opens lazily, at the first event while the setting is on (or when
// forced), and stays open until close(). Lines go to a buffered writer and
// are flushed by one 500 ms timer per burst, so logging never waits on the
// disk. No error reaches the caller: each goes to the crash reporter, and a
// log that failed to open is tried again at the next event.
//
// Main thread only.

#include "live/live_timer.h"
#include "model/crash_reporter.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace halvex::recording {

inline constexpr const char* kPersistenceDebugFolder = "debug";
inline constexpr const char* kPersistenceDebugFile = "persistence_debug.log";
inline constexpr auto kPersistenceDebugFlushDelay = std::chrono::milliseconds(500);

class PersistenceDebugLog {
public:
    struct Options {
        std::filesystem::path dataFolder{};             // required: the log's folder goes here
        std::function<bool()> enabled{};                // required: the setting, read at each event
        std::shared_ptr<model::CrashReporter> reporter; // required
        live::LiveTimerFactory makeTimer{};             // required: the flush timer
        std::function<std::chrono::system_clock::time_point()> now{}; // required: the events' time
    };

    explicit PersistenceDebugLog(Options options);
    ~PersistenceDebugLog();
    PersistenceDebugLog(const PersistenceDebugLog&) = delete;
    PersistenceDebugLog& operator=(const PersistenceDebugLog&) = delete;

    bool enabled() const { return enabled_(); }
    // Opens the log when the setting is on or `force` is given, unless it is
    // open; true when it is open afterwards.
    bool ensureOpen(bool force = false);
    // One event: nothing while the setting is off. Details that hold a
    // non-finite number cannot be written as JSON: the event is reported, not
    // written.
    void log(std::string_view event, const nlohmann::ordered_json& details);
    // Takes the writer, cancels a pending flush, then flushes and closes,
    // ignoring errors. Also run by the destructor.
    void close();

    bool isOpen() const { return writer_ != nullptr; }
    std::filesystem::path folder() const { return folder_; }
    std::filesystem::path file() const { return folder_ / kPersistenceDebugFile; }

private:
    void scheduleFlush();
    void flush();
    void report(std::exception_ptr error, const char* operation) const;

    std::filesystem::path folder_;
    std::function<bool()> enabled_;
    std::shared_ptr<model::CrashReporter> reporter_;
    std::function<std::chrono::system_clock::time_point()> now_;
    std::unique_ptr<live::LiveTimer> flushTimer_;
    std::unique_ptr<std::ofstream> writer_;
};

} // namespace halvex::recording
