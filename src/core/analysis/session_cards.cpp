/*
 * Chooses which cards the session screen shows and turns the session's numbers into the text on
 * them. sessionCards filters a fixed, ordered table; the averages and extremes drop unusable
 * values from a per-lap list before reducing it; the figure functions format the results, with
 * cardFixed as the common way to write decimals. The copied track data goes through
 * roundTripNumber instead, which keeps full precision. The functions depend on their arguments
 * alone, so they can be called in any order.
 */
#include "analysis/session_cards.h"

#include "analysis/lap_fuel_unit.h"
#include "catalog/display_helpers.h"
#include "model/fixed_decimals.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <numeric>

namespace halvex::analysis {

// fuelFigure picks its wording and decimals from this. There is no default label, so compilers
// that warn about unhandled enumerators will point here when a game is added; until then such a
// value falls through to tankFraction.
LapFuelUnit lapFuelUnit(model::GameId game) {
    switch (game) {
    case model::GameId::f125:
        return LapFuelUnit::kilograms;
    case model::GameId::lmu:
    case model::GameId::projectMotorRacing:
        return LapFuelUnit::litres;
    case model::GameId::forzaMotorsport:
    case model::GameId::forzaHorizon5:
        break;
    }
    return LapFuelUnit::tankFraction;
}

namespace {

// A value a card asks to be "not 0": finite too.
bool nonZero(double value) {
    // NaN != 0.0 is true, so the comparison alone would show a card for NaN.
    return std::isfinite(value) && value != 0.0;
}

// An optional that holds NaN or an infinity counts as empty.
bool present(const std::optional<double>& value) {
    return value.has_value() && std::isfinite(*value);
}

std::vector<double> finiteOf(std::span<const double> values) {
    std::vector<double> kept;
    kept.reserve(values.size());
    std::copy_if(values.begin(), values.end(), std::back_inserter(kept),
                 [](double v) { return std::isfinite(v); });
    return kept;
}

// Unlike finiteOf this drops zeros too, so speeds 0, 100, 200 average 150 and not 100.
std::vector<double> positiveOf(std::span<const double> values) {
    std::vector<double> kept;
    kept.reserve(values.size());
    std::copy_if(values.begin(), values.end(), std::back_inserter(kept),
                 [](double v) { return std::isfinite(v) && v > 0.0; });
    return kept;
}

// Empty input gives none instead of 0/0. Callers decide what that means: the brake and throttle
// shares stay none, fuel and speed turn it into 0.
std::optional<double> meanOf(const std::vector<double>& values) {
    if (values.empty()) {
        return std::nullopt;
    }
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// The dash stands without a unit here, whereas shareFigure keeps its " %" after the placeholder.
std::string withUnit(const std::optional<double>& value, int decimals, std::string_view unit) {
    if (!present(value)) {
        return std::string(kNoSector);
    }
    return cardFixed(*value, decimals) + std::string(unit);
}

} // namespace

std::vector<SessionCard> sessionCards(const SessionInsightsState& state, bool betaTester) {
    const bool moreThanTwoLaps = state.laps.size() > 2;
    const bool bestSectors = !state.session.bestSectors.empty();
    // One of the three values is enough for the card; the others then print as "-".
    const bool pitData =
        present(state.pitStopTime) || present(state.pitEntryDistance) || present(state.pitExitDistance);
    // Row order is the order on screen, since the loop below only filters. A new card needs a row
    // here as well as its enumerator.
    const struct {
        SessionCard card;
        bool shown;
    } rows[] = {
        {SessionCard::finalPosition, true},
        {SessionCard::laps, true},
        {SessionCard::duration, true},
        {SessionCard::averageLap, moreThanTwoLaps},
        {SessionCard::bestLap, true},
        {SessionCard::bestTheoreticalLap, nonZero(state.theoreticalBest)},
        {SessionCard::worstLap, moreThanTwoLaps},
        {SessionCard::bestSectors, bestSectors},
        {SessionCard::averageSpeed, true},
        {SessionCard::trackTimeLoss, present(state.pitTimeLoss)},
        {SessionCard::fullThrottle, true},
        {SessionCard::fuel, true},
        {SessionCard::brake, true},
        {SessionCard::peakEngineRpm, nonZero(state.maxPeakEngineRpm)},
        {SessionCard::averageShiftRpm, nonZero(state.topLapsAvgShiftRpm)},
        {SessionCard::distance, true},
        {SessionCard::tireWear, state.session.gameId() != model::GameId::projectMotorRacing},
        {SessionCard::tireTemp, nonZero(state.maxTireTemp)},
        {SessionCard::trackData, !state.laps.empty() && pitData && betaTester},
    };
    std::vector<SessionCard> cards;
    for (const auto& row : rows) {
        if (row.shown) {
            cards.push_back(row.card);
        }
    }
    return cards;
}

std::optional<double> averageFullBrake(std::span<const double> shares) {
    return meanOf(finiteOf(shares));
}

std::optional<double> averageFullThrottle(std::span<const double> shares) {
    return meanOf(finiteOf(shares));
}

double averageFuelConsumption(std::span<const double> perLap) {
    return meanOf(finiteOf(perLap)).value_or(0.0);
}

double minSpeed(std::span<const double> speeds) {
    const auto kept = positiveOf(speeds);
    // min_element on an empty list returns end(), which must not be dereferenced.
    return kept.empty() ? 0.0 : *std::min_element(kept.begin(), kept.end());
}

double maxSpeed(std::span<const double> speeds) {
    const auto kept = positiveOf(speeds);
    return kept.empty() ? 0.0 : *std::max_element(kept.begin(), kept.end());
}

double averageSpeed(std::span<const double> speeds) {
    return meanOf(positiveOf(speeds)).value_or(0.0);
}

std::string cardFixed(double value, int decimals) {
    if (!std::isfinite(value)) {
        return std::string(kNoFigure);
    }
    // Without decimals std::round settles halves before formatting, so 2.5 reads "3" and -2.5
    // reads "-3" whatever rule fixedDecimals follows.
    std::string text = model::fixedDecimals(decimals == 0 ? std::round(value) : value, decimals);
    // A value that rounds to zero reads without its sign.
    if (!text.empty() && text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        // "-0.00" becomes "0.00", while "-0.01" holds another digit and keeps its sign.
        text.erase(0, 1);
    }
    return text;
}

PositionFigure positionFigure(const SessionInsightsState& state) {
    PositionFigure figure;
    figure.position = "#" + std::to_string(state.finishPosition);
    // The direction is carried by `change` alone and `places` has no sign: -3 gives lost and "3".
    const std::int64_t gained = state.positionsGained;
    if (gained != 0) {
        figure.change = gained > 0 ? PositionFigure::Change::gained : PositionFigure::Change::lost;
        // Positions are small; the magnitude of the most negative value would
        // not fit.
        figure.places = gained == INT64_MIN ? std::to_string(INT64_MAX) : std::to_string(std::llabs(gained));
    }
    return figure;
}

std::string lapTimeFigure(std::optional<double> seconds) {
    if (!present(seconds)) {
        return std::string(kNoFigure);
    }
    return catalog::getLapTimeFormat(*seconds);
}

CardFigure shareFigure(std::optional<double> share) {
    if (!present(share)) {
        return {std::string(kNoFigure), " %"};
    }
    return {cardFixed(*share, 1), " %"};
}

CardFigure fuelFigure(model::GameId game, std::span<const double> fuelPerLap) {
    const double mean = averageFuelConsumption(fuelPerLap);
    // Takes negative and non-finite values to 0 before the number of decimals is chosen.
    const auto clamped = [](double v) { return std::isfinite(v) ? std::max(v, 0.0) : 0.0; };
    switch (lapFuelUnit(game)) {
    case LapFuelUnit::kilograms: {
        const double shown = clamped(mean);
        // 12.34 reads "12.3" and 3.456 reads "3.46".
        return {cardFixed(shown, shown >= 10.0 ? 1 : 2), " kg/lap"};
    }
    case LapFuelUnit::litres: {
        const double shown = clamped(mean);
        // The two litre games share their decimals and differ only in the unit text.
        const bool perLap = game == model::GameId::lmu;
        return {cardFixed(shown, shown >= 10.0 ? 2 : 3), perLap ? " L/lap" : " L"};
    }
    case LapFuelUnit::tankFraction:
        break;
    }
    // The mean is a fraction of the tank, so 0.0234 reads "2.3" with " %".
    return {cardFixed(clamped(mean * 100.0), 1), " %"};
}

std::string pitLossFigure(double seconds) {
    // The sign is dropped: -21.5 and 21.5 both read "21.500".
    return cardFixed(std::abs(seconds), 3);
}

std::string bestSectorFigure(const std::vector<double>& bestSectors, std::size_t index) {
    // The range test must come first, as it guards the read after it. Indexes count from 0, so
    // index 3 of three sectors gives "-".
    if (index >= bestSectors.size() || !std::isfinite(bestSectors[index])) {
        return std::string(kNoSector);
    }
    return cardFixed(bestSectors[index], 3);
}

namespace {

// The first lap's distance stands in for the track's length, on the card and in the copied text.
// front() on an empty list is undefined, hence the test.
std::optional<double> firstLapDistance(const SessionInsightsState& state) {
    if (state.laps.empty()) {
        return std::nullopt;
    }
    return state.laps.front().distanceTraveled;
}

} // namespace

TrackDataFigures trackDataFigures(const SessionInsightsState& state) {
    // Designated initialisers must follow the order in which TrackDataFigures declares its
    // members.
    return {
        .trackDistance = withUnit(firstLapDistance(state), 3, " km"),
        .pitEntry = withUnit(state.pitEntryDistance, 2, " km"),
        .pitExit = withUnit(state.pitExitDistance, 2, " km"),
        .pitStopTime = withUnit(state.pitStopTime, 3, " s"),
    };
}

std::string trackDataText(const SessionInsightsState& state) {
    const auto number = [](const std::optional<double>& value) {
        // A missing value is written as 0.0 here, where the card shows "-", so the copied text
        // holds a number in every field. An optional holding NaN also ends up as 0.0, through
        // roundTripNumber.
        return roundTripNumber(value.value_or(0.0));
    };
    return std::to_string(state.session.trackOrdinal) + ": {\"length\": " + number(firstLapDistance(state)) +
           ", \"entry\": " + number(state.pitEntryDistance) + ", \"exit\": " + number(state.pitExitDistance) +
           ", \"time\": " + number(state.pitStopTime) + "}";
}

std::string roundTripNumber(double value) {
    if (!std::isfinite(value)) {
        return "0.0";
    }
    if (value == 0.0) {
        value = 0.0; // no "-0.0"
    }
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out and
    // the error code is not read. to_chars writes no terminating zero, which is why the string is
    // built up to end.ptr.
    char text[64];
    const auto end = std::to_chars(std::begin(text), std::end(text), value);
    std::string written(text, end.ptr);
    // 5 is written "5" and becomes "5.0", while "4.65" and "1e+20" are left alone. The early
    // return matters here: "inf" has neither mark and would become "inf.0".
    if (written.find_first_of(".e") == std::string::npos) {
        written += ".0";
    }
    return written;
}

} // namespace halvex::analysis
