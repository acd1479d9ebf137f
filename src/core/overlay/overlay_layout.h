#pragma once

// The overlay screen's layout without a window: the panels' default
// rectangles scaled to a screen, the screen sizes the layout is made for, the
// rescaling of the stored rectangles after the screen size changed, and the
// restore of the defaults.
//
// Sizes are logical pixels. The reference screen is 1920 x 1080: a panel's
// size scales uniformly by the smaller of width / 1920 and height / 1080, its
// position per axis, and the scaled panel stays inside the screen.
//
// The sizes the layout code deals with:
// - media size: the size the toolkit reports for the screen's window;
// - runtime viewport: the media size, or the first view's physical size over
//   its device pixel ratio where that is smaller (resolveRuntimeViewport);
// - effective viewport: the runtime viewport, or, outside editing mode, the
//   viewport last seen in editing mode when the runtime one is exactly that
//   magnified by the display's scale (resolveEffectiveViewport);
// - layout viewport: the simulated viewport when the developer switch gives
//   one, else the effective viewport.

#include "overlay/overlay_geometry.h"
#include "overlay/overlay_layout_store.h"
#include "overlay/overlay_panels.h"

#include <array>
#include <optional>
#include <string_view>

namespace halvex::overlay {

inline constexpr LayoutSize kReferenceViewport{1920.0, 1080.0};

// The layout viewport of the last layout sync.
inline constexpr std::string_view kLayoutViewportWidthKey = "overlayLayoutViewportWidth";
inline constexpr std::string_view kLayoutViewportHeightKey = "overlayLayoutViewportHeight";
// The runtime viewport last seen in editing mode.
inline constexpr std::string_view kLastEditingViewportWidthKey = "overlayLastEditingViewportWidth";
inline constexpr std::string_view kLastEditingViewportHeightKey = "overlayLastEditingViewportHeight";

// The ten panels' rectangles, in the panel table's order.
using OverlayDefaults = std::array<LayoutRect, kPanelCount>;

// min(w / 1920, h / 1080); 1 when a side is not above 0.
double sizeScaleForViewport(LayoutSize viewport);
// The reference size times the size scale; unchanged when a side of the
// viewport is not above 0.
LayoutSize scaledDefaultSize(LayoutSize reference, LayoutSize viewport);
// The reference position scaled per axis, kept so that a panel of the scaled
// size stays inside the viewport; unchanged when a side is not above 0.
LayoutOffset scaledDefaultOffset(LayoutOffset reference, LayoutSize scaled, LayoutSize viewport);
OverlayDefaults buildReferenceOverlayDefaults();
OverlayDefaults buildOverlayDefaults(LayoutSize viewport);

struct FirstView {
    LayoutSize physicalSize; // device pixels
    double devicePixelRatio = 1.0;
};

struct MediaData {
    LayoutSize size;
    double devicePixelRatio = 1.0;
    // The platform's first view; none when there is no view.
    std::optional<FirstView> view;

    // The first view's physical size over its ratio; none without a view or
    // with a ratio not above 0.
    std::optional<LayoutSize> logicalFromPhysical() const;
};

LayoutSize resolveRuntimeViewport(const MediaData& media);

// The runtime viewport replaced by the stored editing viewport (for the log).
struct ViewportNormalisation {
    LayoutSize raw;
    LayoutSize edit;
    double scale = 1.0;
    double devicePixelRatio = 1.0;
};

struct EffectiveViewport {
    LayoutSize viewport;
    std::optional<ViewportNormalisation> normalised;
};

// In editing mode writes the runtime viewport as the last editing viewport
// and returns it. Outside it takes the stored editing viewport instead when
// the runtime one has its aspect ratio (within 0.01), is magnified uniformly
// (within 0.02) by more than 1.2, and that magnification is the display's
// scale (within 0.06 on both axes).
EffectiveViewport resolveEffectiveViewport(const MediaData& media, bool editing, LayoutStore& store);

struct LayoutSync {
    enum class Result {
        ignored,   // a side of the viewport is not above 0: nothing read or written
        unchanged, // within 1 px of the stored layout viewport
        rescaled,
    };
    Result result = Result::ignored;
    LayoutSize previous;
    LayoutSize next;
    double scaleX = 1.0;
    double scaleY = 1.0;
    double sizeScale = 1.0;
};

// Fits the stored pixel rectangles to a new layout viewport: sizes by the
// ratio of the two size scales (a size kept within half the default and the
// viewport), positions per axis (kept inside the viewport), then stores the
// viewport. The stored viewport is 1920 x 1080 when there is none. The
// fractions are neither read nor written: a panel box that has them takes
// its rectangle from them.
LayoutSync syncPersistedLayoutForViewport(LayoutStore& store, LayoutSize viewport);

// Writes every panel's default rectangle for `screen` under its eight keys,
// as a panel box writes a rectangle on that screen; 1920 x 1080 when there is
// no screen size.
void restoreOverlayPositionsToDefaults(LayoutStore& store, std::optional<LayoutSize> screen);

} // namespace halvex::overlay
