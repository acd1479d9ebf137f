/*
 * Maps a game's enum index to a borrowed rules pointer; the setter and both lookups share one
 * bounds check, and an empty slot answers with the table's own common rules.
 */
#include "live/game_rules_table.h"

#include <stdexcept>
#include <tuple>

namespace halvex::live {

std::size_t GameRulesTable::slot(model::GameId game) {
    const std::size_t index = model::enumIndex(game);
    // With five slots, index 4 is the last accepted and 5 throws.
    if (index >= std::tuple_size_v<decltype(rules_)>) {
        throw std::out_of_range("no rules slot for the game");
    }
    return index;
}

void GameRulesTable::set(model::GameId game, GameRules& rules) {
    rules_[slot(game)] = &rules;
}

GameRules& GameRulesTable::rulesFor(model::GameId game) {
    GameRules* rules = rules_[slot(game)];
    return rules != nullptr ? *rules : common_;
}

const GameRules& GameRulesTable::rulesFor(model::GameId game) const {
    const GameRules* rules = rules_[slot(game)];
    return rules != nullptr ? *rules : common_;
}

} // namespace halvex::live
