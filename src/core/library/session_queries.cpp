/*
 * Answers the library's list, last-session and statistics questions from SQLite. SessionQueries
 * methods ask usable() before touching the database, and turn an exception into a report and an
 * empty answer. The free functions know nothing of the handle and let exceptions through, so a
 * caller can run them on its own connection. For the two-period record, userStatsPeriods fixes the
 * dates, userStatsQuery turns them into two conditions, and computeUserStats runs periodFigures on
 * each and interleaves the results.
 */
#include "library/session_queries.h"

#include "library/session_conditions.h"
#include "store/database.h"

#include <ctime>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace halvex::library {

SessionQueries::SessionQueries(StoreHandle& handle, LibraryFilters& filters, telemetry::DebugLog log)
    : handle_(handle)
    , filters_(filters)
    , log_(std::move(log)) {}

// Closing and restoring are tested first, so a query made then returns empty without reporting an
// earlier failed open. A failed open is reported only while the handle is not initialized; every
// other case is left to canUseNow().
bool SessionQueries::usable() {
    if (handle_.closing() || handle_.restoring()) {
        return false;
    }
    if (!handle_.initialized() && handle_.ready().state() == ReadyGate::State::failed) {
        handle_.report(handle_.ready().error());
        return false;
    }
    return handle_.canUseNow();
}

std::vector<model::FMSession> SessionQueries::sessionsWindow(std::string_view search, std::size_t limit,
                                                             bool excludePmr) {
    if (!usable()) {
        return {};
    }
    try {
        const auto condition = sessionListCondition(filters_, search, excludePmr, log_);
        auto& database = handle_.database();
        // A window shorter than the limit already holds all matches, so its size serves as the
        // count and the second query is saved. With limit 50, 12 rows publish 12, while 50 rows
        // run countSessionsWhere on the same condition, since more may follow.
        auto sessions = database.sessionsWhere(condition, limit);
        // The count of the whole query, search included, so the list's title
        // tells how many rows the list can show.
        filters_.setFilteredSessionCount(sessions.size() < limit ? sessions.size()
                                                                 : database.countSessionsWhere(condition));
        return sessions;
    } catch (...) {
        // The count is published only after the reads succeed, so a failed read leaves the
        // filters' previous count in place, as does the early return above.
        handle_.report(std::current_exception());
        return {};
    }
}

std::vector<model::FMSession> SessionQueries::similarSessionsWindow(std::string_view search,
                                                                    const model::FMSession& reference,
                                                                    bool anyCar, std::size_t limit) {
    if (!usable()) {
        return {};
    }
    try {
        return handle_.database().sessionsWhere(similarSessionCondition(reference, search, anyCar), limit);
    } catch (...) {
        handle_.report(std::current_exception());
        return {};
    }
}

std::optional<model::FMSession> SessionQueries::lastSession() {
    if (!usable()) {
        return std::nullopt;
    }
    try {
        return handle_.database().lastCreatedSession();
    } catch (...) {
        handle_.report(std::current_exception());
        return std::nullopt;
    }
}

// The inner select marks each session as mine or not, and the outer one counts all rows as starts
// but sums the other figures over mine alone. A win is also a podium: finishes of 1, 3 and 5 give
// 3 starts, 1 win and 2 podiums. The coalesce calls are needed because sum over no rows is NULL.
UserStats countUserStats(const store::Database& database, const store::SessionCondition& condition,
                         const std::string& userId) {
    // ?1 is the signed-in user: with none, every session is the user's own.
    SQLite::Statement query(database.connection(),
                            "SELECT count(*), coalesce(sum(mine AND \"finishedPosition\" = 1), 0), "
                            "coalesce(sum(mine AND \"finishedPosition\" BETWEEN 1 AND 3), 0), "
                            "coalesce(sum(mine AND \"startPosition\" = 1), 0) FROM (SELECT (?1 = '' OR "
                            "\"owner_id\" = ?1) AS mine, \"finishedPosition\", \"startPosition\" FROM "
                            "\"FMSession\" WHERE " +
                                condition.sql + ")");
    // The number ?1 appears twice in the text but is one parameter, so a single bind fills both
    // places; the condition's own values therefore start at 2.
    query.bind(1, userId);
    store::bindSessionCondition(query, condition, 2);
    UserStats stats;
    if (query.executeStep()) {
        stats.raceStarts = query.getColumn(0).getInt64();
        stats.wins = query.getColumn(1).getInt64();
        stats.podiums = query.getColumn(2).getInt64();
        stats.poles = query.getColumn(3).getInt64();
    }
    return stats;
}

