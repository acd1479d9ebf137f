/*
 * Decides under a mutex which background job is current and thins out progress reports. Starting
 * or cancelling a job requests a stop and raises the generation, so a late result no longer
 * matches.
 */
#include "model/job_generations.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace halvex::model {

JobTicket JobGenerations::begin() {
    std::lock_guard lock(mutex_);
    // The stop must precede the replacement: the old job's token stays tied to the old source.
    source_.request_stop();
    source_ = std::stop_source();
    running_ = true;
    return {.generation = ++generation_, .stop = source_.get_token()};
}

void JobGenerations::cancel() {
    std::lock_guard lock(mutex_);
    source_.request_stop();
    // No ticket carries the new generation: nothing begun before applies.
    ++generation_;
    running_ = false;
}

bool JobGenerations::accepts(std::uint64_t generation) const {
    std::lock_guard lock(mutex_);
    return generation == generation_ && !source_.stop_requested();
}

bool JobGenerations::running() const {
    std::lock_guard lock(mutex_);
    return running_;
}

void JobGenerations::finished(std::uint64_t generation) {
    std::lock_guard lock(mutex_);
    // An older job that ends late must not clear the flag of the newer one.
    if (generation == generation_) {
        running_ = false;
    }
}

ProgressThrottle::ProgressThrottle(Clock clock, std::chrono::milliseconds interval)
    : clock_(std::move(clock))
    , interval_(interval) {}

std::optional<double> ProgressThrottle::offer(double progress) {
    const auto now = clock_();
    std::lock_guard lock(mutex_);
    if (last_ && now - *last_ < interval_) {
        return std::nullopt;
    }
    // Only a delivered report moves this mark, so swallowed ones do not extend the wait.
    last_ = now;
    // + 0.0: never -0.
    return std::isnan(progress) ? 0.0 : std::clamp(progress, 0.0, 1.0) + 0.0;
}

} // namespace halvex::model
