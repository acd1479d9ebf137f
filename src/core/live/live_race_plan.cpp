/*
 * Compares the race as driven with the planned stints and, where they part, gathers what the
 * planner needs for a new plan. detectTireChange is the one function here that changes the state:
 * it moves the closed stint into the stints driven and advances the plan index, which the other
 * functions read. At lap end replanRequest checks its preconditions, asks
 * ifStrategyNeedsToBeRecalculated about an existing plan and then builds the request. Stint
 * lengths come from the race lap less the laps of the stints driven, so each closed stint shifts
 * the later counts.
 */
#include "live/live_race_plan.h"

#include "catalog/display_helpers.h"
#include "model/numeric.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace halvex::live {

using model::StrategyTire;
using model::TireType;

namespace {

constexpr std::int64_t kFirstReplanLap = 3;
constexpr std::int64_t kShortestRace = 2;
constexpr std::int64_t kLapsForMeasuredPitLoss = 2;

std::int64_t lapsDriven(const std::vector<StrategyTire>& stints) {
    std::int64_t sum = 0;
    for (const auto& s : stints) {
        sum += s.laps;
    }
    return sum;
}

// Laps as a stint holds them; the game's lap numbers are far below the limit.
int stintLaps(std::int64_t laps) {
    return static_cast<int>(
        std::clamp<std::int64_t>(laps, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

TireType baseCompound(TireType tire) {
    switch (tire) {
    case TireType::Soft:
    case TireType::OneStintSoft:
        return TireType::Soft;
    case TireType::Hard:
    case TireType::OneStintHard:
        return TireType::Hard;
    case TireType::Medium:
    case TireType::OneStintMedium:
        break;
    }
    // The medium kinds break out of the switch and end here, as would a value outside the enum.
    return TireType::Medium;
}

std::optional<TireType> currentCompound(const TyresAndStrategy& s, std::optional<TireType> startingTire,
                                        const LiveStrategyPlanner& planner) {
    // Once a stint has been driven, the starting tyre is no longer consulted, not even as a
    // fallback.
    if (!s.tiresUsed.empty()) {
        return planner.currentTire(s.tiresUsed.back(), s.tireWearPerLap);
    }
    return startingTire;
}

bool detectTireChange(TyresAndStrategy& s, double frontLeftWear, std::int64_t currentLapNumber,
                      const LiveFrameContext& context) {
    // With 24.0 stored, a frame at 1.5 is a change and one at 24.3 is not. The negated comparison
    // makes NaN count as no change, and exactly 0.0 never counts.
    if (frontLeftWear == 0.0 || s.lapStartWearFrontLeft.empty() ||
        !(frontLeftWear < s.lapStartWearFrontLeft.back())) {
        return false;
    }
    if (context.startingTire && context.totalLaps > 1 && s.currentStrategyIndex < s.currentStrategy.size()) {
        // The plan's own stint is closed, so the plan shows the laps driven too.
        auto& stint = s.currentStrategy[s.currentStrategyIndex];
        // Must run before the stint joins the stints driven, or it would subtract itself. A change
        // seen on lap 9 with none driven gives 9 - 0 - 1 = 8 laps; the next on lap 15 gives 15 - 8
        // - 1 = 6. The planned stop lap is left as it was.
        stint.laps = stintLaps(currentLapNumber - lapsDriven(s.tiresUsed) - 1);
        // Taken before the wear is set to 0 below.
        stint.wearPerLap = s.tireWearPerLap;
        s.tiresUsed.push_back(stint);
        ++s.currentStrategyIndex;
    }
    s.tireLifeLaps = -1;
    // Zero wear keeps replanRequest from asking until the new set has been measured.
    s.tireWearPerLap = 0.0;
    // With no stored wear the following frames return false at once, so one change is reported
    // once.
    s.lapStartWearFrontLeft.clear();
    s.lapStartWearFrontRight.clear();
    s.lapStartWearRearLeft.clear();
    s.lapStartWearRearRight.clear();
    return true;
}

bool ifStrategyNeedsToBeRecalculated(const TyresAndStrategy& s, std::int64_t currentLapNumber,
                                     double liveFuel, std::optional<TireType> startingTire,
                                     const LiveStrategyPlanner& planner, model::CrashReporter& reporter) {
    const auto& plan = s.currentStrategy;
    // The size check also keeps the loop over the stints driven inside the plan.
    if (plan.empty() || s.tiresUsed.size() > plan.size()) {
        return true;
    }
    const bool insidePlan = s.currentStrategyIndex < plan.size();
    try {
        if (insidePlan) {
            const auto compound = currentCompound(s, startingTire, planner);
            if (!compound) {
                // Thrown to reach the handler below, so that a missing compound is reported the
                // same way as a failure in the planner.
                throw std::logic_error("no stint driven and no starting tyre");
            }
            if (*compound != plan[s.currentStrategyIndex].tire) {
                return true;
            }
        }
    } catch (...) {
        reporter.captureException(
            std::current_exception(),
            model::CrashContext{"liveStrategy", {{"operation", "ifStrategyNeedsToBeRecalculated"}}});
        // With false the existing plan stays in force and replanRequest makes no request.
        return false;
    }
    // A stint driven to another lap than its planned stop. The stop is the
    // race lap at the stint's end, so it is compared with the laps of every
    // stint up to this one.
    std::int64_t stopLap = 0;
    for (std::size_t i = 0; i + 1 < s.tiresUsed.size(); ++i) {
        stopLap += s.tiresUsed[i].laps;
        if (plan[i].pitLap && *plan[i].pitLap != stopLap) {
            return true;
        }
    }
    if (!insidePlan) {
        return false;
    }
    const auto& pitLap = plan[s.currentStrategyIndex].pitLap;
    // Without a planned stop there is no lap to overrun and no distance to check the fuel against.
    if (!pitLap) {
        return false;
    }
    if (currentLapNumber > *pitLap) {
        return true;
    }
    // On lap 10 with a stop on lap 14 and 2.5 per lap, 10.0 is needed: 9.8 asks for a new plan,
    // 10.0 does not. On the stop lap itself the need is 0.
    return liveFuel < static_cast<double>(*pitLap - currentLapNumber) * s.fuelPerLap;
}

std::int64_t getStratTireLife(const TyresAndStrategy& s, std::int64_t currentLapNumber) {
    const auto& plan = s.currentStrategy;
    if (plan.empty() || s.currentStrategyIndex >= plan.size()) {
        return s.tireLifeLaps;
    }
    // The first stint ends at its planned stop if it has one, and later stints add their laps.
    // With a stop at 8 and a second stint of 10, the end is 18, so lap 12 has 6 left. Past the end
    // the result is negative.
    std::int64_t end = plan[0].pitLap ? *plan[0].pitLap : plan[0].laps;
    for (std::size_t i = 1; i <= s.currentStrategyIndex; ++i) {
        end += plan[i].laps;
    }
    return end - currentLapNumber;
}

std::optional<LiveReplanRequest> replanRequest(const TyresAndStrategy& s, const ReplanFacts& facts,
                                               const LiveStrategyPlanner& planner,
                                               model::CrashReporter& reporter) {
    // The negated wear test also turns NaN away.
    if (facts.currentLapNumber < kFirstReplanLap || facts.completedOutLap || !(s.tireWearPerLap > 0.0) ||
        !facts.startingTire || facts.totalLaps < kShortestRace) {
        return std::nullopt;
    }
    if (!s.currentStrategy.empty() &&
        !ifStrategyNeedsToBeRecalculated(s, facts.currentLapNumber, facts.liveFuel, facts.startingTire,
                                         planner, reporter)) {
        return std::nullopt;
    }
    // The argument of value_or is evaluated even when a compound is found, so this line relies on
    // the starting-tyre check above.
    const TireType fitted = currentCompound(s, facts.startingTire, planner).value_or(*facts.startingTire);

    double mediumWear = 0.0;
    if (s.currentStrategyIndex < s.currentStrategy.size()) {
        mediumWear =
            planner.targetTireWear(s.currentStrategy[s.currentStrategyIndex], TireType::Medium).value_or(0.0);
    }
    // Covers a missing plan stint, no answer from the planner and NaN alike; the measured wear is
    // then converted from the fitted compound to medium.
    if (!(mediumWear > 0.0)) {
        mediumWear = planner.tireWearPerLap(fitted, TireType::Medium, s.tireWearPerLap);
    }

    std::vector<TireType> allowed;
    if (!s.currentStrategy.empty()) {
        for (const auto& stint : s.currentStrategy) {
            // One entry per planned stint, so a compound used twice appears twice.
            allowed.push_back(baseCompound(stint.tire));
        }
    } else {
        for (const auto& name : planner.plannedCompoundNames()) {
            if (const auto tire = planner.tireTypeFromName(name)) {
                allowed.push_back(baseCompound(*tire));
            }
        }
    }

    int pitLoss = 0;
    // An average lap time is used only after 2 laps since the reset and when finite; otherwise the
    // track table gives the loss.
    if (facts.lapsSinceReset >= kLapsForMeasuredPitLoss && std::isfinite(facts.averageLapTime)) {
        pitLoss = model::roundOr<int>(
            planner.pitTimeLoss(facts.trackOrdinal, facts.sessionGame, facts.averageLapTime), 0);
    } else {
        pitLoss = catalog::getTrackPitStopTime(facts.trackOrdinal, facts.sessionGame);
    }

    LiveReplanRequest request;
    request.pitLossSeconds = pitLoss;
    request.totalLaps = facts.totalLaps;
    request.fittedCompound = fitted;
    // Here the lap just begun counts: on lap 12 after 8 laps driven the stint has 4, whereas
    // detectTireChange leaves out the lap on which it sees the change.
    request.currentStint = StrategyTire{.tire = fitted,
                                        .laps = stintLaps(facts.currentLapNumber - lapsDriven(s.tiresUsed)),
                                        .pitLap = std::nullopt,
                                        .stintTime = 0.0,
                                        .wearPerLap = s.tireWearPerLap};
    request.stintsDriven = s.tiresUsed;
    request.currentLap = facts.currentLapNumber;
    request.averageLapTime = facts.averageLapTime;
    request.mediumWearPerLap = mediumWear;
    request.fuelPerLap = s.fuelPerLap;
    request.allowedCompounds = std::move(allowed);
    return request;
}

} // namespace halvex::live
