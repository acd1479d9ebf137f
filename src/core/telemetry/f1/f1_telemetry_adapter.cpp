/*
 * Turns each F1 datagram into an overlay snapshot, a frame or both, by feeding it to one shared
 * state and building the views from that.
 */
#include "telemetry/f1/f1_telemetry_adapter.h"

#include "telemetry/f1/f1_packet_header.h"

#include <algorithm>
#include <utility>

namespace halvex::telemetry {

F1TelemetryAdapter F1TelemetryAdapter::f125(F1Catalogue catalogue) {
    return F1TelemetryAdapter(std::move(catalogue));
}

bool F1TelemetryAdapter::supports(Datagram datagram) const {
    const auto header = F1PacketHeader::tryParseGame(datagram);
    return header &&
           std::find(supportedPacketFormats.begin(), supportedPacketFormats.end(), header->packetFormat) !=
               supportedPacketFormats.end() &&
           header->packetId <= f1_packet_id::motionEx;
}

TelemetryOverlaySnapshot F1TelemetryAdapter::buildOverlaySnapshot(Datagram datagram) {
    state_.ingest(datagram, catalogue_, false);
    return state_.buildOverlaySnapshot();
}

TelemetryFrame F1TelemetryAdapter::buildFrame(Datagram datagram) {
    const F1IngestOutcome outcome = state_.ingest(datagram, catalogue_);
    return state_.buildFrame(outcome, catalogue_);
}

TelemetryViews F1TelemetryAdapter::buildViews(Datagram datagram) {
    const F1IngestOutcome outcome = state_.ingest(datagram, catalogue_);
    // The snapshot comes first: buildFrame counts down the reset marker that the snapshot only
    // reads. With one marker frame left, the reverse order would give a frame with -1.0 and a
    // snapshot with a real distance.
    TelemetryOverlaySnapshot snapshot = state_.buildOverlaySnapshot();
    return {std::move(snapshot), state_.buildFrame(outcome, catalogue_)};
}

} // namespace halvex::telemetry
