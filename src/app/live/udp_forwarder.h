#pragma once

// Forwarding of raw game datagrams to the user's UDP targets (motion rigs,
// wheel bases, other dashboards). The sending runs on a worker thread of its
// own, fed through a message queue in order: the main thread only copies
// each datagram, stamps it with the time it was read and posts it, so no
// socket work happens on the main thread per datagram.
//
// Loop protection: a target that points at this machine on a port this
// program listens on (the game ports, the overlay's 55000, the hand-off's
// 55001 and the ports up to 55004) is refused, since every forwarded datagram
// would come back and be forwarded again; a target equal to a datagram's own
// sender is skipped for that datagram. Each target is bounded: datagrams of
// the rate-limited games at most once per interval (33 ms, or 100 ms at
// hz10), and never more than kMaxPerTargetPerSecond datagrams in any second,
// bypass or not.
//
// Main-side calls on the main thread only.

#include "live/source_ports.h"
#include "live/source_time.h"
#include "model/crash_reporter.h"
#include "model/enums.h"
#include "model/shared_preferences.h"
#include "model/udp_target.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include <QHostAddress>

namespace halvex::app {

class LiveClock;

// One target as the worker's targets message gives it: "ip" and "port", each
// possibly missing.
struct ForwardTargetSpec {
    std::optional<std::string> ip;
    std::optional<std::int64_t> port;
};

struct ForwardTarget {
    QHostAddress address;
    std::uint16_t port = 0;

    bool operator==(const ForwardTarget&) const = default;
};

// The worker's rules for a targets message: a missing ip is 127.0.0.1, a
// missing port 0; entries whose port is not in 1..65535 are left out, in
// order. None when an ip is not a numeric IPv4 or IPv6 address: the previous
// list then stays.
std::optional<std::vector<ForwardTarget>> parseForwardTargets(const std::vector<ForwardTargetSpec>& specs);

// The worker's interval for the overlay's refresh rate (ms): 100 at hz10,
// else 33.
int forwardIntervalFor(model::HXRefreshRate rate);

enum class TargetRefusal { none, notAnAddress, badPort, listeningPort };

// Why a target may not be forwarded to: not a numeric address, a port
// outside 1..65535, or this machine (`isLocal`) on one of `listeningPorts`.
TargetRefusal checkForwardTarget(const std::string& ip, std::int64_t port,
                                 const std::vector<std::uint16_t>& listeningPorts,
                                 const std::function<bool(const QHostAddress&)>& isLocal);
// The user's message for a refusal, in English for the debug console.
std::string refusalMessage(TargetRefusal refusal, const std::string& ip, std::int64_t port);

// True for an address whose datagrams this machine receives itself:
// loopback, the unspecified address, every address of this machine's
// interfaces, the broadcast address and each interface's broadcast address,
// and every multicast group (this program joins one; others may listen too).
bool isThisMachine(const QHostAddress& address);

// The overlay's and the hand-off's ports and the ones reserved beside them.
inline constexpr std::uint16_t kFirstOwnPort = 55000;
inline constexpr std::uint16_t kLastOwnPort = 55004;

// The per-target bound of the worker: the interval for rate-limited
// datagrams, and at most kMaxPerSecond datagrams in any second for all.
class TargetRateLimit {
public:
    static constexpr std::size_t kMaxPerSecond = 1000;

    // Whether a datagram read at `at` may go to this target; counts it when it may.
    bool admit(live::SourceTime at, bool bypassInterval, std::chrono::milliseconds interval);

private:
    std::optional<live::SourceTime> lastSend_;
    // The times of the last kMaxPerSecond sends, oldest at next_ once full.
    std::array<live::SourceTime, kMaxPerSecond> sends_{};
    std::size_t next_ = 0;
    std::size_t count_ = 0;
};

class UdpForwarder final : public live::ForwarderAccess {
public:
    struct Dependencies {
        model::SharedPreferences* settings = nullptr;   // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        std::shared_ptr<LiveClock> clock;               // required: stamps each datagram
        // The ports this program listens on now (the game ports); the own
        // ports 55000..55004 are always added.
        std::function<std::vector<std::uint16_t>()> listeningPorts; // required
        // Whether an address is this machine; isThisMachine when none is given.
        std::function<bool(const QHostAddress&)> isLocal;
        // The stored targets; none while no store is wired.
        std::function<std::vector<model::UdpTarget>()> storedTargets;
        // Where refusals are written; stderr when none is given.
        std::function<void(const std::string&)> log;
    };

    explicit UdpForwarder(Dependencies dependencies);
    ~UdpForwarder() override;
    UdpForwarder(const UdpForwarder&) = delete;
    UdpForwarder& operator=(const UdpForwarder&) = delete;

    // live::ForwarderAccess
    bool hasTargets() const override { return !targets_.empty(); }
    void forward(telemetry::Datagram datagram, bool bypassRateLimit,
                 const std::optional<live::DatagramSender>& sender) override;
    void loadTargets() override;
    // Starts the worker when forwarding is on and none runs, then gives it
    // the interval and the targets.
    void ensureForwarder() override;

    // The user's targets: the enabled ones that pass checkForwardTarget go to
    // the worker at once (the game socket is not touched); the refusals are
    // logged and returned with the target's position in `targets`.
    std::vector<std::pair<std::size_t, TargetRefusal>>
    setTargets(const std::vector<model::UdpTarget>& targets);
    // The stored targets checked again against the ports listened on now
    // (after a port change): a target that has become a loop is paused (not
    // sent to) while it stays one. Gives the paused targets as "ip:port".
    std::vector<std::string> recheckTargets();
    // The interval of the refresh-rate setting, to the worker.
    void pushConfig();
    // Ends the worker; forward() then sends nothing until ensureForwarder().
    void shutdown();
    // A change of the udpForwarding setting: on starts and configures the
    // worker, off ends it.
    void forwardingChanged(bool on);

    bool ready() const { return worker_ != nullptr; }
    // The worker's own local port once its socket is bound; datagrams from it
    // are this program's own.
    std::optional<std::uint16_t> sendingPort() const;

    // The worker's time spent on its messages, for the benchmark.
    struct Stats {
        std::uint64_t handled = 0;
        std::uint64_t sent = 0;
        std::uint64_t dropped = 0;
    };
    Stats stats() const;
    // Blocks until the worker has handled every message posted so far, or
    // `timeout` has passed; true when it has. For tests and benchmarks.
    bool waitIdle(std::chrono::milliseconds timeout) const;

private:
    class Worker;

    model::SharedPreferences& settings_;
    std::shared_ptr<model::CrashReporter> reporter_;
    std::shared_ptr<LiveClock> clock_;
    Dependencies deps_;
    std::vector<ForwardTarget> targets_;
    std::unique_ptr<Worker> worker_;
};

} // namespace halvex::app
