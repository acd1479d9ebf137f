/*
 * These tests feed built datagrams of a race simulator into the real telemetry adapter and check
 * what comes out: the frame, the overlay snapshot, the radar list, log lines and failure reports.
 * A shared fixture owns the adapter, a millisecond clock moved by hand and the lists its hooks
 * append to, so time limits are tested without waiting. Most tests send race info first, then a
 * participant datagram that names the player, then vehicle telemetry, because car data counts for
 * the frame only once the player is known. The adapter keeps state between datagrams, so the order
 * of feeds within a test matters. Two closing tests check the pure calculations of maximum rpm and
 * fuel capacity.
 */
#include "support/pmr_datagram.h"
#include "telemetry/pmr/pmr_telemetry_adapter.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace halvex::telemetry {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::PmrParticipantFields;
using testing::PmrRaceInfoFields;
using testing::PmrVehicleFields;
using Bytes = std::vector<std::uint8_t>;

// Miles per hour in one metre per second: a velocity of 40 m/s must come out as about 89.48 mph.
constexpr double kMph = 2.2369362920544;

// The engine's adapter on a clock the test moves, with its log and reports kept.
class PmrAdapterTest : public ::testing::Test {
protected:
    // The hooks capture this and write into the fixture's own members, so log lines, reports and
    // the clock belong to one test. Moving nowMs is enough to move the adapter's time.
    PmrAdapterTest()
        : adapter({.log = [this](std::string_view line) { log.emplace_back(line); },
                   .nowMs = [this] { return nowMs; },
                   .reportDecodeFailure = [this](std::string_view m) { reports.emplace_back(m); }}) {}

    // What the engine does with one datagram: one ingest, both views.
    TelemetryFrame engineFeed(const Bytes& datagram) {
        // Both views come from a single call, so the datagram is ingested once. Calling buildFrame
        // and buildOverlaySnapshot instead would pass it to the adapter twice, and counters such
        // as the malformed count or the run of unchanged datagrams could no longer be compared
        // with the number of feeds.
        auto views = adapter.buildViews(datagram);
        snapshot = views.snapshot;
        return views.frame;
    }

    // A race on at Sebring, the player named by a participant datagram.
    TelemetryFrame startRace(PmrParticipantFields player = {}) {
        // Race info goes first so that the track and its length are known when the participant
        // arrives. The returned frame belongs to the participant datagram.
        engineFeed(testing::pmrRaceInfo());
        return engineFeed(testing::pmrParticipant(player));
    }

    // Searches everything logged since the test began, as the log is never cleared. A match shows
    // that a line was written at some point, not that the latest datagram caused it.
    bool logged(std::string_view part) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& l) { return l.find(part) != l.npos; });
    }

    // Members are built in declaration order and destroyed in reverse, so the clock and both lists
    // exist before the adapter and outlive it. Moving the adapter above them would let a hook
    // called during its construction or destruction touch a member that is not alive.
    std::int64_t nowMs = 1'000'000;
    std::vector<std::string> log;
    std::vector<std::string> reports;
    PmrTelemetryAdapter adapter;
    TelemetryOverlaySnapshot snapshot;
};

// The first byte tells the kind of datagram and the next two hold its version, low byte first.
TEST_F(PmrAdapterTest, SupportsTheDecodedVersionsAndTheMarker) {
    struct Case {
        Bytes datagram;
        bool supported;
    };
    // Kinds 0 and 1 are taken at version 1 and kind 2 at version 2, so {0, 1} fails for want of
    // the second version byte and {2, 1, 0} for the wrong version. Kind 3 is the marker: it needs
    // no version, and whatever follows it is ignored.
    const std::vector<Case> cases{
        {{}, false},
        {{3}, true},
        {{3, 0xFF, 0xFF, 0xFF}, true},
        {{0, 1, 0}, true},
        {{0, 1}, false},
        {{0, 2, 0}, false},
        {{1, 1, 0}, true},
        {{1, 2, 0}, false},
        {{2, 2, 0}, true},
        {{2, 1, 0}, false},
        {{4, 1, 0}, false},
        {{1, 0, 0, 0, 0x42}, false}, // a Forza datagram's race-on flag reads as version 0
    };
    for (const auto& c : cases) {
        EXPECT_EQ(adapter.supports(c.datagram), c.supported) << ::testing::PrintToString(c.datagram);
    }
}

