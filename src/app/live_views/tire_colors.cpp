/*
 * Turns tyre readings into ARGB colours and lays out the one-tyre view as rectangles. The colour
 * functions test their thresholds in order and the first match wins, so the order of the tests is
 * part of the rule and also decides where NaN lands. tyreWidgetLook cleans its input first, picks
 * colours from the cleaned wear and then derives the boxes. tyreWidgetFit takes that finished look
 * and turns its row size into a scale factor. Nothing here keeps state between calls.
 */
#include "app/live_views/tire_colors.h"

#include <algorithm>
#include <cmath>

namespace halvex::app {

std::uint32_t tireWearColor(double wear) {
    const double w = std::clamp(wear, 0.0, 100.0); // NaN stays NaN and fails every test below
    if (w <= 20.0) {
        return kTireGreen;
    }
    if (w <= 50.0) {
        return kTireAmber;
    }
    if (w <= 75.0) {
        return kTireOrange;
    }
    return kTireRed;
}

std::uint32_t tireWearBackgroundColor(double wear) {
    return withAlpha(tireWearColor(wear), 0.3);
}

namespace {

bool isForza(model::GameId game) {
    return game == model::GameId::forzaMotorsport || game == model::GameId::forzaHorizon5;
}

double toFahrenheit(double celsius) {
    return celsius * 9.0 / 5.0 + 32.0;
}

} // namespace

TireTempThresholds tireTempThresholds(model::GameId game, bool fahrenheit) {
    if (isForza(game)) {
        // These bands are in Fahrenheit whatever the flag says; tireTempColor converts Celsius
        // values to match.
        return {195.0, 221.0, 227.0, 240.0};
    }
    if (game == model::GameId::f125) {
        return fahrenheit ? TireTempThresholds{185.0, 221.0, 230.0, 248.0}
                          : TireTempThresholds{85.0, 105.0, 110.0, 120.0};
    }
    return fahrenheit ? TireTempThresholds{167.0, 212.0, 221.0, 239.0}
                      : TireTempThresholds{75.0, 100.0, 105.0, 115.0};
}

std::uint32_t tireTempColor(model::GameId game, bool fahrenheit, double temperature) {
    // This test must agree with the one in tireTempThresholds, or value and bands would be in
    // different units. For a Forza game 100 °C becomes 212 °F, which is green (195 to 221).
    const double t = isForza(game) && !fahrenheit ? toFahrenheit(temperature) : temperature;
    const auto bands = tireTempThresholds(game, fahrenheit);
    if (t >= bands.redFrom) {
        return kTireRed;
    }
    if (t >= bands.amberFrom) {
        return kTireAmber;
    }
    // The negated test catches NaN, which has failed both tests above and would otherwise fall
    // through to orange.
    if (!(t >= bands.coldBelow)) {
        return kTireColdBlue;
    }
    if (t <= bands.greenUpTo) {
        return kTireGreen;
    }
    return kTireOrange;
}

std::uint32_t tireTempBackgroundColor(model::GameId game, bool fahrenheit, double temperature) {
    return withAlpha(tireTempColor(game, fahrenheit, temperature), 0.3);
}

std::uint32_t tyreWidgetWearColor(double wear) {
    if (wear >= 80.0) {
        return kTireRed;
    }
    if (wear >= 60.0) {
        return kTireWearBrown;
    }
    if (wear >= 50.0) {
        return kTireWearYellow;
    }
    return kTireWhite;
}

std::uint32_t tyreWidgetTempColor(double temperature, bool isCelsius) {
    // 90 °C becomes 194 °F and is still cold blue; 91 °C becomes 195.8 °F and is green.
    const double f = isCelsius ? toFahrenheit(temperature) : temperature;
    if (f >= 240.0) {
        return kTireRed;
    }
    if (f >= 227.0) {
        return kTireAmber;
    }
    if (f >= 195.0) {
        return kTireGreen;
    }
    return kTireColdBlue;
}

namespace {

// std::clamp hands NaN back unchanged, so values pass through here before they are clamped.
// Infinite wear therefore counts as 0, not as 100.
double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

TyreWidgetLook tyreWidgetLook(const TyreWidgetInput& input) {
    TyreWidgetLook look;
    look.wear = std::clamp(finiteOrZero(input.tireWear), 0.0, 100.0);
    look.travel = input.suspensionTravel ? std::clamp(finiteOrZero(*input.suspensionTravel), 0.0, 1.0) : 1.0;
    look.wearColor = tyreWidgetWearColor(look.wear);
    look.fillColor = input.tireTemp ? tyreWidgetTempColor(*input.tireTemp, input.isCelsius) : look.wearColor;
    look.barColor = input.suspensionTravel ? kTireTravelBlue : look.fillColor;

    // An unusable scale becomes 0, which collapses the boxes to no size; tyreWidgetFit then
    // answers 1 instead of dividing by 0.
    const double s = std::isfinite(input.scale) && input.scale > 0.0 ? input.scale : 0.0;
    const double tyreWidth = 27.0 * s;
    const double tyreHeight = 40.0 * s;
    const double gap = 2.0 * s;
    const double barWidth = 7.0 * s;
    const double barHeight = 30.0 * s;
    look.rowWidth = tyreWidth + gap + barWidth;
    look.rowHeight = tyreHeight;

    // At scale 1 the row is 36 wide: a left tyre stands at 0 with its bar at 29, a right tyre at 9
    // with its bar at 0.
    const double tyreX = input.isLeft ? 0.0 : barWidth + gap;
    const double barX = input.isLeft ? tyreWidth + gap : 0.0;
    look.outline = {tyreX, 0.0, tyreWidth, tyreHeight};
    // The fill shrinks from the top as the tyre wears: at scale 1, wear 25 gives a height of 30
    // starting at y 10.
    const double fillHeight = (100.0 - look.wear) / 100.0 * tyreHeight;
    look.fill = {tyreX + (tyreWidth - 24.0 * s) / 2.0, tyreHeight - fillHeight, 24.0 * s, fillHeight};
    look.track = {barX, (tyreHeight - barHeight) / 2.0, barWidth, barHeight};
    const double barFill = barHeight * look.travel;
    look.bar = {barX, look.track.y + barHeight - barFill, barWidth, barFill};
    return look;
}

double tyreWidgetFit(const TyreWidgetLook& look, double boxWidth, double boxHeight) {
    // The negated comparisons also catch NaN sizes.
    if (!(boxWidth > 0.0) || !(boxHeight > 0.0) || !(look.rowWidth > 0.0) || !(look.rowHeight > 0.0)) {
        return 1.0;
    }
    return std::min({1.0, boxWidth / look.rowWidth, boxHeight / look.rowHeight});
}

TireCompoundLook tireCompoundLook(model::TireType tire, bool isActive) {
    TireCompoundLook look;
    // A value outside these cases keeps the default look, S in the soft colour.
    switch (tire) {
    case model::TireType::Soft:
    case model::TireType::OneStintSoft:
        look = {'S', kCompoundSoft};
        break;
    case model::TireType::Medium:
    case model::TireType::OneStintMedium:
        look = {'M', kCompoundMedium};
        break;
    case model::TireType::Hard:
    case model::TireType::OneStintHard:
        look = {'H', kCompoundHard};
        break;
    }
    if (!isActive) {
        look.color = withAlpha(look.color, 0.5);
    }
    return look;
}

double f1TyreBadgeRingWidth(double size) {
    // Where 1 > size / 2 the bounds cross; the half of the size keeps the ring
    // inside the badge.
    return std::max(0.0, std::min(std::max(0.17 * size, 1.0), size / 2.0));
}

} // namespace halvex::app
