// The backup screen's flows over a port the test answers, on the manual
// clock: the progress dialog and its 500 ms start, the confirmation, the
// result dialogs only on success, the messages of failures and refusals,
// the rows' titles and subtitles, and the list read again as deletions come
// and go.

#include "app/controllers/settings_properties.h"
#include "app/settings/backup_menu_presenter.h"
#include "app/text/texts.h"
#include "core/library/library_test_support.h"
#include "manual_clock.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"
#include "text/language_choice.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using library::RestoreResult;
using library::testing::localTime;

// The backup screen's presenter runs here without backup files or real waiting. The fake port
// writes down the requests it gets as text and keeps the callback of a create or restore; a test
// moves the manual clock until the request goes out, calls the kept callback with the answer it
// wants, and then looks at dialogs, snackbars and rows. The port's list is a plain vector that
// tests edit, and listings counts how often it was read. A callback can be answered only after its
// request has reached the port, which for a create or a confirmed restore takes the full delay.
class FakeBackupMenuPort final : public BackupMenuPort {
public:
    std::vector<model::Backup> listBackups() override {
        ++listings;
        return backups;
    }
    void createBackup(std::function<void(bool)> done) override {
        calls.push_back("create");
        pendingCreate = std::move(done);
    }
    void restoreBackup(const model::Backup& backup, std::function<void(RestoreResult)> done) override {
        calls.push_back("restore " + backup.path);
        pendingRestore = std::move(done);
    }
    void restoreBackupFromFile(std::function<void(RestoreResult)> done) override {
        calls.push_back("restore from a file");
        pendingRestore = std::move(done);
    }
    void exportBackup(const model::Backup& backup) override { calls.push_back("export " + backup.path); }
    void deleteBackupUndoable(const std::string& path) override {
        calls.push_back("delete " + path);
        // The entry goes before the watcher is told, because the watcher reads the list again and
        // would otherwise still find it.
        std::erase_if(backups, [&](const model::Backup& b) { return b.path == path; });
        // lock() yields null when nobody watches or the watcher has let go of its token; otherwise
        // it keeps the callback alive for the length of the call.
        if (auto told = watch.lock()) {
            (*told)();
        }
    }
    // The returned pointer is the only owner of the callback and the port keeps just a weak one,
    // so the watch ends when the caller drops the token. A second call replaces the watch the port
    // knows.
    std::shared_ptr<const void> watchDeletions(std::function<void()> changed) override {
        auto made = std::make_shared<std::function<void()>>(std::move(changed));
        watch = made;
        return made;
    }

    std::vector<model::Backup> backups;
    int listings = 0;
    std::vector<std::string> calls;
    std::function<void(bool)> pendingCreate;
    std::function<void(RestoreResult)> pendingRestore;
    std::weak_ptr<std::function<void()>> watch;
};

model::Backup backupAt(std::string path, std::chrono::system_clock::time_point modified, std::int64_t size) {
    return model::Backup::forFile(std::move(path), modified, size);
}

// Members are destroyed in reverse order of declaration: the presenter goes first, while the port
// and the properties it points to still exist, and the properties go before the preferences they
// were built on.
class BackupMenuTest : public ::testing::Test {
protected:
    BackupMenuTest() {
        prefs = std::make_unique<model::SharedPreferences>(
            test_support::settingsInFolder(folder.path(), reporter));
        properties = std::make_unique<SettingsProperties>(*prefs);
        port.backups = {backupAt("/docs/Halvex Backups/Halvex_Backup_20250105_150400.hxb",
                                 localTime(2025, 1, 5, 15, 4, 0), 1'536'000),
                        backupAt("/docs/Halvex Backups/Halvex_Auto_Backup.hxb",
                                 localTime(2024, 12, 31, 9, 30, 0), 1'536'000)};
    }

