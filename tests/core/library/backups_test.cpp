// The backups over tiny databases in temporary folders, on the manual clock:
// the automatic backup's timing, the forced and manual backups, a failed or
// full-disk write that keeps the old backup, the listing, the full-disk
// test, the file copy, and the restore: its refusals with the old database
// still there and usable, and a restore that replaces the records for every
// connection on the file.

#include "core/library/library_test_support.h"
#include "core/store/faulty_file_ops.h"
#include "library/backup_files.h"
#include "library/backups.h"
#include "model/shift_profile.h"
#include "model/udp_target.h"
#include "recording/storage_probe.h"

#include <cerrno>
#include <ctime>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace halvex::library {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using store::testing::FaultyFileOps;
using store::testing::Op;
using testing::kDay;
using testing::localTime;
using testing::makeSession;
using testing::ServicesHarness;
using testing::storeSession;

// Binary mode keeps the bytes as they are on disk, which the comparisons before and after a write
// rely on. A file that cannot be opened reads as an empty string.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opens a read-only connection of its own, so it sees what is committed in the file and not what
// another connection holds. The names come sorted, so expected lists are alphabetical whatever the
// sessions' dates: "Late" comes before "Mine". A missing file throws.
std::vector<std::string> sessionNames(const fs::path& file) {
    std::vector<std::string> names;
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT name FROM FMSession ORDER BY name");
    while (query.executeStep()) {
        names.push_back(query.getColumn(0).getString());
    }
    return names;
}

// A full backup as this program writes one: sessions of `names`, a shift
// profile and a forwarding target, compacted into `path`.
struct BackupContent {
    // Both ids are generated anew for each backup, so a test that finds one of them after a
    // restore knows the record came out of that file.
    model::ShiftProfile profile{model::ObjectId::generate(), "u1", kDay, "Backup profile"};
    model::UdpTarget target{model::ObjectId::generate(), "u1", kDay, true, 20777};
};

// Fills a work database first and lets SQLite write the compact copy from it, so the result is a
// single file without companions. VACUUM INTO refuses a target that already has content, so `path`
// must not hold a backup yet.
BackupContent writeBackupFile(const fs::path& path, const std::vector<std::string>& names) {
    BackupContent content;
    content.target.ip = "192.168.1.50";
    fs::create_directories(path.parent_path());
    const fs::path work = path.string() + ".work";
    {
        // Lives in a block of its own so that the connection is closed before the work files are
        // removed below.
        store::Database db(work, test_support::failOnReportShared());
        for (const auto& name : names) {
            auto session = makeSession("u1", kDay);
            session.name = name;
            storeSession(db, session, 1);
        }
        db.write([&](store::Writer& w) {
            w.put(content.profile);
            w.put(content.target);
        });
        SQLite::Statement vacuum(db.connection(), "VACUUM INTO ?");
        vacuum.bind(1, path.string());
        vacuum.exec();
    }
    // The empty suffix stands for the work database itself. A companion that SQLite has already
    // removed is no error for fs::remove.
    for (const char* companion : {"", "-wal", "-shm"}) {
        fs::remove(work.string() + companion);
    }
    return content;
}

// Runs the backups without threads: the copier below calls its task at once, so a backup has
// normally answered before the call that asked for it returns. The flags hold a copy, keep the lap
// writer busy or make the reload fail, which lets a test stop between two steps. Time moves only
// when a test advances the harness's clock.
class BackupsTest : public ::testing::Test {
protected:
    BackupsTest() { harness.backupsOverride = &backups; }
    // Closes the backups while the services they were attached to are still open.
    ~BackupsTest() override {
        backups.close();
        harness.services().close();
    }

    // Opens the database with one session "Mine" and the backups on it.
    void start() {
        // Attached before the harness starts. Tests that need another setting or another time
        // change it before they call start().
        backups.attach(harness.services());
        harness.start();
        mine = makeSession("u1", kDay);
        mine.name = "Mine";
        // Keeps the session as storeSession returns it, so a test can look it up again by its id.
        mine = storeSession(harness.db(), mine, 2);
    }

    fs::path autoBackup() const { return harness.backupFolder() / "Halvex_Auto_Backup.hxb"; }

    // Runs the copies held so far, in order.
    void runCopies() {
        // Each task leaves the list before it runs, so a task that adds another copy cannot
        // disturb the one running, and the loop reaches the added one too.
        while (!copies.empty()) {
            auto next = std::move(copies.front());
            copies.erase(copies.begin());
            next();
        }
    }

    // For restores that finish within the call: the callback writes to a local variable, so it
    // must not run after this returns. With a busy lap writer or held copies, call restoreBackup
    // directly and keep the result in the test. No value means that there was no answer.
    std::optional<RestoreResult> restore(const fs::path& file) {
        std::optional<RestoreResult> result;
        backups.restoreBackup(model::Backup::forFile(file.string(), harness.clock.now(), 0),
                              [&](RestoreResult r) { result = std::move(r); });
        return result;
    }

