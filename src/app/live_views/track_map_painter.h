#pragma once

// The simple track map of small previews ("TrackMapPainter" in QML): strokes
// coloured runs of one or more point lists, marks the start/finish line with
// a chequered band, draws the two sector lines at one and two thirds of the
// first list's length and can mark one sample of the first list.
//
// Inputs, set at most once per display frame:
//   paths          list of TrackPointList, unit-square points; the first is
//                  the reference line
//   segments       list parallel to paths, each a list of runs
//                  {startIndex, endIndex (inclusive), strokeWidth, color},
//                  drawn in order, later over earlier
//   highlightIndex a sample of the first list, or undefined for none
//   sectorLines    whether the two sector lines are drawn (true unless set)
// Runs or indexes that do not fit their list are not drawn. Everything but
// the highlight is drawn once per change of input or size into an image of
// the item's size and reused at later paints.

#include "app/live_views/track_map_layout.h"
#include "app/live_views/track_map_paint.h"
#include "app/live_views/track_point_list.h"

#include <cstdint>
#include <optional>
#include <vector>

#include <QImage>
#include <QQuickPaintedItem>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

class TrackMapPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList paths READ paths WRITE setPaths NOTIFY pathsChanged)
    Q_PROPERTY(QVariantList segments READ segments WRITE setSegments NOTIFY segmentsChanged)
    Q_PROPERTY(
        QVariant highlightIndex READ highlightIndex WRITE setHighlightIndex NOTIFY highlightIndexChanged)
    Q_PROPERTY(bool sectorLines READ sectorLines WRITE setSectorLines NOTIFY sectorLinesChanged)

public:
    struct Run {
        TrackRun range;
        double strokeWidth = 1.0;
        std::uint32_t color = 0xFFFFFFFF;
    };

    explicit TrackMapPainter(QQuickItem* parent = nullptr);

    QVariantList paths() const { return pathsValue_; }
    void setPaths(const QVariantList& paths);
    QVariantList segments() const { return segmentsValue_; }
    void setSegments(const QVariantList& segments);
    QVariant highlightIndex() const;
    void setHighlightIndex(const QVariant& index);
    bool sectorLines() const { return sectorLines_; }
    void setSectorLines(bool shown);

    // The same inputs from C++.
    void setData(std::vector<TrackPointList> paths, std::vector<std::vector<Run>> segments);
    void setHighlight(std::optional<long long> index);

    void paint(QPainter* painter) override;

signals:
    void pathsChanged();
    void segmentsChanged();
    void highlightIndexChanged();
    void sectorLinesChanged();

private:
    void inputsChanged();
    void renderLayer(double width, double height, double devicePixelRatio);

    QVariantList pathsValue_;
    QVariantList segmentsValue_;
    std::vector<TrackPointList> paths_;
    std::vector<std::vector<Run>> runs_;
    std::optional<long long> highlight_;
    bool sectorLines_ = true;

    // Derived once per change of the paths.
    std::vector<double> distances_;
    std::array<std::size_t, 2> sectorIndexes_{};

    QImage layer_;
    bool layerStale_ = true;
    LineBuffers lines_;
};

} // namespace halvex::app
