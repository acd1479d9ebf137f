/*
 * Small rules for the session list that work on their arguments alone, without the database:
 * reading the run type out of a session's notes, writing a byte count as megabytes, and turning a
 * date filter into a number of days or a starting time. Notes that do not fit give no value
 * instead of an error, and an unusable size gives a placeholder.
 */
#include "library/session_list_rules.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include <nlohmann/json.hpp>

namespace halvex::library {

namespace {

constexpr std::string_view kBlanks = " \t\r\n\f\v";

// Returns a view into the given text, valid only as long as that text. In "  a b " the first and
// last kept characters are at 2 and 4, so the length is 3: "a b".
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

} // namespace

// Notes whose last marker line continues with {"mode":"openWorld","runType":" drift "} give
// "drift". Any other mode, a missing field or a blank run type gives none.
std::optional<std::string> extractOpenWorldRunType(std::string_view notes) {
    if (notes.empty()) {
        return std::nullopt;
    }
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const auto end = notes.find('\n', start);
        lines.push_back(
            notes.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const auto first = line->find_first_not_of(kBlanks);
        // Searching backwards from position 0 can only match there, so this tests for a prefix.
        // The marker may be indented but must come first on its line.
        if (first == std::string_view::npos || line->substr(first).rfind(kOpenWorldMetaMarker, 0) != 0) {
            continue;
        }
        // The last marker line decides alone.
        const auto rest = line->substr(first + kOpenWorldMetaMarker.size());
        if (rest.empty()) {
            return std::nullopt;
        }
        // With exceptions turned off, malformed text comes back as a discarded value, so notes
        // edited by hand cannot make this throw.
        const auto json = nlohmann::json::parse(rest.begin(), rest.end(), nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            return std::nullopt;
        }
        const auto mode = json.find("mode");
        const auto runType = json.find("runType");
        if (mode == json.end() || !mode->is_string() || mode->get<std::string>() != "openWorld" ||
            runType == json.end() || !runType->is_string()) {
            return std::nullopt;
        }
        const auto& text = runType->get_ref<const std::string&>();
        const auto value = trimmed(text);
        if (value.empty()) {
            return std::nullopt;
        }
        // Copied, because the view points into the parsed JSON, which ends with this call.
        return std::string(value);
    }
    return std::nullopt;
}

std::string formatMb(std::optional<double> bytes) {
    // Tested before formatting, so NaN, infinity and negative sizes never reach the text. Zero is
    // valid and gives "0.0 MB"; 1,572,864 bytes give "1.5 MB".
    if (!bytes || !std::isfinite(*bytes) || *bytes < 0) {
        return "-- MB";
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.1f MB", *bytes / 1'048'576.0);
    return text;
}

int emptyListDays(std::optional<DateFilterType> type) {
    if (!type) {
        return 90;
    }
    switch (*type) {
    case DateFilterType::last7days:
        return 7;
    case DateFilterType::last30days:
        return 30;
    case DateFilterType::last90days:
        return 90;
    case DateFilterType::last180days:
        return 180;
    // Takes in the one-year filter and the one for all time, which has no length of its own.
    default:
        return 365;
    }
}

// The windows are multiples of 24 hours back from now, not calendar days, so they start at the
// current time of day.
std::chrono::system_clock::time_point filterDate(DateFilterType type,
                                                 std::chrono::system_clock::time_point now) {
    using std::chrono::hours;
    switch (type) {
    case DateFilterType::all: {
        std::tm local{};
        local.tm_year = 2023 - 1900;
        local.tm_mon = 0;
        local.tm_mday = 1;
        // A negative value lets mktime work out whether daylight saving time applies. The result
        // is local midnight on 1 January 2023, whatever now is.
        local.tm_isdst = -1;
        return std::chrono::system_clock::from_time_t(std::mktime(&local));
    }
    case DateFilterType::last7days:
        return now - hours(7 * 24);
    case DateFilterType::last30days:
        return now - hours(30 * 24);
    case DateFilterType::last90days:
        return now - hours(90 * 24);
    case DateFilterType::last180days:
        return now - hours(180 * 24);
    case DateFilterType::last365days:
        return now - hours(365 * 24);
    }
    return now - hours(90 * 24);
}

} // namespace halvex::library
