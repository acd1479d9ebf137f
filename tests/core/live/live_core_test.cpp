/*
 * Runs made-up and captured telemetry frames through the live core and checks the state they leave
 * behind. A test hands frames to a LiveRig, with the lap number and the race distance in km beside
 * them, and reads the rig's state, which carries over from frame to frame. Together the tests pin
 * the order inside a frame: a lap change comes before the series, the series before the discard
 * check, and that check before the distance moves. Per-game rules decide where delta, best lap and
 * pit marks come from. An engine damage sample is only left pending by the frame and runs in a
 * call of its own.
 */
#include "live/live_core.h"
#include "live/overlay_datagram.h"
#include "live_fakes.h"
#include "model/byte_reader.h"
#include "support/f1_fixtures.h"
#include "telemetry/f1/f1_telemetry_adapter.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::live {
namespace {

using model::GameId;
using model::ReferenceLapType;
using telemetry::TelemetryFrame;
using testing::drivingFrame;
using testing::evenLap;
using testing::LiveRig;
using testing::ScriptedRules;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A frame of Project Motor Racing at `lapKm` into the lap (the game sends
// its lap distance) and `lapTime` into the lap.
TelemetryFrame pmrAt(double lapKm, double lapTime = 30.0) {
    // The default of 30 s keeps the lap time well away from zero, so a frame at a small distance
    // does not pass for a standstill on the line.
    auto f = drivingFrame(GameId::projectMotorRacing);
    f.lapDistance = lapKm;
    f.currentLap = lapTime;
    return f;
}

// ---- Frames the core ignores or only partly takes ----

class NonFiniteDistance : public ::testing::TestWithParam<double> {};

// Only the race distance handed over beside the frame is non-finite; the frame's own lap distance
// of 0.9 km is a good value. The core must therefore reject the whole frame on that argument
// before it looks at the lap number, since lap 2 after lap 1 would otherwise complete a lap.
TEST_P(NonFiniteDistance, ChangesNothingAtAll) {
    LiveRig rig;
    rig.core.setLapStarted(true);
    rig.run(pmrAt(0.5), 1, 0.5);
    // Empties the pending slot, so that a sample found at the end could only come from the
    // rejected frame, whose full throttle would ask for one.
    rig.core.runPendingEngineDamageSample();
    // A copy, not a reference: the whole state is compared with it after the second frame.
    const LiveState before = rig.state();

    // Another lap, full throttle, other inputs: nothing of it may land.
    auto f = pmrAt(0.9, 50.0);
    f.accel = 100.0;
    f.speed = 150.0;
    f.rpm = 9000.0;
    f.gear = "5";
    rig.run(f, 2, GetParam());

    EXPECT_EQ(rig.state(), before);
    EXPECT_TRUE(rig.state().lap.completedLaps.empty());
    EXPECT_FALSE(rig.core.hasPendingEngineDamageSample());
    // A non-finite distance is skipped quietly; it does not count as an error to report.
    EXPECT_TRUE(rig.reporter->exceptions().empty());
}

INSTANTIATE_TEST_SUITE_P(Values, NonFiniteDistance, ::testing::Values(kNaN, kInf, -kInf));

// The laps the live re-plan measures the pit loss over start again with
// every per-lap reset and every recording: a restarted session must not
// measure it from the laps of the one before.
TEST(LiveCore, TheLapsSinceTheResetCountAgainFromEachReset) {
    // The counter is set to 7 before each of the two resets, so each must clear it by itself.
    LiveRig rig;
    rig.state().lap.lapsSinceReset = 7;
    rig.core.resetLapValues();
    EXPECT_EQ(rig.state().lap.lapsSinceReset, 0);

    rig.state().lap.lapsSinceReset = 7;
    rig.core.resetForRecordingStart(1);
    EXPECT_EQ(rig.state().lap.lapsSinceReset, 0);
}

// While a recording is active but the F1 rules are not primed, a frame may refresh the driver's
// inputs and the lap's single values, and nothing else. The values set up here would show a frame
// that went too far: lap 3 against the current lap 1, a delta of 0.7, a first split of 20 s and a
// distance of 1.2 km.
TEST(LiveCore, UnprimedF1RecordingMovesOnlyTheInputs) {
    LiveRig rig;
    rig.context.recordingActive = true;
    rig.rules.f1().extras().recordingPrimed = false;
    rig.core.setLapStarted(true);
    rig.state().delta.liveDelta = 0.7;
    rig.core.setSectorSplits(20.0, 0.0);

    auto f = drivingFrame(GameId::f125);
    f.lapDistance = 1.2;
    f.carName = "Team Car";
    f.gear = "6";
    f.lastLap = 91.5;
    rig.run(f, 3, 4.2);

    const auto& in = rig.state().inputs;
    const auto& lap = rig.state().lap;
    EXPECT_EQ(in.liveRpm, 6500.0);
    EXPECT_EQ(in.liveThrottle, 80.0);
    EXPECT_EQ(in.liveSpeed, 95.0);
    EXPECT_EQ(in.topSpeed, 95.0);
    EXPECT_EQ(in.liveFuel, 40.0);
    EXPECT_EQ(in.liveRacePosition, 4);
    EXPECT_EQ(in.liveGearText, "6");
    EXPECT_EQ(in.lastNumericGear, 6);
    EXPECT_EQ(in.liveCarName, "Team Car");
    EXPECT_EQ(lap.lapTelemetry.lapTime, 30.0);
    EXPECT_EQ(lap.lapTelemetry.lastLapTime, 91.5);
    // The telemetry's own lap number follows the frame to 3, while currentLapNumber below stays 1.
    // The lap change is thus still open for a later frame to see.
    EXPECT_EQ(lap.lapTelemetry.lapNumber, 3);
    EXPECT_EQ(lap.lapTelemetry.distanceTraveled, 4.2);

    EXPECT_TRUE(lap.completedLaps.empty());
    EXPECT_EQ(lap.currentLapNumber, 1);
    EXPECT_EQ(lap.lapDistanceKm, 0.0);
    EXPECT_EQ(rig.state().delta.liveDelta, 0.7);
    // With the split of 20 s a fully processed frame would have filled the first sector; zeros
    // show that the sector step was not reached.
    EXPECT_EQ(rig.state().delta.liveSectorTimes, (std::array{0.0, 0.0, 0.0}));
    EXPECT_TRUE(lap.lapTelemetry.distanceSamples.empty());
    EXPECT_TRUE(lap.lapTelemetry.speedSamples.empty());
    EXPECT_TRUE(lap.lapTelemetry.shiftRpmSamples.empty());
    EXPECT_TRUE(lap.lapTelemetrySamples.empty());
}

// The discard check sits between two steps: the series and the marker are already written when the
// rules turn the frame down, and the lap distance and its samples are not yet touched. Moving the
// check would change one half of these expectations.
TEST(LiveCore, DiscardedFrameKeepsItsSeriesButMovesNoDistance) {
    LiveRig rig;
    ScriptedRules discarding;
    discarding.discard = true;
    // The core uses this very object and not a copy: other tests change their rules after this
    // call and the core follows. The rules must therefore live until the last frame has run.
    rig.core.rules().set(GameId::f125, discarding);
    auto f = drivingFrame(GameId::f125);
    f.lapDistance = 0.8;
    rig.run(f, 1, 0.8);

    const auto& lap = rig.state().lap;
    EXPECT_EQ(lap.lapTelemetry.speedSamples.size(), 1u);
    EXPECT_EQ(lap.lapTelemetrySamples.size(), 1u);
    EXPECT_EQ(lap.lapDistanceKm, 0.0);
    EXPECT_TRUE(lap.lapTelemetry.distanceSamples.empty());
}

// ---- Inputs, peaks and the shift-rpm series ----

struct GearStep {
    // Text, because neutral and reverse arrive as "N" and "R" and not as numbers.
    std::string gear;
    double rpm = 0.0;
};

struct ShiftCase {
    std::string name;
    std::vector<GearStep> steps; // the first frame sets the starting gear
    std::vector<double> shiftRpm;
};

// GoogleTest finds this overload by the type's namespace and prints the case's name in a failure
// instead of the raw bytes of the struct. The other case types below do the same.
void PrintTo(const ShiftCase& c, std::ostream* os) {
    *os << c.name;
}

class ShiftRpm : public ::testing::TestWithParam<ShiftCase> {};

// A shift is judged against the last numeric gear, but the rpm recorded is that of the frame
// directly before. After 3 at 7000, N at 3000 and 4 at 5000, gear 4 is above 3, so one upshift is
// recorded with neutral's 3000. Coming back to 3 from neutral records nothing, nor does 2, R, 1. A
// jump from 2 to 4 counts as one upshift.
TEST_P(ShiftRpm, RecordsTheRpmBeforeEachUpshift) {
    LiveRig rig;
    const auto& steps = GetParam().steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        auto f = pmrAt(0.1 + 0.01 * static_cast<double>(i));
        f.gear = steps[i].gear;
        f.rpm = steps[i].rpm;
        rig.run(f, 1, 0.1);
        // The first frame may itself look like an upshift from the rig's starting gear. Dropping
        // what it recorded leaves only the shifts between the listed steps.
        if (i == 0) {
            rig.state().lap.lapTelemetry.shiftRpmSamples.clear();
        }
    }
    EXPECT_EQ(rig.state().lap.lapTelemetry.shiftRpmSamples, GetParam().shiftRpm);
}

INSTANTIATE_TEST_SUITE_P(
    Gears, ShiftRpm,
    ::testing::Values(ShiftCase{"upshift_3_to_4", {{"3", 7000}, {"3", 7200}, {"4", 5800}}, {7200}},
                      ShiftCase{"downshift", {{"4", 5000}, {"3", 6000}}, {}},
                      ShiftCase{"neutral_then_higher_gear", {{"3", 7000}, {"N", 3000}, {"4", 5000}}, {3000}},
                      ShiftCase{"neutral_then_same_gear", {{"3", 7000}, {"N", 3000}, {"3", 5000}}, {}},
                      ShiftCase{"reverse_then_first", {{"2", 4000}, {"R", 1500}, {"1", 1800}}, {}},
                      ShiftCase{"two_gears_at_once", {{"2", 6000}, {"4", 5000}}, {6000}},
                      ShiftCase{"two_upshifts", {{"1", 6800}, {"2", 7100}, {"3", 7300}}, {6800, 7100}}),
    [](const auto& testCase) { return testCase.param.name; });

// A non-finite input is replaced by the last good value, both in the live value and in the series,
// and it never becomes a peak. The first frame supplies those good values: 95 for speed, 40 for
// fuel, 10 for tyre wear.
TEST(LiveCore, NonFiniteValuesLeavePeaksAndSeriesFinite) {
    LiveRig rig;
    rig.run(pmrAt(0.1), 1, 0.1);

    auto f = pmrAt(0.2);
    f.speed = kNaN;
    f.power = kNaN;
    f.torque = kInf;
    f.rpm = kNaN;
    f.accel = -kInf;
    f.fuel = kNaN;
    f.tireWearFrontLeft = kNaN;
    f.tireCombinedSlipFrontLeft = kNaN;
    rig.run(f, 1, 0.2);

    const auto& s = rig.state().inputs;
    EXPECT_EQ(s.topSpeed, 95.0);
    EXPECT_EQ(s.peakPower, 300.0);
    EXPECT_EQ(s.rpmAtPeakPower, 6500.0);
    EXPECT_EQ(s.peakTorque, 400.0);
    EXPECT_EQ(s.liveSpeed, 95.0);
    EXPECT_EQ(s.liveRpm, 6500.0);
    const auto& lap = rig.state().lap.lapTelemetry;
    for (const auto* series : {&lap.speedSamples, &lap.fuelSamples, &lap.throttleSamples, &lap.brakeSamples,
                               &lap.tireWearFLSamples, &lap.gripSamples}) {
        // The bad frame still adds one entry to each series, so they stay equally long and an
        // index means the same frame in all of them. Skipping the entry would shift the later ones
        // against each other.
        ASSERT_EQ(series->size(), 2u);
        EXPECT_TRUE(std::isfinite(series->back()));
    }
    EXPECT_EQ(lap.speedSamples.back(), 95.0);
    EXPECT_EQ(lap.fuelSamples.back(), 40.0);
    EXPECT_EQ(lap.tireWearFLSamples.back(), 10.0);
    // The three tyres that sent a slip: |-0.3|, 0.2, |-0.2|.
    EXPECT_DOUBLE_EQ(lap.gripSamples.back(), 0.7 / 3.0);
    // The first frame has all four slips. Their absolute values average 0.2, so the front left one
    // counts 0.1 beside the 0.7 of the other three. In the second frame that tyre drops out of the
    // sum and of the divisor.
    EXPECT_DOUBLE_EQ(lap.gripSamples.front(), 0.2);
}

// Power and torque peak in different frames here, and each peak carries its own rpm: 350 came at
// 7000 and 420 at 5500. The torque peak in the last frame must not touch the rpm of the power
// peak.
TEST(LiveCore, PeaksKeepTheRpmOfTheirFrame) {
    LiveRig rig;
    const std::vector<std::array<double, 3>> frames{{300, 400, 6000}, {350, 390, 7000}, {320, 420, 5500}};
    for (const auto& [power, torque, rpm] : frames) {
        auto f = pmrAt(0.1);
        f.power = power;
        f.torque = torque;
        f.rpm = rpm;
        rig.run(f, 1, 0.1);
    }
    const auto& s = rig.state().inputs;
    EXPECT_EQ(s.peakPower, 350.0);
    EXPECT_EQ(s.rpmAtPeakPower, 7000.0);
    EXPECT_EQ(s.peakTorque, 420.0);
    EXPECT_EQ(s.rpmAtPeakTorque, 5500.0);
}

// Position 0 is no place. The start place is the first one above 0, here 3, and stays when 5
// follows; the leading 0 must not become the start.
TEST(LiveCore, PositionTakesOnlyRealPlaces) {
    LiveRig rig;
    for (const std::int64_t position : {0, 3, 0, 5}) {
        auto f = pmrAt(0.1);
        f.racePosition = position;
        rig.run(f, 1, 0.1);
    }
    EXPECT_EQ(rig.state().inputs.liveRacePosition, 5);
    EXPECT_EQ(rig.state().inputs.startRacePosition, 3);
    EXPECT_EQ(rig.state().inputs.lastRacePosition, 5);
}

// The first frame names neither track nor car, so names, track length and the end of sector 3 come
// from the rig's tables. The second one mixes good, zero, negative and infinite values to show
// which of them replace what is there.
TEST(LiveCore, TrackAndCarFallBackToTheTables) {
    LiveRig rig;
    auto f = pmrAt(0.1);
    f.trackOrdinal = 100;
    rig.run(f, 1, 0.1);
    const auto& in = rig.state().inputs;
    const auto& lap = rig.state().lap;
    EXPECT_EQ(in.liveTrackName, "Track 100");
    EXPECT_EQ(in.liveTrackOrdinal, 100);
    EXPECT_EQ(lap.trackLengthKm, 5.0);
    EXPECT_EQ(lap.sector3EndDistance, 5.0);
    EXPECT_EQ(in.liveCarName, "Car 42");

    // The first name stays; the frame's own values win where it has them.
    f.trackOrdinal = 8;
    f.trackName = "Elsewhere";
    f.trackDistanceKm = 0.0;
    f.sector1Distance = 1.4;
    f.sector2Distance = -1.0;
    f.sector3Distance = kInf;
    f.carName = "";
    rig.run(f, 1, 0.1);
    EXPECT_EQ(in.liveTrackName, "Track 100");
    // A length of 0.0 in the frame is a value like any other and wins over the table's 5.0.
    EXPECT_EQ(lap.trackLengthKm, 0.0);
    EXPECT_EQ(lap.sector1EndDistance, 1.4);
    // A negative sector end leaves the sector without an end, while the infinite one below is not
    // taken and 5.0 remains.
    EXPECT_EQ(lap.sector2EndDistance, std::nullopt);
    EXPECT_EQ(lap.sector3EndDistance, 5.0);
    EXPECT_EQ(in.liveCarName, "Car 42");
}

// A car the game does not name is looked up when the car, the game or the
// names' revision changes, not at every frame.
TEST(LiveCore, AnUnnamedCarIsLookedUpOncePerCar) {
    struct Step {
        const char* what;
        GameId game;
        std::int64_t car;
        std::optional<std::string> reported;
        std::uint64_t revision;
        std::string shown;
        int lookups;
    };
    // A name sent by the game needs no lookup and does not push out the one already found:
    // "unnamed again" still shows Car 43 at two lookups. An absent name and an empty one are two
    // different cases, so "an empty name" looks up once more although car, game and revision are
    // the same.
    const Step steps[] = {
        {"first frame", GameId::forzaMotorsport, 42, std::nullopt, 0, "Car 42", 1},
        {"same car", GameId::forzaMotorsport, 42, std::nullopt, 0, "Car 42", 1},
        {"another car", GameId::forzaMotorsport, 43, std::nullopt, 0, "Car 43", 2},
        {"named by the game", GameId::forzaMotorsport, 43, "Team Car", 0, "Team Car", 2},
        {"unnamed again", GameId::forzaMotorsport, 43, std::nullopt, 0, "Car 43", 2},
        {"an empty name", GameId::forzaMotorsport, 43, "", 0, "Car 43", 3},
        {"another game", GameId::forzaHorizon5, 43, "", 0, "Car 43", 4},
        {"new names", GameId::forzaHorizon5, 43, "", 1, "Car 43 (new)", 5},
        {"and kept", GameId::forzaHorizon5, 43, "", 1, "Car 43 (new)", 5},
    };
    LiveRig rig;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // The new suffix changes what the rig's table answers, and the revision is what tells the
        // core so. With the old revision it would go on showing the name it has kept.
        if (step.revision != rig.carNamesRevision) {
            rig.carNamesRevision = step.revision;
            rig.carNameSuffix = " (new)";
        }
        auto f = drivingFrame(step.game);
        f.carOrdinal = step.car;
        f.carName = step.reported;
        rig.run(f, 1, 0.1);
        EXPECT_EQ(rig.state().inputs.liveCarName, step.shown);
        EXPECT_EQ(rig.carNameLookups, step.lookups);
    }
}

