/*
 * Finds a track row by name or by ordinal. A name is folded and looked up in a hash index built on
 * first use from the key table, while an ordinal serves directly as a row index. Both ways return
 * pointers into the shared rows.
 */
#include "catalog/lmu_track_registry.h"

#include "catalog/lmu_tracks_table.h"
#include "catalog/name_folding.h"

#include <string>
#include <unordered_map>

namespace halvex::catalog {
namespace {

using NameIndex = std::unordered_map<std::string_view, const LmuTrackOrdinal*>;

const NameIndex& tracksByNameKey() {
    static const NameIndex index = [] {
        NameIndex built;
        const auto tracks = lmuTrackRows();
        for (const auto& [key, ordinal] : lmuTrackNameKeys()) {
            // Relies on each row standing at the index equal to its ordinal; the key's ordinal is
            // not range-checked.
            built[key] = &tracks[static_cast<std::size_t>(ordinal)];
        }
        return built;
    }();
    return index;
}

} // namespace

const LmuTrackOrdinal* LmuTrackOrdinalRegistry::resolve(std::string_view trackName) {
    const std::string key = foldName(trackName);
    // Text that folds to nothing names no track.
    if (key.empty()) {
        return nullptr;
    }
    const auto& index = tracksByNameKey();
    const auto it = index.find(key);
    return it == index.end() ? nullptr : it->second;
}

const LmuTrackOrdinal* LmuTrackOrdinalRegistry::resolveByOrdinal(std::int64_t ordinal) {
    const auto tracks = lmuTrackRows();
    if (ordinal < 0 || static_cast<std::uint64_t>(ordinal) >= tracks.size()) {
        return nullptr;
    }
    return &tracks[static_cast<std::size_t>(ordinal)];
}

} // namespace halvex::catalog
