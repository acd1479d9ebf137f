/*
 * Checks that a lap time looked up by distance in a recorded series is interpolated between
 * samples and held at the first or last time outside them.
 */
#include "telemetry/lap_reference_session.h"

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::telemetry {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct TimeCase {
    std::string name;
    std::vector<double> distances;
    std::vector<double> times;
    double distance;
    double expected;
};

// GoogleTest finds this by its name and prints the case's name in place of its raw bytes.
void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << c.name;
}

class ReferenceTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(ReferenceTime, InterpolatesWithoutExtrapolating) {
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(referenceTimeAtDistance(c.distances, c.times, c.distances.size(), c.distance),
                     c.expected);
}

// At 1.5 the result is 30 + 0.5 * 30 = 45. With two samples at distance 1 the later time, 31,
// wins, and the zero gap must not be divided by. The NaN in the middle must not disturb a lookup
// in front of it.
INSTANTIATE_TEST_SUITE_P(
    Series, ReferenceTime,
    ::testing::Values(TimeCase{"between_samples", {0, 1, 2}, {0, 30, 60}, 1.5, 45.0},
                      TimeCase{"before_the_first", {0.5, 1, 2}, {10, 30, 60}, 0.1, 10.0},
                      TimeCase{"beyond_the_last", {0, 1, 2}, {0, 30, 60}, 9.0, 60.0},
                      TimeCase{"one_sample", {1}, {30}, 0.2, 30.0},
                      TimeCase{"distance_standing_still", {0, 1, 1, 2}, {0, 30, 31, 60}, 1.0, 31.0},
                      TimeCase{
                          "nan_sample_counts_as_beyond", {0, 1, kNaN, 3, 4}, {0, 10, 20, 30, 40}, 0.5, 5.0}),
    [](const auto& p) { return p.param.name; });

} // namespace
} // namespace halvex::telemetry
