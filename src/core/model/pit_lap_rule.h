#pragma once

// The one test of whether a stored lap looks like a pit stop against the lap
// after it, shared by the home page's last-session figures and a session's
// laps list: the front-left wear fell while both laps' wear is above 0.1 (new
// tyres), or the refuel test says so. A lap without stored packets gives no
// fuel evidence, so the refuel test is asked only when both laps have
// packets. What a caller adds around it (which laps are tested, the skip-lap
// test, merged sessions) stays the caller's, or is one of the option sets of
// classifyPitAndOutLaps below.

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

// The pit and out-lap classification of a list of laps, in list order, with
// the options of the screen that asks. Only Forza Motorsport sessions are
// tested for pit laps, and only their inner laps (never the first or the
// last of the list), by isPitLikeLapPair against the lap after. A pit lap is
// one unless it is numbered as the pending out lap (the lap after the pit
// lap before); the pending out lap is then excluded too.
struct PitOutLapOptions {
    // Merged Forza Motorsport sessions are tested too.
    bool mergedSessions = false;
    // A pair that holds a lap skip is no pit pair (the skip test is asked).
    bool skipTransitionTest = true;
    // Every lap type excludes its lap, green included; else green does not.
    bool greenExcludes = false;
    // The pending out lap is excluded only when the list holds this many laps.
    std::size_t outLapMinimumLaps = 0;
    // Lap 1 is excluded when the list holds at least 4 laps.
    bool lapOneRule = false;
    // Untyped pit and out laps of an unmerged Forza Motorsport session are
    // given their type to write (LapVerdict::write).
    bool writesLapTypes = false;
};

// The lap picker of a comparison: every Forza Motorsport session, no skip
// test, every type excludes, out laps from 4 laps, no lap-1 rule, nothing
// written.
inline constexpr PitOutLapOptions kLapPickerPitOptions{.mergedSessions = true,
                                                       .skipTransitionTest = false,
                                                       .greenExcludes = true,
                                                       .outLapMinimumLaps = 4,
                                                       .lapOneRule = false,
                                                       .writesLapTypes = false};

enum class LapVerdictKind {
    clean,  // its time counts
    typed,  // excluded by its lap type
    pit,    // a pit lap
    outLap, // the lap after a pit lap
    lapOne, // lap 1 by the lap-1 rule
};

struct LapVerdict {
    LapVerdictKind kind = LapVerdictKind::clean;
    // The type to write for it (writesLapTypes only).
    std::optional<LapType> write{};

    bool excluded() const { return kind != LapVerdictKind::clean; }
    bool operator==(const LapVerdict&) const = default;
};

// Whether two consecutive laps hold a lap skip; none: never.
using LapSkipTest = std::function<bool(const FMLap& lap, const FMLap& next)>;

// One verdict per lap of `laps`, in order. `laps` carry the packets the
// tests read (the refuel test the first ones, the skip test all of them).
inline std::vector<LapVerdict> classifyPitAndOutLaps(std::span<const FMLap> laps, GameId game, bool merged,
                                                     const PitOutLapOptions& options,
                                                     const RefuelTest& refuel, const LapSkipTest& skip = {}) {
    std::vector<LapVerdict> verdicts(laps.size());
    const bool tested = game == GameId::forzaMotorsport && (options.mergedSessions || !merged);
    const bool writes = options.writesLapTypes && game == GameId::forzaMotorsport && !merged;
    const std::size_t n = laps.size();
    std::optional<std::int64_t> pendingOutLap;
    for (std::size_t j = 0; j < n; ++j) {
        const FMLap& lap = laps[j];
        LapVerdict& verdict = verdicts[j];
        const auto type = lap.lapType();
        if (type && (options.greenExcludes || *type != LapType::green)) {
            verdict.kind = LapVerdictKind::typed;
            continue;
        }
        if (tested && j > 0 && j + 1 < n) {
            const FMLap& next = laps[j + 1];
            const bool pitLike = !(options.skipTransitionTest && skip && skip(lap, next)) &&
                                 isPitLikeLapPair(lap, next, refuel);
            if (pitLike && pendingOutLap != lap.lapNumber) {
                verdict.kind = LapVerdictKind::pit;
                if (writes && !type) {
                    verdict.write = LapType::pitstop;
                }
                pendingOutLap = lap.lapNumber + 1;
                continue;
            }
        }
        if (pendingOutLap == lap.lapNumber && n >= options.outLapMinimumLaps) {
            verdict.kind = LapVerdictKind::outLap;
            if (writes && !type) {
                verdict.write = LapType::outlap;
            }
            continue;
        }
        if (options.lapOneRule && lap.lapNumber == 1 && n >= 4) {
            verdict.kind = LapVerdictKind::lapOne;
            continue;
        }
    }
    return verdicts;
}

} // namespace halvex::model
