/*
 * The setters of a line's series and a band's edges and colour: an equal value returns early, and
 * a new one is stored before the signal, so handlers already read the new state.
 */
#include "app/charts/chart_line.h"

namespace halvex::app {

ChartLine::ChartLine(QObject* parent)
    : QObject(parent) {}

void ChartLine::setSeries(const SeriesHandle& series) {
    if (series == series_) {
        return;
    }
    series_ = series;
    emit seriesChanged();
}

void ChartBand::setFrom(qreal from) {
    if (from == from_) {
        return;
    }
    from_ = from;
    emit changed();
}

void ChartBand::setTo(qreal to) {
    if (to == to_) {
        return;
    }
    to_ = to;
    emit changed();
}

void ChartBand::setColor(const QColor& color) {
    if (color == color_) {
        return;
    }
    color_ = color;
    emit changed();
}

} // namespace halvex::app
