#include "store/database.h"

#include "store/database_path_resolver.h"
#include "store/record_table.h"
#include "store/save_failure.h"
#include "store/schema.h"
#include "store/session_repository.h"
#include "store/statement_cache.h"
#include "store/store_error.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <map>
#include <string>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

namespace halvex::store {

static_assert(Database::kFileName == DatabasePathResolver::kStableFileName,
              "the database opens the file the resolver places");

namespace {

// The key under which connections of this process share a hub: the file's
// canonical path once it exists.
std::string hubKey(const std::filesystem::path& file) {
    std::error_code error;
    auto canonical = std::filesystem::weakly_canonical(std::filesystem::absolute(file, error), error);
    return error ? std::filesystem::absolute(file).lexically_normal().string() : canonical.string();
}

// Runs one of the connection's kept statements that returns no rows.
void run(StatementCache& statements, Query query, const char* sql) {
    auto statement = statements.lend(query, [sql] { return std::string(sql); });
    statement->exec();
}

// Holds one read transaction over several statements so they see the same
// state, unless the connection is inside a transaction already.
class ReadSnapshot {
public:
    ReadSnapshot(SQLite::Database& db, StatementCache& statements)
        : statements_(statements)
        , own_(sqlite3_get_autocommit(db.getHandle()) != 0) {
        if (own_) {
            run(statements_, Query::readBegin, "BEGIN DEFERRED");
        }
    }
    ~ReadSnapshot() {
        if (own_) {
            try {
                run(statements_, Query::readCommit, "COMMIT");
            } catch (...) {
                // Nothing was written; ending a read cannot lose anything.
            }
        }
    }
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;

private:
    StatementCache& statements_;
    bool own_;
};

// One write transaction on the kept statements: IMMEDIATE takes the write
// lock at the start, so a write waits for another connection's write (busy
// timeout) instead of failing half-way. Rolled back unless committed.
class WriteTransaction {
public:
    WriteTransaction(SQLite::Database& db, StatementCache& statements)
        : db_(db)
        , statements_(statements) {
        run(statements_, Query::writeBegin, "BEGIN IMMEDIATE");
    }
    ~WriteTransaction() {
        // A failed COMMIT may have ended the transaction itself.
        if (!committed_ && sqlite3_get_autocommit(db_.getHandle()) == 0) {
            try {
                run(statements_, Query::writeRollback, "ROLLBACK");
            } catch (...) {
                // The connection rolls back on its own when it closes.
            }
        }
    }
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    void commit() {
        run(statements_, Query::writeCommit, "COMMIT");
        committed_ = true;
    }

private:
    SQLite::Database& db_;
    StatementCache& statements_;
    bool committed_ = false;
};

template <typename Record>
using Table = detail::RecordTable<Record>;

// How long the check of a file's pages may take at its open: a file too big
// to check within it opens unchecked rather than keep the user waiting.
constexpr std::chrono::milliseconds kWholenessCheckBound{3000};

// PRAGMA quick_check within kWholenessCheckBound; throws DamagedFileError
// with SQLite's first finding for a file that fails it.
void checkWhole(SQLite::Database& probe) {
    struct Deadline {
        std::chrono::steady_clock::time_point at;
    } deadline{std::chrono::steady_clock::now() + kWholenessCheckBound};
    sqlite3_progress_handler(
        probe.getHandle(), 10000,
        [](void* data) {
            return std::chrono::steady_clock::now() > static_cast<Deadline*>(data)->at ? 1 : 0;
        },
        &deadline);
    std::string finding;
    try {
        SQLite::Statement check(probe, "PRAGMA quick_check(1)");
        if (check.executeStep()) {
            finding = check.getColumn(0).getString();
        }
    } catch (const SQLite::Exception& e) {
        sqlite3_progress_handler(probe.getHandle(), 0, nullptr, nullptr);
        if (e.getErrorCode() == SQLITE_INTERRUPT) {
            return; // too big to check within the bound: taken as it is
        }
        throw;
    }
    sqlite3_progress_handler(probe.getHandle(), 0, nullptr, nullptr);
    if (finding != "ok") {
        throw DamagedFileError("the database file is damaged: " + finding);
    }
}

// An existing file is looked at on a read-only connection first, so that a
// file this program refuses is not changed by the look: a newer or negative
// schema version is refused, a file that is not a database fails to open,
// and a file whose pages fail the quick check is refused as damaged. A hot
// rollback journal cannot be rolled back read-only; the read-write connection
// then rolls it back and the version is checked there. A refused WAL file is
// left without the -wal and -shm files the look itself made.
void checkFileBeforeWriting(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return;
    }
#ifndef _WIN32
    // The file and its folder (the journal and the WAL files live there)
    // must be writable; else every lap would fail after the open.
    const auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    for (const auto& needed : {file, folder}) {
        if (::access(needed.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
            throw ReadOnlyError("the database file " + file.string() + " cannot be written (" +
                                needed.string() + ")");
        }
    }
#endif
    const std::filesystem::path wal = file.string() + "-wal";
    const std::filesystem::path shm = file.string() + "-shm";
    const bool walBefore = std::filesystem::exists(wal, error);
    const bool shmBefore = std::filesystem::exists(shm, error);
    try {
        SQLite::Database probe(file.string(), SQLite::OPEN_READONLY | SQLite::OPEN_NOMUTEX);
        probe.setBusyTimeout(static_cast<int>(busyTimeout.count()));
        int version = 0;
        try {
            version = probe.execAndGet("PRAGMA user_version").getInt();
        } catch (const SQLite::Exception& e) {
            if (e.getExtendedErrorCode() == SQLITE_READONLY_ROLLBACK) {
                return;
            }
            throw;
        }
        refuseNewerSchema(version);
        checkWhole(probe);
    } catch (const SQLite::Exception& e) {
        const int code = e.getErrorCode() & 0xFF;
        std::error_code ignored;
        if (!walBefore && std::filesystem::file_size(wal, ignored) == 0) {
            std::filesystem::remove(wal, ignored);
        }
        if (!shmBefore) {
            std::filesystem::remove(shm, ignored);
        }
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
            throw DamagedFileError(std::string("the database file is damaged: ") + e.what());
        }
        throw;
    } catch (...) {
        std::error_code ignored;
        if (!walBefore && std::filesystem::file_size(wal, ignored) == 0) {
            std::filesystem::remove(wal, ignored);
        }
        if (!shmBefore) {
            std::filesystem::remove(shm, ignored);
        }
        throw;
    }
}

// Each column of `table` as "name|type|not null|default|key", in order.
std::vector<std::string> columnForms(SQLite::Database& db, std::string_view table) {
    SQLite::Statement query(db, "SELECT name, type, \"notnull\", ifnull(dflt_value, ''), pk FROM "
                                "pragma_table_info(?) ORDER BY cid");
    query.bind(1, std::string(table));
    std::vector<std::string> forms;
    while (query.executeStep()) {
        forms.push_back(query.getColumn(0).getString() + "|" + query.getColumn(1).getString() + "|" +
                        query.getColumn(2).getString() + "|" + query.getColumn(3).getString() + "|" +
                        query.getColumn(4).getString());
    }
    return forms;
}

// The tables of `types` (and the session-lap link table with sessions) hold
// exactly the columns this schema gives them, compared with the tables the
// schema's own statements make on an in-memory database.
bool hasCurrentColumns(SQLite::Database& db, const std::vector<RecordType>& types) {
    static const std::map<std::string, std::vector<std::string>, std::less<>> reference = [] {
        SQLite::Database made(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        applySchema(made,
                    {RecordType::session, RecordType::lap, RecordType::shiftProfile, RecordType::udpTarget});
        std::map<std::string, std::vector<std::string>, std::less<>> forms;
        for (const RecordType type :
             {RecordType::session, RecordType::lap, RecordType::shiftProfile, RecordType::udpTarget}) {
            forms.emplace(tableName(type), columnForms(made, tableName(type)));
        }
        forms.emplace(kSessionLapsTable, columnForms(made, kSessionLapsTable));
        return forms;
    }();
    std::vector<std::string_view> tables;
    for (const RecordType type : withLinkedTypes(types)) {
        tables.push_back(tableName(type));
        if (type == RecordType::session) {
            tables.push_back(kSessionLapsTable);
        }
    }
    return std::all_of(tables.begin(), tables.end(), [&](std::string_view table) {
        const auto forms = columnForms(db, table);
        return !forms.empty() && forms == reference.find(table)->second;
    });
}

void checkReadOnlyFile(SQLite::Database& db, const std::vector<RecordType>& types, bool acceptUnversioned) {
    const int version = db.execAndGet("PRAGMA user_version").getInt();
    if (version == 0 && acceptUnversioned) {
        if (!hasCurrentColumns(db, types)) {
            throw StoreError("the database file has no schema version and not the tables of version " +
                             std::to_string(kSchemaVersion));
        }
        return;
    }
    if (version != kSchemaVersion) {
        throw StoreError("the database file has schema version " + std::to_string(version) +
                         "; this program reads version " + std::to_string(kSchemaVersion) +
                         " without changing the file");
    }
    for (const RecordType type : withLinkedTypes(types)) {
        SQLite::Statement table(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?");
        table.bind(1, std::string(tableName(type)));
        if (!table.executeStep()) {
            throw StoreError("the database file has no table " + std::string(tableName(type)));
        }
    }
}

} // namespace

Database::Database(const std::filesystem::path& file, std::shared_ptr<model::CrashReporter> reporter,
                   OpenOptions options)
    : file_(file)
    , readOnly_(options.access == Access::readOnly)
    , packetLimits_(options.packetLimits)
    , damage_(std::move(reporter)) {
    const bool inMemory = file.empty() || file == ":memory:";
    const int busyTimeout = static_cast<int>(options.busyTimeout.count());
    if (readOnly_) {
        db_ = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READONLY | SQLite::OPEN_NOMUTEX);
        db_->setBusyTimeout(busyTimeout);
        // The file comes from outside this run: nothing in it may run as the
        // program's own code.
        db_->exec("PRAGMA trusted_schema = OFF");
        checkReadOnlyFile(*db_, options.recordTypes, options.acceptUnversioned);
        statements_ = std::make_unique<StatementCache>(*db_);
        hub_ = std::make_shared<ChangeHub>();
        return;
    }

    if (!inMemory) {
        checkFileBeforeWriting(file, options.busyTimeout);
    }
    db_ = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE |
                                                                SQLite::OPEN_NOMUTEX);
    db_->setBusyTimeout(busyTimeout);
    // SQLite opens a file it may not write read-only without a word; every
    // lap would then fail. Refused here, with the reason.
    if (!inMemory && sqlite3_db_readonly(db_->getHandle(), "main") == 1) {
        throw ReadOnlyError("the database file " + file.string() + " cannot be written");
    }
    // FULL syncs at every commit, so a committed lap survives a power cut,
    // not only a crash of the program.
    db_->exec("PRAGMA synchronous = FULL");
    // 32 MiB of page cache (the default is 2 MB): a listing of every session
    // then stays in memory between visits instead of being read again.
    db_->exec("PRAGMA cache_size = -32768");
    // In the file's own journal mode: an upgrade that fails rolls back to the
    // very bytes the file had.
    applySchema(*db_, options.recordTypes);
    // WAL lets the lap writer, the main window and the overlay work on the
    // file at once.
    db_->execAndGet("PRAGMA journal_mode = WAL");
    statements_ = std::make_unique<StatementCache>(*db_);
    // An in-memory database is its own file; every other path shares the hub
    // of its file.
    hub_ = inMemory ? std::make_shared<ChangeHub>() : ChangeHub::forFile(hubKey(file));
}

