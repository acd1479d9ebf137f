#pragma once

// The race computations the overlay runs on its own record (overlay_state.h):
// lap statistics, tyre wear and life, the laps left on the plan's stint, the
// test whether the plan must be made again, the start of a new stint at a tyre
// change, and the shift points of the overlay's shift lights. Plain and
// synchronous; only processTireChange changes the state.

#include "model/crash_reporter.h"
#include "model/shift_profile.h"
#include "overlay/overlay_state.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace halvex::overlay {

// The tyre keys "FL", "FR", "RL", "RR" as indices 0..3; nullopt for any other.
std::optional<std::size_t> tyreIndex(std::string_view key);

// Mean of the laps of a stint: a pit lap and the lap after it are left out, and
// of the times left the oldest is dropped when there are two or more. One lap
// gives its own time; nothing usable gives 0.
double getAverageLap(std::span<const OverlayLapSummary> laps);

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

// Wear per lap of a stint from the four lap-end wear lists.
double computeStintWearPerLap(const std::array<std::vector<double>, 4>& wear);

// The mean lap-to-lap increase, the first step set aside unless it is the only one.
double averagePositiveDelta(std::span<const double> values);

// Shift points. A max rpm that is not a finite number above 1000 is taken as 10000.
double getAutomaticOptimalShiftRpm(double maxRpm, double rpmAtPeakPower);
double getAutomaticRedlineRatio(double maxRpm, double rpmAtPeakPower);
double getOptimalShiftRpm(const model::ShiftProfile& profile, int gear);
// The selected profile when it applies to the car: a general profile applies to
// every car, except on Forza Horizon 5, which has none.
std::optional<model::ShiftProfile> getOptimalShiftProfile(const std::optional<model::ShiftProfile>& selected,
                                                          std::int64_t carOrdinal, model::GameId game);

} // namespace halvex::overlay
