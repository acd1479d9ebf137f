/*
 * Writes, lists and restores database backups. A backup is made under a temporary name, flushed,
 * verified and only then moved over the target, so the order of those steps is what protects the
 * previous file. A restore goes the other way: it verifies the chosen file and copies its pages
 * into the live database within one read transaction, then opens a new handle on the result.
 * Failures travel as exceptions, except in cleanup, where they are swallowed so that they cannot
 * hide the first error.
 */
#include "library/backup_files.h"

#include "library/stale_backup_cleanup.h"
#include "recording/storage_probe.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <utility>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

namespace halvex::library {

namespace fs = std::filesystem;

namespace {

// The size test must come first: for a text of 1 character and an end of 4, the subtraction would
// wrap round and substr would throw.
bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Goes down into sub-folders and appends to the one list, in listing order; the caller sorts.
// Entries that are neither folder nor file are passed over.
void collectBackups(store::FileOps& files, const fs::path& folder, std::vector<model::Backup>& found) {
    for (const auto& entry : files.list(folder)) {
        if (entry.kind == store::FileKind::folder) {
            collectBackups(files, entry.path, found);
        } else if (entry.kind == store::FileKind::file && endsWith(entry.path.string(), kBackupExtension)) {
            const auto status = files.status(entry.path);
            found.push_back(model::Backup::forFile(entry.path.string(), status.modified,
                                                   static_cast<std::int64_t>(status.size)));
        }
    }
}

// Runs `step`, ignoring its failure.
template <typename Step>
void ignoringFailure(Step&& step) noexcept {
    try {
        step();
    } catch (...) {
    }
}

// The read transaction the check and the copy share; ended when it goes.
class ReadTransaction {
public:
    explicit ReadTransaction(SQLite::Database& db)
        : db_(db) {
        db_.exec("BEGIN DEFERRED");
        // The transaction takes its snapshot at its first read.
        db_.execAndGet("SELECT count(*) FROM sqlite_schema");
    }
    ~ReadTransaction() {
        // A destructor that throws while another error unwinds would end the program. Nothing was
        // written, so a failed COMMIT loses no data.
        ignoringFailure([this] { db_.exec("COMMIT"); });
    }
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    SQLite::Database& db_;
};

// The online backup of `source` into `destination` in one step: one write
// transaction on the destination, rolled back by SQLite when it fails.
void copyPages(SQLite::Database& source, SQLite::Database& destination) {
    // The destination comes first in this call, and it is the destination's handle that carries
    // the error when no backup object is made.
    sqlite3_backup* backup = sqlite3_backup_init(destination.getHandle(), "main", source.getHandle(), "main");
    if (backup == nullptr) {
        throw SQLite::Exception(destination.getHandle(), sqlite3_errcode(destination.getHandle()));
    }
    // A count of -1 copies all the pages in this single call, so there is no loop to resume and a
    // busy or locked result counts as a failure.
    const int stepped = sqlite3_backup_step(backup, -1);
    // Called before either result is looked at, so that no throw below can leak the backup object.
    // Finishing also rolls back an incomplete copy.
    const int finished = sqlite3_backup_finish(backup);
    // Tested apart from the result of finishing, which does not report a step that ended busy or
    // locked.
    if (stepped != SQLITE_DONE) {
        throw SQLite::Exception(std::string("the backup could not be copied into the database: ") +
                                    sqlite3_errstr(stepped),
                                stepped);
    }
    if (finished != SQLITE_OK) {
        throw SQLite::Exception(destination.getHandle(), finished);
    }
}

} // namespace

fs::path backupFolderOf(const store::FolderProvider& folders) {
    const auto documents = folders.documents();
    if (!documents) {
        throw std::runtime_error("the platform names no documents folder for the backups");
    }
    return *documents / kBackupFolderName;
}

std::string localFileStamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
#ifdef _WIN32
    // Both variants fill the caller's own structure instead of a shared static one, which matters
    // off the main thread. Their arguments are in opposite order.
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    std::ostringstream stamp;
    // Fixed widths with the year first make the stamps sort as text in time order; 9:07:02 becomes
    // "090702". Two calls within the same second give the same stamp.
    stamp << std::put_time(&local, "%Y%m%d_%H%M%S");
    return stamp.str();
}

std::string manualBackupFileName(std::chrono::system_clock::time_point now) {
    return std::string(kManualBackupPrefix) + localFileStamp(now) + std::string(kBackupExtension);
}

std::vector<model::Backup> listBackupFiles(store::FileOps& files, const fs::path& folder) {
    std::vector<model::Backup> found;
    collectBackups(files, folder, found);
    // Stable, so backups with equal times keep the order in which they were listed.
    std::stable_sort(found.begin(), found.end(),
                     [](const model::Backup& a, const model::Backup& b) { return a.date > b.date; });
    return found;
}

void safeDeleteDatabaseAt(store::FileOps& files, const fs::path& path) noexcept {
    for (const char* companion : {"", "-wal", "-shm", "-journal"}) {
        // Each file has its own guard, so one that cannot be removed does not keep the others. The
        // empty suffix is the database file itself.
        ignoringFailure([&] {
            const fs::path file = path.string() + companion;
            if (files.status(file).kind != store::FileKind::none) {
                files.remove(file);
            }
        });
    }
}

