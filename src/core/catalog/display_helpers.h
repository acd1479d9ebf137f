#pragma once

// What the user reads of the numbers a game reports: track names, countries,
// lengths and pit-stop losses, car names and class colours, lap times, speeds
// and the sector of a point in a lap. Every function answers for every game and
// never throws; an ordinal no table holds shows as "Unknown #" and the number.

#include "catalog/display_tables.h"
#include "model/enums.h"
#include "model/text_lookup.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace halvex::catalog {

// The user-interface text table of the current language; an empty function
// stands for the identity (a key comes back as itself).
using model::TextLookup;

// Forza track names go through `translate` (their table holds text keys,
// "track" and the ordinal); the other games' names are shown as they are.
// A negative ordinal is a track not known yet (Forza Horizon 5's free roam,
// a session before its first datagram): the "UnknownTrack" text, never
// "Unknown #-1".
std::string getTrackName(std::int64_t trackOrdinal, model::GameId gameId = model::GameId::forzaMotorsport,
                         const TextLookup& translate = {});

// ISO 3166 alpha-3; "USA" when the game's table has no such track; "" (no
// country, no flag) for a track not known yet (a negative ordinal).
std::string_view getTrackCountryCode(std::int64_t trackOrdinal, model::GameId gameId);

// Kilometres; 0 for an unknown track and always for Project Motor Racing and
// Le Mans Ultimate.
double getTrackDistance(std::int64_t trackOrdinal, model::GameId gameId = model::GameId::forzaMotorsport);

// Typical time lost by a pit stop, whole seconds: from the Forza or F1 table,
// else 35 (25 for an F1 track the table lacks).
int getTrackPitStopTime(std::int64_t trackOrdinal, model::GameId gameId);

// `reportedName` is the car name the game sent, if any: Le Mans Ultimate falls
// back to it when the ordinal is unknown, Project Motor Racing always shows it.
std::string getCarNameByGame(std::int64_t carOrdinal, std::optional<std::string_view> reportedName,
                             model::GameId gameId);

// The F1 games' name of a session's formula id (the car class of an F1
// session); "Unknown #<id>" for an id the 2024 and 2025 formats do not define.
std::string getF1FormulaType(std::int64_t formulaId);

// Exact, case-sensitive label match; any other label gets class E's colour.
ArgbColor getCarClassColor(std::string_view classLabel);

// "mm:ss.mmm" (or "mm:ss" with `dropMilliseconds`) of `seconds` ÷ `divisor`,
// rounded once to whole milliseconds; minutes take more digits from 100 on and
// a negative time gets a leading "-". A time that is not finite, or too large
// for whole milliseconds, gives "00:00:000".
std::string getLapTimeFormat(double seconds, bool dropMilliseconds = false,
                             std::optional<double> divisor = std::nullopt);

// Speeds are kept in mph; this converts for display.
double getSpeedFormatNum(model::SpeedUnit unit, double mph);

// The 1-based sector in which `timeIntoLap` (÷ `divisor`) lies: the first whose
// running sum of sector times reaches it; the last sector after the end of the
// lap, 0 when there are no sectors.
int getCurrentSectorToolTip(std::span<const double> sectorTimes, double timeIntoLap,
                            std::optional<double> divisor = std::nullopt);

} // namespace halvex::catalog
