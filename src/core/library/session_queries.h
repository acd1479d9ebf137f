#pragma once

// The session lists' queries: the filtered window of the library, the similar
// sessions of the merge and comparison pickers, and the latest session.
//
// They never load more than `limit` sessions and leave the filtering to
// SQLite (indexes behind every condition; session_conditions.h). Each first
// checks the handle: closing, restoring, or not opened yet (when the open has
// failed, its error is reported once per query), or otherwise unusable:
// the answer is empty. Errors of the query itself are answered empty too,
// reported unless they are the released-handle error.

#include "library/library_filters.h"
#include "library/session_conditions.h"
#include "library/store_handle.h"
#include "library/track_stats.h"
#include "model/fm_session.h"
#include "telemetry/debug_log.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::library {

// The signed-in user's racing record in one window of time: race and
// sprint sessions started, won, finished on the podium, started from pole.
// A session shared by another owner counts as a start and nothing else.
struct UserStats {
    std::int64_t raceStarts = 0;
    std::int64_t wins = 0;
    std::int64_t podiums = 0;
    std::int64_t poles = 0;

    bool operator==(const UserStats&) const = default;
};

// The figures of the sessions `condition` selects (userStatsCondition) on
// `database`, counted by SQLite; a session of another owner than `userId`
// counts as a start only (with no user, every session is the user's own).
// Throws what the read throws. A database of any thread's own.
UserStats countUserStats(const store::Database& database, const store::SessionCondition& condition,
                         const std::string& userId);

// The user's racing record over two periods: 18 figures, each as the
// current period's value followed by the previous period's (so entry 2k is
// now, 2k + 1 before): carsDriven, tracksDriven, lapsDriven, timeOnTrack (s),
// raceStarts, wins, podiums, poles, avgStart, avgFinish, totalLaps,
// lapsLed, winRate, podiumRate, poleRate, lapsLedRate (%), distance (km or
// mi) and positionsGained. Nothing is rounded.
inline constexpr std::size_t kUserStatsEntries = 36;
using UserStatsList = std::array<double, kUserStatsEntries>;

enum class UserStatsFigure {
    carsDriven,
    tracksDriven,
    lapsDriven,
    timeOnTrack,
    raceStarts,
    wins,
    podiums,
    poles,
    avgStart,
    avgFinish,
    totalLaps,
    lapsLed,
    winRate,
    podiumRate,
    poleRate,
    lapsLedRate,
    distance,
    positionsGained,
};
constexpr std::size_t currentEntry(UserStatsFigure figure) {
    return 2 * static_cast<std::size_t>(figure);
}
constexpr std::size_t previousEntry(UserStatsFigure figure) {
    return currentEntry(figure) + 1;
}

// The two periods of `days` days, in the process's local time: the current
// one from the start of the calendar day of `now` - days × 24 h up to now,
// the previous one from `days` calendar days before that start up to it.
// Both are half open and meet at the current start, so no session is in
// both.
struct UserStatsPeriods {
    std::chrono::system_clock::time_point previousFrom;
    std::chrono::system_clock::time_point currentFrom; // the previous period's end
    std::chrono::system_clock::time_point now;

    bool operator==(const UserStatsPeriods&) const = default;
};
UserStatsPeriods userStatsPeriods(std::chrono::system_clock::time_point now, int days);

// What one computation of the record needs, taken on the UI thread (the
// filters and the user are its state) and run on any thread's connection.
struct UserStatsQuery {
    store::SessionCondition current;
    store::SessionCondition previous;
    std::string userId; // a session of another owner counts nowhere; empty: every session is the user's
    bool miles = false; // the distance in miles
};
UserStatsQuery userStatsQuery(const LibraryFilters& filters, const UserStatsPeriods& periods,
                              const std::vector<model::GameId>& games, const UserStatsCars& cars,
                              std::string userId, bool miles);

// Both periods' figures, each summed by SQLite over the sessions and their
// laps. Positions never set (0) are left out of the averages and of the
// positions gained; a period without a set position has 0 there. Throws
// what the read throws.
UserStatsList computeUserStats(const store::Database& database, const UserStatsQuery& query);

class SessionQueries {
public:
    // The references must outlive the queries.
    SessionQueries(StoreHandle& handle, LibraryFilters& filters, telemetry::DebugLog log = {});

    // The newest `limit` sessions that match the filters and the search
    // text; publishes the number of all matching sessions as the filters'
    // filteredSessionCount. `excludePmr` leaves Project Motor Racing out (a
    // session picked for a strategy plan).
    std::vector<model::FMSession> sessionsWindow(std::string_view search, std::size_t limit,
                                                 bool excludePmr = false);

    // The newest `limit` sessions like `reference` (similarSessionCondition);
    // no library filter applies and no count is published.
    std::vector<model::FMSession> similarSessionsWindow(std::string_view search,
                                                        const model::FMSession& reference, bool anyCar,
                                                        std::size_t limit);

    // The session stored last, if any.
    std::optional<model::FMSession> lastSession();

    // The figures of the sessions of `games` dated in [from, until)
    // (userStatsCondition), counted by SQLite; all 0 when the store cannot
    // answer.
    UserStats userStats(std::chrono::system_clock::time_point from,
                        std::chrono::system_clock::time_point until, const std::vector<model::GameId>& games);

    // The record over the two periods of `days` days before the store
    // clock's now (userStatsPeriods) for `games` and `cars`; 36 zeros when
    // the store cannot answer or the read fails (reported).
    UserStatsList getUserStats(int days, const std::vector<model::GameId>& games,
                               const UserStatsCars& cars = {}, bool miles = false);

    // The statistics of the track `trackOrdinal` in `game` (track_stats.h),
    // without the records `hiddenSessions` and `hiddenLaps` (those waiting in
    // their undo window); the empty result before the open, while closing or
    // restoring, when the store cannot answer or the read fails (reported).
    TrackStats getTrackStats(std::int64_t trackOrdinal, model::GameId game,
                             const std::optional<std::vector<std::string>>& lmuCarClasses = std::nullopt,
                             bool miles = false, std::vector<model::ObjectId> hiddenSessions = {},
                             std::vector<model::ObjectId> hiddenLaps = {});

private:
    bool usable();
    // What stands for "no data": zeros, no class lap, no best lap.
    static TrackStats emptyTrackStats() { return {}; }

    StoreHandle& handle_;
    LibraryFilters& filters_;
    telemetry::DebugLog log_;
};

} // namespace halvex::library
