/*
 * Copies the live database out to backup files and back in from them, with the file work in worker
 * tasks and the bookkeeping in answers that run afterwards. Automatic and manual backups meet in
 * writeBackup, which picks the source file and hands a task and its answer to onWorker. A restore
 * passes through restoreBackup, copyIntoDatabase, finishRestore and reloadAfterRestore, and a
 * picked file joins that path through restoreBackupFromFile. The flags armed_, writesUnderWay_,
 * changedDuringWrite_ and restoring_ decide what may start, and they change in the public calls
 * and the answers, not in the worker tasks. attach must come first: without services there is no
 * database file, so backups answer false and restores are refused.
 */
#include "library/backups.h"

#include "library/worker_tasks.h"
#include "model/object_id.h"

#include <cstdio>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace halvex::library {

namespace fs = std::filesystem;

namespace {

// The size test comes first because the subtraction is unsigned: a two-character text against a
// four-character ending would otherwise wrap to a huge position and make substr throw.
bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Counts in units of 1024 * 1024 bytes with two decimals, so 1572864 bytes give "1.50".
std::string megabytes(std::uintmax_t bytes) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << static_cast<double>(bytes) / (1024.0 * 1024.0);
    return text.str();
}

// The read stream of a picked file, written whole to `target`.
void copyFromStream(model::ByteStream& stream, const fs::path& target) {
    // A stream that yields no bytes still may leave a file behind, so it is removed here with its
    // own error ignored. Throwing BackupRefused rather than a plain error makes isRefusal true,
    // which keeps an empty pick out of the crash reports.
    if (copyStreamToFile(stream, target) == 0) {
        std::error_code ignored;
        fs::remove(target, ignored);
        throw BackupRefused("Stream copy resulted in empty file");
    }
}

