// libFuzzer entry for the F1 25 decoders: the adapter's acceptance and both
// builders (with the state carried from a datagram to the next), the session's
// packet entry, the HXF1 writer and every reader over the raw bytes and over
// what the writer stores. The input is a run of datagrams, each a 16-bit
// little-endian length and that many bytes; an input that does not split so
// is one datagram.

#include "telemetry/f1/f1_car_setup.h"
#include "telemetry/f1/f1_packet_header.h"
#include "telemetry/f1/f1_packet_readers.h"
#include "telemetry/f1/f1_recording_packet.h"
#include "telemetry/f1/f1_session.h"
#include "telemetry/f1/f1_telemetry_adapter.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

using halvex::telemetry::F1Packet;

void readAll(F1Packet packet) {
    using namespace halvex::telemetry;
    (void)F1PacketHeader::tryParse(packet);
    (void)parseF1LapDataPacket(packet);
    (void)parseF1CarTelemetryPacket(packet);
    (void)parseF1MotionPacket(packet);
    (void)parseF1CarStatusPacket(packet);
    (void)parseF1CarDamagePacket(packet);
    (void)parseF1FuelStatusPacket(packet);
    (void)parseF1PitLaneTiming(packet);
    (void)f1CurrentRaceTime(packet);
    (void)F1CarSetupSnapshot::fromPacket(packet);
}

std::vector<F1Packet> split(F1Packet input) {
    std::vector<F1Packet> datagrams;
    std::size_t at = 0;
    while (at + 2 <= input.size()) {
        const std::size_t length = input[at] | (std::size_t{input[at + 1]} << 8);
        if (length > input.size() - at - 2) {
            return {input};
        }
        datagrams.push_back(input.subspan(at + 2, length));
        at += 2 + length;
    }
    if (at != input.size() || datagrams.empty()) {
        return {input};
    }
    return datagrams;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace halvex::telemetry;
    const F1Packet input(data, size);
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    F1Session session({}, {});
    std::vector<std::vector<std::uint8_t>> stored;
    for (const F1Packet datagram : split(input)) {
        if (adapter.supports(datagram)) {
            (void)adapter.buildOverlaySnapshot(datagram);
            (void)adapter.buildFrame(datagram);
        }
        if (session.isValidPacket(datagram)) {
            (void)session.processSectorDetection(session.parsePacket(datagram), 30.0);
        }
        readAll(datagram);
        if (auto packet = buildF1RecordingPacketHxf1V1(datagram)) {
            readAll(*packet);
            stored.push_back(std::move(*packet));
        }
    }
    (void)computeF1FuelConsumedKgFromLapPackets(stored);
    (void)inferF1FuelCapacityKgFromLapPackets(stored);
    return 0;
}
