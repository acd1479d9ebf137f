/*
 * Receives the active game's telemetry over UDP and keeps that reception going. startTelemetry
 * picks the route: the Le Mans Ultimate poll, auto-detection, or a socket from openGameSocket,
 * whose read events reach readPending and go to the loop as datagrams. Silence and socket errors
 * lead to restartTelemetry, where a throttle decides whether performRestart closes and starts
 * again at once or later. socket_ is the shared state: handlers compare their own socket with it
 * to learn whether they are still current.
 */
#include "app/live/telemetry_source.h"

#include "app/logging.h"
#include "model/required.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include <QString>

namespace halvex::app {

namespace {

// The Project Motor Racing game's multicast group.
const char* const kPmrMulticastGroup = "224.0.0.150";
// Larger than any UDP datagram, so that one read takes a whole one.
constexpr std::size_t kMaxDatagram = 65536;
constexpr int kReceiveBufferBytes = 1 << 20;
constexpr const char* kOwner = "TelemetrySource";

std::string text(const QString& s) {
    return s.toStdString();
}

} // namespace

TelemetrySource::TelemetrySource(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies))
    , reporter_(model::required(deps_.reporter, kOwner, "a crash reporter"))
    , inactivityTimer_(model::required(deps_.clock, kOwner, "a clock").createTimer())
    , restartTimer_(deps_.clock->createTimer())
    , retryTimer_(deps_.clock->createTimer())
    , buffer_(kMaxDatagram) {
    model::required(deps_.loop, kOwner, "the datagram loop");
    model::required(deps_.connection, kOwner, "the connection settings");
    model::required(deps_.overlay, kOwner, "the overlay link");
    model::required(deps_.autoDetect, kOwner, "auto-detection");
    model::required(deps_.lmuPoll, kOwner, "the Le Mans Ultimate poll");
    model::required(deps_.overlayProcess, kOwner, "the overlay process link");
    model::required(deps_.pmr, kOwner, "the Project Motor Racing adapter's control");
}

// close() calls into the auto-detection, poll and overlay objects, so they must still exist when
// the source is destroyed.
TelemetrySource::~TelemetrySource() {
    close();
}

// The Le Mans Ultimate check comes first, so that game ignores port. For the others a given port
// skips auto-detection, and without one auto-detection is tried first when enabled. This call does
// not ask the throttle; restartTelemetry does.
void TelemetrySource::startTelemetry(std::optional<std::int64_t> port) {
    try {
        cancelTelemetryTimers();
        deps_.autoDetect->closeSockets();
        const model::GameId game = deps_.connection->activeGame();
        if (game == model::GameId::lmu) {
            closeGameSocket();
            deps_.lmuPoll->startPoll();
            return;
        }
        deps_.lmuPoll->stopPoll();
        if (deps_.connection->autoDetectEnabled() && !port) {
            closeGameSocket();
            if (deps_.autoDetect->startListening()) {
                return;
            }
            // Auto-detection made no socket: the active game's own socket.
        }
        const auto settings = deps_.connection->settingsFor(game);
        closeGameSocket();
        openGameSocket(port.value_or(settings.port), settings);
    } catch (...) {
        reporter_->captureException(std::current_exception());
    }
}

