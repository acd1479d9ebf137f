/*
 * Loads an SVG from a resource or local file and paints it into a rounded box. setSource loads and
 * signals; paint then fills the background and lets placeImage size the image. A change of look
 * only asks for a repaint.
 */
#include "app/widgets/svg_box.h"

#include "app/widgets/paint_geometry.h"

#include <algorithm>

#include <QPainter>

namespace halvex::app {

// A 4 × 3 image in a 45 × 28 box has scales 11.25 and 9.33. Cropping takes 11.25, giving 45 ×
// 33.75 with 2.875 over at top and bottom; fitting takes 9.33, giving about 37.3 × 28. The empty
// test prevents a division by zero.
QRectF placeImage(QSizeF imageSize, const QRectF& box, bool crop) {
    if (imageSize.isEmpty() || box.isEmpty()) {
        return box;
    }
    const double sx = box.width() / imageSize.width();
    const double sy = box.height() / imageSize.height();
    const double s = crop ? std::max(sx, sy) : std::min(sx, sy);
    const QSizeF size = imageSize * s;
    return {box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(),
            size.height()};
}

SvgBox::SvgBox(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // The MEMBER properties have no setter that could ask for a repaint, so their shared signal
    // does it.
    connect(this, &SvgBox::lookChanged, this, [this] { update(); });
}

void SvgBox::setSource(const QUrl& source) {
    if (source == source_) {
        return;
    }
    source_ = source;
    // qrc:/x is read as :/x; an empty or unreadable source leaves the box blank.
    const QString path =
        source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + source.path() : source.toLocalFile();
    if (path.isEmpty() || !renderer_.load(path)) {
        renderer_.load(QByteArray());
    }
    // Sent after loading, because `valid` shares this signal and must already describe the new
    // source.
    emit sourceChanged();
    update();
}

void SvgBox::paint(QPainter* painter) {
    const QRectF box = boundingRect();
    if (box.isEmpty()) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = roundedRectPath(box, {radius_, radius_, radius_, radius_});
    if (background_.alpha() > 0) {
        painter->fillPath(shape, background_);
    }
    if (!renderer_.isValid()) {
        return;
    }
    painter->setClipPath(shape);
    const QRectF inner = box.adjusted(padding_, padding_, -padding_, -padding_);
    // placeImage has settled the proportions, so the renderer must just fill the given rectangle.
    renderer_.setAspectRatioMode(Qt::IgnoreAspectRatio);
    renderer_.render(painter, placeImage(renderer_.viewBoxF().size(), inner, crop_));
}

} // namespace halvex::app
