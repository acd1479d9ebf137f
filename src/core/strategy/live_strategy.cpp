/*
 * Turns what is known at lap end into race plans, and judges from tyre wear which compound is on
 * the car. getRealTimeStrategy screens its input with implausibleLiveInput, then hands a plausible
 * one to getStrategy with the race length clamped. A rejected input yields an empty result and
 * goes through RefusedInputs, whose mutex-guarded counter decides whether a warning is sent.
 * getCurrentTire stands apart from that path: it keeps no state and compares one measurement with
 * the wear expected of Soft, Medium and Hard.
 */
#include "strategy/live_strategy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace halvex::strategy {

namespace {

// Added to every denominator so that a zero expected wear cannot divide by zero.
constexpr double kEpsilon = 1e-9;

// The expected compound wins outright within this relative deviation, as long
// as it is not much worse than the best fit.
constexpr double kExpectedFit = 0.12;
// A factor on the best deviation: with a best of 0.08, the expected compound may deviate by up to
// 0.10.
constexpr double kExpectedSlack = 1.25;
// Beyond this relative deviation a compound does not fit at all.
constexpr double kNoFit = 0.3;
// Two best fits closer than this are a close call.
constexpr double kCloseCall = 0.03;

double deviation(double measured, double expected) {
    // Relative to the expected wear, not the measured one: 2.4 against an expected 2.0 gives about
    // 0.2.
    return std::abs(measured - expected) / (std::abs(expected) + kEpsilon);
}

bool isValidCompound(TireType tire) {
    return model::enumIndex(tire) < model::enumCount<TireType>();
}

} // namespace

int clampRaceLaps(std::int64_t laps) {
    // Clamped while still 64 bits wide; narrowing first could turn a huge value into a believable
    // lap count.
    return static_cast<int>(std::clamp<std::int64_t>(laps, kMinLiveRaceLaps, kMaxLiveRaceLaps));
}

std::optional<std::string> implausibleLiveInput(const LiveStrategyInput& input) {
    constexpr int kMostLaps = kMaxLiveRaceLaps;
    const auto laps = [](std::int64_t value) { return value >= 0 && value <= kMostLaps; };
    const auto amount = [](double value, double most) {
        return std::isfinite(value) && value >= 0.0 && value <= most;
    };
    // A missing lap is the caller's fault, reported by the planner as such.
    if (input.currentLap && !laps(*input.currentLap)) {
        return "current lap " + std::to_string(*input.currentLap);
    }
    if (!laps(input.currentStint.laps)) {
        return "a stint of " + std::to_string(input.currentStint.laps) + " laps";
    }
    for (const auto& stint : input.stintsDriven) {
        if (!laps(stint.laps)) {
            return "a stint of " + std::to_string(stint.laps) + " laps";
        }
    }
    if (!amount(input.averageLapSeconds, 3600.0)) {
        return "an average lap of " + std::to_string(input.averageLapSeconds) + " s";
    }
    if (!amount(input.mediumWearPerLap, 100.0) || !amount(input.fuelPerLap, 100.0)) {
        return "a wear of " + std::to_string(input.mediumWearPerLap) + " % and a fuel use of " +
               std::to_string(input.fuelPerLap) + " % a lap";
    }
    if (input.pitLossSeconds < 0 || input.pitLossSeconds > 3600) {
        return "a pit loss of " + std::to_string(input.pitLossSeconds) + " s";
    }
    // The total race length is not checked here, because getRealTimeStrategy clamps it instead of
    // refusing it.
    return std::nullopt;
}

RefusedInputs::RefusedInputs(std::function<Clock::time_point()> now)
    : now_(now ? std::move(now) : [] { return Clock::now(); }) {}

bool RefusedInputs::refuse(std::size_t& count) {
    const std::lock_guard lock(mutex_);
    // Counted before the time check, so silenced refusals appear in the next report. Refusals at
    // 0, 20, 40 and 70 seconds return true with 1, false, false, then true with 3.
    ++sinceReport_;
    const auto at = now_();
    if (lastReport_ && at - *lastReport_ < std::chrono::minutes(1)) {
        return false;
    }
    lastReport_ = at;
    count = std::exchange(sinceReport_, 0);
    return true;
}

