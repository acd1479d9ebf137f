/*
 * Feeds encoded datagrams to the Motorsport and Horizon adapters and compares the frames and
 * overlay snapshots they build with values worked out from the writer's own fields. The plain
 * tests cover the two layouts, the track lookups and damaged input. The ForzaLaps fixture sends a
 * series of datagrams to one adapter, whose state carries lap count, tyre wear, sector times and
 * track length from one datagram to the next. The order of calls matters there, because a lap
 * change or a split exists only relative to the datagram before it.
 */
#include "support/forza_datagram.h"
#include "telemetry/forza/forza_horizon_telemetry_adapter.h"
#include "telemetry/forza/forza_telemetry_adapter.h"
#include "track_stub.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::telemetry {
namespace {

using model::GameId;
using testing::ForzaDatagram;
using testing::ForzaFormat;

// Widening a float to double is exact, so expected values can be compared with EXPECT_EQ. It also
// makes the arithmetic that follows run in double; a division done in float would round
// differently.
double f(float v) {
    return static_cast<double>(v);
}

TEST(ForzaAdapters, AcceptExactlyTheirOwnLength) {
    const StatefulForzaTelemetryAdapter fm(testing::stubTracks());
    const StatefulForzaHorizonTelemetryAdapter fh(testing::stubTracks());
    EXPECT_EQ(fm.gameId(), GameId::forzaMotorsport);
    EXPECT_EQ(fh.gameId(), GameId::forzaHorizon5);
    // The range takes in both accepted lengths and their neighbours. The bytes are all zero, so
    // only the length can decide.
    for (std::size_t n = 0; n <= 400; ++n) {
        const std::vector<std::uint8_t> datagram(n);
        EXPECT_EQ(fm.supports(datagram), n == 331) << n;
        EXPECT_EQ(fh.supports(datagram), n == 324) << n;
    }
    // Asking supports() 401 times must leave both adapters in the initial state.
    EXPECT_EQ(fh.state(), fm.state());
    EXPECT_EQ(fm.state(), ForzaAdapterState{});
}

// The frame expected from the writer's own fields, not from the readers.
TelemetryFrame expectedFrame(const ForzaDatagram& d, ForzaFormat format) {
    const bool horizon = format == ForzaFormat::horizon;
    TelemetryFrame e;
    e.gameId = horizon ? GameId::forzaHorizon5 : GameId::forzaMotorsport;
    e.distanceTraveled = f(d.distanceTraveled) / 1000.0;
    e.lapNumber = d.lapNumber;
    e.currentRaceTime = f(d.currentRaceTime);
    // A Horizon frame is expected without a track: ordinal -1, the placeholder name built from
    // that ordinal and a length of 0.
    e.trackOrdinal = horizon ? -1 : d.trackOrdinal;
    // The name, the length, the drivetrain and the class are literals, so this function fits only
    // a datagram that keeps the writer's default track, drivetrain and class. A test that changes
    // one of them needs its own expectation.
    e.trackName = horizon ? "Unknown #-1" : "Spa-Francorchamps";
    e.trackDistanceKm = horizon ? 0.0 : 7.0051640625;
    e.lastLap = f(d.lastLap);
    e.carOrdinal = d.carOrdinal;
    e.gear = std::to_string(d.gear);
    e.rawGear = d.gear;
    e.rpm = f(d.currentEngineRpm);
    // Multiplying before dividing matters for exact equality: 255 gives 25500 / 255.0 = 100, while
    // dividing first can differ in the last bit for other values.
    e.accel = d.accel * 100 / 255.0;
    e.brake = d.brake * 100 / 255.0;
    e.speed = f(d.speed) * 2.237;
    e.fuel = f(d.fuel);
    e.power = f(d.power) / 748.5406770833333;
    e.racePosition = d.racePosition;
    e.currentLap = f(d.currentLap);
    // Motorsport wear is sent as a fraction and shown in percent, so 0.25 becomes 25. A Horizon
    // frame is expected to report 0 for the four wheels.
    e.tireWearFrontLeft = horizon ? 0.0 : f(d.tireWear[0]) * 100.0;
    e.tireWearFrontRight = horizon ? 0.0 : f(d.tireWear[1]) * 100.0;
    e.tireWearRearLeft = horizon ? 0.0 : f(d.tireWear[2]) * 100.0;
    e.tireWearRearRight = horizon ? 0.0 : f(d.tireWear[3]) * 100.0;
    e.tireCombinedSlipFrontLeft = f(d.tireCombinedSlip[0]);
    e.tireCombinedSlipFrontRight = f(d.tireCombinedSlip[1]);
    e.tireCombinedSlipRearLeft = f(d.tireCombinedSlip[2]);
    e.tireCombinedSlipRearRight = f(d.tireCombinedSlip[3]);
    e.tireTempFrontLeft = f(d.tireTemp[0]);
    e.tireTempFrontRight = f(d.tireTemp[1]);
    e.tireTempRearLeft = f(d.tireTemp[2]);
    e.tireTempRearRight = f(d.tireTemp[3]);
    e.drivetrain = "AWD";
    e.torque = f(d.torque);
    e.isRaceOn = true;
    // Class 5 is Motorsport's "S" and Horizon's "S2".
    e.carClass = horizon ? "S2" : "S";
    e.carPerformanceIndex = std::to_string(d.carPerformanceIndex);
    return e;
}

TEST(ForzaAdapters, BuildTheFrameOfEachLayout) {
    const ForzaDatagram d;
    StatefulForzaTelemetryAdapter fm(testing::stubTracks());
    StatefulForzaHorizonTelemetryAdapter fh(testing::stubTracks());

    const auto fmFrame = fm.buildFrame(d.encode(ForzaFormat::motorsport));
    const auto fhFrame = fh.buildFrame(d.encode(ForzaFormat::horizon));
    EXPECT_EQ(fmFrame, expectedFrame(d, ForzaFormat::motorsport));
    EXPECT_EQ(fhFrame, expectedFrame(d, ForzaFormat::horizon));
    // expectedFrame() does not set these three fields, so the comparison above only matches them
    // with the struct's defaults. Here their values are pinned.
    EXPECT_EQ(fmFrame.lapDistance, std::nullopt);
    EXPECT_EQ(fmFrame.deltaBest, 0.0);
    EXPECT_FALSE(fmFrame.currentLapInvalid);

    // Reading only: the per-lap state is untouched.
    EXPECT_EQ(fm.state(), ForzaAdapterState{});
    EXPECT_EQ(fh.state(), ForzaAdapterState{});
}

// The adapter keeps the track's name and length and the performance index's
// text of the last datagram: a change of track or car must show at once, and
// the lookup is asked again only then.
TEST(ForzaAdapters, TrackAndPerformanceIndexFollowTheDatagram) {
    int nameLookups = 0;
    int lengthLookups = 0;
    auto tracks = testing::stubTracks();
    // The init capture copies the stub's function before the assignment replaces it; calling
    // tracks.trackName from inside the lambda would call the lambda itself. The counter is
    // captured by reference and is declared before the adapter, so it outlives the calls.
    tracks.trackName = [&nameLookups, stub = tracks.trackName](std::int64_t ordinal, GameId game) {
        ++nameLookups;
        return stub(ordinal, game);
    };
    tracks.trackDistanceKm = [&lengthLookups, stub = tracks.trackDistanceKm](std::int64_t ordinal,
                                                                             GameId game) {
        ++lengthLookups;
        return stub(ordinal, game);
    };
    StatefulForzaTelemetryAdapter adapter(tracks);
    struct Step {
        std::int32_t track;
        std::int32_t performanceIndex;
    };
    // The track changes four times: to 530, 860, 530 and 999. Going back to 530 counts again,
    // since only the last track is kept. The performance index changes on its own at {860, 801},
    // which must not cause a lookup, and is also tried with a negative value.
    const Step steps[] = {{530, 745}, {530, 745}, {860, 745}, {860, 801}, {860, 801}, {530, -3}, {999, -3}};
    int changes = 0;
    std::optional<std::int32_t> lastTrack;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.track);
        ForzaDatagram d;
        d.trackOrdinal = step.track;
        d.carPerformanceIndex = step.performanceIndex;
        const auto datagram = d.encode(ForzaFormat::motorsport);
        // An empty optional differs from any value, so the first step counts as a change.
        changes += lastTrack != step.track ? 1 : 0;
        lastTrack = step.track;
        // Snapshot and frame are built from the same datagram, yet each counter may rise by only
        // one per change of track: the two methods must share one cached lookup.
        adapter.buildOverlaySnapshot(datagram);
        EXPECT_EQ(adapter.state().cachedTrackLength,
                  testing::stubTracks().distanceOf(step.track, GameId::forzaMotorsport))
            << "the thirds follow the track";
        const auto frame = adapter.buildFrame(datagram);
        // A new adapter has nothing cached, so its frame is the reference for what a cached one
        // must give. It uses plain stubs and leaves the counters alone.
        EXPECT_EQ(frame, StatefulForzaTelemetryAdapter(testing::stubTracks()).buildFrame(datagram));
        EXPECT_EQ(frame.carPerformanceIndex, std::to_string(step.performanceIndex));
        EXPECT_EQ(nameLookups, changes);
        EXPECT_EQ(lengthLookups, changes);
    }
}

