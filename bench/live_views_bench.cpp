// The live views' painters on the software renderer: QPainter onto a raster
// image, as the software scene graph paints a QQuickPaintedItem.
//
// The track map is drawn at 1280 × 720 with a 5,000-point track line (the
// outline of Spa-Francorchamps, resampled along its length) and two laps of
// 5,000 points each:
//   - a frame in which only the highlighted sample moves (the usual case
//     while a cursor scrubs the lap): the cached layer and the highlight;
//   - a frame after the zoom focus moved: the whole map drawn anew;
//   - the first frame of a new track line or size: the line reduced to what
//     drawing needs, the band's polygons and the laps built, then drawn;
//   - a new track line: smoothing it into 40,000 points.
// The shift lights are drawn at 1280 × 20 with the rpm changing every frame.

#include "app/live_views/enhanced_track_map_painter.h"
#include "app/live_views/shift_light_painter.h"
#include "app/live_views/track_map_geometry.h"
#include "app/live_views/track_map_painter.h"
#include "catalog/track_definition.h"
#include "support/checkout_path.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

namespace {

using halvex::app::Offset;
using halvex::app::TrackPointList;

halvex::catalog::TrackDefinition spa() {
    std::ifstream file(halvex::test_support::fixturePath("tracks/spa_francorchamps.json"));
    std::stringstream text;
    text << file.rdbuf();
    return halvex::catalog::TrackDefinition::fromJson(nlohmann::ordered_json::parse(text.str()));
}

// The outline scaled into the unit square, smoothed into a curve (as a
// recorded lap is) and resampled to `count` points evenly spaced along it,
// shifted by `offset` (a lap beside the line).
std::vector<Offset> resampled(std::size_t count, Offset offset = {}) {
    std::vector<Offset> corners;
    for (const auto& point : spa().getNormalizedOutline()) {
        corners.push_back({point.dx, point.dy});
    }
    const auto outline = halvex::app::applyCatmullRomSpline(corners, 40);
    std::vector<double> along{0.0};
    for (std::size_t i = 1; i < outline.size(); ++i) {
        along.push_back(along.back() +
                        std::hypot(outline[i].dx - outline[i - 1].dx, outline[i].dy - outline[i - 1].dy));
    }
    std::vector<Offset> points;
    std::size_t segment = 1;
    for (std::size_t k = 0; k < count; ++k) {
        const double at = along.back() * static_cast<double>(k) / static_cast<double>(count - 1);
        while (segment + 1 < outline.size() && along[segment] < at) {
            ++segment;
        }
        const double span = along[segment] - along[segment - 1];
        const double t = span > 0 ? (at - along[segment - 1]) / span : 0.0;
        points.push_back(
            {outline[segment - 1].dx + (outline[segment].dx - outline[segment - 1].dx) * t + offset.dx,
             outline[segment - 1].dy + (outline[segment].dy - outline[segment - 1].dy) * t + offset.dy});
    }
    return points;
}

struct TrackMapScene {
    TrackMapScene()
        : line(resampled(5000))
        , lap(resampled(5000, {0.004, 0.003})) {
        painter.setSize(QSizeF(1280, 720));
        painter.setTrackPoints(line);
        painter.setLapPaths(std::vector<TrackPointList>{line, lap});
        painter.setTrackDefinition(halvex::app::TrackDefinitionValue(
            std::make_shared<const halvex::catalog::TrackDefinition>(spa())));
        painter.setZoomFocus({0.5, 0.5});
        canvas.fill(Qt::transparent);
    }

    void paint() {
        QPainter p(&canvas);
        painter.paint(&p);
    }