// Fields that come from different datagrams have to meet in one frame: the track from race info,
// lap data and pit state from the participant, and engine, fuel and tyres from the vehicle
// datagram, which is fed last.
TEST_F(PmrAdapterTest, FullStateGivesEveryFrameAndSnapshotField) {
    startRace({.lapNumber = 2, .currentLapTime = 41.5f, .lapProgress = 0.4f, .inPits = true});
    const auto frame = engineFeed(testing::pmrVehicleTelemetry());

    EXPECT_EQ(frame.gameId, model::GameId::projectMotorRacing);
    // Lap progress times track length, turned from metres into kilometres: 0.4 × 6019 m is 2407.6
    // m, or 2.4076 km. The tolerance is needed because 0.4f is not exactly 0.4 once widened to
    // double.
    EXPECT_NEAR(frame.distanceTraveled, 0.4 * 6019.0 * 0.001, 1e-6);
    EXPECT_EQ(frame.lapDistance, frame.distanceTraveled);
    // The frame counts laps from zero while the game counts from one, so lap 2 becomes 1. The
    // adapter's state and its completed lap number keep the game's count.
    EXPECT_EQ(frame.lapNumber, 1);
    EXPECT_DOUBLE_EQ(frame.currentLap, 41.5);
    // With no completed lap yet, race time is just the current lap time.
    EXPECT_DOUBLE_EQ(frame.currentRaceTime, 41.5);
    EXPECT_EQ(frame.trackOrdinal, 4); // the catalogue's Sebring (Grand Prix)
    EXPECT_EQ(frame.trackName, "Sebring (Grand Prix)");
    EXPECT_DOUBLE_EQ(frame.trackDistanceKm.value_or(0.0), 6.019);
    EXPECT_FALSE(frame.totalDistance);
    EXPECT_FALSE(frame.sector1Distance);
    // Ordinal 0 is a real catalogue entry here, so it must not be read as a missing car.
    EXPECT_EQ(frame.carOrdinal, 0); // SC63 LMDh
    EXPECT_EQ(frame.carName, "Lamborghini SC63 LMDh");
    EXPECT_EQ(frame.carClass, "LMDh");
    EXPECT_EQ(frame.carPerformanceIndex, "SC63 LMDh");
    EXPECT_EQ(frame.gear, "4");
    EXPECT_EQ(frame.rawGear, 4);
    EXPECT_FLOAT_EQ(frame.rpm, 7250.0f);
    EXPECT_FLOAT_EQ(frame.torque, 512.5f);
    EXPECT_FLOAT_EQ(frame.power, 380.25f);
    EXPECT_FLOAT_EQ(frame.accel, 37.0f);
    EXPECT_DOUBLE_EQ(frame.brake, 0.0);
    EXPECT_DOUBLE_EQ(frame.speed, 40.0 * kMph);
    EXPECT_DOUBLE_EQ(frame.fuel, 0.5); // 45 of the reported 90
    EXPECT_EQ(frame.racePosition, 3);
    EXPECT_DOUBLE_EQ(frame.tireTempFrontLeft, 94.0); // mean of 90, 94 and 98
    EXPECT_DOUBLE_EQ(frame.tireTempRearRight, 124.0);
    EXPECT_DOUBLE_EQ(frame.tireWearFrontLeft, 0.0);
    EXPECT_EQ(frame.drivetrain, "RWD");
    EXPECT_TRUE(frame.isRaceOn);
    EXPECT_TRUE(frame.inPits);
    EXPECT_FALSE(frame.sessionFinished);
    EXPECT_TRUE(frame.includesLapData);
    EXPECT_TRUE(frame.includesCarTelemetry);
    EXPECT_FALSE(frame.includesCarStatus);
    EXPECT_EQ(frame.pmrSessionLabel, "Race");

    EXPECT_FLOAT_EQ(snapshot.accelerationZ, 4.905f);
    EXPECT_FLOAT_EQ(snapshot.accelerationX, 19.62f);
    EXPECT_FLOAT_EQ(snapshot.accel, 37.0f);
    EXPECT_EQ(snapshot.gear, 4);
    EXPECT_DOUBLE_EQ(snapshot.clutch, 50.0);
    // Steering is scaled to a range of 127 to each side, so -0.25 becomes -31.75.
    EXPECT_DOUBLE_EQ(snapshot.steering, -0.25 * 127.0);
    EXPECT_FLOAT_EQ(snapshot.boost, 1.25f);
    EXPECT_DOUBLE_EQ(snapshot.maxRpm, 8500.0); // engineRpmC beats 1.06 × B, 1.12 × A and 1.08 × rpm
    EXPECT_EQ(snapshot.trackOrdinal, 4);
    EXPECT_EQ(snapshot.carOrdinal, 0);
    EXPECT_EQ(snapshot.lapNumber, 1);
    EXPECT_EQ(snapshot.racePosition, 3);
    EXPECT_DOUBLE_EQ(snapshot.fuel, 0.5);
    EXPECT_TRUE(snapshot.isRaceOn);
    // The game's sector index starts at zero and currentSector at one: index 1 means that one
    // sector is done, with its 30.5 seconds listed, and the car is in sector 2. The completed
    // sector times stay at zero because no lap has been finished.
    EXPECT_EQ(snapshot.gameSectorIndex, 1);
    EXPECT_THAT(snapshot.gameSectorTimes, ElementsAre(30.5));
    EXPECT_EQ(snapshot.currentSector, 2);
    EXPECT_THAT(snapshot.completedSectorTimes, ElementsAre(0.0, 0.0, 0.0));
    EXPECT_EQ(snapshot.tireLifeLaps, -1);
}