    ServicesHarness harness;
    FaultyFileOps files;
    bool holdCopies = false;
    std::vector<std::function<void()>> copies;
    // Counts each task handed to the copier, held or run, whether or not it succeeds. Zero
    // therefore means that no write was even tried.
    int copiesStarted = 0;
    // The continuations of restores that wait for the lap writer. Calling one plays the moment the
    // writer falls idle.
    std::vector<std::function<void()>> lapWriterWaits;
    bool lapWriterBusy = false;
    int liveStateReloads = 0;
    bool liveStateReloadFails = false;
    std::vector<model::UdpTarget> reloadedTargets;
    // Stays empty unless a test installs the observer that fills it.
    std::vector<bool> lowStorageSeen;
    model::FMSession mine = makeSession("u1", kDay);
    // Declared last because it takes references to the members above and its callbacks use them:
    // it is built after them and destroyed before them.
    Backups backups{BackupDependencies{
        .clock = harness.clock,
        .reporter = harness.reporter,
        .files = files,
        .folders = harness.folders,
        .settings = *harness.settings,
        .screens = harness.screens,
        .recording = harness.recording,
        .shiftProfiles = harness.selection,
        .copier =
            [this](std::function<void()> task) {
                ++copiesStarted;
                if (holdCopies) {
                    copies.push_back(std::move(task));
                } else {
                    task();
                }
            },
        .toUiThread = {},
        .restore = {.syncRunning = {},
                    .whenLapWriterIdle =
                        [this](std::function<void()> then) {
                            if (lapWriterBusy) {
                                lapWriterWaits.push_back(std::move(then));
                            } else {
                                then();
                            }
                        },
                    .reloadLiveState =
                        [this] {
                            // Counted before the throw, so a reload that fails still shows as
                            // tried.
                            ++liveStateReloads;
                            if (liveStateReloadFails) {
                                throw std::runtime_error("the live state cannot be read");
                            }
                            // Read through the handle at the moment of the reload, so the targets
                            // show which data was in place by then.
                            reloadedTargets = harness.services().handle().database().udpTargets();
                        }},
        .log = {},
    }};
};

// ---- The automatic backup ----

TEST_F(BackupsTest, TwentyEditsWithinFiveSecondsGiveOneAutomaticBackupFiveSecondsAfterTheFirst) {
    start();
    // Twenty steps of 240 ms make 4.8 s. The first edit arms the timer for 5 s and the later ones
    // do not push it back; if they did, the backup would be due only at 9.56 s.
    for (int edit = 0; edit < 20; ++edit) {
        backups.scheduleAutoBackup();
        harness.clock.advance(240ms);
    }
    // 4.8 s after the first edit.
    EXPECT_TRUE(backups.autoBackupPending());
    EXPECT_FALSE(fs::exists(autoBackup()));
    // Reaches 4.999 s, one millisecond short of the due time.
    harness.clock.advance(199ms);
    EXPECT_FALSE(fs::exists(autoBackup()));
    harness.clock.advance(1ms);
    EXPECT_TRUE(fs::exists(autoBackup()));
    EXPECT_EQ(copiesStarted, 1);
    EXPECT_FALSE(backups.autoBackupPending());
    EXPECT_EQ(sessionNames(autoBackup()), std::vector<std::string>{"Mine"});
    EXPECT_TRUE(verifyBackup(autoBackup(), harness.reporter).usable);
    EXPECT_FALSE(fs::exists(autoBackup().string() + ".tmp"));

    // A whole minute more brings no second copy: the one backup covered all twenty edits.
    harness.clock.advance(60s);
    EXPECT_EQ(copiesStarted, 1);
    EXPECT_TRUE(harness.reporter->exceptions().empty());
}

TEST_F(BackupsTest, AnEditDuringTheWriteGivesAnotherBackupFiveSecondsAfterTheWriteEnded) {
    start();
    holdCopies = true;
    backups.scheduleAutoBackup();
    // The timer fires and its copy is held, so from here on a write counts as under way.
    harness.clock.advance(5s);
    ASSERT_EQ(copies.size(), 1u);

    // The copy has not run yet: this change is not in it.
    storeSession(harness.db(), [] {
        auto late = makeSession("u1", kDay + 1h);
        late.name = "Late";
        return late;
    }());
    backups.scheduleAutoBackup();
    // Far beyond another five seconds, yet nothing starts, because the first write has not ended.
    harness.clock.advance(20s);
    EXPECT_EQ(copiesStarted, 1);

    runCopies(); // the write ends now
    // The task reads the database when it runs, so the session stored while it was held is in the
    // file.
    EXPECT_EQ(sessionNames(autoBackup()), (std::vector<std::string>{"Late", "Mine"}));
    // The wait counts from the end of the write. That was at 25 s on the test's clock, so the next
    // copy is due at 30 s, not at 10 s.
    harness.clock.advance(4999ms);
    EXPECT_EQ(copiesStarted, 1);
    harness.clock.advance(1ms);
    EXPECT_EQ(copiesStarted, 2);
    runCopies();
    EXPECT_FALSE(backups.autoBackupPending());
}

TEST_F(BackupsTest, WithAutomaticBackupsOffAChangeWritesNothingButTheForcedBackupStillWrites) {
    // Set before start(), so the setting is already off when the database opens.
    harness.settings->put("autoBackup", false);
    start();
    backups.scheduleAutoBackup();
    harness.clock.advance(30s);
    EXPECT_FALSE(fs::exists(autoBackup()));
    EXPECT_EQ(copiesStarted, 0);

    // An optional tells an answer of false from no answer at all.
    std::optional<bool> written;
    backups.forceAutoBackup([&](bool ok) { written = ok; });
    ASSERT_TRUE(written.has_value());
    EXPECT_TRUE(*written);
    EXPECT_EQ(sessionNames(autoBackup()), std::vector<std::string>{"Mine"});
}

