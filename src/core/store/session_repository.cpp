#include "store/session_repository.h"

#include "store/blob_codec.h"
#include "store/database.h"
#include "store/record_table.h"
#include "store/schema.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

namespace halvex::store {

namespace {

using detail::BoundBlobs;
using detail::objectIdAt;
using detail::sqlName;
using SessionTable = detail::RecordTable<model::FMSession>;
using LapTable = detail::RecordTable<model::FMLap>;

void bindId(SQLite::Statement& statement, int index, const model::ObjectId& id) {
    BoundBlobs::bindView(statement, index, id.bytes());
}

std::vector<model::ObjectId> idsFrom(SQLite::Statement& query) {
    std::vector<model::ObjectId> ids;
    while (query.executeStep()) {
        ids.push_back(objectIdAt(query, 0));
    }
    return ids;
}

std::int64_t sqlLimit(const std::optional<std::size_t>& limit) {
    // SQLite reads a negative LIMIT as no limit.
    return limit ? static_cast<std::int64_t>(std::min<std::size_t>(*limit, INT64_MAX)) : -1;
}

// The record of the current row, whose columns from 0 on are the table's
// columnList(); a row that cannot be decoded is noted and thrown as damaged.
template <typename Record>
Record readRecord(const SQLite::Statement& row, RecordType type, DamageLog& damage) {
    try {
        return detail::RecordTable<Record>::read(row);
    } catch (const DamagedRecordError&) {
        throw;
    } catch (const StoreError& error) {
        // "_id" is the first column, and its CHECK keeps it readable.
        const DamagedRecordError damaged(type, objectIdAt(row, 0), error.what());
        damage.note(damaged);
        throw damaged;
    }
}

// For listings: nothing for a damaged row, which is noted and left out.
template <typename Record>
std::optional<Record> readListed(const SQLite::Statement& row, RecordType type, DamageLog& damage) {
    try {
        return readRecord<Record>(row, type, damage);
    } catch (const DamagedRecordError&) {
        return std::nullopt;
    }
}

// Laps' first packets through SQLite's incremental BLOB I/O: only the pages
// that hold a lap's first length and packet are read, not its whole packets
// column. One handle moves from lap to lap; it is closed before the read's
// transaction ends.
class FirstPackets {
public:
    FirstPackets(SQLite::Database& db, DamageLog& damage)
        : db_(db.getHandle())
        , damage_(damage) {}
    ~FirstPackets() {
        if (blob_ != nullptr) {
            sqlite3_blob_close(blob_);
        }
    }
    FirstPackets(const FirstPackets&) = delete;
    FirstPackets& operator=(const FirstPackets&) = delete;

    // The first packet of the lap in row `rowId`, none for a lap without
    // packets. A BLOB that ends inside it is noted and thrown as damaged.
    model::PacketList of(std::int64_t rowId, const model::ObjectId& id) {
        check(blob_ != nullptr
                  ? sqlite3_blob_reopen(blob_, rowId)
                  : sqlite3_blob_open(db_, "main", model::FMLap::kTypeName.data(), "data", rowId, 0, &blob_));
        std::optional<std::vector<std::uint8_t>> packet;
        try {
            packet =
                firstPacket(static_cast<std::size_t>(sqlite3_blob_bytes(blob_)),
                            [this](std::size_t offset, std::span<std::uint8_t> into) {
                                check(sqlite3_blob_read(blob_, into.data(), static_cast<int>(into.size()),
                                                        static_cast<int>(offset)));
                            });
        } catch (const StoreError& error) {
            const DamagedRecordError damaged(RecordType::lap, id, error.what());
            damage_.note(damaged);
            throw damaged;
        }
        model::PacketList list;
        if (packet) {
            list.append(*packet);
        }
        return list;
    }

private:
    void check(int result) const {
        if (result != SQLITE_OK) {
            throw SQLite::Exception(db_, result);
        }
    }

