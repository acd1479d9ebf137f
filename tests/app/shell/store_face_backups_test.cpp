// The backups as the program composes them: the database face over a
// temporary folder on the store's manual clock, its copies on its own worker
// (answered through the event loop), the window's snackbars on the live
// manual clock. An edit makes the automatic backup 5 s later; an undoable
// deletion offers its undo on a snackbar; the update card offers an update
// only after a backup was written and checked; the recorder's full-disk
// report; a restore that reads the forwarding targets again; and the
// transfers over the pickers.

#include "app/controllers/session_store_face.h"
#include "app/files/backup_transfers.h"
#include "app/home/home_menu_presenter.h"
#include "app/home/session_home_store.h"
#include "app/home/store_update_backup.h"
#include "app/navigation/snackbar_host.h"
#include "app/navigation/store_snackbars.h"
#include "app/screens/screen_registry.h"
#include "core/library/library_test_support.h"
#include "fake_file_pickers.h"
#include "manual_clock.h"
#include "support/recording_crash_reporter.h"
#include "support/temp_folder.h"

#include <fstream>
#include <iterator>

#include <QTest>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using library::testing::kDay;
using library::testing::makeSession;
using library::testing::ManualStoreClock;
using library::testing::signedIn;
using library::testing::storeSession;

// Real milliseconds, for work on the worker thread that the manual clocks cannot hurry. A wait
// ends as soon as its condition holds, so a passing run does not use up this limit.
constexpr int kWaitMs = 10'000;

