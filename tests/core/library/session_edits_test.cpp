/*
 * Checks what the edits to sessions, laps and shift profiles leave in a real database file, driven
 * by the manual clock. Splits, lap types and shift profiles can be read back straight after the
 * call, while renames and other field edits wait in a queue, so those tests call runPending()
 * before they read, as do the tests of merging and deleting. The signal that sessions changed
 * comes later still, which is why some tests advance the clock by 300 ms before reading the
 * revision. Expected best sectors follow from makeLap, whose first sector is 30 plus the lap's
 * original number.
 */
#include "library/session_edits.h"
#include "library_test_support.h"
#include "model/lap_job.h"
#include "store/lap_writer.h"

#include <gtest/gtest.h>

namespace halvex::library {
namespace {

using namespace testing;
using model::GameId;
using model::LapType;

// Each test gets its own harness and so its own folder and database, with u1 signed in and no old
// id.
class SessionEditsTest : public ::testing::Test {
protected:
    void SetUp() override { harness_.start(signedIn("u1")); }

    SessionEdits& edits() { return harness_.services().edits(); }
    store::Database& db() { return harness_.db(); }

    // A session of laps numbered `numbers`, each created two minutes after the last.
    FMSession sessionOfLaps(const std::vector<std::int64_t>& numbers, std::string name = "Monza",
                            GameId game = GameId::f125, std::string owner = "u1") {
        // Laps start at kDay itself, so the lap at index 2 was created four minutes after it. The
        // numbers may start anywhere, which the merge test uses.
        auto session = makeSession(owner, kDay, game);
        session.name = std::move(name);
        std::vector<FMLap> laps;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            laps.push_back(makeLap(owner, numbers[i], kDay + std::chrono::minutes(2 * static_cast<int>(i))));
        }
        return storeSession(db(), session, laps);
    }

    // Numbers come in the order lapsOfSession returns the laps, so a comparison checks both the
    // numbering and the order.
    std::vector<std::int64_t> numbersOf(const ObjectId& session) {
        std::vector<std::int64_t> numbers;
        for (const auto& lap : db().lapsOfSession(session)) {
            numbers.push_back(lap.lapNumber);
        }
        return numbers;
    }

