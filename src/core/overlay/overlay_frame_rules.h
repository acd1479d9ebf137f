#pragma once

// The rules of the overlay screen's frame, without timers: when the box-box
// call sounds, when the telemetry graph is fed, and the sample laps the lap
// list shows in editing mode. The frame's presenter
// (app/overlay/main_overlay_presenter.h) runs them on its timers. The panels
// themselves are the rows of overlay_panels.h.

#include "overlay/overlay_state.h"

#include <chrono>
#include <vector>

namespace halvex::overlay {

inline constexpr std::chrono::milliseconds kBlinkPeriod{700};
inline constexpr std::chrono::milliseconds kBoxBoxPeriod{1000};
inline constexpr std::chrono::milliseconds kGraphFeedPeriod{16};
// The panels stay this long after the race goes off, unless it comes back.
inline constexpr std::chrono::milliseconds kDisplayDataGrace{7000};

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
