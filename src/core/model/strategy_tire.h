#pragma once

// One stint of a race-strategy plan: its compound, how long it runs and, once
// placed in a plan, the lap at whose end the car pits. The planners build and
// adjust these; the live engine, the recorder and the overlay hold them, which
// is why the record sits here and not with the planners.

#include "model/enums.h"

#include <optional>

namespace halvex::model {

struct StrategyTire {
    TireType tire = TireType::Medium;
    int laps = 0;
    // The sum of the laps of this stint and every earlier one of its plan;
    // absent on the last stint of a plan and on stints not placed in one.
    std::optional<int> pitLap;
    double stintTime = 0.0; // s; 0 when the planner that made it does not time stints
    // Wear per lap in percent on this stint's own compound, when known.
    std::optional<double> wearPerLap;

    bool operator==(const StrategyTire&) const = default;
};

} // namespace halvex::model
