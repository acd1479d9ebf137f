// The whole wired receive path over loopback, beside its floor in the same
// run. A sender thread sends pre-built datagrams (Forza Motorsport, or an
// F1 25 session: car telemetry and lap data) to a socket, flat out or at a
// game's rate, while the main thread's event loop reads them:
//
// - engine: the live engine's game socket, started as a tool starts it
//   (HeadlessEngine, recording on): each datagram read and handled (the
//   loop, the adapter, the game's handler, the live core, the recorder, the
//   overlay datagram sent);
// - floor: a plain non-blocking socket watched by a socket notifier in the
//   same event loop, each datagram read with recv() and dropped.
//
// The two alternate over several rounds (the order swapped every round) and
// each reports the minimum and median over the rounds of the main thread's
// CPU time per datagram sent. What arrived is counted by the system, not by
// either reader: a run ends when the socket's receive queue is empty after
// the last send, and the datagrams lost are the socket's drop count
// (/proc/net/udp), so the count means the same whatever the engine does
// (recording or not, auto-detection on or off).
//
// Forza sends 60 datagrams a second and F1 25 about 400 (two packets per
// frame at 200 Hz); the flat-out run shows the ceiling.

#include "app/engine/headless_engine.h"
#include "support/f1_session_script.h"
#include "support/forza_datagram.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QUdpSocket>

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

namespace {

using namespace halvex;
using namespace std::chrono_literals;
using Datagrams = std::vector<std::vector<std::uint8_t>>;

std::chrono::nanoseconds threadCpuTime() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// The system's view of the UDP socket bound to `port`: bytes waiting and
// datagrams dropped for a full queue.
struct QueueState {
    bool found = false;
    std::uint64_t waitingBytes = 0;
    std::uint64_t drops = 0;
};

QueueState queueState(std::uint16_t port) {
    std::ifstream table("/proc/net/udp");
    std::string line;
    std::getline(table, line); // the heading
    char wanted[8];
    std::snprintf(wanted, sizeof wanted, ":%04X", port);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues;
        fields >> slot >> local >> remote >> state >> queues;
        if (local.size() < 5 || local.compare(local.size() - 5, 5, wanted) != 0) {
            continue;
        }
        std::string last, field;
        while (fields >> field) {
            last = field;
        }
        QueueState s;
        s.found = true;
        s.waitingBytes = std::stoull(queues.substr(queues.find(':') + 1), nullptr, 16);
        s.drops = std::stoull(last);
        return s;
    }
    return {};
}

