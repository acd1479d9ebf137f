/*
 * Checks how F1 25 frames turn into recorder calls, live state and log lines. Table tests cover
 * the session codes and the reasons for dropping a frame. The handler tests then pass frames to
 * F1LiveRules, with the rig's core behind it and a scripted recorder and sector source beside it;
 * most start from one racing frame and change a few fields. The last group calls the core's rewind
 * directly on a lap filled by hand, to see which samples survive a flashback.
 */
#include "live/f1_live_rules.h"
#include "live/live_core.h"
#include "live_fakes.h"
#include "support/f1_session_script.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace halvex::live {
namespace {

using model::GameId;
using model::SessionType;
using telemetry::TelemetryFrame;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// ---- The session-code table and the discarded frames ----

TEST(F1SessionCodes, FollowTheGamesNumbering) {
    // The rows sit at the edges of each range, so a limit that is off by one fails: 4 is practice
    // and 5 qualifying, 14 qualifying and 15 the race, 17 sprint and 18 time trial. Codes outside
    // 1 to 18 and a missing code give no type rather than a default.
    const std::vector<std::pair<std::optional<std::int64_t>, std::optional<SessionType>>> table{
        {1, SessionType::practice},   {4, SessionType::practice},  {5, SessionType::qualy},
        {9, SessionType::qualy},      {10, SessionType::qualy},    {14, SessionType::qualy},
        {15, SessionType::race},      {16, SessionType::sprint},   {17, SessionType::sprint},
        {18, SessionType::timeTrial}, {0, std::nullopt},           {19, std::nullopt},
        {-1, std::nullopt},           {std::nullopt, std::nullopt}};
    for (const auto& [code, type] : table) {
        // -99 only labels the missing code in a failure message; -1 would be confused with the row
        // that tests it.
        EXPECT_EQ(sessionTypeForF1Code(code), type) << code.value_or(-99);
    }
}

TEST(F1DiscardedFrames, FollowTheDriverStatusTheLapTimerAndProgress) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> status;
        double lapTime;
        double speed;
        double lapKm;
        double distanceKm;
        F1Discard expected;
    };
    // A garage status outranks the lap timer: status 0 at 0.03 s gives garage, not lapStart. On an
    // out lap 5.0 mph is dropped and 5.5 kept. Without a status a frame is dropped only if it is
    // slow and near the start of both the lap and the race: 4 mph at 0.01 and 0.02 km goes, while
    // 6 mph, or 0.5 km in either distance, is enough to keep it.
    const std::vector<Case> cases{
        {"lap timer at 0.03 s on track", 4, 0.03, 150.0, 0.0, 3.0, F1Discard::lapStart},
        {"the same on a flying lap", 1, 0.03, 150.0, 0.0, 3.0, F1Discard::keep},
        {"lap timer at 0.03 s without status", std::nullopt, 0.03, 150.0, 0.0, 3.0, F1Discard::lapStart},
        {"in the garage mid-lap", 0, 40.0, 150.0, 2.0, 3.0, F1Discard::garage},
        {"in the garage on a flying lap's timer", 0, 0.03, 0.0, 0.0, 0.0, F1Discard::garage},
        {"out lap crawling", 3, 40.0, 5.0, 2.0, 3.0, F1Discard::outLapSlow},
        {"out lap driving", 3, 40.0, 5.5, 2.0, 3.0, F1Discard::keep},
        {"in lap crawling", 2, 40.0, 1.0, 2.0, 3.0, F1Discard::keep},
        {"no status, no progress, standing", std::nullopt, 40.0, 4.0, 0.01, 0.02,
         F1Discard::noStatusNoProgress},
        {"no status but moving", std::nullopt, 40.0, 6.0, 0.0, 0.0, F1Discard::keep},
        {"no status but along the lap", std::nullopt, 40.0, 0.0, 0.5, 0.0, F1Discard::keep},
        {"no status but along the race", std::nullopt, 40.0, 0.0, 0.0, 0.5, F1Discard::keep},
    };
    for (const Case& c : cases) {
        TelemetryFrame f{.gameId = GameId::f125};
        f.f1DriverStatus = c.status;
        f.currentLap = c.lapTime;
        f.speed = c.speed;
        EXPECT_EQ(f1DiscardReason(f, c.lapKm, c.distanceKm), c.expected) << c.name;
    }
    // Another game's frame is kept whatever its F1 fields say; status 0 without progress would be
    // dropped for F1 25.
    TelemetryFrame forza{.gameId = GameId::forzaMotorsport};
    forza.f1DriverStatus = 0;
    EXPECT_EQ(f1DiscardReason(forza, 0.0, 0.0), F1Discard::keep);
}

// ---- The handler ----

