/*
 * Finds the similarity that lays one closed line over another and builds a map holding both.
 * fitTrackMap drives the work: fitOutlineToLap resamples the two lines to equally many points and
 * tries each pairing of start, direction and mirror, outlineMatches accepts or refuses the result,
 * and fittedOutline redraws the outline from the fitted start. The fit treats points as complex
 * numbers, so turning and scaling are one multiplication and a mirror is a conjugate. OutlineFit
 * carries the result between the steps.
 */
#include "analysis/outline_fit.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

namespace halvex::analysis {

namespace {

using Complex = std::complex<double>;

Complex toComplex(Offset p) {
    return {p.dx, p.dy};
}

// Cumulative lengths along the closed line, the closing segment last.
std::vector<double> closedLengths(std::span<const Offset> points) {
    // Entry i is the length up to point i and the extra last entry is the whole loop: (0,0),
    // (3,0), (3,4) gives 0, 3, 7, 12.
    std::vector<double> lengths(points.size() + 1, 0.0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Offset next = points[(i + 1) % points.size()];
        lengths[i + 1] = lengths[i] + series::length(next - points[i]);
    }
    return lengths;
}

double diagonal(std::span<const Offset> points) {
    double minX = std::numeric_limits<double>::infinity();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;
    for (const auto& p : points) {
        minX = std::min(minX, p.dx);
        maxX = std::max(maxX, p.dx);
        minY = std::min(minY, p.dy);
        maxY = std::max(maxY, p.dy);
    }
    return std::hypot(maxX - minX, maxY - minY);
}

bool finitePoint(Offset p) {
    return std::isfinite(p.dx) && std::isfinite(p.dy);
}

} // namespace

// The order is fixed: mirror, then turn and scale, then move, as fitOutlineToLap derives its
// values for it. With scale 2, a rotation of π/2, a mirror and no translation, (0,1) becomes
// (0,-1) and then (2,0). std::polar needs a scale that is not negative, which the fit gets from
// std::abs.
Offset OutlineFit::apply(Offset outlinePoint) const {
    Complex a = toComplex(outlinePoint);
    if (mirrored) {
        a = std::conj(a);
    }
    const Complex b = std::polar(scale, rotation) * a + toComplex(translation);
    return {b.real(), b.imag()};
}

std::vector<Offset> resampleClosedLine(std::span<const Offset> input, std::size_t count, double startShare,
                                       bool reversed) {
    std::vector<Offset> points;
    points.reserve(input.size());
    for (const auto& p : input) {
        if (finitePoint(p) && (points.empty() || p != points.back())) {
            points.push_back(p);
        }
    }
    // closedLengths adds the closing segment itself, so a repeated first point at the end is
    // redundant.
    while (points.size() >= 2 && points.front() == points.back()) {
        points.pop_back();
    }
    std::vector<Offset> out;
    if (points.size() < 2 || count == 0) {
        return out;
    }
    const auto lengths = closedLengths(points);
    const double total = lengths.back();
    if (!(total > 0.0)) {
        return out;
    }
    out.reserve(count);
    // Subtracting the floor wraps any finite share into one lap: 1.25 becomes 0.25 and -0.25
    // becomes 0.75.
    const double start = std::isfinite(startShare) ? startShare - std::floor(startShare) : 0.0;
    const double step = total / static_cast<double>(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double along = static_cast<double>(i) * step;
        double at = start * total + (reversed ? -along : along);
        // fmod keeps the sign of its dividend, so a backwards walk needs the correction below:
        // with total 12 and step 3 the positions 0, -3, -6, -9 become 0, 9, 6, 3.
        at = std::fmod(at, total);
        if (at < 0.0) {
            at += total;
        }
        // Finds the first length beyond `at`; the segment is the one before it. With lengths 0, 3,
        // 7, 12 and at = 9 that is segment 2, and t = (9 - 7) / 5 = 0.4.
        const auto after = std::upper_bound(lengths.begin(), lengths.end(), at);
        std::size_t segment =
            after == lengths.begin() ? 0 : static_cast<std::size_t>(after - lengths.begin()) - 1;
        // Rounding can make `at` equal the total, which would select a segment past the closing
        // one and read beyond `lengths`.
        segment = std::min(segment, points.size() - 1);
        const double span = lengths[segment + 1] - lengths[segment];
        const double t = span > 0.0 ? (at - lengths[segment]) / span : 0.0;
        const Offset from = points[segment];
        const Offset to = points[(segment + 1) % points.size()];
        out.push_back(from + (to - from) * t);
    }
    return out;
}

std::optional<OutlineFit> fitOutlineToLap(std::span<const Offset> outline, std::span<const Offset> lap,
                                          std::size_t samples) {
    if (outline.size() < 3 || lap.size() < 3 || samples < 3) {
        return std::nullopt;
    }
    const auto a = resampleClosedLine(outline, samples);
    const auto b = resampleClosedLine(lap, samples);
    // A line without two distinct finite points or without length comes back empty and is caught
    // here.
    if (a.size() != samples || b.size() != samples) {
        return std::nullopt;
    }
    const std::size_t n = samples;
    std::vector<Complex> x(n);
    std::vector<Complex> y(n);
    Complex meanA;
    Complex meanB;
    for (std::size_t i = 0; i < n; ++i) {
        meanA += toComplex(a[i]);
        meanB += toComplex(b[i]);
    }
    meanA /= static_cast<double>(n);
    meanB /= static_cast<double>(n);
    double normA = 0.0;
    double normB = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        // Centring both lines takes the translation out of the search; it is worked out once the
        // best factor is known.
        x[i] = toComplex(a[i]) - meanA;
        y[i] = toComplex(b[i]) - meanB;
        normA += std::norm(x[i]);
        normB += std::norm(y[i]);
    }
    // normA is a divisor below, and a line whose samples all coincide has no shape to match.
    if (!(normA > 0.0) || !(normB > 0.0)) {
        return std::nullopt;
    }

