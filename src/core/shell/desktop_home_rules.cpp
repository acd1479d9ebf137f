/*
 * Works out the home page's figures: fastest lap, optimal lap, week windows and tile changes. The
 * functions are independent of each other and keep no state; the week windows are computed in
 * local calendar time, not by subtracting seconds.
 */
#include "shell/desktop_home_rules.h"

#include "model/pit_lap_rule.h"

#include <cmath>
#include <cstdio>
#include <numeric>
#include <optional>

namespace halvex::shell {

LapFigures lastSessionLapFigures(const std::vector<model::FMLap>& laps, model::GameId game, bool merged,
                                 const RefuelTest& refuel) {
    const auto rule =
        model::classifyPitAndOutLaps(laps, game, merged, model::PitLapRuleOptions::homePage(), refuel);
    LapFigures figures;
    std::optional<double> fastest;
    for (std::size_t j = 0; j < laps.size(); ++j) {
        const double time = laps[j].lapTime;
        // The classes run parallel to the laps. A zero, negative or non-finite time never becomes
        // the fastest lap, even when the lap is classed as clean.
        if (rule.classes[j] == model::PitLapClass::clean && time > 0.0 && std::isfinite(time) &&
            (!fastest || time < *fastest)) {
            fastest = time;
        }
    }
    for (const auto& label : rule.labels) {
        figures.labels.push_back({label.index, label.type});
    }
    figures.fastestLap = fastest.value_or(0.0);
    return figures;
}

double optimalLapOf(const std::vector<double>& bestSectors) {
    // The 0.0 start value makes the sum run in double; an integer 0 would cut off the fraction at
    // each step.
    return std::accumulate(bestSectors.begin(), bestSectors.end(), 0.0);
}

std::string timeToFindText(double fastestLap, double optimalLap) {
    char text[48];
    std::snprintf(text, sizeof text, "+%.3f", std::fabs(fastestLap - optimalLap));
    return text;
}

namespace {

std::time_t shiftedDays(std::time_t when, int days, bool toMidnight) {
    std::tm local{};
    localtime_r(&when, &local);
    // The day may fall to zero or below, which mktime normalises: the 3rd less 7 days is day -4, a
    // date late in the previous month.
    local.tm_mday += days;
    if (toMidnight) {
        local.tm_hour = 0;
        local.tm_min = 0;
        local.tm_sec = 0;
    }
    // Lets mktime decide whether daylight saving applies on the shifted date; keeping the flag of
    // `when` could move the result by an hour across a change.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

} // namespace

WeekWindows weekWindows(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    // tm_wday counts from Sunday as 0, so Sunday gives (0 + 6) % 7 = 6 and still belongs to the
    // week begun six days earlier.
    const int sinceMonday = (local.tm_wday + 6) % 7; // Monday 0 .. Sunday 6
    WeekWindows windows;
    windows.now = now;
    windows.weekStart = shiftedDays(now, -sinceMonday, true);
    windows.beforeStart = shiftedDays(now, -sinceMonday - 7, true);
    windows.beforeEnd = shiftedDays(now, -7, false);
    return windows;
}

TileChange tileChange(double thisWeek, double before) {
    TileChange change;
    // 150 against 100 gives 50, a rise shown as "50.0%"; 0 against 200 gives -100, a fall shown as
    // "100.0%", since the text drops the sign.
    change.percent = before != 0.0 ? (thisWeek - before) / before * 100.0 : 0.0;
    change.shown = change.percent != 0.0 && std::isfinite(change.percent);
    change.rise = change.percent > 0.0;
    char text[48];
    std::snprintf(text, sizeof text, "%.1f%%", std::fabs(change.percent));
    change.text = change.shown ? text : "";
    return change;
}

CardLayout lastSessionCardLayout(double width) {
    return width > 1100.0 ? CardLayout{true, 160.0} : CardLayout{false, 320.0};
}

} // namespace halvex::shell
