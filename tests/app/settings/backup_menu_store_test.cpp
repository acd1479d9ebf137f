// The backup screen over the program's port on a real store: the database
// face in a temporary folder on the store's manual clock (its copies on its
// own worker, answered through the event loop), the pickers of the test,
// the window's snackbars with the undo offer, and the screen's 500 ms start
// on the live manual clock. The backup folder holds fixture files with
// fixed times.

#include "app/controllers/session_store_face.h"
#include "app/controllers/settings_properties.h"
#include "app/files/backup_transfers.h"
#include "app/navigation/snackbar_host.h"
#include "app/navigation/store_snackbars.h"
#include "app/settings/backup_menu_presenter.h"
#include "app/settings/preferences_ports.h"
#include "core/library/library_test_support.h"
#include "fake_file_pickers.h"
#include "manual_clock.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"
#include "text/placeholders.h"

#include <fstream>

#include <QTest>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using library::testing::kDay;
using library::testing::localTime;
using library::testing::makeSession;
using library::testing::ManualStoreClock;
using library::testing::signedIn;
using library::testing::storeSession;

// An upper bound only: qWaitFor returns as soon as its condition holds, so the ten seconds are
// spent just when an answer stays away.
constexpr int kWaitMs = 10'000;

// Every key as its own text, its placeholders filled.
std::string texts(std::string_view key, std::initializer_list<model::TextParam> params) {
    // The key itself is the template, so a key without placeholders comes back unchanged and its
    // parameters leave no trace. That is why the tests can compare titles with bare keys.
    return halvex::text::fillPlaceholders(key,
                                          std::span<const model::TextParam>(params.begin(), params.size()));
}

// Each test calls open() for a store with one session, puts its files in place and then calls
// openScreen(). The presenter works through the port, which reaches the store face and the
// transfers.
class BackupMenuStoreTest : public ::testing::Test {
protected:
    BackupMenuStoreTest() {
        auto options = test_support::settingsInFolder(folder.path() / "settings", reporter);
        // Taken before the options are moved into the preferences, so that the store face below
        // works on the same box as they do.
        box = options.box;
        prefs = std::make_unique<model::SharedPreferences>(std::move(options));
        properties = std::make_unique<SettingsProperties>(*prefs);
        folders.applicationSupportFolder = folder.path() / "support";
        folders.documentsFolder = folder.path() / "documents";
        fs::create_directories(*folders.documentsFolder);
        SessionStoreFace::Dependencies d{reporter, box, storeClock, folders};
        // The undo button looks the services up when it is pressed, not now: the face does not
        // exist yet at this point, and without open services the press does nothing.
        d.screens = std::make_shared<SnackbarStoreScreens>(snackbars, [this](const std::string& key) {
            if (auto* open = face->services()) {
                open->undo().undo(key);
            }
        });
        face = std::make_unique<SessionStoreFace>(std::move(d));
        transfers = std::make_unique<BackupTransfers>(
            BackupTransfers::Dependencies{.backups = [this] { return face->backups(); },
                                          .folders = &folderPicker,
                                          .files = &filePicker,
                                          .share = &share});
        port = std::make_unique<StoreBackupMenuPort>(
            StoreBackupMenuPort::Dependencies{.backups = [this] { return face->backups(); },
                                              .services = [this] { return face->services(); },
                                              .transfers = transfers.get()});
    }
    // The presenter goes first, since it has plain pointers to the port and the properties. The
    // face follows while the snackbars, port and transfers tied to it still exist.
    ~BackupMenuStoreTest() override {
        presenter.reset();
        face.reset();
    }

