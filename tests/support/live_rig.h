#pragma once

// The live engine's parts in front of a recorder, as datagrams from the
// socket meet them: the datagram loop over the test's adapters, the game
// rules of every game with their handlers, the live core behind its link
// (over manual lap timers and a scripted strategy planner), and null
// neighbours for forwarding, the overlay and the auto-stop timer, with a
// recording auto-detection switch. The Project Motor Racing control and the
// F1 25 facts are null ones unless the test brings the engine's own.
//
// The recorder (the real one or a stand-in), the settings and the beta gates
// come from the test and outlive the rig; a real recorder is attached with
// recorderLinks().

#include "live/beta_access.h"
#include "live/datagram_loop.h"
#include "live/game_rules_set.h"
#include "live/live_core.h"
#include "live/live_core_link.h"
#include "live/live_timer.h"
#include "live/source_ports.h"
#include "live/source_time.h"
#include "model/crash_reporter.h"
#include "model/shared_preferences.h"
#include "recording/live_sector_rules.h"
#include "recording/recorder.h"
#include "support/lap_completion_fakes.h"
#include "support/recording_source_ports.h"
#include "telemetry/debug_log.h"
#include "telemetry/f1/f1_telemetry_adapter.h"
#include "telemetry/forza/forza_telemetry_adapter.h"
#include "telemetry/telemetry_adapter.h"
#include "telemetry/track_lookup.h"

#include <functional>
#include <memory>
#include <vector>

namespace halvex::test_support {

// What the test brings. recorder, settings, beta, now, reporter and
// makeTimer are required.
struct LiveRigParts {
    live::RecorderAccess* recorder = nullptr;
    model::SharedPreferences* settings = nullptr; // the loop's settings and autoRecord
    live::BetaAccess* beta = nullptr;
    std::vector<telemetry::TelemetryAdapter*> adapters{};
    live::PmrAdapterControl* pmr = nullptr;   // null: none
    const live::F1AdapterFacts* f1 = nullptr; // null: none
    telemetry::TrackLookup tracks{};          // the core's and the game rules'
    telemetry::F1Catalogue f1Catalogue{};
    live::SourceNow now{};
    telemetry::DebugLog log{};
    std::shared_ptr<model::CrashReporter> reporter{};
    live::LiveTimerFactory makeTimer{};
    std::function<bool()> debugLogging{};                    // empty: off
    std::function<model::ReferenceLapType()> referenceLap{}; // empty: bestLap
};

class LiveRig {
public:
    explicit LiveRig(const LiveRigParts& parts)
        : pmrControl(parts.pmr != nullptr ? parts.pmr : &noPmr)
        , core(services(parts))
        , link(core, *parts.recorder, *parts.settings)
        , rules(environment(parts), core.rules())
        , loop({.adapters = parts.adapters,
                .ports = {.rules = &core.rules(),
                          .live = &link,
                          .recorder = parts.recorder,
                          .forwarder = &forwarder,
                          .autoDetect = &autoDetect,
                          .overlay = &overlay,
                          .autoStop = &autoStop},
                .settings = parts.settings,
                .beta = parts.beta,
                .reporter = parts.reporter,
                .log = parts.log}) {}
    LiveRig(const LiveRig&) = delete;
    LiveRig& operator=(const LiveRig&) = delete;

    // The links of a recorder that works on these parts.
    recording::RecorderLinks recorderLinks(telemetry::StatefulForzaTelemetryAdapter* forzaAdapter = nullptr) {
        return {.core = &core,
                .loop = &loop,
                .rules = &rules,
                .pmr = pmrControl,
                .forzaAdapter = forzaAdapter,
                .lmuSessionNumber = {}};
    }

    halvex::testing::ManualLapTimers lapTimers;
    halvex::testing::ScriptedStrategyPlanner planner;
    live::NullPmrAdapterControl noPmr;
    live::NullF1AdapterFacts noF1;
    live::NullForwarder forwarder;
    halvex::testing::RecordingAutoDetect autoDetect;
    live::NullOverlaySink overlay;
    live::NullAutoStopTimer autoStop;
    live::PmrAdapterControl* pmrControl; // the test's, else noPmr
    live::LiveCore core;
    live::LiveCoreLink link;
    live::GameRulesSet rules;
    live::DatagramLoop loop;

private:
    live::LiveCoreServices services(const LiveRigParts& parts) {
        return {.tracks = parts.tracks,
                .sectorRules = std::make_shared<recording::LiveSectorRules>(parts.reporter),
                .lapTimers = &lapTimers,
                .strategy = &planner,
                .crashReporter = parts.reporter,
                .log = parts.log};
    }
    live::GameRulesEnvironment environment(const LiveRigParts& parts) {
        model::SharedPreferences* settings = parts.settings;
        return {.core = &link,
                .recorder = parts.recorder,
                .overlay = &overlay,
                .pmr = pmrControl,
                .f1 = parts.f1 != nullptr ? parts.f1 : &noF1,
                .tracks = parts.tracks,
                .f1Catalogue = parts.f1Catalogue,
                .now = parts.now,
                .log = parts.log,
                .reporter = parts.reporter,
                .autoRecord = [settings] { return settings->autoRecord(); },
                .previousFrame = [this]() -> const telemetry::TelemetryFrame* {
                    return loop.previousFrame() ? &*loop.previousFrame() : nullptr;
                },
                .makeTimer = parts.makeTimer,
                .debugLogging = parts.debugLogging,
                .referenceLap = parts.referenceLap};
    }
};

} // namespace halvex::test_support
