#pragma once

// ISO 8601 time texts as the settings box stores them.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace halvex::model {

using TimePoint = std::chrono::system_clock::time_point;

// UTC with milliseconds, and microseconds when there are any:
// "2025-03-09T14:05:07.250Z", "2025-03-09T14:05:07.250125Z".
std::string formatIso8601Utc(TimePoint time);

// Local time without a zone and with `fractionDigits` (3 or 6) digits of the
// second: "2025-03-09T15:05:07.250" or "2025-03-09T15:05:07.250125".
std::string formatIso8601Local(TimePoint time, int fractionDigits);

// Reads "YYYY-MM-DD" or "YYYYMMDD", optionally followed by 'T' or a blank and
// "HH", "HH:MM", "HH:MM:SS" or "HH:MM:SS.fraction" (the colons may be left
// out, ',' may stand for '.'), optionally followed by "Z" or an offset
// "+HH", "+HH:MM", "+HHMM" (or '-'). A time without a zone is local time.
// Fractions beyond microseconds are cut off. nullopt for anything else,
// including a field out of range (month 13, 30 February, minute 60).
std::optional<TimePoint> parseIso8601(std::string_view text);

} // namespace halvex::model
