/*
 * Tests the delayed, undoable commit in two layers. The first tests schedule plain counters under
 * string keys and move a manual clock, which pins the undo window at exactly six seconds. The
 * later ones run deletions through the started services: a deletion hides its record and shows a
 * snackbar with an undo key, and the record goes from the database or folder when the window
 * passes or the services close. Because time is advanced by hand, the order of the advance, undo
 * and close calls is what each of those tests is about.
 */
#include "library/undo_manager.h"
#include "library/undoable_deletions.h"
#include "library_test_support.h"

#include <fstream>

#include <gtest/gtest.h>

namespace halvex::library {
namespace {

using namespace testing;
namespace fs = std::filesystem;

class UndoManagerTest : public ::testing::Test {
protected:
    // Schedules under `key`, counting into the named slots.
    void schedule(const std::string& key, int& commits, int& undos) {
        // The callbacks hold references to the caller's counters, so the counters have to outlive
        // whatever is still scheduled. Two keys may share a pair of counters, which then holds
        // their sum.
        undo_.schedule(
            key, [&commits] { ++commits; }, [&undos] { ++undos; });
    }

    // Declared before the manager because the manager is built on this clock; members are
    // destroyed in reverse order, so the clock also outlives it.
    ManualStoreClock clock_;
    UndoManager undo_{clock_};
};

// The undo comes one millisecond before the window ends. The 10 s that follow run well past the
// six-second mark, so a timer left behind by the undo would show up as a commit. The second undo
// answers false because the first one used up the key.
TEST_F(UndoManagerTest, AnUndoWithinTheWindowKeepsTheCommitFromRunning) {
    int commits = 0, undos = 0;
    schedule("lap:1", commits, undos);
    clock_.advance(5999ms);
    EXPECT_TRUE(undo_.undo("lap:1"));
    clock_.advance(10s);
    EXPECT_EQ(commits, 0);
    EXPECT_EQ(undos, 1);
    EXPECT_FALSE(undo_.undo("lap:1"));
}

// Pins the window from both sides: nothing has run at 5999 ms, the commit has run at 6000 ms, and
// from then on the key is unknown to undo.
TEST_F(UndoManagerTest, TheCommitRunsWhenTheWindowPassesAndUndoIsTooLateThen) {
    int commits = 0, undos = 0;
    schedule("lap:1", commits, undos);
    clock_.advance(5999ms);
    EXPECT_EQ(commits, 0);
    clock_.advance(1ms);
    EXPECT_EQ(commits, 1);
    EXPECT_FALSE(undo_.undo("lap:1"));
    EXPECT_EQ(undos, 0);
}

// The first action would be due at 6 s and the second, scheduled at 4 s, at 10 s. The check at
// 9.999 s therefore lies past the first deadline and shows that replacing an action drops its
// timer as well as its callbacks.
TEST_F(UndoManagerTest, ASecondActionUnderTheSameKeyDropsTheFirstAndGetsItsOwnWindow) {
    int firstCommits = 0, firstUndos = 0, secondCommits = 0, secondUndos = 0;
    schedule("session:1", firstCommits, firstUndos);
    clock_.advance(4s);
    schedule("session:1", secondCommits, secondUndos);
    clock_.advance(5999ms);
    EXPECT_EQ(secondCommits, 0);
    clock_.advance(1ms);
    EXPECT_EQ(secondCommits, 1);
    // Counters can't go below zero, so a sum of 0 proves that none of the three callbacks ran.
    EXPECT_EQ(firstCommits + firstUndos + secondUndos, 0);
}

// The old "a" would be due at 6 s, the one scheduled after the cancel at 9 s. Reaching 8.999 s
// without a later commit shows that the reused key doesn't inherit the cancelled deadline.
TEST_F(UndoManagerTest, CancelAllRunsNothingAndALaterKeyGetsAFullWindow) {
    int commits = 0, undos = 0, laterCommits = 0, laterUndos = 0;
    schedule("a", commits, undos);
    schedule("b", commits, undos);
    clock_.advance(3s);
    undo_.cancelAll();
    schedule("a", laterCommits, laterUndos);
    clock_.advance(5999ms);
    EXPECT_EQ(laterCommits, 0);
    clock_.advance(1ms);
    EXPECT_EQ(laterCommits, 1);
    EXPECT_EQ(commits + undos, 0);
}

// Both keys count into the same slot, hence 2. Advancing the clock afterwards makes sure that the
// timers of the committed actions don't commit them a second time.
TEST_F(UndoManagerTest, CommitAllMakesEveryPendingActionPermanentAtOnce) {
    int commits = 0, undos = 0;
    schedule("a", commits, undos);
    schedule("b", commits, undos);
    undo_.commitAll();
    EXPECT_EQ(commits, 2);
    EXPECT_EQ(undo_.pendingCount(), 0u);
    clock_.advance(10s);
    EXPECT_EQ(commits, 2);
    EXPECT_EQ(undos, 0);
}

class UndoableDeletionsTest : public ::testing::Test {
protected:
    void SetUp() override { harness_.start(signedIn("u1")); }

