/*
 * Turns wear per lap and a measured lap time into tyre life, a pace for each compound and the
 * total time of a stint. Compounds are first reduced to a base one where limits or paces are
 * looked up, and wear is converted between compounds by way of the Medium figure.
 * stintTimeWithCliff brings the parts together: it picks the limit and cliff profile, filters the
 * optional wear steps, then adds up the laps in order. Nothing is kept between calls, so the
 * results depend on the arguments alone.
 */
#include "strategy/tire_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace halvex::strategy {

namespace {

// Lap-time growth past the cliff: baseSeconds + slopeSeconds × n^exponent on
// the n-th lap beyond it.
struct CliffPenaltyProfile {
    double baseSeconds;
    double slopeSeconds;
    double exponent;
};

constexpr CliffPenaltyProfile kSoftProfile{2.2, 0.9, 1.1};
constexpr CliffPenaltyProfile kMediumProfile{3.0, 1.25, 1.18};
constexpr CliffPenaltyProfile kHardProfile{3.8, 1.6, 1.25};

// Expects a base compound; the default branch serves Medium and would also catch a one-stint value
// that was not normalized.
const CliffPenaltyProfile& cliffProfile(TireType base) {
    switch (base) {
    case TireType::Soft:
        return kSoftProfile;
    case TireType::Hard:
        return kHardProfile;
    default:
        return kMediumProfile;
    }
}

// A stint whose wear was set to reach the cliff exactly on its last lap must
// not pay the penalty because the product of laps and wear rounds up.
constexpr double kCliffTolerance = 1e-9;

// Maps only A to Z, so the outcome does not depend on the process locale.
char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The sizes are compared first because std::equal reads as many characters from `b` as `a` has.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

double wearLimit(std::string_view name, bool minimum, bool extended) {
    if (minimum) {
        if (name == "Medium") {
            return 50.0;
        }
        if (name == "Hard") {
            return 52.0;
        }
        return 45.0;
    }
    if (name == "Soft") {
        return extended ? 71.0 : 62.59;
    }
    if (name == "Medium") {
        return extended ? 65.0 : 56.04;
    }
    return extended ? 65.0 : 54.57;
}

// Drops steps with a non-finite, zero or negative threshold or penalty, then sorts by threshold.
// stepPenalty relies on that order because it stops at the first threshold above the wear; the
// stable sort keeps steps with equal thresholds in the order given.
std::vector<WearCliffStep> usableSteps(const std::vector<WearCliffStep>& steps) {
    std::vector<WearCliffStep> kept;
    for (const auto& step : steps) {
        if (std::isfinite(step.thresholdPercent) && step.thresholdPercent > 0.0 &&
            std::isfinite(step.penaltySeconds) && step.penaltySeconds > 0.0) {
            kept.push_back(step);
        }
    }
    std::stable_sort(kept.begin(), kept.end(), [](const WearCliffStep& a, const WearCliffStep& b) {
        return a.thresholdPercent < b.thresholdPercent;
    });
    return kept;
}

// Each step ramps linearly over one percentage point of wear from the previous
// step's penalty to its own.
double stepPenalty(const std::vector<WearCliffStep>& steps, double wear) {
    // With steps {40, 1.0} and {50, 3.0}, wear 45 gives 1.0 because the first ramp is complete.
    // Wear 50.5 is halfway up the second ramp and gives 1.0 + (3.0 - 1.0) × 0.5 = 2.0.
    double penalty = 0.0;
    for (const auto& step : steps) {
        if (step.thresholdPercent > wear) {
            break;
        }
        if (wear >= step.thresholdPercent + 1.0) {
            penalty = step.penaltySeconds;
            continue;
        }
        penalty += (step.penaltySeconds - penalty) * std::clamp(wear - step.thresholdPercent, 0.0, 1.0);
        break;
    }
    return penalty;
}

} // namespace

TireType normalizeCompound(TireType tire) {
    switch (tire) {
    case TireType::Soft:
    case TireType::OneStintSoft:
        return TireType::Soft;
    case TireType::Medium:
    case TireType::OneStintMedium:
        return TireType::Medium;
    case TireType::Hard:
    case TireType::OneStintHard:
        return TireType::Hard;
    }
    return tire;
}

std::optional<TireType> tireTypeFromName(std::string_view name) {
    for (const auto tire : model::enumValues<TireType>()) {
        if (equalsIgnoringCase(model::enumName(tire), name)) {
            return tire;
        }
    }
    return std::nullopt;
}

double getTireWearPerLap(TireType source, TireType target, double wearPerLap) {
    if (source == target) {
        return wearPerLap;
    }
    // Example: 3.0742 on Soft becomes 3.0742 / 1.5371 = 2.0 on Medium, and a Hard target then gets
    // 2.0 / 1.3946, about 1.434.
    double medium = wearPerLap;
    if (source == TireType::Soft) {
        medium = wearPerLap / kSoftToMediumWear;
    } else if (source == TireType::Hard) {
        medium = wearPerLap * kMediumToHardWear;
    }
    switch (target) {
    case TireType::Medium:
        return medium;
    case TireType::Soft:
        return medium * kSoftToMediumWear;
    case TireType::Hard:
        return medium / kMediumToHardWear;
    default:
        return wearPerLap;
    }
}

std::optional<double> getTargetTireWear(const StrategyTire& stint, TireType target) {
    if (!stint.wearPerLap) {
        return std::nullopt;
    }
    return getTireWearPerLap(stint.tire, target, *stint.wearPerLap);
}