TEST(ForzaAdapters, BuildTheSnapshotOfEachLayout) {
    const ForzaDatagram d;
    for (const auto format : {ForzaFormat::motorsport, ForzaFormat::horizon}) {
        const bool horizon = format == ForzaFormat::horizon;
        SCOPED_TRACE(horizon ? "horizon" : "motorsport");
        // New adapters for each format, so that a snapshot starts from the initial state.
        StatefulForzaTelemetryAdapter fm(testing::stubTracks());
        StatefulForzaHorizonTelemetryAdapter fh(testing::stubTracks());
        // The cast gives both branches of the conditional the base type; the adapter in the other
        // branch then converts to it by itself.
        TelemetryAdapter& adapter = horizon ? static_cast<TelemetryAdapter&>(fh) : fm;

        const auto snap = adapter.buildOverlaySnapshot(d.encode(format));

        TelemetryOverlaySnapshot e;
        e.accelerationZ = f(d.acceleration[2]);
        e.accelerationX = f(d.acceleration[0]);
        e.rpm = f(d.currentEngineRpm);
        e.accel = d.accel * 100 / 255.0;
        e.brake = d.brake * 100 / 255.0;
        e.speed = f(d.speed) * 2.237;
        e.gear = d.gear;
        e.clutch = d.clutch * 100 / 255.0;
        e.boost = f(d.boost) - 14.696;
        e.steering = d.steer;
        e.power = f(d.power) / 748.5406770833333;
        e.maxRpm = f(d.engineMaxRpm);
        e.trackOrdinal = horizon ? -1 : d.trackOrdinal;
        e.carOrdinal = d.carOrdinal;
        e.distanceTraveled = f(d.distanceTraveled) / 1000.0;
        e.lapNumber = d.lapNumber;
        e.racePosition = d.racePosition;
        e.currentRaceTime = f(d.currentRaceTime);
        e.fuel = f(d.fuel);
        e.lastLap = f(d.lastLap);
        e.tireWearFrontLeft = horizon ? 0.0 : f(d.tireWear[0]) * 100.0;
        e.tireWearFrontRight = horizon ? 0.0 : f(d.tireWear[1]) * 100.0;
        e.tireWearRearLeft = horizon ? 0.0 : f(d.tireWear[2]) * 100.0;
        e.tireWearRearRight = horizon ? 0.0 : f(d.tireWear[3]) * 100.0;
        e.tireTempFrontLeft = f(d.tireTemp[0]);
        e.tireTempFrontRight = f(d.tireTemp[1]);
        e.tireTempRearLeft = f(d.tireTemp[2]);
        e.tireTempRearRight = f(d.tireTemp[3]);
        e.isRaceOn = true;
        e.currentLap = f(d.currentLap);
        // 12.3455 km on Spa's 7.005 km is in the last third; Horizon knows no track.
        e.currentSector = horizon ? 0 : 3;
        // The lap distance expected here is the whole distance travelled in kilometres, not the
        // remainder on the track's length that decides the sector.
        e.lapDistance = f(d.distanceTraveled) / 1000.0;
        // One datagram completes no lap, so there is no wear rate yet and the tyre life is -1, the
        // value for unknown.
        e.tireWearPerLap = 0.0;
        e.tireLifeLaps = -1;
        EXPECT_EQ(snap, e);
    }
}

