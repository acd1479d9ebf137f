#pragma once

// What a session's laps list derives from the laps it shows: the pit and out
// laps, the labels to write for them and the best lap among the others.
//
// The pit and out laps are those of the one rule of model/pit_lap_rule.h with
// the laps list's options: typed laps are tested too (a typed lap keeps its
// type but its time still counts as a pit or out lap's), a merged session's
// laps typed pitstop are its pit laps, an out lap needs four laps in the
// list. An unmerged Forza Motorsport session's untyped pit and out laps are
// labelled. The best lap is the shortest time among the untyped laps that
// are neither (0 for none).

#include "model/enums.h"
#include "model/fm_lap.h"
#include "model/object_id.h"
#include "model/pit_lap_rule.h"

#include <functional>
#include <vector>

namespace halvex::library {

struct LapLabelWrite {
    model::ObjectId lapId;
    model::LapType type;

    bool operator==(const LapLabelWrite&) const = default;
};

struct LapsListFigures {
    std::vector<double> pitAndOutLapTimes; // s, in lap order
    std::vector<LapLabelWrite> labels;     // automatic sessions only, in lap order
    double bestUnlabelledLapTime = 0.0;    // s; 0 when no lap counts
};

// Whether two consecutive laps hold a lap skip (the app gives
// live::isLikelyForzaSkipLapTransition); none: never.
using SkipLapTest = model::SkipLapTest;

// `laps` in the list's order, with the packets the tests read (the refuel
// test the first ones, the skip test all of them).
LapsListFigures lapsListFigures(const std::vector<model::FMLap>& laps, model::GameId game, bool merged,
                                const model::RefuelTest& refuel, const SkipLapTest& skipLap);

// The laps with the labels applied, as the store holds them after the write.
void applyLabels(std::vector<model::FMLap>& laps, const std::vector<LapLabelWrite>& labels);

} // namespace halvex::library
