/*
 * Tests the pair's games; shared metadata adds a condition and never replaces lap 2's own game.
 */
#include "app/comparison/comparison_entry.h"

namespace halvex::app {

bool ComparisonEntry::sameGame() const {
    const model::GameId game = lap1.gameId();
    if (sharedLapMetadata) {
        return sharedLapMetadata->game == game && lap2.gameId() == game;
    }
    return lap2.gameId() == game;
}

} // namespace halvex::app