// Drives one adapter datagram by datagram.
class ForzaLaps : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so no lap state passes from one test
    // to another.
    StatefulForzaTelemetryAdapter adapter{testing::stubTracks()};
    // Kept between calls: a field set by a test stays in the following datagrams until it is set
    // again.
    ForzaDatagram d;

    ForzaLaps() {
        d.trackOrdinal = 100; // 5.0 km
        d.lapNumber = 0;
        d.currentLap = 0.0f;
        d.fuel = 0.9f;
        d.tireWear = {0.0f, 0.0f, 0.0f, 0.0f};
    }

    // Sends one datagram with the car at `km` and returns its snapshot. The distance goes out in
    // metres as a float, so 12.4 becomes 12400. Lap number, fuel, wear and track are taken from
    // `d` as they stand and must be set before the call.
    TelemetryOverlaySnapshot at(double km, float lapTime) {
        d.distanceTraveled = static_cast<float>(km * 1000.0);
        d.currentLap = lapTime;
        return adapter.buildOverlaySnapshot(d.encode(ForzaFormat::motorsport));
    }

    // One lap change: the game's lap number goes up with the car at `km`.
    void lapStart(std::uint16_t lapNumber, float wearFrontLeftPercent, double km) {
        // The fields have to be in place before at() encodes them. Wear is given in percent and
        // stored as a fraction, so 8 becomes 0.08.
        d.lapNumber = lapNumber;
        d.tireWear[0] = wearFrontLeftPercent / 100.0f;
        at(km, 0.1f);
    }
};

