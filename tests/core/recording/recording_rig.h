/*
 * Lets a test drive the recorder with encoded Forza packets and then read what it did. `forzaLap`
 * or `forzaDatagram` builds the bytes, `RecordingRig::send` moves the clock and passes them to the
 * datagram loop, and what the recorder tells its store, screens and lap sink ends up in plain
 * vectors and counters. The clocks, settings, timers and log lines are rig members shared by its
 * parts, so a test changes the time or a preference in one place. The parts point at one another,
 * so the order of the rig's members matters.
 */
#pragma once

// The live engine's core parts with the real recorder behind them: the Forza
// adapters, the datagram loop, the game rules with their handlers, the live
// core (the live rig), and the recorder over fakes of the database, the
// screens and lap saving. Datagrams go in through the loop as they do from
// the socket.

#include "live/datagram_loop.h"
#include "live/datagram_sender.h"
#include "live/live_core.h"
#include "model/shared_preferences.h"
#include "recording/persistence_debug_log.h"
#include "recording/recorder.h"
#include "recording/recording_ports.h"
#include "support/forza_datagram.h"
#include "support/lap_completion_fakes.h"
#include "support/live_rig.h"
#include "support/manual_live_timers.h"
#include "support/recording_crash_reporter.h"
#include "support/recording_source_ports.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"
#include "telemetry/forza/forza_horizon_telemetry_adapter.h"
#include "telemetry/forza/forza_telemetry_adapter.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace halvex::recording::testing {

using namespace std::chrono_literals;

// Track 530 of the datagrams is a 5 km circuit.
inline constexpr double kTrackKm = 5.0;
inline constexpr std::int32_t kTrack = 530;

// Ignores the game, so both adapters and the live rig agree on the tracks. Ordinal 530 gives "Test
// Ring" and 5.0 km; 531 gives "Unknown #531" and 0.0 km.
inline telemetry::TrackLookup testTracks() {
    return {.trackName =
                [](std::int64_t ordinal, model::GameId) {
                    return ordinal == kTrack ? std::string("Test Ring")
                                             : "Unknown #" + std::to_string(ordinal);
                },
            .trackDistanceKm = [](std::int64_t ordinal,
                                  model::GameId) { return ordinal == kTrack ? kTrackKm : 0.0; }};
}

struct FakeRecordingStore final : RecordingStore {
    std::optional<std::filesystem::path> databasePath() const override {
        // The error wins over `path`: with both set, the call throws. With neither set it returns
        // an empty optional, which is how a new rig starts.
        if (pathError) {
            throw std::runtime_error(*pathError);
        }
        return path;
    }
    bool closingOrRestoring() const override { return closing; }
    bool canUseNow() const override { return usable; }
    // Accepts each update but does not run it. To see the effect, a test has to call the queued
    // function on a session of its own.
    bool queueSessionUpdate(const model::ObjectId& id,
                            std::function<void(model::FMSession&)> update) override {
        queued.emplace_back(id, std::move(update));
        return true;
    }
    void reportLowStorage() override { ++lowStorageReports; }
    void clearLowStorage() override { ++lowStorageClears; }
    std::array<double, 3> bestSectorsOfSession(const std::vector<model::FMLap>&) const override {
        return {0.0, 0.0, 0.0};
    }

    std::optional<std::filesystem::path> path;
    std::optional<std::string> pathError; // the path cannot be read: this error
    bool closing = false;
    bool usable = true;
    int lowStorageReports = 0;
    int lowStorageClears = 0;
    std::vector<std::pair<model::ObjectId, std::function<void(model::FMSession&)>>> queued;
};

struct FakeScreens final : RecordingScreens {
    void showNotice(const std::string& title, const std::string& message) override {
        notices.emplace_back(title, message);
    }
    void askSessionType(const model::ObjectId& sessionId) override { asked.push_back(sessionId); }
    void showSessionSaved(const model::ObjectId& sessionId) override { saved.push_back(sessionId); }
    // Both vectors grow together, so the same index in `lapsNotSaved` and `lapFailures` belongs to
    // one lap.
    void showLapNotSaved(std::int64_t lapNumber, model::SaveFailure failure, bool kept) override {
        lapsNotSaved.push_back(lapNumber);
        lapFailures.emplace_back(failure, kept);
    }
    // `notConfirmed` and `sessionFailures` are paired by index in the same way.
    void showSessionNotConfirmed(const model::ObjectId& sessionId, model::SaveFailure failure) override {
        notConfirmed.push_back(sessionId);
        sessionFailures.push_back(failure);
    }
    void showNothingRecorded(const NothingRecorded& why) override { nothingRecorded.push_back(why); }

