/*
 * Runs the database path resolver on real files in a scratch folder, through file operations that
 * can be told to fail. A test lays out files, sets any faults, calls `resolve` and often hands the
 * returned clean-up to `cleanUp`, then checks the stable file, the legacy files and the reports.
 * The fixture's folders, clock and fault list are shared by both steps, so faults must be set
 * before the call they concern and healed before a retry. Later fixtures use real SQLite databases
 * to check write-ahead logs, two resolvers at once and the merging of a second account.
 */
#include "faulty_file_ops.h"
#include "store/database.h"
#include "store/database_path_resolver.h"
#include "store_test_support.h"
#include "support/failing_crash_reporter.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::store {
namespace {

using namespace std::chrono_literals;
using test_support::TempFolder;
using testing::FaultyFileOps;
using testing::Op;
namespace fs = std::filesystem;

// A fixed present, from which file ages are subtracted. Limits such as 48 hours can then be hit
// exactly, whatever the real clock says.
const std::chrono::system_clock::time_point kNow =
    std::chrono::sys_days{std::chrono::January / 15 / 2026} + 12h;

class ResolverTest : public ::testing::Test {
protected:
    // The four base folders are siblings, so a file found in one can't be reached by way of
    // another. Their `data` subfolders are not made here: a test that writes no file there starts
    // without them.
    ResolverTest() {
        folders.applicationSupportFolder = root() / "support";
        folders.documentsFolder = root() / "documents";
        folders.executable = root() / "program";
        folders.working = root() / "work";
        for (const auto& folder :
             {root() / "support", root() / "documents", root() / "program", root() / "work"}) {
            fs::create_directories(folder);
        }
    }

    const fs::path& root() const { return scratch.path(); }
    fs::path support() const { return root() / "support"; }
    fs::path data() const { return support() / "data"; }
    fs::path stable() const { return data() / "halvex.sqlite"; }
    fs::path documents() const { return root() / "documents"; }
    fs::path programData() const { return root() / "program" / "data"; }
    fs::path workData() const { return root() / "work" / "data"; }

    // Built anew for each call from the current `folders`, so a test can change or reset a folder
    // first. The callbacks write into the fixture, which has to outlive the resolver.
    DatabasePathResolver resolver(FaultyFileOps& ops) {
        return DatabasePathResolver(ops, folders, [this] { return now; },
                                    {[this](std::string_view line) { debugLines.emplace_back(line); },
                                     [this](std::string_view context, const std::exception& error) {
                                         // Context and error text are joined into one entry, so
                                         // `reports.size()` counts failures and `reports.front()`
                                         // can be printed when a check fails.
                                         reports.push_back(std::string(context) + ": " + error.what());
                                     }});
    }
    ResolvedDatabase resolve(const std::string& userId,
                             const std::optional<std::string>& oldUserId = std::nullopt) {
        return resolver(files).resolveMainDatabasePath(userId, oldUserId);
    }
    // The delay callback does nothing, so the passes run back to back without waiting. A new
    // resolver does the work, so what it needs from the first step has to come through
    // `resolved.cleanup` or from disk.
    void cleanUp(const ResolvedDatabase& resolved) {
        resolver(files).runDeferredCleanup(resolved.cleanup, [](std::chrono::milliseconds) {});
    }
    // Compares the start of the file name in whatever folder it lies: "u1" covers `u1`,
    // `u1.sqlite` and their companions. Other operations on such a file don't count here.
    bool anyStatusCallFor(const std::string& namePrefix) const {
        for (const auto& call : files.calls()) {
            if (call.op == Op::status && call.path.filename().string().starts_with(namePrefix)) {
                return true;
            }
        }
        return false;
    }

    TempFolder scratch;
    FaultyFileOps files;
    FixedFolders folders;
    std::chrono::system_clock::time_point now = kNow;
    std::vector<std::string> debugLines;
    std::vector<std::string> reports;
};

// The migration record names a file of u0, which is passed as the old id of u1. That is enough for
// the whole account: neither u1's file in the data folder nor u0's in the documents folder has its
// status read.
TEST_F(ResolverTest, StableFilePresentAndTheAccountMigratedMeansNoCandidateIsLookedAt) {
    testing::writeFile(stable(), "stable");
    // `generic_string` gives forward slashes, so the path can go into the JSON text without
    // escaping backslashes.
    testing::writeFile(data() / "halvex.migrations.jsonl",
                       R"({"source":")" + (programData() / "u0.sqlite").generic_string() +
                           R"(","size":12,"modifiedNs":5,"migratedAtMs":6})" + "\n");
    testing::writeFile(data() / "u1.sqlite", "legacy of u1");
    testing::writeFile(documents() / "u0.sqlite", "legacy of u0");

    const auto resolved = resolve("u1", "u0");

    EXPECT_EQ(resolved.path, stable());
    EXPECT_TRUE(resolved.isStable);
    EXPECT_FALSE(anyStatusCallFor("u1"));
    EXPECT_FALSE(anyStatusCallFor("u0"));
    EXPECT_TRUE(resolved.cleanup.legacyFiles);
    EXPECT_EQ(testing::readFile(stable()), "stable");
}