// Without a participant datagram nothing says whose car this is. The car is entered in the
// tracking table, but its values must not leak into the player's frame, which keeps its neutral
// defaults: no speed or rpm, and gear N with raw gear 11. Serialization and radar give nothing
// either, as both need a player.
TEST_F(PmrAdapterTest, VehicleTelemetryBeforeThePlayerIsKnownIsOnlyPlaced) {
    engineFeed(testing::pmrRaceInfo());
    const auto frame = engineFeed(testing::pmrVehicleTelemetry());
    EXPECT_FALSE(frame.includesCarTelemetry);
    EXPECT_DOUBLE_EQ(frame.accel, 0.0);
    EXPECT_DOUBLE_EQ(frame.speed, 0.0);
    EXPECT_DOUBLE_EQ(frame.rpm, 0.0);
    EXPECT_EQ(frame.gear, "N");
    EXPECT_EQ(frame.rawGear, 11);
    EXPECT_EQ(adapter.state().trackedCars(), 1u);
    EXPECT_FALSE(adapter.serializeCurrentState());
    EXPECT_THAT(adapter.getRadarVehicles(), IsEmpty());
}

TEST_F(PmrAdapterTest, WarmUpAtTheEighthAndPauseAtTheFifthUnchangedPlayerDatagram) {
    engineFeed(testing::pmrRaceInfo());
    // The lap time changes each round, from 11 to 18 seconds, so these datagrams do not count as
    // unchanged. Checking before the feed pins the threshold: still cold after seven, warm after
    // the eighth.
    for (int i = 1; i <= 8; ++i) {
        EXPECT_FALSE(adapter.isWarmedUp()) << i;
        engineFeed(testing::pmrParticipant({.currentLapTime = 10.0f + static_cast<float>(i)}));
    }
    EXPECT_TRUE(adapter.isWarmedUp());

    // This repeats the 18.0 seconds of the eighth datagram above, so the first of the five feeds
    // already counts as unchanged. After four repeats the adapter is still running; the fifth
    // makes it paused.
    const auto still = testing::pmrParticipant({.currentLapTime = 18.0f});
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FALSE(adapter.isPaused()) << i;
        engineFeed(still);
    }
    EXPECT_TRUE(adapter.isPaused());
    // One datagram with a different lap time is enough to end the pause.
    engineFeed(testing::pmrParticipant({.currentLapTime = 18.1f}));
    EXPECT_FALSE(adapter.isPaused());
}

TEST_F(PmrAdapterTest, CompletedLapFromTheSectorSumOrElseTheLongestLapTime) {
    startRace({.lapNumber = 3, .currentLapTime = 60.0f, .sectorTimes = {30.1f, 31.2f}});
    engineFeed(testing::pmrParticipant(
        {.lapNumber = 3, .currentLapTime = 89.0f, .sectorTimes = {30.1f, 31.2f, 29.0f}}));
    // The lap number going from 3 to 4 closes lap 3. Its three sectors add up to 30.1 + 31.2 +
    // 29.0 = 90.3, which wins over the 89.0 seconds last seen as lap time, since the final
    // datagram of a lap can arrive before the line is crossed.
    engineFeed(testing::pmrParticipant({.lapNumber = 4, .currentLapTime = 0.2f, .sectorTimes = {}}));
    EXPECT_NEAR(adapter.lastCompletedLapTime(), 90.3, 1e-5);
    EXPECT_EQ(adapter.lastCompletedLapNumber(), 3);
    ASSERT_TRUE(adapter.hasPendingCompletedLapSectors());
    EXPECT_THAT(adapter.pendingCompletedLapSectors(),
                ElementsAre(::testing::DoubleNear(30.1, 1e-5), ::testing::DoubleNear(31.2, 1e-5), 29.0));
    // Race time now adds the finished lap to the running one: 90.3 + 1.0 = 91.3.
    const auto frame = engineFeed(testing::pmrParticipant({.lapNumber = 4, .currentLapTime = 1.0f}));
    EXPECT_NEAR(frame.lastLap, 90.3, 1e-5);
    EXPECT_NEAR(frame.currentRaceTime, 91.3, 1e-5);

    // Pending until consumed; a second consume is empty.
    EXPECT_EQ(adapter.pendingCompletedLapSectors().size(), 3u);
    EXPECT_EQ(adapter.consumeCompletedLapSectors().size(), 3u);
    EXPECT_THAT(adapter.consumeCompletedLapSectors(), IsEmpty());

    // Lap 4 with only two sectors seen: the longest lap time counts, nothing is pending.
    engineFeed(
        testing::pmrParticipant({.lapNumber = 4, .currentLapTime = 88.5f, .sectorTimes = {30.0f, 30.5f}}));
    // The two known sectors sum to just 60.5, which is not a lap time, so the 88.5 seconds seen
    // last on lap 4 are used instead.
    engineFeed(testing::pmrParticipant({.lapNumber = 5, .currentLapTime = 0.1f, .sectorTimes = {}}));
    EXPECT_NEAR(adapter.lastCompletedLapTime(), 88.5, 1e-5);
    EXPECT_EQ(adapter.lastCompletedLapNumber(), 4);
    EXPECT_FALSE(adapter.hasPendingCompletedLapSectors());
}

