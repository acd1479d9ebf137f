#pragma once

// A planned or driven stint in one line, for the tests of the live and
// overlay race plans.

#include "model/strategy_tire.h"

#include <optional>

namespace halvex::test_support {

inline model::StrategyTire stint(model::TireType tire, int laps, std::optional<int> pitLap = std::nullopt,
                                 std::optional<double> wearPerLap = std::nullopt) {
    model::StrategyTire s;
    s.tire = tire;
    s.laps = laps;
    s.pitLap = pitLap;
    s.wearPerLap = wearPerLap;
    return s;
}

} // namespace halvex::test_support
