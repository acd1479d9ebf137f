// The overlay's instruments on the software renderer: QPainter onto a raster
// image, as the software scene graph paints a QQuickPaintedItem.
//   - one 16 ms graph feed: a sample appended to both 4 s histories (about
//     250 points each), new series handles for them and the repaint of the
//     two lines at 360 x 100;
//   - the floor beside it: a bare QPainter drawing the same two 250-point
//     polylines into a QImage;
//   - the radar with ten cars around the player.
// Aim: under 0.5 ms each.

#include "app/charts/chart_line.h"
#include "app/charts/line_chart_item.h"
#include "app/charts/series_handle.h"
#include "app/overlay/overlay_painters.h"
#include "overlay/overlay_instruments.h"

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
namespace overlay = halvex::overlay;

constexpr int kWidth = 360;
constexpr int kHeight = 100;
constexpr std::int64_t kStartMs = 1'700'000'000'000;
constexpr std::int64_t kFeedMs = 16;

double throttleAt(std::int64_t ms) {
    return 50.0 + 45.0 * std::sin(static_cast<double>(ms) / 700.0);
}

double brakeAt(std::int64_t ms) {
    return 50.0 + 45.0 * std::cos(static_cast<double>(ms) / 450.0);
}

SeriesHandle handleOf(const overlay::GraphHistory& history, std::int64_t start, std::uint64_t revision) {
    std::vector<double> x;
    std::vector<double> y;
    x.reserve(history.size());
    y.reserve(history.size());
    for (const auto& point : history) {
        x.push_back(static_cast<double>(point.timeMs - start) / 1000.0);
        y.push_back(point.value);
    }
    return SeriesHandle::ofPoints(std::move(x), std::move(y), revision);
}

struct GraphScene {
    GraphScene() {
        for (auto* line : {&throttle, &brake}) {
            line->setWidth(3.0);
            item.addLine(line);
        }
        throttle.setColor(QColor(0x00, 0xFF, 0x15));
        brake.setColor(QColor(0xF9, 0x17, 0x2B));
        item.setSize(QSizeF(kWidth, kHeight));
        item.setXMin(0.0);
        item.setXMax(4.0);
        item.setYMin(0.0);
        item.setYMax(100.0);
        item.setClipToPlot(true);
        // Four seconds of history before the measured feeds.
        while (now < kStartMs + 4000) {
            feed();
        }
    }

    void feed() {
        now += kFeedMs;
        overlay::appendGraphSample(throttleHistory, now, throttleAt(now));
        overlay::appendGraphSample(brakeHistory, now, brakeAt(now));
        const auto start = overlay::graphAxisStartMs(throttleHistory, brakeHistory);
        ++revision;
        throttle.setSeries(handleOf(throttleHistory, start, revision));
        brake.setSeries(handleOf(brakeHistory, start, revision));
    }

    void paint() {
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        item.paint(&painter);
    }

    std::int64_t now = kStartMs;
    std::uint64_t revision = 0;
    overlay::GraphHistory throttleHistory;
    overlay::GraphHistory brakeHistory;
    ChartLine throttle;
    ChartLine brake;
    LineChartItem item;
    QImage canvas{kWidth, kHeight, QImage::Format_ARGB32_Premultiplied};
};

void BM_GraphFeedAndRepaint(benchmark::State& state) {
    GraphScene scene;
    for (auto _ : state) {
        scene.feed();
        scene.paint();
        benchmark::DoNotOptimize(scene.canvas.constBits());
    }
    state.counters["points"] = static_cast<double>(scene.throttleHistory.size());
}
BENCHMARK(BM_GraphFeedAndRepaint)->Unit(benchmark::kMicrosecond);

// The floor: the same two lines drawn straight by QPainter.
void BM_BarePainterTwoLines(benchmark::State& state) {
    GraphScene scene;
    QImage canvas(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        const auto start = overlay::graphAxisStartMs(scene.throttleHistory, scene.brakeHistory);
        for (const auto* history : {&scene.throttleHistory, &scene.brakeHistory}) {
            std::vector<QPointF> points;
            points.reserve(history->size());
            for (const auto& point : *history) {
                points.emplace_back(static_cast<double>(point.timeMs - start) / 4000.0 * kWidth,
                                    kHeight - point.value / 100.0 * kHeight);
            }
            painter.setPen(QPen(QColor(0x00, 0xFF, 0x15), 3.0));
            painter.drawPolyline(points.data(), static_cast<int>(points.size()));
        }
        painter.end();
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK(BM_BarePainterTwoLines)->Unit(benchmark::kMicrosecond);

// Ten cars around the player, a new list at every rebuild.
void BM_RadarTenCars(benchmark::State& state) {
    halvex::app::RadarPainter painter;
    painter.setSize(QSizeF(200, 200));
    QImage canvas(200, 200, QImage::Format_ARGB32_Premultiplied);
    std::vector<overlay::RadarVehicle> cars{{.x = 0, .y = 0, .isPlayer = true}};
    for (int i = 0; i < 10; ++i) {
        const double a = i * 0.63;
        cars.push_back(
            {.x = std::sin(a) * (3.0 + i * 0.8), .y = std::cos(a) * (3.0 + i * 0.8), .heading = 0.1 * i});
    }
    for (auto _ : state) {
        painter.setVehicles(halvex::app::RadarVehicleList(cars));
        canvas.fill(Qt::transparent);
        QPainter p(&canvas);
        painter.paint(&p);
        p.end();
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK(BM_RadarTenCars)->Unit(benchmark::kMicrosecond);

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