// Puts words to two keys and answers any other with the key itself, which is why the full-disk
// test expects "snackbarNoStorageSpace" as a title.
std::string texts(std::string_view key, std::initializer_list<model::TextParam>) {
    if (key == "snackbarSessionDeleted") {
        return "Session deleted";
    }
    if (key == "undoChanges") {
        return "Undo changes";
    }
    return std::string(key);
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StoreFaceBackupsTest : public ::testing::Test {
protected:
    // Builds the face but opens no database, so a test can also look at the state before open().
    StoreFaceBackupsTest() {
        settings = model::Box::open(folder.path() / "settings", "SharedPreferences", reporter);
        folders.applicationSupportFolder = folder.path() / "support";
        folders.documentsFolder = folder.path() / "documents";
        fs::create_directories(*folders.documentsFolder);
        SessionStoreFace::Dependencies d{reporter, settings, storeClock, folders};
        // Replaces the list instead of adding to it, so forwarded holds what the face passed on
        // last.
        d.targetsChanged = [this](const std::vector<model::UdpTarget>& targets) { forwarded = targets; };
        // Closes the circle of an undo: the snackbar's action comes back with its key and is
        // handed to the undo manager of the open services. The face does not exist yet when this
        // is set up; the callback looks it up only when the action fires, and does nothing if no
        // services are open then.
        d.screens = std::make_shared<SnackbarStoreScreens>(snackbars, [this](const std::string& key) {
            if (auto* open = face->services()) {
                open->undo().undo(key);
            }
        });
        // Asked at the moment of use, so a test can switch recording on and off between two
        // restores.
        d.recordingActive = [this] { return recording; };
        d.restore.reloadLiveState = [this] { ++liveStateReloads; };
        d.lowStorageChanged = [this](bool low) { lowStorageSeen.push_back(low); };
        face = std::make_unique<SessionStoreFace>(std::move(d));
    }
    // The face's callbacks reach into the fixture, so it goes while the other members are still
    // alive.
    ~StoreFaceBackupsTest() override { face.reset(); }

    // Opens the store for "rider-1" and waits for the answer. The optional around the exception
    // pointer keeps two states apart: empty means no answer yet, while a null pointer inside means
    // success. The services pointer can be used only after this has succeeded.
    void open() {
        std::optional<std::exception_ptr> answer;
        face->open(signedIn("rider-1"), [&](std::exception_ptr error) { answer = error; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, kWaitMs));
        ASSERT_EQ(*answer, nullptr);
        services = face->services();
        ASSERT_NE(services, nullptr);
    }

    fs::path backupFolder() const { return *folders.documentsFolder / "Halvex Backups"; }
    fs::path autoBackup() const { return backupFolder() / "Halvex_Auto_Backup.hxb"; }

    // Waits for the backups' copies under way to have answered.
    void waitForCopies() {
        // The worker's answer arrives as an event, so the wait has to keep the event loop running;
        // a plain sleep would never see the copy finish.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !face->backups()->autoBackupPending(); }, kWaitMs));
    }

    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::shared_ptr<model::Box> settings;
    store::FixedFolders folders;
    // Two clocks that move separately: this one drives the store's queued writes and its backup
    // delay, the other the snackbars and the home menu. Advancing one leaves the other where it
    // was.
    std::shared_ptr<ManualStoreClock> storeClock = std::make_shared<ManualStoreClock>();
    std::shared_ptr<testing::ManualClock> liveClock = std::make_shared<testing::ManualClock>();
    SnackbarHost snackbars{liveClock, texts};
    bool recording = false;
    int liveStateReloads = 0;
    std::vector<bool> lowStorageSeen;
    std::vector<model::UdpTarget> forwarded;
    std::unique_ptr<SessionStoreFace> face;
    // Borrowed from the face, not owned, and null until open() has run.
    library::SessionStoreServices* services = nullptr;
};

TEST_F(StoreFaceBackupsTest, AnEditMakesTheAutomaticBackupFiveSecondsLater) {
    open();
    auto session = makeSession("rider-1", kDay);
    session = storeSession(services->handle().database(), session, 1);

    // The session above was put straight into the database; the rename goes through the edits, and
    // that is what asks for a backup.
    services->edits().renameSession(session, "Monza, wet");
    // The five seconds count from here: 4999 ms is still too early, and 1 ms more makes 5000.
    storeClock->runPending(); // the queued write
    storeClock->advance(4999ms);
    EXPECT_FALSE(fs::exists(autoBackup()));
    storeClock->advance(1ms);
    // The clock only starts the copy. Writing it takes real time on the worker, so the file may
    // not be there right after the advance.
    waitForCopies();
    ASSERT_TRUE(fs::exists(autoBackup()));
    EXPECT_TRUE(library::verifyBackup(autoBackup(), reporter).usable);
    // Opened read-only, so that looking at the backup cannot change it. The new name shows that
    // the copy was taken after the rename.
    store::Database copy(autoBackup(), reporter, {.access = store::Access::readOnly});
    ASSERT_EQ(copy.sessionsByDate().size(), 1u);
    EXPECT_EQ(copy.sessionsByDate().front().name, "Monza, wet");
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(StoreFaceBackupsTest, AnUndoableDeletionShowsItsSnackbarAndItsActionBringsTheSessionBack) {
    open();
    // Stored with two laps, so that the end of the test can tell whether the laps survived along
    // with their session.
    const auto session = storeSession(services->handle().database(), makeSession("rider-1", kDay), 2);

    services->deletions().deleteSessionUndoable(session);
    EXPECT_TRUE(services->deletions().isSessionPendingDeletion(session.id.toHex()));
    ASSERT_TRUE(snackbars.showing());
    EXPECT_EQ(snackbars.title(), "Session deleted");
    EXPECT_EQ(snackbars.actionText(), "Undo changes");

    snackbars.triggerAction();
    EXPECT_FALSE(snackbars.showing());
    EXPECT_FALSE(services->deletions().isSessionPendingDeletion(session.id.toHex()));
    // Moves the store's time on after the undo, so a deletion that was still queued would get its
    // chance to run before the records are looked up.
    storeClock->advance(10s);
    EXPECT_TRUE(services->handle().database().session(session.id).has_value());
    EXPECT_EQ(services->handle().database().lapsOfSession(session.id).size(), 2u);
}

// The update card's neighbours but its backup.
class NoRecording final : public RecordingButtonPort {
public:
    // The presenter takes a button port, but this test starts no recording, so both requests are
    // ignored.
    void startRequested() override {}
    void stopRequested() override {}
};

class FeedOfANewerBuild final : public UpdaterPort {
public:
    void setEvents(UpdaterEvents) override {}
    // Answers within the call. The item is newer than the build the menu is started with, 2.4.0
    // (130) against 2.3.0 (120), so the version gives no reason to hold the offer back.
    void fetchFeed(std::function<void(std::optional<std::string>)> done) override {
        done(
            R"({"appName":"Halvex","description":"","items":[{"version":"2.4.0","shortVersion":130,)"
            R"("changes":[],"date":"2026-12-01","mandatory":false,)"
            R"("url":"https://updates.example.com/2.4.0",)"
            R"("sha256":"9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08","platform":"windows"}]})");
    }
    void download(const shell::UpdateItem&) override {}
    void restartApp() override {}
};

TEST_F(StoreFaceBackupsTest, TheUpdateCardOffersAnUpdateOnlyAfterAWrittenAndCheckedBackup) {
    open();
    storeSession(services->handle().database(), makeSession("rider-1", kDay), 1);
    // Takes a function and not the backups themselves, because face->backups() depends on whether
    // a database is open at the time of the call.
    StoreUpdateBackup backup([this] { return face->backups(); });

    // Empty until the answer comes, then the verdict; the wait needs to tell "not yet" from
    // "false".
    std::optional<bool> verified;
    backup.forceVerifiedBackup([&](bool ok) { verified = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return verified.has_value(); }, kWaitMs));
    EXPECT_TRUE(*verified);
    EXPECT_TRUE(library::verifyBackup(autoBackup(), reporter).usable);

    // The backup folder cannot be made: a file is in its place.
    fs::remove_all(backupFolder());
    // A plain file at this path makes creating a directory there fail. The real folder had to be
    // removed first, since the backup above had already made it. The unnamed stream closes at the
    // end of the statement, so the text is on disk before the card runs.
    std::ofstream(backupFolder()) << "in the way";
    // Builds the store, the feed and the menu anew each time and returns whether an update was
    // offered, so a refusal in the first run cannot carry over into the second.
    const auto run = [&] {
        SessionHomeStore store([this] { return face->services(); });
        store.openEnded();
        NoRecording button;
        FeedOfANewerBuild updater;
        // The menu gets plain pointers to the objects declared above it. They are destroyed after
        // it, so the pointers hold for as long as the menu lives.
        HomeMenuPresenter menu({liveClock,
                                reporter,
                                &store,
                                &button,
                                &updater,
                                &backup,
                                nullptr,
                                {},
                                ScreenRegistry::program().rail()});
        menu.start(QStringLiteral("2.3.0"), QStringLiteral("120"), false);
        // The live clock stands still until it is moved; whatever the menu has timed within the
        // next second comes due here.
        liveClock->advance(1s);
        const bool settled = QTest::qWaitFor([&] { return !face->backups()->autoBackupPending(); }, kWaitMs);
        // The wait can end while events are still queued. One more round delivers them before the
        // offer is read.
        QCoreApplication::processEvents();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this lambda
        // has to return a bool.
        EXPECT_TRUE(settled);
        const bool offered = menu.updateAvailable();
        menu.close();
        return offered;
    };
    EXPECT_FALSE(run());
    // Cleared, or the wait below would end at once on the earlier success. Asking the backup
    // directly shows that the failure lies there and not in the card.
    verified.reset();
    backup.forceVerifiedBackup([&](bool ok) { verified = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return verified.has_value(); }, kWaitMs));
    EXPECT_FALSE(*verified);
    // The failed attempts must leave the file in the way untouched.
    EXPECT_EQ(readBytes(backupFolder()), "in the way");

    // With the folder back, the same card offers it.
    fs::remove(backupFolder());
    // Nothing but the backup folder differs from the refused run, so the offer hangs on the backup
    // alone.
    EXPECT_TRUE(run());
}

