#pragma once

// The file side of backups, for any thread (the backups' worker mostly): the
// backup folder and its names, the listing, the compacted copy of the
// database (SQLite's VACUUM INTO on a read-only connection of its own, never
// a byte copy of a live WAL file), a backup written whole under a temporary
// name, checked and then put in place of the old one in one step, the
// deletion of a database file with its companions, the plain file copy of an
// export, and the copy of a backup into the live database file with SQLite's
// online backup API.

#include "library/backup_verification.h"
#include "model/byte_stream.h"
#include "model/crash_reporter.h"
#include "model/value_types.h"
#include "store/database.h"
#include "store/file_ops.h"
#include "store/folder_provider.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::library {

inline constexpr std::string_view kBackupExtension = ".hxb";
// A backup being written: the temporary name it is put in place from.
inline constexpr std::string_view kBackupWriteSuffix = ".tmp";
inline constexpr std::string_view kManualBackupPrefix = "Halvex_Backup_";
// A picked file that came only as a stream, copied for the restore.
inline constexpr std::string_view kRestoreCopyPrefix = "temp_restore_";

// A file that is no backup this program may restore, with the reason in
// English ("Backup file is empty", "no table ShiftProfile (not a full
// backup)"): a refusal of the user's choice, not a fault of the program.
class BackupRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folder "Halvex Backups" of the documents folder; throws
// std::runtime_error when the platform names no documents folder.
std::filesystem::path backupFolderOf(const store::FolderProvider& folders);

// The local time as "yyyyMMdd_HHmmss", the stamp of the files the user
// keeps (backups, transfer files).
std::string localFileStamp(std::chrono::system_clock::time_point now);

// "Halvex_Backup_" + the local time as "yyyyMMdd_HHmmss" + ".hxb".
std::string manualBackupFileName(std::chrono::system_clock::time_point now);

// Every file under `folder`, its sub-folders included, whose name ends with
// ".hxb" (letter case as written), newest first by modification time; links
// are not followed. Throws store::FileOpError when a folder cannot be listed.
std::vector<model::Backup> listBackupFiles(store::FileOps& files, const std::filesystem::path& folder);

// The compacted copy of the database file `source` at `target`, made on a
// read-only connection of its own beside the other connections on the file:
// a consistent state of the file, whatever the others write meanwhile.
// Anything at `target` is removed first. Throws the copy's error.
void writeDatabaseCopy(store::FileOps& files, const std::filesystem::path& source,
                       const std::filesystem::path& target, std::shared_ptr<model::CrashReporter> reporter);

// A backup of `source` at `target`: the copy is written to `target` + ".tmp",
// checked (backup_verification.h) and put in place of `target` in one step,
// so that an interrupted or failed write leaves the previous file at
// `target` as it was. The temporary file does not outlive a failure.
void writeVerifiedBackup(store::FileOps& files, const std::filesystem::path& source,
                         const std::filesystem::path& target, std::shared_ptr<model::CrashReporter> reporter);

// Deletes the database file at `path` with its companions ("-wal", "-shm",
// "-journal"), each when it exists; failures are ignored. Never throws.
void safeDeleteDatabaseAt(store::FileOps& files, const std::filesystem::path& path) noexcept;

// Copies the file `from` to `to` (replaced when it exists), 4 MiB at a time.
// Throws the copy's error; `to` may then hold part of the file.
void streamCopyFile(store::FileOps& files, const std::filesystem::path& from,
                    const std::filesystem::path& to);

// Writes what the stream gives to `target` (created or truncated),
// kCopyChunkBytes at a time, and flushes it; the number of bytes written.
// With `maxBytes`, stops as soon as more than that have come: the answer is
// then above `maxBytes` and `target` holds part of the stream. Throws
// std::runtime_error when `target` cannot be written, and what the stream
// throws.
std::uint64_t copyStreamToFile(model::ByteStream& stream, const std::filesystem::path& target,
                               std::optional<std::uint64_t> maxBytes = std::nullopt);

// Whether an error means a full disk (recording/storage_probe.h, the one
// test of every write path).
bool isNoSpaceLeftError(const std::exception_ptr& error);

struct RestoredDatabase {
    // A new handle on the live file, opened after the copy.
    std::unique_ptr<store::Database> database;
    std::size_t sessions = 0;
    std::uintmax_t backupBytes = 0;
};

// Puts the records of the backup at `backup` into the live database file at
// `live`: the backup is opened read-only and checked, and in the same read
// transaction copied page by page into the live file through a read-write
// connection of its own (SQLite's online backup API), so that every other
// connection on the file sees the restored records at its next read. Either
// the whole backup is in the file afterwards or the file is as it was; no
// file is deleted or renamed. Throws BackupRefused for a file that does not
// check out, the copy's error otherwise.
RestoredDatabase copyBackupIntoDatabase(const std::filesystem::path& backup,
                                        const std::filesystem::path& live,
                                        std::shared_ptr<model::CrashReporter> reporter,
                                        std::chrono::milliseconds busyTimeout = std::chrono::seconds(10));

} // namespace halvex::library
