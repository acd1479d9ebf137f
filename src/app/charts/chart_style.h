#pragma once

// How a chart labels an axis and where it draws grid lines: values a
// presenter makes in C++ (with the callbacks that turn a value into its text
// or its line) and hands to the chart as it hands a series. Like a
// SeriesHandle they are immutable and compared by identity: a chart redraws
// its labels when it is given another axis, not when the callback would
// answer differently, so a presenter makes a new value when its texts change
// (another unit, another lap).

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

struct AxisLabel {
    QString text;
    // Invalid: the axis's colour.
    QColor color;
};

// Labels along one axis. The values labelled are the range's ends (each when
// asked for) and every multiple of the interval strictly inside the range;
// the callback gives each value's text, or none to leave it out.
class ChartAxis {
    Q_GADGET
    QML_VALUE_TYPE(chartAxis)

public:
    using LabelText = std::function<std::optional<AxisLabel>(double value)>;

    struct Spec {
        // Chart units between labels; one not above 0 reads 1.
        double interval = 1.0;
        bool atMinimum = true;
        bool atMaximum = true;
        // Logical pixels kept beside the plot for the labels: the left axis's
        // width, the bottom axis's height.
        double reserved = 0.0;
        // None: no labels, the space is still kept.
        LabelText text;
        QColor color{0xC4, 0xC4, 0xC4};
        int pixelSize = 11;
    };

    ChartAxis() = default;
    explicit ChartAxis(Spec spec)
        : spec_(std::make_shared<const Spec>(std::move(spec))) {}

    // Null for an axis made without a spec: no labels, no space.
    const Spec* spec() const { return spec_.get(); }

    bool operator==(const ChartAxis& other) const { return spec_ == other.spec_; }

private:
    std::shared_ptr<const Spec> spec_;
};

struct GridLineStyle {
    QColor color{255, 255, 255, 40};
    double width = 1.0;
    // On and off lengths in logical pixels; empty for a solid line.
    std::vector<double> dash;

    bool operator==(const GridLineStyle&) const = default;
};

// Horizontal grid lines at every multiple of the interval within the y range
// (the ends included). The filter gives a value's line, or none to leave it
// out; without one every line has the base style.
class ChartGrid {
    Q_GADGET
    QML_VALUE_TYPE(chartGrid)

public:
    using Filter = std::function<std::optional<GridLineStyle>(double value)>;

    struct Spec {
        // Chart units between lines; one not above 0 reads 1.
        double interval = 1.0;
        GridLineStyle line;
        Filter filter;
    };

    ChartGrid() = default;
    explicit ChartGrid(Spec spec)
        : spec_(std::make_shared<const Spec>(std::move(spec))) {}

    const Spec* spec() const { return spec_.get(); }

    bool operator==(const ChartGrid& other) const { return spec_ == other.spec_; }

private:
    std::shared_ptr<const Spec> spec_;
};

} // namespace halvex::app