    // For each mirror, direction and start: the best complex factor c of
    // y ≈ c · x' is Σ conj(x') y / Σ |x'|², leaving Σ|y|² − |Σ conj(x') y|² / Σ|x'|².
    double best = std::numeric_limits<double>::infinity();
    Complex bestFactor;
    bool bestMirror = false;
    bool bestReversed = false;
    std::size_t bestStart = 0;
    // The cost grows with the square of `samples`: 4 × 256 × 256, or 262,144 products, at the
    // default.
    for (const bool mirror : {false, true}) {
        for (const bool reversed : {false, true}) {
            for (std::size_t k = 0; k < n; ++k) {
                Complex z;
                for (std::size_t i = 0; i < n; ++i) {
                    // The outline sample paired with lap sample i. For n = 8 and k = 2 it runs 2,
                    // 3, 4 forwards and 2, 1, 0, 7 backwards; adding n before subtracting i keeps
                    // the unsigned value from wrapping.
                    const std::size_t j = reversed ? (k + n - i) % n : (k + i) % n;
                    const Complex xi = mirror ? std::conj(x[j]) : x[j];
                    z += std::conj(xi) * y[i];
                }
                const double residual = normB - std::norm(z) / normA;
                // Strictly less, so on equal residuals the earlier candidate stays: unmirrored
                // before mirrored, forwards before reversed, then the lowest start.
                if (residual < best) {
                    best = residual;
                    bestFactor = z / normA;
                    bestMirror = mirror;
                    bestReversed = reversed;
                    bestStart = k;
                }
            }
        }
    }

    OutlineFit fit;
    fit.scale = std::abs(bestFactor);
    fit.rotation = std::arg(bestFactor);
    fit.mirrored = bestMirror;
    fit.reversed = bestReversed;
    // Samples are evenly spaced from the outline's first point, so an index converts directly: 64
    // of 256 is 0.25.
    fit.startShare = static_cast<double>(bestStart) / static_cast<double>(n);
    const Complex mirroredMean = bestMirror ? std::conj(meanA) : meanA;
    // Sends the outline's mean onto the lap's. The mean needs the same mirror as the points, and
    // the conjugate of a mean is the mean of the conjugates.
    const Complex t = meanB - bestFactor * mirroredMean;
    fit.translation = {t.real(), t.imag()};
    // Rounding can push a near-perfect residual slightly below 0, and its square root would be
    // NaN.
    const double rms = std::sqrt(std::max(best, 0.0) / static_cast<double>(n));
    std::vector<Offset> fitted;
    fitted.reserve(n);
    for (const auto& p : a) {
        fitted.push_back(fit.apply(p));
    }
    // Measured after the fit, so it shares the lap's units with rms: 12 over a diagonal of 1000
    // gives 0.012.
    const double size = diagonal(fitted);
    fit.residualShare = size > 0.0 ? rms / size : std::numeric_limits<double>::infinity();
    return fit;
}

bool outlineMatches(const OutlineFit& fit) {
    return std::isfinite(fit.residualShare) && fit.residualShare <= kOutlineFitTolerance;
}

std::vector<Offset> fittedOutline(std::span<const Offset> outline, const OutlineFit& fit, std::size_t count) {
    // startShare and reversed take effect here, in the resampling; apply does not use them. The
    // default count of 0 yields as many points as the outline has.
    auto points = resampleClosedLine(outline, std::max(count, outline.size()), fit.startShare, fit.reversed);
    for (auto& p : points) {
        p = fit.apply(p);
    }
    return points;
}

} // namespace halvex::analysis

namespace halvex::analysis {

std::optional<FittedTrackMap> fitTrackMap(std::span<const Offset> outline, std::span<const Offset> positions,
                                          bool mirror) {
    const auto fit = fitOutlineToLap(outline, positions);
    if (!fit || !outlineMatches(*fit)) {
        return std::nullopt;
    }
    FittedTrackMap map;
    map.fit = *fit;
    auto fitted = fittedOutline(outline, *fit);
    // One box for both lines: scale them together, then split them again.
    std::vector<Offset> both(fitted.begin(), fitted.end());
    // The outline goes first; the split below relies on generateTrackMap returning one point per
    // input in the same order.
    both.insert(both.end(), positions.begin(), positions.end());
    double minX = both.front().dx;
    double maxX = minX;
    double minY = both.front().dy;
    double maxY = minY;
    for (const auto& p : both) {
        minX = std::min(minX, p.dx);
        maxX = std::max(maxX, p.dx);
        minY = std::min(minY, p.dy);
        maxY = std::max(maxY, p.dy);
    }
    // The unit square stretches each axis separately, so drawing true proportions needs this
    // ratio: a box 300 by 200 gives 1.5. A box without height would divide by zero.
    map.aspectRatio = maxY > minY ? (maxX - minX) / (maxY - minY) : 1.0;
    auto unit = series::generateTrackMap(both);
    map.outline.assign(unit.begin(), unit.begin() + static_cast<std::ptrdiff_t>(fitted.size()));
    map.lapLine.assign(unit.begin() + static_cast<std::ptrdiff_t>(fitted.size()), unit.end());
    // Flips both lines about x = 0.5 so they stay overlaid. This concerns the display alone:
    // map.fit is left as computed and does not include it.
    if (mirror) {
        for (auto* line : {&map.outline, &map.lapLine}) {
            if (line->size() >= 2) {
                for (auto& p : *line) {
                    p.dx = 1.0 - p.dx;
                }
            }
        }
    }
    return map;
}

} // namespace halvex::analysis
