/*
 * Turns a session's laps into picker rows in passes that build on each other. The first lap's
 * session supplies the game, which decides how the excluded lap numbers are found. The best time
 * is then taken from the remaining laps, and the rows are filled last because they read both
 * results.
 */
#include "analysis/lap_picker.h"

#include "catalog/display_helpers.h"
#include "model/fixed_decimals.h"
#include "model/fm_session.h"

#include <cmath>

namespace halvex::analysis {

LapPickerSession lapPickerSession(std::span<const model::FMLap> laps) {
    if (laps.empty() || !laps.front().session || !laps.front().session->session) {
        return {};
    }
    const model::FMSession& session = *laps.front().session->session;
    LapPickerSession out{.game = session.gameId(), .sessionTypeName = std::nullopt};
    if (const auto type = session.sessionType()) {
        out.sessionTypeName = std::string(model::enumName(*type));
    }
    return out;
}

// The sign is written apart from the magnitude: -0.5 gives "-" and "0.500". A non-finite
// difference prints as "+0.000", matching the tone `same`.
std::string lapDeltaText(double difference) {
    const double d = std::isfinite(difference) ? difference : 0.0;
    return (d >= 0 ? "+" : "-") + model::fixedDecimals(std::fabs(d), 3);
}

LapDeltaTone lapDeltaTone(double difference) {
    if (!std::isfinite(difference) || difference == 0.0) {
        return LapDeltaTone::same;
    }
    if (difference > 0.0) {
        return LapDeltaTone::slower;
    }
    // The bound is strict: -0.05 is littleFaster, -0.1 already faster.
    return difference > -0.1 ? LapDeltaTone::littleFaster : LapDeltaTone::faster;
}

LapPickerRows lapPickerRows(std::span<const model::FMLap> laps, const model::FMLap& currentLap,
                            const PickerRefuelTest& refuel) {
    LapPickerRows out;
    const LapPickerSession session = lapPickerSession(laps);
    // Without a session no pit test runs: the game is then none of the
    // rule's.
    const model::GameId game = session.game.value_or(model::GameId::forzaMotorsport);
    // Stays empty when the caller gave no test. The lambda holds references to `refuel` and the
    // local `session`, so it must not outlive this call.
    model::RefuelTest fuel;
    if (refuel) {
        fuel = [&](const model::FMLap& lap, const model::FMLap& next) {
            return refuel(lap, next, session.sessionTypeName);
        };
    }
    if (session.game) {
        const auto rule =
            model::classifyPitAndOutLaps(laps, game, false, model::PitLapRuleOptions::lapPicker(), fuel);
        for (std::size_t j = 0; j < laps.size(); ++j) {
            if (rule.classes[j] != model::PitLapClass::clean) {
                out.excludedLapNumbers.insert(laps[j].lapNumber);
            }
        }
    } else {
        // Typed laps alone.
        for (const auto& lap : laps) {
            if (lap.lapType()) {
                out.excludedLapNumbers.insert(lap.lapNumber);
            }
        }
    }
    // The best among the laps whose number is not marked.
    std::optional<double> best;
    // Checked by number, not by entry, so a lap sharing an excluded number cannot become the best.
    for (std::size_t j = 0; j < laps.size(); ++j) {
        if (out.excludedLapNumbers.contains(laps[j].lapNumber)) {
            continue;
        }
        const double time = laps[j].lapTime;
        if (std::isfinite(time) && time > 0.0 && (!best || time < *best)) {
            best = time;
        }
    }
    out.bestLap = best.value_or(0.0);

    const model::GameId currentGame = currentLap.gameId();
    out.rows.reserve(laps.size());
    for (std::size_t j = 0; j < laps.size(); ++j) {
        const model::FMLap& lap = laps[j];
        // The row above counts even when it is excluded; 83.5 after 84.0 gives -0.5, so "-0.500"
        // and faster.
        const double difference = j == 0 ? 0.0 : lap.lapTime - laps[j - 1].lapTime;
        LapPickerRow row;
        row.lapId = lap.id;
        row.lapNumber = lap.lapNumber;
        row.time = catalog::getLapTimeFormat(lap.lapTime);
        row.excluded = out.excludedLapNumbers.contains(lap.lapNumber);
        row.delta = lapDeltaText(difference);
        row.deltaTone = lapDeltaTone(difference);
        // Exact comparison works because bestLap is a copy of one of these times; equal clean laps
        // are all marked. The check above 0 keeps a lap with time 0 from matching when there is no
        // best.
        row.best = !row.excluded && out.bestLap > 0.0 && lap.lapTime == out.bestLap;
        row.current = lap.id == currentLap.id;
        row.tappable = !row.current && lap.gameId() == currentGame;
        out.rows.push_back(std::move(row));
    }
    return out;
}

} // namespace halvex::analysis
