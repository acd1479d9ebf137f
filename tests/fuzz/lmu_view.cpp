// Every Hxlmu1ExtendedView accessor on any bytes, and again on the same bytes
// under a valid HXLMU1 prefix (magic, a version from the input, the length
// field), so that the fuzzer reaches the readers behind the validity test.

#include "fuzz_support.h"
#include "support/hxlmu1_accessors.h"
#include "telemetry/lmu/hxlmu1_extended_view.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

void readAll(halvex::fuzz::Bytes packet) {
    const halvex::telemetry::Hxlmu1ExtendedView view(packet);
    halvex::testing::readEveryAccessor(view);
    if (view.isValid() && view.bytes().size() != packet.size()) {
        halvex::fuzz::fail();
    }
    // A compact record's speed is finite by definition.
    if (view.isValid() && view.version() != 3 && !std::isfinite(view.speedMph())) {
        halvex::fuzz::fail();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const halvex::fuzz::Bytes input(data, size);
    readAll(input);
    if (size < 10 || size > 0xFFFF) {
        return 0;
    }
    std::vector<std::uint8_t> patched(input.begin(), input.end());
    std::memcpy(patched.data(), "HXLMU1", 6);
    patched[6] = static_cast<std::uint8_t>(3 + data[6] % 3);
    patched[7] = 0;
    patched[8] = static_cast<std::uint8_t>(size & 0xFF);
    patched[9] = static_cast<std::uint8_t>(size >> 8);
    readAll(patched);
    return 0;
}