void TelemetrySource::openGameSocket(std::int64_t port, const model::GameConnectionSettings& settings) {
    // Needs both the switch and a non-empty address. Otherwise no configured group is joined,
    // though kPmrPort still gets its fixed one below.
    const bool multicast =
        settings.useMulticast && settings.multicastAddress && !settings.multicastAddress->empty();
    deps_.loop->setListeningToPmrPort(port == kPmrPort || multicast);
    qCInfo(lcConnection).noquote() << "[ConnectionSettings] Starting telemetry on port" << port
                                   << QStringLiteral("(game: %1, multicast: %2)")
                                          .arg(QString::fromUtf8(model::enumName(settings.gameId).data()),
                                               multicast ? QStringLiteral("true") : QStringLiteral("false"));

    GameSocket* socket = nullptr;
    try {
        // Checked before the cast, which would wrap: 70000 would become port 4464. The exception
        // takes the same path as a failed bind, a report and a retry.
        if (port < 1 || port > 65535) {
            throw std::invalid_argument("port " + std::to_string(port));
        }
        socket = new GameSocket(static_cast<std::uint16_t>(port), this);
    } catch (const std::exception& e) {
        reportSocketError(std::string("Failed to create UDP socket: ") + e.what());
        retryLater(kRetryAfterBindFailure);
        return;
    }
    // Nothing this socket sends should leave the local network segment.
    socket->socket()->setMulticastHops(1);
    // Room for a burst while the main thread is busy elsewhere (F1 25 sends
    // several packets per frame); the system's default holds only about a
    // hundred datagrams. The system may grant less.
    socket->socket()->setReceiveBufferBytes(kReceiveBufferBytes);
    // Overwrites the pointer, so an earlier socket must have been closed before, as startTelemetry
    // does.
    socket_ = socket;

    std::optional<QString> group;
    if (multicast) {
        group = QString::fromStdString(*settings.multicastAddress);
    } else if (port == kPmrPort) {
        group = QString::fromLatin1(kPmrMulticastGroup);
    }
    if (group) {
        QHostAddress address;
        bool isIpv4 = false;
        const quint32 ipv4 = address.setAddress(*group) ? address.toIPv4Address(&isIpv4) : 0;
        const auto failure = isIpv4 && address.isMulticast()
                                 ? socket->socket()->joinGroup(ipv4, multicastInterfaceIndex())
                                 : std::optional<std::string>("not an IPv4 multicast address");
        if (failure) {
            // Unicast datagrams still arrive.
            reporter_->captureException(std::make_exception_ptr(
                std::runtime_error("Failed to join multicast group " + text(*group) + ": " + *failure)));
        } else {
            // Set only after a successful join, so that closeGameSocket does not leave a group
            // that was never joined.
            joinedGroup_ = ipv4;
        }
    }

    deps_.overlay->ensureSendSocket();
    listen(socket);
    // cancelTelemetryTimers stopped the back-channel at the beginning of startTelemetry; this
    // starts it again.
    deps_.overlayProcess->startBackChannel();
}

void TelemetrySource::listen(GameSocket* socket) {
    connect(socket, &GameSocket::readable, this, [this, socket] { readPending(socket); });
    watchInactivity();
}

// Counts its own call as activity, so a new socket gets the whole time-out before it is judged
// silent.
void TelemetrySource::watchInactivity() {
    lastActivity_ = deps_.clock->now();
    inactivityTimer_->start(kInactivityTimeout, [this] { inactivityDue(); });
}

void TelemetrySource::inactivityDue() {
    // Read events only note their time; the watch looks at it when it falls
    // due and waits out the rest of the time-out when the socket was heard
    // since, so that no timer is touched per read event.
    const auto quiet =
        std::chrono::duration_cast<std::chrono::milliseconds>(deps_.clock->now() - lastActivity_);
    // Example with a time-out of 10 s: armed at 0 s and heard at 7 s, the watch falls due at 10 s
    // with quiet at 3 s and waits another 7 s, until 17 s, which is 10 s after the last read.
    if (quiet < kInactivityTimeout) {
        inactivityTimer_->start(kInactivityTimeout - quiet, [this] { inactivityDue(); });
        return;
    }
    onInactivity();
}

void TelemetrySource::readPending(GameSocket* socket) {
    if (socket_ == nullptr) {
        deps_.loop->setTelemetryReceiving(false);
        return;
    }
    if (socket != socket_) {
        return;
    }
    lastActivity_ = deps_.clock->now();
    std::size_t read = 0;
    // A datagram's handling may switch the game and close this socket.
    while (socket == socket_ && read < kMaxDatagramsPerRead) {
        const auto got = socket->socket()->read(buffer_.data(), buffer_.size());
        if (got.status == platform::UdpSocket::ReadStatus::empty) {
            break;
        }
        if (got.status == platform::UdpSocket::ReadStatus::failed) {
            onSocketError(socket->socket()->lastError());
            return;
        }
        ++read;
        const telemetry::Datagram datagram(reinterpret_cast<const std::uint8_t*>(buffer_.data()), got.size);
        deps_.loop->handleDatagram(datagram, deps_.clock->now(),
                                   live::DatagramSender::ipv4(got.sender.address, got.sender.port));
    }
    if (read == 0 && socket == socket_) {
        deps_.loop->handleNonDatagramEvent(deps_.clock->now());
    }
    // Datagrams left unread keep the socket readable: the next read event
    // comes once the event loop has run its other work (timers, the overlay
    // slot, the window), so that a flood cannot starve them.
}

// Leaves the failed socket open; closing it is left to the restart. The inactivity watch starts
// over from the error.
void TelemetrySource::onSocketError(const std::string& why) {
    watchInactivity();
    reportSocketError("UDP Socket receive error: " + why);
    deps_.loop->setTelemetryReceiving(false);
    retryLater(kRetryAfterReceiveError);
}

