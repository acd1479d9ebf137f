#pragma once

#include <filesystem>

namespace halvex::store {

// Opens the SQLite database at `database` alone, lets SQLite apply its
// "-wal" (checkpoint) or roll back a hot "-journal", switches it to rollback
// journalling so that the WAL is folded in and removed, and closes it: the
// file alone then holds every committed transaction and can be moved. Throws
// when the file is not a SQLite database, another connection keeps it in WAL
// mode.
void checkpointIntoMainFile(const std::filesystem::path& database);

// Copies every committed transaction of the "-wal" of `database` into the
// file and empties the log (a TRUNCATE checkpoint), on a connection of its
// own, without waiting for another connection: what a write or a read under
// way holds back stays in the log (it is folded in by whichever read-write
// connection closes last). Nothing when the file does not exist. Throws
// SQLite::Exception when the file cannot be opened.
void foldWriteAheadLog(const std::filesystem::path& database);

} // namespace halvex::store
