/*
 * Drives a ForzaSession with encoded datagrams, hand-made records and finished laps, and checks
 * the state it carries from call to call. Sector detection turns distance into live splits, going
 * behind the line saves them, and completing a lap turns splits or the lap's own samples into
 * final sectors. The completed lap may then become the last and best reference that later deltas
 * are measured against. Order matters throughout: the same call gives other results after a
 * rewind, a distance wrap or a reset. Small builders supply the laps and records, and the log
 * lines are captured for comparison.
 */
#include "support/forza_datagram.h"
#include "telemetry/forza/forza_session.h"
#include "track_stub.h"

#include <limits>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::telemetry {
namespace {

using model::LapTelemetry;
using testing::ForzaDatagram;
using testing::ForzaFormat;

// The best sectors start at infinity, so the first real time is always lower and no separate flag
// for an unset value is needed.
constexpr double kInf = std::numeric_limits<double>::infinity();

// The sink holds a pointer to this object, so a Captured must outlive the session that logs into
// it and must not be moved once the sink is handed out.
struct Captured {
    std::vector<std::string> lines;
    DebugLog sink() {
        return [this](std::string_view l) { lines.emplace_back(l); };
    }
};

// The caller declares the log before the session, so that the session, destroyed first, cannot
// outlive what its sink points to.
ForzaSession makeSession(Captured& log) {
    return ForzaSession(testing::stubTracks(), log.sink());
}

// The series lengths are not checked here, which lets a test build a mismatched lap on purpose.
// The default fuel falls from 40 to 38, so a lap counts as burning fuel unless told otherwise.
LapTelemetry lap(std::vector<double> distances, std::vector<double> times, double lapTime,
                 std::vector<double> fuel = {40.0, 38.0}) {
    LapTelemetry l;
    l.distanceSamples = std::move(distances);
    l.timeSamples = std::move(times);
    l.lapTime = lapTime;
    l.fuelSamples = std::move(fuel);
    return l;
}

// The lap of the derivation cases: 3 km in 90 s at constant speed.
LapTelemetry evenLap(double lapTime = 90.0) {
    // At 30 s per kilometre the thirds of a 3 km track are passed at 30 and 60 s, giving three
    // sectors of 30. Another lapTime changes just that field; the time samples still end at 90.
    return lap({0, 1, 2, 3}, {0, 30, 60, 90}, lapTime);
}

// Distances are in kilometres, as in the decoded record. With the default length of 3 the sector
// borders lie at 1 and 2 km.
ForzaSessionData at(double km, double lapTime, double trackKm = 3.0) {
    ForzaSessionData d;
    d.distanceTraveled = km;
    d.currentLap = lapTime;
    d.trackDistance = trackKm;
    return d;
}

TEST(ForzaSession, OnlyTheMotorsportDatagramIsValid) {
    Captured log;
    const auto session = makeSession(log);
    EXPECT_TRUE(session.isValidPacket(ForzaDatagram{}.encode(ForzaFormat::motorsport)));
    // The view accepts the Horizon layout, but the session does not: validity here is narrower
    // than being readable.
    EXPECT_FALSE(session.isValidPacket(ForzaDatagram{}.encode(ForzaFormat::horizon)));
    EXPECT_FALSE(session.isValidPacket(std::vector<std::uint8_t>(330)));
    EXPECT_FALSE(session.isValidPacket({}));
}

TEST(ForzaSession, StartsEmpty) {
    Captured log;
    const auto session = makeSession(log);
    EXPECT_EQ(session.sessionId(), std::nullopt);
    EXPECT_EQ(session.currentSector(), 1);
    EXPECT_EQ(session.getBestSectors(), (std::array<double, 3>{kInf, kInf, kInf}));
    // Without a reference lap the delta is an empty optional, which keeps it apart from a true
    // delta of zero.
    EXPECT_EQ(session.calculateDelta(true, 1.0, 10.0), std::nullopt);
    EXPECT_EQ(session.calculateDelta(false, 1.0, 10.0), std::nullopt);
}

TEST(ForzaSession, ParsesADatagram) {
    Captured log;
    // The third argument replaces the clock, so the timestamp does not depend on when the test
    // runs.
    ForzaSession session(testing::stubTracks(), log.sink(), [] {
        return std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 30));
    });
    const ForzaDatagram d;
    const auto data = session.parsePacket(d.encode(ForzaFormat::motorsport));

    ASSERT_TRUE(session.sessionId().has_value());
    // The pattern is that of a random UUID: the third group starts with the version digit 4 and
    // the fourth with one of 8, 9, a or b.
    EXPECT_TRUE(
        std::regex_match(*session.sessionId(),
                         std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    EXPECT_EQ(data.sessionId, *session.sessionId());
    // Six fractional digits are required even though the fixed clock stands on a whole second, so
    // the fraction may not be dropped when it is zero.
    EXPECT_TRUE(std::regex_match(data.lastUpdate, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{6})")));
    EXPECT_TRUE(data.isActive);
    EXPECT_TRUE(data.isRaceOn);
    EXPECT_EQ(data.sessionType, SessionType::unknown);
    EXPECT_DOUBLE_EQ(data.sessionTime, d.currentRaceTime);
    EXPECT_DOUBLE_EQ(data.currentRaceTime, d.currentRaceTime);
    EXPECT_EQ(data.carOrdinal, d.carOrdinal);
    EXPECT_EQ(data.carClass, "S");
    EXPECT_EQ(data.carPerformanceIndex, "745");
    EXPECT_EQ(data.drivetrainType, "AWD");
    EXPECT_EQ(data.trackOrdinal, 530);
    // Name and length belong to ordinal 530 and are expected from the stub tracks given to the
    // constructor.
    EXPECT_EQ(data.trackName, "Spa-Francorchamps");
    EXPECT_DOUBLE_EQ(data.trackDistance, 7.0051640625);
    // From here on several values are converted and not just copied: distance goes from metres to
    // kilometres, speed is multiplied by 2.237, and the clutch byte becomes a percentage, so 255
    // gives 100.
    EXPECT_DOUBLE_EQ(data.distanceTraveled, d.distanceTraveled / 1000.0);
    EXPECT_EQ(data.lapNumber, d.lapNumber);
    EXPECT_DOUBLE_EQ(data.currentLap, d.currentLap);
    EXPECT_EQ(data.racePosition, d.racePosition);
    EXPECT_DOUBLE_EQ(data.speed, d.speed * 2.237);
    EXPECT_EQ(data.gear, "4");
    EXPECT_EQ(data.rawGear, 4);
    EXPECT_DOUBLE_EQ(data.currentRpm, d.currentEngineRpm);
    EXPECT_DOUBLE_EQ(data.engineMaxRpm, d.engineMaxRpm);
    EXPECT_DOUBLE_EQ(data.clutch, d.clutch * 100 / 255.0);
    EXPECT_DOUBLE_EQ(data.steering, d.steer);
    EXPECT_DOUBLE_EQ(data.boost, d.boost - 14.696);
    EXPECT_DOUBLE_EQ(data.accelerationZ, d.acceleration[2]);
    // Wheel arrays run front left, front right, rear left, rear right, so index 3 is the rear
    // right. Wear is stored as a fraction and reported times 100.
    EXPECT_DOUBLE_EQ(data.tireWearRearRight, d.tireWear[3] * 100.0);
    EXPECT_DOUBLE_EQ(data.tireTempRearLeft, d.tireTemp[2]);
    EXPECT_DOUBLE_EQ(data.tireCombinedSlipFrontRight, d.tireCombinedSlip[1]);
    EXPECT_DOUBLE_EQ(data.lastLapTime, d.lastLap);

    // The id is copied before the reset, because the next parse must carry the same one and not
    // start a new session.
    const auto id = *session.sessionId();
    session.resetSession();
    EXPECT_EQ(session.parsePacket(d.encode(ForzaFormat::motorsport)).sessionId, id);
}

TEST(ForzaSession, SessionDataJsonKeepsItsKeyOrder) {
    ForzaSessionData data;
    data.sessionId = "id";
    const auto json = data.toJson();
    std::vector<std::string> keys;
    // Iteration follows the order in which the object stores its keys, so a JSON type that sorts
    // them would fail the comparison below.
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
    }
    const std::vector<std::string> expected{"sessionId",
                                            "lastUpdate",
                                            "isActive",
                                            "sessionTime",
                                            "sessionType",
                                            "carOrdinal",
                                            "carClass",
                                            "carPerformanceIndex",
                                            "drivetrainType",
                                            "trackOrdinal",
                                            "trackName",
                                            "trackDistance",
                                            "distanceTraveled",
                                            "lapNumber",
                                            "currentLap",
                                            "racePosition",
                                            "speed",
                                            "gear",
                                            "rawGear",
                                            "currentRpm",
                                            "engineMaxRpm",
                                            "accel",
                                            "brake",
                                            "clutch",
                                            "steering",
                                            "power",
                                            "torque",
                                            "boost",
                                            "accelerationX",
                                            "accelerationZ",
                                            "fuel",
                                            "tireWearFrontLeft",
                                            "tireWearFrontRight",
                                            "tireWearRearLeft",
                                            "tireWearRearRight",
                                            "tireTempFrontLeft",
                                            "tireTempFrontRight",
                                            "tireTempRearLeft",
                                            "tireTempRearRight",
                                            "tireCombinedSlipFrontLeft",
                                            "tireCombinedSlipFrontRight",
                                            "tireCombinedSlipRearLeft",
                                            "tireCombinedSlipRearRight",
                                            "lastLapTime",
                                            "currentRaceTime",
                                            "isRaceOn"};
    // Comparing whole vectors also catches a key that was added, dropped or moved. A new field has
    // to be put in the expected list at its exact place.
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(json["sessionType"], "unknown");
    // An unset track name is still written, as null, so the set of keys stays the same.
    EXPECT_TRUE(json["trackName"].is_null());
}

TEST(ForzaSession, SectorSplitsAtThirdsOfTheTrack) {
    Captured log;
    auto session = makeSession(log);
    using S = std::array<double, 3>;
    // The returned values are sector durations, not times since the start of the lap. A sector
    // still being driven reads 0.
    EXPECT_EQ(session.processSectorDetection(at(0.5, 10)), (S{0, 0, 0}));
    EXPECT_EQ(session.processSectorDetection(at(1.2, 30)), (S{30, 0, 0})); // 1 -> 2
    EXPECT_EQ(session.currentSector(), 2);
    // The lap clock reads 61 at the second border and 30 at the first, so the second sector took
    // 61 - 30 = 31.
    EXPECT_EQ(session.processSectorDetection(at(2.2, 61)), (S{30, 31, 0})); // 2 -> 3
    // At 3.1 km the car is past the 3 km track and in sector 1 again. The live splits are cleared
    // there, and no third sector is reported from this call.
    EXPECT_EQ(session.processSectorDetection(at(3.1, 92)), (S{0, 0, 0}));   // 3 -> 1
    EXPECT_EQ(session.currentSector(), 1);
}

// The live engine reads the sector fields straight from the datagram; the
// splits are the same as from the decoded record.
TEST(ForzaSession, SectorsFromTheDatagramMatchTheDecodedRecord) {
    Captured log;
    auto fromRecord = makeSession(log);
    auto fromDatagram = makeSession(log);
    // The stub track is about 7.005 km long, so its borders lie near 2335 and 4670 m. The steps
    // start behind the line, pass both borders, cross the line at 7010 m and go on into the next
    // lap.
    for (const auto& [metres, lapTime] : std::vector<std::pair<float, float>>{{-30.0f, 0.0f},
                                                                              {500.0f, 8.0f},
                                                                              {2400.0f, 33.5f},
                                                                              {4700.0f, 64.25f},
                                                                              {7010.0f, 97.0f},
                                                                              {7100.0f, 1.5f}}) {
        ForzaDatagram d;
        d.trackOrdinal = 530;
        d.distanceTraveled = metres;
        d.currentLap = lapTime;
        const auto bytes = d.encode(ForzaFormat::motorsport);
        // The two sessions must stay separate, since detection changes the current sector; running
        // both forms on one session would let the first call hide the crossing from the second.
        EXPECT_EQ(fromDatagram.processSectorDetection(bytes),
                  fromRecord.processSectorDetection(fromRecord.parsePacket(bytes)))
            << metres;
        EXPECT_EQ(fromDatagram.currentSector(), fromRecord.currentSector());
    }
    // This session never parsed a packet, so its id can only have come from detection on the raw
    // bytes.
    EXPECT_TRUE(fromDatagram.sessionId().has_value());
}

TEST(ForzaSession, NoSplitBeforeHalfASecond) {
    Captured log;
    auto session = makeSession(log);
    session.processSectorDetection(at(0.9, 0.2));
    // The border at 1 km is crossed at 0.3 s, too early for a believable split, so the first
    // sector stays 0.
    EXPECT_EQ(session.processSectorDetection(at(1.1, 0.3)), (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(session.currentSector(), 2); // the sector still moves on
}

TEST(ForzaSession, JumpsOverASectorRecordNoSplit) {
    Captured log;
    auto session = makeSession(log);
    session.processSectorDetection(at(0.5, 10));
    // A split is recorded on a step to the next sector. Going from 1 to 3 skips a border, and the
    // time it was passed is unknown, so neither sector gets a value.
    EXPECT_EQ(session.processSectorDetection(at(2.5, 50)), (std::array<double, 3>{0, 0, 0})); // 1 -> 3
    // Moving backwards is no crossing either, although the lap time has gone up.
    EXPECT_EQ(session.processSectorDetection(at(1.5, 60)), (std::array<double, 3>{0, 0, 0})); // 3 -> 2
}

TEST(ForzaSession, UnknownTrackLengthChangesNothing) {
    Captured log;
    auto session = makeSession(log);
    // A new session is in sector 1, so this first call already crosses into sector 2 and records
    // 30.
    session.processSectorDetection(at(1.5, 30));
    // With a length of 0 no thirds can be computed. The splits so far are returned and the sector
    // stays at 2, though 2.5 km would be sector 3 on the 3 km track.
    EXPECT_EQ(session.processSectorDetection(at(2.5, 60, 0.0)), (std::array<double, 3>{30, 0, 0}));
    EXPECT_EQ(session.currentSector(), 2);
}

TEST(ForzaSession, BehindTheLineSavesTheSplitsForTheLapsClose) {
    Captured log;
    auto session = makeSession(log);
    session.processSectorDetection(at(0.5, 10));
    session.processSectorDetection(at(1.5, 30));
    session.processSectorDetection(at(2.5, 60));
    // A negative distance lies before the start line and counts as the end of the track, sector 3.
    // The live splits remain readable while a copy is saved.
    EXPECT_EQ(session.processSectorDetection(at(-0.1, 0)), (std::array<double, 3>{30, 30, 0}));
    EXPECT_EQ(session.currentSector(), 3);
    EXPECT_EQ(session.savedSector1SplitTime(), 30);
    // The saved second value is the lap time at the border, 60, not the sector's duration of 30.
    EXPECT_EQ(session.savedSector2SplitTime(), 60);

    session.resetSectorSplits(); // the live splits are gone, the saved ones stay
    // The saved 30 and 60 split the lap of 90 into 30, 60 - 30 = 30 and 90 - 60 = 30.
    EXPECT_EQ(session.calculateFinalSectors(90), (std::array<double, 3>{30, 30, 30}));
    EXPECT_EQ(session.savedSector1SplitTime(), 0);
    // The first call used the saved splits up, so a second one has nothing to work with and gives
    // zeros. These must not lower the best sectors checked next.
    EXPECT_EQ(session.calculateFinalSectors(90), (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(session.getBestSectors(), (std::array<double, 3>{30, 30, 30}));
}

// A session whose references hold a lap with the given series.
ForzaSession withReference(Captured& log, LapTelemetry reference) {
    auto session = makeSession(log);
    // The first completed lap fills both the last and the best reference, so a delta with either
    // flag finds this series.
    session.onLapComplete(reference, {0, 0, 0}, 1, false, 0, 0, reference.lapTime, 3.0);
    return session;
}

TEST(ForzaSession, DeltaInterpolatesTheReference) {
    Captured log;
    auto session = withReference(log, lap({0, 1, 2}, {0, 30, 60}, 60));
    // At 1.5 km the reference lies halfway between 30 and 60, so 44 - 45 = -1; negative means
    // ahead of the reference.
    EXPECT_DOUBLE_EQ(*session.calculateDelta(false, 1.5, 44), -1.0);
    EXPECT_DOUBLE_EQ(*session.calculateDelta(true, 1.5, 44), -1.0);
    // Outside the series the nearest end is used and nothing is extrapolated: 5 - 0 = 5 here, and
    // 70 - 60 = 10 below.
    EXPECT_DOUBLE_EQ(*session.calculateDelta(false, -1.0, 5), 5.0);  // before the first sample
    EXPECT_DOUBLE_EQ(*session.calculateDelta(false, 9.0, 70), 10.0); // after the last
    EXPECT_DOUBLE_EQ(*session.calculateDelta(false, 1.0, 31), 1.0);
}

TEST(ForzaSession, ADistanceWrapEmptiesBothReferences) {
    Captured log;
    auto session = withReference(log, evenLap());
    // Proves that a reference was present, as otherwise the empty results after the wrap would
    // show nothing.
    ASSERT_TRUE(session.calculateDelta(false, 1.0, 44).has_value());
    session.handleDistanceWrap(3.0);
    EXPECT_EQ(session.calculateDelta(false, 1.0, 44), std::nullopt);
    EXPECT_EQ(session.calculateDelta(true, 1.0, 44), std::nullopt);
    EXPECT_EQ(session.bestLapReference().lapTime, 90); // only the samples go
    EXPECT_TRUE(session.referenceRebuildPending());
    // One more usable lap is enough to rebuild the references.
    EXPECT_EQ(session.referenceLapsToCapture(), 1);
}

TEST(ForzaSession, DerivesSectorsFromTheSeries) {
    Captured log;
    auto session = makeSession(log);
    // Only the first split was captured: the other two come from the series.
    session.processSectorDetection(at(0.5, 10));
    session.processSectorDetection(at(1.1, 30));
    // The series reads 60 s at 2 km, so the sectors after the captured 30 are 60 - 30 = 30 and 90
    // - 60 = 30. Completing the lap also returns the live sector state to its start.
    const auto result = session.onLapComplete(evenLap(), {0, 0, 0}, 2, false, 0, 0, 90, 3.0);
    EXPECT_EQ(result.finalSectors, (std::array<double, 3>{30, 30, 30}));
    EXPECT_EQ(session.currentSector(), 1);
    EXPECT_EQ(session.sector1SplitTime(), 0);
}

// One row of the stop-recording table. currentSectors holds up to the first two sector durations
// and may be empty; a trackLength of 0 leaves the length to be found from the lap's distances.
struct StopCase {
    const char* name;
    std::vector<double> currentSectors;
    double trackLength;
    std::array<double, 3> sectors;
    double lapTime;
    bool recalculated;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StopCase. Failures then show the case name instead of raw bytes.
void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class StopRecording : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopRecording, GivesTheLapTimeAndSectorsToStore) {
    const auto& c = GetParam();
    Captured log;
    const auto session = makeSession(log);
    // The session is const, so stopping a recording cannot change its splits or references.
    const auto result = session.onStopRecording(c.currentSectors, evenLap(), c.trackLength);
    EXPECT_EQ(result.sectors, c.sectors);
    EXPECT_DOUBLE_EQ(result.lapTime, c.lapTime);
    EXPECT_EQ(result.sectorsRecalculated, c.recalculated);
    EXPECT_EQ(result.telemetry, evenLap());
}

// With both sectors known the third is the rest of the lap: 90 - 30 - 29 = 31. A missing second
// sector, or a sum beyond the lap such as 50 + 45 = 95 against 90, makes all three be derived from
// the series. An empty list is not derived: the whole 90 lands in the third sector. The names
// become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Forza, StopRecording,
    ::testing::Values(StopCase{"SecondSectorMissing", {30, 0}, 3.0, {30, 30, 30}, 90, true},
                      StopCase{"LengthFromTheSeries", {30, 0}, 0.0, {30, 30, 30}, 90, true},
                      StopCase{"BothKnown", {30, 29}, 3.0, {30, 29, 31}, 90, false},
                      StopCase{"NoSectors", {}, 3.0, {0, 0, 90}, 90, false},
                      StopCase{"LongerThanTheLap", {50, 45}, 3.0, {30, 30, 30}, 90, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ForzaSession, StopRecordingFallsBackToTheLastLapTime) {
    Captured log;
    const auto session = makeSession(log);
    // A lap time of 0 counts as not set, so 95 from lastLapTime is taken and the third sector is
    // 95 - 31 - 32 = 32. The final time sample of 90 is not used.
    auto l = evenLap(0.0);
    l.lastLapTime = 95.0;
    const auto result = session.onStopRecording(std::vector<double>{31, 32}, l, 3.0);
    EXPECT_DOUBLE_EQ(result.lapTime, 95.0);
    EXPECT_EQ(result.sectors, (std::array<double, 3>{31, 32, 32}));
}

TEST(ForzaSession, UnusableLapsBecomeNoReference) {
    // In order, these laps are too short in time, too short in distance, made of a single sample,
    // uneven with three distances to two times, flagged invalid, and holding a distance that is
    // NaN.
    const LapTelemetry unusable[] = {
        lap({0, 1}, {0, 0.25}, 0.25),
        lap({0, 0.01}, {0, 30}, 30),
        lap({0}, {0}, 30),
        lap({0, 1, 2}, {0, 30}, 30),
        [] {
            auto l = evenLap();
            l.isInvalid = true;
            return l;
        }(),
        lap({0, std::numeric_limits<double>::quiet_NaN()}, {0, 30}, 30),
    };
    for (const auto& l : unusable) {
        Captured log;
        auto session = makeSession(log);
        // The rewind makes a rebuild pending first, so that the check below can tell whether the
        // refused lap was wrongly counted as a capture.
        session.handleLapNumberRewind(3, 5);
        session.onLapComplete(l, {0, 0, 0}, 3, false, 80, 85, 90, 3.0);
        EXPECT_EQ(session.calculateDelta(false, 1.0, 10), std::nullopt);
        EXPECT_EQ(session.calculateDelta(true, 1.0, 10), std::nullopt);
        EXPECT_TRUE(session.referenceRebuildPending()); // no capture counted
        ASSERT_FALSE(log.lines.empty());
        // A refused lap leaves one line in the log, while an accepted first lap writes three, one
        // for each reference it updates and one for the decision.
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

TEST(ForzaSession, WritesTheReferenceLines) {
    Captured log;
    auto session = makeSession(log);
    session.onLapComplete(evenLap(), {0, 0, 0}, 1, false, 0, 0, 90, 3.0);
    // The text is compared exactly and in order: the decision first, then the last lap, then the
    // best. Rewording a message breaks this test.
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "[ForzaSession] updateReferenceLaps: lapIsUsable=true, isBetterThanBest=true, "
                             "distanceSamples=4, timeSamples=4",
                             "[ForzaSession] Updated _lastLapTelemetry: samples=4",
                             "[ForzaSession] Updated _bestLapTelemetry: samples=4"}));
}

TEST(ForzaSession, FirstLapHasNoDeltaAndTakesTheSessionsBestSectors) {
    Captured log;
    auto session = makeSession(log);
    session.processSectorDetection(at(0.5, 10));
    session.processSectorDetection(at(1.1, 29));
    session.processSectorDetection(at(2.1, 58));
    // The captured border times 29 and 58 give 29, 58 - 29 = 29 and 90 - 58 = 32. The lap number
    // is 1, so the delta is 0 even though times of 80 and 85 are passed in.
    const auto result = session.onLapComplete(evenLap(), {31, 28, 0}, 1, false, 80, 85, 90, 3.0);
    EXPECT_EQ(result.delta, 0.0);
    EXPECT_EQ(result.finalSectors, (std::array<double, 3>{29, 29, 32}));
    // The session's own bests, just lowered by this lap, replace the engine's.
    EXPECT_EQ(result.bestSectors, (std::array<double, 3>{29, 29, 32}));
    EXPECT_FALSE(result.isOutLap);
}

TEST(ForzaSession, WithoutOwnBestSectorsTheEnginesStay) {
    Captured log;
    auto session = makeSession(log);
    // No split was captured and a length of 0 allows none to be derived, so the session's own
    // bests stay unset and the passed ones are returned.
    const auto result = session.onLapComplete(evenLap(), {31, 28, 27}, 1, false, 0, 0, 90, 0.0);
    EXPECT_EQ(result.finalSectors, (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(result.bestSectors, (std::array<double, 3>{31, 28, 27}));
}

TEST(ForzaSession, DeltaAgainstTheChosenReference) {
    Captured log;
    auto session = makeSession(log);
    // The flag picks the time to compare with: false takes the fifth argument, 90 - 92 = -2, and
    // true the sixth, 90 - 88 = 2. A chosen time of 0 means there is none, and the delta is 0.
    EXPECT_DOUBLE_EQ(session.onLapComplete(evenLap(), {0, 0, 0}, 3, false, 92, 88, 90, 3.0).delta, -2.0);
    EXPECT_DOUBLE_EQ(session.onLapComplete(evenLap(), {0, 0, 0}, 3, true, 92, 88, 90, 3.0).delta, 2.0);
    EXPECT_DOUBLE_EQ(session.onLapComplete(evenLap(), {0, 0, 0}, 3, true, 92, 0, 90, 3.0).delta, 0.0);
}

TEST(ForzaSession, SlowerLapsKeepTheBestReferenceUntilARewind) {
    Captured log;
    auto session = makeSession(log);
    session.onLapComplete(lap({0, 3}, {0, 90}, 90), {0, 0, 0}, 2, false, 0, 0, 90, 3.0);
    EXPECT_EQ(session.bestLapReference().lapTime, 90);

    // Lap 3 is slower, so it becomes the last reference alone. The number matters, because lap 2
    // replaces the best reference whatever its time.
    session.onLapComplete(lap({0, 3}, {0, 95}, 95), {0, 0, 0}, 3, false, 90, 90, 95, 3.0);
    EXPECT_EQ(session.bestLapReference().lapTime, 90);
    EXPECT_EQ(session.lastLapReference().lapTime, 95);

    session.handleLapNumberRewind(3, 4);
    EXPECT_TRUE(session.replaceBestOnNextLap());
    EXPECT_EQ(session.calculateDelta(false, 1.0, 30), std::nullopt);
    // After the rewind the next usable lap becomes the best reference even at 97, slower than the
    // earlier 90. That one capture also ends the rebuild and clears the replace flag.
    session.onLapComplete(lap({0, 3}, {0, 97}, 97), {0, 0, 0}, 4, false, 90, 95, 97, 3.0);
    EXPECT_EQ(session.bestLapReference().lapTime, 97);
    EXPECT_FALSE(session.referenceRebuildPending());
    EXPECT_FALSE(session.replaceBestOnNextLap());
}

TEST(ForzaSession, SecondLapReplacesTheBestReference) {
    Captured log;
    auto session = makeSession(log);
    session.onLapComplete(lap({0, 3}, {0, 90}, 90), {0, 0, 0}, 1, false, 0, 0, 90, 3.0);
    // The lap number of 2 decides here, not the time: 99 takes the place of 90.
    session.onLapComplete(lap({0, 3}, {0, 99}, 99), {0, 0, 0}, 2, false, 90, 90, 99, 3.0);
    EXPECT_EQ(session.bestLapReference().lapTime, 99);
}

TEST(ForzaSession, UnchangedFuelIsAnOutLapOnceFuelUseWasSeen) {
    Captured log;
    auto session = makeSession(log);
    const auto burning = lap({0, 3}, {0, 90}, 90, {40, 38});
    const auto unchanged = lap({0, 3}, {0, 80}, 80, {38, 38});
    // This lap has to come first. Its fuel falls from 40 to 38, which shows that fuel use is on
    // and gives unchanged fuel a meaning later.
    session.onLapComplete(burning, {0, 0, 0}, 2, false, 0, 0, 90, 3.0);

    // The out-lap's borders at 20 and 50 s give sectors of 20, 50 - 20 = 30 and 80 - 50 = 30.
    session.processSectorDetection(at(0.5, 10));
    session.processSectorDetection(at(1.1, 20));
    session.processSectorDetection(at(2.1, 50));
    const auto result = session.onLapComplete(unchanged, {25, 35, 35}, 3, false, 90, 90, 80, 3.0);
    EXPECT_TRUE(result.isOutLap);
    EXPECT_EQ(session.bestLapReference().lapTime, 90); // faster, but an out-lap
    // Its sectors still lower the session's best sectors.
    EXPECT_EQ(result.bestSectors, (std::array<double, 3>{20, 30, 30}));
}

TEST(ForzaSession, WithFuelUseOffNoLapIsAnOutLap) {
    Captured log;
    auto session = makeSession(log);
    // Fuel stays level in both laps, so no use was ever seen and level fuel says nothing about an
    // out-lap. The faster 85 may therefore become the best reference.
    const auto first = lap({0, 3}, {0, 90}, 90, {0, 0});
    const auto faster = lap({0, 3}, {0, 85}, 85, {0, 0});
    EXPECT_FALSE(session.onLapComplete(first, {0, 0, 0}, 2, false, 0, 0, 90, 3.0).isOutLap);
    EXPECT_FALSE(session.onLapComplete(faster, {0, 0, 0}, 3, false, 90, 90, 85, 3.0).isOutLap);
    EXPECT_EQ(session.bestLapReference().lapTime, 85);
}

TEST(ForzaSession, ResetSessionKeepsTheIdAndSavedSplits) {
    Captured log;
    auto session = makeSession(log);
    (void)session.parsePacket(ForzaDatagram{}.encode(ForzaFormat::motorsport));
    session.processSectorDetection(at(0.5, 10));
    session.processSectorDetection(at(1.5, 30));
    session.processSectorDetection(at(-0.1, 0));
    session.onLapComplete(evenLap(), {0, 0, 0}, 2, false, 0, 0, 90, 3.0);
    // Crossing the border again after the completed lap and going back behind the line saves a
    // fresh split of 30, so the reset has a saved split to keep as well as live state to clear.
    session.processSectorDetection(at(1.5, 30));
    session.processSectorDetection(at(-0.1, 0));
    const auto id = session.sessionId();

    session.resetSession();
    EXPECT_EQ(session.sessionId(), id);
    EXPECT_EQ(session.savedSector1SplitTime(), 30);
    // Back to infinity and not 0, which no later sector time could ever beat.
    EXPECT_EQ(session.getBestSectors(), (std::array<double, 3>{kInf, kInf, kInf}));
    EXPECT_EQ(session.sector1SplitTime(), 0);
    // The last detection left the session in sector 3, so this shows that the reset itself moves
    // it back.
    EXPECT_EQ(session.currentSector(), 1);
    EXPECT_EQ(session.calculateDelta(false, 1.0, 10), std::nullopt);
}

} // namespace
} // namespace halvex::telemetry
