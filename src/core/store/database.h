#pragma once

// The embedded database: one SQLite connection on one file, with the schema
// of schema.h. The main window, the lap writer worker and the overlay each
// open their own Database on the same file; the file is in WAL mode, so
// readers never wait for the writer, and a busy timeout lets writers queue.
//
// A Database is used by one thread at a time, and so are the statements it
// keeps compiled for its frequent reads and writes (statement_cache.h), which
// belong to its connection. Every write runs inside write(): one transaction
// that commits when the body returns and rolls back when it throws; after the
// commit the file's observers in this process hear which records changed
// (change_hub.h).
//
// Transfer and backup files (".hxb") are database files of the same schema.
// They are only read, so they open read-only (Access::readOnly): nothing in
// them is changed, and a backup on read-only media opens. A transfer file,
// which comes from anyone, is read with bounds on its laps' packets.
//
// A file that is refused (a newer schema version, an upgrade that fails, a
// file that is not a database) is left byte for byte as it was: its schema
// version is read on a read-only connection first, and the file is switched
// to WAL only once its schema is current.
//
// A row that cannot be decoded is passed over by the session listings and
// reported; a view of that record fails with DamagedRecordError
// (damaged_records.h).

#include "model/crash_reporter.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "model/shift_profile.h"
#include "model/udp_target.h"
#include "store/blob_codec.h"
#include "store/change_hub.h"
#include "store/change_set.h"
#include "store/damaged_records.h"
#include "store/session_condition.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace SQLite {
class Database;
}

namespace halvex::store {

class StatementCache;
class Writer;

enum class Access {
    readWrite,
    // The file is opened without write access and never changed: nothing is
    // upgraded or created, and writes are refused. It must exist, be of this
    // schema version and hold the tables of the handle's record types.
    readOnly,
};

struct OpenOptions {
    // The record types whose tables this handle needs; the overlay asks for
    // shift profiles alone, transfer files for sessions and laps.
    std::vector<RecordType> recordTypes{RecordType::session, RecordType::lap, RecordType::shiftProfile,
                                        RecordType::udpTarget};
    // How long a write waits for another connection's write to finish.
    std::chrono::milliseconds busyTimeout{5000};
    Access access = Access::readWrite;
    // Read-only only, for transfer files: a file that leaves the schema
    // version at 0 is read as this schema when the tables of the handle's
    // record types (and the session-lap link table) have exactly this
    // schema's columns. Never for backups, which must carry the version.
    bool acceptUnversioned = false;
    // Laps read with their packets beyond these bounds fail with
    // PacketLimitError (store_error.h); none: no bound.
    std::optional<PacketLimits> packetLimits{};
};

struct SessionPage {
    std::size_t offset = 0;
    std::optional<std::size_t> limit; // none: to the end
};

// Whether laps are read with their packets, with an empty packet list for
// the callers that need only a lap's figures and links, or with their first
// packet alone (none for a lap without packets) for the callers that look at
// how each lap began: the rest of the packets is neither read nor checked.
// A lap read without all its packets is written back with
// putKeepingPackets(), never put().
enum class Packets { read, skip, first };

// Whether a session is read with its `laps` list, or without it (left empty)
// for a caller that needs only the session's own fields.
enum class LapList { read, skip };

class Database {
public:
    static constexpr std::string_view kFileName = "halvex.sqlite";