// Here nobody consumes the pending sectors between laps, so what one lap leaves behind meets the
// end of the next.
TEST_F(PmrAdapterTest, SectorsOfALapNobodyTookNeverShowOnALaterLap) {
    startRace({.lapNumber = 1, .currentLapTime = 80.0f, .sectorTimes = {30.0f, 30.0f, 30.0f}});
    engineFeed(testing::pmrParticipant({.lapNumber = 2, .currentLapTime = 0.1f, .sectorTimes = {}}));
    ASSERT_THAT(adapter.pendingCompletedLapSectors(), ElementsAre(30.0, 30.0, 30.0));

    // Lap 2 ends with sectors the game never filled: lap 1's must not stay.
    engineFeed(testing::pmrParticipant(
        {.lapNumber = 2, .currentLapTime = 70.0f, .sectorTimes = {0.0f, 0.0f, 0.0f}}));
    // Three sector values are present but all are zero, so they do not count as a complete set.
    // The end of the lap still has to clear the older entry, or lap 1's times would be taken for
    // lap 2's.
    engineFeed(testing::pmrParticipant({.lapNumber = 3, .currentLapTime = 0.1f, .sectorTimes = {}}));
    EXPECT_FALSE(adapter.hasPendingCompletedLapSectors());

    // A lap's sectors replace the previous lap's; a session reset clears them.
    engineFeed(testing::pmrParticipant(
        {.lapNumber = 3, .currentLapTime = 91.0f, .sectorTimes = {31.0f, 30.0f, 30.0f}}));
    engineFeed(testing::pmrParticipant({.lapNumber = 4, .currentLapTime = 0.1f, .sectorTimes = {}}));
    EXPECT_THAT(adapter.pendingCompletedLapSectors(), ElementsAre(31.0, 30.0, 30.0));
    engineFeed(testing::pmrRaceInfo({.track = "Lime Rock Park", .layout = "Road Course"}));
    EXPECT_FALSE(adapter.hasPendingCompletedLapSectors());
}

TEST_F(PmrAdapterTest, RestartOfAnEstablishedSessionResetsOnce) {
    startRace({.lapNumber = 5, .currentLapTime = 50.0f, .lapProgress = 0.6f});
    // The reset flag is cleared by reading it. Checking it here shows that starting the race
    // raised none, so the one read further down can come only from the restart.
    ASSERT_FALSE(adapter.consumeSessionReset());
    const auto frame =
        engineFeed(testing::pmrParticipant({.lapNumber = 1, .currentLapTime = 0.5f, .lapProgress = 0.02f}));
    // Several tests can fire for one restart, and the line lists them all. Lap 5 to 1 is a lap
    // reset and a step backwards, and progress 0.6 to 0.02 is a drop, but the new lap is 1 and not
    // 0, so lapWentToZero stays false. The lap numbers in the line are the game's own.
    EXPECT_TRUE(
        logged("[PMR] Session restart detected: lapWentToZero=false, progressNegative=false, "
               "progressDropped=true, lapNumberReset=true, lapWentBackwards=true, prevLap=5, currentLap=1"));
    EXPECT_TRUE(logged("[PMR] Resetting session state"));
    EXPECT_TRUE(adapter.consumeSessionReset());
    EXPECT_FALSE(adapter.consumeSessionReset());
    // The datagram that showed the restart is the new session's first sample.
    EXPECT_TRUE(frame.includesLapData);
    EXPECT_EQ(frame.lapNumber, 0);
    // The state is cleared before the datagram is applied, so the count is 1 and not 0; the other
    // order would lose the new session's first sample.
    EXPECT_EQ(adapter.state().sampleCount(), 1);
}

