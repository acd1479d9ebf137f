/*
 * Turns the overlay's record into values ready to draw: texts, ARGB colours, bar sizes and flags.
 * Each function works from its arguments alone and keeps nothing between calls, so a panel can ask
 * again at any time. getSectorColor chooses what a sector is measured against, for both the delta
 * panel's boxes and the notification. The points from miniDashboardShiftPoints are the input of
 * shiftSoundStep and miniDashboardValues, so the sound and the dashboard agree on the redline.
 */
#include "overlay/overlay_timing.h"

#include "catalog/display_helpers.h"
#include "live/live_aggregates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace halvex::overlay {

namespace {

bool above0(double value) {
    return value > 0.0; // NaN is not
}

double finiteOr0(double value) {
    return std::isfinite(value) ? value : 0.0;
}

// snprintf cuts the text at 63 characters, so a huge value loses its tail instead of overrunning
// the buffer.
std::string fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// std::round takes halves away from zero, so 2.5 gives "3", where "%.0f" alone would normally give
// "2".
std::string wholeNumber(double value) {
    // + 0.0 turns a rounded -0.0 into 0.
    return fixed(std::round(finiteOr0(value)) + 0.0, 0);
}

std::uint32_t colorOf(live::SectorColor color) {
    switch (color) {
    case live::SectorColor::best:
        return kTimingPurple;
    case live::SectorColor::faster:
        return kTimingGreen;
    case live::SectorColor::close:
        return kTimingAmber;
    case live::SectorColor::slower:
        return kTimingRed;
    case live::SectorColor::none:
        break;
    }
    return kTimingTransparent;
}

} // namespace

std::string secondsText(double seconds) {
    return fixed(finiteOr0(seconds), 3);
}

std::string deltaText(double delta) {
    const double d = finiteOr0(delta);
    // Only an exact zero goes without a sign; 0.0004 still gives "+0.000".
    if (d == 0.0) {
        return "0.000";
    }
    return (std::signbit(d) ? "-" : "+") + fixed(std::fabs(d), 3);
}

std::uint32_t getSectorColor(const OverlayState& state, std::size_t index,
                             model::ReferenceLapType referenceLap) {
    if (index >= 3) {
        return kTimingTransparent;
    }
    const double s = state.currentLapSectors[index];
    if (state.lapNumber < 1 || !above0(s)) {
        return kTimingTransparent;
    }
    double reference = 0.0;
    // Decided per sector: one without a frozen time falls back to the live choice below, even
    // during the hold.
    if (state.showingCompletedLap && above0(state.completedLapReferenceSectors[index])) {
        reference = state.completedLapReferenceSectors[index];
    } else {
        reference = referenceLap == model::ReferenceLapType::bestLap ? state.bestLapSectors[index]
                                                                     : state.lastLapSectors[index];
        // The chosen lap may have no time for this sector, so the session's best stands in.
        if (!above0(reference)) {
            reference = state.bestSectors[index];
        }
    }
    if (!above0(reference)) {
        return kTimingAmber;
    }
    // Purple needs a time strictly below the best. A best that already contained this very sector
    // would rule purple out, so the frozen best comes first during the hold.
    const double best = state.showingCompletedLap && above0(state.completedLapBestSectors[index])
                            ? state.completedLapBestSectors[index]
                            : state.bestSectors[index];
    return colorOf(live::sectorColor(s, reference, best));
}

// For example, -0.25 gives "-0.250", a quarter-width bar at the left edge, in green. For -0.0 the
// text is "0.000" and the colour transparent, though the anchor is still left.
DeltaRow deltaRow(double liveDelta) {
    const double d = finiteOr0(liveDelta);
    return {.text = deltaText(d),
            .fraction = std::min(std::fabs(d), 1.0),
            .anchorRight = !std::signbit(d),
            .color = d > 0.0 ? kTimingRed : (d < 0.0 ? kTimingGreen : kTimingTransparent)};
}

DeltaPanelValues deltaPanelValues(const OverlayState& state, model::ReferenceLapType referenceLap) {
    DeltaPanelValues values;
    values.optimal = catalog::getLapTimeFormat(state.optimalLapTime);
    for (std::size_t i = 0; i < 3; ++i) {
        values.bestSectors[i] = secondsText(state.bestSectors[i]);
    }
    double bestLap = 0.0;
    // The minimum is taken over the laps kept, pit laps included, and not from state.bestLapTime.
    // Without laps min_element would return end(), which must not be dereferenced, so the time
    // stays 0.
    if (!state.laps.empty()) {
        bestLap = std::min_element(state.laps.begin(), state.laps.end(), [](const auto& a, const auto& b) {
                      return a.lapTime < b.lapTime;
                  })->lapTime;
    }
    values.bestLap = catalog::getLapTimeFormat(bestLap);
    // F1 25's lap number is shown as it stands and the other games' is raised by one: a lapNumber
    // of 4 shows as 4 or as 5.
    values.shownLap = state.gameId == model::GameId::f125 ? state.lapNumber : state.lapNumber + 1;
    values.totalLaps = state.totalLaps;
    values.showTotalLaps = state.totalLaps > 1;
    values.current = catalog::getLapTimeFormat(state.currentLapTime);

    // A box shows its time only once its sector is over. In sector 2 only S1 can be timed; S3 has
    // to wait for the completed lap to be on show, because the next sector is already sector 1 of
    // a new lap.
    const std::array<bool, 3> reached{state.currentSector >= 2 || state.showingCompletedLap,
                                      state.currentSector >= 3 || state.showingCompletedLap,
                                      state.showingCompletedLap};
    static constexpr std::array<const char*, 3> kNames{"S1", "S2", "S3"};
    for (std::size_t i = 0; i < 3; ++i) {
        SectorBox& box = values.liveSectors[i];
        const double s = state.currentLapSectors[i];
        box.timed = reached[i] && above0(s);
        box.text = box.timed ? secondsText(s) : kNames[i];
        box.color = box.timed ? getSectorColor(state, i, referenceLap) : kTimingTransparent;
    }
    values.delta = deltaRow(state.liveDelta);
    return values;
}

