#pragma once

// Sessions and laps on one connection: their tables, the ordered link table
// of a session's laps, and the name index. Links are resolved on reading: a
// lap read here carries its session. A row that cannot be decoded is noted in
// the handle's damage log: left out of the session listings, a
// DamagedRecordError for the views of one record.
//
// The lap write's and the lap read's statements come from the connection's
// statement cache (statement_cache.h); the rarer queries are compiled where
// they run.

#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "store/blob_codec.h"
#include "store/change_set.h"
#include "store/damaged_records.h"
#include "store/database.h"
#include "store/session_condition.h"
#include "store/statement_cache.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <SQLiteCpp/Database.h>

namespace halvex::store {

class SessionRepository {
public:
    // Laps are read with their packets within `limits` when there are any.
    SessionRepository(SQLite::Database& db, DamageLog& damage, StatementCache& statements,
                      const std::optional<PacketLimits>& limits = std::nullopt)
        : db_(db)
        , damage_(damage)
        , statements_(statements)
        , limits_(limits) {}

    void put(const model::FMSession& session);
    void putKeepingLaps(const model::FMSession& session);
    void put(const model::FMLap& lap);
    void put(const model::FMLap& lap, std::span<const std::uint8_t> packetBlob);
    bool putKeepingPackets(const model::FMLap& lap);
    // Gives the length of the session's list afterwards.
    std::size_t appendLap(const model::ObjectId& sessionId, const model::ObjectId& lapId);

    std::optional<model::FMSession> session(const model::ObjectId& id, LapList laps = LapList::read) const;
    std::optional<model::FMLap> lap(const model::ObjectId& id, Packets packets = Packets::read) const;
    std::optional<std::vector<std::uint8_t>> firstPacketOfLap(const model::ObjectId& id) const;
    std::vector<model::FMLap> lapsOfSession(const model::ObjectId& sessionId,
                                            Packets packets = Packets::read) const;
    std::vector<model::FMSession> sessionsByDate(const SessionPage& page) const;
    std::vector<model::FMSession> sessionsWhere(const SessionCondition& condition,
                                                std::optional<std::size_t> limit) const;
    std::size_t countSessionsWhere(const SessionCondition& condition) const;
    std::optional<model::FMSession> lastCreatedSession() const;
    std::optional<std::uint64_t> recordedBytesOfSession(const model::ObjectId& sessionId) const;
    std::vector<model::ObjectId> sessionsNamed(std::string_view text) const;
    std::size_t sessionCount() const;

    // Delete one record and note in `changes` the records whose links the
    // delete changed. False when there was no such record.
    bool removeSession(const model::ObjectId& id, ChangeSet& changes);
    bool removeLap(const model::ObjectId& id, ChangeSet& changes);

private:
    std::vector<model::ObjectId> lapIdsOf(const model::ObjectId& sessionId) const;
    // Fills every session's `laps` from the link table.
    void readLapLists(std::vector<model::FMSession>& sessions) const;
    // Gives every lap's link the session it names, reading each session once;
    // `known` is one already read.
    void resolveSessions(std::vector<model::FMLap>& laps,
                         std::shared_ptr<const model::FMSession> known = nullptr) const;

    SQLite::Database& db_;
    DamageLog& damage_;
    StatementCache& statements_;
    std::optional<PacketLimits> limits_;
};

// The FTS5 query that matches every word of `text` literally: each
// white-space separated word becomes a quoted string, so no character of the
// user's text can act as query syntax. Empty when `text` holds no word.
std::string sessionNameQuery(std::string_view text);

} // namespace halvex::store
