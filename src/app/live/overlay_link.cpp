/*
 * Turns telemetry snapshots into overlay datagrams, sends them over UDP, and reads the overlay's
 * endpoint and hand-off port from the environment. A snapshot goes from sendOverlayInstant to the
 * throttle, which has it sent at once, asks for a timer or does neither; when the timer fires,
 * slotEnded sends what the throttle held back. Both paths build with createOverlayDataPacket and
 * send with sendOverlayDatagram. The link's own socket is the first route and the game's socket
 * the second, taken when sendSocket_ is empty or its send fails.
 */
#include "app/live/overlay_link.h"

#include "app/logging.h"
#include "model/required.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <QUdpSocket>
#include <QtGlobal>

namespace halvex::app {

namespace {

constexpr quint16 kOverlayPort = 55000;
// Equal to OverlayProcess::kHandoffPort but a constant of its own, so a new default has to be set
// in both places.
constexpr std::uint16_t kHandoffPort = 55001;

std::string text(const QString& s) {
    return s.toStdString();
}

} // namespace

OverlayEndpoint standardOverlayEndpoint() {
    return {QHostAddress(QHostAddress::LocalHost), kOverlayPort};
}

OverlayEndpoint overlayEndpointFromEnvironment() {
    const OverlayEndpoint standard = standardOverlayEndpoint();
    const QString value = qEnvironmentVariable("HALVEX_OVERLAY_ENDPOINT");
    if (value.isEmpty()) {
        return standard;
    }
    // The last colon splits the value, so an IPv6 address keeps its own: "::1:55000" gives the
    // address ::1 and the port 55000. A value with no colon, or with nothing before it, leaves
    // portRead false and falls back to the standard endpoint.
    const auto colon = value.lastIndexOf(u':');
    bool portRead = false;
    const uint port = colon > 0 ? value.mid(colon + 1).toUInt(&portRead) : 0;
    QHostAddress address;
    if (!portRead || port == 0 || port > 65535 || !address.setAddress(value.left(colon))) {
        qCWarning(lcOverlay).noquote()
            << "[Overlay] Ignoring HALVEX_OVERLAY_ENDPOINT" << value << "(expected address:port)";
        return standard;
    }
    return {address, static_cast<quint16>(port)};
}

std::uint16_t overlayHandoffPortFromEnvironment() {
    const QString value = qEnvironmentVariable("HALVEX_OVERLAY_HANDOFF_PORT");
    if (value.isEmpty()) {
        return kHandoffPort;
    }
    bool read = false;
    const uint port = value.toUInt(&read);
    if (!read || port == 0 || port > 65535) {
        qCWarning(lcOverlay).noquote()
            << "[Overlay] Ignoring HALVEX_OVERLAY_HANDOFF_PORT" << value << "(expected a port number)";
        return kHandoffPort;
    }
    return static_cast<std::uint16_t>(port);
}

// Members initialise in the order the header declares them: deps_ comes first because the others
// read from it, and the clock is checked at the first timer, before recreateTimer_ uses it
// unchecked.
OverlayLink::OverlayLink(Dependencies dependencies)
    : deps_(std::move(dependencies))
    , reporter_(model::required(deps_.reporter, "OverlayLink", "a crash reporter"))
    , endpoint_(deps_.endpoint)
    , builder_(logTo(lcOverlay), reporter_)
    , sendTimer_(model::required(deps_.clock, "OverlayLink", "a clock").createTimer())
    , recreateTimer_(deps_.clock->createTimer()) {
    model::required(deps_.settings, "OverlayLink", "the settings store");
    model::required(deps_.live, "OverlayLink", "the live core");
    model::required(deps_.overlayProcess, "OverlayLink", "the overlay process link");
    model::required(deps_.f1, "OverlayLink", "the F1 25 adapter's facts");
    model::required(deps_.pmr, "OverlayLink", "the Project Motor Racing adapter's control");
}

OverlayLink::~OverlayLink() {
    close();
}

void OverlayLink::ensureSendSocket() {
    if (sendSocket_) {
        return;
    }
    // Qt binds synchronously, so no second bind can be under way here.
    auto socket = std::make_unique<QUdpSocket>();
    // The socket becomes sendSocket_ only after the bind, so a failure leaves the member empty. No
    // retry is scheduled here; the next call tries again.
    if (!socket->bind(QHostAddress(QHostAddress::LocalHost), 0)) {
        reporter_->captureException(std::make_exception_ptr(
            std::runtime_error("Overlay send socket bind failed: " + text(socket->errorString()))));
        return;
    }
    sendSocket_ = std::move(socket);
}

void OverlayLink::sendOverlayInstant(const telemetry::TelemetryOverlaySnapshot& snapshot) {
    try {
        // Noted before the throttle decides, so liveBoost() also follows snapshots that are not
        // sent.
        liveBoost_ = snapshot.boost;
        const auto period = live::OverlayThrottle::periodFor(deps_.settings->refreshRate());
        const auto offer = throttle_.offer(snapshot, deps_.clock->now(), period, sendTimer_->isActive());
        if (offer.sendNow) {
            sendOverlayDatagram(createOverlayDataPacket(snapshot));
        } else if (offer.startTimer) {
            sendTimer_->start(*offer.startTimer, [this] { slotEnded(); });
        }
    } catch (...) {
        // A lost overlay frame is not worth a report; the next one follows within a period.
    }
}

void OverlayLink::slotEnded() {
    try {
        const auto pending =
            throttle_.timerFired(deps_.clock->now(), deps_.overlayProcess->overlayProcessRunning());
        if (pending) {
            sendOverlayDatagram(createOverlayDataPacket(*pending));
        }
    } catch (...) {
        // As above.
    }
}

std::vector<std::uint8_t>
OverlayLink::createOverlayDataPacket(const telemetry::TelemetryOverlaySnapshot& snapshot) {
    live::OverlayDatagramContext context;
    context.game = deps_.activeGame ? deps_.activeGame() : model::GameId::forzaMotorsport;
    context.live = deps_.live->overlayLiveValues();
    if (context.game == model::GameId::f125) {
        context.f1 = deps_.f1->f1Values();
    }
    if (context.game == model::GameId::projectMotorRacing) {
        context.radar = [pmr = deps_.pmr] { return pmr->radarVehicles(); };
    }
    return builder_.build(snapshot, context);
}

void OverlayLink::sendOverlayDatagram(const std::vector<std::uint8_t>& datagram) {
    if (datagram.empty()) {
        return;
    }
    // Wraps the vector's bytes without copying them, so bytes must not be used once datagram is
    // gone.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(datagram.data()),
                                                     static_cast<qsizetype>(datagram.size()));
    if (sendSocket_) {
        if (sendSocket_->writeDatagram(bytes, endpoint_.address, endpoint_.port) == bytes.size()) {
            return;
        }
        reporter_->captureException(std::make_exception_ptr(
            std::runtime_error("Overlay datagram send failed: " + text(sendSocket_->errorString()))));
        // ensureSendSocket does nothing while a socket exists, so the failed one has to go before
        // the timer asks for a new one. The current datagram goes on to the game's socket below.
        closeSendSocket();
        qCInfo(lcOverlay) << "[Overlay] Dedicated socket send failed; recreating.";
        recreateTimer_->start(std::chrono::milliseconds(0), [this] { ensureSendSocket(); });
    }
    if (deps_.sendThroughGameSocket) {
        deps_.sendThroughGameSocket(bytes, endpoint_.address, endpoint_.port);
    }
}

void OverlayLink::cancelSendTimer() {
    sendTimer_->stop();
}

void OverlayLink::closeSendSocket() {
    if (sendSocket_) {
        sendSocket_->close();
        sendSocket_.reset();
    }
}

void OverlayLink::close() {
    sendTimer_->stop();
    // Otherwise a pending re-creation would open a socket again after the close.
    recreateTimer_->stop();
    closeSendSocket();
}

} // namespace halvex::app
