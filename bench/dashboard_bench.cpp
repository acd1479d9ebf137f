// The main thread's cost of an open dashboard while telemetry streams in.
//
// The main window's live engine (started as a tool starts it, HeadlessEngine)
// takes 360 Forza Motorsport datagrams per second of stream, handed to its
// datagram loop directly (the socket reads are the same with or without the
// page, and app_loopback_bench measures them). One benchmark iteration is one
// second of that stream on a manual clock, which also drives the page's
// timers: the refresh tick at the "refreshRate" period, the 16 ms delta tick,
// the 1 s box-box tick. The figure is the main thread's CPU time for that
// second (CLOCK_THREAD_CPUTIME_ID), so it reads as milliseconds per second.
//
// Side by side: the same stream with no screen open, and with the dashboard
// page open at each refresh rate. The open page is the program's own QML
// page (DashboardPage, 1280 x 720) over the presenter, on the offscreen
// platform with the software scene graph: its bindings follow the
// presenter's changes, and the window is rendered 60 times a second of
// stream (polish, sync and the software renderer's drawing), as a display
// would ask for frames. The difference between the two is the dashboard's
// share of one core.

#include "app/dashboard/dashboard_presenter.h"
#include "app/dashboard/live_dashboard_source.h"
#include "app/engine/headless_engine.h"
#include "app/manual_clock.h"
#include "app/screens/qml_modules.h"
#include "model/crash_reporter.h"
#include "support/temp_folder.h"
#include "synthetic_laps.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include <QGuiApplication>
#include <QHostAddress>
#include <QImage>
#include <QQmlEngine>
#include <QQuickView>
#include <QUdpSocket>
#include <QUrl>

#include <benchmark/benchmark.h>
#include <time.h>

