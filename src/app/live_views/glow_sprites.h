#pragma once

// Outer glows for the shift lights: the blur of a rounded rectangle outside
// the rectangle only, in one colour. QPainter has no blur, so each glow is a
// small image, made once per look and drawn again at every paint.

#include <cstdint>
#include <vector>

#include <QImage>
#include <QPointF>
#include <QSizeF>

class QPainter;

namespace halvex::app {

struct GlowLook {
    QSizeF shape; // logical pixels
    double radius = 0.0;
    double sigma = 0.0; // logical pixels
    double devicePixelRatio = 1.0;
    std::uint32_t color = 0; // ARGB; its alpha is the glow's strength

    bool operator==(const GlowLook&) const = default;
};

// The glow image of a look; its top-left corner lies `margin(look)` logical
// pixels up and left of the shape's.
QImage makeOuterGlow(const GlowLook& look);
double glowMargin(const GlowLook& look);

// The glows a painter draws, kept while their looks stay the same. A painter
// draws a handful of looks (one per colour); more than that drops them all.
class GlowSprites {
public:
    // Draws the glow of `look` around the shape whose top-left is `shapeTopLeft`.
    void draw(QPainter& painter, QPointF shapeTopLeft, const GlowLook& look);

private:
    struct Entry {
        GlowLook look;
        QImage image;
    };
    std::vector<Entry> entries_;
};

} // namespace halvex::app
