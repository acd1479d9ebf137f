// The telemetry source's work per received datagram, without the socket: the
// adapter choice, the snapshot and the frame, the loop's live values and
// verdicts, and the overlay datagram built from the snapshot; then the same
// through the game's rules into the live core, as the engine wires it.

#include "live/beta_access.h"
#include "live/datagram_loop.h"
#include "live/game_rules_set.h"
#include "live/live_core.h"
#include "live/live_core_link.h"
#include "live/overlay_datagram.h"
#include "model/box.h"
#include "model/shared_preferences.h"
#include "recording/live_sector_rules.h"
#include "support/forza_datagram.h"
#include "support/lap_completion_fakes.h"
#include "support/manual_live_timers.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"
#include "telemetry/forza/forza_horizon_telemetry_adapter.h"
#include "telemetry/forza/forza_telemetry_adapter.h"

#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using namespace halvex;
using namespace halvex::telemetry;
using namespace halvex::live;

// Builds the overlay datagram of every snapshot, as the link does once per
// overlay slot (here: every datagram, the worst case).
struct BuildingOverlay final : OverlaySink {
    // The bytes go no further than DoNotOptimize, which keeps the compiler from dropping the
    // build; the measured time therefore holds the building of the datagram but no sending.
    void sendOverlayInstant(const TelemetryOverlaySnapshot& snapshot) override {
        auto bytes = builder.build(snapshot, context);
        benchmark::DoNotOptimize(bytes);
    }
    void startDistanceResetCountdown() override {}
    OverlayDatagramBuilder builder{{}, std::make_shared<model::NullCrashReporter>()};
    OverlayDatagramContext context{};
};

// The engine's parts around the datagram loop; with `wired` the game rules
// (handler, per-frame core) are the engine's, else no game has a handler.
struct LoopRig {
    // The rig hands out pointers to its own members and a lambda that captures this, so it must
    // stay at the address where it was constructed: don't copy or move it. The rules are built
    // before the loop because the loop is given core.rules(), the same table that GameRulesSet
    // receives here.
    explicit LoopRig(bool wired, bool buildOverlay)
        : prefs(test_support::settingsInFolder(folder.path(), reporter))
        , link(core, recorder, prefs) {
        if (wired) {
            // The handlers get noOverlay even when buildOverlay is set. Only the loop's own
            // overlay port reaches BuildingOverlay, so what the handlers send to their sink adds
            // no datagram build to the time.
            rules = std::make_unique<GameRulesSet>(
                GameRulesEnvironment{.core = &link,
                                     .recorder = &recorder,
                                     .overlay = &noOverlay,
                                     .pmr = &pmr,
                                     .f1 = &f1,
                                     .tracks = {},
                                     .f1Catalogue = {},
                                     .now = steadyNow(),
                                     .log = {},
                                     .reporter = reporter,
                                     .autoRecord = [] { return false; },
                                     .previousFrame = [this]() -> const TelemetryFrame* {
                                         // The rules exist before the loop does, so the loop
                                         // pointer is tested first. The handlers get null until
                                         // the loop is built and holds a previous frame.
                                         return loop && loop->previousFrame() ? &*loop->previousFrame()
                                                                              : nullptr;
                                     },
                                     .makeTimer = liveTimers.factory()},
                core.rules());
        }
        // Without wiring, the loop looks at the empty noRules table, yet still feeds its live
        // values to the link. The cast on the overlay port is needed because the two branches of
        // the conditional are pointers to unrelated classes, which have no common type until one
        // becomes OverlaySink*.
        loop = std::make_unique<DatagramLoop>(DatagramLoop::Options{
            .adapters = {&motorsport, &horizon},
            .ports = {.rules = wired ? &core.rules() : &noRules,
                      .live = &link,
                      .recorder = &recorder,
                      .forwarder = &forwarder,
                      .autoDetect = &autoDetect,
                      .overlay = buildOverlay ? static_cast<OverlaySink*>(&overlay) : &noOverlay,
                      .autoStop = &autoStop},
            .settings = &prefs,
            .beta = &beta,
            .reporter = reporter,
            .log = {}});
    }