// Rethrowing is the way to learn the type held by an exception_ptr. The answers use this to tell a
// file that was turned down, which is only told to the caller, from a real failure, which is also
// reported and checked for a full disk. A null pointer must not be passed, so callers test the
// error first.
bool isRefusal(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const BackupRefused&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

// Decides from the name and sizes alone and touches no file. With 4096 bytes on disk, a reported
// size of 0 or 4096 gives path, while 5000 gives refused, even if a stream is there: the stream
// stands in only for an empty or absent file, not for one whose size disagrees.
PickedSource choosePickedSource(const PickedBackupFile& picked, std::optional<std::uint64_t> onDisk) {
    const std::string name = picked.name.empty() ? picked.path.filename().string() : picked.name;
    if (!endsWith(name, kBackupExtension)) {
        return PickedSource::refused;
    }
    if (!picked.path.empty() && onDisk) {
        if (*onDisk >= 1 && (picked.reportedSize == 0 || picked.reportedSize == *onDisk)) {
            return PickedSource::path;
        }
        return *onDisk == 0 && picked.stream ? PickedSource::streamCopy : PickedSource::refused;
    }
    return picked.stream ? PickedSource::streamCopy : PickedSource::refused;
}

// timer_ is made from deps_.clock, so deps_ must stay declared before it. The object must be
// constructed on the UI thread, because uiThread_ takes the id of the constructing thread and
// reportLowStorageIfNeeded compares against it. The reporter is checked once here, and report
// relies on that by using it without a test.
Backups::Backups(BackupDependencies dependencies)
    : deps_(std::move(dependencies))
    , timer_(deps_.clock.createTimer()) {
    if (!deps_.reporter) {
        throw std::invalid_argument("the backups need a crash reporter");
    }
}

// The timer's callback holds a bare this, so it has to be stopped before the members go.
Backups::~Backups() {
    timer_->stop();
}

void Backups::attach(SessionStoreServices& services) {
    services_ = &services;
}

// Closing is final, as nothing sets closed_ back to false. The flag turns away new backups and
// restores, while replacing the token is what silences callbacks already queued, since their
// weak_ptr guards refer to the old one.
void Backups::close() {
    closed_ = true;
    armed_ = false;
    timer_->stop();
    // Answers of copies under way find nobody.
    alive_ = std::make_shared<Alive>();
}

fs::path Backups::autoBackupPath() const {
    return backupFolder() / std::string(model::Backup::kAutomaticFileName);
}

// Gives a path only for an open database that lives in a file. An in-memory database has nothing
// to copy from or restore into, so it is treated like a closed one.
std::optional<fs::path> Backups::databaseFile() const {
    if (services_ == nullptr || !services_->handle().isOpen()) {
        return std::nullopt;
    }
    const auto& file = services_->handle().database().file();
    if (file.empty() || file == ":memory:") {
        return std::nullopt;
    }
    return file;
}

// A missing setting counts as on, and so does one that cannot be read: a settings error is
// reported but does not stop the automatic backups.
bool Backups::autoBackupOn() const {
    try {
        return deps_.settings.getBool(kAutoBackupSetting).value_or(true);
    } catch (...) {
        report(std::current_exception());
        return true;
    }
}

void Backups::line(const std::string& text) const {
    telemetry::writeLine(deps_.log, text);
}

void Backups::report(std::exception_ptr error) const {
    if (error) {
        deps_.reporter->captureException(std::move(error));
    }
}

void Backups::onUiThread(std::function<void()> task) {
    if (deps_.toUiThread) {
        deps_.toUiThread(std::move(task));
    } else {
        task();
    }
}

// The task may run after this object has gone, so it must capture what it needs by value or by
// reference to something that outlives the backups, and not this. The answer may use this, because
// it is dropped once the token has gone.
void Backups::onWorker(std::function<void()> task, std::function<void(std::exception_ptr)> then) {
    // The backups may be gone when the copy ends; then nobody is answered.
    runThenAnswer(deps_.copier, deps_.toUiThread, alive_, std::move(task), std::move(then));
}

// ---- Low storage ----

void Backups::setLowStorage(bool low) {
    // The observer hears of changes only, so repeated full-disk errors do not call it again.
    if (lowStorage_ == low) {
        return;
    }
    lowStorage_ = low;
    if (lowStorageObserver_) {
        lowStorageObserver_(low);
    }
}

void Backups::showNoStorageSpace() {
    try {
        deps_.screens.showNoStorageSpace();
    } catch (...) {
        // A message that cannot be shown changes nothing else.
    }
}

// The message is shown on each call, even when the flag was already set. The flag changes first,
// so an observer has been told before the screen appears.
void Backups::markLowStorage() {
    setLowStorage(true);
    showNoStorageSpace();
}

void Backups::clearLowStorage() {
    setLowStorage(false);
}

void Backups::reportLowStorageIfNeeded(std::exception_ptr error) {
    if (!isNoSpaceLeftError(error)) {
        return;
    }
    if (std::this_thread::get_id() == uiThread_) {
        markLowStorage();
        return;
    }
    // The flag, its observer and the message belong to the UI thread, so a call from elsewhere
    // only queues the work and returns before the flag is set. The weak token is tested when the
    // queued task runs, not when it is queued, so closing in between drops it.
    onUiThread([this, alive = std::weak_ptr<Alive>(alive_)] {
        if (alive.lock()) {
            markLowStorage();
        }
    });
}

// ---- Listing ----

std::vector<model::Backup> Backups::listBackups() {
    try {
        const auto folder = backupFolder();
        deps_.files.createFolders(folder);
        return listBackupFiles(deps_.files, folder);
    } catch (...) {
        report(std::current_exception());
        return {};
    }
}

// ---- Writing ----

void Backups::scheduleAutoBackup() {
    try {
        // An armed timer is left alone rather than started again, so a steady run of changes
        // cannot keep pushing the backup back: changes at 0 s, 3 s and 4 s lead to one write at 5
        // s.
        if (closed_ || restoring_ || !autoBackupOn() || armed_) {
            return;
        }
        if (writesUnderWay_ > 0) {
            // Not in the copy being written: the next one follows its end.
            changedDuringWrite_ = true;
            return;
        }
        armed_ = true;
        timer_->start(kAutoBackupDelay, [this] {
            // Cleared before the write starts, so that a change arriving from here on is seen as
            // new: it reaches the writesUnderWay_ test instead of being taken as covered by this
            // timer.
            armed_ = false;
            startAutoWrite(nullptr);
        });
    } catch (...) {
        report(std::current_exception());
    }
}

void Backups::forceAutoBackup(std::function<void(bool written)> done) {
    // The write about to start already holds the change the timer was waiting for, so leaving it
    // armed would only write the same data a second time.
    if (armed_) {
        timer_->stop();
        armed_ = false;
    }
    startAutoWrite(std::move(done));
}

void Backups::startAutoWrite(std::function<void(bool)> done) {
    // Holds done by reference, so it may be used only until done is moved into writeBackup below.
    const auto answer = [&done](bool written) {
        if (done) {
            done(written);
        }
    };
    if (closed_ || restoring_) {
        answer(false);
        return;
    }
    fs::path target;
    try {
        // The target is worked out before the counter goes up, so a folder that cannot be named
        // leaves writesUnderWay_ balanced. Such an error is handled like a failed write: checked
        // for a full disk, reported and answered with false.
        target = autoBackupPath();
    } catch (...) {
        reportLowStorageIfNeeded(std::current_exception());
        report(std::current_exception());
        answer(false);
        return;
    }
    ++writesUnderWay_;
    // The counter goes down in the afterwards step, which writeBackup runs on success, on failure
    // and when there is no database file. Forced backups can queue behind a running one, so the
    // timer is armed again only when the last has ended: with two under way and a change noted,
    // the first end gives 1 and does nothing, the second gives 0 and schedules.
    writeBackup(target, std::move(done), [this] {
        --writesUnderWay_;
        if (writesUnderWay_ == 0 && changedDuringWrite_) {
            changedDuringWrite_ = false;
            scheduleAutoBackup();
        }
    });
}

void Backups::createBackup(std::function<void(bool written)> done) {
    if (closed_ || restoring_) {
        if (done) {
            done(false);
        }
        return;
    }
    try {
        const auto target = backupFolder() / manualBackupFileName(deps_.clock.now());
        // No afterwards step is passed, because manual backups are not counted in writesUnderWay_.
        // A change made during one therefore arms the automatic timer in the usual way.
        writeBackup(target, std::move(done), nullptr);
    } catch (...) {
        reportLowStorageIfNeeded(std::current_exception());
        report(std::current_exception());
        if (done) {
            done(false);
        }
    }
}

void Backups::writeBackup(const fs::path& target, std::function<void(bool)> done,
                          std::function<void()> afterwards) {
    // The source path is read here, on the calling thread, and copied into the task, so the worker
    // does not touch services_ or the handle.
    const auto source = databaseFile();
    if (!source) {
        if (afterwards) {
            afterwards();
        }
        if (done) {
            done(false);
        }
        return;
    }
    onWorker(
        [&files = deps_.files, source = *source, target, reporter = deps_.reporter] {
            files.createFolders(target.parent_path());
            writeVerifiedBackup(files, source, target, reporter);
        },
        [this, target, done = std::move(done), afterwards = std::move(afterwards)](std::exception_ptr error) {
            if (error) {
                line("[Backup] " + target.string() + " was not written: " + model::describeError(error));
                reportLowStorageIfNeeded(error);
                report(error);
            } else {
                line("[Backup] written " + target.string());
            }
            // Runs before done, so a caller that asks autoBackupPending from its answer sees the
            // counter already lowered and any new timer already armed.
            if (afterwards) {
                afterwards();
            }
            if (done) {
                done(!error);
            }
        });
}

void Backups::exportBackupTo(const model::Backup& backup, const fs::path& folder,
                             std::function<void(std::exception_ptr)> done) {
    const fs::path target = folder / std::string(model::Backup::fileNameOf(backup.path));
    onWorker(
        [&files = deps_.files, from = fs::path(backup.path), target] {
            // The copy grows under a temporary name beside the target and takes its place only
            // when complete. If the disk fills halfway, a file of the same name already in the
            // folder is still whole, the partial copy is removed, and the error goes on to the
            // answer.
            const fs::path temporary = target.string() + std::string(kBackupWriteSuffix);
            try {
                streamCopyFile(files, from, temporary);
                files.replace(temporary, target);
            } catch (...) {
                safeDeleteDatabaseAt(files, temporary);
                throw;
            }
        },
        [this, done = std::move(done)](std::exception_ptr error) {
            if (error) {
                reportLowStorageIfNeeded(error);
                report(error);
            }
            if (done) {
                done(error);
            }
        });
}

// ---- Restore ----

void Backups::restoreBackup(const model::Backup& backup, std::function<void(RestoreResult)> done) {
    // Used for the checks that come before any state is changed, so a refusal has nothing to undo.
    // It holds done by reference and must not be called once done has been moved into the copy
    // step below.
    const auto refuse = [&](const std::string& reason) {
        line("[restoreBackup] refused: " + reason);
        if (done) {
            done({false, reason, std::nullopt});
        }
    };
    if (closed_ || services_ == nullptr || !databaseFile()) {
        refuse("the database is not open");
        return;
    }
    if (restoring_) {
        refuse("a restore runs already");
        return;
    }
    if (deps_.recording.recordingActive()) {
        refuse("a recording runs; stop it before restoring a backup");
        return;
    }
    if (deps_.restore.syncRunning && deps_.restore.syncRunning()) {
        refuse("a sync with another device runs; wait until it ends");
        return;
    }
    if (!services_->handle().canUseNow()) {
        refuse("the database cannot be used now");
        return;
    }
    // Both flags are set before the wait for the lap writer, so no backup or second restore can
    // slip in during it. From here on the outcome has to reach finishRestore, which is where they
    // are cleared.
    restoring_ = true;
    services_->handle().setRestoring(true);
    line("[restoreBackup] start: " + backup.path + " into " + databaseFile()->string());
    try {
        // A profile that cannot be released is reported, but the restore goes on.
        // reloadAfterRestore sets the selection again whether the restore succeeds or fails.
        deps_.shiftProfiles.hold(std::nullopt);
    } catch (...) {
        report(std::current_exception());
    }
    // The wait may outlast the services, so the token is tested before the copy starts. If it has
    // gone, neither the copy nor done runs.
    auto copy = [this, alive = std::weak_ptr<Alive>(alive_), path = fs::path(backup.path),
                 done = std::move(done)]() mutable {
        if (alive.lock()) {
            copyIntoDatabase(std::move(path), std::move(done));
        }
    };
    if (deps_.restore.whenLapWriterIdle) {
        deps_.restore.whenLapWriterIdle(std::move(copy));
    } else {
        copy();
    }
}

void Backups::copyIntoDatabase(fs::path backup, std::function<void(RestoreResult)> done) {
    struct Outcome {
        std::optional<fs::path> safety;
        bool safetyFailed = false;
        RestoredDatabase restored;
    };
    // Shared by the task and its answer: the worker fills it in, and the answer reads it after the
    // task has ended. It tells the answer how far the worker came, which the error alone does not.
    auto outcome = std::make_shared<Outcome>();
    // Asked again because the database may have been closed while the lap writer finished its
    // jobs.
    const auto live = databaseFile();
    if (!live) {
        finishRestore({false, "the database is not open", std::nullopt}, nullptr, done);
        return;
    }
    fs::path safety;
    try {
        safety = backupFolder() / manualBackupFileName(deps_.clock.now());
        // Names carry whole seconds only, so a backup made and restored within one second would
        // share its name with the safety backup. The paths are compared as normalised text,
        // without looking at the disk. On a match the name gains "_1" before its extension.
        if (safety.lexically_normal() == backup.lexically_normal()) {
            // Restoring the manual backup of this very second: the safety
            // backup must not take its place.
            const std::string name = safety.filename().string();
            safety.replace_filename(name.substr(0, name.size() - kBackupExtension.size()) + "_1" +
                                    std::string(kBackupExtension));
        }
    } catch (...) {
        finishRestore({false, model::describeError(std::current_exception()), std::nullopt}, nullptr, done);
        return;
    }
    onWorker(
        [&files = deps_.files, live = *live, backup, safety, outcome, reporter = deps_.reporter] {
            try {
                files.createFolders(safety.parent_path());
                writeVerifiedBackup(files, live, safety, reporter);
                // Set only once the safety backup is written and verified, so the result can name
                // it even when the restore itself fails later.
                outcome->safety = safety;
            } catch (...) {
                outcome->safetyFailed = true;
                // Passing the error on skips the copy below, so the live file is not written to
                // unless a safety backup exists.
                throw;
            }
            outcome->restored = copyBackupIntoDatabase(backup, live, reporter);
        },
        [this, outcome, backup, done = std::move(done)](std::exception_ptr error) mutable {
            RestoreResult result{!error, {}, outcome->safety};
            if (error) {
                const bool refused = isRefusal(error);
                // The prefix tells the user which half failed: with it, the current data could not
                // be saved; without it, the chosen backup could not be checked or copied.
                result.reason = (outcome->safetyFailed ? "the current data could not be backed up first: "
                                                       : std::string()) +
                                model::describeError(error);
                if (!refused) {
                    reportLowStorageIfNeeded(error);
                    report(error);
                }
                line("[restoreBackup] failed, the database is as it was: " + result.reason);
            } else {
                line("[restoreBackup] restored " + megabytes(outcome->restored.backupBytes) + " MB from " +
                     backup.string() + ": " + std::to_string(outcome->restored.sessions) + " sessions");
            }
            // On failure the database pointer is null, which tells finishRestore to keep the
            // present handle.
            finishRestore(std::move(result), std::move(outcome->restored.database), done);
        });
}

// Ends failed restores as well as good ones. The new database is attached while the restoring flag
// is still set, and the flag is cleared before the reload, so that services woken by the reload's
// signals find a usable handle. done comes last and sees the reloaded state.
void Backups::finishRestore(RestoreResult result, std::unique_ptr<store::Database> restored,
                            const std::function<void(RestoreResult)>& done) {
    if (restored) {
        services_->handle().attach(std::move(restored));
        line("[restoreBackup] the restored database is open (generation " +
             std::to_string(services_->handle().generation()) + ")");
    }
    restoring_ = false;
    services_->handle().setRestoring(false);
    reloadAfterRestore();
    if (done) {
        done(std::move(result));
    }
}

void Backups::reloadAfterRestore() {
    auto& handle = services_->handle();
    // Each step catches and reports its own error, so one that fails does not keep the later ones
    // from running or turn a finished restore into a failed one.
    const auto step = [this](const char* what, const auto& body) {
        try {
            body();
        } catch (...) {
            line(std::string("[restoreBackup] ") + what +
                 " could not be read again: " + model::describeError(std::current_exception()));
            report(std::current_exception());
        }
    };
    step("the session count",
         [&] { services_->filters().setFilteredSessionCount(handle.database().sessionCount()); });
    step("the sessions", [&] { services_->revisions().notifySessionsChanged(std::chrono::milliseconds(0)); });
    step("the shift profile", [&] {
        // Stays empty when the setting is missing, empty or not a valid id, and hold then leaves
        // no profile selected rather than one from the replaced data.
        std::optional<model::ShiftProfile> profile;
        const auto selected = deps_.settings.getString(kSelectedShiftProfileSetting);
        if (selected && !selected->empty()) {
            if (const auto id = model::ObjectId::fromHex(*selected)) {
                profile = handle.database().shiftProfile(*id);
            }
        }
        deps_.shiftProfiles.hold(profile);
    });
    if (deps_.restore.reloadLiveState) {
        step("the live state", [&] { deps_.restore.reloadLiveState(); });
    }
}

void Backups::restoreBackupFromFile(PickedBackupFile picked, std::function<void(RestoreResult)> done) {
    std::optional<std::uint64_t> onDisk;
    if (!picked.path.empty()) {
        try {
            const auto status = deps_.files.status(picked.path);
            // Only a regular file gives a size. A folder at the path leaves onDisk empty, the same
            // as no file, so the stream is used if there is one.
            if (status.kind == store::FileKind::file) {
                onDisk = status.size;
            }
        } catch (...) {
            // Read from the stream, if there is one.
        }
    }
    const auto source = choosePickedSource(picked, onDisk);
    line("[RestoreBackup] picked " + (picked.name.empty() ? picked.path.string() : picked.name));
    if (source == PickedSource::refused) {
        const bool named =
            endsWith(picked.name.empty() ? picked.path.filename().string() : picked.name, kBackupExtension);
        const std::string reason = named ? "the picked file cannot be read, or its size is not the one told"
                                         : "the picked file is no backup (a name ending with .hxb)";
        line("[RestoreBackup] refused: " + reason);
        if (done) {
            done({false, reason, std::nullopt});
        }
        return;
    }
    if (source == PickedSource::path) {
        // The picked file is read where it lies, and no clean-up is attached, so the user's own
        // file is not deleted afterwards.
        restoreBackup(model::Backup::forFile(picked.path.string(), deps_.clock.now(), 0), std::move(done));
        return;
    }
    fs::path copy;
    try {
        const auto documents = deps_.folders.documents();
        if (!documents) {
            throw std::runtime_error(
                "the platform names no documents folder for the copy of the picked file");
        }
        // Milliseconds in the name keep copies from picks made at different moments apart.
        const auto millis =
            std::chrono::duration_cast<std::chrono::milliseconds>(deps_.clock.now().time_since_epoch())
                .count();
        copy = *documents /
               (std::string(kRestoreCopyPrefix) + std::to_string(millis) + std::string(kBackupExtension));
    } catch (...) {
        report(std::current_exception());
        if (done) {
            done({false, model::describeError(std::current_exception()), std::nullopt});
        }
        return;
    }
    onWorker([stream = picked.stream, copy] { copyFromStream(*stream, copy); },
             [this, copy, done = std::move(done)](std::exception_ptr error) mutable {
                 const auto cleanUp = [this, copy] {
                     try {
                         // The file may be gone already, since copyFromStream removes an empty
                         // copy itself. An error here is only logged, so it cannot hide the
                         // restore's own result.
                         if (deps_.files.status(copy).kind == store::FileKind::file) {
                             deps_.files.remove(copy);
                         }
                     } catch (const std::exception& failed) {
                         line(std::string("[Cleanup] ") + failed.what());
                     }
                 };
                 if (error) {
                     cleanUp();
                     if (!isRefusal(error)) {
                         reportLowStorageIfNeeded(error);
                         report(error);
                     }
                     if (done) {
                         done({false, model::describeError(error), std::nullopt});
                     }
                     return;
                 }
                 // restoreBackup also calls its answer when it refuses, for example because a
                 // recording runs, so the temporary copy is removed in that case too. The clean-up
                 // comes before done, so the copy has been dealt with when the caller hears the
                 // result.
                 restoreBackup(model::Backup::forFile(copy.string(), deps_.clock.now(), 0),
                               [cleanUp, done = std::move(done)](RestoreResult result) {
                                   cleanUp();
                                   if (done) {
                                       done(std::move(result));
                                   }
                               });
             });
}

} // namespace halvex::library