    std::vector<model::ObjectId> saved;
    std::vector<std::int64_t> lapsNotSaved;
    // Each lap not saved: why, and whether it is kept for the next open.
    std::vector<std::pair<model::SaveFailure, bool>> lapFailures;
    std::vector<model::SaveFailure> sessionFailures;
    std::vector<model::ObjectId> notConfirmed;
    std::vector<std::pair<std::string, std::string>> notices;
    std::vector<model::ObjectId> asked;
    std::vector<NothingRecorded> nothingRecorded;
};

// Lap saving as far as the recorder sees it: each kept lap is collected and
// joins the recording's laps.
struct CollectingLapSink final : LapSink {
    // The recorder is given the lap before it is moved into `laps`; the other way round, `lap.lap`
    // would be read from a moved-from object. The telemetry is not kept.
    void saveLap(FinishedLap lap, const model::LapTelemetry&) override {
        if (recorder != nullptr) {
            recorder->addRecordedLap(lap.lap);
        }
        laps.push_back(std::move(lap));
    }
    std::size_t lastSavedLapPacketCount() const override { return 0; }
    void clearLastSavedLap() override { ++snapshotClears; }
    void finishRecording(const model::FMSession& session) override { finished.push_back(session); }
    std::vector<model::FMSession> finished;

    // Not owned. Null until the rig's constructor sets it; without it the sink only collects.
    Recorder* recorder = nullptr;
    std::vector<FinishedLap> laps;
    int snapshotClears = 0;
};

inline const live::SourceTime kStart = live::SourceTime{} + 1000s;
inline const live::DatagramSender kConsole = live::DatagramSender::ipv4(0xC0A80114, 5300); // 192.168.1.20
inline const live::DatagramSender kOtherPc = live::DatagramSender::ipv4(0xC0A80115, 5300); // 192.168.1.21

// Members are built from top to bottom and destroyed in reverse, so a part must stand below
// whatever its initializer uses. The callbacks capture `this` and the parts hold addresses of
// members, so a rig has to stay where it was built.
struct RecordingRig {
    // `lapSink` replaces the collecting sink (lap saving itself, for example).
    explicit RecordingRig(LapSink* lapSink = nullptr)
        : chosenSink(lapSink) {
        // The engine needs the recorder's address and the recorder needs links into the engine.
        // The recorder is therefore built first and gets its links here, once both exist.
        recorder.attach(engine.recorderLinks(&motorsport));
        // Lets the collecting sink add laps back to the recording. When `lapSink` is given, the
        // recorder uses that one instead and `sink` stays empty.
        sink.recorder = &recorder;
        beta.setUser(true, false);
    }

    live::DatagramLoop::Outcome send(const std::vector<std::uint8_t>& datagram,
                                     std::optional<live::DatagramSender> sender = kConsole) {
        // Time moves before the datagram is handled, so the first arrives at `kStart` + 16 ms and
        // the second at + 32 ms. `wallNow` does not move with it.
        now += 16ms;
        return loop.handleDatagram(datagram, now, sender);
    }