Database::~Database() {
    // The kept statements are finalized before their connection closes.
    statements_.reset();
}

int Database::schemaVersion() const {
    return db_->execAndGet("PRAGMA user_version").getInt();
}

std::int64_t Database::dataVersion() const {
    return db_->execAndGet("PRAGMA data_version").getInt64();
}

void Database::write(const std::function<void(Writer&)>& body) {
    if (readOnly_) {
        throw ReadOnlyError("the database file " + file_.string() + " is open read-only");
    }
    if (writing_) {
        throw StoreError("a write cannot run inside another write on the same connection");
    }
    writing_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{writing_};

    WriteTransaction transaction(*db_, *statements_);
    Writer writer(*this);
    body(writer);
    transaction.commit();
    hub_->publish(writer.changes());
}

std::optional<model::FMSession> Database::session(const model::ObjectId& id, LapList laps) const {
    const ReadSnapshot snapshot(*db_, *statements_);
    return SessionRepository(*db_, damage_, *statements_, packetLimits_).session(id, laps);
}

std::optional<model::FMLap> Database::lap(const model::ObjectId& id, Packets packets) const {
    const ReadSnapshot snapshot(*db_, *statements_);
    return SessionRepository(*db_, damage_, *statements_, packetLimits_).lap(id, packets);
}

