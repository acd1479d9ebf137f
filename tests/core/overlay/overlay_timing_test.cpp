/*
 * Checks the functions that turn an OverlayState into what the overlay draws: delta panel and bar,
 * sector colours, lap list, mini dashboard, starting inputs and race notification. Each test
 * builds a state or plain arguments by hand, calls the function and compares texts, colours and
 * sizes, so neither telemetry nor a clock takes part. Rules with many cases use a struct for one
 * row of input and expected output, a TEST_P body that runs it and a table whose name field
 * becomes the test name. Sector and notification rows start from a shared base state and change
 * only what the case is about, so editing a base value shifts the expected result of many rows.
 */
#include "live/live_aggregates.h"
#include "overlay/overlay_frame_rules.h"
#include "overlay/overlay_timing.h"
#include "support/strategy_stints.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::overlay {
namespace {

using model::GameId;
using model::ReferenceLapType;
using model::TireType;

// A default state must still give full texts, not blanks: times as zeros in their own format, and
// sector boxes that fall back to their labels with timed false. The panel's delta row and the
// separate delta bar are both checked because they come from two functions.
TEST(DeltaPanel, EmptyStateShowsZerosAndSectorNames) {
    const OverlayState state;
    const auto v = deltaPanelValues(state, ReferenceLapType::bestLap);
    EXPECT_EQ(v.optimal, "00:00.000");
    EXPECT_EQ(v.bestLap, "00:00.000");
    EXPECT_EQ(v.current, "00:00.000");
    for (const auto& text : v.bestSectors) {
        EXPECT_EQ(text, "0.000");
    }
    EXPECT_EQ(v.liveSectors[0].text, "S1");
    EXPECT_EQ(v.liveSectors[1].text, "S2");
    EXPECT_EQ(v.liveSectors[2].text, "S3");
    for (const auto& box : v.liveSectors) {
        EXPECT_FALSE(box.timed);
    }
    EXPECT_EQ(v.delta.text, "0.000");
    EXPECT_EQ(v.delta.fraction, 0.0);
    EXPECT_EQ(v.delta.color, kTimingTransparent);
    const auto bar = deltaBarValues(state.liveDelta);
    EXPECT_EQ(bar.text, "0.000");
    EXPECT_EQ(bar.barWidth, 0.0);
}

// bestLapTime is not set here, so 01:24.250 has to come from the laps list. The winner, lap 2, is
// a pit lap, which shows that pit laps count for the best lap too.
TEST(DeltaPanel, BestLapIsTheFastestOfTheLapsAndRowsShowTheirTimes) {
    OverlayState state;
    state.optimalLapTime = 83.456;
    state.laps = {{91.0, 1, false}, {84.25, 2, true}, {86.0, 3, false}};
    state.bestSectors = {28.456, 30.0, 0.0};
    // Times are rounded to the millisecond, not cut: 12.3456 becomes 00:12.346.
    state.currentLapTime = 12.3456;
    const auto v = deltaPanelValues(state, ReferenceLapType::bestLap);
    EXPECT_EQ(v.optimal, "01:23.456");
    EXPECT_EQ(v.bestLap, "01:24.250");
    EXPECT_EQ(v.current, "00:12.346");
    EXPECT_EQ(v.bestSectors[0], "28.456");
    EXPECT_EQ(v.bestSectors[1], "30.000");
    EXPECT_EQ(v.bestSectors[2], "0.000");
}

// One delta and what both views make of it. rowFraction is the filled share of the panel row, from
// 0 to 1, and anchorRight the side it is fixed to. barX and barWidth are in the bar's own units,
// where the middle lies at 250.
struct DeltaCase {
    std::string name;
    double delta;
    std::string text;
    double rowFraction;
    bool anchorRight;
    std::uint32_t color;
    double barX;
    double barWidth;
};

class LiveDelta : public ::testing::TestWithParam<DeltaCase> {};

// One table row drives both views, so a change to the text or colour rule in only one of them
// fails here.
TEST_P(LiveDelta, RowAndBarFollowTheDelta) {
    const auto& c = GetParam();
    const auto row = deltaRow(c.delta);
    EXPECT_EQ(row.text, c.text);
    EXPECT_DOUBLE_EQ(row.fraction, c.rowFraction);
    EXPECT_EQ(row.anchorRight, c.anchorRight);
    EXPECT_EQ(row.color, c.color);
    const auto bar = deltaBarValues(c.delta);
    EXPECT_EQ(bar.text, c.text);
    EXPECT_DOUBLE_EQ(bar.barX, c.barX);
    EXPECT_DOUBLE_EQ(bar.barWidth, c.barWidth);
    EXPECT_EQ(bar.color, c.color);
}

// The fill follows the absolute delta, capped at 1 s, and the bar takes 250 times that. Slower is
// red and ends at the middle: 0.123 s gives a width of 30.75 and an x of 250 - 30.75 = 219.25.
// Faster is green and starts at 250: -0.456 s gives a width of 114. The text keeps the uncapped
// value, as in +2.500. Both zeros and NaN give 0.000 without a sign or a fill; negative zero
// differs only in its anchor.
INSTANTIATE_TEST_SUITE_P(
    Table, LiveDelta,
    ::testing::Values(DeltaCase{"OneSecondFillsTheRowAndHalfTheBar", 1.0, "+1.000", 1.0, true, kTimingRed, 0,
                                250},
                      DeltaCase{"MoreThanASecondFillsTheSame", 2.5, "+2.500", 1.0, true, kTimingRed, 0, 250},
                      DeltaCase{"HalfASecondSlower", 0.5, "+0.500", 0.5, true, kTimingRed, 125, 125},
                      DeltaCase{"Faster", -0.456, "-0.456", 0.456, false, kTimingGreen, 250, 114},
                      DeltaCase{"MuchFaster", -3.0, "-3.000", 1.0, false, kTimingGreen, 250, 250},
                      DeltaCase{"NegativeZeroIsZero", -0.0, "0.000", 0.0, false, kTimingTransparent, 250, 0},
                      DeltaCase{"Zero", 0.0, "0.000", 0.0, true, kTimingTransparent, 250, 0},
                      DeltaCase{"NotANumberIsZero", std::numeric_limits<double>::quiet_NaN(), "0.000", 0.0,
                                true, kTimingTransparent, 250, 0},
                      DeltaCase{"SmallSlower", 0.123, "+0.123", 0.123, true, kTimingRed, 219.25, 30.75}),
    [](const auto& row) { return row.param.name; });

// lapNumber is the number the state holds, shownLap the one the driver reads; the two differ by
// game.
struct LapRowCase {
    std::string name;
    GameId game;
    int lapNumber;
    int totalLaps;
    int shownLap;
    bool showTotal;
};

class LapRowText : public ::testing::TestWithParam<LapRowCase> {};

// totalLaps comes back unchanged even when showTotalLaps is false, so whoever draws the row has to
// follow the flag and not the number.
TEST_P(LapRowText, ShownLapAndRaceLength) {
    const auto& c = GetParam();
    OverlayState state;
    state.gameId = c.game;
    state.lapNumber = c.lapNumber;
    state.totalLaps = c.totalLaps;
    const auto v = deltaPanelValues(state, ReferenceLapType::bestLap);
    EXPECT_EQ(v.shownLap, c.shownLap);
    EXPECT_EQ(v.totalLaps, c.totalLaps);
    EXPECT_EQ(v.showTotalLaps, c.showTotal);
}

// The forzaMotorsport and projectMotorRacing rows show one more than the state holds, 1 as 2 and 0
// as 1, while f125 numbers are shown as they are. A race length of 1 hides the total.
INSTANTIATE_TEST_SUITE_P(
    Table, LapRowText,
    ::testing::Values(LapRowCase{"F1LapOneOfTwo", GameId::f125, 1, 2, 1, true},
                      LapRowCase{"ForzaCountsFromZero", GameId::forzaMotorsport, 1, 2, 2, true},
                      LapRowCase{"OneLapRaceShowsTheLapAlone", GameId::f125, 3, 1, 3, false},
                      LapRowCase{"ProjectMotorRacing", GameId::projectMotorRacing, 0, 5, 1, true}),
    [](const auto& row) { return row.param.name; });

// A lap in sector 3 with sector 1 and 2 timed; the reference and best given
// per case.
OverlayState sectorState() {
    // Sector 1 at 30.0 equals the best lap's sector, beats the last lap's by 0.5 s and misses the
    // best sector by 0.1 s. Small changes to this one state are therefore enough to reach amber,
    // green, purple and red.
    OverlayState s;
    s.lapNumber = 4;
    s.currentSector = 3;
    s.currentLapSectors = {30.0, 31.0, 0.0};
    s.bestLapSectors = {30.0, 31.0, 32.0};
    s.lastLapSectors = {30.5, 31.5, 32.5};
    s.bestSectors = {29.9, 30.8, 31.9};
    return s;
}

// index counts from 0, so 0 is sector 1, unlike currentSector, which counts from 1. change is a
// plain function pointer: the lambdas in the table cannot capture, and a row without a change
// still needs an empty one, because the test calls it unconditionally.
struct SectorCase {
    std::string name;
    void (*change)(OverlayState&);
    ReferenceLapType reference;
    std::size_t index;
    std::uint32_t color;
};

class SectorColors : public ::testing::TestWithParam<SectorCase> {};

TEST_P(SectorColors, ColourOfALiveSector) {
    const auto& c = GetParam();
    OverlayState s = sectorState();
    c.change(s);
    EXPECT_EQ(getSectorColor(s, c.index, c.reference), c.color);
}

// Beating the best sector outranks the reference: 29.8 is under both 29.9 and 30.0 and is purple,
// not green. A tie is never faster, so 30.0 against 30.0 is amber. Red starts at 0.05 s slower:
// against 30.0, a time of 30.04 is still amber and 30.05 is red.
INSTANTIATE_TEST_SUITE_P(
    Table, SectorColors,
    ::testing::Values(
        SectorCase{"EqualToTheReferenceIsAmber", [](OverlayState&) {}, ReferenceLapType::bestLap, 0,
                   kTimingAmber},
        SectorCase{"FasterThanTheReferenceIsGreen", [](OverlayState&) {}, ReferenceLapType::lastLap, 0,
                   kTimingGreen},
        SectorCase{"EqualToTheBestIsNotPurple",
                   [](OverlayState& s) {
                       // The best sector now ties with the current 30.0, which must not give
                       // purple. The last lap's 30.5 is still beaten, so green remains.
                       s.bestSectors[0] = 30.0;
                       s.lastLapSectors[0] = 30.5;
                   },
                   ReferenceLapType::lastLap, 0, kTimingGreen},
        SectorCase{"BelowTheBestIsPurple", [](OverlayState& s) { s.currentLapSectors[0] = 29.8; },
                   ReferenceLapType::bestLap, 0, kTimingPurple},
        SectorCase{"FiveHundredthsSlowerIsRed", [](OverlayState& s) { s.currentLapSectors[0] = 30.05; },
                   ReferenceLapType::bestLap, 0, kTimingRed},
        SectorCase{"SinglePrecisionFiveHundredthsSlowerIsRed",
                   [](OverlayState& s) { s.currentLapSectors[0] = static_cast<double>(30.05f); },
                   ReferenceLapType::bestLap, 0, kTimingRed},
        SectorCase{"FourHundredthsSlowerIsAmber", [](OverlayState& s) { s.currentLapSectors[0] = 30.04; },
                   ReferenceLapType::bestLap, 0, kTimingAmber},
        SectorCase{"NoReferenceLapFallsBackToTheBestSector",
                   [](OverlayState& s) {
                       // A cleared reference lap means no time, not a time of zero. Sector 2 is
                       // then measured against the best sector, and 30.9 against 30.8 is 0.1 s
                       // slower.
                       s.bestLapSectors = {};
                       s.currentLapSectors[1] = 30.9;
                   },
                   ReferenceLapType::bestLap, 1, kTimingRed},
        SectorCase{"NoReferenceAtAllIsAmber",
                   [](OverlayState& s) {
                       // With neither a reference nor a best sector there is nothing to be slower
                       // than, so even 40.0 s stays amber.
                       s.bestLapSectors = {};
                       s.bestSectors = {};
                       s.currentLapSectors[1] = 40.0;
                   },
                   ReferenceLapType::bestLap, 1, kTimingAmber},
        SectorCase{"BeforeLapOneIsTransparent", [](OverlayState& s) { s.lapNumber = 0; },
                   ReferenceLapType::bestLap, 0, kTimingTransparent},
        SectorCase{"NoTimeIsTransparent", [](OverlayState&) {}, ReferenceLapType::bestLap, 2,
                   kTimingTransparent},
        SectorCase{"HoldTakesTheFrozenReference",
                   [](OverlayState& s) {
                       // Sector 3 has to keep its colour although currentSector is back at 1. The
                       // frozen reference of 31.9 makes 32.0 red; the live best lap would give a
                       // tie and amber.
                       s.showingCompletedLap = true;
                       s.currentSector = 1;
                       s.currentLapSectors = {30.0, 31.0, 32.0};
                       // The lap just completed became the best lap: its own
                       // sectors are no reference for it.
                       s.bestLapSectors = {30.0, 31.0, 32.0};
                       s.completedLapReferenceSectors = {30.5, 31.5, 31.9};
                       s.completedLapBestSectors = {29.9, 30.8, 31.8};
                   },
                   ReferenceLapType::bestLap, 2, kTimingRed},
        SectorCase{"HoldTakesTheFrozenBest",
                   [](OverlayState& s) {
                       // 32.0 beats the frozen best of 32.1 and is purple. Measured against
                       // bestSectors it would only tie, and as it beats the reference's 32.5 it
                       // would turn green.
                       s.showingCompletedLap = true;
                       s.currentSector = 1;
                       s.currentLapSectors = {30.0, 31.0, 32.0};
                       s.bestSectors = {29.9, 30.8, 32.0}; // already includes this lap
                       s.completedLapReferenceSectors = {30.5, 31.5, 32.5};
                       s.completedLapBestSectors = {29.9, 30.8, 32.1};
                   },
                   ReferenceLapType::bestLap, 2, kTimingPurple}),
    [](const auto& row) { return row.param.name; });

// 30.05f widened to double is about 30.0499992, a hair less than 0.05 s over 30.0, so a plain
// comparison with 0.05 would not call it slower. The main window's own function has to absorb that
// error just as the overlay's does, or the two would show different colours for one sector.
TEST(SectorColors, SinglePrecisionSectorIsRedInTheMainWindowToo) {
    EXPECT_EQ(live::sectorColor(static_cast<double>(30.05f), 30.0, 29.0), live::SectorColor::slower);
}

// A box shows its time once its sector lies behind the car, whether or not a time is already
// stored. The state is then carried through a whole hold, so the order of the steps below matters.
TEST(DeltaPanel, LiveSectorsShowTimesOnlyOnceTheirSectorIsDone) {
    OverlayState s = sectorState();
    s.currentSector = 2;
    auto v = deltaPanelValues(s, ReferenceLapType::bestLap);
    EXPECT_TRUE(v.liveSectors[0].timed);
    EXPECT_EQ(v.liveSectors[0].text, "30.000");
    EXPECT_EQ(v.liveSectors[1].text, "S2"); // a time, but sector 2 still runs
    EXPECT_EQ(v.liveSectors[2].text, "S3");

    // The hold after a lap: sector 3 shows the completed lap's time against
    // the frozen reference; once the hold ends it is "S3" again.
    s.showingCompletedLap = true;
    // This is how things stand just after a lap: the sector is already 1 while the times are still
    // the old lap's, and the flag is what lets sector 3 count as done. The frozen reference of
    // 31.0 makes 32.0 red; the best lap's own 32.0 would make it amber.
    s.currentSector = 1;
    s.currentLapSectors = {30.0, 31.0, 32.0};
    s.completedLapReferenceSectors = {30.0, 31.0, 31.0};
    v = deltaPanelValues(s, ReferenceLapType::bestLap);
    EXPECT_EQ(v.liveSectors[2].text, "32.000");
    EXPECT_EQ(v.liveSectors[2].color, kTimingRed);
    s.showingCompletedLap = false;
    s.currentLapSectors = {};
    v = deltaPanelValues(s, ReferenceLapType::bestLap);
    EXPECT_EQ(v.liveSectors[2].text, "S3");
}

// Lap number 0 takes away the colour only. The time is still formatted and timed stays true, so a
// transparent fill must not be read as an untimed box.
TEST(DeltaPanel, TimedSectorsBeforeLapOneAreOnATransparentFill) {
    OverlayState s = sectorState();
    s.lapNumber = 0;
    const auto v = deltaPanelValues(s, ReferenceLapType::bestLap);
    EXPECT_TRUE(v.liveSectors[0].timed);
    EXPECT_EQ(v.liveSectors[0].text, "30.000");
    EXPECT_EQ(v.liveSectors[0].color, kTimingTransparent);
}

// The pit lap fill outranks the best lap fill. A row is the best only when it equals the best time
// given as the second argument; one millisecond more gets no fill.
TEST(LapList, FillsPitAmberBestPurpleOthersNone) {
    EXPECT_EQ(lapRowFill({84.0, 3, true}, 84.0), kTimingAmber); // best and pit lap
    EXPECT_EQ(lapRowFill({84.0, 4, false}, 84.0), kTimingPurple);
    EXPECT_EQ(lapRowFill({84.001, 5, false}, 84.0), kTimingTransparent);
}

TEST(LapList, NewestTenNewestFirstWithTiedBestsAllPurple) {
    OverlayState s;
    // Times run from 81.0 on lap 1 to 92.0 on lap 12. Twelve laps are two more than the list
    // shows, so laps 1 and 2 drop out and the last row is lap 3.
    for (int lap = 1; lap <= 12; ++lap) {
        s.laps.push_back({80.0 + lap, lap, false});
    }
    s.laps[10].lapTime = 81.5; // lap 11
    s.laps[11].lapTime = 81.5; // lap 12
    s.bestLapTime = 81.0;
    s.lastLapTime = 81.5;
    auto rows = lapListRows(s, false, {});
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.front().lapNumber, 12);
    EXPECT_EQ(rows.back().lapNumber, 3);
    EXPECT_EQ(rows.front().lapTime, "01:21.500");

