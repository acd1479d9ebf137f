// ForzaSession::isValidPacket, parsePacket and processSectorDetection on any
// bytes, and the session data's JSON form. Consecutive 331-byte pieces of the
// input drive the sector splits through several datagrams.

#include "fuzz_support.h"
#include "telemetry/forza/forza_session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace halvex;
    telemetry::ForzaSession session(fuzz::fuzzTracks(), {},
                                    [] { return std::chrono::system_clock::time_point{}; });
    const fuzz::Bytes bytes(data, size);
    if (session.isValidPacket(bytes) != (size == 331)) {
        fuzz::fail();
    }
    fuzz::forEachPiece(bytes, 331, [&](fuzz::Bytes d) {
        const auto parsed = session.parsePacket(d);
        (void)session.processSectorDetection(parsed);
        (void)parsed.toJson().dump();
        if (session.currentSector() < 1 || session.currentSector() > 3) {
            fuzz::fail();
        }
    });
    return 0;
}
