/*
 * Copies incoming datagrams to a list of UDP targets, using one socket that belongs to a worker
 * thread. The owning side checks targets against the ports listened on, keeps the accepted list
 * and posts messages; the worker takes them in order, so a settings or target change applies to
 * exactly those datagrams posted after it. For each datagram the worker passes over the target it
 * came from, asks each other target's rate limit, then sends. The two sides share just the queue,
 * the counters and the local port, under one mutex. The worker can be ended and started again,
 * because the accepted targets stay on the owning side.
 */
#include "app/live/udp_forwarder.h"

#include "app/live/live_clock.h"
#include "model/required.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <utility>

#include <QNetworkInterface>
#include <QUdpSocket>

namespace halvex::app {

namespace {

struct ConfigMessage {
    int interval = 0;
};
struct TargetsMessage {
    std::vector<ForwardTarget> targets;
};
// `at` is the time of posting, and `origin` is empty when the sender is unknown, in which case no
// target is skipped.
struct DataMessage {
    std::vector<std::uint8_t> bytes;
    bool bypassRateLimit = false;
    live::SourceTime at{};
    std::optional<ForwardTarget> origin;
};
struct ShutdownMessage {};

using Message = std::variant<ConfigMessage, TargetsMessage, DataMessage, ShutdownMessage>;

constexpr int kDefaultInterval = 33;

bool sameEndpoint(const ForwardTarget& a, const ForwardTarget& b) {
    return a.port == b.port && a.address.isEqual(b.address, QHostAddress::ConvertV4MappedToIPv4);
}

// The sender's address as Qt's; an IPv4 sender as plain IPv4, as the
// targets are kept.
QHostAddress hostAddress(const live::DatagramSender& sender) {
    if (sender.isIpv4()) {
        const auto& a = sender.address;
        return QHostAddress(static_cast<quint32>(a[12]) << 24 | static_cast<quint32>(a[13]) << 16 |
                            static_cast<quint32>(a[14]) << 8 | static_cast<quint32>(a[15]));
    }
    Q_IPV6ADDR ipv6;
    for (std::size_t i = 0; i < sender.address.size(); ++i) {
        ipv6[static_cast<int>(i)] = sender.address[i];
    }
    return QHostAddress(ipv6);
}

// setAddress parses literals and does no name lookup, so a host name such as "localhost" gives
// nullopt.
std::optional<QHostAddress> numericAddress(const std::string& text) {
    QHostAddress address;
    if (text.empty() || !address.setAddress(QString::fromStdString(text))) {
        return std::nullopt;
    }
    return address;
}

} // namespace

std::optional<std::vector<ForwardTarget>> parseForwardTargets(const std::vector<ForwardTargetSpec>& specs) {
    std::vector<ForwardTarget> targets;
    for (const ForwardTargetSpec& spec : specs) {
        const auto address = numericAddress(spec.ip.value_or("127.0.0.1"));
        if (!address) {
            return std::nullopt;
        }
        const std::int64_t port = spec.port.value_or(0);
        if (model::UdpTarget::isValidPort(port)) {
            targets.push_back(ForwardTarget{*address, static_cast<std::uint16_t>(port)});
        }
    }
    return targets;
}

int forwardIntervalFor(model::HXRefreshRate rate) {
    // 100 ms allows about 10 datagrams a second to a target, 33 ms about 30.
    return rate == model::HXRefreshRate::hz10 ? 100 : kDefaultInterval;
}

bool isThisMachine(const QHostAddress& address) {
    // These tests need no system call, so they come before the interface queries below.
    if (address.isLoopback() || address == QHostAddress::AnyIPv4 || address == QHostAddress::AnyIPv6 ||
        address == QHostAddress::Any || address.isBroadcast() || address.isMulticast()) {
        return true;
    }
    const auto same = [&](const QHostAddress& a) {
        // An interface entry without a broadcast address, as with IPv6, gives a null one, which
        // must not count as a match.
        return !a.isNull() && a.isEqual(address, QHostAddress::ConvertV4MappedToIPv4);
    };
    const auto own = QNetworkInterface::allAddresses();
    if (std::any_of(own.begin(), own.end(), same)) {
        return true;
    }
    // A subnet's broadcast address reaches this machine as well.
    for (const QNetworkInterface& networkInterface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry& entry : networkInterface.addressEntries()) {
            if (same(entry.broadcast())) {
                return true;
            }
        }
    }
    return false;
}