    // The optional tells "not answered yet" from "answered without an error", which is a null
    // exception_ptr. A failed ASSERT here leaves only this helper, not the test that called it.
    void open() {
        std::optional<std::exception_ptr> answer;
        face->open(signedIn("rider-1"), [&](std::exception_ptr error) { answer = error; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, kWaitMs));
        ASSERT_EQ(*answer, nullptr);
        // This single session marks untouched data: a count of 1 later means that no restore took
        // place, as the backups made here have 2 or 3 sessions.
        storeSession(db(), makeSession("rider-1", kDay), 1);
    }
    // Fixture files are written before this call, since the tests read the rows right after it.
    // The fixed US locale keeps the date titles independent of the machine.
    void openScreen() {
        presenter = std::make_unique<BackupMenuPresenter>(BackupMenuPresenter::Dependencies{
            .port = port.get(),
            .settings = properties.get(),
            .clock = liveClock,
            .texts = texts,
            .snackbar = [this](Snackbar s) { snackbars.show(std::move(s)); },
            .locale = QLocale(QLocale::English, QLocale::UnitedStates)});
    }
    // Valid only after open(). The database is asked for on each call, so a count taken after a
    // restore comes from the one the face has then.
    store::Database& db() { return face->services()->handle().database(); }
    fs::path backupFolder() const { return *folders.documentsFolder / "Halvex Backups"; }

    // A backup file of the fixture folder, its time set.
    fs::path fixture(const std::string& name, std::chrono::system_clock::time_point modified,
                     const std::string& bytes) {
        const fs::path file = backupFolder() / name;
        fs::create_directories(file.parent_path());
        // The temporary stream is closed at the end of this statement, before the time is set. A
        // stream still open could write on closing and replace the fixed time with the present
        // one.
        std::ofstream(file, std::ios::binary) << bytes;
        fs::last_write_time(file, fs::file_time_type::clock::from_sys(modified));
        return file;
    }
    // A database of `sessions` sessions written as a backup at `file`.
    void databaseBackup(const fs::path& file, int sessions) {
        fs::create_directories(file.parent_path());
        // Every call gets its own source file, numbered from source-0. A second backup in the same
        // test would otherwise open the first one's database and start with its sessions.
        store::Database other(folder.path() / ("source-" + std::to_string(sources++) + ".sqlite"), reporter);
        for (int i = 0; i < sessions; ++i) {
            // The hours start at one, so none of these sessions has the plain kDay time of the
            // session that open() stores.
            storeSession(other, makeSession("rider-1", kDay + std::chrono::hours(i + 1)), 1);
        }
        // VACUUM INTO writes the whole database as one complete file, with nothing left in side
        // files. SQLite refuses a target that already has content, so each backup needs a new
        // path.
        other.connection().exec("VACUUM INTO '" + file.string() + "'");
    }
    std::vector<QVariantMap> rows() const {
        std::vector<QVariantMap> list;
        for (const auto& row : presenter->backups()) {
            list.push_back(row.toMap());
        }
        return list;
    }
    int manualBackups() const {
        int count = 0;
        for (const auto& backup : presenter->listed()) {
            count += backup.isAutomatic ? 0 : 1;
        }
        return count;
    }
    // Returns at once when no progress is showing, so the work must have been started before the
    // call. Waiting also runs the event loop, through which the store's worker answers.
    void waitForTheProgress() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !presenter->progressVisible(); }, kWaitMs));
    }

    // Declared first and so destroyed last: the preferences, the store and the backups all have
    // their files in it.
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::shared_ptr<model::Box> box;
    std::unique_ptr<model::SharedPreferences> prefs;
    std::unique_ptr<SettingsProperties> properties;
    store::FixedFolders folders;
    // Two separate clocks: this one drives the undo period and the time in new backup names, the
    // live one the screen's delayed start. Advancing one leaves the other where it was.
    std::shared_ptr<ManualStoreClock> storeClock = std::make_shared<ManualStoreClock>();
    std::shared_ptr<testing::ManualClock> liveClock = std::make_shared<testing::ManualClock>();
    SnackbarHost snackbars{liveClock, texts};
    testing::FakeFolderPicker folderPicker;
    testing::FakeFilePicker filePicker;
    testing::FakeShareSheet share;
    std::unique_ptr<SessionStoreFace> face;
    std::unique_ptr<BackupTransfers> transfers;
    std::unique_ptr<StoreBackupMenuPort> port;
    std::unique_ptr<BackupMenuPresenter> presenter;
    int sources = 0;
};

