/*
 * Builds flag lists, either from bare names as disabled placeholders or from the service's JSON
 * answer. Parsing is strict about the outer array but lenient about its entries, so one malformed
 * entry does not cost the caller the rest.
 */
#include "cloud/feature_flags.h"

#include "cloud/backend_error.h"

namespace halvex::cloud {

std::vector<FeatureFlag> seedFlags(const std::vector<std::string>& names) {
    std::vector<FeatureFlag> out;
    out.reserve(names.size());
    for (const auto& name : names) {
        out.push_back({name, false, nullptr});
    }
    return out;
}

std::vector<FeatureFlag> parseFlagList(const nlohmann::json& answer) {
    if (!answer.is_array()) {
        throw BackendError(BackendErrorKind::format, "the feature-flag list is not an array");
    }
    std::vector<FeatureFlag> out;
    for (const auto& entry : answer) {
        if (!entry.is_object()) {
            continue;
        }
        const auto feature = entry.find("feature");
        if (feature == entry.end() || !feature->is_object()) {
            continue;
        }
        const auto name = feature->find("name");
        if (name == feature->end() || !name->is_string()) {
            continue;
        }
        FeatureFlag flag;
        flag.name = name->get<std::string>();
        const auto enabled = entry.find("enabled");
        // Only a JSON true enables a flag; a missing member, the text "true" or the number 1
        // leaves it disabled.
        flag.enabled = enabled != entry.end() && enabled->is_boolean() && enabled->get<bool>();
        if (const auto value = entry.find("feature_state_value"); value != entry.end()) {
            flag.value = *value;
        }
        // Order and duplicates stay as the service sent them.
        out.push_back(std::move(flag));
    }
    return out;
}

} // namespace halvex::cloud
