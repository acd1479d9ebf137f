/*
 * Builds translation keys from codes and enumeration names, and resolves two labels that need a
 * fallback. The key functions only join text and never check that the table has the key.
 */
#include "text/text_keys.h"

#include <array>

namespace halvex::text {

std::string languageNameKey(std::string_view languageCode) {
    return std::string(languageCode);
}

std::string refreshRateKey(model::HXRefreshRate rate) {
    return std::string(model::enumName(rate));
}

std::string autoStopRecordingTimeKey(model::AutoStopRecordingTime time) {
    return "autoStopRecordingTime" + std::string(model::enumName(time));
}

std::string dateFilterKey(std::optional<std::string_view> filterName) {
    // An unset filter and one named "null" give the same key.
    return "pickDateFilter" + std::string(filterName.value_or("null"));
}

std::string tuningIssueTitleKey(std::string_view tipName) {
    return "tuningRecommendations" + std::string(tipName);
}

std::string tuningIssueSubtitleKey(std::string_view tipName) {
    return "tuningRecommendationsSubtitle" + std::string(tipName);
}

std::string carClassLabel(const TranslationTable& table, std::string_view classCode) {
    const auto key = "class" + std::string(classCode);
    auto label = table.translate(key);
    // The comparison relies on translate handing back the key itself when there is no entry; a
    // text equal to its key would count as missing too.
    if (label == key) {
        return "Class " + std::string(classCode);
    }
    return label;
}

std::string strategyTitle(const TranslationTable& table, std::int64_t position) {
    static constexpr std::array<std::string_view, 3> kTitles{model::textKey("strategyResultsStrat1"),
                                                             model::textKey("strategyResultsStrat2"),
                                                             model::textKey("strategyResultsStrat3")};
    // The negative test guards the cast to an unsigned index. Position 2 uses the last fixed
    // title; position 3 goes on to the generic text with index "4".
    if (position >= 0 && position < static_cast<std::int64_t>(kTitles.size())) {
        return table.translate(kTitles[static_cast<std::size_t>(position)]);
    }
    const auto index = std::to_string(position + 1);
    return table.translateParams("strategyResultsStrategyGeneric", {{"index", index}});
}

} // namespace halvex::text