// 0 when no interface was given. Joining and leaving both take their index from here, and a
// membership belongs to one interface, so the two must agree.
unsigned TelemetrySource::multicastInterfaceIndex() const {
    return deps_.multicastInterface ? static_cast<unsigned>(deps_.multicastInterface->index()) : 0U;
}

void TelemetrySource::onInactivity() {
    // Kept to tell two outcomes apart: a restart done at once has emptied or replaced socket_, a
    // deferred one has not. The closed object is deleted later, so a new socket cannot have its
    // address at the comparison.
    GameSocket* socket = socket_;
    deps_.loop->setTelemetryReceiving(false);
    restartTelemetry();
    // A restart the throttle defers leaves the socket open; it goes unheard
    // until then.
    if (socket != nullptr && socket == socket_) {
        disconnect(socket, nullptr, this, nullptr);
    }
}

void TelemetrySource::restartTelemetry(std::optional<std::int64_t> port) {
    using Action = live::RestartThrottle::Action;
    try {
        // The newest request replaces one still waiting, along with its port.
        restartTimer_->stop();
        const auto decision = throttle_.request(deps_.clock->now());
        switch (decision.action) {
        case Action::performNow:
            performRestart(port);
            break;
        case Action::performLater:
            restartTimer_->start(decision.delay, [this, port] { performRestart(port); });
            break;
        case Action::pause:
            reporter_->captureMessage("Too many telemetry restart attempts (" +
                                          std::to_string(decision.attempts) + ")",
                                      model::CrashLevel::warning);
            restartTimer_->start(decision.delay, [this, port] {
                // After a pause the request goes through the throttle again, whereas performLater
                // goes straight to performRestart.
                throttle_.pauseEnded();
                restartTelemetry(port);
            });
            break;
        }
    } catch (...) {
        reporter_->captureException(std::current_exception());
    }
}

void TelemetrySource::performRestart(std::optional<std::int64_t> port) {
    try {
        // Noted before the start, so an attempt that then fails counts as well.
        throttle_.performed(deps_.clock->now());
        closeGameSocket();
        startTelemetry(port);
    } catch (...) {
        reporter_->captureException(std::current_exception());
    }
}

void TelemetrySource::retryLater(std::chrono::milliseconds delay) {
    // Carries no port, so the restart takes its route and port from the connection settings. It
    // passes through the throttle like other restarts.
    retryTimer_->start(delay, [this] { restartTelemetry(); });
}

void TelemetrySource::reportSocketError(const std::string& message) {
    reporter_->captureException(std::make_exception_ptr(std::runtime_error(message)));
}

void TelemetrySource::cancelTelemetryTimers() {
    restartTimer_->stop();
    deps_.lmuPoll->cancelTimers();
    deps_.overlayProcess->cancelBackChannel();
    deps_.overlay->cancelSendTimer();
}

void TelemetrySource::closeGameSocket() {
    if (socket_ == nullptr) {
        return;
    }
    // The loop in readPending ends once socket_ differs from its own socket, so a game switch made
    // while a datagram is handled stops the reads.
    GameSocket* socket = std::exchange(socket_, nullptr);
    inactivityTimer_->stop();
    disconnect(socket, nullptr, this, nullptr);
    if (joinedGroup_) {
        // Done while the socket is still open, as the membership belongs to it.
        socket->socket()->leaveGroup(*joinedGroup_, multicastInterfaceIndex());
        joinedGroup_.reset();
    }
    // The object goes later: this may run inside the socket's own read event.
    socket->close();
    deps_.pmr->reset();
}

// Stops the timers first, so that no pending restart or retry opens a socket again after the
// close.
void TelemetrySource::close() {
    cancelTelemetryTimers();
    inactivityTimer_->stop();
    retryTimer_->stop();
    deps_.autoDetect->closeSockets();
    deps_.lmuPoll->stopPoll();
    closeGameSocket();
    deps_.overlay->close();
}

std::optional<quint16> TelemetrySource::boundPort() const {
    if (socket_ == nullptr) {
        return std::nullopt;
    }
    return socket_->localPort();
}

bool TelemetrySource::sendThroughGameSocket(const QByteArray& bytes, const QHostAddress& address,
                                            quint16 port) {
    if (socket_ == nullptr) {
        return false;
    }
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    if (isIpv4) {
        // Errors are not receive errors, and the fallback ignores them.
        socket_->socket()->sendTo(bytes.constData(), static_cast<std::size_t>(bytes.size()), {ipv4, port});
    }
    // True says that a socket was open, not that the bytes went out: for an address that is not
    // IPv4 nothing is sent and the result is still true.
    return true;
}

} // namespace halvex::app
