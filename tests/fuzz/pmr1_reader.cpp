// The PMR1 reader on any bytes, and again on the same bytes under the "PMR1"
// magic with a version from the input, so that the fuzzer reaches every
// length and version gate: it never throws, takes no record shorter than 69
// bytes, and takes each optional group only when version and length cover it.

#include "fuzz_support.h"
#include "telemetry/pmr/pmr_serialized_telemetry.h"
#include "telemetry/pmr/pmr_telemetry_adapter.h"

#include <cstring>
#include <vector>

namespace {

void readAll(halvex::fuzz::Bytes bytes) {
    using halvex::telemetry::PmrSerializedTelemetry;
    const auto parsed = PmrSerializedTelemetry::tryParse(bytes);
    if (parsed != halvex::telemetry::PmrTelemetryAdapter::parseSerializedPacket(bytes)) {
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