// Without an id there is no candidate name to build, so u1's file is not touched. The stable path
// is returned even though no file exists there yet.
TEST_F(ResolverTest, EmptyIdsGiveTheStablePathWithNothingMoved) {
    testing::writeFile(data() / "u1.sqlite", "legacy of u1");

    const auto resolved = resolve("", std::nullopt);

    EXPECT_EQ(resolved.path, stable());
    EXPECT_FALSE(fs::exists(stable()));
    EXPECT_TRUE(fs::exists(data() / "u1.sqlite"));
    EXPECT_FALSE(anyStatusCallFor("u1"));
    EXPECT_FALSE(resolved.cleanup.legacyFiles);
    EXPECT_TRUE(reports.empty());
}

// An id becomes part of a file name, so one with a separator could leave the folder: "../u1" with
// ".sqlite" added, seen from the data folder, is the file written into the support folder here.
// "halvex.migration" is the stem of the lock file's own name.
TEST_F(ResolverTest, IdsThatAreNotPlainNamesAddNoCandidates) {
    testing::writeFile(support() / "u1.sqlite", "outside the data folder");
    testing::writeFile(data() / "halvex.migration.lock", "");

    for (const std::string id : {"../u1", "..", ".", "a/b", "a\\b", "halvex.migration", "u1\n"}) {
        const auto resolved = resolve(id, id);
        EXPECT_EQ(resolved.path, stable()) << id;
        EXPECT_FALSE(fs::exists(stable())) << id;
    }
    EXPECT_EQ(testing::readFile(support() / "u1.sqlite"), "outside the data folder");
}

// An unset folder leaves nothing to build the stable path from. Both entry points throw instead of
// falling back to another folder.
TEST_F(ResolverTest, UnknownApplicationSupportFolderFailsTheCall) {
    folders.applicationSupportFolder.reset();
    EXPECT_THROW(resolve("u1"), DatabaseLocationError);
    EXPECT_THROW(resolver(files).existingStableDatabasePath(), DatabaseLocationError);
}

// A status that can't be read is not the same as an absent file. Taking it for absent could start
// a move onto an existing database, so the call throws.
TEST_F(ResolverTest, UnreadableStableStatusFailsTheCall) {
    files.failOn(Op::status, stable());
    EXPECT_THROW(resolve("u1"), DatabaseLocationError);
}

// A regular file at the folder's path makes creating the folder fail.
TEST_F(ResolverTest, DataFolderThatCannotBeCreatedFailsTheCall) {
    testing::writeFile(data(), "a file where the folder belongs");
    EXPECT_THROW(resolve("u1"), DatabaseLocationError);
}

// The choice among existing legacy files.
struct Candidate {
    std::string where; // data, support, documents, program, work
    std::string name;
    std::size_t size;
    std::chrono::hours age;
};

// `files` gives the order in which the files are written, not the order in which the resolver
// searches, so `chosen` may point at any position.
struct PickCase {
    std::string name;
    std::string userId;
    std::optional<std::string> oldUserId;
    std::vector<Candidate> files;
    std::size_t chosen; // index into files
    friend void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }
};

class PickBestLegacyFile : public ResolverTest, public ::testing::WithParamInterface<PickCase> {
protected:
    // Any word not named here and not "program" means the working folder's data.
    fs::path folderOf(const std::string& where) const {
        if (where == "data") {
            return data();
        }
        if (where == "support") {
            return support();
        }
        if (where == "documents") {
            return documents();
        }
        return where == "program" ? programData() : workData();
    }
};

TEST_P(PickBestLegacyFile, MovesTheChosenFile) {
    const auto& param = GetParam();
    for (std::size_t i = 0; i < param.files.size(); ++i) {
        const auto& file = param.files[i];
        // Each file is filled with its own letter, 'a' for index 0, 'b' for index 1, so that files
        // of equal size can still be told apart by content after the move.
        testing::writeFile(folderOf(file.where) / file.name,
                           std::string(file.size, static_cast<char>('a' + i)), kNow - file.age);
    }

    const auto resolved = resolve(param.userId, param.oldUserId);

    ASSERT_EQ(resolved.path, stable());
    const auto& chosen = param.files[param.chosen];
    EXPECT_EQ(testing::readFile(stable()), std::string(chosen.size, static_cast<char>('a' + param.chosen)));
    for (std::size_t i = 0; i < param.files.size(); ++i) {
        if (i != param.chosen) {
            // The files not chosen have to stay: they may hold history that the chosen one lacks.
            EXPECT_TRUE(fs::exists(folderOf(param.files[i].where) / param.files[i].name)) << i;
        }
    }
}

