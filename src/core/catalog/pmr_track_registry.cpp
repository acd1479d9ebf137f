/*
 * Finds a track layout in a fixed table, either by ordinal or by the pair of track and layout
 * names. The pair is joined into one normalised string that serves as the key of a hash map, built
 * from the table on first use. The map stores pointers to the table's rows, which have static
 * storage, so results stay valid for the whole run.
 */
#include "catalog/pmr_track_registry.h"

#include "catalog/lookup_key.h"
#include "catalog/ordinal_table.h"

#include <array>
#include <string>
#include <unordered_map>

namespace halvex::catalog {
namespace {

// The display name does not always show the layout, so it cannot replace the pair in a lookup: row
// 25 is found under "Grand Prix", although it is displayed as just "Mount Panorama Circuit".
constexpr std::array<PmrTrackOrdinal, 28> kTrackTable{{
    PmrTrackOrdinal{0, "Lime Rock Park", "Road Course", "Lime Rock Park (Road Course)", "USA"},
    PmrTrackOrdinal{1, "Lime Rock Park", "Chicanes", "Lime Rock Park (Chicanes)", "USA"},
    PmrTrackOrdinal{2, "Lime Rock Park", "Sports Car", "Lime Rock Park (Sports Car)", "USA"},
    PmrTrackOrdinal{3, "Canadian Tire Motorsport Park", "Grand Prix",
                    "Canadian Tire Motorsport Park (Grand Prix)", "CAN"},
    PmrTrackOrdinal{4, "Sebring", "Grand Prix", "Sebring (Grand Prix)", "USA"},
    PmrTrackOrdinal{5, "Sebring", "Johnson Club Circuit", "Sebring (Johnson Club Circuit)", "USA"},
    PmrTrackOrdinal{6, "Sebring", "School Circuit", "Sebring (School Circuit)", "USA"},
    PmrTrackOrdinal{7, "Daytona", "Road Course", "Daytona (Road Course)", "USA"},
    PmrTrackOrdinal{8, "Lexington", "No Chicane", "Lexington (No Chicane)", "USA"},
    PmrTrackOrdinal{9, "Lexington", "Chicane", "Lexington (Chicane)", "USA"},
    PmrTrackOrdinal{10, "Zolder", "Grand Prix", "Circuit Zolder (Grand Prix)", "BEL"},
    PmrTrackOrdinal{11, "Circuit de Spa-Francorchamps", "Grand Prix",
                    "Circuit de Spa-Francorchamps (Grand Prix)", "BEL"},
    PmrTrackOrdinal{12, "Nürburgring", "Grand Prix", "Nürburgring (Grand Prix)", "DEU"},
    PmrTrackOrdinal{13, "Nürburgring", "Sprint", "Nürburgring (Sprint)", "DEU"},
    PmrTrackOrdinal{14, "Nürburgring Nordschleife", "Nordschleife", "Nürburgring Nordschleife", "DEU"},
    PmrTrackOrdinal{15, "Nürburgring Nordschleife 24hrs", "Nordschleife 24hrs",
                    "Nürburgring Nordschleife 24hrs", "DEU"},
    PmrTrackOrdinal{16, "Northampton", "Grand Prix", "Northampton (Grand Prix)", "GBR"},
    PmrTrackOrdinal{17, "Northampton", "International", "Northampton (International)", "GBR"},
    PmrTrackOrdinal{18, "Northampton", "Original Pits", "Northampton (Original Pits)", "GBR"},
    PmrTrackOrdinal{19, "San Marino", "Grand Prix", "San Marino (Grand Prix)", "ITA"},
    PmrTrackOrdinal{20, "Derby", "Grand Prix", "Derby (Grand Prix)", "GBR"},
    PmrTrackOrdinal{21, "Derby", "National", "Derby (National)", "GBR"},
    PmrTrackOrdinal{22, "Spielberg", "Grand Prix", "Spielberg (Grand Prix)", "AUT"},
    PmrTrackOrdinal{23, "Spielberg", "National", "Spielberg (National)", "AUT"},
    PmrTrackOrdinal{24, "Brianza", "Grand Prix", "Brianza (Grand Prix)", "ITA"},
    PmrTrackOrdinal{25, "Mount Panorama Circuit", "Grand Prix", "Mount Panorama Circuit", "AUS"},
    PmrTrackOrdinal{26, "Kyalami", "Grand Prix", "Kyalami (Grand Prix)", "ZAF"},
    PmrTrackOrdinal{27, "São Paulo", "Grand Prix", "São Paulo (Grand Prix)", "BRA"},
}};
// Lookup by ordinal is plain indexing and relies on this; a row out of order fails the build.
static_assert(ordinalsAreIndices(kTrackTable));

// The parts are trimmed separately, because blanks next to the separator would survive a trim of
// the joined text. " Sebring " and "Grand Prix" give "sebring|grand prix".
std::string trackKey(std::string_view track, std::string_view layout) {
    return trimmedLowerKey(track) + "|" + trimmedLowerKey(layout);
}

const std::unordered_map<std::string, const PmrTrackOrdinal*>& tracksByKey() {
    static const auto map = [] {
        std::unordered_map<std::string, const PmrTrackOrdinal*> m;
        for (const auto& track : kTrackTable) {
            // The 28 pairs give distinct keys, so nothing is dropped. emplace would silently skip
            // a new row that repeated an existing pair.
            m.emplace(trackKey(track.track, track.layout), &track);
        }
        return m;
    }();
    return map;
}

} // namespace

const PmrTrackOrdinal* PmrTrackOrdinalRegistry::resolve(std::string_view track, std::string_view layout) {
    const auto& map = tracksByKey();
    // Both names must match; there is no fallback to the track alone. An empty layout gives a key
    // such as "sebring|", which is not in the map, so the result is nullptr and blank input needs
    // no check of its own.
    const auto it = map.find(trackKey(track, layout));
    return it == map.end() ? nullptr : it->second;
}

const PmrTrackOrdinal* PmrTrackOrdinalRegistry::resolveByOrdinal(std::int64_t ordinal) {
    return rowByOrdinal(kTrackTable, ordinal);
}

} // namespace halvex::catalog