    // The fill goes by equality with bestLapTime, not by who set it first. Laps 12 and 11 both
    // hold 81.5 and are both purple, while lap 10 at 90.0 is not.
    s.bestLapTime = 81.5;
    rows = lapListRows(s, false, {});
    EXPECT_EQ(rows[0].fill, kTimingPurple);
    EXPECT_EQ(rows[1].fill, kTimingPurple);
    EXPECT_EQ(rows[2].fill, kTimingTransparent);
}

TEST(LapList, EmptyUntilALapIsCompletedUnlessEditing) {
    OverlayState s;
    // The state holds a lap, but neither lastLapTime nor bestLapTime is set, so an entry in laps
    // alone does not open the list.
    s.laps = {{90.0, 1, false}};
    EXPECT_TRUE(lapListRows(s, false, {}).empty());
    const auto sample = exampleLapList();
    // Editing takes the rows from the sample and not from the state: the first row is lap 10 at
    // 420 s, not the state's lap 1.
    const auto rows = lapListRows(s, true, sample);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.front().lapNumber, 10);
    EXPECT_EQ(rows.front().lapTime, "07:00.000");
}

// A maxRpm of 0 stands for no maximum from the game. expectedRedlineRpm is in rpm although the
// function returns a ratio, so the test multiplies the two results before it compares.
struct ShiftCase {
    std::string name;
    double maxRpm;
    GameId game;
    std::optional<model::ShiftProfile> profile;
    double expectedMax;
    double expectedShift;
    double expectedRedlineRpm;
};

