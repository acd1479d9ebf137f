#pragma once

// The rectangle of one overlay panel box: read from the layout store when the
// box is made, fitted to the screen the box sees (hydration) once and again
// whenever that screen's size changes by more than 1 px, and written back at
// every hydration and at every move or resize step.
//
// A panel with position key P keeps eight numbers: P_x, P_y, P_width and
// P_height (logical pixels) and P_x_norm, P_y_norm, P_width_norm and
// P_height_norm (the left edge and the width over the screen's width, the top
// edge and the height over its height, each within 0..1). Once a panel has
// all four fractions they decide its rectangle on any screen; the pixel keys
// decide only while it has none.
//
// A box is never smaller than half its default size and never larger than
// the screen after a hydration; between hydrations it may lie partly or
// wholly off the screen (a drag is not limited), and the next hydration
// pulls it back inside.

#include "overlay/overlay_geometry.h"
#include "overlay/overlay_layout_store.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace halvex::overlay {

struct PanelBoxKeys {
    explicit PanelBoxKeys(std::string_view positionKey);

    std::string x, y, width, height;
    std::string xNorm, yNorm, widthNorm, heightNorm;
};

// Writes the rectangle's four pixel keys and, when both sides of `screen` are
// above 0, its four fractions.
void persistRect(LayoutStore& store, const PanelBoxKeys& keys, const LayoutRect& rect, LayoutSize screen);

class PanelBoxGeometry {
public:
    // The start: the stored position when both P_x and P_y are stored, else
    // the default offset; the stored width and height, each else the
    // default's. Nothing is written.
    PanelBoxGeometry(std::shared_ptr<LayoutStore> store, std::string_view positionKey,
                     LayoutOffset defaultOffset, LayoutSize defaultSize);

    const LayoutRect& rect() const { return rect_; }
    // Half the default size: the smallest a resize can make the box.
    LayoutSize minimumSize() const;

    // The defaults of the current layout viewport (the screen passes new ones
    // when that changes); they bound the next hydration and resize.
    void setDefaults(LayoutOffset defaultOffset, LayoutSize defaultSize);

    // The screen-size check: the first call, and every call whose size moved
    // by more than 1 px in width or height since the last hydration's,
    // hydrate. True when it hydrated.
    bool screenSizeChanged(LayoutSize screen);
    // Fits the stored rectangle to `screen` and writes all eight keys; nothing
    // when a side of `screen` is not above 0.
    void hydrateRectForViewport(LayoutSize screen);
    // A move or resize step reported by the box: kept and written with the
    // fractions of the screen the box sees (the pixel keys only when that
    // screen has a side not above 0).
    void step(const LayoutRect& reported);

private:
    std::shared_ptr<LayoutStore> store_;
    PanelBoxKeys keys_;
    LayoutOffset defaultOffset_;
    LayoutSize defaultSize_;
    LayoutRect rect_;
    std::optional<LayoutSize> screen_;
    std::optional<LayoutSize> lastViewport_;
};

// A drag: the rectangle the drag began with, moved by the pointer's travel.
LayoutRect movedRect(const LayoutRect& start, double dx, double dy);

// The box's three resize handles; the top-left corner holds the eye button.
enum class BoxHandle {
    bottomLeft,
    bottomRight,
    topRight,
};

// A resize by one handle: the corner opposite the handle stays where it is,
// the aspect ratio is kept (the pointer's travel projected onto the box's
// diagonal), and the box stops at `minimum` in either direction.
LayoutRect resizedFromHandle(const LayoutRect& start, BoxHandle handle, double dx, double dy,
                             LayoutSize minimum);

} // namespace halvex::overlay
