#pragma once

// Where showModal puts a page. A window whose shorter side is at least 600
// (or not a number) gets a centred dialog: the page is inset by 10 % of the
// shorter side on every side, takes widthFactor of the width left and, with a
// height factor, that share of the height left (else all of it). A smaller
// window gets a bottom sheet, for which the factors do not apply.

#include <optional>

#include <QRectF>
#include <QSizeF>

namespace halvex::app {

struct ModalPlacement {
    bool dialog = false;
    double inset = 0.0;
    QSizeF available;
    // In window coordinates; empty for a bottom sheet.
    QRectF page;
};

ModalPlacement placeModal(QSizeF window, double widthFactor = 1.0, std::optional<double> heightFactor = {});

} // namespace halvex::app