    UndoableDeletions& deletions() { return harness_.services().deletions(); }
    store::Database& db() { return harness_.db(); }
    std::vector<std::string> dump() { return dumpDatabase(harness_.databasePath()); }
    // Presses undo on the newest snackbar. It reads the last element unchecked, so a deletion must
    // have shown a snackbar before this is called.
    bool undoLast() { return harness_.services().undo().undo(harness_.screens.snackbars.back().undoKey); }

    ServicesHarness harness_;
};

// Compares full dumps rather than single fields, so a side effect on any dumped record would fail
// the test. The undo comes at 5 s and the clock then runs to 15 s, past the original deadline,
// before the comparison.
TEST_F(UndoableDeletionsTest, AnUndoneLapDeletionLeavesTheDatabaseAsItWas) {
    const auto session = storeSession(db(), makeSession("u1", kDay), 2);
    const auto before = dump();
    const auto lapId = session.laps[0].toHex();
    const auto revision = harness_.services().revisions().deletionsRevision();

    deletions().deleteLapUndoable(*db().lap(session.laps[0]), session);
    EXPECT_TRUE(deletions().isLapPendingDeletion(lapId));
    // Hiding the lap raises the revision by exactly one, although the lap is still in the
    // database.
    EXPECT_EQ(harness_.services().revisions().deletionsRevision(), revision + 1);
    ASSERT_EQ(harness_.screens.snackbars.size(), 1u);
    EXPECT_EQ(harness_.screens.snackbars[0].messageKey, "snackbarLapDeleted");
    EXPECT_EQ(harness_.screens.snackbars[0].undoKey, "lap:" + lapId);
    harness_.clock.advance(5s);
    EXPECT_TRUE(undoLast());
    EXPECT_FALSE(deletions().isLapPendingDeletion(lapId));
    harness_.clock.advance(10s);
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(harness_.backups.autoBackups, 0);
}

TEST_F(UndoableDeletionsTest, ALapDeletionCommitsWhenTheWindowPasses) {
    const auto session = storeSession(db(), makeSession("u1", kDay), 2);
    deletions().deleteLapUndoable(*db().lap(session.laps[0]), session);
    harness_.clock.advance(6s);
    EXPECT_FALSE(db().lap(session.laps[0]));
    // Removing a lap isn't enough: the commit also has to leave the session with best sectors that
    // fit the one lap that stays.
    EXPECT_EQ(db().session(session.id)->bestSectors, (std::vector<double>{32, 40, 50}));
    // The automatic backup belongs to the commit; the undone deletion in the test above expects
    // none.
    EXPECT_EQ(harness_.backups.autoBackups, 1);
    EXPECT_FALSE(deletions().isLapPendingDeletion(session.laps[0].toHex()));
    EXPECT_FALSE(undoLast());
}

// With its only lap gone the session goes too. The message still speaks of a lap, as that is what
// the user deleted, but the undo key and the pending state are the session's, so code looking for
// a "lap:" key would find nothing here.
TEST_F(UndoableDeletionsTest, DeletingTheOnlyLapDeletesTheSessionUnderItsKey) {
    const auto session = storeSession(db(), makeSession("u1", kDay), 1);
    deletions().deleteLapUndoable(*db().lap(session.laps[0]), session);
    ASSERT_EQ(harness_.screens.snackbars.size(), 1u);
    EXPECT_EQ(harness_.screens.snackbars[0].messageKey, "snackbarLapDeleted");
    EXPECT_EQ(harness_.screens.snackbars[0].undoKey, "session:" + session.id.toHex());
    EXPECT_TRUE(deletions().isSessionPendingDeletion(session.id.toHex()));
    harness_.clock.advance(6s);
    EXPECT_FALSE(db().session(session.id));
    EXPECT_FALSE(db().lap(session.laps[0]));
}

TEST_F(UndoableDeletionsTest, SeveralSessionsShareOneKeyAndOneUndo) {
    std::vector<FMSession> sessions;
    for (int i = 0; i < 3; ++i) {
        sessions.push_back(storeSession(db(), makeSession("u1", kDay + std::chrono::hours(i)), 1));
    }
    const auto before = dump();
    deletions().deleteMultipleSessionsUndoable(sessions);
    ASSERT_EQ(harness_.screens.snackbars.size(), 1u);
    const auto& snackbar = harness_.screens.snackbars[0];
    EXPECT_EQ(snackbar.messageKey, "snackbarSessionsDeleted");
    EXPECT_EQ(snackbar.params, (std::map<std::string, std::string>{{"count", "3"}}));
    // Only the ends of the group key are pinned: its prefix and the number of sessions. The part
    // between them is left open.
    EXPECT_TRUE(snackbar.undoKey.starts_with("sessions:"));
    EXPECT_TRUE(snackbar.undoKey.ends_with(":3"));
    EXPECT_TRUE(undoLast());
    EXPECT_EQ(dump(), before);
    for (const auto& s : sessions) {
        EXPECT_FALSE(deletions().isSessionPendingDeletion(s.id.toHex()));
    }

    // One of them is gone: the others count; none left: nothing at all.
    db().write([&](store::Writer& w) { w.remove(store::RecordType::session, sessions[0].id); });
    // Two of the three sessions passed in still exist, so the count shown is 2 rather than the
    // size of the list.
    deletions().deleteMultipleSessionsUndoable(sessions);
    EXPECT_EQ(harness_.screens.snackbars.back().params.at("count"), "2");
    harness_.clock.advance(6s);
    EXPECT_EQ(db().sessionCount(), 0u);
    EXPECT_FALSE(db().lap(sessions[1].laps[0]));
    const auto shown = harness_.screens.snackbars.size();
    // Neither a list of sessions that are gone nor an empty list may offer an undo, since there
    // would be nothing to bring back.
    deletions().deleteMultipleSessionsUndoable(sessions);
    deletions().deleteMultipleSessionsUndoable({});
    EXPECT_EQ(harness_.screens.snackbars.size(), shown);
}

TEST_F(UndoableDeletionsTest, DeletingTheSelectedShiftProfileClearsTheSelectionUntilUndone) {
    const auto profile = *harness_.services().edits().addShiftProfile(
        model::ShiftProfile(ObjectId::generate(), "u1", kDay, "GT3"));
    harness_.selection.selected = profile;
    deletions().deleteShiftProfileUndoable(profile);
    EXPECT_FALSE(harness_.selection.selected);
    // Comparing the whole list checks that the deletion wrote the setting exactly once.
    EXPECT_EQ(harness_.selection.settingWrites, std::vector<std::string>{""});
    EXPECT_TRUE(deletions().isShiftProfilePendingDeletion(profile.id.toHex()));
    EXPECT_TRUE(undoLast());
    ASSERT_TRUE(harness_.selection.selected);
    EXPECT_EQ(harness_.selection.selected->id, profile.id);
    // The undo restores the stored setting as well as the selection in memory; restoring just one
    // would leave the two apart.
    EXPECT_EQ(harness_.selection.settingWrites.back(), profile.id.toHex());

    deletions().deleteShiftProfileUndoable(profile);
    harness_.clock.advance(6s);
    EXPECT_FALSE(db().shiftProfile(profile.id));
    EXPECT_FALSE(harness_.selection.selected);
    EXPECT_FALSE(deletions().isShiftProfilePendingDeletion(profile.id.toHex()));
}

TEST_F(UndoableDeletionsTest, ABackupFileWaitsUnderItsPendingNameUntilTheWindowPasses) {
    const fs::path backup = harness_.backupFolder() / "Halvex_Backup_20240610_120000.hxb";
    fs::create_directories(backup.parent_path());
    std::ofstream(backup) << "backup";
    // Lists whatever the folder holds, under either name. A size of 1 therefore also shows that
    // the file was renamed and not copied.
    const auto pendingFiles = [&] {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(backup.parent_path())) {
            found.push_back(entry.path());
        }
        return found;
    };
    // Two screens watch the deletions; one stops half-way.
    int seen = 0, seenByOther = 0;
    // The returned handle keeps the watch alive, so it needs a name. The count rises once for a
    // deletion, an undo or a commit: 1 and 2 in the first round, 3 and 4 in the second.
    const auto watch = harness_.services().revisions().watchDeletions([&] { ++seen; });
    auto other = harness_.services().revisions().watchDeletions([&] { ++seenByOther; });