// A restart is judged from two successive player datagrams. Low progress or lap 1 alone proves
// nothing, because a session start and a normal lap change look similar.
TEST_F(PmrAdapterTest, RestartTestsNeedAnEstablishedLiveSession) {
    struct Case {
        const char* name;
        std::uint8_t state;
        PmrParticipantFields before;
        PmrParticipantFields after;
        bool restart;
    };
    // Progress falling from 0.99 to 0.01 is normal when the lap goes from 2 to 3, but falling from
    // 0.8 to 0.01 within lap 1 is a restart. The last two cases repeat the plain restart from lap
    // 5 to 1 and must still give no reset, once because the session state is 0 and once because
    // the player has finished.
    const std::vector<Case> cases{
        {"session start: lap 0 to 1",
         1,
         {.lapNumber = 0, .lapProgress = 0.0f},
         {.lapNumber = 1, .lapProgress = 0.01f},
         false},
        {"same lap-1 datagram at the start",
         1,
         {.lapNumber = 1, .lapProgress = 0.02f},
         {.lapNumber = 1, .lapProgress = 0.02f},
         false},
        {"lap went to zero",
         1,
         {.lapNumber = 3, .lapProgress = 0.5f},
         {.lapNumber = 0, .lapProgress = 0.5f},
         true},
        {"progress negative",
         1,
         {.lapNumber = 2, .lapProgress = 0.5f},
         {.lapNumber = 2, .lapProgress = -0.1f},
         true},
        {"progress dropped on lap 1",
         1,
         {.lapNumber = 1, .lapProgress = 0.8f},
         {.lapNumber = 1, .lapProgress = 0.01f},
         true},
        {"a normal lap change",
         1,
         {.lapNumber = 2, .lapProgress = 0.99f},
         {.lapNumber = 3, .lapProgress = 0.01f},
         false},
        {"inactive session",
         0,
         {.lapNumber = 5, .lapProgress = 0.6f},
         {.lapNumber = 1, .lapProgress = 0.02f},
         false},
        {"finished player",
         1,
         {.lapNumber = 5, .lapProgress = 0.6f},
         {.lapNumber = 1, .lapProgress = 0.02f, .isFinished = true},
         false},
    };
    for (const auto& c : cases) {
        // A new adapter for each case keeps laps and reset flags from carrying over. Its log and
        // report hooks are left empty, so the adapter has to work without them.
        PmrTelemetryAdapter fresh({.log = {}, .nowMs = [] { return std::int64_t{0}; }});
        fresh.buildFrame(testing::pmrRaceInfo({.state = c.state}));
        fresh.buildFrame(testing::pmrParticipant(c.before));
        fresh.buildFrame(testing::pmrParticipant(c.after));
        EXPECT_EQ(fresh.consumeSessionReset(), c.restart) << c.name;
    }
}

TEST_F(PmrAdapterTest, TrackChangeResetsTheSessionButKeepsTheRaceInfo) {
    startRace({.lapNumber = 3});
    // The same race info again is no track change and must not raise the flag.
    engineFeed(testing::pmrRaceInfo());
    EXPECT_FALSE(adapter.consumeSessionReset());
    const auto frame = engineFeed(testing::pmrRaceInfo({.track = "Lime Rock Park", .layout = "Road Course"}));
    EXPECT_TRUE(logged("[PMR] Track changed from "));
    EXPECT_TRUE(adapter.consumeSessionReset());
    // The reset drops the player, so there is no lap data, yet the race info that caused it has to
    // survive for this frame to carry the new track.
    EXPECT_EQ(frame.trackOrdinal, 0);
    EXPECT_FALSE(frame.includesLapData);
}

TEST_F(PmrAdapterTest, MarkerEndsTheSessionAtTheNextFrame) {
    startRace();
    engineFeed(testing::pmrVehicleTelemetry());
    const auto marker = testing::pmrMarker();
    // Snapshot and frame are built separately and in this order: the snapshot still shows the race
    // on, while the frame that follows carries the finish.
    const auto shown = adapter.buildOverlaySnapshot(marker);
    const auto last = adapter.buildFrame(marker);
    EXPECT_TRUE(shown.isRaceOn);
    EXPECT_TRUE(last.sessionFinished);
    EXPECT_FALSE(last.isRaceOn);
    EXPECT_TRUE(last.includesCarTelemetry);
    // Clearing waits for the next datagram, so that the last frame can still hold the car's data
    // along with sessionFinished. After that neither track nor player is known, and this vehicle
    // datagram cannot bring them back.
    const auto next = adapter.buildFrame(testing::pmrVehicleTelemetry());
    EXPECT_FALSE(next.sessionFinished);
    EXPECT_FALSE(next.includesLapData);
    EXPECT_EQ(next.trackName, "Unknown Track");
    EXPECT_EQ(next.trackOrdinal, 0);
}

