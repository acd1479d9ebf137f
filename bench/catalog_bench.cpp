#include "catalog/forza_car_catalog.h"
#include "catalog/lmu_track_registry.h"

#include <string>

#include <benchmark/benchmark.h>

namespace {

using halvex::catalog::LmuTrackOrdinalRegistry;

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

} // namespace