    ServicesHarness harness_;
};

TEST_F(SessionEditsTest, SplittingMovesTheRangeIntoANewSessionAndRenumbersBoth) {
    const auto source = sessionOfLaps({1, 2, 3, 4, 5, 6, 7, 8});
    // Lap 3 was edited after it was recorded: its last-modified time is no
    // longer when it was driven.
    auto edited = *db().lap(source.laps[2]);
    // Two days ahead of the clock, which later stands at one hour. If the split dated the new
    // session by this field, the date check below would fail; it also shows that the split
    // replaces even a later stamp with the current time.
    edited.lastModified = kDay + 48h;
    db().write([&](store::Writer& w) { w.put(edited); });
    harness_.clock.advance(1h);
    const auto now = recordTime(harness_.clock.now());

    // Both ends belong to the range: laps 3, 4 and 5 move and become 1, 2 and 3, while 1, 2, 6, 7
    // and 8 stay and become 1 to 5. The session is read again, so the call gets it as stored.
    const auto split = edits().splitSession(*db().session(source.id), 3, 5);
    ASSERT_TRUE(split);
    const auto created = db().session(split->id);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->name, "Monza (3-5)");
    EXPECT_EQ(created->laps, (std::vector<ObjectId>{source.laps[2], source.laps[3], source.laps[4]}));
    EXPECT_EQ(numbersOf(split->id), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(created->date, Timestamp(source.laps[2].timestamp())); // when its first lap was recorded
    EXPECT_EQ(created->gameId(), GameId::f125);
    EXPECT_EQ(created->ownerId, "u1");
    const auto rest = db().session(source.id);
    EXPECT_EQ(rest->laps, (std::vector<ObjectId>{source.laps[0], source.laps[1], source.laps[5],
                                                 source.laps[6], source.laps[7]}));
    EXPECT_EQ(numbersOf(source.id), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(created->lastModified, now);
    EXPECT_EQ(rest->lastModified, now);
    for (const auto& id : {split->id, source.id}) {
        for (const auto& lap : db().lapsOfSession(id)) {
            EXPECT_EQ(lap.lastModified, now);
            EXPECT_EQ(lap.session->id, id);
            EXPECT_EQ(lap.data.size(), 2u); // packets stay as stored
        }
    }
    // Sectors 30 + the old lap number: 33 for the split, 31 for the rest.
    EXPECT_EQ(created->bestSectors, (std::vector<double>{33, 40, 50}));
    EXPECT_EQ(rest->bestSectors, (std::vector<double>{31, 40, 50}));
    // One backup request for the whole split, although it changes two sessions and all eight laps.
    EXPECT_EQ(harness_.backups.autoBackups, 1);
    // The signal is delayed so that changes close together count once; both sessions written by
    // the split raise the revision by a single step.
    harness_.clock.advance(300ms);
    EXPECT_EQ(harness_.services().revisions().sessionsRevision(), 1);
}

// A range that runs backwards and a range with no laps in it both yield no session. The equal
// dumps show that no row was touched, not even a last-modified time.
TEST_F(SessionEditsTest, SplitsThatMoveNothingChangeNothing) {
    const auto source = sessionOfLaps({1, 2, 3}, "");
    const auto before = dumpDatabase(harness_.databasePath());
    EXPECT_FALSE(edits().splitSession(source, 3, 2));
    EXPECT_FALSE(edits().splitSession(source, 7, 9));
    EXPECT_EQ(dumpDatabase(harness_.databasePath()), before);
    EXPECT_EQ(harness_.backups.autoBackups, 0);

    // Taking every lap is allowed. The source has an empty name, so the new session is called
    // after the range alone instead of "name (1-3)".
    const auto all = edits().splitSession(source, 1, 3);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->name, "Session 1-3");
    const auto emptied = db().session(source.id);
    ASSERT_TRUE(emptied); // the source stays, without laps
    EXPECT_TRUE(emptied->laps.empty());
    // With no laps left there is no best time, and the three sectors are zero rather than an empty
    // list.
    EXPECT_EQ(emptied->bestSectors, (std::vector<double>{0, 0, 0}));
}

TEST_F(SessionEditsTest, MergingContinuesTheFirstSessionsNumbering) {
    auto first = sessionOfLaps({10, 11, 12});
    auto second = makeSession("u1", kDay + 2h, GameId::f125);
    second.finishedPosition = 4;
    // The assignment matters: only the returned session lists the ids of its four laps, which the
    // loop at the end reads.
    second = storeSession(db(), second, 4);
    harness_.clock.advance(3h);
    const auto now = recordTime(harness_.clock.now());

    // The answer and the closed route come at once; the stored result is read only after the
    // pending timers have run.
    EXPECT_EQ(edits().mergeSessions(first, second), MergeOutcome::started);
    EXPECT_EQ(harness_.screens.routesClosed, 1);
    harness_.clock.runPending();
    const auto merged = db().session(first.id);
    ASSERT_TRUE(merged);
    EXPECT_FALSE(db().session(second.id));
    // The second session's laps 1 to 4 continue after 12 and become 13 to 16; the first session's
    // numbers stay, even though they start at 10.
    EXPECT_EQ(numbersOf(first.id), (std::vector<std::int64_t>{10, 11, 12, 13, 14, 15, 16}));
    // The date and the finishing position come from the second session, here also the later one,
    // while the id of the first is kept.
    EXPECT_EQ(merged->date, second.date);
    EXPECT_EQ(merged->finishedPosition, 4);
    EXPECT_TRUE(merged->merged);
    EXPECT_EQ(merged->lastModified, now);
    const auto laps = db().lapsOfSession(first.id);
    // Starts behind the three laps that were in the first session already, so index 3 is the
    // second session's first lap.
    for (std::size_t i = 3; i < laps.size(); ++i) {
        EXPECT_EQ(laps[i].id, second.laps[i - 3]);
        EXPECT_EQ(laps[i].session->id, first.id);
        EXPECT_EQ(laps[i].lastModified, now); // moved laps carry their new session to other copies
    }
    // The first session alone would give 40, from lap 10. The 31 comes from a moved lap, so the
    // best sectors cover both sets, and renumbering that lap to 13 leaves its sector times alone.
    EXPECT_EQ(merged->bestSectors, (std::vector<double>{31, 40, 50}));
}

// The lap writer appends each lap of a recording with a link of its own; the
// session it leaves splits and merges as one stored in a single write does.
TEST_F(SessionEditsTest, ASessionRecordedLapByLapSplitsAndMergesLikeAnyOther) {
    const auto session = makeSession("u1", kDay, GameId::f125);
    std::vector<ObjectId> recorded;
    for (std::int64_t n = 1; n <= 6; ++n) {
        // Each job carries the same session without laps, so the stored list can grow only through
        // the writer. Only the first job is marked as the first lap.
        model::LapJob job;
        job.databasePath = db().file();
        job.session = session;
        job.isFirstLap = n == 1;
        // The lap has no packets of its own; they travel in the job as one run of bytes with a
        // list of sizes, here a single packet of 10.
        job.lap = makeLap("u1", n, kDay + std::chrono::minutes(2 * n), 0);
        job.packetSizes = {10};
        job.packetBytes.assign(10, static_cast<std::uint8_t>(n));
        recorded.push_back(job.lap->id);
        // The result equals the number of laps written so far. Stopping here on a mismatch keeps
        // the later checks from indexing laps that were not stored.
        ASSERT_EQ(store::writeLapJob(db(), job), static_cast<std::size_t>(n));
    }

    const auto split = edits().splitSession(*db().session(session.id), 2, 3);
    ASSERT_TRUE(split);
    EXPECT_EQ(db().session(split->id)->laps, (std::vector<ObjectId>{recorded[1], recorded[2]}));
    EXPECT_EQ(db().session(session.id)->laps,
              (std::vector<ObjectId>{recorded[0], recorded[3], recorded[4], recorded[5]}));
    EXPECT_EQ(numbersOf(session.id), (std::vector<std::int64_t>{1, 2, 3, 4}));

    // The split-off laps 2 and 3 return as laps 5 and 6, behind laps driven after them: merging
    // appends the second session and does not sort by time.
    EXPECT_EQ(edits().mergeSessions(*db().session(session.id), *db().session(split->id)),
              MergeOutcome::started);
    harness_.clock.runPending();
    EXPECT_FALSE(db().session(split->id));
    EXPECT_EQ(db().session(session.id)->laps, (std::vector<ObjectId>{recorded[0], recorded[3], recorded[4],
                                                                     recorded[5], recorded[1], recorded[2]}));
    EXPECT_EQ(numbersOf(session.id), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6}));
}