// Size decides first, then the modification time, then the search order. In largestWinsOverNewer
// 20 bytes beat 10 although that file is 49 hours older. In equalSizeAndTimeFirstListedWins all
// three tie at 10 bytes and 2 hours, and index 2 wins: the data folder is searched first, even for
// the old id.
INSTANTIATE_TEST_SUITE_P(
    Candidates, PickBestLegacyFile,
    ::testing::Values(
        PickCase{"largestWinsOverNewer",
                 "u1",
                 "u0",
                 {{"data", "u1.sqlite", 10, 1h}, {"support", "u0.sqlite", 20, 50h}},
                 1},
        PickCase{"equalSizeNewerWins",
                 "u1",
                 std::nullopt,
                 {{"data", "u1.sqlite", 10, 5h}, {"support", "u1.sqlite", 10, 2h}},
                 1},
        PickCase{
            "equalSizeAndTimeFirstListedWins",
            "u1",
            "u0",
            {{"documents", "u1.sqlite", 10, 2h}, {"support", "u0.sqlite", 10, 2h}, {"data", "u0", 10, 2h}},
            2},
        PickCase{"bareIdFile", "u1", std::nullopt, {{"data", "u1", 12, 1h}}, 0},
        PickCase{"emptyFileIsAValidChoice", "u1", std::nullopt, {{"program", "u1.sqlite", 0, 1h}}, 0},
        PickCase{
            "oldIdFileInWorkingData", "u1", "u0", {{"work", "u0", 30, 1h}, {"program", "u1", 29, 1h}}, 0},
        PickCase{"otherIdsAreNotCandidates",
                 "u1",
                 std::nullopt,
                 {{"data", "u2.sqlite", 50, 1h}, {"data", "u1.sqlite", 5, 1h}},
                 1}),
    [](const ::testing::TestParamInfo<PickCase>& param) { return param.param.name; });

// The folder has the preferred name in the preferred place, yet the search goes on to the bare
// file in the support folder. The folder itself is left in place.
TEST_F(ResolverTest, FolderNamedLikeACandidateDoesNotCount) {
    fs::create_directories(data() / "u1.sqlite");
    testing::writeFile(support() / "u1", "bare");

    resolve("u1");

    EXPECT_EQ(testing::readFile(stable()), "bare");
    EXPECT_TRUE(fs::is_directory(data() / "u1.sqlite"));
}

// Companions of the older object database travel with the file.
struct CompanionCase {
    std::string name;
    std::string legacyName;
    // Makes the rename of the management folder fail while the database file can still be renamed,
    // which forces a copy for that folder alone.
    bool managementRenameFails;
    friend void PrintTo(const CompanionCase& c, std::ostream* os) { *os << c.name; }
};

class CompanionsTravel : public ResolverTest, public ::testing::WithParamInterface<CompanionCase> {};

