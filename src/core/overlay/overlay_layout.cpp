/*
 * Turns the panels' reference rectangles into rectangles for a given screen, chooses the screen
 * size to lay out for, and keeps stored rectangles in step when that size changes. The functions
 * hold no state of their own: the panel rectangles, the layout viewport and the last editing
 * viewport live in the LayoutStore between calls. The media data goes through
 * resolveRuntimeViewport into resolveEffectiveViewport, and a sync then compares a layout viewport
 * with the stored one. Sizes are worked out before positions throughout, because a position's
 * upper limit depends on the size.
 */
#include "overlay/overlay_layout.h"

#include "overlay/panel_box_geometry.h"

#include <algorithm>
#include <cmath>

namespace halvex::overlay {

namespace {

double area(LayoutSize size) {
    return size.width * size.height;
}

// A stored size counts only as a pair: with one side missing, or a side that is not positive, the
// whole size is treated as absent. Callers divide by the result, so they rely on both sides being
// above 0.
std::optional<LayoutSize> storedSize(const LayoutStore& store, std::string_view widthKey,
                                     std::string_view heightKey) {
    const auto width = store.number(widthKey);
    const auto height = store.number(heightKey);
    if (!width || !height) {
        return std::nullopt;
    }
    const LayoutSize size{*width, *height};
    return size.positive() ? std::optional<LayoutSize>(size) : std::nullopt;
}

void storeSize(LayoutStore& store, std::string_view widthKey, std::string_view heightKey, LayoutSize size) {
    store.setNumber(widthKey, size.width);
    store.setNumber(heightKey, size.height);
}

} // namespace

// The smaller ratio keeps a scaled panel within the screen on both axes. On 2560 x 1080 the ratios
// are 1.33 and 1, so the scale is 1 and panels keep their reference size.
double sizeScaleForViewport(LayoutSize viewport) {
    if (!viewport.positive()) {
        return 1.0;
    }
    return std::min(viewport.width / kReferenceViewport.width, viewport.height / kReferenceViewport.height);
}

LayoutSize scaledDefaultSize(LayoutSize reference, LayoutSize viewport) {
    if (!viewport.positive()) {
        return reference;
    }
    const double scale = sizeScaleForViewport(viewport);
    return {reference.width * scale, reference.height * scale};
}

// `scaled` has to be the size already scaled for this same viewport, since it sets the upper
// limit. On a screen 2560 wide, a reference x of 1800 becomes 2400, but a panel 300 wide is held
// at 2260.
LayoutOffset scaledDefaultOffset(LayoutOffset reference, LayoutSize scaled, LayoutSize viewport) {
    if (!viewport.positive()) {
        return reference;
    }
    return {clampWithin(reference.x / kReferenceViewport.width * viewport.width, 0.0,
                        viewport.width - scaled.width),
            clampWithin(reference.y / kReferenceViewport.height * viewport.height, 0.0,
                        viewport.height - scaled.height)};
}

// Entry i belongs to kOverlayPanels[i]; the loops below index both tables with the same i.
OverlayDefaults buildReferenceOverlayDefaults() {
    OverlayDefaults defaults{};
    for (std::size_t i = 0; i < kPanelCount; ++i) {
        defaults[i] = kOverlayPanels[i].reference;
    }
    return defaults;
}

OverlayDefaults buildOverlayDefaults(LayoutSize viewport) {
    OverlayDefaults defaults = buildReferenceOverlayDefaults();
    for (auto& rect : defaults) {
        const LayoutSize size = scaledDefaultSize(rect.size(), viewport);
        const LayoutOffset offset = scaledDefaultOffset(rect.offset(), size, viewport);
        rect = {offset.x, offset.y, size.width, size.height};
    }
    return defaults;
}

std::optional<LayoutSize> MediaData::logicalFromPhysical() const {
    // Written as a negated comparison so that a NaN ratio is turned away as well.
    if (!view || !(view->devicePixelRatio > 0.0)) {
        return std::nullopt;
    }
    return LayoutSize{view->physicalSize.width / view->devicePixelRatio,
                      view->physicalSize.height / view->devicePixelRatio};
}

LayoutSize resolveRuntimeViewport(const MediaData& media) {
    const auto fromPhysical = media.logicalFromPhysical();
    // A difference of up to a pixel counts as rounding, and the media size stands. Otherwise the
    // smaller area wins: a physical 2560 x 1440 at ratio 1.25 gives 2048 x 1152, which replaces a
    // media size of 2560 x 1440.
    if (!fromPhysical || !differsByMoreThanOne(*fromPhysical, media.size)) {
        return media.size;
    }
    return area(*fromPhysical) < area(media.size) ? *fromPhysical : media.size;
}

EffectiveViewport resolveEffectiveViewport(const MediaData& media, bool editing, LayoutStore& store) {
    const LayoutSize runtime = resolveRuntimeViewport(media);
    if (editing) {
        storeSize(store, kLastEditingViewportWidthKey, kLastEditingViewportHeightKey, runtime);
        return {runtime, std::nullopt};
    }
    const auto edit = storedSize(store, kLastEditingViewportWidthKey, kLastEditingViewportHeightKey);
    if (!edit) {
        return {runtime, std::nullopt};
    }
    const double sx = runtime.width / edit->width;
    const double sy = runtime.height / edit->height;
    const double dpr = media.devicePixelRatio;
    // A runtime height of 0 makes this an infinity or NaN, the comparison fails and the runtime
    // viewport is kept.
    const bool sameAspect = std::abs(runtime.width / runtime.height - edit->width / edit->height) < 0.01;
    const bool uniform = std::abs(sx - sy) < 0.02;
    const bool magnified = sx > 1.2;
    const bool displayScale = std::abs(sx - dpr) < 0.06 && std::abs(sy - dpr) < 0.06;
    // With a stored editing viewport of 1536 x 864, a runtime one of 1920 x 1080 and a ratio of
    // 1.25, both magnifications are 1.25 and the editing viewport is returned. With a ratio of 1
    // the same sizes describe a larger screen, so the runtime viewport stays.
    if (sameAspect && uniform && magnified && displayScale) {
        return {*edit,
                ViewportNormalisation{.raw = runtime, .edit = *edit, .scale = sx, .devicePixelRatio = dpr}};
    }
    return {runtime, std::nullopt};
}

LayoutSync syncPersistedLayoutForViewport(LayoutStore& store, LayoutSize viewport) {
    LayoutSync sync;
    if (!viewport.positive()) {
        return sync;
    }
    sync.next = viewport;
    sync.previous =
        storedSize(store, kLayoutViewportWidthKey, kLayoutViewportHeightKey).value_or(kReferenceViewport);
    if (!differsByMoreThanOne(viewport, sync.previous)) {
        // The panels are left alone here. On a 1920 x 1080 screen with no stored viewport, this is
        // the write that first records it.
        storeSize(store, kLayoutViewportWidthKey, kLayoutViewportHeightKey, viewport);
        sync.result = LayoutSync::Result::unchanged;
        return sync;
    }
    const OverlayDefaults defaults = buildOverlayDefaults(viewport);
    sync.scaleX = viewport.width / sync.previous.width;
    sync.scaleY = viewport.height / sync.previous.height;
    const double previousScale = sizeScaleForViewport(sync.previous);
    // Positions and sizes scale differently: from 1920 x 1080 to 2560 x 1080, scaleX is 1.33 while
    // sizeScale stays 1, so panels spread out without growing.
    sync.sizeScale = previousScale > 0.0 ? sizeScaleForViewport(viewport) / previousScale : 1.0;

    for (std::size_t i = 0; i < kPanelCount; ++i) {
        const PanelBoxKeys keys(kOverlayPanels[i].positionKey);
        const LayoutSize fallback = defaults[i].size();
        const auto width = store.number(keys.width);
        const auto height = store.number(keys.height);
        LayoutSize size = fallback;
        // A panel with neither side stored gets no size written and goes on following the
        // defaults; its default size still limits the position below.
        if (width || height) {
            size = {clampWithin(width.value_or(fallback.width) * sync.sizeScale, fallback.width / 2,
                                viewport.width),
                    clampWithin(height.value_or(fallback.height) * sync.sizeScale, fallback.height / 2,
                                viewport.height)};
            store.setNumber(keys.width, size.width);
            store.setNumber(keys.height, size.height);
        }
        const auto x = store.number(keys.x);
        const auto y = store.number(keys.y);
        if (x && y) {
            // The limit uses the size just worked out. From 1920 x 1080 to 1280 x 720, an x of
            // 1500 becomes 1000, and a width of 400 becomes about 267, so the limit is about 1013
            // and 1000 stands.
            store.setNumber(keys.x, clampWithin(*x * sync.scaleX, 0.0, viewport.width - size.width));
            store.setNumber(keys.y, clampWithin(*y * sync.scaleY, 0.0, viewport.height - size.height));
        }
    }
    // Recording the viewport makes the rescale happen once. Without it, each further call with
    // this size would multiply the stored rectangles by the same ratios again.
    storeSize(store, kLayoutViewportWidthKey, kLayoutViewportHeightKey, viewport);
    sync.result = LayoutSync::Result::rescaled;
    return sync;
}

void restoreOverlayPositionsToDefaults(LayoutStore& store, std::optional<LayoutSize> screen) {
    const LayoutSize viewport = screen.value_or(kReferenceViewport);
    const OverlayDefaults defaults = buildOverlayDefaults(viewport);
    for (std::size_t i = 0; i < kPanelCount; ++i) {
        persistRect(store, PanelBoxKeys(kOverlayPanels[i].positionKey), defaults[i], viewport);
    }
}

} // namespace halvex::overlay
