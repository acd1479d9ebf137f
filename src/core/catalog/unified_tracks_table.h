#pragma once

// The unified track rows as constant data; only unified_track_registry.cpp
// reads them.

#include <cstdint>
#include <span>
#include <string_view>

namespace halvex::catalog {

struct UnifiedTrackRow {
    std::string_view id;
    std::string_view name;
    std::string_view country;  // ISO 3166-1 alpha-3
    std::int64_t forzaOrdinal; // Forza Motorsport track ordinal; -1 when the game lacks the layout
    std::int64_t f1TrackId;    // F1 25 track id; -1 when absent
    std::int64_t pmrOrdinal;   // Project Motor Racing registry ordinal; -1 when absent
};

// The 113 rows in registry order.
std::span<const UnifiedTrackRow> unifiedTrackRows();

} // namespace halvex::catalog
