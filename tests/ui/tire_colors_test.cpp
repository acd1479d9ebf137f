/*
 * Fixes the tyre display's rules at their edges: wear and temperature to colour, the geometry and
 * colours of the tyre drawing, and the compound and badge looks. Most tests call pure functions
 * with a table of inputs and exact results, including NaN, infinity and values out of range. The
 * last link is TyreWidget, whose setters fill an input that tyreWidgetLook turns into boxes and
 * colours; one test paints it into an image and reads the pixels back.
 */
#include "app/live_views/tire_colors.h"
#include "app/live_views/tyre_widget.h"

#include <limits>
#include <optional>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using model::GameId;
using model::TireType;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct WearCase {
    double wear;
    std::uint32_t color;
};

// A band includes its upper edge: 20.0 is still green and 20.01 is amber, 75.0 is still orange and
// 75.01 is red. Wear outside 0 to 100 takes the nearest end's colour, and NaN counts as fully
// worn.
TEST(TireColors, WearBands) {
    const WearCase cases[] = {
        {20.0, kTireGreen}, {20.01, kTireAmber}, {50.0, kTireAmber}, {50.5, kTireOrange}, {75.0, kTireOrange},
        {75.01, kTireRed},  {-10.0, kTireGreen}, {150.0, kTireRed},  {kNaN, kTireRed},    {0.0, kTireGreen},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tireWearColor(c.wear), c.color) << c.wear;
    }
    // Wear 60 falls in the orange band. The background keeps that colour and replaces its alpha
    // byte with 77, about 30 % of 255.
    EXPECT_EQ(tireWearBackgroundColor(60.0), (kTireOrange & 0x00FFFFFFu) | (77u << 24));
}

// The threshold table as the rules give it: cold below, green up to, amber
// from, red from.
struct ThresholdRow {
    GameId game;
    bool fahrenheit;
    TireTempThresholds bands;
};

// The °F rows of the first three games are their °C rows converted exactly, such as 75 °C to 167
// °F and 120 °C to 248 °F. The Forza rows hold the same °F numbers under either flag.
TEST(TireColors, TemperatureThresholdTable) {
    const ThresholdRow table[] = {
        {GameId::projectMotorRacing, false, {75, 100, 105, 115}},
        {GameId::lmu, false, {75, 100, 105, 115}},
        {GameId::projectMotorRacing, true, {167, 212, 221, 239}},
        {GameId::lmu, true, {167, 212, 221, 239}},
        {GameId::f125, false, {85, 105, 110, 120}},
        {GameId::f125, true, {185, 221, 230, 248}},
        {GameId::forzaMotorsport, true, {195, 221, 227, 240}},
        {GameId::forzaHorizon5, true, {195, 221, 227, 240}},
        {GameId::forzaMotorsport, false, {195, 221, 227, 240}},
        {GameId::forzaHorizon5, false, {195, 221, 227, 240}},
    };
    for (const auto& row : table) {
        const auto bands = tireTempThresholds(row.game, row.fahrenheit);
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.game) << " fahrenheit " << row.fahrenheit);
        EXPECT_EQ(bands.coldBelow, row.bands.coldBelow);
        EXPECT_EQ(bands.greenUpTo, row.bands.greenUpTo);
        EXPECT_EQ(bands.amberFrom, row.bands.amberFrom);
        EXPECT_EQ(bands.redFrom, row.bands.redFrom);
        // With the flag false these games' edges are in °F but the temperature passed is in °C, so
        // the checks below would mix units: 195 would be converted to 383 °F and come out red
        // instead of green.
        if (row.game == GameId::forzaMotorsport || row.game == GameId::forzaHorizon5) {
            continue; // tested in °F below, whatever the flag
        }
        // Each band's edges in the row's own unit.
        const auto& b = row.bands;
        EXPECT_EQ(tireTempColor(row.game, row.fahrenheit, b.coldBelow - 0.1), kTireColdBlue);
        EXPECT_EQ(tireTempColor(row.game, row.fahrenheit, b.coldBelow), kTireGreen);
        EXPECT_EQ(tireTempColor(row.game, row.fahrenheit, b.greenUpTo), kTireGreen);
        // The gap between the end of green and the start of amber is orange, so the colours run
        // blue, green, orange, amber, red as the tyre heats up.
        EXPECT_EQ(tireTempColor(row.game, row.fahrenheit, b.greenUpTo + 0.1), kTireOrange);
        EXPECT_EQ(tireTempColor(row.game, row.fahrenheit, b.amberFrom), kTireAmber);
        EXPECT_EQ(tireTempColor(row.game, row.fahrenheit, b.redFrom), kTireRed);
        // NaN reads as cold here, the opposite end from wear, where it reads as worn out.
        EXPECT_EQ(tireTempColor(row.game, row.fahrenheit, kNaN), kTireColdBlue);
    }
}

