/*
 * Feeds built datagrams to an OverlayTracker and checks the state it carries from one to the next:
 * laps, sectors, fuel, resets, smoothing, timed holds, plan requests and radar. The fixture owns
 * the clock: feed moves it by 16 ms and hands over one datagram, wait moves it without data, and
 * nothing sleeps, so time limits are exact sums of these steps. Plan requests are recorded instead
 * of computed, and a test answers them itself. A game's first datagram resets the session, so the
 * order of feeds is part of what each test says.
 */
#include "overlay/overlay_tracker.h"
#include "overlay_frames.h"
#include "support/recording_crash_reporter.h"
#include "support/strategy_stints.h"

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::overlay {
namespace {

using test_support::stint;

using namespace std::chrono_literals;
using model::GameId;
using model::TireType;
using testing::Frame;

class OverlayTrackerTest : public ::testing::Test {
protected:
    // Feeds one frame 16 ms after the previous one; its race-on answer.
    bool feed(const Frame& f) {
        // Timers that are due run before the datagram, so a hold that ends now is over when the
        // datagram is handled. The race-on answer is stored only afterwards, because processing
        // depends on the earlier value: a race-off datagram is dropped only while the race still
        // counts as on.
        now += 16ms;
        tracker.runDue(now);
        const bool on = tracker.processDataPacket(testing::datagram(f), now);
        tracker.setRaceOn(on);
        return on;
    }
    void wait(std::chrono::milliseconds d) {
        now += d;
        tracker.runDue(now);
    }
    const OverlayState& state() const { return tracker.state(); }
    // The first datagram of a game resets everything: the tests start after it.
    void start(GameId game) { feed(Frame{.game = game}); }
    // A race with a length and a starting tyre chosen.
    OverlayState& startRace(GameId game) {
        // The datagram has to come first, since its reset would wipe the tyre and the length. The
        // reference returned is the tracker's own state, so a test can go on changing it between
        // feeds.
        start(game);
        auto& s = tracker.mutableState();
        s.startingTire = TireType::Medium;
        s.totalLaps = 20;
        return s;
    }

    // Drives a lap from `lap` into `lap + 1` with the given last lap time and sectors.
    void completeLap(Frame f, int lap, double lastLap, std::array<double, 3> sectors) {
        // Two datagrams make a completion: one in sector 3 of the old lap, then one with the next
        // lap number that carries the finished lap's time and sectors. The second still reports
        // sector 3. The frame is a copy, so the caller's own is unchanged, and the clock moves by
        // 32 ms.
        f.lap = lap;
        f.sector = 3;
        feed(f);
        f.lap = lap + 1;
        f.lastLap = lastLap;
        f.sectors = sectors;
        feed(f);
    }

    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    // Both lists are filled by the requestPlan callback, which captures this. They are declared
    // before the tracker so that they are built first and destroyed last. Entry i of one belongs
    // to entry i of the other, which lets a test answer a request with the right or a wrong
    // generation.
    std::vector<strategy::LiveStrategyInput> planRequests;
    std::vector<std::uint64_t> planGenerations;
    OverlayTracker tracker{{.reporter = reporter,
                            .requestPlan =
                                [this](strategy::LiveStrategyInput input, std::uint64_t generation) {
                                    planRequests.push_back(std::move(input));
                                    planGenerations.push_back(generation);
                                },
                            .raceStarted = {},
                            .preRaceInputs = {}}};
    OverlayTime now{std::chrono::hours(1)};
};

TEST_F(OverlayTrackerTest, LiveValuesAndGearText) {
    // Gear 0 is reverse and 11 is neutral; 5 is shown as its own number. gearNumber keeps the raw
    // value in each case.
    const std::pair<int, const char*> gears[] = {{0, "R"}, {11, "N"}, {5, "5"}};
    for (const auto& [gear, text] : gears) {
        feed(Frame{.gear = gear});
        EXPECT_EQ(state().gear, text);
        EXPECT_EQ(state().gearNumber, gear);
    }
    // Speed is kept without its sign.
    feed(Frame{.speed = -37.5});
    EXPECT_EQ(state().speed, 37.5);
    EXPECT_TRUE(reporter->messages().empty());
}

// Both wrong lengths answer false although a good datagram came just before, so a caller that
// passes the answer to setRaceOn ends the race.
TEST_F(OverlayTrackerTest, RefusedLengthIsRaceOff) {
    feed(Frame{});
    auto bytes = testing::datagram(Frame{});
    bytes.resize(313);
    EXPECT_FALSE(tracker.processDataPacket(bytes, now));
    bytes.resize(530);
    EXPECT_FALSE(tracker.processDataPacket(bytes, now));
}

// The first race-off datagram only ends the race: its track 531 and car 101 are not taken. feed
// then stores race off, so the next one goes through in full and car 101 arrives.
TEST_F(OverlayTrackerTest, RaceOffRuleDropsOneDatagram) {
    feed(Frame{.track = 530, .car = 100});
    ASSERT_TRUE(tracker.raceOn());
    EXPECT_FALSE(feed(Frame{.raceOn = false, .fuel = 0.25, .track = 531, .car = 101}));
    EXPECT_EQ(state().trackOrdinal, 530);
    EXPECT_EQ(state().carOrdinal, 100);
    EXPECT_FALSE(tracker.raceOn());
    // Processed in full once the race is already off.
    EXPECT_FALSE(feed(Frame{.raceOn = false, .track = 530, .car = 101}));
    EXPECT_EQ(state().carOrdinal, 101);
}

// from is the lap number the datagrams carry while the lap is driven, completed the number it is
// stored under.
struct NumberingCase {
    GameId game;
    int from;
    int completed;
};

class OverlayLapNumbering : public OverlayTrackerTest, public ::testing::WithParamInterface<NumberingCase> {};

// Completion hangs on the change of lap number, not on the last lap time being present, or the
// repeated datagram would store the lap twice.
TEST_P(OverlayLapNumbering, CompletedLapNumberPerGame) {
    const auto c = GetParam();
    completeLap(Frame{.game = c.game}, c.from, 92.5, {30.0, 31.0, 31.5});
    ASSERT_EQ(state().laps.size(), 1u);
    EXPECT_EQ(state().laps[0].lapNumber, c.completed);
    EXPECT_EQ(state().laps[0].lapTime, 92.5);
    // The same new lap again adds nothing.
    feed(Frame{.game = c.game, .lap = c.from + 1, .lastLap = 92.5});
    EXPECT_EQ(state().laps.size(), 1u);
}

// The forzaMotorsport and projectMotorRacing numbers are stored one higher, 3 as 4 and 0 as 1,
// while f125 laps keep the number that was sent.
INSTANTIATE_TEST_SUITE_P(
    Table, OverlayLapNumbering,
    ::testing::Values(NumberingCase{GameId::forzaMotorsport, 3, 4}, NumberingCase{GameId::f125, 3, 3},
                      NumberingCase{GameId::f125, 1, 1}, NumberingCase{GameId::projectMotorRacing, 0, 1}),
    [](const auto& p) {
        return std::string(model::enumName(p.param.game)) + "From" + std::to_string(p.param.from);
    });

// The lap number changes, but a last lap time of 0 means there is no result: nothing is stored and
// no hold begins.
TEST_F(OverlayTrackerTest, NoCompletionWithoutALapTime) {
    completeLap(Frame{}, 3, 0.0, {30.0, 31.0, 31.5});
    EXPECT_TRUE(state().laps.empty());
    EXPECT_FALSE(state().showingCompletedLap);
}

// reported are the sectors in the datagram that completes the lap, kept what the tracker makes of
// them together with the lap time.
struct SectorCase {
    std::array<double, 3> reported;
    double lapTime;
    std::array<double, 3> kept;
};

// Names are matched to the table by position, so a new row needs its name at the same place here;
// at() throws when there is none.
std::string sectorCaseName(const ::testing::TestParamInfo<SectorCase>& p) {
    static const std::array<const char*, 4> names{"ThirdDerived", "SecondTooShort", "AllGiven", "NoneValid"};
    return names.at(p.index);
}

class OverlayCompletedSectors : public OverlayTrackerTest,
                                public ::testing::WithParamInterface<SectorCase> {};

// The tolerance is there because a derived sector is a difference of decimals that binary numbers
// do not hold exactly.
TEST_P(OverlayCompletedSectors, MissingThirdSectorIsTheRest) {
    const auto c = GetParam();
    completeLap(Frame{.game = GameId::forzaHorizon5}, 2, c.lapTime, c.reported);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(state().completedLapSectors[i], c.kept[i], 1e-9) << i;
    }
}

// A missing third sector is the rest of the lap: 95.0 - 30.1 - 31.2 = 33.7. A second sector of
// only 3.0 is kept but not trusted for that sum, so the third stays 0. A third sector that was
// sent stands even when the three add up to 90.3 and not 95. When all three are too short, all
// become 0.
INSTANTIATE_TEST_SUITE_P(Table, OverlayCompletedSectors,
                         ::testing::Values(SectorCase{{30.1, 31.2, 0.0}, 95.0, {30.1, 31.2, 33.7}},
                                           SectorCase{{30.1, 3.0, 0.0}, 95.0, {30.1, 3.0, 0.0}},
                                           SectorCase{{30.1, 31.2, 29.0}, 95.0, {30.1, 31.2, 29.0}},
                                           SectorCase{{1.0, 2.0, 3.0}, 95.0, {0.0, 0.0, 0.0}}),
                         sectorCaseName);

TEST_F(OverlayTrackerTest, KeepsTheLast500Laps) {
    Frame f{.game = GameId::forzaHorizon5};
    // A new lap number with a lap time is enough to complete a lap, so laps may follow 16 ms
    // apart; the clock plays no part in it. The stored numbers do not shift with the position in
    // the list: the front entry is lap 2.
    for (int lap = 1; lap <= 501; ++lap) {
        f.lap = lap;
        f.lastLap = 90.0 + lap * 0.001;
        feed(f);
    }
    ASSERT_EQ(state().laps.size(), 500u);
    EXPECT_EQ(state().laps.front().lapNumber, 2);
    EXPECT_EQ(state().laps.back().lapNumber, 501);
}

TEST_F(OverlayTrackerTest, FuelLapsLeftAndRivalsMode) {
    // The game's first datagram resets the session; its fuel is still a sample.
    Frame f{.game = GameId::forzaHorizon5, .lap = 2, .fuel = 0.45};
    feed(f);
    f.fuel = 0.42;
    // Samples are taken at most every 50 ms. Without this wait the next datagram would come too
    // early for its 0.42 to be sampled.
    wait(100ms);
    feed(f);
    f.lap = 3;
    f.lastLap = 90.0;
    feed(f);
    EXPECT_NEAR(state().fuelPerLap, 0.03, 1e-12);
    EXPECT_EQ(state().fuelLapsLeft, 14);
    EXPECT_FALSE(state().rivalsMode);

    // No fuel used over a lap: rivals mode, fuel laps unknown (not "none left").
    wait(100ms);
    // Lap 3 begins and ends at 0.42, so the use per lap is zero and there is nothing to divide by.
    feed(f);
    f.lap = 4;
    f.lastLap = 90.5;
    feed(f);
    EXPECT_TRUE(state().rivalsMode);
    EXPECT_EQ(state().fuelLapsLeft, -1);
}

TEST_F(OverlayTrackerTest, FuelRiseAtTheLapChangeIsAPitLapWithoutReplan) {
    startRace(GameId::forzaHorizon5);
    // Fuel rising from 0.40 to 0.95 is enough to mark the lap as a pit lap. No plan is requested,
    // although length and tyre are set just as in the next test, where one is.
    Frame f{.game = GameId::forzaHorizon5, .lap = 3, .fuel = 0.40, .wearPerLap = 2.0};
    feed(f);
    f.lap = 4;
    f.lastLap = 110.0;
    f.fuel = 0.95; // refuelled
    feed(f);
    ASSERT_EQ(state().laps.size(), 1u);
    EXPECT_TRUE(state().laps[0].isPitLap);
    EXPECT_TRUE(state().pitStopDetected);
    EXPECT_TRUE(planRequests.empty());
}

TEST_F(OverlayTrackerTest, ReplanAfterLapThreeAndStaleAnswersIgnored) {
    startRace(GameId::forzaHorizon5);
    Frame f{.game = GameId::forzaHorizon5, .lap = 3, .fuel = 0.80, .wearPerLap = 2.0};
    feed(f);
    // The drop from 0.80 to 0.77 gives the lap a fuel use, and the wait lets it be sampled before
    // the lap ends.
    f.fuel = 0.77;
    wait(100ms);
    feed(f);
    f.lap = 4;
    f.lastLap = 90.0;
    feed(f);
    ASSERT_EQ(planRequests.size(), 1u);
    EXPECT_EQ(planRequests[0].currentLap, 4);
    EXPECT_EQ(planRequests[0].totalLaps, 20);
    EXPECT_EQ(planRequests[0].fittedCompound, TireType::Medium);
    EXPECT_EQ(planRequests[0].currentStint.laps, 4);

    const strategy::Plan plan{stint(TireType::Medium, 10, 10), stint(TireType::Hard, 10)};
    // The generation ties an answer to its request. One that carries another number is dropped
    // whole, and the strategy stays empty until the matching one arrives.
    tracker.applyPlan({plan}, planGenerations[0] + 1); // not the request's
    EXPECT_TRUE(state().strategy.empty());
    tracker.applyPlan({plan}, planGenerations[0]);
    EXPECT_EQ(state().strategy, plan);
    EXPECT_EQ(state().stintLapsLeft, 10 - 4 - 2); // on lap 4 now
}

TEST_F(OverlayTrackerTest, DeltaSmoothingIgnoresJumps) {
    Frame f{.game = GameId::forzaHorizon5, .delta = 0.10, .sector = 2};
    feed(f);
    f.sector = 1; // a new lap in sector terms: 10 datagrams copy the delta
    for (int i = 0; i < 10; ++i) {
        feed(f);
    }
    // The warm-up has to be used up exactly here: a datagram still inside it would show 0.12 as it
    // is and not smoothed.
    ASSERT_EQ(state().deltaWarmupPackets, 0);
    // Each datagram moves the shown delta by 0.3 of the difference: 0.100 + 0.3 * 0.020 = 0.106.
    // The jump to 3.50 is ignored and leaves 0.106 as the base, so 0.15 then gives 0.106 + 0.3 *
    // 0.044 = 0.1192.
    const double series[] = {0.10, 0.12, 3.50, 0.15};
    const double shown[] = {0.100, 0.106, 0.106, 0.1192};
    for (std::size_t i = 0; i < 4; ++i) {
        f.delta = series[i];
        feed(f);
        EXPECT_NEAR(state().liveDelta, shown[i], 1e-9) << i;
    }
}

TEST_F(OverlayTrackerTest, DeltaHoldAfterACompletion) {
    Frame f{.game = GameId::forzaHorizon5, .lap = 2, .delta = 0.25, .sector = 3};
    feed(f);
    f.lap = 3;
    f.lastLap = 91.0;
    f.delta = -0.40; // the delta of the moment of completion
    feed(f);
    ASSERT_TRUE(state().lapDeltaHold);
    f.delta = 1.5;
    f.sector = 3; // the game still reports the old sector
    // The first sector of the new lap would end the delta hold early, so the frame stays in sector
    // 3. With this second, the 16 ms of the next feed and the 4 s below, the clock passes the 5 s
    // of the hold.
    wait(1s);
    feed(f);
    EXPECT_EQ(state().liveDelta, -0.40);
    EXPECT_TRUE(state().showingCompletedLap);
    wait(4s);
    EXPECT_FALSE(state().showingCompletedLap);
    EXPECT_FALSE(state().lapDeltaHold);
    // Then 10 datagrams copy the datagram's delta.
    for (int i = 0; i < 10; ++i) {
        // Growing steps tell copying from smoothing: on the second datagram a smoothed delta would
        // stand at 0.015 and not at 0.05.
        f.delta = 0.05 * i;
        feed(f);
        EXPECT_EQ(state().liveDelta, 0.05 * i);
    }
}

TEST_F(OverlayTrackerTest, NewLapsFirstSectorEndsTheDeltaHold) {
    Frame f{.game = GameId::forzaHorizon5, .lap = 2, .sector = 3};
    feed(f);
    f.lap = 3;
    f.lastLap = 91.0;
    f.delta = -0.40;
    feed(f);
    ASSERT_TRUE(state().lapDeltaHold);
    f.sector = 1;
    f.delta = 0.2;
    // The datagram that reports sector 1 both ends the hold and has its own delta shown. 0.2 is
    // taken as it is, not blended with the held -0.40.
    feed(f);
    EXPECT_FALSE(state().lapDeltaHold);
    EXPECT_EQ(state().liveDelta, 0.2);
}

TEST_F(OverlayTrackerTest, AnEarlierHoldDoesNotEndALaterOne) {
    Frame f{.game = GameId::forzaHorizon5, .lap = 2, .sector = 3};
    feed(f);
    f.lap = 3;
    f.lastLap = 91.0;
    feed(f);
    // The second completion comes 3.016 s after the first. The 2 s wait passes the end of the
    // first hold, which must leave the newer one alone; the last wait ends exactly 5 s after the
    // second, and a timer due at that very time runs.
    wait(3s);
    f.lap = 4;
    f.lastLap = 3.2; // a second completion within 5 s
    feed(f);
    wait(2s); // the first hold's time
    EXPECT_TRUE(state().showingCompletedLap);
    wait(3s);
    EXPECT_FALSE(state().showingCompletedLap);
}

TEST_F(OverlayTrackerTest, AHoldDoesNotReachANewSession) {
    Frame f{.game = GameId::forzaHorizon5, .lap = 2, .sector = 3};
    feed(f);
    f.lap = 3;
    f.lastLap = 91.0;
    f.sectors = {30.0, 30.0, 31.0};
    feed(f);
    feed(Frame{.game = GameId::f125, .lap = 1}); // another game: full reset
    EXPECT_FALSE(state().showingCompletedLap);
    EXPECT_TRUE(state().laps.empty());
    auto& s = tracker.mutableState();
    // These values are planted as a trace: if the old hold's end still ran in the new session, the
    // 6 s wait would let it show up in lastLapSectors.
    s.completedLapSectors = {1.0, 2.0, 3.0};
    wait(6s);
    EXPECT_EQ(state().lastLapSectors, (SectorList{0.0, 0.0, 0.0})); // the old hold's end did not run
}

// A negative distance means behind the start line. At 3.0 the new track number is held back, and
// both the old number and its laps stay; the session is cleared only once the distance falls below
// zero.
TEST_F(OverlayTrackerTest, TrackChangeWaitsForTheLine) {
    Frame f{.game = GameId::forzaHorizon5, .lap = 2, .distance = 3.0, .track = 530};
    feed(f);
    f.lap = 3;
    f.lastLap = 90.0;
    feed(f);
    ASSERT_EQ(state().laps.size(), 1u);
    f.track = 600;
    feed(f);
    EXPECT_EQ(state().trackOrdinal, 530);
    EXPECT_EQ(state().laps.size(), 1u);
    f.distance = -0.01;
    feed(f);
    EXPECT_TRUE(state().laps.empty());
}

TEST_F(OverlayTrackerTest, AfterATimeOutANewTrackIsTakenWithoutReset) {
    Frame f{.game = GameId::forzaHorizon5, .lap = 2, .distance = 3.0, .track = 530};
    feed(f);
    f.lap = 3;
    f.lastLap = 90.0;
    feed(f);
    // This is what sets the case apart from the test before it: with a time-out marked, track 600
    // is taken at once at 3.0 and the laps stay. The mark itself outlives that datagram.
    tracker.markStreamTimedOut();
    f.track = 600;
    feed(f);
    EXPECT_EQ(state().trackOrdinal, 600);
    EXPECT_EQ(state().laps.size(), 1u);
    EXPECT_TRUE(state().streamTimedOut);
    f.distance = -0.5;
    feed(f); // behind the line on a valid, unchanged track: the time-out is over
    EXPECT_FALSE(state().streamTimedOut);
}

TEST_F(OverlayTrackerTest, F1RestartWithHistoryResets) {
    Frame f{.game = GameId::f125, .lap = 1, .distance = 2.0};
    feed(f);
    f.lap = 2;
    f.lastLap = 90.0;
    feed(f);
    ASSERT_EQ(state().laps.size(), 1u);
    // The restart shows as lap 1 at a negative distance while laps are stored. The track is the
    // same, so it is not the track rule that clears them.
    feed(Frame{.game = GameId::f125, .lap = 1, .distance = -0.2});
    EXPECT_TRUE(state().laps.empty());
}

TEST_F(OverlayTrackerTest, LapCountBackResets) {
    Frame f{.game = GameId::forzaMotorsport, .lap = 3, .distance = 5.0};
    feed(f);
    f.lap = 4;
    f.lastLap = 90.0;
    feed(f);
    ASSERT_FALSE(state().laps.empty());
    // Here the count falls from 4 to 1 with the car just behind the line, and the laps of the
    // earlier run must not mix with the new one.
    feed(Frame{.game = GameId::forzaMotorsport, .lap = 1, .distance = -0.1});
    EXPECT_TRUE(state().laps.empty());
}

TEST_F(OverlayTrackerTest, BestSectorsDuringTheLapOnlyOnForzaMotorsport) {
    // Being in sector 2 means sector 1 is finished, so on forzaMotorsport its 31.0 counts as a
    // best at once, before the lap is complete.
    Frame fm{.game = GameId::forzaMotorsport, .lap = 1, .sector = 2, .sectors = {31.0, 0.0, 0.0}};
    feed(fm);
    EXPECT_EQ(state().sessionBestSectors[0], 31.0);
    EXPECT_EQ(state().bestSectors[0], 31.0);

    // A fresh tracker keeps the 31.0 above out of this half of the test. With the same sectors on
    // forzaHorizon5 the best stays 0.0 in the middle of the lap.
    OverlayTracker other{{.reporter = reporter, .requestPlan = {}, .raceStarted = {}, .preRaceInputs = {}}};
    const Frame fh{.game = GameId::forzaHorizon5, .lap = 1, .sector = 2, .sectors = {31.0, 0.0, 0.0}};
    other.processDataPacket(testing::datagram(fh), now);
    EXPECT_EQ(other.state().sessionBestSectors[0], 0.0);
}

TEST_F(OverlayTrackerTest, PreRaceInputsFollowTheStartLineAndTheStartSendsTheChoices) {
    std::vector<std::string> calls;
    // The calls are noted as words in one list, so the order between the two callbacks is checked
    // as well as their number.
    OverlayTracker grid{{.reporter = reporter,
                         .requestPlan = {},
                         .raceStarted = [&] { calls.push_back("race started"); },
                         .preRaceInputs = [&](bool behind) { calls.push_back(behind ? "arm" : "disarm"); }}};
    const auto feedGrid = [&](const Frame& f) { grid.processDataPacket(testing::datagram(f), now); };
    feedGrid(Frame{.raceOn = false, .distance = -0.3}); // behind the line, no race: nothing
    feedGrid(Frame{.distance = -0.2});
    feedGrid(Frame{.distance = -0.1});
    feedGrid(Frame{.distance = 0.0});
    feedGrid(Frame{.distance = 0.1});
    // preRaceInputs is told on each race-on datagram which side of the line the car is on, so its
    // receiver has to cope with repeats. The line itself, 0.0, no longer counts as behind.
    // raceStarted comes once, before the first disarm, while the choices are still in place to be
    // sent.
    EXPECT_EQ(calls, (std::vector<std::string>{"arm", "arm", "race started", "disarm", "disarm"}));
    // The race-off datagram at the top triggers no callback but is decoded, so it counts as well.
    EXPECT_EQ(grid.decodedDatagrams(), 5u);
    auto cut = testing::datagram(Frame{});
    cut.resize(300);
    grid.processDataPacket(cut, now);
    EXPECT_EQ(grid.decodedDatagrams(), 5u) << "a datagram that does not decode is not counted";
}

// The notice starts with the datagram that brings the new sector; 4400 ms later it is still up and
// at 4600 ms it is gone.
TEST_F(OverlayTrackerTest, SectorChangeShowsTheNoticeFor4500Ms) {
    feed(Frame{.sector = 1});
    feed(Frame{.sector = 2});
    EXPECT_TRUE(state().sectorJustFinished);
    wait(4400ms);
    EXPECT_TRUE(state().sectorJustFinished);
    wait(200ms);
    EXPECT_FALSE(state().sectorJustFinished);
}

TEST_F(OverlayTrackerTest, RadarMalformedSkipsTheRest) {
    Frame f{
        .game = GameId::projectMotorRacing,
        .lap = 2,
        .radar = {{.lateral = 1.0, .longitudinal = 2.0, .participantId = 5, .length = 4.0, .width = 2.0}}};
    feed(f);
    ASSERT_EQ(state().radarVehicles.size(), 1u);
    auto bytes = testing::datagram(Frame{.game = GameId::projectMotorRacing, .lap = 3, .lastLap = 90.0});
    // This byte spoils the radar part only, so the datagram still answers race on. The vehicles
    // and their smoothing are dropped rather than left stale, and lap 3 with its time of 90.0 is
    // not taken.
    bytes[290] = 11;
    EXPECT_TRUE(tracker.processDataPacket(bytes, now));
    EXPECT_TRUE(state().radarVehicles.empty());
    EXPECT_TRUE(state().radarSmoothing.empty());
    EXPECT_TRUE(state().laps.empty()); // the lap logic did not run
    EXPECT_EQ(state().lapNumber, 2);
}

TEST_F(OverlayTrackerTest, RadarSmoothingAcrossTheSeam) {
    Frame f{.game = GameId::projectMotorRacing,
            .radar = {{.lateral = 4.0,
                       .longitudinal = 8.0,
                       .relativeHeading = 3.1,
                       .participantId = 5,
                       .length = 4.0,
                       .width = 2.0},
                      {.lateral = 0.0,
                       .longitudinal = 0.0,
                       .isPlayer = true,
                       .participantId = 1,
                       .length = 4.0,
                       .width = 2.0}}};
    feed(f);
    // Each datagram moves a car a quarter of the way to its new place: x from 4 to 8 shows 5, y
    // from 8 to 4 shows 7.
    f.radar[0].lateral = 8.0;
    f.radar[0].longitudinal = 4.0;
    f.radar[0].relativeHeading = -3.1;
    f.radar[1].lateral = 0.5; // the player is never smoothed
    feed(f);
    ASSERT_EQ(state().radarVehicles.size(), 2u);
    const auto& car = state().radarVehicles[0];
    EXPECT_NEAR(car.x, 5.0, 1e-6);
    EXPECT_NEAR(car.y, 7.0, 1e-6);
    // From 3.1 to -3.1 the short way leads across pi and is only 0.083 long, a quarter of it
    // 0.0208. Without the added full turn the car would swing the long way round and show 1.55.
    const double step = 0.25 * (-3.1 - 3.1 + 2.0 * std::numbers::pi);
    EXPECT_NEAR(car.heading, static_cast<double>(3.1f) + step, 1e-5);
    EXPECT_NEAR(car.heading, 3.1208, 1e-3);
    EXPECT_NEAR(state().radarVehicles[1].x, 0.5, 1e-6);

    // Gone for one datagram: the smoothing starts again.
    f.radar.erase(f.radar.begin());
    feed(f);
    EXPECT_FALSE(state().radarSmoothing.contains(5));
    f.radar.insert(f.radar.begin(),
                   {.lateral = 9.0, .longitudinal = 1.0, .participantId = 5, .length = 4.0, .width = 2.0});
    feed(f);
    // Smoothing is kept by participantId and forgotten when the car is missing. Had it survived, x
    // would be 5 + (9 - 5) / 4 = 6 here.
    EXPECT_NEAR(state().radarVehicles[0].x, 9.0, 1e-6);

    // A count of 0 empties the radar and the smoothing.
    feed(Frame{.game = GameId::projectMotorRacing});
    EXPECT_TRUE(state().radarVehicles.empty());
    EXPECT_TRUE(state().radarSmoothing.empty());
}

TEST_F(OverlayTrackerTest, F1TailRaceLengthTyreAndTrackLength) {
    // The first f125 datagram resets the session, so the tail values under test are sent only
    // after it.
    start(GameId::f125);
    Frame f{.game = GameId::f125,
            .f1 = live::OverlayF1Values{.totalLaps = 50,
                                        .sessionType = 16,
                                        .visualTyreCompound = 7,
                                        .trackLengthMeters = 25'000.0,
                                        .pitStatus = 0}};
    feed(f);
    EXPECT_EQ(state().totalLaps, 50);
    EXPECT_EQ(state().startingTire, TireType::Medium);
    // 25 km is refused as a track length and leaves 0. The 5412 m sent next is accepted and stored
    // as 5.412 km.
    EXPECT_EQ(state().trackLengthKm, 0.0);
    f.f1->totalLaps = 30;
    f.f1->visualTyreCompound = 8;
    f.f1->trackLengthMeters = 5412.0;
    feed(f);
    EXPECT_EQ(state().totalLaps, 50); // only while at most 1
    EXPECT_EQ(state().startingTire, TireType::Medium);
    EXPECT_DOUBLE_EQ(state().trackLengthKm, 5.412);

    // The first tracker already has a length and a tyre, so only a new one can show that
    // sessionType 10 takes neither: the 30 laps sent leave the total at 1.
    OverlayTracker practice{
        {.reporter = reporter, .requestPlan = {}, .raceStarted = {}, .preRaceInputs = {}}};
    f.f1->sessionType = 10;
    f.f1->visualTyreCompound = 8;
    practice.processDataPacket(testing::datagram(f), now);
    EXPECT_EQ(practice.state().totalLaps, 1);
    EXPECT_FALSE(practice.state().startingTire.has_value());
}

TEST_F(OverlayTrackerTest, F1TyreChangeAppliedWhenLeavingThePits) {
    auto& s = startRace(GameId::f125);
    s.strategy = {stint(TireType::Medium, 10, 10), stint(TireType::Hard, 10)};
    Frame f{.game = GameId::f125,
            .lap = 5,
            .wear = {20.0, 20.0, 20.0, 20.0},
            .f1 = live::OverlayF1Values{.totalLaps = 20, .sessionType = 16, .pitStatus = 0}};
    feed(f);
    f.lap = 6;
    f.lastLap = 90.0;
    feed(f);
    f.lap = 6;
    f.f1->pitStatus = 2;
    // Wear falling from 20.0 to 0.5 is the sign of a new set of tyres.
    f.wear = {0.5, 0.5, 0.5, 0.5};
    feed(f);
    f.lap = 7;
    f.lastLap = 110.0;
    feed(f); // new tyres seen at the lap end, still in the pits
    EXPECT_TRUE(state().pendingTireChange);
    EXPECT_TRUE(state().stints.empty());
    // The change noticed at the lap end is only marked as pending. The stint is written when
    // pitStatus returns to 0, and clearing the mark then keeps later datagrams from adding the
    // same stint again.
    f.f1->pitStatus = 0;
    feed(f);
    EXPECT_FALSE(state().pendingTireChange);
    ASSERT_EQ(state().stints.size(), 1u);
    EXPECT_EQ(state().stints[0].pitLap, 7);
    feed(f);
    EXPECT_EQ(state().stints.size(), 1u); // once
}

TEST_F(OverlayTrackerTest, PeakPowerAndSamplesEvery50Ms) {
    feed(Frame{.rpm = 6000.0, .power = 300.0});
    // More rpm with less power must not move the peak: the stored rpm belongs to the highest
    // power, not to the highest rpm.
    feed(Frame{.rpm = 7000.0, .power = 250.0});
    EXPECT_EQ(state().peakPower, 300.0);
    EXPECT_EQ(state().rpmAtPeakPower, 6000.0);
    feed(Frame{.rpm = 7200.0, .power = 320.0});
    EXPECT_EQ(state().rpmAtPeakPower, 7200.0);

    // 50 ms and the 16 ms of the next feed exceed the interval, so that feed surely takes a sample
    // and becomes the zero point for the counts below.
    wait(50ms);
    feed(Frame{});
    const auto before = state().currentLapTelemetry.fuelSamples.size();
    feed(Frame{});
    feed(Frame{}); // 16 and 32 ms later
    EXPECT_EQ(state().currentLapTelemetry.fuelSamples.size(), before);
    wait(2ms);
    feed(Frame{}); // 50 ms after the last sample
    EXPECT_EQ(state().currentLapTelemetry.fuelSamples.size(), before + 1);
}

TEST_F(OverlayTrackerTest, NewGameResetsAtItsFirstDatagram) {
    completeLap(Frame{.game = GameId::forzaMotorsport}, 2, 90.0, {30.0, 30.0, 30.0});
    ASSERT_FALSE(state().laps.empty());
    // A different gameId is enough for a full reset, best lap time included, and the same datagram
    // already puts the new game in place.
    feed(Frame{.game = GameId::projectMotorRacing, .lap = 2});
    EXPECT_TRUE(state().laps.empty());
    EXPECT_EQ(state().bestLapTime, 0.0);
    EXPECT_EQ(state().gameId, GameId::projectMotorRacing);
}

} // namespace
} // namespace halvex::overlay
