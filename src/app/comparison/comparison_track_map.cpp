/*
 * Turns one load into the lists the track painter reads, then follows a chart hover with a single
 * marker index. The constructor fills paths_ and segments_ in step, so the run list at a position
 * belongs to the path at that position, with the map line first. cumulative_ is measured along
 * that same map line, which is why the index setHoverProgress finds is an index into the first
 * path.
 */
#include "app/comparison/comparison_track_map.h"

#include "app/insights/lap_insights_track_map.h"

#include <algorithm>
#include <cmath>

#include <QColor>
#include <QVariantMap>

namespace halvex::app {

namespace {

QVariantMap run(std::size_t start, std::size_t end, double width, const QColor& color) {
    return {{QStringLiteral("startIndex"), static_cast<qlonglong>(start)},
            {QStringLiteral("endIndex"), static_cast<qlonglong>(end)},
            {QStringLiteral("strokeWidth"), width},
            {QStringLiteral("color"), color}};
}

} // namespace

std::uint32_t ComparisonTrackMap::winnerColor(analysis::MiniSectorWinner winner) {
    switch (winner) {
    case analysis::MiniSectorWinner::lap2:
        return kLap2Color;
    case analysis::MiniSectorWinner::unknown:
        return kUnknownColor;
    case analysis::MiniSectorWinner::lap1:
        break;
    }
    return kLap1Color;
}

ComparisonTrackMap::ComparisonTrackMap(std::shared_ptr<const analysis::ComparisonLoad> load, QObject* parent)
    : QObject(parent) {
    // Returning early leaves the defaults, and the empty cumulative_ makes later hovers resolve to
    // no marker.
    if (!load) {
        return;
    }
    const auto& geometry = load->geometry;
    const auto& line = analysis::comparisonMapLine(geometry);
    if (line.size() < 2) {
        return;
    }
    available_ = true;
    const TrackPointList mapLine(line);
    const std::size_t last = line.size() - 1;
    // Listed from widest to narrowest: painted in this order, each leaves a rim of 1 per side of
    // the one before.
    QVariantList runs{run(0, last, 12.0, QColor(255, 255, 255, 38)),
                      run(0, last, 10.0, QColor(0x2B, 0x2B, 0x30)),
                      run(0, last, 8.0, QColor(0x3A, 0x3A, 0x40))};
    paths_.push_back(QVariant::fromValue(mapLine));
    if (load->miniSectors && !load->miniSectors->empty()) {
        hasMiniSectors_ = true;
        for (const auto& sector : *load->miniSectors) {
            runs.push_back(run(sector.start, sector.end, kMiniSectorWidth,
                               QColor::fromRgba(winnerColor(sector.winner))));
        }
        segments_.push_back(runs);
    } else {
        segments_.push_back(runs);
        for (const auto& [lap, color] : {std::pair{1, kLap1Color}, std::pair{2, kLap2Color}}) {
            const auto& own = geometry.lapTrackLineByIndex(lap);
            // Skipping before either push keeps both lists paired, and an empty line would wrap
            // size() - 1.
            if (own.size() < 2) {
                continue;
            }
            paths_.push_back(QVariant::fromValue(TrackPointList(own)));
            segments_.push_back(QVariantList{run(0, own.size() - 1, kLapLineWidth, QColor::fromRgba(color))});
        }
    }
    aspectRatio_ = trackMapAspectRatio(line);
    cumulative_ = analysis::computeTrackCumulativeDistances(line);
}

QVariant ComparisonTrackMap::highlightIndex() const {
    return highlight_ ? QVariant(static_cast<int>(*highlight_)) : QVariant();
}

void ComparisonTrackMap::setHoverProgress(std::optional<double> progress) {
    std::optional<std::size_t> next;
    // NaN must be stopped here, since clamping would pass it on. With a total of 5000, progress
    // 0.25 looks up 1250 and 1.2 looks up 5000.
    if (progress && std::isfinite(*progress) && cumulative_.size() >= 2) {
        const double total = cumulative_.back();
        next = analysis::indexAtTrackDistance(cumulative_, std::clamp(*progress, 0.0, 1.0) * total);
    }
    if (next == highlight_) {
        return;
    }
    highlight_ = next;
    emit highlightChanged();
}

} // namespace halvex::app
