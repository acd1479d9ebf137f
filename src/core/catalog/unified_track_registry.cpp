/*
 * Turns the constant track rows into one in-memory list and answers lookups on it. tracks() builds
 * the list at its first call; the queries walk it from the front and hand out pointers to its
 * elements, so it must not be altered once built. Game filters and ordinal lookups both rely on
 * each track's gameOrdinals map.
 */
#include "catalog/unified_track_registry.h"

#include "catalog/unified_tracks_table.h"

#include <algorithm>
#include <utility>

namespace halvex::catalog {
namespace {

using model::GameId;

const std::vector<UnifiedTrack>& tracks() {
    // A function-local static is initialised once, even when several threads make the first call
    // together.
    static const std::vector<UnifiedTrack> list = [] {
        std::vector<UnifiedTrack> built;
        built.reserve(unifiedTrackRows().size());
        for (const auto& row : unifiedTrackRows()) {
            UnifiedTrack track{row.id, row.name, row.country, {}};
            // Zero is kept as an ordinal; only negative markers are skipped, so a missing map
            // entry means the game lacks the layout.
            if (row.forzaOrdinal >= 0) {
                track.gameOrdinals.emplace(GameId::forzaMotorsport, row.forzaOrdinal);
            }
            if (row.f1TrackId >= 0) {
                track.gameOrdinals.emplace(GameId::f125, row.f1TrackId);
            }
            if (row.pmrOrdinal >= 0) {
                track.gameOrdinals.emplace(GameId::projectMotorRacing, row.pmrOrdinal);
            }
            built.push_back(std::move(track));
        }
        return built;
    }();
    return list;
}

// std::sort is not stable, but names are unique, so the order is still fully determined.
void sortByName(std::vector<const UnifiedTrack*>& list) {
    std::sort(list.begin(), list.end(),
              [](const UnifiedTrack* a, const UnifiedTrack* b) { return a->name < b->name; });
}

} // namespace

bool UnifiedTrack::existsInGame(GameId game) const {
    const auto it = gameOrdinals.find(game);
    return it != gameOrdinals.end() && it->second >= 0;
}

std::vector<const UnifiedTrack*> UnifiedTrackRegistry::getAllTracks() {
    return getTracksForGames({});
}

std::vector<const UnifiedTrack*> UnifiedTrackRegistry::getTracksForGames(std::span<const GameId> games) {
    std::vector<const UnifiedTrack*> result;
    for (const auto& track : tracks()) {
        if (games.empty() ||
            std::any_of(games.begin(), games.end(), [&](GameId game) { return track.existsInGame(game); })) {
            result.push_back(&track);
        }
    }
    sortByName(result);
    return result;
}

const UnifiedTrack* UnifiedTrackRegistry::findById(std::string_view id) {
    for (const auto& track : tracks()) {
        if (track.id == id) {
            return &track;
        }
    }
    return nullptr;
}

const UnifiedTrack* UnifiedTrackRegistry::findByGameOrdinal(GameId game, std::int64_t ordinal) {
    for (const auto& track : tracks()) {
        const auto it = track.gameOrdinals.find(game);
        // Negative ordinals are never stored, so a search for -1 finds nothing rather than a track
        // the game lacks.
        if (it != track.gameOrdinals.end() && it->second == ordinal) {
            return &track;
        }
    }
    return nullptr;
}

} // namespace halvex::catalog
