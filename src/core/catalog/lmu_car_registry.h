#pragma once

// The cars of Le Mans Ultimate under the system's own stable ordinals. The game
// names the player's car only by two free texts (a vehicle name, which may be an
// entry name of team, season and number, and a vehicle class); sessions and laps
// store the ordinal resolved from them.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::catalog {

// One row of the fixed car table. Every instance handed out lives in static
// storage for the whole run; the views never dangle.
struct LmuCarOrdinal {
    std::int64_t ordinal;
    std::string_view name;
    // As the system shows it: "LMDh", "LMH", "LMGT3", "LMP2", "LMP3" or "GTE".
    std::string_view vehicleClass;
    // Entry names under which the game reports this car, as stored; they are
    // compared only after normalisation.
    std::span<const std::string_view> teamKeys;
};

// All members are static and never throw; they may run on any thread. The
// lookup tables are built once, on first use.
class LmuCarOrdinalRegistry {
public:
    LmuCarOrdinalRegistry() = delete;

    // The car named by the game's vehicle name and class, or nullptr. The class
    // only chooses among the cars of one team key.
    static const LmuCarOrdinal* resolve(std::string_view vehicleName, std::string_view vehicleClass);

    // The row of that ordinal (0 to 30), or nullptr.
    static const LmuCarOrdinal* resolveByOrdinal(std::int64_t ordinal);

    // A new list of the 31 cars in ascending ordinal order.
    static std::vector<LmuCarOrdinal> allCars();
};

namespace detail {

// The normalised vehicle name: trimmed, a leading "(tag)", "#number" and car
// number removed, then folded (foldName). Holds only a-z, 0-9 and single blanks.
std::string normalizeLmuVehicleName(std::string_view name);

// The normalised class: trimmed, upper-cased, without white space and hyphens.
std::string normalizeLmuVehicleClass(std::string_view vehicleClass);

// Sizes of the derived tables, for tests of the transcribed data.
struct LmuCarTableSizes {
    std::size_t nameKeys;
    std::size_t nameMatchers;
    std::size_t teamKeys;
};
LmuCarTableSizes lmuCarTableSizes();

} // namespace detail

} // namespace halvex::catalog
