/*
 * Passes the live core's sector questions on to the free functions of lap_sectors and adds no rule
 * of its own. The one thing it holds is the crash reporter, shared so that it lives as long as
 * this object and can take the errors of the best-sector search.
 */
#include "recording/live_sector_rules.h"

#include "model/required.h"
#include "recording/lap_sectors.h"

#include <utility>

namespace halvex::recording {

LiveSectorRules::LiveSectorRules(std::shared_ptr<model::CrashReporter> reporter)
    : reporter_(model::required(std::move(reporter), "LiveSectorRules", "a crash reporter")) {}

std::array<double, 3> LiveSectorRules::repairLapSectorsIfNeeded(std::span<const double> sectors,
                                                                const model::LapTelemetry& lap,
                                                                double lapTime, double trackLengthKm,
                                                                std::optional<double> sector1EndKm,
                                                                std::optional<double> sector2EndKm) const {
    return recording::repairLapSectorsIfNeeded(sectors, lap, lapTime, trackLengthKm,
                                               SectorBoundaries{sector1EndKm, sector2EndKm});
}

std::vector<double> LiveSectorRules::mergeBestSectorsWithCandidate(std::span<const double> best,
                                                                   std::span<const double> candidate) const {
    // The namespace must be named: inside the class the bare name finds this method, which takes
    // the same arguments and would call itself without end.
    return recording::mergeBestSectorsWithCandidate(best, candidate);
}

std::array<double, 3>
LiveSectorRules::bestSectorsOfLaps(std::span<const live::CompletedLapSummary> laps) const {
    return getBestSectorsOfLapTelemetry(laps, *reporter_);
}

} // namespace halvex::recording
