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

} // namespace halvex::shell
