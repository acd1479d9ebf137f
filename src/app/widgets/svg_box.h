#pragma once

// An SVG image painted into a rounded rectangle, over an optional background
// colour. Cropping keeps the image's aspect ratio and fills the box (a 4:3
// flag loses a little at the top and bottom of a 45 × 28 box); fitting shows
// the whole image inside the box less `padding`.

#include <QColor>
#include <QQuickPaintedItem>
#include <QSvgRenderer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

class SvgBox : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY sourceChanged)
    Q_PROPERTY(double radius MEMBER radius_ NOTIFY lookChanged)
    Q_PROPERTY(QColor background MEMBER background_ NOTIFY lookChanged)
    Q_PROPERTY(bool crop MEMBER crop_ NOTIFY lookChanged)
    Q_PROPERTY(double padding MEMBER padding_ NOTIFY lookChanged)

public:
    explicit SvgBox(QQuickItem* parent = nullptr);

    QUrl source() const { return source_; }
    void setSource(const QUrl& source);
    bool valid() const { return renderer_.isValid(); }

    void paint(QPainter* painter) override;

signals:
    void sourceChanged();
    void lookChanged();

private:
    QUrl source_;
    QSvgRenderer renderer_;
    double radius_ = 0.0;
    QColor background_ = Qt::transparent;
    bool crop_ = true;
    double padding_ = 0.0;
};

// The rectangle an image of `imageSize` takes in `box`: centred, filling the
// box and cut at two edges when cropping, wholly inside it when fitting.
QRectF placeImage(QSizeF imageSize, const QRectF& box, bool crop);

} // namespace halvex::app
