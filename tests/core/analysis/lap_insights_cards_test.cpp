// The lap insights cards' texts and rules as plain functions: gaps, lap-type
// badges, sectors, tiles, fuel, the F1 and LMU chips, energy, power, grip,
// and which elements each arrangement holds per game.

#include "analysis/lap_insights_cards.h"
#include "catalog/display_helpers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::analysis {
namespace {

using model::GameId;
// Figures that could not be worked out reach the formatters as NaN or infinity, and must become
// dashes or a zero, not "nan" or "inf" on a card.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// English texts of the keys the functions look up, placeholders filled.
std::string english(std::string_view key, std::initializer_list<model::TextParam> params) {
    // Built on the first call and kept. The views point at string literals, which live as long as
    // the program.
    static const std::vector<std::pair<std::string_view, std::string_view>> table{
        {"Unknown", "Unknown"},
        {"lapInsightsF1WeatherClear", "Clear"},
        {"lapInsightsF1WeatherLightCloud", "Light Cloud"},
        {"lapInsightsF1WeatherOvercast", "Overcast"},
        {"lapInsightsF1WeatherLightRain", "Light Rain"},
        {"lapInsightsF1WeatherHeavyRain", "Heavy Rain"},
        {"lapInsightsF1WeatherStorm", "Storm"},
        {"lapInsightsF1WeatherCode", "Weather @code"},
        {"lapInsightsF1TrackConditionDry", "Dry"},
        {"lapInsightsF1TrackConditionDamp", "Damp"},
        {"lapInsightsF1TrackConditionWet", "Wet"},
        {"lapInsightsF1TrackConditionUnknown", "Unknown"},
        {"lapInsightsF1ChipTrackTemp", "Track @temp"},
        {"lapInsightsF1ChipAirTemp", "Air @temp"},
        {"lapInsightsF1CompoundSoft", "Soft"},
        {"lapInsightsF1CompoundMedium", "Medium"},
        {"lapInsightsF1CompoundHard", "Hard"},
        {"lapInsightsF1CompoundWet", "Wet"},
        {"lapInsightsF1CompoundIntermediate", "Intermediate"},
        {"lapInsightsF1TyreAge", "Age"},
        {"lapInsightsF1TyreAgeSingle", "lap"},
        {"lapInsightsF1TyreAgePlural", "laps"},
        {"lapInsightsF1ErsMode0", "None"},
        {"lapInsightsF1ErsMode1", "Medium"},
        {"lapInsightsF1ErsMode2", "Hotlap"},
        {"lapInsightsF1ErsMode3", "Overtake"},
    };
    const auto found =
        std::find_if(table.begin(), table.end(), [key](const auto& row) { return row.first == key; });
    // An unlisted key comes back in angle brackets, so a renamed or misspelt key shows by name in
    // the failed comparison.
    std::string text = found == table.end() ? "<" + std::string(key) + ">" : std::string(found->second);
    for (const auto& param : params) {
        // A placeholder is "@" and the parameter's name, and its first occurrence is replaced:
        // "Weather @code" with code 7 becomes "Weather 7". A parameter with no matching mark is
        // ignored.
        const std::string mark = "@" + std::string(param.name);
        if (const auto at = text.find(mark); at != std::string::npos) {
            text.replace(at, mark.size(), param.value);
        }
    }
    return text;
}
const model::TextLookup kEnglish = english;

TEST(LapInsightsCards, GapToBestRoundsOnceAndSplitsAfterTheCarry) {
    struct Row {
        double lap;
        std::optional<double> best;
        const char* shown;
    };
    // The gap is rounded to milliseconds before it is split into minutes and seconds. 139.9996 −
    // 80 = 59.9996 rounds to 60.000 and must read 1:00.000; splitting first would leave 60.000 in
    // the seconds. Minutes appear from 60 s on, an equal time gets a plus, and 81.005 checks a
    // difference that binary fractions can't hold exactly. A missing best or a lap time that is
    // not finite gives dashes.
    for (const Row& row : std::vector<Row>{{83.456, 82.0, "+1.456"},
                                           {80.0, 82.5, "-2.500"},
                                           {82.0, 82.0, "+0.000"},
                                           {150.5, 80.0, "+1:10.500"},
                                           {81.4567, 80.0, "+1.457"},
                                           {139.9996, 80.0, "+1:00.000"},
                                           {81.005, 80.0, "+1.005"},
                                           {80.0, std::nullopt, "--"},
                                           {kNaN, 80.0, "--"},
                                           {kInf, 80.0, "--"}}) {
        EXPECT_EQ(formatGapToBest(row.lap, row.best), row.shown) << row.lap;
    }
    // The lap time chips round once too, and the gap beside them.
    EXPECT_EQ(catalog::getLapTimeFormat(83.4567), "01:23.457");
}

TEST(LapInsightsCards, LapTypeBadgesHaveTheirNamesAndColours) {
    using model::LapType;
    struct Row {
        LapType type;
        std::string_view key;
        Argb color;
    };
    // Colours are shared: red flag with wreck, caution with pit stop, pace with out lap. A colour
    // alone does not identify the type, so the key is checked too. The leading FF in the values is
    // full opacity.
    for (const Row& row : std::vector<Row>{{LapType::green, "lapInsightsGreenFlag", 0xFF4CAF50},
                                           {LapType::pace, "lapInsightsPaceLap", 0xFF2E2A2A},
                                           {LapType::caution, "lapInsightsCautionLap", 0xFFF5A40D},
                                           {LapType::red, "lapInsightsRedFlag", 0xFFF9172B},
                                           {LapType::wreck, "lapInsightsWreckLap", 0xFFF9172B},
                                           {LapType::dirty, "lapInsightsDirtyLap", 0xFF795548},
                                           {LapType::pitstop, "lapInsightsPitstop", 0xFFF5A40D},
                                           {LapType::outlap, "lapInsightsOutlap", 0xFF2E2A2A}}) {
        const LapTypeBadge badge = lapTypeBadge(row.type);
        EXPECT_EQ(badge.nameKey, row.key);
        EXPECT_EQ(badge.color, row.color) << row.key;
    }
}

TEST(LapInsightsCards, SectorPillsMarkTheSessionBestAndNeverReadPastTheLists) {
    const std::vector<double> lap{30.1, 29.5, 31.25};
    // A pill is marked when its sector matches the session best at the same place: 29.5 and 31.25
    // do, while 30.1 against 30.0 does not.
    auto pills = sectorPills(lap, std::vector<double>{30.0, 29.5, 31.25});
    ASSERT_EQ(pills.size(), 3u);
    EXPECT_EQ(pills[0].label, "S1");
    EXPECT_EQ(pills[0].text, "30.100");
    EXPECT_FALSE(pills[0].best);
    EXPECT_TRUE(pills[1].best);
    EXPECT_TRUE(pills[2].best);
    EXPECT_EQ(pills[2].text, "31.250");

    for (const auto& pill : sectorPills(lap, {})) {
        EXPECT_FALSE(pill.best) << "no session best: all grey";
    }
    // Short lists: the missing places read "--", grey.
    pills = sectorPills(std::vector<double>{30.1}, std::vector<double>{30.1, 29.0});
    EXPECT_TRUE(pills[0].best);
    EXPECT_EQ(pills[1].text, "--");
    EXPECT_EQ(pills[2].text, "--");
    EXPECT_FALSE(pills[1].best);
    // The other way round: the times are complete but two bests are missing, so the later pills
    // keep their times without a mark.
    pills = sectorPills(lap, std::vector<double>{30.1});
    EXPECT_TRUE(pills[0].best);
    EXPECT_FALSE(pills[1].best);
    EXPECT_FALSE(pills[2].best);
}

TEST(LapInsightsCards, TilesShowDashesWhereNothingCounts) {
    // 0 means that no position was recorded, since positions start at 1.
    EXPECT_EQ(formatRacePosition(0), "--");
    EXPECT_EQ(formatRacePosition(3), "#3");
    EXPECT_EQ(formatGearChanges(0), "--");
    EXPECT_EQ(formatGearChanges(41), "41");
    EXPECT_EQ(formatSpeedValue(187.5), "188");
    EXPECT_EQ(formatSpeedValue(0.0), "--");
    EXPECT_EQ(formatSpeedValue(kNaN), "--");
    // The value is held between 0 and 100 so that a tile can't show more than its full range.
    EXPECT_EQ(percentTileValue(120.0), 100.0);
    // NaN becomes 0 here, whereas clamp01 hands it on; a tile needs a number to show.
    EXPECT_EQ(percentTileValue(kNaN), 0.0);
    EXPECT_EQ(percentTileValue(-3.0), 0.0);
    // Comparing with 0.0 would accept a minus zero, hence the look at the sign bit.
    EXPECT_FALSE(std::signbit(percentTileValue(-0.0)));
    EXPECT_EQ(percentTileValue(42.5), 42.5);
    // NaN is left out of both the sum and the count: (20 + 22) / 2 = 21. Dividing by three would
    // give 14.
    EXPECT_EQ(averageFinite(std::vector<double>{20.0, kNaN, 22.0}), 21.0);
    // With nothing finite left there is no mean, which also avoids 0 / 0.
    EXPECT_EQ(averageFinite(std::vector<double>{kNaN}), std::nullopt);
    EXPECT_EQ(averageFinite({}), std::nullopt);
}

TEST(LapInsightsCards, FuelIsShownInEachGamesUnit) {
    struct Row {
        GameId game;
        // What this number means depends on the row: a share of the tank, kilograms or litres.
        // fuelFigure has to tell from the game, the packets and the size of the value.
        double stored;
        bool f1Packets;
        bool pmrPackets;
        // Fuel used as measured from the packets. It is taken for F1 when it is above 0 and the
        // stored value is a small share.
        std::optional<double> measured;
        const char* number;
        // The unit brings its own leading space, so number and unit can be joined as they are.
        const char* unit;
    };
    // For F1 a stored 0.3 is a share of 110 kg and gives 33.00, unless a measured 1.234 replaces
    // it; a stored 0.5 is already read as kilograms. Either the game or F1 packets lead to
    // kilograms, as the Forza row with 0.2 × 110 = 22.00 shows. Litres have three decimals at 9.5
    // and two at 12. Other Forza rows turn the share into percent: 0.0312 is 3.1. Negative, NaN
    // and infinite values give zero with the decimals of their unit, and a measured 1.0 does not
    // rescue them.
    for (const Row& row : std::vector<Row>{
             {GameId::f125, 0.3, true, false, 1.234, "1.23", " kg"},
             {GameId::f125, 0.3, false, false, std::nullopt, "33.00", " kg"},
             {GameId::f125, 0.3, true, false, 0.0, "33.00", " kg"},
             {GameId::f125, 0.5, true, false, 1.234, "0.50", " kg"},
             {GameId::forzaMotorsport, 0.2, true, false, std::nullopt, "22.00", " kg"},
             {GameId::projectMotorRacing, 9.5, false, true, std::nullopt, "9.500", " L"},
             {GameId::projectMotorRacing, 12.0, false, true, std::nullopt, "12.00", " L"},
             {GameId::lmu, 2.25, false, false, std::nullopt, "2.250", " L"},
             {GameId::forzaMotorsport, 0.0312, false, false, std::nullopt, "3.1", " %"},
             {GameId::forzaHorizon5, -0.2, false, false, std::nullopt, "0.0", " %"},
             {GameId::f125, -1.0, true, false, 1.0, "0.00", " kg"},
             {GameId::f125, kNaN, true, false, 1.0, "0.00", " kg"},
             {GameId::projectMotorRacing, kInf, false, true, std::nullopt, "0.000", " L"},
         }) {
        const FuelFigure figure =
            fuelFigure(row.game, row.stored, row.f1Packets, row.pmrPackets, row.measured);
        EXPECT_EQ(figure.number, row.number) << row.stored;
        EXPECT_EQ(figure.unit, row.unit) << row.stored;
    }
}

TEST(LapInsightsCards, WeatherCodesGiveTheirTextsAndTrackConditions) {
    struct Row {
        std::optional<std::int64_t> code;
        const char* weather;
        const char* track;
    };
    // The track condition is derived from the weather code alone, so overcast already reads as
    // damp. An unlisted code still shows its number as weather but has no known condition. Code 0
    // is clear weather and must not be confused with a missing code, which gives dashes.
    for (const Row& row : std::vector<Row>{{0, "Clear", "Dry"},
                                           {1, "Light Cloud", "Dry"},
                                           {2, "Overcast", "Damp"},
                                           {3, "Light Rain", "Wet"},
                                           {4, "Heavy Rain", "Wet"},
                                           {5, "Storm", "Wet"},
                                           {7, "Weather 7", "Unknown"},
                                           {std::nullopt, "--", "--"}}) {
        EXPECT_EQ(describeF1Weather(row.code, kEnglish), row.weather);
        EXPECT_EQ(describeF1TrackCondition(row.code, kEnglish), row.track);
    }
}

TEST(LapInsightsCards, ConditionChipsLeaveOutWhatIsMissing) {
    EXPECT_EQ(formatF1TempValue(31.96, model::TempUnit::celsius), "32.0 °C");
    // The value is already in the unit named beside it. The function adds the sign and rounds to
    // one decimal, and converts nothing.
    EXPECT_EQ(formatF1TempValue(89.6, model::TempUnit::fahrenheit), "89.6 °F");
    EXPECT_EQ(formatF1TempValue(kNaN, model::TempUnit::celsius), "--");
    // The order is fixed: track condition, weather, track temperature, air temperature.
    EXPECT_EQ(f1ConditionChips(2, 31.96, 22.0, model::TempUnit::celsius, kEnglish),
              (std::vector<std::string>{"Damp", "Overcast", "Track 32.0 °C", "Air 22.0 °C"}));
    // A missing weather code removes two chips at once, because the condition comes from it too.
    // NaN drops the air chip altogether instead of showing dashes in it.
    EXPECT_EQ(f1ConditionChips(std::nullopt, 30.0, kNaN, model::TempUnit::celsius, kEnglish),
              (std::vector<std::string>{"Track 30.0 °C"}));
    // One known value is enough to show the row, and weather code 0 counts as known; testing it
    // for truth would lose clear weather.
    EXPECT_TRUE(shouldShowF1ConditionChips(GameId::f125, std::nullopt, std::nullopt, 0));
    EXPECT_FALSE(shouldShowF1ConditionChips(GameId::f125, std::nullopt, std::nullopt, std::nullopt));
    // Other games get no such chips, even with all three values present.
    EXPECT_FALSE(shouldShowF1ConditionChips(GameId::forzaMotorsport, 30.0, 20.0, 1));
}

TEST(LapInsightsCards, F1CompoundsTakeTheVisualCodeFirst) {
    struct Row {
        std::optional<std::int64_t> visual;
        std::optional<std::int64_t> actual;
        const char* label;
        const char* letter;
        Argb color;
    };
    // The row 16 with 18 settles the priority: 18 alone is hard, but the visual 16 makes it soft.
    // The actual code is used when there is no visual one. Several codes lead to the same
    // compound, such as 16, 19 and 20 to soft. An unlisted code keeps its number in the label so
    // that it can be told apart.
    for (const Row& row : std::vector<Row>{{7, std::nullopt, "Intermediate", "I", 0xFF2DB86B},
                                           {8, std::nullopt, "Wet", "W", 0xFF0C6DDC},
                                           {15, std::nullopt, "Wet", "W", 0xFF0C6DDC},
                                           {16, 18, "Soft", "S", 0xFFEA1D2C},
                                           {19, std::nullopt, "Soft", "S", 0xFFEA1D2C},
                                           {20, std::nullopt, "Soft", "S", 0xFFEA1D2C},
                                           {17, std::nullopt, "Medium", "M", 0xFFF7D447},
                                           {21, std::nullopt, "Medium", "M", 0xFFF7D447},
                                           {std::nullopt, 18, "Hard", "H", 0xFFE6E7EA},
                                           {22, std::nullopt, "Hard", "H", 0xFFE6E7EA},
                                           {5, std::nullopt, "Unknown (5)", "?", 0xFFFF4500}}) {
        const auto chip = resolveF1TyreChipData(row.visual, row.actual, 3, kEnglish);
        // The lines below read through the optional, which is undefined when it is empty.
        ASSERT_TRUE(chip.has_value());
        EXPECT_EQ(chip->label, row.label);
        EXPECT_EQ(chip->letter, row.letter);
        EXPECT_EQ(chip->color, row.color) << row.label;
        EXPECT_EQ(chip->ageText, "Age: 3 laps");
    }
    // A tyre age alone does not make a chip; one of the two codes is needed.
    EXPECT_FALSE(resolveF1TyreChipData(std::nullopt, std::nullopt, 3, kEnglish).has_value());
    EXPECT_EQ(formatTyreAge(std::nullopt, kEnglish), "--");
    // The singular is for exactly 1, and a fresh tyre with 0 takes the plural.
    EXPECT_EQ(formatTyreAge(1, kEnglish), "1 lap");
    EXPECT_EQ(formatTyreAge(0, kEnglish), "0 laps");
}

TEST(LapInsightsCards, LmuCompoundsAreReadFromTheirNames) {
    // The name is searched for known words, and medium is found before wet, so the order of the
    // checks matters for names that hold two of them.
    EXPECT_EQ(mapLmuCompound("medium wet", std::nullopt)->letter, "M");
    // Surrounding spaces and upper or lower case make no difference.
    EXPECT_EQ(mapLmuCompound("  Soft ", std::nullopt)->letter, "S");
    EXPECT_EQ(mapLmuCompound("HARD", std::nullopt)->letter, "H");
    EXPECT_EQ(mapLmuCompound("Rain", std::nullopt)->letter, "W");
    // A blank name counts as missing, but the index proves that a tyre is fitted, so a chip with a
    // question mark appears. With neither name nor index there is no chip.
    EXPECT_EQ(mapLmuCompound("   ", 2)->letter, "?");
    EXPECT_EQ(mapLmuCompound("Slick X", std::nullopt)->labelKey, "Unknown");
    EXPECT_FALSE(mapLmuCompound("   ", std::nullopt).has_value());
    EXPECT_FALSE(mapLmuCompound(std::nullopt, std::nullopt).has_value());

    // One end known is enough for a chip with both ends. The rear then gets the question mark and
    // the colour for an unknown compound.
    const auto chip = resolveLmuTyreChipData("Soft", std::nullopt, std::nullopt, std::nullopt);
    ASSERT_TRUE(chip.has_value());
    EXPECT_EQ(chip->front.letter, "S");
    EXPECT_EQ(chip->rear.letter, "?");
    EXPECT_EQ(chip->rear.color, kUnknownCompoundColor);
    EXPECT_FALSE(resolveLmuTyreChipData(std::nullopt, std::nullopt, std::nullopt, std::nullopt).has_value());
}

TEST(LapInsightsCards, EnergyPowerAndGripTexts) {
    // The unit is chosen from the exact value before rounding: 999,999 J is below a million and
    // stays in kJ, although it rounds to 1000.0.
    EXPECT_EQ(formatEnergy(999'999.0), "1000.0 kJ");
    EXPECT_EQ(formatEnergy(1'000'000.0), "1.00 MJ");
    // The size is judged without the sign, otherwise a negative energy would fall into the kJ
    // branch.
    EXPECT_EQ(formatEnergy(-2'500'000.0), "-2.50 MJ");
    EXPECT_EQ(formatEnergy(std::nullopt), "--");
    // The second argument is a share from 0 to 1: 0.857 becomes 86 %.
    EXPECT_EQ(formatErsStoreWithPercent(3'428'000.0, 0.857), "3.43 MJ (86%)");
    // Store and share are missing independently of each other. No store leaves dashes before the
    // percentage, and no share leaves out the brackets.
    EXPECT_EQ(formatErsStoreWithPercent(std::nullopt, 0.5), "-- (50%)");
    EXPECT_EQ(formatErsStoreWithPercent(12'000.0, std::nullopt), "12.0 kJ");
    EXPECT_EQ(describeErsMode(2, kEnglish), "Hotlap");
    // An unlisted mode keeps its number, as an unlisted tyre code does.
    EXPECT_EQ(describeErsMode(4, kEnglish), "Unknown (4)");
    EXPECT_EQ(describeErsMode(std::nullopt, kEnglish), "--");
    EXPECT_EQ(formatGForceWithUnit(3.456), "3.46 g");
    EXPECT_EQ(formatTorque(410.4), "410 Nm");
    EXPECT_EQ(formatTorque(0.0), "--");
    // Halves are rounded up. Rounding half to even, as printf usually does, would give 512.
    EXPECT_EQ(formatHorsePower(512.5), "513 HP");
    EXPECT_EQ(formatHorsePower(std::nullopt), "--");
    // The argument is the grip in use, and what is left is 100 minus it: 12.5 leaves 87.50. Use
    // above 100 or below 0 is held at the ends, so the result stays between 0 and 100.
    EXPECT_EQ(formatGripLeft(12.5), "87.50 %");
    EXPECT_EQ(formatGripLeft(130.0), "0.00 %");
    EXPECT_EQ(formatGripLeft(-5.0), "100.00 %");
    EXPECT_EQ(formatGripLeft(kNaN), "--");
}

TEST(LapInsightsCards, GForceCardTakesTheFiguresOfTheLapsOwnPackets) {
    GForceFigures forza;
    forza.lateral = {.average = 1.2, .peak = 3.4};
    GForceFigures f1Peak;
    // A single value in the whole set is enough to justify the card.
    f1Peak.vertical.peak = 2.5;
    struct Row {
        const char* what;
        bool hasF1Telemetry;
        GForceFigures f1;
        GForceFigures forza;
        std::optional<GForceFigures> expected;
    };
    // hasF1Telemetry picks the set, and the other set is not a fallback when the chosen one is
    // empty. In the first row the Forza values are there and still give no card, and the fourth
    // row is the same case the other way round.
    for (const Row& row : std::vector<Row>{
             {"F1 lap with no F1 g values: no card, the Forza ones are not taken",
              true,
              {},
              forza,
              std::nullopt},
             {"F1 lap with one F1 value", true, f1Peak, forza, f1Peak},
             {"Forza lap", false, f1Peak, forza, forza},
             {"Forza lap with only F1 values", false, f1Peak, {}, std::nullopt},
             {"nothing at all", false, {}, {}, std::nullopt},
         }) {
        SCOPED_TRACE(row.what);
        LapFigures figures;
        figures.hasF1Telemetry = row.hasF1Telemetry;
        figures.f1GForce = row.f1;
        figures.forzaGForce = row.forza;
        EXPECT_EQ(resolveGForceCardData(figures), row.expected);
    }
}

TEST(LapInsightsCards, WidthChoosesTheArrangement) {
    // The limit belongs to the desktop side: exactly 900 is already wide enough.
    EXPECT_TRUE(isDesktopLayout(900.0));
    EXPECT_FALSE(isDesktopLayout(899.9));
}

// Turns elements into their names in the same order, so a failed comparison prints readable text
// and the order can be checked as well.
std::vector<std::string> names(const std::vector<InsightsElement>& elements) {
    std::vector<std::string> out;
    for (auto element : elements) {
        out.emplace_back(elementName(element));
    }
    return out;
}

bool holds(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(LapInsightsCards, EachGameAndArrangementHoldsItsElements) {
    struct Row {
        GameId game;
        bool suspensionCardDesktop;
        bool suspensionChartMobile;
        bool tireWear;
        bool brakeTemp;
        bool grip;
    };
    // Two groups of games differ from the rest: the Forza games have suspension and grip elements,
    // and F1 alone has the brake temperature chart. Project Motor Racing has none of these
    // optional elements, not even tyre wear.
    for (const Row& row : std::vector<Row>{{GameId::forzaMotorsport, true, true, true, false, true},
                                           {GameId::forzaHorizon5, true, true, true, false, true},
                                           {GameId::f125, false, false, true, true, false},
                                           {GameId::projectMotorRacing, false, false, false, false, false},
                                           {GameId::lmu, false, false, true, false, false}}) {
        // Just the game is set, so whatever depends on the lap's data keeps its default; the
        // absent cards at the end of the loop rely on that.
        const LayoutFacts facts{.game = row.game};
        const auto desktop = desktopElements(facts);
        const auto charts = names(desktop.charts);
        const auto cards = names(desktop.cards);
        const auto mobile = names(mobileElements(facts));
        SCOPED_TRACE(static_cast<int>(row.game));
        EXPECT_TRUE(holds(charts, "suspensionTravelChart")) << "always on desktop";
        EXPECT_EQ(holds(mobile, "suspensionTravelChart"), row.suspensionChartMobile);
        // On desktop this card stands among the charts, not in the list of cards, so it is looked
        // up there.
        EXPECT_EQ(holds(charts, "suspensionCard"), row.suspensionCardDesktop);
        EXPECT_TRUE(holds(mobile, "suspensionCard")) << "always on mobile";
        EXPECT_EQ(holds(charts, "tireWearChart"), row.tireWear);
        EXPECT_EQ(holds(mobile, "tireWearChart"), row.tireWear);
        EXPECT_EQ(holds(cards, "tireWearSummaryCard"), row.tireWear);
        EXPECT_EQ(holds(mobile, "tireWearSummaryCard"), row.tireWear);
        EXPECT_EQ(holds(charts, "f1BrakeTempChart"), row.brakeTemp);
        EXPECT_EQ(holds(cards, "gripCard"), row.grip);
        // The same condition brings a different element on each arrangement: gripCard on desktop,
        // slipRatioGripCard on mobile.
        EXPECT_EQ(holds(mobile, "slipRatioGripCard"), row.grip);
        for (const auto* always : {"trackMapCard", "lapInfoCard", "buttonSection", "sectorsCard",
                                   "metricsGrid", "percentagesGrid", "fuelCard", "tireTempSummaryCard"}) {
            EXPECT_TRUE(holds(cards, always)) << always;
            EXPECT_TRUE(holds(mobile, always)) << always;
        }
        // ERS, g-force and lateral G wait for their own flags, which are off here. The arrangement
        // below switches them on.
        EXPECT_FALSE(holds(cards, "ersCard"));
        EXPECT_FALSE(holds(mobile, "gForceCard"));
        EXPECT_FALSE(holds(charts, "lateralGChart"));
    }

    // The order of the first cards, and the tyre summaries' swap.
    const LayoutFacts f1{.game = GameId::f125,
                         .hasLateralG = true,
                         .showErsCard = true,
                         .hasGForceData = true,
                         .hasPowerOrTorque = true};
    // With the flags on, the complete lists are compared, so a new element or a changed position
    // needs an update here too.
    const auto desktop = desktopElements(f1);
    EXPECT_EQ(names(desktop.charts),
              (std::vector<std::string>{"telemetryChart", "suspensionTravelChart", "lateralGChart",
                                        "rpmAndSteeringCharts", "tireWearChart", "tireTempChart",
                                        "f1BrakeTempChart"}));
    // The cards that depend on data come last and in this order: ERS, g-force, power and torque.
    // On desktop tyre temperature stands before tyre wear.
    EXPECT_EQ(names(desktop.cards),
              (std::vector<std::string>{"trackMapCard", "lapInfoCard", "buttonSection", "sectorsCard",
                                        "metricsGrid", "percentagesGrid", "fuelCard", "tireTempSummaryCard",
                                        "tireWearSummaryCard", "ersCard", "gForceCard", "powerTorqueCard"}));
    // Mobile is a single list, so charts and cards are interleaved. The track map moves from first
    // to fifth place, the suspension card takes the place of the travel chart, and the wear
    // summary comes before the temperature summary.
    EXPECT_EQ(names(mobileElements(f1)),
              (std::vector<std::string>{
                  "lapInfoCard", "buttonSection", "sectorsCard", "metricsGrid", "trackMapCard",
                  "telemetryChart", "lateralGChart", "rpmAndSteeringCharts", "tireWearChart", "tireTempChart",
                  "f1BrakeTempChart", "suspensionCard", "percentagesGrid", "fuelCard", "tireWearSummaryCard",
                  "tireTempSummaryCard", "ersCard", "gForceCard", "powerTorqueCard"}));
}

} // namespace
} // namespace halvex::analysis
