#pragma once

// Le Mans Ultimate names the track only by a free text in its scoring data;
// sessions of this game store the track as one of the registry's own stable
// ordinals (0 to 22) instead.

#include <cstdint>
#include <string_view>

namespace halvex::catalog {

struct LmuTrackOrdinal {
    std::int64_t ordinal;
    std::string_view name;
    double lengthKm;
    std::string_view countryCode; // ISO 3166-1 alpha-3

    bool operator==(const LmuTrackOrdinal&) const = default;
};

// Every member is static, never throws and may run on any thread; the name
// index is built once on first use. Returned pointers stay valid for the life
// of the process.
class LmuTrackOrdinalRegistry {
public:
    LmuTrackOrdinalRegistry() = delete;

    // The track whose name key equals the folded `trackName` (foldName of
    // name_folding.h: case, accents, punctuation and spacing ignored), or
    // null. Only whole keys match: "Circuit de la Sarthe 2024" is unknown.
    // Cheap enough for every telemetry frame: one fold, one hash lookup.
    static const LmuTrackOrdinal* resolve(std::string_view trackName);

    // The track with this ordinal, or null outside 0 to 22.
    static const LmuTrackOrdinal* resolveByOrdinal(std::int64_t ordinal);
};

} // namespace halvex::catalog
