#pragma once

// The one test of whether a stored lap looks like a pit stop against the lap
// after it, shared by the home page's last-session figures and a session's
// laps list: the front-left wear fell while both laps' wear is above 0.1 (new
// tyres), or the refuel test says so. A lap without stored packets gives no
// fuel evidence, so the refuel test is asked only when both laps have
// packets. What a caller adds around it (which laps are tested, the skip-lap
// test, merged sessions) stays the caller's.

#include "model/fm_lap.h"

#include <functional>

namespace halvex::model {

// Whether the fuel rose between the first stored packets of two laps; called
// only when both laps have packets.
using RefuelTest = std::function<bool(const FMLap& lap, const FMLap& next)>;

// The tyre test alone.
inline bool frontLeftWearFell(const FMLap& lap, const FMLap& next) {
    return next.tireWearFrontLeft > 0.1 && lap.tireWearFrontLeft > 0.1 &&
           next.tireWearFrontLeft - lap.tireWearFrontLeft < 0.0;
}

inline bool isPitLikeLapPair(const FMLap& lap, const FMLap& next, const RefuelTest& refuel) {
    if (frontLeftWearFell(lap, next)) {
        return true;
    }
    return refuel && !lap.data.empty() && !next.data.empty() && refuel(lap, next);
}

} // namespace halvex::model
