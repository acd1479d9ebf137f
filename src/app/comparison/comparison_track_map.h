#pragma once

// The comparison's track card: the map line (analysis/mini_sectors.h's
// comparisonMapLine) drawn as a road, its mini-sectors in the colour of the
// lap that was faster through each (grey where that could not be worked
// out), or both laps' own lines in their colours when there are no
// mini-sectors; the placeholder when no line has two points. The point
// lists and runs are made once per load; a hover of any chart moves only
// the marker: the map line's point nearest to the hovered share of its
// length.

#include "analysis/comparison_load.h"
#include "app/live_views/track_point_list.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QVariant>
#include <QVariantList>

namespace halvex::app {

class ComparisonTrackMap : public QObject {
    Q_OBJECT
    // False: the placeholder.
    Q_PROPERTY(bool available READ available CONSTANT)
    Q_PROPERTY(bool hasMiniSectors READ hasMiniSectors CONSTANT)
    Q_PROPERTY(qreal aspectRatio READ aspectRatio CONSTANT)
    // TrackMapPainter's inputs.
    Q_PROPERTY(QVariantList paths READ paths CONSTANT)
    Q_PROPERTY(QVariantList segments READ segments CONSTANT)
    // A point of the map line, undefined for none.
    Q_PROPERTY(QVariant highlightIndex READ highlightIndex NOTIFY highlightChanged)

public:
    static constexpr std::uint32_t kLap1Color = 0xFF0074D4;
    static constexpr std::uint32_t kLap2Color = 0xFFF5A40D;
    // A mini-sector whose times could not be worked out.
    static constexpr std::uint32_t kUnknownColor = 0xFF8A8A8A;
    static constexpr double kMiniSectorWidth = 7.0;
    static constexpr double kLapLineWidth = 3.0;

    explicit ComparisonTrackMap(std::shared_ptr<const analysis::ComparisonLoad> load,
                                QObject* parent = nullptr);

    bool available() const { return available_; }
    bool hasMiniSectors() const { return hasMiniSectors_; }
    qreal aspectRatio() const { return aspectRatio_; }
    QVariantList paths() const { return paths_; }
    QVariantList segments() const { return segments_; }
    QVariant highlightIndex() const;
    std::optional<std::size_t> highlight() const { return highlight_; }

    // The hovered share 0..1 of the lap (clamped), or none.
    void setHoverProgress(std::optional<double> progress);

    static std::uint32_t winnerColor(analysis::MiniSectorWinner winner);

signals:
    void highlightChanged();

private:
    bool available_ = false;
    bool hasMiniSectors_ = false;
    qreal aspectRatio_ = 1.0;
    QVariantList paths_;
    QVariantList segments_;
    std::vector<double> cumulative_;
    std::optional<std::size_t> highlight_;
};

} // namespace halvex::app
