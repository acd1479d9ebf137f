/*
 * Stateless decisions for the overlay's frame, worked out from the state and flags passed in. The
 * caller keeps the played and playing flags and acts on the returned step.
 */
#include "overlay/overlay_frame_rules.h"

#include <algorithm>

namespace halvex::overlay {

namespace {

constexpr int kExampleLaps = 10;
constexpr double kExampleLapSeconds = 42.0;

} // namespace

bool planHasPitStop(const OverlayState& state) {
    return std::any_of(state.strategy.begin(), state.strategy.end(),
                       [](const model::StrategyTire& stint) { return stint.pitLap.has_value(); });
}

BoxBoxStep boxBoxDecision(const OverlayState& state, int totalLaps, bool soundOn, bool played, bool playing) {
    const bool pitLap = state.stintLapsLeft == 0 || state.fuelLapsLeft == 1;
    // Every condition must hold in the same check. With 10 laps in total, lap 9 can still sound
    // the call and lap 10 cannot.
    if (soundOn && !played && !playing && state.sectorJustFinished && planHasPitStop(state) && pitLap &&
        !state.pitStopDetected && state.lapNumber < totalLaps && state.currentSector == 3 &&
        !state.rivalsMode) {
        return BoxBoxStep::play;
    }
    // While the notification stays open after the call was played, the answer is none, which keeps
    // it from sounding twice.
    if (played && !state.sectorJustFinished) {
        return BoxBoxStep::rearm;
    }
    return BoxBoxStep::none;
}

bool graphFeedDue(const GraphFeedInputs& in) {
    return in.graphSetting && in.graphPanelShown && in.overlayVisible &&
           (in.editing || in.displayData || in.raceOn);
}

std::vector<OverlayLapSummary> exampleLapList() {
    std::vector<OverlayLapSummary> laps;
    laps.reserve(kExampleLaps);
    // Counts down so that the newest lap comes first.
    for (int lap = kExampleLaps; lap >= 1; --lap) {
        laps.push_back({.lapTime = kExampleLapSeconds * lap, .lapNumber = lap, .isPitLap = false});
    }
    return laps;
}

} // namespace halvex::overlay