// The recorder as the F1 25 handler sees it, with its answers scripted and
// its calls logged.
struct F1Recorder final : RecorderAccess {
    bool recordingActive() const override { return recording; }
    std::optional<model::GameId> recordingGameId() const override { return std::nullopt; }
    void processRecordingData(const TelemetryFrame&, telemetry::Datagram) override {}
    void stopRecording() override {
        calls.push_back("stop");
        // The stop takes effect at once, so whatever the handler asks next within the same frame
        // sees an idle recorder.
        recording = false;
    }
    void resetSessionIfNewLap(bool reset) override {
        calls.push_back(reset ? "resetSession" : "newLapCheck");
    }
    model::GameId currentSessionGame() const override { return game; }
    void updateCurrentSessionGame(model::GameId g) override { game = g; }
    void createPlaceholderSession() override {}
    void markCurrentLapAsPitStop() override {}
    void startRecording(std::int64_t lap) override {
        calls.push_back("start " + std::to_string(lap));
        // A refusing recorder logs the attempt but stays idle, which lets a test tell a start that
        // was tried from one that succeeded.
        recording = !refuses;
    }
    bool isAutoRecordSuppressed() override { return suppressed; }
    // The lap start as the recorder takes it for F1 25, its steps logged:
    // the buffers cleared and the lap record opened while idle, the session
    // on the lap's game, its first track adopted, another track a new
    // session there.
    LapStartOutcome lapStarting(const LapStart& start) override {
        if (!recording) {
            calls.push_back("clearBuffers");
        }
        calls.push_back("newLapCheck");
        game = start.game;
        LapStartOutcome outcome;
        // -1 means that the session has no track yet. The first lap's track is then taken over
        // without a reset.
        if (track == -1) {
            calls.push_back("adoptTrack " + std::to_string(start.trackOrdinal) + " " + start.trackName);
            track = start.trackOrdinal;
        } else if (start.trackOrdinal >= 0 && start.trackOrdinal != track) {
            // Hands the old ordinal back to the caller, for example 7 when a session on track 7
            // gets a lap on track 9. Once a track is bound, an unknown ordinal of -1 enters
            // neither branch and leaves the session as it is.
            outcome.leftTrack = track;
            calls.push_back("resetSession");
            calls.push_back("bindTrack " + std::to_string(start.trackOrdinal) + " " + start.trackName);
            track = start.trackOrdinal;
        }
        if (!recording) {
            // The lap record moves only while idle. During a recording it keeps the number the
            // test gave it.
            calls.push_back("prepareLap " + std::to_string(start.lapNumber));
            lapRecord = start.lapNumber;
        }
        return outcome;
    }
    void resetLapVariables() override { calls.push_back("resetLap"); }
    void markLapUnderway() override { underway = true; }
    std::optional<std::int64_t> currentLapRecordNumber() const override { return lapRecord; }
    std::optional<SessionType> currentSessionType() const override { return type; }
    void updateCurrentSessionType(SessionType t) override { type = t; }
    double lapCheckpoint() const override { return 0.0; }
    void setFinalLapSectors(const std::array<double, 3>&) override {}
    void rewindAfterF1Flashback(double raceTime, double lapTime, double checkpoint,
                                std::int64_t lapNumber) override {
        // The lap number is stored as a double so that all four values fit one array; numbers this
        // small convert exactly.
        rewinds.push_back({raceTime, lapTime, checkpoint, static_cast<double>(lapNumber)});
    }

    bool recording = false;
    bool refuses = false;
    bool suppressed = false;
    bool underway = false;
    model::GameId game = model::GameId::forzaMotorsport;
    std::int64_t track = -1;
    std::optional<SessionType> type = SessionType::practice;
    std::optional<std::int64_t> lapRecord;
    std::vector<std::string> calls;
    std::vector<std::array<double, 4>> rewinds;
};

// Only the current sector times can be scripted; the other answers are fixed, as no test here
// depends on them.
struct SectorFacts final : F1AdapterFacts {
    OverlayF1Values f1Values() const override { return {}; }
    std::array<double, 2> currentSectorTimes() const override { return times; }
    std::array<double, 3> lastCompletedSectors() const override { return {0.0, 0.0, 0.0}; }
    std::array<double, 2> times{0.0, 0.0};
};

// rig, recorder and facts are declared before rules, which takes their addresses when it is built.
// The tests call the rules directly, but the rules also stand in the core's table, so a lookup by
// the core finds the object under test.
class F1Handler : public ::testing::Test {
protected:
    F1Handler() { rig.core.rules().set(GameId::f125, rules); }

