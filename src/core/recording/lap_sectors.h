#pragma once

// A lap's three sector times: cleaning a sector list, judging whether it fits
// the lap time, deriving sectors from the lap's own series (the time at which
// the car passed the sector boundary distances), bringing a list into line
// with the lap time before the lap is stored, and best sectors over several
// laps. Pure functions: nothing is kept, no input is changed.
//
// Times are seconds, distances the unit of the lap series (km in the live
// engine). A usable value is finite and above 0; an entry of 0 in a sector
// list means that no usable value is known.

#include "live/completed_laps.h"
#include "model/crash_reporter.h"
#include "model/fm_lap.h"
#include "model/lap_telemetry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace halvex::recording {

using SectorTimes = std::array<double, 3>;

// Where sectors 1 and 2 end, when the game says (the live core's
// sector1EndDistance and sector2EndDistance); unset ends fall back to the
// thirds of the track.
struct SectorBoundaries {
    std::optional<double> sector1End;
    std::optional<double> sector2End;
};

// Exactly three entries: the same three with every unusable entry as 0. Any
// other length: [0, 0, 0].
SectorTimes sanitizeSectorList(std::span<const double> sectors);

// Three usable sectors whose sum is within max(3 % of the lap time, 0.25 s) of
// a usable lap time, none above 1.5 times the lap time.
bool sectorsLookValid(std::span<const double> sectors, double lapTime);

// The time at distance `d` along parallel distance and time series: the first
// time at or before the first distance, the last time at or after the last,
// linear between the two samples around `d` (the later sample's time where
// they are less than 1e-6 apart). 0 for a `d` that is not above 0 and for
// empty series; series of unequal length are read as far as both go.
double interpolateLapTimeAtDistance(std::span<const double> distances, std::span<const double> times,
                                    double d);

// The lap's sectors from its own series, cut at the given boundaries (or at
// the thirds of `trackLength`): the times at the boundaries counted from the
// series' first time, sector 3 up to the lap time (or the series' duration
// when the lap has no time). [0, 0, 0] when the series are missing or of
// unequal length, the length is not above 0, the boundaries are passed out of
// order or more than 5 s after the lap's end, or sector 3 would not be above 0.
SectorTimes deriveLapSectorsFromTelemetry(const model::LapTelemetry& lap, double trackLength,
                                          const SectorBoundaries& boundaries);
// The same, always at the thirds of the track (Le Mans Ultimate).
SectorTimes deriveLapSectorsFromTelemetryThirds(const model::LapTelemetry& lap, double trackLength);

// The cleaned sectors when they look valid for the lap time (or nothing can be
// derived: no track length or no series); else the derived sectors when those
// look valid; else the cleaned ones.
SectorTimes repairLapSectorsIfNeeded(std::span<const double> sectors, const model::LapTelemetry& lap,
                                     double lapTime, double trackLength, const SectorBoundaries& boundaries);

// Applied to every lap before it is stored: unusable entries become 0, and
// with a usable lap time sector 3 becomes the lap time minus sectors 1 and 2
// when that remainder is usable and sector 3 is missing, above 1.1 times the
// lap time or off the remainder by more than max(2 % of the lap time, 0.25 s);
// otherwise a sector 3 above the lap time becomes the lap time. Sectors 1 and 2
// never change.
SectorTimes normalizeLapSectors(std::span<const double> sectors, double lapTime);

// `best` with each position lowered to the candidate's usable value where that
// is smaller or `best` has none. Either list not of exactly three entries
// gives `best` unchanged.
std::vector<double> mergeBestSectorsWithCandidate(std::span<const double> best,
                                                  std::span<const double> candidate);

// The best sector per position over the completed laps, oldest first. With
// more than three laps only the laps from the second on that started on tyres
// at least as worn as the lap before (so not the first lap, nor a lap on a
// fresh set) count; with three or fewer every lap counts. A position no
// counted lap has a usable value for stays 0. [0, 0, 0] for no laps, a first
// lap without tyre wear, or no lap counted; a counted lap (or the one before
// it) without tyre wear, or with fewer than three sectors, is reported and
// gives [0, 0, 0].
SectorTimes getBestSectorsOfLapTelemetry(std::span<const live::CompletedLapSummary> laps,
                                         model::CrashReporter& reporter);

// The race position of the last lap with one above 0; 0 when none has.
std::int64_t inferFinishedPositionFromLaps(std::span<const model::FMLap> laps);

} // namespace halvex::recording
