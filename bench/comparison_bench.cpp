// Aligning two laps of the comparison, 5,400 samples each (two laps driven
// round Spa, stored as Forza Motorsport datagrams and decoded once outside
// the loop): the geometry with its windowed projection, the five charts'
// aligned series and the time delta, as one load computes them. Beside it,
// in the same run, the same work with a full search of the reference for
// every point, and the floor: a plain loop over both laps' points. The aim
// is 10 ms for the two laps.

#include "analysis/comparison_load.h"
#include "series/stored_lap_decoder.h"
#include "support/driven_laps.h"

#include <memory>

#include <benchmark/benchmark.h>

namespace {

using namespace halvex;

constexpr double kSamples = 5400.0;

std::shared_ptr<const analysis::ComparisonLapSeries> lapOf(const testing::DrivenLapStyle& style) {
    const double lapTime = testing::driveSpaLap(style, 10.0).lapTime;
    const auto lap = testing::forzaStoredLap(testing::driveSpaLap(style, kSamples / lapTime));
    return std::make_shared<const analysis::ComparisonLapSeries>(
        series::decodeStoredLap(model::GameId::forzaMotorsport, lap.data), lap, model::SpeedUnit::kilometer);
}

struct Laps {
    std::shared_ptr<const analysis::ComparisonLapSeries> lap1 = lapOf({.seed = 1});
    std::shared_ptr<const analysis::ComparisonLapSeries> lap2 =
        lapOf({.seed = 2, .brakingLaterMetres = 15, .liftAtMetres = 2000});
};

const Laps& laps() {
    static const Laps kLaps;
    return kLaps;
}

void align(benchmark::State& state, analysis::ProjectionSearch search) {
    const auto& l = laps();
    for (auto _ : state) {
        auto load = analysis::compareLaps(l.lap1, l.lap2, 0.0, 0.0, model::GameId::forzaMotorsport, search);
        benchmark::DoNotOptimize(load.delta.points.y.data());
    }
    state.counters["samples"] = static_cast<double>(l.lap1->size() + l.lap2->size());
}

void BM_CompareAlignWindowed(benchmark::State& state) {
    align(state, analysis::ProjectionSearch::windowed);
}

void BM_CompareAlignFullSearch(benchmark::State& state) {
    align(state, analysis::ProjectionSearch::full);
}

void BM_CompareFloor(benchmark::State& state) {
    const auto& l = laps();
    for (auto _ : state) {
        double sum = 0.0;
        for (const auto* lap : {l.lap1.get(), l.lap2.get()}) {
            for (const auto& p : lap->mapPoints()) {
                sum += p.x + p.y;
            }
            for (const double d : lap->distance()) {
                sum += d;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

BENCHMARK(BM_CompareAlignWindowed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareAlignFullSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareFloor)->Unit(benchmark::kMillisecond);