TEST_P(CompanionsTravel, WithTheDatabaseFile) {
    const auto legacy = data() / GetParam().legacyName;
    // The suffix is appended to the whole name and doesn't replace an extension: `u1.sqlite` gives
    // `u1.sqlite.lock`, the bare `u1` gives `u1.lock`.
    const auto companion = [&](std::string_view suffix) {
        return fs::path(legacy.string() + std::string(suffix));
    };
    testing::writeFile(legacy, "database");
    testing::writeFile(companion(".lock"), "lock");
    testing::writeFile(companion(".note"), "note");
    testing::writeFile(companion(".management") / "access.dat", "access");
    // A second level shows that a copied folder is copied with its subfolders.
    testing::writeFile(companion(".management") / "nested" / "state.dat", "state");
    if (GetParam().managementRenameFails) {
        files.failOn(Op::rename, companion(".management"));
    }

    const auto resolved = resolve("u1");

    EXPECT_EQ(resolved.path, stable());
    EXPECT_EQ(testing::readFile(stable()), "database");
    EXPECT_EQ(testing::readFile(data() / "halvex.sqlite.lock"), "lock");
    EXPECT_EQ(testing::readFile(data() / "halvex.sqlite.note"), "note");
    EXPECT_EQ(testing::readFile(data() / "halvex.sqlite.management" / "access.dat"), "access");
    EXPECT_EQ(testing::readFile(data() / "halvex.sqlite.management" / "nested" / "state.dat"), "state");
    // Whether renamed or copied, the sources must be gone afterwards, since this folder belongs to
    // the program.
    for (const auto& gone : {legacy, companion(".lock"), companion(".note"), companion(".management")}) {
        EXPECT_FALSE(fs::exists(gone)) << gone;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Companions, CompanionsTravel,
    ::testing::Values(CompanionCase{"bareIdFile", "u1", false},
                      CompanionCase{"managementFolderCopiedWhenItCannotBeRenamed", "u1.sqlite", true}),
    [](const ::testing::TestParamInfo<CompanionCase>& param) { return param.param.name; });

// Two naming patterns are covered: `_temp` after the full file name, and `_temp.management` after
// the bare id. They go as part of the move itself, with no call to `cleanUp` and whatever their
// age.
TEST_F(ResolverTest, TemporaryArtefactsOfTheOldFileAreRemoved) {
    testing::writeFile(support() / "u1.sqlite", "database");
    testing::writeFile(support() / "u1.sqlite_temp", "compaction");
    testing::writeFile(support() / "u1.sqlite_temp.lock", "");
    testing::writeFile(support() / "u1_temp.management" / "x", "");

    resolve("u1");

    for (const auto* name : {"u1.sqlite_temp", "u1.sqlite_temp.lock", "u1_temp.management"}) {
        EXPECT_FALSE(fs::exists(support() / name)) << name;
    }
}

// A failed move must leave the legacy file as it was and no file at the stable path.
struct MoveFault {
    std::string name;
    Op op;
    // When set, the copy itself breaks off partway and `op` is not read.
    bool partialCopy;
    friend void PrintTo(const MoveFault& c, std::ostream* os) { *os << c.name; }
};

class FailedMove : public ResolverTest, public ::testing::WithParamInterface<MoveFault> {};

TEST_P(FailedMove, LeavesTheLegacyFileAndNoPartialFile) {
    const auto legacy = data() / "u1.sqlite";
    const std::string content(100'000, 'L');
    testing::writeFile(legacy, content);
    testing::writeFile(data() / "u1.sqlite.note", "note");
    // With the direct rename refused, the resolver copies to the temporary name and then renames
    // that copy to the stable one. The two cases break one of these steps each.
    files.failOn(Op::rename, legacy);
    if (GetParam().partialCopy) {
        files.failCopyPartway(legacy);
    } else {
        files.failOn(GetParam().op, data() / DatabasePathResolver::kTemporaryCopyName);
    }

    const auto resolved = resolve("u1");

    // After a failed move the program goes on with the legacy file for this run. The clean-up of
    // legacy files must then be off, or it could delete the database in use.
    EXPECT_EQ(resolved.path, legacy);
    EXPECT_FALSE(resolved.isStable);
    EXPECT_FALSE(resolved.cleanup.legacyFiles);
    EXPECT_FALSE(fs::exists(stable()));
    EXPECT_FALSE(fs::exists(data() / DatabasePathResolver::kTemporaryCopyName));
    EXPECT_EQ(testing::readFile(legacy), content);
    EXPECT_EQ(testing::readFile(data() / "u1.sqlite.note"), "note");
    EXPECT_EQ(reports.size(), 1U);

    // The same call works once the faults are lifted, so the failure left nothing behind that
    // blocks a later try.
    files.heal();
    const auto retried = resolve("u1");
    EXPECT_EQ(retried.path, stable());
    EXPECT_EQ(testing::readFile(stable()), content);
}

INSTANTIATE_TEST_SUITE_P(Faults, FailedMove,
                         ::testing::Values(MoveFault{"copyFailsPartway", Op::copyFile, true},
                                           MoveFault{"renameIntoPlaceFails", Op::rename, false}),
                         [](const ::testing::TestParamInfo<MoveFault>& param) { return param.param.name; });

// A legacy file whose copy reached the stable file but which could not be
// deleted then: the later clean-up deletes it, unless it changed since.
class LegacyFileLeftAfterItsCopy : public ResolverTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LegacyFileLeftAfterItsCopy, IsDeletedLaterOnlyWhenUnchanged) {
    const bool changedSince = GetParam();
    const auto legacy = data() / "u1.sqlite";
    testing::writeFile(legacy, "database", kNow - 100h);
    // The failed rename forces a copy and the failed removal keeps the source, so the history now
    // exists twice.
    files.failOn(Op::rename, legacy);
    files.failOn(Op::remove, legacy);

    const auto resolved = resolve("u1");
    ASSERT_EQ(resolved.path, stable());
    EXPECT_EQ(testing::readFile(stable()), "database");
    EXPECT_TRUE(fs::exists(legacy));

    if (changedSince) {
        // The new text is longer than "database", so the file no longer matches what was copied.
        // Deleting it would lose the added lap.
        testing::writeFile(legacy, "database with a lap recorded afterwards");
    }
    files.heal();
    // The first call uses the clean-up data of the run that made the copy, the second that of a
    // later run which finds the stable file in place. A changed file must survive both.
    cleanUp(resolved);
    cleanUp(resolve("u1"));

    EXPECT_EQ(fs::exists(legacy), changedSince);
    EXPECT_EQ(testing::readFile(stable()), "database");
}

INSTANTIATE_TEST_SUITE_P(Changes, LegacyFileLeftAfterItsCopy, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "changedSince" : "unchanged";
                         });

// The stable file is empty, so it can't contain what these files hold. Its existence alone is no
// proof of a migration, and without a record of one the clean-up has to keep them all, the lone
// `.lock` companion included.
TEST_F(ResolverTest, ExistingStableFileNeverCausesUnmigratedLegacyFilesToBeDeleted) {
    testing::writeFile(stable(), "");
    const std::vector<fs::path> legacy{data() / "u1.sqlite",
                                       data() / "u0",
                                       support() / "u1",
                                       support() / "u0.sqlite",
                                       programData() / "u1.sqlite",
                                       documents() / "u1.sqlite",
                                       workData() / "u0.sqlite",
                                       data() / "u1.sqlite.lock"};
    for (const auto& file : legacy) {
        testing::writeFile(file, "history");
    }

    const auto resolved = resolve("u1", "u0");
    cleanUp(resolved);

    EXPECT_EQ(resolved.path, stable());
    for (const auto& file : legacy) {
        EXPECT_TRUE(fs::exists(file)) << file;
    }
}

