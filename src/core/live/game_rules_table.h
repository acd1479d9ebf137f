#pragma once

// Which rules object answers for which game. A game without rules gets the
// common ones (no handler, the common behaviour). The table holds the rules
// without owning them.

#include "live/game_rules.h"
#include "model/enums.h"

#include <array>
#include <cstddef>

namespace halvex::live {

class GameRulesTable {
public:
    // The rules of `game`, replacing any set before.
    void set(model::GameId game, GameRules& rules);

    GameRules& rulesFor(model::GameId game);
    const GameRules& rulesFor(model::GameId game) const;

private:
    static std::size_t slot(model::GameId game);

    std::array<GameRules*, 5> rules_{};
    CommonGameRules common_;
};

} // namespace halvex::live
