/*
 * Builds the laps table in one pass, a row per lap in input order. Text and marks take separate
 * paths: cells hold rounded text, while the best marks compare the unrounded doubles, so two
 * sectors that both print "28.114" can still differ in their mark.
 */
#include "analysis/session_laps_table.h"

#include "catalog/display_helpers.h"

#include <cmath>
#include <cstdio>

namespace halvex::analysis {
namespace {

std::string sectorText(double seconds) {
    // printf spells a NaN differently from one platform to another, so the cell text is fixed
    // here.
    if (std::isnan(seconds)) {
        return "NaN";
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

} // namespace

std::vector<SessionLapRow> sessionLapsTable(std::span<const model::FMLap> laps,
                                            std::span<const double> bestSectors, double bestLap,
                                            std::int64_t finishedPosition) {
    std::vector<SessionLapRow> rows;
    rows.reserve(laps.size());
    const auto lapCount = static_cast<std::int64_t>(laps.size());
    for (const auto& lap : laps) {
        SessionLapRow row;
        row.lap = std::to_string(lap.lapNumber);
        row.time = catalog::getLapTimeFormat(lap.lapTime);
        row.bestTime = lap.lapTime == bestLap;
        row.type = lap.lapType();
        for (std::size_t i = 0; i < row.sectors.size(); ++i) {
            if (i >= lap.sectors.size()) {
                row.sectors[i] = "-";
                continue;
            }
            row.sectors[i] = sectorText(lap.sectors[i]);
            // The size check lets a session without best sectors mark nothing, and a NaN sector is
            // never marked because NaN equals nothing.
            row.bestSectors[i] = i < bestSectors.size() && lap.sectors[i] == bestSectors[i];
        }
        row.position = "#" + std::to_string(lap.lapNumber == lapCount ? finishedPosition : lap.racePosition);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace halvex::analysis
