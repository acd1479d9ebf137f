/*
 * Reduces each finished lap to a summary and keeps the full series through shared pointers, so one
 * lap can be both last and fastest without a second copy.
 */
#include "live/completed_laps.h"

#include <cmath>
#include <utility>

namespace halvex::live {

namespace {

bool usableTime(double lapTime) {
    return std::isfinite(lapTime) && lapTime > 0.0;
}

bool sameLap(const model::LapTelemetry* a, const model::LapTelemetry* b) {
    // Equal pointers settle it at once, two nulls included; otherwise the laps are compared by
    // value.
    return a == b || (a != nullptr && b != nullptr && *a == *b);
}

} // namespace

void CompletedLaps::add(model::LapTelemetry lap) {
    // The summary must be taken first, since the lap is moved from just below.
    summaries_.push_back({.lapNumber = lap.lapNumber,
                          .lapTime = lap.lapTime,
                          .isPitLap = lap.isPitLap,
                          .sectors = lap.sectors,
                          .firstTireWearFrontLeft = lap.tireWearFLSamples.empty()
                                                        ? std::nullopt
                                                        : std::optional(lap.tireWearFLSamples.front()),
                          .distanceSampleCount = lap.distanceSamples.size()});
    auto kept = std::make_shared<const model::LapTelemetry>(std::move(lap));
    // With times 92.1, 91.8 and 91.8 the third lap ends up fastest; a lap of 0 or NaN only becomes
    // the last.
    if (usableTime(kept->lapTime) && (!fastest_ || kept->lapTime <= fastest_->lapTime)) {
        fastest_ = kept;
    }
    last_ = std::move(kept);
}

void CompletedLaps::clear() {
    summaries_.clear();
    last_.reset();
    fastest_.reset();
}

bool CompletedLaps::operator==(const CompletedLaps& other) const {
    return summaries_ == other.summaries_ && sameLap(last(), other.last()) &&
           sameLap(fastest(), other.fastest());
}

} // namespace halvex::live