    // A car on a flying lap in a race, 40 s into lap 3 at 150 mph.
    static TelemetryFrame racing() {
        // Meets every condition of an automatic start, so a test can change one field and see what
        // that field alone does. Session code 15 stands for the race, and result status 2 is the
        // active one.
        TelemetryFrame f = testing::drivingFrame(GameId::f125);
        f.lapNumber = 3;
        f.currentLap = 40.0;
        f.currentRaceTime = 300.0;
        f.speed = 150.0;
        f.distanceTraveled = 12.0;
        f.lapDistance = 2.0;
        f.totalDistance = 12.0;
        f.isRaceOn = true;
        f.f1DriverStatus = 4;
        f.f1ResultStatus = 2;
        f.f1PitLaneTimerActive = false;
        f.f1IsSpectating = false;
        f.f1SessionType = 15;
        f.trackOrdinal = 7;
        f.trackName = "Silverstone";
        return f;
    }
    // The raw bytes are needed only for entering a sector; other tests leave them empty.
    void handle(const TelemetryFrame& frame, const std::vector<std::uint8_t>& datagram = {}) {
        rules.processTelemetry(frame, datagram);
    }
    bool started() const {
        // Matches by prefix because the entry carries the lap number, as in "start 3". It reports
        // an attempt; whether the recorder took it is seen in recorder.recording.
        return std::any_of(recorder.calls.begin(), recorder.calls.end(),
                           [](const std::string& c) { return c.starts_with("start"); });
    }
    bool hasLine(const std::string& part) const {
        return std::any_of(rig.lines.begin(), rig.lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    testing::LiveRig rig;
    F1Recorder recorder;
    SectorFacts facts;
    bool autoRecord = true;
    bool debugLogging = false;
    // autoRecord and debugLogging are read through callbacks, so a test flips the bool and the
    // next frame follows it without new rules being built.
    F1LiveRules rules{
        {.core = &rig.port,
         .recorder = &recorder,
         .facts = &facts,
         .catalogue = {},
         .tracks = {.trackName = [](std::int64_t o, GameId) { return "Track " + std::to_string(o); },
                    .trackDistanceKm = [](std::int64_t, GameId) { return 0.0; }},
         .autoRecord = [this] { return autoRecord; },
         .debugLogging = [this] { return debugLogging; },
         .log = [this](std::string_view l) { rig.lines.emplace_back(l); },
         .reporter = rig.reporter}};
};

TEST_F(F1Handler, StartsARecordingFromTheDriverAndResultStates) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain pointer. Each one edits a new racing()
        // frame, so no case inherits the changes of another.
        void (*change)(TelemetryFrame&);
        bool starts;
        bool fallback;
    };
    // With the race flag off, the fallback can still start on an active result: 6.0 mph is enough
    // and 5.0 is not. A fallback start differs from a normal one only in its log line, which is
    // why it has a column of its own.
    const std::vector<Case> cases{
        {"racing on track", [](TelemetryFrame&) {}, true, false},
        {"in the pit lane at 3 mph",
         [](TelemetryFrame& f) {
             f.speed = 3.0;
             f.f1PitLaneTimerActive = true;
         },
         false, false},
        {"result active at 6 mph with race off and no driver status",
         [](TelemetryFrame& f) {
             f.isRaceOn = false;
             f.speed = 6.0;
             f.f1DriverStatus.reset();
         },
         true, true},
        {"result active at 5 mph with race off",
         [](TelemetryFrame& f) {
             f.isRaceOn = false;
             f.speed = 5.0;
         },
         false, false},
        {"a reset frame of a new session, moving at once",
         [](TelemetryFrame& f) {
             // Distance is negative or missing here, yet the start is made: with a driver status
             // present, progress along the lap is not asked for.
             f.distanceTraveled = -1.0;
             f.lapDistance.reset();
             f.totalDistance.reset();
             f.f1DriverStatus = 3;
             f.currentLap = 5.0;
         },
         true, false},
        {"spectating",
         [](TelemetryFrame& f) {
             f.f1IsSpectating = true;
             f.isRaceOn = false;
         },
         false, false},
        {"in the garage, before the result is active",
         [](TelemetryFrame& f) {
             f.f1DriverStatus = 0;
             f.f1ResultStatus = 1;
         },
         false, false},
        {"no driver status, short of 0.2 km",
         [](TelemetryFrame& f) {
             // With neither status the distance has to show that the car is out on track, and 0.15
             // km falls short of the 0.2 km needed.
             f.f1DriverStatus.reset();
             f.f1ResultStatus.reset();
             f.lapDistance = 0.15;
         },
         false, false},
    };
    for (const Case& c : cases) {
        // Assigning resets the recorder in place, so the pointer held by rules stays valid.
        // Without it, a recording started by one case would keep the next from starting.
        recorder = F1Recorder{};
        rig.lines.clear();
        TelemetryFrame f = racing();
        c.change(f);
        handle(f);
        EXPECT_EQ(started(), c.starts) << c.name;
        EXPECT_EQ(hasLine("[F1 AutoRecord] Fallback triggered: resultStatus=2, speed=6.0"), c.fallback)
            << c.name;
        if (c.starts) {
            // A start also moves the session to F1 25 and takes its type from the session code,
            // replacing the recorder's initial Forza Motorsport and practice.
            EXPECT_TRUE(recorder.recording) << c.name;
            EXPECT_EQ(recorder.game, GameId::f125) << c.name;
            EXPECT_EQ(recorder.type, SessionType::race) << c.name;
        }
    }
}

TEST_F(F1Handler, NoAutomaticStartWhileSwitchedOffOrHeldOff) {
    autoRecord = false;
    handle(racing());
    EXPECT_FALSE(started());
    // The setting is on again, so only the recorder's own suppression can hold this second frame
    // back.
    autoRecord = true;
    recorder.suppressed = true;
    handle(racing());
    EXPECT_FALSE(started());
}

