// A scripted Project Motor Racing session through the datagram loop with the
// engine's real adapter, the live core, the game's rules and the recorder
// behind them: the automatic start, laps closed without a lap signal of the
// game, the sectors shown and held, a pause, and the session end.

#include "live/datagram_loop.h"
#include "live/live_core.h"
#include "live/pmr_adapter_values.h"
#include "live/pmr_live_rules.h"
#include "model/shared_preferences.h"
#include "recording/persistence_debug_log.h"
#include "recording/recorder.h"
#include "support/lap_completion_fakes.h"
#include "support/live_rig.h"
#include "support/manual_live_timers.h"
#include "support/pmr_datagram.h"
#include "support/recording_crash_reporter.h"
#include "support/recording_source_ports.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"
#include "telemetry/pmr/pmr_telemetry_adapter.h"

#include <array>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::live {
namespace {

using namespace std::chrono_literals;
using Sectors = std::array<double, 3>;

constexpr double kTrackM = 3000.0;

struct Store final : recording::RecordingStore {
    std::optional<std::filesystem::path> databasePath() const override { return std::nullopt; }
    bool closingOrRestoring() const override { return false; }
    bool canUseNow() const override { return true; }
    bool queueSessionUpdate(const model::ObjectId&, std::function<void(model::FMSession&)>) override {
        return true;
    }
    void reportLowStorage() override {}
    void clearLowStorage() override {}
    std::array<double, 3> bestSectorsOfSession(const std::vector<model::FMLap>&) const override {
        return {0.0, 0.0, 0.0};
    }
};

struct Screens final : recording::RecordingScreens {
    void showNotice(const std::string&, const std::string&) override {}
    void askSessionType(const model::ObjectId&) override {}
    void showSessionSaved(const model::ObjectId&) override {}
    void showLapNotSaved(std::int64_t, model::SaveFailure, bool) override {}
    void showSessionNotConfirmed(const model::ObjectId&, model::SaveFailure) override {}
};

// Lap saving as the recorder sees it: kept laps and the stop's snapshots.
struct Sink final : recording::LapSink {
    void saveLap(recording::FinishedLap lap, const model::LapTelemetry&) override {
        recorder->addRecordedLap(lap.lap);
        laps.push_back(std::move(lap));
    }
    std::size_t lastSavedLapPacketCount() const override { return 0; }
    void clearLastSavedLap() override {}
    void finishRecording(const model::FMSession&) override { ++finished; }
    void keepLapForStop(const StopLapSnapshot& snapshot, const recording::LapPacketBuffer& packets) override {
        stops.push_back(snapshot);
        stopPackets.push_back(packets.size());
    }

    recording::Recorder* recorder = nullptr;
    std::vector<recording::FinishedLap> laps;
    std::vector<StopLapSnapshot> stops;
    std::vector<std::size_t> stopPackets;
    int finished = 0;
};

class PmrSession : public ::testing::Test {
protected:
    PmrSession() {
        recorder.attach(engine.recorderLinks());
        sink.recorder = &recorder;
    }

