/*
 * Turns filter values into SQL conditions on the sessions table: a text with ? marks and the
 * values to bind to them, in the same order. Small helpers each build one condition and
 * ConditionBuilder joins them with AND; the public functions pick the helpers for the session
 * list, the statistics and the search for similar sessions. An empty condition means no
 * restriction and is left out of the join, while the text "0" is a real condition that matches no
 * row. Values and search text are bound, so only fixed column and index names enter the SQL.
 * Running the query is left to the caller.
 */
#include "library/session_conditions.h"

#include "catalog/unified_track_registry.h"
#include "store/schema.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace halvex::library {

using model::GameId;
using store::SessionCondition;

namespace {

// "?, ?, ?" for n values.
std::string placeholders(std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) {
        text += i == 0 ? "?" : ", ?";
    }
    return text;
}

// column IN (values); an empty list matches nothing.
template <typename T>
SessionCondition isOneOf(std::string_view column, const std::vector<T>& values) {
    // "0" is false for every row. Returning an empty condition instead would make the builder drop
    // the test and let all sessions through.
    if (values.empty()) {
        return {"0", {}};
    }
    // For carOrdinal and the values 12 and 40 the text is "carOrdinal" IN (?, ?), with 12 and 40
    // bound in that order.
    SessionCondition condition{"\"" + std::string(column) + "\" IN (" + placeholders(values.size()) + ")",
                               {}};
    for (const auto& value : values) {
        // Integers are bound as 64-bit integers, the rest as text; callers turn enum values into
        // their names first.
        if constexpr (std::is_integral_v<T>) {
            condition.values.emplace_back(static_cast<std::int64_t>(value));
        } else {
            condition.values.emplace_back(std::string(value));
        }
    }
    return condition;
}

// Strips ASCII white space only. The result is a view into the caller's characters, so it must not
// outlive them.
std::string_view trimmed(std::string_view text) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Counts the bytes that do not continue a UTF-8 sequence (those not of the form 10xxxxxx). "né"
// has three bytes but counts as 2.
std::size_t codePoints(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool contains(const std::vector<GameId>& games, GameId game) {
    return std::find(games.begin(), games.end(), game) != games.end();
}

} // namespace

ConditionBuilder& ConditionBuilder::add(SessionCondition condition) {
    if (condition.empty()) {
        return *this;
    }
    // The parentheses matter because some conditions have an OR at their top level: "a OR b"
    // joined with "c" must read (a OR b) AND (c), as AND binds tighter than OR. The values are
    // appended in the order of the texts, which keeps each one with its ? mark.
    result_.sql += (result_.sql.empty() ? "(" : " AND (") + condition.sql + ")";
    for (auto& value : condition.values) {
        result_.values.push_back(std::move(value));
    }
    return *this;
}

SessionCondition gameCondition(const std::vector<GameId>& games) {
    std::vector<std::string> names;
    for (const GameId game : games) {
        std::string name(model::enumName(game));
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(std::move(name));
        }
    }
    // No games means no restriction, unlike an empty list given to isOneOf.
    if (names.empty()) {
        return {};
    }
    const bool forzaMotorsport = contains(games, GameId::forzaMotorsport);
    if (forzaMotorsport) {
        names.emplace_back(); // sessions stored before games were recorded
    }
    auto condition = isOneOf("game_id", names);
    if (forzaMotorsport) {
        // IN never matches NULL, so rows without a game need a test of their own. This leaves an
        // OR at the top level, so anyone joining the condition by hand has to put it in
        // parentheses.
        condition.sql = condition.sql + " OR \"game_id\" IS NULL";
    }
    return condition;
}

