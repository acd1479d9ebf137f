#pragma once

// The two painted items of the shared widgets. Both paint with QPainter, so
// they look the same under the software renderer of the screenshots and the
// hardware one of the program.

#include <QColor>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

// A rectangle with rounded corners filled by a linear gradient from its
// top-left to its bottom-right corner, with an optional border line and an
// optional solid "shadow" painted exactly under it. A corner radius below 0
// takes `radius`.
class GradientBox : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // {position, color} stops, as the theme gives them.
    Q_PROPERTY(QVariantList stops READ stops WRITE setStops NOTIFY lookChanged)
    Q_PROPERTY(double radius MEMBER radius_ NOTIFY lookChanged)
    Q_PROPERTY(double topLeftRadius MEMBER topLeftRadius_ NOTIFY lookChanged)
    Q_PROPERTY(double topRightRadius MEMBER topRightRadius_ NOTIFY lookChanged)
    Q_PROPERTY(double bottomRightRadius MEMBER bottomRightRadius_ NOTIFY lookChanged)
    Q_PROPERTY(double bottomLeftRadius MEMBER bottomLeftRadius_ NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor MEMBER borderColor_ NOTIFY lookChanged)
    Q_PROPERTY(double borderWidth MEMBER borderWidth_ NOTIFY lookChanged)
    Q_PROPERTY(QColor shadowColor MEMBER shadowColor_ NOTIFY lookChanged)

public:
    explicit GradientBox(QQuickItem* parent = nullptr);

    QVariantList stops() const { return stops_; }
    void setStops(const QVariantList& stops);

    void paint(QPainter* painter) override;

signals:
    void lookChanged();

private:
    QVariantList stops_;
    double radius_ = 0.0;
    double topLeftRadius_ = -1.0;
    double topRightRadius_ = -1.0;
    double bottomRightRadius_ = -1.0;
    double bottomLeftRadius_ = -1.0;
    QColor borderColor_ = Qt::transparent;
    double borderWidth_ = 0.0;
    QColor shadowColor_ = Qt::transparent;
};

// Paints one arc with round line ends (no fill, no lines to the centre) on the
// circle inscribed in the square of side h centred in the item's box shrunk by
// `inset` on every side. The inset leaves room for the half of the stroke
// that lies outside that circle.
class ArcPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY arcChanged)
    Q_PROPERTY(double strokeWidth MEMBER strokeWidth_ NOTIFY arcChanged)
    Q_PROPERTY(double sweepAngle MEMBER sweepAngle_ NOTIFY arcChanged)
    Q_PROPERTY(double startAngle MEMBER startAngle_ NOTIFY arcChanged)
    Q_PROPERTY(double inset MEMBER inset_ NOTIFY arcChanged)

public:
    explicit ArcPainter(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void arcChanged();

private:
    QColor color_ = Qt::white;
    double strokeWidth_ = 1.0;
    double sweepAngle_ = 0.0;
    double startAngle_ = 0.0;
    double inset_ = 0.0;
};

} // namespace halvex::app
