// The whole receive path over loopback: a sender thread sends Forza
// Motorsport datagrams to the data controller's game socket, flat out or at a
// fixed rate, and the main thread's event loop reads and handles them (loop,
// adapter, live values, overlay link). Reported per run: how many datagrams
// the engine handled, how many were lost, and the main thread's CPU time per
// handled datagram (socket reads included).
//
// Forza sends 60 datagrams a second; the paced runs send ten and a hundred
// times that.

#include "app/controllers/data_controller.h"
#include "live/source_ports.h"
#include "model/box.h"
#include "model/game_connection_settings.h"
#include "model/shared_preferences.h"
#include "support/forza_datagram.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTimer>
#include <QUdpSocket>

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

namespace {

using namespace halvex;
using namespace std::chrono_literals;

struct CountingHandlers final : live::GameHandlers {
    void processForzaTelemetry(const telemetry::TelemetryFrame&, telemetry::Datagram) override { ++handled; }
    void processF1Telemetry(const telemetry::TelemetryFrame&, telemetry::Datagram) override {}
    void processProjectMotorRacingTelemetry(const telemetry::TelemetryFrame&, telemetry::Datagram) override {}
    void processLmuTelemetry(const telemetry::TelemetryFrame&) override {}
    void updateSectorsFromPmr(const telemetry::TelemetryOverlaySnapshot&) override {}
    std::size_t handled = 0;
};

std::chrono::nanoseconds threadCpuTime() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// Sends `count` datagrams to the port, `perSecond` a second (0: flat out).
void sendDatagrams(quint16 port, std::size_t count, std::size_t perSecond) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) {
        return;
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    testing::ForzaDatagram d;
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < count; ++i) {
        if (perSecond != 0) {
            std::this_thread::sleep_until(
                start + std::chrono::nanoseconds(1'000'000'000LL * static_cast<long long>(i) /
                                                 static_cast<long long>(perSecond)));
        }
        d.currentRaceTime = static_cast<float>(i) * 0.016f;
        const auto bytes = testing::forzaMotorsportDatagram(d);
        ::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
    }
    ::close(fd);
}

void BM_LoopbackDatagrams(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto perSecond = static_cast<std::size_t>(state.range(1));

    test_support::TempFolder folder;
    auto reporter = std::make_shared<model::NullCrashReporter>();
    model::SharedPreferences prefs(test_support::settingsInFolder(folder.path(), reporter));
    QUdpSocket portProbe;
    portProbe.bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    const quint16 gamePort = portProbe.localPort();
    portProbe.close();
    prefs.setConnectionSettingsJson(model::GameId::forzaMotorsport,
                                    model::GameConnectionSettings{model::GameId::forzaMotorsport, gamePort,
                                                                  std::nullopt, false, true, std::nullopt}
                                        .toJsonString());
    prefs.setAutoDetectGame(false);
    // The overlay datagrams go to a socket of this run, which never reads them.
    QUdpSocket overlaySink;
    overlaySink.bind(QHostAddress(QHostAddress::LocalHost), 0);
    qputenv("HALVEX_OVERLAY_ENDPOINT",
            QByteArray("127.0.0.1:") + QByteArray::number(overlaySink.localPort()));

    CountingHandlers handlers;
    app::DataController::Dependencies deps;
    deps.settings = &prefs;
    deps.reporter = reporter;
    deps.neighbours.handlers = &handlers;
    app::DataController controller(std::move(deps));
    controller.setupRealtimeComponents();
    QDeadlineTimer bound(5s);
    while (!controller.source().boundPort() && !bound.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (!controller.source().boundPort()) {
        state.SkipWithError("the game socket was not bound");
        return;
    }

    for (auto _ : state) {
        handlers.handled = 0;
        std::atomic<bool> sent{false};
        const auto cpuBefore = threadCpuTime();
        std::thread sender([&] {
            sendDatagrams(gamePort, count, perSecond);
            sent = true;
        });
        // Until everything sent is handled, or nothing more comes for 500 ms.
        // The loop sleeps between events; the tick only wakes it to check.
        QTimer tick;
        tick.start(50ms);
        std::size_t seen = 0;
        QDeadlineTimer quiet(500ms);
        while (handlers.handled < count && (!sent || !quiet.hasExpired())) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (handlers.handled != seen) {
                seen = handlers.handled;
                quiet.setRemainingTime(500ms);
            }
        }
        sender.join();
        const auto cpu = threadCpuTime() - cpuBefore;
        state.counters["handled"] = static_cast<double>(handlers.handled);
        state.counters["lost"] = static_cast<double>(count - handlers.handled);
        state.counters["cpu_us_per_datagram"] = handlers.handled == 0
                                                    ? 0.0
                                                    : std::chrono::duration<double, std::micro>(cpu).count() /
                                                          static_cast<double>(handlers.handled);
    }
    controller.close();
    qunsetenv("HALVEX_OVERLAY_ENDPOINT");
}
BENCHMARK(BM_LoopbackDatagrams)
    ->ArgNames({"datagrams", "perSecond"})
    ->Args({100'000, 0})
    ->Args({1'200, 600})
    ->Args({30'000, 6'000})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