// Having the stable name is not enough to be a candidate or to be deleted: these copies are
// neither in the data folder nor named after the id. Nor is an unrelated database in one of the
// program's folders.
TEST_F(ResolverTest, StableNamedFilesOutsideTheDataFolderAreLeftAlone) {
    testing::writeFile(stable(), "stable");
    testing::writeFile(support() / "halvex.sqlite", "copy in A");
    testing::writeFile(documents() / "data" / "halvex.sqlite", "copy in D/data");
    testing::writeFile(programData() / "other.sqlite", "another database");

    cleanUp(resolve("u1"));

    EXPECT_EQ(testing::readFile(stable()), "stable");
    EXPECT_TRUE(fs::exists(support() / "halvex.sqlite"));
    EXPECT_TRUE(fs::exists(documents() / "data" / "halvex.sqlite"));
    EXPECT_TRUE(fs::exists(programData() / "other.sqlite"));
}

// Folders that are not the program's own: the legacy file is copied and everything there stays.
class ForeignFolder : public ResolverTest, public ::testing::WithParamInterface<std::string> {
protected:
    fs::path folder() const { return GetParam() == "documents" ? documents() : workData(); }
};

// The files are 100 hours old, well past the 48 hours after which such a `_temp` file would go
// from the data folder. They stay because of where they lie, so age alone must not decide.
TEST_P(ForeignFolder, LegacyFileIsCopiedAndNothingThereIsDeleted) {
    testing::writeFile(folder() / "u1.sqlite", "history", kNow - 100h);
    testing::writeFile(folder() / "u1.sqlite.lock", "lock");
    testing::writeFile(folder() / "u1.sqlite_temp", "temporary", kNow - 100h);
    testing::writeFile(folder() / "someone-elses.sqlite", "not ours", kNow - 100h);

    const auto resolved = resolve("u1");
    // Cleaned up twice, the second time after a run that already finds the stable file, because
    // either run could wrongly treat the copied source as a leftover.
    cleanUp(resolved);
    cleanUp(resolve("u1"));

    EXPECT_EQ(resolved.path, stable());
    EXPECT_EQ(testing::readFile(stable()), "history");
    EXPECT_EQ(testing::readFile(data() / "halvex.sqlite.lock"), "lock");
    for (const auto* name : {"u1.sqlite", "u1.sqlite.lock", "u1.sqlite_temp", "someone-elses.sqlite"}) {
        EXPECT_TRUE(fs::exists(folder() / name)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, ForeignFolder, ::testing::Values("documents", "work"));

// Working and program folder are now one path, so the same file can be found by way of either.
// Being the program's own wins, and the file is moved, not copied as from a foreign working
// folder.
TEST_F(ResolverTest, WorkingDataFolderThatIsTheProgramsOwnIsMovedFrom) {
    folders.working = root() / "program";
    testing::writeFile(programData() / "u1.sqlite", "history");

    resolve("u1");

    EXPECT_EQ(testing::readFile(stable()), "history");
    EXPECT_FALSE(fs::exists(programData() / "u1.sqlite"));
}

// SQLite companions: committed rows in a "-wal" must reach the stable file.
class WalLegacyFile : public ResolverTest, public ::testing::WithParamInterface<std::string> {
protected:
    // "owned" is the support folder, where the source is removed after the move. Any other value
    // means the documents folder, where it stays.
    fs::path folder() const { return GetParam() == "owned" ? support() : documents(); }
};

TEST_P(WalLegacyFile, CommittedRowsInTheWalReachTheStableFile) {
    const auto legacy = folder() / "u1.sqlite";
    // Leaves a database as a crash would: 250 rows are committed, but some of them are still in
    // the "-wal" beside the main file.
    testing::makeCrashImage(root() / "scratch.sqlite", legacy, 250);
    {
        // Without its "-wal" the main file lacks the rows: a plain move of the file alone would lose them.
        const auto probe = root() / "probe.sqlite";
        // Opening a database can change it and its "-wal", so the rows are counted in a copy under
        // another name and the legacy pair stays as it was.
        fs::copy_file(legacy, probe);
        ASSERT_LT(testing::lapRows(probe), 250);
    }

    const auto resolved = resolve("u1");

    ASSERT_EQ(resolved.path, stable()) << (reports.empty() ? "" : reports.front());
    // Moved away under a new name, the file can't draw on a "-wal" next to the stable path. The
    // 250 rows counted then must be in the main file itself.
    fs::rename(stable(), root() / "moved-alone.sqlite");
    EXPECT_EQ(testing::lapRows(root() / "moved-alone.sqlite"), 250);
    EXPECT_FALSE(fs::exists(data() / "halvex.sqlite-wal"));
    EXPECT_FALSE(fs::exists(data() / "halvex.sqlite_temp-wal"));
    EXPECT_EQ(fs::exists(legacy), GetParam() == "foreign");
}

INSTANTIATE_TEST_SUITE_P(Folders, WalLegacyFile, ::testing::Values("owned", "foreign"));

TEST_F(ResolverTest, WalWithoutItsDatabaseAtTheStableNameIsSetAside) {
    // A "-wal" of another database under the stable name would be applied to the file moved in.
    testing::makeDatabase(data() / "u1.sqlite", 40);
    // The stray log comes from a database with 7 rows and another owner, while the file to be
    // moved has 40. A count of 40 at the end shows that nothing of the log was applied.
    testing::makeCrashImage(root() / "other.sqlite", root() / "other-image.sqlite", 7, "someone");
    fs::copy_file(root() / "other-image.sqlite-wal", data() / "halvex.sqlite-wal");

    const auto resolved = resolve("u1");

    ASSERT_EQ(resolved.path, stable());
    EXPECT_EQ(testing::lapRows(stable()), 40);
    bool setAside = false;
    for (const auto& entry : fs::directory_iterator(data())) {
        // What follows the prefix is not fixed, so the test looks for the start of the name. The
        // log is kept under the new name and not deleted, as it may hold rows of a lost database.
        setAside = setAside || entry.path().filename().string().starts_with("halvex.sqlite-wal.orphaned-");
    }
    EXPECT_TRUE(setAside);
}

// Rows in a "-wal" can be brought into the main file only by opening it as a database, which fails
// for 4096 times 'x'. The pair then stays together at the old place, that path is used, and the
// failure is reported once.
TEST_F(ResolverTest, LegacyFileWithAWalThatIsNotADatabaseIsNotMoved) {
    testing::writeFile(data() / "u1.sqlite", std::string(4096, 'x'));
    testing::writeFile(data() / "u1.sqlite-wal", std::string(4096, 'y'));

    const auto resolved = resolve("u1");

    EXPECT_EQ(resolved.path, data() / "u1.sqlite");
    EXPECT_FALSE(fs::exists(stable()));
    EXPECT_EQ(testing::readFile(data() / "u1.sqlite-wal"), std::string(4096, 'y'));
    EXPECT_EQ(reports.size(), 1U);
}

// Temporary artefacts in the data folder: deleted once 48 hours old.
struct ArtefactCase {
    std::string name;
    // True makes the path a folder holding one inner file.
    bool folder;
    std::chrono::hours age;
    // Makes reading the status fail, so that the age is unknown to the resolver.
    bool unreadableStatus;
    bool deleted;
    friend void PrintTo(const ArtefactCase& c, std::ostream* os) {
        *os << c.name << " aged " << c.age.count() << " h" << (c.unreadableStatus ? " (unreadable)" : "");
    }
};

class TemporaryArtefact : public ResolverTest, public ::testing::WithParamInterface<ArtefactCase> {};

TEST_P(TemporaryArtefact, IsDeletedOnlyWhenOldEnough) {
    const auto& param = GetParam();
    const auto path = data() / param.name;
    testing::writeFile(param.folder ? path / "inner" : path, "x");
    // Set after the inner file is written, because adding an entry to a folder renews the folder's
    // own modification time.
    fs::last_write_time(path, std::chrono::file_clock::from_sys(kNow - param.age));
    if (param.unreadableStatus) {
        files.failOn(Op::status, path);
    }

    // The empty id yields no legacy candidates, so whatever disappears was removed by the pass
    // over temporary artefacts.
    cleanUp(resolve(""));

    EXPECT_EQ(fs::exists(path), !param.deleted);
}

// The limit is inclusive: 47 hours stay, 48 and 49 go. The artefact with an unreadable status goes
// although it is 1 hour old. The last three rows are old enough but have the wrong name: no
// `_temp`, `_temp` without `.sqlite` before it, and a further ending after it.
INSTANTIATE_TEST_SUITE_P(Ages, TemporaryArtefact,
                         ::testing::Values(ArtefactCase{"u1.sqlite_temp", false, 47h, false, false},
                                           ArtefactCase{"u1.sqlite_temp", false, 49h, false, true},
                                           ArtefactCase{"u1.sqlite_temp", false, 48h, false, true},
                                           ArtefactCase{"u1.sqlite_temp.lock", false, 49h, false, true},
                                           ArtefactCase{"u1.sqlite_temp.management", true, 49h, false, true},
                                           ArtefactCase{"u1.sqlite_temp.management", true, 47h, false, false},
                                           ArtefactCase{"u1_temp.management", true, 49h, false, true},
                                           ArtefactCase{"halvex.sqlite_temp", false, 49h, false, true},
                                           ArtefactCase{"u1.sqlite_temp", false, 1h, true, true},
                                           ArtefactCase{"u1.sqlite", false, 49h, false, false},
                                           ArtefactCase{"notes_temp", false, 49h, false, false},
                                           ArtefactCase{"u1.sqlite_temp.bak", false, 49h, false, false}));

// The callback records the delays in place of sleeping. The values are waits between passes and
// not times from the start, so the third pass comes 1 + 3 + 3 = 7 seconds in.
TEST_F(ResolverTest, DeferredCleanUpRunsTheLegacyPassesAfterOneThenThreeAndThreeSeconds) {
    testing::writeFile(stable(), "");
    std::vector<std::chrono::milliseconds> waits;
    resolver(files).runDeferredCleanup(resolve("u1").cleanup,
                                       [&](std::chrono::milliseconds delay) { waits.push_back(delay); });
    EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{1s, 3s, 3s}));
}