// Each pair is refused for a reason of its own, and the answers also show which check wins: a
// foreign session differs in owner too, yet is reported as restricted while u1 is signed in.
TEST_F(SessionEditsTest, MergesThatWouldMixOwnersGamesOrRecordingsAreRefused) {
    const auto mine = sessionOfLaps({1, 2});
    const auto other = sessionOfLaps({1}, "Other", GameId::f125);
    const auto forza = sessionOfLaps({1}, "Forza", GameId::forzaMotorsport);
    const auto foreign = sessionOfLaps({1}, "Foreign", GameId::f125, "u2");
    auto shared = makeSession("u3", kDay);
    shared.shared = true;
    shared = storeSession(db(), shared, 1);
    const auto noLaps = storeSession(db(), makeSession("u1", kDay));

    EXPECT_EQ(edits().mergeSessions(mine, mine), MergeOutcome::sameSession);
    EXPECT_EQ(edits().mergeSessions(mine, foreign), MergeOutcome::restricted);
    EXPECT_EQ(edits().mergeSessions(shared, mine), MergeOutcome::restricted);
    EXPECT_EQ(edits().mergeSessions(mine, forza), MergeOutcome::otherGame);
    // The first session must have laps, since the numbering continues from it.
    EXPECT_EQ(edits().mergeSessions(noLaps, mine), MergeOutcome::firstHasNoLaps);
    harness_.recording.session = other;
    // Blocks splitting as well as merging for the session named by the recording.
    harness_.recording.active = true;
    EXPECT_EQ(edits().mergeSessions(mine, other), MergeOutcome::beingRecorded);
    EXPECT_FALSE(edits().splitSession(other, 1, 1));
    // Ends the recording, so that the next refusal can come only from the restore.
    harness_.recording.active = false;
    harness_.services().handle().setRestoring(true);
    EXPECT_EQ(edits().mergeSessions(mine, other), MergeOutcome::unavailable);
    harness_.services().handle().setRestoring(false);
    // Without a signed-in user nothing is restricted, but owners still must match.
    harness_.services().handle().setCurrentUser(signedIn(""));
    EXPECT_EQ(edits().mergeSessions(mine, foreign), MergeOutcome::otherOwner);

    // Gives a write that a refused merge might have queued its chance to run, before checking that
    // nothing changed.
    harness_.clock.runPending();
    EXPECT_EQ(harness_.screens.routesClosed, 0);
    EXPECT_EQ(numbersOf(mine.id), (std::vector<std::int64_t>{1, 2}));
    EXPECT_TRUE(db().session(other.id) && db().session(foreign.id) && db().session(shared.id));
}

