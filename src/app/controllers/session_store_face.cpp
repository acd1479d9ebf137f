/*
 * Opens a user's database on a background thread, brings the outcome back through an event loop
 * and hands out the services built over it. open() starts four single-thread queues, builds the
 * services as one block and posts the open to the first queue. finishOpen() then stores the file
 * path, and the accessors test that path before they give anything out. The flags closed_ and
 * opening_ decide who shuts the services: close() itself once the open has ended, or finishOpen()
 * when close() came while it still ran. At teardown the queues are joined before the services
 * their tasks use are destroyed.
 */
#include "app/controllers/session_store_face.h"

#include "app/logging.h"
#include "catalog/forza_car_catalog.h"
#include "recording/save_notices.h"
#include "store/database_path_resolver.h"
#include "store/file_ops.h"
#include "store/save_failure.h"
#include "store/sqlite_checkpoint.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <QDir>
#include <QMetaObject>
#include <QTemporaryDir>

namespace halvex::app {

namespace {

// A clean-up's wait ended because the face is going away.
struct WaitCancelled {};

} // namespace

// One thread running its tasks in order.
class SessionStoreFace::Worker {
public:
    explicit Worker(std::shared_ptr<model::CrashReporter> reporter)
        : reporter_(std::move(reporter))
        , thread_([this] { run(); }) {}

    // Without the cancel, run() would go on waiting for a next task and the join would never
    // return.
    ~Worker() {
        cancel();
        thread_.join();
    }

    // A task posted after cancel() is dropped and the caller isn't told, so nothing may depend on
    // a task running once teardown has begun.
    void post(std::function<void()> task) {
        {
            std::lock_guard lock(mutex_);
            if (cancelled_) {
                return;
            }
            tasks_.push_back(std::move(task));
        }
        changed_.notify_all();
    }

    // Drops the tasks not started and ends the waits of the running one.
    void cancel() {
        {
            std::lock_guard lock(mutex_);
            cancelled_ = true;
            tasks_.clear();
        }
        changed_.notify_all();
    }

    // A clean-up's pause between its rounds; throws WaitCancelled once the
    // face goes.
    void wait(std::chrono::milliseconds delay) {
        std::unique_lock lock(mutex_);
        // With the predicate the result tells the two endings apart: true as soon as the flag is
        // set, false when the whole delay has passed. A post() during the pause also wakes the
        // thread, but the flag is still false and the pause goes on.
        if (changed_.wait_for(lock, delay, [this] { return cancelled_; })) {
            throw WaitCancelled{};
        }
    }

private:
    void run() {
        while (true) {
            std::function<void()> task;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [this] { return cancelled_ || !tasks_.empty(); });
                // cancel() empties the queue and post() adds nothing after it, so an empty queue
                // past this wait can only mean cancelled.
                if (tasks_.empty()) {
                    return;
                }
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            try {
                // The lock is already released here. A task may post to this worker or call
                // wait(), and both lock the same mutex, which one thread can't lock twice.
                task();
            } catch (const WaitCancelled&) {
            } catch (...) {
                // An exception that left run() would end the whole program through std::terminate.
                // Caught here, it is reported and the next task still runs. A cancelled wait is an
                // expected ending and goes unreported above.
                reporter_->captureException(std::current_exception());
            }
        }
    }

    std::shared_ptr<model::CrashReporter> reporter_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> tasks_;
    bool cancelled_ = false;
    // Declared last: the thread starts inside the constructor and uses the mutex, the queue and
    // the flag at once, so they must all be built before it.
    std::thread thread_;
};

namespace {

// The recording as the services see it: the recorder's view when one was
// given, otherwise only whether a recording runs.
class FaceRecordingView final : public library::RecordingView {
public:
    FaceRecordingView(std::function<bool()> active, std::shared_ptr<const library::RecordingView> inner)
        : active_(std::move(active))
        , inner_(std::move(inner)) {}
    std::optional<model::FMSession> currentSession() const override {
        return inner_ ? inner_->currentSession() : std::nullopt;
    }
    bool recordingActive() const override {
        // The inner view decides alone when there is one, and `active_` is then not asked. With
        // neither, the empty function counts as no recording instead of throwing.
        return inner_ ? inner_->recordingActive() : (active_ && active_());
    }
    std::vector<model::FMLap> recordedLaps() const override {
        return inner_ ? inner_->recordedLaps() : std::vector<model::FMLap>{};
    }
    model::PacketList lastSavedLapPackets() const override {
        return inner_ ? inner_->lastSavedLapPackets() : model::PacketList{};
    }
    std::optional<std::int64_t> lastSavedLapNumber() const override {
        return inner_ ? inner_->lastSavedLapNumber() : std::nullopt;
    }

private:
    std::function<bool()> active_;
    std::shared_ptr<const library::RecordingView> inner_;
};

} // namespace

