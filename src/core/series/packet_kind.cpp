/*
 * Sorts a stored packet into a kind by its bytes and length, returning at the first test that
 * matches. The order of the tests therefore matters: a 331-byte packet starting with byte 3 is a
 * pmrDatagram, never forzaMotorsport.
 */
#include "series/packet_kind.h"

#include "telemetry/byte_reader.h"
#include "telemetry/forza/forza_layout.h"
#include "telemetry/lmu/hxlmu1_extended_view.h"
#include "telemetry/pmr/pmr_serialized_telemetry.h"

namespace halvex::series {

namespace {

constexpr std::uint8_t kPmrMarker = 3;

} // namespace

bool isPmrDatagram(Packet packet) {
    // The empty test must come first, as packet[0] is read below.
    if (packet.empty() || telemetry::isPmr1Record(packet)) {
        return false;
    }
    const std::uint8_t type = packet[0];
    if (type > kPmrMarker) {
        return false;
    }
    if (type == kPmrMarker) {
        return true;
    }
    // Types 0 to 2 need this second check on the two bytes after the type; without a readable
    // version the answer is false.
    const auto version = telemetry::ByteReader(packet).u16(1);
    return version && (*version == 1 || *version == 2);
}

RecognisedPacket recognisePacket(Packet packet) {
    if (isPmrDatagram(packet)) {
        return {.kind = PacketKind::pmrDatagram};
    }
    if (telemetry::isPmr1Record(packet)) {
        return {.kind = PacketKind::pmr1Record};
    }
    // A header of another format, such as 2017, does not end the search; the later tests still
    // run.
    if (const auto header = telemetry::F1PacketHeader::tryParse(packet);
        header && isAnalysedF1Format(header->packetFormat)) {
        return {.kind = PacketKind::f1, .f1Header = *header};
    }
    if (telemetry::Hxlmu1ExtendedView(packet).isValid()) {
        return {.kind = PacketKind::hxlmu1};
    }
    if (packet.size() == telemetry::forza::kMotorsportSize) {
        return {.kind = PacketKind::forzaMotorsport};
    }
    if (packet.size() == telemetry::forza::kHorizonSize) {
        return {.kind = PacketKind::forzaHorizon};
    }
    return {};
}

} // namespace halvex::series
