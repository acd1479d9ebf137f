#pragma once

// The backups of the user's database and their restore, the real backup
// neighbour of the session store services (store_neighbours.h):
//
//  - the automatic backup, "Halvex_Auto_Backup.hxb" in the backup folder,
//    written 5 s after the first change since the last one was written
//    (scheduleAutoBackup; while the setting "autoBackup" is on), or at once
//    (forceAutoBackup, whatever the setting). A change that arrives while the
//    backup is being written arms the timer again when the write ends, so
//    that it is never left out of the backups for longer than that;
//  - manual backups, "Halvex_Backup_" + local "yyyyMMdd_HHmmss" + ".hxb";
//  - the list of every backup file, newest first, and a backup's export to a
//    folder;
//  - the full-disk check of every failed write, with the low-storage flag
//    and the no-space message;
//  - the restore of a backup (or of a file the user picked) into the live
//    database.
//
// Every backup is a compacted copy of the database written under a ".tmp"
// name, checked, and put in place of the file it updates in one step
// (backup_files.h): an old backup is never deleted first. The copies run in
// order on one worker of their own (`copier`), so an automatic, a forced and
// a manual backup never write at once, and a restore waits for the copy
// under way; their ends come back on the UI thread (`toUiThread`).
//
// A restore is refused while a recording or a sync runs. It lets go of the
// active shift profile, sets the handle's restoring flag (every other service
// leaves the database alone, no automatic backup starts), waits for the lap
// writer's pending jobs and the copy under way, writes a safety backup of the
// current data (a restore that cannot make one does not go on), checks the
// chosen file and copies it into the live file with SQLite's online backup
// API on the worker. A new handle on the file then becomes the handle, so the
// generation moves on and writes queued for the old records are dropped, and
// the live state is read again: the filtered session count, the sessions
// signal at once, the shift profile the setting names and what the
// application keeps beside the database (RestoreHooks::reloadLiveState).
// Any failure before the copy is in place leaves the old database open and
// usable; a failure while reading the live state again is reported and the
// restore still counts as done.
//
// UI thread only, but for listBackups and reportLowStorageIfNeeded, which any
// thread may call (the start-up open calls them on its worker).

#include "library/backup_files.h"
#include "library/session_store_services.h"
#include "library/store_clock.h"
#include "library/store_neighbours.h"
#include "model/box.h"
#include "model/byte_stream.h"
#include "model/crash_reporter.h"
#include "store/file_ops.h"
#include "store/folder_provider.h"
#include "telemetry/debug_log.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace halvex::library {

inline constexpr std::string_view kAutoBackupSetting = "autoBackup";
inline constexpr std::string_view kSelectedShiftProfileSetting = "selectedShiftProfile";

// A file the user picked to restore from, as the file picker tells it.
struct PickedBackupFile {
    std::string name;               // as the picker names it
    std::filesystem::path path;     // empty when the picker gives none
    std::uint64_t reportedSize = 0; // 0: not told
    // Its read stream (the phone-style UI's pickers give one where there is
    // no path), read on the backups' worker; null: none.
    std::shared_ptr<model::ByteStream> stream{};
};

// Where a restore of a picked file reads from.
enum class PickedSource {
    refused,    // not a backup's name, or nothing to read from
    path,       // the file at the picked path
    streamCopy, // a copy of the read stream, made first
};
// The rule: the name must end with ".hxb" as written (".HXB" is refused); a
// file at the path is taken when it holds bytes and the picker told its size
// right (or not at all); an empty or missing file, or no path, is read from
// the stream when there is one. `onDisk` is the size at the path, none when
// no file is there.
PickedSource choosePickedSource(const PickedBackupFile& picked, std::optional<std::uint64_t> onDisk);

struct RestoreResult {
    bool restored = false;
    // Why not, in English: for the diagnostic line and the user's message
    // ("errorRestoringBackup").
    std::string reason;
    // The backup of the data the restore replaced (or would have).
    std::optional<std::filesystem::path> safetyBackup;
    // The user closed the file picker without a file: nothing to tell.
    bool nothingPicked = false;
};

struct RestoreHooks {
    // A sync with another installation runs; null: never.
    std::function<bool()> syncRunning{};
    // Runs `then` on the UI thread once the lap writer has no job pending (at
    // once when it has none); null: at once.
    std::function<void(std::function<void()> then)> whenLapWriterIdle{};
    // What the application keeps beside the database, read again from the
    // handle once a restore has ended (the forwarding targets, the telemetry
    // listener, the recorder's placeholder session); may throw.
    std::function<void()> reloadLiveState{};
};

// Runs a task: on the backups' worker, or (`toUiThread`) later on the UI
// thread. Null: at once, on the calling thread.
using TaskRunner = std::function<void(std::function<void()> task)>;

