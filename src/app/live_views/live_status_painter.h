#pragma once

// The pulsing status dot's drawing (LiveStatus.qml animates `progress`):
// three centred discs in the caller's colour (status_view_rules.h).

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

class LiveStatusPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookChanged)
    // 1 gives an outer diameter of 20 logical pixels.
    Q_PROPERTY(double size READ statusSize WRITE setStatusSize NOTIFY lookChanged)
    // The time within the 1.5 s period, 0..1.
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY lookChanged)

public:
    explicit LiveStatusPainter(QQuickItem* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    double statusSize() const { return size_; }
    void setStatusSize(double size);
    double progress() const { return progress_; }
    void setProgress(double progress);

    void paint(QPainter* painter) override;

signals:
    void lookChanged();

private:
    void changed();

    QColor color_ = Qt::green;
    double size_ = 1.0;
    double progress_ = 0.0;
};

} // namespace halvex::app
