/*
 * Tests two things the live core derives from telemetry frames: the pairs of race time and lap
 * time it stores for processed frames, and whether the car is on an out lap. The markers are
 * checked both by direct calls and through rig.run(). The out-lap tests set live fuel, live tyre
 * wear and the lap's distance samples first, then ask about a frame that is compared with them.
 */
#include "live/live_core.h"
#include "live_fakes.h"

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::live {
namespace {

using model::GameId;
using telemetry::TelemetryFrame;
using testing::drivingFrame;
using testing::LiveRig;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Leaves the other fields at their defaults, as the marker takes only these two times.
TelemetryFrame timedFrame(double raceTime, double lapTime) {
    TelemetryFrame f;
    f.currentRaceTime = raceTime;
    f.currentLap = lapTime;
    return f;
}

TEST(LapTelemetrySampleMarker, KeepsBothTimesAtLeastZero) {
    LiveRig rig;
    rig.core.recordLapTelemetrySample(timedFrame(-1.0, 12.5));
    rig.core.recordLapTelemetrySample(timedFrame(600.25, -0.5));
    rig.core.recordLapTelemetrySample(timedFrame(kNaN, 3.0));
    const auto& markers = rig.state().lap.lapTelemetrySamples;
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_EQ(markers[0], (LapTelemetrySampleMarker{0.0, 12.5}));
    EXPECT_EQ(markers[1], (LapTelemetrySampleMarker{600.25, 0.0}));
    // NaN is unequal to itself, so this marker cannot be compared as a whole like the two before
    // it.
    EXPECT_TRUE(std::isnan(markers[2].raceTime)); // NaN is kept, not made 0
    EXPECT_EQ(markers[2].lapTime, 3.0);

    rig.core.resetLapTelemetrySamples();
    EXPECT_TRUE(rig.state().lap.lapTelemetrySamples.empty());
}

TEST(LapTelemetrySampleMarker, TheCoreLeavesOnePerProcessedFrame) {
    LiveRig rig;
    auto f = drivingFrame();
    f.lapDistance = 0.2;
    f.currentRaceTime = 100.0;
    f.currentLap = 10.0;
    rig.run(f, 1, 0.2);
    f.currentRaceTime = 100.5;
    f.currentLap = 10.5;
    rig.run(f, 1, 0.21);
    // One marker for each of the two runs, in the order driven.
    EXPECT_EQ(rig.state().lap.lapTelemetrySamples,
              (std::vector<LapTelemetrySampleMarker>{{100.0, 10.0}, {100.5, 10.5}}));
}

struct OutLapCase {
    std::string name;
    // More fuel than the live value means an out lap: 40.5 does, 39.5 is normal use.
    double fuel;      // the frame's, against 40 live
    // Less wear than the live value means other tyres: 0.5 % does, 10.5 % is normal wear.
    double wearFront; // the frame's front-left wear, against 10 % live
    // In kilometres. A lap whose first sample lies well past the line was not started there: 0.15
    // counts as an out lap, 0.08 does not yet.
    std::vector<double> distanceSamples;
    bool outLap;
};

void PrintTo(const OutLapCase& c, std::ostream* os) {
    *os << c.name;
}

class OutLap : public ::testing::TestWithParam<OutLapCase> {};

TEST_P(OutLap, FollowsTheFrameAndTheLapsFirstSample) {
    const auto& c = GetParam();
    LiveRig rig;
    auto& s = rig.state();
    s.inputs.liveFuel = 40.0;
    s.inputs.liveTireWearFrontLeft = 10.0;
    s.lap.lapTelemetry.distanceSamples = c.distanceSamples;
    auto f = drivingFrame();
    f.fuel = c.fuel;
    f.tireWearFrontLeft = c.wearFront;
    // Both entry points must agree; the second takes an optional frame.
    EXPECT_EQ(rig.core.isOutLapForFrame(f), c.outLap);
    EXPECT_EQ(rig.core.isOutLap(f), c.outLap);
}

// Each case that expects true has just one sign of an out lap, so every rule is shown to be enough
// by itself. NaN fuel and wear compare as neither more nor less and so give no sign.
INSTANTIATE_TEST_SUITE_P(
    Rules, OutLap,
    ::testing::Values(OutLapCase{"same_car_from_the_line", 40.0, 10.0, {0.011, 0.016}, false},
                      OutLapCase{"no_samples_yet", 40.0, 10.0, {}, false},
                      OutLapCase{"fuel_used", 39.5, 10.5, {}, false},
                      OutLapCase{"refuelled", 40.5, 10.0, {}, true},
                      OutLapCase{"fresh_tyres", 40.0, 0.5, {}, true},
                      OutLapCase{"first_sample_at_80_m", 40.0, 10.0, {0.08, 0.085}, false},
                      OutLapCase{"first_sample_at_150_m", 40.0, 10.0, {0.15, 0.155}, true},
                      OutLapCase{"nan_values_are_no_sign", kNaN, kNaN, {}, false}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(OutLap, IsFalseBeforeAnyFrame) {
    LiveRig rig;
    // A first sample at 500 m would mean an out lap if there were a frame, so the false comes from
    // the missing frame alone.
    rig.state().lap.lapTelemetry.distanceSamples = {0.5};
    EXPECT_FALSE(rig.core.isOutLap(std::nullopt));
}

} // namespace
} // namespace halvex::live
