// The F1 25 adapter and session over a run of datagrams, the state carried
// from one to the next: `supports` changes nothing; the engine's one pass
// (buildViews) leaves the state and gives the frame that building the frame
// alone does; frames carry no NaN or infinity. The input is a run of datagrams,
// each a 16-bit little-endian length and that many bytes; an input that does
// not split so is one datagram.

#include "fuzz_support.h"
#include "telemetry/f1/f1_session.h"
#include "telemetry/f1/f1_telemetry_adapter.h"

#include <cmath>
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

bool finite(const halvex::telemetry::TelemetryFrame& f) {
    const auto ok = [](const std::optional<double>& v) { return !v || std::isfinite(*v); };
    return std::isfinite(f.distanceTraveled) && std::isfinite(f.currentRaceTime) && std::isfinite(f.rpm) &&
           std::isfinite(f.speed) && std::isfinite(f.accel) && std::isfinite(f.brake) &&
           std::isfinite(f.fuel) && std::isfinite(f.currentLap) && std::isfinite(f.lastLap) &&
           std::isfinite(f.tireWearFrontLeft) && std::isfinite(f.tireWearRearRight) && ok(f.lapDistance) &&
           ok(f.totalDistance) && ok(f.trackDistanceKm) && ok(f.sector1Distance) && ok(f.sector2Distance);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace halvex;
    const telemetry::F1Catalogue catalogue{.tracks = fuzz::fuzzTracks(), .teamName = {}};
    telemetry::F1TelemetryAdapter engine = telemetry::F1TelemetryAdapter::f125(catalogue);
    telemetry::F1TelemetryAdapter frameOnly = telemetry::F1TelemetryAdapter::f125(catalogue);
    telemetry::F1Session session(catalogue, {});
    for (const Bytes datagram : split(Bytes(data, size))) {
        const telemetry::F1TelemetryState before = engine.state();
        const bool supported = engine.supports(datagram);
        if (!(engine.state() == before) || session.isValidPacket(datagram) != supported) {
            fuzz::fail();
        }
        if (!supported) {
            continue;
        }
        // The engine's one pass gives the frame and the state of a single ingest.
        const telemetry::TelemetryFrame frame = engine.buildViews(datagram).frame;
        if (!(frame == frameOnly.buildFrame(datagram)) || !(engine.state() == frameOnly.state()) ||
            !finite(frame)) {
            fuzz::fail();
        }
        (void)session.processSectorDetection(session.parsePacket(datagram), frame.currentLap);
    }
    return 0;
}