TargetRefusal checkForwardTarget(const std::string& ip, std::int64_t port,
                                 const std::vector<std::uint16_t>& listeningPorts,
                                 const std::function<bool(const QHostAddress&)>& isLocal) {
    const auto address = numericAddress(ip);
    if (!address) {
        return TargetRefusal::notAnAddress;
    }
    if (!model::UdpTarget::isValidPort(port)) {
        return TargetRefusal::badPort;
    }
    // The narrowing is sound only after the range check above: 120536 would otherwise wrap to
    // 55000 and be judged as that port.
    const auto p = static_cast<std::uint16_t>(port);
    const bool own = (p >= kFirstOwnPort && p <= kLastOwnPort) ||
                     std::find(listeningPorts.begin(), listeningPorts.end(), p) != listeningPorts.end();
    if (own && isLocal(*address)) {
        return TargetRefusal::listeningPort;
    }
    return TargetRefusal::none;
}

std::string refusalMessage(TargetRefusal refusal, const std::string& ip, std::int64_t port) {
    const std::string target = ip + ":" + std::to_string(port);
    switch (refusal) {
    case TargetRefusal::none:
        return {};
    case TargetRefusal::notAnAddress:
        return "[Forwarding] target " + target +
               " refused: the address is not a numeric IPv4 or IPv6 address";
    case TargetRefusal::badPort:
        return "[Forwarding] target " + target + " refused: the port must be 1 to 65535";
    case TargetRefusal::listeningPort:
        return "[Forwarding] target " + target +
               " refused: this computer listens on that port itself, so every datagram would come back "
               "and be forwarded again";
    }
    return {};
}

bool TargetRateLimit::admit(live::SourceTime at, bool bypassInterval, std::chrono::milliseconds interval) {
    // With a 33 ms interval, datagrams at 0, 20, 40 and 60 ms go out at 0 and 40: 20 is too early
    // after 0, and 60 is just 20 ms after 40. A gap of exactly the interval passes, and so does a
    // time earlier than the last send, so a clock that steps back cannot block a target.
    if (!bypassInterval && lastSend_ && at >= *lastSend_ && at - *lastSend_ < interval) {
        return false;
    }
    // Once the ring is full, next_ points at the send 1000 places back. If that one is less than a
    // second old, this datagram would be the 1001st within a second. A refusal changes no state,
    // so refused datagrams do not prolong the wait.
    if (count_ == kMaxPerSecond && at >= sends_[next_] && at - sends_[next_] < std::chrono::seconds(1)) {
        return false;
    }
    // Bypassing datagrams are recorded as well, so they delay the next rate-limited one and count
    // towards the bound per second.
    lastSend_ = at;
    sends_[next_] = at;
    next_ = (next_ + 1) % kMaxPerSecond;
    count_ = std::min(count_ + 1, kMaxPerSecond);
    return true;
}

// The worker thread: its own socket, targets, interval and rate limits; the
// main side reaches it only through the queue.
class UdpForwarder::Worker {
public:
    Worker()
        : thread_([this] { run(); }) {}

    // The shutdown message goes to the end of the queue, so everything posted earlier is handled
    // first, and the join blocks the caller until then.
    ~Worker() {
        post(ShutdownMessage{});
        thread_.join();
    }

    void post(Message message) {
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back(std::move(message));
            // Counted under the same lock as the push, so waitIdle() never sees a queued message
            // that is missing from posted_.
            ++posted_;
        }
        wake_.notify_one();
    }

    bool waitIdle(std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        // Compares counters instead of testing for an empty queue, because a message already taken
        // out may still be in work.
        return idle_.wait_for(lock, timeout, [this] { return handled_ == posted_; });
    }

    Stats stats() const {
        const std::lock_guard lock(mutex_);
        return stats_;
    }

    std::optional<std::uint16_t> localPort() const {
        const std::lock_guard lock(mutex_);
        return localPort_;
    }