    // Set texts and port.backups before this call if the presenter is to start with them. Called
    // again, it builds the new presenter before the old one is destroyed, so both share the port
    // for a moment.
    void open() {
        presenter = std::make_unique<BackupMenuPresenter>(BackupMenuPresenter::Dependencies{
            .port = &port,
            .settings = properties.get(),
            .clock = clock,
            .texts = texts,
            .snackbar = [this](Snackbar s) { snackbars.push_back(std::move(s)); },
            .locale = QLocale(QLocale::English, QLocale::UnitedStates)});
    }
    std::vector<QString> titles() const {
        std::vector<QString> list;
        for (const auto& row : presenter->backups()) {
            list.push_back(row.toMap().value("title").toString());
        }
        return list;
    }
    // Reads the port's list as it is now, so the same row can name another file after a deletion.
    // The row must exist in that list.
    QString path(int row) const {
        return QString::fromStdString(port.backups[static_cast<std::size_t>(row)].path);
    }

    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::unique_ptr<model::SharedPreferences> prefs;
    std::unique_ptr<SettingsProperties> properties;
    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    // Only the size text has a placeholder; other keys read as themselves. The length replaced is
    // the name plus one for the @, so "@size" takes five characters. A parameter without its
    // placeholder makes replace() throw, so a key looked up with parameters needs a text here.
    model::TextLookup texts = [](std::string_view key, std::initializer_list<model::TextParam> params) {
        std::string text(key == "backupMenuBackupSize" ? "Backup @size" : key);
        for (const auto& p : params) {
            text.replace(text.find("@" + std::string(p.name)), p.name.size() + 1, p.value);
        }
        return text;
    };
    FakeBackupMenuPort port;
    std::vector<Snackbar> snackbars;
    std::unique_ptr<BackupMenuPresenter> presenter;
};

TEST_F(BackupMenuTest, RowsShowTheTimeSentenceCasedAndTheKindWithTheSize) {
    open();
    const auto rows = presenter->backups();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toMap().value("title"), "Jan 5, 2025 - 03:04 pm");
    // 1,536,000 bytes give 1.46 in units of 1024 x 1024 and 1.54 in units of a million; both round
    // to 1.5.
    EXPECT_EQ(rows[0].toMap().value("subtitle"), "Backup 1.5 MB");
    EXPECT_EQ(rows[1].toMap().value("title"), "Dec 31, 2024 - 09:30 am");
    EXPECT_EQ(rows[1].toMap().value("subtitle"), "Auto Backup 1.5 MB");
    EXPECT_EQ(rows[1].toMap().value("path"), path(1));
    // Nothing has stored the switch in this new settings folder, so this is its default.
    EXPECT_TRUE(presenter->autoBackup());
}

TEST_F(BackupMenuTest, TheAutomaticBackupReadsTheSameInEveryLanguage) {
    text::Texts table({.preferences = prefs.get()});
    texts = table.lookup();
    open();
    for (const std::string_view code : halvex::text::kSupportedLanguages) {
        // The length is passed along because a string_view need not end with a null character.
        table.changeLanguage(QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())));
        // One presenter serves the whole loop, so the subtitle has to be right after each change
        // of language without opening the page again.
        EXPECT_EQ(presenter->subtitleOf(port.backups[1]), "Auto Backup 1.5 MB") << code;
    }
    table.changeLanguage("en");
    EXPECT_EQ(presenter->subtitleOf(port.backups[0]), "Backup 1.5 MB");
}

TEST_F(BackupMenuTest, AnEmptyFolderShowsNoBackups) {
    port.backups.clear();
    open();
    EXPECT_TRUE(presenter->backups().isEmpty());
}

