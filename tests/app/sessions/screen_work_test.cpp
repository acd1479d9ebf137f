// The long work the sessions list and the laps list start, over real store
// services, their transfers and their workbooks on held workers: what the
// UI thread reads for a workbook, the progress each screen shows, and the
// stop when the screen goes.

#include "app/sessions/laps_export_actions.h"
#include "app/sessions/laps_sub_menu_presenter.h"
#include "app/sessions/sessions_menu_presenter.h"
#include "core/library/transfer_test_support.h"
#include "fake_file_pickers.h"
#include "manual_clock.h"
#include "sessions_screens_fixture.h"
#include "support/temp_folder.h"

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

namespace halvex::app {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// Runs the tasks given to it at once, or keeps them until run() while held.
struct HeldWorker {
    // Read at each submission, so a test can switch it between two actions. run() leaves it as it
    // is.
    bool hold = false;
    std::vector<std::function<void()>> tasks;

    // The runner keeps a pointer to this worker, so the worker must outlive every service that
    // holds the runner.
    library::BackgroundRunner runner() {
        return [this](std::function<void()> task) {
            if (hold) {
                tasks.push_back(std::move(task));
            } else {
                // The whole task finishes inside the call that submitted it, so a test that holds
                // nothing can check the result on its next line.
                task();
            }
        };
    }
    // Works from the oldest task to the newest and looks at the queue again after each, so a task
    // queued by a running one is run in the same call.
    void run() {
        while (!tasks.empty()) {
            auto next = std::move(tasks.front());
            // The task leaves the queue before it runs: it may push another one, and the vector
            // could then move its elements under a task still running in place.
            tasks.erase(tasks.begin());
            next();
        }
    }
};

// What a screen showed of its work, each time it changed.
struct WorkSeen {
    bool working;
    double progress;
    bool operator==(const WorkSeen&) const = default;
};

class ScreenWorkTest : public ::testing::Test, public SessionsScreensFixture {
protected:
    // Both folders must exist before a test starts, because directory_iterator and is_empty throw
    // on a missing one. The transfer screens and the folder picker point to the same folder, so
    // exported() finds either kind of export.
    ScreenWorkTest() {
        fs::create_directories(work);
        fs::create_directories(exportsFolder);
        screens.folder = exportsFolder;
        folders.choice = exportsFolder;
    }
    // Closing happens in the destructor's body, while the workers, the fakes and the temporary
    // folder still exist; the members go only afterwards.
    ~ScreenWorkTest() override {
        transfers.close();
        spreadsheets.close();
    }

    // Workbook messages go to `host` and not to the fixture's `snackbars`, so tests of a workbook
    // check the host. The recording flag is read anew at each call.
    LapsExportActions::Dependencies exportDependencies() {
        return {
            .service = {.exports = [this] { return &spreadsheets; }, .folders = &folders, .share = &share},
            .services = access(),
            .recordingActive = [this] { return harness.recording.active; },
            .snackbars = &host,
            .reporter = harness.reporter};
    }

    // `exports` may be null where a test uses transfers only. The list is settled before it is
    // returned, so its rows can be read and tapped at once.
    std::unique_ptr<SessionsMenuPresenter> makeList(LapsExportActions* exports) {
        auto list = std::make_unique<SessionsMenuPresenter>(
            SessionsMenuPresenter::Dependencies{
                .services = access(),
                .storeSignals = &storeSignals,
                .texts = englishTexts(),
                .snackbar = [this](Snackbar s) { snackbars.push_back(std::move(s)); },
                .recordingActive = [this] { return harness.recording.active; },
                .transfers = [this] { return &transfers; },
                .exports = exports,
            },
            SessionsMenuMode{});
        settle();
        return list;
    }

    // The session is read back from the store and dereferenced unchecked, so it must have been
    // stored first.
    std::unique_ptr<LapsSubMenuPresenter> openLaps(const FMSession& session, LapsExportActions* exports) {
        auto laps = std::make_unique<LapsSubMenuPresenter>(
            LapsSubMenuPresenter::Dependencies{
                .services = access(),
                .storeSignals = &storeSignals,
                .texts = englishTexts(),
                .snackbar = [this](Snackbar s) { snackbars.push_back(std::move(s)); },
                .recordingActive = [this] { return harness.recording.active; },
                .transfers = [this] { return &transfers; },
                .exports = exports,
            },
            *db().session(session.id));
        settle();
        return laps;
    }

