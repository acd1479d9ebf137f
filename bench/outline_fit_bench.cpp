// Fitting a track outline to a lap's line, as a lap insights load does for
// an F1 lap whose track ships an outline: a 5,000-point outline against a
// 5,400-point lap line (90 s at 60 Hz). Beside it, in the same run, its
// floor: one resampling pass over both lines into the fit's points, which
// every fit starts with. The aim is 5 ms a fit.

#include "analysis/outline_fit.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using halvex::analysis::Offset;

// A closed, bumpy loop of `points` points: a circuit-like outline.
std::vector<Offset> loop(std::size_t points, double radius, double phase) {
    std::vector<Offset> line;
    line.reserve(points);
    for (std::size_t i = 0; i < points; ++i) {
        const double t = 2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(points);
        const double r = radius * (1.0 + 0.25 * std::sin(3.0 * t) + 0.1 * std::cos(7.0 * t + phase));
        line.push_back({r * std::cos(t), r * std::sin(t)});
    }
    return line;
}

// The lap: the outline turned, scaled, mirrored and started elsewhere.
std::vector<Offset> lapOver(const std::vector<Offset>& outline, std::size_t points) {
    auto lap = halvex::analysis::resampleClosedLine(outline, points, 0.37, false);
    for (auto& p : lap) {
        const double c = std::cos(1.1);
        const double s = std::sin(1.1);
        p = {0.8 * (c * p.dx + s * p.dy) + 40.0, 0.8 * (s * p.dx - c * p.dy) - 15.0};
    }
    return lap;
}

void BM_OutlineFit(benchmark::State& state) {
    const auto outline = loop(5000, 800.0, 0.3);
    const auto lap = lapOver(outline, 5400);
    for (auto _ : state) {
        auto fit = halvex::analysis::fitOutlineToLap(outline, lap);
        benchmark::DoNotOptimize(fit);
    }
}
BENCHMARK(BM_OutlineFit)->Unit(benchmark::kMillisecond);

void BM_OutlineFitFloorResample(benchmark::State& state) {
    const auto outline = loop(5000, 800.0, 0.3);
    const auto lap = lapOver(outline, 5400);
    for (auto _ : state) {
        auto a = halvex::analysis::resampleClosedLine(outline, halvex::analysis::kOutlineFitSamples);
        auto b = halvex::analysis::resampleClosedLine(lap, halvex::analysis::kOutlineFitSamples);
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(BM_OutlineFitFloorResample)->Unit(benchmark::kMillisecond);

} // namespace
