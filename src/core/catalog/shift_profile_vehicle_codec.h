#pragma once

// A shift profile names its vehicle, or none, by one stored integer that packs
// the game and that game's car ordinal:
//
//   0                      Forza Motorsport, general: the profile applies to any car
//   below 1,000,000        Forza Motorsport car (negative values included)
//   1,000,000..1,999,999   Project Motor Racing car value - 1,000,001
//   3,000,000..3,000,255   F1 25 team value - 3,000,000 (team 0 is a real team)
//   2,000,000 and above,   Le Mans Ultimate car value - 2,000,001
//   outside the F1 range
//
// Forza Horizon 5 has no range: its vehicle is always stored as 0. F1 25 team
// ids (a byte in the game's packets) were once stored as they are, inside the
// Forza Motorsport range; such values still decode as Forza Motorsport cars,
// so an old profile keeps its meaning until the user picks its team again. No
// Le Mans Ultimate car is encoded into the F1 range.

#include "model/enums.h"

#include <cstdint>
#include <string>
#include <vector>

namespace halvex::catalog {

struct ShiftProfileVehicleRef {
    // forzaMotorsport, projectMotorRacing, f125 or lmu; decoding yields no other.
    model::GameId gameId;
    // 0 for the general value.
    std::int64_t carOrdinal;
    // True only for the stored value 0.
    bool isGeneral;

    bool operator==(const ShiftProfileVehicleRef&) const = default;
};

// One choice of the vehicle picker.
struct ShiftProfileVehicleEntry {
    // The game's car ordinal, or the F1 25 team id.
    std::int64_t ordinal;
    std::string name;

    bool operator==(const ShiftProfileVehicleEntry&) const = default;
};

ShiftProfileVehicleRef decodeShiftProfileCarOrdinal(std::int64_t stored);

// The value to store for a game's car. Project Motor Racing, Le Mans Ultimate
// cars and F1 25 teams are stored from ordinal 0 on, so every car of theirs
// comes back as itself. A Forza Motorsport ordinal of 0 or less, any Forza
// Horizon 5 car, and an ordinal that does not fit its game's range give 0, the
// general value.
std::int64_t encodeShiftProfileCarOrdinal(model::GameId gameId, std::int64_t carOrdinal);

// The display name of a stored value: "General" (not translated) for the
// general value and for a negative car ordinal, else the car's name from its
// game's table (F1 25: the team's), or "Unknown #" and the ordinal.
std::string shiftProfileVehicleName(std::int64_t stored);

// A new list of the vehicles a user can choose for a game, sorted for display
// by lower-cased name (Forza Motorsport by short name); empty for Forza
// Horizon 5. The picker puts the general choice before them.
std::vector<ShiftProfileVehicleEntry> shiftProfileVehiclesForGame(model::GameId gameId);

} // namespace halvex::catalog
