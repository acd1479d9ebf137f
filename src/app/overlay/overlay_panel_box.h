#pragma once

// One panel box of the overlay screen, what DraggableOverlay.qml binds to:
// the panel's rectangle (overlay::PanelBoxGeometry over the layout store),
// its identity, whether the panel is switched on, and the scale at which the
// content, laid out at its design size, fits the rectangle. The screen makes
// the ten boxes anew whenever the layout revision rises or the panels show
// again; a new box starts from the store.
//
// QML reports the pointer's travel since a drag or resize began (in the
// stack's logical pixels); every step writes the box's eight keys:
//
//     box.beginStep(); box.dragBy(-120, 15); box.resizeBy("bottomRight", -40, -20)
//
// Main thread only.

#include "app/overlay/overlay_panel_content.h"
#include "overlay/overlay_layout_store.h"
#include "overlay/panel_box_geometry.h"

#include <functional>
#include <memory>

#include <QObject>
#include <QString>

namespace halvex::app {

class OverlayPanelBox final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString identity READ identity CONSTANT)
    Q_PROPERTY(QObject* content READ contentObject CONSTANT)
    Q_PROPERTY(double x READ x NOTIFY rectChanged)
    Q_PROPERTY(double y READ y NOTIFY rectChanged)
    Q_PROPERTY(double width READ width NOTIFY rectChanged)
    Q_PROPERTY(double height READ height NOTIFY rectChanged)
    Q_PROPERTY(double contentScale READ contentScale NOTIFY rectChanged)
    Q_PROPERTY(bool switchedOn READ switchedOn NOTIFY switchedOnChanged)

public:
    struct Dependencies {
        std::shared_ptr<overlay::LayoutStore> store; // required
        OverlayPanelContent* content = nullptr;      // required
        int revision = 0;
        overlay::LayoutRect defaults;
        bool switchedOn = true;
        // The eye button's press, with the visibility asked for.
        std::function<void(bool visible)> onVisibilityChanged;
    };

    explicit OverlayPanelBox(Dependencies dependencies, QObject* parent = nullptr);

    QString identity() const { return identity_; }
    OverlayPanelContent& content() const { return *content_; }
    QObject* contentObject() const { return content_; }
    const overlay::LayoutRect& rect() const { return geometry_.rect(); }
    double x() const { return rect().x; }
    double y() const { return rect().y; }
    double width() const { return rect().width; }
    double height() const { return rect().height; }
    double contentScale() const;
    bool switchedOn() const { return switchedOn_; }

    // The screen's side: the size the box sees (hydrating when it changed by
    // more than 1 px), the current layout's defaults, the panel's switch.
    void setScreen(overlay::LayoutSize screen);
    void setDefaults(const overlay::LayoutRect& defaults);
    void setSwitchedOn(bool on);

    // A drag or resize begins at the current rectangle.
    Q_INVOKABLE void beginStep();
    // The pointer moved by (dx, dy) since the step began: the box moves with it.
    Q_INVOKABLE void dragBy(double dx, double dy);
    // A resize by "bottomLeft", "bottomRight" or "topRight"; any other handle
    // does nothing.
    Q_INVOKABLE void resizeBy(const QString& handle, double dx, double dy);
    // The eye button: asks for the other visibility.
    Q_INVOKABLE void toggleVisibility();

signals:
    void rectChanged();
    void switchedOnChanged(bool on);

private:
    void step(const overlay::LayoutRect& rect);

    OverlayPanelContent* content_;
    QString identity_;
    overlay::PanelBoxGeometry geometry_;
    overlay::LayoutRect stepStart_;
    bool switchedOn_;
    std::function<void(bool)> onVisibilityChanged_;
};

} // namespace halvex::app