// The redline is a share of the profile's own maximum: 0.9 of 9000 gives the 8100 rpm expected in
// the table.
model::ShiftProfile profile() {
    auto p = model::ShiftProfile::empty();
    p.maxRPM = 9000;
    p.redline = 0.9;
    p.optimalShift = 0.85;
    return p;
}

class MiniDashboardShift : public ::testing::TestWithParam<ShiftCase> {};

// The 3 and the empty last argument must match those in the table's live:: calls, or the expected
// values belong to another case.
TEST_P(MiniDashboardShift, PointsByGameAndProfile) {
    const auto& c = GetParam();
    const auto points = miniDashboardShiftPoints(c.maxRpm, c.game, c.profile, 3, {});
    EXPECT_DOUBLE_EQ(points.maxRpm, c.expectedMax);
    EXPECT_DOUBLE_EQ(points.shiftRpm, c.expectedShift);
    EXPECT_DOUBLE_EQ(points.redlineRatio * points.maxRpm, c.expectedRedlineRpm);
}

// The f125 rows use fixed shares, 0.92 for the shift point and 0.95 for the redline: 12000 gives
// 11040 and 11400 even with a profile present. On forzaMotorsport a profile replaces the given
// 8000 with its 9000. A maximum of 0 becomes 15000 on both. Rows that call live:: check that the
// overlay agrees with those functions, not what the numbers are.
INSTANTIATE_TEST_SUITE_P(
    Table, MiniDashboardShift,
    ::testing::Values(ShiftCase{"F1WithoutMaximumFallsBackTo15000", 0.0, GameId::f125, std::nullopt, 15000,
                                13800, 14250},
                      ShiftCase{"F1IgnoresAProfile", 12000.0, GameId::f125, profile(), 12000, 11040, 11400},
                      ShiftCase{"ProfileGivesItsOwnPoints", 8000.0, GameId::forzaMotorsport, profile(), 9000,
                                live::getOptimalShiftRpm(profile(), 3), 8100},
                      ShiftCase{"AutomaticWithoutProfile", 0.0, GameId::forzaMotorsport, std::nullopt, 15000,
                                live::getAutomaticOptimalShiftRpm(15000, {}),
                                live::getAutomaticRedlineRatio(15000, {}) * 15000}),
    [](const auto& row) { return row.param.name; });

