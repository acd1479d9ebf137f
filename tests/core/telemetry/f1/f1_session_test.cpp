/*
 * Exercises F1Session from raw datagrams up to finished laps, with no network involved. Packets go
 * through parsePacket, while the sector, delta and lap tests skip the bytes and hand in small
 * F1SessionData or LapTelemetry values built by the helpers at the top. A session carries state
 * from call to call, so the order of calls within a test is part of the case: sector frames come
 * in driving order, and a delta needs an earlier onLapComplete. Where a result alone does not show
 * which branch was taken, the test captures the debug log and looks for its message.
 */
#include "support/f1_datagram.h"
#include "telemetry/f1/f1_session.h"

#include <cmath>
#include <limits>
#include <regex>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace halvex::telemetry {
namespace {

using test::F1Datagram;
using test::recordAt;

// Best sectors start at infinity, so the first real time is lower and no separate "unset" flag is
// needed.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Collects the session's debug lines. Declare it before the session that uses its sink, so that it
// is destroyed after it.
struct LogCapture {
    std::vector<std::string> lines;
    DebugLog sink() {
        // The sink holds a pointer to this object, so the capture must not be copied or moved once
        // a session has it. The view is copied into a string because its text need not outlive the
        // call.
        return [this](std::string_view line) { lines.emplace_back(line); };
    }
    bool contains(std::string_view prefix) const {
        // rfind with start position 0 can match only at the beginning, which makes this a prefix
        // test. Lines pile up over the whole test, so a match may stem from any earlier call.
        return std::any_of(lines.begin(), lines.end(),
                           [&](const auto& l) { return l.rfind(prefix, 0) == 0; });
    }
};

// A frame in which only the sector is set; the lap time is passed to processSectorDetection
// separately.
F1SessionData inSector(std::int64_t sector) {
    F1SessionData data;
    data.currentSector = sector;
    return data;
}

// Distances and times are parallel series, paired by index. Fuel is left empty unless the test
// depends on fuel use.
model::LapTelemetry lapWith(std::vector<double> distances, std::vector<double> times,
                            std::vector<double> fuel = {}) {
    model::LapTelemetry lap;
    lap.distanceSamples = std::move(distances);
    lap.timeSamples = std::move(times);
    lap.fuelSamples = std::move(fuel);
    return lap;
}

// A lap of 5 km driven at constant speed in `lapTime`, using fuel.
model::LapTelemetry evenLap(double lapTime) {
    model::LapTelemetry lap;
    for (int i = 0; i <= 50; ++i) {
        // 51 samples, 0.1 km apart, from 0 to 5.0 km. With a lap time of 100 s they lie 2 s apart,
        // so the time at any distance is easy to work out by hand.
        lap.distanceSamples.push_back(i * 0.1);
        lap.timeSamples.push_back(lapTime * i / 50.0);
    }
    // First and last fuel differ by 1.5, so the lap counts as one that used fuel. Tests that want
    // an out lap overwrite this with two equal values.
    lap.fuelSamples = {50.0, 48.5};
    return lap;
}

// ------------------------------------------------------------------ packets

TEST(F1Session, ParsesDatagramsThroughItsOwnAdapter) {
    F1Session session;
    F1Datagram lap = F1Datagram::perCar({.packetId = 2}, test::kLapStride, 2);
    // The lap time travels as whole milliseconds: 45000 is read back as 45.0 s.
    lap.put<std::uint32_t>(recordAt(test::kLapStride) + 4, 45000)
        .put<std::uint8_t>(recordAt(test::kLapStride) + 33, 3);
    lap.put<std::uint8_t>(recordAt(test::kLapStride) + 36, 1);
    ASSERT_TRUE(session.isValidPacket(lap.bytes()));
    const F1SessionData first = session.parsePacket(lap.bytes());
    EXPECT_EQ(first.currentLapNum, 3);
    EXPECT_EQ(first.currentLapTime, 45.0);
    EXPECT_EQ(first.currentSector, 1);
    // Parsing also updates the session's own adapter, so its player state agrees with the returned
    // data.
    EXPECT_EQ(session.adapter().state().player().lapNumber, 3);

    // The same bytes parsed again give a new id: it is generated for each call and can't be used
    // to recognise a running session.
    const F1SessionData second = session.parsePacket(lap.bytes());
    EXPECT_NE(first.sessionId, second.sessionId);
    // The pattern is that of a random (version 4) UUID: a 4 opens the third group and 8, 9, a or b
    // the fourth.
    EXPECT_TRUE(std::regex_match(
        first.sessionId, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));

    // With zeros throughout, the header names no known packet format.
    const std::vector<std::uint8_t> notF1(331, 0);
    EXPECT_FALSE(session.isValidPacket(notF1));
    // The inner catch checks the message and then rethrows. Without the rethrow EXPECT_THROW would
    // see no exception and fail.
    EXPECT_THROW(
        {
            try {
                session.parsePacket(notF1);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "Invalid F1 packet");
                throw;
            }
        },
        std::invalid_argument);
}

