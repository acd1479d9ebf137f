#pragma once

// Byte counts as the backup page shows them: "1.5 MB".

#include <cstdint>
#include <string>

namespace halvex::shell {

// "0" (no unit) for 0 and below; else the count in the largest unit of 1000
// it reaches ("B", "kB", "MB", "GB", "TB"), with thousands grouped by "," and
// at most one fraction digit, rounded half up: 1500 gives "1.5 kB", 1250 gives
// "1.3 kB", 999,999 gives "1,000 kB" (the unit is chosen before rounding).
// Terabytes are the largest unit: 10^15 gives "1,000 TB".
std::string readableFileSize(std::int64_t size);

} // namespace halvex::shell