    // Fits both presenters, as it needs only workChanged, working() and workProgress(). Every
    // screen watched in a test adds to the one `seen`, which is returned by reference so that a
    // test can clear it between two steps.
    template <typename Screen>
    std::vector<WorkSeen>& watch(Screen& screen) {
        // Without a context object the lambda runs directly inside the signal, so each entry holds
        // the state at that very change.
        QObject::connect(&screen, &Screen::workChanged, [this, &screen] {
            seen.push_back({screen.working(), screen.workProgress()});
        });
        return seen;
    }

    // The order of a directory's entries is unspecified, so callers look at the count, or at the
    // first entry when there is just one.
    std::vector<fs::path> exported() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(exportsFolder)) {
            found.push_back(entry.path());
        }
        return found;
    }

    // The order of these members matters: the paths are built from `folder`, and the services take
    // the workers, files and screens declared above them. Destruction runs the other way, so the
    // services go before what they refer to.
    test_support::TempFolder folder;
    fs::path work = folder.path() / "work";
    fs::path exportsFolder = folder.path() / "exports";
    HeldWorker transferWorker;
    HeldWorker workbookWorker;
    store::SystemFileOps files;
    library::testing::FakeTransferScreens screens;
    library::SessionTransfers transfers{library::TransferDependencies{
        .handle = harness.services().handle(),
        .revisions = harness.services().revisions(),
        .backups = harness.backups,
        .edits = harness.services().edits(),
        .recording = harness.recording,
        .screens = screens,
        .files = files,
        .clock = harness.clock,
        .workFolder = work,
        .worker = transferWorker.runner(),
    }};
    // It has a worker of its own, so a test can hold workbooks while transfers still run at once,
    // or the reverse.
    library::SpreadsheetExports spreadsheets{library::SpreadsheetExportDependencies{
        .handle = harness.services().handle(),
        .workFolder = work,
        .worker = workbookWorker.runner(),
    }};
    FakeFolderPicker folders;
    FakeShareSheet share;
    SnackbarHost host{std::make_shared<testing::ManualClock>(), model::keyAsText()};
    std::vector<WorkSeen> seen;
};

// The list hands the workbook the laps it lists without their packets,
// which the workbook reads on its worker: packets that do not even decode
// keep nothing from starting, and the UI thread reads none of them.
TEST_F(ScreenWorkTest, TheListReadsNoPacketOnTheUiThreadForAWorkbook) {
    storeSession(db(), makeSession("u1", kDay - 1h, GameId::forzaMotorsport), 2);
    // There is no WHERE, so both laps get the broken packets, written past the store's own writer.
    db().connection().exec(R"(UPDATE "FMLap" SET "data" = X'FF00000001')"); // ends inside a packet
    LapsExportActions exports(exportDependencies());
    auto list = makeList(&exports);
    ASSERT_EQ(list->rowCount(), 1);
    folders.choice.reset(); // the user then cancels the folder

    list->contextAction(0, QStringLiteral("exportExcel"));
    // The folder was asked for, so the action got past gathering the laps without failing on their
    // packets.
    EXPECT_EQ(folders.titles, std::vector<QString>{QStringLiteral("csvExportSelectFolderDialog")});
    EXPECT_FALSE(host.showing()) << host.message().toStdString(); // cancelled: nothing to say
    EXPECT_FALSE(exports.exporting());
}

