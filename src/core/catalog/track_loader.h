#pragma once

// Loads the track map asset of a track ordinal and keeps what loaded for the
// rest of the run.

#include "catalog/track_definition.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace halvex::catalog {

// Reads an application asset as text by its path (e.g.
// "assets/tracks/track_10.json"); nullopt when there is no such asset.
using TrackAssetReader = std::function<std::optional<std::string>(const std::string& path)>;

class TrackLoader {
public:
    explicit TrackLoader(TrackAssetReader reader);

    // "assets/tracks/track_" + the ordinal in decimal + ".json".
    static std::string assetPath(std::int64_t ordinal);

    // The definition of the track, or null when its asset is missing, is not
    // JSON, is not an object or is not a valid track definition (see
    // track_definition.h). A success is cached under `ordinal`, whatever the
    // file's own "trackOrdinal" says, and later calls return the same object
    // without reading the asset again; a failure leaves no trace, so the next
    // call tries again. Never throws; may be called from any thread.
    std::shared_ptr<const TrackDefinition> loadTrack(std::int64_t ordinal);

private:
    std::shared_ptr<const TrackDefinition> read(std::int64_t ordinal) const;

    TrackAssetReader reader_;
    std::mutex mutex_;
    std::unordered_map<std::int64_t, std::shared_ptr<const TrackDefinition>> cache_;
};

} // namespace halvex::catalog