TEST(F1Session, SessionCodesOfTheTwoThousandTwentyFourAndFiveFormats) {
    // Both ends of each range are listed: 1 to 4 practice, 5 to 14 qualifying, 15 to 17 race, 18
    // time trial. No code, 0 and 19 fall outside and give unknown.
    const std::vector<std::pair<std::optional<std::int64_t>, SessionType>> table{
        {std::nullopt, SessionType::unknown},
        {0, SessionType::unknown},
        {1, SessionType::practice},
        {4, SessionType::practice},
        {5, SessionType::qualifying},
        {9, SessionType::qualifying},
        {10, SessionType::qualifying},
        {14, SessionType::qualifying},
        {15, SessionType::race},
        {16, SessionType::race},
        {17, SessionType::race},
        {18, SessionType::timeTrial},
        {19, SessionType::unknown}};
    for (const auto& [code, kind] : table) {
        EXPECT_EQ(f1SessionKind(code), kind) << code.value_or(-1);
    }
}

// The order of the keys is part of the output, so a new field must be added to this list at the
// place where toJson writes it.
TEST(F1SessionData, WritesItsKeysInOrder) {
    F1SessionData data;
    data.sessionId = "id";
    data.lastUpdate = std::chrono::system_clock::now();
    data.sessionType = SessionType::race;
    // Only two wheels are set; the other two keep their default and still count in the average.
    data.tireWearFrontLeft = 10.0;
    data.tireWearRearRight = 30.0;
    data.fuelInTank = 0.55;
    const auto json = data.toJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys,
              (std::vector<std::string>{
                  "sessionId",      "lastUpdate",    "isActive",    "sessionTime",  "sessionType",
                  "gameType",       "trackName",     "trackId",     "totalLaps",    "sessionTimeRemaining",
                  "speed",          "currentRpm",    "gear",        "throttle",     "brake",
                  "ersStoreEnergy", "ersDeployMode", "drsStatus",   "fuelMix",      "tireCompound",
                  "tireAge",        "avgTireWear",   "fuelInTank",  "fuelPercent",  "currentLapNum",
                  "currentLapTime", "lastLapTime",   "bestLapTime", "racePosition", "penalties",
                  "warnings",       "totalDamage"}));
    EXPECT_EQ(json["sessionType"], "race");
    EXPECT_EQ(json["gameType"], "f1");
    EXPECT_EQ(json["tireCompound"], "Unknown");
    EXPECT_TRUE(json["trackName"].is_null());
    // (10 + 0 + 0 + 30) / 4 = 10. Averaging just the two wheels that were set would give 20.
    EXPECT_EQ(json["avgTireWear"], 10.0);
    // The percentage is derived from fuelInTank: 0.55 divided by 1.1 is 0.5.
    EXPECT_DOUBLE_EQ(json["fuelPercent"].get<double>(), 0.5);
    // regex_match must cover the whole string, so exactly three decimals are required and a zone
    // suffix such as Z would fail.
    EXPECT_TRUE(std::regex_match(json["lastUpdate"].get<std::string>(),
                                 std::regex(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3})")));
}

