#pragma once

// The rules of the session insights screen's card grid, over the session
// analysis's state (session_insights.h): which of the nineteen cards show, in
// their order; the reductions of the per-lap lists to one figure; and the
// figures the cards print that depend on nothing but the state (positions,
// fuel, pit time loss, best sectors, the track data and its copied text).
// The texts that depend on the units and the language set are made by the
// screen (app/session_insights/session_cards_presenter.h).
//
// No placeholder is shown as data: a share of no laps is none ("--"), and a
// value that is not finite counts as absent wherever a card asks for a value
// that is not 0. Numbers are written with "." as the decimal mark in every
// language.
//
// Plain C++, no Qt.

#include "analysis/session_insights.h"
#include "model/enums.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::analysis {

// The cards, in the grid's order.
enum class SessionCard {
    finalPosition,
    laps,
    duration,
    averageLap,
    bestLap,
    bestTheoreticalLap,
    worstLap,
    bestSectors,
    averageSpeed,
    trackTimeLoss,
    fullThrottle,
    fuel,
    brake,
    peakEngineRpm,
    averageShiftRpm,
    distance,
    tireWear,
    tireTemp,
    trackData,
};

// The cards the grid holds for `state`, in order: final position, laps,
// duration, best lap, average speed, full throttle, fuel, brake and distance
// always; average and worst lap with more than 2 laps; the theoretical best
// and best sectors with best sectors; the track time loss with a pit time
// loss; peak and shift rpm when not 0; tyre wear except for Project Motor
// Racing; tyre temperatures when the highest is not 0; the track data for a
// beta tester, with laps and some pit data.
std::vector<SessionCard> sessionCards(const SessionInsightsState& state, bool betaTester);

// --- Reductions (each reads a copy; the lists are never changed)

// The mean of the finite shares; none for none.
std::optional<double> averageFullBrake(std::span<const double> shares);
std::optional<double> averageFullThrottle(std::span<const double> shares);
// The mean of the finite values (zeros count); 0 for none.
double averageFuelConsumption(std::span<const double> perLap);
// Of the finite values above 0: the smallest, the largest, the mean; 0 for
// none.
double minSpeed(std::span<const double> speeds);
double maxSpeed(std::span<const double> speeds);
double averageSpeed(std::span<const double> speeds);

// --- Figures

inline constexpr std::string_view kNoFigure = "--";
inline constexpr std::string_view kNoSector = "-";

// `value` with `decimals` decimals, "." as the mark, never "-0"; "--" when
// not finite. Whole numbers round halves away from zero.
std::string cardFixed(double value, int decimals);

// A figure and the unit written after it (with its own leading blank where
// it has one).
struct CardFigure {
    std::string figure;
    std::string unit;

    bool operator==(const CardFigure&) const = default;
};

// "#" and the finishing position; the places gained (up, green) or lost
// (down, red) beside it, none when 0.
struct PositionFigure {
    std::string position;
    enum class Change { none, gained, lost };
    Change change = Change::none;
    std::string places; // the magnitude; empty without a change

    bool operator==(const PositionFigure&) const = default;
};
PositionFigure positionFigure(const SessionInsightsState& state);

// A lap time as "mm:ss.mmm"; "--" for none or a time that is not finite.
std::string lapTimeFigure(std::optional<double> seconds);

// The share's mean with 1 decimal and " %"; "--" without a share.
CardFigure shareFigure(std::optional<double> share);

// The mean fuel per lap in the game's unit: F1 25 " kg/lap" (1 decimal from
// 10, else 2), Le Mans Ultimate " L/lap" and Project Motor Racing " L" (2
// decimals from 10, else 3), the Forza games the tank's share × 100 with 1
// decimal and " %"; a value that is not finite or is negative shows 0.
CardFigure fuelFigure(model::GameId game, std::span<const double> fuelPerLap);

// The pit time loss's magnitude with 3 decimals; the unit is a blank and the
// lower-cased "seconds" of the language, which the screen adds.
std::string pitLossFigure(double seconds);

// A best sector's time with 3 decimals; "-" for a sector the session does
// not have (or that is not finite).
std::string bestSectorFigure(const std::vector<double>& bestSectors, std::size_t index);

// The track data card's four values: the first lap's distance with 3
// decimals, pit entry and exit with 2, the pit stop time with 3, each with
// its unit (" km", " km", " km", " s"); "-" for what is absent.
struct TrackDataFigures {
    std::string trackDistance;
    std::string pitEntry;
    std::string pitExit;
    std::string pitStopTime;

    bool operator==(const TrackDataFigures&) const = default;
};
TrackDataFigures trackDataFigures(const SessionInsightsState& state);

// What the track data card's copy button puts on the clipboard:
//   <track ordinal>: {"length": <km>, "entry": <km>, "exit": <km>, "time": <s>}
// the first lap's distance, pit entry, exit and stop time (0 when absent),
// each as roundTripNumber writes it.
std::string trackDataText(const SessionInsightsState& state);

// The shortest decimal that reads back as `value`, with ".0" after a whole
// number ("5.0", "0.0", "4.65", "1e+20" stays as written); a value that is
// not finite is written 0.0.
std::string roundTripNumber(double value);

} // namespace halvex::analysis
