// Where a recording starts and what it keeps, however it is started: a press
// before the game sends, in the menu between two races, after another
// game's stream, mid-lap; a race begun again while recording; a rewind; and
// the notice of a recording that stored no lap. Streams go in through the
// datagram loop, as from the socket, with the real recorder behind it.

#include "f1_recording_rig.h"
#include "recording/recorder.h"
#include "recording_rig.h"
#include "support/f1_session_script.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::recording {
namespace {

using namespace std::chrono_literals;
using halvex::testing::ForzaFormat;
using model::GameId;
using testing::forzaDatagram;
using testing::forzaLap;
using testing::RecordingRig;

constexpr double kLapSeconds = 100.0; // a 5 km lap at 50 m/s
constexpr double kLapM = 5000.0;

std::vector<std::int64_t> lapNumbersOf(const std::vector<FinishedLap>& laps) {
    std::vector<std::int64_t> numbers;
    for (const auto& l : laps) {
        numbers.push_back(l.lap.lapNumber);
    }
    return numbers;
}

void drive(RecordingRig& rig, const std::vector<std::vector<std::uint8_t>>& datagrams,
           std::optional<live::DatagramSender> sender = testing::kConsole) {
    for (const auto& d : datagrams) {
        rig.send(d, sender);
    }
}

// Datagrams of lap `lapNumber` (as the game counts), which began at race
// distance `lapStartM` and race time `lapStartTime`, from `fromM` to `toM`
// at 50 m/s.
std::vector<std::vector<std::uint8_t>> stretch(std::int32_t lapNumber, double lapStartM, double fromM,
                                               double toM, double lapStartTime) {
    std::vector<std::vector<std::uint8_t>> datagrams;
    for (double m = fromM; m < toM; m += 25.0) {
        const double t = (m - lapStartM) / 50.0;
        datagrams.push_back(forzaDatagram({.lapNumber = lapNumber,
                                           .distanceM = m,
                                           .currentLap = t,
                                           .raceTime = lapStartTime + t,
                                           .lastLap = lapNumber == 0 ? 0.0 : kLapSeconds}));
    }
    return datagrams;
}

// A race from its grid: `laps` full laps and the first datagram of the lap
// after them; the race clock runs from 0 on the grid and reads `raceTime`
// at the first crossing of the line.
void race(RecordingRig& rig, int laps, ForzaFormat format = ForzaFormat::motorsport,
          std::optional<live::DatagramSender> sender = testing::kConsole, double raceTime = 1.0) {
    for (const double m : {-30.0, -20.0, -10.0}) {
        rig.send(forzaDatagram({.lapNumber = 0, .distanceM = m, .raceTime = raceTime + m / 50.0}, format),
                 sender);
    }
    for (int lap = 0; lap < laps; ++lap) {
        drive(rig,
              forzaLap(lap, lap * kLapM, (lap + 1) * kLapM, raceTime + lap * kLapSeconds,
                       lap == 0 ? 0.0 : kLapSeconds, format),
              sender);
    }
    rig.send(forzaDatagram({.lapNumber = laps,
                            .distanceM = laps * kLapM,
                            .raceTime = raceTime + laps * kLapSeconds,
                            .lastLap = kLapSeconds},
                           format),
             sender);
}

// The game's menu: datagrams outside running play.
void menu(RecordingRig& rig, std::optional<live::DatagramSender> sender = testing::kConsole) {
    for (int i = 0; i < 10; ++i) {
        rig.send(forzaDatagram({.raceOn = false, .speed = 0.0}), sender);
    }
}

// Each lap stored whole: the game's lap time, every datagram of its 5 km.
void expectWholeLaps(const RecordingRig& rig, const std::vector<std::int64_t>& numbers) {
    EXPECT_EQ(lapNumbersOf(rig.sink.laps), numbers);
    for (const auto& l : rig.sink.laps) {
        EXPECT_DOUBLE_EQ(l.lapTime, kLapSeconds) << "lap " << l.lap.lapNumber;
        EXPECT_GE(l.buffers.packets.size(), 200u) << "lap " << l.lap.lapNumber;
    }
}

TEST(ForzaRecordingStart, APressBeforeTheFirstDatagramRecordsFromTheFirstLapOfRunningPlay) {
    for (const bool autoRecord : {false, true}) {
        SCOPED_TRACE(autoRecord ? "automatic recording on" : "automatic recording off");
        RecordingRig rig;
        rig.prefs.setAutoRecord(autoRecord);
        rig.recorder.startRecording(0);
        ASSERT_TRUE(rig.recorder.recordingActive());
        EXPECT_TRUE(rig.recorder.awaitingRunningPlay());
        EXPECT_TRUE(rig.screens.asked.empty()) << "no game yet to ask the session type of";

        menu(rig);
        race(rig, 3);
        expectWholeLaps(rig, {1, 2, 3});
        const auto& session = rig.recorder.currentSession();
        EXPECT_EQ(session.gameId(), GameId::forzaMotorsport);
        EXPECT_EQ(session.trackOrdinal, testing::kTrack);
        EXPECT_EQ(rig.screens.asked, std::vector<model::ObjectId>{session.id});
        for (const auto& l : rig.sink.laps) {
            EXPECT_EQ(l.session.id, session.id);
        }
        rig.recorder.stopRecording();
        EXPECT_EQ(rig.sink.finished.size(), 1u);
        EXPECT_TRUE(rig.screens.nothingRecorded.empty());
    }
}

TEST(ForzaRecordingStart, APressInTheMenuBetweenTwoRacesKeepsEveryLapOfTheSecond) {
    RecordingRig rig;
    rig.prefs.setAutoRecord(false);
    race(rig, 3); // the lap counter stood at 3 when the race ended
    ASSERT_FALSE(rig.recorder.recordingActive());
    menu(rig);
    rig.recorder.startRecording(0);
    ASSERT_TRUE(rig.recorder.awaitingRunningPlay());
    menu(rig);

    race(rig, 3);
    expectWholeLaps(rig, {1, 2, 3});
}

TEST(ForzaRecordingStart, ARaceBegunAgainWhileRecordingKeepsTheLapsOfBoth) {
    RecordingRig rig;
    race(rig, 2); // the grid starts the recording
    ASSERT_TRUE(rig.recorder.recordingActive());
    const auto session = rig.recorder.currentSession().id;
    // Half of lap 3, then the race is begun again from the grid.
    drive(rig, forzaLap(2, 2 * kLapM, 2.5 * kLapM, 1.0 + 2 * kLapSeconds, kLapSeconds));
    race(rig, 2);

    expectWholeLaps(rig, {1, 2, 1, 2});
    EXPECT_TRUE(rig.hasLine("[Forza] Session reset detected (lap 2 -> 0, raceTime 250.500 -> 0.400)"));
    for (const auto& l : rig.sink.laps) {
        EXPECT_EQ(l.session.id, session);
    }
    rig.recorder.stopRecording();
    ASSERT_EQ(rig.sink.finished.size(), 1u);
    EXPECT_EQ(rig.sink.finished[0].id, session);
}

TEST(ForzaRecordingStart, AfterAnotherGamesStreamThePressRecordsTheNextGame) {
    RecordingRig rig;
    // Forza Horizon 5 was running, then was closed.
    drive(rig, forzaLap(0, 0.0, 500.0, 1.0, 0.0, ForzaFormat::horizon));
    rig.now += 30s;
    rig.recorder.startRecording(0);
    ASSERT_TRUE(rig.recorder.recordingActive()) << "a game no longer running refuses nothing";
    EXPECT_TRUE(rig.recorder.awaitingRunningPlay());

    race(rig, 2);
    expectWholeLaps(rig, {1, 2});
    EXPECT_EQ(rig.recorder.currentSession().gameId(), GameId::forzaMotorsport);
}

TEST(ForzaRecordingStart, APressWhileForzaHorizonRunsIsRefused) {
    RecordingRig rig;
    drive(rig, forzaLap(0, 0.0, 500.0, 1.0, 0.0, ForzaFormat::horizon));
    rig.recorder.startRecording(0);
    EXPECT_FALSE(rig.recorder.recordingActive());
    ASSERT_EQ(rig.screens.notices.size(), 1u);
    EXPECT_EQ(rig.screens.notices[0].first, kFh5NoticeTitle);

    // A press before the game is known ends with the same refusal at its
    // first datagram of running play.
    rig.now += 30s;
    rig.recorder.startRecording(0);
    ASSERT_TRUE(rig.recorder.awaitingRunningPlay());
    rig.now += 10s;
    drive(rig, forzaLap(0, 500.0, 600.0, 11.0, 0.0, ForzaFormat::horizon));
    EXPECT_FALSE(rig.recorder.recordingActive());
    EXPECT_EQ(rig.screens.notices.size(), 2u);
    EXPECT_TRUE(rig.screens.nothingRecorded.empty());
}

TEST(ForzaRecordingStart, AnotherGamesDatagramsNeverEnterTheRecording) {
    RecordingRig rig;
    race(rig, 1);
    ASSERT_TRUE(rig.recorder.recordingActive());
    const auto before = rig.recorder.lapPackets().size();
    drive(rig, forzaLap(5, 0.0, 250.0, 600.0, 90.0, ForzaFormat::horizon));
    EXPECT_EQ(rig.recorder.lapPackets().size(), before);
    EXPECT_EQ(rig.recorder.currentLap().lapNumber, 2);
    EXPECT_EQ(rig.sink.laps.size(), 1u);
}

TEST(ForzaRecordingStart, APressMidLapStoresThatLapAndEveryOneAfterIt) {
    RecordingRig rig;
    rig.prefs.setAutoRecord(false);
    race(rig, 1);
    // Lap 2 (the game's 1) halfway: the press.
    drive(rig, forzaLap(1, kLapM, 1.5 * kLapM, 101.0, kLapSeconds));
    rig.recorder.startRecording(0);
    ASSERT_FALSE(rig.recorder.awaitingRunningPlay());
    EXPECT_EQ(rig.recorder.currentLap().lapNumber, 2);
    drive(rig, forzaLap(1, 1.5 * kLapM, 2 * kLapM, 151.0, kLapSeconds));
    drive(rig, forzaLap(2, 2 * kLapM, 3 * kLapM, 201.0, kLapSeconds));
    rig.send(
        forzaDatagram({.lapNumber = 3, .distanceM = 3 * kLapM, .raceTime = 301.0, .lastLap = kLapSeconds}));

    // The lap in progress is the recording's first: kept with the game's
    // lap time and its datagrams from the press on.
    ASSERT_EQ(lapNumbersOf(rig.sink.laps), (std::vector<std::int64_t>{2, 3}));
    EXPECT_DOUBLE_EQ(rig.sink.laps[0].lapTime, kLapSeconds);
    EXPECT_EQ(rig.sink.laps[0].buffers.packets.size(), 100u);
    EXPECT_DOUBLE_EQ(rig.sink.laps[1].lapTime, kLapSeconds);
    EXPECT_EQ(rig.sink.laps[1].buffers.packets.size(), 200u);
}

TEST(ForzaRecordingStart, ARewindCutsTheLapBackAndTheLapGoesOn) {
    RecordingRig rig;
    race(rig, 1);
    // Lap 2 to 2 km, then the game rewinds 10 s (500 m) and the lap goes on.
    drive(rig, stretch(1, kLapM, kLapM, kLapM + 2000.0, 101.0));
    drive(rig, stretch(1, kLapM, kLapM + 1500.0, 2 * kLapM, 101.0));
    rig.send(
        forzaDatagram({.lapNumber = 2, .distanceM = 2 * kLapM, .raceTime = 201.0, .lastLap = kLapSeconds}));

    ASSERT_EQ(lapNumbersOf(rig.sink.laps), (std::vector<std::int64_t>{1, 2}));
    // The lap holds what a lap driven once holds, with the packet at its
    // line and the one at the moment it resumed from twice; its clocks run
    // forwards.
    const auto& packets = rig.sink.laps[1].buffers.packets;
    EXPECT_EQ(packets.size(), 202u);
    LapPacketSample last{-1.0, -1.0};
    for (const auto& s : packets.samples()) {
        EXPECT_GE(s.raceTime, last.raceTime);
        EXPECT_GE(s.lapTime, last.lapTime);
        last = s;
    }
    EXPECT_TRUE(rig.hasLine("[Forza] Rewind to race time 131.00 s: the lap keeps 62 packets"));
}

TEST(ForzaRecordingStart, ARewindAcrossTheLineKeepsTheLapAlreadyStored) {
    RecordingRig rig;
    race(rig, 1);
    drive(rig, stretch(1, kLapM, kLapM, kLapM + 250.0, 101.0));
    // Back 8 s, into the last metres of lap 1 (the game's 0).
    drive(rig, stretch(0, 0.0, kLapM - 150.0, kLapM, 1.0));
    drive(rig, stretch(1, kLapM, kLapM, 2 * kLapM, 101.0));
    rig.send(
        forzaDatagram({.lapNumber = 2, .distanceM = 2 * kLapM, .raceTime = 201.0, .lastLap = kLapSeconds}));

    ASSERT_EQ(lapNumbersOf(rig.sink.laps), (std::vector<std::int64_t>{1, 2}));
    EXPECT_FALSE(rig.hasLine("never reached its line"));
    // Lap 2 from its line: what was driven of it before the rewind went.
    const auto& packets = rig.sink.laps[1].buffers.packets;
    EXPECT_EQ(packets.size(), 200u);
    EXPECT_DOUBLE_EQ(packets.samples().front().raceTime, 101.0);
}

// The notice of a recording that stored no lap says why, where the program
// can tell.
TEST(ForzaRecordingStart, AStopWithNoLapStoredSaysWhy) {
    struct Case {
        const char* name;
        std::function<void(RecordingRig&)> during; // after the press
        NothingRecorded expected;
    };
    const Case table[] = {
        {"no data", [](RecordingRig&) {}, {}},
        {"menus only", [](RecordingRig& rig) { menu(rig); }, {}},
        {"an out lap only",
         [](RecordingRig& rig) { drive(rig, forzaLap(0, 0.0, 1000.0, 1.0, 0.0)); },
         {.reason = NothingRecordedReason::noCompleteLap}},
        {"the race on another PC",
         [](RecordingRig& rig) {
             // The console's first datagrams take the recording.
             drive(rig, forzaLap(0, 0.0, 250.0, 1.0, 0.0));
             race(rig, 1, ForzaFormat::motorsport, testing::kOtherPc);
         },
         {.reason = NothingRecordedReason::otherSender,
          .heardFrom = "192.168.1.21:5300",
          .takenFrom = "192.168.1.20:5300"}},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        RecordingRig rig;
        rig.prefs.setAutoRecord(false);
        rig.recorder.startRecording(0);
        c.during(rig);
        rig.recorder.stopRecording();
        EXPECT_TRUE(rig.sink.laps.empty());
        EXPECT_TRUE(rig.sink.finished.empty());
        ASSERT_EQ(rig.screens.nothingRecorded.size(), 1u);
        EXPECT_EQ(rig.screens.nothingRecorded[0], c.expected);
        EXPECT_FALSE(rig.recorder.recordingActive());
    }
}

TEST(ForzaRecordingStart, AStopAfterOnlyAnotherGameCameSaysWhichGame) {
    RecordingRig rig;
    rig.prefs.setAutoRecord(false);
    drive(rig, forzaLap(0, 0.0, 100.0, 1.0, 0.0));
    rig.recorder.startRecording(0);
    ASSERT_FALSE(rig.recorder.awaitingRunningPlay());
    // Forza Motorsport is closed and Forza Horizon 5 runs.
    rig.now += 30s;
    drive(rig, forzaLap(0, 0.0, 500.0, 1.0, 0.0, ForzaFormat::horizon));
    rig.recorder.stopRecording();
    ASSERT_EQ(rig.screens.nothingRecorded.size(), 1u);
    EXPECT_EQ(rig.screens.nothingRecorded[0],
              (NothingRecorded{.reason = NothingRecordedReason::otherGame, .game = GameId::forzaHorizon5}));
}

TEST(ForzaRecordingStart, TheRecordingFollowsANewSenderOnceItsOwnWentQuiet) {
    RecordingRig rig;
    race(rig, 1);
    ASSERT_EQ(rig.recorder.lockedSender(), testing::kConsole);
    // Another sender while the console still sends: not taken.
    EXPECT_EQ(rig.send(forzaDatagram({.lapNumber = 1, .distanceM = kLapM + 10.0, .raceTime = 101.0}),
                       testing::kOtherPc),
              live::DatagramLoop::Outcome::otherSender);
    // The game is restarted and sends from a new port 5 s after its last datagram.
    const auto restarted = live::DatagramSender::ipv4(0xC0A80114, 40123);
    rig.now += 5s;
    rig.prefs.setAutoRecord(false);
    race(rig, 2, ForzaFormat::motorsport, restarted);
    EXPECT_EQ(rig.recorder.lockedSender(), restarted);
    expectWholeLaps(rig, {1, 1, 2});
    EXPECT_TRUE(rig.hasLine("192.168.1.20:40123"));
}

// ---- F1 25 ----

using telemetry::test::F1Header;
using telemetry::test::F1SessionScript;
using telemetry::test::ScriptedF1Race;

// A race of session `uid` on the test layout: `laps` full laps, a moment
// every second, then `extra` s into the lap after them.
std::vector<std::vector<std::uint8_t>> f1Race(std::uint64_t uid, int laps, double extra = 0.5) {
    F1SessionScript s(F1Header{.sessionUid = uid});
    s.session(ScriptedF1Race::kTrack, static_cast<std::uint16_t>(ScriptedF1Race::kTrackM), 15, 10);
    for (int lap = 1; lap <= laps; ++lap) {
        for (int k = 0; k < 20; ++k) {
            s.moment(ScriptedF1Race::at(static_cast<std::uint8_t>(lap), k + 0.5));
        }
    }
    for (double t = 0.5; t <= extra; t += 1.0) {
        s.moment(ScriptedF1Race::at(static_cast<std::uint8_t>(laps + 1), t));
    }
    return s.datagrams();
}

void expectF1Laps(const testing::F1RecordingRig& rig, const std::vector<std::int64_t>& numbers) {
    EXPECT_EQ(lapNumbersOf(rig.sink.laps), numbers);
    for (const auto& l : rig.sink.laps) {
        EXPECT_DOUBLE_EQ(l.lapTime, ScriptedF1Race::kLapSeconds) << "lap " << l.lap.lapNumber;
        EXPECT_FALSE(l.buffers.packets.empty()) << "lap " << l.lap.lapNumber;
    }
}

TEST(F1RecordingStart, APressBeforeTheFirstDatagramKeepsEveryLapAndCutsTheFlashback) {
    testing::F1RecordingRig rig;
    rig.prefs.setAutoRecord(false);
    rig.recorder.startRecording(0);
    ASSERT_TRUE(rig.recorder.awaitingRunningPlay());
    rig.sendAll(ScriptedF1Race::script().datagrams());

    expectF1Laps(rig, {1, 2, 3, 4, 5});
    ASSERT_EQ(rig.sink.finished.size(), 1u);
    EXPECT_EQ(rig.sink.finished[0].gameId(), GameId::f125);
    EXPECT_EQ(rig.sink.finished[0].sessionType(), model::SessionType::race);
    double last = -1.0;
    for (const auto& s : rig.sink.laps[2].buffers.packets.samples()) {
        EXPECT_GE(s.lapTime, last) << "the flashback's lap runs forwards once";
        last = s.lapTime;
    }
}

TEST(F1RecordingStart, APressBetweenTwoSessionsKeepsEveryLapOfTheSecond) {
    testing::F1RecordingRig rig;
    rig.prefs.setAutoRecord(false);
    rig.sendAll(f1Race(0x1111, 3));
    ASSERT_FALSE(rig.recorder.recordingActive());
    rig.now += 20s; // the menus: nothing of the session comes
    rig.recorder.startRecording(0);
    ASSERT_TRUE(rig.recorder.awaitingRunningPlay());

    rig.sendAll(f1Race(0x2222, 3));
    expectF1Laps(rig, {1, 2, 3});
}

TEST(F1RecordingStart, ANewSessionWhileRecordingKeepsTheLapsOfBoth) {
    testing::F1RecordingRig rig;
    rig.prefs.setAutoRecord(false);
    rig.recorder.startRecording(0);
    rig.sendAll(f1Race(0x1111, 2, 10.5)); // half of lap 3 when the session ends
    rig.sendAll(f1Race(0x2222, 2));

    expectF1Laps(rig, {1, 2, 1, 2});
    for (const auto& l : rig.sink.laps) {
        EXPECT_EQ(l.session.id, rig.sink.laps[0].session.id);
    }
}

TEST(F1RecordingStart, ANewSessionIdOpensTheLapAfreshAtTheSameLapNumber) {
    testing::F1RecordingRig rig;
    rig.prefs.setAutoRecord(false);
    rig.recorder.startRecording(0);
    rig.sendAll(f1Race(0x1111, 0, 12.5)); // lap 1 to 12.5 s, then a new session
    rig.sendAll(f1Race(0x2222, 2));

    expectF1Laps(rig, {1, 2});
    EXPECT_TRUE(rig.hasLine("never reached its line and is not stored"));
    // Lap 1 of the new session only: its lap times run forwards once.
    double last = -1.0;
    for (const auto& s : rig.sink.laps[0].buffers.packets.samples()) {
        EXPECT_GE(s.lapTime, last);
        last = s.lapTime;
    }
}

} // namespace
} // namespace halvex::recording