    sqlite3* db_;
    DamageLog& damage_;
    sqlite3_blob* blob_ = nullptr;
};

const std::string& newestFirst() {
    static const std::string order = " ORDER BY \"date\" DESC, \"row_id\" DESC";
    return order;
}

} // namespace

std::string sessionWindowSql(const SessionCondition& condition) {
    return "SELECT " + SessionTable::columnList() + " FROM \"FMSession\"" +
           (condition.empty() ? std::string() : " WHERE " + condition.sql) + newestFirst() + " LIMIT ?";
}

std::string sessionCountSql(const SessionCondition& condition) {
    return "SELECT count(*) FROM \"FMSession\"" +
           (condition.empty() ? std::string() : " WHERE " + condition.sql);
}

int bindSessionCondition(SQLite::Statement& statement, const SessionCondition& condition, int first) {
    int index = first;
    for (const auto& value : condition.values) {
        std::visit(
            [&](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, model::ObjectId>) {
                    // SQLITE_TRANSIENT copy: the value may not outlive the statement.
                    statement.bind(index, v.bytes().data(), static_cast<int>(v.bytes().size()));
                } else {
                    statement.bind(index, v);
                }
            },
            value);
        ++index;
    }
    return index;
}

std::string sessionNameQuery(std::string_view text) {
    std::string query;
    std::size_t i = 0;
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (i < text.size()) {
        while (i < text.size() && isSpace(text[i])) {
            ++i;
        }
        if (i == text.size()) {
            break;
        }
        if (!query.empty()) {
            query += ' ';
        }
        query += '"';
        for (; i < text.size() && !isSpace(text[i]); ++i) {
            query += text[i];
            if (text[i] == '"') {
                query += '"';
            }
        }
        query += '"';
    }
    return query;
}

namespace {

std::string sessionByIdSql() {
    return "SELECT " + SessionTable::columnList() + " FROM \"FMSession\" WHERE \"_id\" = ?";
}

std::string lapIdsOfSessionSql() {
    return "SELECT \"lap_id\" FROM " + sqlName(kSessionLapsTable) +
           " WHERE \"session_id\" = ? ORDER BY \"position\"";
}

std::string lapLinkInsertSql() {
    return "INSERT INTO " + sqlName(kSessionLapsTable) +
           " (\"session_id\", \"position\", \"lap_id\") VALUES (?, ?, ?)";
}

// A lap's columns without its packets, which PacketColumn reads, and last
// its "row_id", by which PacketColumn finds them.
std::string lapColumns(std::string_view alias = {}) {
    return LapTable::columnListReplacing("data", "X''", alias) + ", " +
           (alias.empty() ? std::string() : std::string(alias) + ".") + "\"row_id\"";
}

std::string lapByIdSql() {
    return "SELECT " + lapColumns() + " FROM \"FMLap\" WHERE \"_id\" = ?";
}

std::string lapsOfSessionSql() {
    return "SELECT " + lapColumns("l") + " FROM " + sqlName(kSessionLapsTable) +
           " k JOIN \"FMLap\" l ON l.\"_id\" = k.\"lap_id\" WHERE k.\"session_id\" = ? "
           "ORDER BY k.\"position\"";
}

std::int64_t rowIdAt(const SQLite::Statement& row) {
    return row.getColumn(row.getColumnCount() - 1).getInt64();
}

// The packets of laps, read from their column a piece at a time
// (incremental BLOB I/O) and decoded piece by piece, each piece while it is
// still in the processor's nearest cache. Read as a column value, the BLOB
// would first be copied whole into a buffer SQLite allocates for the read
// (1.6 MB for a lap of 90 s), and the list decoded from there. One handle
// serves every lap of a read, moved from row to row; it reads within the
// caller's read transaction.
class PacketColumn {
public:
    PacketColumn(SQLite::Database& db, const std::optional<PacketLimits>& limits)
        : db_(db.getHandle())
        , limits_(limits) {}
    ~PacketColumn() { sqlite3_blob_close(blob_); }
    PacketColumn(const PacketColumn&) = delete;
    PacketColumn& operator=(const PacketColumn&) = delete;