TEST(LiveCore, TrackNameWaitsForARealTrack) {
    // F1 25 sends car data before its first session packet names the track.
    LiveRig rig;
    // An ordinal of -1 must not settle the track: the name is kept once it is set, so a name taken
    // from this frame would block "Track 100" for good.
    auto f = drivingFrame(GameId::f125);
    f.trackOrdinal = -1;
    rig.run(f, 1, 0.1);
    const auto& in = rig.state().inputs;
    EXPECT_EQ(rig.state().lap.trackLengthKm, 0.0);

    f.trackOrdinal = 100;
    rig.run(f, 1, 0.1);
    EXPECT_EQ(in.liveTrackName, "Track 100");
    EXPECT_EQ(in.liveTrackOrdinal, 100);
    EXPECT_EQ(rig.state().lap.trackLengthKm, 5.0);

    // Once settled, both name and ordinal hold against another track in a later frame.
    f.trackOrdinal = 8;
    f.trackName = "Elsewhere";
    rig.run(f, 1, 0.1);
    EXPECT_EQ(in.liveTrackName, "Track 100");
    EXPECT_EQ(in.liveTrackOrdinal, 100);
}

// The engine's F1 25 adapter, the game's handler and the core on car-telemetry
// packets the game sent: the live rpm, the overlay's rpm and the shift-rpm
// series are the engine's rpm, not a reading of the rev lights.
TEST(LiveCore, RealF1CarTelemetryGivesTheEnginesRpm) {
    namespace f1 = telemetry::test;
    const std::string stem = "f1_2025_id06_actual";
    const auto cars = f1::readF1Expected(stem).at("car-telemetry-data");
    // One captured packet serves for all cars. The player index in the header picks whose data the
    // adapter reads, so changing it gives the same packet as seen from another car.
    const auto datagramOf = [&](std::uint8_t player) {
        return f1::realF1Datagram(stem, f1::F1Header{.format = 2025, .packetId = 6, .player = player});
    };
    const auto engineRpm = [&](std::size_t player) { return cars.at(player).at("engine-rpm").get<double>(); };

    for (std::uint8_t player = 0; player < 20; ++player) {
        SCOPED_TRACE("car " + std::to_string(player));
        // A new rig and a new adapter for each car, so that no rpm from the car before can make a
        // check pass.
        LiveRig rig;
        auto adapter = telemetry::F1TelemetryAdapter::f125();
        const auto datagram = datagramOf(player);
        const auto snapshot = adapter.buildOverlaySnapshot(datagram);
        // The frame enters through the F1 rules here and not through rig.run, so the way from the
        // game's handler into the core is covered too.
        rig.rules.f1().processTelemetry(adapter.buildFrame(datagram), datagram);
        EXPECT_EQ(rig.state().inputs.liveRpm, engineRpm(player));

        OverlayDatagramBuilder builder({}, rig.reporter);
        const auto overlay = builder.build(snapshot, {.game = GameId::f125});
        // The overlay datagram holds the rpm as a double at byte 16. A change of that layout has
        // to be made here as well.
        EXPECT_EQ(model::ByteReader(overlay).f64(16), engineRpm(player));
    }

    // Car 5 in 5th gear, then car 0 in 8th: the upshift records car 5's rpm.
    ASSERT_EQ(cars.at(5).at("gear").get<int>(), 5);
    ASSERT_EQ(cars.at(0).at("gear").get<int>(), 8);
    LiveRig rig;
    auto adapter = telemetry::F1TelemetryAdapter::f125();
    const auto& shifts = rig.state().lap.lapTelemetry.shiftRpmSamples;
    std::size_t shiftsBefore = 0;
    for (const std::uint8_t player : {5, 0}) {
        // Read again before each of the two frames, so after the loop it holds the count before
        // car 0's frame. A sample that car 5's frame may add from the starting gear is thus not
        // counted as the shift from 5 to 8.
        shiftsBefore = shifts.size();
        const auto datagram = datagramOf(player);
        // The result is not used; the call is made for the adapter's sake, in the same order
        // before buildFrame as in the loop above.
        adapter.buildOverlaySnapshot(datagram);
        rig.rules.f1().processTelemetry(adapter.buildFrame(datagram), datagram);
    }
    ASSERT_EQ(shifts.size(), shiftsBefore + 1);
    EXPECT_EQ(shifts.back(), engineRpm(5));
    EXPECT_TRUE(rig.reporter->exceptions().empty());
}