// This lookup must have no side effects: it neither moves the legacy file nor creates the data
// folder, and it answers with a path only once the stable file exists.
TEST_F(ResolverTest, OverlayOnlyFindsAnExistingStableFile) {
    testing::writeFile(data() / "u1.sqlite", "legacy");
    EXPECT_EQ(resolver(files).existingStableDatabasePath(), std::nullopt);
    EXPECT_FALSE(fs::exists(stable()));
    EXPECT_TRUE(fs::exists(data() / "u1.sqlite"));

    fs::remove_all(data());
    EXPECT_EQ(resolver(files).existingStableDatabasePath(), std::nullopt);
    EXPECT_FALSE(fs::exists(data()));

    testing::writeFile(stable(), "stable");
    EXPECT_EQ(resolver(files).existingStableDatabasePath(), stable());
}

TEST_F(ResolverTest, TwoResolversAtOnceEndWithOneStableFileHoldingEveryRow) {
    const auto legacy = data() / "u1.sqlite";
    testing::makeDatabase(legacy, 300);

    // The first resolver is held inside its copy (its rename is made to fail) until
    // the second one is about to take the lock.
    FaultyFileOps firstFiles;
    FaultyFileOps secondFiles;
    // Were the rename to succeed, the first resolver would never copy, and the hook below would
    // have no moment at which to hold it.
    firstFiles.failOn(Op::rename, legacy);
    std::promise<void> firstCopying;
    std::promise<void> secondLocking;
    std::promise<void> release;
    // A shared future can be captured by value in the hook. The wait is limited to 10 seconds, so
    // a resolver that never reaches the lock fails the test instead of hanging it.
    auto released = release.get_future().share();
    firstFiles.beforeCall = [&, released](Op op, const fs::path& path) {
        if (op == Op::copyFile && path == legacy) {
            firstCopying.set_value();
            released.wait_for(10s);
        }
    };
    // Called before the lock is taken, so the signal says that the second resolver is about to ask
    // for the lock, not that it has it.
    secondFiles.beforeCall = [&](Op op, const fs::path&) {
        if (op == Op::lock) {
            secondLocking.set_value();
        }
    };

    std::optional<ResolvedDatabase> first;
    std::optional<ResolvedDatabase> second;
    std::thread firstThread(
        [&] { first = resolver(firstFiles).resolveMainDatabasePath("u1", std::nullopt); });
    ASSERT_EQ(firstCopying.get_future().wait_for(10s), std::future_status::ready);
    std::thread secondThread(
        [&] { second = resolver(secondFiles).resolveMainDatabasePath("u1", std::nullopt); });
    // Kept in a variable and checked after both joins: a failed ASSERT returns from the test at
    // once, and destroying a thread that is still joinable ends the process.
    const bool secondReachedTheLock = secondLocking.get_future().wait_for(10s) == std::future_status::ready;
    release.set_value();
    firstThread.join();
    secondThread.join();

    ASSERT_TRUE(secondReachedTheLock);
    ASSERT_TRUE(first && second);
    // Both callers get the stable path, though one of them did the move. The 300 rows show that
    // the second neither replaced the file nor took it up half copied.
    EXPECT_EQ(first->path, stable());
    EXPECT_EQ(second->path, stable());
    EXPECT_EQ(testing::lapRows(stable()), 300);
    EXPECT_FALSE(fs::exists(legacy));
    EXPECT_FALSE(fs::exists(data() / DatabasePathResolver::kTemporaryCopyName));
}

