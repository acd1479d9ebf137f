#pragma once

// The conditions of the session list queries, as SQL over the session
// table's indexed columns with every value bound (store/session_condition.h):
// the game, the track, the library filters, the name search and the
// similar-session test of the merge and comparison pickers.

#include "library/library_filters.h"
#include "model/fm_session.h"
#include "store/session_condition.h"
#include "telemetry/debug_log.h"

#include <chrono>
#include <string_view>
#include <vector>

namespace halvex::library {

// Joins conditions with AND; empty conditions add nothing.
class ConditionBuilder {
public:
    ConditionBuilder& add(store::SessionCondition condition);
    store::SessionCondition build() const { return result_; }

private:
    store::SessionCondition result_;
};

// The session's game is one of `games`. Forza Motorsport also takes the
// sessions stored before games were recorded (an empty or missing game).
// No games: no condition.
store::SessionCondition gameCondition(const std::vector<model::GameId>& games);

// The session lies on one of the tracks: for each game, its ordinal is one of
// that game's ordinals of the tracks. An id the registry does not know is
// skipped with the line "[DEBUG] Track not found in registry: <id>". No
// known track: no condition.
store::SessionCondition trackCondition(const std::vector<std::string>& trackIds,
                                       const telemetry::DebugLog& log = {});

// The session's name holds `text` (surrounding white space dropped, letter
// case ignored) anywhere. The text is a bound literal: no character of it is
// query syntax. From three characters on the name index answers; shorter
// texts compare every name. Empty text: no condition.
store::SessionCondition nameSearchCondition(std::string_view text);

// Every condition of the filtered session list, from the filters' current
// values: session types (1 to 5 of the 6 chosen), games, tracks, Forza
// divisions and classes, Project Motor Racing and Le Mans Ultimate cars and
// classes (each only while that game is the only one), the date (strictly
// after filterDateFrom; none for "All time") and the search text.
store::SessionCondition sessionListCondition(const LibraryFilters& filters, std::string_view search,
                                             bool excludePmr, const telemetry::DebugLog& log = {});

// The race and sprint sessions of `games` (none: Forza Motorsport) dated in
// [from, until): the figures of the home page's week tiles. While every game
// is Forza Motorsport the library's division and class selections apply too.
store::SessionCondition userStatsCondition(const LibraryFilters& filters,
                                           const std::vector<model::GameId>& games,
                                           std::chrono::system_clock::time_point from,
                                           std::chrono::system_clock::time_point until);

// The sessions a session can be merged with or compared to: another session
// of the same game on the same track, with the same car unless `anyCar`, and
// the search text.
store::SessionCondition similarSessionCondition(const model::FMSession& reference, std::string_view search,
                                                bool anyCar);

} // namespace halvex::library