struct TempCase {
    GameId game;
    bool fahrenheit;
    double temperature;
    std::uint32_t color;
};

// Covers values inside the bands as well as on their edges, and the unit conversion. For lmu in
// °F, 220 lies between 212 and 221 and is orange, while 221 is already amber.
TEST(TireColors, TemperatureBandsByGame) {
    const TempCase cases[] = {
        {GameId::f125, false, 84.9, kTireColdBlue},
        {GameId::f125, false, 85.0, kTireGreen},
        {GameId::f125, false, 105.0, kTireGreen},
        {GameId::f125, false, 107.0, kTireOrange},
        {GameId::f125, false, 110.0, kTireAmber},
        {GameId::f125, false, 120.0, kTireRed},
        // Forza tests in °F: a Celsius value is converted first.
        {GameId::forzaHorizon5, false, 100.0, kTireGreen}, // 212 °F
        {GameId::forzaHorizon5, false, 110.0, kTireAmber}, // 230 °F
        {GameId::forzaMotorsport, true, 194.0, kTireColdBlue},
        {GameId::forzaMotorsport, true, 224.0, kTireOrange},
        {GameId::lmu, true, 220.0, kTireOrange},
        {GameId::lmu, true, 221.0, kTireAmber},
        {GameId::lmu, false, 116.0, kTireRed},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tireTempColor(c.game, c.fahrenheit, c.temperature), c.color)
            << static_cast<int>(c.game) << " " << c.temperature;
    }
    EXPECT_EQ(tireTempBackgroundColor(GameId::f125, false, 120.0), (kTireRed & 0x00FFFFFFu) | (77u << 24));
}

struct TyreCase {
    const char* name;
    TyreWidgetInput input;
    double fillHeight;
    // The expected wearColor, which the tyre's outline is drawn in. It stays white when only a
    // temperature is given.
    std::uint32_t outline;
    std::uint32_t fill;
    double barHeight;
    std::uint32_t bar;
};

