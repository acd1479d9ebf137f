/*
 * Gives QML one object that holds the loading indicator's inputs and hands out drawable values.
 * Writing progress, diameter or the index updates the stored state and emits one shared signal,
 * after which bindings read the frame's sizes and four arcs again. The arcs are assembled on each
 * read from the stored frame and the current entry's colour.
 */
#pragma once

// What LoadingCircle.qml binds to: the frame of loading_circle_math.h for the
// animation's progress, and the entry index that each completed cycle moves on.

#include "app/widgets/loading_circle_math.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

// A value copied out to QML: it describes one arc at the moment of reading and does not follow
// later frames.
class LoadingArc {
    Q_GADGET
    QML_VALUE_TYPE(loadingArc)
    Q_PROPERTY(bool visible MEMBER visible CONSTANT)
    Q_PROPERTY(double sweep MEMBER sweep CONSTANT)
    Q_PROPERTY(double rotation MEMBER rotation CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)

public:
    bool visible = false;
    double sweep = 0.0;
    double rotation = 0.0; // radians
    QColor color;

    bool operator==(const LoadingArc&) const = default;
};

// All properties share frameChanged, so a new progress value also makes bindings on the letter and
// colour evaluate again.
class LoadingCircleState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY frameChanged)
    Q_PROPERTY(double diameter READ diameter WRITE setDiameter NOTIFY frameChanged)
    Q_PROPERTY(int entryIndex READ entryIndex WRITE setEntryIndex NOTIFY frameChanged)
    Q_PROPERTY(QString letter READ letter NOTIFY frameChanged)
    Q_PROPERTY(QColor color READ color NOTIFY frameChanged)
    Q_PROPERTY(double discSide READ discSide NOTIFY frameChanged)
    Q_PROPERTY(double arcSide READ arcSide NOTIFY frameChanged)
    Q_PROPERTY(double strokeWidth READ strokeWidth NOTIFY frameChanged)
    Q_PROPERTY(double startAngle READ startAngle NOTIFY frameChanged)
    // Layers 3 to 6 of the indicator.
    Q_PROPERTY(halvex::app::LoadingArc trail READ trail NOTIFY frameChanged)
    Q_PROPERTY(halvex::app::LoadingArc shadow READ shadow NOTIFY frameChanged)
    Q_PROPERTY(halvex::app::LoadingArc growing READ growing NOTIFY frameChanged)
    Q_PROPERTY(halvex::app::LoadingArc shrinking READ shrinking NOTIFY frameChanged)

public:
    // Computes a first frame at once, so the getters give usable sizes before anything is set.
    explicit LoadingCircleState(QObject* parent = nullptr);

    double progress() const { return progress_; }
    // Non-finite values and repeats are ignored; values outside 0..1 are stored as they are.
    void setProgress(double progress);
    double diameter() const { return diameter_; }
    // Ignores zero, negative and non-finite values, keeping the previous diameter, because the
    // frame divides by its square.
    void setDiameter(double diameter);
    int entryIndex() const { return entryIndex_; }
    // Takes any integer and stores it modulo 4, so reading entryIndex back may give another number
    // than was written.
    void setEntryIndex(int index);

    // A cycle has completed: the next entry's letter and colour.
    Q_INVOKABLE void advance();

    QString letter() const;
    QColor color() const;
    double discSide() const { return frame_.discSide; }
    double arcSide() const { return frame_.arcSide; }
    double strokeWidth() const { return frame_.strokeWidth; }
    double startAngle() const { return frame_.startAngle; }
    LoadingArc trail() const { return arc(0); }
    LoadingArc shadow() const { return arc(1); }
    LoadingArc growing() const { return arc(2); }
    LoadingArc shrinking() const { return arc(3); }

signals:
    void frameChanged();

private:
    // The layer must be 0 to 3, the order of the frame's arcs; it is not checked.
    LoadingArc arc(std::size_t layer) const;
    void recompute();

    double progress_ = 0.0;
    double diameter_ = 50.0;
    // Stays in 0..3. The entry on show is the one after it.
    int entryIndex_ = 0;
    // Matches progress_ and diameter_ whenever frameChanged is emitted.
    LoadingCircleFrame frame_;
};

} // namespace halvex::app