TEST_F(BackupsTest, AForcedBackupTakesThePlaceOfTheArmedOne) {
    start();
    backups.scheduleAutoBackup();
    harness.clock.advance(1s);
    bool written = false;
    backups.forceAutoBackup([&](bool ok) { written = ok; });
    EXPECT_TRUE(written);
    // The armed backup was due at 5 s and the clock now reaches 11 s. The count stays at one, so
    // the forced backup has disarmed the timer instead of only running ahead of it.
    harness.clock.advance(10s);
    EXPECT_EQ(copiesStarted, 1);
}

// One way for the final rename to fail, and whether it must count as a full disk. The name ends up
// in the test's name, where GoogleTest does not accept spaces or punctuation.
struct FailedWriteCase {
    const char* name;
    std::errc error;
    bool fullDisk;
};

class FailedWriteTest : public BackupsTest, public ::testing::WithParamInterface<FailedWriteCase> {};

TEST_P(FailedWriteTest, AFailedRenameKeepsTheOldBackup) {
    start();
    bool written = false;
    backups.forceAutoBackup([&](bool ok) { written = ok; });
    ASSERT_TRUE(written);
    const std::string before = readBytes(autoBackup());

    // Makes the database differ from the first backup. Without a change, equal bytes afterwards
    // would prove little.
    storeSession(harness.db(), makeSession("u1", kDay + 2h));
    backups.setLowStorageObserver([this](bool low) { lowStorageSeen.push_back(low); });
    // Fails the last step, when the finished temporary file is to take the place of the old
    // backup.
    files.failOn(Op::replace, autoBackup().string() + ".tmp", GetParam().error);
    std::optional<bool> second;
    backups.forceAutoBackup([&](bool ok) { second = ok; });
    ASSERT_TRUE(second.has_value());
    EXPECT_FALSE(*second);

    EXPECT_EQ(readBytes(autoBackup()), before);
    EXPECT_FALSE(fs::exists(autoBackup().string() + ".tmp"));
    // The failure is reported once, besides the false given to the callback.
    EXPECT_EQ(harness.reporter->exceptions().size(), 1u);
    EXPECT_EQ(backups.lowStorage(), GetParam().fullDisk);
    EXPECT_EQ(harness.screens.noStorageSpace, GetParam().fullDisk ? 1 : 0);
    // The observer hears of a full disk once. A refused rename does not call it, not even with
    // false.
    EXPECT_EQ(lowStorageSeen, GetParam().fullDisk ? std::vector<bool>{true} : std::vector<bool>{});

    // The recorder's probe finds room again.
    backups.clearLowStorage();
    EXPECT_FALSE(backups.lowStorage());
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedWriteTest,
                         ::testing::Values(FailedWriteCase{"refused", std::errc::permission_denied, false},
                                           FailedWriteCase{"fullDisk", std::errc::no_space_on_device, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// Fails earlier than the rename does, while the temporary file is being flushed to disk. The old
// backup has to survive this too, since the new bytes go to the temporary file first.
TEST_F(BackupsTest, AFullDiskWhileCopyingLeavesNoTemporaryFileAndTheOldBackup) {
    start();
    bool written = false;
    backups.forceAutoBackup([&](bool ok) { written = ok; });
    ASSERT_TRUE(written);
    const std::string before = readBytes(autoBackup());
    files.failOn(Op::syncFile, autoBackup().string() + ".tmp", std::errc::no_space_on_device);
    // `written` still holds true from the first backup, so the check below passes only if the
    // callback ran again and gave false.
    backups.forceAutoBackup([&](bool ok) { written = ok; });
    EXPECT_FALSE(written);
    EXPECT_EQ(readBytes(autoBackup()), before);
    EXPECT_FALSE(fs::exists(autoBackup().string() + ".tmp"));
    EXPECT_TRUE(backups.lowStorage());
    EXPECT_EQ(harness.screens.noStorageSpace, 1);
}

// ---- Manual backups, listing and files ----

TEST_F(BackupsTest, AManualBackupIsNamedAfterTheLocalTime) {
    // Moves the clock from its starting time to the wanted moment, before the database opens. Each
    // field is padded in the file name, so 2025, 3, 2, 14, 3, 9 becomes 20250302_140309.
    harness.clock.advance(std::chrono::duration_cast<std::chrono::milliseconds>(
        localTime(2025, 3, 2, 14, 3, 9) - harness.clock.now()));
    start();
    EXPECT_EQ(manualBackupFileName(harness.clock.now()), "Halvex_Backup_20250302_140309.hxb");
    std::optional<bool> written;
    backups.createBackup([&](bool ok) { written = ok; });
    ASSERT_TRUE(written.has_value());
    EXPECT_TRUE(*written);
    const auto file = harness.backupFolder() / "Halvex_Backup_20250302_140309.hxb";
    EXPECT_TRUE(verifyBackup(file, harness.reporter).usable);
    EXPECT_EQ(sessionNames(file), std::vector<std::string>{"Mine"});

    // A second one within the same second replaces it.
    storeSession(harness.db(), makeSession("u1", kDay + 3h));
    // The clock has not moved since the first backup, so the name is the same. Two sessions in the
    // file show that the new backup took the old one's place.
    backups.createBackup([&](bool ok) { written = ok; });
    EXPECT_TRUE(*written);
    EXPECT_EQ(sessionNames(file).size(), 2u);
}

TEST_F(BackupsTest, ABackupWithoutADocumentsFolderFailsAndSaysNoButNothingElse) {
    start();
    // Removed only after start(), so the database is open and only the place for the backups is
    // gone.
    harness.folders.documentsFolder.reset();
    std::optional<bool> written;
    backups.createBackup([&](bool ok) { written = ok; });
    ASSERT_TRUE(written.has_value());
    EXPECT_FALSE(*written);
    EXPECT_TRUE(backups.listBackups().empty());
    // A missing folder is not taken for a full disk, so no warning about storage follows.
    EXPECT_FALSE(backups.lowStorage());
}

TEST_F(BackupsTest, TheListingFindsEveryBackupFileUnderTheFolderNewestFirst) {
    start();
    const auto folder = harness.backupFolder();
    // Writes a file of a given size and age. File times run on a clock of their own, so the age is
    // carried over as a distance from now: three hours before now on one clock is three hours
    // before now on the other.
    const auto write = [](const fs::path& file, std::chrono::system_clock::time_point modified,
                          std::size_t size) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << std::string(size, 'b');
        fs::last_write_time(file,
                            fs::file_time_type::clock::now() + (modified - std::chrono::system_clock::now()));
    };
    const auto now = std::chrono::system_clock::now();
    write(folder / "Halvex_Backup_20240101_101010.hxb", now - 3h, 10);
    write(folder / "older" / "Halvex_Backup_20230101_101010.hxb", now - 2h, 20);
    write(folder / "Halvex_Auto_Backup.hxb", now - 1h, 30);
    // This file and the ones after it are newer than the real backups, so any that slipped into
    // the listing would come first.
    write(folder / "Halvex_Auto_Backup.hxb.tmp", now, 40);
    write(folder / "Halvex_Backup_20240202_101010.hxb.pending_delete.1718000000000", now, 50);
    // The extension is matched by case, so this one is left out.
    write(folder / "Halvex_Backup_upper.HXB", now, 60);
    write(folder / "notes.txt", now, 70);
    // Links are not followed, to a file or to a folder.
    test_support::TempFolder elsewhere;
    write(elsewhere / "outside.hxb", now, 80);
    fs::create_symlink(elsewhere / "outside.hxb", folder / "link.hxb");
    fs::create_directory_symlink(elsewhere.path(), folder / "linked folder");

    // Three of the seven files written under the folder remain. The order follows the modification
    // time and not the date in the name: the file named for 2023 is two hours old and comes before
    // the one named for 2024, which is three hours old.
    const auto listed = backups.listBackups();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].path, (folder / "Halvex_Auto_Backup.hxb").string());
    EXPECT_TRUE(listed[0].isAutomatic);
    EXPECT_EQ(listed[0].size, 30);
    EXPECT_EQ(listed[1].path, (folder / "older" / "Halvex_Backup_20230101_101010.hxb").string());
    EXPECT_FALSE(listed[1].isAutomatic);
    EXPECT_EQ(listed[2].path, (folder / "Halvex_Backup_20240101_101010.hxb").string());
}