private:
    void run() {
        for (;;) {
            Message message;
            {
                // The lock covers just the removal from the queue; handling runs without it, so
                // post() never waits for a send.
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return !queue_.empty(); });
                message = std::move(queue_.front());
                queue_.pop_front();
            }
            const bool last = std::holds_alternative<ShutdownMessage>(message);
            // Tallied locally and added under the lock afterwards. If a handler throws midway,
            // what it counted up to then is still added.
            Stats delta;
            // Errors inside the worker never end it.
            try {
                std::visit([&](auto& m) { handle(m, delta); }, message);
            } catch (...) {
            }
            {
                const std::lock_guard lock(mutex_);
                ++handled_;
                stats_.handled += 1;
                stats_.sent += delta.sent;
                stats_.dropped += delta.dropped;
            }
            idle_.notify_all();
            // Tested after the counting, so the shutdown message counts as handled too.
            if (last) {
                return;
            }
        }
    }

    void handle(const ConfigMessage& m, Stats&) {
        // A zero or negative interval is ignored and the previous one stays.
        if (m.interval > 0) {
            interval_ = std::chrono::milliseconds(m.interval);
        }
    }

    void handle(TargetsMessage& m, Stats&) {
        std::vector<Target> next;
        next.reserve(m.targets.size());
        for (ForwardTarget& t : m.targets) {
            // A target kept from the previous list keeps its rate limit.
            const auto kept = std::find_if(targets_.begin(), targets_.end(),
                                           [&](const Target& old) { return sameEndpoint(old.endpoint, t); });
            next.push_back(kept != targets_.end()
                               ? std::move(*kept)
                               : Target{std::move(t), std::make_unique<TargetRateLimit>()});
        }
        targets_ = std::move(next);
    }

    void handle(const DataMessage& m, Stats& delta) {
        // Created here rather than in the constructor because a Qt socket belongs to the thread
        // that creates it, and this code runs on the worker. Port 0 lets the system choose a free
        // port.
        if (!socket_) {
            socket_ = std::make_unique<QUdpSocket>();
            if (!socket_->bind(QHostAddress::AnyIPv4, 0)) {
                // The next datagram tries again.
                socket_.reset();
                // Counts one drop for the datagram, however many targets there are.
                ++delta.dropped;
                return;
            }
            // sendingPort() reads this value from the other thread. The lock ends with this block,
            // before any sending.
            const std::lock_guard lock(mutex_);
            localPort_ = socket_->localPort();
        }
        const auto* data = reinterpret_cast<const char*>(m.bytes.data());
        const auto size = static_cast<qint64>(m.bytes.size());
        for (Target& target : targets_) {
            // Comes before admit(), so a skipped datagram uses up none of the target's allowance.
            if (m.origin && sameEndpoint(*m.origin, target.endpoint)) {
                continue;
            }
            if (!target.limit->admit(m.at, m.bypassRateLimit, interval_)) {
                ++delta.dropped;
                continue;
            }
            // An error for one target does not keep the others from theirs.
            if (socket_->writeDatagram(data, size, target.endpoint.address, target.endpoint.port) == size) {
                ++delta.sent;
            }
        }
    }

    // Destroys the socket on the thread that created it, before that thread ends.
    void handle(const ShutdownMessage&, Stats&) { socket_.reset(); }

    struct Target {
        ForwardTarget endpoint;
        // Held by pointer so that moving a Target does not copy the array of 1000 send times.
        std::unique_ptr<TargetRateLimit> limit;
    };

    // Guards the queue, both message counters, stats_ and localPort_.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Message> queue_;
    std::uint64_t posted_ = 0;
    std::uint64_t handled_ = 0;
    Stats stats_;
    std::optional<std::uint16_t> localPort_;

    // Worker thread only.
    std::vector<Target> targets_;
    std::chrono::milliseconds interval_{kDefaultInterval};
    std::unique_ptr<QUdpSocket> socket_;

    // Must stay the last member: the thread starts running during construction and uses all the
    // members above, which have to exist by then.
    std::thread thread_;
};

// The reporter and the clock are moved out of `dependencies` before deps_ takes the rest, so use
// reporter_ and clock_, not their fields in deps_.
UdpForwarder::UdpForwarder(Dependencies dependencies)
    : settings_(model::required(dependencies.settings, "UdpForwarder", "the settings store"))
    , reporter_(model::required(std::move(dependencies.reporter), "UdpForwarder", "a crash reporter"))
    , clock_(model::required(std::move(dependencies.clock), "UdpForwarder", "a clock"))
    , deps_(std::move(dependencies)) {
    if (!deps_.listeningPorts) {
        throw std::invalid_argument("UdpForwarder needs the listening ports");
    }
    if (!deps_.isLocal) {
        deps_.isLocal = isThisMachine;
    }
    if (!deps_.log) {
        deps_.log = [](const std::string& line) { std::cerr << line << '\n'; };
    }
}

UdpForwarder::~UdpForwarder() {
    shutdown();
}

