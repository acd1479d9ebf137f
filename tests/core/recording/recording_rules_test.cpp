// The recording rules of each game: which rules answer for which game, what
// each answers, and how the recorder's session follows a lap start by them.

#include "recording/recording_rules_set.h"
#include "recording_rig.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::recording {
namespace {

using model::GameId;
using OtherTrack = LapStartRules::OtherTrack;

// Asks the rules directly, without sending datagrams. `set` holds pointers into `rig`, so `rig`
// has to be declared first.
class RecordingRulesTest : public ::testing::Test {
protected:
    testing::RecordingRig rig;
    RecordingRulesSet set{{.core = &rig.core,
                           .loop = &rig.loop,
                           .liveRules = &rig.engine.rules,
                           .pmr = &rig.engine.noPmr,
                           .forzaAdapter = &rig.motorsport,
                           .f1Warnings = &rig.f1Warnings,
                           .debugLog = &rig.debugLog,
                           .sectors = {},
                           .now = [this] { return rig.now; },
                           .log = rig.log}};
};

// Runs one frame through the rules of five games and compares every answer with a table row. A new
// rule answer needs a column here and a check in the loop.
TEST_F(RecordingRulesTest, EachGameIsAnsweredByItsOwnRules) {
    struct Case {
        GameId game;
        // Shows whether a game's lap number is raised by one: the frame says 3, and the rules
        // answer 4 for Forza Motorsport but 3 for F1 25.
        std::int64_t lapOfFrameLap3;
        double distanceSignal; // of a frame 7 km into the race, 1.2 km into the lap
        bool asksSessionType;
        bool refused;
        bool negativeSignalEmptiesLap;
        bool detectsRestartByLapNumber;
        // The rows fill this in the order `sessionTakesGame`, `adoptsFirstTrack`, `otherTrack`,
        // `opensLapWhileRecording`.
        LapStartRules lapStart;
    };
    const std::vector<Case> cases{
        {GameId::forzaMotorsport, 4, 7.0, true, false, true, true, {false, true, OtherTrack::kept, true}},
        {GameId::forzaHorizon5, 3, 7.0, false, true, true, true, {false, true, OtherTrack::kept, true}},
        {GameId::f125, 3, 7.0, false, false, true, true, {true, true, OtherTrack::newSession, false}},
        {GameId::projectMotorRacing,
         4,
         7.0,
         false,
         false,
         true,
         true,
         {true, false, OtherTrack::followed, false}},
        {GameId::lmu, 4, 1.2, false, false, false, false, {false, true, OtherTrack::kept, false}},
    };
    // The checks are `EXPECT`s, so a wrong row does not hide the rows after it; the streamed name
    // tells which game failed.
    for (const Case& c : cases) {
        const std::string name(model::enumName(c.game));
        telemetry::TelemetryFrame frame{.gameId = c.game};
        frame.lapNumber = 3;
        // Race distance and lap distance differ, so the expected signal shows which one the rules
        // read: 1.2 for LMU, 7.0 for the others.
        frame.distanceTraveled = 7.0;
        frame.lapDistance = 1.2;
        const RecordingRules& rules = set.rulesFor(c.game);
        // The empty packet carries no game lap record, so the number has to come from the frame.
        EXPECT_EQ(rules.lapNumberOf(frame, StoredPacket{}), c.lapOfFrameLap3) << name;
        EXPECT_EQ(rules.distanceSignal(frame), c.distanceSignal) << name;
        EXPECT_EQ(rules.asksSessionType(), c.asksSessionType) << name;
        EXPECT_EQ(rules.refusal().has_value(), c.refused) << name;
        EXPECT_EQ(rules.negativeSignalEmptiesLap(), c.negativeSignalEmptiesLap) << name;
        EXPECT_EQ(rules.detectsRestartByLapNumber(), c.detectsRestartByLapNumber) << name;
        const LapStartRules lapStart = rules.lapStartRules();
        EXPECT_EQ(lapStart.sessionTakesGame, c.lapStart.sessionTakesGame) << name;
        EXPECT_EQ(lapStart.adoptsFirstTrack, c.lapStart.adoptsFirstTrack) << name;
        EXPECT_EQ(lapStart.otherTrack, c.lapStart.otherTrack) << name;
        EXPECT_EQ(lapStart.opensLapWhileRecording, c.lapStart.opensLapWhileRecording) << name;
    }
}

TEST_F(RecordingRulesTest, ForzaHorizonIsRefusedWithItsNoticeAndTheStopsHold) {
    const auto refusal = set.rulesFor(GameId::forzaHorizon5).refusal();
    // Stops the test here if there is no refusal, since the lines below dereference the optional.
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->noticeTitle, kFh5NoticeTitle);
    EXPECT_EQ(refusal->noticeMessage, kFh5NoticeMessage);
    EXPECT_EQ(refusal->hold, kAutoRecordHoldAfterStop);
    // Le Mans Ultimate is refused only on data another installation forwarded.
    EXPECT_FALSE(set.rulesFor(GameId::lmu).refusal().has_value());
}

