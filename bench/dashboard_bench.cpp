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
// open at each refresh rate. With the page open every property the built-in
// face binds to is read after each refresh, through the meta-object, as the
// QML bindings read them. The difference between the two is the dashboard's
// share of one core.

#include "app/dashboard/dashboard_presenter.h"
#include "app/dashboard/live_dashboard_source.h"
#include "app/engine/headless_engine.h"
#include "app/manual_clock.h"
#include "model/crash_reporter.h"
#include "support/temp_folder.h"
#include "synthetic_laps.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QHostAddress>
#include <QMetaProperty>
#include <QUdpSocket>

#include <benchmark/benchmark.h>
#include <time.h>

namespace {

using namespace halvex;
using namespace std::chrono_literals;

constexpr int kDatagramsPerSecond = 360;
constexpr int kSeconds = 30;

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
    void startRecording(std::int64_t, std::function<void()> done) override { done(); }
    void stopRecording(std::function<void()> done) override { done(); }
};

// What QML does at each refresh: every property of the page read once.
struct BindingReader {
    explicit BindingReader(const QObject& page)
        : page_(page) {
        const QMetaObject* meta = page.metaObject();
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            properties_.push_back(meta->property(i));
        }
    }
    void readAll() {
        for (const auto& property : properties_) {
            benchmark::DoNotOptimize(property.read(&page_));
        }
    }

    const QObject& page_;
    std::vector<QMetaProperty> properties_;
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
    std::optional<BindingReader> bindings;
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
        bindings.emplace(*page);
        QObject::connect(page.get(), &app::DashboardPresenter::faceChanged, [&] {
            ++refreshes;
            bindings->readAll();
        });
    }

    auto& loop = headless.engine().loop();
    std::size_t next = 0;
    std::int64_t elapsedMs = 0;
    for (auto _ : state) {
        const auto before = threadCpuTime();
        for (int i = 0; i < kDatagramsPerSecond && next < stream.size(); ++i, ++next) {
            loop.handleDatagram(stream[next].bytes, clock->now());
            // The clock in whole milliseconds, 1000 of them per second of stream.
            const std::int64_t due = static_cast<std::int64_t>(i + 1) * 1000 / kDatagramsPerSecond;
            clock->advance(std::chrono::milliseconds(due - elapsedMs));
            elapsedMs = due;
        }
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
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
