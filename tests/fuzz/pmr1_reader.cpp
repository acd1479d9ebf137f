// The PMR1 reader on any bytes, and again on the same bytes under the "PMR1"
// magic with a version from the input, so that the fuzzer reaches every
// length and version gate: it never throws, takes no record shorter than 69
// bytes, and takes each optional group only when version and length cover it.

#include "fuzz_support.h"
#include "telemetry/pmr/pmr_serialized_telemetry.h"
#include "telemetry/pmr/pmr_telemetry_adapter.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace {

using halvex::telemetry::PmrSerializedTelemetry;

// The same value, NaN included: the records hold whatever bits the input
// gave, and NaN never equals itself under ==.
bool same(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
bool same(const std::optional<double>& a, const std::optional<double>& b) {
    return a.has_value() == b.has_value() && (!a || same(*a, *b));
}
bool same(const std::optional<PmrSerializedTelemetry>& x, const std::optional<PmrSerializedTelemetry>& y) {
    if (!x || !y) {
        return x.has_value() == y.has_value();
    }
    const auto& a = *x;
    const auto& b = *y;
    return a.version == b.version && same(a.throttle, b.throttle) && same(a.brake, b.brake) &&
           same(a.speedMph, b.speedMph) && a.gear == b.gear && same(a.engineRpm, b.engineRpm) &&
           same(a.steering, b.steering) && same(a.distanceKm, b.distanceKm) &&
           same(a.currentLapTime, b.currentLapTime) && same(a.positionX, b.positionX) &&
           same(a.positionY, b.positionY) && same(a.positionZ, b.positionZ) &&
           same(a.fuelPercent, b.fuelPercent) && a.currentLap == b.currentLap &&
           a.racePosition == b.racePosition && a.currentSector == b.currentSector &&
           same(a.tyreTempFL, b.tyreTempFL) && same(a.tyreTempFR, b.tyreTempFR) &&
           same(a.tyreTempRL, b.tyreTempRL) && same(a.tyreTempRR, b.tyreTempRR) &&
           same(a.gForceX, b.gForceX) && same(a.gForceZ, b.gForceZ) && same(a.gForceY, b.gForceY) &&
           same(a.power, b.power) && same(a.torque, b.torque) && same(a.tyreWearFL, b.tyreWearFL) &&
           same(a.tyreWearFR, b.tyreWearFR) && same(a.tyreWearRL, b.tyreWearRL) &&
           same(a.tyreWearRR, b.tyreWearRR);
}

void readAll(halvex::fuzz::Bytes bytes) {
    const auto parsed = PmrSerializedTelemetry::tryParse(bytes);
    if (!same(parsed, halvex::telemetry::PmrTelemetryAdapter::parseSerializedPacket(bytes))) {
        halvex::fuzz::fail();
    }
    if (!parsed) {
        return;
    }
    const auto covers = [&](int since, std::size_t length) {
        return parsed->version >= since && bytes.size() >= length;
    };
    if (bytes.size() < 69 || !halvex::telemetry::PmrTelemetryAdapter::isSerializedPacket(bytes) ||
        parsed->tyreTempFL.has_value() != covers(2, 85) || parsed->gForceX.has_value() != covers(3, 97) ||
        parsed->power.has_value() != covers(5, 183) || parsed->tyreWearFL.has_value() != covers(6, 259)) {
        halvex::fuzz::fail();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const halvex::fuzz::Bytes input(data, size);
    readAll(input);
    if (size < 5) {
        return 0;
    }
    std::vector<std::uint8_t> patched(input.begin(), input.end());
    std::memcpy(patched.data(), "PMR1", 4);
    patched[4] = static_cast<std::uint8_t>(data[4] % 8);
    readAll(patched);
    return 0;
}