TEST_F(BackupsTest, TheListingMakesAMissingFolder) {
    start();
    // Takes away the folder itself. The listing has to create it again and report nothing.
    fs::remove_all(harness.backupFolder());
    EXPECT_TRUE(backups.listBackups().empty());
    EXPECT_TRUE(fs::is_directory(harness.backupFolder()));
    EXPECT_TRUE(harness.reporter->exceptions().empty());
}

TEST(BackupFilesTest, AStreamCopyOfTenMebibytesAndOneByteIsIdentical) {
    test_support::TempFolder folder;
    // One byte more than a whole number of mebibytes, so the copy has to handle a short last
    // piece.
    std::string bytes(10 * 1024 * 1024 + 1, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The pattern repeats every 251 bytes, which no power-of-two block size is a multiple of.
        // A block copied twice or to the wrong place would therefore not match.
        bytes[i] = static_cast<char>((i * 7919) % 251);
    }
    // The temporary stream closes at the end of the statement, so all the bytes are written before
    // the copy reads them.
    std::ofstream(folder / "source.hxb", std::ios::binary) << bytes;
    std::ofstream(folder / "copy.hxb", std::ios::binary) << "an older file in the way";
    store::SystemFileOps files;
    streamCopyFile(files, folder / "source.hxb", folder / "copy.hxb");
    EXPECT_EQ(readBytes(folder / "copy.hxb"), bytes);
    // A missing source is thrown to the caller, unlike a failure in the safe delete tested below.
    EXPECT_THROW(streamCopyFile(files, folder / "absent.hxb", folder / "copy2.hxb"), store::FileOpError);
}

TEST(BackupFilesTest, ASafeDeleteRemovesTheCompanionsAndNeverFails) {
    test_support::TempFolder folder;
    const auto file = folder / "halvex_temp.hxb";
    for (const char* companion : {"", "-wal", "-shm", "-journal"}) {
        std::ofstream(file.string() + companion) << "x";
    }
    // Shares the start of the name but has none of the companion suffixes, so it must stay.
    std::ofstream(folder / "halvex_temp.hxb.keep") << "not a companion";
    FaultyFileOps files;
    // One refused removal must cost only that file: the other companions still go and nothing is
    // thrown.
    files.failOn(Op::remove, file.string() + "-shm");
    EXPECT_NO_THROW(safeDeleteDatabaseAt(files, file));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(file.string() + "-wal"));
    EXPECT_TRUE(fs::exists(file.string() + "-shm"));
    EXPECT_FALSE(fs::exists(file.string() + "-journal"));
    EXPECT_TRUE(fs::exists(folder / "halvex_temp.hxb.keep"));
    EXPECT_NO_THROW(safeDeleteDatabaseAt(files, folder / "absent.hxb"));
}

