#include "recording/recorder.h"
#include "recording/storage_probe.h"
#include "recording_rig.h"

#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace halvex::recording {
namespace {

using namespace std::chrono_literals;
using halvex::testing::ForzaFormat;
using model::GameId;
using Outcome = live::DatagramLoop::Outcome;
using testing::forzaDatagram;
using testing::forzaLap;
using ::testing::HasSubstr;
using testing::RecordingRig;

std::vector<std::uint8_t> behindLine(double metres, double raceTime = 0.0,
                                     ForzaFormat format = ForzaFormat::motorsport) {
    return forzaDatagram({.lapNumber = 0, .distanceM = metres, .raceTime = raceTime}, format);
}

class RecorderTest : public ::testing::Test {
protected:
    // The grid of a Forza Motorsport race: three datagrams behind the line
    // start the recording; the race distance is negative until the line.
    void lineUp() {
        for (const double m : {-30.0, -20.0, -10.0}) {
            rig.send(behindLine(m));
        }
    }
    void drive(const std::vector<std::vector<std::uint8_t>>& datagrams) {
        for (const auto& d : datagrams) {
            rig.send(d);
        }
    }

    RecordingRig rig;
};

TEST_F(RecorderTest, AForzaRaceRecordsFromTheGridAndSavesEachLapWithItsOwnPackets) {
    lineUp();
    ASSERT_TRUE(rig.recorder.recordingActive());
    const auto& session = rig.recorder.currentSession();
    EXPECT_EQ(session.gameId(), GameId::forzaMotorsport);
    EXPECT_EQ(session.sessionType(), model::SessionType::practice);
    EXPECT_EQ(session.trackOrdinal, testing::kTrack);
    EXPECT_EQ(session.name, "Test Ring");
    EXPECT_EQ(session.ownerId, "user-7");
    EXPECT_EQ(session.carOrdinal, 2352);
    EXPECT_EQ(rig.recorder.currentLap().lapNumber, 1);
    // Forza Motorsport asks the driver for the session type, once.
    EXPECT_EQ(rig.screens.asked, std::vector<model::ObjectId>{session.id});

    const auto lap1 = forzaLap(0, 0.0, 5000.0, 1.0, 0.0);
    drive(lap1);
    EXPECT_TRUE(rig.sink.laps.empty());
    const auto firstOfLap2 =
        forzaDatagram({.lapNumber = 1, .distanceM = 5000.0, .raceTime = 101.0, .lastLap = 100.0});
    rig.send(firstOfLap2);

    ASSERT_EQ(rig.sink.laps.size(), 1u);
    const FinishedLap& saved = rig.sink.laps[0];
    EXPECT_EQ(saved.lap.lapNumber, 1);
    EXPECT_EQ(saved.session.id, session.id);
    EXPECT_DOUBLE_EQ(saved.lapTime, 100.0);
    // The last datagram of the grid (the two before it were dropped by the
    // buffer rule) and every datagram of the lap; the packet that showed
    // lap 2 opens the next lap.
    const auto& packets = saved.buffers.packets;
    ASSERT_EQ(packets.size(), lap1.size() + 1);
    EXPECT_TRUE(std::ranges::equal(packets.packet(packets.size() - 1), lap1.back()));
    EXPECT_EQ(rig.recorder.currentLap().lapNumber, 2);
    ASSERT_EQ(rig.recorder.lapPackets().size(), 1u);
    EXPECT_TRUE(std::ranges::equal(rig.recorder.lapPackets().packet(0), firstOfLap2));
    EXPECT_TRUE(rig.hasLine("[SAVE] Lap 1: time=100.00s"));
    EXPECT_TRUE(rig.reporter->exceptions().empty());
}

// The keep-or-skip rule at the roll-over, for a lap that covered 85 % of the
// 5 km track: kept as the recording's first lap, skipped after a full lap.
struct ShortLapCase {
    const char* name;
    bool fullLapFirst;
    bool shortLapKept;
};

class ShortLapTest : public RecorderTest, public ::testing::WithParamInterface<ShortLapCase> {};

TEST_P(ShortLapTest, AShortLapIsKeptOnlyAsTheFirstLap) {
    const auto& c = GetParam();
    lineUp();
    double start = 0.0;
    double time = 1.0;
    std::int32_t lap = 0;
    if (c.fullLapFirst) {
        drive(forzaLap(lap, start, start + 5000.0, time, 0.0));
        start += 5000.0;
        time += 100.0;
        ++lap;
    }
    drive(forzaLap(lap, start, start + 4250.0, time, 100.0));
    rig.send(forzaDatagram(
        {.lapNumber = lap + 1, .distanceM = start + 4250.0, .raceTime = time + 85.0, .lastLap = 85.0}));

    const std::size_t before = c.fullLapFirst ? 1 : 0;
    ASSERT_EQ(rig.sink.laps.size(), before + (c.shortLapKept ? 1 : 0));
    EXPECT_EQ(rig.hasLine("not saved: meetsThreshold=false"), !c.shortLapKept);
    EXPECT_EQ(rig.recorder.currentLap().lapNumber, lap + 2);
    EXPECT_EQ(rig.recorder.lapPackets().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Laps, ShortLapTest,
                         ::testing::Values(ShortLapCase{"first", false, true},
                                           ShortLapCase{"afterFullLap", true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(RecorderTest, ANegativeDistanceEmptiesABufferThatHoldsPacketsAndIsThenStored) {
    lineUp();
    drive(forzaLap(0, 0.0, 250.0, 1.0, 0.0));
    ASSERT_EQ(rig.recorder.lapPackets().size(), 11u);

    // Back behind the line (a restart from the grid): the lap so far goes.
    rig.send(behindLine(-15.0, 6.0));
    EXPECT_TRUE(rig.recorder.lapPackets().empty());
    // With the buffer empty the next one is kept like any other packet.
    const auto next = behindLine(-14.0, 6.1);
    rig.send(next);
    ASSERT_EQ(rig.recorder.lapPackets().size(), 1u);
    EXPECT_TRUE(std::ranges::equal(rig.recorder.lapPackets().packet(0), next));
    // -0 has its sign set: behind the line too.
    rig.send(behindLine(-0.0, 6.2));
    EXPECT_TRUE(rig.recorder.lapPackets().empty());
    EXPECT_TRUE(rig.sink.laps.empty());
}

TEST_F(RecorderTest, AFailedStorageProbeLeavesRecordingOffAndNothingBuffered) {
    rig.store.path = rig.folder.path() / "halvex.db";
    struct Case {
        int error;
        bool lowStorage;
    };
    for (const Case c : {Case{ENOSPC, true}, Case{EACCES, false}}) {
        rig.store.lowStorageReports = 0;
        rig.probe = [&](const std::filesystem::path&) {
            throw std::system_error(c.error, std::system_category(), "probe");
        };
        lineUp();
        drive(forzaLap(0, 0.0, 100.0, 1.0, 0.0));
        EXPECT_FALSE(rig.recorder.recordingActive()) << c.error;
        EXPECT_TRUE(rig.recorder.lapPackets().empty()) << c.error;
        // Each datagram behind the line asks again; only a full disk is low storage.
        EXPECT_EQ(rig.store.lowStorageReports > 0, c.lowStorage) << c.error;
        EXPECT_TRUE(rig.screens.asked.empty());
        EXPECT_EQ(rig.recorder.currentSession().trackOrdinal, testing::kTrack)
            << "the placeholder took the track";
    }

    // Once the probe passes the next datagram behind the line starts it.
    rig.probe = {};
    rig.send(behindLine(-5.0));
    EXPECT_TRUE(rig.recorder.recordingActive());
    EXPECT_EQ(rig.store.lowStorageClears, 1);
    EXPECT_FALSE(std::filesystem::exists(rig.folder.path() / kStorageProbeName));
}

TEST_F(RecorderTest, WithoutADatabasePathTheProbePassesWithoutTouchingTheDisk) {
    rig.probe = [](const std::filesystem::path&) { FAIL() << "no probe without a path"; };
    EXPECT_TRUE(rig.recorder.ensureStorageAvailableForRecording());
    rig.store.path = std::filesystem::path();
    EXPECT_TRUE(rig.recorder.ensureStorageAvailableForRecording());
}

TEST_F(RecorderTest, ForzaHorizonIsNeverRecordedAndItsNoticeShowsOnceInFiveSeconds) {
    rig.send(behindLine(-30.0, 0.0, ForzaFormat::horizon));
    EXPECT_FALSE(rig.recorder.recordingActive());
    ASSERT_EQ(rig.screens.notices.size(), 1u);
    EXPECT_EQ(rig.screens.notices[0].first, kFh5NoticeTitle);
    EXPECT_EQ(rig.recorder.autoRecordSuppressedUntil(), rig.now + 5s);

    // The automatic starts hold off; a direct start while the game runs is
    // refused again without a second notice but moves the hold.
    rig.send(behindLine(-20.0, 0.0, ForzaFormat::horizon));
    rig.now += 1s;
    rig.recorder.startRecording(0);
    EXPECT_FALSE(rig.recorder.recordingActive());
    EXPECT_EQ(rig.screens.notices.size(), 1u);
    EXPECT_EQ(rig.recorder.autoRecordSuppressedUntil(), rig.now + 5s);
    EXPECT_TRUE(rig.recorder.lapPackets().empty());

    // Once the game went quiet a start waits for the next game; Forza
    // Horizon 5 coming back refuses it with the notice, 5 s after the last.
    rig.now += 6s;
    rig.recorder.startRecording(0);
    EXPECT_TRUE(rig.recorder.awaitingRunningPlay());
    rig.send(behindLine(-10.0, 0.0, ForzaFormat::horizon));
    EXPECT_FALSE(rig.recorder.recordingActive());
    EXPECT_EQ(rig.screens.notices.size(), 2u);
    EXPECT_TRUE(rig.recorder.lapPackets().empty());
}

TEST_F(RecorderTest, AStartRightAfterAStopClearsTheHold) {
    lineUp();
    rig.recorder.stopRecording();
    EXPECT_TRUE(rig.recorder.isAutoRecordSuppressed());
    // The grid does not start it again during the hold...
    rig.send(behindLine(-5.0));
    EXPECT_FALSE(rig.recorder.recordingActive());
    // ... but the record button does, and the hold is gone.
    rig.recorder.startRecording(5);
    EXPECT_TRUE(rig.recorder.recordingActive());
    EXPECT_FALSE(rig.recorder.autoRecordSuppressedUntil().has_value());
    EXPECT_EQ(rig.recorder.currentLap().lapNumber, 5);
}

TEST_F(RecorderTest, ARecordingTakesTheDatagramsOfItsFirstSenderOnly) {
    lineUp();
    ASSERT_TRUE(rig.recorder.recordingActive());
    EXPECT_EQ(rig.recorder.lockedSender(), testing::kConsole);
    const auto lap = forzaLap(0, 0.0, 500.0, 1.0, 0.0);
    std::size_t mine = 0;
    for (std::size_t i = 0; i < lap.size(); ++i) {
        // A second game on the network, in another lap of its own race.
        const auto other =
            forzaDatagram({.lapNumber = 4, .distanceM = 20000.0 + 10.0 * i, .raceTime = 400.0});
        EXPECT_EQ(rig.send(other, testing::kOtherPc), Outcome::otherSender);
        rig.send(lap[i]);
        ++mine;
    }
    EXPECT_EQ(rig.loop.otherSenderDatagrams(), lap.size());
    EXPECT_EQ(rig.recorder.lapPackets().size(), mine + 1);
    EXPECT_TRUE(rig.sink.laps.empty()) << "the other sender's lap 5 must not roll the lap over";
    EXPECT_EQ(rig.core.state().lap.currentLapNumber, 1);
    // 20 datagrams in 0.64 s: logged once.
    std::size_t logged = 0;
    for (const auto& l : rig.lines) {
        logged += l.find("[Recording] Ignored") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(logged, 1u);

    // Without a recording every sender is heard again.
    rig.recorder.stopRecording();
    EXPECT_EQ(rig.send(forzaDatagram({.lapNumber = 4, .distanceM = 20000.0}), testing::kOtherPc),
              Outcome::processed);
}

TEST_F(RecorderTest, WhileRecordingAutoDetectionIsNotAsked) {
    rig.send(forzaDatagram({.distanceM = 100.0}));
    EXPECT_EQ(rig.autoDetect.games.size(), 1u);
    // The first datagram behind the line is seen before it starts the recording.
    lineUp();
    ASSERT_TRUE(rig.recorder.recordingActive());
    EXPECT_EQ(rig.autoDetect.games.size(), 2u);
    drive(forzaLap(0, 0.0, 100.0, 1.0, 0.0));
    EXPECT_EQ(rig.autoDetect.games.size(), 2u);
}

// The restarts of a session in the game that the Forza Motorsport handler
// notices between two frames of running play.
struct ResetCase {
    const char* name;
    testing::ForzaPoint before;
    testing::ForzaPoint after;
    bool resets;
    const char* reason;
};

class SessionResetTest : public RecorderTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(SessionResetTest, OnlyARealRestartResetsTheSession) {
    const auto& c = GetParam();
    rig.recorder.addRecordedLap(rig.recorder.currentLap());
    rig.send(forzaDatagram(c.before));
    rig.lines.clear();
    const int cancelsBefore = rig.lapTimers.cancels;
    rig.send(forzaDatagram(c.after));
    EXPECT_EQ(rig.hasLine("[Forza] Session reset detected ("), c.resets);
    EXPECT_EQ(rig.recorder.recordedLaps().empty(), c.resets);
    // The lap completion's state goes with the session: its held display
    // and delta end, their timers cancelled.
    EXPECT_EQ(rig.lapTimers.cancels > cancelsBefore, c.resets);
    if (c.reason != nullptr) {
        EXPECT_TRUE(rig.hasLine(c.reason)) << ::testing::PrintToString(rig.lines);
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, SessionResetTest,
                         ::testing::Values(ResetCase{"lapBackToZero",
                                                     {.lapNumber = 3, .distanceM = 16000},
                                                     {.lapNumber = 0, .distanceM = 16010},
                                                     true,
                                                     "lap 3 -> 0"},
                                           ResetCase{"lapBackWithoutPlay",
                                                     {.lapNumber = 3, .distanceM = 16000},
                                                     {.lapNumber = 0, .distanceM = 16010, .raceOn = false},
                                                     false,
                                                     nullptr},
                                           ResetCase{"raceTimeJitter",
                                                     {.distanceM = 100, .raceTime = 100.0},
                                                     {.distanceM = 101, .raceTime = 99.95},
                                                     false,
                                                     nullptr},
                                           ResetCase{"raceTimeBack",
                                                     {.distanceM = 100, .raceTime = 100.0},
                                                     {.distanceM = 101, .raceTime = 99.8},
                                                     true,
                                                     "raceTime 100.000 -> 99.800"},
                                           ResetCase{"otherTrack",
                                                     {.distanceM = 100, .track = 530},
                                                     {.distanceM = 101, .track = 531},
                                                     true,
                                                     "track 530 -> 531"},
                                           ResetCase{"otherCar",
                                                     {.distanceM = 100, .car = 2352},
                                                     {.distanceM = 101, .car = 1100},
                                                     true,
                                                     "car 2352 -> 1100"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(RecorderTest, ForzaHorizonFramesNeverResetTheSession) {
    rig.recorder.addRecordedLap(rig.recorder.currentLap());
    rig.send(forzaDatagram({.lapNumber = 3, .distanceM = 16000}, ForzaFormat::horizon));
    rig.send(forzaDatagram({.lapNumber = 0, .distanceM = 16010}, ForzaFormat::horizon));
    EXPECT_FALSE(rig.hasLine("Session reset detected"));
    EXPECT_EQ(rig.recorder.recordedLaps().size(), 1u);
}

TEST_F(RecorderTest, TheDebugLinesOfALapFollowThePreference) {
    for (const bool on : {false, true}) {
        RecordingRig r;
        r.prefs.setPersistenceDebugLogging(on);
        for (const double m : {-30.0, -20.0, -10.0}) {
            r.send(behindLine(m));
        }
        for (const auto& d : forzaLap(0, 0.0, 5000.0, 1.0, 0.0)) {
            r.send(d);
        }
        r.send(forzaDatagram({.lapNumber = 1, .distanceM = 5000.0, .raceTime = 101.0, .lastLap = 100.0}));
        ASSERT_EQ(r.sink.laps.size(), 1u);
        EXPECT_EQ(r.hasLine("[Persist][SaveLap] lap=1 packets=201"), on);
        // A Forza lap writes no event of its own: the log stays unopened.
        EXPECT_FALSE(std::filesystem::exists(r.folder.path() / "data" / kPersistenceDebugFolder));
    }
}

TEST_F(RecorderTest, AStoredSessionChangesOnlyThroughTheGuardedWrite) {
    rig.store.path = rig.folder.path() / "halvex.db";
    lineUp();
    rig.recorder.markCurrentSessionStored();
    const auto id = rig.recorder.currentSession().id;

    rig.recorder.updateCurrentSessionSafely([](model::FMSession& s) { s.notes = "wet"; });
    ASSERT_EQ(rig.store.queued.size(), 1u);
    EXPECT_EQ(rig.store.queued[0].first, id);

    rig.store.closing = true;
    rig.recorder.updateCurrentSessionSafely([](model::FMSession& s) { s.notes = "dry"; });
    rig.store.closing = false;
    rig.store.usable = false;
    rig.recorder.updateCurrentSessionSafely([](model::FMSession& s) { s.notes = "dry"; });
    EXPECT_EQ(rig.store.queued.size(), 1u) << "nothing is queued while the database cannot be used";
}

} // namespace
} // namespace halvex::recording
