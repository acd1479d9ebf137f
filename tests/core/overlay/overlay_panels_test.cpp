/*
 * Guards the table of overlay panels and the rules that go with it. The first test walks the table
 * and checks that each lookup leads back to the same row and that the refresh lists agree with it.
 * The second holds a literal copy of the keys and rectangles, so an accidental edit to the table
 * shows up. The last feeds panelContentBuilt small sets of inputs to fix when a panel's content
 * exists, in a race and in editing mode.
 */
#include "overlay/overlay_link_rules.h"
#include "overlay/overlay_panels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace halvex::overlay {
namespace {

// Lookups are compared by address, not by content. If two rows shared a refresh id, setting or
// visibility key, the lookup could return only one of them and the other row would fail, so this
// also proves the keys unique.
TEST(OverlayPanels, EveryRowGivesTheTickerAndTheScreenTheSameIdAndSetting) {
    const auto all = [](std::string_view) { return true; };
    std::set<std::string_view> ticked;
    // The fast list depends on the game, so the ids of both games are joined before a panel is
    // judged missing from the ticker. The predicate answers true for all settings, so none is left
    // out for being switched off.
    for (const auto game : {model::GameId::forzaMotorsport, model::GameId::projectMotorRacing}) {
        for (const auto id : fastRefreshIds(game, all)) {
            ticked.insert(id);
        }
    }
    for (const auto id : slowRefreshIds(all)) {
        ticked.insert(id);
    }
    for (const auto& panel : kOverlayPanels) {
        SCOPED_TRACE(std::string(panel.positionKey));
        EXPECT_EQ(panelByRefreshId(panel.refreshId), &panel);
        EXPECT_EQ(panelBySetting(panel.setting), &panel);
        EXPECT_EQ(panelByVisibilityKey(panel.visibilityKey), &panel);
        EXPECT_EQ(&overlayPanel(panel.id), &panel);
        // The graph announces itself from its own feed; every other id is the ticker's.
        EXPECT_EQ(ticked.contains(panel.refreshId), panel.refresh != PanelRefresh::ownFeed);
        // The ticker leaves a panel out exactly when its own setting is off.
        const auto allBut = [&](std::string_view setting) { return setting != panel.setting; };
        // allBut switches off only this panel's setting. Its id must then be gone from both lists,
        // for either game, whichever list it normally belongs to.
        for (const auto game : {model::GameId::forzaMotorsport, model::GameId::projectMotorRacing}) {
            const auto fast = fastRefreshIds(game, allBut);
            const auto slow = slowRefreshIds(allBut);
            EXPECT_EQ(std::count(fast.begin(), fast.end(), panel.refreshId), 0);
            EXPECT_EQ(std::count(slow.begin(), slow.end(), panel.refreshId), 0);
        }
    }
    // An unknown id gives a null pointer, so callers have to check before using the row.
    EXPECT_EQ(panelByRefreshId("nothing"), nullptr);
}

// The rows are written out in full instead of being taken from the table, since a copy derived
// from it would change along with it. Order counts too: rows are compared by index.
TEST(OverlayPanels, TheTableHoldsTheStoredKeysAndReferenceRectangles) {
    // What users' layout files and settings files hold: these never change.
    struct Row {
        // The position key and the prefix are separate because they can differ: the mini dashboard
        // stores miniDashboardPosition2 but keeps the prefix miniDashboardPosition, and the
        // telemetry graph does likewise.
        const char* positionKey;
        LayoutRect reference;
        const char* keyPrefix;
        const char* setting;
        // Not derivable from the setting: it equals it for the menu, delta bar and radar but
        // differs for the others.
        const char* visibilityKey;
        const char* refreshId;
    };
    const Row rows[] = {
        {"menuWidgetPosition",
         {41, 760, 360, 240},
         "menuWidgetPosition",
         "overlayMenuWidget",
         "overlayMenuWidget",
         "overlayMenu"},
        {"deltaBarWidgetPosition",
         {710, 150, 500, 40},
         "deltaBarWidgetPosition",
         "deltaBarWidget",
         "deltaBarWidget",
         "deltaBar"},
        {"accelerometerWidgetPosition",
         {1660, 630, 235, 235},
         "accelerometerWidgetPosition",
         "accelerometerOverlay",
         "accelerometer",
         "accelerometer"},
        {"raceNotificationsWidgetPosition",
         {860, 170, 170, 95},
         "raceNotificationsWidgetPosition",
         "raceNotificationsOverlay",
         "raceNotifications",
         "raceNotifications"},
        {"miniDashboardPosition2",
         {700, 914, 500, 100},
         "miniDashboardPosition",
         "miniDashboardOverlay",
         "miniDashboard",
         "miniDashboard"},
        {"telemetryWidgetPosition2",
         {41, 640, 360, 100},
         "telemetryWidgetPosition",
         "telemetryGraphOverlay",
         "telemetryGraph",
         "telemetryGraph"},
        {"deltaWidgetPosition",
         {1644, 34, 250, 230},
         "deltaWidgetPosition",
         "deltaWidgetOverlay",
         "deltaWidget",
         "deltaWidget"},
        {"startingRaceInputsPosition",
         {836, 171, 250, 105},
         "startingRaceInputsPosition",
         "startingRaceInputsOverlay",
         "startingRaceInputs",
         "startingRaceInputs"},
        {"lapTimesWidgetPosition",
         {1757, 283, 140, 330},
         "lapTimesWidgetPosition",
         "lapTimesWidgetOverlay",
         "lapTimesWidget",
         "lapTimes"},
        {"radarWidgetPosition",
         {41, 440, 200, 200},
         "radarWidgetPosition",
         "radarOverlay",
         "radarOverlay",
         "radar"},
    };
    // A fatal assertion, because the loop indexes both arrays up to kPanelCount and would read
    // past the end of rows if it were shorter. A new panel therefore needs its row here as well.
    ASSERT_EQ(std::size(rows), kPanelCount);
    for (std::size_t i = 0; i < kPanelCount; ++i) {
        const auto& panel = kOverlayPanels[i];
        SCOPED_TRACE(rows[i].positionKey);
        EXPECT_EQ(panel.positionKey, rows[i].positionKey);
        EXPECT_EQ(panel.reference, rows[i].reference);
        EXPECT_EQ(panel.keyPrefix, rows[i].keyPrefix);
        EXPECT_EQ(panel.setting, rows[i].setting);
        EXPECT_EQ(panel.visibilityKey, rows[i].visibilityKey);
        EXPECT_EQ(panel.refreshId, rows[i].refreshId);
    }
}

// Lets a table row give its inputs on one line. The last lap time comes before the distance, and
// both are doubles, so swapping them would compile without complaint.
PanelContentInputs inputs(int menuIndex, model::GameId game, double lastLapTime, double distance,
                          bool editing) {
    return {.menuIndex = menuIndex,
            .game = game,
            .lastLapTime = lastLapTime,
            .distance = distance,
            .editing = editing};
}

// Editing mode builds some panels that have nothing to show yet, so they can be placed, but it
// does not lift the limits by game or menu page tested here: the menu stays absent for Project
// Motor Racing, and the start inputs for F1 25.
TEST(OverlayPanels, ContentIsBuiltOnlyWhereItsConditionsHold) {
    using model::GameId;
    const auto fm = GameId::forzaMotorsport;
    const auto pmr = GameId::projectMotorRacing;
    // Compares unequal to everything, 0 included, so a NaN lap time passes a "not 0" test and the
    // lap list is built.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        // Printed when a check fails, since all cases share one assertion.
        const char* name;
        PanelId panel;
        PanelContentInputs in;
        bool built;
    };
    // The start inputs hinge on the sign of the distance. -0.0 and +0.0 compare equal, so "less
    // than 0" cannot tell them apart and the sign bit has to be read. The sign alone is not enough
    // either: -nan carries one and must still give false. The remaining rows vary one input at a
    // time, such as page 2 against page 3 for the menu.
    const Case cases[] = {
        {"menu on page 2", PanelId::menu, inputs(2, fm, 0, 1, false), true},
        {"menu on page 3", PanelId::menu, inputs(3, fm, 0, 1, false), false},
        {"menu with PMR", PanelId::menu, inputs(0, pmr, 0, 1, false), false},
        {"menu with PMR in editing", PanelId::menu, inputs(0, pmr, 0, 1, true), false},
        {"lap list before a lap", PanelId::lapTimes, inputs(0, fm, 0, 1, false), false},
        {"lap list after a lap", PanelId::lapTimes, inputs(0, fm, 83.4, 1, false), true},
        {"lap list, NaN is not 0", PanelId::lapTimes, inputs(0, fm, nan, 1, false), true},
        {"lap list in editing", PanelId::lapTimes, inputs(0, fm, 0, 1, true), true},
        {"notifications before a lap", PanelId::raceNotifications, inputs(0, fm, 0, 1, false), false},
        {"notifications in editing", PanelId::raceNotifications, inputs(0, fm, 0, 1, true), true},
        {"start inputs behind the line", PanelId::startingRaceInputs, inputs(0, fm, 0, -12.0, false), true},
        {"start inputs at -0.0", PanelId::startingRaceInputs, inputs(0, fm, 0, -0.0, false), true},
        {"start inputs at +0.0", PanelId::startingRaceInputs, inputs(0, fm, 0, 0.0, false), false},
        {"start inputs at NaN", PanelId::startingRaceInputs, inputs(0, fm, 0, -nan, false), false},
        {"start inputs in editing", PanelId::startingRaceInputs, inputs(0, fm, 0, 50.0, true), true},
        {"start inputs in editing for F1", PanelId::startingRaceInputs,
         inputs(0, GameId::f125, 0, -1.0, true), false},
        {"radar for FM", PanelId::radar, inputs(0, fm, 0, 1, false), false},
        {"radar for PMR", PanelId::radar, inputs(0, pmr, 0, 1, false), true},
        {"radar in editing", PanelId::radar, inputs(0, fm, 0, 1, true), true},
        {"delta always", PanelId::delta, inputs(3, pmr, 0, 1, false), true},
        {"graph always", PanelId::telemetryGraph, inputs(0, fm, 0, 1, false), true},
    };
    // Non-fatal checks, so one run reports all the cases that fail.
    for (const auto& c : cases) {
        EXPECT_EQ(panelContentBuilt(c.panel, c.in), c.built) << c.name;
    }
}

} // namespace
} // namespace halvex::overlay