struct NoSpaceCase {
    const char* name;
    std::exception_ptr error;
    bool full;
};

// A number means something only together with its category: 39 and 112 tell of a full disk as
// Win32 codes but not as POSIX ones. SQLite errors are judged by their result code, and errors
// without a code by their text.
TEST(BackupFilesTest, AFullDiskIsToldByTheErrorsSource) {
    const auto posix = [](int code) {
        return std::make_exception_ptr(std::system_error(code, std::generic_category(), "write"));
    };
    const auto win32 = [](int code) {
        return std::make_exception_ptr(std::system_error(code, recording::win32Category(), "WriteFile"));
    };
    // Carries no code, so only the wording can decide. The cases differ in their capitals and in
    // the text around the phrase.
    const auto text = [](const char* what) { return std::make_exception_ptr(std::runtime_error(what)); };
    const std::vector<NoSpaceCase> cases = {
        {"POSIX 28", posix(ENOSPC), true},
        {"a file operation's ENOSPC",
         std::make_exception_ptr(
             store::FileOpError("write", "/tmp/x.hxb", std::make_error_code(std::errc::no_space_on_device))),
         true},
        {"Win32 39", win32(39), true},
        {"Win32 112", win32(112), true},
        {"POSIX 39 (ENOTEMPTY)", posix(39), false},
        {"POSIX 112", posix(112), false},
        {"Win32 5", win32(5), false},
        {"SQLITE_FULL", std::make_exception_ptr(SQLite::Exception("the write failed", SQLITE_FULL)), true},
        {"SQLITE_IOERR", std::make_exception_ptr(SQLite::Exception("the write failed", SQLITE_IOERR)), false},
        {"No space left on device", text("write: No space left on device"), true},
        {"There is not enough space on the disk", text("There is not enough space on the disk."), true},
        {"os error 112", text("copy failed (os error 112)"), true},
        {"insufficient disk space", text("Insufficient disk space"), true},
        {"disk full", text("Disk full"), true},
        {"permission denied", text("permission denied"), false},
        {"no error", nullptr, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isNoSpaceLeftError(c.error), c.full) << c.name;
    }
}

// ---- Restore ----