// The redline lies at 0.9 times 10000 = 9000 rpm and counts as reached at exactly that value. The
// last two arguments keep a step from repeating: with the fourth true, 9500 asks for no second
// start and 8999 asks for a pause; with the fifth true, 8000 asks for no second pause. With the
// first false nothing starts, even above the redline.
TEST(MiniDashboard, ShiftSoundStartsAtTheRedlineAndPausesBelowOnce) {
    const ShiftPoints points{.maxRpm = 10000, .shiftRpm = 9000, .redlineRatio = 0.9};
    EXPECT_EQ(shiftSoundStep(true, 9000, points, false, false), ShiftSoundStep::start);
    EXPECT_EQ(shiftSoundStep(true, 9500, points, true, false), ShiftSoundStep::none);
    EXPECT_EQ(shiftSoundStep(true, 8999, points, true, false), ShiftSoundStep::pause);
    EXPECT_EQ(shiftSoundStep(true, 8000, points, false, true), ShiftSoundStep::none);
    EXPECT_EQ(shiftSoundStep(false, 9500, points, false, false), ShiftSoundStep::none);
}

// damaged and rivals go into the state. showDamage is whether the indicator is there, shownDamaged
// what it reports.
struct DamageCase {
    std::string name;
    GameId game;
    bool damaged;
    bool rivals;
    bool showDamage;
    bool shownDamaged;
};

class MiniDashboardDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(MiniDashboardDamage, OnlyForzaMotorsportAndNeverInRivalsMode) {
    const auto& c = GetParam();
    OverlayState s;
    s.gameId = c.game;
    s.engineDamaged = c.damaged;
    s.rivalsMode = c.rivals;
    const auto v = miniDashboardValues(s, {}, model::SpeedUnit::miles);
    EXPECT_EQ(v.showDamage, c.showDamage);
    EXPECT_EQ(v.engineDamaged, c.shownDamaged);
}

// The two results are independent. Rivals mode clears engineDamaged but leaves the indicator in
// place, while f125 reports true with the indicator hidden. A caller therefore has to check
// showDamage before it uses engineDamaged.
INSTANTIATE_TEST_SUITE_P(
    Table, MiniDashboardDamage,
    ::testing::Values(DamageCase{"ForzaDamaged", GameId::forzaMotorsport, true, false, true, true},
                      DamageCase{"ForzaRivals", GameId::forzaMotorsport, true, true, true, false},
                      DamageCase{"F1NeverShowsIt", GameId::f125, true, false, false, true},
                      DamageCase{"HorizonNeverShowsIt", GameId::forzaHorizon5, false, false, false, false}),
    [](const auto& row) { return row.param.name; });

// The state holds speed in miles per hour and fuel as a fraction of 1. 100 mph is 160.9 km/h and
// shows as 161, rounded as the rpm is.
TEST(MiniDashboard, FuelSpeedAndRpmTexts) {
    OverlayState s;
    s.fuel = 0.0;
    s.speed = 100.0;
    s.rpm = 7345.6;
    auto v = miniDashboardValues(s, {}, model::SpeedUnit::kilometer);
    EXPECT_EQ(v.fuelText, "0.0%");
    EXPECT_FALSE(v.fuelGlow);
    EXPECT_EQ(v.fuelFraction, 0.0);
    EXPECT_EQ(v.speed, "161");
    EXPECT_EQ(v.rpmText, "7346");
    s.fuel = 0.625;
    s.speed = -0.2; // reversing slowly: no "-0"
    v = miniDashboardValues(s, {}, model::SpeedUnit::miles);
    EXPECT_EQ(v.fuelText, "62.5%");
    EXPECT_TRUE(v.fuelGlow);
    EXPECT_EQ(v.speed, "0");
    s.fuel = 1.4; // a gauge never overflows
    EXPECT_EQ(miniDashboardValues(s, {}, model::SpeedUnit::miles).fuelFraction, 1.0);
}