DeltaBarValues deltaBarValues(double liveDelta) {
    const double d = finiteOr0(liveDelta);
    // A delta of -0.4 gives w = 100, so the green bar runs from 250 to 350; beyond one second the
    // bar stays at 250 wide.
    const double w = std::min(std::fabs(d), 1.0) * kDeltaBarHalfWidth;
    DeltaBarValues values{.text = deltaText(d)};
    if (d > 0.0) {
        values.barX = kDeltaBarHalfWidth - w;
        values.barWidth = w;
        values.color = kTimingRed;
    } else if (d < 0.0) {
        values.barX = kDeltaBarHalfWidth;
        values.barWidth = w;
        values.color = kTimingGreen;
    }
    return values;
}

std::uint32_t lapRowFill(const OverlayLapSummary& lap, double bestLapTime) {
    if (lap.isPitLap) {
        return kTimingAmber;
    }
    // The comparison is exact, so bestLapTime has to be the unrounded time of a listed lap for its
    // row to turn purple. Laps with equal times all match.
    return lap.lapTime == bestLapTime ? kTimingPurple : kTimingTransparent;
}

std::vector<LapRow> lapListRows(const OverlayState& state, bool editing,
                                std::span<const OverlayLapSummary> sampleLaps) {
    std::vector<LapRow> rows;
    const auto row = [&](const OverlayLapSummary& lap) {
        rows.push_back({.lapNumber = lap.lapNumber,
                        .lapTime = catalog::getLapTimeFormat(lap.lapTime),
                        .fill = lapRowFill(lap, state.bestLapTime)});
    };
    if (editing) {
        // span::first requires a count no larger than the span, hence the min for a short sample
        // list.
        for (const auto& lap : sampleLaps.first(std::min(sampleLaps.size(), kLapListRows))) {
            row(lap);
        }
        return rows;
    }
    if (state.lastLapTime == 0.0) {
        return rows;
    }
    // The laps are stored oldest first, so the loop reads backwards: with 12 laps it takes indices
    // 11 down to 2. The min also keeps the unsigned index from wrapping when fewer than ten exist.
    const std::size_t shown = std::min(state.laps.size(), kLapListRows);
    for (std::size_t i = 0; i < shown; ++i) {
        row(state.laps[state.laps.size() - 1 - i]);
    }
    return rows;
}

ShiftPoints miniDashboardShiftPoints(double maxRpm, model::GameId game,
                                     const std::optional<model::ShiftProfile>& profile, int gearNumber,
                                     const live::EnginePeaks& peaks) {
    ShiftPoints points;
    points.maxRpm = std::isfinite(maxRpm) && maxRpm > 0.0 ? maxRpm : kOverlayFallbackMaxRpm;
    // Tested before the profile, so a profile has no effect in F1 25. With a maximum of 12000 the
    // shift point is 0.92 × 12000 = 11040.
    if (game == model::GameId::f125) {
        points.shiftRpm = live::kF1ShiftRatio * points.maxRpm;
        points.redlineRatio = live::kF1RedlineRatio;
    } else if (!profile) {
        points.shiftRpm = live::getAutomaticOptimalShiftRpm(points.maxRpm, peaks);
        points.redlineRatio = live::getAutomaticRedlineRatio(points.maxRpm, peaks);
    } else {
        // The profile's maximum replaces the datagram's, because its redline is a ratio and is
        // later multiplied by points.maxRpm.
        points.maxRpm = profile->maxRPM;
        points.redlineRatio = profile->redline;
        points.shiftRpm = live::getOptimalShiftRpm(*profile, gearNumber);
    }
    return points;
}

ShiftSoundStep shiftSoundStep(bool soundOn, double rpm, const ShiftPoints& points, bool playing,
                              bool paused) {
    if (!soundOn) {
        return ShiftSoundStep::none;
    }
    // With a redline ratio of 0.95 and a maximum of 12000 the sound starts from 11400. A NaN rpm
    // fails the comparison and takes the pause path.
    if (rpm >= points.redlineRatio * points.maxRpm) {
        return playing ? ShiftSoundStep::none : ShiftSoundStep::start;
    }
    return paused ? ShiftSoundStep::none : ShiftSoundStep::pause;
}