    deletions().deleteBackupUndoable(backup);
    EXPECT_FALSE(fs::exists(backup));
    ASSERT_EQ(pendingFiles().size(), 1u);
    EXPECT_NE(pendingFiles()[0].string().find(".hxb.pending_delete."), std::string::npos);
    EXPECT_EQ(harness_.screens.snackbars.back().undoKey, "backup:" + backup.string());
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(undoLast());
    EXPECT_TRUE(fs::exists(backup));
    EXPECT_EQ(pendingFiles().size(), 1u);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(seenByOther, 2);
    // Ends this watch alone: its count stays at 2 while the first watcher goes on to 4.
    other.reset();

    deletions().deleteBackupUndoable(backup);
    harness_.clock.advance(6s);
    EXPECT_TRUE(pendingFiles().empty());
    EXPECT_EQ(seen, 4);
    EXPECT_EQ(seenByOther, 2);

    const auto shown = harness_.screens.snackbars.size();
    // A missing file is an ordinary case: no snackbar appears and no exception is reported.
    deletions().deleteBackupUndoable(backup); // already gone
    EXPECT_EQ(harness_.screens.snackbars.size(), shown);
    EXPECT_TRUE(harness_.reporter->exceptions().empty());
}

// The window ends at 3 s + 3 s, while the restore is on. The commit is dropped and not put off, so
// after the restore the session is still stored and no longer hidden.
TEST_F(UndoableDeletionsTest, ACommitDuringARestoreDeletesNothingAndShowsTheRecordAgain) {
    const auto session = storeSession(db(), makeSession("u1", kDay), 1);
    deletions().deleteSessionUndoable(session);
    harness_.clock.advance(3s);
    harness_.services().handle().setRestoring(true);
    harness_.clock.advance(3s);
    harness_.services().handle().setRestoring(false);
    EXPECT_TRUE(db().session(session.id));
    EXPECT_FALSE(deletions().isSessionPendingDeletion(session.id.toHex()));
    EXPECT_EQ(harness_.backups.autoBackups, 0);
}

TEST_F(UndoableDeletionsTest, AnOrderlyCloseInsideTheWindowCommitsTheDeletion) {
    const auto deleted = storeSession(db(), makeSession("u1", kDay), 2);
    const auto kept = storeSession(db(), makeSession("u1", kDay + 1h), 1);
    deletions().deleteSessionUndoable(deleted);
    harness_.clock.advance(2s);
    harness_.services().close();
    // The pending state can still be asked for after the close, and no timer may remain that would
    // fire into closed services.
    EXPECT_FALSE(deletions().isSessionPendingDeletion(deleted.id.toHex()));
    EXPECT_EQ(harness_.clock.activeTimers(), 0u);

    // Opens the same path afresh, so the checks read what reached the disk and not the state of
    // the closed services.
    store::Database reopened(harness_.databasePath(), test_support::failOnReportShared());
    EXPECT_FALSE(reopened.session(deleted.id));
    EXPECT_FALSE(reopened.lap(deleted.laps[0]));
    EXPECT_TRUE(reopened.session(kept.id));
}

// Tries the four ways to delete: one session, a lap of it, a group, and the direct edit without
// undo. The session and its two laps have to survive them all, and no snackbar may promise an
// undo.
TEST_F(UndoableDeletionsTest, TheSessionBeingRecordedCannotBeDeleted) {
    const auto session = storeSession(db(), makeSession("u1", kDay), 2);
    harness_.recording.session = session;
    harness_.recording.active = true;
    // Each deletion answers that it refused, so the list can say why.
    EXPECT_EQ(deletions().deleteSessionUndoable(session),
              (SessionDeletion{.hidden = 0, .refusedBeingRecorded = true}));
    deletions().deleteLapUndoable(*db().lap(session.laps[0]), session);
    EXPECT_EQ(deletions().deleteMultipleSessionsUndoable({session}),
              (SessionDeletion{.hidden = 0, .refusedBeingRecorded = true}));
    harness_.services().edits().deleteSession(session);
    harness_.clock.advance(6s);
    EXPECT_TRUE(harness_.screens.snackbars.empty());
    EXPECT_EQ(db().lapsOfSession(session.id).size(), 2u);
}

// A refusal doesn't stop the group: one session is hidden, and the flag is set in the same answer.
// The recorded session must not count as pending either, or the list would hide it.
TEST_F(UndoableDeletionsTest, AGroupDeletionTakesTheOthersAndSaysItLeftTheRecordedOne) {
    const auto recorded = storeSession(db(), makeSession("u1", kDay), 1);
    const auto other = storeSession(db(), makeSession("u1", kDay), 1);
    harness_.recording.session = recorded;
    harness_.recording.active = true;
    EXPECT_EQ(deletions().deleteMultipleSessionsUndoable({recorded, other}),
              (SessionDeletion{.hidden = 1, .refusedBeingRecorded = true}));
    EXPECT_TRUE(deletions().isSessionPendingDeletion(other.id.toHex()));
    EXPECT_FALSE(deletions().isSessionPendingDeletion(recorded.id.toHex()));
    // Once the recording has ended the session may go.
    harness_.recording.active = false;
    // The recording still names this session; only its active flag has changed, and that is enough
    // to allow the deletion.
    EXPECT_EQ(deletions().deleteSessionUndoable(recorded), (SessionDeletion{.hidden = 1}));
}

} // namespace
} // namespace halvex::library