// Track ordinals are numbered per game, so they are first grouped by game and each group is then
// tested together with its game's name. An empty id list gives an empty condition, thus no
// restriction.
SessionCondition trackCondition(const std::vector<std::string>& trackIds, const telemetry::DebugLog& log) {
    std::vector<std::pair<GameId, std::vector<std::int64_t>>> ordinals;
    for (const auto& id : trackIds) {
        const auto* track = catalog::UnifiedTrackRegistry::findById(id);
        if (!track) {
            telemetry::writeLine(log, "[DEBUG] Track not found in registry: " + id);
            continue;
        }
        for (const auto& [game, ordinal] : track->gameOrdinals) {
            if (ordinal < 0) {
                continue;
            }
            auto entry = std::find_if(ordinals.begin(), ordinals.end(),
                                      [&](const auto& e) { return e.first == game; });
            if (entry == ordinals.end()) {
                ordinals.emplace_back(game, std::vector<std::int64_t>{});
                // emplace_back may move the vector's storage and leave entry dangling, so it is
                // taken anew from the end.
                entry = std::prev(ordinals.end());
            }
            if (std::find(entry->second.begin(), entry->second.end(), ordinal) == entry->second.end()) {
                entry->second.push_back(ordinal);
            }
        }
    }
    SessionCondition condition;
    for (const auto& [game, set] : ordinals) {
        const auto onTrack = isOneOf("trackOrdinal", set);
        // The game's name is bound before its ordinals, as in the text. A game with the ordinals 5
        // and 7 gives ("game_id" = ? AND "trackOrdinal" IN (?, ?)) with the name, 5 and 7; further
        // games follow after OR.
        condition.sql +=
            (condition.sql.empty() ? "" : " OR ") + std::string("(\"game_id\" = ? AND ") + onTrack.sql + ")";
        condition.values.emplace_back(std::string(model::enumName(game)));
        condition.values.insert(condition.values.end(), onTrack.values.begin(), onTrack.values.end());
    }
    return condition;
}

// Finds the text anywhere in a session's name: through the trigram index from three characters on,
// with LIKE below that. Blank text gives no restriction.
SessionCondition nameSearchCondition(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) {
        return {};
    }
    // The length is in characters, not bytes: "né" would pass a byte count of three, yet holds no
    // run of three characters for the index to find.
    if (codePoints(text) >= 3) {
        // One FTS5 string: the text in double quotes, its quotes doubled.
        std::string phrase = "\"";
        // Inside the quotes FTS5 reads words such as OR and signs such as * as plain text. The
        // input a"b c becomes "a""b c".
        for (const char c : text) {
            phrase += c;
            if (c == '"') {
                phrase += '"';
            }
        }
        phrase += '"';
        const std::string index = "\"" + std::string(store::kSessionNameTrigramIndex) + "\"";
        return {"\"row_id\" IN (SELECT rowid FROM " + index + " WHERE " + index + " MATCH ?)",
                {std::move(phrase)}};
    }
    // Too short for the index's three-character runs.
    std::string pattern = "%";
    // % and _ are wildcards in LIKE, so they and the escape character itself get a backslash. The
    // input 5% becomes the pattern %5\%%, which finds names holding "5%".
    for (const char c : text) {
        if (c == '%' || c == '_' || c == '\\') {
            pattern += '\\';
        }
        pattern += c;
    }
    pattern += '%';
    return {"\"name\" LIKE ? ESCAPE '\\'", {std::move(pattern)}};
}

