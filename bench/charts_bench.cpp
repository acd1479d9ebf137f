// The chart core on the software renderer: QPainter onto a raster image, as
// the software scene graph paints a QQuickPaintedItem.
//
// One line of a 5,400-sample lap (90 s at 60 Hz) on a 6,000 px chart shown
// in a 1,280 × 240 view, as the analysis screens scroll it:
//   - a frame after the view scrolled: the line reduced to the new window
//     per device-pixel column, then drawn (curved with round caps, as the
//     telemetry chart draws it, and straight);
//   - the reduction alone;
//   - the floor beside them: a plain copy of the visible window's samples
//     into a point list, the least any chart that reads its window must do;
//   - a frame in which only the touched sample moved.

#include "app/charts/chart_line.h"
#include "app/charts/column_reduction.h"
#include "app/charts/line_chart_item.h"
#include "app/charts/series_handle.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPointF>

#include <benchmark/benchmark.h>

namespace {

using halvex::app::ChartLine;
using halvex::app::LineChartItem;
using halvex::app::SeriesHandle;

constexpr int kSamples = 5400;
constexpr double kChartWidth = 6000.0;
constexpr double kViewWidth = 1280.0;
constexpr double kViewHeight = 240.0;

// A speed trace over the lap, 0..100; with `noisy`, a ±0.5 jitter on every
// sample (about ±1 px on the chart), the worst case for drawing: no two
// neighbouring segments line up.
std::vector<double> lapTrace(bool noisy = true) {
    std::vector<double> values;
    std::uint32_t noise = 12345;
    for (int i = 0; i < kSamples; ++i) {
        const double t = i / 60.0;
        noise = noise * 1664525u + 1013904223u;
        const double jitter = static_cast<double>(noise >> 8) / static_cast<double>(1u << 24) - 0.5;
        values.push_back(55.0 + 30.0 * std::sin(t * 0.61) + 12.0 * std::sin(t * 2.3) +
                         (noisy ? jitter : 0.0));
    }
    return values;
}

// The scroll offsets a user passes through, 37 px apart.
double offsetAt(long long step) {
    const double range = kChartWidth - kViewWidth;
    return std::fmod(static_cast<double>(step) * 37.0, range);
}

struct ChartScene {
    ChartScene(bool curved, bool noisy)
        : series(SeriesHandle::ofValues(lapTrace(noisy))) {
        line.setSeries(series);
        line.setColor(QColor(0x1E, 0x90, 0xFF));
        line.setWidth(1.5);
        line.setCurved(curved);
        line.setSmoothness(0.2);
        line.setPreventOvershoot(true);
        line.setRoundCap(curved);
        item.setSize(QSizeF(kViewWidth, kViewHeight));
        item.setContentWidth(kChartWidth);
        item.setXMax(kSamples - 1);
        item.setYMax(100);
        item.addLine(&line);
        canvas.fill(Qt::transparent);
    }

    void paint() {
        QPainter painter(&canvas);
        item.paint(&painter);
    }

    SeriesHandle series;
    ChartLine line;
    LineChartItem item;
    QImage canvas{static_cast<int>(kViewWidth), static_cast<int>(kViewHeight),
                  QImage::Format_ARGB32_Premultiplied};
};

void BM_ChartScrolledFrame(benchmark::State& state) {
    ChartScene scene(state.range(0) != 0, state.range(1) != 0);
    long long step = 0;
    for (auto _ : state) {
        scene.item.setScrollX(offsetAt(++step));
        scene.paint();
        benchmark::DoNotOptimize(scene.canvas.constBits());
    }
    state.counters["reductions"] = scene.item.reductionCount();
}
BENCHMARK(BM_ChartScrolledFrame)
    ->ArgNames({"curved", "noisy"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

void BM_ChartReduction(benchmark::State& state) {
    const SeriesHandle series = SeriesHandle::ofValues(lapTrace());
    halvex::app::ReducedRows rows;
    long long step = 0;
    for (auto _ : state) {
        const double left = offsetAt(++step);
        halvex::app::reduceToColumns(series,
                                     {0, kSamples - 1, 0, kChartWidth - 8, left, left + kViewWidth, 1}, rows);
        benchmark::DoNotOptimize(rows.rows.data());
    }
    state.counters["points"] = static_cast<double>(rows.rows.size());
}
BENCHMARK(BM_ChartReduction)->Unit(benchmark::kMillisecond);

// The floor: the visible window's samples copied into a point list, mapped
// onto the view.
void BM_VisibleWindowCopy(benchmark::State& state) {
    const std::vector<double> values = lapTrace();
    std::vector<QPointF> points;
    const double unit = (kChartWidth - 8) / (kSamples - 1);
    long long step = 0;
    for (auto _ : state) {
        const double left = offsetAt(++step);
        const auto first = static_cast<std::size_t>(std::floor(left / unit));
        const auto last = std::min<std::size_t>(
            kSamples - 1, static_cast<std::size_t>(std::ceil((left + kViewWidth) / unit)));
        points.clear();
        for (std::size_t i = first; i <= last; ++i) {
            points.emplace_back(static_cast<double>(i) * unit - left,
                                kViewHeight - values[i] * kViewHeight / 100.0);
        }
        benchmark::DoNotOptimize(points.data());
    }
    state.counters["points"] = static_cast<double>(points.size());
}
BENCHMARK(BM_VisibleWindowCopy)->Unit(benchmark::kMillisecond);

void BM_ChartHoverFrame(benchmark::State& state) {
    ChartScene scene(true, false);
    scene.item.setScrollX(2000);
    scene.paint();
    int row = 1800;
    for (auto _ : state) {
        row = row >= 2900 ? 1800 : row + 7;
        scene.item.setTouchedRows({row});
        scene.paint();
        benchmark::DoNotOptimize(scene.canvas.constBits());
    }
    state.counters["layers"] = scene.item.layerRenderCount();
}
BENCHMARK(BM_ChartHoverFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