TEST_F(BackupsTest, ARestoreReplacesTheRecordsForEveryConnectionAndReloadsTheLiveState) {
    start();
    const auto file = harness.root.path() / "picked" / "Halvex_Backup_20240610_120000.hxb";
    const auto content = writeBackupFile(file, {"Backup one", "Backup two"});
    // The setting names a profile that exists only in the backup, so it can be found only once the
    // backup's records are in place.
    harness.settings->put("selectedShiftProfile", content.profile.id.toHex());
    // The lap writer's connection, open on the file before and after.
    store::Database writer(harness.databasePath(), harness.reporter);
    // Opens the connection and reads through it before the restore, so the same connection can
    // show afterwards whether it sees the new records.
    ASSERT_EQ(writer.sessionCount(), 1u);
    const int generation = harness.services().handle().generation();
    const auto revision = harness.services().revisions().sessionsRevision();
    // A selection from the old data. The restore has to drop it and then read the selected profile
    // again from the restored records.
    harness.selection.selected = model::ShiftProfile(model::ObjectId::generate(), "u1", kDay, "Old");
    lapWriterBusy = true;
    // The screens that watch a stored record hear of the new handle; a
    // listener whose token has gone does not.
    int attached = 0;
    // The token must stay alive for the listener to be called. The next statement drops its token
    // at once.
    const auto listening = harness.services().handle().onAttached([&] { ++attached; });
    harness.services().handle().onAttached([&] { ADD_FAILURE() << "a released listener ran"; }).reset();

    std::optional<RestoreResult> result;
    // Called directly and not through restore(), because the answer comes only after the call has
    // returned.
    backups.restoreBackup(model::Backup::forFile(file.string(), harness.clock.now(), 0),
                          [&](RestoreResult r) { result = std::move(r); });
    // Waiting for the lap writer: nothing copied, the database left alone.
    EXPECT_FALSE(result.has_value());
    EXPECT_TRUE(backups.restoring());
    // The handle is closed to users and the selection dropped before the wait, so nothing new
    // starts on data about to be replaced.
    EXPECT_FALSE(harness.services().handle().canUseNow());
    EXPECT_FALSE(harness.selection.selected.has_value());
    EXPECT_EQ(copiesStarted, 0);
    // A timer that falls due meanwhile writes nothing.
    backups.scheduleAutoBackup();
    // Ten seconds is twice the delay of the automatic backup, so a timer armed during the restore
    // would have fired by now.
    harness.clock.advance(10s);
    EXPECT_EQ(copiesStarted, 0);

    ASSERT_EQ(lapWriterWaits.size(), 1u);
    std::optional<RestoreResult> second;
    backups.restoreBackup(model::Backup::forFile(file.string(), harness.clock.now(), 0),
                          [&](RestoreResult r) { second = std::move(r); });
    // The second request is answered at once and does not wait in line.
    ASSERT_TRUE(second.has_value());
    EXPECT_FALSE(second->restored); // one restore at a time
    // Plays the lap writer falling idle. The copies run inline, so the whole rest of the restore
    // happens inside this call.
    lapWriterWaits.front()();
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->restored) << result->reason;
    EXPECT_FALSE(backups.restoring());
    auto& handle = harness.services().handle();
    EXPECT_TRUE(handle.canUseNow());
    // One step for the whole restore, and one call of the listener. Holders of the old generation
    // can tell that the data has changed.
    EXPECT_EQ(handle.generation(), generation + 1);
    EXPECT_EQ(attached, 1);
    EXPECT_EQ(sessionNames(harness.databasePath()), (std::vector<std::string>{"Backup one", "Backup two"}));
    EXPECT_EQ(handle.database().sessionCount(), 2u);
    // The connection opened before the restore reads the new records without being opened again.
    EXPECT_EQ(writer.sessionCount(), 2u);
    EXPECT_EQ(harness.services().filters().filteredSessionCount(), 2u);
    ASSERT_TRUE(harness.selection.selected.has_value());
    EXPECT_EQ(harness.selection.selected->id, content.profile.id);
    // The selection was read from the setting, and the restore must not write it back.
    EXPECT_TRUE(harness.selection.settingWrites.empty());
    EXPECT_EQ(liveStateReloads, 1);
    ASSERT_EQ(reloadedTargets.size(), 1u);
    // The target is the backup's own, so the reload ran after the records had been copied in.
    EXPECT_EQ(reloadedTargets.front().id, content.target.id);
    // Lets work posted to the clock finish first, so the check sees the final revision: one step
    // for the restore, however many sessions it brought.
    harness.clock.runPending();
    EXPECT_EQ(harness.services().revisions().sessionsRevision(), revision + 1);
    // The file is still a WAL database the lap writer's connection writes to.
    storeSession(writer, makeSession("u1", kDay + 5h));
    EXPECT_EQ(handle.database().sessionCount(), 3u);

    // The safety backup holds what was replaced.
    const auto listed = backups.listBackups();
    // Only the safety backup is listed. The picked file lies outside the backup folder, and the
    // timer armed during the restore left no automatic backup.
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(sessionNames(listed.front().path), std::vector<std::string>{"Mine"});
    EXPECT_TRUE(harness.reporter->exceptions().empty());

    // The next change after the restore arms the automatic backup again.
    backups.scheduleAutoBackup();
    harness.clock.advance(5s);
    EXPECT_TRUE(fs::exists(autoBackup()));
}

// Once the backup is copied in, the data is the backup's: a screen's state
// that cannot be read again afterwards is reported, and the restore still
// answers that it restored.
TEST_F(BackupsTest, AReloadThatFailsAfterTheCopyIsReportedAndTheRestoreStillSucceeds) {
    start();
    const auto file = harness.root.path() / "picked" / "Halvex_Backup_20240610_120000.hxb";
    writeBackupFile(file, {"Backup one", "Backup two"});
    liveStateReloadFails = true;

    const auto result = restore(file);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->restored) << result->reason;
    EXPECT_FALSE(backups.restoring());
    // The reload was tried once and is not repeated after it fails.
    EXPECT_EQ(liveStateReloads, 1);
    EXPECT_TRUE(harness.services().handle().canUseNow());
    EXPECT_EQ(harness.services().handle().database().sessionCount(), 2u);
    EXPECT_EQ(harness.services().filters().filteredSessionCount(), 2u);
    // The only report is the failed reload. The session count and the filters above already follow
    // the restored data.
    ASSERT_EQ(harness.reporter->exceptions().size(), 1u);
    EXPECT_EQ(harness.reporter->exceptions().front().what, "the live state cannot be read");
}

TEST_F(BackupsTest, ARestoreRefusedBeforeItStartsChangesNothing) {
    start();
    const auto file = harness.backupFolder() / "Halvex_Backup_20240610_120000.hxb";
    // The file is a good backup, so the running recording is the only ground for the refusal.
    writeBackupFile(file, {"Backup"});

    harness.recording.active = true;
    auto result = restore(file);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->restored);
    EXPECT_NE(result->reason.find("recording"), std::string::npos);
    // The refusal comes before the first step: no safety backup, no copy and no closing of the
    // handle, unlike the refusals of a bad file further down.
    EXPECT_FALSE(result->safetyBackup.has_value());
    EXPECT_EQ(copiesStarted, 0);
    EXPECT_TRUE(harness.services().handle().canUseNow());
    EXPECT_EQ(sessionNames(harness.databasePath()), std::vector<std::string>{"Mine"});
}

// A file that must be refused and how to make it. The name becomes part of the test's name.
struct RefusedBackupCase {
    const char* name;
    // Makes the file at the path given, or leaves it absent.
    std::function<void(const fs::path&)> make;
    // Looked for inside the reason, so the wording around it may change without breaking the test.
    const char* reasonHolds;
};

class RefusedBackupTest : public BackupsTest, public ::testing::WithParamInterface<RefusedBackupCase> {};

