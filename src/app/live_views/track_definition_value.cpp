/*
 * Wraps a shared, read-only track definition as a value whose accessors fall back to an empty name
 * or zero when there is none. The constructor converts the normalised outline into a point list,
 * so outline() only hands back what is stored.
 */
#include "app/live_views/track_definition_value.h"

namespace halvex::app {

namespace {

TrackPointList normalisedOutline(const catalog::TrackDefinition& definition) {
    const auto normalised = definition.getNormalizedOutline();
    std::vector<Offset> points;
    points.reserve(normalised.size());
    for (const auto& point : normalised) {
        points.push_back({point.dx, point.dy});
    }
    return TrackPointList(std::move(points));
}

} // namespace

TrackDefinitionValue::TrackDefinitionValue(std::shared_ptr<const catalog::TrackDefinition> definition)
    : definition_(std::move(definition)) {
    // A null definition is allowed: outline_ keeps its default and valid() answers false.
    if (definition_) {
        outline_ = normalisedOutline(*definition_);
    }
}

QString TrackDefinitionValue::name() const {
    return definition_ ? QString::fromStdString(definition_->name) : QString();
}

double TrackDefinitionValue::length() const {
    return definition_ ? definition_->length : 0.0;
}

int TrackDefinitionValue::sectorCount() const {
    return definition_ ? static_cast<int>(definition_->sectors.size()) : 0;
}

} // namespace halvex::app
