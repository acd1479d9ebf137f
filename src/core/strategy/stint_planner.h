#pragma once

// The general race-strategy planner: from the lap time, tyre wear and fuel use
// measured in practice and the time a pit stop costs, the fastest plans of
// stints on Soft, Medium and Hard that cover a race, at most one per mix of
// compounds. The strategy results page runs it on a StrategyWorker; the live
// strategy (live_strategy.h) runs it at lap end with the stints already driven.
//
// Plan time model: a new stint takes its laps at its compound's pace (its wear
// is unknown, so it is taken to reach the cliff on its last lap and never pass
// it); every stint but the last is followed by one pit loss. Stint times do not
// depend on the order of the stints, so the search walks mixes of compounds
// (how many Soft, Medium and Hard stints) and lays out the laps of each mix
// optimally; no mix that can cover the race is left out, however long it is.

#include "model/crash_reporter.h"
#include "strategy/tire_model.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace halvex::strategy {

// Stints in race order. A returned plan has `pitLap` on every stint but the
// last (counted from its first stint) and its laps add up to the race.
using Plan = std::vector<StrategyTire>;

struct PlanOptions {
    // Caps how often each base compound may be used in the whole plan, the
    // stints already driven counting first; empty: no restriction.
    std::vector<TireType> allowedCompounds;
    // Live planning: the race lap reached; the plan covers the laps after it.
    std::optional<int> currentLap;
    // Live planning: the stint on the car (needs `currentLap`).
    std::optional<StrategyTire> currentTire;
    // The stints already driven, in race order; every plan starts with them.
    std::vector<StrategyTire> tiresUsed;
    // Polled during the search; true abandons it and the result is empty.
    std::function<bool()> shouldStop;
};

// Up to three plans, fastest first, no two with the same mix of compounds and
// none with fewer new stints than `minimumStints` (0: no minimum). `pitLoss`
// is seconds per stop, `averageLap` seconds measured on `referenceCompound`,
// `mediumWear` the wear per lap in percent as on Medium, `fuelPerLap` percent
// of the tank (0: no limit). A race of less than one lap, or a failure (which
// is reported), gives an empty list; the function never throws.
std::vector<Plan> getStrategy(int totalLaps, int minimumStints, TireType referenceCompound, double pitLoss,
                              double averageLap, double mediumWear, double fuelPerLap,
                              const PlanOptions& options, model::CrashReporter& reporter);

// Total race time of a plan: each stint timed by stintTimeWithCliff at its
// compound's pace (a stint without a wear figure reaches the cliff on its last
// lap), plus `pitLoss` after every stint but the last. A stint of no laps adds
// nothing, and no stop after it.
double calculateStrategyTime(const Plan& plan, const TirePace& pace, double pitLoss);

// The mix of a plan: "Name:count" for each exact compound, sorted as text and
// joined by commas, e.g. "Medium:1,Soft:2".
std::string strategyTypeCountKey(const Plan& plan);

// The layout of a plan: "Name:laps" per stint joined by "|", e.g. "Soft:12|Medium:20".
std::string strategyLayoutKey(const Plan& plan);

// Brings the plan's laps to `targetLaps`: an excess is taken off the end
// (dropping stints left with no lap), a shortfall is added to the last stint.
// An empty plan or a target of 0 is left alone.
void normalizeStrategy(Plan& plan, std::int64_t targetLaps);

// From `start` on, splits the laps of each run of consecutive stints on the
// same base compound evenly (the first stints get the remainder).
void balanceCompoundStints(Plan& plan, std::size_t start);

// Sets `pitLap` on every stint but the last to the laps up to and including it
// and clears it on the last.
void assignPitLaps(Plan& plan);

} // namespace halvex::strategy
