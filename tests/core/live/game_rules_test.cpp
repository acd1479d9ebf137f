#include "live/f1_live_rules.h"
#include "live/forza_live_rules.h"
#include "live/game_rules_set.h"
#include "live/lmu_live_rules.h"
#include "live/pmr_live_rules.h"
#include "support/fake_telemetry_adapter.h"
#include "support/forza_datagram.h"
#include "support/manual_live_timers.h"
#include "support/recording_crash_reporter.h"
#include "support/recording_source_ports.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace halvex::live {
namespace {

using model::GameId;
using telemetry::TelemetryFrame;
using ::testing::ElementsAre;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Every game's rules over recording neighbours; the core port logs each
// frame the handlers hand it as "core <lap number> <km>".
class GameRulesTest : public ::testing::Test {
protected:
    std::vector<std::string> lines;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    // One log for both core and recorder, so a test sees their calls in a single sequence. It has
    // to be declared before them because both are built from it.
    halvex::testing::CallLog calls;
    halvex::testing::RecordingLiveCore core{calls};
    halvex::testing::RecordingRecorder recorder{calls};
    halvex::testing::RecordingOverlay overlay;
    halvex::testing::FakeTelemetryAdapter pmrAdapter{GameId::projectMotorRacing};
    halvex::testing::FakeTelemetryAdapter f1Adapter{GameId::f125};
    test_support::ManualLiveTimers liveTimers;
    // Declared before the rules, which take it in their constructor; members are initialised in
    // declaration order. The tests then look each game's handler up here.
    GameRulesTable table;
    GameRulesSet rules{{.core = &core,
                        .recorder = &recorder,
                        .overlay = &overlay,
                        .pmr = &pmrAdapter,
                        .f1 = &f1Adapter,
                        .tracks = telemetry::catalogTrackLookup(),
                        .f1Catalogue = {},
                        .now = [] { return SourceTime{}; },
                        .log = [this](std::string_view l) { lines.emplace_back(l); },
                        .reporter = reporter,
                        .autoRecord = [this] { return autoRecord; },
                        .previousFrame = []() -> const telemetry::TelemetryFrame* { return nullptr; },
                        .makeTimer = liveTimers.factory()},
                       table};
    // The environment's lambda reads this through `this` at call time, so a test can change it
    // after the rules are built.
    bool autoRecord = false;
};

// One frame's input and the log entry it must produce. For example, Forza lap 2 at -0.25 km has to
// come out as "core 3 -0.25".
struct HandlerCase {
    std::string name;
    GameId game;
    std::int64_t lapNumber;
    double distanceTraveled;
    std::optional<double> lapDistance;
    std::string coreCall;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; a failure then shows the case's name instead of a dump of the struct.
void PrintTo(const HandlerCase& c, std::ostream* os) {
    *os << c.name;
}

class GameHandler : public GameRulesTest, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(GameHandler, HandsTheCoreTheGamesLapNumberAndDistance) {
    const auto& c = GetParam();
    TelemetryFrame frame;
    frame.gameId = c.game;
    frame.lapNumber = c.lapNumber;
    frame.distanceTraveled = c.distanceTraveled;
    frame.lapDistance = c.lapDistance;
    // Some way into the session: an F1 25 car standing at the session's
    // start is an idle frame, which the handler drops before the core.
    frame.currentRaceTime = 12.0;
    // The raw packet is empty, so the expected lap number and distance can come only from the
    // frame's fields.
    table.rulesFor(c.game).processTelemetry(frame, {});
    // The core runs once; behind the line a Forza handler also asks the recorder.
    EXPECT_EQ(std::count_if(calls.calls.begin(), calls.calls.end(),
                            [](const std::string& call) { return call.starts_with("core "); }),
              1);
    EXPECT_THAT(calls.calls, ::testing::Contains(c.coreCall));
}

// Forza, Project Motor Racing and LMU add one to the lap number, so 2 becomes 3; F1 keeps the
// number but raises 0 to 1. Forza alone lets a negative distance through, since its automatic
// start depends on it. The F1 cases turn -1.0 and NaN into 0, and the PMR case does the same with
// infinity. LMU prefers the lap distance, 1.25 over 20.0, falls back to the travelled distance
// when there is none, and turns a lap distance of -0.5 into 0 instead of falling back to 20.
INSTANTIATE_TEST_SUITE_P(
    Games, GameHandler,
    ::testing::Values(
        HandlerCase{"forza_counts_from_one", GameId::forzaMotorsport, 0, 1.5, 0.7, "core 1 1.5"},
        HandlerCase{"forza_behind_the_line_stays_negative", GameId::forzaMotorsport, 2, -0.25, std::nullopt,
                    "core 3 -0.25"},
        HandlerCase{"horizon_as_forza", GameId::forzaHorizon5, 4, 12.5, std::nullopt, "core 5 12.5"},
        HandlerCase{"f1_lap_as_the_game_at_least_one", GameId::f125, 0, 2.5, 0.4, "core 1 2.5"},
        HandlerCase{"f1_lap_seven", GameId::f125, 7, 30.0, std::nullopt, "core 7 30"},
        HandlerCase{"f1_negative_distance", GameId::f125, 3, -1.0, std::nullopt, "core 3 0"},
        HandlerCase{"f1_nan_distance", GameId::f125, 3, kNaN, std::nullopt, "core 3 0"},
        HandlerCase{"pmr_counts_from_one", GameId::projectMotorRacing, 2, 8.5, 1.5, "core 3 8.5"},
        HandlerCase{"pmr_infinite_distance", GameId::projectMotorRacing, 2, kInf, std::nullopt, "core 3 0"},
        HandlerCase{"lmu_lap_distance_first", GameId::lmu, 1, 20.0, 1.25, "core 2 1.25"},
        HandlerCase{"lmu_distance_without_lap_distance", GameId::lmu, 1, 20.0, std::nullopt, "core 2 20"},
        HandlerCase{"lmu_negative_as_zero", GameId::lmu, 1, 20.0, -0.5, "core 2 0"}),
    [](const auto& p) { return p.param.name; });

TEST_F(GameRulesTest, RunningPlayStartsTheLapForForzaAndPmrOnly) {
    for (const GameId game : {GameId::f125, GameId::lmu}) {
        TelemetryFrame frame{.gameId = game, .isRaceOn = true};
        table.rulesFor(game).processTelemetry(frame, {});
        EXPECT_FALSE(core.liveState.lap.lapStarted) << model::enumName(game);
    }
    for (const GameId game : {GameId::forzaMotorsport, GameId::forzaHorizon5, GameId::projectMotorRacing}) {
        // The core is shared by all three passes and the previous one left the flag true, so
        // without this reset the check after the race-off frame would fail from the second game
        // on.
        core.liveState.lap.lapStarted = false;
        TelemetryFrame off{.gameId = game, .isRaceOn = false};
        table.rulesFor(game).processTelemetry(off, {});
        EXPECT_FALSE(core.liveState.lap.lapStarted) << model::enumName(game);
        TelemetryFrame on{.gameId = game, .isRaceOn = true};
        table.rulesFor(game).processTelemetry(on, {});
        EXPECT_TRUE(core.liveState.lap.lapStarted) << model::enumName(game);
    }
}

// Forza Motorsport's session splits the lap at thirds of the track; track 530
// is in the game's table with its length.
TEST_F(GameRulesTest, ForzaSessionGivesTheSectorSplits) {
    const double trackKm = telemetry::catalogTrackLookup().distanceOf(530, GameId::forzaMotorsport);
    // The positions below are fractions of this length, so the test stops here if the lookup gives
    // no usable one.
    ASSERT_GT(trackKm, 1.0);
    // The position goes into both the datagram, in metres, and the frame, in kilometres. The lap
    // time is set only in the datagram, so the splits checked below have to be read from the raw
    // bytes.
    auto send = [&](double km, float lapTime) {
        halvex::testing::ForzaDatagram d;
        d.trackOrdinal = 530;
        d.distanceTraveled = static_cast<float>(km * 1000.0);
        d.currentLap = lapTime;
        const auto bytes = halvex::testing::forzaMotorsportDatagram(d);
        TelemetryFrame frame{.gameId = GameId::forzaMotorsport, .distanceTraveled = km, .isRaceOn = true};
        rules.forzaMotorsport().processTelemetry(frame, bytes);
    };
    // A tenth of the track is still inside the first third, so no boundary has been crossed and
    // the split stays 0.
    send(0.1 * trackKm, 5.0f);
    EXPECT_EQ(core.liveState.delta.sector1Split, 0.0);
    // 0.4 is past one third: the lap time of the first frame seen in sector 2 becomes the first
    // split.
    send(0.4 * trackKm, 31.5f); // into sector 2
    EXPECT_EQ(core.liveState.delta.sector1Split, 31.5);
    EXPECT_EQ(core.liveState.delta.sector2Split, 0.0);
    // 0.7 is past two thirds. The second split is the lap time so far, 64.0, not the 32.5 spent in
    // sector 2, and the first split must survive the update.
    send(0.7 * trackKm, 64.0f); // into sector 3
    EXPECT_EQ(core.liveState.delta.sector1Split, 31.5);
    EXPECT_EQ(core.liveState.delta.sector2Split, 64.0);
    // One entry for each frame: past the line the recorder is not called, and setting splits
    // leaves no entry in the log.
    EXPECT_EQ(calls.calls.size(), 3u);
}

// The exact match also shows that a car at distance 0 causes no recorder call; the default lap
// number 0 reaches the core as 1.
TEST_F(GameRulesTest, HorizonDatagramsGiveNoSplits) {
    const auto bytes = halvex::testing::forzaHorizonDatagram();
    TelemetryFrame frame{.gameId = GameId::forzaHorizon5, .isRaceOn = true};
    rules.forzaHorizon().processTelemetry(frame, bytes);
    EXPECT_EQ(core.liveState.delta.sector1Split, 0.0);
    EXPECT_THAT(calls.calls, ElementsAre("core 1 0"));
}

// What held back both Forza games' automatic start at their last datagram.
struct ForzaHoldCase {
    std::string name;
    GameId game;
    bool autoRecord = true;
    bool recording = false;
    bool suppressed = false;
    bool runningPlay = true; // the handler gets the datagram
    double distanceKm = -0.05;
    AutoStartHold hold = AutoStartHold::none;
    bool starts = false;
};

void PrintTo(const ForzaHoldCase& c, std::ostream* os) {
    *os << c.name;
}

class ForzaAutoStartHold : public GameRulesTest, public ::testing::WithParamInterface<ForzaHoldCase> {};

TEST_P(ForzaAutoStartHold, IsTheFirstConditionOfTheStartThatFails) {
    const auto& c = GetParam();
    // These have to be in place before the first datagram, because the handler consults them as
    // each one arrives.
    autoRecord = c.autoRecord;
    recorder.recording = c.recording;
    recorder.suppressed = c.suppressed;
    GameRules& game = table.rulesFor(c.game);
    // What an earlier datagram held back gives way to the last one's.
    game.afterRaceOn({.gameId = c.game});
    // At 4 km past the line this datagram cannot start a recording. For a car otherwise ready it
    // leaves `waitingOnGrid` behind, which the next datagram has to replace.
    game.processTelemetry({.gameId = c.game, .distanceTraveled = 4.0, .isRaceOn = true}, {});
    // Drops the calls of the first datagram, so the count at the end covers the last one alone.
    calls.calls.clear();

    const TelemetryFrame frame{.gameId = c.game, .distanceTraveled = c.distanceKm, .isRaceOn = true};
    // This step comes first for a datagram, and without running play it is the only one. The hold
    // must then already be right after it: `raceNotOn`, `autoRecordOff`, or `none` while
    // recording.
    game.afterRaceOn(frame);
    if (c.runningPlay) {
        game.processTelemetry(frame, {});
    }
    EXPECT_EQ(game.autoStartHold(), c.hold);
    // An exact count, so a start issued twice for one datagram fails as well as a missing one.
    EXPECT_EQ(std::count(calls.calls.begin(), calls.calls.end(), "startRecording 1"), c.starts ? 1 : 0);
}

// Several cases fix the order in which conditions are tested. Without running play, a recording in
// progress still gives `none` and a switched-off setting still gives `autoRecordOff`, so both come
// before `raceNotOn`. A suppressed start at 2.0 km reports `waitingOnGrid`, so the position comes
// before the hold after a stop. Minus zero starts a recording while plain 0.0 waits: -0.0 < 0 is
// false in C++, so a simple comparison cannot tell them apart and the sign itself has to be
// examined.
INSTANTIATE_TEST_SUITE_P(
    Games, ForzaAutoStartHold,
    ::testing::Values(
        ForzaHoldCase{.name = "behind_the_line_starts", .game = GameId::forzaMotorsport, .starts = true},
        ForzaHoldCase{.name = "minus_zero_is_behind_the_line",
                      .game = GameId::forzaMotorsport,
                      .distanceKm = -0.0,
                      .starts = true},
        ForzaHoldCase{.name = "past_the_line_waits_for_the_grid",
                      .game = GameId::forzaMotorsport,
                      .distanceKm = 1.5,
                      .hold = AutoStartHold::waitingOnGrid},
        ForzaHoldCase{.name = "at_the_line_waits_for_the_grid",
                      .game = GameId::forzaMotorsport,
                      .distanceKm = 0.0,
                      .hold = AutoStartHold::waitingOnGrid},
        ForzaHoldCase{.name = "held_after_a_stop",
                      .game = GameId::forzaMotorsport,
                      .suppressed = true,
                      .hold = AutoStartHold::heldAfterStop},
        ForzaHoldCase{.name = "the_grid_before_the_hold",
                      .game = GameId::forzaMotorsport,
                      .suppressed = true,
                      .distanceKm = 2.0,
                      .hold = AutoStartHold::waitingOnGrid},
        ForzaHoldCase{.name = "switched_off",
                      .game = GameId::forzaMotorsport,
                      .autoRecord = false,
                      .hold = AutoStartHold::autoRecordOff},
        ForzaHoldCase{.name = "switched_off_without_running_play",
                      .game = GameId::forzaMotorsport,
                      .autoRecord = false,
                      .runningPlay = false,
                      .hold = AutoStartHold::autoRecordOff},
        ForzaHoldCase{.name = "recording", .game = GameId::forzaMotorsport, .recording = true},
        ForzaHoldCase{.name = "recording_without_running_play",
                      .game = GameId::forzaMotorsport,
                      .recording = true,
                      .runningPlay = false},
        ForzaHoldCase{.name = "no_running_play",
                      .game = GameId::forzaMotorsport,
                      .runningPlay = false,
                      .hold = AutoStartHold::raceNotOn},
        ForzaHoldCase{
            .name = "horizon_behind_the_line_starts", .game = GameId::forzaHorizon5, .starts = true},
        ForzaHoldCase{.name = "horizon_past_the_line",
                      .game = GameId::forzaHorizon5,
                      .distanceKm = 3.0,
                      .hold = AutoStartHold::waitingOnGrid},
        ForzaHoldCase{.name = "horizon_without_running_play",
                      .game = GameId::forzaHorizon5,
                      .runningPlay = false,
                      .hold = AutoStartHold::raceNotOn}),
    [](const auto& p) { return p.param.name; });

// A report replaces the known length only if it is larger and at most 100. So 60 then 58 stays 60,
// and 1 then 100 becomes 100, but 1 then 101 stays 1: a report over the limit is ignored, not cut
// down to 100. Known values of 0 or -3 give way to a valid report.
TEST(RaceLengthAfterF1Report, TakesLongerRacesUpTo100Laps) {
    struct Case {
        std::int64_t known, reported, result;
    };
    for (const Case c :
         {Case{1, 58, 58}, Case{50, 58, 58}, Case{60, 58, 60}, Case{0, 58, 58}, Case{1, 0, 1},
          Case{1, 150, 1}, Case{1, 100, 100}, Case{1, 101, 1}, Case{58, 58, 58}, Case{-3, 1, 1}}) {
        EXPECT_EQ(raceLengthAfterF1Report(c.known, c.reported), c.result)
            << c.known << " then " << c.reported;
    }
}

// Two separate groups of codes map to a tyre: 16 to 18, and 7 and 8, which give the same results
// as 17 and 18. Their neighbours 15, 19 and 9 must give no value, so neither range may be widened.
TEST(StartingTireFromF1Compound, MapsTheGamesCompounds) {
    using model::TireType;
    EXPECT_EQ(startingTireFromF1Compound(16), TireType::Soft);
    EXPECT_EQ(startingTireFromF1Compound(17), TireType::Medium);
    EXPECT_EQ(startingTireFromF1Compound(18), TireType::Hard);
    EXPECT_EQ(startingTireFromF1Compound(7), TireType::Medium);
    EXPECT_EQ(startingTireFromF1Compound(8), TireType::Hard);
    for (const std::int64_t other : {0, 15, 19, 9, -1}) {
        EXPECT_EQ(startingTireFromF1Compound(other), std::nullopt) << other;
    }
}

TEST_F(GameRulesTest, OnlyF1AndPmrForwardInBursts) {
    EXPECT_FALSE(table.rulesFor(GameId::forzaMotorsport).forwardsInBursts());
    EXPECT_FALSE(table.rulesFor(GameId::forzaHorizon5).forwardsInBursts());
    EXPECT_TRUE(table.rulesFor(GameId::f125).forwardsInBursts());
    EXPECT_TRUE(table.rulesFor(GameId::projectMotorRacing).forwardsInBursts());
    EXPECT_FALSE(table.rulesFor(GameId::lmu).forwardsInBursts());
}

// A core port that fails every frame.
class BreakingCore final : public LiveCoreAccess {
public:
    const LiveState& state() const override { return state_; }
    // The one method that fails; the others do nothing, so a handler can get as far as this call.
    void processFrame(const TelemetryFrame&, std::int64_t, double) override {
        throw std::runtime_error("core gone");
    }
    void setLivePower(double) override {}
    void resetTrackForNewGame() override {}
    void clearLapSeriesForSessionReset() override {}
    void clearSectorsAndDeltaForSessionReset() override {}
    void resetLapCompletionState() override {}
    void setLapStarted(bool) override {}
    void setSectorSplits(double, double) override {}
    OverlayLiveValues overlayLiveValues() const override { return {}; }
    void setCurrentSectorNumber(std::int64_t) override {}
    void setLiveSectorTime(std::size_t, double) override {}
    void setDisplayedSectorTime(std::size_t, double) override {}
    void setLastLapSectors(const std::array<double, 3>&) override {}
    void clearLiveAndDisplayedSectors() override {}

private:
    // Kept as a member because `state()` returns a reference, which has to outlive the call.
    LiveState state_;
};

TEST_F(GameRulesTest, AFailingHandlerIsReportedWithTheGame) {
    BreakingCore breaking;
    // A table of its own keeps these handlers apart from the fixture's, which stay bound to the
    // working core.
    GameRulesTable brokenTable;
    GameRulesSet broken{{.core = &breaking,
                         .recorder = &recorder,
                         .overlay = &overlay,
                         .pmr = &pmrAdapter,
                         .f1 = &f1Adapter,
                         .tracks = {},
                         .f1Catalogue = {},
                         .now = [] { return SourceTime{}; },
                         .log = {},
                         .reporter = reporter,
                         .autoRecord = [] { return false; },
                         .previousFrame = []() -> const telemetry::TelemetryFrame* { return nullptr; },
                         .makeTimer = liveTimers.factory()},
                        brokenTable};
    // Pairs each game with the exact text expected as the handler's name in the report.
    for (const auto& [game, name] :
         {std::pair{GameId::forzaMotorsport, "forzaMotorsport"},
          std::pair{GameId::forzaHorizon5, "forzaHorizon5"}, std::pair{GameId::f125, "f125"},
          std::pair{GameId::projectMotorRacing, "projectMotorRacing"}, std::pair{GameId::lmu, "lmu"}}) {
        // The race time of 12 s matters for F1: at the session's start its handler would drop the
        // frame as idle, the core would never throw, and no report would follow. The exception
        // must stop inside the handler.
        EXPECT_NO_THROW(brokenTable.rulesFor(game).processTelemetry(
            TelemetryFrame{.gameId = game, .currentRaceTime = 12.0}, {}));
        // The reporter collects reports over the whole loop, so the count is filtered by name;
        // exactly one is expected for each game.
        EXPECT_EQ(reporter->reportsWith("liveHandler", "handler", name), 1u) << name;
    }
}

TEST_F(GameRulesTest, TheEnvironmentIsRequired) {
    GameRulesTable other;
    // Only the core, the clock and the reporter are given. The test above builds a set with empty
    // `tracks`, `f1Catalogue` and `log`, so the refusal here must come from one of the other
    // omitted entries.
    EXPECT_THROW(
        GameRulesSet({.core = &core, .now = [] { return SourceTime{}; }, .reporter = reporter}, other),
        std::invalid_argument);
}

} // namespace
} // namespace halvex::live
