/*
 * Moves library records out to transfer files and back in, and dumps a debug snapshot, by
 * splitting the work between the UI thread and a worker. The UI side tests the preconditions and
 * copies what the worker needs, onWorker runs the slow part, and a shared result block carries the
 * findings back to the answer. Exports and imports take a Job from startJob, which the answer must
 * match with one endJob, since jobs_ decides when the window's progress goes away. Two tokens
 * cover shutdown: closed_ makes the worker's checks throw, and alive_ keeps late callbacks off a
 * destroyed object.
 */
#include "library/session_transfers.h"

#include "library/backup_files.h"
#include "library/session_snapshot.h"
#include "library/worker_tasks.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace halvex::library {

namespace fs = std::filesystem;

namespace {

using Tone = TransferMessage::Tone;

// Rethrows to learn the type, the one way to look inside an exception_ptr. The pointer must not be
// null: rethrowing a null one is undefined, so callers test that first.
bool isCancelled(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const TransferCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

// The transfer ended because the screen that started it went: nothing is
// told.
bool stoppedByCaller(const TransferCall& call, const std::exception_ptr& error) {
    // A null error counts as stopped here, so a build that finished after the stop is dropped as
    // well. A real failure does not count and is still told. The null test must stay ahead of
    // isCancelled.
    return call.stop.stop_requested() && (!error || isCancelled(error));
}

void tellProgress(const TransferCall& call, std::optional<double> share) {
    if (call.progress) {
        call.progress(share);
    }
}

// Picks out the expected ends, a refusal or a cancellation, which fail() and finishImport() keep
// out of the handle's error report. Needs a non-null error.
bool isOneOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const TransferRefused&) {
        return true;
    } catch (const TransferCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

store::Database readOnly(const fs::path& file, std::shared_ptr<model::CrashReporter> reporter) {
    return store::Database(file, std::move(reporter), store::OpenOptions{.access = store::Access::readOnly});
}

void answer(const std::function<void()>& done) {
    if (done) {
        done();
    }
}

// A task's files in the private folder, gone when it ends however it ends.
struct RemovedAtEnd {
    // A reference, so the FileOps must outlive the worker task that holds this guard. The
    // destructor also runs while an exception unwinds, which is how a cancelled task cleans up.
    store::FileOps& files;
    std::vector<fs::path> paths;
    ~RemovedAtEnd() {
        for (const auto& path : paths) {
            safeDeleteDatabaseAt(files, path);
        }
    }
};

} // namespace

// One build or import as the worker sees it: whether to stop, and where its
// progress goes.
struct SessionTransfers::Job {
    StoreHandle::WorkToken store;
    // Shared with the transfers rather than pointed to, so a task still running after they are
    // destroyed can read the flag.
    std::shared_ptr<const std::atomic<bool>> closed;
    std::stop_token caller;           // the screen that started it went
    std::function<void(double)> post; // on the worker: to the UI thread
    // Starts at -1, which no share yields, so that a first report of 0 percent is posted too.
    int lastPercent = -1;             // the worker's alone

