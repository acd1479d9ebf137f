/*
 * Repairs stored records in two independent passes, each of which looks for affected rows first
 * and then changes them inside one database.write, passing the changed ids to markChanged. The
 * owner repair needs no stored marker: once rows carry the user's id its conditions stop matching,
 * so running it again finds nothing. The car repair instead records its completion in the settings
 * box after the write and returns early from then on.
 */
#include "library/data_repairs.h"

#include "catalog/pmr_car_registry.h"
#include "model/enums.h"
#include "store/record_table.h"

#include <set>
#include <vector>

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

namespace halvex::library {

using model::ObjectId;

namespace {

// Stepping the UPDATE to its end carries it out and collects what its RETURNING clause yields in
// column 0, so the ids are those of the rows really changed.
std::vector<ObjectId> changedIds(SQLite::Statement& statement) {
    std::vector<ObjectId> ids;
    while (statement.executeStep()) {
        ids.push_back(store::detail::objectIdAt(statement, 0));
    }
    return ids;
}

} // namespace

OwnerRepairResult repairOwnerIds(store::Database& database, const std::string& userId,
                                 const std::optional<std::string>& oldUserId,
                                 const telemetry::DebugLog& log) {
    if (userId.empty()) {
        return {};
    }
    // Only the former id and the empty owner are claimed; "" stands in for an
    // absent former id, so the condition stays one statement.
    const std::string former = oldUserId.value_or("");
    // ?1 the former id, ?2 the user's.
    const std::string sessionsToClaim = "\"shared\" = 0 AND \"owner_id\" IN ('', ?1) AND \"owner_id\" <> ?2";
    // A lap without a session is claimed on its owner alone; any other lap needs its session among
    // the unshared ones. The test reads "shared" and not the session's owner, so the order of the
    // two updates below does not matter.
    const std::string lapsToClaim = "\"owner_id\" IN ('', ?1) AND \"owner_id\" <> ?2 AND (\"session\" IS "
                                    "NULL OR \"session\" IN (SELECT \"_id\" "
                                    "FROM \"FMSession\" WHERE \"shared\" = 0))";

    auto& db = database.connection();
    // Both conditions use ?1 and ?2, so one helper can bind either. With former id "a" and user
    // "b", rows owned by "" or "a" are counted, rows owned by "b" or "c" are not.
    const auto pending = [&](const std::string& table, const std::string& where) {
        SQLite::Statement count(db, "SELECT count(*) FROM \"" + table + "\" WHERE " + where);
        count.bind(1, former);
        count.bind(2, userId);
        count.executeStep();
        return count.getColumn(0).getInt64();
    };
    if (pending("FMSession", sessionsToClaim) == 0 && pending("FMLap", lapsToClaim) == 0) {
        return {};
    }
    telemetry::writeLine(log, "[Migration] Migrating ownerId from " + former + " to " + userId);
    OwnerRepairResult result;
    database.write([&](store::Writer& writer) {
        SQLite::Statement laps(writer.connection(), "UPDATE \"FMLap\" SET \"owner_id\" = ?2 WHERE " +
                                                        lapsToClaim + " RETURNING \"_id\"");
        laps.bind(1, former);
        laps.bind(2, userId);
        const auto lapIds = changedIds(laps);
        SQLite::Statement sessions(writer.connection(), "UPDATE \"FMSession\" SET \"owner_id\" = ?2 WHERE " +
                                                            sessionsToClaim + " RETURNING \"_id\"");
        sessions.bind(1, former);
        sessions.bind(2, userId);
        const auto sessionIds = changedIds(sessions);
        for (const auto& id : lapIds) {
            writer.markChanged(store::RecordType::lap, id);
        }
        for (const auto& id : sessionIds) {
            writer.markChanged(store::RecordType::session, id);
        }
        result = {sessionIds.size(), lapIds.size()};
    });
    telemetry::writeLine(log, "[Migration] ownerId migration completed successfully");
    return result;
}

std::optional<PmrRepairResult> repairPmrZeroCarOrdinals(store::Database& database, model::Box& settings,
                                                        const telemetry::DebugLog& log) {
    std::optional<bool> done;
    try {
        done = settings.getBool(kPmrCarRepairKey);
    } catch (const model::BoxTypeError&) {
        // Not a flag: the repair has not been recorded as done.
    }
    // A missing key and a value of another type both leave `done` empty, and the repair runs.
    if (done.value_or(false)) {
        return std::nullopt;
    }
    PmrRepairResult result;
    database.write([&](store::Writer& writer) {
        auto& db = writer.connection();
        SQLite::Statement select(db,
                                 "SELECT \"_id\", \"carPerformanceIndex\", \"carClass\" FROM \"FMSession\" "
                                 "WHERE \"game_id\" = ? AND \"carOrdinal\" = 0");
        select.bind(1, std::string(model::enumName(model::GameId::projectMotorRacing)));
        struct Row {
            ObjectId id;
            std::string name;
            std::string carClass;
        };
        // The rows are gathered before the first UPDATE, because SQLite leaves it undefined
        // whether a running SELECT sees rows that are changed under it.
        std::vector<Row> rows;
        while (select.executeStep()) {
            rows.push_back({store::detail::objectIdAt(select, 0), select.getColumn(1).getString(),
                            select.getColumn(2).getString()});
        }
        result.scanned = rows.size();
        SQLite::Statement update(
            db, "UPDATE \"FMSession\" SET \"carOrdinal\" = ?, \"carClass\" = ? WHERE \"_id\" = ?");
        for (const auto& row : rows) {
            const auto* car = catalog::PmrCarOrdinalRegistry::resolveShortOrFullName(row.name);
            // The row stays as it is. The key is set below whatever this count is, so an
            // unresolved name is not looked up again at a later start.
            if (!car) {
                ++result.unresolved;
                continue;
            }
            // Ordinal and class are judged separately: a matched car whose own ordinal is 0 can
            // still give its class to a row without one, and that row is written but not counted
            // as fixed. So 5 scanned, 3 fixed and 1 unresolved means one row matched a car with
            // ordinal 0.
            const bool newOrdinal = car->ordinal != 0;
            const bool newClass = row.carClass.empty();
            if (!newOrdinal && !newClass) {
                continue;
            }
            result.fixed += newOrdinal ? 1 : 0;
            update.bind(1, car->ordinal);
            update.bind(2, newClass ? std::string(car->carClass) : row.carClass);
            update.bind(3, row.id.bytes().data(), static_cast<int>(row.id.bytes().size()));
            update.exec();
            // SQLite refuses new bindings on a statement that has been stepped and not reset, so
            // the next row depends on this.
            update.reset();
            writer.markChanged(store::RecordType::session, row.id);
        }
    });
    // Only now that the repair is committed.
    settings.put(kPmrCarRepairKey, true);
    telemetry::writeLine(log, "[PMR Migration] zero carOrdinal migration done. scanned=" +
                                  std::to_string(result.scanned) + " fixed=" + std::to_string(result.fixed) +
                                  " unresolved=" + std::to_string(result.unresolved));
    return result;
}

} // namespace halvex::library
