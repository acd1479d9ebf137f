#pragma once

// The schema of the database file: the tables of FMSession, FMLap,
// ShiftProfile and UdpTarget, the ordered link table of a session's laps, the
// indexes and the full-text index on session names. `PRAGMA user_version`
// holds the schema version.
//
// A file of an older version is upgraded in place, in one transaction: every
// table of a known record type is rebuilt in the current form, keeping its
// rows; a column the old table lacks takes its default (a required one the
// empty record's value). A failed upgrade leaves the file as it was. A file of
// a newer version is refused and left untouched.

#include "store/change_set.h"

#include <string_view>
#include <vector>

#include <SQLiteCpp/Database.h>

namespace halvex::store {

inline constexpr int kSchemaVersion = 14;

// The link table of FMSession's `laps`: (session_id, position, lap_id),
// positions counting from 0 in list order.
inline constexpr std::string_view kSessionLapsTable = "FMSession_laps";
inline constexpr std::string_view kSessionNameIndex = "FMSession_name_fts";
// Every three-character run of the sessions' names (letter case ignored), so a
// search for part of a name finds it through the index.
inline constexpr std::string_view kSessionNameTrigramIndex = "FMSession_name_fts_trigram";

std::string_view tableName(RecordType type);

// `types` with sessions and laps together (each links to the other), in
// order, each once.
std::vector<RecordType> withLinkedTypes(std::vector<RecordType> types);

// Throws StoreError when `version` is newer than this program's schema.
void refuseNewerSchema(int version);

// Brings the file open on `db` to the current schema and creates the tables of
// `types` that are missing (sessions and laps always come together, as each
// links to the other). Turns foreign-key enforcement on for the connection.
// Throws StoreError for a file of a newer schema version.
void applySchema(SQLite::Database& db, const std::vector<RecordType>& types);

} // namespace halvex::store