// ---- Lap change ----

TEST(LiveCore, AnotherLapNumberCompletesTheLapFirst) {
    LiveRig rig;
    rig.run(pmrAt(0.5), 1, 0.5);
    auto first = pmrAt(0.02, 0.4);
    first.lastLap = 61.25;
    rig.run(first, 2, 0.02);

    const auto& lap = rig.state().lap;
    ASSERT_EQ(lap.completedLaps.size(), 1u);
    EXPECT_EQ(lap.completedLaps.summaries()[0].lapNumber, 1);
    ASSERT_NE(lap.completedLaps.last(), nullptr);
    EXPECT_EQ(lap.completedLaps.last()->speedSamples.size(), 1u);
    EXPECT_EQ(lap.draftTelemetry.speedSamples.size(), 1u);
    EXPECT_EQ(lap.currentLapNumber, 2);
    EXPECT_EQ(lap.liveLastLapTime, 61.25);
    // The lap starts where the frame that showed it was.
    EXPECT_EQ(lap.lapStartDistanceKm, 0.02);
    // That frame is the new lap's first.
    EXPECT_EQ(lap.lapTelemetry.speedSamples.size(), 1u);
    EXPECT_EQ(lap.lapTelemetrySamples.size(), 1u);
    EXPECT_EQ(lap.lapTelemetry.lapNumber, 2);

    // A lower number (a restart) completes a lap as well.
    rig.run(pmrAt(0.03, 0.5), 1, 0.03);
    // Any number other than the current one ends the lap, not just a higher one.
    EXPECT_EQ(lap.completedLaps.size(), 2u);
    EXPECT_EQ(lap.currentLapNumber, 1);
}