TEST_P(RefusedBackupTest, TheOldDatabaseStaysOpenAndUsable) {
    start();
    const auto file = harness.root.path() / "picked" / "chosen.hxb";
    fs::create_directories(file.parent_path());
    GetParam().make(file);
    const int generation = harness.services().handle().generation();
    // A dump of the whole database, compared after the refusal. The session count alone would miss
    // a changed field or a lost lap.
    const auto before = testing::dumpDatabase(harness.databasePath());

    const auto result = restore(file);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->restored);
    EXPECT_NE(result->reason.find(GetParam().reasonHolds), std::string::npos) << result->reason;
    // Refusals of the user's file are no fault of the program.
    EXPECT_TRUE(harness.reporter->exceptions().empty());

    auto& handle = harness.services().handle();
    EXPECT_TRUE(handle.canUseNow());
    EXPECT_FALSE(backups.restoring());
    // The same database goes back into use, so the generation must not move. A step here would
    // tell its holders of new data that never came.
    EXPECT_EQ(handle.generation(), generation);
    EXPECT_EQ(testing::dumpDatabase(harness.databasePath()), before);
    EXPECT_EQ(handle.database().sessionCount(), 1u);
    EXPECT_TRUE(handle.database().session(mine.id).has_value());
    // The restore had begun by the time the file was refused, so the live state is read again from
    // the old data, exactly once.
    EXPECT_EQ(liveStateReloads, 1);
    // Still writable.
    storeSession(handle.database(), makeSession("u1", kDay + 4h));
    EXPECT_EQ(handle.database().sessionCount(), 2u);
    // The safety backup was written all the same.
    ASSERT_TRUE(result->safetyBackup.has_value());
    // The safety backup is made before the picked file is judged and stays in place after the
    // refusal. It holds the old session and nothing from the picked file.
    EXPECT_EQ(sessionNames(*result->safetyBackup), std::vector<std::string>{"Mine"});
}

// A backup that passes the checks as it stands. The cases built on it change one thing, so that
// change must be what gets the file refused.
const auto kFullBackup = [](const fs::path& file) { writeBackupFile(file, {"Backup"}); };

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedBackupTest,
    ::testing::Values(
        RefusedBackupCase{"missing", [](const fs::path&) {}, "Backup file does not exist"},
        RefusedBackupCase{"empty", [](const fs::path& file) { std::ofstream{file}; }, "Backup file is empty"},
        RefusedBackupCase{"truncated",
                          [](const fs::path& file) {
                              kFullBackup(file);
                              // Read in full before the file is opened again, because opening it
                              // with trunc empties it.
                              const auto bytes = readBytes(file);
                              std::ofstream(file, std::ios::binary | std::ios::trunc)
                                  << bytes.substr(0, bytes.size() / 2);
                          },
                          ""},
        RefusedBackupCase{"transfer",
                          [](const fs::path& file) {
                              const fs::path work = file.string() + ".work";
                              {
                                  // A sound database with tables for sessions and laps only. Such
                                  // a file cannot replace everything, and the reason has to name a
                                  // missing record type.
                                  store::Database db(
                                      work, test_support::failOnReportShared(),
                                      {.recordTypes = {store::RecordType::session, store::RecordType::lap}});
                                  storeSession(db, makeSession("u9", kDay), 1);
                                  // Written from the still open work database. The block then
                                  // closes the connection, so that the work file can be removed.
                                  db.connection().exec("VACUUM INTO '" + file.string() + "'");
                              }
                              fs::remove(work);
                          },
                          "ShiftProfile"},
        RefusedBackupCase{"trigger",
                          [](const fs::path& file) {
                              kFullBackup(file);
                              // Adds a trigger that empties the lap table whenever a session is
                              // inserted. If it came in with the backup, the next stored session
                              // would cost the user every lap.
                              SQLite::Database(file.string(), SQLite::OPEN_READWRITE)
                                  .exec("CREATE TRIGGER FMSession_name_fts_wipe AFTER INSERT ON FMSession "
                                        "BEGIN DELETE FROM FMLap; END");
                          },
                          "trigger FMSession_name_fts_wipe"},
        RefusedBackupCase{"extraTable",
                          [](const fs::path& file) {
                              kFullBackup(file);
                              // Even a harmless extra table is refused, and the reason names it.
                              SQLite::Database(file.string(), SQLite::OPEN_READWRITE)
                                  .exec("CREATE TABLE Extra (payload BLOB)");
                          },
                          "table Extra"},
        RefusedBackupCase{"text", [](const fs::path& file) { std::ofstream(file) << std::string(8192, 'z'); },
                          ""}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(BackupsTest, APickedFileMustBeNamedLikeABackup) {
    start();
    const auto file = harness.root.path() / "picked" / "Halvex_Backup.HXB";
    // The content is a full backup, so only the capitals in the extension can be the cause of the
    // refusal.
    writeBackupFile(file, {"Backup"});
    std::optional<RestoreResult> result;
    backups.restoreBackupFromFile(
        {.name = "Halvex_Backup.HXB", .path = file, .reportedSize = 0, .stream = {}},
        [&](RestoreResult r) { result = std::move(r); });
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->restored);
    // Refused by the name alone, before even the safety backup is written.
    EXPECT_EQ(copiesStarted, 0);
    EXPECT_EQ(sessionNames(harness.databasePath()), std::vector<std::string>{"Mine"});
}

