#include "library/track_stats.h"

#include "catalog/display_helpers.h"

#include <algorithm>
#include <map>
#include <span>
#include <tuple>
#include <utility>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

namespace halvex::library {

using model::GameId;
using model::ObjectId;
using store::SessionCondition;

namespace {

constexpr double kMilesPerKilometre = 0.621371;

// "?, ?, ?" for n values.
std::string placeholders(std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) {
        text += i == 0 ? "?" : ", ?";
    }
    return text;
}

// The lap-type names that make a lap not clean: every type but green.
std::vector<std::string> typedLapNames() {
    std::vector<std::string> names;
    for (const auto type : model::enumValues<model::LapType>()) {
        if (type != model::LapType::green) {
            names.emplace_back(model::enumName(type));
        }
    }
    return names;
}

// The statement's text and its values in the order of their "?"s.
struct Sql {
    std::string text;
    std::vector<SessionCondition::Value> values;

    Sql& operator<<(std::string_view part) {
        text += part;
        return *this;
    }
    template <typename T>
    Sql& bind(const std::vector<T>& list) {
        text += placeholders(list.size());
        for (const auto& value : list) {
            values.emplace_back(value);
        }
        return *this;
    }
    Sql& bind(SessionCondition::Value value) {
        text += "?";
        values.push_back(std::move(value));
        return *this;
    }
};

// One row per matched session, in the order of its row id: its own fields,
// its laps' count, time and laps led, its best clean time and, for a race or
// sprint, its last lap's distance. SQLite walks each session's laps once
// through the link table's key, driven from the track's index; grouping by
// the row id follows that index, so no sort is needed.
Sql sessionRowsSql(const TrackStatsQuery& query) {
    Sql sql;
    sql << "WITH s AS (SELECT \"row_id\" AS rid, \"_id\" AS sid, \"sessionType\" IN (";
    sql.bind(std::vector<std::string>{"race", "sprint"});
    sql << ") AS race, \"startPosition\" AS st, \"finishedPosition\" AS fi, \"carClass\" AS cls, "
           "\"date\" AS d FROM \"FMSession\" WHERE (";
    sql.bind(query.userId) << " = '' OR \"owner_id\" = ";
    sql.bind(query.userId) << ")";
    if (!query.sessions.empty()) {
        sql << " AND (" << query.sessions.sql << ")";
        sql.values.insert(sql.values.end(), query.sessions.values.begin(), query.sessions.values.end());
    }
    if (!query.hiddenSessions.empty()) {
        sql << " AND \"_id\" NOT IN (";
        sql.bind(query.hiddenSessions) << ")";
    }
    // NaN is stored as NULL, so a time that is neither NULL nor below the
    // bounds is finite and above 0. A hidden lap leaves its link row with no
    // lap, which count, total and min pass over.
    sql << ") SELECT s.sid, s.race, s.st, s.fi, s.cls, s.d, count(lap.\"_id\"), total(lap.\"lapTime\"), "
           "total(lap.\"racePosition\" = 1), min(CASE WHEN (lap.\"sessionType\" IS NULL OR "
           "lap.\"sessionType\" NOT IN (";
    sql.bind(typedLapNames());
    sql << ")) AND lap.\"lapTime\" > 0 AND lap.\"lapTime\" < 9e999 THEN lap.\"lapTime\" END), CASE WHEN "
           "s.race THEN (SELECT ll.\"distanceTraveled\" FROM \"FMSession_laps\" lk JOIN \"FMLap\" ll ON "
           "ll.\"_id\" = lk.\"lap_id\" WHERE lk.\"session_id\" = s.sid";
    if (!query.hiddenLaps.empty()) {
        sql << " AND ll.\"_id\" NOT IN (";
        sql.bind(query.hiddenLaps) << ")";
    }
    sql << " ORDER BY lk.\"position\" DESC LIMIT 1) END FROM s LEFT JOIN \"FMSession_laps\" k ON "
           "k.\"session_id\" = s.sid LEFT JOIN \"FMLap\" lap ON lap.\"_id\" = k.\"lap_id\"";
    if (!query.hiddenLaps.empty()) {
        sql << " AND lap.\"_id\" NOT IN (";
        sql.bind(query.hiddenLaps) << ")";
    }
    sql << " GROUP BY s.rid";
    return sql;
}

struct SessionBest {
    double time;
    std::int64_t date;
    ObjectId session;
    std::string carClass;
};

std::optional<ObjectId> idFrom(const SQLite::Column& column) {
    if (!column.isBlob()) {
        return std::nullopt;
    }
    return ObjectId::fromBytes(std::span(static_cast<const std::uint8_t*>(column.getBlob()),
                                         static_cast<std::size_t>(column.getBytes())));
}

// The session's first lap, in stored order, of exactly `time`, read without
// its packets; none when it went meanwhile.
std::optional<model::FMLap> firstLapOfTime(const store::Database& database, const TrackStatsQuery& query,
                                           const SessionBest& best) {
    // ?1 the session, ?2 the time, the hidden laps from ?3 on.
    std::string text = "SELECT k.\"lap_id\" FROM \"FMSession_laps\" k JOIN \"FMLap\" lap ON lap.\"_id\" = "
                       "k.\"lap_id\" WHERE k.\"session_id\" = ?1 AND lap.\"lapTime\" = ?2";
    SessionCondition hidden;
    for (const auto& id : query.hiddenLaps) {
        hidden.values.emplace_back(id);
    }
    if (!hidden.values.empty()) {
        text += " AND lap.\"_id\" NOT IN (" + placeholders(hidden.values.size()) + ")";
    }
    text += " ORDER BY k.\"position\" LIMIT 1";
    SQLite::Statement statement(database.connection(), text);
    const auto& bytes = best.session.bytes();
    statement.bind(1, bytes.data(), static_cast<int>(bytes.size()));
    statement.bind(2, best.time);
    store::bindSessionCondition(statement, hidden, 3);
    if (!statement.executeStep()) {
        return std::nullopt;
    }
    const auto id = idFrom(statement.getColumn(0));
    return id ? database.lap(*id, store::Packets::skip) : std::nullopt;
}

// One read transaction around the figures and the laps' look-ups, so that
// they see one state of the file; none of its own inside another.
class ReadTransaction {
public:
    explicit ReadTransaction(SQLite::Database& db)
        : db_(db)
        , own_(sqlite3_get_autocommit(db.getHandle()) != 0) {
        if (own_) {
            db_.exec("BEGIN DEFERRED");
        }
    }
    ~ReadTransaction() {
        if (own_ && sqlite3_get_autocommit(db_.getHandle()) == 0) {
            try {
                db_.exec("COMMIT");
            } catch (...) {
                // Nothing was written; ending a read loses nothing.
            }
        }
    }
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    SQLite::Database& db_;
    bool own_;
};

} // namespace

