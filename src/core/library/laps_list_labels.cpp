/*
 * Sorts laps by the classes the pit lap rule gives them, gathering the pit and out lap times, the
 * shortest other time and the rule's labels, and puts such labels on a laps vector.
 */
#include "library/laps_list_labels.h"

#include <algorithm>
#include <optional>

namespace halvex::library {

LapsListFigures lapsListFigures(const std::vector<model::FMLap>& laps, model::GameId game, bool merged,
                                const model::RefuelTest& refuel, const SkipLapTest& skipLap) {
    using model::PitLapClass;
    const auto rule = model::classifyPitAndOutLaps(laps, game, merged, model::PitLapRuleOptions::lapsList(),
                                                   refuel, skipLap);
    LapsListFigures figures;
    std::optional<double> best;
    for (std::size_t j = 0; j < laps.size(); ++j) {
        const auto& lap = laps[j];
        const PitLapClass c = rule.classes[j];
        // rule.classes runs parallel to laps. An out lap of 95.0 s, an untyped 88.2 and a typed
        // 87.9 give pitAndOutLapTimes {95.0} and best 88.2.
        if (c == PitLapClass::pit || c == PitLapClass::out) {
            figures.pitAndOutLapTimes.push_back(lap.lapTime);
        } else if (!lap.lapType() && (!best || lap.lapTime < *best)) {
            best = lap.lapTime;
        }
    }
    for (const auto& label : rule.labels) {
        // The index holds for this vector alone; the id finds the lap in another.
        figures.labels.push_back({laps[label.index].id, label.type});
    }
    figures.bestUnlabelledLapTime = best.value_or(0.0);
    return figures;
}

void applyLabels(std::vector<model::FMLap>& laps, const std::vector<LapLabelWrite>& labels) {
    for (const auto& label : labels) {
        const auto lap = std::find_if(laps.begin(), laps.end(),
                                      [&](const model::FMLap& l) { return l.id == label.lapId; });
        // A label whose lap is absent is skipped, and a type already set wins over the label.
        if (lap != laps.end() && !lap->lapType()) {
            lap->setLapType(label.type);
        }
    }
}

} // namespace halvex::library
