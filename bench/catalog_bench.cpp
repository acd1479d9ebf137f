#include "catalog/forza_car_catalog.h"
#include "catalog/lmu_car_registry.h"
#include "catalog/lmu_track_registry.h"
#include "catalog/pmr_car_registry.h"

#include <string>

#include <benchmark/benchmark.h>

namespace {

using halvex::catalog::LmuCarOrdinalRegistry;
using halvex::catalog::LmuTrackOrdinalRegistry;
using halvex::catalog::PmrCarOrdinalRegistry;

// Le Mans Ultimate sends its track as text; a frame without a stored ordinal
// resolves it again, so this runs at the telemetry rate.
void BM_LmuTrackResolve(benchmark::State& state) {
    const std::string name = "Circuit de Spa-Francorchamps";
    for (auto _ : state) {
        benchmark::DoNotOptimize(LmuTrackOrdinalRegistry::resolve(name));
    }
}
BENCHMARK(BM_LmuTrackResolve);

void BM_LmuTrackResolveUnknown(benchmark::State& state) {
    const std::string name = "Circuit de la Sarthe 2024 (Hypercar Test Day)";
    for (auto _ : state) {
        benchmark::DoNotOptimize(LmuTrackOrdinalRegistry::resolve(name));
    }
}
BENCHMARK(BM_LmuTrackResolveUnknown);

// A car name as a screen asks for it: snapshot under the lock, hash lookup, copy.
void BM_ForzaMotorsportCarName(benchmark::State& state) {
    halvex::catalog::forzaMotorsportCarName(2352); // build the table outside the loop
    for (auto _ : state) {
        benchmark::DoNotOptimize(halvex::catalog::forzaMotorsportCarName(2352));
    }
}
BENCHMARK(BM_ForzaMotorsportCarName);

// Car names, resolved like the track names on every frame without an ordinal.
// An exact name key: two normalisations and one hash lookup.
void BM_LmuResolveExactKey(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(LmuCarOrdinalRegistry::resolve("12 Porsche 963", "LMDh"));
    }
}
BENCHMARK(BM_LmuResolveExactKey);

// An entry name that falls through to the team keys, the slowest path.
void BM_LmuResolveTeamKey(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(LmuCarOrdinalRegistry::resolve("United Autosports 2025 #22", "LMP2"));
    }
}
BENCHMARK(BM_LmuResolveTeamKey);

void BM_LmuResolveMiss(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            LmuCarOrdinalRegistry::resolve("Some Privateer Entry 2025 #123", "Hypercar"));
    }
}
BENCHMARK(BM_LmuResolveMiss);

void BM_PmrResolve(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(PmrCarOrdinalRegistry::resolve("  Huracán GT3 Evo2 "));
    }
}
BENCHMARK(BM_PmrResolve);

} // namespace
