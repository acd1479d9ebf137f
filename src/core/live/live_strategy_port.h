#pragma once

// The race-strategy planner as the live core reaches it. The planner belongs
// to the strategy area, which comes after live in the layer order, so the
// core asks through this interface and the application fills it with the
// strategy functions: the small, quick questions answer at once; the re-plan
// at lap end runs on a worker and its answer comes back to the core's thread
// later, through LiveCore::takeStrategyPlans. The main thread never waits for
// a plan.

#include "model/enums.h"
#include "model/strategy_tire.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::live {

// One plan for the whole race: the stints driven, the stint on the car and
// the stints to come, in race order.
using StintPlan = std::vector<model::StrategyTire>;

// What the core knows at lap end, for the planner's live re-plan
// (strategy::LiveStrategyInput says how each value is used).
struct LiveReplanRequest {
    // The core's number of the request; only the answer to the newest counts.
    std::uint64_t id = 0;
    int pitLossSeconds = 0;
    std::int64_t totalLaps = 0;
    model::TireType fittedCompound = model::TireType::Medium;
    model::StrategyTire currentStint;
    std::vector<model::StrategyTire> stintsDriven;
    std::int64_t currentLap = 0;
    double averageLapTime = 0.0;   // s
    double mediumWearPerLap = 0.0; // % per lap, as on Medium
    double fuelPerLap = 0.0;
    std::vector<model::TireType> allowedCompounds; // base compounds; empty for no restriction

    bool operator==(const LiveReplanRequest&) const = default;
};

class LiveStrategyPlanner {
public:
    virtual ~LiveStrategyPlanner() = default;

    // The base compound that the measured wear per lap shows on the car, given
    // the last stint driven (strategy::getCurrentTire).
    virtual model::TireType currentTire(const model::StrategyTire& lastStint, double wearPerLap) const = 0;
    // A wear per lap measured on `from`, as it would be on `to`.
    virtual double tireWearPerLap(model::TireType from, model::TireType to, double wearPerLap) const = 0;
    // The stint's wear per lap as on `target`; none without a wear figure.
    virtual std::optional<double> targetTireWear(const model::StrategyTire& stint,
                                                 model::TireType target) const = 0;
    // Seconds a pit stop costs at the track for this average lap.
    virtual double pitTimeLoss(std::int64_t trackOrdinal, model::GameId game,
                               double averageLapTime) const = 0;
    // The compound named `name`, ignoring case; none when no compound is.
    virtual std::optional<model::TireType> tireTypeFromName(std::string_view name) const = 0;
    // The compounds the user allows for the plan (the setting
    // plannedStrategyCompounds), as names.
    virtual std::vector<std::string> plannedCompoundNames() const = 0;
    // Starts a re-plan. Its answer, the plans fastest first (empty when the
    // planner found none or failed), reaches LiveCore::takeStrategyPlans with
    // the request's id on the core's thread; never from inside this call.
    virtual void requestPlans(LiveReplanRequest request) = 0;
};

} // namespace halvex::live