// Values the catalogue lacks fall back to what the datagrams say: the car's ordinal is then the
// participant id, its name and class are the sent texts, and a track length of zero gives no
// distance at all.
TEST_F(PmrAdapterTest, CarAndTrackOutsideTheCatalogue) {
    engineFeed(testing::pmrRaceInfo({.track = "", .layout = "", .trackLength = 0.0f}));
    auto frame =
        engineFeed(testing::pmrParticipant({.id = 12, .vehicleName = "Prototype X", .vehicleClass = "P9"}));
    EXPECT_EQ(frame.trackOrdinal, 651);
    EXPECT_EQ(frame.trackName, "");
    EXPECT_FALSE(frame.trackDistanceKm);
    EXPECT_EQ(frame.carOrdinal, 12);
    EXPECT_EQ(frame.carName, "Prototype X");
    EXPECT_EQ(frame.carClass, "P9");

    engineFeed(testing::pmrRaceInfo({.track = "Snetterton", .layout = "300"}));
    frame = engineFeed(testing::pmrParticipant({.id = 12, .vehicleName = "", .vehicleClass = ""}));
    // The shown name joins track and layout with a dash, while the ordinal hashes them joined by a
    // bar. Changing that key would give the same track another ordinal.
    EXPECT_EQ(frame.trackName, "Snetterton - 300");
    EXPECT_EQ(frame.trackOrdinal, pmrStableHash("Snetterton|300"));
    EXPECT_EQ(frame.carName, "Unknown Vehicle");
    EXPECT_EQ(frame.carPerformanceIndex, "");
}

// Another car's vehicle telemetry at a ground-plane offset from the player's
// default position (100, 200), facing `velocityX` sideways.
Bytes carAt(std::int32_t id, float dx, float dz, float velocityX = 0.0f) {
    PmrVehicleFields f;
    f.participantId = id;
    f.position = {100.0f + dx, 2.0f, 200.0f + dz};
    // Heading follows from velocity. With velocityX at zero the car drives along +z, as the
    // default player does; any other value removes the z part, so the car points exactly along x.
    f.velocity = {velocityX, 0.0f, velocityX == 0.0f ? 40.0f : 0.0f};
    return testing::pmrVehicleTelemetry(f);
}

// Times are chosen around the 1500 ms limit: the player and car 8 are seen first, the others 1 ms
// later.
TEST_F(PmrAdapterTest, RadarPlacesCarsAroundThePlayerSeenLately) {
    startRace();
    engineFeed(testing::pmrVehicleTelemetry());
    engineFeed(carAt(8, 3.0f, 10.0f, 40.0f)); // heading +x: a quarter turn from the player
    nowMs += 1;
    engineFeed(carAt(9, 0.0f, -30.0f));
    engineFeed(carAt(10, 0.0f, 30.5f));
    engineFeed(carAt(0, 1.0f, 1.0f)); // id 0 is never a car on the radar
    auto sizeless = PmrVehicleFields{};
    sizeless.participantId = 11;
    // Equal corners give the car no extent, so the radar must use its default size of 4.5 by 2.0.
    sizeless.firstCorner = sizeless.secondCorner;
    engineFeed(testing::pmrVehicleTelemetry(sizeless));

    // Car 8 is now exactly 1500 ms old and still shown. Six cars were fed besides the player's own
    // datagram less one: car 10 is left out at 30.5 m and id 0 by rule, which leaves the player
    // and cars 8, 9 and 11.
    nowMs += 1499;
    auto radar = adapter.getRadarVehicles();
    ASSERT_EQ(radar.size(), 4u);
    EXPECT_TRUE(radar[0].isPlayer);
    EXPECT_EQ(radar[0].participantId, 7);
    EXPECT_DOUBLE_EQ(radar[0].lateral, 0.0);
    EXPECT_DOUBLE_EQ(radar[0].longitudinal, 0.0);
    EXPECT_FLOAT_EQ(radar[0].length, 4.8f);
    EXPECT_DOUBLE_EQ(radar[0].width, 2.0);
    EXPECT_EQ(radar[1].participantId, 8);
    EXPECT_FALSE(radar[1].isPlayer);
    // Facing +z, the +x side is the player's left, so an offset of +3 in x gives lateral -3.
    // Positive lateral means to the right.
    EXPECT_DOUBLE_EQ(radar[1].lateral, -3.0);
    EXPECT_DOUBLE_EQ(radar[1].longitudinal, 10.0);
    EXPECT_DOUBLE_EQ(radar[1].relativeHeading, std::numbers::pi / 2.0);
    EXPECT_EQ(radar[2].participantId, 9); // 30 m behind is still in range
    EXPECT_DOUBLE_EQ(radar[2].longitudinal, -30.0);
    EXPECT_EQ(radar[3].participantId, 11);
    EXPECT_DOUBLE_EQ(radar[3].length, 4.5);
    EXPECT_DOUBLE_EQ(radar[3].width, 2.0);

    // Car 8 was seen 1501 ms ago, the others 1500 ms; the player always stays.
    nowMs += 1;
    radar = adapter.getRadarVehicles();
    ASSERT_EQ(radar.size(), 3u);
    EXPECT_EQ(radar[1].participantId, 9);
    nowMs += 10'000;
    radar = adapter.getRadarVehicles();
    ASSERT_EQ(radar.size(), 1u);
    EXPECT_TRUE(radar[0].isPlayer);
}

