#pragma once

// What a stored packet is: the one test every analysis screen uses, so that a
// lap shows the same figures everywhere. The first rule that holds decides:
//   1. a raw Project Motor Racing datagram: not a PMR1 record, type byte 3
//      (the marker, any length), or type 0, 1 or 2 with a u16 version of 1
//      or 2 after it;
//   2. a PMR1 record: at least 5 bytes beginning "PMR1";
//   3. an F1 packet: a header (raw or HXF1) of a packet format 2018..2025;
//   4. an HXLMU1 packet: valid, of version 3 or later (the live packet and
//      the stored records);
//   5. a Forza datagram: exactly 331 bytes (Motorsport) or 324 bytes
//      (Horizon 5), read at its size's layout;
//   6. nothing: the packet adds nothing to a lap.
// The game of the lap's session plays no part: a packet is what its bytes say.

#include "telemetry/f1/f1_packet_header.h"

#include <cstdint>
#include <span>

namespace halvex::series {

using Packet = std::span<const std::uint8_t>;

enum class PacketKind : std::uint8_t {
    none,
    pmrDatagram,
    pmr1Record,
    f1,
    hxlmu1,
    forzaMotorsport,
    forzaHorizon
};

struct RecognisedPacket {
    PacketKind kind = PacketKind::none;
    // The parsed header of an F1 packet, for its reader; default otherwise.
    telemetry::F1PacketHeader f1Header{};
};

RecognisedPacket recognisePacket(Packet packet);

// Rule 1 alone.
bool isPmrDatagram(Packet packet);
// Rule 3's format test.
constexpr bool isAnalysedF1Format(std::uint16_t packetFormat) {
    return packetFormat >= 2018 && packetFormat <= 2025;
}

} // namespace halvex::series