// A selected tyre of 0 means that none is chosen, so real tyres start above it and Medium is 2.
// The race length goes out as text.
TEST(StartingInputs, TyreAndRaceLength) {
    OverlayState s;
    EXPECT_EQ(startingInputsValues(s).selectedTire, 0);
    s.startingTire = TireType::Medium;
    s.totalLaps = 12;
    const auto v = startingInputsValues(s);
    EXPECT_EQ(v.selectedTire, 2);
    EXPECT_EQ(v.totalLaps, "12");
}

// The end of sector 2 on lap 12 of 30: sector 2 of 31.0 against a best of 30.8.
OverlayState notificationState() {
    // Four planned laps and nine laps of fuel are left, so neither cause of a pit call is active
    // and each case below can switch on just what it needs.
    OverlayState s;
    s.lapNumber = 12;
    s.totalLaps = 30;
    s.currentSector = 3;
    s.sectorJustFinished = true;
    s.currentLapSectors = {30.0, 31.0, 0.0};
    s.bestSectors = {29.9, 30.8, 31.9};
    s.bestLapSectors = {30.0, 31.0, 32.0};
    s.strategy = {test_support::stint(TireType::Medium, 12, 12), test_support::stint(TireType::Hard, 18)};
    s.stintLapsLeft = 4;
    s.fuelPerLap = 0.02;
    s.fuelLapsLeft = 9;
    return s;
}

