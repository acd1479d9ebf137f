#pragma once

// An installation for the transfer tests: its own database and services in a
// temporary folder on the manual clock, its transfers over fake pickers and
// snackbars (answering at once), and a worker that runs at once unless the
// test holds its tasks. Transfer files are written as a build writes them,
// or crafted.

#include "core/library/library_test_support.h"
#include "library/session_transfers.h"
#include "library/transfer_files.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SQLiteCpp/Database.h>

namespace halvex::library::testing {

namespace fs = std::filesystem;

class FakeTransferScreens final : public TransferScreens {
public:
    void pickFolder(const std::string& titleKey,
                    std::function<void(std::optional<fs::path>)> picked) override {
        folderTitles.push_back(titleKey);
        picked(folder);
    }
    void pickFile(bool withReadStream, std::function<void(std::optional<PickedBackupFile>)> picked) override {
        streamsAsked.push_back(withReadStream);
        picked(file);
    }
    void shareFile(const fs::path& shared, const std::string& mimeType, std::function<void()> done) override {
        sharedFiles.emplace_back(shared, mimeType);
        done();
    }
    void showMessage(const TransferMessage& message) override { messages.push_back(message); }

    std::string lastMessage() const { return messages.empty() ? std::string() : messages.back().messageKey; }

    std::optional<fs::path> folder; // none: the user cancels
    std::optional<PickedBackupFile> file;
    std::vector<std::string> folderTitles;
    std::vector<bool> streamsAsked;
    std::vector<std::pair<fs::path, std::string>> sharedFiles;
    std::vector<TransferMessage> messages;
};

class Installation {
public:
    explicit Installation(std::string userId = "u1", bool mobileUi = false, TransferLimits limits = {})
        : work(harness.root.path() / "work")
        , exports(harness.root.path() / "exports") {
        fs::create_directories(work);
        fs::create_directories(exports);
        screens.folder = exports;
        harness.start(signedIn(std::move(userId)));
        auto& services = harness.services();
        transfers = std::make_unique<SessionTransfers>(TransferDependencies{
            .handle = services.handle(),
            .revisions = services.revisions(),
            .backups = harness.backups,
            .edits = services.edits(),
            .recording = harness.recording,
            .screens = screens,
            .files = files,
            .clock = harness.clock,
            .workFolder = work,
            .worker =
                [this](std::function<void()> task) {
                    if (holdWork) {
                        held.push_back(std::move(task));
                    } else {
                        task();
                    }
                },
            .toUiThread = {},
            .mobileUi = mobileUi,
            .lapPackages = nullptr,
            .debugLog = [this] { return debugLog; },
            .limits = limits,
        });
    }
    ~Installation() {
        transfers.reset();
        harness.services().close();
    }

    store::Database& db() { return harness.db(); }

    // Runs the worker's tasks held so far, in order.
    void runWork() {
        while (!held.empty()) {
            auto next = std::move(held.front());
            held.erase(held.begin());
            next();
        }
    }

    void pick(const fs::path& file) {
        screens.file = PickedBackupFile{file.filename().string(), file, 0, nullptr};
    }

    // Imports `file` as the user picks it.
    void importFile(const fs::path& file) {
        pick(file);
        transfers->importSessionOrLapFromFile();
    }

    // The one file the exports folder holds afterwards, or none.
    std::optional<fs::path> exportedFile() const {
        std::optional<fs::path> found;
        for (const auto& entry : fs::directory_iterator(exports)) {
            if (found) {
                return std::nullopt;
            }
            found = entry.path();
        }
        return found;
    }

    bool workFolderEmpty() const { return fs::is_empty(work); }

    ServicesHarness harness;
    FakeTransferScreens screens;
    store::SystemFileOps files;
    fs::path work;
    fs::path exports;
    bool holdWork = false;
    std::vector<std::function<void()>> held;
    recording::PersistenceDebugLog* debugLog = nullptr;
    std::unique_ptr<SessionTransfers> transfers;
};

// A transfer file holding `session` and `laps`, linked both ways, compacted
// into `path` as a build writes one; `tamper` changes the file afterwards
// (SQL on a read-write connection).
inline fs::path writeTransferFile(const fs::path& path, const model::FMSession& session,
                                  std::vector<model::FMLap> laps,
                                  const std::function<void(SQLite::Database&)>& tamper = {}) {
    fs::create_directories(path.parent_path());
    const fs::path work = path.string() + ".work";
    {
        store::Database db(work, test_support::failOnReportShared(),
                           {.recordTypes = {store::RecordType::session, store::RecordType::lap}});
        storeSession(db, session, laps);
        fs::remove(path);
        SQLite::Statement vacuum(db.connection(), "VACUUM INTO ?");
        vacuum.bind(1, path.string());
        vacuum.exec();
    }
    for (const char* companion : {"", "-wal", "-shm"}) {
        fs::remove(work.string() + companion);
    }
    if (tamper) {
        SQLite::Database db(path.string(), SQLite::OPEN_READWRITE);
        tamper(db);
    }
    return path;
}

} // namespace halvex::library::testing
