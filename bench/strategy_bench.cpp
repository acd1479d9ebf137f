// The general planner and the live strategy on the figures of a typical
// practice session: Medium, 90 s laps, 2 % tyre wear and 1 % fuel per lap,
// 25 s per stop. The planner runs on the results page's worker and at every
// lap end of a race; neither may keep the user waiting.

#include "strategy/live_strategy.h"
#include "strategy/stint_planner.h"

#include <benchmark/benchmark.h>

namespace {

using halvex::model::TireType;
using namespace halvex::strategy;

halvex::model::NullCrashReporter reporter;

// A whole race planned before it starts, by race length in laps.
void BM_GetStrategy(benchmark::State& state) {
    const auto laps = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto plans = getStrategy(laps, 0, TireType::Medium, 25.0, 90.0, 2.0, 1.0, {}, reporter);
        benchmark::DoNotOptimize(plans);
    }
}
BENCHMARK(BM_GetStrategy)->Arg(20)->Arg(60)->Arg(100)->Arg(300)->Arg(999)->Unit(benchmark::kMicrosecond);

// With two mandatory stops.
void BM_GetStrategyMinimumThree(benchmark::State& state) {
    const auto laps = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto plans = getStrategy(laps, 3, TireType::Medium, 25.0, 90.0, 2.0, 1.0, {}, reporter);
        benchmark::DoNotOptimize(plans);
    }
}
BENCHMARK(BM_GetStrategyMinimumThree)->Arg(60)->Arg(300)->Arg(999)->Unit(benchmark::kMicrosecond);

// A lap-end re-plan on lap 30: 20 laps on Soft, then 10 on Medium so far.
void BM_RealTimeStrategy(benchmark::State& state) {
    LiveStrategyInput input;
    input.pitLossSeconds = 25;
    input.totalLaps = static_cast<int>(state.range(0));
    input.fittedCompound = TireType::Medium;
    input.stintsDriven = {
        {.tire = TireType::Soft, .laps = 20, .pitLap = 20, .stintTime = 0.0, .wearPerLap = 3.0742}};
    input.currentLap = 30;
    input.currentStint = {
        .tire = TireType::Medium, .laps = 10, .pitLap = std::nullopt, .stintTime = 0.0, .wearPerLap = 2.0};
    input.averageLapSeconds = 90.0;
    input.mediumWearPerLap = 2.0;
    input.fuelPerLap = 1.0;
    for (auto _ : state) {
        auto plans = getRealTimeStrategy(input, reporter);
        benchmark::DoNotOptimize(plans);
    }
}
BENCHMARK(BM_RealTimeStrategy)->Arg(60)->Arg(100)->Arg(300)->Arg(999)->Unit(benchmark::kMicrosecond);

} // namespace
