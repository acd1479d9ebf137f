// The telemetry source's work per received datagram, without the socket: the
// adapter choice, the snapshot and the frame, the loop's live values and
// verdicts, and the overlay datagram built from the snapshot.

#include "live/beta_access.h"
#include "live/datagram_loop.h"
#include "live/overlay_datagram.h"
#include "model/box.h"
#include "model/shared_preferences.h"
#include "support/forza_datagram.h"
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
    void sendOverlayInstant(const TelemetryOverlaySnapshot& snapshot) override {
        auto bytes = builder.build(snapshot, context);
        benchmark::DoNotOptimize(bytes);
    }
    void startDistanceResetCountdown() override {}
    OverlayDatagramBuilder builder{{}, std::make_shared<model::NullCrashReporter>()};
    OverlayDatagramContext context{};
};

std::vector<std::vector<std::uint8_t>> lapOfDatagrams() {
    std::vector<std::vector<std::uint8_t>> datagrams;
    testing::ForzaDatagram d;
    for (int i = 0; i < 600; ++i) {
        d.distanceTraveled = 11.675f * static_cast<float>(i);
        d.currentLap = 0.15f * static_cast<float>(i);
        d.currentRaceTime = 100.0f + 0.016f * static_cast<float>(i);
        datagrams.push_back(testing::forzaMotorsportDatagram(d));
    }
    return datagrams;
}

void BM_DatagramToOverlaySnapshot(benchmark::State& state) {
    const bool buildOverlay = state.range(0) != 0;
    test_support::TempFolder folder;
    auto reporter = std::make_shared<model::NullCrashReporter>();
    model::SharedPreferences prefs(test_support::settingsInFolder(folder.path(), reporter));
    BetaAccess beta({}, steadyNow());
    StatefulForzaTelemetryAdapter motorsport{TrackLookup{}};
    StatefulForzaHorizonTelemetryAdapter horizon{TrackLookup{}};
    BuildingOverlay overlay;
    NullOverlaySink noOverlay;
    DatagramLoop loop({.adapters = {&motorsport, &horizon},
                       .ports = {.overlay = buildOverlay ? static_cast<OverlaySink*>(&overlay) : &noOverlay},
                       .settings = &prefs,
                       .beta = &beta,
                       .reporter = reporter,
                       .log = {}});
    const auto datagrams = lapOfDatagrams();
    auto now = SourceClock::now();
    std::size_t i = 0;
    for (auto _ : state) {
        now += std::chrono::milliseconds(16);
        auto outcome = loop.handleDatagram(datagrams[i++ % datagrams.size()], now);
        benchmark::DoNotOptimize(outcome);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_DatagramToOverlaySnapshot)->ArgName("withOverlayDatagram")->Arg(0)->Arg(1);

void BM_OverlayDatagramBuild(benchmark::State& state) {
    const auto game = static_cast<model::GameId>(state.range(0));
    OverlayDatagramBuilder builder{{}, std::make_shared<model::NullCrashReporter>()};
    OverlayDatagramContext context{.game = game};
    context.f1 = OverlayF1Values{.totalLaps = 58, .trackLengthMeters = 5412.0};
    context.radar = [] { return std::vector<OverlayRadarVehicle>(10, OverlayRadarVehicle{.length = 4.5}); };
    TelemetryOverlaySnapshot snapshot;
    snapshot.speed = 142.0;
    snapshot.gameSectorTimes = {31.5, 32.5, 33.5};
    for (auto _ : state) {
        auto bytes = builder.build(snapshot, context);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_OverlayDatagramBuild)
    ->ArgName("game")
    ->Arg(static_cast<int>(model::GameId::forzaMotorsport))
    ->Arg(static_cast<int>(model::GameId::f125))
    ->Arg(static_cast<int>(model::GameId::projectMotorRacing));

} // namespace
