/*
 * Tests the rules that turn telemetry into what a dashboard face shows: layout scale, texts,
 * colours and alarms. The functions take plain values and return a text, a colour or a small
 * struct, so no window is needed. Missing or NaN input has a defined look for each card tested
 * with it. The sector tests share one fixture and change single fields of it, following the order
 * of lit, held and compared sectors.
 */
#include "dashboards/dashboard_face_rules.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace halvex::dashboards {
namespace {

using model::GameId;
namespace c = face_colors;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A window size with the layout and scale expected for it.
struct ScaleCase {
    double width;
    double height;
    bool wide;
    double scale;
};

class FaceScaleTable : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(FaceScaleTable, ScalesFromTheReferenceArea) {
    const auto& p = GetParam();
    const auto f = faceScale(p.width, p.height);
    EXPECT_EQ(f.wide, p.wide) << p.width << "x" << p.height;
    EXPECT_NEAR(f.scale, p.scale, 1e-4) << p.width << "x" << p.height;
}

// The normal rows fit the smaller of area / 640000 and height / 500: 1024 × 700 gives 1.12 from
// its area, and 1920 × 1080 gives 2.16 from its height. By that measure 640 × 360 would be 0.36,
// but it is held at 0.58. A window is wide when its sides exceed 1.85 : 1, as 2560 × 1080 does
// with 2.37.
INSTANTIATE_TEST_SUITE_P(
    Windows, FaceScaleTable,
    ::testing::Values(ScaleCase{1280, 720, false, 1.44}, ScaleCase{1920, 1080, false, 2.16},
                      ScaleCase{1024, 700, false, 1.12}, ScaleCase{800, 500, false, 0.625},
                      ScaleCase{640, 360, false, 0.58}, ScaleCase{2560, 1080, true, 1.22},
                      ScaleCase{1000, 500, true, 1.1447},
                      // Exactly 1.85 : 1 is still the normal layout.
                      ScaleCase{1850, 1000, false, 2.0},
                      // No height yet: the window is laid out as wide.
                      ScaleCase{500, 0, true, 0.95}));

TEST(FaceScale, PaddingFollowsTheLayout) {
    const auto normal = faceScale(1280, 720);
    // In the normal layout the padding is 10 and the inset 5, times the scale of 1.44. The wide
    // layout uses the smaller bases 6 and 3.5.
    EXPECT_NEAR(normal.outerPadding, 14.4, 1e-9);
    EXPECT_NEAR(normal.columnInset, 7.2, 1e-9);
    const auto wide = faceScale(2560, 1080);
    EXPECT_NEAR(wide.outerPadding, 6.0 * 1.22, 1e-9);
    EXPECT_NEAR(wide.columnInset, 3.5 * 1.22, 1e-9);
}

// The expected text with the colour of the card and of the text on it.
struct DeltaCase {
    double delta;
    std::string text;
    std::uint32_t card;
    std::uint32_t textColor;
};

class DeltaTable : public ::testing::TestWithParam<DeltaCase> {};

TEST_P(DeltaTable, SignedWithThreeDecimals) {
    const auto look = deltaLook(GetParam().delta);
    EXPECT_EQ(look.text, GetParam().text);
    EXPECT_EQ(look.card, GetParam().card);
    EXPECT_EQ(look.textColor, GetParam().textColor);
}

// A gain is negative and green, a loss gets an explicit plus sign and red. NaN looks like no
// difference at all, and zero carries no sign.
INSTANTIATE_TEST_SUITE_P(Deltas, DeltaTable,
                         ::testing::Values(DeltaCase{0.0, "0.000", c::grey, c::surface},
                                           DeltaCase{-0.25, "-0.250", c::green, c::background},
                                           DeltaCase{0.1234, "+0.123", c::red, c::surface},
                                           DeltaCase{-12.3456, "-12.346", c::green, c::background},
                                           DeltaCase{kNaN, "0.000", c::grey, c::surface}));

TEST(PitCall, FromTyreLifeAndFuel) {
    struct Case {
        std::int64_t tire;
        std::int64_t fuel;
        PitCallKind kind;
        std::int64_t laps;
        bool blinking;
    };
    // The smaller count decides, and -1 means not known. An unknown fuel count hides a tyre life
    // of 5, since the fuel might end sooner, but a tyre life of 0 already settles the call.
    // Blinking stops just for a known number of laps above zero.
    for (const auto& k :
         {Case{5, -1, PitCallKind::unknown, 0, true}, Case{5, 0, PitCallKind::inThisLap, 0, true},
          Case{0, -1, PitCallKind::inThisLap, 0, true}, Case{2, 4, PitCallKind::laps, 2, false},
          Case{3, 3, PitCallKind::laps, 3, false}, Case{-1, -1, PitCallKind::unknown, 0, true}}) {
        const auto call = pitCall(k.tire, k.fuel);
        EXPECT_EQ(call.kind, k.kind) << k.tire << "/" << k.fuel;
        EXPECT_EQ(call.laps, k.laps) << k.tire << "/" << k.fuel;
        EXPECT_EQ(call.blinking, k.blinking) << k.tire << "/" << k.fuel;
    }
}

TEST(FuelCard, AlarmAndIconByLapsLeft) {
    struct Case {
        std::int64_t laps;
        std::string text;
        bool alarm;
        std::uint32_t icon;
    };
    // The alarm covers one and two laps left. At zero the icon stays red but the alarm is off, and
    // an unknown count shows a dash with a red icon and no alarm.
    for (const auto& k : {Case{0, "0", false, c::red}, Case{1, "1", true, c::red}, Case{2, "2", true, c::red},
                          Case{3, "3", false, c::green}, Case{-1, "-", false, c::red}}) {
        const auto look = fuelLook(GameId::forzaMotorsport, 0.5, k.laps);
        EXPECT_EQ(look.laps, k.text);
        EXPECT_EQ(look.alarm, k.alarm) << k.laps;
        EXPECT_EQ(look.iconColor, k.icon) << k.laps;
    }
}

TEST(FuelCard, PercentOfTankOrLitres) {
    // The first two games report a fraction of the tank, the other two litres. 0.8125 is exactly
    // 81.25 percent, a tie that ends on the even digit, 81.2.
    EXPECT_EQ(fuelLook(GameId::forzaMotorsport, 0.8125, 3).amount, "81.2%");
    EXPECT_EQ(fuelLook(GameId::f125, 0.5, 3).amount, "50.0%");
    EXPECT_EQ(fuelLook(GameId::projectMotorRacing, 45.0, 3).amount, "45.0 L");
    EXPECT_EQ(fuelLook(GameId::lmu, 12.34, 3).amount, "12.3 L");
}

TEST(FaceTexts, SpeedWearTemperatureAndPitLoss) {
    EXPECT_EQ(shownSpeed(100.0, model::SpeedUnit::miles), 100);
    // The input is in miles per hour: 100 × 1.609 rounds to 161.
    EXPECT_EQ(shownSpeed(100.0, model::SpeedUnit::kilometer), 161);
    EXPECT_EQ(shownSpeed(kNaN, model::SpeedUnit::kilometer), 0);
    EXPECT_EQ(wearText(0.0), "0%");
    EXPECT_EQ(wearText(kNaN), "0%");
    EXPECT_EQ(wearText(12.34), "12.3%");
    EXPECT_EQ(speedUnitText(model::SpeedUnit::miles), "MPH");
    EXPECT_EQ(speedUnitText(model::SpeedUnit::kilometer), "KM/H");
    EXPECT_EQ(temperatureText(kNaN, model::TempUnit::celsius), "--\u00b0");
    EXPECT_EQ(temperatureText(87.6, model::TempUnit::celsius), "88\u00b0C");
    // The unit chooses the letter and converts nothing, so the value must already be in that unit.
    // NaN drops the letter as well.
    EXPECT_EQ(temperatureText(189.6, model::TempUnit::fahrenheit), "190\u00b0F");
    EXPECT_EQ(pitLossText(23.4), "23s");
    EXPECT_EQ(pitLossText(kNaN), "0s");
}

// A second lap with sector 3 being driven: two sectors have times and the third is still zero.
// Best lap, last lap and session best differ in sector 1, so a wrong reference changes the colour.
SectorInputs secondLap() {
    SectorInputs in;
    in.lapNumber = 2;
    in.currentSector = 3;
    in.currentLapSectors = {30.0, 31.0, 0.0};
    in.bestLapSectors = {30.5, 30.9, 29.0};
    in.lastLapSectors = {29.5, 31.2, 29.0};
    in.sessionBestSectors = {29.9, 30.5, 28.5};
    return in;
}

TEST(SectorBars, GreyOnTheFirstLapAndBarThreeOnlyWhileHeld) {
    auto in = secondLap();
    in.lapNumber = 1;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(sectorBarColor(in, i), c::grey) << i;
    }
    in = secondLap();
    // A time in sector 3 is not enough to light its bar while the lap runs; it needs the held
    // state set below.
    in.currentLapSectors[2] = 29.0;
    EXPECT_TRUE(sectorLit(in, 0));
    EXPECT_TRUE(sectorLit(in, 1));
    EXPECT_FALSE(sectorLit(in, 2));
    in.currentSector = 2;
    // Sector 2 is now the one being driven, so its bar is dark although it has a time.
    EXPECT_FALSE(sectorLit(in, 1));
    in.sectorsFrozen = true;
    EXPECT_TRUE(sectorLit(in, 1));
    EXPECT_TRUE(sectorLit(in, 2));
}

