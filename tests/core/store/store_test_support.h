#pragma once

// Files and small SQLite databases for the store tests, in a test_support::TempFolder.

#include "support/temp_folder.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

namespace halvex::store::testing {

namespace fs = std::filesystem;

using test_support::TempFolder;

inline void writeFile(const fs::path& path, const std::string& bytes,
                      std::optional<std::chrono::system_clock::time_point> modified = std::nullopt) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    if (modified) {
        fs::last_write_time(path, std::chrono::file_clock::from_sys(*modified));
    }
}

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void createLapTable(SQLite::Database& db, int rows, const std::string& owner) {
    db.exec("CREATE TABLE laps(id INTEGER PRIMARY KEY, owner TEXT NOT NULL, lap_time REAL NOT NULL)");
    SQLite::Statement insert(db, "INSERT INTO laps(owner, lap_time) VALUES(?, ?)");
    for (int i = 0; i < rows; ++i) {
        insert.bind(1, owner);
        insert.bind(2, 80.0 + i * 0.25);
        insert.exec();
        insert.reset();
    }
}

inline void makeDatabase(const fs::path& path, int rows, const std::string& owner = "u1") {
    fs::create_directories(path.parent_path());
    SQLite::Database db(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    createLapTable(db, rows, owner);
}

// A database as a crash leaves it in WAL mode: `path` plus a "-wal" that holds
// committed rows the main file does not have yet.
inline void makeCrashImage(const fs::path& scratch, const fs::path& path, int rows,
                           const std::string& owner = "u1") {
    fs::create_directories(path.parent_path());
    SQLite::Database db(scratch.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("PRAGMA journal_mode=WAL");
    db.exec("PRAGMA wal_autocheckpoint=0");
    createLapTable(db, rows, owner);
    fs::copy_file(scratch, path, fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(scratch.string() + "-wal"), fs::path(path.string() + "-wal"),
                  fs::copy_options::overwrite_existing);
}

// Rows of the "laps" table; -1 when the file has no such table.
inline int lapRows(const fs::path& path) {
    SQLite::Database db(path.string(), SQLite::OPEN_READONLY);
    if (db.execAndGet("SELECT count(*) FROM sqlite_master WHERE name = 'laps'").getInt() == 0) {
        return -1;
    }
    return db.execAndGet("SELECT count(*) FROM laps").getInt();
}

} // namespace halvex::store::testing
