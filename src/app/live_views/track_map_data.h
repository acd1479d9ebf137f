#pragma once

// "TrackMapData" in QML: makes the point lists and track definitions the
// track maps take, once per track or lap (never per frame). Presenters in
// C++ make TrackPointList and TrackDefinitionValue directly.

#include "app/live_views/track_definition_value.h"
#include "app/live_views/track_point_list.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

class TrackMapData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TrackMapData(QObject* parent = nullptr);

    // Points already in the unit square, each a point (Qt.point) or an
    // object with the numbers "x" and "y". An entry that is neither gives a
    // warning and an empty list.
    Q_INVOKABLE halvex::app::TrackPointList points(const QVariantList& unitPoints) const;
    // A recorded path in game coordinates scaled into the unit square
    // (generateTrackMap); entries as for points().
    Q_INVOKABLE halvex::app::TrackPointList trackMap(const QVariantList& path) const;
    // The track definition in a local or resource JSON file (the asset format
    // of catalog/track_definition.h); an invalid value, with a warning, when
    // it cannot be read. Files above 8 MiB are refused.
    Q_INVOKABLE halvex::app::TrackDefinitionValue loadDefinition(const QUrl& file) const;
};

} // namespace halvex::app