// The current lap number moves only after the completion succeeded. While the rules throw it stays
// 1, so every following frame of lap 2 finds the difference again and tries once more: two frames,
// two attempts, two reports. The third frame succeeds and the lap is stored once.
TEST(LiveCore, FailedCompletionIsReportedAndRetriedOnTheNextFrame) {
    LiveRig rig;
    ScriptedRules failing;
    failing.throwOnCompletion = true;
    rig.core.rules().set(GameId::projectMotorRacing, failing);
    rig.run(pmrAt(0.5), 1, 0.5);
    rig.run(pmrAt(0.02, 0.4), 2, 0.02);
    rig.run(pmrAt(0.03, 0.5), 2, 0.03);

    EXPECT_EQ(failing.completions, 2);
    EXPECT_EQ(rig.state().lap.currentLapNumber, 1);
    EXPECT_TRUE(rig.state().lap.completedLaps.empty());
    // Only the frame of lap 1 is in the series. The two failed frames ended before they could add
    // theirs, so the waiting lap is not mixed with data of the next.
    EXPECT_EQ(rig.state().lap.lapTelemetry.speedSamples.size(), 1u);
    EXPECT_EQ(rig.reporter->reportsWith("liveCore", "operation", "processRealTimeTelemetryCore"), 2u);

    failing.throwOnCompletion = false;
    rig.run(pmrAt(0.04, 0.6), 2, 0.04);
    EXPECT_EQ(rig.state().lap.currentLapNumber, 2);
    EXPECT_EQ(rig.state().lap.completedLaps.size(), 1u);
}

