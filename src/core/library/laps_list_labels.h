#pragma once

// What a session's laps list derives from the laps it shows: the pit and out
// laps, the labels to write for them and the best lap among the others.
//
// An unmerged Forza Motorsport session is an automatic one: an inner lap
// (never the first or the last) is pit-like when the two laps do not hold a
// lap skip (the skip test) and the pit test of model/pit_lap_rule.h says so
// (the home page applies the same test). In every other session a lap is
// pit-like when the session is merged and the lap is typed pitstop. A
// pit-like lap is a pit lap unless it is numbered one more than the pit lap
// before it; the lap numbered one more than a pit lap is its out lap when
// the list holds at least four laps. In an automatic session an untyped pit
// lap is labelled pitstop and an untyped out lap outlap; a typed lap keeps
// its type but its time still counts as a pit or out lap's. The best lap is
// the shortest time among the untyped laps that are neither (0 for none).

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
using SkipLapTest = std::function<bool(const model::FMLap& lap, const model::FMLap& next)>;

// `laps` in the list's order, with the packets the tests read (the refuel
// test the first ones, the skip test all of them).
LapsListFigures lapsListFigures(const std::vector<model::FMLap>& laps, model::GameId game, bool merged,
                                const model::RefuelTest& refuel, const SkipLapTest& skipLap);

// The laps with the labels applied, as the store holds them after the write.
void applyLabels(std::vector<model::FMLap>& laps, const std::vector<LapLabelWrite>& labels);

} // namespace halvex::library
