/*
 * Puts the adapter interface over one PmrTelemetryState: a build call ingests its datagram and
 * then reads the joined state. Passing the same player participant datagram to two build calls
 * therefore counts as two samples, while buildViews gives both results for one ingest.
 * serializeCurrentState takes no datagram and works on what earlier calls left.
 */
#include "telemetry/pmr/pmr_telemetry_adapter.h"

#include <chrono>
#include <utility>

namespace halvex::telemetry {

std::int64_t steadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

PmrTelemetryAdapter::PmrTelemetryAdapter(PmrAdapterOptions options)
    : state_(PmrStateHooks{.log = std::move(options.log),
                           .nowMs = std::move(options.nowMs),
                           .decodeFailed = std::move(options.reportDecodeFailure)}) {}

bool PmrTelemetryAdapter::supports(Datagram datagram) const {
    if (datagram.empty()) {
        return false;
    }
    const std::uint8_t type = datagram[0];
    if (type == pmr_packet::marker) {
        return true;
    }
    const auto version = ByteReader(datagram).u16(1);
    if (!version) {
        return false;
    }
    switch (type) {
    case pmr_packet::raceInfo:
        return *version == pmr_packet::raceInfoVersion;
    case pmr_packet::participantState:
        return *version == pmr_packet::participantStateVersion;
    case pmr_packet::vehicleTelemetry:
        return *version == pmr_packet::vehicleTelemetryVersion;
    default:
        return false;
    }
}

TelemetryOverlaySnapshot PmrTelemetryAdapter::buildOverlaySnapshot(Datagram datagram) {
    state_.ingest(datagram);
    return state_.buildOverlaySnapshot();
}

TelemetryFrame PmrTelemetryAdapter::buildFrame(Datagram datagram) {
    state_.ingest(datagram);
    return state_.buildFrame();
}

TelemetryViews PmrTelemetryAdapter::buildViews(Datagram datagram) {
    state_.ingest(datagram);
    // The snapshot has to come before the frame: after a marker datagram buildFrame empties the
    // state, and a later snapshot would have no car or lap left.
    TelemetryOverlaySnapshot snapshot = state_.buildOverlaySnapshot();
    return {std::move(snapshot), state_.buildFrame()};
}

std::optional<std::vector<std::uint8_t>> PmrTelemetryAdapter::serializeCurrentState() {
    if (!state_.hasNewVehicleTelemetry()) {
        return std::nullopt;
    }
    auto record = state_.serializeState();
    // The flag is cleared only when a record came out, so telemetry that could not be written
    // stays new for the next call.
    if (record) {
        state_.clearNewVehicleTelemetry();
    }
    return record;
}

} // namespace halvex::telemetry