    // Opens or creates the file and brings it to the current schema (read-only:
    // opens the file as it is). Damaged rows go to `reporter` (required).
    // Throws StoreError for a file of a newer schema (read-only: of another
    // schema, or without a table the handle needs), SQLite::Exception when
    // SQLite cannot open or upgrade it; the file is then left as it was.
    Database(const std::filesystem::path& file, std::shared_ptr<model::CrashReporter> reporter,
             OpenOptions options = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::filesystem::path& file() const { return file_; }
    int schemaVersion() const;
    // SQLite's data version of this connection: it moves when another
    // connection has committed a change to the file since the last call.
    std::int64_t dataVersion() const;
    bool readOnly() const { return readOnly_; }
    const std::shared_ptr<model::CrashReporter>& reporter() const { return damage_.reporter(); }

    // Runs `body` in one write transaction. Observers hear the changes after
    // the commit, on this thread; nothing is heard of a write that failed.
    // Throws StoreError on a read-only handle.
    void write(const std::function<void(Writer&)>& body);

    // Reads. Each sees one consistent state of the file. Called inside write(),
    // they see the write's own changes. The views of one record and of a
    // session's laps throw DamagedRecordError for a row that cannot be
    // decoded; the listings of sessions leave such a row out.
    std::optional<model::FMSession> session(const model::ObjectId& id, LapList laps = LapList::read) const;
    // The lap with its session link resolved (the link carries the session).
    std::optional<model::FMLap> lap(const model::ObjectId& id, Packets packets = Packets::read) const;
    // The first packet of the lap `id` alone, through incremental BLOB I/O:
    // the lap's row is not decoded and the rest of its packets is neither
    // read nor checked. None for an unknown lap and for a lap without
    // packets; throws DamagedRecordError when the BLOB ends inside its first
    // length or packet.
    std::optional<std::vector<std::uint8_t>> firstPacketOfLap(const model::ObjectId& id) const;
    // The laps of the session's `laps` list, in list order.
    std::vector<model::FMLap> lapsOfSession(const model::ObjectId& sessionId,
                                            Packets packets = Packets::read) const;
    // Newest first; sessions of the same date in reverse order of creation.
    std::vector<model::FMSession> sessionsByDate(SessionPage page = {}) const;
    // The first `limit` sessions that match, in the order of sessionsByDate.
    std::vector<model::FMSession> sessionsWhere(const SessionCondition& condition,
                                                std::optional<std::size_t> limit) const;
    std::size_t countSessionsWhere(const SessionCondition& condition) const;
    // The session stored last (by order of creation), if any.
    std::optional<model::FMSession> lastCreatedSession() const;
    // The bytes of every packet of the session's laps, added up; none when
    // there is no such session.
    std::optional<std::uint64_t> recordedBytesOfSession(const model::ObjectId& sessionId) const;
    // Ids of the sessions whose name holds every word of `text` (whole words,
    // letter case and accents ignored), newest first. Text that holds no word
    // matches nothing.
    std::vector<model::ObjectId> sessionsNamed(std::string_view text) const;
    std::size_t sessionCount() const;

    std::optional<model::ShiftProfile> shiftProfile(const model::ObjectId& id) const;
    std::vector<model::ShiftProfile> shiftProfiles() const; // in order of creation
    std::optional<model::UdpTarget> udpTarget(const model::ObjectId& id) const;
    std::vector<model::UdpTarget> udpTargets() const; // in order of creation

    // Observers of every committed write to this file in this process.
    Subscription observe(ChangeHub::Observer observer);
    // One record's stream: modified or deleted.
    Subscription observeRecord(RecordType type, const model::ObjectId& id,
                               std::function<void(ChangeKind)> observer);

    // The connection, for the store's own queries and repairs. Values go in
    // as bound parameters only.
    SQLite::Database& connection() const { return *db_; }

private:
    friend class Writer;

    std::filesystem::path file_;
    bool readOnly_ = false;
    std::optional<PacketLimits> packetLimits_;
    // Noted by reads, which are const: the handle's memory of what it reported.
    mutable DamageLog damage_;
    std::unique_ptr<SQLite::Database> db_;
    // The connection's kept statements, used by its reads, which are const;
    // after db_, so they are finalized before the connection closes.
    std::unique_ptr<StatementCache> statements_;
    std::shared_ptr<ChangeHub> hub_;
    bool writing_ = false;
};

// The write side of one transaction; valid only inside Database::write().
class Writer {
public:
    // Adds the record or replaces the stored one with the same id. A session
    // replaces its whole `laps` list; a lap's `session` link is stored by id
    // (the session must exist when the write commits). Laps and their session
    // may be put in either order within one write.
    void put(const model::FMSession& session);
    void put(const model::FMLap& lap);
    // Writes every property of the session but its `laps`, which stay as
    // stored (none for a session not stored before).
    void putKeepingLaps(const model::FMSession& session);
    // The lap with its packets given in their stored BLOB form
    // (blob_codec.h), bound as they are: the packets go from the caller's
    // buffer into the row, which is written once. The lap's own `data` is
    // not looked at.
    void put(const model::FMLap& lap, std::span<const std::uint8_t> packetBlob);
    // Writes every property of a stored lap but its packets, which stay as
    // stored: edits that renumber, relink or stamp laps leave the large packet
    // column alone. False when the lap is not stored.
    bool putKeepingPackets(const model::FMLap& lap);
    // Adds the lap at the end of the session's `laps` with one new link, the
    // links already stored left as they are, so that a lap costs the same
    // whatever the length of its session's list; a lap the list holds
    // already stays where it is. Gives the list's length afterwards. Callers
    // that reorder or shorten a list put() the session instead.
    std::size_t appendLap(const model::ObjectId& sessionId, const model::ObjectId& lapId);
    void put(const model::ShiftProfile& profile);
    void put(const model::UdpTarget& target);

    // Deletes the record, not the records it links to: deleting a session
    // clears the `session` link of its laps, deleting a lap takes it out of
    // every session's `laps`; both count as changes of those records. False
    // when there was no such record.
    bool remove(RecordType type, const model::ObjectId& id);

    // For the store's own statements on the write's connection: tell the
    // observers what they changed.
    SQLite::Database& connection() { return *database_.db_; }
    void markChanged(RecordType type, const model::ObjectId& id, ChangeKind kind = ChangeKind::modified) {
        changes_.add(type, id, kind);
    }

    const ChangeSet& changes() const { return changes_; }

private:
    friend class Database;
    explicit Writer(Database& database)
        : database_(database) {}

    Database& database_;
    ChangeSet changes_;
};

} // namespace halvex::store
