/*
 * Runs the functions that reduce a lap's samples to one number. Each table row pairs a reducer
 * with its samples and exact result, and one parameterised test calls it through a function
 * pointer.
 */
#include "model/lap_reducers.h"

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::model {
namespace {

struct ReducerCase {
    const char* name;
    double (*reduce)(std::span<const double>);
    std::vector<double> samples;
    double expected;
};

void PrintTo(const ReducerCase& c, std::ostream* os) {
    *os << c.name;
}

class LapReducer : public ::testing::TestWithParam<ReducerCase> {};

TEST_P(LapReducer, Reduces) {
    const auto& c = GetParam();
    // Compares doubles exactly, so the order of operations counts: 2.0 / 3 * 100 gives
    // 66.66666666666666, while 200.0 / 3 ends in 7.
    EXPECT_EQ(c.reduce(c.samples), c.expected);
}

// FullBrake gives 50 because 5 and 80 count and 4.9 does not; for throttle, 99.9 is not full. Wear
// is the rise over the lap, 12.5 - 10 = 2.5, and fuel the drop, 40 - 38.5 = 1.5. An empty lap must
// give 0, with no division by a zero count.
INSTANTIATE_TEST_SUITE_P(
    Lap, LapReducer,
    ::testing::Values(ReducerCase{"FullBrake", getFullBrake, {0, 4.9, 5, 80}, 50.0},
                      ReducerCase{"FullThrottle", getFullThrottle, {99.9, 100, 100}, 66.66666666666666},
                      ReducerCase{"TireWearSingle", getTireWear, {12.5}, 0.0},
                      ReducerCase{"TireWear", getTireWear, {10, 11, 12.5}, 2.5},
                      ReducerCase{"FuelConsumption", getFuelConsumption, {40, 38.5}, 1.5},
                      // A refuelled lap is not clamped: the tank rose.
                      ReducerCase{"FuelConsumptionRefuelled", getFuelConsumption, {10, 60}, -50.0},
                      ReducerCase{"MinSpeed", getMinSpeed, {120, 80.5, 95}, 80.5},
                      ReducerCase{"MaxSpeed", getMaxSpeed, {120, 180.5, 95}, 180.5},
                      ReducerCase{"AverageSpeed", getAverageSpeed, {100, 110, 120}, 110.0},
                      ReducerCase{"AverageGrip", getAverageGrip, {0.5, 1.5}, 1.0},
                      ReducerCase{"EmptyBrake", getFullBrake, {}, 0.0},
                      ReducerCase{"EmptyThrottle", getFullThrottle, {}, 0.0},
                      ReducerCase{"EmptyWear", getTireWear, {}, 0.0},
                      ReducerCase{"EmptyMin", getMinSpeed, {}, 0.0},
                      ReducerCase{"EmptyMax", getMaxSpeed, {}, 0.0},
                      ReducerCase{"EmptyAverage", getAverageSpeed, {}, 0.0},
                      ReducerCase{"EmptyFuel", getFuelConsumption, {}, 0.0}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace halvex::model