std::optional<std::vector<std::uint8_t>> Database::firstPacketOfLap(const model::ObjectId& id) const {
    const ReadSnapshot snapshot(*db_, *statements_);
    return SessionRepository(*db_, damage_, *statements_, packetLimits_).firstPacketOfLap(id);
}

std::vector<model::FMLap> Database::lapsOfSession(const model::ObjectId& sessionId, Packets packets) const {
    const ReadSnapshot snapshot(*db_, *statements_);
    return SessionRepository(*db_, damage_, *statements_, packetLimits_).lapsOfSession(sessionId, packets);
}

std::vector<model::FMSession> Database::sessionsByDate(SessionPage page) const {
    const ReadSnapshot snapshot(*db_, *statements_);
    return SessionRepository(*db_, damage_, *statements_, packetLimits_).sessionsByDate(page);
}

std::vector<model::FMSession> Database::sessionsWhere(const SessionCondition& condition,
                                                      std::optional<std::size_t> limit) const {
    const ReadSnapshot snapshot(*db_, *statements_);
    return SessionRepository(*db_, damage_, *statements_, packetLimits_).sessionsWhere(condition, limit);
}

std::size_t Database::countSessionsWhere(const SessionCondition& condition) const {
    return SessionRepository(*db_, damage_, *statements_, packetLimits_).countSessionsWhere(condition);
}

