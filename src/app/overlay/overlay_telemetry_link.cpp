/*
 * Receives UDP datagrams from the local machine and turns them into state changes and panel
 * refresh signals. The two halves run apart: receive classifies datagrams and keeps the newest in
 * pending_, and tick decodes it through the tracker at an interval derived from the display's
 * refresh rate. Socket errors, silence and failed binds all lead to restartTelemetry, whose
 * backoff decides how long to wait before binding again. Several timer callbacks arm timers again,
 * so close stops the timers and closed_ guards the restarts.
 */
#include "app/overlay/overlay_telemetry_link.h"

#include "app/logging.h"
#include "model/required.h"

#include <span>
#include <string>

#include <QCoreApplication>
#include <QNetworkDatagram>
#include <QUdpSocket>

namespace halvex::app {

namespace {

// The configured port, not the bound one, because the message for a failed bind needs it too.
std::string portText(const OverlayEndpoint& endpoint) {
    return std::to_string(endpoint.port);
}

QStringList toStringList(const std::vector<std::string_view>& ids) {
    QStringList list;
    for (const auto id : ids) {
        // The length is passed along because a string_view need not end in a null character.
        list << QString::fromLatin1(id.data(), static_cast<qsizetype>(id.size()));
    }
    return list;
}

} // namespace

OverlayTelemetryLink::OverlayTelemetryLink(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    model::required(deps_.clock, "OverlayTelemetryLink", "a clock");
    model::required(deps_.reporter, "OverlayTelemetryLink", "a crash reporter");
    model::required(deps_.tracker, "OverlayTelemetryLink", "the overlay's live model");
    inactivity_ = deps_.clock->createTimer();
    restartTimer_ = deps_.clock->createTimer();
    rebindTimer_ = deps_.clock->createTimer();
    ticker_ = deps_.clock->createTimer();
    tickerCheck_ = deps_.clock->createTimer();
}

OverlayTelemetryLink::~OverlayTelemetryLink() {
    close();
}

void OverlayTelemetryLink::reportMessage(const std::string& message, model::CrashLevel level) const {
    deps_.reporter->captureMessage(message, level);
}

void OverlayTelemetryLink::start() {
    closed_ = false;
    startTelemetry();
    startTicker();
}

void OverlayTelemetryLink::close() {
    closed_ = true;
    for (auto* timer :
         {inactivity_.get(), restartTimer_.get(), rebindTimer_.get(), ticker_.get(), tickerCheck_.get()}) {
        if (timer != nullptr) {
            timer->stop();
        }
    }
    closeSocket();
    pending_.reset();
}

// Asks the socket, because with a configured port of 0 the system picks the actual one. Without a
// socket the answer is 0.
quint16 OverlayTelemetryLink::boundPort() const {
    return socket_ ? socket_->localPort() : 0;
}

void OverlayTelemetryLink::closeSocket() {
    if (socket_) {
        // Disconnected first, so that closing the socket cannot call back into receive or
        // socketError.
        socket_->disconnect(this);
        socket_->close();
        socket_.reset();
    }
}

void OverlayTelemetryLink::startTelemetry() {
    if (closed_) {
        return;
    }
    closeSocket();
    // Moved into socket_ only once bound, so a non-null socket_ means a bound one.
    // DontShareAddress makes the bind fail while another process holds the port, instead of
    // splitting the datagrams with it.
    auto socket = std::make_unique<QUdpSocket>();
    if (!socket->bind(deps_.endpoint.address, deps_.endpoint.port, QAbstractSocket::DontShareAddress)) {
        reportMessage("Failed to bind UDP socket on port " + portText(deps_.endpoint) + ": " +
                          socket->errorString().toStdString(),
                      model::CrashLevel::error);
        restartTimer_->start(overlay::kBindRetryDelay, [this] { restartTelemetry(); });
        return;
    }
    socket_ = std::move(socket);
    // Restarts bind again and again; only the first success is logged.
    if (!boundOnce_) {
        boundOnce_ = true;
        qCInfo(lcOverlay).noquote() << QStringLiteral(
                                           "[Overlay] listening for the overlay datagrams on %1:%2 (pid %3)")
                                           .arg(deps_.endpoint.address.toString())
                                           .arg(socket_->localPort())
                                           .arg(QCoreApplication::applicationPid());
    }
    connect(socket_.get(), &QUdpSocket::readyRead, this, &OverlayTelemetryLink::receive);
    connect(socket_.get(), &QUdpSocket::errorOccurred, this, &OverlayTelemetryLink::socketError);
    // Armed at the bind, not at the first datagram, so a stream that never starts also times out
    // and leads to a new bind.
    armInactivity();
}

void OverlayTelemetryLink::armInactivity() {
    inactivity_->start(overlay::kStreamTimeout, [this] { timedOut(); });
}

void OverlayTelemetryLink::receive() {
    if (!socket_) {
        setUdpReceiving(false);
        return;
    }
    armInactivity();
    // socket_ is tested on each round because the signals sent from the loop may lead a listener
    // to close the link.
    while (socket_ && socket_->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket_->receiveDatagram();
        if (!datagram.isValid() || !datagram.senderAddress().isLoopback()) {
            continue;
        }
        const QByteArray data = datagram.data();
        switch (overlay::classifyDatagram(static_cast<std::size_t>(data.size()))) {
        case overlay::DatagramVerdict::refuse:
            setRaceOn(false);
            continue;
        case overlay::DatagramVerdict::aliveOnly:
            setUdpReceiving(true);
            continue;
        case overlay::DatagramVerdict::keep:
            setUdpReceiving(true);
            // Only the newest is ever decoded.
            pending_ = data;
            ++keptDatagrams_;
            continue;
        }
    }
}

void OverlayTelemetryLink::socketError() {
    if (!socket_) {
        return;
    }
    // The error text is read before closeSocket destroys the socket.
    reportMessage("Overlay UDP Socket receive error on port " + portText(deps_.endpoint) + ": " +
                      socket_->errorString().toStdString(),
                  model::CrashLevel::error);
    setUdpReceiving(false);
    closeSocket();
    restartTimer_->start(overlay::kReceiveErrorRetryDelay, [this] { restartTelemetry(); });
}

void OverlayTelemetryLink::timedOut() {
    setUdpReceiving(false);
    deps_.tracker->markStreamTimedOut();
    restartTelemetry();
}

void OverlayTelemetryLink::restartTelemetry() {
    if (closed_) {
        return;
    }
    // Drops a restart that is still waiting, so a new request replaces it instead of adding a
    // second one.
    restartTimer_->stop();
    const auto decision = backoff_.request(deps_.clock->now());
    if (decision.delay.count() == 0) {
        performRestart();
        return;
    }
    // A pause only delays the question: when it ends, the backoff is told and asked again. A plain
    // delay goes straight to performRestart.
    if (decision.pause) {
        reportMessage(overlay::tooManyRestartsMessage(decision.attempts), model::CrashLevel::warning);
        restartTimer_->start(decision.delay, [this] {
            backoff_.pauseEnded();
            restartTelemetry();
        });
        return;
    }
    restartTimer_->start(decision.delay, [this] { performRestart(); });
}

void OverlayTelemetryLink::performRestart() {
    backoff_.performed(deps_.clock->now());
    closeSocket();
    // The new bind waits a moment after the close instead of following at once.
    rebindTimer_->start(overlay::kRebindDelay, [this] { startTelemetry(); });
}

void OverlayTelemetryLink::setUdpReceiving(bool receiving) {
    if (udpReceiving_ == receiving) {
        return;
    }
    udpReceiving_ = receiving;
    emit udpReceivingChanged(receiving);
    if (!receiving) {
        // Without a stream there can be no race, so listeners hear udpReceivingChanged first and
        // then, if a race was on, raceOnChanged.
        setRaceOn(false);
    }
}

void OverlayTelemetryLink::setRaceOn(bool on) {
    if (deps_.tracker->raceOn() == on) {
        return;
    }
    deps_.tracker->setRaceOn(on);
    // Marks the slow panels as due, so the next updateRealtimeUi need not wait out their period.
    deps_.tracker->mutableState().slowPanelsDirty = true;
    emit raceOnChanged(on);
}

void OverlayTelemetryLink::startTicker() {
    const double rate = deps_.displayRefreshRateHz ? deps_.displayRefreshRateHz() : 0.0;
    tickerMs_ = overlay::tickerIntervalMs(rate);
    scheduleTick();
    tickerCheck_->start(overlay::kTickerRecheckPeriod, [this] { recheckTicker(); });
}

void OverlayTelemetryLink::scheduleTick() {
    ticker_->start(std::chrono::milliseconds(tickerMs_), [this] {
        tick();
        // A listener may have closed the link during the tick; arming again regardless would bring
        // the ticker back to life.
        if (!closed_) {
            scheduleTick();
        }
    });
}

void OverlayTelemetryLink::recheckTicker() {
    const double rate = deps_.displayRefreshRateHz ? deps_.displayRefreshRateHz() : 0.0;
    if (overlay::tickerIntervalMs(rate) != tickerMs_) {
        // Starts both timers afresh with the new interval, so the check is not armed again here.
        startTicker();
        return;
    }
    tickerCheck_->start(overlay::kTickerRecheckPeriod, [this] { recheckTicker(); });
}

void OverlayTelemetryLink::tick() {
    const auto now = deps_.clock->now();
    auto& tracker = *deps_.tracker;
    // Due work runs on every tick, with or without a new datagram.
    tracker.runDue(now);
    if (pending_) {
        const QByteArray data = std::move(*pending_);
        pending_.reset();
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.constData());
        const bool wasOn = tracker.raceOn();
        const bool on =
            tracker.processDataPacket(std::span(bytes, static_cast<std::size_t>(data.size())), now);
        // The model's race-off rule may have turned the flag off already.
        if (tracker.raceOn() != wasOn) {
            // Puts the old value back so that setRaceOn below sees the change. If decoding already
            // turned the flag from on to off, setRaceOn(false) would otherwise find nothing to do,
            // and raceOnChanged would never be sent.
            tracker.setRaceOn(wasOn);
        }
        setRaceOn(on);
        if (deps_.decoded) {
            deps_.decoded(on);
        }
    }
    if (tracker.raceOn()) {
        updateRealtimeUi();
    }
}

