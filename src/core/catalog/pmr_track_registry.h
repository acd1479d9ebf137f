#pragma once

// The track layouts of Project Motor Racing under the system's own stable
// ordinals (0 to 27). The game reports a track name and a layout name.

#include <cstdint>
#include <string_view>

namespace halvex::catalog {

// One row of the fixed track table, in static storage for the whole run.
struct PmrTrackOrdinal {
    std::int64_t ordinal;
    // Track and layout as the game reports them.
    std::string_view track;
    std::string_view layout;
    // Always taken from the table: most are "track (layout)", but not all
    // ("Circuit Zolder (Grand Prix)", "Mount Panorama Circuit").
    std::string_view displayName;
    // ISO 3166-1 alpha-3.
    std::string_view countryCode;
};

// All members are static and never throw; they may run on any thread.
class PmrTrackOrdinalRegistry {
public:
    PmrTrackOrdinalRegistry() = delete;

    // The layout whose track and layout names equal the given ones after
    // trimming and lower-casing each, or nullptr.
    static const PmrTrackOrdinal* resolve(std::string_view track, std::string_view layout);

    static const PmrTrackOrdinal* resolveByOrdinal(std::int64_t ordinal);
};

} // namespace halvex::catalog