void writeDatabaseCopy(store::FileOps& files, const fs::path& source, const fs::path& target,
                       std::shared_ptr<model::CrashReporter> reporter) {
    // VACUUM INTO refuses a target that already has content, such as the rest of an interrupted
    // write.
    safeDeleteDatabaseAt(files, target);
    const store::Database database(source, std::move(reporter),
                                   store::OpenOptions{.access = store::Access::readOnly});
    SQLite::Statement vacuum(database.connection(), "VACUUM INTO ?");
    // Bound as a parameter, so a quote in the path needs no escaping.
    vacuum.bind(1, target.string());
    vacuum.exec();
}

void writeVerifiedBackup(store::FileOps& files, const fs::path& source, const fs::path& target,
                         std::shared_ptr<model::CrashReporter> reporter) {
    // In the same folder as the target, so that putting it in place is a rename within one volume.
    const fs::path temporary = target.string() + std::string(kBackupWriteSuffix);
    try {
        writeDatabaseCopy(files, source, temporary, reporter);
        // SQLite writes the copy without flushing it.
        files.syncFile(temporary);
        // The check has closed its connection by the time it returns, so the file is not held open
        // when it is moved below. This is the reporter's last use, hence the move.
        const auto verdict = verifyBackup(temporary, std::move(reporter));
        if (!verdict.usable) {
            throw std::runtime_error("the backup written to " + temporary.string() +
                                     " does not check out: " + verdict.reason);
        }
        files.replace(temporary, target);
    } catch (...) {
        // The target has not been touched unless the replacement went through; only the temporary
        // file and its companions are cleared before the error goes on.
        safeDeleteDatabaseAt(files, temporary);
        throw;
    }
    // The rename is done; a folder that cannot be flushed loses nothing now.
    ignoringFailure([&] { files.syncFolder(target.parent_path()); });
}

void streamCopyFile(store::FileOps& files, const fs::path& from, const fs::path& to) {
    // The old file is gone before the copy starts, so a failed copy does not bring it back.
    if (files.status(to).kind != store::FileKind::none) {
        files.remove(to);
    }
    files.copyFile(from, to);
}

std::uint64_t copyStreamToFile(model::ByteStream& stream, const fs::path& target,
                               std::optional<std::uint64_t> maxBytes) {
    std::vector<char> chunk(store::kCopyChunkBytes);
    std::uint64_t written = 0;
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) {
        throw std::runtime_error("the picked file cannot be copied to " + target.string());
    }
    for (;;) {
        const std::size_t got = stream.read(chunk.data(), chunk.size());
        if (got == 0) {
            break;
        }
        out.write(chunk.data(), static_cast<std::streamsize>(got));
        if (!out) {
            throw std::runtime_error("the picked file could not be written to " + target.string());
        }
        written += got;
        // Tested after the write, so the excess is part of the count: with a limit of 10 and reads
        // of 4 it stops at 12 and returns 12. A stream of exactly the limit is read to its end.
        if (maxBytes && written > *maxBytes) {
            break;
        }
    }
    // Buffered bytes may fail to reach the file only here; left to the destructor, that failure
    // would go unseen.
    out.flush();
    if (!out) {
        throw std::runtime_error("the picked file could not be written to " + target.string());
    }
    return written;
}

bool isNoSpaceLeftError(const std::exception_ptr& error) {
    return recording::isOutOfSpaceError(error);
}

RestoredDatabase copyBackupIntoDatabase(const fs::path& backup, const fs::path& live,
                                        std::shared_ptr<model::CrashReporter> reporter,
                                        std::chrono::milliseconds busyTimeout) {
    std::error_code error;
    if (!fs::is_regular_file(backup, error)) {
        throw BackupRefused("Backup file does not exist");
    }
    const auto bytes = fs::file_size(backup, error);
    if (error || bytes == 0) {
        throw BackupRefused("Backup file is empty");
    }
    std::unique_ptr<store::Database> source;
    try {
        // A file that cannot be opened as a database is the user's wrong choice, so the error is
        // turned into a refusal.
        source = std::make_unique<store::Database>(backup, reporter,
                                                   store::OpenOptions{.access = store::Access::readOnly});
    } catch (const std::exception& refused) {
        throw BackupRefused(refused.what());
    }
    RestoredDatabase restored;
    restored.backupBytes = bytes;
    {
        // What was checked is what is copied: one connection, one snapshot.
        const ReadTransaction snapshot(source->connection());
        const auto verdict = verifyOpenBackup(*source);
        if (!verdict.usable) {
            throw BackupRefused(verdict.reason);
        }
        // Without the create flag, a missing live file is an error instead of a new empty
        // database. The connection needs no mutex because only this thread uses it.
        SQLite::Database destination(live.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
        destination.setBusyTimeout(static_cast<int>(busyTimeout.count()));
        copyPages(source->connection(), destination);
    }
    // The block above has already ended the read transaction, which refers to this connection, so
    // the backup can be closed now.
    source.reset();
    store::OpenOptions options;
    options.busyTimeout = busyTimeout;
    restored.database = std::make_unique<store::Database>(live, std::move(reporter), options);
    restored.sessions = restored.database->sessionCount();
    return restored;
}

} // namespace halvex::library