// Everything the services hold by reference, and the services themselves.
struct SessionStoreFace::Parts {
    Parts(const Dependencies& d, Worker& worker, Worker& reader, Worker& copier, Worker& mover,
          QObject& uiThread)
        : folders(d.folders)
        , resolver(files, folders, std::chrono::system_clock::now,
                   store::ResolverDiagnostics{
                       .debug =
                           [](std::string_view line) {
                               // A string_view need not end in a null character, so the length
                               // goes with the pointer.
                               qCDebug(lcShell).noquote()
                                   << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
                           },
                       .report =
                           [reporter = d.reporter](std::string_view context, const std::exception& error) {
                               reporter->captureMessage(std::string(context) + ": " + error.what(),
                                                        model::CrashLevel::error);
                           },
                   })
        , cars(catalog::forzaMotorsportCars().table())
        , recording(d.recordingActive, d.recordingView)
        , shiftProfiles(d.shiftProfiles != nullptr
                            ? static_cast<library::ShiftProfileSelection&>(*d.shiftProfiles)
                            : noShiftProfiles)
        , screens(d.screens ? d.screens : std::make_shared<library::NullStoreScreens>())
        , backups(library::BackupDependencies{
              .clock = *d.clock,
              .reporter = d.reporter,
              .files = files,
              .folders = folders,
              .settings = *d.settings,
              .screens = *screens,
              .recording = recording,
              .shiftProfiles = shiftProfiles,
              .copier = [&copier](std::function<void()> task) { copier.post(std::move(task)); },
              .toUiThread =
                  [&uiThread](std::function<void()> task) {
                      // Queued even when the caller is already on the UI thread, so the task runs
                      // from the event loop and never inside the caller. Qt discards calls still
                      // queued for an object when that object is destroyed, which here is the
                      // face's context_.
                      QMetaObject::invokeMethod(&uiThread, std::move(task), Qt::QueuedConnection);
                  },
              .restore = d.restore,
              .log =
                  [](std::string_view line) {
                      qCInfo(lcShell).noquote()
                          << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
                  },
          })
        , services(library::SessionStoreDependencies{
              .clock = *d.clock,
              .reporter = d.reporter,
              .resolver = resolver,
              .files = files,
              .folders = folders,
              .settings = *d.settings,
              .cars = *cars,
              .recording = recording,
              .screens = *screens,
              .backups = backups,
              .shiftProfileSelection = shiftProfiles,
              .background = [&worker](std::function<void()> task) { worker.post(std::move(task)); },
              .wait = [&worker](std::chrono::milliseconds delay) { worker.wait(delay); },
              .log =
                  [](std::string_view line) {
                      qCDebug(lcShell).noquote()
                          << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
                  },
              .reader = [&reader](std::function<void()> task) { reader.post(std::move(task)); },
              .toUiThread =
                  [&uiThread](std::function<void()> task) {
                      QMetaObject::invokeMethod(&uiThread, std::move(task), Qt::QueuedConnection);
                  },
          }) {
        // The backups and the services need each other. The backups are built first, the services
        // take them by reference, and this call closes the circle.
        backups.attach(services);
        // Owner-only (mkdtemp): no other user of the machine can put or
        // swap a file in it.
        workFolder =
            std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/halvex-transfers-XXXXXX"));
        // A missing folder costs only the transfers and the workbooks, whose pointers stay null.
        // The constructor still succeeds and the database can open.
        if (!workFolder->isValid()) {
            d.reporter->captureMessage("no folder for the transfer files and spreadsheets: " +
                                           workFolder->errorString().toStdString(),
                                       model::CrashLevel::error);
            return;
        }
        const std::filesystem::path work(workFolder->path().toStdString());
        const auto toUi = [&uiThread](std::function<void()> task) {
            QMetaObject::invokeMethod(&uiThread, std::move(task), Qt::QueuedConnection);
        };
        const auto onMover = [&mover](std::function<void()> task) { mover.post(std::move(task)); };
        // Built before the check for transfer screens, since workbooks don't need them. They share
        // the mover's queue with the transfers, so the tasks of both run one at a time.
        spreadsheets = std::make_unique<library::SpreadsheetExports>(library::SpreadsheetExportDependencies{
            .handle = services.handle(), .workFolder = work, .worker = onMover, .toUiThread = toUi});
        if (!d.transferScreens) {
            return;
        }
        transferScreens = d.transferScreens;
        transfers = std::make_unique<library::SessionTransfers>(library::TransferDependencies{
            .handle = services.handle(),
            .revisions = services.revisions(),
            .backups = backups,
            .edits = services.edits(),
            .recording = recording,
            .screens = *transferScreens,
            .files = files,
            .clock = *d.clock,
            .workFolder = work,
            .worker = onMover,
            .toUiThread = toUi,
            .mobileUi = d.mobileUi,
            .lapPackages = nullptr,
            .debugLog = d.debugLog,
        });
    }

