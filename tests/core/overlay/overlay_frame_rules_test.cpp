/*
 * Tests the small decisions behind the overlay: when to sound the pit call, when to feed the
 * graph, what the example laps contain and how key presses step through menus, tyres and race
 * length. The functions take their inputs as arguments and return the next step or value, so the
 * tests need no window, sound or clock. Where presses follow one another, the test feeds each
 * result back in.
 */
#include "overlay/overlay_frame_rules.h"
#include "overlay/overlay_input_rules.h"
#include "support/strategy_stints.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::overlay {
namespace {

using model::TireType;
using test_support::stint;

// The lap on which the plan pits, in the notification after sector 2: the
// call is due.
OverlayState pitLap() {
    OverlayState s;
    s.strategy = {stint(TireType::Medium, 12, 12), stint(TireType::Hard, 18)};
    // The stint has run out while fuel remains for nine laps, so the stint alone makes the call
    // due.
    s.stintLapsLeft = 0;
    s.fuelLapsLeft = 9;
    s.lapNumber = 12;
    // Sector 3 together with sectorJustFinished means that sector 2 has just ended.
    s.currentSector = 3;
    s.sectorJustFinished = true;
    return s;
}

struct BoxBoxCase {
    std::string name;
    // A plain function pointer takes lambdas without captures. Each one changes what its case
    // needs and leaves the rest of pitLap() as it is.
    void (*change)(OverlayState&);
    bool soundOn;
    bool played;
    bool playing;
    BoxBoxStep step;
};

class BoxBoxCall : public ::testing::TestWithParam<BoxBoxCase> {};

TEST_P(BoxBoxCall, SoundsOnceOnThePitLapAfterSectorTwo) {
    const auto& c = GetParam();
    OverlayState s = pitLap();
    c.change(s);
    // The race has 30 laps, which is why the FinalLap case sets lapNumber to 30.
    EXPECT_EQ(boxBoxDecision(s, 30, c.soundOn, c.played, c.playing), c.step);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoxBoxCall,
    ::testing::Values(
        BoxBoxCase{"PitLap", [](OverlayState&) {}, true, false, false, BoxBoxStep::play},
        BoxBoxCase{"OneLapOfFuelLeft",
                   [](OverlayState& s) {
                       // Four laps remain on the stint, so here the last lap of fuel triggers the
                       // call.
                       s.stintLapsLeft = 4;
                       s.fuelLapsLeft = 1;
                   },
                   true, false, false, BoxBoxStep::play},
        BoxBoxCase{"SoundSwitchedOff", [](OverlayState&) {}, false, false, false, BoxBoxStep::none},
        BoxBoxCase{"AlreadyPlayedInThisNotification", [](OverlayState&) {}, true, true, false,
                   BoxBoxStep::none},
        BoxBoxCase{"StillPlaying", [](OverlayState&) {}, true, false, true, BoxBoxStep::none},
        BoxBoxCase{"NotificationClosedRearms", [](OverlayState& s) { s.sectorJustFinished = false; }, true,
                   true, false, BoxBoxStep::rearm},
        BoxBoxCase{"NotificationClosedNothingPlayed", [](OverlayState& s) { s.sectorJustFinished = false; },
                   true, false, false, BoxBoxStep::none},
        BoxBoxCase{"FinalLap", [](OverlayState& s) { s.lapNumber = 30; }, true, false, false,
                   BoxBoxStep::none},
        BoxBoxCase{"SectorOne", [](OverlayState& s) { s.currentSector = 1; }, true, false, false,
                   BoxBoxStep::none},
        BoxBoxCase{"StopAlreadyMade", [](OverlayState& s) { s.pitStopDetected = true; }, true, false, false,
                   BoxBoxStep::none},
        BoxBoxCase{"RivalsMode", [](OverlayState& s) { s.rivalsMode = true; }, true, false, false,
                   BoxBoxStep::none},
        BoxBoxCase{"LapsLeftOnTheStint", [](OverlayState& s) { s.stintLapsLeft = 3; }, true, false, false,
                   BoxBoxStep::none},
        BoxBoxCase{"NoStopPlanned", [](OverlayState& s) { s.strategy = {stint(TireType::Hard, 30)}; }, true,
                   false, false, BoxBoxStep::none}),
    [](const auto& p) { return p.param.name; });

TEST(GraphFeed, RunsWhileItsPanelIsOnAndTheScreenIsLive) {
    // The setting, the panel and the overlay's visibility are on by default, so the two flags here
    // are enough for a running feed.
    const GraphFeedInputs racing{.displayData = true, .raceOn = true};
    EXPECT_TRUE(graphFeedDue(racing));
    EXPECT_TRUE(graphFeedDue({.editing = true}));     // without telemetry
    EXPECT_TRUE(graphFeedDue({.displayData = true})); // in the grace after the race
    EXPECT_FALSE(graphFeedDue(GraphFeedInputs{}));    // nothing live
    // Starting again from racing each time leaves one switch off at a time, which shows that each
    // stops the feed by itself.
    auto off = racing;
    off.graphSetting = false;
    EXPECT_FALSE(graphFeedDue(off));
    off = racing;
    off.graphPanelShown = false;
    EXPECT_FALSE(graphFeedDue(off));
    off = racing;
    off.overlayVisible = false;
    EXPECT_FALSE(graphFeedDue(off));
}

TEST(ExampleLaps, AreLapsTenToOneAt42SecondsALap) {
    const auto laps = exampleLapList();
    ASSERT_EQ(laps.size(), 10u);
    EXPECT_EQ(laps.front(), (OverlayLapSummary{.lapTime = 420.0, .lapNumber = 10, .isPitLap = false}));
    EXPECT_EQ(laps.back(), (OverlayLapSummary{.lapTime = 42.0, .lapNumber = 1, .isPitLap = false}));
    // The newest lap comes first and the time grows with the lap number: index 3 is lap 7 with 294
    // seconds.
    for (std::size_t i = 0; i < laps.size(); ++i) {
        EXPECT_EQ(laps[i].lapNumber, 10 - static_cast<int>(i));
        EXPECT_DOUBLE_EQ(laps[i].lapTime, 42.0 * laps[i].lapNumber);
    }
}

TEST(OverlayInputRules, MenusWrapAfterTheirLastPage) {
    // Normal use has pages 0 to 3, while editing has 0 to 2.
    for (const bool editing : {false, true}) {
        std::vector<int> pages;
        int page = 0;
        for (int press = 0; press < 5; ++press) {
            page = nextMenuIndex(page, editing);
            pages.push_back(page);
        }
        EXPECT_EQ(pages, editing ? (std::vector{1, 2, 0, 1, 2}) : (std::vector{1, 2, 3, 0, 1}));
    }
    EXPECT_EQ(nextMenuIndex(3, true), 0); // the hidden page left for editing
}

TEST(OverlayInputRules, TheStartingTyreStepsThroughTheThreeCompounds) {
    std::optional<TireType> tire;
    std::vector<std::optional<TireType>> seen;
    for (int press = 0; press < 4; ++press) {
        tire = nextStartingTire(tire);
        seen.push_back(tire);
    }
    EXPECT_EQ(seen, (std::vector<std::optional<TireType>>{TireType::Soft, TireType::Medium, TireType::Hard,
                                                          std::nullopt}));
    // A tyre outside the three compounds steps to no choice, from where the next press gives Soft.
    EXPECT_EQ(nextStartingTire(TireType::OneStintSoft), std::nullopt);
}

TEST(OverlayInputRules, TheRaceLengthStaysWithinOneTo999) {
    EXPECT_EQ(stepTotalLaps(1, LapStep::down), 1);
    EXPECT_EQ(stepTotalLaps(1, LapStep::up), 2);
    EXPECT_EQ(stepTotalLaps(50, LapStep::down), 49);
    EXPECT_EQ(stepTotalLaps(999, LapStep::up), 999);
    // Values outside the range are brought back into it: 0 does not become -1, and the largest int
    // must not be raised before it is limited, as that would overflow.
    EXPECT_EQ(stepTotalLaps(0, LapStep::down), 1);
    EXPECT_EQ(stepTotalLaps(2147483647, LapStep::up), 999);
}

} // namespace
} // namespace halvex::overlay
