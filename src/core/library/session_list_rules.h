#pragma once

// The small rules of the session list and its filters, apart from any
// screen: the open-world run type a session's notes may carry, the size
// text of a row, the days the empty list names, and the cut-off date of a
// date range.

#include "library/library_filters.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace halvex::library {

// The marker that begins a notes line of open-world metadata.
inline constexpr std::string_view kOpenWorldMetaMarker = "[HX_OW_META]";

// The run type of the last notes line that begins (after leading white
// space) with the marker: the rest of that line is a JSON object whose
// "mode" is "openWorld" and whose "runType" is a string not blank after
// trimming; the trimmed run type, or none for anything else (an earlier
// marker line never decides).
std::optional<std::string> extractOpenWorldRunType(std::string_view notes);

// "1.5 MB" (one decimal, bytes / 1,048,576); "-- MB" for none and for a
// negative or non-finite size.
std::string formatMb(std::optional<double> bytes);

// The days "No sessions saved in the last @days days" names for a range:
// 7, 30, 90 (also with no range), 180, and 365 for every other.
int emptyListDays(std::optional<DateFilterType> type);

// The cut-off of a date range at `now`: 1 January 2023, 00:00 local time for
// "All time" (which sets no date condition), otherwise now less exactly N ×
// 86,400 seconds.
std::chrono::system_clock::time_point filterDate(DateFilterType type,
                                                 std::chrono::system_clock::time_point now);

} // namespace halvex::library