TrackStatsQuery trackStatsQuery(std::int64_t trackOrdinal, GameId game,
                                const std::optional<std::vector<std::string>>& lmuCarClasses,
                                std::string userId, bool miles, std::vector<ObjectId> hiddenSessions,
                                std::vector<ObjectId> hiddenLaps) {
    return {.sessions = trackStatsCondition(trackOrdinal, game, lmuCarClasses),
            .game = game,
            .userId = std::move(userId),
            .trackLengthKm = catalog::getTrackDistance(trackOrdinal, game),
            .miles = miles,
            .hiddenSessions = std::move(hiddenSessions),
            .hiddenLaps = std::move(hiddenLaps)};
}

TrackStats computeTrackStats(const store::Database& database, const TrackStatsQuery& query) {
    const ReadTransaction snapshot(database.connection());
    const Sql sql = sessionRowsSql(query);
    SQLite::Statement rows(database.connection(), sql.text);
    store::bindSessionCondition(rows, {sql.text, sql.values}, 1);

    double starts = 0, wins = 0, podiums = 0, poles = 0, laps = 0, time = 0, led = 0, distance = 0;
    std::vector<SessionBest> bests;
    while (rows.executeStep()) {
        const auto session = idFrom(rows.getColumn(0));
        if (!session) {
            continue;
        }
        if (rows.getColumn(1).getInt() != 0) {
            const auto start = rows.getColumn(2).getInt64();
            const auto finish = rows.getColumn(3).getInt64();
            starts += 1;
            wins += finish == 1 ? 1 : 0;
            podiums += finish >= 1 && finish <= 3 ? 1 : 0;
            poles += start == 1 ? 1 : 0;
            laps += rows.getColumn(6).getDouble();
            time += rows.getColumn(7).getDouble();
            led += rows.getColumn(8).getDouble();
            distance += rows.getColumn(10).getDouble(); // NULL (no laps) reads 0
        }
        if (!rows.getColumn(9).isNull()) {
            bests.push_back({rows.getColumn(9).getDouble(), rows.getColumn(5).getInt64(), *session,
                             rows.getColumn(4).getString()});
        }
    }

    TrackStats stats;
    const auto rate = [](double count, double of) { return of > 0 ? count / of * 100.0 : 0.0; };
    const double unit = query.miles ? kMilesPerKilometre : 1.0;
    using F = TrackStatsFigure;
    const auto set = [&stats](F figure, double value) { stats.figures[trackStatsEntry(figure)] = value; };
    set(F::trackLength, query.trackLengthKm * unit);
    set(F::totalDistance, distance * unit);
    set(F::lapsDriven, laps);
    set(F::timeOnTrack, time);
    set(F::raceStarts, starts);
    set(F::wins, wins);
    set(F::winRate, rate(wins, starts));
    set(F::podiums, podiums);
    set(F::podiumRate, rate(podiums, starts));
    set(F::poles, poles);
    set(F::poleRate, rate(poles, starts));
    set(F::totalLaps, laps);
    set(F::lapsLed, led);
    set(F::lapsLedRate, rate(led, laps));

    // Fastest first; equal times by their sessions' dates, earlier first.
    std::sort(bests.begin(), bests.end(), [](const SessionBest& a, const SessionBest& b) {
        return std::tie(a.time, a.date, a.session) < std::tie(b.time, b.date, b.session);
    });
    // Only the laps shown are looked up, each once.
    std::map<ObjectId, std::optional<model::FMLap>> found;
    const auto lapOf = [&](const SessionBest& best) -> const std::optional<model::FMLap>& {
        auto at = found.find(best.session);
        if (at == found.end()) {
            at = found.emplace(best.session, firstLapOfTime(database, query, best)).first;
        }
        return at->second;
    };
    for (const auto& best : bests) {
        if (stats.bestLaps.size() == kTrackStatsBestLaps) {
            break;
        }
        if (const auto& lap = lapOf(best)) {
            stats.bestLaps.push_back(*lap);
        }
    }
    if (query.game == GameId::forzaMotorsport || query.game == GameId::forzaHorizon5) {
        for (const auto& best : bests) {
            const auto label = std::find(kTrackStatsClasses.begin(), kTrackStatsClasses.end(), best.carClass);
            if (label == kTrackStatsClasses.end()) {
                continue;
            }
            auto& slot = stats.classBestLaps[static_cast<std::size_t>(label - kTrackStatsClasses.begin())];
            if (!slot) {
                slot = lapOf(best);
            }
        }
    }
    return stats;
}

} // namespace halvex::library