    TrackPointList line;
    TrackPointList lap;
    halvex::app::EnhancedTrackMapPainter painter;
    QImage canvas{1280, 720, QImage::Format_ARGB32_Premultiplied};
};

void BM_EnhancedTrackMapHighlightFrame(benchmark::State& state) {
    TrackMapScene scene;
    scene.paint();
    long long index = 0;
    for (auto _ : state) {
        scene.painter.setHighlight(index);
        index = (index + 7) % 5000;
        scene.paint();
        benchmark::DoNotOptimize(scene.canvas.constBits());
    }
}
BENCHMARK(BM_EnhancedTrackMapHighlightFrame)->Unit(benchmark::kMillisecond);

void BM_EnhancedTrackMapFocusFrame(benchmark::State& state) {
    TrackMapScene scene;
    scene.painter.setHighlight(1200);
    bool left = false;
    for (auto _ : state) {
        scene.painter.setZoomFocus(left ? QPointF(0.3, 0.4) : QPointF(0.6, 0.5));
        left = !left;
        scene.paint();
        benchmark::DoNotOptimize(scene.canvas.constBits());
    }
}
BENCHMARK(BM_EnhancedTrackMapFocusFrame)->Unit(benchmark::kMillisecond);

void BM_EnhancedTrackMapResizeFrame(benchmark::State& state) {
    TrackMapScene scene;
    scene.painter.setHighlight(1200);
    bool wide = false;
    for (auto _ : state) {
        scene.painter.setSize(wide ? QSizeF(1280, 720) : QSizeF(1279, 720));
        wide = !wide;
        scene.paint();
        benchmark::DoNotOptimize(scene.canvas.constBits());
    }
}
BENCHMARK(BM_EnhancedTrackMapResizeFrame)->Unit(benchmark::kMillisecond);

void BM_EnhancedTrackMapNewLine(benchmark::State& state) {
    const auto points = resampled(5000);
    halvex::app::EnhancedTrackMapPainter painter;
    for (auto _ : state) {
        painter.setTrackPoints(TrackPointList(points));
    }
}
BENCHMARK(BM_EnhancedTrackMapNewLine)->Unit(benchmark::kMillisecond);

// The same map in a window drawn by the software scene graph, as the program
// shows it: one frame with a moved highlight, grabbed from the window.
void BM_EnhancedTrackMapWindowFrame(benchmark::State& state) {
    QQuickWindow window;
    window.resize(1280, 720);
    auto* painter = new halvex::app::EnhancedTrackMapPainter(window.contentItem());
    painter->setSize(QSizeF(1280, 720));
    const TrackPointList line(resampled(5000));
    painter->setTrackPoints(line);
    painter->setLapPaths(std::vector<TrackPointList>{line});
    (void)window.grabWindow();
    long long index = 0;
    for (auto _ : state) {
        painter->setHighlight(index);
        index = (index + 7) % 5000;
        benchmark::DoNotOptimize(window.grabWindow());
    }
}
BENCHMARK(BM_EnhancedTrackMapWindowFrame)->Unit(benchmark::kMillisecond);

void BM_SimpleTrackMapFrame(benchmark::State& state) {
    const TrackPointList line(resampled(5000));
    halvex::app::TrackMapPainter painter;
    painter.setSize(QSizeF(1280, 720));
    painter.setData(
        {line},
        {{{{0, 4999}, 10.0, 0x30FFFFFF}, {{0, 4999}, 3.0, 0xFFFFFFFF}, {{1000, 2500}, 3.0, 0xFF613BBF}}});
    QImage canvas(1280, 720, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    long long index = 0;
    for (auto _ : state) {
        painter.setHighlight(index);
        index = (index + 7) % 5000;
        QPainter p(&canvas);
        painter.paint(&p);
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK(BM_SimpleTrackMapFrame)->Unit(benchmark::kMillisecond);

void BM_ShiftLightsFrame(benchmark::State& state) {
    const bool f1 = state.range(0) != 0;
    halvex::app::OverlayRpmIndicatorPainter painter;
    painter.setSize(QSizeF(1280, 38));
    painter.setBleed(9);
    painter.setMaxRpm(12000);
    painter.setRedlineRatio(0.95);
    painter.setShiftRpm(9600);
    painter.setF1Style(f1);
    QImage canvas(1280, 38, QImage::Format_ARGB32_Premultiplied);
    double rpm = 6000;
    for (auto _ : state) {
        rpm = rpm > 12000 ? 6000 : rpm + 37;
        painter.setRpm(rpm);
        canvas.fill(Qt::transparent);
        QPainter p(&canvas);
        painter.paint(&p);
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK(BM_ShiftLightsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