// The core catches the exception itself, so it does not reach the caller. Nothing is rolled back:
// the inputs and the series written before the discard check stay, and the steps after it are left
// out.
TEST(LiveCore, AnErrorEndsTheFrameWithAReportAndKeepsWhatWasWritten) {
    LiveRig rig;
    ScriptedRules failing;
    failing.throwOnDiscardCheck = true;
    rig.core.rules().set(GameId::projectMotorRacing, failing);
    rig.run(pmrAt(0.4), 1, 0.4);

    ASSERT_EQ(rig.reporter->exceptions().size(), 1u);
    EXPECT_EQ(rig.reporter->exceptions()[0].what, "discard check failed");
    // What came before the failing step stays; the distance did not move.
    EXPECT_EQ(rig.state().inputs.liveSpeed, 95.0);
    EXPECT_EQ(rig.state().lap.lapTelemetry.speedSamples.size(), 1u);
    EXPECT_EQ(rig.state().lap.lapDistanceKm, 0.0);
}

// ---- Distance samples ----

TEST(LiveCore, DistanceSamplesEveryFiveMetresOverALap) {
    LiveRig rig;
    const double lengthKm = 2.0;
    for (int m = 0; m <= 2000; ++m) {
        const double km = m / 1000.0;
        auto f = pmrAt(km, m * 0.05);
        f.trackDistanceKm = lengthKm;
        rig.run(f, 1, km);
    }
    const auto& lap = rig.state().lap.lapTelemetry;
    ASSERT_FALSE(lap.distanceSamples.empty());
    EXPECT_DOUBLE_EQ(lap.distanceSamples.front(), 0.011); // the first above 10 m
    EXPECT_EQ(lap.distanceSamples.size(), 398u);          // 11 m, 16 m, ..., 1996 m
    EXPECT_EQ(lap.timeSamples.size(), lap.distanceSamples.size());
    for (std::size_t i = 1; i < lap.distanceSamples.size(); ++i) {
        // If rounding made a step of 5 m seem too short, the sample would come one frame later and
        // the gap would be 6 m, far outside this tolerance.
        EXPECT_NEAR(lap.distanceSamples[i] - lap.distanceSamples[i - 1], 0.005, 1e-9) << i;
        // A frame at m metres has the time m * 0.05 s, which is 50 s per km. Time and distance at
        // one index must come from the same frame.
        EXPECT_NEAR(lap.timeSamples[i], lap.distanceSamples[i] * 50.0, 1e-9) << i;
    }
    EXPECT_EQ(lap.speedSamples.size(), 2001u);
    EXPECT_DOUBLE_EQ(rig.state().lap.maxLapDistanceKm, 2.0);
}

TEST(LiveCore, ADistanceSampleNeedsFiveMetresOfProgress) {
    LiveRig rig;
    for (const double km : {0.100, 0.104, 0.106, 0.109, 0.105}) {
        rig.run(pmrAt(km), 1, km);
    }
    // 104 m is only 4 m past the first sample and is left out; 106 m is 6 m past it and is taken.
    // From there 109 m is 3 m on, and 105 m lies behind.
    EXPECT_EQ(rig.state().lap.lapTelemetry.distanceSamples, (std::vector{0.100, 0.106}));
}