TEST_F(ForzaLaps, FirstDatagramOnlyTakesTheLapNumber) {
    d.lapNumber = 4;
    d.tireWear[0] = 0.3f;
    at(1.0, 20.0f);
    // The count is the lap number plus one, 4 + 1 = 5. The 30 % wear is not stored, because no lap
    // change has been seen yet.
    EXPECT_EQ(adapter.state().lapCount, 5);
    EXPECT_TRUE(adapter.state().lapWearFrontLeft.empty());
}

TEST_F(ForzaLaps, SectorsByThirdsOfTheTrack) {
    EXPECT_EQ(at(12.4, 10.0f).currentSector, 2); // 12.4 mod 5 = 2.4: not below 5/3, below 10/3
    // 13.5 mod 5 = 3.5 is past 10/3, and 15.2 mod 5 = 0.2 is back in the first third.
    EXPECT_EQ(at(13.5, 11.0f).currentSector, 3);
    EXPECT_EQ(at(15.2, 12.0f).currentSector, 1);
    EXPECT_EQ(at(-0.2, 0.0f).currentSector, 3); // behind the start line
    // NaN compares false with both bounds, so it ends up in the last third like any distance that
    // is below neither.
    EXPECT_EQ(at(std::numeric_limits<double>::quiet_NaN(), 1.0f).currentSector, 3);
}

TEST_F(ForzaLaps, UnknownTrackKeepsTheSectorUnknown) {
    d.trackOrdinal = 999;
    for (double km = 0.0; km < 10.0; km += 0.7) {
        // The lap time passes one second from the second step on, so it is the missing track
        // length that holds back the splits.
        const auto snap = at(km, static_cast<float>(km * 20.0));
        EXPECT_EQ(snap.currentSector, 0);
        EXPECT_EQ(snap.completedSectorTimes, (std::array<double, 3>{0.0, 0.0, 0.0}));
    }
}

