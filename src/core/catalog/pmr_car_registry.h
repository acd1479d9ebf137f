#pragma once

// The cars of Project Motor Racing under the system's own stable ordinals
// (0 to 89). The game reports the player's car by a short vehicle name;
// sessions store the ordinal resolved from it.

#include <cstdint>
#include <string_view>
#include <vector>

namespace halvex::catalog {

// One row of the fixed car table, in static storage for the whole run.
struct PmrCarOrdinal {
    std::int64_t ordinal;
    // The vehicle name as the game reports it.
    std::string_view shortName;
    std::string_view fullName;
    std::string_view carClass;
};

// All members are static and never throw; they may run on any thread. The maps
// are built once, on first use.
class PmrCarOrdinalRegistry {
public:
    PmrCarOrdinalRegistry() = delete;

    // The car whose short name equals `shortName` after trimming and
    // lower-casing, or nullptr. "MX-5 V8" is 79; 82, which shares that short
    // name, is reached by "MX-5 V8 MX5 Plus".
    static const PmrCarOrdinal* resolve(std::string_view shortName);

    // As resolve, then by full name (79 and 82 share a full name; it gives 82).
    static const PmrCarOrdinal* resolveShortOrFullName(std::string_view name);

    static const PmrCarOrdinal* resolveByOrdinal(std::int64_t ordinal);

    // A new list of the 90 cars in ascending ordinal order.
    static std::vector<PmrCarOrdinal> allCars();

    // A new list of the 18 distinct classes in code-unit order.
    static std::vector<std::string_view> allClasses();
};

} // namespace halvex::catalog
