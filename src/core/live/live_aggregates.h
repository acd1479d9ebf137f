#pragma once

// Small figures over the live state that dashboards, the overlay and the lap
// completion read: the colour of a completed sector, the delta to show, the
// average lap, and the tyre wear per lap with the laps the tyres last.
// Pure functions; times s, wear in percentage points.

#include "live/completed_laps.h"
#include "live/live_state.h"

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <ranges>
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

// Values that are not finite numbers, in the two figures below and in both
// processes alike: an average lap that is not a finite number is 0 (so one
// NaN or infinite lap among those counted makes it 0, and so does a lone
// one), and a rise between two wear values that is not a finite number is
// not a rise.

// What the average lap reads of a lap record: its time (s) and whether it was
// a pit or out-lap. The live core's CompletedLapSummary and the overlay's
// OverlayLapSummary both are one.
template <typename Lap>
concept LapTimeRecord = requires(const Lap& lap) {
    { lap.lapTime } -> std::convertible_to<double>;
    { lap.isPitLap } -> std::convertible_to<bool>;
};

// The average lap time of the completed laps, oldest first: a single lap's
// time as it is; otherwise a pit lap and the lap after it are left out, and
// of the laps left the first (normally the lap the series began on) too when
// at least two are left. 0 when nothing is left or the mean is not finite.
template <std::ranges::input_range Laps>
requires LapTimeRecord<std::ranges::range_value_t<Laps>>
double getAverageLap(const Laps& laps) {
    std::size_t seen = 0;
    double single = 0.0;
    // The first lap kept is set aside; it counts only when it is the only one.
    std::optional<double> first;
    double sum = 0.0;
    std::size_t counted = 0;
    bool skipNext = false;
    for (const auto& lap : laps) {
        const double time = lap.lapTime;
        if (seen++ == 0) {
            single = time;
        }
        if (lap.isPitLap) {
            skipNext = true;
        } else if (skipNext) {
            skipNext = false;
        } else if (!first) {
            first = time;
        } else {
            sum += time;
            ++counted;
        }
    }
    double mean = 0.0;
    if (seen == 1) {
        mean = single;
    } else if (counted > 0) {
        mean = sum / static_cast<double>(counted);
    } else if (first) {
        mean = *first;
    }
    return std::isfinite(mean) ? mean : 0.0;
}

// The mean rise between consecutive values, counting only rises that are
// finite numbers. The first rise (normally the lap on which the series
// began) counts only when it is the only one. 0 for fewer than two values or
// no rise.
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
