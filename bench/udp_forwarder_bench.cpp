// Forwarding one datagram to five targets: the main thread's post (copy and
// queue) and the worker's time per datagram (five sends over loopback). The
// datagrams are stamped 1.1 ms apart, so the per-target bound lets every one
// through and each is really sent.

#include "app/live/live_clock.h"
#include "app/live/udp_forwarder.h"
#include "support/forza_datagram.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include <QCoreApplication>
#include <QHostAddress>
#include <QUdpSocket>

#include <benchmark/benchmark.h>

namespace {

using namespace halvex;
using namespace std::chrono_literals;

// Each reading of the time is 1.1 ms after the previous one.
class SteppingClock final : public app::LiveClock {
public:
    live::SourceTime now() const override {
        return live::SourceTime{} + 1h + std::chrono::microseconds(1100 * ticks_.fetch_add(1));
    }
    std::unique_ptr<app::OneShotTimer> createTimer() override {
        throw std::logic_error("the forwarder makes no timers");
    }

private:
    mutable std::atomic<std::int64_t> ticks_{0};
};

// A crash reporter that ignores everything: nothing is reported while sending.
struct QuietReporter final : model::CrashReporter {
    model::CrashEventId captureException(std::exception_ptr, std::optional<model::CrashContext>) override {
        return {};
    }
    model::CrashEventId captureMessage(std::string, model::CrashLevel) override { return {}; }
    void addBreadcrumb(model::Breadcrumb) override {}
    void setUser(std::optional<model::CrashUser>) override {}
};

void BM_ForwardToFiveTargets(benchmark::State& state) {
    test_support::TempFolder folder;
    auto reporter = std::make_shared<QuietReporter>();
    model::SharedPreferences prefs{test_support::settingsInFolder(folder.path(), reporter)};
    prefs.setUdpForwarding(true);
    std::vector<std::unique_ptr<QUdpSocket>> receivers;
    std::vector<model::UdpTarget> targets;
    for (int i = 0; i < 5; ++i) {
        auto socket = std::make_unique<QUdpSocket>();
        socket->bind(QHostAddress(QHostAddress::LocalHost), 0);
        model::UdpTarget t = model::UdpTarget::empty();
        t.ip = "127.0.0.1";
        t.port = socket->localPort();
        t.enabled = true;
        targets.push_back(t);
        receivers.push_back(std::move(socket));
    }
    app::UdpForwarder forwarder({.settings = &prefs,
                                 .reporter = reporter,
                                 .clock = std::make_shared<SteppingClock>(),
                                 .listeningPorts = [] { return std::vector<std::uint16_t>{}; },
                                 .isLocal = {},
                                 .storedTargets = {},
                                 .log = [](const std::string&) {}});
    forwarder.setTargets(targets);
    forwarder.ensureForwarder();
    const auto datagram = halvex::testing::forzaMotorsportDatagram();

    std::int64_t datagrams = 0;
    for (auto _ : state) {
        // Bursts of 64, the worker catching up after each; the receivers'
        // buffers overflow and drop, as a target that reads nothing would.
        for (int i = 0; i < 64; ++i) {
            forwarder.forward(datagram, true, std::nullopt);
        }
        forwarder.waitIdle(10s);
        datagrams += 64;
    }
    const auto stats = forwarder.stats();
    state.SetItemsProcessed(datagrams);
    state.counters["sent_per_datagram"] = benchmark::Counter(
        static_cast<double>(stats.sent) / static_cast<double>(std::max<std::int64_t>(1, datagrams)));
    state.counters["time_per_datagram"] = benchmark::Counter(
        static_cast<double>(datagrams), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ForwardToFiveTargets)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
