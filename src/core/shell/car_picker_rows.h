#pragma once

// The car picker's list: the general choice, then the selected game's cars
// that match the search, each with the vehicle code a shift profile stores
// (catalog/shift_profile_vehicle_codec.h).

#include "model/enums.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::shell {

struct CarPickerRow {
    std::int64_t code;
    std::string label; // empty for the general row: the screen shows its translated text
    bool general;

    bool operator==(const CarPickerRow&) const = default;
};

// Forza Motorsport and Project Motor Racing; Le Mans Ultimate third for a
// beta tester.
std::vector<model::GameId> carPickerGames(bool betaTester);

// The game a stored code belongs to (0, the general code, is Forza Motorsport).
model::GameId carPickerGameOf(std::int64_t code);

// The general row first, never filtered; then the game's vehicles whose
// lower-cased name contains the trimmed, lower-cased search, in the
// catalogue's order.
std::vector<CarPickerRow> carPickerRows(model::GameId game, std::string_view search);

} // namespace halvex::shell
