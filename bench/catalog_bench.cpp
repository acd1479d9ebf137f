// Name resolution that runs on every telemetry frame of a Le Mans Ultimate or
// Project Motor Racing session whose packet carries no ordinal of its own.

#include "catalog/lmu_car_registry.h"
#include "catalog/pmr_car_registry.h"

#include <benchmark/benchmark.h>

namespace {

using halvex::catalog::LmuCarOrdinalRegistry;
using halvex::catalog::PmrCarOrdinalRegistry;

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
        benchmark::DoNotOptimize(LmuCarOrdinalRegistry::resolve("Some Privateer Entry 2025 #123", "Hypercar"));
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
