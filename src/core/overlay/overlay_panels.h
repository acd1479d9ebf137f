#pragma once

// The overlay screen's ten panels, one row each, in the order in which they
// are stacked (the first lies lowest): where a panel's rectangle is stored,
// its rectangle on the 1920 x 1080 reference screen, the bool setting that
// switches it and its key in the screen's visibility map, the id under which
// the ticker tells it to rebuild and how often, and its title. The ticker's
// refresh ids (overlay_link_rules.h), the screen's visibility map and the
// layout all read these rows, so they never disagree about a panel.
//
// Also here: when a panel's content is built at all (else it is an empty
// box).

#include "model/enums.h"
#include "model/shared_preferences.h"
#include "model/text_lookup.h"
#include "overlay/overlay_geometry.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace halvex::overlay {

enum class PanelId {
    menu,
    deltaBar,
    accelerometer,
    raceNotifications,
    miniDashboard,
    telemetryGraph,
    delta,
    startingRaceInputs,
    lapTimes,
    radar,
};

// How a panel hears that it must rebuild.
enum class PanelRefresh {
    fast,    // at every tick of the ticker while the race is on
    slow,    // at most every 120 ms, or at once when marked dirty
    ownFeed, // from its own feed (the telemetry graph's 16 ms feed)
};

struct OverlayPanel {
    PanelId id;
    // The stored rectangle's keys start with this (overlay_panel_box.h).
    std::string_view positionKey;
    LayoutRect reference;
    // The panel box's identity is this, a hyphen and the layout revision.
    std::string_view keyPrefix;
    // The bool setting (default on) and the screen's visibility-map key.
    std::string_view setting;
    std::string_view visibilityKey;
    std::string_view refreshId;
    PanelRefresh refresh;
    // The text key of the panel's title.
    std::string_view titleKey;
    bool (model::SharedPreferences::*isOn)();
    void (model::SharedPreferences::*setOn)(bool);
};

inline constexpr std::array<OverlayPanel, 10> kOverlayPanels{{
    {PanelId::menu,
     "menuWidgetPosition",
     {41, 760, 360, 240},
     "menuWidgetPosition",
     "overlayMenuWidget",
     "overlayMenuWidget",
     "overlayMenu",
     PanelRefresh::slow,
     model::textKey("overlayPanelMenu"),
     &model::SharedPreferences::overlayMenuWidget,
     &model::SharedPreferences::setOverlayMenuWidget},
    {PanelId::deltaBar,
     "deltaBarWidgetPosition",
     {710, 150, 500, 40},
     "deltaBarWidgetPosition",
     "deltaBarWidget",
     "deltaBarWidget",
     "deltaBar",
     PanelRefresh::fast,
     model::textKey("overlayPanelDeltaBar"),
     &model::SharedPreferences::deltaBarWidget,
     &model::SharedPreferences::setDeltaBarWidget},
    {PanelId::accelerometer,
     "accelerometerWidgetPosition",
     {1660, 630, 235, 235},
     "accelerometerWidgetPosition",
     "accelerometerOverlay",
     "accelerometer",
     "accelerometer",
     PanelRefresh::fast,
     model::textKey("overlayPanelAccelerometer"),
     &model::SharedPreferences::accelerometerOverlay,
     &model::SharedPreferences::setAccelerometerOverlay},
    {PanelId::raceNotifications,
     "raceNotificationsWidgetPosition",
     {860, 170, 170, 95},
     "raceNotificationsWidgetPosition",
     "raceNotificationsOverlay",
     "raceNotifications",
     "raceNotifications",
     PanelRefresh::fast,
     model::textKey("overlayPanelRaceNotifications"),
     &model::SharedPreferences::raceNotificationsOverlay,
     &model::SharedPreferences::setRaceNotificationsOverlay},
    {PanelId::miniDashboard,
     "miniDashboardPosition2",
     {700, 914, 500, 100},
     "miniDashboardPosition",
     "miniDashboardOverlay",
     "miniDashboard",
     "miniDashboard",
     PanelRefresh::fast,
     model::textKey("overlayPanelMiniDashboard"),
     &model::SharedPreferences::miniDashboardOverlay,
     &model::SharedPreferences::setMiniDashboardOverlay},
    {PanelId::telemetryGraph,
     "telemetryWidgetPosition2",
     {41, 640, 360, 100},
     "telemetryWidgetPosition",
     "telemetryGraphOverlay",
     "telemetryGraph",
     "telemetryGraph",
     PanelRefresh::ownFeed,
     model::textKey("overlayPanelTelemetryGraph"),
     &model::SharedPreferences::telemetryGraphOverlay,
     &model::SharedPreferences::setTelemetryGraphOverlay},
    {PanelId::delta,
     "deltaWidgetPosition",
     {1644, 34, 250, 230},
     "deltaWidgetPosition",
     "deltaWidgetOverlay",
     "deltaWidget",
     "deltaWidget",
     PanelRefresh::fast,
     model::textKey("overlayPanelDelta"),
     &model::SharedPreferences::deltaWidgetOverlay,
     &model::SharedPreferences::setDeltaWidgetOverlay},
    {PanelId::startingRaceInputs,
     "startingRaceInputsPosition",
     {836, 171, 250, 105},
     "startingRaceInputsPosition",
     "startingRaceInputsOverlay",
     "startingRaceInputs",
     "startingRaceInputs",
     PanelRefresh::fast,
     model::textKey("overlayPanelStartingRaceInputs"),
     &model::SharedPreferences::startingRaceInputsOverlay,
     &model::SharedPreferences::setStartingRaceInputsOverlay},
    {PanelId::lapTimes,
     "lapTimesWidgetPosition",
     {1757, 283, 140, 330},
     "lapTimesWidgetPosition",
     "lapTimesWidgetOverlay",
     "lapTimesWidget",
     "lapTimes",
     PanelRefresh::slow,
     model::textKey("overlayPanelLapTimes"),
     &model::SharedPreferences::lapTimesWidgetOverlay,
     &model::SharedPreferences::setLapTimesWidgetOverlay},
    {PanelId::radar,
     "radarWidgetPosition",
     {41, 440, 200, 200},
     "radarWidgetPosition",
     "radarOverlay",
     "radarOverlay",
     "radar",
     PanelRefresh::fast,
     model::textKey("overlayPanelRadar"),
     &model::SharedPreferences::radarOverlay,
     &model::SharedPreferences::setRadarOverlay},
}};

inline constexpr std::size_t kPanelCount = kOverlayPanels.size();

const OverlayPanel& overlayPanel(PanelId id);
// The row of a refresh id, of a setting, or of a visibility-map key; none
// for any other text.
const OverlayPanel* panelByRefreshId(std::string_view refreshId);
const OverlayPanel* panelBySetting(std::string_view setting);
const OverlayPanel* panelByVisibilityKey(std::string_view key);

// What decides whether a panel's content is built.
struct PanelContentInputs {
    int menuIndex = 0;
    model::GameId game = model::GameId::forzaMotorsport;
    double lastLapTime = 0.0;
    double distance = 0.0;
    bool editing = false;
};

// The menu below page 3 and not for Project Motor Racing; the race
// notifications and the lap list after the first completed lap (a last lap
// time not exactly 0) or in editing mode; the starting race inputs for Forza
// Motorsport only, before the start line (a distance whose sign bit is set:
// -0.0 counts, NaN does not) or in editing mode; the radar for Project Motor
// Racing or in editing mode; every other panel always.
bool panelContentBuilt(PanelId panel, const PanelContentInputs& inputs);

} // namespace halvex::overlay
