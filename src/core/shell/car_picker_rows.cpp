/*
 * Lists a game's catalogue vehicles that match a search, turning each ordinal into a code through
 * the codec; the same codec reads the game back out of a code.
 */
#include "shell/car_picker_rows.h"

#include "catalog/shift_profile_vehicle_codec.h"

#include <algorithm>
#include <cctype>

namespace halvex::shell {
namespace {

// ASCII lower case; names outside ASCII compare as they are.
std::string lowered(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a byte of a UTF-8 name can be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view trimmed(std::string_view text) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && blank(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::vector<model::GameId> carPickerGames(bool betaTester) {
    std::vector<model::GameId> games{model::GameId::forzaMotorsport, model::GameId::projectMotorRacing};
    if (betaTester) {
        games.push_back(model::GameId::lmu);
    }
    return games;
}

model::GameId carPickerGameOf(std::int64_t code) {
    return catalog::decodeShiftProfileCarOrdinal(code).gameId;
}

std::vector<CarPickerRow> carPickerRows(model::GameId game, std::string_view search) {
    // Added before the loop, so the list has this row even when no vehicle matches.
    std::vector<CarPickerRow> rows{{0, "", true}};
    // A search of blanks alone trims to an empty query, which turns the filter off and lists all
    // the game's vehicles.
    const auto query = lowered(trimmed(search));
    for (const auto& entry : catalog::shiftProfileVehiclesForGame(game)) {
        if (!query.empty() && lowered(entry.name).find(query) == std::string::npos) {
            continue;
        }
        rows.push_back({catalog::encodeShiftProfileCarOrdinal(game, entry.ordinal), entry.name, false});
    }
    return rows;
}

} // namespace halvex::shell
