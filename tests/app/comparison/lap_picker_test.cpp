// What the comparison's lap picker shows of a session's laps: each row's
// difference to the row above and its colour, the laps the one pit and
// out-lap rule excludes with the picker's options (its table of cases), the
// best clean lap and the lock on the current lap.

#include "analysis/lap_picker.h"
#include "model/fm_session.h"
#include "model/pit_lap_rule.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::analysis {
namespace {

using model::FMLap;
using model::FMSession;
using model::GameId;
using model::LapType;

// Each call makes a new session with its own id, so two lists built by two calls belong to two
// sessions. The type "race" is what the refuel test further down expects to be handed.
FMSession sessionOf(GameId game) {
    return FMSession(model::ObjectId::generate(), "u1", {}, {}, "race", std::string(model::enumName(game)));
}

// Laps of `times`, numbered from 1, linked to a session of `game`.
std::vector<FMLap> lapsOf(const std::vector<double>& times, GameId game = GameId::forzaMotorsport) {
    // One session serves the whole list, since the pit rule compares neighbouring laps of a
    // session.
    const FMSession session = sessionOf(game);
    std::vector<FMLap> laps;
    for (std::size_t i = 0; i < times.size(); ++i) {
        FMLap lap(model::ObjectId::generate(), "u1", {});
        lap.lapNumber = static_cast<std::int64_t>(i) + 1;
        lap.lapTime = times[i];
        // The link ties the lap to its session, and with it to the game and session type. The test
        // of a list without a session leaves this call out, and a wear drop then marks nothing.
        lap.linkTo(session);
        laps.push_back(std::move(lap));
    }
    return laps;
}

// Flattens the rows' flags to one vector, so a single comparison checks the whole pattern and
// shows which position differs.
std::vector<bool> excluded(const LapPickerRows& picked) {
    std::vector<bool> out;
    for (const auto& row : picked.rows) {
        out.push_back(row.excluded);
    }
    return out;
}

TEST(LapPickerTest, EachRowShowsItsDifferenceToTheRowAboveInItsColour) {
    // Expected differences, row by row: 89.95 - 90.0 = -0.050, 89.5 - 89.95 = -0.450, 91.2 - 89.5
    // = +1.700 and 91.2 - 91.2 = 0. They run against the row above, not against the current lap or
    // the best.
    const auto laps = lapsOf({90.0, 89.95, 89.5, 91.2, 91.2});
    const auto picked = lapPickerRows(laps, laps[0], {});
    ASSERT_EQ(picked.rows.size(), 5u);
    // The first row has no row above it and shows a zero difference instead of an empty text.
    EXPECT_EQ(picked.rows[0].delta, "+0.000");
    EXPECT_EQ(picked.rows[0].deltaTone, LapDeltaTone::same);
    EXPECT_EQ(picked.rows[1].delta, "-0.050");
    EXPECT_EQ(picked.rows[1].deltaTone, LapDeltaTone::littleFaster);
    EXPECT_EQ(picked.rows[2].delta, "-0.450");
    EXPECT_EQ(picked.rows[2].deltaTone, LapDeltaTone::faster);
    EXPECT_EQ(picked.rows[3].delta, "+1.700");
    EXPECT_EQ(picked.rows[3].deltaTone, LapDeltaTone::slower);
    EXPECT_EQ(picked.rows[4].delta, "+0.000");
    EXPECT_EQ(picked.rows[4].deltaTone, LapDeltaTone::same);
    EXPECT_EQ(picked.rows[0].time, "01:30.000");

    // The three examples, each after a 90.0 s lap.
    EXPECT_EQ(lapDeltaText(89.95 - 90.0), "-0.050");
    EXPECT_EQ(lapDeltaTone(89.95 - 90.0), LapDeltaTone::littleFaster);
    EXPECT_EQ(lapDeltaText(89.5 - 90.0), "-0.500");
    EXPECT_EQ(lapDeltaTone(89.5 - 90.0), LapDeltaTone::faster);
    EXPECT_EQ(lapDeltaText(91.2 - 90.0), "+1.200");
    EXPECT_EQ(lapDeltaTone(91.2 - 90.0), LapDeltaTone::slower);
    // The border belongs to the stronger colour: a gain of exactly 0.1 s is already faster, while
    // 0.05 s is littleFaster.
    EXPECT_EQ(lapDeltaTone(-0.1), LapDeltaTone::faster);
}

TEST(LapPickerTest, TheLapAfterAPitLapIsExcludedOnlyFromFourLaps) {
    // Lap 2's front-left wear falls to lap 3's: new tyres.
    const auto worn = [](std::vector<FMLap> laps) {
        // Wear that climbs by 5 a lap gives the rule no drop to find until lap 3 is changed.
        for (auto& lap : laps) {
            lap.tireWearFrontLeft = 5.0 * static_cast<double>(lap.lapNumber);
        }
        // Needs at least three laps. Wear now runs 5, 10, 0.5, so the fall after lap 2 makes lap 2
        // the pit lap and lap 3 its out lap.
        laps[2].tireWearFrontLeft = 0.5;
        // Later laps climb again from the new tyres, 0.5 to 1.5 with four laps, so there is no
        // second drop.
        for (std::size_t j = 3; j < laps.size(); ++j) {
            laps[j].tireWearFrontLeft = laps[j - 1].tireWearFrontLeft + 1.0;
        }
        return laps;
    };
    const auto three = worn(lapsOf({92.0, 95.0, 90.0}));
    // The empty third argument is the refuel test, which leaves tyre wear as the sole evidence
    // here.
    const auto threePicked = lapPickerRows(three, three[0], {});
    EXPECT_EQ(excluded(threePicked), (std::vector<bool>{false, true, false}));
    // Lap 3, the out lap, stays clean and is the best.
    EXPECT_TRUE(threePicked.rows[2].best);
    EXPECT_DOUBLE_EQ(threePicked.bestLap, 90.0);

    const auto four = worn(lapsOf({92.0, 95.0, 90.0, 91.0}));
    const auto fourPicked = lapPickerRows(four, four[0], {});
    // The same drop as in the list of three, but with a fourth lap the out lap is excluded too.
    EXPECT_EQ(excluded(fourPicked), (std::vector<bool>{false, true, true, false}));
    // Lap 3 at 90.0 is quicker than lap 4 at 91.0, but an excluded lap cannot be the best.
    EXPECT_TRUE(fourPicked.rows[3].best);
    // The set holds lap numbers, not row positions: rows 1 and 2 are laps 2 and 3.
    EXPECT_EQ(fourPicked.excludedLapNumbers, (std::set<std::int64_t>{2, 3}));

    // Another game's session is never tested for pit laps.
    const auto f1 = [&] {
        auto laps = lapsOf({92.0, 95.0, 90.0, 91.0}, GameId::f125);
        // The lambda takes its list by value, so `four` stays as it is. Wear is worked out again
        // from the lap numbers, which gives the same 5, 10, 0.5, 1.5.
        const auto shaped = worn(four);
        for (std::size_t j = 0; j < laps.size(); ++j) {
            laps[j].tireWearFrontLeft = shaped[j].tireWearFrontLeft;
        }
        return laps;
    }();
    // Times and wear equal those of `four`, so the changed result comes from the game. The round
    // brackets mean four false entries; braces would be read as a list of elements.
    EXPECT_EQ(excluded(lapPickerRows(f1, f1[0], {})), (std::vector<bool>(4, false)));
}

TEST(LapPickerTest, ARefuelSeenInTheFirstPacketsMarksAPitLap) {
    auto laps = lapsOf({92.0, 95.0, 90.0, 91.0});
    for (auto& lap : laps) {
        // The packet's one byte is the lap number, so the refuel test can tell from the data alone
        // which laps it was given.
        lap.data.append(model::Bytes{static_cast<std::uint8_t>(lap.lapNumber)});
    }
    std::optional<std::string> typeSeen;
    // Captures by reference so that the session type it was handed can be checked after the call.
    const PickerRefuelTest refuel = [&](const FMLap& lap, const FMLap& next,
                                        const std::optional<std::string>& sessionType) {
        typeSeen = sessionType;
        // Reads the first byte without a check, so the picker must not ask about laps that have no
        // packets. The second half of the test, with the data emptied, relies on that.
        return lap.data[0][0] == 2 && next.data[0][0] == 3;
    };
    // No wear is set on these laps, so the marks on laps 2 and 3 come from the refuel answer.
    EXPECT_EQ(excluded(lapPickerRows(laps, laps[0], refuel)), (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(typeSeen, "race");
    // Without the packets no fuel evidence: nothing excluded.
    for (auto& lap : laps) {
        lap.data = {};
    }
    EXPECT_EQ(excluded(lapPickerRows(laps, laps[0], refuel)), (std::vector<bool>(4, false)));
}

TEST(LapPickerTest, AGreenLapIsAmberAndNeverTheBest) {
    auto laps = lapsOf({92.0, 88.0, 90.0});
    // The green lap is the quickest at 88.0, so the best can fall to 90.0 only if the type is
    // respected.
    laps[1].setLapType(LapType::green);
    const auto picked = lapPickerRows(laps, laps[0], {});
    EXPECT_TRUE(picked.rows[1].excluded);
    EXPECT_FALSE(picked.rows[1].best);
    EXPECT_TRUE(picked.rows[2].best);
    EXPECT_DOUBLE_EQ(picked.bestLap, 90.0);
}

TEST(LapPickerTest, ADuplicateLapNumberExcludesBothEntries) {
    auto laps = lapsOf({92.0, 88.0, 87.0, 90.0});
    // The numbers are now 1, 2, 2, 4, and only the second of the two entries gets a type. The
    // untyped 88.0 lap must still be excluded, because it shares the number.
    laps[2].lapNumber = 2;
    laps[2].setLapType(LapType::outlap);
    const auto picked = lapPickerRows(laps, laps[0], {});
    EXPECT_EQ(excluded(picked), (std::vector<bool>{false, true, true, false}));
    EXPECT_FALSE(picked.rows[1].best);
    // With 88.0 and 87.0 both out, 90.0 beats 92.0.
    EXPECT_TRUE(picked.rows[3].best);
}

TEST(LapPickerTest, TheCurrentLapCanAlsoBeTheBestAndIsNeverTapped) {
    const auto laps = lapsOf({92.0, 88.0, 90.0});
    const auto picked = lapPickerRows(laps, laps[1], {});
    EXPECT_TRUE(picked.rows[1].best);
    EXPECT_TRUE(picked.rows[1].current);
    EXPECT_FALSE(picked.rows[1].tappable);
    EXPECT_TRUE(picked.rows[0].tappable);
    EXPECT_FALSE(picked.rows[0].current);

    // A lap of another game than the current one's cannot be tapped.
    auto other = lapsOf({91.0}, GameId::f125);
    std::vector<FMLap> mixed = laps;
    // The added lap is also numbered 1, like the first row, so the check below goes by row
    // position 3.
    mixed.push_back(other[0]);
    const auto mixedPicked = lapPickerRows(mixed, laps[1], {});
    EXPECT_FALSE(mixedPicked.rows[3].tappable);
}

TEST(LapPickerTest, AListWithoutASessionMarksItsTypedLapsOnly) {
    std::vector<FMLap> laps;
    for (int i = 1; i <= 4; ++i) {
        FMLap lap(model::ObjectId::generate(), "u1", {});
        lap.lapNumber = i;
        lap.lapTime = 90.0 + i;
        // Wear runs 5, 10, 0.5, 20. In a linked Forza list such a drop would mark lap 2, but here
        // no session says which game the laps are from.
        lap.tireWearFrontLeft = i == 3 ? 0.5 : 5.0 * i;
        laps.push_back(std::move(lap));
    }
    laps[3].setLapType(LapType::pitstop);
    EXPECT_EQ(excluded(lapPickerRows(laps, laps[0], {})), (std::vector<bool>{false, false, false, true}));
    // An empty list gives no rows even though a current lap is passed.
    EXPECT_EQ(lapPickerRows({}, laps[0], {}).rows.size(), 0u);
}

// The rule's option sets: the picker's against the defaults, case by case.
TEST(PitLapRuleTest, TheOptionSetsClassifyOneListTheirWays) {
    auto laps = lapsOf({90.0, 95.0, 91.0, 92.0, 93.0});
    for (auto& lap : laps) {
        // With the two changes below, wear is 2, 4, 0.5, 1, 10, so the one drop lies between laps
        // 2 and 3.
        lap.tireWearFrontLeft = 2.0 * static_cast<double>(lap.lapNumber);
    }
    laps[2].tireWearFrontLeft = 0.5; // lap 2 a pit lap
    laps[3].tireWearFrontLeft = 1.0;
    // The green type separates the option sets: the picker's class it as typed, while the defaults
    // in the last case leave the lap clean.
    laps[4].setLapType(LapType::green);
    // Names the very lap that wear would mark. Skipping lap 2 must also leave lap 3 clean, as
    // there is then no pit lap before it.
    const model::SkipLapTest skipAtTwo = [](const FMLap& lap, const FMLap&) { return lap.lapNumber == 2; };
    using K = model::PitLapClass;
    using Options = model::PitLapRuleOptions;
    const struct {
        const char* label;
        Options options;
        // Merging changes nothing in the picker's classes, as the first two cases show, but it
        // does empty the labels checked at the end.
        bool merged;
        model::SkipLapTest skip;
        std::vector<K> classes;
    } cases[] = {
        {"the picker's", Options::lapPicker(), false, {}, {K::clean, K::pit, K::out, K::clean, K::typed}},
        {"the picker's, merged",
         Options::lapPicker(),
         true,
         {},
         {K::clean, K::pit, K::out, K::clean, K::typed}},
        {"the laps list's: green tested, merged not tested",
         Options::lapsList(),
         true,
         {},
         {K::clean, K::clean, K::clean, K::clean, K::clean}},
        {"a skip test given is asked",
         Options::lapsList(),
         false,
         skipAtTwo,
         {K::clean, K::clean, K::clean, K::clean, K::clean}},
        {"the lap-1 rule",
         {.firstLapRule = true},
         false,
         {},
         {K::firstLap, K::pit, K::out, K::clean, K::clean}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The fifth argument, the refuel test, stays empty, so the cases differ in their merged
        // flag, options and skip test.
        const auto rule =
            model::classifyPitAndOutLaps(laps, GameId::forzaMotorsport, c.merged, c.options, {}, c.skip);
        EXPECT_EQ(rule.classes, c.classes);
    }
    // Labels: an unmerged session's untyped pit and out laps only.
    const auto unmerged =
        model::classifyPitAndOutLaps(laps, GameId::forzaMotorsport, false, Options::lapPicker(), {});
    // The labels carry positions counted from 0, so 1 and 2 stand for laps 2 and 3. Lap 5 already
    // has a type and gets no label.
    EXPECT_EQ(unmerged.labels,
              (std::vector<model::PitLapLabel>{{1, LapType::pitstop}, {2, LapType::outlap}}));
    EXPECT_TRUE(model::classifyPitAndOutLaps(laps, GameId::forzaMotorsport, true, Options::lapPicker(), {})
                    .labels.empty());
}

} // namespace
} // namespace halvex::analysis
