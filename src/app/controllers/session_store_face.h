#pragma once

// The data controller's real database face: the session store services
// (library/session_store_services.h) of the signed-in user.
//
// The open (finding or migrating the database file, opening it, the
// repairs) runs on the face's own worker thread; meanwhile nothing on the UI
// thread touches the services, and the result reaches the UI thread through
// its event loop. The clean-ups the open leaves for later run on the same
// worker, after it. Closing while the open runs closes the services as soon
// as the open has ended, and the `opened` callback then does not run.
// Destroying the face waits for the open in progress (a migration is never
// cut half-way) and cancels the clean-ups' waits.
//
// The close folds the write-ahead log into the database file once the
// services have made their last write, so the file alone holds the run
// even when a read-only connection (the overlay's) outlives this one and
// SQLite's own fold at the last close cannot run.
//
// Once open, the stored forwarding targets are read and passed on
// (`targetsChanged`), and their edits are available (udp_target_edits.h).
//
// The backups (library/backups.h) are the services' backup neighbour: every
// edit arms the automatic backup, every failed write reaches the full-disk
// check, and the start-up's restore into an empty database lists the real
// backup files. Their copies run in order on a third worker of the face's
// own, never behind the open's clean-ups; a restore reads the forwarding
// targets again afterwards, then the application's own live state
// (`restore.reloadLiveState`). What the services show goes to `screens`.
// The transfer files and the debug snapshot (library/session_transfers.h)
// run on a fourth worker, through an owner-only temporary folder the face
// makes at the open and removes when it goes; their pickers, share sheet and
// snackbars are `transferScreens`. The spreadsheet workbooks
// (library/spreadsheet_exports.h) run on the same worker, through the same
// folder.
// The services' background reads (library/background_reads.h) run on a
// second worker of the face's, so that none waits behind the clean-ups'
// pauses, and answer on the UI thread through its event loop; none answers
// after the face has gone, and destroying the face waits for the read in
// progress and drops the others.

#include "app/controllers/shift_profile_holder.h"
#include "app/controllers/store_face.h"
#include "app/controllers/store_signals.h"
#include "app/controllers/udp_target_edits.h"
#include "library/backups.h"
#include "library/session_store_services.h"
#include "library/session_transfers.h"
#include "library/spreadsheet_exports.h"
#include "library/store_clock.h"
#include "model/box.h"
#include "model/crash_reporter.h"
#include "store/folder_provider.h"

#include <filesystem>
#include <functional>
#include <memory>

#include <QObject>
#include <QString>

namespace halvex::app {

class SessionStoreFace final : public StoreFace {
public:
    struct Dependencies {
        std::shared_ptr<model::CrashReporter> reporter; // required
        std::shared_ptr<model::Box> settings;           // required: the settings box
        std::shared_ptr<library::StoreClock> clock;     // required; its timers on the UI thread
        store::FixedFolders folders;
        // Every change of the stored forwarding targets' list (the forwarder
        // takes it), and why a target may not be stored; none: not asked.
        std::function<void(const std::vector<model::UdpTarget>&)> targetsChanged{};
        std::function<std::optional<std::string>(const model::UdpTarget&)> refuseTarget{};
        // Hands the opened database's file to the lap writer, which stores
        // the laps it kept for a later open (RecordingFace::storeKeptLaps),
        // on the UI thread before `opened` is answered. Empty: none.
        std::function<void(const std::filesystem::path& database)> storeKeptLaps{};
        // What the user is told (text keys): a database refused at its open
        // with its cause. On the UI thread; may be empty.
        std::function<void(const QString& title, const QString& message)> notice{};
        // The snackbars and dialogs of the services (undo offers, the
        // no-space message); null: shown nowhere.
        std::shared_ptr<library::StoreScreens> screens{};
        // Whether a recording runs (a restore is refused meanwhile); none:
        // never.
        std::function<bool()> recordingActive{};
        // The running recording as a whole (the session it writes to, its
        // laps): edits and deletions of that session are refused. Null: the
        // services know only `recordingActive`.
        std::shared_ptr<const library::RecordingView> recordingView{};
        // The restore's neighbours: the sync's running flag, the lap writer's
        // pending jobs, the live state outside the database.
        library::RestoreHooks restore{};
        // Every change of the low-storage flag, on the UI thread; may be empty.
        std::function<void(bool low)> lowStorageChanged{};
        // What the transfers show and ask (pickers, share sheet, snackbars);
        // null: no transfers.
        std::shared_ptr<library::TransferScreens> transferScreens{};
        // The recorder's persistence debug log, for the debug snapshot; may
        // be empty.
        std::function<recording::PersistenceDebugLog*()> debugLog{};
        bool mobileUi = false;
        // The selected shift profile the services select and hold, restored
        // from the setting once the database has opened; null: none.
        ShiftProfileHolder* shiftProfiles = nullptr;
    };

    // Throws std::invalid_argument without a required dependency.
    explicit SessionStoreFace(Dependencies dependencies);
    ~SessionStoreFace() override;
    SessionStoreFace(const SessionStoreFace&) = delete;
    SessionStoreFace& operator=(const SessionStoreFace&) = delete;

    // Once per face; a second call throws std::logic_error.
    void open(const model::HXUser& user, std::function<void(std::exception_ptr)> opened) override;
    void close() override;
    std::optional<std::filesystem::path> databaseFile() const override { return file_; }

    // The open runs on the worker and its end has not reached this thread.
    bool opening() const { return opening_; }
    // The services once the open has succeeded; null before, after a failed
    // open and after close.
    library::SessionStoreServices* services();
    // The stored forwarding targets' edits, on the same terms.
    UdpTargetEdits* udpTargets();
    // The backups, on the same terms.
    library::Backups* backups();
    // The transfer files and the debug snapshot, on the same terms; null too
    // without transfer screens or without the temporary folder.
    library::SessionTransfers* transfers();
    // The spreadsheet workbooks, on the same terms; null too without the
    // temporary folder.
    library::SpreadsheetExports* spreadsheets();
    // The services' changes as signals; attached while the services are
    // open, for the whole life of the face.
    StoreSignals& storeSignals() { return signals_; }
    // The recorder's full-disk report (the flag and the message) and its
    // probe's all-clear; nothing before the open.
    void recorderLowStorage(bool low);

private:
    struct Parts;
    class Worker;

    void finishOpen(std::exception_ptr error);
    // The backups and the services closed, then the write-ahead log folded in.
    void closeServices();
    // Stops the transfers and workbooks under way.
    void closeFileWork();

    Dependencies deps_;
    QObject context_; // delivers the open's end and the reads' on the UI thread
    StoreSignals signals_;
    std::unique_ptr<Parts> parts_;
    std::unique_ptr<Worker> worker_;
    std::unique_ptr<Worker> reader_; // the background reads
    std::unique_ptr<Worker> copier_; // the backups' copies
    std::unique_ptr<Worker> mover_;  // the transfer files and the workbooks
    std::function<void(std::exception_ptr)> opened_;
    std::optional<std::filesystem::path> file_;
    bool openCalled_ = false;
    bool opening_ = false;
    bool closed_ = false;
};

} // namespace halvex::app