    void send(const std::vector<std::uint8_t>& datagram) {
        now += 50ms;
        loop.handleDatagram(datagram, now, DatagramSender::ipv4(0xC0A80114, 7576));
    }
    // The player at `t` s into lap `lap` (from 1) at `progress` of it, with the
    // sectors completed so far; then the car's telemetry.
    void drive(std::int32_t lap, double t, double progress, const std::vector<float>& sectors,
               bool finished = false) {
        std::int32_t index = static_cast<std::int32_t>(sectors.size());
        if (index > 2) {
            index = 2;
        }
        send(halvex::testing::pmrParticipant({.lapNumber = lap,
                                              .currentLapTime = static_cast<float>(t),
                                              .lapProgress = static_cast<float>(progress),
                                              .currentSector = index,
                                              .sectorTimes = sectors,
                                              .isFinished = finished}));
        send(halvex::testing::pmrVehicleTelemetry());
    }
    // One lap of `sectors`, from `from` (progress) to the line, every 2 % of
    // the lap; the game gives the third sector at the line unless told not to.
    void driveLap(std::int32_t lap, const Sectors& s, double from = 0.0,
                  const std::function<void(double progress)>& along = {}, bool givesThird = true) {
        const double time = s[0] + s[1] + s[2];
        for (double p = from; p < 0.999; p += 0.02) {
            const double t = p * time;
            std::vector<float> done;
            if (t >= s[0]) {
                done.push_back(static_cast<float>(s[0]));
            }
            if (t >= s[0] + s[1]) {
                done.push_back(static_cast<float>(s[1]));
            }
            drive(lap, t, p, done);
            if (along) {
                along(p);
            }
        }
        // The game reports the third sector as the car reaches the line.
        std::vector<float> done{static_cast<float>(s[0]), static_cast<float>(s[1])};
        if (givesThird) {
            done.push_back(static_cast<float>(s[2]));
        }
        drive(lap, time, 0.9995, done);
    }
    // Rolling off the line on lap 1: with automatic recording on, the
    // recording starts with the 8th datagram of the player.
    void rollOff() {
        for (int i = 1; i <= 8; ++i) {
            drive(1, 0.1 * i, 0.0005 * i, {});
        }
    }
    // The game moves to another track: a new session for the adapter.
    void newSession() {
        send(halvex::testing::pmrRaceInfo({.trackLength = static_cast<float>(kTrackM)}));
        send(halvex::testing::pmrRaceInfo({.track = "Lime Rock Park",
                                           .layout = "Road Course",
                                           .trackLength = static_cast<float>(kTrackM)}));
    }
    // Lap `lap` driven from `from` to `to` (progress) at `lapTime` s a lap, with
    // the sectors completed by then.
    void drivePart(std::int32_t lap, double lapTime, double from, double to,
                   const std::vector<float>& sectors) {
        for (double p = from; p < to; p += 0.02) {
            std::vector<float> done;
            float sum = 0.0f;
            for (const float s : sectors) {
                sum += s;
                if (p * lapTime >= sum) {
                    done.push_back(s);
                }
            }
            drive(lap, p * lapTime, p, done);
        }
    }
    const SectorDisplay& sectors() const { return core.state().sectors; }
    bool hasLine(std::string_view part) const {
        for (const auto& l : lines) {
            if (l.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    model::SharedPreferences prefs{test_support::settingsInFolder(folder.path(), reporter)};
    std::vector<std::string> lines;
    telemetry::DebugLog log = [this](std::string_view l) { lines.emplace_back(l); };
    SourceTime now = SourceTime{} + 1000s;
    test_support::ManualLiveTimers timers;

    telemetry::PmrTelemetryAdapter adapter{
        telemetry::PmrAdapterOptions{.log = log, .nowMs = [] { return std::int64_t{0}; }}};
    PmrAdapterValues values{adapter};
    BetaAccess beta{log, [this] { return now; }};
    Store store;
    Screens screens;
    Sink sink;
    recording::NullF1LapWarnings f1Warnings;
    recording::PersistenceDebugLog debugLog{{.dataFolder = folder.path() / "data",
                                             .enabled = [] { return false; },
                                             .reporter = reporter,
                                             .makeTimer = timers.factory(),
                                             .now = [] { return std::chrono::system_clock::time_point{}; }}};
    recording::Recorder recorder{{.settings = &prefs,
                                  .reporter = reporter,
                                  .wallClock = [] { return std::chrono::system_clock::time_point{}; },
                                  .now = [this] { return now; },
                                  .userId = [] { return std::string("user-7"); },
                                  .store = &store,
                                  .screens = &screens,
                                  .lapSink = &sink,
                                  .debugLog = &debugLog,
                                  .f1Warnings = &f1Warnings,
                                  .sectors = {},
                                  .probe = [](const std::filesystem::path&) {},
                                  .log = log}};
    test_support::LiveRig engine{{.recorder = &recorder,
                                  .settings = &prefs,
                                  .beta = &beta,
                                  .adapters = {&adapter},
                                  .pmr = &values,
                                  .now = [this] { return now; },
                                  .log = log,
                                  .reporter = reporter,
                                  .makeTimer = timers.factory(),
                                  .referenceLap = [] { return model::ReferenceLapType::bestLap; }}};
    LiveCore& core = engine.core;
    DatagramLoop& loop = engine.loop;
    halvex::testing::ManualLapTimers& lapTimers = engine.lapTimers;
};

TEST_F(PmrSession, ThreeLapsWithAPauseGiveTheLapsSectorsAndSessionEnd) {
    send(halvex::testing::pmrRaceInfo({.trackLength = static_cast<float>(kTrackM)}));
    // Rolling off the line: the recording starts with the 8th datagram of the player.
    for (int i = 1; i <= 7; ++i) {
        drive(1, 0.1 * i, 0.0005 * i, {});
        EXPECT_FALSE(recorder.recordingActive()) << "datagram " << i;
    }
    drive(1, 0.8, 0.004, {});
    ASSERT_TRUE(recorder.recordingActive());
    EXPECT_EQ(recorder.currentSession().gameId(), model::GameId::projectMotorRacing);

    // Lap 1: its sectors go on the display as the game reports them.
    driveLap(1, {30.0, 30.0, 30.0}, 0.01, [&](double p) {
        if (std::abs(p - 0.51) < 1e-9) {
            EXPECT_DOUBLE_EQ(sectors().displayedSectorTimes[0], 30.0);
            EXPECT_EQ(sectors().currentSectorNumber, 2);
        }
    });
    drive(2, 0.2, 0.002, {});
    EXPECT_TRUE(sectors().sectorFreezeActive);
    EXPECT_EQ(sectors().displayedSectorTimes, (Sectors{30.0, 30.0, 30.0}));
    EXPECT_EQ(sectors().currentSectorNumber, 1);

    // Lap 2 with a pause half way: nothing is stored while the game stands still.
    bool paused = false;
    driveLap(2, {31.0, 31.0, 30.0}, 0.02, [&](double p) {
        if (!paused && p > 0.5) {
            paused = true;
            const std::size_t before = recorder.lapPackets().size();
            for (int i = 0; i < 20; ++i) {
                drive(2, 46.5, 0.5, {31.0f});
            }
            EXPECT_TRUE(adapter.isPaused());
            EXPECT_LE(recorder.lapPackets().size(), before + 10);
            const std::size_t during = recorder.lapPackets().size();
            drive(2, 46.5, 0.5, {31.0f});
            EXPECT_EQ(recorder.lapPackets().size(), during);
        }
    });
    drive(3, 0.2, 0.002, {});
    // The lap against lap 1: sector 1 slower by 1 s, 2 slower, 3 equal.
    EXPECT_EQ(sectors().displayedSectorTimes, (Sectors{31.0, 31.0, 30.0}));
    EXPECT_EQ(sectors().sectorColors,
              (std::array<SectorColor, 3>{SectorColor{4}, SectorColor{4}, SectorColor{3}}));
    timers.advance(5s);
    lapTimers.fireAll(core);
    EXPECT_EQ(sectors().displayedSectorTimes, (Sectors{0.0, 0.0, 0.0}));

    // Lap 3, and the game ends the session as the car crosses the line.
    driveLap(3, {29.5, 30.0, 29.5}, 0.02);
    drive(4, 0.1, 0.001, {}, true);
    EXPECT_FALSE(recorder.recordingActive());

    ASSERT_EQ(sink.laps.size(), 2u);
    EXPECT_EQ(sink.laps[0].lap.lapNumber, 1);
    EXPECT_EQ(sink.laps[1].lap.lapNumber, 2);
    ASSERT_EQ(sink.stops.size(), 1u);
    EXPECT_EQ(sink.stops[0].lapNumber, 3);
    EXPECT_NEAR(sink.stops[0].lapTime, 89.0, 1e-3);
    EXPECT_NEAR(sink.stops[0].sectors[0], 29.5, 1e-3);
    EXPECT_NEAR(sink.stops[0].sectors[1], 30.0, 1e-3);
    EXPECT_NEAR(sink.stops[0].sectors[2], 29.5, 1e-3);
    EXPECT_GT(sink.stopPackets[0], 0u);
    EXPECT_TRUE(hasLine("[PMR SessionEnd] Processed lap transition before stopping. Lap 3"));

    // No new start: the session is over, and a new one waits 10 s after the stop.
    for (int i = 0; i < 10; ++i) {
        drive(4, 0.2 + 0.1 * i, 0.002 + 0.001 * i, {});
    }
    EXPECT_FALSE(recorder.recordingActive());
    EXPECT_TRUE(reporter->exceptions().empty());
}

// ---- The automatic start ----

struct StartCase {
    const char* name;
    float speedMps;      // the car's speed
    double progressStep; // of the lap per datagram
    bool standingStill;  // every datagram the same: the game is paused
    bool starts;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class PmrAutoStart : public PmrSession, public ::testing::WithParamInterface<StartCase> {};

TEST_P(PmrAutoStart, NeedsTheEighthDatagramAboveThreeMphIntoTheLapAndNotPaused) {
    const auto& c = GetParam();
    send(halvex::testing::pmrRaceInfo({.trackLength = static_cast<float>(kTrackM)}));
    for (int i = 1; i <= 8; ++i) {
        const double progress = c.standingStill ? 0.004 : c.progressStep * i;
        const double t = c.standingStill ? 0.8 : 0.1 * i;
        send(halvex::testing::pmrParticipant({.lapNumber = 1,
                                              .currentLapTime = static_cast<float>(t),
                                              .lapProgress = static_cast<float>(progress),
                                              .currentSector = 0,
                                              .sectorTimes = {}}));
        send(halvex::testing::pmrVehicleTelemetry({.speed = c.speedMps}));
        if (i < 8) {
            ASSERT_FALSE(recorder.recordingActive()) << "datagram " << i;
        }
    }
    EXPECT_EQ(recorder.recordingActive(), c.starts);
    EXPECT_EQ(adapter.isPaused(), c.standingStill);
}

INSTANTIATE_TEST_SUITE_P(Cars, PmrAutoStart,
                         ::testing::Values(StartCase{"driving", 40.0f, 0.0005, false, true},
                                           // 1.4 m/s is 3.13 mph, 1.3 m/s 2.91 mph.
                                           StartCase{"just_above_3_mph", 1.4f, 0.0005, false, true},
                                           StartCase{"below_3_mph", 1.3f, 0.0005, false, false},
                                           StartCase{"on_the_line", 40.0f, 0.0, false, false},
                                           StartCase{"paused", 40.0f, 0.0, true, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PmrSession, AfterAStopHereOnlyANewSessionStartsAgainAndNotWithinTenSeconds) {
    send(halvex::testing::pmrRaceInfo({.trackLength = static_cast<float>(kTrackM)}));
    rollOff();
    ASSERT_TRUE(recorder.recordingActive());
    send(halvex::testing::pmrMarker());
    ASSERT_FALSE(recorder.recordingActive());

    // The same session, well after the stop: the game ended it.
    now += 11s;
    for (int i = 1; i <= 10; ++i) {
        drive(1, 0.1 * i, 0.0005 * i, {});
    }
    EXPECT_FALSE(recorder.recordingActive());
    newSession();
    rollOff();
    ASSERT_TRUE(recorder.recordingActive());

    // A new session right after a stop waits 10 s from the stop.
    send(halvex::testing::pmrMarker());
    ASSERT_FALSE(recorder.recordingActive());
    newSession();
    now += 6s;
    for (int i = 1; i <= 10; ++i) {
        drive(1, 0.1 * i, 0.0005 * i, {});
    }
    EXPECT_FALSE(recorder.recordingActive());
    now += 4s;
    drive(1, 1.2, 0.006, {});
    drive(1, 1.3, 0.0065, {});
    EXPECT_TRUE(recorder.recordingActive());
    EXPECT_TRUE(reporter->exceptions().empty());
}

// ---- A pause, and the end of the session ----

TEST_F(PmrSession, APauseRightAfterTheLineKeepsTheCompletedLapForTheStop) {
    send(halvex::testing::pmrRaceInfo({.trackLength = static_cast<float>(kTrackM)}));
    rollOff();
    driveLap(1, {30.0, 30.0, 30.0}, 0.01);
    // The game pauses as the car crosses the line: its participant datagrams
    // stand still and no car telemetry comes, so the recorder has not closed lap 1.
    for (int i = 0; i < 8; ++i) {
        send(halvex::testing::pmrParticipant({.lapNumber = 2,
                                              .currentLapTime = 0.2f,
                                              .lapProgress = 0.002f,
                                              .currentSector = 0,
                                              .sectorTimes = {}}));
    }
    ASSERT_TRUE(adapter.isPaused());
    EXPECT_TRUE(sink.laps.empty());
    ASSERT_FALSE(sink.stops.empty());
    const auto paused = sink.stops.back();
    EXPECT_EQ(paused.lapNumber, 1);
    EXPECT_NEAR(paused.lapTime, 90.0, 1e-3);
    EXPECT_EQ(paused.sectors, (Sectors{30.0, 30.0, 30.0}));
    EXPECT_EQ(paused.telemetry.lapNumber, 1);
    EXPECT_NEAR(paused.telemetry.lapTime, 90.0, 1e-3);
    EXPECT_GT(sink.stopPackets.back(), 0u);

    // The user leaves the session from the pause menu.
    send(halvex::testing::pmrMarker());
    EXPECT_FALSE(recorder.recordingActive());
    ASSERT_FALSE(sink.stops.empty());
    EXPECT_EQ(sink.stops.back().lapNumber, 1);
    EXPECT_NEAR(sink.stops.back().lapTime, 90.0, 1e-3);
    EXPECT_EQ(sink.stops.back().sectors, (Sectors{30.0, 30.0, 30.0}));
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(PmrSession, TheFlagOnTheFirstLapSnapshotsItWithSectorThreeFromTheLapTime) {
    send(halvex::testing::pmrRaceInfo({.trackLength = static_cast<float>(kTrackM)}));
    rollOff();
    ASSERT_TRUE(recorder.recordingActive());
    drivePart(1, 95.5, 0.01, 0.99, {31.0f, 32.0f});
    // The session ends 95.5 s into the lap without a new lap.
    drive(1, 95.5, 0.999, {31.0f, 32.0f}, /*finished=*/true);

    EXPECT_FALSE(recorder.recordingActive());
    ASSERT_EQ(sink.stops.size(), 1u);
    EXPECT_EQ(sink.stops[0].lapNumber, 1);
    EXPECT_NEAR(sink.stops[0].lapTime, 95.5, 1e-9);
    EXPECT_EQ(sink.stops[0].sectors, (Sectors{31.0, 32.0, 32.5}));
    // The distance into the lap of the last frame driven.
    EXPECT_GT(sink.stops[0].distanceKm, 0.95 * kTrackM / 1000.0);
    EXPECT_LE(sink.stops[0].distanceKm, kTrackM / 1000.0);
    EXPECT_GT(sink.stopPackets[0], 0u);
    EXPECT_TRUE(hasLine("[PMR SessionEnd] Snapshotted lap 1: time=95.500, sectors=[31.000, 32.000, 32.500]"));
}

TEST_F(PmrSession, TheFlagAfterASavedLapStopsWithoutASnapshot) {
    send(halvex::testing::pmrRaceInfo({.trackLength = static_cast<float>(kTrackM)}));
    rollOff();
    driveLap(1, {30.0, 30.0, 30.0}, 0.01);
    drivePart(2, 90.0, 0.002, 0.45, {30.0f, 30.0f});
    ASSERT_EQ(sink.laps.size(), 1u);
    drive(2, 40.5, 0.45, {30.0f}, /*finished=*/true);

    EXPECT_FALSE(recorder.recordingActive());
    EXPECT_TRUE(sink.stops.empty());
    EXPECT_TRUE(hasLine("[PMR SessionEnd] Skipped snapshot (lapAlreadyPersisted=true, lapTime=90.000"));
}

TEST_F(PmrSession, TheFlagNeverSavesALapWithTheNextLapsPackets) {
    // Lap 1 is driven before the user turns automatic recording on.
    prefs.setAutoRecord(false);
    send(halvex::testing::pmrRaceInfo({.trackLength = static_cast<float>(kTrackM)}));
    rollOff();
    driveLap(1, {30.0, 30.0, 30.0}, 0.01);
    prefs.setAutoRecord(true);
    drivePart(2, 90.0, 0.002, 0.45, {30.0f, 30.0f});
    ASSERT_TRUE(recorder.recordingActive());
    drive(2, 40.5, 0.45, {30.0f}, /*finished=*/true);

    // Lap 1 was never recorded, and the packets held are lap 2's.
    EXPECT_FALSE(recorder.recordingActive());
    EXPECT_TRUE(sink.stops.empty());
    EXPECT_TRUE(hasLine("[PMR SessionEnd] Skipped snapshot (lapAlreadyPersisted=false"));
}

// ---- Sectors of a lap nobody recorded ----

TEST_F(PmrSession, SectorsOfALapCompletedWhileIdleGoToNoLaterLap) {
    prefs.setAutoRecord(false);
    send(halvex::testing::pmrRaceInfo({.trackLength = static_cast<float>(kTrackM)}));
    rollOff();
    driveLap(1, {30.0, 30.0, 30.0}, 0.01);
    drive(2, 0.2, 0.002, {});
    // Nothing takes the game's sectors while nothing records.
    ASSERT_TRUE(adapter.hasPendingCompletedLapSectors());

    // Lap 2: the game never reports its third sector.
    driveLap(2, {31.0, 32.0, 29.5}, 0.02, {}, /*givesThird=*/false);
    drive(3, 0.2, 0.002, {});
    EXPECT_FALSE(adapter.hasPendingCompletedLapSectors());
    const auto& lap2 = core.state().lap.draftTelemetry.sectors;
    ASSERT_EQ(lap2.size(), 3u);
    EXPECT_NEAR(lap2[0], 31.0, 1e-3);
    EXPECT_NEAR(lap2[1], 32.0, 1e-3);
    EXPECT_NEAR(lap2[2], 29.5, 1e-3);
    EXPECT_NEAR(sectors().displayedSectorTimes[2], 29.5, 1e-3);

    // The user turns automatic recording on: lap 3 is the first lap recorded.
    prefs.setAutoRecord(true);
    driveLap(3, {30.5, 31.5, 29.0}, 0.02, {}, /*givesThird=*/false);
    drive(4, 0.2, 0.002, {});
    ASSERT_EQ(sink.laps.size(), 1u);
    EXPECT_EQ(sink.laps[0].lap.lapNumber, 3);
    ASSERT_EQ(sink.laps[0].sectors.size(), 3u);
    EXPECT_NEAR(sink.laps[0].sectors[0], 30.5, 1e-3);
    EXPECT_NEAR(sink.laps[0].sectors[1], 31.5, 1e-3);
    EXPECT_NEAR(sink.laps[0].sectors[2], 29.0, 1e-3);
    EXPECT_TRUE(reporter->exceptions().empty());
}

// ---- Joining a session on a later lap ----

TEST_F(PmrSession, JoiningOnALaterLapCompletesNoLapNobodyDrove) {
    prefs.setAutoRecord(false);
    send(halvex::testing::pmrRaceInfo({.trackLength = static_cast<float>(kTrackM)}));
    drive(5, 40.0, 0.45, {30.0f});
    drive(5, 40.1, 0.451, {30.0f});

    EXPECT_EQ(core.state().lap.currentLapNumber, 5);
    EXPECT_EQ(core.state().lap.completedLaps.size(), 0u);
    EXPECT_FALSE(sectors().sectorFreezeActive) << "no sectors held for a lap nobody drove";
    EXPECT_FALSE(sectors().deltaFrozen);
    EXPECT_FALSE(hasLine("[LapTelemetry] Added lap"));

    // The rest of lap 5 is driven here: its end completes it.
    drivePart(5, 90.0, 0.46, 0.999, {30.0f, 30.0f});
    drive(6, 0.2, 0.002, {});
    ASSERT_EQ(core.state().lap.completedLaps.size(), 1u);
    EXPECT_EQ(core.state().lap.completedLaps.summaries().front().lapNumber, 5);
    EXPECT_TRUE(reporter->exceptions().empty());
}

} // namespace
} // namespace halvex::live
