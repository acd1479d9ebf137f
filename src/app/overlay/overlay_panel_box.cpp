/*
 * Turns pointer travel into panel rectangles. beginStep saves the geometry's current rectangle;
 * dragBy and resizeBy each compute a new one from that saved start, not from the last result, and
 * pass it to step, which stores and announces it. The travel must therefore be the total since
 * beginStep, which has to run before each new gesture.
 */
#include "app/overlay/overlay_panel_box.h"

#include "model/required.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace halvex::app {

namespace {

OverlayPanelContent& requiredContent(OverlayPanelContent* content) {
    return model::required(content, "OverlayPanelBox", "its panel's content");
}

} // namespace

// Members initialise in declaration order: content_ is set before identity_ and geometry_ read the
// panel through it, and geometry_ exists before stepStart_ copies its rectangle.
OverlayPanelBox::OverlayPanelBox(Dependencies d, QObject* parent)
    : QObject(parent)
    , content_(&requiredContent(d.content))
    , identity_(QString::fromUtf8(content_->panel().keyPrefix.data(),
                                  static_cast<qsizetype>(content_->panel().keyPrefix.size())) +
                QLatin1Char('-') + QString::number(d.revision))
    , geometry_(std::move(d.store), content_->panel().positionKey, d.defaults.offset(), d.defaults.size())
    , stepStart_(geometry_.rect())
    , switchedOn_(d.switchedOn)
    , onVisibilityChanged_(std::move(d.onVisibilityChanged)) {}

// The smaller ratio wins, so both sides fit: a 200 x 100 design in a 300 x 120 box gives min(1.5,
// 1.2) = 1.2. The negated tests also turn away a NaN design size.
double OverlayPanelBox::contentScale() const {
    const double designWidth = content_->designWidth();
    const double designHeight = content_->designHeight();
    if (!(designWidth > 0.0) || !(designHeight > 0.0)) {
        return 1.0;
    }
    return std::min(width() / designWidth, height() / designHeight);
}

void OverlayPanelBox::setScreen(overlay::LayoutSize screen) {
    if (geometry_.screenSizeChanged(screen)) {
        emit rectChanged();
    }
}

void OverlayPanelBox::setDefaults(const overlay::LayoutRect& defaults) {
    geometry_.setDefaults(defaults.offset(), defaults.size());
}

void OverlayPanelBox::setSwitchedOn(bool on) {
    if (switchedOn_ != on) {
        switchedOn_ = on;
        emit switchedOnChanged(on);
    }
}

void OverlayPanelBox::beginStep() {
    stepStart_ = geometry_.rect();
}

void OverlayPanelBox::dragBy(double dx, double dy) {
    step(overlay::movedRect(stepStart_, dx, dy));
}

void OverlayPanelBox::resizeBy(const QString& handle, double dx, double dy) {
    overlay::BoxHandle corner;
    if (handle == QLatin1String("bottomLeft")) {
        corner = overlay::BoxHandle::bottomLeft;
    } else if (handle == QLatin1String("bottomRight")) {
        corner = overlay::BoxHandle::bottomRight;
    } else if (handle == QLatin1String("topRight")) {
        corner = overlay::BoxHandle::topRight;
    } else {
        return;
    }
    step(overlay::resizedFromHandle(stepStart_, corner, dx, dy, geometry_.minimumSize()));
}

// One NaN or infinite value drops the whole step, so the geometry keeps its last rectangle.
void OverlayPanelBox::step(const overlay::LayoutRect& rect) {
    if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.width) ||
        !std::isfinite(rect.height)) {
        return;
    }
    geometry_.step(rect);
    emit rectChanged();
}

// Only asks; switchedOn_ changes in setSwitchedOn.
void OverlayPanelBox::toggleVisibility() {
    if (onVisibilityChanged_) {
        onVisibilityChanged_(!switchedOn_);
    }
}

} // namespace halvex::app