TEST_F(SessionEditsTest, ClearingALapTypeRecomputesTheBestSectorsAndStampsOnlyTheLap) {
    auto session = sessionOfLaps({1, 2});
    auto red = *db().lap(session.laps[0]);
    // Takes effect without running the clock. A red lap is left out of the best sectors, so the
    // first one rises from 31 to lap 2's 32.
    edits().setLapType(red, LapType::red);
    EXPECT_EQ(db().session(session.id)->bestSectors,
              (std::vector<double>{32, 40, 50})); // lap 1 no longer counts
    // Read after the first edit, and an hour passes before the second, so a stamp put on the
    // session by clearing the type would show.
    const auto sessionModified = db().session(session.id)->lastModified;
    harness_.clock.advance(1h);
    edits().setLapType(red, std::nullopt);
    const auto cleared = db().lap(red.id);
    EXPECT_FALSE(cleared->lapType());
    EXPECT_EQ(cleared->lastModified, recordTime(harness_.clock.now()));
    EXPECT_EQ(cleared->data.size(), 2u);
    EXPECT_EQ(db().session(session.id)->bestSectors, (std::vector<double>{31, 40, 50}));
    EXPECT_EQ(db().session(session.id)->lastModified, sessionModified);
    EXPECT_EQ(harness_.backups.autoBackups, 2);
    harness_.clock.advance(1s);
    // Unlike a split or a rename, a lap type sends no signal that sessions changed, even after a
    // full second, though each of the two edits asked for a backup.
    EXPECT_EQ(harness_.services().revisions().sessionsRevision(), 0);
}

