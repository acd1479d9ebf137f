#pragma once

// The session store's files in and out, as the library screens offer them:
// a session's or a lap's transfer file exported (exportSessionHxb,
// exportLapHxb), a transfer file imported (importSessionOrLapFromFile), and
// the session debug snapshot (dumpLatestSessionSnapshot). Each operation
// tells its outcome itself (a snackbar titled "hxbExportTitle" or
// "hxbImportTitle") and then calls `done`; a cancelled picker ends it without
// a word.
//
// Exports of records another user owns are refused ("hxbExportRestricted…",
// SessionEdits' restricted tests) before anything is read. Builds and
// imports run in order on the transfers' worker, each with connections of
// its own to the database file, through files in the private folder the
// application gives (transfer_files.h); the window is told their progress.
// The desktop asks for a folder ("hxbExportSelectFolderDialog") and writes
// the file there, replacing one of that name in one step; the phone-style
// UI hands it to the share sheet from the private folder.
//
// An import refused (not a transfer file, beyond a limit) or failed says
// "hxbImportFailed" with the reason and leaves the database as it was. One
// that changed something (sessions or laps created, sessions updated, laps
// moved) tells the session lists at once and arms the automatic backup; its
// summary counts the laps skipped for want of packets together with the
// records left alone because another owner holds their id here. While a
// recording runs, or an import runs already, an import does nothing.
//
// A close of the store, a restore that begins, or close() of the transfers
// stops the work under way before it commits; answers after close() are not
// delivered. The screen that started a transfer shows its progress and stops
// it when it goes (TransferCall). UI thread only.

#include "library/backups.h"
#include "library/session_edits.h"
#include "library/store_clock.h"
#include "library/store_handle.h"
#include "library/store_neighbours.h"
#include "library/store_revisions.h"
#include "library/store_startup.h"
#include "library/transfer_files.h"
#include "model/crash_reporter.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "model/text_lookup.h"
#include "recording/persistence_debug_log.h"
#include "store/file_ops.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace halvex::library {

struct TransferMessage {
    enum class Tone { plain, success, error };

    std::string titleKey;
    std::string messageKey;
    std::map<std::string, std::string> params{};
    Tone tone = Tone::plain;
};

// What the transfers ask of the window: the pickers, the share sheet and a
// snackbar. Each picker answers once, later, on the UI thread.
class TransferScreens {
public:
    virtual ~TransferScreens() = default;
    // A folder, under the dialog title the key names; none when cancelled.
    virtual void pickFolder(const std::string& titleKey,
                            std::function<void(std::optional<std::filesystem::path>)> picked) = 0;
    // One file of any type, with a read stream when asked; none when cancelled.
    virtual void pickFile(bool withReadStream,
                          std::function<void(std::optional<PickedBackupFile>)> picked) = 0;
    // `done` once the sheet has closed, whatever the user chose in it.
    virtual void shareFile(const std::filesystem::path& file, const std::string& mimeType,
                           std::function<void()> done) = 0;
    virtual void showMessage(const TransferMessage& message) = 0;
};

// The community's single-lap package, when that service is there: the lap
// transfer file of the stored lap, built in `folder` on the transfers'
// worker from `source`; none when it cannot build one.
class LapPackageBuilder {
public:
    virtual ~LapPackageBuilder() = default;
    virtual std::optional<std::filesystem::path>
    buildSingleLapPackage(const store::Database& source, const model::FMLap& lap,
                          const std::filesystem::path& folder) = 0;
};

// The hold of the screen that starts a transfer on it: its stop, and where
// that transfer's progress goes. A stop (the screen went) ends a build or an
// import before it commits, removes its files and tells nothing; work that
// has committed, or a file whose place the user chose, is seen through.
struct TransferCall {
    std::stop_token stop{};
    // The share done of the build or import, 0 to 1, on the UI thread; none
    // once it has ended on the worker.
    std::function<void(std::optional<double>)> progress{};
};

