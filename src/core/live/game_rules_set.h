#pragma once

// The live rules of every game the engine knows, made together over the same
// neighbours and entered into the rules table that the datagram loop and the
// per-frame core ask. A game's handler plugs in by filling its rules file;
// what the handlers reach of the engine is the environment below.

#include "live/f1_live_rules.h"
#include "live/forza_live_rules.h"
#include "live/game_rules_table.h"
#include "live/live_timer.h"
#include "live/lmu_live_rules.h"
#include "live/pmr_live_rules.h"
#include "live/source_ports.h"
#include "live/source_time.h"
#include "model/crash_reporter.h"
#include "telemetry/debug_log.h"
#include "telemetry/f1/f1_telemetry_adapter.h"
#include "telemetry/track_lookup.h"

#include <functional>
#include <memory>

namespace halvex::live {

// Every pointer is required and outlives the rules; the engine gives the
// null neighbours (source_ports.h) where a part does not exist yet.
struct GameRulesEnvironment {
    LiveCoreAccess* core = nullptr;
    RecorderAccess* recorder = nullptr;
    OverlaySink* overlay = nullptr;
    PmrAdapterControl* pmr = nullptr;
    const F1AdapterFacts* f1 = nullptr;
    telemetry::TrackLookup tracks{};      // track names and lengths of every game
    telemetry::F1Catalogue f1Catalogue{}; // the F1 session's team and track names
    SourceNow now{};                      // required
    telemetry::DebugLog log{};
    std::shared_ptr<model::CrashReporter> reporter; // required
    // Required: the `autoRecord` setting, read at each use; the frame before
    // the one being handled (null when there is none); the engine's timers.
    std::function<bool()> autoRecord{};
    std::function<const telemetry::TelemetryFrame*()> previousFrame{};
    LiveTimerFactory makeTimer{};
    // The `persistenceDebugLogging` setting, read at each use; empty is off.
    std::function<bool()> debugLogging{};
    // The `referenceLap` setting, read at each use; empty reads bestLap.
    std::function<model::ReferenceLapType()> referenceLap{};
};

class GameRulesSet {
public:
    // Makes the rules and enters each into `table`, which must outlive them
    // or be cleared first.
    GameRulesSet(GameRulesEnvironment environment, GameRulesTable& table);
    GameRulesSet(const GameRulesSet&) = delete;
    GameRulesSet& operator=(const GameRulesSet&) = delete;

    ForzaMotorsportLiveRules& forzaMotorsport() { return *forzaMotorsport_; }
    ForzaHorizonLiveRules& forzaHorizon() { return *forzaHorizon_; }
    F1LiveRules& f1() { return *f1_; }
    PmrLiveRules& pmr() { return *pmr_; }
    LmuLiveRules& lmu() { return *lmu_; }
    const ForzaMotorsportLiveRules& forzaMotorsport() const { return *forzaMotorsport_; }
    const F1LiveRules& f1() const { return *f1_; }
    const PmrLiveRules& pmr() const { return *pmr_; }
    const LmuLiveRules& lmu() const { return *lmu_; }

private:
    std::unique_ptr<ForzaMotorsportLiveRules> forzaMotorsport_;
    std::unique_ptr<ForzaHorizonLiveRules> forzaHorizon_;
    std::unique_ptr<F1LiveRules> f1_;
    std::unique_ptr<PmrLiveRules> pmr_;
    std::unique_ptr<LmuLiveRules> lmu_;
};

} // namespace halvex::live