    // The packets of the lap in that row; StoreError when they do not decode.
    model::PacketList read(std::int64_t rowId) {
        // After a failed reopen the handle only waits to be closed.
        int rc = blob_ != nullptr ? sqlite3_blob_reopen(blob_, rowId)
                                  : sqlite3_blob_open(db_, "main", "FMLap", "data", rowId, 0, &blob_);
        if (rc != SQLITE_OK) {
            throw SQLite::Exception(db_, rc);
        }
        const int size = sqlite3_blob_bytes(blob_);
        PacketBlobDecoder decoder(static_cast<std::size_t>(size), limits_);
        // Small enough to stay in the nearest cache between its copy from
        // the pages and its decoding.
        std::array<std::uint8_t, 16 * 1024> piece;
        for (int offset = 0; offset < size;) {
            const int bytes = std::min(static_cast<int>(piece.size()), size - offset);
            rc = sqlite3_blob_read(blob_, piece.data(), bytes, offset);
            if (rc != SQLITE_OK) {
                throw SQLite::Exception(db_, rc);
            }
            decoder.feed({piece.data(), static_cast<std::size_t>(bytes)});
            offset += bytes;
        }
        return std::move(decoder).finish();
    }

private:
    sqlite3* db_;
    std::optional<PacketLimits> limits_;
    sqlite3_blob* blob_ = nullptr;
};

// The lap's packets into its `data`; packets that do not decode are noted
// and thrown as a damaged lap. A lap beyond the reader's limits is whole and
// passes as it is.
void readPacketsOf(model::FMLap& lap, std::int64_t rowId, PacketColumn& column, DamageLog& damage) {
    try {
        lap.data = column.read(rowId);
    } catch (const PacketLimitError&) {
        throw;
    } catch (const StoreError& error) {
        const DamagedRecordError damaged(RecordType::lap, lap.id, error.what());
        damage.note(damaged);
        throw damaged;
    }
}

} // namespace

void SessionRepository::put(const model::FMSession& session) {
    putKeepingLaps(session);

    SQLite::Statement clear(db_, "DELETE FROM " + sqlName(kSessionLapsTable) + " WHERE \"session_id\" = ?");
    bindId(clear, 1, session.id);
    clear.exec();

    auto insert = statements_.lend(Query::lapLinkInsert, lapLinkInsertSql);
    for (std::size_t position = 0; position < session.laps.size(); ++position) {
        bindId(*insert, 1, session.id);
        insert->bind(2, static_cast<std::int64_t>(position));
        bindId(*insert, 3, session.laps[position]);
        insert->exec();
        insert->reset();
    }
}

void SessionRepository::putKeepingLaps(const model::FMSession& session) {
    // The name indexes' trigger runs on every UPDATE that assigns the name,
    // even to the name it had: a stored session's name is written only when
    // it changes, so a lap's write does not re-index it.
    bool stored = false;
    {
        auto update = statements_.lend(Query::sessionUpdateKeepingName,
                                       [] { return SessionTable::updateKeepingSql("name"); });
        stored = SessionTable::updateKeeping(*update, session, "name");
    }
    if (!stored) {
        auto upsert = statements_.lend(Query::sessionUpsert, SessionTable::upsertSql);
        SessionTable::put(*upsert, session);
        return;
    }
    auto rename = statements_.lend(Query::sessionRename, [] {
        return std::string(
            "UPDATE \"FMSession\" SET \"name\" = ?1 WHERE \"_id\" = ?2 AND \"name\" IS NOT ?1");
    });
    rename->bindNoCopy(1, session.name);
    bindId(*rename, 2, session.id);
    rename->exec();
}

void SessionRepository::put(const model::FMLap& lap) {
    auto upsert = statements_.lend(Query::lapUpsert, LapTable::upsertSql);
    LapTable::put(*upsert, lap);
}

void SessionRepository::put(const model::FMLap& lap, std::span<const std::uint8_t> packetBlob) {
    auto upsert = statements_.lend(Query::lapUpsert, LapTable::upsertSql);
    BoundBlobs blobs;
    LapTable::bindReplacing(*upsert, lap, blobs, "data", packetBlob);
    upsert->exec();
}

bool SessionRepository::putKeepingPackets(const model::FMLap& lap) {
    return LapTable::updateKeeping(db_, lap, "data");
}