namespace {

using namespace halvex;
using namespace std::chrono_literals;

constexpr int kDatagramsPerSecond = 360;
constexpr int kSeconds = 30;
constexpr int kDisplayFramesPerSecond = 60;

std::chrono::nanoseconds threadCpuTime() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

quint16 freePort() {
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    return probe.localPort();
}

// A page that plays no sound.
struct SilentSound final : app::DashboardSound {
    void prepare(const std::string&, std::function<void()>) override {}
    void play() override {}
    void pause() override {}
    void stop() override {}
    bool isPlaying() const override { return false; }
    bool isPaused() const override { return false; }
};

// Never recording: the page's record button is not pressed here.
struct IdleRecording final : app::DashboardRecording {
    bool recordingActive() const override { return false; }
    void startRecording(std::function<void()> done) override { done(); }
    void stopRecording(std::function<void()> done) override { done(); }
};

// The program's dashboard page in an offscreen window, rendered on demand.
class RenderedPage {
public:
    explicit RenderedPage(QObject& presenter) {
        app::addQmlImportPath(*view_.engine());
        view_.setResizeMode(QQuickView::SizeRootObjectToView);
        view_.setInitialProperties({{QStringLiteral("presenter"), QVariant::fromValue(&presenter)},
                                    {QStringLiteral("animate"), false}});
        view_.setSource(QUrl(QStringLiteral("qrc:/halvex/qml/Halvex/Dashboard/DashboardPage.qml")));
        view_.resize(1280, 720);
        view_.show();
    }
    bool ready() const { return view_.status() == QQuickView::Ready && view_.rootObject() != nullptr; }
    // One frame: the scene polished, synchronised and drawn.
    void render() { benchmark::DoNotOptimize(view_.grabWindow()); }

private:
    QQuickView view_;
};

// rate: -1 no screen open; else an HXRefreshRate.
void BM_DashboardWhileStreaming(benchmark::State& state) {
    const bool screen = state.range(0) >= 0;
    test_support::TempFolder folder;
    QUdpSocket overlaySink;
    overlaySink.bind(QHostAddress(QHostAddress::LocalHost), 0);
    auto clock = std::make_shared<app::testing::ManualClock>();
    app::HeadlessEngine headless(
        {.dataFolder = folder.path(),
         .game = model::GameId::forzaMotorsport,
         .port = freePort(),
         .overlayEndpoint = {QHostAddress(QHostAddress::LocalHost), overlaySink.localPort()},
         .reporter = std::make_shared<model::NullCrashReporter>(),
         .clock = clock});
    headless.settings().setAutoRecord(false);
    if (screen) {
        headless.settings().setRefreshRate(static_cast<model::HXRefreshRate>(state.range(0)));
    }
    headless.start();
    // The datagrams bypass the game socket, whose inactivity watch would
    // restart it (and drop the race) after 5 s: the socket is closed.
    headless.engine().source().close();

    // Two laps of 20 s: more than the run's seconds, so the stream never wraps.
    const auto stream = replay::syntheticLaps(model::GameId::forzaMotorsport,
                                              {.laps = 2, .lapSeconds = 20.0, .rate = kDatagramsPerSecond});

    app::LiveDashboardSource source(headless.controller());
    IdleRecording recording;
    SilentSound shift;
    SilentSound boxBox;
    std::unique_ptr<app::DashboardPresenter> page;
    std::unique_ptr<RenderedPage> rendered;
    std::size_t refreshes = 0;
    if (screen) {
        app::DashboardPresenter::Dependencies d;
        d.source = &source;
        d.recording = &recording;
        d.settings = &headless.settings();
        d.clock = clock;
        d.shiftSound = &shift;
        d.boxBoxSound = &boxBox;
        page = std::make_unique<app::DashboardPresenter>(std::move(d));
        QObject::connect(page.get(), &app::DashboardPresenter::faceChanged, [&] { ++refreshes; });
        rendered = std::make_unique<RenderedPage>(*page);
        if (!rendered->ready()) {
            state.SkipWithError("the dashboard page did not load");
            return;
        }
    }

    auto& loop = headless.engine().loop();
    std::size_t next = 0;
    std::int64_t elapsedMs = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        const auto before = threadCpuTime();
        int framesThisSecond = 0;
        for (int i = 0; i < kDatagramsPerSecond && next < stream.size(); ++i, ++next) {
            loop.handleDatagram(stream[next].bytes, clock->now());
            // The clock in whole milliseconds, 1000 of them per second of stream.
            const std::int64_t due = static_cast<std::int64_t>(i + 1) * 1000 / kDatagramsPerSecond;
            clock->advance(std::chrono::milliseconds(due - elapsedMs));
            elapsedMs = due;
            // A display frame whenever the next 60th of the second is reached.
            while (rendered && (framesThisSecond + 1) * 1000 <= due * kDisplayFramesPerSecond) {
                rendered->render();
                ++framesThisSecond;
            }
        }
        frames += static_cast<std::size_t>(framesThisSecond);
        elapsedMs = 0;
        const auto cpu = threadCpuTime() - before;
        state.SetIterationTime(std::chrono::duration<double>(cpu).count());
    }
    if (!headless.controller().raceOn()) {
        state.SkipWithError("the stream did not put the race on");
    }
    const double seconds = static_cast<double>(state.iterations());
    state.counters["datagrams_per_s"] = kDatagramsPerSecond;
    state.counters["refreshes_per_s"] = static_cast<double>(refreshes) / seconds;
    state.counters["frames_per_s"] = static_cast<double>(frames) / seconds;
    rendered.reset();
    page.reset();
    headless.engine().close();
}
BENCHMARK(BM_DashboardWhileStreaming)
    ->ArgName("refreshRate")
    ->Arg(-1)
    ->Arg(static_cast<int>(model::HXRefreshRate::hz60))
    ->Arg(static_cast<int>(model::HXRefreshRate::hz30))
    ->Arg(static_cast<int>(model::HXRefreshRate::hz10))
    ->Iterations(kSeconds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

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
