#pragma once

// The built-in Forza car rows as constant data. Only forza_car_catalog.cpp
// reads them; everyone else goes through ForzaCarCatalog.

#include <cstdint>
#include <span>
#include <string_view>

namespace halvex::catalog {

struct BuiltInCarRow {
    std::string_view carName;
    std::string_view shortName;
    std::string_view division;
    std::int64_t carOrdinal;
};

// The 804 Forza Motorsport rows, grouped by division.
std::span<const BuiltInCarRow> builtInForzaMotorsportCarRows();

// The one Forza Horizon 5 row.
std::span<const BuiltInCarRow> builtInForzaHorizon5CarRows();

} // namespace halvex::catalog