TEST_F(SessionEditsTest, AnEditChangesItsSessionOnlyAndIsDebouncedIntoOneSignal) {
    const auto session = sessionOfLaps({1, 2});
    const auto untouched = sessionOfLaps({1}, "Spa");
    const auto before = dumpDatabase(harness_.databasePath());
    // The four edits all start from the same copy of the session, which is out of date after the
    // first write. Each may therefore write only its own fields, or the notes edit would bring
    // back the old name.
    edits().renameSession(session, "Monza GP");
    edits().editSessionNotes(session, "wet");
    edits().updateRacePositions(session, 7, 2);
    edits().setSessionType(session, model::SessionType::qualy);
    EXPECT_EQ(db().session(session.id)->name, "Monza"); // queued, not yet written
    harness_.clock.runPending();
    const auto edited = db().session(session.id);
    EXPECT_EQ(edited->name, "Monza GP");
    EXPECT_EQ(edited->notes, "wet");
    EXPECT_EQ(edited->startPosition, 7);
    EXPECT_EQ(edited->finishedPosition, 2);
    EXPECT_EQ(edited->sessionType(), model::SessionType::qualy);
    EXPECT_EQ(harness_.screens.routesClosed, 1);
    harness_.clock.advance(300ms);
    EXPECT_EQ(harness_.services().revisions().sessionsRevision(), 1);

    // Every other row is as it was.
    const auto after = dumpDatabase(harness_.databasePath());
    std::vector<std::string> changedBefore;
    std::vector<std::string> changedAfter;
    // Both dumps are sorted, as std::set_difference requires. The first difference holds the old
    // form of changed rows and the second their new form, so one row in each means that a single
    // row changed and no lap or link row did.
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                        std::back_inserter(changedBefore));
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(changedAfter));
    ASSERT_EQ(changedBefore.size(), 1u);
    ASSERT_EQ(changedAfter.size(), 1u);
    EXPECT_NE(changedAfter.front().find("Monza GP"), std::string::npos);
    EXPECT_EQ(db().session(untouched.id)->name, "Spa");
}

TEST_F(SessionEditsTest, AWriteAskedForBeforeARestoreOrACloseNeverLands) {
    const auto session = sessionOfLaps({1});
    // During a restore: nothing is queued at all.
    harness_.services().handle().setRestoring(true);
    edits().renameSession(session, "During");
    harness_.services().handle().setRestoring(false);
    harness_.clock.runPending();
    EXPECT_EQ(db().session(session.id)->name, "Monza");
    EXPECT_EQ(harness_.backups.autoBackups, 0);
    edits().renameSession(session, "After");
    harness_.clock.runPending();
    EXPECT_EQ(db().session(session.id)->name, "After");

    // Queued, then another handle is opened before it runs.
    edits().renameSession(session, "Before reopen");
    // The new handle opens the same file, so a queued write would still find its session there. It
    // has to be dropped because it was asked for through the earlier handle.
    harness_.services().handle().attach(
        std::make_unique<store::Database>(harness_.databasePath(), test_support::failOnReportShared()));
    harness_.clock.runPending();
    EXPECT_EQ(db().session(session.id)->name, "After");

    // Queued, then the services close.
    edits().renameSession(session, "Before close");
    harness_.services().close();
    harness_.clock.runPending();
    // Opened separately, since the services and their handle are closed by now.
    store::Database reader(harness_.databasePath(), test_support::failOnReportShared());
    EXPECT_EQ(reader.session(session.id)->name, "After");
    // Dropping a write is an expected outcome and must not be reported as an error.
    EXPECT_TRUE(harness_.reporter->exceptions().empty());
}

// Two deletions side by side: the single lap takes its session with it, while the pair keeps its
// session with the other lap. Only one route closes for the two.
TEST_F(SessionEditsTest, DeletingTheOnlyLapDeletesItsSession) {
    const auto single = sessionOfLaps({1});
    const auto pair = sessionOfLaps({1, 2});
    edits().deleteLap(*db().lap(single.laps[0]), single);
    edits().deleteLap(*db().lap(pair.laps[0]), pair);
    harness_.clock.runPending();
    EXPECT_FALSE(db().session(single.id));
    EXPECT_FALSE(db().lap(single.laps[0]));
    EXPECT_EQ(harness_.screens.routesClosed, 1);
    EXPECT_EQ(db().session(pair.id)->laps, std::vector<ObjectId>{pair.laps[1]});
    // Lap 1 gave the best first sector, so it rises from 31 to 32 once that lap is gone.
    EXPECT_EQ(db().session(pair.id)->bestSectors, (std::vector<double>{32, 40, 50}));

    // This copy still lists the lap deleted above, so deleting a session has to cope with a lap
    // that no longer exists, and it must take the remaining lap along.
    edits().deleteSession(pair);
    harness_.clock.runPending();
    EXPECT_FALSE(db().session(pair.id));
    EXPECT_FALSE(db().lap(pair.laps[1]));
}

