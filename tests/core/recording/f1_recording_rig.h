/*
 * Lets a test push F1 datagrams through the engine and then read the outcome from the lap sink,
 * the fakes and the collected log lines. Each send moves a hand-driven clock and passes the
 * datagram to the loop, and the recorder and engine read that same clock. Members are declared in
 * the order they depend on each other, since later ones take addresses of earlier ones. Many
 * callbacks capture the rig itself, so it must stay where it was constructed.
 */
#pragma once

// The live engine's core parts for F1 25 with the real recorder and the real
// track-limit warnings behind them: the F1 25 adapter, the datagram loop, the
// game rules with their handlers, the live core (the live rig), and the
// recorder over fakes of the database, the screens and lap saving. Datagrams
// go in through the loop as they do from the socket.

#include "live/datagram_loop.h"
#include "live/f1_adapter_facts.h"
#include "live/live_core.h"
#include "model/shared_preferences.h"
#include "recording/f1_track_limit_warnings.h"
#include "recording/persistence_debug_log.h"
#include "recording/recorder.h"
#include "recording_rig.h"
#include "support/f1_session_script.h"
#include "support/live_rig.h"
#include "telemetry/f1/f1_telemetry_adapter.h"

#include <algorithm>
#include <vector>

namespace halvex::recording::testing {

// Sectors at thirds of the lap length from a lap's series, where lap saving's
// sector derivation would give them.
inline std::vector<double> sectorsAtThirds(const model::LapTelemetry& lap, double lengthKm) {
    const auto& d = lap.distanceSamples;
    const auto& t = lap.timeSamples;
    // Two samples and equally long series are the least the lookup below needs. Writing the length
    // test as a negation also turns away NaN.
    if (d.size() < 2 || d.size() != t.size() || !(lengthKm > 0.0)) {
        return {};
    }
    // Gives the time of the first sample at or past the distance, without interpolating. The
    // distances must be ascending for the binary search, and a lap that ends short of the mark
    // yields its last time.
    const auto timeAt = [&](double km) {
        const auto it = std::lower_bound(d.begin(), d.end(), km);
        return it == d.end() ? t.back() : t[static_cast<std::size_t>(it - d.begin())];
    };
    const double s1 = timeAt(lengthKm / 3.0);
    const double s2 = timeAt(2.0 * lengthKm / 3.0) - s1;
    // Taking the rest of the lap time makes the three sectors add up to it. With 31 s at one
    // third, 62 s at two thirds and a lap of 90.5 s, the result is 31, 31 and 28.5.
    const double s3 = lap.lapTime - s1 - s2;
    return {s1, s2, s3};
}

struct F1RecordingRig {
    // The engine is built with a pointer to the recorder, so the recorder can get the engine's
    // links only once both exist, which is here.
    F1RecordingRig() {
        recorder.attach(engine.recorderLinks());
        sink.recorder = &recorder;
    }

    void send(const std::vector<std::uint8_t>& datagram) {
        // The clock moves before the loop runs, so callbacks that read it during handling see the
        // datagram's own arrival time. The first datagram arrives 16 ms after kStart.
        now += 16ms;
        loop.handleDatagram(datagram, now, kConsole);
    }
    void sendAll(const std::vector<std::vector<std::uint8_t>>& datagrams) {
        for (const auto& d : datagrams) {
            send(d);
        }
    }
    // Searches everything logged since the rig was built, since nothing here clears the lines.
    bool hasLine(std::string_view part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [part](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    // Declared first so that it is destroyed last, after the settings and the debug log that are
    // given paths in it.
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    model::SharedPreferences prefs{test_support::settingsInFolder(folder.path(), reporter)};
    // Must stand before the members that receive the log callback, which appends here and may be
    // called while they are built or destroyed.
    std::vector<std::string> lines;
    telemetry::DebugLog log = [this](std::string_view l) { lines.emplace_back(l); };
    live::SourceTime now = kStart;
    // Separate from the clock above: sending datagrams leaves it where it is, so a test that needs
    // wall time to pass sets it itself.
    std::chrono::system_clock::time_point wallNow =
        std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + 18h;
    test_support::ManualLiveTimers timers;

    telemetry::F1TelemetryAdapter f1Adapter =
        telemetry::F1TelemetryAdapter::f125(telemetry::catalogF1Catalogue());
    live::F1AdapterValues f1{f1Adapter};
    live::BetaAccess beta{log, [this] { return now; }};

    FakeRecordingStore store;
    FakeScreens screens;
    CollectingLapSink sink;
    F1TrackLimitWarnings f1Warnings;
    // The enabled callback asks the preferences each time it is called, so a test can switch the
    // setting after the rig is built.
    PersistenceDebugLog debugLog{{.dataFolder = folder.path() / "data",
                                  .enabled = [this] { return prefs.persistenceDebugLogging(); },
                                  .reporter = reporter,
                                  .makeTimer = timers.factory(),
                                  .now = [this] { return wallNow; }}};
    Recorder recorder{{.settings = &prefs,
                       .reporter = reporter,
                       .wallClock = [this] { return wallNow; },
                       .now = [this] { return now; },
                       .userId = [] { return std::string("user-7"); },
                       .store = &store,
                       .screens = &screens,
                       .lapSink = &sink,
                       .debugLog = &debugLog,
                       .f1Warnings = &f1Warnings,
                       .sectors = {.fromTelemetry = sectorsAtThirds},
                       .probe = [](const std::filesystem::path&) {},
                       .log = log}};

    // Comes after everything it points to and is therefore destroyed before them. It gets the same
    // adapter object that the F1 values above were built on.
    test_support::LiveRig engine{{.recorder = &recorder,
                                  .settings = &prefs,
                                  .beta = &beta,
                                  .adapters = {&f1Adapter},
                                  .f1 = &f1,
                                  .tracks = telemetry::catalogTrackLookup(),
                                  .f1Catalogue = telemetry::catalogF1Catalogue(),
                                  .now = [this] { return now; },
                                  .log = log,
                                  .reporter = reporter,
                                  .makeTimer = timers.factory(),
                                  .debugLogging = [this] { return prefs.persistenceDebugLogging(); }}};
    // Shorthands bound to the engine's own members, so they have to follow it.
    live::LiveCore& core = engine.core;
    live::DatagramLoop& loop = engine.loop;
};

} // namespace halvex::recording::testing
