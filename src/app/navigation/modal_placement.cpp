/*
 * Computes a modal page's rectangle by insetting the window, scaling what is left and centring the
 * result.
 */
#include "app/navigation/modal_placement.h"

#include <algorithm>
#include <cmath>

namespace halvex::app {

ModalPlacement placeModal(QSizeF window, double widthFactor, std::optional<double> heightFactor) {
    const double shorter = std::min(window.width(), window.height());
    ModalPlacement placement;
    // std::min hides a NaN height behind a valid width; test both sides.
    const bool unknown = std::isnan(window.width()) || std::isnan(window.height());
    // When both sides are NaN the steps below still run, and the inset and page come out as NaN
    // too.
    placement.dialog = unknown || shorter >= 600;
    if (!placement.dialog) {
        return placement;
    }
    placement.inset = shorter * 0.1;
    placement.available = QSizeF(window.width() - 2 * placement.inset, window.height() - 2 * placement.inset);
    const double width = placement.available.width() * widthFactor;
    const double height =
        heightFactor ? placement.available.height() * *heightFactor : placement.available.height();
    // A 1000 x 800 window with a width factor of 0.5 has an inset of 80 and 840 x 640 available,
    // so the page is 420 x 640 at (290, 80).
    placement.page = QRectF(placement.inset + (placement.available.width() - width) / 2,
                            placement.inset + (placement.available.height() - height) / 2, width, height);
    return placement;
}

} // namespace halvex::app