// ------------------------------------------------------------------ splits

TEST(F1SectorDetection, CapturesTheLapTimeOfTheLastFrameInTheOldSector) {
    LogCapture log;
    F1Session session({}, log.sink());
    // The first frame has no predecessor and captures nothing, but its time of 31.18 is remembered
    // for the next call.
    EXPECT_EQ(session.processSectorDetection(inSector(0), 31.18), (std::array{0.0, 0.0, 0.0}));
    // The split is the remembered 31.18, not the 31.2 of the frame that reports the new sector,
    // which already lies past the line.
    EXPECT_EQ(session.processSectorDetection(inSector(1), 31.2), (std::array{31.18, 0.0, 0.0}));
    EXPECT_TRUE(log.contains("F1 Sector 1 captured: 31.180s (current=31.200s, prev=31.180s)"));
    // A second change into sector 1 in the same lap captures nothing new.
    session.processSectorDetection(inSector(0), 40.0);
    EXPECT_EQ(session.processSectorDetection(inSector(1), 40.1), (std::array{31.18, 0.0, 0.0}));
    session.processSectorDetection(inSector(1), 61.5);
    const auto splits = session.processSectorDetection(inSector(2), 61.52);
    // Sector 2 is the lap time at its end less the first split: 61.5 - 31.18 = 30.32. The jump
    // back to sector 0 and the frame at 40.1 leave no trace in it.
    EXPECT_DOUBLE_EQ(splits[1], 61.5 - 31.18);
    EXPECT_EQ(splits[2], 0.0);
    EXPECT_TRUE(log.contains("F1 Sector 2 captured: 30.320s (split=61.500s, current=61.520s, prev=61.500s)"));
}

// Three sessions, since state left by one case would change the next.
TEST(F1SectorDetection, SkippedSectorsEarlyTimesAndMissingSplitsCaptureNothing) {
    F1Session skipped;
    skipped.processSectorDetection(inSector(0), 30.0);
    // A jump from 0 straight to 2 could not say where sector 1 ended, so neither split is filled.
    EXPECT_EQ(skipped.processSectorDetection(inSector(2), 60.0), (std::array{0.0, 0.0, 0.0}));

    // Sector 1 began too early to be taken, so sector 2 has no start.
    F1Session noSector1;
    noSector1.processSectorDetection(inSector(1), 0.9);
    EXPECT_EQ(noSector1.processSectorDetection(inSector(2), 40.0), (std::array{0.0, 0.0, 0.0}));

    F1Session early;
    early.processSectorDetection(inSector(0), 0.5);
    // The time that would be captured is the 0.5 s of the previous frame, too early in a lap to be
    // a real sector.
    EXPECT_EQ(early.processSectorDetection(inSector(1), 1.0), (std::array{0.0, 0.0, 0.0}));
    // Without a first split, sector 2 would come out as the whole time since the start of the lap,
    // so it stays at zero too.
    EXPECT_EQ(early.processSectorDetection(inSector(2), 40.0), (std::array{0.0, 0.0, 0.0}));
}

TEST(F1SectorDetection, ResetStartsTheLapOver) {
    LogCapture log;
    F1Session session({}, log.sink());
    session.processSectorDetection(inSector(0), 30.0);
    session.processSectorDetection(inSector(1), 30.05);
    session.resetSectorSplits();
    EXPECT_TRUE(log.contains("F1 Sector splits reset for new lap"));
    EXPECT_EQ(session.sector1SplitTime(), 0.0);
    session.processSectorDetection(inSector(0), 29.0);
    // The reset lifts the once-per-lap limit: sector 1 is captured again, now with 29.0 in place
    // of 30.0.
    EXPECT_EQ(session.processSectorDetection(inSector(1), 29.1)[0], 29.0);
}