TEST_F(F1Handler, SaysWhatHoldsTheAutomaticStartBack) {
    struct Case {
        const char* name;
        void (*change)(TelemetryFrame&, F1Recorder&, bool& autoRecord);
        AutoStartHold hold;
        // Both default to false, so a case that holds the start back needs to name only its
        // reason.
        bool starts = false;
        bool fallback = false; // started by the fallback, not the rule
    };
    // Where several reasons apply, the cases fix which one is reported: spectating comes before
    // the pit lane and before the hold after a stop, and a classified result before the garage. A
    // running recording reports none, as there is no start to hold back.
    const std::vector<Case> cases{
        {"racing on track starts", [](TelemetryFrame&, F1Recorder&, bool&) {}, AutoStartHold::none, true},
        {"the fallback starts with race off and no driver status",
         [](TelemetryFrame& f, F1Recorder&, bool&) {
             f.isRaceOn = false;
             f.speed = 6.0;
             f.f1DriverStatus.reset();
         },
         AutoStartHold::none, true, true},
        {"switched off", [](TelemetryFrame&, F1Recorder&, bool& on) { on = false; },
         AutoStartHold::autoRecordOff},
        {"recording", [](TelemetryFrame&, F1Recorder& r, bool&) { r.recording = true; }, AutoStartHold::none},
        {"spectating, even in the pit lane",
         [](TelemetryFrame& f, F1Recorder&, bool&) {
             f.f1IsSpectating = true;
             f.f1PitLaneTimerActive = true;
         },
         AutoStartHold::spectating},
        {"in the pit lane", [](TelemetryFrame& f, F1Recorder&, bool&) { f.f1PitLaneTimerActive = true; },
         AutoStartHold::inPitLane},
        {"classified, back in the garage",
         [](TelemetryFrame& f, F1Recorder&, bool&) {
             f.f1DriverStatus = 0;
             f.f1ResultStatus = 3;
         },
         AutoStartHold::sessionFinished},
        {"in the garage before the result is active",
         [](TelemetryFrame& f, F1Recorder&, bool&) {
             f.f1DriverStatus = 0;
             f.f1ResultStatus = 1;
         },
         AutoStartHold::notOnTrack},
        {"in the garage during the session",
         [](TelemetryFrame& f, F1Recorder&, bool&) {
             // Status 0 alone does not decide once the result is active. Here the car stands
             // without any distance and is held as not on track; the next case keeps status 0 with
             // 150 mph and distance covered, and starts.
             f.f1DriverStatus = 0;
             f.speed = 0.0;
             f.distanceTraveled = 0.0;
             f.lapDistance = 0.0;
             f.totalDistance = 0.0;
         },
         AutoStartHold::notOnTrack},
        {"driving out of the garage once the result is active",
         [](TelemetryFrame& f, F1Recorder&, bool&) { f.f1DriverStatus = 0; }, AutoStartHold::none, true},
        {"race off at 5 mph, too slow for the fallback",
         [](TelemetryFrame& f, F1Recorder&, bool&) {
             f.isRaceOn = false;
             f.speed = 5.0;
         },
         AutoStartHold::raceNotOn},
        {"standing on track", [](TelemetryFrame& f, F1Recorder&, bool&) { f.speed = 1.5; },
         AutoStartHold::notMoving},
        {"no driver status, short of 0.2 km",
         [](TelemetryFrame& f, F1Recorder&, bool&) {
             f.f1DriverStatus.reset();
             f.f1ResultStatus.reset();
             // The same short distance as in the start test above; here it has to be reported as
             // not on track rather than as not moving, since the car does 150 mph.
             f.lapDistance = 0.15;
         },
         AutoStartHold::notOnTrack},
        {"held after a stop", [](TelemetryFrame&, F1Recorder& r, bool&) { r.suppressed = true; },
         AutoStartHold::heldAfterStop},
        {"held after a stop, but spectating",
         [](TelemetryFrame& f, F1Recorder& r, bool&) {
             r.suppressed = true;
             f.f1IsSpectating = true;
         },
         AutoStartHold::spectating},
    };
    for (const Case& c : cases) {
        // The frame before held the start back for another reason.
        recorder = F1Recorder{};
        autoRecord = true;
        rig.lines.clear();
        TelemetryFrame before = racing();
        // A standing car leaves notMoving behind as the hold. A case that then reads another value
        // has it from its own frame and not from an earlier one.
        before.speed = 0.5;
        handle(before);
        ASSERT_EQ(rules.autoStartHold(), AutoStartHold::notMoving) << c.name;

        TelemetryFrame f = racing();
        c.change(f, recorder, autoRecord);
        handle(f);
        EXPECT_EQ(rules.autoStartHold(), c.hold) << c.name;
        EXPECT_EQ(started(), c.starts) << c.name;
        EXPECT_EQ(hasLine("[F1 AutoRecord] Fallback triggered"), c.fallback) << c.name;
    }
}

TEST_F(F1Handler, TheHoldFollowsTheFramesNoStartIsMadeOn) {
    // A datagram the handler does not get (no running play) holds the start
    // back until the race runs.
    rules.afterRaceOn(racing());
    // racing() itself carries the race flag, so this hold comes from the path taken and not from
    // the frame.
    EXPECT_EQ(rules.autoStartHold(), AutoStartHold::raceNotOn);
    autoRecord = false;
    rules.afterRaceOn(racing());
    // The switched-off setting outranks the race state on this path too.
    EXPECT_EQ(rules.autoStartHold(), AutoStartHold::autoRecordOff);
    autoRecord = true;

    // The garage at the session's start, which the handler drops early.
    TelemetryFrame idle = testing::drivingFrame(GameId::f125);
    idle.speed = 0.0;
    idle.currentLap = 0.0;
    idle.currentRaceTime = 0.0;
    idle.f1DriverStatus = 0;
    idle.isRaceOn = true;
    handle(idle);
    // The hold is set even for a frame that is dropped early; otherwise the autoRecordOff from the
    // call above would still be shown.
    EXPECT_EQ(rules.autoStartHold(), AutoStartHold::notOnTrack);
    EXPECT_FALSE(started());

    // The result comes in while recording: the stop, and the start waits for
    // the next session.
    recorder.recording = true;
    TelemetryFrame classified = racing();
    classified.f1DriverStatus = 0;
    classified.f1ResultStatus = 3;
    handle(classified);
    EXPECT_FALSE(recorder.recording);
    // The driver status is 0 here as well, but the finished result outranks the garage as the
    // reason.
    EXPECT_EQ(rules.autoStartHold(), AutoStartHold::sessionFinished);
}

TEST_F(F1Handler, ARefusedStartChangesNothingAndIsNotTriedTwice) {
    recorder.refuses = true;
    TelemetryFrame f = racing();
    // Code 5 means qualifying. If the session type were written before the start had succeeded,
    // the recorder would no longer be on practice at the end.
    f.f1SessionType = 5;
    handle(f);
    // Exactly one attempt: a refusal must not lead to a second start on the same frame, for
    // instance by way of the fallback.
    EXPECT_EQ(std::count(recorder.calls.begin(), recorder.calls.end(), "start 3"), 1);
    EXPECT_FALSE(recorder.recording);
    EXPECT_EQ(recorder.type, SessionType::practice);
}