TEST_F(BackupMenuTest, ABackupStartsHalfASecondAfterTheProgressShowsAndOnlyASuccessSaysCreated) {
    open();
    presenter->createBackup();
    EXPECT_TRUE(presenter->progressVisible());
    // 499 ms and then 1 ms pin the delay from both sides: nothing is sent before 500 ms, and the
    // request is out at exactly 500 ms.
    clock->advance(499ms);
    EXPECT_TRUE(port.calls.empty());
    clock->advance(1ms);
    ASSERT_EQ(port.calls, std::vector<std::string>{"create"});

    // Opening the page may already have read the list, so the count is compared with its value
    // just before the answer.
    const int listings = port.listings;
    port.backups.insert(port.backups.begin(),
                        backupAt("/docs/Halvex Backups/Halvex_Backup_20250106_100000.hxb",
                                 localTime(2025, 1, 6, 10, 0, 0), 2'048));
    // exchange() empties the slot before the callback runs. Answering again without a new request
    // would then call an empty function, which throws, so a stale callback can't pass for a new
    // one.
    std::exchange(port.pendingCreate, {})(true);
    EXPECT_FALSE(presenter->progressVisible());
    EXPECT_EQ(port.listings, listings + 1);
    EXPECT_EQ(titles().front(), "Jan 6, 2025 - 10:00 am");
    EXPECT_EQ(presenter->resultTitleKey(), "backupMenuCreatedTitle");
    EXPECT_EQ(presenter->resultContentKey(), "backupMenuCreatedContent");
    presenter->closeResult();
    EXPECT_EQ(presenter->resultTitleKey(), "");

    presenter->createBackup();
    clock->advance(500ms);
    std::exchange(port.pendingCreate, {})(false);
    EXPECT_FALSE(presenter->progressVisible());
    EXPECT_EQ(presenter->resultTitleKey(), "");
    // The list of snackbars covers the whole test, so one entry also shows that the success before
    // it told nothing there.
    ASSERT_EQ(snackbars.size(), 1U);
    EXPECT_EQ(snackbars[0].titleKey, "couldNotCreateBackup");
    EXPECT_EQ(snackbars[0].tone, Snackbar::Tone::error);
}

TEST_F(BackupMenuTest, ARestoreFromTheListWaitsForItsConfirmation) {
    open();
    presenter->askRestore(path(0));
    EXPECT_TRUE(presenter->confirmVisible());
    presenter->cancelRestore();
    EXPECT_FALSE(presenter->confirmVisible());
    // One second is twice the start delay, so a restore still waiting after the cancel would have
    // reached the port by now.
    clock->advance(1s);
    EXPECT_TRUE(port.calls.empty());

    presenter->askRestore(path(0));
    presenter->confirmRestore();
    // The progress dialog over the confirmation.
    EXPECT_TRUE(presenter->progressVisible());
    EXPECT_TRUE(presenter->confirmVisible());
    clock->advance(499ms);
    EXPECT_TRUE(port.calls.empty());
    clock->advance(1ms);
    ASSERT_EQ(port.calls, std::vector<std::string>{"restore " + path(0).toStdString()});
    // The answer's values are the success flag, the message for a failure and an optional path.
    std::exchange(port.pendingRestore, {})({true, {}, std::nullopt});
    EXPECT_FALSE(presenter->progressVisible());
    EXPECT_FALSE(presenter->confirmVisible());
    EXPECT_EQ(presenter->resultTitleKey(), "backupMenuRestoredTitle");
    EXPECT_TRUE(snackbars.empty());
}

TEST_F(BackupMenuTest, AFailedOrRefusedRestoreClosesItsDialogsAndSaysWhy) {
    open();
    presenter->askRestore(path(1));
    presenter->confirmRestore();
    clock->advance(500ms);
    std::exchange(port.pendingRestore,
                  {})({false, "a recording runs; stop it before restoring a backup", {}});
    EXPECT_FALSE(presenter->progressVisible());
    EXPECT_FALSE(presenter->confirmVisible());
    EXPECT_EQ(presenter->resultTitleKey(), "");
    ASSERT_EQ(snackbars.size(), 1U);
    EXPECT_EQ(snackbars[0].titleKey, "errorRestoringBackup");
    // The port's reason reaches the snackbar word for word, as the parameter "result".
    EXPECT_EQ(snackbars[0].titleParams.at("result"), "a recording runs; stop it before restoring a backup");
}

TEST_F(BackupMenuTest, ARestoreFromAFileStartsAtOnceAndAClosedPickerTellsNothing) {
    open();
    presenter->restoreFromFile();
    EXPECT_TRUE(presenter->progressVisible());
    // The clock has not moved since the call, so the request went out without the delay that a
    // restore from the list has.
    ASSERT_EQ(port.calls, std::vector<std::string>{"restore from a file"});
    // The fourth value, true, marks the closed picker and keeps the failure silent; the next
    // answer is a failure without it and does raise a snackbar.
    std::exchange(port.pendingRestore, {})({false, "no file was picked", std::nullopt, true});
    EXPECT_FALSE(presenter->progressVisible());
    EXPECT_EQ(presenter->resultTitleKey(), "");
    EXPECT_TRUE(snackbars.empty());

    // A picked file that is no backup: only the progress dialog closes, the
    // refusal is told.
    presenter->restoreFromFile();
    std::exchange(port.pendingRestore,
                  {})({false, "the picked file is no backup (a name ending with .hxb)", {}});
    EXPECT_FALSE(presenter->progressVisible());
    EXPECT_FALSE(presenter->confirmVisible());
    EXPECT_EQ(presenter->resultTitleKey(), "");
    ASSERT_EQ(snackbars.size(), 1U);
    EXPECT_EQ(snackbars[0].titleKey, "errorRestoringBackup");

    const int listings = port.listings;
    presenter->restoreFromFile();
    std::exchange(port.pendingRestore, {})({true, {}, std::filesystem::path("/docs/safety.hxb")});
    EXPECT_EQ(presenter->resultTitleKey(), "backupMenuRestoredTitle");
    EXPECT_EQ(port.listings, listings + 1);
}

TEST_F(BackupMenuTest, WhileTheProgressShowsNoOtherFlowStarts) {
    open();
    presenter->createBackup();
    // These three calls come while the first backup still waits out its delay. They are dropped,
    // not queued: after 500 ms the port has one "create" and nothing else.
    presenter->restoreFromFile();
    presenter->askRestore(path(0));
    presenter->createBackup();
    EXPECT_FALSE(presenter->confirmVisible());
    clock->advance(500ms);
    EXPECT_EQ(port.calls, std::vector<std::string>{"create"});
}

TEST_F(BackupMenuTest, AClosedPageStartsNothingAndTakesNoAnswer) {
    open();
    presenter->createBackup();
    presenter->close();
    clock->advance(1s);
    EXPECT_TRUE(port.calls.empty());

    open();
    presenter->restoreFromFile();
    presenter->close();
    // The port still holds the callback after close(), so the late answer can be delivered. An
    // answer that was taken would hide the progress and set a result title; both staying as they
    // were shows it was ignored.
    std::exchange(port.pendingRestore, {})({true, {}, std::nullopt});
    EXPECT_TRUE(presenter->progressVisible());
    EXPECT_EQ(presenter->resultTitleKey(), "");
}

TEST_F(BackupMenuTest, ADeletedBackupGoesAtOnceAndTheMenuActsOnItsRow) {
    open();
    QSignalSpy changed(presenter.get(), &BackupMenuPresenter::backupsChanged);
    // Kept in a variable because path(0) names the other backup once this one is deleted.
    const QString first = path(0);
    presenter->exportBackup(first);
    presenter->deleteBackup(first);
    EXPECT_EQ(port.calls,
              (std::vector<std::string>{"export " + first.toStdString(), "delete " + first.toStdString()}));
    // The export leaves the list alone, so the one signal belongs to the deletion.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(titles(), std::vector<QString>{"Dec 31, 2024 - 09:30 am"});
    // An undo elsewhere: the row comes back when the deletions change.
    port.backups.insert(port.backups.begin(),
                        backupAt(first.toStdString(), localTime(2025, 1, 5, 15, 4, 0), 1'536'000));
    (*port.watch.lock())();
    EXPECT_EQ(titles().front(), "Jan 5, 2025 - 03:04 pm");
    // A path that is no row's does nothing.
    presenter->deleteBackup("/elsewhere.hxb");
    presenter->askRestore("/elsewhere.hxb");
    // Still the export and the delete from above: the unknown path never got to the port.
    EXPECT_EQ(port.calls.size(), 2U);
    EXPECT_FALSE(presenter->confirmVisible());
    presenter->close();
    // The presenter itself still exists here, so it is close() that gives up the token and ends
    // the watch.
    EXPECT_TRUE(port.watch.expired());
}

TEST_F(BackupMenuTest, TheAutomaticBackupSwitchIsStoredAtOnce) {
    open();
    presenter->setAutoBackup(false);
    EXPECT_FALSE(presenter->autoBackup());
    EXPECT_FALSE(prefs->autoBackup());
    // A new presenter over the same settings must show the stored value, which it can't have from
    // the state of the one before.
    open();
    EXPECT_FALSE(presenter->autoBackup());
}

} // namespace
} // namespace halvex::app
