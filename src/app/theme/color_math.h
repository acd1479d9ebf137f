#pragma once

// Colour rules shared by the theme and the widgets. A colour "at opacity x"
// keeps its red, green and blue and takes the alpha round(x × 255), with x
// clamped to 0..1: 0.1 gives 26 (0x1A), 0.6 gives 153.

#include <QColor>

namespace halvex::app {

int opacityToAlpha(double opacity);

QColor withOpacity(QColor color, double opacity);

// From a 32-bit ARGB value, as the colour tables write them.
QColor argb(unsigned int value);

} // namespace halvex::app
