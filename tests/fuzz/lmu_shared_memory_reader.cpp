// Rfactor2SharedMemoryReader over maps made of the input: a u32 length, that
// many bytes at the start of the scoring map, the rest at the start of the
// telemetry map; both maps are zero beyond. Any packet it builds is a whole
// live packet that the adapter accepts.

#include "fuzz_support.h"
#include "support/lmu_maps.h"
#include "telemetry/lmu/lmu_telemetry_adapter.h"
#include "telemetry/lmu/rfactor2_shared_memory.h"

#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace halvex;
    if (size < 4) {
        return 0;
    }
    std::uint32_t scoringLength = 0;
    std::memcpy(&scoringLength, data, 4);
    const fuzz::Bytes rest(data + 4, size - 4);
    const std::size_t inScoring = std::min<std::size_t>(scoringLength, rest.size());
    testing::Rf2Maps maps;
    std::memcpy(maps.scoring.data(), rest.data(), std::min(inScoring, maps.scoring.size()));
    std::memcpy(maps.telemetry.data(), rest.data() + inScoring,
                std::min(rest.size() - inScoring, maps.telemetry.size()));

    testing::FakeSharedMapSource source;
    testing::publishBoth(source, maps);
    telemetry::Rfactor2SharedMemoryReader reader(source, {}, [] { return std::int64_t{0}; });
    const auto packet = reader.tryReadPlayerPacket();
    if (packet) {
        telemetry::LmuTelemetryAdapter adapter;
        if (packet->size() != 3550 || !adapter.supports(*packet)) {
            fuzz::fail();
        }
        (void)adapter.buildFrame(*packet);
        (void)adapter.buildOverlaySnapshot(*packet);
    }
    reader.close();
    if (!source.openHandles.empty() || source.openViews != 0) {
        fuzz::fail();
    }
    return 0;
}
