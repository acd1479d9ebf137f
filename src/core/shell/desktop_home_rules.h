#pragma once

// The home page's figures of the last session and of the week.
//
// Fastest lap: over the session's laps in stored order, laps that already
// carry a lap type are left out. An unmerged Forza Motorsport session is also
// checked for pit stops by the one rule of model/pit_lap_rule.h with the home
// page's options: lap j (never the first or the last) is a pit lap when both
// its and the next lap's front-left wear are above 0.1 and the wear fell, or
// when the refuel test says so; the lap after a pit lap is its out lap when
// the session has at least four laps. Both are labelled and do not count. A
// lap without stored packets is never a refuel lap (the test reads the first
// packet of each lap).
//
// The week: from Monday 00:00 local time to now, against the same span one
// week earlier (Monday 00:00 to the same weekday and time a week ago), so the
// two windows never overlap and a session counts in one of them at most.

#include "model/enums.h"
#include "model/fm_lap.h"
#include "model/pit_lap_rule.h"

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace halvex::shell {

struct LapLabel {
    std::size_t index; // into the laps as given
    model::LapType type;

    bool operator==(const LapLabel&) const = default;
};

struct LapFigures {
    std::vector<LapLabel> labels; // to write, in lap order
    double fastestLap = 0.0;      // s; 0 when no lap counts
};

using RefuelTest = model::RefuelTest;

LapFigures lastSessionLapFigures(const std::vector<model::FMLap>& laps, model::GameId game, bool merged,
                                 const RefuelTest& refuel);

// The sum of the best sectors, s (0 for none).
double optimalLapOf(const std::vector<double>& bestSectors);

// "+0.523": the magnitude of the difference with three decimals.
std::string timeToFindText(double fastestLap, double optimalLap);

struct WeekWindows {
    std::time_t weekStart = 0; // Monday 00:00 local
    std::time_t now = 0;
    std::time_t beforeStart = 0; // one week before weekStart
    std::time_t beforeEnd = 0;   // one week before now

    bool operator==(const WeekWindows&) const = default;
};

// In the process's local time zone (calendar days, so a daylight-saving
// change inside a window keeps the windows at midnight and at now's clock
// time).
WeekWindows weekWindows(std::time_t now);

// A week tile's change against the period before: the percentage (this -
// before) / before × 100, 0 when before is 0; the tile shows it only when
// not 0, as "↑" or "↓" and the magnitude with one decimal and "%".
struct TileChange {
    double percent = 0.0;
    bool shown = false;
    bool rise = false;
    std::string text; // "100.0%"
};
TileChange tileChange(double thisWeek, double before);

// The last-session card: side by side above 1,100 px of width (at most 160
// high), stacked otherwise (at most 320 high).
struct CardLayout {
    bool sideBySide;
    double maxHeight;
};
CardLayout lastSessionCardLayout(double width);

} // namespace halvex::shell