void UdpForwarder::forward(telemetry::Datagram datagram, bool bypassRateLimit,
                           const std::optional<live::DatagramSender>& sender) {
    if (!worker_) {
        // Starts the worker on demand. With forwarding switched off, or when the thread cannot be
        // started, there is still none and the datagram is discarded.
        ensureForwarder();
        if (!worker_) {
            return;
        }
    }
    DataMessage message;
    message.bytes.assign(datagram.begin(), datagram.end());
    message.bypassRateLimit = bypassRateLimit;
    // Stamped before queueing, so a worker that lags behind still spaces datagrams by arrival time
    // and not by the time it reaches them.
    message.at = clock_->now();
    if (sender) {
        message.origin = ForwardTarget{hostAddress(*sender), sender->port};
    }
    worker_->post(std::move(message));
}

void UdpForwarder::loadTargets() {
    if (!deps_.storedTargets) {
        return;
    }
    try {
        // If reading the store throws, targets_ keeps its previous list.
        setTargets(deps_.storedTargets());
    } catch (...) {
        reporter_->captureException(std::current_exception(), model::CrashContext{"udpForwarder", {}});
    }
}

void UdpForwarder::ensureForwarder() {
    if (worker_ || !settings_.udpForwarding()) {
        return;
    }
    try {
        // Starting a thread can throw; the error is reported and worker_ stays null, so a later
        // call tries again.
        worker_ = std::make_unique<Worker>();
    } catch (...) {
        reporter_->captureException(std::current_exception(), model::CrashContext{"udpForwarder", {}});
        return;
    }
    // Interval and targets are posted before forward() can post its first datagram, which
    // therefore already meets both.
    pushConfig();
    worker_->post(TargetsMessage{targets_});
}

std::vector<std::pair<std::size_t, TargetRefusal>>
UdpForwarder::setTargets(const std::vector<model::UdpTarget>& targets) {
    std::vector<std::pair<std::size_t, TargetRefusal>> refusals;
    std::vector<ForwardTargetSpec> specs;
    const std::vector<std::uint16_t> ports = deps_.listeningPorts();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const model::UdpTarget& t = targets[i];
        if (!t.enabled) {
            continue;
        }
        const std::string ip = t.ip.empty() ? "127.0.0.1" : t.ip;
        const TargetRefusal refusal = checkForwardTarget(ip, t.port, ports, deps_.isLocal);
        if (refusal != TargetRefusal::none) {
            deps_.log(refusalMessage(refusal, ip, t.port));
            refusals.emplace_back(i, refusal);
            continue;
        }
        specs.push_back(ForwardTargetSpec{ip, t.port});
    }
    // The specs have passed the same address test already. An empty list parses as well, and so
    // clears the targets.
    if (auto parsed = parseForwardTargets(specs)) {
        targets_ = std::move(*parsed);
    }
    if (worker_) {
        worker_->post(TargetsMessage{targets_});
    }
    return refusals;
}

std::vector<std::string> UdpForwarder::recheckTargets() {
    std::vector<std::string> paused;
    if (!deps_.storedTargets) {
        return paused;
    }
    try {
        // Starts from the store and not from targets_, which lacks the refused entries; that way a
        // paused target returns once its port is free. The list is kept because the indices below
        // refer to it.
        const auto stored = deps_.storedTargets();
        for (const auto& [index, refusal] : setTargets(stored)) {
            if (refusal == TargetRefusal::listeningPort) {
                const auto& target = stored[index];
                paused.push_back((target.ip.empty() ? std::string("127.0.0.1") : target.ip) + ":" +
                                 std::to_string(target.port));
            }
        }
    } catch (...) {
        reporter_->captureException(std::current_exception(), model::CrashContext{"udpForwarder", {}});
    }
    return paused;
}

void UdpForwarder::pushConfig() {
    if (worker_) {
        worker_->post(ConfigMessage{forwardIntervalFor(settings_.refreshRate())});
    }
}

void UdpForwarder::shutdown() {
    // Blocks until the worker has worked through its queue. targets_ is left alone, so the next
    // worker gets the same list.
    worker_.reset();
}

void UdpForwarder::forwardingChanged(bool on) {
    if (on) {
        ensureForwarder();
    } else {
        shutdown();
    }
}

// Empty until the worker has handled its first datagram, since that is when it binds the socket.
std::optional<std::uint16_t> UdpForwarder::sendingPort() const {
    return worker_ ? worker_->localPort() : std::nullopt;
}

// The counters belong to the worker, so they start from zero again after a restart.
UdpForwarder::Stats UdpForwarder::stats() const {
    return worker_ ? worker_->stats() : Stats{};
}

bool UdpForwarder::waitIdle(std::chrono::milliseconds timeout) const {
    return !worker_ || worker_->waitIdle(timeout);
}

} // namespace halvex::app
