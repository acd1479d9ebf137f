#include "model/enums.h"
#include "model/lap_telemetry.h"

#include <benchmark/benchmark.h>

namespace {

using halvex::model::LapTelemetry;

// A 90 s lap at 60 frames per second, with a distance sample every 5 m of 5 km.
LapTelemetry recordedLap() {
    LapTelemetry lap;
    constexpr int frames = 5400;
    for (int i = 0; i < frames; ++i) {
        const double x = i;
        lap.speedSamples.push_back(100.0 + x * 0.01);
        lap.fuelSamples.push_back(40.0 - x * 0.0005);
        lap.throttleSamples.push_back(80.0);
        lap.brakeSamples.push_back(0.0);
        lap.gripSamples.push_back(0.1);
        lap.tireWearFLSamples.push_back(x * 1e-4);
        lap.tireWearFRSamples.push_back(x * 1e-4);
        lap.tireWearRLSamples.push_back(x * 1e-4);
        lap.tireWearRRSamples.push_back(x * 1e-4);
    }
    for (int i = 0; i < 1000; ++i) {
        lap.distanceSamples.push_back(i * 0.005);
        lap.timeSamples.push_back(i * 0.09);
    }
    return lap;
}

// Keeping a finished lap as the reference is one copy per lap roll-over.
void BM_CopyFinishedLap(benchmark::State& state) {
    const LapTelemetry lap = recordedLap();
    for (auto _ : state) {
        LapTelemetry copy(lap);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyFinishedLap);

void BM_GameIdFromStoredName(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(halvex::model::gameIdFromStoredName("projectMotorRacing"));
    }
}
BENCHMARK(BM_GameIdFromStoredName);

} // namespace