SessionCondition sessionListCondition(const LibraryFilters& filters, std::string_view search, bool excludePmr,
                                      const telemetry::DebugLog& log) {
    auto games = filters.activeGameFilters();
    if (excludePmr) {
        std::erase(games, GameId::projectMotorRacing);
    }
    // Judged after the erase: with projectMotorRacing and lmu active and excludePmr set, lmu
    // counts as alone.
    const bool pmrAlone = isOnlyGame(games, GameId::projectMotorRacing);
    const bool lmuAlone = isOnlyGame(games, GameId::lmu);

    ConditionBuilder where;
    std::vector<std::string> types;
    for (const auto type : filters.selectedSessionTypes()) {
        std::string name(model::enumName(type));
        if (std::find(types.begin(), types.end(), name) == types.end()) {
            types.push_back(std::move(name));
        }
    }
    // With every type chosen the test is left out, so sessions whose stored type is missing or
    // unknown are listed too.
    if (!types.empty() && types.size() < model::enumCount<model::SessionType>()) {
        where.add(isOneOf("sessionType", types));
    }
    where.add(gameCondition(games));
    where.add(trackCondition(filters.selectedTrackIds(), log));
    // The division names only switch the test on; the rows are compared with the car ordinals. An
    // empty car list then matches no session.
    if (!filters.selectedDivisions().empty()) {
        where.add(isOneOf("carOrdinal", filters.selectedCarsInDivision()));
    }
    if (!filters.selectedForzaClasses().empty()) {
        std::vector<std::string> classes;
        for (const auto c : filters.selectedForzaClasses()) {
            classes.emplace_back(model::enumName(c));
        }
        where.add(isOneOf("carClass", classes));
    }
    // The car and class tests below do not name a game, so beside another game they would filter
    // that game's sessions as well. Hence they apply only when their game is alone.
    if (pmrAlone && !filters.selectedPmrCars().empty()) {
        where.add(isOneOf("carOrdinal", filters.selectedPmrCars()));
    }
    if (pmrAlone && !filters.selectedPmrClasses().empty()) {
        where.add(isOneOf("carClass", filters.selectedPmrClasses()));
    }
    if (lmuAlone && !filters.selectedLmuCars().empty()) {
        where.add(isOneOf("carOrdinal", filters.selectedLmuCars()));
    }
    if (lmuAlone && !filters.selectedLmuClasses().empty()) {
        where.add(isOneOf("carClass", filters.selectedLmuClasses()));
    }
    // "All time" lists every session, whatever its date (imports and
    // sessions recorded under a wrong clock included).
    if (filters.dateFilterType() != DateFilterType::all) {
        // An unset date type also comes here, as it differs from all. floor rounds towards the
        // past even for times before 1970, where a plain cast would round up; the date column is
        // compared in milliseconds since the epoch.
        const auto from = std::chrono::floor<std::chrono::milliseconds>(filters.filterDateFrom());
        where.add({"\"date\" > ?", {static_cast<std::int64_t>(from.time_since_epoch().count())}});
    }
    where.add(nameSearchCondition(search));
    return where.build();
}

namespace {

// Without this default an empty request would reach gameCondition as no restriction and count
// every game.
std::vector<GameId> statsGames(const std::vector<GameId>& requested) {
    return requested.empty() ? std::vector<GameId>{GameId::forzaMotorsport} : requested;
}

// The race and sprint sessions of `games`, `cars` and the half-open window.
SessionCondition raceWindowCondition(const std::vector<GameId>& games, SessionCondition cars,
                                     std::chrono::system_clock::time_point from,
                                     std::chrono::system_clock::time_point until) {
    ConditionBuilder where;
    where.add(isOneOf("sessionType", std::vector<std::string>{"race", "sprint"}));
    where.add(gameCondition(games));
    where.add(std::move(cars));
    // Half open, so two windows that meet at an instant share no session.
    const auto ms = [](std::chrono::system_clock::time_point t) {
        // Both bounds are rounded the same way. For a window from 1000 to 2000 ms a session at
        // 1000 counts, while one at 2000 falls to the window that starts there.
        return static_cast<std::int64_t>(
            std::chrono::floor<std::chrono::milliseconds>(t).time_since_epoch().count());
    };
    where.add({"\"date\" >= ?", {ms(from)}});
    where.add({"\"date\" < ?", {ms(until)}});
    return where.build();
}

} // namespace