// The fill's height is the tread left, 40 × (1 − wear / 100): wear 85 leaves 6 and wear 130 is
// held at 0. A temperature recolours the fill and the bar but not the outline. The bar is 30 ×
// travel with travel held to 0..1, so 1.4 gives 30 and 0.5 gives 15; without a travel it is full
// and takes the fill's colour. Temperatures are °F unless isCelsius is set: 90 °C is 194 °F and
// cold, 91 °C is 195.8 °F and green.
TEST(TyreWidgetLook, FillOutlineAndBar) {
    const TyreCase cases[] = {
        {"new tyre", {.tireWear = 0.0}, 40.0, kTireWhite, kTireWhite, 30.0, kTireWhite},
        {"worn tyre", {.tireWear = 85.0}, 6.0, kTireRed, kTireRed, 30.0, kTireRed},
        {"yellow band", {.tireWear = 55.0}, 18.0, kTireWearYellow, kTireWearYellow, 30.0, kTireWearYellow},
        {"brown band", {.tireWear = 60.0}, 16.0, kTireWearBrown, kTireWearBrown, 30.0, kTireWearBrown},
        {"wear not a number", {.tireWear = kNaN}, 40.0, kTireWhite, kTireWhite, 30.0, kTireWhite},
        {"wear infinite", {.tireWear = kInf}, 40.0, kTireWhite, kTireWhite, 30.0, kTireWhite},
        {"wear beyond 100", {.tireWear = 130.0}, 0.0, kTireRed, kTireRed, 30.0, kTireRed},
        {"cold in celsius",
         {.tireTemp = 90.0, .isCelsius = true},
         40.0,
         kTireWhite,
         kTireColdBlue,
         30.0,
         kTireColdBlue},
        {"green in celsius",
         {.tireTemp = 91.0, .isCelsius = true},
         40.0,
         kTireWhite,
         kTireGreen,
         30.0,
         kTireGreen},
        {"amber in fahrenheit", {.tireTemp = 227.0}, 40.0, kTireWhite, kTireAmber, 30.0, kTireAmber},
        {"red in fahrenheit", {.tireTemp = 240.0}, 40.0, kTireWhite, kTireRed, 30.0, kTireRed},
        {"temperature not a number",
         {.tireTemp = kNaN},
         40.0,
         kTireWhite,
         kTireColdBlue,
         30.0,
         kTireColdBlue},
        {"travel beyond 1", {.suspensionTravel = 1.4}, 40.0, kTireWhite, kTireWhite, 30.0, kTireTravelBlue},
        {"travel below 0", {.suspensionTravel = -0.2}, 40.0, kTireWhite, kTireWhite, 0.0, kTireTravelBlue},
        {"travel half", {.suspensionTravel = 0.5}, 40.0, kTireWhite, kTireWhite, 15.0, kTireTravelBlue},
        {"travel not a number",
         {.suspensionTravel = kNaN},
         40.0,
         kTireWhite,
         kTireWhite,
         0.0,
         kTireTravelBlue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto look = tyreWidgetLook(c.input);
        EXPECT_DOUBLE_EQ(look.fill.height, c.fillHeight);
        // The fill ends where the outline ends, so it shrinks from the top. At wear 85 it is 6
        // high and starts 34 below the outline's top.
        EXPECT_DOUBLE_EQ(look.fill.y + look.fill.height, look.outline.y + look.outline.height);
        EXPECT_EQ(look.wearColor, c.outline);
        EXPECT_EQ(look.fillColor, c.fill);
        EXPECT_DOUBLE_EQ(look.bar.height, c.barHeight);
        // The bar likewise rises from the bottom of its track.
        EXPECT_DOUBLE_EQ(look.bar.y + look.bar.height, look.track.y + look.track.height);
        EXPECT_EQ(look.barColor, c.bar);
    }
}

// At scale 1 the row is a 27 wide tyre, a gap of 2 and a 7 wide track, 36 in all. A left tyre has
// the track after it and a right tyre before it, which moves the right outline to x = 9. Scale 2
// doubles every length, so the left track starts at 54 + 4 = 58.
TEST(TyreWidgetLook, BarSitsTowardTheCarsCentreAndScales) {
    const auto left = tyreWidgetLook({.isLeft = true, .scale = 2.0});
    EXPECT_EQ(left.outline, (Box{0, 0, 54, 80}));
    EXPECT_EQ(left.track, (Box{58, 10, 14, 60}));
    EXPECT_EQ(left.fill, (Box{3, 0, 48, 80}));
    EXPECT_DOUBLE_EQ(left.rowWidth, 72.0);

    const auto right = tyreWidgetLook({.isLeft = false, .scale = 1.0});
    EXPECT_EQ(right.track, (Box{0, 5, 7, 30}));
    EXPECT_EQ(right.outline, (Box{9, 0, 27, 40}));
}

// The factor is the smaller of width / 36 and height / 40, and at most 1: 18 wide gives 0.5 and 10
// high gives 0.25. A width of 0 gives 1, not 0.
TEST(TyreWidgetLook, FitsDownNeverUp) {
    const auto look = tyreWidgetLook({.scale = 1.0}); // 36 × 40
    EXPECT_DOUBLE_EQ(tyreWidgetFit(look, 360.0, 400.0), 1.0);
    EXPECT_DOUBLE_EQ(tyreWidgetFit(look, 18.0, 400.0), 0.5);
    EXPECT_DOUBLE_EQ(tyreWidgetFit(look, 360.0, 10.0), 0.25);
    EXPECT_DOUBLE_EQ(tyreWidgetFit(look, 0.0, 10.0), 1.0);
}

TEST(TyreWidget, PaintsTheFillFromTheBottom) {
    TyreWidget tyre;
    tyre.setTireWear(85.0);
    tyre.setSuspensionTravel(QVariant());
    EXPECT_DOUBLE_EQ(tyre.implicitWidth(), 36.0);
    EXPECT_DOUBLE_EQ(tyre.implicitHeight(), 40.0);
    // The item is in no window or layout, so the test gives it a size before calling paint
    // directly.
    tyre.setSize(QSizeF(36, 40));
    QImage image(36, 40, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Clearing it lets an alpha of 0 mean that nothing was
    // painted there.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    tyre.paint(&painter);
    painter.end();
    // Fill 6 px high at the bottom, in red; the top of the tyre is empty inside
    // its red outline.
    EXPECT_EQ(image.pixel(13, 37), QColor::fromRgba(kTireRed).rgba());
    // At wear 85 the fill covers y from 34 to 40, so row 20 lies above it.
    EXPECT_EQ(qAlpha(image.pixel(13, 20)), 0);
    EXPECT_EQ(image.pixel(0, 20), QColor::fromRgba(kTireRed).rgba());
    // No travel given: the bar is full, in the tyre colour.
    EXPECT_EQ(image.pixel(32, 20), QColor::fromRgba(kTireRed).rgba());
}

// The setters take a QVariant so that a QML binding can withdraw a value: undefined arrives as an
// invalid variant and null as one holding nullptr. Both must leave the optional empty, because a 0
// would be drawn as a real reading.
TEST(TyreWidget, OptionalInputsReadUndefinedAsNotGiven) {
    TyreWidget tyre;
    tyre.setTireTemp(90);
    tyre.setIsCelsius(true);
    EXPECT_EQ(tyre.input().tireTemp, std::optional<double>(90.0));
    EXPECT_EQ(tyreWidgetLook(tyre.input()).fillColor, kTireColdBlue);
    tyre.setTireTemp(QVariant());
    EXPECT_FALSE(tyre.input().tireTemp.has_value());
    tyre.setSuspensionTravel(QVariant::fromValue(nullptr));
    EXPECT_FALSE(tyre.input().suspensionTravel.has_value());
}

struct CompoundCase {
    TireType tire;
    char letter;
    std::uint32_t color;
};

// The one-stint variants share the letter and colour of their plain compound. The second argument
// chooses between the full colour and the same colour at alpha 128, about half.
TEST(TireCompound, LetterAndColourByCompound) {
    const CompoundCase cases[] = {
        {TireType::Soft, 'S', kCompoundSoft},     {TireType::OneStintSoft, 'S', kCompoundSoft},
        {TireType::Medium, 'M', kCompoundMedium}, {TireType::OneStintMedium, 'M', kCompoundMedium},
        {TireType::Hard, 'H', kCompoundHard},     {TireType::OneStintHard, 'H', kCompoundHard},
    };
    for (const auto& c : cases) {
        const auto look = tireCompoundLook(c.tire, true);
        EXPECT_EQ(look.letter, c.letter);
        EXPECT_EQ(look.color, c.color);
    }
    EXPECT_EQ(tireCompoundLook(TireType::OneStintMedium, false).color,
              (kCompoundMedium & 0x00FFFFFFu) | (128u << 24));
}

// The ring is 0.17 of the size, at least 1 and at most half the size. Below size 2 these limits
// cross and the upper one wins, so size 1 gives 0.5 and size 0 gives no ring.
TEST(F1TyreBadge, RingWidthBounds) {
    EXPECT_DOUBLE_EQ(f1TyreBadgeRingWidth(4.0), 1.0); // 0.68 raised to the minimum
    EXPECT_DOUBLE_EQ(f1TyreBadgeRingWidth(2.0), 1.0);
    EXPECT_DOUBLE_EQ(f1TyreBadgeRingWidth(24.0), 0.17 * 24.0);
    EXPECT_DOUBLE_EQ(f1TyreBadgeRingWidth(1.0), 0.5); // bounds crossed: half the size
    EXPECT_DOUBLE_EQ(f1TyreBadgeRingWidth(0.0), 0.0);
}

} // namespace
} // namespace halvex::app
