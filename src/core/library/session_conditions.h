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
#include <cstdint>
#include <optional>
#include <string>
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

// The car choices of the statistics screen. Each list, when given, replaces
// the library's own for its game; an empty class list means the library's.
struct UserStatsCars {
    // Forza class letters ("A"); none or empty: the library's carClassChoices.
    std::optional<std::vector<std::string>> selectedCarClasses{};
    // Forza car ordinals of the chosen divisions; none: the library's
    // selectedCarsInDivision. An empty list matches no session.
    std::optional<std::vector<std::int64_t>> carDivision{};
    // The stored carClass names of F1 25 formulas, Project Motor Racing and
    // Le Mans Ultimate classes; each applies while its game is the only one.
    std::optional<std::vector<std::string>> f1Formulas{};
    std::optional<std::vector<std::string>> pmrCarClasses{};
    std::optional<std::vector<std::string>> lmuCarClasses{};
};

// The race and sprint sessions of `games` (none: Forza Motorsport) dated in
// [from, until) with the statistics screen's car condition: while every game
// is Forza Motorsport or Forza Horizon 5, the car is one of the division
// list and its class one of the class list; otherwise, while the one game is
// F1 25, Project Motor Racing or Le Mans Ultimate and its list is not empty,
// the class is one of that list; else no car condition.
store::SessionCondition userStatsCondition(const LibraryFilters& filters,
                                           const std::vector<model::GameId>& games,
                                           std::chrono::system_clock::time_point from,
                                           std::chrono::system_clock::time_point until,
                                           const UserStatsCars& cars);

// The sessions a session can be merged with or compared to: another session
// of the same game on the same track, with the same car unless `anyCar`, and
// the search text.
store::SessionCondition similarSessionCondition(const model::FMSession& reference, std::string_view search,
                                                bool anyCar);

// The sessions of the track statistics: of `game` (Forza Motorsport's taking
// the sessions stored before games were recorded, as the lists do) on
// `trackOrdinal`, of any of the six session types (a session without a type
// never); for Le Mans Ultimate only of `lmuCarClasses` when given and not
// empty.
store::SessionCondition trackStatsCondition(std::int64_t trackOrdinal, model::GameId game,
                                            const std::optional<std::vector<std::string>>& lmuCarClasses);

} // namespace halvex::library