// Works outside a race too, when tick itself sends no refresh.
void OverlayTelemetryLink::refreshPanelsNow() {
    deps_.tracker->mutableState().slowPanelsDirty = true;
    updateRealtimeUi();
}

bool OverlayTelemetryLink::enabled(std::string_view setting) const {
    // Without a callback every panel counts as enabled.
    return !deps_.panelEnabled || deps_.panelEnabled(setting);
}

void OverlayTelemetryLink::updateRealtimeUi() {
    auto& state = deps_.tracker->mutableState();
    const auto fast =
        overlay::fastRefreshIds(state.gameId, [this](std::string_view s) { return enabled(s); });
    if (!fast.empty()) {
        emit refresh(toStringList(fast));
    }
    const auto now = deps_.clock->now();
    // The fast panels are announced on each call, the slow ones only when their period has passed
    // or the dirty flag is set.
    if (!overlay::slowPanelsDue(lastSlowUpdate_, state.slowPanelsDirty, now)) {
        return;
    }
    const auto slow = overlay::slowRefreshIds([this](std::string_view s) { return enabled(s); });
    if (!slow.empty()) {
        emit refresh(toStringList(slow));
    }
    // Noted even when no slow panel is enabled, so the period starts over either way.
    lastSlowUpdate_ = now;
    state.slowPanelsDirty = false;
}

} // namespace halvex::app