std::optional<model::FMSession> Database::lastCreatedSession() const {
    const ReadSnapshot snapshot(*db_, *statements_);
    return SessionRepository(*db_, damage_, *statements_, packetLimits_).lastCreatedSession();
}

std::optional<std::uint64_t> Database::recordedBytesOfSession(const model::ObjectId& sessionId) const {
    const ReadSnapshot snapshot(*db_, *statements_);
    return SessionRepository(*db_, damage_, *statements_, packetLimits_).recordedBytesOfSession(sessionId);
}

std::vector<model::ObjectId> Database::sessionsNamed(std::string_view text) const {
    return SessionRepository(*db_, damage_, *statements_, packetLimits_).sessionsNamed(text);
}

std::size_t Database::sessionCount() const {
    return SessionRepository(*db_, damage_, *statements_, packetLimits_).sessionCount();
}

std::optional<model::ShiftProfile> Database::shiftProfile(const model::ObjectId& id) const {
    return Table<model::ShiftProfile>::find(*db_, id);
}

std::vector<model::ShiftProfile> Database::shiftProfiles() const {
    return Table<model::ShiftProfile>::all(*db_);
}

std::optional<model::UdpTarget> Database::udpTarget(const model::ObjectId& id) const {
    return Table<model::UdpTarget>::find(*db_, id);
}

std::vector<model::UdpTarget> Database::udpTargets() const {
    return Table<model::UdpTarget>::all(*db_);
}

Subscription Database::observe(ChangeHub::Observer observer) {
    return hub_->subscribe(std::move(observer));
}

Subscription Database::observeRecord(RecordType type, const model::ObjectId& id,
                                     std::function<void(ChangeKind)> observer) {
    return hub_->subscribe([type, id, observer = std::move(observer)](const ChangeSet& changes) {
        if (const auto kind = changes.find(type, id)) {
            observer(*kind);
        }
    });
}

void Writer::put(const model::FMSession& session) {
    SessionRepository(*database_.db_, database_.damage_, *database_.statements_).put(session);
    markChanged(RecordType::session, session.id);
}

void Writer::put(const model::FMLap& lap) {
    SessionRepository(*database_.db_, database_.damage_, *database_.statements_).put(lap);
    markChanged(RecordType::lap, lap.id);
}

void Writer::putKeepingLaps(const model::FMSession& session) {
    SessionRepository(*database_.db_, database_.damage_, *database_.statements_).putKeepingLaps(session);
    markChanged(RecordType::session, session.id);
}

void Writer::put(const model::FMLap& lap, std::span<const std::uint8_t> packetBlob) {
    SessionRepository(*database_.db_, database_.damage_, *database_.statements_).put(lap, packetBlob);
    markChanged(RecordType::lap, lap.id);
}

std::size_t Writer::appendLap(const model::ObjectId& sessionId, const model::ObjectId& lapId) {
    const auto laps = SessionRepository(*database_.db_, database_.damage_, *database_.statements_)
                          .appendLap(sessionId, lapId);
    markChanged(RecordType::session, sessionId);
    return laps;
}

bool Writer::putKeepingPackets(const model::FMLap& lap) {
    if (!SessionRepository(*database_.db_, database_.damage_, *database_.statements_)
             .putKeepingPackets(lap)) {
        return false;
    }
    markChanged(RecordType::lap, lap.id);
    return true;
}

void Writer::put(const model::ShiftProfile& profile) {
    Table<model::ShiftProfile>::put(*database_.db_, profile);
    markChanged(RecordType::shiftProfile, profile.id);
}

void Writer::put(const model::UdpTarget& target) {
    Table<model::UdpTarget>::put(*database_.db_, target);
    markChanged(RecordType::udpTarget, target.id);
}

bool Writer::remove(RecordType type, const model::ObjectId& id) {
    SQLite::Database& db = *database_.db_;
    switch (type) {
    case RecordType::session:
        return SessionRepository(db, database_.damage_, *database_.statements_).removeSession(id, changes_);
    case RecordType::lap:
        return SessionRepository(db, database_.damage_, *database_.statements_).removeLap(id, changes_);
    case RecordType::shiftProfile:
    case RecordType::udpTarget: {
        const bool removed = type == RecordType::shiftProfile ? Table<model::ShiftProfile>::remove(db, id)
                                                              : Table<model::UdpTarget>::remove(db, id);
        if (removed) {
            markChanged(type, id, ChangeKind::deleted);
        }
        return removed;
    }
    }
    return false;
}

} // namespace halvex::store