// The offsets are rotated into the player's own axes. With the player heading +x, a car 10 m
// further along x is straight ahead, and one 10 m along z is 10 m to the right. The second car
// heads +z, a quarter turn the other way from the player, hence the negative relative heading.
TEST_F(PmrAdapterTest, RadarTurnsWithThePlayersHeading) {
    startRace();
    PmrVehicleFields player;
    player.velocity = {40.0f, 0.0f, 0.0f}; // heading +x
    engineFeed(testing::pmrVehicleTelemetry(player));
    engineFeed(carAt(8, 10.0f, 0.0f));
    engineFeed(carAt(9, 0.0f, 10.0f));
    const auto radar = adapter.getRadarVehicles();
    ASSERT_EQ(radar.size(), 3u);
    EXPECT_NEAR(radar[1].lateral, 0.0, 1e-9); // straight ahead
    EXPECT_NEAR(radar[1].longitudinal, 10.0, 1e-9);
    EXPECT_NEAR(radar[2].lateral, 10.0, 1e-9);
    EXPECT_NEAR(radar[2].longitudinal, 0.0, 1e-9);
    EXPECT_NEAR(radar[2].relativeHeading, -std::numbers::pi / 2.0, 1e-9);
}

TEST_F(PmrAdapterTest, AStreamOfNewIdsCannotGrowTheTables) {
    startRace();
    engineFeed(testing::pmrVehicleTelemetry());
    for (std::int32_t id = 100; id < 600; ++id) {
        // Each id gets its own time, so the oldest entry is always well defined. All 500 ids fit
        // within 500 ms, so age alone would not remove them from the radar.
        nowMs += 1;
        engineFeed(testing::pmrParticipant({.id = id, .isPlayer = false}));
        engineFeed(carAt(id, 1.0f, 1.0f));
    }
    EXPECT_EQ(adapter.state().participants().size(), PmrTelemetryState::kMaxTrackedCars);
    EXPECT_EQ(adapter.state().trackedCars(), PmrTelemetryState::kMaxTrackedCars);
    // The player outlives every eviction.
    const auto frame = engineFeed(testing::pmrVehicleTelemetry());
    EXPECT_TRUE(frame.includesLapData);
    EXPECT_EQ(frame.carPerformanceIndex, "SC63 LMDh");
    const auto radar = adapter.getRadarVehicles();
    EXPECT_TRUE(std::any_of(radar.begin(), radar.end(), [](const auto& v) { return v.isPlayer; }));
    // The newest cars are the ones kept.
    EXPECT_TRUE(
        std::any_of(radar.begin(), radar.end(), [](const auto& v) { return v.participantId == 599; }));
}