struct BackupDependencies {
    StoreClock& clock;
    std::shared_ptr<model::CrashReporter> reporter; // required
    store::FileOps& files;
    const store::FolderProvider& folders;
    model::Box& settings; // "autoBackup", "selectedShiftProfile"
    StoreScreens& screens;
    const RecordingView& recording;
    ShiftProfileSelection& shiftProfiles;
    TaskRunner copier{};
    TaskRunner toUiThread{};
    RestoreHooks restore{};
    telemetry::DebugLog log{};
};

class Backups final : public BackupServices {
public:
    static constexpr std::chrono::seconds kAutoBackupDelay{5};

    // The references must outlive the backups. Throws std::invalid_argument
    // without a reporter.
    explicit Backups(BackupDependencies dependencies);
    ~Backups() override;
    Backups(const Backups&) = delete;
    Backups& operator=(const Backups&) = delete;

    // The services whose database is copied and restored; before any copy.
    void attach(SessionStoreServices& services);
    // The services close: the timer stops, no copy starts, and no answer of
    // a copy under way runs.
    void close();

    // ---- BackupServices ----
    void scheduleAutoBackup() override;
    // Sets the low-storage flag and shows the no-space message when the
    // error means a full disk; nothing otherwise.
    void reportLowStorageIfNeeded(std::exception_ptr error) override;
    // The backup folder is made when missing. Empty on any error (reported).
    std::vector<model::Backup> listBackups() override;

    // The automatic backup now (the update card's, before an update), the
    // setting not consulted; `done(true)` once it is written and checked.
    void forceAutoBackup(std::function<void(bool written)> done);
    // A manual backup; `done(true)` once it is written and checked.
    void createBackup(std::function<void(bool written)> done);
    // Copies the backup's file into `folder` under its own name, replacing a
    // file of that name; `done` with the copy's error, or null.
    void exportBackupTo(const model::Backup& backup, const std::filesystem::path& folder,
                        std::function<void(std::exception_ptr)> done);
    void restoreBackup(const model::Backup& backup, std::function<void(RestoreResult)> done);
    // The restore of a picked file (choosePickedSource); a stream is copied
    // to "temp_restore_<ms>.hxb" in the documents folder first, and that copy
    // is removed afterwards.
    void restoreBackupFromFile(PickedBackupFile picked, std::function<void(RestoreResult)> done);

    bool lowStorage() const { return lowStorage_; }
    // A write of the recorder found the disk full (the flag and the message),
    // and its storage probe found room again (the flag cleared).
    void markLowStorage();
    void clearLowStorage();
    // Told at every change of the flag, on the UI thread.
    void setLowStorageObserver(std::function<void(bool low)> observer) {
        lowStorageObserver_ = std::move(observer);
    }

    // Armed or being written.
    bool autoBackupPending() const { return armed_ || writesUnderWay_ > 0; }
    bool restoring() const { return restoring_; }

    std::filesystem::path backupFolder() const { return backupFolderOf(deps_.folders); }
    std::filesystem::path autoBackupPath() const;

private:
    struct Alive {};

    void startAutoWrite(std::function<void(bool)> done);
    void writeBackup(const std::filesystem::path& target, std::function<void(bool)> done,
                     std::function<void()> afterwards);
    void copyIntoDatabase(std::filesystem::path backup, std::function<void(RestoreResult)> done);
    void finishRestore(RestoreResult result, std::unique_ptr<store::Database> restored,
                       const std::function<void(RestoreResult)>& done);
    void reloadAfterRestore();
    std::optional<std::filesystem::path> databaseFile() const;
    bool autoBackupOn() const;
    void setLowStorage(bool low);
    void showNoStorageSpace();
    void line(const std::string& text) const;
    void report(std::exception_ptr error) const;
    // Runs on the worker and then, unless the backups have gone, `then` on
    // the UI thread with the task's error (null when it succeeded).
    void onWorker(std::function<void()> task, std::function<void(std::exception_ptr)> then);
    void onUiThread(std::function<void()> task);

    BackupDependencies deps_;
    SessionStoreServices* services_ = nullptr;
    std::unique_ptr<StoreTimer> timer_;
    std::shared_ptr<Alive> alive_ = std::make_shared<Alive>();
    std::thread::id uiThread_ = std::this_thread::get_id();
    bool armed_ = false;
    int writesUnderWay_ = 0;
    // A change came in while a backup was being written.
    bool changedDuringWrite_ = false;
    bool restoring_ = false;
    bool closed_ = false;
    bool lowStorage_ = false;
    std::function<void(bool)> lowStorageObserver_;
};

} // namespace halvex::library