MiniDashboardValues miniDashboardValues(const OverlayState& state, const ShiftPoints& points,
                                        model::SpeedUnit speedUnit) {
    MiniDashboardValues values;
    values.gear = state.gear;
    values.racePosition = state.racePosition;
    values.isF1 = state.gameId == model::GameId::f125;
    values.rpm = finiteOr0(state.rpm);
    values.points = points;
    values.speed = wholeNumber(catalog::getSpeedFormatNum(speedUnit, finiteOr0(state.speed)));
    values.rpmText = wholeNumber(state.rpm);
    values.showDamage = state.gameId == model::GameId::forzaMotorsport;
    values.engineDamaged = state.engineDamaged && !state.rivalsMode;
    const double fuel = finiteOr0(state.fuel);
    // The text is not clamped as the gauge is: a fraction of 1.2 reads "120.0%" beside a full
    // gauge. Adding 0.0 avoids "-0.0%".
    values.fuelText = fixed(100.0 * fuel + 0.0, 1) + "%";
    values.fuelFraction = std::clamp(fuel, 0.0, 1.0);
    values.fuelGlow = fuel > 0.0;
    return values;
}

StartingInputsValues startingInputsValues(const OverlayState& state) {
    StartingInputsValues values;
    if (state.startingTire) {
        switch (*state.startingTire) {
        case model::TireType::Soft:
            values.selectedTire = 1;
            break;
        case model::TireType::Medium:
            values.selectedTire = 2;
            break;
        case model::TireType::Hard:
            values.selectedTire = 3;
            break;
        // Any other compound leaves 0, the same as no choice.
        default:
            break;
        }
    }
    values.totalLaps = std::to_string(state.totalLaps);
    return values;
}

std::size_t lastCompletedSectorIndex(int currentSector) {
    if (currentSector == 2) {
        return 0;
    }
    if (currentSector == 3) {
        return 1;
    }
    // Every value other than 2 or 3 ends here, so the result is always a valid sector index.
    return 2;
}

bool pitCallDue(const OverlayState& state) {
    // Both counters use -1 for unknown, and only exactly 0 calls for a stop, so an unknown count
    // never does. The fuel call also needs a measured use per lap.
    const bool planCalls = !state.strategy.empty() &&
                           state.currentStint + 1 <= static_cast<int>(state.strategy.size()) &&
                           state.stintLapsLeft == 0;
    const bool fuelCalls = above0(state.fuelPerLap) && state.fuelLapsLeft == 0;
    return (planCalls || fuelCalls) && !state.pitStopDetected && state.lapNumber != state.totalLaps &&
           !state.rivalsMode;
}

NotificationValues raceNotificationValues(const OverlayState& state, model::ReferenceLapType referenceLap,
                                          bool editing) {
    NotificationValues values;
    values.visible = state.sectorJustFinished || editing;
    // The banner belongs to the first sector of the last lap only. Later in that lap there is no
    // banner at all outside editing, since pitCallDue refuses the final lap.
    const bool finalLap =
        state.totalLaps > 1 && state.lapNumber == state.totalLaps && state.currentSector == 1;
    if (finalLap || editing) {
        values.banner = NotificationBanner::finalLap;
    } else if (pitCallDue(state)) {
        values.banner = NotificationBanner::pitCall;
    }

    const std::size_t index = lastCompletedSectorIndex(state.currentSector);
    const double cur = state.currentLapSectors[index];
    const double best = state.bestSectors[index];
    values.sectorTime = catalog::getLapTimeFormat(finiteOr0(cur));

    // Editing shows a fixed sample delta whatever the record holds, while the sector time above
    // still comes from the record.
    if (editing) {
        values.deltaShown = true;
        values.deltaText = "-1.125";
        values.deltaColor = kTimingGreen;
        return values;
    }
    const auto anyAbove0 = [](const SectorList& list) {
        return std::any_of(list.begin(), list.end(), above0);
    };
    // In sector 1 the sector completed last is the previous lap's third, so its time counts only
    // while that lap is still on show.
    const bool complete = state.currentSector == 1 ? state.showingCompletedLap : above0(cur);
    values.deltaShown = anyAbove0(state.bestSectors) && anyAbove0(state.currentLapSectors) && above0(cur) &&
                        above0(best) && complete;
    if (!values.deltaShown) {
        return values;
    }
    double delta = cur - best;
    // A delta of 31 s therefore reads "+0.000", but the colour below is still worked out from the
    // real sector times.
    if (!std::isfinite(delta) || std::fabs(delta) > kSectorDeltaLimit) {
        delta = 0.0;
    }
    // Here zero takes a plus, unlike in deltaText: 28.456 against a best of 28.500 gives "-0.044",
    // equal times give "+0.000".
    values.deltaText = (delta >= 0.0 ? "+" : "-") + fixed(std::fabs(delta), 3);
    values.deltaColor = getSectorColor(state, index, referenceLap);
    return values;
}

} // namespace halvex::overlay
