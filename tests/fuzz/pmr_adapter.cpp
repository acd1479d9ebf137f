// The Project Motor Racing packet reader, record decoders and adapter over a
// run of datagrams, the state carried from one to the next: the decoders
// fail only with PmrDecodeError (the vehicle decoder not at all), the
// adapter never throws for a datagram it supports, `supports` and the session
// object agree, the per-car tables stay within their cap, and every PMR1
// record the adapter writes is 259 bytes and reads back. The input is a run
// of datagrams, each a 16-bit little-endian length and that many bytes; an
// input that does not split so is one datagram.

#include "fuzz_support.h"
#include "telemetry/pmr/pmr_session.h"
#include "telemetry/pmr/pmr_telemetry_adapter.h"

#include <cstdint>
#include <vector>

namespace {

using halvex::fuzz::Bytes;

std::vector<Bytes> split(Bytes input) {
    std::vector<Bytes> datagrams;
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

template <typename Fn>
void decodeOrDecodeError(Fn decode) {
    try {
        (void)decode();
    } catch (const halvex::telemetry::PmrDecodeError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace halvex;
    std::int64_t now = 0;
    const telemetry::PmrAdapterOptions options{.log = {}, .nowMs = [&now] { return now; }};
    telemetry::PmrTelemetryAdapter adapter(options);
    telemetry::ProjectMotorRacingSession session(options);
    for (const Bytes datagram : split(Bytes(data, size))) {
        now += 17;
        decodeOrDecodeError([&] { return telemetry::PmrRaceInfo::decode(datagram); });
        decodeOrDecodeError([&] { return telemetry::PmrParticipantState::decode(datagram); });
        (void)telemetry::PmrVehicleTelemetry::decode(datagram, {});

        const bool supported = adapter.supports(datagram);
        if (session.isValidPacket(datagram) != supported) {
            fuzz::fail();
        }
        if (!supported) {
            continue;
        }
        (void)adapter.buildViews(datagram);
        (void)session.parsePacket(datagram);
        (void)adapter.getRadarVehicles();
        (void)adapter.consumeCompletedLapSectors();
        if (const auto record = adapter.serializeCurrentState()) {
            if (record->size() != 259 || !telemetry::PmrSerializedTelemetry::tryParse(*record)) {
                fuzz::fail();
            }
        }
        const auto& state = adapter.state();
        if (state.participants().size() > telemetry::PmrTelemetryState::kMaxTrackedCars ||
            state.trackedCars() > telemetry::PmrTelemetryState::kMaxTrackedCars) {
            fuzz::fail();
        }
    }
    return 0;
}