TEST_F(RecordingRulesTest, TheGamesLapRecordFromItsScoringDataNumbersTheLap) {
    // The frame and the game's lap record disagree on purpose below, in both lap number and lap
    // time, so each result shows its source.
    telemetry::TelemetryFrame frame{.gameId = GameId::lmu};
    frame.lapNumber = 3;
    frame.lastLap = 95.0;
    StoredPacket scored;
    scored.gameLap = GameLapRecord{.lapsCompleted = 6, .lastLapTime = 92.5};
    const RecordingRules& lmu = set.rulesFor(GameId::lmu);
    // Six completed laps make the current one lap 7. The frame's own 3 would have given 4.
    EXPECT_EQ(lmu.lapNumberOf(frame, scored), 7);
    EXPECT_EQ(lmu.reportedLapTime(frame, scored), 92.5);
    // Without a game lap record the frame's last lap time is used.
    EXPECT_EQ(lmu.reportedLapTime(frame, StoredPacket{}), 95.0);
    // Adding one to -3 would give -2; the rules answer 1 instead.
    scored.gameLap->lapsCompleted = -3;
    EXPECT_EQ(lmu.lapNumberOf(frame, scored), 1) << "never below the first lap";
}

// Lap starts the game handlers raise, one after another, against the real
// recorder: how its session takes the game and the track, whether the live
// session was reset for another track, and which lap record is open.
struct LapStartCase {
    // Also becomes the suffix of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    bool recording;
    // Applied in this order to one recorder; the session and lap fields below describe the state
    // after the last of them.
    std::vector<live::LapStart> starts;
    std::int64_t sessionTrack;
    std::string sessionName;
    GameId sessionGame;
    // Empty when the last start did not make the session leave a track.
    std::optional<std::int64_t> leftTrack; // of the last start
    // Read from the log, which covers all the starts and not only the last.
    bool sessionReset;
    std::int64_t lapRecord;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in messages
// instead of the raw bytes of the struct.
void PrintTo(const LapStartCase& c, std::ostream* os) {
    *os << c.name;
}

class LapStartTest : public ::testing::TestWithParam<LapStartCase> {
protected:
    testing::RecordingRig rig;
};

TEST_P(LapStartTest, TheSessionFollowsTheLapStartAsTheGameSays) {
    const LapStartCase& c = GetParam();
    if (c.recording) {
        // Opens lap record 1 before any lap start. A start for lap 4 then shows the rule: the
        // record stays at 1 for F1 and becomes 4 for Forza.
        rig.recorder.startRecording(1);
        ASSERT_TRUE(rig.recorder.recordingActive());
    }
    live::LapStartOutcome outcome;
    // Each pass overwrites `outcome`, so only the last start's result is checked.
    for (const auto& start : c.starts) {
        outcome = rig.recorder.lapStarting(start);
    }
    // Fetched after the starts, so the checks see the session that is current once any reset is
    // over.
    const auto& session = rig.recorder.currentSession();
    EXPECT_EQ(session.trackOrdinal, c.sessionTrack);
    EXPECT_EQ(session.name, c.sessionName);
    EXPECT_EQ(session.gameId(), c.sessionGame);
    EXPECT_EQ(outcome.leftTrack, c.leftTrack);
    // Depends on the exact wording of the recorder's log line. If that text changes, the cases
    // expecting `false` would still pass without testing anything.
    EXPECT_EQ(rig.hasLine("[Session Reset] Triggered! reset=true"), c.sessionReset);
    EXPECT_EQ(rig.recorder.currentLap().lapNumber, c.lapRecord);
    // A lap start must not leave an exception with the crash reporter, even when the values above
    // are right.
    EXPECT_TRUE(rig.reporter->exceptions().empty());
}

// Builds a start with just the fields these cases vary. An unknown track is passed as ordinal -1
// with an empty name.
live::LapStart lapOf(GameId game, std::int64_t lap, std::int64_t track, const char* name) {
    return {.game = game, .lapNumber = lap, .trackOrdinal = track, .trackName = name};
}

// The same move from track 7 to track 9 separates the games. F1 starts a new session on 9, reports
// 7 as left and logs a reset; Project Motor Racing changes to 9 with no reset; Forza stays on 7.
// The Forza Horizon 5 case expects `forzaMotorsport` as the session's game because a Forza lap
// start does not set the game. Values are positional, in the order of the fields of
// `LapStartCase`.
INSTANTIATE_TEST_SUITE_P(
    Games, LapStartTest,
    ::testing::Values(LapStartCase{"f1AdoptsTheFirstTrack",
                                   false,
                                   {lapOf(GameId::f125, 2, 7, "Silverstone")},
                                   7,
                                   "Silverstone",
                                   GameId::f125,
                                   std::nullopt,
                                   false,
                                   2},
                      LapStartCase{
                          "f1OnAnotherTrackStartsANewSessionThere",
                          false,
                          {lapOf(GameId::f125, 2, 7, "Silverstone"), lapOf(GameId::f125, 3, 9, "Monza")},
                          9,
                          "Monza",
                          GameId::f125,
                          7,
                          true,
                          3},
                      LapStartCase{"f1KeepsItsTrackForAnUnknownOne",
                                   false,
                                   {lapOf(GameId::f125, 2, 7, "Silverstone"), lapOf(GameId::f125, 3, -1, "")},
                                   7,
                                   "Silverstone",
                                   GameId::f125,
                                   std::nullopt,
                                   false,
                                   3},
                      LapStartCase{"f1WhileRecordingLeavesTheLapRecordToTheRecording",
                                   true,
                                   {lapOf(GameId::f125, 4, 7, "Silverstone")},
                                   7,
                                   "Silverstone",
                                   GameId::f125,
                                   std::nullopt,
                                   false,
                                   1},
                      LapStartCase{"pmrFollowsTheGamesTrackWithoutAReset",
                                   false,
                                   {lapOf(GameId::projectMotorRacing, 1, 7, "Brands Hatch"),
                                    lapOf(GameId::projectMotorRacing, 2, 9, "Lime Rock Park")},
                                   9,
                                   "Lime Rock Park",
                                   GameId::projectMotorRacing,
                                   std::nullopt,
                                   false,
                                   2},
                      LapStartCase{"pmrTakesNoUnknownTrack",
                                   false,
                                   {lapOf(GameId::projectMotorRacing, 1, -1, "")},
                                   -1,
                                   "",
                                   GameId::projectMotorRacing,
                                   std::nullopt,
                                   false,
                                   1},
                      LapStartCase{"forzaKeepsItsFirstTrackAndLeavesTheGameToTheLoop",
                                   false,
                                   {lapOf(GameId::forzaHorizon5, 1, 7, "Road Course"),
                                    lapOf(GameId::forzaHorizon5, 2, 9, "Dirt")},
                                   7,
                                   "Road Course",
                                   GameId::forzaMotorsport,
                                   std::nullopt,
                                   false,
                                   2},
                      LapStartCase{"forzaOpensTheLapRecordWhileRecording",
                                   true,
                                   {lapOf(GameId::forzaMotorsport, 4, 7, "Road Course")},
                                   7,
                                   "Road Course",
                                   GameId::forzaMotorsport,
                                   std::nullopt,
                                   false,
                                   4}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace halvex::recording