    // The order of these members matters. They are built from top to bottom and destroyed in
    // reverse, and later ones are given references to earlier ones: the resolver to the files and
    // folders, the services to the resolver and the backups.
    store::SystemFileOps files;
    store::FixedFolders folders;
    store::DatabasePathResolver resolver;
    std::shared_ptr<const catalog::ForzaCarTable> cars;
    FaceRecordingView recording;
    // Stands before `shiftProfiles`, which refers to it when no holder was given.
    library::NullShiftProfileSelection noShiftProfiles;
    library::ShiftProfileSelection& shiftProfiles;
    std::shared_ptr<library::StoreScreens> screens;
    library::Backups backups;
    library::SessionStoreServices services;
    std::unique_ptr<UdpTargetEdits> targets;
    // QTemporaryDir deletes its folder when destroyed. Declared above the transfers and the
    // spreadsheets, it goes after them, so the folder is there as long as they are.
    std::unique_ptr<QTemporaryDir> workFolder;
    std::shared_ptr<library::TransferScreens> transferScreens;
    std::unique_ptr<library::SessionTransfers> transfers;
    std::unique_ptr<library::SpreadsheetExports> spreadsheets;
};

SessionStoreFace::SessionStoreFace(Dependencies dependencies)
    : deps_(std::move(dependencies)) {
    // Parts dereferences the settings and the clock, and the workers report through the reporter,
    // without a further check. The other callbacks and pointers may be empty.
    if (!deps_.reporter || !deps_.settings || !deps_.clock) {
        throw std::invalid_argument("the database face needs a crash reporter, the settings box and a clock");
    }
}

SessionStoreFace::~SessionStoreFace() {
    // A transfer or a workbook under way stops at its next lap.
    closeFileWork();
    // The workers go first: one may still be opening with the parts, one
    // reading with a connection of its own, one copying a backup, one moving
    // a transfer file.
    worker_.reset();
    // Each reset joins a thread and so blocks until its running task has ended. parts_ has to
    // survive all four, because the tasks work on it.
    reader_.reset();
    copier_.reset();
    mover_.reset();
    signals_.attach(nullptr);
    if (parts_ && !closed_) {
        closeServices();
    }
    parts_.reset();
}

void SessionStoreFace::open(const model::HXUser& user, std::function<void(std::exception_ptr)> opened) {
    if (openCalled_) {
        throw std::logic_error("the database face opens once");
    }
    openCalled_ = true;
    // Closed before it was ever opened: no worker starts and `opened` is dropped uncalled.
    if (closed_) {
        return;
    }
    opened_ = std::move(opened);
    worker_ = std::make_unique<Worker>(deps_.reporter);
    reader_ = std::make_unique<Worker>(deps_.reporter);
    copier_ = std::make_unique<Worker>(deps_.reporter);
    mover_ = std::make_unique<Worker>(deps_.reporter);
    // The forwarding targets follow a restore before the application's own
    // live state does.
    deps_.restore.reloadLiveState = [this, outer = std::move(deps_.restore.reloadLiveState)] {
        // The targets exist only after a successful finishOpen(), so they are looked up at each
        // call and not captured.
        if (parts_ && parts_->targets) {
            parts_->targets->reload();
        }
        if (outer) {
            outer();
        }
    };
    // Must follow the change of the reload hook above, because Parts passes deps_.restore on to
    // the backups as it stands now.
    parts_ = std::make_unique<Parts>(deps_, *worker_, *reader_, *copier_, *mover_, context_);
    parts_->backups.setLowStorageObserver(deps_.lowStorageChanged);
    // Set before the task is posted, so close() and recorderLowStorage() on this thread already
    // keep off the services when the worker begins.
    opening_ = true;
    worker_->post([this, user] {
        // Until finishOpen runs, the UI thread leaves the services alone.
        parts_->services.initDb(user);
        // The outcome is read from the gate. Only its failed state gives an error; finishOpen()
        // takes null as success.
        const auto& gate = parts_->services.handle().ready();
        std::exception_ptr error = gate.state() == library::ReadyGate::State::failed ? gate.error() : nullptr;
        QMetaObject::invokeMethod(
            &context_, [this, error] { finishOpen(error); }, Qt::QueuedConnection);
    });
}

