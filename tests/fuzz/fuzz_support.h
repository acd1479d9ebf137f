#pragma once

// Shared bits of the fuzz targets. Each target defines LLVMFuzzerTestOneInput;
// it is linked either with libFuzzer (the fuzz preset) or with replay_main.cpp,
// which feeds it the seed corpus in the normal test build.

#include "telemetry/track_lookup.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace halvex::fuzz {

using Bytes = std::span<const std::uint8_t>;

// Track facts for whatever ordinal the input holds: some ordinals have a
// length (so that sector tracking runs), most have none.
inline telemetry::TrackLookup fuzzTracks() {
    return {.trackName = {}, .trackDistanceKm = [](std::int64_t ordinal, model::GameId) {
                return ordinal % 3 == 0 ? 0.0 : 1.0 + static_cast<double>(ordinal % 5);
            }};
}

// Fails the run: a broken invariant is a finding like a crash.
[[noreturn]] inline void fail() {
    std::abort();
}

// Consecutive pieces of `size` bytes of the input, the last one possibly short.
template <typename Fn>
void forEachPiece(Bytes input, std::size_t size, Fn fn) {
    for (std::size_t at = 0; at < input.size(); at += size) {
        fn(input.subspan(at, std::min(size, input.size() - at)));
    }
}

} // namespace halvex::fuzz
