#pragma once

// The rows of the session insights screen's laps table: one per lap of the
// session in its stored order (laps without packets too), each cell's text
// and whether it is a session best.
//
// The lap time is marked when it equals the session's best lap exactly, a
// sector when it equals the session's best of that sector exactly; equal
// values are all marked. A lap holding fewer than three sector values shows
// "-" in each missing cell and marks only the sectors it has, against the
// best sectors that exist. The position cell is the session's finishing
// position on the row whose lap number equals the number of laps, the lap's
// own race position on every other; "#0" when none was recorded.

#include "model/enums.h"
#include "model/fm_lap.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace halvex::analysis {

struct SessionLapRow {
    std::string lap;  // "3"
    std::string time; // "01:23.456"
    bool bestTime = false;
    std::optional<model::LapType> type; // the badge; none without a type
    std::array<std::string, 3> sectors; // seconds with three decimals, "-" when missing, "NaN"
    std::array<bool, 3> bestSectors{};
    std::string position; // "#4"
};

// `bestLap`: the session's best lap time (1 when it has none, which no real
// lap equals); `bestSectors`: the session's, empty when it has none.
std::vector<SessionLapRow> sessionLapsTable(std::span<const model::FMLap> laps,
                                            std::span<const double> bestSectors, double bestLap,
                                            std::int64_t finishedPosition);

// The laps table's purple of a session best, 0xAARRGGBB.
inline constexpr std::uint32_t kSessionBestColor = 0xFFAB47BC;

} // namespace halvex::analysis
