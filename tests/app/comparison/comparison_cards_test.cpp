// What the comparison's lap card and race insights card print: the time
// formats rounded once, the sector rows and their colours, the difference
// chips, the speeds in km/h, the fuel of each game in its own unit, and the
// temperatures in the unit of the settings.

#include "analysis/comparison_cards.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace halvex::analysis {
namespace {

using model::GameId;

// The row of `key`, copied (the cards may be a temporary).
std::optional<InsightRow> rowOf(const ComparisonCards& cards, const std::string& key) {
    // The first row whose titleKey matches is taken. A missing key gives nullopt, which is how the
    // fuel test below shows that a row was left out.
    const auto found = std::find_if(cards.insights.begin(), cards.insights.end(),
                                    [&](const InsightRow& row) { return row.titleKey == key; });
    // Both arms need one type: std::optional(*found) makes an optional of a copied row, and
    // nullopt converts to it.
    return found != cards.insights.end() ? std::optional(*found) : std::nullopt;
}

// Flattens a chip to one string, so that a single comparison covers value, unit and unitKey: the
// unit follows a space, the key stands in brackets, as in "+2 [compareLapsPositions]". A missing
// chip reads "(none)", so a failed test prints that instead of dereferencing an empty optional.
std::string chipText(const std::optional<DiffChip>& chip) {
    if (!chip) {
        return "(none)";
    }
    return chip->value + (chip->unit.empty() ? "" : " " + chip->unit) +
           (chip->unitKey.empty() ? "" : " [" + chip->unitKey + "]");
}

// Sets the game and the lap time and leaves the rest at the defaults of InsightLap, so a test adds
// just the fields its rows need. Two laps made without a time are both 90 s long.
InsightLap lapOf(GameId game, double lapTime = 90.0) {
    InsightLap lap;
    lap.game = game;
    lap.lapTime = lapTime;
    return lap;
}

// Kilometres and Celsius. Tests that pass {} in its place get the default units, which print as
// mph and °F below.
const ComparisonUnits kMetric{.speed = model::SpeedUnit::kilometer, .temperature = model::TempUnit::celsius};

TEST(ComparisonCardsTest, LapTimesSplitOneRoundedCountOfMilliseconds) {
    // 83.456 s is 83,456 ms; one minute takes 60,000 of them and 23,456 are left, hence 23.456
    // with the seconds padded to two digits, as in the 5.1 s case.
    EXPECT_EQ(formatLapTime(83.456), "1:23.456");
    EXPECT_EQ(formatLapTime(45.2), "0:45.200");
    EXPECT_EQ(formatLapTime(5.1), "0:05.100");
    // Never 60 seconds of a minute, never a millisecond lost to truncation.
    EXPECT_EQ(formatLapTime(59.9996), "1:00.000");
    // As a double 1.005 lies just under its decimal value, so cutting off after the milliseconds
    // would print 1.004.
    EXPECT_EQ(formatLapTime(1.005), "0:01.005");
    // NaN has no count of milliseconds to split, so it prints as dashes.
    EXPECT_EQ(formatLapTime(std::numeric_limits<double>::quiet_NaN()), "--");

    // A sector under a minute has no minute part and ends in "s". From a minute on it takes the
    // form of a lap time: 65.25 s leaves 5.250 after the minute.
    EXPECT_EQ(formatSectorDuration(28.431), "28.431s");
    EXPECT_EQ(formatSectorDuration(65.25), "1:05.250");
    EXPECT_EQ(formatSectorDuration(std::nullopt), "--");

    // The dashes depend on the rounded gap: 0.0004 s is 0 ms and counts as equal. Other gaps carry
    // their sign.
    EXPECT_EQ(formatGapTime(0.0), "---");
    EXPECT_EQ(formatGapTime(0.0004), "---");
    EXPECT_EQ(formatGapTime(0.532), "+0.532s");
    EXPECT_EQ(formatGapTime(-1.204), "-1.204s");

    // The same two inputs as for the gap, but a sector delta of 0 ms prints as an unsigned number
    // instead of dashes.
    EXPECT_EQ(formatSectorDelta(0.0), "0.000s");
    EXPECT_EQ(formatSectorDelta(0.0004), "0.000s");
    EXPECT_EQ(formatSectorDelta(0.123), "+0.123s");
    EXPECT_EQ(formatSectorDelta(-0.25), "-0.250s");
}

TEST(ComparisonCardsTest, EqualLapTimesShowNoGap) {
    const auto cards = comparisonCards(lapOf(GameId::forzaMotorsport, 83.456),
                                       lapOf(GameId::forzaMotorsport, 83.456), kMetric);
    EXPECT_EQ(cards.lapTime1, "1:23.456");
    EXPECT_EQ(cards.gap, "---");
}

TEST(ComparisonCardsTest, SectorRowsColourTheFasterLapWithoutAThresholdAndChipFromAMillisecond) {
    auto lap1 = lapOf(GameId::forzaMotorsport);
    auto lap2 = lapOf(GameId::forzaMotorsport);
    // Lap 2 minus lap 1 gives +0.0004, +0.25 and -0.25 s, one sector for each tone. The quarter
    // seconds are exact in binary, so their chips do not hang on rounding.
    lap1.sectors = {30.0, 40.0, 50.0};
    lap2.sectors = {30.0004, 40.25, 49.75};
    const auto cards = comparisonCards(lap1, lap2, kMetric);
    ASSERT_TRUE(cards.hasSectors);
    // The rows are indexed from here on, so a wrong count has to stop the test.
    ASSERT_EQ(cards.sectors.size(), 3u);

    // 0.0004 s: no chip, grey, yet lap 1's time is green.
    EXPECT_EQ(cards.sectors[0].delta, std::nullopt);
    EXPECT_EQ(cards.sectors[0].tone, SectorDeltaTone::same);
    // The flags compare the unrounded times, 30.0 against 30.0004, while the chip and the tone
    // ignore a difference under a millisecond.
    EXPECT_TRUE(cards.sectors[0].lap1Faster);
    EXPECT_FALSE(cards.sectors[0].lap2Faster);
    // +0.25 s: red, lap 2 slower.
    EXPECT_EQ(cards.sectors[1].delta, "+0.250");
    EXPECT_EQ(cards.sectors[1].tone, SectorDeltaTone::slower);
    EXPECT_TRUE(cards.sectors[1].lap1Faster);
    // -0.25 s: green, lap 2 faster.
    EXPECT_EQ(cards.sectors[2].delta, "-0.250");
    EXPECT_EQ(cards.sectors[2].tone, SectorDeltaTone::faster);
    EXPECT_TRUE(cards.sectors[2].lap2Faster);
    EXPECT_EQ(cards.sectors[1].time1, "40.000s");
    EXPECT_EQ(cards.sectors[1].time2, "40.250s");
}

TEST(ComparisonCardsTest, ALapWithoutSectorsShowsDashesAndNoChips) {
    auto lap1 = lapOf(GameId::forzaMotorsport);
    lap1.sectors = {30.0, 40.0, 50.0};
    // One lap with sectors is enough for all three rows to appear; the other lap's column is
    // filled with dashes.
    const auto cards = comparisonCards(lap1, lapOf(GameId::forzaMotorsport), kMetric);
    ASSERT_EQ(cards.sectors.size(), 3u);
    for (const auto& row : cards.sectors) {
        EXPECT_EQ(row.time2, "--");
        EXPECT_EQ(row.delta, std::nullopt);
        // With one time missing there is nothing to be faster than, so neither lap may be marked.
        EXPECT_FALSE(row.lap1Faster || row.lap2Faster);
    }
    // hasSectors turns false when neither lap has sectors.
    EXPECT_FALSE(
        comparisonCards(lapOf(GameId::forzaMotorsport), lapOf(GameId::forzaMotorsport), kMetric).hasSectors);
}

TEST(ComparisonCardsTest, ChipsCountShiftsAndPositions) {
    auto lap1 = lapOf(GameId::f125);
    auto lap2 = lapOf(GameId::f125);
    lap1.gearChanges = 12;
    lap2.gearChanges = 13;
    // The two laps give their position through different fields, one stored and one from
    // telemetry, and the row still compares them: 5 - 3 = +2.
    lap1.storedRacePosition = 3;
    lap2.telemetryRacePosition = 5;
    auto cards = comparisonCards(lap1, lap2, kMetric);
    // The unit follows the count: 13 - 12 is one "shift", 9 - 12 further down is three "shifts".
    EXPECT_EQ(chipText(rowOf(cards, "compareLapsGearChanges")->chip), "+1 shift");
    const auto position = rowOf(cards, "compareLapsRacePosition");
    EXPECT_EQ(position->value1, "P3");
    EXPECT_EQ(position->value2, "P5");
    EXPECT_EQ(chipText(position->chip), "+2 [compareLapsPositions]");

    lap2.gearChanges = 9;
    // Lap 2 now has neither kind of position, so its cell reads N/A and the chip goes, though lap
    // 1 still has P3.
    lap2.telemetryRacePosition.reset();
    cards = comparisonCards(lap1, lap2, kMetric);
    EXPECT_EQ(chipText(rowOf(cards, "compareLapsGearChanges")->chip), "-3 shifts");
    EXPECT_EQ(rowOf(cards, "compareLapsRacePosition")->value2, "N/A");
    EXPECT_EQ(rowOf(cards, "compareLapsRacePosition")->chip, std::nullopt);

    // Equal counts give no chip at all, not a "+0".
    lap2.gearChanges = 12;
    EXPECT_EQ(rowOf(comparisonCards(lap1, lap2, kMetric), "compareLapsGearChanges")->chip, std::nullopt);
    EXPECT_EQ(chipText(diffChip(-0.45, "km/h")), "-0.45 km/h");
    EXPECT_EQ(chipText(diffChip(1.2, "°C")), "+1.20 °C");
}

TEST(ComparisonCardsTest, StoredSpeedsGiveTheChipInTheUnitOfTheSettings) {
    auto lap1 = lapOf(GameId::forzaMotorsport);
    auto lap2 = lapOf(GameId::forzaMotorsport);
    // The stored mph averages decide the chip and the km/h averages below give the printed text.
    // The mph pair is moved alone later on, to show that the chip follows it.
    lap1.storedAverageSpeedMph = 100.00;
    lap2.storedAverageSpeedMph = 100.05;
    lap1.averageSpeedKmh = 160.9;
    lap2.averageSpeedKmh = 161.0;
    // 0.05 mph is 0.080 km/h: no chip.
    auto cards = comparisonCards(lap1, lap2, kMetric);
    const auto average = rowOf(cards, "compareLapsAvgSpeed");
    EXPECT_EQ(average->value1, "160.9 km/h");
    EXPECT_EQ(average->chip, std::nullopt);

    // 0.10 mph × 1.609344 is 0.161 km/h, now enough for a chip, while averageSpeedKmh has not
    // changed.
    lap2.storedAverageSpeedMph = 100.10;
    cards = comparisonCards(lap1, lap2, kMetric);
    EXPECT_EQ(chipText(rowOf(cards, "compareLapsAvgSpeed")->chip), "+0.16 km/h");
    // In mph the same 0.10 is no more than the threshold.
    cards = comparisonCards(lap1, lap2, {});
    EXPECT_EQ(rowOf(cards, "compareLapsAvgSpeed")->value1, "100.0 mph");
    EXPECT_EQ(rowOf(cards, "compareLapsAvgSpeed")->chip, std::nullopt);
}

TEST(ComparisonCardsTest, FuelIsShownInEachGamesUnit) {
    // F1 25 fractions of the tank without car-status packets: 110 kg tanks.
    {
        auto lap1 = lapOf(GameId::f125);
        auto lap2 = lapOf(GameId::f125);
        // 0.02 × 110 is 2.20 kg and 0.025 × 110 is 2.75 kg; the chip is their difference in kg,
        // not in fractions.
        lap1.fuelConsumption = 0.02;
        lap2.fuelConsumption = 0.025;
        const auto fuel = rowOf(comparisonCards(lap1, lap2, kMetric), "compareLapsFuelConsumption");
        ASSERT_TRUE(fuel.has_value());
        EXPECT_EQ(fuel->value1, "2.20 kg");
        EXPECT_EQ(fuel->value2, "2.75 kg");
        EXPECT_EQ(chipText(fuel->chip), "+0.55 kg");
        // The packets' measure wins over the fraction.
        lap1.measuredF1FuelKg = 1.8;
        EXPECT_EQ(rowOf(comparisonCards(lap1, lap2, kMetric), "compareLapsFuelConsumption")->value1,
                  "1.80 kg");
        // A negative fraction counts by its size, 0.02 × 110 = 2.2. The measured value has to be
        // reset first, as it would win again.
        lap1.fuelConsumption = -0.02;
        lap1.measuredF1FuelKg.reset();
        EXPECT_DOUBLE_EQ(fuelValueOf(lap1), 2.2);
    }
    // Forza: a share of the tank.
    {
        auto lap1 = lapOf(GameId::forzaMotorsport);
        auto lap2 = lapOf(GameId::forzaMotorsport);
        lap1.fuelConsumption = 0.035;
        // Zero is a reading, not a missing one: it prints as 0.0% and takes part in the chip, 0.0
        // - 3.5.
        lap2.fuelConsumption = 0.0;
        const auto fuel = rowOf(comparisonCards(lap1, lap2, kMetric), "compareLapsFuelConsumption");
        ASSERT_TRUE(fuel.has_value());
        EXPECT_EQ(fuel->value1, "3.5%");
        EXPECT_EQ(fuel->value2, "0.0%");
        EXPECT_EQ(chipText(fuel->chip), "-3.50 %");
    }
    // Le Mans Ultimate: litres.
    {
        auto lap1 = lapOf(GameId::lmu);
        auto lap2 = lapOf(GameId::lmu);
        lap1.fuelConsumption = 3.4;
        lap2.fuelConsumption = 3.9;
        const auto fuel = rowOf(comparisonCards(lap1, lap2, kMetric), "compareLapsFuelConsumption");
        ASSERT_TRUE(fuel.has_value());
        EXPECT_EQ(fuel->value1, "3.40 L");
        EXPECT_EQ(fuel->value2, "3.90 L");
        EXPECT_EQ(chipText(fuel->chip), "+0.50 L");
    }
    // Two units: each lap in its own, no chip across them.
    {
        auto lap1 = lapOf(GameId::f125);
        auto lap2 = lapOf(GameId::forzaMotorsport);
        // Without a measured value 1.8 is still printed as 1.80 kg: it is not taken as a fraction,
        // which would make 198 kg of it.
        lap1.fuelConsumption = 1.8;
        lap2.fuelConsumption = 0.035;
        const auto fuel = rowOf(comparisonCards(lap1, lap2, kMetric), "compareLapsFuelConsumption");
        ASSERT_TRUE(fuel.has_value());
        EXPECT_EQ(fuel->value1, "1.80 kg");
        EXPECT_EQ(fuel->value2, "3.5%");
        EXPECT_EQ(fuel->chip, std::nullopt);
    }
    // No fuel on either lap: no row.
    EXPECT_FALSE(
        rowOf(comparisonCards(lapOf(GameId::lmu), lapOf(GameId::lmu), kMetric), "compareLapsFuelConsumption")
            .has_value());
}

TEST(ComparisonCardsTest, TyreTemperaturesAndWearFollowWhatEachLapGave) {
    auto lap1 = lapOf(GameId::f125);
    auto lap2 = lapOf(GameId::f125);
    // Four zeros count as no reading, so lap 1 shows N/A and no chip. Lap 2 shows the mean of its
    // tyres, (90 + 92 + 94 + 96) / 4 = 93.
    lap1.tyreTemperaturesC = {0.0, 0.0, 0.0, 0.0};
    lap2.tyreTemperaturesC = {90.0, 92.0, 94.0, 96.0};
    lap2.startTireWear = 1.5;
    auto cards = comparisonCards(lap1, lap2, kMetric);
    const auto temperature = rowOf(cards, "compareLapsAvgTireTemp");
    ASSERT_TRUE(temperature.has_value());
    EXPECT_EQ(temperature->value1, "N/A");
    EXPECT_EQ(temperature->value2, "93.0°C");
    EXPECT_EQ(temperature->chip, std::nullopt);
    // No wear on either lap, a start wear on one: both rows.
    ASSERT_TRUE(rowOf(cards, "compareLapsAvgTireWear").has_value());
    const auto start = rowOf(cards, "compareLapsStartTireWear");
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(start->value1, "N/A");
    EXPECT_EQ(start->value2, "1.50%");
    EXPECT_EQ(start->chip, std::nullopt);

    // 80 °C is 80 × 1.8 + 32 = 176 °F. The chip scales the difference without the offset of 32:
    // (93 - 80) × 1.8 = 23.4.
    lap1.tyreTemperaturesC = {80.0, 80.0, 80.0, 80.0};
    cards = comparisonCards(lap1, lap2, {});
    EXPECT_EQ(rowOf(cards, "compareLapsAvgTireTemp")->value1, "176.0°F");
    EXPECT_EQ(chipText(rowOf(cards, "compareLapsAvgTireTemp")->chip), "+23.40 °F");
}

TEST(ComparisonCardsTest, TheRacePositionIsTheStoredOneElseTheTelemetrys) {
    model::FMLap lap(model::ObjectId::generate(), "u1", {});
    EXPECT_EQ(resolveRacePosition(lap, std::nullopt), std::nullopt);
    // A telemetry position of 0 means no position, so nothing is returned.
    EXPECT_EQ(resolveRacePosition(lap, 0), std::nullopt);
    EXPECT_EQ(resolveRacePosition(lap, 4), 4);
    // Once the lap has a stored position, the telemetry's 4 no longer counts.
    lap.racePosition = 2;
    EXPECT_EQ(resolveRacePosition(lap, 4), 2);
}

} // namespace
} // namespace halvex::analysis
