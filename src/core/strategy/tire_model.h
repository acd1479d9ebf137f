#pragma once

// The tyre model every planner shares: the three base compounds, wear
// converted between compounds, tyre life, the wear cliff, lap times per
// compound (the pace map) and the time of one stint summed lap by lap.
//
// Units: wear in percent of the tyre per lap, times in seconds. Everything is
// a pure function computed in double precision in a fixed order, so that the
// planners' rankings are reproducible; any thread may call it.

#include "model/crash_reporter.h"
#include "model/enums.h"
#include "model/strategy_tire.h"

#include <optional>
#include <string_view>
#include <vector>

namespace halvex::strategy {

using model::StrategyTire;
using model::TireType;

// Soft wears this much faster than Medium, and Medium this much faster than Hard.
inline constexpr double kSoftToMediumWear = 1.5371;
inline constexpr double kMediumToHardWear = 1.3946;

// Soft, Medium or Hard: a one-stint compound maps to the compound it is made from.
TireType normalizeCompound(TireType tire);

// The compound whose name equals `name` ignoring ASCII case; none for any other text.
std::optional<TireType> tireTypeFromName(std::string_view name);

// The wear per lap that a stint on `source` showing `wearPerLap` would show on
// `target`. Same compound: unchanged. Otherwise through the Medium figure,
// where only the exact Soft, Medium and Hard values convert; a one-stint
// target gets the figure unconverted.
double getTireWearPerLap(TireType source, TireType target, double wearPerLap);

// The stint's wear converted to `target`; none when the stint has no wear figure.
std::optional<double> getTargetTireWear(const StrategyTire& stint, TireType target);

// Laps a compound lasts, at least 1. `compoundName` is compared exactly
// ("Soft", "Medium", "Hard"; any other text gets the Soft limit with `minimum`
// and the Hard limits without, as "soft" in lower case does). `minimum`
// selects the conservative wear limits, `extended` the generous ones (ignored
// with `minimum`). A life that is not a number is reported and gives 1; one
// beyond the range of int saturates.
int getTireLife(std::string_view compoundName, bool minimum, bool extended, double wearPerLap,
                model::CrashReporter& reporter);

// Wear in percent at which the compound falls off its cliff.
double cliffByTire(TireType tire);

// Clean lap time on each base compound and the lap time once past its cliff.
struct TirePace {
    double soft = 0.0;
    double medium = 0.0;
    double hard = 0.0;
    double softCliff = 0.0;
    double mediumCliff = 0.0;
    double hardCliff = 0.0;

    // Of the compound's base compound.
    double lap(TireType tire) const;
    double cliffLap(TireType tire) const;

    bool operator==(const TirePace&) const = default;
};

// The pace map from a lap time measured on `reference`: Soft is 0.8 s faster
// than Medium and Hard 0.5 s slower; past the cliff Soft loses 2 s, Medium 3 s
// and Hard 4 s.
TirePace buildTirePace(TireType reference, double lapTime);

// One stage of wear-dependent slowdown: from `thresholdPercent` of wear the lap
// takes up to `penaltySeconds` longer, ramping in over one percentage point.
struct WearCliffStep {
    double thresholdPercent = 0.0;
    double penaltySeconds = 0.0;
};

struct StintTimeOptions {
    std::optional<double> cliffLimitPercent;   // none: cliffByTire of the base compound
    double preCliffDegradationFactor = 0.0;    // s per percent of wear per lap driven
    std::vector<WearCliffStep> wearCliffSteps; // non-empty: replaces the cliff and its profile
};

// Time of a stint of `laps` laps on `tire`, lap by lap: each lap is `lapTime`
// plus the pre-cliff degradation, plus either the wear steps' penalty or,
// once the wear passes the cliff, the cliff lap time (`lapTime` + 2.5 when
// absent) plus the compound's cliff profile. No laps, or no usable lap time, give 0.
double stintTimeWithCliff(std::optional<double> cliffLapTime, TireType tire, int laps, double lapTime,
                          double wearPerLap, const StintTimeOptions& options = {});

} // namespace halvex::strategy
