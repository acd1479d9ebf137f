/*
 * Checks the record that holds one lap's telemetry: its empty state, its value semantics when
 * copied, and popLapTelemetrySample, which takes back the latest frame. The pop tests rely on some
 * series growing with the frames while others do not.
 */
#include "model/lap_telemetry.h"

#include <gtest/gtest.h>

namespace halvex::model {
namespace {

// Puts one sample in each series that the pop test looks at and leaves sectors empty, so a single
// pop empties the per-frame series.
LapTelemetry lapWithOneFrame() {
    LapTelemetry lap;
    lap.speedSamples = {120.0};
    lap.fuelSamples = {40.0};
    lap.throttleSamples = {100.0};
    lap.brakeSamples = {0.0};
    lap.gripSamples = {0.2};
    lap.tireWearFLSamples = {1.0};
    lap.tireWearFRSamples = {1.1};
    lap.tireWearRLSamples = {1.2};
    lap.tireWearRRSamples = {1.3};
    lap.shiftRpmSamples = {7200.0};
    lap.distanceSamples = {0.005};
    lap.timeSamples = {0.2};
    return lap;
}

TEST(LapTelemetry, FreshInstanceIsEmptyWithNoSectors) {
    const LapTelemetry lap;
    EXPECT_TRUE(lap.sectors.empty()); // not three zeros
    EXPECT_TRUE(lap.speedSamples.empty());
    EXPECT_TRUE(lap.distanceSamples.empty());
    EXPECT_EQ(lap.lapTime, 0.0);
    EXPECT_EQ(lap.lapNumber, 0);
    EXPECT_EQ(lap.racePosition, 0);
    EXPECT_FALSE(lap.isPitLap);
    EXPECT_FALSE(lap.isInvalid);
    EXPECT_EQ(lap.tire, std::nullopt);
}

TEST(LapTelemetry, CopyOwnsItsListsInBothDirections) {
    LapTelemetry source = lapWithOneFrame();
    source.sectors = {30.0, 31.0, 29.0};
    source.lapTime = 90.0;
    source.lapNumber = 4;
    source.isPitLap = true;
    source.tire = TireType::Medium;

    LapTelemetry copy(source);
    EXPECT_EQ(copy, source);

    // Changes the copy first and then the source, because storage shared between them could show
    // up from either side.
    copy.speedSamples.push_back(130.0);
    copy.sectors.push_back(1.0);
    copy.distanceSamples.push_back(0.010);
    EXPECT_EQ(source.speedSamples.size(), 1u);
    EXPECT_EQ(source.sectors.size(), 3u);
    EXPECT_EQ(source.distanceSamples.size(), 1u);

    source.fuelSamples.push_back(39.0);
    source.timeSamples.push_back(0.4);
    EXPECT_EQ(copy.fuelSamples.size(), 1u);
    EXPECT_EQ(copy.timeSamples.size(), 1u);
    EXPECT_EQ(copy.lapTime, 90.0);
    EXPECT_EQ(copy.lapNumber, 4);
    EXPECT_TRUE(copy.isPitLap);
    EXPECT_EQ(copy.tire, TireType::Medium);
}

TEST(PopLapTelemetrySample, PopsOnlyThePerFrameSeries) {
    LapTelemetry lap = lapWithOneFrame();
    // Speed alone gets a second sample, which shows that one pop removes one value from the end:
    // {120, 121} becomes {120}, while the other per-frame series drop from one to none.
    lap.speedSamples.push_back(121.0);

    popLapTelemetrySample(lap);

    EXPECT_EQ(lap.speedSamples, std::vector<double>{120.0});
    EXPECT_TRUE(lap.fuelSamples.empty());
    EXPECT_TRUE(lap.throttleSamples.empty());
    EXPECT_TRUE(lap.brakeSamples.empty());
    EXPECT_TRUE(lap.gripSamples.empty());
    EXPECT_TRUE(lap.tireWearFLSamples.empty());
    EXPECT_TRUE(lap.tireWearFRSamples.empty());
    EXPECT_TRUE(lap.tireWearRLSamples.empty());
    EXPECT_TRUE(lap.tireWearRRSamples.empty());
    // Their own rhythm: untouched by a rewind.
    EXPECT_EQ(lap.shiftRpmSamples.size(), 1u);
    EXPECT_EQ(lap.distanceSamples.size(), 1u);
    EXPECT_EQ(lap.timeSamples.size(), 1u);
}

TEST(PopLapTelemetrySample, OnEmptySeriesDoesNothing) {
    LapTelemetry lap;
    // Calling pop_back on an empty std::vector is undefined behaviour, so the function has to
    // check for empty series before it removes anything.
    popLapTelemetrySample(lap);
    EXPECT_EQ(lap, LapTelemetry{});
}

} // namespace
} // namespace halvex::model
