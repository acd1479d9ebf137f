#pragma once

// The race computations the overlay runs on its own record (overlay_state.h):
// lap statistics, tyre wear and life, the laps left on the plan's stint, the
// test whether the plan must be made again, the start of a new stint at a tyre
// change, and the engine peaks of the overlay's shift lights. The average lap,
// the wear rise and the shift points are the live core's own rules
// (live/live_aggregates.h, live/shift_lights.h). Plain and synchronous; only
// processTireChange changes the state.

#include "live/shift_lights.h"
#include "model/crash_reporter.h"
#include "overlay/overlay_state.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace halvex::overlay {

// The tyre keys "FL", "FR", "RL", "RR" as indices 0..3; nullopt for any other.
std::optional<std::size_t> tyreIndex(std::string_view key);

// The fastest lap, pit laps included; of equal times the later. No laps: an
// empty summary.
OverlayLapSummary getBestLapTelemetry(std::span<const OverlayLapSummary> laps);

// The fastest non-pit lap after the last pit lap; when there is none, the
// fastest non-pit lap of the session; else `bestLapTime`.
double getBestLapOfStint(std::span<const OverlayLapSummary> laps, double bestLapTime);

// The wear accumulated over the stint per lap driven; 0 for an unknown key or
// an empty list.
double getAvgTireWearForOneTire(const OverlayState& state, std::string_view key);

// Laps until the tyre reaches 50 % wear, rounded (negative once past). Every
// tyre gives 0 while the front left has no average wear yet, and a tyre whose
// own average is 0 (the rear of a front-wheel-drive car) gives 0: unknown,
// which is normal and so not reported.
int getTireLifeForOneTire(const OverlayState& state, std::string_view key);

// Laps left on the plan's current stint; the main process's tyre laps left when
// there is no plan for it.
int getStratTireLife(const OverlayState& state);

// Whether the live plan no longer matches what is being driven. Never throws;
// a question that cannot be answered (no tyre known yet) is false and reported.
bool ifStrategyNeedsToBeRecalculated(const OverlayState& state, model::CrashReporter& reporter);

// A tyre change seen at the end of lap `lap`: the plan's current stint is
// completed in place and appended to the stints driven (when a starting tyre
// and a race length are known), and the stint's wear figures start again.
void processTireChange(OverlayState& state, int lap);

// Wear per lap of a stint from the four lap-end wear lists, each list's rise
// as the live core measures it (live::averagePositiveDelta).
double computeStintWearPerLap(const std::array<std::vector<double>, 4>& wear);

// The engine peaks the shift lights take (live/shift_lights.h): the overlay
// datagram carries the power but no torque, so there is no torque peak.
live::EnginePeaks enginePeaks(const OverlayState& state);

} // namespace halvex::overlay