UserStats SessionQueries::userStats(std::chrono::system_clock::time_point from,
                                    std::chrono::system_clock::time_point until,
                                    const std::vector<model::GameId>& games) {
    if (!usable()) {
        return {};
    }
    try {
        return countUserStats(handle_.database(), userStatsCondition(filters_, games, from, until),
                              handle_.currentUser().userId);
    } catch (...) {
        handle_.report(std::current_exception());
        return {};
    }
}

// With now at 15 March 14:30 and 7 days, the current period starts on 8 March 00:00 and the
// previous one on 1 March 00:00.
UserStatsPeriods userStatsPeriods(std::chrono::system_clock::time_point now, int days) {
    using std::chrono::system_clock;
    const std::time_t back = system_clock::to_time_t(now - std::chrono::hours(24) * days);
    std::tm local{};
    localtime_r(&back, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // The daylight-saving flag from localtime_r belongs to the original time of day. Setting -1
    // makes mktime work it out for midnight, which may differ on the day the clocks change.
    local.tm_isdst = -1;
    // Copied before mktime rewrites local, so the copy keeps -1 and the earlier date gets its own
    // daylight-saving decision.
    std::tm before = local;
    const std::time_t currentFrom = std::mktime(&local);
    // The day may become zero or negative; mktime carries it into earlier months. 13 February less
    // 30 days is day -17, which becomes 14 January.
    before.tm_mday -= days;
    const std::time_t previousFrom = std::mktime(&before);
    return {system_clock::from_time_t(previousFrom), system_clock::from_time_t(currentFrom), now};
}

UserStatsQuery userStatsQuery(const LibraryFilters& filters, const UserStatsPeriods& periods,
                              const std::vector<model::GameId>& games, const UserStatsCars& cars,
                              std::string userId, bool miles) {
    return {userStatsCondition(filters, games, periods.currentFrom, periods.now, cars),
            userStatsCondition(filters, games, periods.previousFrom, periods.currentFrom, cars),
            std::move(userId), miles};
}

namespace {

constexpr double kMilesPerKilometre = 0.621371;

// One period's figures, in the order of UserStatsFigure.
std::array<double, kUserStatsEntries / 2> periodFigures(const store::Database& database,
                                                        const store::SessionCondition& condition,
                                                        const std::string& userId, bool miles) {
    // ?1 is the signed-in user; the condition's values follow from ?2 on.
    SQLite::Statement query(
        database.connection(),
        "WITH s AS (SELECT \"_id\", \"carOrdinal\", \"trackOrdinal\", \"startPosition\" AS st, "
        "\"finishedPosition\" AS fi FROM \"FMSession\" WHERE (?1 = '' OR \"owner_id\" = ?1) AND (" +
            condition.sql +
            ")), l AS (SELECT count(*) AS n, total(lap.\"lapTime\") AS t, total(lap.\"racePosition\" = 1) AS "
            "led FROM s JOIN \"FMSession_laps\" k ON k.\"session_id\" = s.\"_id\" JOIN \"FMLap\" lap ON "
            "lap.\"_id\" = k.\"lap_id\") SELECT count(*), count(DISTINCT \"carOrdinal\"), count(DISTINCT "
            "\"trackOrdinal\"), total(fi = 1), total(fi BETWEEN 1 AND 3), total(st = 1), "
            "coalesce(avg(CASE WHEN st > 0 THEN st END), 0), coalesce(avg(CASE WHEN fi > 0 THEN fi END), 0), "
            "coalesce(avg(CASE WHEN st > 0 AND fi > 0 THEN st - fi END), 0), (SELECT n FROM l), (SELECT t "
            "FROM l), (SELECT led FROM l), total((SELECT lap.\"distanceTraveled\" FROM \"FMSession_laps\" k "
            "JOIN \"FMLap\" lap ON lap.\"_id\" = k.\"lap_id\" WHERE k.\"session_id\" = s.\"_id\" ORDER BY "
            "k.\"position\" DESC LIMIT 1)) FROM s");
    // In the query above, s drops other owners' sessions altogether, unlike countUserStats, which
    // keeps them as starts. The parentheses round the condition stop an OR inside it from
    // bypassing the owner test. Laps are totalled apart in l, because joining them to s directly
    // would count a ten-lap session ten times. Distance takes one lap per session, the one at the
    // highest position, not a sum over laps.
    query.bind(1, userId);
    store::bindSessionCondition(query, condition, 2);
    std::array<double, kUserStatsEntries / 2> f{};
    if (!query.executeStep()) {
        return f;
    }
    // The indices follow the SELECT's column order and must change with it. Columns 6 to 8 are
    // averages over different sets of sessions: start 5, finish 2 and start 0, finish 4 give an
    // average start of 5, an average finish of 3 and 3 positions gained.
    const auto at = [&](int column) { return query.getColumn(column).getDouble(); };
    const double starts = at(0);
    const double wins = at(3);
    const double podiums = at(4);
    const double poles = at(5);
    // Fills both lapsDriven and totalLaps, and is the divisor of lapsLedRate.
    const double laps = at(9);
    const double led = at(11);
    // Gives a percentage, 3 of 12 being 25.0, and 0 instead of NaN when there is nothing to divide
    // by.
    const auto rate = [](double count, double of) { return of > 0 ? count / of * 100.0 : 0.0; };
    using F = UserStatsFigure;
    // The enumerator's value is the array index without a bounds check, so a new figure also needs
    // kUserStatsEntries raised by 2.
    const auto set = [&f](F figure, double value) { f[static_cast<std::size_t>(figure)] = value; };
    set(F::carsDriven, at(1));
    set(F::tracksDriven, at(2));
    set(F::lapsDriven, laps);
    set(F::timeOnTrack, at(10));
    set(F::raceStarts, starts);
    set(F::wins, wins);
    set(F::podiums, podiums);
    set(F::poles, poles);
    set(F::avgStart, at(6));
    set(F::avgFinish, at(7));
    set(F::totalLaps, laps);
    set(F::lapsLed, led);
    set(F::winRate, rate(wins, starts));
    set(F::podiumRate, rate(podiums, starts));
    set(F::poleRate, rate(poles, starts));
    set(F::lapsLedRate, rate(led, laps));
    set(F::distance, miles ? at(12) * kMilesPerKilometre : at(12));
    set(F::positionsGained, at(8));
    return f;
}

} // namespace

UserStatsList computeUserStats(const store::Database& database, const UserStatsQuery& query) {
    const auto current = periodFigures(database, query.current, query.userId, query.miles);
    const auto previous = periodFigures(database, query.previous, query.userId, query.miles);
    UserStatsList list{};
    for (std::size_t i = 0; i < current.size(); ++i) {
        // Must agree with currentEntry and previousEntry: wins has index 5, so its values land in
        // entries 10 and 11.
        list[2 * i] = current[i];
        list[2 * i + 1] = previous[i];
    }
    return list;
}

UserStatsList SessionQueries::getUserStats(int days, const std::vector<model::GameId>& games,
                                           const UserStatsCars& cars, bool miles) {
    // Testing initialized() first skips usable() before the open, so a failed open is not reported
    // from here, unlike in the list queries.
    if (!handle_.initialized() || !usable()) {
        return {};
    }
    try {
        const auto query = userStatsQuery(filters_, userStatsPeriods(handle_.clock().now(), days), games,
                                          cars, handle_.currentUser().userId, miles);
        return computeUserStats(handle_.database(), query);
    } catch (...) {
        handle_.report(std::current_exception());
        return {};
    }
}

TrackStats SessionQueries::getTrackStats(std::int64_t trackOrdinal, model::GameId game,
                                         const std::optional<std::vector<std::string>>& lmuCarClasses,
                                         bool miles, std::vector<model::ObjectId> hiddenSessions,
                                         std::vector<model::ObjectId> hiddenLaps) {
    if (!handle_.initialized() || !usable()) {
        return emptyTrackStats();
    }
    try {
        // The library filters play no part here; the track, game, classes and hidden records come
        // from the caller alone.
        const auto query = trackStatsQuery(trackOrdinal, game, lmuCarClasses, handle_.currentUser().userId,
                                           miles, std::move(hiddenSessions), std::move(hiddenLaps));
        return computeTrackStats(handle_.database(), query);
    } catch (...) {
        handle_.report(std::current_exception());
        return emptyTrackStats();
    }
}

} // namespace halvex::library