TEST_F(ScreenWorkTest, TheListShowsTheProgressOfItsTransferAndStopsItWhenItGoes) {
    storeSession(db(), makeSession("u1", kDay - 1h, GameId::forzaMotorsport), 3);
    auto list = makeList(nullptr);
    auto& shown = watch(*list);

    list->contextAction(0, QStringLiteral("exportHxb"));
    // Three laps make three steps, and 2/3 is shown as 0.66, not 0.67. The end is a state of its
    // own: after 1.0 the work stops and the progress falls back to 0.0.
    EXPECT_EQ(shown,
              (std::vector<WorkSeen>{{true, 0.0}, {true, 0.33}, {true, 0.66}, {true, 1.0}, {false, 0.0}}));
    EXPECT_EQ(screens.lastMessage(), "hxbExportSessionSuccess");
    ASSERT_EQ(exported().size(), 1u);
    // With the first file gone, the empty folder checked below speaks for the second export alone.
    fs::remove(exported().front());

    // The list goes while its export waits for the worker.
    screens.messages.clear();
    shown.clear();
    transferWorker.hold = true;
    list->contextAction(0, QStringLiteral("exportHxb"));
    EXPECT_TRUE(list->working());
    EXPECT_EQ(list->workProgress(), 0.0);
    list->close();
    EXPECT_FALSE(list->working());
    // The queued task still runs after close(), so it has to notice the stop itself and leave no
    // message, no export and no working file.
    transferWorker.run();
    EXPECT_TRUE(screens.messages.empty());
    EXPECT_TRUE(exported().empty());
    EXPECT_TRUE(fs::is_empty(work));
    EXPECT_EQ(shown.back(), (WorkSeen{false, 0.0}));
}

TEST_F(ScreenWorkTest, AnImportTheListStartedStopsWhenTheListGoes) {
    // The source lies outside the work folder, so the check that this folder ends empty concerns
    // only what the import put there.
    const auto file = library::testing::writeTransferFile(
        folder.path() / "in" / "a.hxb", makeSession("u1", kDay), {makeLap("u1", 1), makeLap("u1", 2)});
    screens.file = library::PickedBackupFile{"a.hxb", file, 0, nullptr};
    auto list = makeList(nullptr);
    transferWorker.hold = true;

    list->importTransferFile();
    EXPECT_TRUE(list->importing());
    EXPECT_TRUE(list->working());
    list->close();
    transferWorker.run();
    // Asks the service and not the list, which is already closed: the import itself must have
    // ended.
    EXPECT_FALSE(transfers.importing());
    EXPECT_TRUE(screens.messages.empty());
    EXPECT_EQ(db().sessionCount(), 0u);
    EXPECT_TRUE(fs::is_empty(work));
}

TEST_F(ScreenWorkTest, TheLapsListShowsItsWorkbookUnderWayAndStopsItWhenItGoes) {
    const auto session = storeSession(db(), makeSession("u1", kDay - 1h, GameId::forzaMotorsport), 2);
    LapsExportActions exports(exportDependencies());
    auto laps = openLaps(session, &exports);
    ASSERT_EQ(laps->laps().size(), 2u);
    auto& shown = watch(*laps);
    // Held only once the screen has loaded, so that the state before the first step can be read.
    workbookWorker.hold = true;

    laps->sessionAction(QStringLiteral("exportExcel"));
    EXPECT_TRUE(laps->working());
    EXPECT_EQ(laps->workProgress(), 0.0);
    workbookWorker.run();
    EXPECT_FALSE(laps->working());
    // The first and last entries are the start and the reset, so a third proves progress in
    // between without fixing the size of its steps.
    ASSERT_GE(shown.size(), 3u) << "the share done rose while it ran";
    EXPECT_EQ(shown.front(), (WorkSeen{true, 0.0}));
    EXPECT_EQ(shown.back(), (WorkSeen{false, 0.0}));
    EXPECT_EQ(host.message(), "csvExportSavedTo");
    ASSERT_EQ(exported().size(), 1u);
    fs::remove(exported().front());
    // Takes the first workbook's message away; one showing at the end could then come only from
    // the stopped workbook.
    host.dismiss();

    // The list goes while its workbook waits for the worker.
    laps->sessionAction(QStringLiteral("exportExcel"));
    EXPECT_TRUE(laps->working());
    laps->close();
    EXPECT_FALSE(laps->working());
    workbookWorker.run();
    EXPECT_TRUE(exported().empty());
    EXPECT_FALSE(host.showing()) << host.message().toStdString();
    // The export actions outlive the screen, so a stop that left them exporting would outlast it
    // too.
    EXPECT_FALSE(exports.exporting());
}

} // namespace
} // namespace halvex::app
