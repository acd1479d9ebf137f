#include "library/laps_list_labels.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace halvex::library {

LapsListFigures lapsListFigures(const std::vector<model::FMLap>& laps, model::GameId game, bool merged,
                                const model::RefuelTest& refuel, const SkipLapTest& skipLap) {
    LapsListFigures figures;
    const bool automatic = game == model::GameId::forzaMotorsport && !merged;
    const std::size_t n = laps.size();
    std::optional<std::int64_t> expectedOutLap;
    std::optional<double> best;
    for (std::size_t j = 0; j < n; ++j) {
        const auto& lap = laps[j];
        bool pitLike = false;
        if (automatic && j > 0 && j + 1 < n) {
            const auto& next = laps[j + 1];
            // The skip test reads every packet of both laps: asked last.
            pitLike = model::isPitLikeLapPair(lap, next, refuel) && !(skipLap && skipLap(lap, next));
        } else {
            pitLike = merged && lap.lapType() == model::LapType::pitstop;
        }
        if (pitLike && expectedOutLap != lap.lapNumber) {
            figures.pitAndOutLapTimes.push_back(lap.lapTime);
            if (automatic && !lap.lapType()) {
                figures.labels.push_back({lap.id, model::LapType::pitstop});
            }
            expectedOutLap = lap.lapNumber + 1;
            continue;
        }
        if (expectedOutLap == lap.lapNumber && n >= 4) {
            figures.pitAndOutLapTimes.push_back(lap.lapTime);
            if (automatic && !lap.lapType()) {
                figures.labels.push_back({lap.id, model::LapType::outlap});
            }
            continue;
        }
        if (!lap.lapType() && (!best || lap.lapTime < *best)) {
            best = lap.lapTime;
        }
    }
    figures.bestUnlabelledLapTime = best.value_or(0.0);
    return figures;
}

void applyLabels(std::vector<model::FMLap>& laps, const std::vector<LapLabelWrite>& labels) {
    for (const auto& label : labels) {
        const auto lap = std::find_if(laps.begin(), laps.end(),
                                      [&](const model::FMLap& l) { return l.id == label.lapId; });
        if (lap != laps.end() && !lap->lapType()) {
            lap->setLapType(label.type);
        }
    }
}

} // namespace halvex::library
