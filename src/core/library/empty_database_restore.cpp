/*
 * Fills a database without sessions from the first backup in the list that passes verification.
 * Candidates are tried in the given order, then a safety copy of the open file is made, and only
 * then are the missing records merged in one write. A failure of the copy therefore stops the
 * restore before any record is added.
 */
#include "library/empty_database_restore.h"

#include "store/record_merge.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace halvex::library {

namespace fs = std::filesystem;

EmptyRestoreOutcome restoreIntoEmptyDatabase(store::Database& database,
                                             const std::vector<model::Backup>& newestFirst,
                                             std::chrono::system_clock::time_point now,
                                             const telemetry::DebugLog& log) {
    EmptyRestoreOutcome outcome;
    if (database.sessionCount() != 0) {
        return outcome;
    }
    std::optional<fs::path> chosen;
    // The records are read through the connection that was checked.
    std::unique_ptr<store::Database> backup;
    for (const auto& candidate : newestFirst) {
        BackupVerdict verdict;
        // On success `backup` keeps the verified connection open for the merge; on refusal it is
        // null and the verdict holds the reason.
        backup = openVerifiedBackup(candidate.path, database.reporter(), verdict);
        if (backup) {
            chosen = candidate.path;
            break;
        }
        telemetry::writeLine(log, "[restoreBackup] passed over " + candidate.path + ": " + verdict.reason);
        outcome.refused.emplace_back(candidate.path, verdict.reason);
    }
    if (!chosen) {
        return outcome;
    }

    // A database in memory, or one without a file name, has no file to copy, and safetyCopy stays
    // none.
    if (!database.file().empty() && database.file() != ":memory:") {
        const auto millis =
            std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
        const fs::path copy = database.file().string() + ".before-restore-" + std::to_string(millis);
        // VACUUM INTO cannot run inside a transaction, so it comes before the write. It also fails
        // on a target that already has content, which the milliseconds in the name make unlikely.
        SQLite::Statement vacuum(database.connection(), "VACUUM INTO ?");
        vacuum.bind(1, copy.string());
        vacuum.exec();
        outcome.safetyCopy = copy;
    }

    database.write([&](store::Writer& writer) {
        const auto counts = store::addMissingRecords(writer, database, *backup);
        outcome.sessions = counts.sessions;
        outcome.laps = counts.laps;
        outcome.damaged = counts.damaged;
    });
    outcome.restoredFrom = chosen;
    telemetry::writeLine(log, "[restoreBackup] restored " + std::to_string(outcome.sessions) +
                                  " sessions and " + std::to_string(outcome.laps) + " laps from " +
                                  chosen->string());
    return outcome;
}

} // namespace halvex::library