TEST(F1Session, KeepsTheLastHundredWarmTemperatures) {
    F1Session session;
    session.addTemperatureSample(40.0);
    // 40.0 is not warm enough to be stored, while 41.0, the first value of the loop, is.
    EXPECT_TRUE(session.temperatureSamples().empty());
    for (int i = 0; i < 120; ++i) {
        session.addTemperatureSample(41.0 + i);
    }
    ASSERT_EQ(session.temperatureSamples().size(), 100u);
    // The loop adds 41 to 160. Of these 120 values the oldest 20 are dropped, which leaves 61 to
    // 160 in order of arrival.
    EXPECT_EQ(session.temperatureSamples().front(), 61.0);
    EXPECT_EQ(session.temperatureSamples().back(), 160.0);
}

// ------------------------------------------------------------------ delta

TEST(F1Delta, NoneBeforeTheFirstLapThenInterpolatedWithoutExtrapolation) {
    F1Session session;
    // Without a reference lap the result is an empty optional, not zero, whichever way the flag is
    // set.
    EXPECT_FALSE(session.calculateDelta(false, 1.0, 20.0));
    EXPECT_FALSE(session.calculateDelta(true, 1.0, 20.0));
    // The distance 2.0 occurs twice with different times, as when the car stands still between
    // samples. The lookup has to cope with such a step of zero length.
    const auto lap = lapWith({0.1, 1.0, 2.0, 2.0, 3.0}, {2.0, 20.0, 40.0, 41.0, 60.0}, {50.0, 49.0});
    session.onLapComplete(lap, {.lapNumber = 2, .lapTime = 60.0, .trackLength = 3.0});
    // Halfway between 1.0 km (20 s) and 2.0 km (40 s) the reference is at 30 s, so 31 s is 1 s
    // behind. Taking the second sample at 2.0 km (41 s) would give 0.5 instead.
    EXPECT_DOUBLE_EQ(*session.calculateDelta(false, 1.5, 31.0), 1.0);
    EXPECT_DOUBLE_EQ(*session.calculateDelta(true, 1.5, 29.0), -1.0);
    // Outside the samples the nearest end is used: 3 - 2 = 1 here, and 58 - 60 = -2 on the next
    // line.
    EXPECT_DOUBLE_EQ(*session.calculateDelta(false, 0.0, 3.0), 1.0);   // before the first sample
    EXPECT_DOUBLE_EQ(*session.calculateDelta(false, 9.0, 58.0), -2.0); // past the last sample
}

// ------------------------------------------------------------------ final sectors

struct SectorCase {
    const char* name;
    std::vector<double> adapter;
    double split1;
    double split2;
    double lapTime;
    std::array<double, 3> expected;
    const char* logLine;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the bytes of the struct.
void PrintTo(const SectorCase& c, std::ostream* os) {
    *os << c.name;
}

class F1FinalSectors : public testing::TestWithParam<SectorCase> {};

TEST_P(F1FinalSectors, PrefersTheGameThenTheSplits) {
    const SectorCase c = GetParam();
    LogCapture log;
    F1Session session({}, log.sink());
    // Four frames make two sector changes. The split is the time of the frame before each change,
    // so the frames 0.05 s later must not show up in the result.
    if (c.split1 > 0.0) {
        session.processSectorDetection(inSector(0), c.split1);
        session.processSectorDetection(inSector(1), c.split1 + 0.05);
        session.processSectorDetection(inSector(1), c.split2);
        session.processSectorDetection(inSector(2), c.split2 + 0.05);
    }
    // The lap series is empty, so a result can come only from the adapter sectors, the splits and
    // the lap time, not from reconstruction.
    const auto sectors = session.calculateFinalSectors(c.adapter, std::nullopt, std::nullopt,
                                                       model::LapTelemetry{}, c.lapTime, 5.0);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(sectors[i], c.expected[i], 1e-9) << i;
    }
    EXPECT_TRUE(log.contains(c.logLine)) << c.logLine;
    // calculateFinalSectors also lowers the session's best sectors. This is a fresh session, so
    // the best is the lap's own value, or still infinity if there was none.
    EXPECT_EQ(session.getBestSectors()[0], c.expected[0] > 0.0 ? c.expected[0] : kInf);
}