TEST_F(ForzaLaps, CompletedThirdsAreTheLapTimeAtTheLastDatagramOfEach) {
    at(0.5, 10.0f);
    at(1.6, 32.0f); // still sector 1 (below 5/3)
    // The datagram that enters the second third carries 34.0 s, but the split is the 32.0 s of the
    // one before it.
    auto snap = at(1.7, 34.0f);
    EXPECT_EQ(snap.currentSector, 2);
    EXPECT_EQ(snap.completedSectorTimes, (std::array<double, 3>{32.0, 0.0, 0.0}));
    at(3.3, 66.0f);
    // The second split is the difference between two lap times: 66.0 - 32.0 = 34.0.
    snap = at(3.4, 68.0f);
    EXPECT_EQ(snap.currentSector, 3);
    EXPECT_EQ(snap.completedSectorTimes, (std::array<double, 3>{32.0, 34.0, 0.0}));
    // The lap number stays 0 throughout this test, so it is the return to the first third that
    // clears the times.
    snap = at(5.1, 1.5f); // the next lap's first third clears the times
    EXPECT_EQ(snap.currentSector, 1);
    EXPECT_EQ(snap.completedSectorTimes, (std::array<double, 3>{0.0, 0.0, 0.0}));
}

TEST_F(ForzaLaps, SplitsNeedALapTimeAboveOneSecond) {
    at(0.5, 0.8f);
    // The car does move from the first third to the second here, but at 0.9 s no split is taken.
    const auto snap = at(1.8, 0.9f);
    EXPECT_EQ(snap.completedSectorTimes, (std::array<double, 3>{0.0, 0.0, 0.0}));
}

TEST_F(ForzaLaps, WearPerLapAndTyreLife) {
    lapStart(0, 8.0f, 0.1); // first datagram: lap count only
    lapStart(1, 10.0f, 5.1);
    lapStart(2, 12.0f, 10.1);
    lapStart(3, 14.0f, 15.1);
    EXPECT_EQ(adapter.state().lapCount, 4);
    // The wear at the three lap changes is stored, 10, 12 and 14 %; the 8 % of the first datagram
    // is not.
    EXPECT_EQ(adapter.state().lapWearFrontLeft.size(), 3u);
    const auto snap = at(15.2, 1.0f);
    // The wear rises by 2 % per lap, and (100 - 14) / 2 gives 43 laps. The rate is compared with a
    // tolerance because the percentages travel as float fractions.
    EXPECT_NEAR(snap.tireWearPerLap, 2.0, 1e-5);
    EXPECT_EQ(snap.tireLifeLaps, 43);
}

TEST_F(ForzaLaps, RefuellingAtALapChangeStartsTheWearOver) {
    lapStart(0, 8.0f, 0.1);
    lapStart(1, 10.0f, 5.1);
    lapStart(2, 12.0f, 10.1);
    EXPECT_GT(adapter.state().tireWearPerLap, 0.0);
    d.fuel = 1.0f; // refuelled
    // Wear still rises from 12 to 14 %, so only the fuel going from 0.9 to 1.0 can cause the
    // reset. The 14 % of this lap change is dropped too, leaving the list empty.
    lapStart(3, 14.0f, 15.1);
    EXPECT_TRUE(adapter.state().pitStopDetected);
    EXPECT_TRUE(adapter.state().lapWearFrontLeft.empty());
    EXPECT_EQ(adapter.state().tireWearPerLap, 0.0);
    EXPECT_EQ(adapter.state().tireLifeLaps, -1);
}

TEST_F(ForzaLaps, FreshTyresAtALapChangeStartsTheWearOver) {
    lapStart(0, 30.0f, 0.1);
    lapStart(1, 32.0f, 5.1);
    lapStart(2, 34.0f, 10.1);
    d.tireWear[0] = 0.1f; // 10 %, below half of 34 %
    // The fuel is unchanged, so the reset comes from the wear alone: 10 % is less than 17 %, half
    // of the last lap's value.
    lapStart(3, 10.0f, 15.1);
    EXPECT_TRUE(adapter.state().lapWearFrontLeft.empty());
    EXPECT_EQ(adapter.state().tireLifeLaps, -1);
}