TEST_F(F1Handler, GarageFramesAtTheSessionStartAreDroppedBeforeTheCore) {
    handle(racing());
    // A copy rather than a reference, so the complete state can be compared after the dropped
    // frame.
    const LiveState before = rig.core.state();
    TelemetryFrame idle = testing::drivingFrame(GameId::f125);
    idle.speed = 0.0;
    idle.currentLap = 0.0;
    idle.currentRaceTime = 0.0;
    idle.distanceTraveled = 0.0;
    idle.lapDistance = 0.0;
    idle.totalDistance = 0.0;
    idle.f1DriverStatus = 0;
    // Even a frame marked as a flashback is dropped first; no rewind may reach the recorder from
    // the garage.
    idle.flashbackApplied = true;
    recorder.calls.clear();
    handle(idle);
    EXPECT_EQ(rig.core.state(), before);
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_TRUE(recorder.rewinds.empty());
}

TEST_F(F1Handler, AFinishedResultStopsTheRecordingAndTheCoreDoesNotRun) {
    handle(racing());
    ASSERT_TRUE(recorder.recording);
    const double speedBefore = rig.core.state().inputs.liveSpeed;
    for (const std::int64_t result : {3, 4, 7}) {
        // Each stop switches the recording off, so it has to be on again before the next result is
        // tried.
        recorder.recording = true;
        recorder.calls.clear();
        TelemetryFrame f = racing();
        // 90 mph differs from the 150 of the earlier frame, so a run of the core would show up in
        // liveSpeed.
        f.speed = 90.0;
        f.f1ResultStatus = result;
        handle(f);
        EXPECT_THAT(recorder.calls, ElementsAre("stop")) << result;
        EXPECT_EQ(rig.core.state().inputs.liveSpeed, speedBefore) << result;
    }
}

TEST_F(F1Handler, ARunningRecordingTakesTheGamesSessionTypeOnceFromPractice) {
    struct Case {
        std::optional<SessionType> before;
        std::optional<std::int64_t> code;
        std::optional<SessionType> after;
    };
    // Practice and no type at all count as open and take the game's type. A race or qualifying
    // type is kept whatever the code says, so the value is taken over once. Code 0 maps to no type
    // and leaves practice in place.
    const std::vector<Case> cases{{SessionType::practice, 5, SessionType::qualy},
                                  {SessionType::race, 5, SessionType::race},
                                  {std::nullopt, 16, SessionType::sprint},
                                  {SessionType::practice, 0, SessionType::practice},
                                  {SessionType::qualy, 15, SessionType::qualy}};
    for (const Case& c : cases) {
        recorder.recording = true;
        // Equal to the frame's lap number, so no new-lap step mixes in.
        recorder.lapRecord = 3;
        recorder.type = c.before;
        TelemetryFrame f = racing();
        f.f1SessionType = c.code;
        handle(f);
        EXPECT_EQ(recorder.type, c.after) << c.code.value_or(-1);
    }
}

TEST_F(F1Handler, EnteringASectorShowsTheGamesSectorTimes) {
    using telemetry::test::F1Header;
    using telemetry::test::ScriptedF1Race;
    const auto lapData = [](std::uint8_t sector) {
        // The scripted moment only supplies a well-formed packet; its sector is overwritten. The
        // packet counts sectors from zero, so 1 brings currentSectorNumber to 2, and 2 brings it
        // to 3.
        telemetry::test::F1Moment m = ScriptedF1Race::at(2, 8.0);
        m.sector = sector;
        return telemetry::test::f1LapData(m, F1Header{});
    };
    recorder.lapRecord = 3; // lap 3 is being driven: no new lap
    rig.state().lap.currentLapNumber = 3;
    facts.times = {31.234, 0.0};
    // One sector behind the packet, which is what makes the frame an entry into sector 2. The
    // times shown come from facts, with 0.0 for sectors not yet finished.
    rig.state().sectors.currentSectorNumber = 1;
    handle(racing(), lapData(1));
    EXPECT_EQ(rig.core.state().sectors.displayedSectorTimes, (std::array<double, 3>{31.234, 0.0, 0.0}));
    EXPECT_EQ(rig.core.state().sectors.currentSectorNumber, 2);

    facts.times = {31.234, 29.5};
    handle(racing(), lapData(2));
    EXPECT_EQ(rig.core.state().sectors.displayedSectorTimes, (std::array<double, 3>{31.234, 29.5, 0.0}));
    EXPECT_EQ(rig.core.state().sectors.currentSectorNumber, 3);

    // A held display stays as it is.
    rig.state().sectors.currentSectorNumber = 1;
    // With the sector number back at 1 this is an entry again, so only the freeze keeps the 30.0
    // values from being replaced by the times in facts.
    rig.state().sectors.sectorFreezeActive = true;
    rig.state().sectors.displayedSectorTimes = {30.0, 30.0, 30.0};
    handle(racing(), lapData(1));
    EXPECT_EQ(rig.core.state().sectors.displayedSectorTimes, (std::array<double, 3>{30.0, 30.0, 30.0}));
}

TEST_F(F1Handler, ANewLapCarriesTheSplitsOverAndOpensTheNextLapRecord) {
    // Keeps the recorder idle. Clearing the buffers and opening the lap record are steps that
    // lapStarting takes only while nothing is recorded.
    autoRecord = false;
    rig.state().delta.sector1Split = 31.0;
    rig.state().delta.sector2Split = 62.0;
    rig.state().delta.liveDelta = 0.8;
    rig.state().sectors.displayedSectorTimes = {31.0, 31.0, 0.0};
    // Lap record 2 against lap 3 in the frame is what the handler takes as a new lap. The track
    // already matches the frame's 7, so no track change comes into play.
    recorder.lapRecord = 2;
    recorder.track = 7;
    // The core already counts lap 3, so only the handler's new-lap step runs
    // here; the core's own lap completion is checked below.
    rig.state().lap.currentLapNumber = 3;
    handle(racing());
    const auto& s = rig.core.state();
    EXPECT_EQ(s.delta.previousSector1Split, 31.0);
    EXPECT_EQ(s.delta.previousSector2Split, 62.0);
    EXPECT_EQ(s.sectors.displayedSectorTimes, (std::array<double, 3>{0.0, 0.0, 0.0}));
    // The new lap's delta starts from 0 (the core's own rules then take over).
    EXPECT_EQ(s.delta.liveDelta, 0.0);
    EXPECT_THAT(recorder.calls, Contains("clearBuffers"));
    EXPECT_THAT(recorder.calls, Contains("newLapCheck"));
    EXPECT_THAT(recorder.calls, Contains("prepareLap 3"));
    EXPECT_THAT(recorder.calls, Not(Contains("resetSession")));
    EXPECT_TRUE(recorder.underway);

    // The same lap again is no new lap.
    recorder.calls.clear();
    handle(racing());
    // The first frame moved the lap record to 3 through prepareLap, so record and frame now agree.
    EXPECT_THAT(recorder.calls, Not(Contains("newLapCheck")));
}