// The bytes of a string, read in small pieces.
class StringStream final : public model::ByteStream {
public:
    explicit StringStream(std::string bytes)
        : bytes_(std::move(bytes)) {}
    std::size_t read(char* into, std::size_t size) override {
        // Hands out at most 1000 bytes a call, so a reader must loop and must use the count
        // returned. A string of 2500 bytes comes as 1000, 1000, 500 and then 0, which marks the
        // end. `at_` never passes the size, so the subtraction cannot wrap.
        const std::size_t n = std::min(size, std::min<std::size_t>(bytes_.size() - at_, 1000));
        std::copy_n(bytes_.data() + at_, n, into);
        at_ += n;
        return n;
    }

private:
    std::string bytes_;
    std::size_t at_ = 0;
};

// Covers the choice between the path and the stream without touching a disk: the size found on
// disk is passed in as a value.
TEST(PickedSourceTest, ThePickedFileOrItsStreamIsTakenByItsNameAndSizes) {
    const auto stream = std::make_shared<StringStream>("x");
    struct Case {
        const char* name;
        PickedBackupFile picked;
        // The size of the file at the path, or no value if there is no such file. Zero is a file
        // that exists but is empty, which may still be replaced by its stream.
        std::optional<std::uint64_t> onDisk;
        PickedSource source;
    };
    // A reported size of 0 means that it is not known and is not compared. A reported 99 against
    // 100 on disk is refused even though a stream is at hand, while an empty file on disk falls
    // back to the stream whatever size was reported. The extension has to match in lower case
    // first.
    const std::vector<Case> cases = {
        {"a file told right", {"b.hxb", "/d/b.hxb", 100, {}}, 100, PickedSource::path},
        {"a file of untold size", {"b.hxb", "/d/b.hxb", 0, {}}, 100, PickedSource::path},
        {"a size told wrong", {"b.hxb", "/d/b.hxb", 99, stream}, 100, PickedSource::refused},
        {"an empty file with a stream", {"b.hxb", "/d/b.hxb", 100, stream}, 0, PickedSource::streamCopy},
        {"an empty file without one", {"b.hxb", "/d/b.hxb", 0, {}}, 0, PickedSource::refused},
        {"no file with a stream", {"b.hxb", "/d/b.hxb", 0, stream}, std::nullopt, PickedSource::streamCopy},
        {"no file without one", {"b.hxb", "/d/b.hxb", 0, {}}, std::nullopt, PickedSource::refused},
        {"no path with a stream", {"b.hxb", "", 5, stream}, std::nullopt, PickedSource::streamCopy},
        {"capitals", {"b.HXB", "/d/b.HXB", 100, stream}, 100, PickedSource::refused},
        {"another kind", {"b.xlsx", "/d/b.xlsx", 100, {}}, 100, PickedSource::refused},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(choosePickedSource(c.picked, c.onDisk), c.source) << c.name;
    }
}

TEST_F(BackupsTest, AStreamOfAPickedFileIsCopiedRestoredAndTheCopyRemoved) {
    start();
    const auto file = harness.root.path() / "picked" / "shared.hxb";
    writeBackupFile(file, {"From the stream"});
    std::optional<RestoreResult> result;
    backups.restoreBackupFromFile({.name = "shared.hxb",
                                   .path = {},
                                   .reportedSize = 0,
                                   .stream = std::make_shared<StringStream>(readBytes(file))},
                                  [&](RestoreResult r) { result = std::move(r); });
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->restored) << result->reason;
    EXPECT_EQ(sessionNames(harness.databasePath()), std::vector<std::string>{"From the stream"});
    // The stream is first copied to a temporary file in the documents folder, and none may be left
    // once the restore has answered.
    for (const auto& entry : fs::directory_iterator(*harness.folders.documentsFolder)) {
        EXPECT_EQ(entry.path().filename().string().find("temp_restore_"), std::string::npos);
    }

    // An empty stream restores nothing.
    backups.restoreBackupFromFile(
        {.name = "shared.hxb", .path = {}, .reportedSize = 0, .stream = std::make_shared<StringStream>("")},
        [&](RestoreResult r) { result = std::move(r); });
    // `result` still holds the success from before, so false here shows that the callback ran
    // again.
    EXPECT_FALSE(result->restored);
    EXPECT_EQ(result->reason, "Stream copy resulted in empty file");
    EXPECT_TRUE(harness.reporter->exceptions().empty());
}

TEST_F(BackupsTest, AnExportCopiesTheBackupUnderItsOwnName) {
    start();
    bool written = false;
    backups.forceAutoBackup([&](bool ok) { written = ok; });
    ASSERT_TRUE(written);
    const auto target = harness.root.path() / "usb stick";
    fs::create_directories(target);
    // An older file under the same name must be replaced and not block the export.
    std::ofstream(target / "Halvex_Auto_Backup.hxb") << "an older export";
    // No value means that there was no answer, and a null pointer inside means success. The two
    // checks below keep these apart.
    std::optional<std::exception_ptr> done;
    backups.exportBackupTo(backups.listBackups().front(), target, [&](std::exception_ptr e) { done = e; });
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(*done, nullptr);
    EXPECT_EQ(readBytes(target / "Halvex_Auto_Backup.hxb"), readBytes(autoBackup()));
    // The temporary name used while copying must be gone from the target folder as well.
    EXPECT_FALSE(fs::exists(target / "Halvex_Auto_Backup.hxb.tmp"));
}

} // namespace
} // namespace halvex::library
