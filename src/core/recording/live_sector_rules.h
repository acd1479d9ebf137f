#pragma once

// The sector rules of lap_sectors.h as the live core's lap completion reaches
// them (live::LapSectorRules): the owner of the core gives it this object.

#include "live/live_services.h"
#include "model/crash_reporter.h"

#include <memory>

namespace halvex::recording {

class LiveSectorRules final : public live::LapSectorRules {
public:
    // Errors of the best-sector search go to `reporter` (required).
    explicit LiveSectorRules(std::shared_ptr<model::CrashReporter> reporter);

    std::array<double, 3> repairLapSectorsIfNeeded(std::span<const double> sectors,
                                                   const model::LapTelemetry& lap, double lapTime,
                                                   double trackLengthKm, std::optional<double> sector1EndKm,
                                                   std::optional<double> sector2EndKm) const override;
    std::vector<double> mergeBestSectorsWithCandidate(std::span<const double> best,
                                                      std::span<const double> candidate) const override;
    std::array<double, 3> bestSectorsOfLaps(std::span<const live::CompletedLapSummary> laps) const override;

private:
    std::shared_ptr<model::CrashReporter> reporter_;
};

} // namespace halvex::recording