// Half of the 4 km track is 2 km, and the first frame is already at 2.5 km. The whole rest of that
// lap stays without samples, not only its first frame; the next lap number lifts this.
TEST(LiveCore, ALapJoinedBeyondHalfTheTrackGetsNoSamples) {
    LiveRig rig;
    for (const double km : {2.5, 2.6, 3.0, 3.9}) {
        auto f = pmrAt(km);
        f.trackDistanceKm = 4.0;
        rig.run(f, 1, km);
    }
    EXPECT_TRUE(rig.state().lap.lapTelemetry.distanceSamples.empty());

    // The next lap starts at the line and is sampled.
    for (const double km : {0.02, 0.03}) {
        auto f = pmrAt(km);
        f.trackDistanceKm = 4.0;
        rig.run(f, 2, km);
    }
    EXPECT_EQ(rig.state().lap.lapTelemetry.distanceSamples, (std::vector{0.02, 0.03}));
}

// The live distance still moves for this game; only the sampled series stays empty.
TEST(LiveCore, ForzaHorizonKeepsNoDistanceSamples) {
    LiveRig rig;
    for (const double km : {0.1, 0.2}) {
        auto f = drivingFrame(GameId::forzaHorizon5);
        f.lapDistance = km;
        rig.run(f, 1, km);
    }
    EXPECT_TRUE(rig.state().lap.lapTelemetry.distanceSamples.empty());
    EXPECT_EQ(rig.state().lap.lapDistanceKm, 0.2);
}

// A race distance below zero sets the rules' lap counter back to 0, and the negative value is
// still shown as the lap distance, since the lap starts at 0 here.
TEST(LiveCore, ForzaNegativeDistanceRestartsTheLapCount) {
    LiveRig rig;
    auto& extras = rig.rules.forzaMotorsport().extras();
    extras.distanceResetLaps = 3;
    auto f = drivingFrame(GameId::forzaMotorsport);
    f.trackDistanceKm = 4.0;
    rig.run(f, 1, -0.2);
    EXPECT_EQ(extras.distanceResetLaps, 0);
    EXPECT_EQ(rig.state().lap.lapDistanceKm, -0.2);
}

TEST(LiveCore, TheoreticalBestLatchNeedsAStandstillOnTheLine) {
    LiveRig rig;
    rig.run(pmrAt(0.03, 30.0), 1, 0.03); // 30 m at 30 s: no standstill
    EXPECT_FALSE(rig.state().lap.theoreticalBestFromLaps);
    rig.run(pmrAt(0.0, 0.0), 1, 0.0);
    EXPECT_TRUE(rig.state().lap.theoreticalBestFromLaps);
    // The flag is a latch: driving away from the line does not clear it.
    rig.run(pmrAt(0.5, 20.0), 1, 0.5);
    EXPECT_TRUE(rig.state().lap.theoreticalBestFromLaps);
}

// ---- Live delta ----

struct DeltaCase {
    std::string name;
    GameId game = GameId::projectMotorRacing;
    ReferenceLapType reference = ReferenceLapType::bestLap;
    double deltaBest = 0.0;
    bool sessionReferences = true; // the Forza and F1 sessions hold reference laps
    double expected = 0.0;
};

void PrintTo(const DeltaCase& c, std::ostream* os) {
    *os << c.name;
}

class LiveDelta : public ::testing::TestWithParam<DeltaCase> {};

// On lap 2, 0.5 km into the lap at 32 s. The sessions' best reference reaches
// 0.5 km at 30 s, their last at 35 s; the completed laps' reference at 30 s.
TEST_P(LiveDelta, ComesFromTheGamesSource) {
    const auto& c = GetParam();
    LiveRig rig;
    rig.context.referenceLap = c.reference;
    if (c.sessionReferences) {
        auto& forza = rig.rules.forzaMotorsport().session();
        // The flag marks a lap as the best. The 70 s lap comes without it, so it serves as the
        // last-lap reference and leaves the best at 60 s.
        forza.updateReferenceLaps(evenLap(60.0), true);
        forza.updateReferenceLaps(evenLap(70.0), false);
        auto& f1 = rig.rules.f1().session();
        f1.updateReferenceLaps(evenLap(60.0), true, 60.0);
        f1.updateReferenceLaps(evenLap(70.0), false, 70.0);
    }
    auto& s = rig.state();
    // The same number as the frame's, so no lap is completed on the way, and not lap 1, where the
    // delta is set to zero.
    s.lap.currentLapNumber = 2;
    s.lap.lapStarted = true;
    // No case can compute -9.0, so finding it afterwards means that the frame left the delta
    // alone.
    s.delta.liveDelta = -9.0;
    s.lap.completedLaps.add(evenLap(60.0));

    auto f = drivingFrame(c.game);
    f.lapDistance = 0.5;
    f.currentLap = 32.0;
    f.deltaBest = c.deltaBest;
    // Forza's distance is the race distance; one lap of 1 km is behind it.
    s.lap.lapStartDistanceKm = c.game == GameId::forzaMotorsport ? 1.0 : 0.0;
    rig.run(f, 2, c.game == GameId::forzaMotorsport ? 1.5 : 0.5);

    EXPECT_DOUBLE_EQ(s.delta.liveDelta, c.expected);
}