void SessionStoreFace::finishOpen(std::exception_ptr error) {
    opening_ = false;
    // close() came during the open and left the services alone because the worker was using them.
    // That work has ended, so they are shut here.
    if (closed_) {
        closeServices();
        return;
    }
    const auto tell = [this](const recording::SaveNotice& notice) {
        if (deps_.notice) {
            deps_.notice(
                QString::fromUtf8(notice.title.data(), static_cast<qsizetype>(notice.title.size())),
                QString::fromUtf8(notice.message.data(), static_cast<qsizetype>(notice.message.size())));
        }
    };
    if (error) {
        qCWarning(lcShell).noquote() << "[DB] the database was refused:"
                                     << QString::fromStdString(model::describeError(error));
        tell(recording::databaseRefusedNotice(store::saveFailureOf(error)));
    }
    if (!error) {
        // Setting the path is what makes the accessors answer. After a failed open it stays empty
        // and they keep returning null.
        file_ = parts_->services.handle().database().file();
        qCInfo(lcShell).noquote() << "[DB] opened" << QString::fromStdString(file_->string());
        auto& services = parts_->services;
        parts_->targets = std::make_unique<UdpTargetEdits>(
            UdpTargetEdits::Dependencies{services.handle(), services.undo(), *parts_->screens,
                                         parts_->backups, deps_.refuseTarget, deps_.targetsChanged});
        parts_->targets->reload();
        if (deps_.shiftProfiles != nullptr) {
            try {
                deps_.shiftProfiles->restore([&services](const model::ObjectId& id) {
                    return services.handle().database().shiftProfile(id);
                });
            } catch (...) {
                // A shift profile that can't be restored is reported, and the open still counts as
                // a success.
                deps_.reporter->captureException(std::current_exception());
            }
        }
        signals_.attach(&services);
        if (deps_.storeKeptLaps) {
            deps_.storeKeptLaps(*file_);
        }
    }
    // Moved to a local first, since the callback may call close(), which clears opened_ and would
    // otherwise destroy the function while it runs.
    auto opened = std::move(opened_);
    opened_ = nullptr;
    if (opened) {
        opened(error);
    }
}

void SessionStoreFace::close() {
    if (closed_) {
        return;
    }
    // Set before anything is shut, so a second close() returns at once and a finishOpen() still
    // queued sees it.
    closed_ = true;
    file_.reset();
    opened_ = nullptr;
    closeFileWork();
    signals_.attach(nullptr);
    // While the open runs the worker owns the services, and finishOpen() shuts them later. A face
    // never opened has no parts to shut.
    if (parts_ && !opening_) {
        closeServices();
    }
}

void SessionStoreFace::closeServices() {
    auto& handle = parts_->services.handle();
    // The path is taken while the database is still open, for use after the close. After a refused
    // open there is none, and the fold is skipped.
    const std::optional<std::filesystem::path> file =
        handle.isOpen() ? std::optional(handle.database().file()) : std::nullopt;
    parts_->backups.close();
    parts_->services.close();
    if (!file) {
        return;
    }
    try {
        // Comes after both closes, so that their last writes are in the log when it is folded.
        store::foldWriteAheadLog(*file);
    } catch (...) {
        // The log stays beside the file, which SQLite reads with it.
        qCWarning(lcShell).noquote() << "[DB] the write-ahead log was not folded into the file:"
                                     << QString::fromStdString(
                                            model::describeError(std::current_exception()));
    }
}

UdpTargetEdits* SessionStoreFace::udpTargets() {
    return parts_ && file_ ? parts_->targets.get() : nullptr;
}

library::Backups* SessionStoreFace::backups() {
    return parts_ && file_ ? &parts_->backups : nullptr;
}

void SessionStoreFace::recorderLowStorage(bool low) {
    // A report that arrives during the open is dropped, not kept for later, because the worker is
    // using the parts.
    if (!parts_ || opening_) {
        return;
    }
    if (low) {
        parts_->backups.markLowStorage();
    } else {
        parts_->backups.clearLowStorage();
    }
}

library::SessionTransfers* SessionStoreFace::transfers() {
    // Two conditions in one answer: the path says the database is open, and the pointer itself is
    // null when there were no transfer screens or no folder.
    return parts_ && file_ ? parts_->transfers.get() : nullptr;
}

library::SpreadsheetExports* SessionStoreFace::spreadsheets() {
    return parts_ && file_ ? parts_->spreadsheets.get() : nullptr;
}

// The destructor calls this again after a close(), so both objects can be told to close twice.
void SessionStoreFace::closeFileWork() {
    if (parts_ && parts_->transfers) {
        parts_->transfers->close();
    }
    if (parts_ && parts_->spreadsheets) {
        parts_->spreadsheets->close();
    }
}

library::SessionStoreServices* SessionStoreFace::services() {
    return parts_ && file_ ? &parts_->services : nullptr;
}

} // namespace halvex::app
