#pragma once

// The key families that code composes at run time, so that every caller forms
// the same key. Keys composed from an enumeration value keep the value's own
// lower-case first letter after the prefix ("autoStopRecordingTimeoneMinute").

#include "model/enums.h"
#include "text/translation_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halvex::text {

// A language's name is looked up by its code ("de" shows "German" in English).
std::string languageNameKey(std::string_view languageCode);

// "hz10", "hz30", "hz60".
std::string refreshRateKey(model::HXRefreshRate rate);

// "autoStopRecordingTime" followed by the value's name.
std::string autoStopRecordingTimeKey(model::AutoStopRecordingTime time);

// "pickDateFilter" followed by the date-filter value's name ("last7days");
// "pickDateFilternull" when no filter is set.
std::string dateFilterKey(std::optional<std::string_view> filterName);

// The title of a detected tuning issue: "tuningRecommendations" followed by
// the tuning tip's name ("oversteerEntry"); its subtitle key has
// "tuningRecommendationsSubtitle" before the name.
std::string tuningIssueTitleKey(std::string_view tipName);
std::string tuningIssueSubtitleKey(std::string_view tipName);

// The label of a car-class code from the leaderboard service: the text of
// "class" followed by the code, or "Class " followed by the code when the
// table has no such key.
std::string carClassLabel(const TranslationTable& table, std::string_view classCode);

// The title of the strategy at `position` (0 for the best): "Strategy 1" to
// "Strategy 3" have keys of their own, later ones fill "@index" with the
// position counted from 1.
std::string strategyTitle(const TranslationTable& table, std::int64_t position);

} // namespace halvex::text