struct TransferDependencies {
    StoreHandle& handle;
    StoreRevisions& revisions;
    BackupServices& backups;
    const SessionEdits& edits;
    const RecordingView& recording;
    TransferScreens& screens;
    store::FileOps& files;
    StoreClock& clock;
    // Owner-only, made by the application, for the builds' and imports'
    // files; required.
    std::filesystem::path workFolder;
    // Runs a task on the transfers' worker / later on the UI thread, from any
    // thread. Null: at once (tests).
    BackgroundRunner worker{};
    BackgroundRunner toUiThread{};
    bool mobileUi = false;
    // Null: the lap transfer file is built here.
    LapPackageBuilder* lapPackages = nullptr;
    // The persistence debug log the snapshot writes its line to, and whose
    // folder it goes into; null: no snapshot.
    std::function<recording::PersistenceDebugLog*()> debugLog{};
    TransferLimits limits{};
};

class SessionTransfers {
public:
    static constexpr std::string_view kExportTitle = model::textKey("hxbExportTitle");
    static constexpr std::string_view kImportTitle = model::textKey("hxbImportTitle");
    static constexpr std::string_view kExportFolderTitle = model::textKey("hxbExportSelectFolderDialog");

    // The references must outlive the transfers. Throws std::invalid_argument
    // without a work folder.
    explicit SessionTransfers(TransferDependencies dependencies);
    ~SessionTransfers();
    SessionTransfers(const SessionTransfers&) = delete;
    SessionTransfers& operator=(const SessionTransfers&) = delete;

    void exportSessionHxb(const model::FMSession& session, std::function<void()> done = {},
                          TransferCall call = {});
    void exportLapHxb(const model::FMLap& lap, std::function<void()> done = {}, TransferCall call = {});
    void importSessionOrLapFromFile(std::function<void()> done = {}, TransferCall call = {});
    // The path of the written snapshot; none without a persistence debug
    // folder, without a session, or after a failure (reported). The log line
    // "session.dump.latest" is written while `persistenceDebugLogging` is on.
    void dumpLatestSessionSnapshot(std::function<void(std::optional<std::filesystem::path>)> done);

    bool importing() const { return importing_; }
    // The share done of the build or import under way, 0 to 1; none when
    // none runs.
    std::optional<double> progress() const { return progress_; }
    // Told at every change of progress(), on the UI thread.
    void setProgressObserver(std::function<void(std::optional<double>)> observer) {
        progressObserver_ = std::move(observer);
    }

    // Stops the work under way; nothing answers afterwards.
    void close();

private:
    struct Alive {};
    struct Job;
    enum class Export { session, lap };
    // What a build leaves for the UI thread.
    struct Built {
        bool noPackets = false; // the stored lap has none
        std::optional<std::filesystem::path> file;
        std::string name; // the exported file's
    };
    // On the worker: the build of one transfer file from the database.
    using BuildStep =
        std::function<void(const store::Database& source, const TransferBuild& build, Built& built)>;

    void runExport(Export kind, BuildStep step, std::function<void()> done, TransferCall call);
    void saveTransferFile(Export kind, std::filesystem::path built, std::string fileName,
                          std::function<void()> done);
    void pickAndImport(std::optional<PickedBackupFile> picked, std::function<void()> done, TransferCall call);
    void finishImport(std::exception_ptr error, const store::TransferMergeCounts& counts,
                      const std::function<void()>& done);
    void fail(Export kind, std::exception_ptr error);
    void message(std::string_view titleKey, std::string_view messageKey,
                 std::map<std::string, std::string> params = {},
                 TransferMessage::Tone tone = TransferMessage::Tone::plain);
    // A new file's path in the private folder: the prefix, the current time
    // in microseconds since the epoch, the extension.
    std::filesystem::path workFile(std::string_view prefix, std::string_view extension);
    // The job's stop test and progress, for the worker.
    std::shared_ptr<Job> startJob(const TransferCall& call);
    void endJob(const TransferCall& call);
    void setProgress(std::optional<double> progress);
    // `task` on the worker, then `then` on the UI thread with its error
    // (null on success), unless the transfers have closed by then.
    void onWorker(std::function<void()> task, std::function<void(std::exception_ptr)> then);
    void remove(std::filesystem::path file);

    TransferDependencies deps_;
    std::shared_ptr<Alive> alive_ = std::make_shared<Alive>();
    std::shared_ptr<std::atomic<bool>> closed_ = std::make_shared<std::atomic<bool>>(false);
    bool importing_ = false;
    int jobs_ = 0;
    std::int64_t lastMicros_ = 0;
    std::optional<double> progress_;
    std::function<void(std::optional<double>)> progressObserver_;
};

} // namespace halvex::library
