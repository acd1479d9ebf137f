#pragma once

// The rules of the overlay screen's frame, without timers: which panels the
// settings switch, when the box-box call sounds, when the telemetry graph is
// fed, and the sample laps the lap list shows in editing mode. The frame's
// presenter (app/overlay/main_overlay_presenter.h) runs them on its timers.

#include "overlay/overlay_state.h"

#include <array>
#include <chrono>
#include <string_view>
#include <vector>

namespace halvex::overlay {

inline constexpr std::chrono::milliseconds kBlinkPeriod{700};
inline constexpr std::chrono::milliseconds kBoxBoxPeriod{1000};
inline constexpr std::chrono::milliseconds kGraphFeedPeriod{16};
// The panels stay this long after the race goes off, unless it comes back.
inline constexpr std::chrono::milliseconds kDisplayDataGrace{7000};

// A panel's key in the screen's visibility map and the bool setting that
// switches it (default on).
struct PanelSwitch {
    std::string_view key;
    std::string_view setting;
};

// The ten panels, bottom first as they are stacked.
inline constexpr std::array<PanelSwitch, 10> kPanelSwitches{{
    {"overlayMenuWidget", "overlayMenuWidget"},
    {"deltaBarWidget", "deltaBarWidget"},
    {"accelerometer", "accelerometerOverlay"},
    {"raceNotifications", "raceNotificationsOverlay"},
    {"miniDashboard", "miniDashboardOverlay"},
    {"telemetryGraph", "telemetryGraphOverlay"},
    {"deltaWidget", "deltaWidgetOverlay"},
    {"startingRaceInputs", "startingRaceInputsOverlay"},
    {"lapTimesWidget", "lapTimesWidgetOverlay"},
    {"radarOverlay", "radarOverlay"},
}};

// The live plan still has a stint with a pit lap.
bool planHasPitStop(const OverlayState& state);

enum class BoxBoxStep {
    play,  // the call sounds now
    rearm, // the notification has closed: the played call is stopped and armed again
    none,
};

// The once-a-second box-box decision. The call sounds once, in the sector
// notification that follows the end of sector 2 on the lap on which the plan
// pits (its stint is out of laps, or one lap of fuel is left), never on the
// final lap, after a stop already made on the last lap, in rivals mode or
// with the "boxBoxSound" setting off.
BoxBoxStep boxBoxDecision(const OverlayState& state, int totalLaps, bool soundOn, bool played, bool playing);

// What the telemetry graph's 16 ms feed looks at.
struct GraphFeedInputs {
    bool graphSetting = true; // "telemetryGraphOverlay"
    bool graphPanelShown = true;
    bool overlayVisible = true;
    bool editing = false;
    bool displayData = false;
    bool raceOn = false;
};

// The graph is fed while its setting and its panel are on, the overlay is
// shown and the screen is live (editing, showing data or racing).
bool graphFeedDue(const GraphFeedInputs& inputs);

// The lap list's ten sample laps in editing mode: lap 10 (420 s) first, lap 1
// (42 s) last, none a pit lap.
std::vector<OverlayLapSummary> exampleLapList();

} // namespace halvex::overlay
