#include "library/empty_database_restore.h"

#include "model/shift_profile.h"
#include "model/udp_target.h"
#include "store/record_merge.h"
#include "store/record_table.h"
#include "store/schema.h"

#include <system_error>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace halvex::library {

namespace fs = std::filesystem;

namespace {

template <typename Record>
using Table = store::detail::RecordTable<Record>;

constexpr std::string_view kFullBackupTables[] = {"FMSession", "FMLap", "FMSession_laps", "ShiftProfile",
                                                  "UdpTarget"};

// A backup is only read: the store's read-only open, which also refuses a
// file of another schema version.
std::unique_ptr<store::Database> openBackup(const fs::path& file,
                                            std::shared_ptr<model::CrashReporter> reporter) {
    return std::make_unique<store::Database>(file, std::move(reporter),
                                             store::OpenOptions{.access = store::Access::readOnly});
}

BackupVerdict refuse(std::string reason) {
    return {false, std::move(reason)};
}

template <typename Record>
void checkColumns(SQLite::Database& db) {
    // Compiling the read fails when a column is missing.
    SQLite::Statement probe(db, "SELECT " + Table<Record>::columnList() + " FROM " + Table<Record>::name() +
                                    " LIMIT 0");
}

} // namespace

BackupVerdict verifyBackup(const fs::path& file, std::shared_ptr<model::CrashReporter> reporter) {
    try {
        std::error_code error;
        if (!fs::is_regular_file(file, error) || fs::file_size(file, error) == 0 || error) {
            return refuse("no such file, or an empty one");
        }
        const auto backup = openBackup(file, std::move(reporter));
        auto* db = &backup->connection();
        const std::string check = db->execAndGet("PRAGMA integrity_check").getString();
        if (check != "ok") {
            return refuse("integrity check: " + check);
        }
        for (const auto table : kFullBackupTables) {
            SQLite::Statement query(*db,
                                    "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ?");
            query.bind(1, std::string(table));
            query.executeStep();
            if (query.getColumn(0).getInt() != 1) {
                return refuse("no table " + std::string(table) + " (not a full backup)");
            }
        }
        SQLite::Statement extras(*db, "SELECT type, name FROM sqlite_schema WHERE type = 'view' OR (type = "
                                      "'trigger' AND name NOT LIKE 'FMSession\\_name\\_fts%' ESCAPE '\\')");
        if (extras.executeStep()) {
            return refuse("unexpected " + extras.getColumn(0).getString() + " " +
                          extras.getColumn(1).getString());
        }
        checkColumns<model::FMSession>(*db);
        checkColumns<model::FMLap>(*db);
        checkColumns<model::ShiftProfile>(*db);
        checkColumns<model::UdpTarget>(*db);
        return {true, {}};
    } catch (const std::exception& error) {
        return refuse(error.what());
    }
}

EmptyRestoreOutcome restoreIntoEmptyDatabase(store::Database& database,
                                             const std::vector<model::Backup>& newestFirst,
                                             std::chrono::system_clock::time_point now,
                                             const telemetry::DebugLog& log) {
    EmptyRestoreOutcome outcome;
    if (database.sessionCount() != 0) {
        return outcome;
    }
    std::optional<fs::path> chosen;
    for (const auto& backup : newestFirst) {
        const auto verdict = verifyBackup(backup.path, database.reporter());
        if (verdict.usable) {
            chosen = backup.path;
            break;
        }
        telemetry::writeLine(log, "[restoreBackup] passed over " + backup.path + ": " + verdict.reason);
        outcome.refused.emplace_back(backup.path, verdict.reason);
    }
    if (!chosen) {
        return outcome;
    }

    if (!database.file().empty() && database.file() != ":memory:") {
        const auto millis =
            std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
        const fs::path copy = database.file().string() + ".before-restore-" + std::to_string(millis);
        SQLite::Statement vacuum(database.connection(), "VACUUM INTO ?");
        vacuum.bind(1, copy.string());
        vacuum.exec();
        outcome.safetyCopy = copy;
    }

    const auto backup = openBackup(*chosen, database.reporter());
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