int getTireLife(std::string_view compoundName, bool minimum, bool extended, double wearPerLap,
                model::CrashReporter& reporter) {
    // The negated comparison also catches NaN, which together with zero and negative wear gives
    // one lap without a report.
    if (!(wearPerLap > 0.0)) {
        return 1;
    }
    const double laps = std::floor(wearLimit(compoundName, minimum, extended) / wearPerLap);
    // Reached when the wear is positive but so tiny that the division overflows to infinity.
    if (!std::isfinite(laps)) {
        reporter.captureException(std::make_exception_ptr(
            std::domain_error("tyre life of " + std::string(compoundName) + " at wear " +
                              std::to_string(wearPerLap) + " is not a number of laps")));
        return 1;
    }
    // Compared in double before the cast, because converting a value outside the range of int is
    // undefined behaviour.
    if (laps >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    // Medium at 3.0 percent per lap with the normal limit gives floor(56.04 / 3.0) = 18 laps. Wear
    // of 60 floors to 0 and is raised to 1.
    return std::max(1, static_cast<int>(laps));
}

// Matches the exact base values only; a one-stint compound gets 55.0 unless the caller normalizes
// it first, as stintTimeWithCliff does.
double cliffByTire(TireType tire) {
    switch (tire) {
    case TireType::Soft:
        return 64.59;
    case TireType::Medium:
        return 56.04;
    case TireType::Hard:
        return 54.57;
    default:
        return 55.0;
    }
}

double TirePace::lap(TireType tire) const {
    switch (normalizeCompound(tire)) {
    case TireType::Soft:
        return soft;
    case TireType::Hard:
        return hard;
    default:
        return medium;
    }
}

double TirePace::cliffLap(TireType tire) const {
    switch (normalizeCompound(tire)) {
    case TireType::Soft:
        return softCliff;
    case TireType::Hard:
        return hardCliff;
    default:
        return mediumCliff;
    }
}

// Each branch keeps the same gaps between compounds, so any reference leads to a consistent map. A
// Hard lap of 90.0 gives Soft 88.7 and Medium 89.5, with cliff laps of 90.7, 92.5 and 94.0.
TirePace buildTirePace(TireType reference, double lapTime) {
    TirePace pace;
    switch (normalizeCompound(reference)) {
    case TireType::Soft:
        pace.soft = lapTime;
        pace.medium = lapTime + 0.8;
        pace.hard = lapTime + 1.3;
        break;
    case TireType::Hard:
        pace.soft = lapTime - 1.3;
        pace.medium = lapTime - 0.5;
        pace.hard = lapTime;
        break;
    default:
        pace.soft = lapTime - 0.8;
        pace.medium = lapTime;
        pace.hard = lapTime + 0.5;
        break;
    }
    pace.softCliff = pace.soft + 2.0;
    pace.mediumCliff = pace.medium + 3.0;
    pace.hardCliff = pace.hard + 4.0;
    return pace;
}

double stintTimeWithCliff(std::optional<double> cliffLapTime, TireType tire, int laps, double lapTime,
                          double wearPerLap, const StintTimeOptions& options) {
    if (laps < 1) {
        return 0.0;
    }
    // A zero or negative lap time is only workable when a positive cliff lap time can stand in for
    // it below.
    if (!std::isnan(lapTime) && lapTime <= 0.0 && !(cliffLapTime && *cliffLapTime > 0.0)) {
        return 0.0;
    }
    const TireType base = normalizeCompound(tire);
    if (!(lapTime > 0.0)) {
        lapTime = cliffLapTime.value_or(0.0);
    }
    const double limit = options.cliffLimitPercent.value_or(cliffByTire(base));
    const CliffPenaltyProfile& profile = cliffProfile(base);
    const double overCliffBase = cliffLapTime.value_or(lapTime + 2.5);
    // Without positive wear there is neither degradation nor a cliff, and each lap costs exactly
    // lapTime.
    const bool wears = wearPerLap > 0.0;
    // Laps are counted in double: a tiny wear puts the cliff beyond any int.
    const double cliffLap = wears ? std::max(0.0, std::floor(limit / wearPerLap)) : static_cast<double>(laps);
    const auto steps = usableSteps(options.wearCliffSteps);
    const bool degrades = options.preCliffDegradationFactor > 0.0 && wears;

    double total = 0.0;
    for (int i = 1; i <= laps; ++i) {
        // The first lap carries no degradation. With a factor of 0.05 and 2 percent wear per lap,
        // lap 11 is 0.05 × 2 × 10 = 1.0 s slower than lap 1.
        const double baseLap =
            degrades ? lapTime + (options.preCliffDegradationFactor * wearPerLap) * std::max(0, i - 1)
                     : lapTime;
        const double wear = i * wearPerLap;
        // Usable steps take this branch for the whole stint, even on laps whose penalty is still
        // zero, so the cliff below never applies alongside them.
        if (wears && !steps.empty()) {
            const double penalty = stepPenalty(steps, wear);
            total += penalty > 0.0 ? baseLap + penalty : baseLap;
        } else if (wears && wear > limit + kCliffTolerance) {
            // Medium at 4 percent per lap reaches 56 on lap 14, still under 56.04. Lap 15 is the
            // first beyond and costs overCliffBase + 3.0 + 1.25 = 4.25 s over that base; lap 16
            // adds about 5.83 s. The minimum of 1.0 holds even if rounding in the division puts
            // cliffLap a lap late.
            const double beyond = std::max(1.0, i - cliffLap);
            total += overCliffBase + profile.baseSeconds +
                     profile.slopeSeconds * std::pow(beyond, profile.exponent);
        } else {
            total += baseLap;
        }
    }
    return total;
}

} // namespace halvex::strategy