TEST_F(F1Handler, WhenTheCoreSeesTheNewLapItsCompletionClearsTheCarriedSplits) {
    autoRecord = false;
    rig.state().delta.sector1Split = 31.0;
    rig.state().delta.sector2Split = 62.0;
    rig.state().sectors.currentSectorNumber = 3;
    // Here the core is on lap 2 as well, so handler and core both see the change. The handler
    // carries 31.0 and 62.0 over to the previous splits, and the core's lap completion, which runs
    // afterwards, sets them back to 0.
    rig.state().lap.currentLapNumber = 2;
    recorder.lapRecord = 2;
    recorder.track = 7;
    handle(racing());
    const auto& s = rig.core.state();
    EXPECT_EQ(s.lap.currentLapNumber, 3);
    EXPECT_EQ(s.delta.previousSector1Split, 0.0);
    EXPECT_EQ(s.delta.previousSector2Split, 0.0);
    EXPECT_EQ(s.sectors.currentSectorNumber, 1);
    EXPECT_THAT(recorder.calls, Contains("prepareLap 3"));
}

TEST_F(F1Handler, ARecordedNewLapResetsTheLapValuesAfterTheCore) {
    // With a recording running, the new lap leads to resetLapVariables, while lapStarting leaves
    // out its idle steps, clearBuffers and prepareLap.
    recorder.recording = true;
    recorder.lapRecord = 2;
    recorder.track = 7;
    handle(racing());
    EXPECT_THAT(recorder.calls, Contains("resetLap"));
    EXPECT_THAT(recorder.calls, Not(Contains("prepareLap 3")));
    EXPECT_THAT(recorder.calls, Not(Contains("clearBuffers")));
}

TEST_F(F1Handler, ANewTrackResetsTheLiveSessionAndRebindsIt) {
    // A session without a track takes the first one without a reset.
    handle(racing());
    EXPECT_THAT(recorder.calls, Contains("adoptTrack 7 Silverstone"));
    EXPECT_THAT(recorder.calls, Not(Contains("resetSession")));

    // Values other than zero, so the clearing on the track change can be seen.
    rig.state().sectors.sessionBestSectors = {30.0, 31.0, 32.0};
    rig.state().sectors.finalLapSectors = {30.5, 31.5, 32.5};
    rig.state().delta.previousSector1Split = 30.0;
    recorder.calls.clear();
    TelemetryFrame next = racing();
    // The recorder compares tracks when a lap starts, so the lap number has to move on for the new
    // track to be noticed.
    next.lapNumber = 4;
    next.trackOrdinal = 9;
    // Without a name in the frame, the name comes from the tracks lookup, which builds "Track 9"
    // from the ordinal.
    next.trackName.reset();
    handle(next);
    EXPECT_THAT(recorder.calls, Contains("resetSession"));
    EXPECT_THAT(recorder.calls, Contains("bindTrack 9 Track 9"));
    const auto& s = rig.core.state();
    EXPECT_EQ(s.sectors.sessionBestSectors, (std::array<double, 3>{0.0, 0.0, 0.0}));
    EXPECT_EQ(s.sectors.finalLapSectors, (std::array<double, 3>{0.0, 0.0, 0.0}));
    EXPECT_EQ(s.delta.previousSector1Split, 0.0);
    EXPECT_TRUE(hasLine("[F1] Track changed 7 -> 9"));

    // An unknown track (-1) on a bound session changes nothing.
    recorder.calls.clear();
    TelemetryFrame unknown = racing();
    unknown.lapNumber = 5;
    unknown.trackOrdinal = -1;
    handle(unknown);
    EXPECT_THAT(recorder.calls, Not(Contains("resetSession")));
    EXPECT_EQ(recorder.track, 9);
}

TEST_F(F1Handler, AFlashbackRewindsTheRecordingAndTheLap) {
    recorder.recording = true;
    recorder.lapRecord = 3;
    handle(racing());
    // The car was at race time 300 s and 40 s into the lap; the flashback takes it back by 4 s to
    // 296 and 36.
    TelemetryFrame back = racing();
    back.flashbackApplied = true;
    back.currentRaceTime = 296.0;
    back.currentLap = 36.0;
    back.lapDistance = 1.8;
    handle(back);
    ASSERT_EQ(recorder.rewinds.size(), 1u);
    // In order: race time, lap time, checkpoint and lap number. The checkpoint equals the frame's
    // race time and not the 0.0 that the recorder's lapCheckpoint returns.
    EXPECT_EQ(recorder.rewinds[0], (std::array<double, 4>{296.0, 36.0, 296.0, 3.0}));
    EXPECT_TRUE(rig.reporter->exceptions().empty());
}