// The files are written out of order (January 5, January 6, December 24), so the order of the rows
// must come from sorting by time.
TEST_F(BackupMenuStoreTest, TheFixtureFolderIsListedNewestFirst) {
    open();
    fixture("Halvex_Backup_20250105_150400.hxb", localTime(2025, 1, 5, 15, 4, 0),
            std::string(1'536'000, 'x'));
    fixture("Halvex_Auto_Backup.hxb", localTime(2025, 1, 6, 8, 0, 0), std::string(1'536'000, 'x'));
    fixture("Halvex_Backup_20241224_180000.hxb", localTime(2024, 12, 24, 18, 0, 0), std::string(2'000, 'x'));
    openScreen();
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 3U);
    // The automatic backup has no time in its name, so 08:00 can only come from the file's own
    // time.
    EXPECT_EQ(shown[0].value("title"), "Jan 6, 2025 - 08:00 am");
    EXPECT_EQ(shown[0].value("subtitle"), "Auto Backup 1.5 MB");
    EXPECT_EQ(shown[1].value("title"), "Jan 5, 2025 - 03:04 pm");
    // The bare key: its size parameter has no placeholder to fill here, unlike the automatic row,
    // whose text does show the size.
    EXPECT_EQ(shown[1].value("subtitle"), "backupMenuBackupSize");
    EXPECT_EQ(shown[2].value("subtitle"), "backupMenuBackupSize");
    EXPECT_EQ(shown[2].value("title"), "Dec 24, 2024 - 06:00 pm");
}

TEST_F(BackupMenuStoreTest, AnEmptyOrMissingFolderShowsNoRows) {
    open();
    openScreen();
    EXPECT_TRUE(rows().empty());
}

TEST_F(BackupMenuStoreTest, ADeletionHidesTheRowAtOnceAndItsUndoBringsItBack) {
    open();
    const fs::path file = fixture("Halvex_Backup_20250105_150400.hxb", localTime(2025, 1, 5, 15, 4, 0),
                                  std::string(1'536'000, 'x'));
    fixture("Halvex_Auto_Backup.hxb", localTime(2025, 1, 6, 8, 0, 0), std::string(1'000, 'x'));
    openScreen();
    // Row 1 is the manual backup of January 5, as the automatic one of January 6 is newer.
    const QVariantMap before = rows()[1];

    presenter->deleteBackup(QString::fromStdString(file.string()));
    ASSERT_EQ(rows().size(), 1U);
    EXPECT_EQ(rows()[0].value("subtitle"), "Auto Backup 1 kB");
    ASSERT_TRUE(snackbars.showing());
    EXPECT_EQ(snackbars.title(), "snackbarBackupDeleted");
    // Five seconds are still within the undo period, and the six further down are past it. The
    // live clock stands still, so the snackbar stays up meanwhile.
    storeClock->advance(5s);
    snackbars.triggerAction();
    ASSERT_EQ(rows().size(), 2U);
    EXPECT_EQ(rows()[1], before);

    presenter->deleteBackup(QString::fromStdString(file.string()));
    storeClock->advance(6s);
    EXPECT_EQ(rows().size(), 1U);
    // Only the automatic backup is left, so the deletion leaves no renamed or hidden copy in the
    // folder either.
    EXPECT_EQ(std::distance(fs::directory_iterator(backupFolder()), fs::directory_iterator()), 1);
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(BackupMenuStoreTest, APickedZipClosesOnlyTheProgress) {
    open();
    openScreen();
    const fs::path zip = folder.path() / "elsewhere" / "backup.zip";
    // The content is a sound database with three sessions, so its bytes give no reason for a
    // failure. A count still at 1 afterwards shows that it was not taken over.
    databaseBackup(zip, 3);
    filePicker.choice = PickedFile{"backup.zip", zip, fs::file_size(zip), nullptr};
    presenter->restoreFromFile();
    waitForTheProgress();
    EXPECT_FALSE(presenter->confirmVisible());
    EXPECT_EQ(presenter->resultTitleKey(), "");
    EXPECT_EQ(db().sessionCount(), 1U);
    EXPECT_EQ(snackbars.title(), "errorRestoringBackup");
}

TEST_F(BackupMenuStoreTest, AFailedRestoreFromTheListClosesBothDialogsAndKeepsTheData) {
    open();
    const fs::path broken = fixture("Halvex_Backup_20250105_150400.hxb", localTime(2025, 1, 5, 15, 4, 0),
                                    "not a database at all");
    openScreen();
    presenter->askRestore(QString::fromStdString(broken.string()));
    presenter->confirmRestore();
    // A restore from the list starts only after this delay. Without the step the progress would
    // stay up until the wait gives up.
    liveClock->advance(500ms);
    waitForTheProgress();
    EXPECT_FALSE(presenter->confirmVisible());
    EXPECT_EQ(presenter->resultTitleKey(), "");
    EXPECT_EQ(snackbars.title(), "errorRestoringBackup");
    EXPECT_EQ(db().sessionCount(), 1U);
}

TEST_F(BackupMenuStoreTest, EachRestoreLeavesOneMoreManualBackup) {
    open();
    const fs::path listed = backupFolder() / "Halvex_Backup_20240101_100000.hxb";
    databaseBackup(listed, 2);
    openScreen();
    // Manual backups go 1, 2, 3, as each restore first saves the present data. The picked file
    // lies outside the backup folder, so it cannot be the one that raises the last count.
    ASSERT_EQ(manualBackups(), 1);

    // From the list.
    presenter->askRestore(QString::fromStdString(listed.string()));
    presenter->confirmRestore();
    liveClock->advance(500ms);
    waitForTheProgress();
    EXPECT_EQ(presenter->resultTitleKey(), "backupMenuRestoredTitle");
    EXPECT_EQ(db().sessionCount(), 2U);
    EXPECT_EQ(manualBackups(), 2);
    presenter->closeResult();

    // From a picked file, a second later (a new safety backup's name).
    storeClock->advance(1s);
    const fs::path picked = folder.path() / "elsewhere" / "Friend.hxb";
    databaseBackup(picked, 3);
    filePicker.choice = PickedFile{"Friend.hxb", picked, fs::file_size(picked), nullptr};
    presenter->restoreFromFile();
    waitForTheProgress();
    EXPECT_EQ(presenter->resultTitleKey(), "backupMenuRestoredTitle");
    EXPECT_EQ(db().sessionCount(), 3U);
    EXPECT_EQ(manualBackups(), 3);
    // Checked at the end, so it covers both restores.
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(BackupMenuStoreTest, OnlyAWrittenBackupSaysCreated) {
    open();
    openScreen();
    presenter->createBackup();
    liveClock->advance(500ms);
    waitForTheProgress();
    EXPECT_EQ(presenter->resultTitleKey(), "backupMenuCreatedTitle");
    ASSERT_EQ(rows().size(), 1U);
    presenter->closeResult();

    // The backup folder cannot be made: a file is in its place.
    fs::remove_all(backupFolder());
    // With a plain file under the folder's name no directory can be made there, so the write fails
    // on any platform without changing permissions.
    std::ofstream(backupFolder()) << "in the way";
    presenter->createBackup();
    liveClock->advance(500ms);
    waitForTheProgress();
    // Empty although the first backup had set a title: closeResult() cleared it, and the failed
    // attempt set no new one.
    EXPECT_EQ(presenter->resultTitleKey(), "");
    EXPECT_EQ(snackbars.title(), "couldNotCreateBackup");
}

} // namespace
} // namespace halvex::app