// For lmu the game's own delta is used when the best lap is the reference, and a zero counts as a
// real delta. At -750 or NaN, or with the last lap as reference, the completed laps are used
// instead. Forza does not fall back to them: without a session reference the old delta stays.
// Horizon ignores even the delta in its frame.
INSTANTIATE_TEST_SUITE_P(
    Games, LiveDelta,
    ::testing::Values(
        DeltaCase{"forza_session_best", GameId::forzaMotorsport, ReferenceLapType::bestLap, 0.0, true, 2.0},
        DeltaCase{"forza_session_last", GameId::forzaMotorsport, ReferenceLapType::lastLap, 0.0, true, -3.0},
        DeltaCase{"forza_session_without_reference", GameId::forzaMotorsport, ReferenceLapType::bestLap, 0.0,
                  false, -9.0},
        DeltaCase{"f1_session_best", GameId::f125, ReferenceLapType::bestLap, 0.0, true, 2.0},
        DeltaCase{"f1_session_last", GameId::f125, ReferenceLapType::lastLap, 0.0, true, -3.0},
        DeltaCase{"pmr_stored_laps", GameId::projectMotorRacing, ReferenceLapType::bestLap, 0.0, true, 2.0},
        DeltaCase{"lmu_game_delta", GameId::lmu, ReferenceLapType::bestLap, 1.234, true, 1.234},
        DeltaCase{"lmu_game_delta_zero", GameId::lmu, ReferenceLapType::bestLap, 0.0, true, 0.0},
        DeltaCase{"lmu_marker_falls_back", GameId::lmu, ReferenceLapType::bestLap, -750.0, true, 2.0},
        DeltaCase{"lmu_nan_falls_back", GameId::lmu, ReferenceLapType::bestLap, kNaN, true, 2.0},
        DeltaCase{"lmu_last_lap_uses_stored_laps", GameId::lmu, ReferenceLapType::lastLap, 1.234, true, 2.0},
        DeltaCase{"horizon_has_none", GameId::forzaHorizon5, ReferenceLapType::bestLap, 1.0, true, -9.0}),
    [](const auto& testCase) { return testCase.param.name; });

// The check covers what the rules return, whichever game they belong to: NaN leaves 1.5 standing,
// and the next finite delta is taken as usual.
TEST(LiveCore, ANonFiniteDeltaLeavesTheLiveDelta) {
    LiveRig rig;
    ScriptedRules rules;
    rules.delta = kNaN;
    rig.core.rules().set(GameId::projectMotorRacing, rules);
    auto& s = rig.state();
    s.lap.currentLapNumber = 2;
    s.lap.lapStarted = true;
    s.delta.liveDelta = 1.5;
    rig.run(pmrAt(0.5), 2, 0.5);
    EXPECT_EQ(s.delta.liveDelta, 1.5);
    rules.delta = -0.25;
    rig.run(pmrAt(0.6), 2, 0.6);
    EXPECT_EQ(s.delta.liveDelta, -0.25);
}

TEST(LiveCore, DeltaIsZeroOnLapOneAndWaitsForTheLapStart) {
    LiveRig rig;
    // Gives Forza a reference, so that the last step is held back by the negative distance and not
    // by a missing lap.
    rig.rules.forzaMotorsport().session().updateReferenceLaps(evenLap(20.0), true);
    auto& s = rig.state();
    s.delta.liveDelta = 3.0;
    rig.run(pmrAt(0.5), 1, 0.5); // lap not started
    EXPECT_EQ(s.delta.liveDelta, 3.0);

    rig.core.setLapStarted(true);
    rig.run(pmrAt(0.6), 1, 0.6);
    // Lap 1 has no lap to compare with, so a started lap clears the old 3.0 to zero.
    EXPECT_EQ(s.delta.liveDelta, 0.0);

    // Forza behind the line (negative distance) leaves it alone.
    s.lap.currentLapNumber = 2;
    s.delta.liveDelta = 3.0;
    rig.run(drivingFrame(GameId::forzaMotorsport), 2, -0.1);
    EXPECT_EQ(s.delta.liveDelta, 3.0);
}

// ---- Best lap, pit lane, sectors, engine damage ----

struct BestLapCase {
    std::string name;
    GameId game;
    double expected;
};

void PrintTo(const BestLapCase& c, std::ostream* os) {
    *os << c.name;
}

class LiveBestLap : public ::testing::TestWithParam<BestLapCase> {};