TEST_F(F1Handler, DiscardLinesOnlyWithDebugLogging) {
    TelemetryFrame crawl = racing();
    crawl.f1DriverStatus = 3;
    crawl.speed = 4.25;
    // The answer is the same with debug logging on or off; only the line depends on it.
    EXPECT_TRUE(rules.discardFrame(crawl, 1.0, 2.0));
    EXPECT_FALSE(hasLine("[F1][Discard]"));
    debugLogging = true;
    EXPECT_TRUE(rules.discardFrame(crawl, 1.0, 2.0));
    EXPECT_TRUE(hasLine("[F1][Discard] outLap&slow speed=4.25"));
    TelemetryFrame standing = racing();
    standing.f1DriverStatus.reset();
    standing.speed = 1.0;
    // The line has two decimals. 0.015 as a double lies just below its decimal value, so it prints
    // as 0.01 and not 0.02.
    EXPECT_TRUE(rules.discardFrame(standing, 0.01, 0.015));
    EXPECT_TRUE(hasLine("[F1][Discard] nullStatus lowProgress lapDist=0.01 dist=0.01 speed=1.00"));
}

// ---- The core's rewind ----

class F1Rewind : public ::testing::Test {
protected:
    // A lap with one marker and one value of each per-frame series per
    // second of lap time, race time 260 s + lap time, a distance sample
    // every 0.05 km; lap time `upTo` s.
    void driveLap(double upTo) {
        auto& lap = rig.state().lap;
        lap.currentLapNumber = 5;
        // The marker at index i belongs to second i + 1: index 15 has lap time 16 s and race time
        // 276 s. Each series has its value at the same index, so the per-frame series can be cut
        // to the number of markers left.
        for (double t = 1.0; t <= upTo; t += 1.0) {
            lap.lapTelemetrySamples.push_back({260.0 + t, t});
            lap.lapTelemetry.speedSamples.push_back(t);
            lap.lapTelemetry.fuelSamples.push_back(t);
            lap.lapTelemetry.throttleSamples.push_back(t);
            lap.lapTelemetry.brakeSamples.push_back(t);
            lap.lapTelemetry.tireWearFLSamples.push_back(t);
            lap.lapTelemetry.tireWearFRSamples.push_back(t);
            lap.lapTelemetry.tireWearRLSamples.push_back(t);
            lap.lapTelemetry.tireWearRRSamples.push_back(t);
            lap.lapTelemetry.gripSamples.push_back(t);
            lap.lapTelemetry.distanceSamples.push_back(0.05 * t);
            lap.lapTelemetry.timeSamples.push_back(t);
        }
        lap.lapDistanceKm = 0.05 * upTo;
    }
    // lapKm may be empty, as for a frame without a lap distance. The flashback stays on lap 5, the
    // lap driveLap fills, unless a test changes it.
    static TelemetryFrame flashbackTo(double raceTime, double lapTime, std::optional<double> lapKm) {
        TelemetryFrame f{.gameId = GameId::f125};
        f.currentRaceTime = raceTime;
        f.currentLap = lapTime;
        f.lapDistance = lapKm;
        f.lapNumber = 5;
        f.flashbackApplied = true;
        return f;
    }
    const LapProgress& lap() { return rig.state().lap; }

    testing::LiveRig rig;
};

TEST_F(F1Rewind, CutsTheMarkersAndSeriesPastTheRaceTimeTolerance) {
    driveLap(20.0);
    // A marker 0.03 s after the point stays; 0.06 s after goes.
    rig.state().lap.lapTelemetrySamples[15] = {276.03, 16.0};
    // The point is 276.0 s race time, 16.0 s lap time and 0.8 km. Going back from the end, the
    // markers at 277 to 280 s are cut; the one at 276.03 s is within the tolerance and ends the
    // walk, so 16 of 20 remain.
    rig.core.rewindAfterF1Flashback(flashbackTo(276.0, 16.0, 0.8));
    ASSERT_EQ(lap().lapTelemetrySamples.size(), 16u);
    EXPECT_EQ(lap().lapTelemetrySamples.back(), (LapTelemetrySampleMarker{276.03, 16.0}));
    for (const auto* series : {&lap().lapTelemetry.speedSamples, &lap().lapTelemetry.fuelSamples,
                               &lap().lapTelemetry.throttleSamples, &lap().lapTelemetry.brakeSamples,
                               &lap().lapTelemetry.tireWearFLSamples, &lap().lapTelemetry.tireWearFRSamples,
                               &lap().lapTelemetry.tireWearRLSamples, &lap().lapTelemetry.tireWearRRSamples,
                               &lap().lapTelemetry.gripSamples}) {
        EXPECT_EQ(series->size(), 16u);
    }
    // Times and distances are cut by their own values and not by the marker count. At 0.05 km per
    // second both limits fall at the sixteenth sample.
    EXPECT_EQ(lap().lapTelemetry.timeSamples.size(), 16u);
    EXPECT_EQ(lap().lapTelemetry.distanceSamples.size(), 16u);
    // The lap's clocks and its distance go back to the point too, so the samples that follow
    // continue from there.
    EXPECT_EQ(lap().lapTelemetry.lapTime, 16.0);
    EXPECT_EQ(lap().lapTelemetry.raceTime, 276.0);
    EXPECT_EQ(lap().lapDistanceKm, 0.8);
    EXPECT_EQ(lap().lapTelemetry.distanceTraveled, 0.8);

    // The lap time still matches the point exactly, so the race time alone, 0.06 s too late,
    // removes this marker.
    rig.state().lap.lapTelemetrySamples.back() = {276.06, 16.0};
    rig.core.rewindAfterF1Flashback(flashbackTo(276.0, 16.0, 0.8));
    EXPECT_EQ(lap().lapTelemetrySamples.size(), 15u);
}