// The first case supplies splits as well, to show that the adapter wins. The second gets S3 as
// 92.0 - 30.1 - 31.2 = 30.7. In the third, the splits 30.0 and 61.5 give 30.0, 31.5 and 92.0 -
// 61.5 = 30.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, F1FinalSectors,
    testing::Values(SectorCase{"AllAdapterSectors",
                               {30.1, 31.2, 29.9},
                               30.0,
                               61.5,
                               92.0,
                               {30.1, 31.2, 29.9},
                               "F1 Using adapter sectors (UDP): S1=30.100s, S2=31.200s, S3=29.900s"},
                    SectorCase{"AdapterS1S2WithS3FromTheLap",
                               {30.1, 31.2, 0.0},
                               0.0,
                               0.0,
                               92.0,
                               {30.1, 31.2, 30.7},
                               "F1 Using adapter S1/S2 + calculated S3: S1=30.100s, S2=31.200s, S3=30.700s"},
                    SectorCase{
                        "SplitsWhenTheAdapterHasNone",
                        {0.0, 0.0, 0.0},
                        30.0,
                        61.5,
                        92.0,
                        {30.0, 31.5, 30.5},
                        "F1 Partial adapter sectors: adapter=[0.000, 0.000, 0.000] \u2192 using [30.000, "
                        "31.500, 30.500]"}));

TEST(F1FinalSectors, ReconstructsFromTheLapSeriesAtDefaultBoundaries) {
    LogCapture log;
    F1Session session({}, log.sink());
    // 0.35 and 0.7 of a 5.0 km track: 1.75 and 3.5 km.
    const auto sectors =
        session.calculateFinalSectors({}, std::nullopt, std::nullopt, evenLap(100.0), 100.0, 5.0);
    // 1.75 km lies between the samples at 1.7 km (34 s) and 1.8 km (36 s), hence 35 s. 3.5 km is
    // reached at 70 s, which leaves 35 s for sector 2 and 30 s for sector 3.
    EXPECT_NEAR(sectors[0], 35.0, 1e-9);
    EXPECT_NEAR(sectors[1], 35.0, 1e-9);
    EXPECT_NEAR(sectors[2], 30.0, 1e-9);
    EXPECT_TRUE(log.contains("F1 Sectors reconstructed from telemetry: S1=35.000s"));
}

TEST(F1FinalSectors, RejectsImplausibleReconstructions) {
    F1Session session;
    // Sector 1 would take 81 % of the lap.
    const auto lap = lapWith({0.0, 1.75, 3.5, 5.0}, {0.0, 81.0, 90.0, 95.0});
    EXPECT_EQ(session.calculateFinalSectors({}, std::nullopt, std::nullopt, lap, 100.0, 5.0),
              (std::array{0.0, 0.0, 0.0}));
    // A rejected lap must not reach the best sectors either, or zeros would stand as times that
    // can't be beaten.
    EXPECT_EQ(session.getBestSectors(), (std::array{kInf, kInf, kInf}));

    LogCapture log;
    F1Session noTrack({}, log.sink());
    // Each of the next three calls spoils one input: the track length, then the boundaries (the
    // first lies beyond the second), then the series (one distance without a time). They share one
    // log, which works because the messages differ.
    noTrack.calculateFinalSectors({}, std::nullopt, std::nullopt, evenLap(100.0), 100.0, 0.0);
    EXPECT_TRUE(log.contains("F1 Cannot reconstruct sectors: no track distance"));
    noTrack.calculateFinalSectors({}, 3.0, 2.0, evenLap(100.0), 100.0, 5.0);
    EXPECT_TRUE(log.contains("F1 Cannot reconstruct sectors: invalid boundaries"));
    noTrack.calculateFinalSectors({}, std::nullopt, std::nullopt, lapWith({1.0}, {}), 100.0, 5.0);
    EXPECT_TRUE(log.contains("F1 Cannot reconstruct sectors: insufficient telemetry data"));
}

// ------------------------------------------------------------------ lap completion

