/*
 * Exercises the numbers a dashboard derives from live telemetry: shift point, redline, pit loss,
 * tyre temperatures and suspension travel. Inputs are gathered in a DerivedInputs, passed to
 * compute, and read back through values. The DashboardDerivedValues object carries state between
 * calls, namely smoothed temperatures and the last flag states, so the order of compute calls
 * matters in the later tests. Which source supplies a value depends on the game, the raw packet
 * and an optional shift profile.
 */
#include "catalog/display_helpers.h"
#include "dashboards/dashboard_derived_values.h"
#include "live/shift_lights.h"
#include "support/forza_datagram.h"
#include "support/lmu_maps.h"
#include "telemetry/byte_reader.h"
#include "telemetry/lmu/rfactor2_shared_memory.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::dashboards {
namespace {

using model::GameId;
using model::TempUnit;

// One engine and its expected results. A peak of 0.0 means that the peak is not known.
struct ShiftCase {
    const char* name;
    double maxRpm;
    double rpmAtPeakPower;
    double rpmAtPeakTorque;
    double shiftRpm;
    double redlineRatio;
};

class AutomaticShift : public ::testing::TestWithParam<ShiftCase> {};

// The dashboard takes the live engine's automatic shift point; with no shift
// profile a Forza datagram's maximum gives these flags' thresholds.
TEST_P(AutomaticShift, FollowsTheEnginesPeaks) {
    const auto& c = GetParam();
    const live::EnginePeaks peaks{c.rpmAtPeakPower, c.rpmAtPeakTorque};
    EXPECT_NEAR(live::getAutomaticOptimalShiftRpm(c.maxRpm, peaks), c.shiftRpm, 1e-6);
    EXPECT_NEAR(live::getAutomaticRedlineRatio(c.maxRpm, peaks), c.redlineRatio, 1e-6);
}

// The redline lies one percent above the shift point: 8600 × 1.01 / 10000 = 0.8686. In
// LowPowerPeak that would be 6240 × 1.01 / 8000 = 0.788, so the ratio is held at 0.84 instead. The
// torque floor row equals 6600 × 1.08 = 7128, more than 0.86 × 8000 = 6880. A maximum of zero, NaN
// or 1000 gives the same results as an engine with a maximum of 10000 and no peaks.
INSTANTIATE_TEST_SUITE_P(
    Engines, AutomaticShift,
    ::testing::Values(ShiftCase{"NoPeaks", 10000.0, 0.0, 0.0, 8600.0, 0.8686},
                      ShiftCase{"PowerPeak", 8000.0, 7000.0, 6000.0, 7096.0, 7166.96 / 8000.0},
                      // The torque floor lifts the shift above 0.86 × max.
                      ShiftCase{"TorqueFloor", 8000.0, 0.0, 6600.0, 7128.0, (7128.0 * 1.01) / 8000.0},
                      // Peaks at or above the maximum are not engine speeds to trust.
                      ShiftCase{"PeaksAboveMax", 8000.0, 8000.0, 9000.0, 6880.0, (6880.0 * 1.01) / 8000.0},
                      // A peak just past idle: the shift is held at 0.78 × max.
                      ShiftCase{"LowPowerPeak", 8000.0, 2000.0, 0.0, 6240.0, 0.84},
                      ShiftCase{"MaxNotKnown", 0.0, 0.0, 0.0, 8600.0, 0.8686},
                      ShiftCase{"MaxNotANumber", std::numeric_limits<double>::quiet_NaN(), 0.0, 0.0, 8600.0,
                                0.8686},
                      ShiftCase{"MaxAtIdle", 1000.0, 0.0, 0.0, 8600.0, 0.8686}),
    [](const auto& param) { return std::string(param.param.name); });

constexpr std::int64_t kForzaTrackWithPitLane = 1630;

TEST(PitTimeLoss, TrackTimeForTwoLapsThenTheModel) {
    // The expected time is read from the catalogue, so a new figure there does not break the test.
    const double fixed = catalog::getTrackPitStopTime(kForzaTrackWithPitLane, GameId::forzaMotorsport);
    EXPECT_EQ(pitTimeLoss(kForzaTrackWithPitLane, GameId::forzaMotorsport, 0, 95.0), fixed);
    EXPECT_EQ(pitTimeLoss(kForzaTrackWithPitLane, GameId::forzaMotorsport, 1, 95.0), fixed);
    const double modelled = pitTimeLoss(kForzaTrackWithPitLane, GameId::forzaMotorsport, 2, 95.0);
    EXPECT_TRUE(std::isfinite(modelled));
    // Just the switch away from the fixed time is pinned here, not the model's exact result.
    EXPECT_NE(modelled, fixed);
}

TEST(PitTimeLoss, NoAverageLapKeepsAFiniteTime) {
    // A count of 5 is past the two laps with a fixed time, so the average lap would matter here.
    // None of these averages can be used, and the result must still be finite and not negative.
    for (double average :
         {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        const double loss = pitTimeLoss(kForzaTrackWithPitLane, GameId::forzaMotorsport, 5, average);
        EXPECT_TRUE(std::isfinite(loss)) << average;
        EXPECT_GE(loss, 0.0) << average;
    }
}

DerivedInputs f1Inputs() {
    DerivedInputs in;
    in.game = GameId::f125;
    in.liveMaxRpm = 12000.0;
    in.rpm = 5000.0;
    in.gear = 4;
    in.tempUnit = TempUnit::celsius;
    return in;
}

// Gear 3 has its own shift point of 7700. Gears without one use the general ratio, 0.8 × 9000 =
// 7200.
model::ShiftProfile profile() {
    auto p = model::ShiftProfile::empty();
    p.maxRPM = 9000.0;
    p.redline = 0.9;
    p.optimalShift = 0.8;
    p.optimalGear3 = 7700.0;
    return p;
}

TEST(DerivedValues, F1IgnoresAShiftProfile) {
    const auto p = profile();
    DerivedInputs in = f1Inputs();
    // The inputs hold a pointer to the profile, so the profile must outlive the compute calls that
    // use it.
    in.profile = &p;
    DashboardDerivedValues derived;
    derived.compute(in);
    EXPECT_DOUBLE_EQ(derived.values().maxRpm, 12000.0);
    EXPECT_DOUBLE_EQ(derived.values().redlineRatio, 0.95);
    EXPECT_DOUBLE_EQ(derived.values().shiftRpm, 0.92 * 12000.0);
}

TEST(DerivedValues, AProfileGivesTheGearsShiftPoint) {
    const auto p = profile();
    DerivedInputs in;
    in.game = GameId::forzaMotorsport;
    const auto packet = testing::forzaMotorsportDatagram();
    in.lastRawPacket = packet;
    in.profile = &p;
    DashboardDerivedValues derived;
    // One object serves the three gears, so the shift point has to follow the gear on each compute
    // and not stay at the first result. Gear 11 takes the general ratio just as gear 4 does.
    for (auto [gear, shift] :
         std::vector<std::pair<std::int64_t, double>>{{3, 7700.0}, {4, 7200.0}, {11, 7200.0}}) {
        in.gear = gear;
        derived.compute(in);
        EXPECT_DOUBLE_EQ(derived.values().maxRpm, 9000.0);
        EXPECT_DOUBLE_EQ(derived.values().redlineRatio, 0.9);
        EXPECT_DOUBLE_EQ(derived.values().shiftRpm, shift) << gear;
    }
}

TEST(DerivedValues, NoMaximumFromTheGameGivesTenThousand) {
    for (GameId game : {GameId::projectMotorRacing, GameId::lmu, GameId::f125}) {
        DerivedInputs in;
        in.game = game;
        // Zero stands for a maximum the game has not given. The fallback keeps the thresholds
        // derived from it above zero, where a standing engine would otherwise count as past them.
        in.liveMaxRpm = 0.0;
        DashboardDerivedValues derived;
        derived.compute(in);
        EXPECT_DOUBLE_EQ(derived.values().maxRpm, 10000.0) << static_cast<int>(game);
    }
}

TEST(DerivedValues, ForzaReadsItsDatagram) {
    testing::ForzaDatagram d;
    d.engineMaxRpm = 8000.0f;
    // The datagram carries Fahrenheit: (212 - 32) × 5 / 9 = 100 °C for the first tyre and 70 °C
    // for the last.
    d.tireTemp = {212.0f, 194.0f, 176.0f, 158.0f};
    const auto packet = testing::forzaMotorsportDatagram(d);
    DerivedInputs in;
    in.game = GameId::forzaMotorsport;
    in.lastRawPacket = packet;
    in.tempUnit = TempUnit::celsius;
    in.rpmAtPeakPower = 7000.0;
    in.rpmAtPeakTorque = 6000.0;
    DashboardDerivedValues derived;
    derived.compute(in);
    const auto& v = derived.values();
    EXPECT_DOUBLE_EQ(v.maxRpm, 8000.0);
    // These are the figures of the PowerPeak row above, here reached through the datagram's
    // maximum and the peaks in the inputs.
    EXPECT_NEAR(v.shiftRpm, 7096.0, 1e-9);
    EXPECT_NEAR(v.tireTemps[0], 100.0, 1e-4);
    EXPECT_NEAR(v.tireTemps[3], 70.0, 1e-4);
    // No travel is set in this test, so 0.41 to 0.44 are the helper datagram's own defaults.
    EXPECT_NEAR(v.suspensionTravel[0], 0.41, 1e-6);
    EXPECT_NEAR(v.suspensionTravel[3], 0.44, 1e-6);
}

TEST(DerivedValues, LeMansUltimateReadsItsPacketThroughItsView) {
    auto maps = testing::racingMaps();
    testing::FakeSharedMapSource source;
    testing::publishBoth(source, maps);
    telemetry::Rfactor2SharedMemoryReader reader(source, {}, [] { return std::int64_t{0}; });
    const auto packet = reader.tryReadPlayerPacket();
    // The packet is dereferenced below, so the test has to stop here if nothing was read.
    ASSERT_TRUE(packet);
    // The bytes at the Forza suspension offsets are parts of the packet's
    // lap distances, no travel.
    ASSERT_NE(telemetry::ByteReader(*packet).readOr<float>(68, 0.0f), 0.0f);
    DerivedInputs in;
    in.game = GameId::lmu;
    in.lastRawPacket = *packet;
    in.tempUnit = TempUnit::celsius;
    in.liveMaxRpm = 8800.0;
    DashboardDerivedValues derived;
    derived.compute(in);
    const auto& v = derived.values();
    // The treads' mean in kelvin, shown in °C.
    EXPECT_NEAR(v.tireTemps[0], 363.0 - 273.15, 1e-9);
    EXPECT_NEAR(v.tireTemps[3], 366.0 - 273.15, 1e-9);
    // The check on byte 68 above gives these zeros their meaning: a read at the wrong layout would
    // have returned something else.
    EXPECT_EQ(v.suspensionTravel, (std::array<double, 4>{0.0, 0.0, 0.0, 0.0}));
    EXPECT_DOUBLE_EQ(v.maxRpm, 8800.0);
}

TEST(DerivedValues, AnotherGamesPacketIsNotReadAtForzaOffsets) {
    // An F1 25 datagram is not laid out like Forza's: its bytes 68-80 are no
    // suspension travel.
    std::vector<std::uint8_t> f1Packet(1349, 0x41);
    DerivedInputs in = f1Inputs();
    in.lastRawPacket = f1Packet;
    DashboardDerivedValues derived;
    derived.compute(in);
    // Four bytes of 0x41 read as a float give about 12.08, so a read at the wrong offsets would
    // show up as a travel other than zero.
    EXPECT_EQ(derived.values().suspensionTravel, (std::array<double, 4>{0.0, 0.0, 0.0, 0.0}));
}

TEST(DerivedValues, TyreTemperaturesAreSmoothedAndAZeroRestarts) {
    DerivedInputs in = f1Inputs();
    DashboardDerivedValues derived;
    in.liveTireTemps = {100.0, 100.0, 100.0, 100.0};
    derived.compute(in);
    EXPECT_DOUBLE_EQ(derived.values().tireTemps[0], 100.0);
    in.liveTireTemps = {50.0, 100.0, 100.0, 100.0};
    derived.compute(in);
    // A new reading counts for one fifth: 0.8 × 100 + 0.2 × 50 = 90. The first reading above was
    // taken whole, having nothing to blend with.
    EXPECT_DOUBLE_EQ(derived.values().tireTemps[0], 90.0);
    in.liveTireTemps = {0.0, 100.0, 100.0, 100.0};
    derived.compute(in);
    EXPECT_DOUBLE_EQ(derived.values().tireTemps[0], 0.0);
    in.liveTireTemps = {60.0, 100.0, 100.0, 100.0};
    derived.compute(in);
    // The zero before this cleared the wheel's history, so 60 is taken whole. Blending with the
    // zero would have given 12. The other wheels keep their own history.
    EXPECT_DOUBLE_EQ(derived.values().tireTemps[0], 60.0);
    EXPECT_DOUBLE_EQ(derived.values().tireTemps[1], 100.0);
}

TEST(DerivedValues, FlagsChangeOnlyAtCrossings) {
    DerivedInputs in = f1Inputs(); // shift 11040, redline 11400
    DashboardDerivedValues derived;
    struct Step {
        double rpm;
        bool shift;
        bool redline;
        bool shiftChanged;
        bool redlineChanged;
    };
    // Both thresholds are inclusive, so 11040 and 11400 already set their flags. A change is
    // reported for the one compute in which a flag flips, in either direction, and the fall from
    // 11500 to 0 reports both at once. The rows depend on the state the row before them left
    // behind.
    const std::vector<Step> steps{
        {0.0, false, false, false, false},   {11039.0, false, false, false, false},
        {11040.0, true, false, true, false}, {11200.0, true, false, false, false},
        {11400.0, true, true, false, true},  {11500.0, true, true, false, false},
        {0.0, false, false, true, true},     {11040.0, true, false, true, false},
    };
    for (const auto& step : steps) {
        in.rpm = step.rpm;
        const auto changes = derived.compute(in);
        EXPECT_EQ(derived.values().optimalShiftReached, step.shift) << step.rpm;
        EXPECT_EQ(derived.values().redlineReached, step.redline) << step.rpm;
        EXPECT_EQ(changes.optimalShift, step.shiftChanged) << step.rpm;
        EXPECT_EQ(changes.redline, step.redlineChanged) << step.rpm;
    }
}

TEST(DerivedValues, ShiftSoundFollowsTheRedline) {
    DerivedInputs in = f1Inputs();
    DashboardDerivedValues derived;
    in.rpm = 11500.0;
    derived.compute(in);
    // The step takes no engine speed, so it works from the state the latest compute left and must
    // come after it. At 11500, above the redline of 11400, the flags false and true give play, and
    // the reverse gives none.
    EXPECT_EQ(derived.shiftSoundStep(false, true), ShiftSoundStep::play);
    EXPECT_EQ(derived.shiftSoundStep(true, false), ShiftSoundStep::none);
    in.rpm = 9000.0;
    derived.compute(in);
    // At 9000, below both thresholds, the same pairs of flags give pause and none.
    EXPECT_EQ(derived.shiftSoundStep(true, false), ShiftSoundStep::pause);
    EXPECT_EQ(derived.shiftSoundStep(false, true), ShiftSoundStep::none);
}

} // namespace
} // namespace halvex::dashboards