    // Cancels by exception: the throw unwinds the task, runs its cleanup guards and reaches the
    // answer as the task's error. It stops nothing by itself, so long steps have to call it
    // between pieces of work.
    void check() const {
        if (closed->load() || store->load() || caller.stop_requested()) {
            throw TransferCancelled();
        }
    }
    void progress(std::size_t done, std::size_t total) {
        // Whole percents, rounded down: 3 of 7 laps gives 300 / 7 = 42, posted as 0.42. An empty
        // total counts as finished, which also avoids dividing by zero. Since an unchanged percent
        // is not posted, counting 1000 laps one by one from 0 queues 101 UI calls, not 1001.
        const int percent = total == 0 ? 100 : static_cast<int>(done * 100 / total);
        if (percent != lastPercent) {
            lastPercent = percent;
            post(percent / 100.0);
        }
    }
};

SessionTransfers::SessionTransfers(TransferDependencies dependencies)
    : deps_(std::move(dependencies)) {
    if (deps_.workFolder.empty()) {
        throw std::invalid_argument("the transfers need a private work folder");
    }
}

SessionTransfers::~SessionTransfers() {
    close();
}

// The flag is set first, so the worker's next check throws. Replacing alive_ then expires the weak
// pointers held by pickers and progress posts, whose callbacks test them before using `this`.
// closed_ is not set back, so a job started later throws at its first check. Calling it twice does
// no harm, as the destructor may do after an explicit close.
void SessionTransfers::close() {
    closed_->store(true);
    // Answers of work under way find nobody.
    alive_ = std::make_shared<Alive>();
    progressObserver_ = nullptr;
}

// Call it on the UI thread, as lastMicros_ has no lock; the exports and the import do so in their
// capture lists, before the task is queued. If the clock reads 500 twice, the numbers are 500 and
// 501; if it steps back to 400 after 900, the next is 901.
fs::path SessionTransfers::workFile(std::string_view prefix, std::string_view extension) {
    // Never the number of a file before, so that two transfers queued within
    // one tick of the clock never share a file.
    lastMicros_ = std::max(
        lastMicros_ + 1,
        std::chrono::duration_cast<std::chrono::microseconds>(deps_.clock.now().time_since_epoch()).count());
    return deps_.workFolder / (std::string(prefix) + std::to_string(lastMicros_) + std::string(extension));
}

void SessionTransfers::message(std::string_view titleKey, std::string_view messageKey,
                               std::map<std::string, std::string> params, Tone tone) {
    // A failure to show a message is reported and swallowed. Callers go on to `done` and to
    // clearing importing_ after this, and an exception escaping here would skip both.
    try {
        deps_.screens.showMessage({std::string(titleKey), std::string(messageKey), std::move(params), tone});
    } catch (...) {
        deps_.handle.report(std::current_exception());
    }
}

void SessionTransfers::setProgress(std::optional<double> progress) {
    if (progress_ == progress) {
        return;
    }
    // Stored before the observer is called, so an observer that reads progress() sees the new
    // value.
    progress_ = progress;
    if (progressObserver_) {
        progressObserver_(progress_);
    }
}

// Must run before the task is queued: with no worker runner the task and its answer run at once
// inside onWorker, and endJob would then count jobs_ below zero. Progress starts at 0 here, while
// the task may still be waiting its turn.
std::shared_ptr<SessionTransfers::Job> SessionTransfers::startJob(const TransferCall& call) {
    ++jobs_;
    setProgress(0.0);
    tellProgress(call, 0.0);
    auto job = std::make_shared<Job>();
    job->store = deps_.handle.workToken();
    job->closed = closed_;
    job->caller = call.stop;
    // The worker's reports reach the UI thread before the job's answer.
    job->post = [this, alive = std::weak_ptr<Alive>(alive_), toUi = deps_.toUiThread, call](double share) {
        // Made on the worker but meant for the UI thread, so it carries copies and touches `this`
        // only after the alive test.
        auto tell = [this, alive, share, call] {
            // The jobs_ test drops a report that arrives after the last job has ended, which would
            // otherwise bring the finished progress back. With several jobs queued they share
            // progress_, and the latest report shows.
            if (alive.lock() && jobs_ > 0) {
                setProgress(share);
                if (!call.stop.stop_requested()) {
                    tellProgress(call, share);
                }
            }
        };
        if (toUi) {
            toUi(std::move(tell));
        } else {
            tell();
        }
    };
    return job;
}

void SessionTransfers::endJob(const TransferCall& call) {
    // The window's progress goes away with the last job. With two exports queued, the first end
    // takes jobs_ from 2 to 1 and leaves it showing, while that call's own progress is ended
    // either way.
    if (--jobs_ == 0) {
        setProgress(std::nullopt);
    }
    tellProgress(call, std::nullopt);
}

void SessionTransfers::onWorker(std::function<void()> task, std::function<void(std::exception_ptr)> then) {
    runThenAnswer(deps_.worker, deps_.toUiThread, alive_, std::move(task), std::move(then));
}

// Deletes on the worker to keep file work off the UI thread. Nobody waits for it, and its error is
// dropped.
void SessionTransfers::remove(fs::path file) {
    onWorker([&files = deps_.files, file] { safeDeleteDatabaseAt(files, file); }, [](std::exception_ptr) {});
}

// Shows the message for whatever error it gets, but passes on to reportWrite only those that are
// neither a refusal nor a cancellation. Needs a non-null error.
void SessionTransfers::fail(Export kind, std::exception_ptr error) {
    if (!isOneOf(error)) {
        deps_.handle.reportWrite(error);
    }
    message(kExportTitle,
            kind == Export::session ? model::textKey("hxbExportSessionFailed")
                                    : model::textKey("hxbExportLapFailed"),
            {{"error", model::describeError(error)}}, Tone::error);
}

// ---- Export ----

void SessionTransfers::exportSessionHxb(const model::FMSession& session, std::function<void()> done,
                                        TransferCall call) {
    if (deps_.edits.isRestrictedImportedSession(session)) {
        message(kExportTitle, model::textKey("hxbExportRestrictedSession"), {}, Tone::error);
        answer(done);
        return;
    }
    // The step takes the id and the time, not the caller's session, so the worker exports the
    // record as stored when its turn comes.
    runExport(
        Export::session,
        [id = session.id, now = deps_.clock.now()](const store::Database& source, const TransferBuild& build,
                                                   Built& built) {
            const auto stored = source.session(id);
            // Leaves built.file empty without an error, which runExport's answer tells as a
            // session without telemetry.
            if (!stored) {
                return;
            }
            built.name = sessionTransferFileName(*stored, now);
            built.file = createSessionTransferFile(source, *stored, build);
        },
        std::move(done), std::move(call));
}

void SessionTransfers::exportLapHxb(const model::FMLap& lap, std::function<void()> done, TransferCall call) {
    // Before the packets: a record of someone else is refused whatever it holds.
    if (deps_.edits.isRestrictedImportedLap(lap)) {
        message(kExportTitle, model::textKey("hxbExportRestrictedLap"), {}, Tone::error);
        answer(done);
        return;
    }
    runExport(
        Export::lap,
        [id = lap.id, now = deps_.clock.now(), packages = deps_.lapPackages,
         folder = deps_.workFolder](const store::Database& source, const TransferBuild& build, Built& built) {
            // Stored with packets, whatever the caller's copy holds.
            const auto stored = source.lap(id, store::Packets::first);
            // A lap that is gone and a lap without packets are told alike. The flag keeps both
            // apart from a builder that returned no file, which has a message of its own.
            if (!stored || stored->data.empty()) {
                built.noPackets = true;
                return;
            }
            // The session serves the file name here. It may be missing, because the lap has none
            // or its row is not found, and the name is then made from a null session.
            const auto session = stored->session ? source.session(stored->session->id) : std::nullopt;
            built.name = lapTransferFileName(*stored, session ? &*session : nullptr, now);
            // The package builder is given no stop test, so this is the last chance to stop before
            // it runs; the fallback gets one through `build`.
            build.checkCancelled();
            built.file = packages != nullptr ? packages->buildSingleLapPackage(source, *stored, folder)
                                             : createSingleLapTransferFileFallback(source, *stored, build);
        },
        std::move(done), std::move(call));
}

void SessionTransfers::runExport(Export kind, BuildStep step, std::function<void()> done, TransferCall call) {
    const bool session = kind == Export::session;
    const std::string_view failed =
        session ? model::textKey("hxbExportSessionFailed") : model::textKey("hxbExportLapFailed");
    // Has to come before the captures below, which ask the handle for its database.
    if (!deps_.handle.canUseNow()) {
        message(kExportTitle, failed, {{"error", "the database is not open"}}, Tone::error);
        answer(done);
        return;
    }
    // Filled by the worker and read by the answer, which runs after the task has ended, so the two
    // sides need no lock.
    auto built = std::make_shared<Built>();
    auto job = startJob(call);
    onWorker(
        [file = deps_.handle.database().file(), reporter = deps_.handle.reporter(), &files = deps_.files,
         temporary = workFile(session ? "temp_session_transfer_" : "temp_lap_transfer_", ".sqlite"),
         copy = workFile(session ? "session_transfer_" : "lap_transfer_", kTransferExtension), job, built,
         step = std::move(step)] {
            job->check(); // stopped while it waited its turn
            // The connection is a temporary and lives until the step returns; a step must not keep
            // a reference to it.
            step(readOnly(file, reporter),
                 {.temporaryDatabase = temporary,
                  .copy = copy,
                  .files = files,
                  .reporter = reporter,
                  .progress = [job](std::size_t doneLaps,
                                    std::size_t total) { job->progress(doneLaps, total); },
                  .checkCancelled = [job] { job->check(); }},
                 *built);
        },
        [this, kind, session, built, done, call](std::exception_ptr error) {
            // First in the answer, so progress has ended before a message or the folder picker
            // appears and however the job went. Saving the file afterwards shows no progress.
            endJob(call);
            if (stoppedByCaller(call, error)) {
                // A build that completed just before the stop was noticed has left a file that
                // nobody will ask for.
                if (built->file) {
                    remove(*built->file);
                }
            } else if (error) {
                fail(kind, error);
            } else if (built->noPackets || (session && !built->file)) {
                message(kExportTitle,
                        session ? model::textKey("hxbExportNoTelemetrySession")
                                : model::textKey("hxbExportNoTelemetryLap"),
                        {}, Tone::error);
            } else if (!built->file) {
                message(kExportTitle, model::textKey("hxbExportLapPackageFailed"), {}, Tone::error);
            } else {
                // Hands both the built file and `done` over. The return matters: falling through
                // to answer(done) would call `done` a second time.
                saveTransferFile(kind, *built->file, built->name, done);
                return;
            }
            answer(done);
        });
}

// Has charge of the built file from here: it is moved under its final name, or deleted after a
// copy, a failure or a cancelled picker. The TransferCall is not passed in, so a stop by the
// screen no longer has an effect.
void SessionTransfers::saveTransferFile(Export kind, fs::path built, std::string fileName,
                                        std::function<void()> done) {
    const auto finish = [done] {
        if (done) {
            done();
        }
    };
    const std::string_view success = kind == Export::session ? model::textKey("hxbExportSessionSuccess")
                                                             : model::textKey("hxbExportLapSuccess");
    if (deps_.mobileUi) {
        // The file stays in the private folder for the share sheet's taker.
        const fs::path shared = deps_.workFolder / fileName;
        // Gives the file its readable name within the private folder, in place of the numbered
        // one. It is a move, so the built file needs deleting only when this fails.
        onWorker([&files = deps_.files, built, shared] { files.replace(built, shared); },
                 [this, kind, built, shared, success, finish](std::exception_ptr error) {
                     if (error) {
                         remove(built);
                         fail(kind, error);
                         finish();
                         return;
                     }
                     deps_.screens.shareFile(shared, std::string(kTransferMimeType),
                                             [this, alive = std::weak_ptr<Alive>(alive_), success, finish] {
                                                 // The sheet can close long after the transfers are
                                                 // gone, so `this` is not used before this test.
                                                 if (alive.lock()) {
                                                     message(kExportTitle, success, {}, Tone::success);
                                                     finish();
                                                 }
                                             });
                 });
        return;
    }
    deps_.screens.pickFolder(std::string(kExportFolderTitle), [this, alive = std::weak_ptr<Alive>(alive_),
                                                               kind, built, fileName, success,
                                                               finish](std::optional<fs::path> folder) {
        if (!alive.lock()) {
            return;
        }
        // An empty path is treated like a cancelled picker: the built file is deleted, nothing is
        // said, and `done` still runs.
        if (!folder || folder->empty()) {
            remove(built);
            finish();
            return;
        }
        const fs::path target = *folder / fileName;
        onWorker(
            [&files = deps_.files, built, target] {
                // Deletes the private file whether the copy works or throws, as the user's copy is
                // a separate file.
                const RemovedAtEnd removed{files, {built}};
                // Written beside it first: a file of that name is replaced
                // whole or not at all.
                const fs::path written = target.string() + std::string(kBackupWriteSuffix);
                try {
                    // Copied rather than moved, since the chosen folder may lie on another volume.
                    // The final replace then stays within that folder, where no data has to cross
                    // volumes.
                    streamCopyFile(files, built, written);
                    files.replace(written, target);
                } catch (...) {
                    // Takes the partial file out of the user's folder, then rethrows so that the
                    // answer tells the failure.
                    safeDeleteDatabaseAt(files, written);
                    throw;
                }
            },
            [this, kind, success, finish](std::exception_ptr error) {
                if (error) {
                    fail(kind, error);
                } else {
                    message(kExportTitle, success, {}, Tone::success);
                }
                finish();
            });
    });
}

// ---- Import ----

void SessionTransfers::importSessionOrLapFromFile(std::function<void()> done, TransferCall call) {
    // The recording's laps are being written: an import waits for its end.
    if (importing_ || deps_.recording.recordingActive()) {
        if (done) {
            done();
        }
        return;
    }
    // Set before the picker opens, so a second call while the dialog is up returns at once. The
    // finish step in pickAndImport clears it.
    importing_ = true;
    deps_.screens.pickFile(deps_.mobileUi, [this, alive = std::weak_ptr<Alive>(alive_), done,
                                            call = std::move(call)](std::optional<PickedBackupFile> picked) {
        if (alive.lock()) {
            pickAndImport(std::move(picked), done, call);
        }
    });
}

void SessionTransfers::pickAndImport(std::optional<PickedBackupFile> picked, std::function<void()> done,
                                     TransferCall call) {
    // Each way out of the import has to pass through this once, or importing_ stays set and later
    // imports do nothing. The flag is cleared before `done`, so `done` may start the next import.
    const auto finish = [this, done] {
        importing_ = false;
        if (done) {
            done();
        }
    };
    if (!picked || call.stop.stop_requested()) {
        finish();
        return;
    }
    // The picker's own name wins over the path's, as the path may not carry the name the user saw.
    // With an empty name and a path ending in "lap.hxb", the name tested is "lap.hxb".
    const std::string name = picked->name.empty() ? picked->path.filename().string() : picked->name;
    if (!hasTransferFileName(name)) {
        message(kImportTitle, model::textKey("hxbImportInvalidFile"), {}, Tone::error);
        finish();
        return;
    }
    if (!deps_.handle.canUseNow()) {
        message(kImportTitle, model::textKey("hxbImportFailed"), {{"error", "the database is not open"}},
                Tone::error);
        finish();
        return;
    }
    // An unreadable file is an outcome, not an error: it gets its own message and is not reported
    // as a failed write.
    struct Outcome {
        bool unreadable = false;
        store::TransferMergeCounts counts;
    };
    auto outcome = std::make_shared<Outcome>();
    auto job = startJob(call);
    onWorker(
        [&files = deps_.files, picked = std::move(*picked), copy = workFile("import_transfer_", ".hxb"),
         request = TransferImport{.copy = {},
                                  .database = deps_.handle.database().file(),
                                  .userId = deps_.handle.currentUser().userId,
                                  .reporter = deps_.handle.reporter(),
                                  .limits = deps_.limits},
         job, outcome]() mutable {
            const RemovedAtEnd removed{files, {copy}};
            job->check(); // stopped while it waited its turn
            std::uint64_t copied = 0;
            // Sorts copy failures by what they say. A refusal and a full disk keep their own
            // error, as neither means the picked file is bad; other failures are taken as an
            // unreadable file.
            try {
                copied = copyPickedTransferFile(files, picked, copy, request.limits.maxFileBytes);
            } catch (const TransferRefused&) {
                throw;
            } catch (...) {
                if (isNoSpaceLeftError(std::current_exception())) {
                    throw;
                }
                copied = 0; // the user's file cannot be read
            }
            // Zero bytes stands both for an empty file and for the read failure caught above.
            if (copied == 0) {
                outcome->unreadable = true;
                return;
            }
            request.copy = copy;
            request.progress = [job](std::size_t doneLaps, std::size_t total) {
                job->progress(doneLaps, total);
            };
            request.checkCancelled = [job] { job->check(); };
            // The copy is given no stop test, so a stop made during it is caught here before the
            // merge starts.
            job->check();
            outcome->counts = importTransferFile(request);
        },
        [this, outcome, finish, call](std::exception_ptr error) {
            endJob(call);
            // Stopped before the commit: the database is as it was.
            if (error && stoppedByCaller(call, error)) {
                // The condition asks for an error, unlike the export's: an import that finished
                // despite a stop has changed the database, so it goes on to finishImport and the
                // session lists are told.
                finish();
                return;
            }
            if (!error && outcome->unreadable) {
                message(kImportTitle, model::textKey("hxbImportUnreadableFile"), {}, Tone::error);
            } else {
                // Also takes the failures that were not a stop. finishImport calls `finish`
                // itself, hence the return.
                finishImport(error, outcome->counts, finish);
                return;
            }
            finish();
        });
}

// `done` is pickAndImport's finish step, so it must be called once on each path here. With an
// error, the counts are not looked at.
void SessionTransfers::finishImport(std::exception_ptr error, const store::TransferMergeCounts& counts,
                                    const std::function<void()>& done) {
    if (error) {
        if (!isOneOf(error)) {
            deps_.handle.reportWrite(error);
        }
        message(kImportTitle, model::textKey("hxbImportFailed"), {{"error", model::describeError(error)}},
                Tone::error);
        done();
        return;
    }
    // A record left alone because another owner holds its id here is told
    // in the summary, also when nothing else came in.
    if (counts.changed() || counts.conflicts > 0) {
        // An import that met nothing but conflicts changed no record, so it shows the summary
        // without refreshing the lists or arming a backup.
        if (counts.changed()) {
            deps_.revisions.notifySessionsChanged(std::chrono::milliseconds(0));
            deps_.backups.scheduleAutoBackup();
        }
        // With 2 sessions created, 1 updated, 14 laps, 1 skipped for no data and 1 conflict, the
        // summary says 3 sessions, 14 laps and 2 skipped, and takes the message that has a place
        // for the skipped count.
        const std::size_t sessions = counts.sessions + counts.updatedSessions;
        const std::size_t skipped = counts.skippedNoData + counts.conflicts;
        std::map<std::string, std::string> params{{"sessions", std::to_string(sessions)},
                                                  {"laps", std::to_string(counts.laps)}};
        if (skipped == 0) {
            message(kImportTitle, model::textKey("hxbImportSummary"), std::move(params), Tone::success);
        } else {
            params.emplace("skipped", std::to_string(skipped));
            message(kImportTitle, model::textKey("hxbImportSummaryWithSkipped"), std::move(params),
                    Tone::success);
        }
    } else {
        // Nothing changed and nothing conflicted: the skipped count tells a file whose laps lacked
        // packets from one with nothing to take in. The tone is left plain.
        message(kImportTitle, counts.skippedNoData == 0 ? model::textKey("hxbImportNoCompatible")
                                                        : model::textKey("hxbImportSkippedNoTelemetry"));
    }
    done();
}

// ---- Debug snapshot ----

void SessionTransfers::dumpLatestSessionSnapshot(std::function<void(std::optional<fs::path>)> done) {
    // Hides the helper of the same name above; this one passes a path and copes with an empty
    // `done`.
    const auto answer = [done](std::optional<fs::path> path) {
        if (done) {
            done(std::move(path));
        }
    };
    // Used on the UI thread alone. The task gets a copy of the folder path, and the answer asks
    // for the log again, as it may be gone by then.
    recording::PersistenceDebugLog* log = deps_.debugLog ? deps_.debugLog() : nullptr;
    // Forced: the folder is there even while the setting is off (the log
    // reports its own failure).
    if (log == nullptr || !log->ensureOpen(true) || !deps_.handle.canUseNow()) {
        answer(std::nullopt);
        return;
    }
    auto written = std::make_shared<std::optional<SessionSnapshot>>();
    const auto generatedAt = deps_.clock.now();
    const auto stampedAt = deps_.clock.now();
    // Runs without a Job, so it shows no progress and leaves jobs_ alone.
    onWorker(
        [file = deps_.handle.database().file(), reporter = deps_.handle.reporter(), folder = log->folder(),
         generatedAt, stampedAt, written] {
            *written = writeLatestSessionSnapshot(readOnly(file, reporter), folder, generatedAt, stampedAt);
        },
        [this, written, answer](std::exception_ptr error) {
            // A failure is reported but shows no message; the caller learns of it by getting no
            // path.
            if (error) {
                deps_.handle.report(error);
                answer(std::nullopt);
                return;
            }
            if (!*written) {
                answer(std::nullopt);
                return;
            }
            const auto& snapshot = **written;
            if (auto* now = deps_.debugLog ? deps_.debugLog() : nullptr) {
                now->log(kSessionSnapshotEvent, {{"sessionId", snapshot.sessionId.toHex()},
                                                 {"lapCount", snapshot.lapCount},
                                                 {"outputPath", snapshot.file.string()}});
            }
            answer(snapshot.file);
        });
}

} // namespace halvex::library