// With nobody signed in nothing is restricted. Otherwise the owner decides, and an empty owner
// counts as somebody else; the shared flag changes nothing in any of these cases.
TEST_F(SessionEditsTest, RestrictionFollowsTheSignedInUserAndTheRecordsOwner) {
    struct Case {
        const char* user;
        bool shared;
        const char* owner;
        bool restricted;
    };
    const Case cases[] = {
        {"", false, "u1", false},   {"", true, "u2", false},
        {"u1", false, "u1", false}, {"u1", true, "u1", false},
        {"u1", true, "u2", true},   {"u1", false, "u2", true}, // another local account
        {"u1", false, "", true},
    };
    for (const auto& c : cases) {
        // Switches the user without opening the database again. The records of each case are not
        // stored, so the answers rest on the records passed in and the current user.
        harness_.services().handle().setCurrentUser(signedIn(c.user));
        auto session = makeSession(c.owner, kDay);
        session.shared = c.shared;
        FMLap linked = makeLap(c.owner, 1);
        linked.linkTo(session);
        const FMLap unlinked = makeLap(c.owner, 1);
        // Names the failing case in the output, for example "u1/shared/u2".
        const auto label = std::string(c.user) + "/" + (c.shared ? "shared" : "own") + "/" + c.owner;
        EXPECT_EQ(edits().isRestrictedImportedSession(session), c.restricted) << label;
        // Exporting a session and sharing a lap are allowed exactly when the record is not
        // restricted.
        EXPECT_EQ(edits().canExportSessionTabular(session), !c.restricted) << label;
        EXPECT_EQ(edits().isRestrictedImportedLap(linked), c.restricted) << label;
        EXPECT_EQ(edits().canShareLapToCommunity(linked), !c.restricted) << label;
        EXPECT_EQ(edits().isRestrictedImportedLap(unlinked), std::string(c.user) != "" && c.owner != c.user)
            << label;
    }
}

TEST_F(SessionEditsTest, ShiftProfilesAreStampedReplacedByIdAndListedByName) {
    model::ShiftProfile profile(ObjectId::generate(), "u1", kDay, "Wet");
    const auto added = edits().addShiftProfile(profile);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->lastModified, recordTime(harness_.clock.now()));
    // Added second but sorted first in the list below, so the order there cannot come from the
    // order of adding.
    ASSERT_TRUE(edits().addShiftProfile(model::ShiftProfile(ObjectId::generate(), "u1", kDay, "Dry")));
    profile.maxRPM = 9000;
    // The profile keeps its id, so this replaces the stored one; the count of two below would be
    // three if it had been added as new.
    const auto updated = edits().updateShiftProfile(profile);
    ASSERT_TRUE(updated);
    EXPECT_EQ(updated->maxRPM, 9000);
    const auto all = edits().shiftProfiles();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].name, "Dry");
    EXPECT_EQ(all[1].id, profile.id);

    harness_.services().handle().setRestoring(true);
    // During a restore an add returns nothing, and the list is empty although two profiles are
    // stored.
    EXPECT_FALSE(edits().addShiftProfile(model::ShiftProfile(ObjectId::generate(), "u1", kDay, "Late")));
    EXPECT_TRUE(edits().shiftProfiles().empty());
}

} // namespace
} // namespace halvex::library
