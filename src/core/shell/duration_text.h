#pragma once

// How long ago something was, in words, as the home page's title says it:
// "1 week, 1 day", "23 hours", "0 minutes". The unit words follow the display
// language, in the form its title's "ago" takes ("vor 2 Tagen": German's
// dative plural; Chinese without the comma, "1 周 1 天"); a language without
// its own words uses English.

#include <cstdint>
#include <string>
#include <string_view>

namespace halvex::shell {

// `minutes` may be negative (a session dated in the future): "-" before the
// text of its magnitude. The finest unit is minutes below an hour, hours
// below a day, days otherwise; weeks, days, hours and minutes down to it are
// joined with ", ", units of 0 left out; "0 <finest unit>" when all are 0.
// `language` is a bare code ("en", "de", ...).
std::string durationText(std::int64_t minutes, std::string_view language);

// A length of time as the session insights write it: "1h 2min 5s", "1w",
// "0s". The seconds are truncated; weeks, days, hours, minutes and seconds
// above 0 are each written as the amount followed at once by the unit's
// abbreviation in `language`, joined with one blank; "0" and the seconds'
// abbreviation when all are 0 (also for a time that is not finite or is
// negative). English "w d h min s", Spanish "w d h m s", German "W T Std Min
// Sek", Italian "set g h m s", French "sem j h min s"; any other language
// uses the English ones.
std::string compactDurationText(double seconds, std::string_view language);

} // namespace halvex::shell