std::vector<Plan> getRealTimeStrategy(const LiveStrategyInput& input, model::CrashReporter& reporter,
                                      RefusedInputs* refused) {
    if (const auto why = implausibleLiveInput(input)) {
        // Shared by all callers that pass no counter, so they also share one report a minute.
        static RefusedInputs processWide;
        RefusedInputs& counter = refused != nullptr ? *refused : processWide;
        std::size_t count = 0;
        if (counter.refuse(count)) {
            reporter.captureMessage(
                "[LiveStrategy] " + std::to_string(count) +
                    " re-plan(s) refused since the last report: input out of range, the last " + *why,
                model::CrashLevel::warning);
        }
        return {};
    }
    PlanOptions options;
    options.allowedCompounds = input.allowedCompounds;
    options.currentLap = input.currentLap;
    options.currentTire = input.currentStint;
    options.tiresUsed = input.stintsDriven;
    return getStrategy(clampRaceLaps(input.totalLaps), 0, input.fittedCompound,
                       static_cast<double>(input.pitLossSeconds), input.averageLapSeconds,
                       input.mediumWearPerLap, input.fuelPerLap, options, reporter);
}

TireType getCurrentTire(const StrategyTire& expected, double measuredWearPerLap) {
    // Must precede normalizeCompound; an out-of-range value goes back unchanged.
    if (!isValidCompound(expected.tire)) {
        return expected.tire;
    }
    const TireType planned = normalizeCompound(expected.tire);
    const double x = measuredWearPerLap;
    // Without an expected wear there is nothing to compare against.
    if (std::isnan(x) || x <= 0.0 || !expected.wearPerLap || !std::isfinite(*expected.wearPerLap)) {
        return planned;
    }
    // Brings the expected wear to its Medium equivalent, from which the Soft and Hard figures
    // below are derived by the inverse steps.
    double medium = *expected.wearPerLap;
    if (planned == TireType::Soft) {
        medium /= kSoftToMediumWear;
    } else if (planned == TireType::Hard) {
        medium *= kMediumToHardWear;
    }
    const double dMedium = deviation(x, medium);
    const double dSoft = deviation(x, kSoftToMediumWear * medium);
    const double dHard = deviation(x, medium / kMediumToHardWear);

    TireType best = TireType::Medium;
    double bestDeviation = dMedium;
    if (dSoft < bestDeviation) {
        best = TireType::Soft;
        bestDeviation = dSoft;
    }
    if (dHard < bestDeviation) {
        best = TireType::Hard;
        bestDeviation = dHard;
    }

    const double dPlanned = planned == TireType::Soft ? dSoft : planned == TireType::Hard ? dHard : dMedium;
    // With a best deviation of 0.09, a planned 0.10 passes (limit 0.1125); with a best of 0.05 it
    // does not (limit 0.0625).
    if (dPlanned <= kExpectedFit && dPlanned <= kExpectedSlack * bestDeviation) {
        return planned;
    }
    if (dMedium > kNoFit && dSoft > kNoFit && dHard > kNoFit) {
        return planned;
    }
    std::array<std::pair<TireType, double>, 3> ranked{
        {{TireType::Medium, dMedium}, {TireType::Soft, dSoft}, {TireType::Hard, dHard}}};
    // Stable, so equal deviations keep the order Medium, Soft, Hard and the first entry agrees
    // with `best`.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    if (std::abs(ranked[1].second - ranked[0].second) > kCloseCall) {
        return best;
    }
    // The plan settles a close call only if it is one of the two leaders: Soft at 0.14 and Medium
    // at 0.16 give Medium when Medium was planned, but Soft when Hard was.
    return ranked[0].first == planned || ranked[1].first == planned ? planned : best;
}

} // namespace halvex::strategy
