#pragma once

// The feature-flag service's list of an environment's flags.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace halvex::cloud {

struct FeatureFlag {
    std::string name;
    bool enabled = false;
    nlohmann::json value; // the flag's value as published; null when none

    bool operator==(const FeatureFlag&) const = default;
};

// The flags the minimum-version gate seeds its client with.
inline constexpr std::array<std::string_view, 2> kMinimumVersionFlags{"app_minimum_version",
                                                                      "app_minimum_version_ios"};

// Disabled flags without a value, one per name.
std::vector<FeatureFlag> seedFlags(const std::vector<std::string>& names);

// The service's list: an array of {"feature": {"name": ...}, "enabled": bool,
// "feature_state_value": ...}; an entry without a feature name is skipped.
// Throws BackendError (format) when the answer is not an array.
std::vector<FeatureFlag> parseFlagList(const nlohmann::json& answer);

} // namespace halvex::cloud
