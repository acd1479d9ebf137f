#pragma once

// The C++ half of pushWithSlide and showModal ("NavigationSupport" in QML):
// finding navigators in the item tree and placing modal pages.

#include <QObject>
#include <QQuickItem>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

class NavigationSupport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The presenters' transitions; a screenshot case turns them off to draw
    // the end state in its first frame.
    Q_PROPERTY(bool animate MEMBER animate_ NOTIFY animateChanged)

public:
    explicit NavigationSupport(QObject* parent = nullptr);

    // The stack view nearest above `context` (the context itself included):
    // inside a rail destination with its own navigator that one, so a pushed
    // page keeps the rail in view; null when there is none.
    Q_INVOKABLE QQuickItem* nearestNavigator(QQuickItem* context) const;
    // The item over the whole window that dialogs open on; null when the
    // context is in no window.
    Q_INVOKABLE QQuickItem* windowItem(QQuickItem* context) const;
    // {dialog, inset, x, y, width, height} for the context's window; a height
    // factor that is undefined or null is absent.
    Q_INVOKABLE QVariantMap placement(QQuickItem* context, double widthFactor,
                                      const QVariant& heightFactor) const;

signals:
    void animateChanged();

private:
    bool animate_ = true;
};

} // namespace halvex::app