std::size_t SessionRepository::appendLap(const model::ObjectId& sessionId, const model::ObjectId& lapId) {
    bool listed = false;
    {
        auto linked = statements_.lend(Query::lapLinked, [] {
            return "SELECT 1 FROM " + sqlName(kSessionLapsTable) +
                   " WHERE \"lap_id\" = ? AND \"session_id\" = ?";
        });
        bindId(*linked, 1, lapId);
        bindId(*linked, 2, sessionId);
        listed = linked->executeStep();
    }
    std::int64_t count = 0;
    std::int64_t next = 0;
    {
        auto tail = statements_.lend(Query::lapLinksTail, [] {
            return "SELECT count(*), max(\"position\") FROM " + sqlName(kSessionLapsTable) +
                   " WHERE \"session_id\" = ?";
        });
        bindId(*tail, 1, sessionId);
        tail->executeStep();
        count = tail->getColumn(0).getInt64();
        // After the last position, not at the count: deleted laps leave gaps.
        next = tail->getColumn(1).isNull() ? 0 : tail->getColumn(1).getInt64() + 1;
    }
    if (listed) {
        return static_cast<std::size_t>(count);
    }
    auto insert = statements_.lend(Query::lapLinkInsert, lapLinkInsertSql);
    bindId(*insert, 1, sessionId);
    insert->bind(2, next);
    bindId(*insert, 3, lapId);
    insert->exec();
    return static_cast<std::size_t>(count) + 1;
}

std::vector<model::ObjectId> SessionRepository::lapIdsOf(const model::ObjectId& sessionId) const {
    auto query = statements_.lend(Query::lapIdsOfSession, lapIdsOfSessionSql);
    bindId(*query, 1, sessionId);
    return idsFrom(*query);
}

std::optional<model::FMSession> SessionRepository::session(const model::ObjectId& id, LapList laps) const {
    std::optional<model::FMSession> session;
    {
        auto query = statements_.lend(Query::sessionById, sessionByIdSql);
        bindId(*query, 1, id);
        if (!query->executeStep()) {
            return std::nullopt;
        }
        session = readRecord<model::FMSession>(*query, RecordType::session, damage_);
    }
    if (laps == LapList::read) {
        session->laps = lapIdsOf(id);
    }
    return session;
}

void SessionRepository::resolveSessions(std::vector<model::FMLap>& laps,
                                        std::shared_ptr<const model::FMSession> known) const {
    std::vector<std::shared_ptr<const model::FMSession>> read;
    if (known) {
        read.push_back(std::move(known));
    }
    for (auto& lap : laps) {
        if (!lap.session) {
            continue;
        }
        const auto found =
            std::find_if(read.begin(), read.end(), [&](const auto& s) { return s->id == lap.session->id; });
        if (found != read.end()) {
            lap.session->session = *found;
            continue;
        }
        // The schema's foreign key keeps a stored link pointing at a stored session.
        if (auto session = this->session(lap.session->id)) {
            read.push_back(std::make_shared<const model::FMSession>(std::move(*session)));
            lap.session->session = read.back();
        }
    }
}

std::optional<model::FMLap> SessionRepository::lap(const model::ObjectId& id, Packets packets) const {
    std::vector<model::FMLap> one;
    std::int64_t rowId = 0;
    {
        auto query = statements_.lend(Query::lapById, lapByIdSql);
        bindId(*query, 1, id);
        if (!query->executeStep()) {
            return std::nullopt;
        }
        one.push_back(readRecord<model::FMLap>(*query, RecordType::lap, damage_));
        rowId = rowIdAt(*query);
    }
    if (packets == Packets::read) {
        PacketColumn column(db_, limits_);
        readPacketsOf(one.front(), rowId, column, damage_);
    } else if (packets == Packets::first) {
        one.front().data = FirstPackets(db_, damage_).of(rowId, one.front().id);
    }
    resolveSessions(one);
    return std::move(one.front());
}

std::optional<std::vector<std::uint8_t>>
SessionRepository::firstPacketOfLap(const model::ObjectId& id) const {
    std::int64_t rowId = 0;
    {
        SQLite::Statement row(db_, "SELECT \"row_id\" FROM \"FMLap\" WHERE \"_id\" = ?");
        bindId(row, 1, id);
        if (!row.executeStep()) {
            return std::nullopt;
        }
        rowId = row.getColumn(0).getInt64();
    }
    const model::PacketList first = FirstPackets(db_, damage_).of(rowId, id);
    if (first.empty()) {
        return std::nullopt;
    }
    const auto packet = first[0];
    return std::vector<std::uint8_t>(packet.begin(), packet.end());
}