    // Declaration order matters from here to the end of the struct. Members are built top down, so
    // folder and reporter must precede prefs, and core, recorder and prefs must precede link. They
    // are destroyed bottom up, so loop and rules go first, while everything they point to is still
    // alive.
    test_support::TempFolder folder;
    std::shared_ptr<model::NullCrashReporter> reporter = std::make_shared<model::NullCrashReporter>();
    model::SharedPreferences prefs;
    BetaAccess beta{{}, steadyNow()};
    StatefulForzaTelemetryAdapter motorsport{TrackLookup{}};
    StatefulForzaHorizonTelemetryAdapter horizon{TrackLookup{}};
    halvex::testing::ManualLapTimers timers;
    halvex::testing::ScriptedStrategyPlanner planner;
    LiveCore core{
        LiveCoreServices{.sectorRules = std::make_shared<halvex::recording::LiveSectorRules>(reporter),
                         .lapTimers = &timers,
                         .strategy = &planner,
                         .crashReporter = reporter,
                         .log = {}}};
    NullRecorder recorder;
    LiveCoreLink link;
    NullForwarder forwarder;
    NullAutoDetectSwitch autoDetect;
    NullAutoStopTimer autoStop;
    NullPmrAdapterControl pmr;
    NullF1AdapterFacts f1;
    BuildingOverlay overlay;
    NullOverlaySink noOverlay;
    GameRulesTable noRules;
    test_support::ManualLiveTimers liveTimers;
    std::unique_ptr<GameRulesSet> rules;
    std::unique_ptr<DatagramLoop> loop;
};

void runDatagrams(benchmark::State& state, bool wired, bool buildOverlay) {
    LoopRig rig(wired, buildOverlay);
    const auto datagrams = testing::tenForzaMotorsportLaps();
    // The clock is read once and then advanced by 16 ms per datagram, so the loop sees a steady
    // 62.5 datagrams a second however fast the benchmark runs. After 1000 iterations the rig has
    // lived through 16 s. Time keeps rising when the datagram index wraps to the first lap.
    auto now = SourceClock::now();
    std::size_t i = 0;
    for (auto _ : state) {
        now += std::chrono::milliseconds(16);
        auto outcome = rig.loop->handleDatagram(datagrams[i++ % datagrams.size()], now);
        benchmark::DoNotOptimize(outcome);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void BM_DatagramToOverlaySnapshot(benchmark::State& state) {
    runDatagrams(state, false, state.range(0) != 0);
}
// Argument 0 gives the loop an overlay sink that builds nothing, argument 1 the one that builds a
// datagram per snapshot. The difference between the two results is the cost of that build inside
// the loop.
BENCHMARK(BM_DatagramToOverlaySnapshot)->ArgName("withOverlayDatagram")->Arg(0)->Arg(1);

// The same datagram through the Forza handler (the Forza session's decoding
// and sectors) and the per-frame core, with the overlay datagram built.
void BM_DatagramThroughTheEngine(benchmark::State& state) {
    runDatagrams(state, true, true);
}
BENCHMARK(BM_DatagramThroughTheEngine);

void BM_OverlayDatagramBuild(benchmark::State& state) {
    const auto game = static_cast<model::GameId>(state.range(0));
    OverlayDatagramBuilder builder{{}, std::make_shared<model::NullCrashReporter>()};
    OverlayDatagramContext context{.game = game};
    context.f1 = OverlayF1Values{.totalLaps = 58, .trackLengthMeters = 5412.0};
    // Each call makes a new vector of ten vehicles, so its allocation counts towards the time
    // whenever build() asks for the radar. The F1 values and the radar are set for every game,
    // which keeps the input equal across the three runs.
    context.radar = [] { return std::vector<OverlayRadarVehicle>(10, OverlayRadarVehicle{.length = 4.5}); };
    TelemetryOverlaySnapshot snapshot;
    snapshot.speed = 142.0;
    snapshot.gameSectorTimes = {31.5, 32.5, 33.5};
    for (auto _ : state) {
        auto bytes = builder.build(snapshot, context);
        benchmark::DoNotOptimize(bytes);
    }
}
// The game ids travel as integer arguments and are cast back to GameId at the start of the
// benchmark, so the results are labelled with the number and not the game's name.
BENCHMARK(BM_OverlayDatagramBuild)
    ->ArgName("game")
    ->Arg(static_cast<int>(model::GameId::forzaMotorsport))
    ->Arg(static_cast<int>(model::GameId::f125))
    ->Arg(static_cast<int>(model::GameId::projectMotorRacing));

} // namespace
