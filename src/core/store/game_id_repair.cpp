/*
 * Fills in missing game names and aligns laps with their sessions through three UPDATE statements
 * in one write, collecting the ids they touched so that the changed records can be announced and
 * counted.
 */
#include "store/game_id_repair.h"

#include "model/enums.h"
#include "store/record_table.h"

#include <set>

#include <SQLiteCpp/Statement.h>

namespace halvex::store {

namespace {

std::set<model::ObjectId> changedIds(SQLite::Statement& statement) {
    std::set<model::ObjectId> ids;
    // Each row is one updated record; stepping to the end lets the UPDATE finish.
    while (statement.executeStep()) {
        ids.insert(detail::objectIdAt(statement, 0));
    }
    return ids;
}

} // namespace

GameIdRepairResult normalizeLegacyGameIds(Database& database) {
    GameIdRepairResult result;
    database.write([&](Writer& writer) {
        SQLite::Database& db = writer.connection();
        const std::string fallback(model::enumName(model::GameId::forzaMotorsport));

        SQLite::Statement sessions(db,
                                   "UPDATE \"FMSession\" SET \"game_id\" = ? WHERE \"game_id\" IS NULL OR "
                                   "\"game_id\" = '' RETURNING \"_id\"");
        sessions.bind(1, fallback);
        const auto sessionIds = changedIds(sessions);

        SQLite::Statement laps(db, "UPDATE \"FMLap\" SET \"game_id\" = ? WHERE \"game_id\" IS NULL OR "
                                   "\"game_id\" = '' RETURNING \"_id\"");
        laps.bind(1, fallback);
        auto lapIds = changedIds(laps);

        // Runs last, so it copies the names the first step has filled in. IS NOT also compares
        // NULL as a value, where <> would skip such rows.
        SQLite::Statement linked(
            db, "UPDATE \"FMLap\" SET \"game_id\" = s.\"game_id\" FROM \"FMSession\" s WHERE "
                "s.\"_id\" = \"FMLap\".\"session\" AND \"FMLap\".\"game_id\" IS NOT "
                "s.\"game_id\" RETURNING \"FMLap\".\"_id\"");
        // A lap given the fallback above and then its session's game is in both sets but counts
        // once.
        lapIds.merge(changedIds(linked));

        for (const auto& id : sessionIds) {
            writer.markChanged(RecordType::session, id);
        }
        for (const auto& id : lapIds) {
            writer.markChanged(RecordType::lap, id);
        }
        result = {sessionIds.size(), lapIds.size()};
    });
    return result;
}

} // namespace halvex::store