TEST_F(PmrAdapterTest, BadDatagramsChangeNothingAndAreReportedAtMostOnceAMinute) {
    startRace({.lapNumber = 2});
    // This is a copy, taken to compare the whole table after the failed decode.
    const auto before = adapter.state().participants();
    auto truncated = testing::pmrParticipant({.lapNumber = 9});
    // One byte is cut from the end, so the new lap number 9 is readable before the data runs out.
    // The state staying at lap 2 shows that a datagram is applied only after it has decoded
    // completely.
    truncated.resize(truncated.size() - 1);
    EXPECT_NO_THROW(engineFeed(truncated));
    EXPECT_EQ(adapter.state().participants(), before);
    EXPECT_EQ(adapter.state().lapNumber(), 2);
    EXPECT_TRUE(logged("[PMR][DECODE] ERROR: Not enough bytes"));
    EXPECT_TRUE(logged("[PMR][DECODE] Stack: participant state"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0], HasSubstr("PMR datagram dropped: Not enough bytes"));

    // The byte 0xFF can never occur in UTF-8, so the label is refused and the earlier one, Race,
    // stays.
    auto badText = testing::pmrRaceInfo({.label = std::string("Qualifying \xFF")});
    engineFeed(badText);
    auto shortVehicle = testing::pmrVehicleTelemetry();
    shortVehicle.resize(500);
    engineFeed(shortVehicle);
    EXPECT_EQ(adapter.state().decodeCounts().malformed, 3u); // each datagram is ingested once
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(adapter.state().raceInfo()->sessionLabel, "Race");

    // Exactly one minute is enough for a new report. Its count of 3 covers the two failures held
    // back since the first report and the one that triggers this report.
    nowMs += 60'000;
    engineFeed(truncated);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_THAT(reports[1], HasSubstr("(3 dropped since the last report)"));

    // Versions this program does not decode are counted apart; the engine
    // never hands them over, the chooser asks supports first.
    adapter.buildFrame(testing::pmrParticipant({.version = 2}));
    adapter.buildFrame(testing::pmrVehicleTelemetry({.version = 1}));
    EXPECT_EQ(adapter.state().decodeCounts().wrongVersion, 2u);
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(PmrAdapterTest, PlayerStateGoesToTheConsoleAtMostEveryFiveSeconds) {
    // Counts just the periodic state lines, as the log also holds other output.
    const auto stateLines = [this] {
        return std::count_if(log.begin(), log.end(),
                             [](const std::string& l) { return l.starts_with("[PMR] State: "); });
    };
    startRace();
    EXPECT_EQ(stateLines(), 1);
    EXPECT_TRUE(logged("[PMR] State: player=7, lap=2, "));
    // The player's lap time changes, but a change is no reason to print: at 4999 ms the line is
    // held back, and one more millisecond lets it through.
    nowMs += 4'999;
    engineFeed(testing::pmrParticipant({.currentLapTime = 42.0f}));
    EXPECT_EQ(stateLines(), 1);
    nowMs += 1;
    engineFeed(testing::pmrParticipant({.currentLapTime = 43.0f}));
    EXPECT_EQ(stateLines(), 2);
}

TEST(PmrEngineMaxRpm, FromTheConstantsAndTheCurrentRpm) {
    struct Case {
        double a, b, c, rpm, expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The factors show in the results: 1.12 × 7000 is 7840 for A, 1.06 × 8000 is 8480 for B and
    // 1.08 × 9000 is 9720 for the current rpm, while C counts as it is. The largest wins, capped
    // at 22000. 8000 is the fallback and not a lower bound, as 7000 rpm gives 7560. A NaN in C
    // leads to the fallback too, although 1.08 × 6000 would give 6480.
    const std::vector<Case> cases{
        {0, 0, 0, 0, 8000},      {0, 0, 0, 9000, 9720},
        {0, 0, 0, 2000, 8000}, // 2160 is below 2500, and 1.25 × 2000 below 8000
        {0, 0, 30000, 0, 22000}, {0, 8000, 0, 0, 8480},
        {7000, 0, 0, 0, 7840},   {7000, 8000, 8500, 7250, 8500},
        {0, 0, 0, 7000, 7560},   {900, 900, 0, 0, 8000}, // constants of 1000 or less say nothing
        {nan, 0, 0, 0, 8000},    {0, 0, nan, 6000, 8000},
        {0, 0, 0, inf, 22000},
    };
    for (const auto& c : cases) {
        PmrConstants k;
        k.engineRpmA = c.a;
        k.engineRpmB = c.b;
        k.engineRpmC = c.c;
        EXPECT_DOUBLE_EQ(pmrEngineMaxRpm(&k, c.rpm), c.expected)
            << c.a << " " << c.b << " " << c.c << " " << c.rpm;
    }
    // Without any constants, and with the engine off, the fallback still applies.
    EXPECT_DOUBLE_EQ(pmrEngineMaxRpm(nullptr, 0.0), 8000.0);
}

TEST(PmrFuelCapacity, ReportedThenCarThenClassThenDefault) {
    // Names must match exactly, including case: the lower-case spelling finds no car and ends at
    // the default of 100.
    EXPECT_DOUBLE_EQ(PmrTelemetryAdapter::getFuelCapacity("Porsche 919", std::nullopt, 0.0), 62.5);
    EXPECT_DOUBLE_EQ(PmrTelemetryAdapter::getFuelCapacity("porsche 919", std::nullopt, 0.0), 100.0);
    EXPECT_DOUBLE_EQ(PmrTelemetryAdapter::getFuelCapacity(std::nullopt, "MX-5", -1.0), 100.0);
    // A reported capacity wins over the tables only if it is a positive number. 70 beats the
    // table's 54, while 0, -1 and NaN count as not reported.
    EXPECT_DOUBLE_EQ(PmrTelemetryAdapter::getFuelCapacity("Audi R18", "LMP1", 70.0), 70.0);
    EXPECT_DOUBLE_EQ(PmrTelemetryAdapter::getFuelCapacity("Audi R18", "LMP1", 0.0), 54.0);
    EXPECT_DOUBLE_EQ(
        PmrTelemetryAdapter::getFuelCapacity("911 RSR", "GTE", std::numeric_limits<double>::quiet_NaN()),
        90.0);
}

} // namespace
} // namespace halvex::telemetry
