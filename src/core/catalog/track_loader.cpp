#include "catalog/track_loader.h"

#include <exception>
#include <utility>

namespace halvex::catalog {

TrackLoader::TrackLoader(TrackAssetReader reader)
    : reader_(std::move(reader)) {}

std::string TrackLoader::assetPath(std::int64_t ordinal) {
    return "assets/tracks/track_" + std::to_string(ordinal) + ".json";
}

std::shared_ptr<const TrackDefinition> TrackLoader::loadTrack(std::int64_t ordinal) {
    {
        const std::lock_guard lock(mutex_);
        if (const auto it = cache_.find(ordinal); it != cache_.end()) {
            return it->second;
        }
    }
    // Read and parsed outside the lock: two overlapping first loads of one
    // ordinal both read the asset, and the later one fills the cache.
    auto definition = read(ordinal);
    if (definition) {
        const std::lock_guard lock(mutex_);
        cache_.insert_or_assign(ordinal, definition);
    }
    return definition;
}

std::shared_ptr<const TrackDefinition> TrackLoader::read(std::int64_t ordinal) const {
    try {
        if (!reader_) {
            return nullptr;
        }
        const auto text = reader_(assetPath(ordinal));
        if (!text) {
            return nullptr;
        }
        const auto json = nlohmann::ordered_json::parse(*text);
        return std::make_shared<const TrackDefinition>(TrackDefinition::fromJson(json));
    } catch (const std::exception&) {
        // A broken asset (or a reader that throws) is drawn without its map.
        return nullptr;
    }
}

} // namespace halvex::catalog
