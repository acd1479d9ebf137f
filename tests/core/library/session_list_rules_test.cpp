/*
 * Checks the small rules the session list relies on: reading a run type from a session's notes,
 * showing a size, and turning a date range into days or a cut-off. The functions are called
 * directly with literal input, so no database or fixture is needed. The current time is passed in,
 * which keeps the results the same on every run.
 */
#include "library/session_list_rules.h"

#include <cmath>
#include <ctime>
#include <limits>

#include <gtest/gtest.h>

namespace halvex::library {
namespace {

// The last line with the marker decides even when it is broken: there is no falling back to an
// earlier valid one, as the Drift line before "{not json" shows. The value is trimmed, so " Drag "
// gives "Drag", and one that is blank after trimming gives none.
TEST(OpenWorldRunType, OnlyTheLastMarkerLineDecides) {
    const struct {
        const char* label;
        const char* notes;
        std::optional<std::string> runType;
    } cases[] = {
        {"empty notes", "", std::nullopt},
        {"no marker", "A wet race\nwith a spin", std::nullopt},
        {"a valid last line", "Drove well\n[HX_OW_META]{\"mode\":\"openWorld\",\"runType\":\" Drag \"}",
         "Drag"},
        {"an invalid last line after a valid one",
         "[HX_OW_META]{\"mode\":\"openWorld\",\"runType\":\"Drift\"}\n[HX_OW_META]{not json", std::nullopt},
        {"the later of two valid lines",
         "[HX_OW_META]{\"mode\":\"openWorld\",\"runType\":\"Drift\"}\nnote\n"
         "[HX_OW_META]{\"mode\":\"openWorld\",\"runType\":\"Sprint\"}\nlast words",
         "Sprint"},
        {"a blank runType", "[HX_OW_META]{\"mode\":\"openWorld\",\"runType\":\"   \"}", std::nullopt},
        {"a runType that is no string", "[HX_OW_META]{\"mode\":\"openWorld\",\"runType\":3}", std::nullopt},
        {"another mode", "[HX_OW_META]{\"mode\":\"circuit\",\"runType\":\"Drag\"}", std::nullopt},
        {"a marker after spaces", "   \t[HX_OW_META]{\"mode\":\"openWorld\",\"runType\":\"Touge\"}", "Touge"},
        {"the marker alone", "[HX_OW_META]", std::nullopt},
        {"an array, not an object", "[HX_OW_META][1,2]", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(extractOpenWorldRunType(c.notes), c.runType);
    }
}

// A megabyte here is 1,048,576 bytes, so 1,572,864 prints as 1.5. Zero is a real size; a missing,
// negative or non-finite one prints as dashes.
TEST(SessionSize, OneDecimalOrDashes) {
    EXPECT_EQ(formatMb(1'572'864.0), "1.5 MB");
    EXPECT_EQ(formatMb(0.0), "0.0 MB");
    EXPECT_EQ(formatMb(std::nullopt), "-- MB");
    EXPECT_EQ(formatMb(-1.0), "-- MB");
    EXPECT_EQ(formatMb(std::numeric_limits<double>::quiet_NaN()), "-- MB");
    EXPECT_EQ(formatMb(std::numeric_limits<double>::infinity()), "-- MB");
}

TEST(EmptyList, DaysByDateRange) {
    EXPECT_EQ(emptyListDays(DateFilterType::last7days), 7);
    EXPECT_EQ(emptyListDays(DateFilterType::last30days), 30);
    EXPECT_EQ(emptyListDays(DateFilterType::last90days), 90);
    EXPECT_EQ(emptyListDays(std::nullopt), 90);
    EXPECT_EQ(emptyListDays(DateFilterType::last180days), 180);
    EXPECT_EQ(emptyListDays(DateFilterType::last365days), 365);
    EXPECT_EQ(emptyListDays(DateFilterType::all), 365);
}

TEST(FilterDate, RelativeRangesAreExactDaysAndAllTimeIsTheStartOf2023) {
    const auto now = std::chrono::system_clock::time_point(std::chrono::seconds(1'718'000'000));
    const struct {
        DateFilterType type;
        int days;
    } relative[] = {{DateFilterType::last7days, 7},
                    {DateFilterType::last30days, 30},
                    {DateFilterType::last90days, 90},
                    {DateFilterType::last180days, 180},
                    {DateFilterType::last365days, 365}};
    for (const auto& c : relative) {
        // Ranges are multiples of 86,400 seconds, not calendar days, so a change to summer time in
        // between does not shift the cut-off.
        EXPECT_EQ(now - filterDate(c.type, now), std::chrono::seconds(c.days * 86'400)) << c.days;
    }
    const std::time_t allTime = std::chrono::system_clock::to_time_t(filterDate(DateFilterType::all, now));
    // The start of 2023 is meant in local time, hence localtime_r; tm_year counts from 1900 and
    // tm_mon from 0.
    std::tm local{};
    localtime_r(&allTime, &local);
    EXPECT_EQ(local.tm_year, 123);
    EXPECT_EQ(local.tm_mon, 0);
    EXPECT_EQ(local.tm_mday, 1);
    EXPECT_EQ(local.tm_hour, 0);
    EXPECT_EQ(local.tm_min, 0);
}

} // namespace
} // namespace halvex::library
