#pragma once

// The bookkeeping of a screen's background jobs (the analysis screens'
// above all), plain C++ so that it runs under ThreadSanitizer without the
// application:
//
//   JobGenerations  one screen's slot: begin() stops the job before (its stop
//                   token, the decoder's DecodeOptions::stop) and hands out the
//                   next generation; a result is applied only while accepts()
//                   holds for its generation, so an older job that ends after
//                   a newer one, or a cancelled one, changes nothing.
//   ProgressThrottle  a job's progress reports, at most one per interval.
//
// Every member of both may be called from any thread.

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>

namespace halvex::model {

// What one job is given: its generation, carried with its result, and the
// token it checks to end early.
struct JobTicket {
    std::uint64_t generation = 0;
    std::stop_token stop;
};

class JobGenerations {
public:
    // Stops the current job and starts the next generation.
    JobTicket begin();
    // Stops the current job; no result of it is applied.
    void cancel();
    // The result of `generation` may be applied: it is the newest job's and
    // that job was not cancelled.
    bool accepts(std::uint64_t generation) const;
    // A job runs: begun, not cancelled, and not yet marked finished.
    bool running() const;
    // The job of `generation` handed its result over (applied or not).
    void finished(std::uint64_t generation);

private:
    mutable std::mutex mutex_;
    std::uint64_t generation_ = 0;
    bool running_ = false;
    std::stop_source source_;
};

class ProgressThrottle {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr std::chrono::milliseconds kInterval{100};

    explicit ProgressThrottle(Clock clock = std::chrono::steady_clock::now,
                              std::chrono::milliseconds interval = kInterval);

    // The progress to deliver now, clamped into 0..1 (NaN as 0): the first
    // report, and then one at least `interval` after the last delivered;
    // none in between.
    std::optional<double> offer(double progress);

private:
    Clock clock_;
    std::chrono::milliseconds interval_;
    std::mutex mutex_;
    std::optional<std::chrono::steady_clock::time_point> last_;
};

} // namespace halvex::model