// Editing ignores the state: a default one has no finished sector, yet everything is shown with
// sample values, so the user sees the notice at its full size.
TEST(RaceNotification, EditingShowsTheBannerAndAGreenSampleDelta) {
    OverlayState s;
    const auto v = raceNotificationValues(s, ReferenceLapType::bestLap, true);
    EXPECT_TRUE(v.visible);
    EXPECT_EQ(v.banner, NotificationBanner::finalLap);
    EXPECT_EQ(v.sectorTime, "00:00.000");
    EXPECT_TRUE(v.deltaShown);
    EXPECT_EQ(v.deltaText, "-1.125");
    EXPECT_EQ(v.deltaColor, kTimingGreen);
}

// Text and colour use different yardsticks. The text is the gap to the best sector, 31.0 - 30.8 =
// +0.200, while the colour follows the same rule as the delta panel and compares with the
// reference lap's 31.0.
TEST(RaceNotification, SectorTimeAndDeltaOfTheLastCompletedSector) {
    const auto v = raceNotificationValues(notificationState(), ReferenceLapType::bestLap, false);
    EXPECT_TRUE(v.visible);
    EXPECT_EQ(v.banner, NotificationBanner::none);
    EXPECT_EQ(v.sectorTime, "00:31.000");
    EXPECT_TRUE(v.deltaShown);
    EXPECT_EQ(v.deltaText, "+0.200");
    EXPECT_EQ(v.deltaColor, kTimingAmber); // equal to the reference lap's sector
}

// deltaText is compared only when deltaShown is true, so rows without a delta box leave it empty.
struct NotificationCase {
    std::string name;
    void (*change)(OverlayState&);
    NotificationBanner banner;
    bool deltaShown;
    std::string deltaText;
};

class Notifications : public ::testing::TestWithParam<NotificationCase> {};

TEST_P(Notifications, BannerAndDeltaBox) {
    const auto& c = GetParam();
    OverlayState s = notificationState();
    c.change(s);
    const auto v = raceNotificationValues(s, ReferenceLapType::bestLap, false);
    EXPECT_EQ(v.banner, c.banner);
    EXPECT_EQ(v.deltaShown, c.deltaShown);
    if (c.deltaShown) {
        EXPECT_EQ(v.deltaText, c.deltaText);
    }
}

