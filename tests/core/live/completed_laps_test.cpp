/*
 * Feeds laps into CompletedLaps and checks which one it then gives as last and as fastest, and
 * that each lap's summary stays. The cases cover an empty store, unusable times, ties and
 * clearing.
 */
#include "live/completed_laps.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::live {
namespace {

// The sample count serves as a mark by which a test can recognise one lap's series.
model::LapTelemetry lap(std::int64_t number, double lapTime, std::size_t samples = 3) {
    model::LapTelemetry l;
    l.lapNumber = number;
    l.lapTime = lapTime;
    l.sectors = {lapTime / 3.0, lapTime / 3.0, lapTime / 3.0};
    l.speedSamples.assign(samples, 100.0);
    return l;
}

TEST(CompletedLaps, KeepTheLastAndTheFastestSeriesAndEveryLapsFigures) {
    CompletedLaps laps;
    EXPECT_TRUE(laps.empty());
    EXPECT_EQ(laps.last(), nullptr);
    EXPECT_EQ(laps.fastest(), nullptr);
    EXPECT_EQ(laps.smallestPositiveLapTime(), 0.0);

    laps.add(lap(1, 95.0));
    laps.add(lap(2, 91.5, 7));
    laps.add(lap(3, 93.0));
    // Stops the test here if a lap is lost, since the next lines index the summaries.
    ASSERT_EQ(laps.size(), 3u);
    EXPECT_EQ(laps.summaries()[1].lapNumber, 2);
    EXPECT_EQ(laps.summaries()[1].lapTime, 91.5);
    EXPECT_EQ(laps.summaries()[1].sectors.size(), 3u);
    EXPECT_EQ(laps.last()->lapNumber, 3);
    EXPECT_EQ(laps.fastest()->lapNumber, 2);
    EXPECT_EQ(laps.fastest()->speedSamples.size(), 7u);
    EXPECT_EQ(laps.smallestPositiveLapTime(), 91.5);

    laps.clear();
    EXPECT_TRUE(laps.empty());
    EXPECT_EQ(laps.last(), nullptr);
    EXPECT_EQ(laps.smallestPositiveLapTime(), 0.0);
}

// Lap 6 replaces lap 5 at the same 90.0 seconds, while lap 7 with time 0.0 becomes the last lap
// but not the fastest.
TEST(CompletedLaps, OnlyAPositiveFiniteTimeMakesTheFastestAndTheLaterOfTwoEqualWins) {
    CompletedLaps laps;
    for (const double t :
         {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        laps.add(lap(1, t));
    }
    EXPECT_EQ(laps.fastest(), nullptr);
    EXPECT_EQ(laps.last()->lapTime, std::numeric_limits<double>::infinity());

    laps.add(lap(5, 90.0));
    laps.add(lap(6, 90.0));
    laps.add(lap(7, 0.0));
    EXPECT_EQ(laps.fastest()->lapNumber, 6);
    EXPECT_EQ(laps.last()->lapNumber, 7);
}

} // namespace
} // namespace halvex::live