TEST(F1LapCompletion, TheFirstLapHasNoDeltaAndBecomesTheReference) {
    F1Session session;
    const std::array<double, 3> sectors{30.0, 31.0, 31.0};
    const auto result = session.onLapComplete(
        evenLap(92.0),
        {.adapterSectors = sectors, .lapNumber = 2, .bestLapTime = 0.0, .lapTime = 92.0, .trackLength = 5.0});
    // With nothing to compare against, the result reports a plain 0.0, unlike calculateDelta,
    // which returns no value.
    EXPECT_EQ(result.delta, 0.0);
    EXPECT_FALSE(result.isOutLap);
    EXPECT_EQ(result.finalSectors, sectors);
    EXPECT_EQ(result.bestSectors, sectors);
    EXPECT_EQ(session.bestLapReference().lapTime, 92.0);
    EXPECT_EQ(session.lastLapReference().lastLapTime, 92.0);
    EXPECT_EQ(session.sector1SplitTime(), 0.0);
}

TEST(F1LapCompletion, AFasterLapReplacesTheBestReferenceAndASlowerOneDoesNot) {
    F1Session session;
    session.onLapComplete(evenLap(92.0), {.lapNumber = 2, .lapTime = 92.0, .trackLength = 5.0});
    auto result = session.onLapComplete(
        evenLap(91.0), {.lapNumber = 3, .bestLapTime = 92.0, .lapTime = 91.0, .trackLength = 5.0});
    // The delta is taken before the new lap becomes the reference: 91 - 92 = -1. In the other
    // order it would be 0.
    EXPECT_DOUBLE_EQ(result.delta, -1.0);
    EXPECT_EQ(session.bestLapReference().lapTime, 91.0);
    result = session.onLapComplete(evenLap(93.0), {.lapNumber = 4,
                                                   .bestLapTime = 91.0,
                                                   .lastLapTime = 91.0,
                                                   .lapTime = 93.0,
                                                   .trackLength = 5.0,
                                                   .useLastLapReference = true});
    // 93 - 91 = 2, against the lap before. Afterwards the last-lap reference moves on to 93
    // although the lap was slower; only the best reference stays.
    EXPECT_DOUBLE_EQ(result.delta, 2.0);
    EXPECT_EQ(session.bestLapReference().lapTime, 91.0);
    EXPECT_EQ(session.lastLapReference().lapTime, 93.0);
}

TEST(F1LapCompletion, AnOutLapLowersNeitherTheReferenceNorTheBestSectors) {
    F1Session session;
    const std::array<double, 3> first{31.0, 31.0, 30.0};
    session.onLapComplete(evenLap(92.0),
                          {.adapterSectors = first, .lapNumber = 2, .lapTime = 92.0, .trackLength = 5.0});
    // At 80 s this lap would beat the 92 s reference, so only its being an out lap can keep it
    // out.
    auto outLap = evenLap(80.0);
    outLap.fuelSamples = {40.0, 40.0}; // no fuel used
    const std::array<double, 3> sectors{20.0, 30.0, 30.0};
    // Zeros in controllerBestSectors mean "no time yet". Taken as times they would win each
    // minimum, yet the best sectors below remain those of the first lap.
    const auto result = session.onLapComplete(outLap, {.adapterSectors = sectors,
                                                       .controllerBestSectors = {0.0, 0.0, 0.0},
                                                       .lapNumber = 3,
                                                       .bestLapTime = 92.0,
                                                       .lapTime = 80.0,
                                                       .trackLength = 5.0});
    EXPECT_TRUE(result.isOutLap);
    EXPECT_EQ(result.finalSectors, sectors); // the lap keeps its own sectors
    EXPECT_EQ(session.bestLapReference().lapTime, 92.0);
    EXPECT_EQ(session.getBestSectors(), first);
    EXPECT_EQ(result.bestSectors, first);

    // The next lap that used fuel counts again.
    const auto flying = session.onLapComplete(evenLap(80.0), {.adapterSectors = sectors,
                                                              .controllerBestSectors = first,
                                                              .lapNumber = 4,
                                                              .bestLapTime = 92.0,
                                                              .lapTime = 80.0,
                                                              .trackLength = 5.0});
    EXPECT_FALSE(flying.isOutLap);
    // Best sectors are kept one by one: 20 beats 31, 30 beats 31, and the third stays at 30.
    EXPECT_EQ(session.getBestSectors(), (std::array{20.0, 30.0, 30.0}));
    EXPECT_EQ(flying.bestSectors, (std::array{20.0, 30.0, 30.0}));

    // A session reset drops what lap resets keep: the best sectors go back to infinity and the
    // reference lap is emptied.
    session.resetSession();
    EXPECT_EQ(session.getBestSectors(), (std::array{kInf, kInf, kInf}));
    EXPECT_TRUE(session.bestLapReference().distanceSamples.empty());
}

