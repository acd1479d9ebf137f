/*
 * Checks the strategy, timing and tyre pages of the overlay menu as plain data, with nothing
 * drawn. A test fills an OverlayState by hand, passes it to functions such as strategyPlanRow,
 * timingPage or tirePage, and compares the rows, texts and blocks they return. Several tests
 * change one field of the same state and ask again, so a result has to follow from the state
 * passed in. Some texts come back as a key with a named value and others as a literal, and the
 * checks compare that form rather than the wording a user reads.
 */
#include "overlay/overlay_menu.h"
#include "support/strategy_stints.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::overlay {
namespace {

using model::GameId;
using model::TempUnit;
using model::TireType;
using test_support::stint;

// NaN fails every ordered comparison, so a NaN wear slips through band and clamp tests unless the
// code handles it separately.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A race under way with no plan yet. The starting tyre matters: without it nextTire gives a dash
// whatever the plan holds.
OverlayState racing(int totalLaps = 20) {
    OverlayState state;
    state.totalLaps = totalLaps;
    state.startingTire = TireType::Medium;
    return state;
}

// Builds a plan of equal stints that alternate Medium and Hard, starting with Medium. Pit laps are
// cumulative and the last stint has none: plan(3, 7) gives Medium to lap 7, Hard to lap 14, then
// Medium to the end.
std::vector<model::StrategyTire> plan(int stints, int lapsEach) {
    std::vector<model::StrategyTire> out;
    for (int i = 0; i < stints; ++i) {
        const bool last = i + 1 == stints;
        // The conditional needs one type for both branches, and std::nullopt has none in common
        // with a plain int, so the second branch names std::optional<int>.
        out.push_back(stint(i % 2 == 0 ? TireType::Medium : TireType::Hard, lapsEach,
                            last ? std::nullopt : std::optional<int>((i + 1) * lapsEach)));
    }
    return out;
}

TEST(StrategyPage, BeforeAnyDataShowsTheHintsAndDashes) {
    const OverlayState state;
    const auto row = strategyPlanRow(state);
    EXPECT_EQ(row.kind, PlanRowKind::startHint);
    EXPECT_EQ(row.hint.key, "overlayGenerateStrategyHint");
    EXPECT_EQ(pitInText(state), MenuText::literal("-"));
    EXPECT_EQ(nextTire(state).text, MenuText::literal("-"));
    // An unset pit stop time still prints as a number, unlike the fuel figures below, which turn
    // into dashes.
    EXPECT_EQ(predictedPitstopText(state.pitStopTime), "0s");
    EXPECT_EQ(fuelPerLapText(state.fuelPerLap), "-");
    EXPECT_EQ(refuelText(state), (RefuelText{"-", false}));
}

// Each step removes the reason for the hint before it, so the checks fix the precedence: no race,
// then rivals mode, then a plan still being calculated, then the chips.
TEST(StrategyPage, TheHintsComeInOrder) {
    auto state = racing();
    // A race length of 1 still counts as no race, even though the starting tyre is known.
    state.totalLaps = 1;
    EXPECT_EQ(strategyPlanRow(state).kind, PlanRowKind::startHint);
    state.totalLaps = 20;
    state.rivalsMode = true;
    EXPECT_EQ(strategyPlanRow(state).hint.key, "overlayGenerateStrategyHint2");
    state.rivalsMode = false;
    EXPECT_EQ(strategyPlanRow(state).hint.key, "mainOverlayCalculating2");
    state.strategy = plan(2, 10);
    EXPECT_EQ(strategyPlanRow(state).kind, PlanRowKind::chips);
}

// With a single stint there is nothing to stop for, so the chip runs to the end and both the pit
// text and the next tyre say so instead of showing a dash.
TEST(StrategyPage, APlanOfOneStintHasNoStop) {
    auto state = racing();
    state.strategy = {stint(TireType::Hard, 20)};
    const auto row = strategyPlanRow(state);
    ASSERT_EQ(row.chips.size(), 1U);
    EXPECT_EQ(row.chips[0].tire, TireType::Hard);
    EXPECT_EQ(row.chips[0].end.key, "mainOverlayStrategyEnd");
    EXPECT_EQ(pitInText(state).key, "mainOverlayNoStop");
    EXPECT_EQ(nextTire(state).kind, NextTire::Kind::text);
    EXPECT_EQ(nextTire(state).text.key, "mainOverlayNone");
}

TEST(StrategyPage, ChipsEndAtTheirPitLapOrAtTheRacesEnd) {
    auto state = racing(20);
    // A pit lap equal to the race length reads as the end.
    state.strategy = {stint(TireType::Soft, 8, 8), stint(TireType::Medium, 12, 20)};
    const auto row = strategyPlanRow(state);
    ASSERT_EQ(row.chips.size(), 2U);
    EXPECT_EQ(row.chips[0].end, (MenuText{"mainOverlayPitLap", "lap", "8"}));
    EXPECT_EQ(row.chips[1].end.key, "mainOverlayStrategyEnd");
}

// visibleStints returns a half-open range of indexes, first included and last excluded, holding at
// most six stints.
TEST(StrategyPage, ALongPlanShowsSixStintsFromTheCurrentOne) {
    struct Case {
        std::size_t size;
        int current;
        std::size_t first;
        std::size_t last;
    };
    // Six stints fit, so {6, 4} starts at 0 although stint 4 is current. With eight, {8, 3} starts
    // at the current stint and has only five left. An index past the plan gives the empty range 8
    // to 8, and -1 is treated as 0.
    for (const auto& c : {Case{6, 4, 0, 6}, Case{8, 3, 3, 8}, Case{8, 0, 0, 6}, Case{10, 2, 2, 8},
                          Case{8, 9, 8, 8}, Case{8, -1, 0, 6}}) {
        EXPECT_EQ(visibleStints(c.size, c.current), std::make_pair(c.first, c.last))
            << c.size << " stints, current " << c.current;
    }
    // plan(8, 10) with stint 3 current leaves stints 3 to 7, five chips. Stint 3 pits on lap (3 +
    // 1) * 10 = 40, and the last has no pit lap.
    auto state = racing(80);
    state.strategy = plan(8, 10);
    state.currentStint = 3;
    const auto row = strategyPlanRow(state);
    ASSERT_EQ(row.chips.size(), 5U);
    EXPECT_EQ(row.chips[0].end.value, "40");
    EXPECT_EQ(row.chips[4].end.key, "mainOverlayStrategyEnd");
}

// The smaller count wins, and a count that has run out means pitting this lap. A stint count of -1
// is different: it means unknown and gives a dash whatever the fuel says, while fuel at -1 with
// the stint at 0 still calls for this lap.
TEST(StrategyPage, PitInTakesTheShorterOfStintAndFuel) {
    struct Case {
        int stintLaps;
        int fuelLaps;
        MenuText expected;
    };
    const MenuText thisLap = MenuText::literal("mainOverlayPitInThisLap");
    for (const auto& c :
         {Case{5, 3, {"dashboardTireLife", "tireLife", "3"}},
          Case{2, 9, {"dashboardTireLife", "tireLife", "2"}}, Case{0, 4, thisLap}, Case{4, 0, thisLap},
          Case{0, -1, thisLap}, Case{-1, 4, MenuText::literal("-")}, Case{-1, -1, MenuText::literal("-")}}) {
        auto state = racing();
        state.strategy = plan(3, 7);
        state.stintLapsLeft = c.stintLaps;
        state.fuelLapsLeft = c.fuelLaps;
        EXPECT_EQ(pitInText(state), c.expected) << c.stintLaps << "/" << c.fuelLaps;
    }
}

// The lookup is one past currentStint. From stint 0 it finds Hard, from the last stint it reports
// none, and from an index beyond the plan it shows nothing at all.
TEST(StrategyPage, NextTireIsTheNextStintsCompound) {
    auto state = racing();
    state.strategy = {stint(TireType::Soft, 5, 5), stint(TireType::Hard, 15)};
    EXPECT_EQ(nextTire(state), (NextTire{NextTire::Kind::badge, {}, TireType::Hard}));
    state.currentStint = 1;
    EXPECT_EQ(nextTire(state).text.key, "mainOverlayNone");
    state.currentStint = 2;
    EXPECT_EQ(nextTire(state).kind, NextTire::Kind::nothing);
    // The missing starting tyre is tested before the stint index, so the dash replaces the empty
    // result from the line above.
    state.startingTire.reset();
    EXPECT_EQ(nextTire(state).text, MenuText::literal("-"));
}

// Fuel is held as a fraction of a full tank and shown as a percentage: 0.0235 becomes 2.35%.
TEST(StrategyPage, FuelFigures) {
    EXPECT_EQ(fuelPerLapText(0.0235), "2.35%");
    EXPECT_EQ(predictedPitstopText(24), "24s");

    auto state = racing(20);
    state.lapNumber = 12;
    state.fuelPerLap = 0.025;
    state.fuel = 0.15;
    // Laps 12 to 20 leave 8 to drive, which need 8 * 0.025 = 0.2. With 0.15 aboard the shortfall
    // is 0.05, shown as 5.00%.
    state.fuelLapsLeft = 6;
    EXPECT_EQ(refuelText(state), (RefuelText{"5.00%", true}));
    // The fuel amount is unchanged here, so it is fuelLapsLeft reaching the 8 remaining laps that
    // removes the refuel figure.
    state.fuelLapsLeft = 8;
    EXPECT_EQ(refuelText(state), (RefuelText{"-", false}));
    state.fuelLapsLeft = 6;
    state.totalLaps = 1;
    EXPECT_EQ(refuelText(state).text, "-");
    state.totalLaps = 20;
    state.fuelPerLap = 0.0;
    EXPECT_EQ(refuelText(state).text, "-");
}

// Unset times print as zeros rather than dashes. Times are in seconds, so 83.456 splits into one
// minute and 23.456.
TEST(TimingPage, LapTimesAndPositionsGained) {
    OverlayState state;
    auto page = timingPage(state);
    EXPECT_EQ(page.bestLap, "00:00.000");
    EXPECT_EQ(page.averageLap, "00:00.000");
    EXPECT_EQ(page.positionsGained, 0);

    state.bestLapTime = 83.456;
    state.bestStintLapTime = 84.5;
    state.optimalLapTime = 82.9;
    state.averageLapTime = 85.25;
    // Gained is start minus current position: 4 - 7 = -3, so a negative number means places lost.
    state.startPosition = 4;
    state.racePosition = 7;
    page = timingPage(state);
    EXPECT_EQ(page.bestLap, "01:23.456");
    EXPECT_EQ(page.fastestStintLap, "01:24.500");
    EXPECT_EQ(page.optimalLap, "01:22.900");
    EXPECT_EQ(page.averageLap, "01:25.250");
    EXPECT_EQ(page.positionsGained, -3);
}

// Colour, ring and text treat the same wear differently. The ring shows what is left, 1 - wear /
// 100, held between 0 and 1, while the text is rounded but not clamped, so -5 and 120 print as
// they are.
TEST(TirePage, WearBandsAndRing) {
    struct Case {
        double wear;
        std::uint32_t color;
        double fraction;
        const char* text;
    };
    // 49.9 prints as 50 yet keeps the colour below the 50 band, so the colour must be chosen from
    // the unrounded value. 50 and 70 already belong to their higher bands. NaN gives an empty ring
    // and a dash.
    for (const auto& c : {Case{0.0, 0xFFFFFFFF, 1.0, "0"}, Case{49.9, 0xFFFFFFFF, 0.501, "50"},
                          Case{50.0, 0xFFFDA601, 0.5, "50"}, Case{65.0, 0xFFBF540D, 0.35, "65"},
                          Case{70.0, 0xFFF9172B, 0.3, "70"}, Case{100.0, 0xFFF9172B, 0.0, "100"},
                          Case{-5.0, 0xFFFFFFFF, 1.0, "-5"}, Case{120.0, 0xFFF9172B, 0.0, "120"},
                          Case{kNaN, 0xFFFFFFFF, 0.0, "-"}}) {
        EXPECT_EQ(menuTireWearColor(c.wear), c.color) << c.wear;
        EXPECT_NEAR(tireRingFraction(c.wear), c.fraction, 1e-12) << c.wear;
        EXPECT_EQ(wearPercentText(c.wear), c.text) << c.wear;
    }
}

// The raw value is in the game's own unit and is converted only when the user's unit differs. F1
// 25 prints whole degrees, the other games here one decimal.
TEST(TirePage, TemperaturesInTheUsersUnit) {
    struct Case {
        GameId game;
        TempUnit unit;
        double raw;
        const char* text;
    };
    // Conversion comes before rounding: 95.5 °C is 203.9 °F, printed as 204, while rounding to 96
    // first would give 205. For Forza, (200 - 32) * 5 / 9 gives 93.3.
    for (const auto& c : {Case{GameId::f125, TempUnit::celsius, 95.5, "96"},
                          Case{GameId::f125, TempUnit::fahrenheit, 95.5, "204"},
                          Case{GameId::f125, TempUnit::fahrenheit, 105.0, "221"},
                          Case{GameId::forzaMotorsport, TempUnit::celsius, 200.0, "93.3"},
                          Case{GameId::forzaMotorsport, TempUnit::fahrenheit, 200.0, "200.0"},
                          Case{GameId::projectMotorRacing, TempUnit::fahrenheit, 85.0, "185.0"},
                          // Le Mans Ultimate arrives in °C, as the dashboard takes it.
                          Case{GameId::lmu, TempUnit::fahrenheit, 90.0, "194.0"}}) {
        OverlayState state;
        state.gameId = c.game;
        state.tireTemp = {c.raw, c.raw, c.raw, c.raw};
        const auto blocks = tirePage(state, c.unit);
        EXPECT_EQ(blocks[0].temperature, c.text) << static_cast<int>(c.game) << " " << c.raw;
        // The raw reading stays untouched beside the text, whichever unit the user chose.
        EXPECT_EQ(blocks[3].rawTemperature, c.raw);
    }
    EXPECT_STREQ(tempUnitLabel(TempUnit::fahrenheit), "°F");
    EXPECT_STREQ(tempUnitLabel(TempUnit::celsius), "°C");
    // Rounding -0.3 gives negative zero, which must not print as -0.
    EXPECT_EQ(formatTireTemp(GameId::f125, -0.3), "0");
}

// The answer depends on the game alone, not on the unit the user picked for the text. Only the two
// Forza titles here count as Fahrenheit.
TEST(TirePage, TheColourReadsTheGamesOwnUnit) {
    EXPECT_FALSE(tireTempColorIsFahrenheit(GameId::f125));
    EXPECT_FALSE(tireTempColorIsFahrenheit(GameId::projectMotorRacing));
    EXPECT_FALSE(tireTempColorIsFahrenheit(GameId::lmu));
    EXPECT_TRUE(tireTempColorIsFahrenheit(GameId::forzaMotorsport));
    EXPECT_TRUE(tireTempColorIsFahrenheit(GameId::forzaHorizon5));
}

// Blocks go front left, front right, rear left, rear right, so even indexes are on the left. Tyre
// life is the laps until 50 % wear, rounded to whole laps.
TEST(TirePage, WearPerLapAndLife) {
    OverlayState state;
    state.gameId = GameId::forzaMotorsport;
    state.tireWear = {10.0, 20.0, 45.0, 60.0};
    state.avgWear = {2.36, 5.0, 0.0, 2.0};
    const auto blocks = tirePage(state, TempUnit::celsius);
    EXPECT_TRUE(blocks[0].left);
    EXPECT_FALSE(blocks[1].left);
    EXPECT_TRUE(blocks[2].left);
    EXPECT_FALSE(blocks[3].left);
    EXPECT_EQ(blocks[0].averageWear, "2.4");
    // Zero wear per lap is still printed as a figure; only the life derived from it becomes a
    // dash.
    EXPECT_EQ(blocks[2].averageWear, "0.0");
    EXPECT_EQ(blocks[0].tireLife, "17"); // (50 - 10) / 2.36
    EXPECT_EQ(blocks[1].tireLife, "6");
    // No wear per lap on this tyre (unknown) and past 50 % (negative).
    EXPECT_EQ(blocks[2].tireLife, "-");
    EXPECT_EQ(blocks[3].tireLife, "-");
    EXPECT_EQ(tireLifeText(0), "-");
    EXPECT_EQ(tireLifeText(-3), "-");
    EXPECT_EQ(tireLifeText(8), "8");
}

} // namespace
} // namespace halvex::overlay
