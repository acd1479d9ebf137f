/*
 * Compares a database file with the record types compiled into the program and builds or rebuilds
 * whatever differs. applySchema is the entry: it switches foreign keys off, asks isCurrent whether
 * there is work, and if so runs migrate inside one write transaction. The order in migrate
 * matters: old name indexes go first, then tables are rebuilt, then indexes, session lists and
 * name indexes are made on the new tables, and the version is written near the end. A StoreError
 * or SQLite error on the way rolls all of it back.
 */
#include "store/schema.h"

#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "model/shift_profile.h"
#include "model/udp_target.h"
#include "store/record_table.h"
#include "store/store_error.h"

#include <algorithm>
#include <set>
#include <string>
#include <type_traits>

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

namespace halvex::store {

namespace {

using detail::forEachColumn;
using detail::RecordTable;
using detail::sqlName;

// Names the table an older one is copied into before it takes over the real name.
constexpr std::string_view kUpgradeSuffix = "__upgrade";

using Names = std::set<std::string, std::less<>>;

// Virtual tables are listed with the type 'table' too, so the result also tells whether the name
// indexes exist.
Names tablesIn(SQLite::Database& db) {
    Names names;
    SQLite::Statement query(db, "SELECT name FROM sqlite_schema WHERE type = 'table'");
    while (query.executeStep()) {
        names.insert(query.getColumn(0).getString());
    }
    return names;
}

Names columnsOf(SQLite::Database& db, std::string_view table) {
    Names names;
    SQLite::Statement query(db, "SELECT name FROM pragma_table_info(?)");
    query.bind(1, std::string(table));
    while (query.executeStep()) {
        names.insert(query.getColumn(0).getString());
    }
    return names;
}

// SQLite keeps this number in the file header, and it is 0 in a file where nobody has set it.
int userVersion(SQLite::Database& db) {
    return db.execAndGet("PRAGMA user_version").getInt();
}

std::string indexName(std::string_view table, std::string_view column) {
    return sqlName(std::string(table) + "_" + std::string(column));
}

// migrate also calls this for tables that are already there, either just rebuilt or current, so
// the statement must leave an existing table alone.
template <model::SchemaRecord Record>
void createTable(SQLite::Database& db) {
    db.exec(RecordTable<Record>::createSql(Record::kTypeName));
}

// The declared indexes, and one on every link column: a delete of the linked
// record looks its links up there, and so do the repairs.
template <model::SchemaRecord Record>
void createIndexes(SQLite::Database& db) {
    const std::string table = sqlName(Record::kTypeName);
    forEachColumn<Record>([&](const auto& property, auto member) {
        using T = std::remove_cvref_t<decltype(std::declval<Record&>().*member)>;
        if (property.index == model::IndexKind::regular ||
            std::is_same_v<T, std::optional<model::SessionLink>>) {
            db.exec("CREATE INDEX IF NOT EXISTS " + indexName(Record::kTypeName, property.storedName) +
                    " ON " + table + " (" + sqlName(property.storedName) + ")");
        }
    });
}

// Rebuilds an older table in the current form, keeping its rows and their
// row ids. Foreign keys are off while this runs, so dropping the old table
// touches no linked rows.
template <model::SchemaRecord Record>
void rebuildTable(SQLite::Database& db) {
    const std::string_view table = Record::kTypeName;
    const std::string upgrade = std::string(table) + std::string(kUpgradeSuffix);
    // Read before the copy, because these names decide for each current column whether the old
    // value or a fill value is selected.
    const Names old = columnsOf(db, table);

    // A table already holding the temporary name would get in the way of the new one.
    db.exec("DROP TABLE IF EXISTS " + sqlName(upgrade));
    db.exec(RecordTable<Record>::createSql(upgrade));

    std::string columns;
    std::string values;
    // The row ids are copied explicitly because the name indexes find sessions by them and lists
    // use them to order equal dates. A table without the column gets fresh ones from the insert.
    if (old.contains("row_id")) {
        columns = "\"row_id\"";
        values = "\"row_id\"";
    }
    // Both lists grow in the same pass, so the n-th value belongs to the n-th column. Old columns
    // that the record no longer has are not selected, and their contents go with the old table.
    for (const auto& column : RecordTable<Record>::columnNames()) {
        columns += (columns.empty() ? "" : ", ") + sqlName(column);
        values +=
            (values.empty() ? "" : ", ") + RecordTable<Record>::fillExpression(column, old.contains(column));
    }
    db.exec("INSERT INTO " + sqlName(upgrade) + " (" + columns + ") SELECT " + values + " FROM " +
            sqlName(table));
    // The old table takes its indexes and triggers with it, which is why migrate creates them
    // after the rebuild. References in other tables name their target by text and so meet the new
    // table after the rename.
    db.exec("DROP TABLE " + sqlName(table));
    db.exec("ALTER TABLE " + sqlName(upgrade) + " RENAME TO " + sqlName(table));
}

// The primary key stores the rows by session and then position, so a list is read in order from
// one range. It allows the same lap at two positions. The deferred references are checked at
// commit, so within a transaction a link may be written before its lap.
std::string sessionLapsSql(std::string_view table) {
    return "CREATE TABLE IF NOT EXISTS " + sqlName(table) +
           " (\"session_id\" BLOB NOT NULL REFERENCES \"FMSession\"(\"_id\") ON DELETE CASCADE DEFERRABLE "
           "INITIALLY DEFERRED, \"position\" INTEGER NOT NULL, \"lap_id\" BLOB NOT NULL REFERENCES "
           "\"FMLap\"(\"_id\") ON DELETE CASCADE DEFERRABLE INITIALLY DEFERRED, PRIMARY KEY (\"session_id\", "
           "\"position\")) STRICT, WITHOUT ROWID";
}

// An older file's link table is rebuilt; a file without one gets the lists
// back from the laps' own links, in lap-number order.
void upgradeSessionLaps(SQLite::Database& db, bool hadTable) {
    const std::string table = sqlName(kSessionLapsTable);
    if (hadTable) {
        const std::string upgrade = std::string(kSessionLapsTable) + std::string(kUpgradeSuffix);
        db.exec("DROP TABLE IF EXISTS " + sqlName(upgrade));
        db.exec(sessionLapsSql(upgrade));
        db.exec("INSERT INTO " + sqlName(upgrade) +
                " (\"session_id\", \"position\", \"lap_id\") SELECT \"session_id\", \"position\", \"lap_id\" "
                "FROM " +
                table);
        db.exec("DROP TABLE " + table);
        db.exec("ALTER TABLE " + sqlName(upgrade) + " RENAME TO " + table);
        return;
    }
    db.exec(sessionLapsSql(kSessionLapsTable));
    // row_number counts from 1 and positions from 0, hence the subtraction: laps numbered 3, 1 and
    // 2 get the positions 2, 0 and 1. Laps with equal numbers keep their row order.
    db.exec("INSERT INTO " + table +
            " (\"session_id\", \"position\", \"lap_id\") SELECT \"session\", row_number() OVER (PARTITION BY "
            "\"session\" ORDER BY \"lapNumber\", \"row_id\") - 1, \"_id\" FROM \"FMLap\" WHERE \"session\" "
            "IS NOT "
            "NULL");
}

// Links to records that are gone mean nothing; the platform clears them on
// delete, so an older file may only hold them if it was damaged.
void dropDanglingLinks(SQLite::Database& db) {
    // Both statements must run before migrate's foreign_key_check, which would otherwise refuse
    // the file for these links. Deleted list entries leave gaps in the positions; the order of the
    // remaining laps is unaffected.
    db.exec(
        "DELETE FROM \"FMSession_laps\" WHERE \"session_id\" NOT IN (SELECT \"_id\" FROM \"FMSession\") OR "
        "\"lap_id\" NOT IN (SELECT \"_id\" FROM \"FMLap\")");
    db.exec("UPDATE \"FMLap\" SET \"session\" = NULL WHERE \"session\" IS NOT NULL AND \"session\" NOT IN "
            "(SELECT "
            "\"_id\" FROM \"FMSession\")");
}

// The name indexes and the tokenizer of each.
struct NameIndex {
    std::string_view table;
    std::string_view tokenizer;
};
// The first index matches whole words regardless of case and accents; the second matches any run
// of three or more characters inside a name.
constexpr NameIndex kNameIndexes[] = {
    {kSessionNameIndex, "unicode61 remove_diacritics 2"},
    {kSessionNameTrigramIndex, "trigram"},
};

// The triggers go before their index, so that none is left writing into a missing table. The
// suffixes must be the ones createSessionNameIndexes uses.
void dropSessionNameIndexes(SQLite::Database& db) {
    for (const auto& index : kNameIndexes) {
        for (const char* event : {"_insert", "_delete", "_update"}) {
            db.exec("DROP TRIGGER IF EXISTS " + sqlName(std::string(index.table) + event));
        }
        db.exec("DROP TABLE IF EXISTS " + sqlName(index.table));
    }
}

// FTS5 over the sessions' names, kept in step by triggers. The indexes hold no
// copy of the names (external content) and find rows by row_id.
void createSessionNameIndexes(SQLite::Database& db) {
    for (const auto& index : kNameIndexes) {
        const std::string table(index.table);
        const std::string fts = sqlName(table);
        // Creating the index does not read the sessions already stored; only later writes reach it
        // through the triggers, so existing names need rebuildNameIndex.
        db.exec("CREATE VIRTUAL TABLE IF NOT EXISTS " + fts +
                " USING fts5(\"name\", content = 'FMSession', content_rowid = 'row_id', tokenize = '" +
                std::string(index.tokenizer) + "')");
        db.exec("CREATE TRIGGER IF NOT EXISTS " + sqlName(table + "_insert") +
                " AFTER INSERT ON \"FMSession\" BEGIN INSERT INTO " + fts +
                " (rowid, \"name\") VALUES (new.\"row_id\", new.\"name\"); END");
        // Inserting into the column named like the table gives FTS5 a command. 'delete' needs the
        // name exactly as it was indexed, because the index keeps no copy from which to find the
        // words to remove.
        db.exec("CREATE TRIGGER IF NOT EXISTS " + sqlName(table + "_delete") +
                " AFTER DELETE ON \"FMSession\" BEGIN INSERT INTO " + fts + " (" + fts +
                ", rowid, \"name\") VALUES ('delete', old.\"row_id\", old.\"name\"); END");
        // The old name is taken out before the new one goes in; otherwise the row would still be
        // found by its former words.
        db.exec("CREATE TRIGGER IF NOT EXISTS " + sqlName(table + "_update") +
                " AFTER UPDATE OF \"name\" ON \"FMSession\" BEGIN INSERT INTO " + fts + " (" + fts +
                ", rowid, \"name\") VALUES ('delete', old.\"row_id\", old.\"name\"); INSERT INTO " + fts +
                " (rowid, \"name\") VALUES (new.\"row_id\", new.\"name\"); END");
    }
}

// Fills a name index from the session table.
void rebuildNameIndex(SQLite::Database& db, std::string_view table) {
    // 'rebuild' discards what the index holds and reads every name again from the content table,
    // so running it on a filled index makes no duplicates.
    const std::string fts = sqlName(table);
    db.exec("INSERT INTO " + fts + " (" + fts + ") VALUES ('rebuild')");
}

} // namespace

// {lap, lap} becomes session and lap, once each, while {udpTarget} stays as it is.
std::vector<RecordType> withLinkedTypes(std::vector<RecordType> types) {
    const auto has = [&](RecordType t) { return std::find(types.begin(), types.end(), t) != types.end(); };
    if (has(RecordType::session) || has(RecordType::lap)) {
        for (const RecordType t : {RecordType::session, RecordType::lap}) {
            if (!has(t)) {
                types.push_back(t);
            }
        }
    }
    // std::unique removes only neighbouring duplicates, so the sort has to come first.
    std::sort(types.begin(), types.end());
    types.erase(std::unique(types.begin(), types.end()), types.end());
    return types;
}

// With the schema at 14, versions 0 to 14 pass and 15 throws.
void refuseNewerSchema(int version) {
    if (version < 0) {
        // No program writes a negative version: the file is not ours to upgrade.
        throw StoreError("the database file has the schema version " + std::to_string(version) +
                         ", which no version of this program writes");
    }
    if (version > kSchemaVersion) {
        throw StoreError("the database file has schema version " + std::to_string(version) +
                         ", newer than this program's " + std::to_string(kSchemaVersion));
    }
}

namespace {

// Calls fn(std::type_identity<Record>) for the record type of `type`.
template <typename Fn>
void forType(RecordType type, Fn&& fn) {
    // Turns the runtime value into a compile-time type, which the callers' generic lambdas read
    // from the tag they are given. A new record type needs a case here and in tableName, and an
    // entry in kAllTypes; without a case fn is not called.
    switch (type) {
    case RecordType::session:
        fn(std::type_identity<model::FMSession>{});
        return;
    case RecordType::lap:
        fn(std::type_identity<model::FMLap>{});
        return;
    case RecordType::shiftProfile:
        fn(std::type_identity<model::ShiftProfile>{});
        return;
    case RecordType::udpTarget:
        fn(std::type_identity<model::UdpTarget>{});
        return;
    }
}

// The tables an upgrade looks for, whatever types the caller asked for.
constexpr RecordType kAllTypes[] = {RecordType::session, RecordType::lap, RecordType::shiftProfile,
                                    RecordType::udpTarget};

// Only reads, so it can run without the write lock. A newer version also counts as not current,
// which leads to migrate and its refusal. The name indexes are required only when sessions are
// among the types.
bool isCurrent(SQLite::Database& db, const std::vector<RecordType>& types) {
    if (userVersion(db) != kSchemaVersion) {
        return false;
    }
    const Names tables = tablesIn(db);
    const bool sessions = std::find(types.begin(), types.end(), RecordType::session) != types.end();
    return std::all_of(types.begin(), types.end(),
                       [&](RecordType t) { return tables.contains(tableName(t)); }) &&
           (!sessions || std::all_of(std::begin(kNameIndexes), std::end(kNameIndexes),
                                     [&](const NameIndex& index) { return tables.contains(index.table); }));
}

void migrate(SQLite::Database& db, const std::vector<RecordType>& requested) {
    const int version = userVersion(db);
    refuseNewerSchema(version);
    // Taken before anything changes: the later steps ask what the file held at the start, not what
    // this run has created.
    const Names before = tablesIn(db);
    const auto existed = [&](RecordType t) { return before.contains(tableName(t)); };
    // A new file has version 0 but none of the known tables, so it is not an upgrade and its
    // tables are simply created.
    const bool upgrading =
        version < kSchemaVersion && std::any_of(std::begin(kAllTypes), std::end(kAllTypes), existed);
    const bool sessionsExisted = existed(RecordType::session) || existed(RecordType::lap);

    if (upgrading) {
        // The indexes are created with IF NOT EXISTS, so one left in place would keep an older
        // definition.
        dropSessionNameIndexes(db);
        for (const RecordType type : kAllTypes) {
            if (existed(type)) {
                forType(type, [&](auto record) { rebuildTable<typename decltype(record)::type>(db); });
            }
        }
    }

    // Session and lap tables of an older file are kept current even by a
    // handle that does not ask for them.
    std::vector<RecordType> wanted = requested;
    if (sessionsExisted) {
        wanted.push_back(RecordType::session);
        wanted = withLinkedTypes(wanted);
    }
    for (const RecordType type : wanted) {
        forType(type, [&](auto record) { createTable<typename decltype(record)::type>(db); });
    }
    // Includes tables nobody asked for: a handle wanting only udpTarget still has an older
    // shiftProfile table rebuilt, and that table needs its indexes back.
    for (const RecordType type : kAllTypes) {
        if (std::find(wanted.begin(), wanted.end(), type) != wanted.end() || existed(type)) {
            forType(type, [&](auto record) { createIndexes<typename decltype(record)::type>(db); });
        }
    }

    const bool hasSessions = std::find(wanted.begin(), wanted.end(), RecordType::session) != wanted.end();
    if (hasSessions) {
        // Runs after the rebuild, since both steps read the session and lap tables in their
        // current form.
        if (upgrading && sessionsExisted) {
            upgradeSessionLaps(db, before.contains(kSessionLapsTable));
            dropDanglingLinks(db);
        } else {
            db.exec(sessionLapsSql(kSessionLapsTable));
        }
        // The primary key starts with the session, so finding a lap's entries, as the cascade does
        // when a lap is deleted, needs an index of its own.
        db.exec("CREATE INDEX IF NOT EXISTS " + indexName(kSessionLapsTable, "lap_id") + " ON " +
                sqlName(kSessionLapsTable) + " (\"lap_id\")");
        createSessionNameIndexes(db);
        // An upgrade rebuilt the tables; a current file may predate an index.
        for (const auto& index : kNameIndexes) {
            // In a new file no rebuild is needed, as the triggers index each session when it is
            // inserted.
            if (upgrading || (sessionsExisted && !before.contains(index.table))) {
                rebuildNameIndex(db, index.table);
            }
        }
    }

    // The version is part of the transaction, so a failed upgrade leaves the old number along with
    // the old tables.
    if (version != kSchemaVersion) {
        db.exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
    }
    if (upgrading) {
        // With enforcement off, the commit checks no foreign keys, so the whole file is checked
        // here. Each result row is one violation, its first column the table holding the link; the
        // throw rolls the upgrade back.
        SQLite::Statement check(db, "PRAGMA foreign_key_check");
        if (check.executeStep()) {
            throw StoreError("the upgraded database file holds links to missing records in " +
                             check.getColumn(0).getString());
        }
    }
}

// Foreign keys must be off while old tables are dropped and renamed; the
// pragma has no effect inside a transaction, so it brackets it.
class ForeignKeysOffWhileAlive {
public:
    explicit ForeignKeysOffWhileAlive(SQLite::Database& db)
        : db_(db) {
        db_.exec("PRAGMA foreign_keys = OFF");
    }
    // Nothing may leave the destructor, as it may run while a migrate error is already on its way.
    ~ForeignKeysOffWhileAlive() {
        try {
            db_.exec("PRAGMA foreign_keys = ON");
        } catch (...) {
            // The connection is unusable then; its next statement reports why.
        }
    }
    ForeignKeysOffWhileAlive(const ForeignKeysOffWhileAlive&) = delete;
    ForeignKeysOffWhileAlive& operator=(const ForeignKeysOffWhileAlive&) = delete;

private:
    SQLite::Database& db_;
};

} // namespace

std::string_view tableName(RecordType type) {
    switch (type) {
    case RecordType::session:
        return model::FMSession::kTypeName;
    case RecordType::lap:
        return model::FMLap::kTypeName;
    case RecordType::shiftProfile:
        return model::ShiftProfile::kTypeName;
    case RecordType::udpTarget:
        return model::UdpTarget::kTypeName;
    }
    // Reached only for a value outside the enumerators.
    return {};
}

void applySchema(SQLite::Database& db, const std::vector<RecordType>& types) {
    const auto requested = withLinkedTypes(types);
    {
        const ForeignKeysOffWhileAlive foreignKeysOff(db);
        if (!isCurrent(db, requested)) {
            // IMMEDIATE: two processes opening an older file at once must not
            // both upgrade it; the second waits, then finds it current.
            SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
            // Asked again under the write lock, because another process may have finished the
            // upgrade during the wait.
            if (!isCurrent(db, requested)) {
                migrate(db, requested);
            }
            transaction.commit();
        }
    }
    if (db.execAndGet("PRAGMA foreign_keys").getInt() != 1) {
        throw StoreError("foreign-key enforcement could not be turned on");
    }
}

} // namespace halvex::store
