#include "app/live/telemetry_source.h"

#include "app/logging.h"
#include "model/required.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include <QString>
#include <QUdpSocket>
#include <QVariant>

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

live::DatagramSender datagramSender(const QHostAddress& address, quint16 port) {
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    if (isIpv4) {
        return live::DatagramSender::ipv4(ipv4, port);
    }
    live::DatagramSender sender;
    const Q_IPV6ADDR ipv6 = address.toIPv6Address();
    for (std::size_t i = 0; i < sender.address.size(); ++i) {
        sender.address[i] = ipv6[static_cast<int>(i)];
    }
    sender.port = port;
    return sender;
}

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
    model::required(deps_.autoStop, kOwner, "the auto-stop timer");
    model::required(deps_.autoDetect, kOwner, "auto-detection");
    model::required(deps_.lmuPoll, kOwner, "the Le Mans Ultimate poll");
    model::required(deps_.overlayProcess, kOwner, "the overlay process link");
    model::required(deps_.pmr, kOwner, "the Project Motor Racing adapter's control");
}

TelemetrySource::~TelemetrySource() {
    close();
}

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
    const bool multicast =
        settings.useMulticast && settings.multicastAddress && !settings.multicastAddress->empty();
    deps_.loop->setListeningToPmrPort(port == kPmrPort || multicast);
    qCInfo(lcConnection).noquote() << "[ConnectionSettings] Starting telemetry on port" << port
                                   << QStringLiteral("(game: %1, multicast: %2)")
                                          .arg(QString::fromUtf8(model::enumName(settings.gameId).data()),
                                               multicast ? QStringLiteral("true") : QStringLiteral("false"));

    auto* socket = new QUdpSocket(this);
    const bool portUsable = port >= 1 && port <= 65535;
    if (!portUsable || !socket->bind(QHostAddress(QHostAddress::AnyIPv4), static_cast<quint16>(port),
                                     QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        const std::string why = portUsable ? text(socket->errorString()) : "port " + std::to_string(port);
        delete socket;
        reportSocketError("Failed to create UDP socket: " + why);
        retryLater(kRetryAfterBindFailure);
        return;
    }
    // Nothing this socket sends should leave the local network segment.
    socket->setSocketOption(QAbstractSocket::MulticastTtlOption, QVariant(1));
    // Room for a burst while the main thread is busy elsewhere (F1 25 sends
    // several packets per frame); the system's default holds only about a
    // hundred datagrams. The system may grant less.
    socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, QVariant(kReceiveBufferBytes));
    socket_ = socket;

    std::optional<QString> group;
    if (multicast) {
        group = QString::fromStdString(*settings.multicastAddress);
    } else if (port == kPmrPort) {
        group = QString::fromLatin1(kPmrMulticastGroup);
    }
    if (group) {
        QHostAddress address;
        const bool joined =
            address.setAddress(*group) &&
            (deps_.multicastInterface ? socket->joinMulticastGroup(address, *deps_.multicastInterface)
                                      : socket->joinMulticastGroup(address));
        if (!joined) {
            // Unicast datagrams still arrive.
            reporter_->captureException(std::make_exception_ptr(std::runtime_error(
                "Failed to join multicast group " + text(*group) + ": " + text(socket->errorString()))));
        } else {
            joinedGroup_ = address;
        }
    }

    deps_.overlay->ensureSendSocket();
    listen(socket);
    deps_.overlayProcess->startBackChannel();
}

void TelemetrySource::listen(QUdpSocket* socket) {
    connect(socket, &QUdpSocket::readyRead, this, [this, socket] { readPending(socket); });
    connect(socket, &QUdpSocket::errorOccurred, this, [this, socket] {
        if (socket == socket_) {
            onSocketError();
        }
    });
    inactivityTimer_->start(kInactivityTimeout, [this] { onInactivity(); });
}

void TelemetrySource::readPending(QUdpSocket* socket) {
    if (socket_ == nullptr) {
        deps_.loop->setTelemetryReceiving(false);
        return;
    }
    if (socket != socket_) {
        return;
    }
    inactivityTimer_->start(kInactivityTimeout, [this] { onInactivity(); });
    std::size_t read = 0;
    // A datagram's handling may switch the game and close this socket.
    while (socket == socket_ && read < kMaxDatagramsPerRead && socket->hasPendingDatagrams()) {
        QHostAddress address;
        quint16 port = 0;
        const qint64 size =
            socket->readDatagram(buffer_.data(), static_cast<qint64>(buffer_.size()), &address, &port);
        if (size < 0) {
            break;
        }
        ++read;
        const telemetry::Datagram datagram(reinterpret_cast<const std::uint8_t*>(buffer_.data()),
                                           static_cast<std::size_t>(size));
        deps_.loop->handleDatagram(datagram, deps_.clock->now(), datagramSender(address, port));
    }
    if (read == 0 && socket == socket_) {
        deps_.loop->handleNonDatagramEvent(deps_.clock->now());
    }
    // Datagrams left unread keep the socket readable: the next read event
    // comes once the event loop has run its other work (timers, the overlay
    // slot, the window), so that a flood cannot starve them. Reading them
    // anywhere but in a read event would let Qt take a later read event for
    // an empty socket and stop announcing datagrams.
}

void TelemetrySource::onSocketError() {
    if (sendingFallback_) {
        return;
    }
    inactivityTimer_->start(kInactivityTimeout, [this] { onInactivity(); });
    reportSocketError("UDP Socket receive error: " + text(socket_->errorString()));
    deps_.loop->setTelemetryReceiving(false);
    retryLater(kRetryAfterReceiveError);
}

void TelemetrySource::onInactivity() {
    QUdpSocket* socket = socket_;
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
        throttle_.performed(deps_.clock->now());
        closeGameSocket();
        startTelemetry(port);
    } catch (...) {
        reporter_->captureException(std::current_exception());
    }
}

void TelemetrySource::retryLater(std::chrono::milliseconds delay) {
    retryTimer_->start(delay, [this] { restartTelemetry(); });
}

void TelemetrySource::reportSocketError(const std::string& message) {
    reporter_->captureException(std::make_exception_ptr(std::runtime_error(message)));
}

void TelemetrySource::cancelTelemetryTimers() {
    deps_.autoStop->cancel();
    restartTimer_->stop();
    deps_.lmuPoll->cancelTimers();
    deps_.overlayProcess->cancelBackChannel();
    deps_.overlay->cancelSendTimer();
}

void TelemetrySource::closeGameSocket() {
    if (socket_ == nullptr) {
        return;
    }
    QUdpSocket* socket = std::exchange(socket_, nullptr);
    inactivityTimer_->stop();
    disconnect(socket, nullptr, this, nullptr);
    if (joinedGroup_) {
        if (deps_.multicastInterface) {
            socket->leaveMulticastGroup(*joinedGroup_, *deps_.multicastInterface);
        } else {
            socket->leaveMulticastGroup(*joinedGroup_);
        }
        joinedGroup_.reset();
    }
    socket->close();
    // Later: this may run inside the socket's own read event.
    socket->deleteLater();
    deps_.pmr->reset();
}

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
    sendingFallback_ = true;
    socket_->writeDatagram(bytes, address, port);
    sendingFallback_ = false;
    return true;
}

} // namespace halvex::app
