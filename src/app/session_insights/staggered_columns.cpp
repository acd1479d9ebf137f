/*
 * Places cards of given heights in two columns and applies the result to an item's children.
 * staggeredPlacement is plain arithmetic; StaggeredColumns feeds it the heights and moves the
 * items. Child and width changes only call polish(), so several of them before a frame end in one
 * updatePolish() and one layout().
 */
#include "app/session_insights/staggered_columns.h"

#include <algorithm>
#include <cmath>

namespace halvex::app {

// Heights 50, 30 and 40 in a width of 210 give columns of 100. The first card goes left at y 0 and
// the left end becomes 60; the second goes right at x 110 and that end becomes 40; the third goes
// right at y 40, as 40 is less than 60. The height is 80.
StaggeredLayout staggeredPlacement(std::span<const double> heights, double width) {
    StaggeredLayout layout;
    const double available = std::isfinite(width) ? width : 0.0;
    layout.columnWidth = std::max(0.0, (available - kStaggeredGap) / 2.0);
    // Where the next card of each column would start.
    double ends[2] = {0.0, 0.0};
    bool used[2] = {false, false};
    for (const double raw : heights) {
        const double height = std::isfinite(raw) ? std::max(raw, 0.0) : 0.0;
        const int column = ends[1] < ends[0] - kStaggeredTie ? 1 : 0;
        const double y = ends[column];
        layout.places.push_back(
            {.column = column, .x = column == 0 ? 0.0 : layout.columnWidth + kStaggeredGap, .y = y});
        ends[column] = y + height + kStaggeredGap;
        used[column] = true;
    }
    for (int c = 0; c < 2; ++c) {
        if (used[c]) {
            // Each end includes the gap after its last card, which is not part of the height.
            layout.height = std::max(layout.height, ends[c] - kStaggeredGap);
        }
    }
    return layout;
}

StaggeredColumns::StaggeredColumns(QQuickItem* parent)
    : QQuickItem(parent) {}

void StaggeredColumns::watch(QQuickItem* child) {
    connect(child, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
    connect(child, &QQuickItem::heightChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
    connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
}

void StaggeredColumns::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemChildAddedChange && value.item != nullptr) {
        watch(value.item);
        polish();
    } else if (change == ItemChildRemovedChange && value.item != nullptr) {
        // Without this a child moved to another parent would go on asking for layouts here.
        disconnect(value.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, value);
}

void StaggeredColumns::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The height plays no part in the placement, so a height that follows the implicit height set
    // by layout() asks for no further pass.
    if (newGeometry.width() != oldGeometry.width()) {
        polish();
    }
}

void StaggeredColumns::updatePolish() {
    layout();
}

void StaggeredColumns::layout() {
    // Setting a child's width can run handlers that call layout() again while the lists are half
    // built.
    if (laying_) {
        return;
    }
    laying_ = true;
    const double column = std::max(0.0, (width() - kStaggeredGap) / 2.0);
    std::vector<QQuickItem*> shown;
    std::vector<double> heights;
    for (QQuickItem* child : childItems()) {
        // A Repeater is a child too, without a place of its own.
        if (!child->isVisible() || child->inherits("QQuickRepeater")) {
            continue;
        }
        // Laid out at the column's width, the child has its content's height.
        child->setWidth(column);
        shown.push_back(child);
        heights.push_back(child->height());
    }
    const auto placed = staggeredPlacement(heights, width());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i]->setPosition(QPointF(placed.places[i].x, placed.places[i].y));
    }
    setImplicitHeight(placed.height);
    const bool widthChanged = columnWidth_ != placed.columnWidth;
    columnWidth_ = placed.columnWidth;
    // Cleared before the signal, so a laidOut handler that calls layout() is not turned away.
    laying_ = false;
    // laidOut is also the notify signal of columnWidth, so a changed width is reported even with
    // no child shown.
    if (widthChanged || !shown.empty()) {
        emit laidOut();
    }
}

} // namespace halvex::app
