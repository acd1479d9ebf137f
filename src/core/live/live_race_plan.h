#pragma once

// The live race plan kept in the live state (TyresAndStrategy): the stints
// driven, the planned stints and the stint being driven. A tyre change shows
// as a drop of the front-left wear and closes the stint being driven; at lap
// end the core asks whether the plan must be made again and, when so, what to
// ask the planner (live_strategy_port.h). Pure rules over the state; the core
// applies them.

#include "live/live_state.h"
#include "live/live_strategy_port.h"
#include "model/crash_reporter.h"
#include "model/enums.h"

#include <cstdint>
#include <optional>

namespace halvex::live {

// Soft, Medium or Hard: the compound a one-stint compound is made from.
model::TireType baseCompound(model::TireType tire);

// The compound on the car: what the measured wear shows of the last stint
// driven, else the starting tyre; none when neither is known.
std::optional<model::TireType> currentCompound(const TyresAndStrategy& strategy,
                                               std::optional<model::TireType> startingTire,
                                               const LiveStrategyPlanner& planner);

// Once per frame, with the front-left wear of the frame: a value below the
// wear at the last lap completion means a fresh set. Then, in a race with a
// starting tyre and a plan stint left, the planned stint being driven is
// closed with the laps driven on it and its measured wear, joins the stints
// driven and the next planned stint becomes current; in every case the wear
// measurement starts again. True when a change was seen.
bool detectTireChange(TyresAndStrategy& strategy, double frontLeftWear, std::int64_t currentLapNumber,
                      const LiveFrameContext& context);

// Whether the plan no longer matches the race: no plan; more stints driven
// than planned; another compound on the car than planned; a stint driven to
// another lap than its planned stop; the planned stop of the stint being
// driven passed; or not enough fuel to reach it. An unknown compound on the
// car is reported and gives false.
bool ifStrategyNeedsToBeRecalculated(const TyresAndStrategy& strategy, std::int64_t currentLapNumber,
                                     double liveFuel, std::optional<model::TireType> startingTire,
                                     const LiveStrategyPlanner& planner, model::CrashReporter& reporter);

// Laps left on the stint being driven: to its planned stop (or its end), or
// the measured tyre life when there is no plan stint to go by.
std::int64_t getStratTireLife(const TyresAndStrategy& strategy, std::int64_t currentLapNumber);

// What the lap completion knows besides the plan.
struct ReplanFacts {
    std::int64_t currentLapNumber = 0; // the new lap's
    std::int64_t lapsSinceReset = 0;
    double averageLapTime = 0.0;
    std::int64_t trackOrdinal = -1;
    model::GameId sessionGame = model::GameId::forzaMotorsport;
    bool completedOutLap = false; // the lap that just ended
    std::optional<model::TireType> startingTire;
    std::int64_t totalLaps = 1;
    double liveFuel = 0.0;
};

// The request for a new plan at lap end, or none when no plan is to be made:
// before lap 3, after an out-lap, without measured wear, without a starting
// tyre, in a race shorter than 2 laps, or while the plan still matches.
std::optional<LiveReplanRequest> replanRequest(const TyresAndStrategy& strategy, const ReplanFacts& facts,
                                               const LiveStrategyPlanner& planner,
                                               model::CrashReporter& reporter);

} // namespace halvex::live
