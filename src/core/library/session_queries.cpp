#include "library/session_queries.h"

#include "library/session_conditions.h"
#include "store/database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace halvex::library {

SessionQueries::SessionQueries(StoreHandle& handle, LibraryFilters& filters, telemetry::DebugLog log)
    : handle_(handle)
    , filters_(filters)
    , log_(std::move(log)) {}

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
        auto sessions = database.sessionsWhere(condition, limit);
        // The count of the whole query, search included, so the list's title
        // tells how many rows the list can show.
        filters_.setFilteredSessionCount(sessions.size() < limit ? sessions.size()
                                                                 : database.countSessionsWhere(condition));
        return sessions;
    } catch (...) {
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

} // namespace halvex::library