// Each source holds a different best: 93.2 among the completed laps, 101.0 for Forza and 88.0 for
// F1. A mix-up of sources thus shows as a wrong number. Forza must show its 101.0 even though a
// faster lap is stored. Times of 0.0 and -1.0 are no laps, or the smallest would be -1.0.
TEST_P(LiveBestLap, ComesFromTheGamesOwnLaps) {
    LiveRig rig;
    rig.rules.forzaMotorsport().session().updateReferenceLaps(evenLap(101.0), true);
    rig.rules.f1().session().updateReferenceLaps(evenLap(88.0), true, 88.0);
    for (const double t : {0.0, 95.5, 93.2, -1.0, 97.0}) {
        rig.state().lap.completedLaps.add(evenLap(t));
    }
    auto f = drivingFrame(GetParam().game);
    f.lapDistance = 0.3;
    rig.run(f, 1, 0.3);
    EXPECT_EQ(rig.state().lap.liveBestLapTime, GetParam().expected);
    EXPECT_EQ(rig.state().lap.lapTelemetry.bestLapTime, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Games, LiveBestLap,
                         ::testing::Values(BestLapCase{"pmr", GameId::projectMotorRacing, 93.2},
                                           BestLapCase{"lmu", GameId::lmu, 93.2},
                                           BestLapCase{"forza", GameId::forzaMotorsport, 101.0},
                                           BestLapCase{"f1", GameId::f125, 88.0},
                                           BestLapCase{"horizon_takes_no_other_games_best",
                                                       GameId::forzaHorizon5, 0.0}),
                         [](const auto& testCase) { return testCase.param.name; });

// The first status other than 0 marks the lap and sets the flag; 2 and 1 that follow are the same
// visit and add no mark. Status 0 releases the flag, so the 2 at the end marks a second time.
TEST(LiveCore, F1PitLaneMarksTheLapOncePerVisit) {
    LiveRig rig;
    std::vector<int> marks;
    std::vector<bool> held;
    for (const std::int64_t status : {0, 1, 2, 1, 0, 0, 2}) {
        auto f = drivingFrame(GameId::f125);
        f.lapDistance = 0.3;
        f.f1PitStatus = status;
        rig.run(f, 1, 0.3);
        marks.push_back(rig.recorder.pitMarks);
        held.push_back(rig.rules.f1().extras().lapMarkedPit);
    }
    EXPECT_EQ(marks, (std::vector{0, 1, 1, 1, 1, 1, 2}));
    EXPECT_EQ(held, (std::vector<bool>{false, true, true, true, false, false, true}));
}

struct SectorCase {
    std::string name;
    double split1;
    // Counted from the start of the lap and not from the first split: with 30.0 and 62.0, sector 2
    // took 32.0.
    double split2;
    double lapKm;
    std::array<double, 3> expected;
};

void PrintTo(const SectorCase& c, std::ostream* os) {
    *os << c.name;
}

class LiveSectors : public ::testing::TestWithParam<SectorCase> {};

TEST_P(LiveSectors, FollowTheSplits) {
    const auto& c = GetParam();
    LiveRig rig;
    // Values that the cases do not compute from their splits, so it is visible which sectors a
    // frame leaves alone. The third one stays 3.0 in all cases.
    rig.state().delta.liveSectorTimes = {1.0, 2.0, 3.0};
    rig.core.setSectorSplits(c.split1, c.split2);
    rig.run(pmrAt(c.lapKm, 45.0), 1, c.lapKm);
    EXPECT_EQ(rig.state().delta.liveSectorTimes, c.expected);
}

// All cases are 45 s into the lap. With only the first split, sector 2 is still running: 45 - 30 =
// 15. A split of 50 s would give -5, which is held at 0. Without a split, or at distance 0,
// nothing is written.
INSTANTIATE_TEST_SUITE_P(Splits, LiveSectors,
                         ::testing::Values(SectorCase{"running_sector_2", 30.0, 0.0, 1.0, {30.0, 15.0, 3.0}},
                                           SectorCase{"both_splits", 30.0, 62.0, 1.0, {30.0, 32.0, 3.0}},
                                           SectorCase{"no_split_yet", 0.0, 0.0, 1.0, {1.0, 2.0, 3.0}},
                                           SectorCase{
                                               "split_after_the_lap_time", 50.0, 0.0, 1.0, {50.0, 0.0, 3.0}},
                                           SectorCase{"on_the_line", 30.0, 0.0, 0.0, {1.0, 2.0, 3.0}}),
                         [](const auto& testCase) { return testCase.param.name; });

struct DamageCase {
    std::string name;
    double throttle;
    double brake;
    double speed;
    bool damaged;
    bool sampled;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class EngineDamageSampling : public ::testing::TestWithParam<DamageCase> {};

// A sample needs throttle from 98 up, brake below 5, speed above 40 and an engine not yet known as
// damaged. The cases stand right at these limits: 98.0 passes and 97.9 does not, brake 4.9 passes
// and 5.0 does not, speed 40.1 passes and 40.0 does not.
TEST_P(EngineDamageSampling, TakesFullThrottleFramesAfterTheFrame) {
    const auto& c = GetParam();
    LiveRig rig;
    rig.damage.isDamaged = c.damaged;
    auto f = pmrAt(0.5);
    f.accel = c.throttle;
    f.brake = c.brake;
    f.speed = c.speed;
    f.rpm = 7100.0;
    rig.run(f, 1, 0.5);

    // The frame only notes the sample. The caller runs it afterwards, and it carries the power,
    // torque and rpm of that frame.
    EXPECT_TRUE(rig.damage.samples.empty()); // not inside the frame
    EXPECT_EQ(rig.core.hasPendingEngineDamageSample(), c.sampled);
    rig.core.runPendingEngineDamageSample();
    ASSERT_EQ(rig.damage.samples.size(), c.sampled ? 1u : 0u);
    if (c.sampled) {
        EXPECT_EQ(rig.damage.samples[0].power, 300.0);
        EXPECT_EQ(rig.damage.samples[0].torque, 400.0);
        EXPECT_EQ(rig.damage.samples[0].rpm, 7100.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, EngineDamageSampling,
                         ::testing::Values(DamageCase{"full_throttle", 98.0, 0.0, 95.0, false, true},
                                           DamageCase{"flat_out", 100.0, 4.9, 40.1, false, true},
                                           DamageCase{"below_full_throttle", 97.9, 0.0, 95.0, false, false},
                                           DamageCase{"braking", 100.0, 5.0, 95.0, false, false},
                                           DamageCase{"slow", 100.0, 0.0, 40.0, false, false},
                                           DamageCase{"already_damaged", 100.0, 0.0, 95.0, true, false}),
                         [](const auto& testCase) { return testCase.param.name; });

// The next frame first runs what is still waiting, so a caller that skips the separate call loses
// no sample. The second frame has half throttle and asks for none, which leaves exactly one taken
// and nothing pending.
TEST(LiveCore, AnEngineSampleLeftPendingRunsBeforeTheNextFrame) {
    LiveRig rig;
    auto f = pmrAt(0.5);
    f.accel = 100.0;
    rig.run(f, 1, 0.5);
    f.accel = 50.0;
    rig.run(f, 1, 0.6);
    EXPECT_EQ(rig.damage.samples.size(), 1u);
    EXPECT_FALSE(rig.core.hasPendingEngineDamageSample());
}

TEST(LiveCore, EveryProcessedFrameLeavesAMarker) {
    LiveRig rig;
    for (int i = 0; i < 3; ++i) {
        rig.run(pmrAt(0.1 * (i + 1)), 1, 0.1 * (i + 1));
    }
    EXPECT_EQ(rig.state().lap.lapTelemetrySamples.size(), 3u);
    // Markers and speed samples grow together, so an index into one fits the other.
    EXPECT_EQ(rig.state().lap.lapTelemetrySamples.size(), rig.state().lap.lapTelemetry.speedSamples.size());
}

} // namespace
} // namespace halvex::live
