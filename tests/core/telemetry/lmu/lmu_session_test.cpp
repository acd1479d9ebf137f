/*
 * Checks how LMUSession closes a lap when recording stops: it settles one lap time, then derives
 * the third sector from it. A table holds inputs and expected results, and one parameterised test
 * runs them. The lap time is the game's when flagged usable and positive, else the series' own
 * when positive, else the series' last lap time. The third sector is what the first two leave of
 * it, held at zero or above.
 */
#include "telemetry/lmu/lmu_session.h"

#include <array>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::telemetry {
namespace {

struct StopCase {
    const char* name;
    std::vector<double> sectors;
    bool hasGameLapTime;
    double gameLapTime;
    double seriesLapTime;
    double seriesLastLapTime;
    double lapTime;
    std::array<double, 3> expectedSectors;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so a failing case prints its name rather
// than the struct's bytes.
void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class LmuStopRecording : public ::testing::TestWithParam<StopCase> {};

TEST_P(LmuStopRecording, SettlesTheOpenLap) {
    const auto& c = GetParam();
    model::LapTelemetry lap;
    lap.lapTime = c.seriesLapTime;
    lap.lastLapTime = c.seriesLastLapTime;
    lap.speedSamples = {100.0, 120.0};
    const auto result = LMUSession().onStopRecording(c.sectors, c.hasGameLapTime, lap, c.gameLapTime);
    EXPECT_DOUBLE_EQ(result.lapTime, c.lapTime);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(result.sectors[i], c.expectedSectors[i]) << "sector " << i + 1;
    }
    EXPECT_EQ(result.telemetry.speedSamples, lap.speedSamples);
    EXPECT_FALSE(result.sectorsRecalculated);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// GameTimeAndTwoSectors gives 92.5 - 30 - 31 = 31.5, while NegativeRemainder gives 50 - 61 = -11,
// stored as 0. A missing second sector counts as zero: 92.5 - 30 = 62.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, LmuStopRecording,
    ::testing::Values(
        StopCase{"GameTimeAndTwoSectors", {30, 31}, true, 92.5, 0, 0, 92.5, {30, 31, 31.5}},
        StopCase{"NoSectors", {}, true, 92.5, 0, 0, 92.5, {0, 0, 92.5}},
        StopCase{"OneSector", {30}, true, 92.5, 0, 0, 92.5, {30, 0, 62.5}},
        StopCase{"ThirdAndLaterSectorsIgnored", {30, 31, 99, 99}, true, 92.5, 0, 0, 92.5, {30, 31, 31.5}},
        StopCase{"NegativeRemainder", {30, 31}, true, 50, 0, 0, 50, {30, 31, 0}},
        StopCase{"ShortLapKeepsItsTime", {3, 3}, true, 10, 0, 0, 10, {3, 3, 4}},
        StopCase{"LongestLapSummed", {1000, 1000}, true, 3600, 0, 0, 3600, {1000, 1000, 1600}},
        StopCase{"BeyondAnHourNotSummed", {1000, 1000}, true, 3600.5, 0, 0, 3600.5, {1000, 1000, 1600.5}},
        StopCase{"GameTimeUnusableTakesTheSeries", {30, 31}, false, 92.5, 90, 88, 90, {30, 31, 29}},
        StopCase{"GameTimeNotPositive", {30, 31}, true, 0, 90, 88, 90, {30, 31, 29}},
        StopCase{"SeriesZeroTakesLastLapTime", {}, false, 0, 0, 0, 0, {0, 0, 0}},
        StopCase{"SeriesNaNTakesLastLapTime", {20}, false, 0, kNaN, 95, 95, {20, 0, 75}},
        StopCase{"NothingUsable", {20, 20}, false, kNaN, kNaN, -1, -1, {20, 20, 0}}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace halvex::telemetry
