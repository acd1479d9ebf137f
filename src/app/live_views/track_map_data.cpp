/*
 * Converts QML lists and JSON files into the values the track maps take. Both list methods go
 * through toOffsets, while loadDefinition resolves the URL to a path, checks the size, reads and
 * then parses. Bad input ends in a logged warning and an empty or invalid value. The object holds
 * no data of its own, so calls do not depend on each other.
 */
#include "app/live_views/track_map_data.h"

#include <optional>
#include <stdexcept>

#include <QFile>
#include <QLoggingCategory>
#include <QPointF>
#include <QVariantMap>

#include <nlohmann/json.hpp>

Q_LOGGING_CATEGORY(lcTrackMaps, "halvex.ui")

namespace halvex::app {

namespace {

constexpr qint64 kMaxDefinitionBytes = 8 * 1024 * 1024;

std::optional<Offset> toOffset(const QVariant& entry) {
    if (entry.metaType().id() == QMetaType::QPointF || entry.metaType().id() == QMetaType::QPoint) {
        const QPointF point = entry.toPointF();
        return Offset{point.x(), point.y()};
    }
    const QVariantMap map = entry.toMap();
    const QVariant x = map.value(QStringLiteral("x"));
    const QVariant y = map.value(QStringLiteral("y"));
    bool xOk = false;
    bool yOk = false;
    const double dx = x.toDouble(&xOk);
    const double dy = y.toDouble(&yOk);
    if (!xOk || !yOk) {
        return std::nullopt;
    }
    return Offset{dx, dy};
}

std::optional<std::vector<Offset>> toOffsets(const QVariantList& list, const char* what) {
    std::vector<Offset> points;
    points.reserve(static_cast<std::size_t>(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i) {
        const auto point = toOffset(list[i]);
        if (!point) {
            qCWarning(lcTrackMaps) << "[TrackMap]" << what << "entry" << i << "is not a point with x and y";
            // One bad entry rejects the whole list; skipping it would shift the index of each
            // later point.
            return std::nullopt;
        }
        points.push_back(*point);
    }
    return points;
}

} // namespace

TrackMapData::TrackMapData(QObject* parent)
    : QObject(parent) {}

TrackPointList TrackMapData::points(const QVariantList& unitPoints) const {
    auto points = toOffsets(unitPoints, "point list");
    return points ? TrackPointList(std::move(*points)) : TrackPointList();
}

TrackPointList TrackMapData::trackMap(const QVariantList& path) const {
    const auto points = toOffsets(path, "path");
    return points ? TrackPointList(generateTrackMap(*points)) : TrackPointList();
}

TrackDefinitionValue TrackMapData::loadDefinition(const QUrl& file) const {
    // QFile names resources with a leading colon, so qrc:/a/b.json becomes :/a/b.json. A URL that
    // is neither a resource nor a local file gives an empty path, refused below.
    const QString path =
        file.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + file.path() : file.toLocalFile();
    QFile input(path);
    if (path.isEmpty() || !input.open(QIODevice::ReadOnly)) {
        qCWarning(lcTrackMaps) << "[TrackMap] Cannot read the track definition" << file.toString();
        return {};
    }
    // Checked before readAll, so that an oversized file is not loaded into memory; exactly 8 MiB
    // still passes.
    if (input.size() > kMaxDefinitionBytes) {
        qCWarning(lcTrackMaps) << "[TrackMap] The track definition is too large:" << file.toString();
        return {};
    }
    const QByteArray bytes = input.readAll();
    // Malformed JSON and standard exceptions from fromJson both end in the handler below, so
    // neither reaches QML.
    try {
        const auto json = nlohmann::ordered_json::parse(bytes.constBegin(), bytes.constEnd());
        return TrackDefinitionValue(
            std::make_shared<const catalog::TrackDefinition>(catalog::TrackDefinition::fromJson(json)));
    } catch (const std::exception& error) {
        qCWarning(lcTrackMaps) << "[TrackMap] Not a track definition:" << file.toString() << error.what();
        return {};
    }
}

} // namespace halvex::app