std::vector<model::FMLap> SessionRepository::lapsOfSession(const model::ObjectId& sessionId,
                                                           Packets packets) const {
    std::vector<model::FMLap> laps;
    std::vector<std::int64_t> rowIds;
    {
        auto query = statements_.lend(Query::lapsOfSession, lapsOfSessionSql);
        bindId(*query, 1, sessionId);
        while (query->executeStep()) {
            laps.push_back(readRecord<model::FMLap>(*query, RecordType::lap, damage_));
            rowIds.push_back(rowIdAt(*query));
        }
    }
    if (packets == Packets::read) {
        PacketColumn column(db_, limits_);
        for (std::size_t i = 0; i < laps.size(); ++i) {
            readPacketsOf(laps[i], rowIds[i], column, damage_);
        }
    } else if (packets == Packets::first) {
        FirstPackets first(db_, damage_);
        for (std::size_t i = 0; i < laps.size(); ++i) {
            laps[i].data = first.of(rowIds[i], laps[i].id);
        }
    }
    // The session is read once for the whole list, and every lap it lists
    // shares it.
    auto owner = session(sessionId);
    resolveSessions(laps, owner ? std::make_shared<const model::FMSession>(std::move(*owner)) : nullptr);
    return laps;
}

std::vector<model::FMSession> SessionRepository::sessionsByDate(const SessionPage& page) const {
    SQLite::Statement query(db_, "SELECT " + SessionTable::columnList() + " FROM \"FMSession\"" +
                                     newestFirst() + " LIMIT ? OFFSET ?");
    query.bind(1, sqlLimit(page.limit));
    query.bind(2, static_cast<std::int64_t>(page.offset));
    // Reserving up front saves moving thousands of records as the list grows.
    const std::size_t total = sessionCount();
    const std::size_t available = total > page.offset ? total - page.offset : 0;
    std::vector<model::FMSession> sessions;
    sessions.reserve(page.limit ? std::min(*page.limit, available) : available);
    while (query.executeStep()) {
        if (auto session = readListed<model::FMSession>(query, RecordType::session, damage_)) {
            sessions.push_back(std::move(*session));
        }
    }
    readLapLists(sessions);
    return sessions;
}

std::vector<model::FMSession> SessionRepository::sessionsWhere(const SessionCondition& condition,
                                                               std::optional<std::size_t> limit) const {
    SQLite::Statement query(db_, sessionWindowSql(condition));
    const int next = bindSessionCondition(query, condition);
    query.bind(next, sqlLimit(limit));
    std::vector<model::FMSession> sessions;
    while (query.executeStep()) {
        if (auto session = readListed<model::FMSession>(query, RecordType::session, damage_)) {
            sessions.push_back(std::move(*session));
        }
    }
    readLapLists(sessions);
    return sessions;
}

std::size_t SessionRepository::countSessionsWhere(const SessionCondition& condition) const {
    SQLite::Statement query(db_, sessionCountSql(condition));
    bindSessionCondition(query, condition);
    query.executeStep();
    return static_cast<std::size_t>(query.getColumn(0).getInt64());
}

std::optional<model::FMSession> SessionRepository::lastCreatedSession() const {
    SQLite::Statement query(db_, "SELECT " + SessionTable::columnList() +
                                     " FROM \"FMSession\" ORDER BY \"row_id\" DESC LIMIT 1");
    if (!query.executeStep()) {
        return std::nullopt;
    }
    auto session = readRecord<model::FMSession>(query, RecordType::session, damage_);
    session.laps = lapIdsOf(session.id);
    return session;
}

std::optional<std::uint64_t>
SessionRepository::recordedBytesOfSession(const model::ObjectId& sessionId) const {
    SQLite::Statement exists(db_, "SELECT 1 FROM \"FMSession\" WHERE \"_id\" = ?");
    bindId(exists, 1, sessionId);
    if (!exists.executeStep()) {
        return std::nullopt;
    }
    // DISTINCT: a lap listed twice is stored once.
    SQLite::Statement laps(db_,
                           "SELECT l.\"data\" FROM \"FMLap\" l WHERE l.\"_id\" IN (SELECT \"lap_id\" FROM " +
                               sqlName(kSessionLapsTable) + " WHERE \"session_id\" = ?)");
    bindId(laps, 1, sessionId);
    std::uint64_t total = 0;
    while (laps.executeStep()) {
        total += packetBytes(detail::blobAt(laps, 0));
    }
    return total;
}

