#pragma once

// The tyre colour rules and the looks of the tyre views, as pure functions
// (colours ARGB, lengths logical pixels):
//   - wear and temperature colours shared by the overlay, the insights and
//     the custom dashboards (tireWearColor, tireTempColor);
//   - the dashboard's one-tyre view, which has bands of its own
//     (tyreWidgetLook);
//   - the compound disc and the F1 badge's ring.

#include "app/live_views/argb.h"
#include "model/enums.h"

#include <cstdint>
#include <optional>

namespace halvex::app {

inline constexpr std::uint32_t kTireGreen = 0xFF00FF15;
inline constexpr std::uint32_t kTireAmber = 0xFFF5A40D;
inline constexpr std::uint32_t kTireOrange = 0xFFFF9800;
inline constexpr std::uint32_t kTireRed = 0xFFF9172B;
inline constexpr std::uint32_t kTireColdBlue = 0xFFA2D2FF;
inline constexpr std::uint32_t kTireWearYellow = 0xFFFDA601;
inline constexpr std::uint32_t kTireWearBrown = 0xFFBF540D;
inline constexpr std::uint32_t kTireTravelBlue = 0xFF1E90FF;
inline constexpr std::uint32_t kTireTrackGrey = 0xFF2E2A2A;
inline constexpr std::uint32_t kTireWhite = 0xFFFFFFFF;
inline constexpr std::uint32_t kCompoundSoft = 0xFFB3EC65;
inline constexpr std::uint32_t kCompoundMedium = 0xFFC293E9;
inline constexpr std::uint32_t kCompoundHard = 0xFFE5732E;

// Wear in percent (0 new, 100 worn), clamped to 0..100: green to 20, amber to
// 50, orange to 75, red above. NaN is red.
std::uint32_t tireWearColor(double wear);
// The wear colour at 30 % alpha.
std::uint32_t tireWearBackgroundColor(double wear);

// The temperature bands of a game, in the unit of the value tested.
struct TireTempThresholds {
    double coldBelow = 0.0;
    double greenUpTo = 0.0;
    double amberFrom = 0.0;
    double redFrom = 0.0;
};

// Forza games always test in Fahrenheit; the others in the unit the flag
// names.
TireTempThresholds tireTempThresholds(model::GameId game, bool fahrenheit);

// Red from the red threshold, amber from the amber one, cold blue below the
// cold one (and for NaN), green up to the green top, orange between the green
// top and amber. For the Forza games a Celsius value (flag false) is
// converted to Fahrenheit first.
std::uint32_t tireTempColor(model::GameId game, bool fahrenheit, double temperature);
std::uint32_t tireTempBackgroundColor(model::GameId game, bool fahrenheit, double temperature);

// --- The one-tyre view: an outline filled by the remaining tread, with a
// suspension-travel bar toward the car's centre.

struct TyreWidgetInput {
    double tireWear = 0.0; // percent
    bool isLeft = true;
    std::optional<double> tireTemp = std::nullopt;         // in the user's unit
    std::optional<double> suspensionTravel = std::nullopt; // fraction 0..1
    double scale = 1.0;
    bool isCelsius = false;
};

struct Box {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    bool operator==(const Box&) const = default;
};

struct TyreWidgetLook {
    double wear = 0.0;   // 0..100, NaN and infinities as 0
    double travel = 1.0; // 0..1; 1 when none was given
    std::uint32_t wearColor = kTireWhite;
    std::uint32_t fillColor = kTireWhite; // the temperature colour, else the wear colour
    std::uint32_t barColor = kTireWhite;  // travel blue when travel was given

    // In the row's own frame before it is fitted: outline 27 × 40, fill 24
    // wide, centred on the outline and standing on its bottom edge, gap 2,
    // bar track 7 × 30 centred on the row's height with its fill standing on
    // the track's bottom; all × scale.
    Box outline;
    Box fill;
    Box track;
    Box bar;
    double rowWidth = 0.0;
    double rowHeight = 0.0;

    // Borders and corners are not scaled.
    static constexpr double kOutlineBorder = 2.0;
    static constexpr double kOutlineRadius = 4.0;
    static constexpr double kFillRadius = 4.0;
    static constexpr double kBarRadius = 2.0;
    static constexpr double kBarBorder = 1.0;
};

// The view's colours: wear white below 50, wear yellow to 60, wear brown to 80,
// red from 80; temperature (in °F, converted when isCelsius) red from 240,
// amber from 227, green from 195, else cold blue (NaN too).
std::uint32_t tyreWidgetWearColor(double wear);
std::uint32_t tyreWidgetTempColor(double temperature, bool isCelsius);

TyreWidgetLook tyreWidgetLook(const TyreWidgetInput& input);

// The factor that centres the row in a box and scales it down to fit: never
// above 1, and 1 for a box that is not positive.
double tyreWidgetFit(const TyreWidgetLook& look, double boxWidth, double boxHeight);

// --- The compound disc and the F1 badge.

struct TireCompoundLook {
    char letter = 'S';
    std::uint32_t color = kCompoundSoft; // at half alpha when not active
};

TireCompoundLook tireCompoundLook(model::TireType tire, bool isActive);

// clamp(0.17 × size, 1, size / 2); for a size below 2 the bounds cross and the
// half of the size wins.
double f1TyreBadgeRingWidth(double size);

} // namespace halvex::app