TEST(F1LapCompletion, WithFuelUseOffNoLapIsAnOutLap) {
    F1Session session;
    // Flat fuel, as in the out lap above, but here no earlier lap used any. A constant level then
    // says nothing about the lap, and treating it as an out lap would block each new reference.
    auto still = [](double lapTime) {
        auto lap = evenLap(lapTime);
        lap.fuelSamples = {40.0, 40.0};
        return lap;
    };
    session.onLapComplete(still(92.0), {.lapNumber = 2, .lapTime = 92.0, .trackLength = 5.0});
    const auto result = session.onLapComplete(
        still(91.0), {.lapNumber = 3, .bestLapTime = 92.0, .lapTime = 91.0, .trackLength = 5.0});
    EXPECT_FALSE(result.isOutLap);
    EXPECT_EQ(session.bestLapReference().lapTime, 91.0); // the reference does not freeze
}

// ------------------------------------------------------------------ stop

TEST(F1StopRecording, RecomputesTheThirdSectorFromTheLapTime) {
    // The session is const: onStopRecording works from its arguments and leaves splits and
    // references as they are.
    const F1Session session;
    model::LapTelemetry lap;
    lap.lapTime = 92.0;
    // A first sector of 0.0 makes the whole adapter set unusable, so the current sectors are taken
    // instead.
    const std::vector<double> unusable{0.0, 31.0, 30.0};

    std::vector<double> current{30.0, 31.0, 30.9};
    StopRecordingResult r =
        session.onStopRecording(lap, {.adapterSectors = unusable, .currentSectors = current});
    EXPECT_EQ(r.lapTime, 92.0);
    // The third sector is the lap time less the first two, 92 - 30 - 31 = 31.0, and replaces the
    // 30.9 passed in. sectorsRecalculated stays false all the same.
    EXPECT_EQ(r.sectors, (std::array{30.0, 31.0, 31.0}));
    EXPECT_FALSE(r.sectorsRecalculated);

    // Only 0.0005 s away from the computed 31.0, so the given value is kept; the 0.1 s gap above
    // was large enough to replace it.
    current[2] = 30.9995;
    r = session.onStopRecording(lap, {.currentSectors = current});
    EXPECT_EQ(r.sectors[2], 30.9995);

    const std::vector<double> adapter{29.0, 30.0, 33.0};
    r = session.onStopRecording(lap, {.adapterSectors = adapter,
                                      .currentSectors = current,
                                      .hasGameLastLapTime = true,
                                      .gameLastLapTime = 93.0});
    // The game's own last lap time goes before lap.lapTime, and complete adapter sectors before
    // the current ones. The third sector follows the chosen time: 93 - 29 - 30 = 34.
    EXPECT_EQ(r.lapTime, 93.0);
    EXPECT_EQ(r.sectors, (std::array{29.0, 30.0, 34.0}));

    r = session.onStopRecording(lap, {.snapshotLapTime = 90.0, .useSnapshot = true});
    EXPECT_EQ(r.lapTime, 90.0);
    // No sectors were given, so the first two are zero and the whole snapshot time of 90 s falls
    // to the third.
    EXPECT_EQ(r.sectors, (std::array{0.0, 0.0, 90.0}));
}

} // namespace
} // namespace halvex::telemetry
