#pragma once

// What the comparison's lap picker shows of a session's laps: one row per
// lap in the given order, its number, its time (amber when the lap is
// excluded), its difference to the row above (coloured), the best clean lap
// in purple and the lock on the lap the comparison starts from.
//
// A lap is excluded when it is typed (green too) or, in a Forza Motorsport
// session (merged or not), when the one pit and out-lap rule
// (model/pit_lap_rule.h, PitLapRuleOptions::lapPicker()) finds it a pit lap or the out
// lap after one. The marks go by lap number: two entries of one number are
// both excluded when one is. The game and session type are the first lap's
// session's; a first lap without a session tests for no pit lap.
//
// The refuel test reads the laps' first packets (`data`, the first packet
// alone is enough); a list without them is classified by the types and the
// tyre wear only, and classified again once they are read.

#include "model/enums.h"
#include "model/fm_lap.h"
#include "model/object_id.h"
#include "model/pit_lap_rule.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace halvex::analysis {

// The colour of a row's difference to the row above.
enum class LapDeltaTone {
    same,         // no difference: light grey
    slower,       // red
    littleFaster, // less than 0.1 s faster: amber
    faster,       // 0.1 s or more faster: green
};

struct LapPickerRow {
    model::ObjectId lapId;
    std::int64_t lapNumber = 0;
    std::string time;      // "01:23.456"
    bool excluded = false; // the time in amber
    std::string delta;     // "+0.000", "-0.500"
    LapDeltaTone deltaTone = LapDeltaTone::same;
    bool best = false;    // the purple background
    bool current = false; // the lock; dark grey unless best
    // A tap opens the comparison: every lap but the current one, of the
    // current lap's game.
    bool tappable = false;

    bool operator==(const LapPickerRow&) const = default;
};

struct LapPickerRows {
    std::vector<LapPickerRow> rows;
    std::set<std::int64_t> excludedLapNumbers;
    // The smallest time above 0 among the clean laps; 0 for none.
    double bestLap = 0.0;
};

// The game and the session type's name of the list (its first lap's
// session); none for an empty list or a first lap without a session.
struct LapPickerSession {
    std::optional<model::GameId> game;
    std::optional<std::string> sessionTypeName;
};
LapPickerSession lapPickerSession(std::span<const model::FMLap> laps);

// The fuel test of two laps' first packets, with the list's session type
// (library::isPitStopFuel); none: no refuel test.
using PickerRefuelTest = std::function<bool(const model::FMLap& lap, const model::FMLap& next,
                                            const std::optional<std::string>& sessionTypeName)>;

LapPickerRows lapPickerRows(std::span<const model::FMLap> laps, const model::FMLap& currentLap,
                            const PickerRefuelTest& refuel);

// "+0.000" / "-0.500" and its colour, for a difference to the row above.
std::string lapDeltaText(double difference);
LapDeltaTone lapDeltaTone(double difference);

} // namespace halvex::analysis
