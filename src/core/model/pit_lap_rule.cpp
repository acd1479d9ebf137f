/*
 * Gives each lap one class in a single forward pass, carrying only the expected out lap's number
 * from lap to lap. The first check that matches ends a lap's turn, so classes stays aligned with
 * laps by index.
 */
#include "model/pit_lap_rule.h"

namespace halvex::model {

PitLapClassification classifyPitAndOutLaps(std::span<const FMLap> laps, GameId game, bool merged,
                                           const PitLapRuleOptions& options, const RefuelTest& refuel,
                                           const SkipLapTest& skipLap) {
    using TypedLaps = PitLapRuleOptions::TypedLaps;
    PitLapClassification out;
    const bool forza = game == GameId::forzaMotorsport;
    const bool tested = forza && (!merged || options.testMergedSessions);
    const bool labelled = forza && !merged;
    const std::size_t n = laps.size();
    out.classes.reserve(n);
    for (std::size_t j = 0; j < n; ++j) {
        const FMLap& lap = laps[j];
        const auto type = lap.lapType();
        const auto classify = [&](PitLapClass c) { out.classes.push_back(c); };
        // Laps that stop here or at the type check never set outLapNumber, so the lap after them
        // is not taken for an out lap on their account.
        if (options.lapsWithoutPacketsLeftOut && lap.data.empty()) {
            classify(PitLapClass::leftOut);
            continue;
        }
        if (type && (options.typedLaps == TypedLaps::excluded ||
                     (options.typedLaps == TypedLaps::excludedButGreen && *type != LapType::green))) {
            classify(PitLapClass::typed);
            continue;
        }
        bool pitLike = false;
        if (tested) {
            if (j > 0 && j + 1 < n) {
                const FMLap& next = laps[j + 1];
                // The skip test may read every packet of both laps: asked last.
                pitLike = isPitLikeLapPair(lap, next, refuel) && !(skipLap && skipLap(lap, next));
            }
        } else {
            pitLike = merged && options.mergedTypedPitstopIsPit && type == LapType::pitstop;
        }
        // After pit lap 5 the expected number is 6. A pit-like lap 6 falls through to the out
        // check and leaves the number at 6, so a pit-like lap 7 counts as a new pit lap.
        if (pitLike && out.outLapNumber != lap.lapNumber) {
            classify(PitLapClass::pit);
            if (labelled && !type) {
                out.labels.push_back({j, LapType::pitstop});
            }
            out.outLapNumber = lap.lapNumber + 1;
            continue;
        }
        // The match is by lap number, not position: if lap 7 follows pit lap 5 in the list, it is
        // no out lap.
        if (out.outLapNumber == lap.lapNumber && (!options.outLapNeedsFourLaps || n >= 4)) {
            classify(PitLapClass::out);
            if (labelled && !type && !(options.firstLapRule && lap.lapNumber == 1)) {
                out.labels.push_back({j, LapType::outlap});
            }
            continue;
        }
        if (options.firstLapRule && lap.lapNumber == 1 && n >= 4) {
            classify(PitLapClass::firstLap);
            continue;
        }
        classify(PitLapClass::clean);
    }
    return out;
}

} // namespace halvex::model
