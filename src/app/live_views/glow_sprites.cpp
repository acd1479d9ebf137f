/*
 * Makes and keeps images of the glow around a rounded rectangle. The shape is drawn as an alpha
 * mask, blurred along rows and then along columns, and kept only where the shape isn't, tinted in
 * the look's colour. GlowSprites::draw finds the image by comparing the whole look and makes it on
 * first use. The image's border and the offset at drawing both come from glowMargin, so they have
 * to stay in agreement.
 */
#include "app/live_views/glow_sprites.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

namespace halvex::app {

namespace {

constexpr std::size_t kMaxLooks = 8;

// One pass of a separable Gaussian over an alpha plane of w × h, along rows
// (step 1) or columns (step w).
void blurPass(const std::vector<float>& in, std::vector<float>& out, int w, int h, bool rows,
              const std::vector<float>& kernel) {
    // Kernels have an odd length, 2 * radius + 1, with the centre weight in the middle; a single
    // weight gives radius 0 and a plain copy.
    const int radius = static_cast<int>(kernel.size() / 2);
    const int length = rows ? w : h;
    const int lines = rows ? h : w;
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < length; ++i) {
            float sum = 0.0F;
            for (int k = -radius; k <= radius; ++k) {
                const int j = i + k;
                // Samples beyond the plane count as zero, and the remaining weights aren't scaled
                // up to make good for them.
                if (j < 0 || j >= length) {
                    continue;
                }
                const int index = rows ? line * w + j : j * w + line;
                sum += in[static_cast<std::size_t>(index)] * kernel[static_cast<std::size_t>(k + radius)];
            }
            const int index = rows ? line * w + i : i * w + line;
            out[static_cast<std::size_t>(index)] = sum;
        }
    }
}

} // namespace

double glowMargin(const GlowLook& look) {
    // At three sigma a Gaussian has fallen to about 1% of its peak, so little is cut off. A sigma
    // of 2.5 gives 8; a negative one gives 0.
    return std::ceil(3.0 * std::max(look.sigma, 0.0));
}

QImage makeOuterGlow(const GlowLook& look) {
    const double dpr = look.devicePixelRatio > 0.0 ? look.devicePixelRatio : 1.0;
    const double margin = glowMargin(look);
    const QSizeF logical(look.shape.width() + 2 * margin, look.shape.height() + 2 * margin);
    // A shape 100 wide with a margin of 8 at ratio 1.5 needs 174 pixels. The minimum of 1 keeps
    // the image from being null for an empty shape.
    const int w = std::max(1, static_cast<int>(std::ceil(logical.width() * dpr)));
    const int h = std::max(1, static_cast<int>(std::ceil(logical.height() * dpr)));

    // The shape's coverage, antialiased, at device resolution.
    QImage mask(w, h, QImage::Format_Alpha8);
    mask.fill(0);
    {
        // The block ends the painter before the mask's bytes are read.
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.scale(dpr, dpr);
        painter.drawRoundedRect(QRectF(QPointF(margin, margin), look.shape), look.radius, look.radius);
    }

    // The blur works on device pixels: a sigma of 2.5 at ratio 2 becomes 5, with radius 15 and 31
    // weights.
    const double sigma = look.sigma * dpr;
    std::vector<float> kernel;
    if (sigma > 0.0) {
        const int radius = static_cast<int>(std::ceil(3.0 * sigma));
        kernel.resize(static_cast<std::size_t>(2 * radius + 1));
        float total = 0.0F;
        for (int k = -radius; k <= radius; ++k) {
            const auto value = static_cast<float>(std::exp(-(k * k) / (2.0 * sigma * sigma)));
            kernel[static_cast<std::size_t>(k + radius)] = value;
            total += value;
        }
        for (auto& value : kernel) {
            // With weights that add up to 1, the blur neither brightens nor dims an evenly covered
            // area.
            value /= total;
        }
    } else {
        kernel = {1.0F};
    }

    std::vector<float> plane(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        // Image rows may be padded, so each is fetched by its own pointer and packed into a plane
        // exactly w wide.
        const uchar* line = mask.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            plane[static_cast<std::size_t>(y * w + x)] = line[x] / 255.0F;
        }
    }
    std::vector<float> pass(plane.size());
    blurPass(plane, pass, w, h, true, kernel);
    std::vector<float> blurred(plane.size());
    blurPass(pass, blurred, w, h, false, kernel);

    // Outer: the blur where the shape is not, in the look's colour.
    const float strength = static_cast<float>((look.color >> 24) & 0xFF) / 255.0F;
    const auto red = static_cast<float>((look.color >> 16) & 0xFF);
    const auto green = static_cast<float>((look.color >> 8) & 0xFF);
    const auto blue = static_cast<float>(look.color & 0xFF);
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const auto i = static_cast<std::size_t>(y * w + x);
            // Full coverage gives 0, so nothing is painted under the shape. Outside it, a blur of
            // 0.4 at strength 0.5 gives 0.2.
            const float alpha = std::clamp(blurred[i] * (1.0F - plane[i]) * strength, 0.0F, 1.0F);
            // The format is premultiplied, so each colour channel is scaled by alpha too: at 0.2,
            // a red of 255 is stored as 51.
            line[x] = qRgba(
                static_cast<int>(std::lround(red * alpha)), static_cast<int>(std::lround(green * alpha)),
                static_cast<int>(std::lround(blue * alpha)), static_cast<int>(std::lround(alpha * 255.0F)));
        }
    }
    // Makes drawImage cover the logical size again: 174 pixels at ratio 1.5 take up 116.
    image.setDevicePixelRatio(dpr);
    return image;
}

void GlowSprites::draw(QPainter& painter, QPointF shapeTopLeft, const GlowLook& look) {
    auto entry =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.look == look; });
    if (entry == entries_.end()) {
        // A ninth look empties the whole list, which keeps it at eight images or fewer. Clearing
        // and appending invalidate iterators, so entry is set anew afterwards.
        if (entries_.size() >= kMaxLooks) {
            entries_.clear();
        }
        entries_.push_back({look, makeOuterGlow(look)});
        entry = entries_.end() - 1;
    }
    const double margin = glowMargin(look);
    // With a margin of 8, a shape at (50, 50) has its image placed at (42, 42), which puts the
    // clear middle exactly over the shape.
    painter.drawImage(shapeTopLeft - QPointF(margin, margin), entry->image);
}

} // namespace halvex::app
