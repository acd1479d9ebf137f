#pragma once

// A track's definition (catalog/track_definition.h) as QML passes it to the
// enhanced track map: the painter reads its length and sectors; its outline
// is normalised into the unit square once, when the value is made.

#include "app/live_views/track_point_list.h"
#include "catalog/track_definition.h"

#include <memory>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

class TrackDefinitionValue {
    Q_GADGET
    QML_VALUE_TYPE(trackDefinitionValue)
    Q_PROPERTY(bool valid READ valid CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(double length READ length CONSTANT)
    Q_PROPERTY(int sectorCount READ sectorCount CONSTANT)
    Q_PROPERTY(halvex::app::TrackPointList outline READ outline CONSTANT)

public:
    TrackDefinitionValue() = default;
    explicit TrackDefinitionValue(std::shared_ptr<const catalog::TrackDefinition> definition);

    bool valid() const { return definition_ != nullptr; }
    QString name() const;
    double length() const; // km
    int sectorCount() const;
    TrackPointList outline() const { return outline_; }
    const catalog::TrackDefinition* definition() const { return definition_.get(); }

    bool operator==(const TrackDefinitionValue& other) const { return definition_ == other.definition_; }

private:
    std::shared_ptr<const catalog::TrackDefinition> definition_;
    TrackPointList outline_;
};

} // namespace halvex::app
