#pragma once

// The comparison's track map line cut into mini-sectors, each won by the lap
// that was faster through it, and the gear clean-up of the comparison's gear
// chart and gear-change count. Worked out once per load
// (analysis/comparison_load.h); a hover only moves the map's marker.
//
// The map line is the reference line (analysis/lap_alignment.h) when it has
// two points or more, else lap 1's line, else lap 2's. Each lap is cut at
// the same shares of its own length (by projected progress when both laps
// have it), so laps whose measured lengths differ are still compared place
// for place. Nothing here throws on short, empty or degenerate input.

#include "analysis/lap_alignment.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace halvex::analysis {

// Who was faster through a mini-sector: equal times go to lap 1; unknown
// when either time could not be worked out.
enum class MiniSectorWinner { lap1, lap2, unknown };

// The winner of a mini-sector from each lap's times (s) at its start and
// end: lap 2 when its time through it is shorter; lap 1 on equal times;
// unknown when either lap's time through it is not finite (a negative time
// counts as 0).
MiniSectorWinner miniSectorWinner(double lap1Start, double lap1End, double lap2Start, double lap2End);

// A stretch of the map line, start and end indexes inclusive.
struct MiniSector {
    std::size_t start = 0;
    std::size_t end = 0;
    MiniSectorWinner winner = MiniSectorWinner::lap1;

    bool operator==(const MiniSector&) const = default;
};

// What the mini-sectors read of one lap.
struct MiniSectorLap {
    std::span<const double> times{};     // s from the lap's start
    std::span<const double> distances{}; // m
    double lapTime = 0.0;                // the recorded lap time; not above 0: unknown
    // The lap's projected progress along the reference, one per distance
    // sample; empty without projected alignment.
    std::span<const double> progress{};
};

// 7.5 mini-sectors per km, within 12..64 and never more than the line's
// `segments`; a length of 100 or more is metres, a smaller one km; 14 (or
// fewer segments) without a usable length; 1 for a line of one segment.
int dynamicMiniSectorCount(int segments, double lapLength);

// The map line: the reference with two points or more, else lap 1's line,
// else lap 2's (each as LapAlignment::lapTrackLineByIndex gives it); may be
// empty.
const TrackLine& comparisonMapLine(const LapAlignment& geometry);

// The mini-sectors of `line`, in its order; none when the line has fewer
// than 2 points or no length, or the laps' times cannot be placed (fewer
// than 2 usable distance or progress samples, no positive distance).
// `byProgress`: both laps carry projected progress.
std::optional<std::vector<MiniSector>> buildTrackMiniSectorWinners(std::span<const series::Offset> line,
                                                                   const MiniSectorLap& lap1,
                                                                   const MiniSectorLap& lap2,
                                                                   bool byProgress);

// Neutral (0) and the games' "no gear" (11) read as the gear before, or at
// the start as the first real gear after; non-finite entries stay and change
// nothing; a series without a real gear stays as it is.
std::vector<double> sanitizeGearSeries(std::span<const double> gears);

// The number of finite entries of the sanitised series whose rounded gear
// differs from the previous finite entry's.
int countGearChanges(std::span<const double> gears);

} // namespace halvex::analysis
