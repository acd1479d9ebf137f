#pragma once

// The Le Mans Ultimate track name keys as constant data; only
// lmu_track_registry.cpp (and its test) read them.

#include "catalog/lmu_track_registry.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace halvex::catalog {

struct LmuTrackNameKey {
    std::string_view key; // already folded
    std::int64_t ordinal;
};

// The 23 tracks, row i holding ordinal i.
std::span<const LmuTrackOrdinal> lmuTrackRows();

// The 58 name keys in index order; the first key of each track is its folded
// display name.
std::span<const LmuTrackNameKey> lmuTrackNameKeys();

} // namespace halvex::catalog