// A second account: the stable file holds the first account's history, and the
// signed-in user's per-user file of an earlier version was never migrated.
class SecondAccount : public ResolverTest {
protected:
    // The default id is generated anew at each call, so sessions differ unless a test passes one.
    // The two times are fixed, 60 seconds apart.
    static model::FMSession session(const std::string& owner, const std::string& name,
                                    model::ObjectId id = model::ObjectId::generate()) {
        model::FMSession s(id, owner, model::Timestamp{std::chrono::milliseconds(1'718'000'000'000)},
                           model::Timestamp{std::chrono::milliseconds(1'718'000'060'000)}, "race", "f125");
        s.name = name;
        return s;
    }

    // A session of `owner` with one lap.
    static void storeSessionWithLap(Database& db, model::FMSession s) {
        // Session and lap refer to each other: the lap's id goes into `laps`, and `linkTo` sets
        // the other direction. Both are stored in one write. The session is taken by value because
        // it is changed here.
        model::FMLap lap(model::ObjectId::generate(), s.ownerId, s.date, "f125", "green");
        lap.lapNumber = 1;
        lap.lapTime = 81.5;
        lap.data = {model::Bytes(40, 7)};
        s.laps.push_back(lap.id);
        lap.linkTo(s);
        db.write([&](Writer& w) {
            w.put(s);
            w.put(lap);
        });
    }

    // Two sessions of u1, one under the shared id. The database is closed at the end of the
    // function, so the resolver finds it with no connection open.
    void makeStable() {
        fs::create_directories(data());
        Database db(stable(), test_support::failOnReportShared());
        storeSessionWithLap(db, session("u1", "First account"));
        storeSessionWithLap(db, session("u1", "Kept as it is", kShared));
    }

