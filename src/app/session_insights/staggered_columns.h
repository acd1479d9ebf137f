#pragma once

// Two columns of cards, each card put under the column that is lower so far
// ("StaggeredColumns" in QML): the columns are (width − 10) / 2 wide with
// 10 px between them and between the cards of a column; when both columns
// end within 1e-10 px of each other the card goes into the left one. The
// grid stays two columns at every width and is as high as its higher column.
//
// The item lays out its visible children in their order at the column
// width with their own heights, again whenever its width or a child's
// height changes; the placement is staggeredPlacement, which the tests call.

#include <span>
#include <vector>

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

struct StaggeredPlace {
    int column = 0; // 0 left, 1 right
    double x = 0.0;
    double y = 0.0;

    bool operator==(const StaggeredPlace&) const = default;
};

struct StaggeredLayout {
    double columnWidth = 0.0;
    std::vector<StaggeredPlace> places; // one per height, in order
    double height = 0.0;                // of the higher column
};

inline constexpr double kStaggeredGap = 10.0;
inline constexpr double kStaggeredTie = 1e-10;

// The places of cards of `heights` laid out in `width`. A negative or
// non-finite height counts as 0.
StaggeredLayout staggeredPlacement(std::span<const double> heights, double width);

class StaggeredColumns : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The width each child is laid out at.
    Q_PROPERTY(double columnWidth READ columnWidth NOTIFY laidOut)

public:
    explicit StaggeredColumns(QQuickItem* parent = nullptr);

    double columnWidth() const { return columnWidth_; }

    // Lays the children out now (also done before each frame when needed).
    Q_INVOKABLE void layout();

signals:
    void laidOut();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    void watch(QQuickItem* child);

    double columnWidth_ = 0.0;
    bool laying_ = false;
};

} // namespace halvex::app