void SessionRepository::readLapLists(std::vector<model::FMSession>& sessions) const {
    if (sessions.empty()) {
        return;
    }

    // A short page looks its lists up session by session; a long one reads
    // the whole link table once, which costs less than thousands of lookups.
    constexpr std::size_t kLookupsUpTo = 256;
    if (sessions.size() <= kLookupsUpTo) {
        SQLite::Statement lookup(db_, "SELECT \"lap_id\" FROM " + sqlName(kSessionLapsTable) +
                                          " WHERE \"session_id\" = ? ORDER BY \"position\"");
        for (auto& session : sessions) {
            bindId(lookup, 1, session.id);
            session.laps = idsFrom(lookup);
            lookup.reset();
        }
        return;
    }
    // Both sides in id order, so one merging walk matches them.
    std::vector<std::pair<model::ObjectId, std::size_t>> byId;
    byId.reserve(sessions.size());
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        byId.emplace_back(sessions[i].id, i);
    }
    std::sort(byId.begin(), byId.end());
    SQLite::Statement links(db_, "SELECT \"session_id\", \"lap_id\" FROM " + sqlName(kSessionLapsTable) +
                                     " ORDER BY \"session_id\", \"position\"");
    // The rows of one session arrive together; each list is given its ids
    // at once rather than grown one by one.
    auto next = byId.begin();
    std::vector<model::ObjectId> run;
    const auto flush = [&] {
        if (!run.empty()) {
            sessions[next->second].laps.assign(run.begin(), run.end());
            run.clear();
        }
    };
    while (next != byId.end() && links.executeStep()) {
        const auto sessionId = objectIdAt(links, 0);
        if (sessionId != next->first) {
            flush();
            while (next != byId.end() && next->first < sessionId) {
                ++next;
            }
        }
        if (next != byId.end() && next->first == sessionId) {
            run.push_back(objectIdAt(links, 1));
        }
    }
    if (next != byId.end()) {
        flush();
    }
}

std::vector<model::ObjectId> SessionRepository::sessionsNamed(std::string_view text) const {
    const std::string match = sessionNameQuery(text);
    if (match.empty()) {
        return {};
    }
    SQLite::Statement query(db_, "SELECT s.\"_id\" FROM " + sqlName(kSessionNameIndex) +
                                     " f JOIN \"FMSession\" s ON "
                                     "s.\"row_id\" = f.rowid WHERE " +
                                     sqlName(kSessionNameIndex) +
                                     " MATCH ? ORDER BY s.\"date\" DESC, s.\"row_id\" DESC");
    query.bind(1, match);
    return idsFrom(query);
}

std::size_t SessionRepository::sessionCount() const {
    return static_cast<std::size_t>(db_.execAndGet("SELECT count(*) FROM \"FMSession\"").getInt64());
}

bool SessionRepository::removeSession(const model::ObjectId& id, ChangeSet& changes) {
    SQLite::Statement linked(db_, "SELECT \"_id\" FROM \"FMLap\" WHERE \"session\" = ?");
    bindId(linked, 1, id);
    const auto laps = idsFrom(linked);
    if (!SessionTable::remove(db_, id)) {
        return false;
    }
    // The foreign key's ON DELETE SET NULL has cleared these laps' links and
    // its cascade has emptied the session's list.
    for (const auto& lapId : laps) {
        changes.add(RecordType::lap, lapId, ChangeKind::modified);
    }
    changes.add(RecordType::session, id, ChangeKind::deleted);
    return true;
}

bool SessionRepository::removeLap(const model::ObjectId& id, ChangeSet& changes) {
    SQLite::Statement listing(db_, "SELECT DISTINCT \"session_id\" FROM " + sqlName(kSessionLapsTable) +
                                       " WHERE \"lap_id\" = ?");
    bindId(listing, 1, id);
    const auto sessions = idsFrom(listing);
    if (!LapTable::remove(db_, id)) {
        return false;
    }
    for (const auto& sessionId : sessions) {
        changes.add(RecordType::session, sessionId, ChangeKind::modified);
    }
    changes.add(RecordType::lap, id, ChangeKind::deleted);
    return true;
}

} // namespace halvex::store
