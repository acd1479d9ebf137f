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

} // namespace halvex::store
