/*
 * Decides whether a database file may be restored or imported, and gives the reason when it may
 * not. The checks run from the general to the particular: file integrity first, then the schema
 * against a reference built from this program's own statements, then reads prepared on the record
 * tables. Each finding, and each standard exception met while checking, ends as a verdict instead
 * of an error for the caller. The entry points differ in who holds the connection: one is given
 * it, one hands it back open, and one closes it.
 */
#include "library/backup_verification.h"

#include "model/shift_profile.h"
#include "model/udp_target.h"
#include "store/record_table.h"
#include "store/schema.h"

#include <map>
#include <set>
#include <span>
#include <string_view>
#include <system_error>
#include <utility>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace halvex::library {

namespace fs = std::filesystem;

namespace {

template <typename Record>
using Table = store::detail::RecordTable<Record>;

// The shorter list below holds the first three of these, so a full backup also has the tables a
// transfer file needs.
constexpr std::string_view kFullBackupTables[] = {"FMSession", "FMLap", "FMSession_laps", "ShiftProfile",
                                                  "UdpTarget"};
constexpr std::string_view kTransferTables[] = {"FMSession", "FMLap", "FMSession_laps"};

struct SchemaEntry {
    std::string type;
    std::string sql; // empty for SQLite's own indexes
};

// What a database of this schema holds, as sqlite_schema lists it: made once
// on a fresh in-memory database by the schema's own statements.
const std::map<std::string, SchemaEntry>& referenceSchema() {
    // A function-local static is built once, even when several threads arrive together. If
    // building it throws, the next call tries again.
    static const std::map<std::string, SchemaEntry> reference = [] {
        SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        store::applySchema(db, {store::RecordType::session, store::RecordType::lap,
                                store::RecordType::shiftProfile, store::RecordType::udpTarget});
        std::map<std::string, SchemaEntry> entries;
        SQLite::Statement rows(db, "SELECT type, name, sql FROM sqlite_schema");
        while (rows.executeStep()) {
            // Keyed by name alone, which is enough because tables, indexes, views and triggers
            // share one namespace in a SQLite schema.
            entries[rows.getColumn(1).getString()] = {rows.getColumn(0).getString(),
                                                      rows.getColumn(2).getString()};
        }
        return entries;
    }();
    return reference;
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

// Comparing in upper case is enough, because SQLite itself normalizes these opening keywords when
// it stores the statement.
bool isVirtualTable(const std::string& sql) {
    return sql.starts_with("CREATE VIRTUAL TABLE");
}

// Anything in the file's schema that this program's does not create.
std::optional<std::string> foreignSchemaEntry(SQLite::Database& db, RequiredTables required) {
    const auto& reference = referenceSchema();
    std::set<std::string> tables;
    SQLite::Statement rows(db, "SELECT type, name, sql FROM sqlite_schema");
    while (rows.executeStep()) {
        const std::string type = rows.getColumn(0).getString();
        const std::string name = rows.getColumn(1).getString();
        const std::string sql = rows.getColumn(2).isNull() ? std::string() : rows.getColumn(2).getString();
        const auto known = reference.find(name);
        if (type == "table" && name.starts_with("sqlite_")) {
            continue; // SQLite's own: statistics, sequences
        }
        if (type == "index" && sql.empty()) {
            continue; // SQLite's own index of a key
        }
        // The type must match as well as the name: a view that bears the name of one of the
        // schema's tables is refused, although the name is known.
        if (known == reference.end() || known->second.type != type) {
            return "unexpected " + type + " " + name + " (not made by this program)";
        }
        // Code that would run inside the program's own writes: only as the
        // schema writes it.
        if ((type == "trigger" || (type == "table" && isVirtualTable(sql))) && sql != known->second.sql) {
            return "unexpected " + type + " " + name + " (not as this program makes it)";
        }
        if (type == "table") {
            // Only real tables get here, so no other kind of entry can stand in for a required
            // one.
            tables.insert(name);
        }
    }
    // The two lists have different lengths, 5 and 3, and so different types; the spans give both
    // branches a common one.
    const std::span<const std::string_view> needed =
        required == RequiredTables::fullBackup ? std::span<const std::string_view>(kFullBackupTables)
                                               : std::span<const std::string_view>(kTransferTables);
    for (const auto table : needed) {
        if (!tables.contains(std::string(table))) {
            return "no table " + std::string(table) +
                   (required == RequiredTables::fullBackup ? " (not a full backup)"
                                                           : " (not a transfer file)");
        }
    }
    return std::nullopt;
}

} // namespace

// Starts no transaction of its own. A caller that goes on to use what was checked must hold one
// around both, as the restore does, or another connection could change the file in between.
BackupVerdict verifyOpenBackup(const store::Database& backup, RequiredTables required) {
    try {
        auto& db = backup.connection();
        SQLite::Statement check(db, "PRAGMA integrity_check");
        std::string finding = "no answer";
        if (check.executeStep()) {
            // A sound file answers with the single row "ok". Otherwise the rows are findings, and
            // the first one is enough for the reason.
            finding = check.getColumn(0).getString();
        }
        if (finding != "ok") {
            return refuse("integrity check: " + finding);
        }
        if (const auto foreign = foreignSchemaEntry(db, required)) {
            return refuse(*foreign);
        }
        checkColumns<model::FMSession>(db);
        checkColumns<model::FMLap>(db);
        SQLite::Statement links(db, "SELECT \"session_id\", \"position\", \"lap_id\" FROM " +
                                        store::detail::sqlName(store::kSessionLapsTable) + " LIMIT 0");
        // A transfer file may lack these two tables, so preparing a read on them would refuse it
        // wrongly.
        if (required == RequiredTables::fullBackup) {
            checkColumns<model::ShiftProfile>(db);
            checkColumns<model::UdpTarget>(db);
        }
        return {true, {}};
    } catch (const std::exception& error) {
        // An unreadable or badly damaged file often shows itself as an exception from one of the
        // statements above; its message becomes the reason.
        return refuse(error.what());
    }
}

// Sets the verdict on each path through the checks, and returns a connection only together with a
// usable verdict. The caller then owns that connection and keeps the file open through it.
std::unique_ptr<store::Database> openVerifiedBackup(const fs::path& file,
                                                    std::shared_ptr<model::CrashReporter> reporter,
                                                    BackupVerdict& verdict) {
    try {
        std::error_code error;
        if (!fs::is_regular_file(file, error) || error) {
            verdict = refuse("Backup file does not exist");
            return nullptr;
        }
        // On failure file_size returns the largest value, not 0, so the error code has to be
        // tested as well.
        if (fs::file_size(file, error) == 0 || error) {
            verdict = refuse("Backup file is empty");
            return nullptr;
        }
        auto backup = std::make_unique<store::Database>(
            file, std::move(reporter), store::OpenOptions{.access = store::Access::readOnly});
        verdict = verifyOpenBackup(*backup);
        // A refused backup is not moved out, so its connection closes on return.
        return verdict.usable ? std::move(backup) : nullptr;
    } catch (const std::exception& error) {
        verdict = refuse(error.what());
        return nullptr;
    }
}

BackupVerdict verifyBackup(const fs::path& file, std::shared_ptr<model::CrashReporter> reporter) {
    BackupVerdict verdict;
    // The returned connection is dropped at once, which closes the file; the caller may then
    // rename or delete it.
    openVerifiedBackup(file, std::move(reporter), verdict);
    return verdict;
}

} // namespace halvex::library
