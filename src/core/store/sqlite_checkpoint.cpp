#include "store/sqlite_checkpoint.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include <SQLiteCpp/Database.h>

namespace halvex::store {

void checkpointIntoMainFile(const std::filesystem::path& database) {
    SQLite::Database db(database.string(), SQLite::OPEN_READWRITE);
    // Reading the schema makes SQLite apply the WAL or roll back a hot journal, and
    // proves the file is a database.
    db.execAndGet("SELECT count(*) FROM sqlite_master");
    const std::string mode = db.execAndGet("PRAGMA journal_mode=DELETE").getString();
    if (mode != "delete") {
        throw std::runtime_error("cannot fold the journal of " + database.string() +
                                 " into it: journal mode " + mode);
    }
}

void foldWriteAheadLog(const std::filesystem::path& database) {
    std::error_code error;
    if (!std::filesystem::exists(database, error)) {
        return;
    }
    SQLite::Database db(database.string(), SQLite::OPEN_READWRITE);
    db.setBusyTimeout(0);
    // A checkpoint that meets a busy connection still copies what it can and
    // answers SQLITE_BUSY in its first column: not an error.
    db.execAndGet("PRAGMA wal_checkpoint(TRUNCATE)");
}

} // namespace halvex::store
