#pragma once

// A layout store in memory for the layout's tests: the numbers by key, and
// every write in order.

#include "overlay/overlay_layout_store.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace halvex::overlay::testing {

class MemoryLayoutStore final : public LayoutStore {
public:
    std::optional<double> number(std::string_view key) const override {
        const auto it = values.find(std::string(key));
        if (it == values.end()) {
            return std::nullopt;
        }
        return it->second;
    }
    void setNumber(std::string_view key, double value) override {
        values[std::string(key)] = value;
        writes.emplace_back(std::string(key), value);
    }

    std::map<std::string, double> values;
    std::vector<std::pair<std::string, double>> writes;
};

} // namespace halvex::overlay::testing
