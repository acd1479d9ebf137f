#pragma once

// The laps completed since the session reset, as the live figures need them.
// Every lap leaves a few figures (number, time, pit flag, sectors, the tyre
// wear it started on); of the series only the two laps the live delta
// compares with are kept: the last lap and the fastest. Laps are in the database once saved, so a long
// session costs no memory or time per frame for the laps already driven.
//
// The reference figures are settled once per lap, in add(); reading them is
// constant time.

#include "model/lap_telemetry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace halvex::live {

struct CompletedLapSummary {
    std::int64_t lapNumber = 0;
    double lapTime = 0.0;        // s; not above 0 when the lap had no usable time
    bool isPitLap = false;       // an out-lap, or the car was in the pits during it
    std::vector<double> sectors; // s, as the lap's series held them
    // The first front-left wear value of the lap's series (%); none when it has none.
    std::optional<double> firstTireWearFrontLeft;
    std::size_t distanceSampleCount = 0;

    bool operator==(const CompletedLapSummary&) const = default;
};

class CompletedLaps {
public:
    // A lap that has just been completed, newest last.
    void add(model::LapTelemetry lap);
    void clear();

    bool empty() const { return summaries_.empty(); }
    std::size_t size() const { return summaries_.size(); }
    // Oldest first.
    const std::vector<CompletedLapSummary>& summaries() const { return summaries_; }

    // The series of the newest lap; null while there is none.
    const model::LapTelemetry* last() const { return last_.get(); }
    // The series of the lap with the smallest positive, finite time (of two
    // equal times the later); null while no lap has one.
    const model::LapTelemetry* fastest() const { return fastest_.get(); }
    // That lap's time; 0 while there is none.
    double smallestPositiveLapTime() const { return fastest_ ? fastest_->lapTime : 0.0; }

    bool operator==(const CompletedLaps& other) const;

private:
    std::vector<CompletedLapSummary> summaries_;
    std::shared_ptr<const model::LapTelemetry> last_;
    std::shared_ptr<const model::LapTelemetry> fastest_;
};

} // namespace halvex::live
