#pragma once

// Small figures over the live state that dashboards, the overlay and the lap
// completion read: the colour of a completed sector, the delta to show, the
// average lap, and the tyre wear per lap with the laps the tyres last.
// Pure functions; times s, wear in percentage points.

#include "live/completed_laps.h"
#include "live/live_state.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace halvex::live {

// The colour of a displayed sector against the reference and the session's
// best, compared to the millisecond: none when the sector or the reference is
// not a time above 0; best when it beats a best above 0; faster when it beats
// the reference; close when it is less than 0.05 s slower; slower otherwise.
SectorColor sectorColor(double displayed, double reference, double best);
std::array<SectorColor, 3> sectorColors(const std::array<double, 3>& displayed,
                                        const std::array<double, 3>& reference,
                                        const std::array<double, 3>& best);

// The held delta while it is held, else the live delta.
double displayDelta(const LiveState& state);

// The average lap time of the completed laps, oldest first: a single lap's
// time as it is; otherwise an out-lap and the lap after it are left out, and
// of the laps left the first (normally the lap the series began on) too when
// at least two are left. 0 when nothing is left or the mean is not finite.
double getAverageLap(std::span<const CompletedLapSummary> laps);

// The mean rise between consecutive values, counting only rises. The first
// rise (normally the lap on which the series began) counts only when it is
// the only one. 0 for fewer than two values or no rise.
double averagePositiveDelta(std::span<const double> values);

// The tyre wear per lap of the tyres on the car and the laps until the worn
// wheels reach 50 %, from the lap-start wear lists (once each holds a value)
// and the live wear of the four wheels. "AWD" takes every wheel that wears;
// "FWD" the front axle, or the rear while the front shows no wear; "RWD" the
// other way round; any other text the axle that wears faster. The tyre life
// is measured on the wheels the wear rate came from. Without wear the wear
// per lap is 0 and the tyre life stays as it was.
void calculateTireWear(TyresAndStrategy& strategy, const LiveInputs& inputs, std::string_view drivetrain);

} // namespace halvex::live
