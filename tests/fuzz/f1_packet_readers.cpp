// The HXF1 writer and every F1 packet reader on any bytes, and the readers
// again on what the writer stores; the lap fuel figures over all of them.

#include "telemetry/f1/f1_packet_readers.h"

#include "fuzz_support.h"
#include "telemetry/f1/f1_car_setup.h"
#include "telemetry/f1/f1_packet_header.h"
#include "telemetry/f1/f1_recording_packet.h"

#include <cmath>
#include <vector>

namespace {

// Results without a rule to check are discarded: the calls are there so that a crash or a
// sanitizer report in a reader ends the run. An empty result always passes.
void readAll(halvex::fuzz::Bytes packet) {
    using namespace halvex::telemetry;
    (void)F1PacketHeader::tryParse(packet);
    (void)parseF1LapDataPacket(packet);
    (void)parseF1CarTelemetryPacket(packet);
    (void)parseF1CarStatusPacket(packet);
    (void)parseF1CarDamagePacket(packet);
    (void)parseF1PitLaneTiming(packet);
    (void)f1CurrentRaceTime(packet);
    (void)F1CarSetupSnapshot::fromPacket(packet);
    if (const auto motion = parseF1MotionPacket(packet); motion && !motion->hasValidPosition()) {
        halvex::fuzz::fail();
    }
    // The test is negated as a whole so that NaN fails it too. `isfinite` is needed beside `>=
    // 0.0`, which infinity would pass. An empty tank is valid, a zero capacity is not.
    if (const auto fuel = parseF1FuelStatusPacket(packet);
        fuel && !(std::isfinite(fuel->fuelInTank) && fuel->fuelInTank >= 0.0 && fuel->fuelCapacity > 0.0)) {
        halvex::fuzz::fail();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace halvex;
    const fuzz::Bytes input(data, size);
    readAll(input);
    model::PacketList stored;
    // An input of 3200 bytes gives pieces of 1500, 1500 and 200; an empty one gives none, and the
    // fuel figures then run on an empty list.
    fuzz::forEachPiece(input, 1500, [&](fuzz::Bytes piece) {
        if (auto packet = telemetry::buildF1RecordingPacketHxf1V1(piece)) {
            // Storing must neither lose a readable header nor make one out of bytes that had none.
            if (telemetry::F1PacketHeader::tryParse(*packet).has_value() !=
                telemetry::F1PacketHeader::tryParse(piece).has_value()) {
                fuzz::fail();
            }
            readAll(*packet);
            stored.append(*packet);
        }
    });
    if (const auto used = telemetry::computeF1FuelConsumedKgFromLapPackets(stored); used && *used < 0.0) {
        fuzz::fail();
    }
    (void)telemetry::inferF1FuelCapacityKgFromLapPackets(stored);
    return 0;
}