TEST_F(StoreFaceBackupsTest, WithoutAnOpenDatabaseNoBackupIsVerified) {
    StoreUpdateBackup backup([this] { return face->backups(); });
    std::optional<bool> verified;
    backup.forceVerifiedBackup([&](bool ok) { verified = ok; });
    // No wait is needed: with no database there is nothing to hand to the worker, and the answer
    // has to come within the call.
    ASSERT_TRUE(verified.has_value());
    EXPECT_FALSE(*verified);
}

TEST_F(StoreFaceBackupsTest, TheRecordersFullDiskReportRaisesTheStoresFlagAndShowsTheMessage) {
    open();
    face->recorderLowStorage(true);
    EXPECT_TRUE(face->backups()->lowStorage());
    ASSERT_TRUE(snackbars.showing());
    EXPECT_EQ(snackbars.title(), "snackbarNoStorageSpace");
    EXPECT_EQ(snackbars.tone(), "error");
    face->recorderLowStorage(false);
    EXPECT_FALSE(face->backups()->lowStorage());
    // The whole list is compared, so the observer is told once for the rise and once for the fall,
    // with no repeats.
    EXPECT_EQ(lowStorageSeen, (std::vector<bool>{true, false}));
}

TEST_F(StoreFaceBackupsTest, ARestoreThroughTheFaceReadsTheForwardingTargetsAgain) {
    open();
    storeSession(services->handle().database(), makeSession("rider-1", kDay), 1);
    // A backup holding one forwarding target.
    const fs::path picked = folder.path() / "elsewhere" / "Halvex_Backup_20240610_120000.hxb";
    model::UdpTarget target(model::ObjectId::generate(), "rider-1", kDay, true, 20777);
    target.ip = "192.168.1.50";
    {
        fs::create_directories(picked.parent_path());
        store::Database other(folder.path() / "other.sqlite", reporter);
        // Two sessions against one in the live database. A count of 2 after the restore therefore
        // means that the contents were replaced; a merge would have given 3.
        storeSession(other, makeSession("rider-1", kDay + 1h), 1);
        storeSession(other, makeSession("rider-1", kDay + 2h), 1);
        other.write([&](store::Writer& w) { w.put(target); });
        // VACUUM INTO writes a complete database into a single new file, with no journal beside
        // it. SQLite does not create the parent folder, so it is made above.
        other.connection().exec("VACUUM INTO '" + picked.string() + "'");
    }
    // Nothing has been forwarded so far, so a target seen later can only come from the restore.
    ASSERT_TRUE(forwarded.empty());
    const int generation = services->handle().generation();

    // A restore during a recording is refused, and the refusal comes within the call.
    recording = true;
    std::optional<library::RestoreResult> result;
    face->backups()->restoreBackup(model::Backup::forFile(picked.string(), storeClock->now(), 0),
                                   [&](library::RestoreResult r) { result = std::move(r); });
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->restored);

    recording = false;
    // The refusal must be cleared, or the wait below would take it for the answer of the second
    // restore.
    result.reset();
    face->backups()->restoreBackup(model::Backup::forFile(picked.string(), storeClock->now(), 0),
                                   [&](library::RestoreResult r) { result = std::move(r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, kWaitMs));
    EXPECT_TRUE(result->restored) << result->reason;
    // The generation moves by exactly one for a replaced database, and the refused attempt did not
    // count.
    EXPECT_EQ(services->handle().generation(), generation + 1);
    EXPECT_EQ(services->handle().database().sessionCount(), 2u);
    ASSERT_EQ(forwarded.size(), 1u);
    EXPECT_EQ(forwarded.front().id, target.id);
    EXPECT_EQ(liveStateReloads, 1);
    // The restore names a safety backup, which has to pass the same check as the automatic one.
    ASSERT_TRUE(result->safetyBackup.has_value());
    EXPECT_TRUE(library::verifyBackup(*result->safetyBackup, reporter).usable);
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(StoreFaceBackupsTest, TheTransfersExportThroughTheFolderPickerAndRestoreAPickedFile) {
    open();
    storeSession(services->handle().database(), makeSession("rider-1", kDay), 1);
    testing::FakeFolderPicker folderPicker;
    testing::FakeFilePicker filePicker;
    testing::FakeShareSheet share;
    // Both variants share the same fakes and differ only in mobileUi, so a different outcome comes
    // from that switch.
    const auto transfersFor = [&](bool mobile) {
        return BackupTransfers({.backups = [this] { return face->backups(); },
                                .folders = &folderPicker,
                                .files = &filePicker,
                                .share = &share,
                                .mobileUi = mobile});
    };
    auto transfers = transfersFor(false);

    std::optional<bool> written;
    face->backups()->forceAutoBackup([&](bool ok) { written = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return written.has_value(); }, kWaitMs));
    // front() needs a list that is not empty, which is why the forced backup is awaited first.
    const auto backup = face->backups()->listBackups().front();

    // Cancelled: nothing happens.
    std::optional<bool> exported;
    // The folder picker has no choice yet, which counts as a cancelled dialog. The recorded title
    // shows that it was opened all the same.
    transfers.exportBackup(backup, [&](bool ok) { exported = ok; });
    ASSERT_TRUE(exported.has_value());
    EXPECT_FALSE(*exported);
    ASSERT_EQ(folderPicker.titles.size(), 1u);
    EXPECT_EQ(folderPicker.titles.front(), "Select folder to export backup");

    folderPicker.choice = folder.path() / "usb";
    fs::create_directories(*folderPicker.choice);
    exported.reset();
    transfers.exportBackup(backup, [&](bool ok) { exported = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return exported.has_value(); }, kWaitMs));
    EXPECT_TRUE(*exported);
    // The export is a plain copy, so both files must match byte for byte.
    EXPECT_EQ(readBytes(*folderPicker.choice / "Halvex_Auto_Backup.hxb"), readBytes(autoBackup()));

    // The phone-style UI shares the file instead.
    auto mobile = transfersFor(true);
    exported.reset();
    mobile.exportBackup(backup, [&](bool ok) { exported = ok; });
    ASSERT_EQ(share.shared.size(), 1u);
    // The backup file itself is shared, not a copy made for the purpose.
    EXPECT_EQ(share.shared.front().first, fs::path(backup.path));
    EXPECT_EQ(share.shared.front().second, "application/octet-stream");

    // A picked file named in capitals is refused; a cancelled pick too.
    std::optional<library::RestoreResult> restored;
    // The path leads to the good export, so the file gives no ground for refusal, only the name
    // shown for it. nothingPicked stays false because a choice was made.
    filePicker.choice = PickedFile{"COPY.HXB", *folderPicker.choice / "Halvex_Auto_Backup.hxb", 0, nullptr};
    transfers.restoreBackupFromFile([&](library::RestoreResult r) { restored = std::move(r); });
    ASSERT_TRUE(restored.has_value());
    EXPECT_FALSE(restored->restored);
    EXPECT_FALSE(restored->nothingPicked);
    // With no choice the picker reports a cancelled pick; nothingPicked is what lets the caller
    // tell this from a refusal.
    filePicker.choice.reset();
    restored.reset();
    transfers.restoreBackupFromFile([&](library::RestoreResult r) { restored = std::move(r); });
    ASSERT_TRUE(restored.has_value());
    EXPECT_FALSE(restored->restored);
    EXPECT_TRUE(restored->nothingPicked);

    // The exported copy, picked with its size told.
    const auto exportedCopy = *folderPicker.choice / "Halvex_Auto_Backup.hxb";
    filePicker.choice =
        PickedFile{"Halvex_Auto_Backup.hxb", exportedCopy, fs::file_size(exportedCopy), nullptr};
    restored.reset();
    transfers.restoreBackupFromFile([&](library::RestoreResult r) { restored = std::move(r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return restored.has_value(); }, kWaitMs));
    EXPECT_TRUE(restored->restored) << restored->reason;
    // The last pick asked for a path and not for a stream.
    EXPECT_EQ(filePicker.streamsAsked.back(), false);
}

} // namespace
} // namespace halvex::app