// The game's end: one socket for every run, so that the engine's recording,
// which takes the datagrams of one sender, hears the same sender throughout.
class GameSender {
public:
    GameSender()
        : fd_(::socket(AF_INET, SOCK_DGRAM, 0)) {}
    ~GameSender() { ::close(fd_); }
    GameSender(const GameSender&) = delete;
    GameSender& operator=(const GameSender&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Sends `count` of the datagrams to the port, `perSecond` a second (0: flat out).
void sendDatagrams(const GameSender& sender, std::uint16_t port, const Datagrams& datagrams,
                   std::size_t count, std::size_t perSecond) {
    const int fd = sender.fd();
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
}

struct RunFigures {
    std::size_t lost = 0;
    double seconds = 0.0; // from the first send to the queue's emptying
    double cpuPerDatagramUs = 0.0;
};

// Sends while the event loop runs, until the queue of the socket on `port`
// is empty after the last send.
RunFigures runOnce(const GameSender& game, std::uint16_t port, const Datagrams& datagrams, std::size_t count,
                   std::size_t perSecond) {
    const QueueState before = queueState(port);
    QEventLoop loop;
    std::atomic<double> seconds{0.0};
    const auto start = std::chrono::steady_clock::now();
    std::thread sender([&] {
        sendDatagrams(game, port, datagrams, count, perSecond);
        // A watcher off the main thread, so that its reads of the table cost
        // the main thread nothing.
        while (queueState(port).waitingBytes != 0) {
            std::this_thread::sleep_for(1ms);
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    const auto cpuBefore = threadCpuTime();
    loop.exec();
    const auto cpu = threadCpuTime() - cpuBefore;
    sender.join();
    const QueueState after = queueState(port);
    return {.lost = static_cast<std::size_t>(after.drops - before.drops),
            .seconds = seconds,
            .cpuPerDatagramUs =
                std::chrono::duration<double, std::micro>(cpu).count() / static_cast<double>(count)};
}

// The floor: a non-blocking socket read with recv() until it is empty.
class BareReceiver {
public:
    BareReceiver()
        : fd_(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
        , buffer_(65536) {
        const int bytes = 1 << 20;
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
        sockaddr_in any{};
        any.sin_family = AF_INET;
        ::bind(fd_, reinterpret_cast<const sockaddr*>(&any), sizeof any);
        socklen_t length = sizeof any;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&any), &length);
        port_ = ntohs(any.sin_port);
        notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
            while (::recv(fd_, buffer_.data(), buffer_.size(), 0) >= 0) {
            }
        });
    }
    ~BareReceiver() {
        notifier_.reset();
        ::close(fd_);
    }
    BareReceiver(const BareReceiver&) = delete;
    BareReceiver& operator=(const BareReceiver&) = delete;

    std::uint16_t port() const { return port_; }

private:
    int fd_;
    std::uint16_t port_ = 0;
    std::vector<char> buffer_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

quint16 freePort() {
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    return probe.localPort();
}

Datagrams f1Session() {
    using namespace telemetry::test;
    F1SessionScript script;
    script.session(10, 7004, 10, 5);
    for (int i = 0; i < 2000; ++i) {
        const double t = i * 0.005;
        script.moment({.sessionTime = t, .lapTime = t, .lapDistanceM = t * 60.0, .totalDistanceM = t * 60.0});
    }
    return script.datagrams();
}

struct Summary {
    std::vector<double> cpu;
    std::size_t lost = 0;
    double perSecond = 0.0;

    void add(const RunFigures& run, std::size_t count) {
        cpu.push_back(run.cpuPerDatagramUs);
        lost += run.lost;
        perSecond = std::max(perSecond, run.seconds > 0.0 ? static_cast<double>(count) / run.seconds : 0.0);
    }
    double min() const { return *std::min_element(cpu.begin(), cpu.end()); }
    double median() const {
        auto sorted = cpu;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

void loopback(benchmark::State& state, model::GameId game, const Datagrams& datagrams) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto perSecond = static_cast<std::size_t>(state.range(1));
    const auto rounds = static_cast<int>(state.range(2));

    test_support::TempFolder folder;
    // The overlay datagrams go to a socket of this run, which never reads them.
    QUdpSocket overlaySink;
    overlaySink.bind(QHostAddress(QHostAddress::LocalHost), 0);
    const quint16 gamePort = freePort();
    app::HeadlessEngine headless(
        {.dataFolder = folder.path(),
         .game = game,
         .port = gamePort,
         .overlayEndpoint = {QHostAddress(QHostAddress::LocalHost), overlaySink.localPort()},
         .reporter = std::make_shared<model::NullCrashReporter>(),
         .clock = app::systemLiveClock()});
    headless.start();
    if (!headless.engine().source().boundPort()) {
        state.SkipWithError("the game socket was not bound");
        return;
    }
    BareReceiver bare;
    const GameSender sender;

    for (auto _ : state) {
        Summary engine;
        Summary floor;
        for (int round = 0; round < rounds; ++round) {
            const auto runEngine = [&] {
                engine.add(runOnce(sender, gamePort, datagrams, count, perSecond), count);
            };
            const auto runFloor = [&] {
                floor.add(runOnce(sender, bare.port(), datagrams, count, perSecond), count);
            };
            if (round % 2 == 0) {
                runEngine();
                runFloor();
            } else {
                runFloor();
                runEngine();
            }
        }
        state.counters["cpu_us_min"] = engine.min();
        state.counters["cpu_us_median"] = engine.median();
        state.counters["floor_cpu_us_min"] = floor.min();
        state.counters["floor_cpu_us_median"] = floor.median();
        state.counters["ratio_median"] = engine.median() / floor.median();
        state.counters["lost"] = static_cast<double>(engine.lost);
        state.counters["floor_lost"] = static_cast<double>(floor.lost);
        state.counters["per_s"] = engine.perSecond;
        state.counters["floor_per_s"] = floor.perSecond;
    }
    headless.engine().close();
}

void BM_ForzaLoopback(benchmark::State& state) {
    static const auto datagrams = testing::tenForzaMotorsportLaps();
    loopback(state, model::GameId::forzaMotorsport, datagrams);
}
BENCHMARK(BM_ForzaLoopback)
    ->ArgNames({"datagrams", "perSecond", "rounds"})
    ->Args({300, 60, 3})
    ->Args({100'000, 0, 3})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_F1Loopback(benchmark::State& state) {
    static const auto datagrams = f1Session();
    loopback(state, model::GameId::f125, datagrams);
}
BENCHMARK(BM_F1Loopback)
    ->ArgNames({"datagrams", "perSecond", "rounds"})
    ->Args({2000, 400, 3})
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