TEST_F(ForzaLaps, LapNumberGoingDownKeepsTheCount) {
    lapStart(2, 0.0f, 0.1);
    lapStart(3, 0.0f, 5.1);
    // The count was 3 and then 4; a lower lap number must not pull it back to 2.
    lapStart(1, 0.0f, 5.2);
    EXPECT_EQ(adapter.state().lapCount, 4);
}

TEST_F(ForzaLaps, NoLapCountedBeforeTheCarHasCrossedTheLine) {
    lapStart(0, 0.0f, -0.3); // race start behind the line
    EXPECT_EQ(adapter.state().lapCount, 1);
    lapStart(1, 0.0f, -0.2); // no positive distance yet, no reset
    EXPECT_EQ(adapter.state().lapCount, 1);
    // The lap number is the same as in the call before. The rise from 0 to 1 must therefore stay
    // pending while the distance is negative and be counted once it is positive.
    lapStart(1, 0.0f, 0.1);
    EXPECT_EQ(adapter.state().lapCount, 2);
}

TEST_F(ForzaLaps, ADistanceTurningNegativeMarksAReset) {
    lapStart(0, 0.0f, 0.5);
    at(2.0, 40.0f);
    at(-0.1, 0.0f);
    EXPECT_TRUE(adapter.state().distanceReset);
    at(-0.05, 0.0f);
    EXPECT_FALSE(adapter.state().distanceReset); // only on the datagram where it turned
}

TEST_F(ForzaLaps, ANewTrackGetsItsOwnLength) {
    at(1.0, 10.0f);
    EXPECT_EQ(adapter.state().cachedTrackLength, 5.0);
    d.trackOrdinal = 3; // 3.0 km: 2.5 km is in the last third, not the second of 5 km
    // The new length has to apply to the very datagram that brings the new track.
    EXPECT_EQ(at(2.5, 20.0f).currentSector, 3);
    EXPECT_EQ(adapter.state().cachedTrackOrdinal, 3);
}

TEST_F(ForzaLaps, ResetSessionRestoresTheInitialState) {
    lapStart(0, 8.0f, 0.1);
    lapStart(1, 10.0f, 5.1);
    at(6.9, 30.0f);
    // Shows that there is something to reset; without it the last check could pass on a state that
    // never changed.
    EXPECT_NE(adapter.state(), ForzaAdapterState{});
    adapter.resetSession();
    EXPECT_EQ(adapter.state(), ForzaAdapterState{});
}

TEST(ForzaAdapters, AnyLengthAndContentIsReadWithoutFault) {
    StatefulForzaTelemetryAdapter fm(testing::stubTracks());
    StatefulForzaHorizonTelemetryAdapter fh(testing::stubTracks());
    const auto full = ForzaDatagram{}.encode(ForzaFormat::motorsport);
    for (std::size_t n = 0; n <= full.size(); ++n) {
        // An exact-size copy, so that a memory checker can notice a read beyond its end. The build
        // methods are called without asking supports() first, and so must cope with lengths they
        // do not accept.
        const std::vector<std::uint8_t> prefix(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        for (TelemetryAdapter* a :
             {static_cast<TelemetryAdapter*>(&fm), static_cast<TelemetryAdapter*>(&fh)}) {
            (void)a->buildOverlaySnapshot(prefix);
            (void)a->buildFrame(prefix);
        }
    }
    // 331 bytes is the full Motorsport length, so here it is the content and not the length that
    // is extreme. The adapter also still carries the state left by the prefixes.
    std::vector<std::uint8_t> bad(331, 0xFF); // NaN floats, extreme integers
    EXPECT_NO_THROW((void)fm.buildOverlaySnapshot(bad));
    EXPECT_NO_THROW((void)fm.buildFrame(bad));
}

} // namespace
} // namespace halvex::telemetry
