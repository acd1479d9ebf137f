#pragma once

// The one rule of a session's pit and out laps, for every screen that looks
// for them (the home page's last-session figures, a session's laps list, the
// session analysis, a comparison's lap picker), so that a lap gets one label everywhere. What differs
// between the screens is an option set of the rule, never a copy of it.
//
// The pit test of a lap against the lap after it: the front-left wear fell
// while both laps' wear is above 0.1 (new tyres), or the refuel test says so.
// A lap without stored packets gives no fuel evidence, so the refuel test is
// asked only when both laps have packets.
//
// The classification, lap by lap in list order:
//   - a lap the options pass over (without packets, when asked) is left out;
//   - a typed lap is excluded by its type when the options say so (every
//     type, or every type but green), before anything else is looked at;
//   - an inner lap (never the first or the last) of a tested session (an
//     unmerged Forza Motorsport one; merged too when asked) is pit-like when
//     the two laps hold no lap skip (the skip test, when given) and the pit
//     test says so; in a merged session a lap typed pitstop can be pit-like
//     by its type (when asked);
//   - a pit-like lap is a pit lap unless it is numbered one more than the
//     pit lap before it, whose out lap it then is;
//   - the lap numbered one more than a pit lap is its out lap (only when the
//     list holds at least four laps, when asked);
//   - lap 1 of a list of four or more laps counts as an out lap of the start
//     (when asked);
//   - every other lap is clean.
// In an unmerged Forza Motorsport session an untyped pit lap is labelled
// pitstop and an untyped out lap outlap (lap 1 never, when the start rule is
// on); a typed lap keeps its type.

#include "model/enums.h"
#include "model/fm_lap.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace halvex::model {

// Whether the fuel rose between the first stored packets of two laps; called
// only when both laps have packets.
using RefuelTest = std::function<bool(const FMLap& lap, const FMLap& next)>;
// Whether two consecutive laps hold a lap skip (the app gives
// live::isLikelyForzaSkipLapTransition); none: never.
using SkipLapTest = std::function<bool(const FMLap& lap, const FMLap& next)>;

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

struct PitLapRuleOptions {
    enum class TypedLaps {
        tested,           // a typed lap is tested like any other (it keeps its type)
        excludedButGreen, // a lap of any type but green is excluded by it
        excluded,         // a lap of any type is excluded by it
    };
    TypedLaps typedLaps = TypedLaps::tested;
    // Merged Forza Motorsport sessions are tested too.
    bool testMergedSessions = false;
    // In a merged session (not tested), a lap typed pitstop is pit-like.
    bool mergedTypedPitstopIsPit = false;
    // The lap after a pit lap is its out lap only when the list holds four
    // laps or more.
    bool outLapNeedsFourLaps = true;
    // Lap 1 of four laps or more is excluded, and never labelled.
    bool firstLapRule = false;
    // Laps without stored packets are left out (their neighbours still see
    // them as the lap before or after).
    bool lapsWithoutPacketsLeftOut = false;

    // The laps list: typed laps tested, a merged session's stored pitstops.
    static PitLapRuleOptions lapsList() {
        return {.typedLaps = TypedLaps::tested, .mergedTypedPitstopIsPit = true};
    }
    // The home page's last session: typed laps passed over.
    static PitLapRuleOptions homePage() { return {.typedLaps = TypedLaps::excluded}; }
    // The session analysis: laps typed other than green excluded first, laps
    // without packets left out, the out lap whatever the list's length, the
    // start's lap 1.
    static PitLapRuleOptions sessionInsights() {
        return {.typedLaps = TypedLaps::excludedButGreen,
                .outLapNeedsFourLaps = false,
                .firstLapRule = true,
                .lapsWithoutPacketsLeftOut = true};
    }
    // A comparison's lap picker: every Forza Motorsport session tested, laps
    // of any type excluded, the out lap from four laps on (the picker asks no
    // skip test).
    static PitLapRuleOptions lapPicker() {
        return {.typedLaps = TypedLaps::excluded, .testMergedSessions = true};
    }
};

enum class PitLapClass : std::uint8_t {
    clean,
    leftOut,  // passed over (no packets)
    typed,    // excluded by its type
    pit,      // a pit lap
    out,      // the out lap of the pit lap before it
    firstLap, // lap 1 of four or more
};

struct PitLapLabel {
    std::size_t index; // into the laps as given
    LapType type;

    bool operator==(const PitLapLabel&) const = default;
};

struct PitLapClassification {
    std::vector<PitLapClass> classes; // one per lap, in list order
    std::vector<PitLapLabel> labels;  // in list order
    // The number of the lap after the last pit lap.
    std::optional<std::int64_t> outLapNumber;
};

PitLapClassification classifyPitAndOutLaps(std::span<const FMLap> laps, GameId game, bool merged,
                                           const PitLapRuleOptions& options, const RefuelTest& refuel,
                                           const SkipLapTest& skipLap = {});

} // namespace halvex::model