TEST_F(F1Rewind, ALapTimePastItsToleranceCutsAndTheWalkStopsAtTheFirstThatPasses) {
    driveLap(10.0);
    auto& markers = rig.state().lap.lapTelemetrySamples;
    // Marker 7 has an earlier race time but a lap time past the point; marker
    // 5 would fail too, but the walk stops at marker 6, which passes.
    markers[6] = {200.0, 7.5};
    markers[4] = {200.0, 9.0};
    // Markers 10, 9 and 8 lie past 266.5 s race time and go. Marker 7 passes on race time with
    // 200.0 but not on lap time, as 7.5 is past 6.5. Marker 6, at 266.0 and 6.0, passes both and
    // ends the walk, so marker 5 stays despite its lap time of 9.0.
    rig.core.rewindAfterF1Flashback(flashbackTo(266.5, 6.5, std::nullopt));
    ASSERT_EQ(markers.size(), 6u);
    EXPECT_EQ(markers.back(), (LapTelemetrySampleMarker{266.0, 6.0}));
    EXPECT_EQ(lap().lapTelemetry.speedSamples.size(), 6u);
}

TEST_F(F1Rewind, WithoutALapDistanceOnlyTimesAreCut) {
    driveLap(10.0);
    // The lap's own distance would serve as a fallback for the missing one. At 0.0 it counts as
    // unknown, so there is no distance to cut by.
    rig.state().lap.lapDistanceKm = 0.0;
    rig.core.rewindAfterF1Flashback(flashbackTo(266.0, 6.0, std::nullopt));
    // The samples at 7 to 10 s go while all ten distances stay, so the two series can differ in
    // length afterwards.
    EXPECT_EQ(lap().lapTelemetry.timeSamples.size(), 6u);
    EXPECT_EQ(lap().lapTelemetry.distanceSamples.size(), 10u);

    model::LapTelemetry series;
    series.timeSamples = {1.0, 2.0, 3.0, 3.02, 3.03};
    series.distanceSamples = {0.1, 0.2, 0.3, 0.31, 0.32};
    // The limits are 0.3 km and 3.0 s, each with a small tolerance: 3.02 s with 0.31 km stays,
    // 3.03 s with 0.32 km goes. This is tighter than for the markers, where 0.03 s past the point
    // is still kept.
    trimMicroSectorSeries(series, 0.3, 3.0);
    EXPECT_THAT(series.timeSamples, ElementsAre(1.0, 2.0, 3.0, 3.02));
    EXPECT_THAT(series.distanceSamples, ElementsAre(0.1, 0.2, 0.3, 0.31));
}

TEST_F(F1Rewind, IntoThePreviousLapTheLapNumbersFollowAndTheSectorsStartOver) {
    driveLap(3.0);
    auto& s = rig.state();
    s.delta.liveDelta = -0.4;
    s.delta.sector1Split = 30.0;
    s.delta.sector2Split = 61.0;
    s.delta.liveSectorTimes = {30.0, 31.0, 0.0};
    s.sectors.finalLapSectors = {30.0, 31.0, 29.0};
    s.sectors.sectorFreezeActive = true;
    // Race time 255 s lies before the first marker of lap 5 at 261 s, and the frame names lap 4.
    TelemetryFrame back = flashbackTo(255.0, 88.0, 5.6);
    back.lapNumber = 4;
    rig.core.rewindAfterF1Flashback(back);
    // The lap number is held in three places, the progress, the lap's series and the draft, and
    // all of them have to follow the flashback.
    EXPECT_EQ(s.lap.currentLapNumber, 4);
    EXPECT_EQ(s.lap.lapTelemetry.lapNumber, 4);
    EXPECT_EQ(s.lap.draftTelemetry.lapNumber, 4);
    EXPECT_EQ(s.delta.liveDelta, 0.0);
    // The display freeze and the splits belong to lap 5 and say nothing about lap 4, so they are
    // cleared instead of being carried back.
    EXPECT_FALSE(s.sectors.sectorFreezeActive);
    EXPECT_EQ(s.delta.sector1Split, 0.0);
    EXPECT_EQ(s.delta.sector2Split, 0.0);
    EXPECT_EQ(s.delta.liveSectorTimes, (std::array<double, 3>{0.0, 0.0, 0.0}));
    EXPECT_EQ(s.sectors.finalLapSectors, (std::array<double, 3>{0.0, 0.0, 0.0}));
    EXPECT_EQ(s.lap.lapDistanceKm, 5.6);
    // Every marker of the new lap lies after the earlier moment.
    EXPECT_TRUE(s.lap.lapTelemetrySamples.empty());
}

TEST(F1FlashbackPoint, TakesUsableTimesAndTheBestKnownDistance) {
    TelemetryFrame f{.gameId = GameId::f125};
    f.currentRaceTime = -2.0;
    f.currentLap = std::numeric_limits<double>::quiet_NaN();
    f.lapDistance = -0.5;
    // A negative race time and a NaN lap time both become 0.0. The negative lap distance is not
    // usable either, so the 1.25 km passed in takes its place.
    const FlashbackPoint p = flashbackPointOf(f, 1.25);
    EXPECT_EQ(p.raceTime, 0.0);
    EXPECT_EQ(p.lapTime, 0.0);
    EXPECT_EQ(p.lapDistanceKm, 1.25);
    // A fallback of 0.0 counts as unknown. The empty result tells the rewind to leave the
    // distances uncut, which a plain 0.0 could not express.
    EXPECT_EQ(flashbackPointOf(f, 0.0).lapDistanceKm, std::nullopt);
    // A usable distance in the frame comes before the fallback: 0.75 is taken although 1.25 is
    // offered.
    f.lapDistance = 0.75;
    EXPECT_EQ(flashbackPointOf(f, 1.25).lapDistanceKm, 0.75);
}

} // namespace
} // namespace halvex::live