// A pit call needs either a plan stint or fuel that is actually being used to reach 0 laps left.
// fuelLapsLeft of -1 means unknown and must not be taken for less than none. The final lap, rivals
// mode and a stop already detected each silence the call.
INSTANTIATE_TEST_SUITE_P(
    Table, Notifications,
    ::testing::Values(
        NotificationCase{"PlanCallsForAStop", [](OverlayState& s) { s.stintLapsLeft = 0; },
                         NotificationBanner::pitCall, true, "+0.200"},
        NotificationCase{"FuelCallsForAStop", [](OverlayState& s) { s.fuelLapsLeft = 0; },
                         NotificationBanner::pitCall, true, "+0.200"},
        NotificationCase{"UnknownFuelCallsForNothing", [](OverlayState& s) { s.fuelLapsLeft = -1; },
                         NotificationBanner::none, true, "+0.200"},
        NotificationCase{"FuelUnusedCallsForNothing",
                         [](OverlayState& s) {
                             // Without consumption a value of 0 laps left says nothing, so
                             // fuelPerLap has to be above zero before it counts.
                             s.fuelPerLap = 0.0;
                             s.fuelLapsLeft = 0;
                         },
                         NotificationBanner::none, true, "+0.200"},
        NotificationCase{"PlanPastItsLastStint",
                         [](OverlayState& s) {
                             // The plan has two stints, so index 2 lies past its end and there is
                             // no further stop to call for.
                             s.stintLapsLeft = 0;
                             s.currentStint = 2;
                         },
                         NotificationBanner::none, true, "+0.200"},
        NotificationCase{"NoPitCallOnTheFinalLap",
                         [](OverlayState& s) {
                             // Lap 30 of 30 needs no stop. The final lap banner is missing as
                             // well, because the car is already in sector 3 and that banner
                             // belongs to the first sector.
                             s.stintLapsLeft = 0;
                             s.lapNumber = 30;
                         },
                         NotificationBanner::none, true, "+0.200"},
        NotificationCase{"NoPitCallInRivalsMode",
                         [](OverlayState& s) {
                             s.stintLapsLeft = 0;
                             s.rivalsMode = true;
                         },
                         NotificationBanner::none, true, "+0.200"},
        NotificationCase{"NoPitCallAfterADetectedStop",
                         [](OverlayState& s) {
                             s.fuelLapsLeft = 0;
                             s.pitStopDetected = true;
                         },
                         NotificationBanner::none, true, "+0.200"},
        NotificationCase{"OnlyTheBannerOnTheFinalLapsFirstSector",
                         [](OverlayState& s) {
                             // Plan and fuel both ask for a stop here, and the final lap banner
                             // still wins. The hold makes sector 3 of the lap before the last
                             // completed one, so the delta is 32.0 against the best of 31.9.
                             s.stintLapsLeft = 0;
                             s.fuelLapsLeft = 0;
                             s.lapNumber = 30;
                             s.currentSector = 1;
                             s.showingCompletedLap = true;
                             s.currentLapSectors = {30.0, 31.0, 32.0};
                         },
                         NotificationBanner::finalLap, true, "+0.100"},
        NotificationCase{"OneLapRaceNeverShowsTheBanner",
                         [](OverlayState& s) {
                             // With one lap in total, lap 1 is also the last, but the banner needs
                             // a longer race. Sector 1 without a hold has no finished sector
                             // either, so the delta box goes too.
                             s.totalLaps = 1;
                             s.lapNumber = 1;
                             s.currentSector = 1;
                         },
                         NotificationBanner::none, false, ""},
        NotificationCase{"NoDeltaBoxWithoutABestSector", [](OverlayState& s) { s.bestSectors = {}; },
                         NotificationBanner::none, false, ""},
        NotificationCase{"SectorThreeOnlyDuringTheHold",
                         [](OverlayState& s) {
                             // All three times are present, but without showingCompletedLap sector
                             // 1 means that nothing on this lap is finished yet.
                             s.currentSector = 1;
                             s.currentLapSectors = {30.0, 31.0, 32.0};
                         },
                         NotificationBanner::none, false, ""},
        NotificationCase{"FortySecondsSlowerShowsZero",
                         [](OverlayState& s) { s.currentLapSectors[1] = 70.8; }, NotificationBanner::none,
                         true, "+0.000"},
        NotificationCase{"FasterShowsItsMinus", [](OverlayState& s) { s.currentLapSectors[1] = 30.5; },
                         NotificationBanner::none, true, "-0.300"}),
    [](const auto& row) { return row.param.name; });

// Apart from the flag this is the state that shows a notice above, so outside editing
// sectorJustFinished alone is enough to hide it.
TEST(RaceNotification, HiddenOutsideTheSectorNotice) {
    OverlayState s = notificationState();
    s.sectorJustFinished = false;
    EXPECT_FALSE(raceNotificationValues(s, ReferenceLapType::bestLap, false).visible);
}

// 70.8 is 40 s over the best of 30.8, where the table above expects the text +0.000. The colour is
// not reset along with the text: against the reference's 31.0 it is still red.
TEST(RaceNotification, FortySecondsSlowerTakesTheDeltaPanelsColour) {
    OverlayState s = notificationState();
    s.currentLapSectors[1] = 70.8;
    EXPECT_EQ(raceNotificationValues(s, ReferenceLapType::bestLap, false).deltaColor, kTimingRed);
}

} // namespace
} // namespace halvex::overlay
