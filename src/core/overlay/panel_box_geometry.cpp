/*
 * Holds one panel's rectangle and keeps it in step with the layout store. The constructor loads it
 * from the pixel keys, screenSizeChanged decides when it must be fitted to a screen again, and
 * step takes over whatever rectangle it is given. Both hydration and step end in persistRect, so
 * the stored keys follow rect_ after either one. movedRect and resizedFromHandle are pure
 * calculations on a start rectangle and touch neither the store nor the object.
 */
#include "overlay/panel_box_geometry.h"

#include "model/required.h"

#include <algorithm>
#include <utility>

namespace halvex::overlay {

PanelBoxKeys::PanelBoxKeys(std::string_view positionKey) {
    const std::string p(positionKey);
    x = p + "_x";
    y = p + "_y";
    width = p + "_width";
    height = p + "_height";
    xNorm = p + "_x_norm";
    yNorm = p + "_y_norm";
    widthNorm = p + "_width_norm";
    heightNorm = p + "_height_norm";
}

// The pixel keys take the rectangle as it is, while the fractions are clamped. A box at x = -50 on
// a screen 1000 wide stores -50 in the pixel key and 0 in the fraction.
void persistRect(LayoutStore& store, const PanelBoxKeys& keys, const LayoutRect& rect, LayoutSize screen) {
    store.setNumber(keys.x, rect.x);
    store.setNumber(keys.y, rect.y);
    store.setNumber(keys.width, rect.width);
    store.setNumber(keys.height, rect.height);
    // Leaving here avoids a division by zero and keeps the fractions of an earlier write in the
    // store.
    if (!screen.positive()) {
        return;
    }
    store.setNumber(keys.xNorm, std::clamp(rect.x / screen.width, 0.0, 1.0));
    store.setNumber(keys.yNorm, std::clamp(rect.y / screen.height, 0.0, 1.0));
    store.setNumber(keys.widthNorm, std::clamp(rect.width / screen.width, 0.0, 1.0));
    store.setNumber(keys.heightNorm, std::clamp(rect.height / screen.height, 0.0, 1.0));
}

PanelBoxGeometry::PanelBoxGeometry(std::shared_ptr<LayoutStore> store, std::string_view positionKey,
                                   LayoutOffset defaultOffset, LayoutSize defaultSize)
    : store_(model::required(std::move(store), "PanelBoxGeometry", "the layout store"))
    , keys_(positionKey)
    , defaultOffset_(defaultOffset)
    , defaultSize_(defaultSize) {
    LayoutOffset position = defaultOffset_;
    const auto x = store_->number(keys_.x);
    const auto y = store_->number(keys_.y);
    // A position with only one stored coordinate is ignored as a whole, so a stored x is never
    // paired with the default y.
    if (x && y) {
        position = {*x, *y};
    }
    rect_ = {position.x, position.y, store_->number(keys_.width).value_or(defaultSize_.width),
             store_->number(keys_.height).value_or(defaultSize_.height)};
}

LayoutSize PanelBoxGeometry::minimumSize() const {
    return {defaultSize_.width / 2, defaultSize_.height / 2};
}

void PanelBoxGeometry::setDefaults(LayoutOffset defaultOffset, LayoutSize defaultSize) {
    defaultOffset_ = defaultOffset;
    defaultSize_ = defaultSize;
}

// screen_ follows every call, so step divides by the current size, but lastViewport_ moves only
// with a hydration. Small changes therefore add up: 1000, 1000.8, 1001.6 hydrates at the third
// call, since 1.6 is measured from 1000.
bool PanelBoxGeometry::screenSizeChanged(LayoutSize screen) {
    screen_ = screen;
    if (lastViewport_ && !differsByMoreThanOne(*lastViewport_, screen)) {
        return false;
    }
    lastViewport_ = screen;
    hydrateRectForViewport(screen);
    return true;
}

void PanelBoxGeometry::hydrateRectForViewport(LayoutSize screen) {
    if (!screen.positive()) {
        return;
    }
    const LayoutSize minimum = minimumSize();
    const auto xNorm = store_->number(keys_.xNorm);
    const auto yNorm = store_->number(keys_.yNorm);
    const auto widthNorm = store_->number(keys_.widthNorm);
    const auto heightNorm = store_->number(keys_.heightNorm);
    LayoutRect next;
    if (xNorm && yNorm && widthNorm && heightNorm) {
        // The size is settled before the position because the position's upper limit depends on
        // it. With a screen 1000 wide, a fraction of 0.3 gives a width of 300, and a left edge at
        // 0.9 is pulled from 900 back to 700.
        next.width = clampWithin(*widthNorm * screen.width, minimum.width, screen.width);
        next.height = clampWithin(*heightNorm * screen.height, minimum.height, screen.height);
        next.x = clampWithin(*xNorm * screen.width, 0.0, screen.width - next.width);
        next.y = clampWithin(*yNorm * screen.height, 0.0, screen.height - next.height);
    } else {
        next.width = clampWithin(rect_.width, minimum.width, screen.width);
        next.height = clampWithin(rect_.height, minimum.height, screen.height);
        next.x = clampWithin(rect_.x, 0.0, screen.width - next.width);
        next.y = clampWithin(rect_.y, 0.0, screen.height - next.height);
    }
    rect_ = next;
    // Writing the fitted rectangle back also gives a panel that had only pixel keys its fractions,
    // so its next hydration takes the first branch.
    persistRect(*store_, keys_, rect_, screen);
}

void PanelBoxGeometry::step(const LayoutRect& reported) {
    rect_ = reported;
    persistRect(*store_, keys_, rect_, screen_.value_or(LayoutSize{}));
}

LayoutRect movedRect(const LayoutRect& start, double dx, double dy) {
    return {start.x + dx, start.y + dy, start.width, start.height};
}

LayoutRect resizedFromHandle(const LayoutRect& start, BoxHandle handle, double dx, double dy,
                             LayoutSize minimum) {
    // The scale below divides by both sides, so a start without a positive size comes back
    // unchanged.
    if (!start.size().positive()) {
        return start;
    }
    // +1 where the handle's side grows with the pointer's travel, -1 where it shrinks.
    const double ex = handle == BoxHandle::bottomLeft ? -1.0 : 1.0;
    const double ey = handle == BoxHandle::topRight ? -1.0 : 1.0;
    const double w = start.width;
    const double h = start.height;
    // For a 400 by 300 box dragged 40 right and 30 down by its bottom-right handle this is 1 +
    // (16000 + 9000) / 250000 = 1.1, giving 440 by 330.
    double scale = 1.0 + (ex * dx * w + ey * dy * h) / (w * w + h * h);
    // The larger ratio wins so that neither side falls below its minimum: 400 by 300 with a
    // minimum of 200 by 100 stops at 0.5, which is 200 by 150. With a positive minimum it also
    // keeps the scale above 0 when the pointer passes the opposite corner.
    scale = std::max(scale, std::max(minimum.width / w, minimum.height / h));
    const double width = w * scale;
    const double height = h * scale;
    LayoutRect next{start.x, start.y, width, height};
    // The right edge is held: a width going from 400 to 440 moves x left by 40.
    if (handle == BoxHandle::bottomLeft) {
        next.x = start.x + w - width;
    }
    if (handle == BoxHandle::topRight) {
        next.y = start.y + h - height;
    }
    return next;
}

} // namespace halvex::overlay