    // Searches all lines logged since the rig was built, not just those of the last call. The
    // match is case-sensitive.
    bool hasLine(std::string_view part) const {
        for (const auto& l : lines) {
            if (l.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Stands above `recorder`, whose initializer reads it to choose the sink.
    LapSink* chosenSink = nullptr;
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    model::SharedPreferences prefs{test_support::settingsInFolder(folder.path(), reporter)};
    std::vector<std::string> lines;
    // Copies the text, because a `string_view` need not outlive the call.
    telemetry::DebugLog log = [this](std::string_view l) { lines.emplace_back(l); };
    // The parts read this through callbacks, so assigning to it changes the time for the beta
    // access, the recorder and the engine together.
    live::SourceTime now = kStart;
    // 14 March 2026, 18:00 UTC. It stays there until a test changes it.
    std::chrono::system_clock::time_point wallNow =
        std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + 18h;
    test_support::ManualLiveTimers timers;

    telemetry::StatefulForzaTelemetryAdapter motorsport{testTracks()};
    telemetry::StatefulForzaHorizonTelemetryAdapter horizon{testTracks()};
    live::BetaAccess beta{log, [this] { return now; }};

    FakeRecordingStore store;
    FakeScreens screens;
    CollectingLapSink sink;
    NullF1LapWarnings f1Warnings;
    // The preference is read on each call of `enabled`, so a test can switch it after the rig is
    // built.
    PersistenceDebugLog debugLog{{.dataFolder = folder.path() / "data",
                                  .enabled = [this] { return prefs.persistenceDebugLogging(); },
                                  .reporter = reporter,
                                  .makeTimer = timers.factory(),
                                  .now = [this] { return wallNow; }}};
    std::function<void(const std::filesystem::path&)> probe; // empty: the real probe
    Recorder recorder{{.settings = &prefs,
                       .reporter = reporter,
                       .wallClock = [this] { return wallNow; },
                       .now = [this] { return now; },
                       .userId = [] { return std::string("user-7"); },
                       .store = &store,
                       .screens = &screens,
                       .lapSink = chosenSink != nullptr ? chosenSink : &sink,
                       .debugLog = &debugLog,
                       .f1Warnings = &f1Warnings,
                       .sectors = {},
                       .probe =
                           [this](const std::filesystem::path& p) {
                               // `probe` is looked up at call time, so a test can set or replace
                               // it after the recorder is built. What it throws passes on to the
                               // recorder's call.
                               if (probe) {
                                   probe(p);
                               }
                           },
                       .log = log}};

    // Declared after the recorder it points to, and so destroyed before it.
    test_support::LiveRig engine{{.recorder = &recorder,
                                  .settings = &prefs,
                                  .beta = &beta,
                                  .adapters = {&motorsport, &horizon},
                                  .tracks = testTracks(),
                                  .now = [this] { return now; },
                                  .log = log,
                                  .reporter = reporter,
                                  .makeTimer = timers.factory()}};
    // Short names for parts the engine owns; they must stay below `engine` to bind to a built
    // object.
    live::LiveCore& core = engine.core;
    live::DatagramLoop& loop = engine.loop;
    halvex::testing::ManualLapTimers& lapTimers = engine.lapTimers;
    halvex::testing::RecordingAutoDetect& autoDetect = engine.autoDetect;
};

// A Forza datagram of running play at the given point of the race.
struct ForzaPoint {
    std::int32_t lapNumber = 0; // as the game counts: 0 for the first lap
    double distanceM = 0.0;     // race distance since the first crossing of the line
    double currentLap = 0.0;    // s into the lap
    double raceTime = 0.0;      // s
    double lastLap = 0.0;       // s, 0 before the first lap is complete
    std::int32_t track = kTrack;
    std::int32_t car = 2352;
    bool raceOn = true;
    double speed = 50.0; // m/s
};

inline std::vector<std::uint8_t>
forzaDatagram(const ForzaPoint& p,
              halvex::testing::ForzaFormat format = halvex::testing::ForzaFormat::motorsport) {
    halvex::testing::ForzaDatagram d;
    d.isRaceOn = p.raceOn ? 1 : 0;
    // The field has 16 bits: values from 0 to 65535 survive, while -1 would be sent as 65535.
    d.lapNumber = static_cast<std::uint16_t>(p.lapNumber);
    d.distanceTraveled = static_cast<float>(p.distanceM);
    d.currentLap = static_cast<float>(p.currentLap);
    d.currentRaceTime = static_cast<float>(p.raceTime);
    d.lastLap = static_cast<float>(p.lastLap);
    // The best lap simply repeats the last one. After laps of 100 s and 105 s the datagram says
    // 105 s is the best.
    d.bestLap = static_cast<float>(p.lastLap);
    d.trackOrdinal = p.track;
    d.carOrdinal = p.car;
    d.speed = static_cast<float>(p.speed);
    return d.encode(format);
}

// Datagrams of one lap `lapNumber` from `fromM` to `toM` race metres, every
// 25 m at 50 m/s, starting at race time `startTime`.
inline std::vector<std::vector<std::uint8_t>>
forzaLap(std::int32_t lapNumber, double fromM, double toM, double startTime, double lastLap,
         halvex::testing::ForzaFormat format = halvex::testing::ForzaFormat::motorsport) {
    std::vector<std::vector<std::uint8_t>> datagrams;
    // `toM` is left out, so a following lap can start there without a duplicate point. From 0 to
    // 5000 m this gives 200 datagrams, the last at 4975 m and 99.5 s. If `fromM` is not below
    // `toM`, the result is empty.
    for (double m = fromM; m < toM; m += 25.0) {
        // Lap time counts from `fromM`, so a lap begun at 2500 m still starts at 0 s. The 50.0 has
        // to match the default `speed` of `ForzaPoint`, or the reported speed and the distance
        // covered would disagree.
        const double t = (m - fromM) / 50.0;
        datagrams.push_back(forzaDatagram({.lapNumber = lapNumber,
                                           .distanceM = m,
                                           .currentLap = t,
                                           .raceTime = startTime + t,
                                           .lastLap = lastLap},
                                          format));
    }
    return datagrams;
}

} // namespace halvex::recording::testing
