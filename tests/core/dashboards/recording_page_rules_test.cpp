/*
 * Pins what the recording page shows for laps: fuel and tyre texts, table rows, the progress bar,
 * distances, sector colours and the car header. Pure functions take structs of optional or
 * defaulted figures and pick the best source available, so many cases leave fields out on purpose.
 * Zero, NaN and infinite figures must end in a readable text or a neutral colour. Sector times are
 * compared with a reference lap while running and taken from stored codes once frozen.
 */
#include "dashboards/fuel_units.h"
#include "dashboards/recording_page_rules.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace halvex::dashboards {
namespace {

namespace c = recording_colors;
using model::GameId;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(RecordingPageScale, WidthOver900OrFixedOnANarrowWindow) {
    // 1800 / 900 = 2.0. The narrow windows below get a fixed 1.2, since their width would give
    // 1.42 and 0.56.
    const auto wide = recordingPageScale(1800, 1000);
    EXPECT_DOUBLE_EQ(wide.scaleFactor, 2.0);
    EXPECT_TRUE(wide.sectorColumns);
    // The shortest side decides, whichever it is.
    for (const auto& [w, h] : {std::pair{1280.0, 600.0}, std::pair{500.0, 900.0}}) {
        const auto narrow = recordingPageScale(w, h);
        EXPECT_DOUBLE_EQ(narrow.scaleFactor, 1.2) << w << "x" << h;
        EXPECT_FALSE(narrow.sectorColumns) << w << "x" << h;
    }
}

// The figure is what one lap used; a negative one means that fuel was added.
struct FuelCase {
    double fuel;
    GameId game;
    const char* text;
};

class FuelText : public ::testing::TestWithParam<FuelCase> {};

TEST_P(FuelText, ShowsTheLapsConsumptionInTheGamesUnit) {
    EXPECT_EQ(lapFuelText(GetParam().fuel, GetParam().game), GetParam().text) << GetParam().fuel;
}

// The unit follows the game. A fraction is shown as a percentage with one decimal, 0.0123 as 1.2%,
// and kilograms with two. NaN and infinity become zero but keep the unit.
INSTANTIATE_TEST_SUITE_P(
    Laps, FuelText,
    ::testing::Values(FuelCase{-0.2, GameId::forzaMotorsport, "REFUEL"},
                      // A sign test: negative zero is a refuel, NaN is not.
                      FuelCase{-0.0, GameId::forzaMotorsport, "REFUEL"},
                      FuelCase{-0.0, GameId::f125, "REFUEL"}, FuelCase{kNaN, GameId::forzaMotorsport, "0.0%"},
                      FuelCase{kNaN, GameId::f125, "0.00kg"}, FuelCase{kInf, GameId::f125, "0.00kg"},
                      FuelCase{1.849, GameId::f125, "1.85kg"},
                      FuelCase{0.0123, GameId::forzaMotorsport, "1.2%"},
                      FuelCase{0.0123, GameId::forzaHorizon5, "1.2%"},
                      FuelCase{0.0, GameId::forzaMotorsport, "0.0%"},
                      // Le Mans Ultimate and Project Motor Racing store litres.
                      FuelCase{3.4, GameId::lmu, "3.4 L"}, FuelCase{3.4, GameId::projectMotorRacing, "3.4 L"},
                      FuelCase{kNaN, GameId::lmu, "0.0 L"}));

// One game can use two units: for GameId::f125 the tank level is a fraction shown in percent,
// while a lap's use is in kilograms. Mixing up the two lookups would show 1.6 kg as 160%.
TEST(FuelUnits, TheTankLevelAndALapsUseEachInTheirGamesUnit) {
    EXPECT_EQ(fuelText(0.456, tankFuelUnit(GameId::f125)), "45.6%");
    EXPECT_EQ(fuelText(45.6, tankFuelUnit(GameId::lmu)), "45.6 L");
    EXPECT_EQ(fuelText(1.6, lapFuelUnit(GameId::f125)), "1.60kg");
    EXPECT_EQ(fuelText(0.02, lapFuelUnit(GameId::forzaHorizon5)), "2.0%");
}

TEST(TireText, PitStopOnANegativeWear) {
    EXPECT_EQ(lapTireText(-3.5), "PITSTOP");
    // As with fuel, the sign bit decides, so negative zero counts as a stop and plain zero does
    // not.
    EXPECT_EQ(lapTireText(-0.0), "PITSTOP");
    EXPECT_EQ(lapTireText(12.345), "12.35%");
    EXPECT_EQ(lapTireText(0.0), "0.00%");
    EXPECT_EQ(lapTireText(kNaN), "0.00%");
}

TEST(LapRow, PositionTimeAndSectorsWithTheSessionBestInPurple) {
    const RecordedLapFigures lap{
        .lapTime = 83.456, .fuelConsumption = 0.0123, .tireWear = 1.5, .sectors = {28.1, 27.95, 27.406}};
    // The index starts at zero, so 2 is shown as position 3. Just the second sector equals its
    // session best of 27.95 and gets that colour; the other two are slower and stay white.
    const auto row = lapRowTexts(lap, 2, GameId::forzaMotorsport, {28.0, 27.95, 27.0});
    EXPECT_EQ(row.position, "3");
    EXPECT_EQ(row.time, "01:23.456");
    EXPECT_EQ(row.fuel, "1.2%");
    EXPECT_EQ(row.tires, "1.50%");
    EXPECT_EQ(row.sectors, (std::array<std::string, 3>{"28.100", "27.950", "27.406"}));
    EXPECT_EQ(row.sectorColors, (std::array<std::uint32_t, 3>{c::white, c::bestLap, c::white}));
}

TEST(LapRow, MissingSectorsShowADash) {
    // The session bests are zero for the missing sectors. A missing time must not count as equal
    // to them, or the dash would turn purple.
    for (const auto& sectors : {std::vector<double>{}, std::vector<double>{31.2}}) {
        const auto row =
            lapRowTexts({.lapTime = 90.0, .sectors = sectors}, 0, GameId::f125, {31.2, 0.0, 0.0});
        EXPECT_EQ(row.sectors[1], "-");
        EXPECT_EQ(row.sectors[2], "-");
        EXPECT_EQ(row.sectorColors[1], c::white);
        EXPECT_EQ(row.sectors[0], sectors.empty() ? "-" : "31.200");
    }
}

TEST(LapRow, AnUnformattableTimeShowsTheInvalidForm) {
    // The invalid form has a colon before the milliseconds, whereas a valid time such as 01:23.456
    // has a dot.
    EXPECT_EQ(lapRowTexts({.lapTime = kNaN}, 0, GameId::forzaMotorsport, {}).time, "00:00:000");
}

// Lap times in order, with one expected flag per lap.
struct HighlightCase {
    std::vector<double> times;
    std::vector<bool> highlighted;
};

class Highlight : public ::testing::TestWithParam<HighlightCase> {};

TEST_P(Highlight, TheFastestFromThreeLapsOn) {
    EXPECT_EQ(highlightedLaps(GetParam().times), GetParam().highlighted);
}

// Two laps highlight nothing, even though one is faster. When two laps share the fastest time,
// both are highlighted.
INSTANTIATE_TEST_SUITE_P(Laps, Highlight,
                         ::testing::Values(HighlightCase{{}, {}}, HighlightCase{{84.0, 83.0}, {false, false}},
                                           HighlightCase{{84.0, 83.0, 83.5}, {false, true, false}},
                                           HighlightCase{{83.0, 84.0, 83.0}, {true, false, true}}));

// Fields left out of the inputs keep their defaults, which stand for figures that are not
// available.
struct DistanceCase {
    const char* name;
    LapDistanceInputs in;
    double km;
};

class LapDistance : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(LapDistance, Resolves) {
    EXPECT_NEAR(resolveLapDistanceKm(GetParam().in), GetParam().km, 1e-9) << GetParam().name;
}

// The lap's own last sample comes first, then the last lap's, then the frame's distance less the
// laps before: 12.3 - 2 × 5.0 = 2.3 on lap 3. The result is held between zero and the track
// length, so 5.04 becomes 5.0 and -0.3 becomes 0. Without a track length neither the subtraction
// nor the upper limit applies, and 12.3 stays.
INSTANTIATE_TEST_SUITE_P(
    Laps, LapDistance,
    ::testing::Values(
        DistanceCase{"frame less the laps before",
                     {.frameDistanceKm = 12.3, .trackLengthKm = 5.0, .lapNumber = 3},
                     2.3},
        DistanceCase{
            "the first lap keeps the frame's distance", {.frameDistanceKm = 1.2, .trackLengthKm = 5.0}, 1.2},
        DistanceCase{"the lap's own sample first",
                     {.currentLapLastSampleKm = 1.7,
                      .lastLapLastSampleKm = 4.9,
                      .frameDistanceKm = 12.3,
                      .trackLengthKm = 5.0,
                      .lapNumber = 3},
                     1.7},
        DistanceCase{
            "the last lap's sample, clamped to the track",
            {.lastLapLastSampleKm = 5.04, .frameDistanceKm = 12.3, .trackLengthKm = 5.0, .lapNumber = 3},
            5.0},
        DistanceCase{"behind the line", {.frameDistanceKm = -0.3, .trackLengthKm = 5.0}, 0.0},
        DistanceCase{"not a number", {.frameDistanceKm = kNaN}, 0.0},
        DistanceCase{"unknown track: no clamp", {.frameDistanceKm = 12.3, .lapNumber = 3}, 12.3}));

TEST(ProgressBar, ThirdsFromTheTrackLengthAndSharesAtLeastOne) {
    // The three figures are the distances at which the sectors end, not their lengths, and the
    // last one is the lap length.
    const auto bar = lapProgressBar({5.0 / 3.0, 10.0 / 3.0, 5.0}, 2.5);
    ASSERT_TRUE(bar.shown);
    EXPECT_DOUBLE_EQ(bar.lengthKm, 5.0);
    EXPECT_DOUBLE_EQ(bar.progress, 0.5);
    // Shares are whole thousandths, cut down from 333.3, so they need not add up to 1000.
    EXPECT_EQ(bar.shares, (std::array<int, 3>{333, 333, 333}));
    EXPECT_NEAR(bar.marks[0], 1.0 / 3.0, 1e-12);
    EXPECT_NEAR(bar.marks[1], 2.0 / 3.0, 1e-12);

    // A sector of no length still takes one share.
    const auto squeezed = lapProgressBar({0.0, 4.0, 4.0}, 9.0);
    // Sector ends of 0, 4 and 4 give lengths of 0, 4 and 0. The minimum of one lifts the empty
    // sectors, making a sum of 1002. The position of 9.0 is held at the lap length of 4.0.
    EXPECT_EQ(squeezed.shares, (std::array<int, 3>{1, 1000, 1}));
    EXPECT_DOUBLE_EQ(squeezed.positionKm, 4.0);
    EXPECT_DOUBLE_EQ(squeezed.progress, 1.0);
}

TEST(ProgressBar, HiddenWithoutALapLength) {
    // Three ends are needed, and the last must be finite and above zero, because progress is
    // divided by it.
    for (const auto& b :
         {std::vector<double>{}, std::vector<double>{1.0, 2.0}, std::vector<double>{1.0, 2.0, 0.0},
          std::vector<double>{1.0, 2.0, kNaN}, std::vector<double>{1.0, 2.0, kInf}}) {
        EXPECT_FALSE(lapProgressBar(b, 1.0).shown) << b.size();
    }
}

TEST(ProgressBar, UnorderedEndsFallBackToThirdsAndANaNPositionIsTheStart) {
    // Ends past each other leave no positive sector: equal thirds.
    const auto bar = lapProgressBar({kNaN, -3.0, 5.0}, kNaN);
    ASSERT_TRUE(bar.shown);
    EXPECT_DOUBLE_EQ(bar.positionKm, 0.0);
    // The fallback must still fill the whole bar, so the fractions add up to one.
    EXPECT_NEAR(bar.fractions[0] + bar.fractions[1] + bar.fractions[2], 1.0, 1e-12);
    EXPECT_GE(bar.shares[0], 1);
    EXPECT_GE(bar.shares[1], 1);
}

TEST(ProgressBar, TheDotStaysInsideTheBar) {
    EXPECT_DOUBLE_EQ(positionDotLeft(0.0, 300), 0.0);
    // The dot is 14 wide, which leaves 300 - 14 = 286 to travel, and half of that is 143. On a bar
    // of 10 the travel would be negative, so the dot stays at 0.
    EXPECT_DOUBLE_EQ(positionDotLeft(0.5, 300), 143.0);
    EXPECT_DOUBLE_EQ(positionDotLeft(1.0, 300), 286.0);
    EXPECT_DOUBLE_EQ(positionDotLeft(kNaN, 300), 0.0);
    EXPECT_DOUBLE_EQ(positionDotLeft(0.5, 10), 0.0);
}

TEST(DistanceText, KilometresOrMiles) {
    // Distances come in kilometres: 2.3 × 0.6214 = 1.43 miles. Figures that are not finite show as
    // zero with the unit kept.
    EXPECT_EQ(formatDistance(2.3, model::SpeedUnit::miles), "1.43 mi");
    EXPECT_EQ(formatDistance(2.3, model::SpeedUnit::kilometer), "2.30 km");
    EXPECT_EQ(formatDistance(0.0, model::SpeedUnit::miles), "0.00 mi");
    EXPECT_EQ(formatDistance(kNaN, model::SpeedUnit::kilometer), "0.00 km");
    EXPECT_EQ(formatDistance(-kInf, model::SpeedUnit::kilometer), "0.00 km");
}

// The index counts sectors from zero, while currentSector in the inputs counts from one.
struct SectorCase {
    const char* name;
    RecordingSectorInputs in;
    std::size_t index;
    std::uint32_t color;
};

class SectorColor : public ::testing::TestWithParam<SectorCase> {};

TEST_P(SectorColor, Colours) {
    EXPECT_EQ(recordingSectorColor(GetParam().in, GetParam().index), GetParam().color) << GetParam().name;
}

// Sector 1 is complete, since sector 2 is being driven. The last lap is one second slower than the
// best lap, so using it as the reference by mistake would turn the amber and red cases green.
RecordingSectorInputs live(double v, double reference, double sessionBest) {
    return {.currentSector = 2,
            .currentLapSectors = {v, 0.0, 0.0},
            .lastLapSectors = {reference + 1.0, 0.0, 0.0},
            .bestLapSectors = {reference, 0.0, 0.0},
            .sessionBestSectors = {sessionBest, 0.0, 0.0}};
}

// The session best is tested first with a margin of 0.001, then the reference: 0.04 over is amber
// and 0.06 over is red. With no reference and no session best the sector is grey, where the
// dashboard face uses yellow. Frozen codes replace the comparison: code 0 stays grey although its
// time of 30.0 equals the session best.
INSTANTIATE_TEST_SUITE_P(
    Sectors, SectorColor,
    ::testing::Values(
        SectorCase{"within 0.001 of the session best", live(30.0009, 31.0, 30.0), 0, c::purple},
        SectorCase{"0.04 over the reference", live(31.04, 31.0, 30.0), 0, c::amber},
        SectorCase{"0.06 over the reference", live(31.06, 31.0, 30.0), 0, c::red},
        SectorCase{"faster than the reference", live(30.9, 31.0, 30.0), 0, c::green},
        SectorCase{"no time", live(0.0, 31.0, 30.0), 0, c::grey},
        SectorCase{"no reference and no session best", live(31.0, 0.0, 0.0), 0, c::grey},
        SectorCase{"the reference falls back to the session best", live(30.02, 0.0, 30.0), 0, c::amber},
        SectorCase{"not yet completed",
                   {.currentSector = 1, .currentLapSectors = {30.0, 0, 0}, .bestLapSectors = {31.0, 0, 0}},
                   0,
                   c::grey},
        SectorCase{
            "sector 3 is grey while running",
            {.currentSector = 3, .currentLapSectors = {30.0, 30.0, 30.0}, .bestLapSectors = {31, 31, 31}},
            2,
            c::grey},
        SectorCase{"the last lap as the reference",
                   {.currentSector = 3,
                    .currentLapSectors = {0, 31.5, 0},
                    .lastLapSectors = {0, 31.0, 0},
                    .bestLapSectors = {0, 32.0, 0},
                    .referenceLap = model::ReferenceLapType::lastLap},
                   1,
                   c::red},
        SectorCase{"frozen code 0",
                   {.sectorsFrozen = true,
                    .frozenSectorColors = {0, 3, 9},
                    .currentSector = 2,
                    .currentLapSectors = {30.0, 0, 0},
                    .sessionBestSectors = {30.0, 0, 0}},
                   0,
                   c::grey},
        SectorCase{"frozen code 3", {.sectorsFrozen = true, .frozenSectorColors = {0, 3, 9}}, 1, c::amber},
        SectorCase{
            "frozen unknown code", {.sectorsFrozen = true, .frozenSectorColors = {0, 3, 9}}, 2, c::grey},
        SectorCase{"frozen code 1", {.sectorsFrozen = true, .frozenSectorColors = {1, 2, 4}}, 0, c::purple},
        SectorCase{"frozen code 4", {.sectorsFrozen = true, .frozenSectorColors = {1, 2, 4}}, 2, c::red}));

TEST(CarHeader, F1TitleAndSubtitle) {
    // The class is trimmed, and the bullet joins the two parts when both exist. A lone "#" counts
    // as no index, and an index without the sign gets one, so "44" becomes "#44".
    const auto named = carHeader({.f1 = true,
                                  .liveCarName = "Ferrari",
                                  .sessionCarClass = " F1 Modern ",
                                  .sessionCarPerformanceIndex = "#16"});
    EXPECT_EQ(named.title, "Ferrari");
    EXPECT_EQ(named.subtitle, "F1 Modern \u2022 #16");
    const auto bare = carHeader({.f1 = true, .sessionCarPerformanceIndex = "#"});
    EXPECT_EQ(bare.title, "F1 Vehicle");
    EXPECT_EQ(bare.subtitle, "");
    EXPECT_EQ(carHeader({.f1 = true, .sessionCarPerformanceIndex = "44"}).subtitle, "#44");
}

TEST(CarHeader, OtherGamesTakeTheSessionThenTheFrameThenTheLiveName) {
    // The three sources hold different values, so a mixed result would show. A valid session
    // ordinal brings its own class and index with it, and the frame's are not consulted.
    const CarHeaderInputs session{.liveCarName = "Ginetta G58",
                                  .sessionCarOrdinal = 2171,
                                  .sessionCarClass = "A",
                                  .sessionCarPerformanceIndex = "700",
                                  .frameCarOrdinal = 9,
                                  .frameCarClass = "GT3",
                                  .frameCarPerformanceIndex = "x"};
    EXPECT_EQ(carHeader(session),
              (CarHeader{.carOrdinal = 2171, .carClass = "A", .carPerformanceIndex = "700"}));

    auto fromFrame = session;
    // An ordinal of zero means that the session knows no car. The frame then supplies all three
    // fields, although the session's class and index are still set.
    fromFrame.sessionCarOrdinal = 0;
    fromFrame.frameCarPerformanceIndex = "Ginetta G58 Gen2";
    EXPECT_EQ(carHeader(fromFrame),
              (CarHeader{.carOrdinal = 9, .carClass = "GT3", .carPerformanceIndex = "Ginetta G58 Gen2"}));

    auto noFrame = fromFrame;
    // With neither ordinal left, the live name moves into the performance index field. The class
    // stays empty, although both the session and the frame still have one.
    noFrame.frameCarOrdinal.reset();
    EXPECT_EQ(carHeader(noFrame), (CarHeader{.carPerformanceIndex = "Ginetta G58"}));
}

} // namespace
} // namespace halvex::dashboards
