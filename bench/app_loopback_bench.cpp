// The whole wired receive path over loopback: a sender thread sends
// pre-built Forza Motorsport datagrams to the live engine's game socket,
// flat out or at a fixed rate, and the main thread's event loop reads and
// handles them (the loop, the adapter, the game's handler and the live core,
// the overlay link sending the overlay datagram). The engine is started as a
// tool starts it (HeadlessEngine). Side by side, in the same run, a bare
// receive loop reads the same datagrams on a plain socket and does nothing
// with them.
//
// Reported per run: the datagrams handled (or read) and lost, the rate they
// were handled at, and the main thread's CPU time per datagram (socket reads
// included). Forza sends 60 datagrams a second; the paced runs send ten and a
// hundred times that.

#include "app/engine/headless_engine.h"
#include "live/source_ports.h"
#include "support/forza_datagram.h"
#include "support/temp_folder.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTimer>
#include <QUdpSocket>
#include <QVariant>

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

namespace {

using namespace halvex;
using namespace std::chrono_literals;

// Counts the datagrams the engine accepted: the loop tells auto-detection
// about every one.
struct CountingAutoDetect final : live::AutoDetectSwitch {
    void handleAutoDetectGame(model::GameId) override { ++handled; }
    std::size_t handled = 0;
};

std::chrono::nanoseconds threadCpuTime() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// Sends `count` of the datagrams to the port, `perSecond` a second (0: flat out).
void sendDatagrams(quint16 port, const std::vector<std::vector<std::uint8_t>>& datagrams, std::size_t count,
                   std::size_t perSecond) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) {
        return;
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < count; ++i) {
        if (perSecond != 0) {
            std::this_thread::sleep_until(
                start + std::chrono::nanoseconds(1'000'000'000LL * static_cast<long long>(i) /
                                                 static_cast<long long>(perSecond)));
        }
        const auto& bytes = datagrams[i % datagrams.size()];
        ::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
    }
    ::close(fd);
}

struct RunFigures {
    std::size_t received = 0;
    double seconds = 0.0; // from the first send to the last datagram received
    std::chrono::nanoseconds cpu{0};
};

// Sends while the event loop runs, until everything sent has arrived or
// nothing more comes for 500 ms.
RunFigures runOnce(quint16 port, const std::vector<std::vector<std::uint8_t>>& datagrams, std::size_t count,
                   std::size_t perSecond, const std::function<std::size_t()>& received) {
    const std::size_t before = received();
    std::atomic<bool> sent{false};
    const auto cpuBefore = threadCpuTime();
    const auto start = std::chrono::steady_clock::now();
    auto last = start;
    std::thread sender([&] {
        sendDatagrams(port, datagrams, count, perSecond);
        sent = true;
    });
    // The loop sleeps between events; the tick only wakes it to check.
    QTimer tick;
    tick.start(50ms);
    std::size_t seen = 0;
    QDeadlineTimer quiet(500ms);
    while (received() - before < count && (!sent || !quiet.hasExpired())) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (received() - before != seen) {
            seen = received() - before;
            last = std::chrono::steady_clock::now();
            quiet.setRemainingTime(500ms);
        }
    }
    sender.join();
    return {.received = received() - before,
            .seconds = std::chrono::duration<double>(last - start).count(),
            .cpu = threadCpuTime() - cpuBefore};
}

void report(benchmark::State& state, const char* prefix, const RunFigures& run, std::size_t count) {
    const std::string p(prefix);
    state.counters[p + "received"] = static_cast<double>(run.received);
    state.counters[p + "lost"] = static_cast<double>(count - run.received);
    state.counters[p + "per_s"] = run.seconds > 0.0 ? static_cast<double>(run.received) / run.seconds : 0.0;
    state.counters[p + "cpu_us"] =
        run.received == 0
            ? 0.0
            : std::chrono::duration<double, std::micro>(run.cpu).count() / static_cast<double>(run.received);
}

quint16 freePort() {
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    return probe.localPort();
}

void BM_LoopbackDatagrams(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto perSecond = static_cast<std::size_t>(state.range(1));
    const auto datagrams = testing::tenForzaMotorsportLaps();

    test_support::TempFolder folder;
    // The overlay datagrams go to a socket of this run, which never reads them.
    QUdpSocket overlaySink;
    overlaySink.bind(QHostAddress(QHostAddress::LocalHost), 0);
    CountingAutoDetect counter;
    const quint16 gamePort = freePort();
    app::HeadlessEngine headless(
        {.dataFolder = folder.path(),
         .game = model::GameId::forzaMotorsport,
         .port = gamePort,
         .overlayEndpoint = {QHostAddress(QHostAddress::LocalHost), overlaySink.localPort()},
         .reporter = std::make_shared<model::NullCrashReporter>(),
         .clock = app::systemLiveClock(),
         .neighbours = {.autoDetectSwitch = &counter}});
    headless.start();
    if (!headless.engine().source().boundPort()) {
        state.SkipWithError("the game socket was not bound");
        return;
    }

    // The bare loop: the same kind of socket, its datagrams read and dropped.
    QUdpSocket bare;
    bare.bind(QHostAddress(QHostAddress::AnyIPv4), 0, QAbstractSocket::ShareAddress);
    bare.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, QVariant(1 << 20));
    std::size_t bareRead = 0;
    std::vector<char> buffer(65536);
    QObject::connect(&bare, &QUdpSocket::readyRead, [&] {
        while (bare.hasPendingDatagrams()) {
            if (bare.readDatagram(buffer.data(), static_cast<qint64>(buffer.size())) >= 0) {
                ++bareRead;
            }
        }
    });

    for (auto _ : state) {
        const auto engine = runOnce(gamePort, datagrams, count, perSecond, [&] { return counter.handled; });
        const auto bareRun = runOnce(bare.localPort(), datagrams, count, perSecond, [&] { return bareRead; });
        report(state, "", engine, count);
        report(state, "bare_", bareRun, count);
    }
    headless.engine().close();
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