    // Three sessions of u2: two with ids of their own and one that collides with `kShared`. A
    // merge into the stable file can therefore add two, not three.
    void makeLegacy(const fs::path& file) {
        fs::create_directories(file.parent_path());
        Database db(file, test_support::failOnReportShared());
        storeSessionWithLap(db, session("u2", "Second account"));
        storeSessionWithLap(db, session("u2", "Second account, again"));
        storeSessionWithLap(db, session("u2", "Another name", kShared));
        // Moves the rows from the "-wal" into the main file and empties the log, so that comparing
        // the main file's bytes covers the whole history.
        db.connection().exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }

    // Owner and name of every session of the stable file, by name.
    std::vector<std::string> stableSessions() {
        Database db(stable(), test_support::failOnReportShared());
        std::vector<std::string> rows;
        for (const auto& s : db.sessionsByDate()) {
            rows.push_back(s.ownerId + " " + s.name +
                           " laps=" + std::to_string(db.lapsOfSession(s.id).size()));
        }
        // All sessions carry the same times, so the order by date doesn't settle which comes
        // first. Sorting the text gives a fixed list to compare with.
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    std::vector<fs::path> setAside(const fs::path& folder) {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            // The name goes on after this marker with a part that varies, so the test searches for
            // the marker alone.
            if (entry.path().filename().string().find(".merged-") != std::string::npos) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    // One id used in both databases, to show which record wins when they meet.
    inline static const model::ObjectId kShared = *model::ObjectId::fromHex("650000000000000000000001");
};

TEST_F(SecondAccount, RecordsComeIntoTheStableFileOnceAndTheLegacyFileIsSetAside) {
    makeStable();
    makeLegacy(data() / "u2.sqlite");
    const std::string legacyBytes = testing::readFile(data() / "u2.sqlite");

    const auto resolved = resolve("u2");
    cleanUp(resolved);

    EXPECT_EQ(resolved.path, stable());
    EXPECT_TRUE(reports.empty()) << reports.front();
    // 2 + 3 sessions make 4, since the shared id counts once. Under that id the stable file keeps
    // "Kept as it is", and u2's "Another name" is dropped.
    EXPECT_EQ(stableSessions(),
              (std::vector<std::string>{"u1 First account laps=1", "u1 Kept as it is laps=1",
                                        "u2 Second account laps=1", "u2 Second account, again laps=1"}));
    EXPECT_FALSE(fs::exists(data() / "u2.sqlite"));
    const auto aside = setAside(data());
    ASSERT_EQ(aside.size(), 1u);
    // The file set aside is the untouched original, byte for byte, so the dropped record can still
    // be found in it.
    EXPECT_EQ(testing::readFile(aside.front()), legacyBytes);
    EXPECT_FALSE(fs::exists(data() / DatabasePathResolver::kMergeCopyName));

    // Recorded: a file of the account that turns up later is not merged.
    makeLegacy(support() / "u2.sqlite");
    // This second file has two newly generated ids, so merging it would raise the count to 6. It
    // stays at 4, and the file is not set aside either.
    cleanUp(resolve("u2"));
    EXPECT_EQ(stableSessions().size(), 4u);
    EXPECT_TRUE(fs::exists(support() / "u2.sqlite"));
}

// A foreign folder is read but not changed: the file keeps its name and bytes, and no `.merged-`
// file appears beside it. With the source still there, a second start must not add its sessions
// again.
TEST_F(SecondAccount, AFileInAFolderNotTheProgramsOwnIsMergedAndLeftWhereItIs) {
    makeStable();
    makeLegacy(documents() / "u2.sqlite");
    const std::string legacyBytes = testing::readFile(documents() / "u2.sqlite");

    cleanUp(resolve("u2"));

    EXPECT_TRUE(reports.empty()) << reports.front();
    EXPECT_EQ(stableSessions().size(), 4u);
    EXPECT_EQ(testing::readFile(documents() / "u2.sqlite"), legacyBytes);
    EXPECT_TRUE(setAside(documents()).empty());
    cleanUp(resolve("u2"));
    EXPECT_EQ(stableSessions().size(), 4u);
}

// The file is no database, so the merge can't begin. The two sessions of u1 stay as they were, the
// bad file keeps its name and bytes, and the working copy is removed.
TEST_F(SecondAccount, AMergeThatFailsChangesNeitherFileAndIsTriedAgain) {
    makeStable();
    testing::writeFile(data() / "u2.sqlite", std::string(4096, 'x'));

    cleanUp(resolve("u2"));

    EXPECT_FALSE(reports.empty());
    EXPECT_EQ(stableSessions().size(), 2u);
    EXPECT_EQ(testing::readFile(data() / "u2.sqlite"), std::string(4096, 'x'));
    EXPECT_FALSE(fs::exists(data() / DatabasePathResolver::kMergeCopyName));
    EXPECT_TRUE(setAside(data()).empty());

    // Not recorded: once the file is whole, the next start merges it.
    fs::remove(data() / "u2.sqlite");
    makeLegacy(data() / "u2.sqlite");
    // Emptied so that the next check concerns the second try alone. That one adds u2's two
    // sessions to the two present, which gives 4.
    reports.clear();
    cleanUp(resolve("u2"));
    EXPECT_TRUE(reports.empty()) << reports.front();
    EXPECT_EQ(stableSessions().size(), 4u);
}

} // namespace
} // namespace halvex::store