SessionCondition userStatsCondition(const LibraryFilters& filters, const std::vector<GameId>& requested,
                                    std::chrono::system_clock::time_point from,
                                    std::chrono::system_clock::time_point until) {
    const auto games = statsGames(requested);
    ConditionBuilder cars;
    // The division and class filters describe Forza Motorsport cars, so one other game in the
    // request leaves both out. The request decides here, not the games selected in the filters.
    const bool forzaAlone =
        std::all_of(games.begin(), games.end(), [](GameId g) { return g == GameId::forzaMotorsport; });
    if (forzaAlone && !filters.selectedDivisions().empty()) {
        cars.add(isOneOf("carOrdinal", filters.selectedCarsInDivision()));
    }
    if (forzaAlone && !filters.selectedForzaClasses().empty()) {
        std::vector<std::string> classes;
        for (const auto c : filters.selectedForzaClasses()) {
            classes.emplace_back(model::enumName(c));
        }
        cars.add(isOneOf("carClass", classes));
    }
    return raceWindowCondition(games, cars.build(), from, until);
}

SessionCondition userStatsCondition(const LibraryFilters& filters, const std::vector<GameId>& requested,
                                    std::chrono::system_clock::time_point from,
                                    std::chrono::system_clock::time_point until, const UserStatsCars& cars) {
    const auto games = statsGames(requested);
    // An empty list counts as not given.
    const auto given = [](const auto& list) { return list.has_value() && !list->empty(); };
    ConditionBuilder car;
    if (std::all_of(games.begin(), games.end(),
                    [](GameId g) { return g == GameId::forzaMotorsport || g == GameId::forzaHorizon5; })) {
        // In a request of Forza games only, both car tests are always added, with the library's
        // own lists standing in for those not given. A carDivision that is present but empty is
        // used as it is and matches nothing, whereas empty selectedCarClasses fall back to
        // carClassChoices.
        car.add(isOneOf("carOrdinal", cars.carDivision.value_or(filters.selectedCarsInDivision())));
        car.add(isOneOf("carClass", given(cars.selectedCarClasses) ? *cars.selectedCarClasses
                                                                   : filters.carClassChoices()));
    } else if (isOnlyGame(games, GameId::f125) && given(cars.f1Formulas)) {
        car.add(isOneOf("carClass", *cars.f1Formulas));
    } else if (isOnlyGame(games, GameId::projectMotorRacing) && given(cars.pmrCarClasses)) {
        car.add(isOneOf("carClass", *cars.pmrCarClasses));
    } else if (isOnlyGame(games, GameId::lmu) && given(cars.lmuCarClasses)) {
        car.add(isOneOf("carClass", *cars.lmuCarClasses));
    }
    return raceWindowCondition(games, car.build(), from, until);
}

SessionCondition trackStatsCondition(std::int64_t trackOrdinal, GameId game,
                                     const std::optional<std::vector<std::string>>& lmuCarClasses) {
    ConditionBuilder where;
    where.add(gameCondition({game}));
    std::vector<std::string> types;
    // Naming every type is not the same as no test: it leaves out sessions whose type is missing
    // or unknown.
    for (const auto type : model::enumValues<model::SessionType>()) {
        types.emplace_back(model::enumName(type));
    }
    where.add(isOneOf("sessionType", types));
    where.add({"\"trackOrdinal\" = ?", {trackOrdinal}});
    if (game == GameId::lmu && lmuCarClasses && !lmuCarClasses->empty()) {
        where.add(isOneOf("carClass", *lmuCarClasses));
    }
    return where.build();
}

// The reference session itself is excluded by its id. anyCar widens the search from the same car
// to all cars on the track, and a blank search adds no test.
SessionCondition similarSessionCondition(const model::FMSession& reference, std::string_view search,
                                         bool anyCar) {
    ConditionBuilder where;
    where.add({"\"_id\" <> ?", {reference.id}});
    where.add({"\"trackOrdinal\" = ?", {reference.trackOrdinal}});
    if (!anyCar) {
        where.add({"\"carOrdinal\" = ?", {reference.carOrdinal}});
    }
    // Track and car ordinals are numbered per game.
    where.add(gameCondition({reference.gameId()}));
    where.add(nameSearchCondition(search));
    return where.build();
}

} // namespace halvex::library