TEST(SectorBars, ColourAgainstTheReference) {
    struct Case {
        const char* what;
        double v;
        model::ReferenceLapType reference;
        std::uint32_t color;
    };
    // Sector 1: best lap 30.5, last lap 29.5, session best 29.9.
    for (const auto& k :
         {Case{"faster than the best lap", 30.4, model::ReferenceLapType::bestLap, c::green},
          Case{"close to the best lap", 30.54, model::ReferenceLapType::bestLap, c::yellow},
          Case{"slower than the best lap", 30.55, model::ReferenceLapType::bestLap, c::red},
          Case{"slower than the last lap", 30.0, model::ReferenceLapType::lastLap, c::red},
          Case{"equal to the session best", 29.9, model::ReferenceLapType::lastLap, c::purple}}) {
        // A fresh fixture per case keeps an earlier time or reference from leaking into the next.
        // Against the best lap of 30.5, a gap of 0.04 is yellow and 0.05 is already red. The
        // session best is tested first: 29.9 is purple although it is 0.4 slower than the last
        // lap.
        auto in = secondLap();
        in.currentLapSectors[0] = k.v;
        in.referenceLap = k.reference;
        EXPECT_EQ(sectorColor(in, 0), k.color) << k.what;
    }
}

TEST(SectorBars, ThreeVariantsWithoutAReference) {
    auto in = secondLap();
    in.bestLapSectors = {0.0, 0.0, 0.0};
    // No best lap: the session-best sector is the reference.
    in.currentLapSectors[0] = 29.92;
    // 29.92 is 0.02 over the session best of 29.9, inside the yellow band; 30.2 below is 0.3 over.
    EXPECT_EQ(sectorColor(in, 0), c::yellow);
    in.currentLapSectors[0] = 30.2;
    EXPECT_EQ(sectorColor(in, 0), c::red);
    // Neither a reference nor a session best.
    in.sessionBestSectors = {0.0, 0.0, 0.0};
    // With nothing to compare against, a completed sector is yellow, not grey.
    EXPECT_EQ(sectorColor(in, 0), c::yellow);
}

TEST(SectorBars, HeldLapUsesItsCodes) {
    auto in = secondLap();
    in.sectorsFrozen = true;
    in.currentLapSectors = {30.0, 31.0, 29.0};
    // Held laps take their colour from stored codes instead of comparing times again. Codes
    // outside 1 to 4 are grey, even though sector 3 has a time here.
    for (auto [code, color] : std::vector<std::pair<int, std::uint32_t>>{
             {1, c::purple}, {2, c::green}, {3, c::yellow}, {4, c::red}, {0, c::grey}, {7, c::grey}}) {
        in.frozenSectorColors = {code, code, code};
        EXPECT_EQ(sectorColor(in, 2), color) << code;
    }
}

} // namespace
} // namespace halvex::dashboards
