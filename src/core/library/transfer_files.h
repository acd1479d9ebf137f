#pragma once

// The file side of transfer files, for the transfers' worker: a transfer
// file carries one recorded session with its laps (those with packets), or
// one lap with its session, from one installation to another. It is a small
// database file of the main schema (sessions, laps and their link table, at
// the main database's schema version) with the extension ".hxb", like the
// backups.
//
// A build reads the stored records one lap at a time through a connection of
// its own, writes them to a temporary database, and hands back the compacted
// copy of it as a file (never its bytes): both lie in the private folder the
// caller gives. An import copies the picked file into that folder, refusing a
// file above the size limit, opens the copy read-only with `trusted_schema`
// off and checks it with the backups' file check (backup_verification.h) for
// the tables it is read from; it then merges it into the main database
// (store::mergeTransferRecords) in one write transaction on a read-write
// connection of its own, never attached to the copy, with bounds on its laps'
// packets. A stop asked for meanwhile (the caller's `checkCancelled`) rolls
// the merge back; nothing of the file is stored then.

#include "library/backups.h"
#include "model/crash_reporter.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "store/database.h"
#include "store/file_ops.h"
#include "store/record_merge.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace halvex::library {

inline constexpr std::string_view kTransferExtension = kBackupExtension;
inline constexpr std::string_view kTransferMimeType = "application/octet-stream";

// What an import takes of a file from outside; anything beyond refuses the
// whole file.
struct TransferLimits {
    std::uint64_t maxFileBytes = std::uint64_t{512} * 1024 * 1024;
    store::PacketLimits packets{.maxPackets = 200'000, .maxPacketBytes = 4'096};
};

// A file that is no transfer file this program takes (not a database, not of
// this schema, refused by the file check, beyond a limit), with the reason in
// English: the user's choice refused, not a fault of the program.
class TransferRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The work was stopped (the store closed, a restore began, the caller went).
class TransferCancelled : public std::runtime_error {
public:
    TransferCancelled()
        : std::runtime_error("the transfer was stopped") {}
};

// A name part made safe for a file name on every platform: \ / : * ? " < > |
// become "_", each run of white space one "_", other control characters
// are dropped; trailing dots go; the text stops at 100 characters (never
// inside a UTF-8 sequence); a Windows device name (CON, PRN, AUX, NUL,
// COM1-9, LPT1-9 in any letter case, alone or before a dot) gets a "_" in
// front; an empty result becomes "halvex".
std::string sanitizeTransferFileName(std::string_view text);

// base + "_" + local "yyyyMMdd_HHmmss" + ".hxb"; base: the session's name
// trimmed, or "session_" + the first 8 hex digits of its id when blank.
std::string sessionTransferFileName(const model::FMSession& session,
                                    std::chrono::system_clock::time_point now);
// base + "_lap_" + lap number + "_" + stamp + ".hxb"; base: the name of the
// lap's session trimmed (null: none), or "lap_" + the first 8 hex digits of
// the lap's id when blank.
std::string lapTransferFileName(const model::FMLap& lap, const model::FMSession* session,
                                std::chrono::system_clock::time_point now);

// A file the user picked may be a transfer file: its name ends in ".hxb" in
// any letter case.
bool hasTransferFileName(std::string_view name);

// The lap as a transfer file holds it, linked to `copy` (the session copy it
// belongs to): ids, owner, times and every figure as they are, the packets
// in a buffer of its own, its game the game of its own session and its lap
// type as names.
model::FMLap cloneLapForTransfer(const model::FMLap& lap, const model::FMSession& copy);

// Where a build writes, and what it tells on the way.
struct TransferBuild {
    std::filesystem::path temporaryDatabase; // made and removed by the build
    std::filesystem::path copy;              // the result
    store::FileOps& files;
    std::shared_ptr<model::CrashReporter> reporter; // required
    // Laps written so far of all; on the building thread.
    std::function<void(std::size_t done, std::size_t total)> progress{};
    // Throws (TransferCancelled) to stop the build.
    std::function<void()> checkCancelled{};
};

// The session transfer file of `session` (as stored in `source`), its laps
// with packets in list order: `build.copy`, or none (no file touched) when no
// lap has packets. The temporary database is removed
// whatever happens, and the copy too when the build fails.
std::optional<std::filesystem::path> createSessionTransferFile(const store::Database& source,
                                                               const model::FMSession& session,
                                                               const TransferBuild& build);
// The lap transfer file of `lap` (read again from `source` with its packets)
// and its session: none when the lap has no packets or no session.
std::optional<std::filesystem::path> createSingleLapTransferFileFallback(const store::Database& source,
                                                                         const model::FMLap& lap,
                                                                         const TransferBuild& build);

// Copies the picked file to `target`: from its path when a file with bytes is
// there, else from its read stream. The bytes copied; 0 when nothing could be
// read. Throws TransferRefused for a file above `maxBytes` (copying stops
// there), and the copy's errors.
std::uint64_t copyPickedTransferFile(store::FileOps& files, const PickedBackupFile& picked,
                                     const std::filesystem::path& target, std::uint64_t maxBytes);

struct TransferImport {
    std::filesystem::path copy;                     // the picked file's copy, in the private folder
    std::filesystem::path database;                 // the main database file
    std::string userId;                             // the signed-in user's
    std::shared_ptr<model::CrashReporter> reporter; // required
    TransferLimits limits{};
    std::chrono::milliseconds busyTimeout{10'000};
    std::function<void(std::size_t done, std::size_t total)> progress{};
    std::function<void()> checkCancelled{};
};

// Checks the copy and merges it into the main database in one write
// transaction; the session best sectors of a lap that moved are computed
// again. Throws TransferRefused for a file refused, TransferCancelled when
// stopped, and the merge's errors; the main database is then unchanged.
// The copy is left for the caller to remove.
store::TransferMergeCounts importTransferFile(const TransferImport& import);

} // namespace halvex::library
