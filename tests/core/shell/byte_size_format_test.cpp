/*
 * Checks the text shown for a byte count, using decimal units with at most one decimal and grouped
 * thousands.
 */
#include "shell/byte_size_format.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace halvex::shell {
namespace {

// The unit comes from the unrounded size: 999'950 is still below a million, so it stays in kB and
// rounds to 1,000 instead of becoming 1 MB. Zero and negative sizes give a bare "0" without a
// unit.
TEST(ReadableFileSize, MatchesTheTable) {
    const struct {
        std::int64_t size;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-5, "0"},
        {std::numeric_limits<std::int64_t>::min(), "0"},
        {1, "1 B"},
        {999, "999 B"},
        {1000, "1 kB"},
        {1049, "1 kB"},
        {1050, "1.1 kB"}, // halves round up
        {1250, "1.3 kB"},
        {1500, "1.5 kB"},
        {999'949, "999.9 kB"},
        {999'950, "1,000 kB"},
        {999'999, "1,000 kB"}, // the unit is chosen before rounding
        {1'000'000, "1 MB"},
        {123'456'789, "123.5 MB"},
        {999'999'999, "1,000 MB"},
        {1'000'000'000, "1 GB"},
        {2'500'000'000'000, "2.5 TB"},
        // Beyond the unit table: terabytes, grouped.
        {999'999'999'999'999, "1,000 TB"},
        {1'000'000'000'000'000, "1,000 TB"},
        {1'234'567'000'000'000'000, "1,234,567 TB"},
        {std::numeric_limits<std::int64_t>::max(), "9,223,372 TB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readableFileSize(c.size), c.text) << c.size;
    }
}

} // namespace
} // namespace halvex::shell
