/*
 * Exercises the SQLite-backed store through its public calls: records are put or removed inside a
 * write, then read back and compared, sometimes on a second connection to the same file. The
 * shared fixture gives each test its own folder and an open database, and two small factories
 * build sessions and laps that can be told apart. A derived fixture adds a second connection with
 * a recording reporter and spoils stored bytes by raw SQL, to pin down which reads fail, which
 * leave a record out and how often that is reported. The last tests open files that are read-only,
 * locked or of another schema version and check the kind of refusal. Where a test needs to know
 * what is really stored, it goes round the record layer and queries the connection itself.
 */
#include "store/blob_codec.h"
#include "store/database.h"
#include "store/save_failure.h"
#include "store/session_repository.h"
#include "store/store_error.h"
#include "support/failing_crash_reporter.h"
#include "support/recording_crash_reporter.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace halvex::store {
namespace {

using namespace std::chrono_literals;
using model::FMLap;
using model::FMSession;
using model::ObjectId;
using model::Timestamp;

// A fixed date keeps every ordering check independent of the clock; tests that need different
// dates add an offset to it.
const Timestamp kDay{1'718'000'000'000ms};

// Each call generates a new id, while the other values stay the same unless a date or game is
// passed. Tests rely on these values: the track ordinal 11 serves as a filter, "RWD" decides which
// tyres count for a lap's wear, and "f125" differs from the "lmu" of makeLap so that it shows
// whose game wins.
FMSession makeSession(Timestamp date = kDay, std::string gameIdRaw = "f125") {
    FMSession s(ObjectId::generate(), "user-1", date, date + 1s, "race", std::move(gameIdRaw));
    s.name = "Monza sprint";
    s.trackOrdinal = 11;
    s.carDriveTrainType = "RWD";
    s.bestSectors = {28.1, 31.2, 24.3};
    return s;
}

// A lap whose packets tell it apart from the others: `packets` packets of
// growing length, the first one empty.
FMLap makeLap(std::int64_t number, int packets = 3) {
    // The lap starts `number` minutes after kDay, so laps with different numbers also have
    // different dates.
    FMLap lap(ObjectId::generate(), "user-1", kDay + std::chrono::minutes(number), "lmu", "green");
    lap.lapNumber = number;
    lap.lapTime = 80.0 + static_cast<double>(number);
    lap.sectors = {26.0, 28.0, 26.0 + static_cast<double>(number)};
    lap.avgTireWearRearLeft = 0.5;
    lap.avgTireWearRearRight = 0.7;
    for (int p = 0; p < packets; ++p) {
        // Packet p holds p copies of the byte number * 16 + p. makeLap(2) therefore gives an empty
        // packet, then {33}, then {34, 34}. With fewer than 16 packets the byte values of two laps
        // do not meet, so a mixed-up packet shows in a comparison.
        lap.data.append(
            model::Bytes(static_cast<std::size_t>(p), static_cast<std::uint8_t>(number * 16 + p)));
    }
    return lap;
}

// Gives each test a database in a folder of its own, so no test sees another's rows. The
// connection db_ is the one that writes; tests open further handles on path() when they need a
// second view of the file.
class DatabaseTest : public ::testing::Test {
protected:
    std::filesystem::path path() const { return dir_ / std::string(Database::kFileName); }

    // A session with laps linked both ways, written in one write.
    FMSession writeSessionWithLaps(std::vector<FMLap>& laps, FMSession session = makeSession()) {
        // The laps come in by reference, so the caller's own objects receive the link and can be
        // compared with what is read back. The session's list takes the order of the vector,
        // whatever the lap numbers are.
        for (auto& lap : laps) {
            session.laps.push_back(lap.id);
            lap.linkTo(session);
        }
        // Both directions go into one transaction. The links are checked at the commit, so the
        // session and its laps may refer to each other whichever is put first.
        db_.write([&](Writer& w) {
            w.put(session);
            for (const auto& lap : laps) {
                w.put(lap);
            }
        });
        return session;
    }

    // Must stay declared before db_: members are built in this order, so path() is valid when the
    // database opens, and they are destroyed in reverse, so the database closes before its folder
    // goes.
    test_support::TempFolder dir_;
    Database db_{path(), test_support::failOnReportShared()};
};

TEST_F(DatabaseTest, SessionWithThreeLapsComesBackWithOrderBackLinksAndPackets) {
    std::vector<FMLap> laps{makeLap(3), makeLap(1), makeLap(2)}; // list order is not lap-number order
    const FMSession session = writeSessionWithLaps(laps);

    Database reader(path(),
                    test_support::failOnReportShared()); // a second connection sees the committed file
    const auto storedSession = reader.session(session.id);
    ASSERT_TRUE(storedSession);
    EXPECT_EQ(*storedSession, session);
    EXPECT_EQ(storedSession->laps, (std::vector<ObjectId>{laps[0].id, laps[1].id, laps[2].id}));

    // Laps come back in the order of the session's list, here lap numbers 3, 1, 2, which is why
    // index i can be compared directly with the vector that was written.
    const auto stored = reader.lapsOfSession(session.id);
    ASSERT_EQ(stored.size(), 3u);
    for (std::size_t i = 0; i < laps.size(); ++i) {
        EXPECT_EQ(stored[i], laps[i]) << "position " << i;
        EXPECT_EQ(stored[i].data, laps[i].data);
        ASSERT_TRUE(stored[i].session && stored[i].session->session);
        EXPECT_EQ(stored[i].session->session->id, session.id);
        // The linked session decides: the lap's own "lmu" gives way to "f125".
        EXPECT_EQ(stored[i].gameId(), model::GameId::f125);
        // makeLap sets the rear tyres to 0.5 and 0.7, and their mean is 0.6. The front tyres do
        // not count for this drive train, and the lap learns the drive train only through its
        // linked session.
        EXPECT_DOUBLE_EQ(stored[i].tireWear(), 0.6); // the session is RWD
    }

    // Reading a single lap must bring the complete session with it, its list of laps included, not
    // just the session's id.
    const auto one = reader.lap(laps[1].id);
    ASSERT_TRUE(one && one->session && one->session->session);
    EXPECT_EQ(*one->session->session, session);
}

TEST_F(DatabaseTest, DefaultsOfANewSessionAndLapSurviveAndNoTypeIsStoredAsNull) {
    // The last argument is the session type, left out here; no game is given either, and gameId()
    // then answers with forzaMotorsport.
    const FMSession session(ObjectId::generate(), "user-1", kDay, kDay, std::nullopt);
    FMLap lap(ObjectId::generate(), "user-1", kDay);
    lap.setLapType(std::nullopt);
    db_.write([&](Writer& w) {
        w.put(session);
        w.put(lap);
    });

    const auto storedSession = db_.session(session.id);
    ASSERT_TRUE(storedSession);
    EXPECT_EQ(*storedSession, session);
    EXPECT_EQ(storedSession->trackOrdinal, -1);
    EXPECT_EQ(storedSession->gameId(), model::GameId::forzaMotorsport);
    EXPECT_FALSE(storedSession->sessionType());
    EXPECT_TRUE(storedSession->laps.empty());
    EXPECT_EQ(db_.lap(lap.id), lap);

    // Counts the rows by SQL because a read alone could not tell NULL from some other stored value
    // that is also turned into "no type".
    EXPECT_EQ(
        db_.connection().execAndGet("SELECT count(*) FROM FMSession WHERE sessionType IS NULL").getInt(), 1);
    EXPECT_EQ(db_.connection().execAndGet("SELECT count(*) FROM FMLap WHERE sessionType IS NULL").getInt(),
              1);
}

TEST_F(DatabaseTest, ShiftProfilesAndUdpTargetsRoundTripInOrderOfCreation) {
    model::ShiftProfile general(ObjectId::generate(), "user-1", kDay, "General");
    general.maxRPM = 8000.0;
    general.optimalShift = 0.9;
    model::ShiftProfile gt3(ObjectId::generate(), "user-1", kDay, "GT3");
    // Larger than 4,294,967,295, so the ordinal survives only if it is bound and read as a 64-bit
    // integer.
    gt3.carOrdinal = 5'000'000'123;
    gt3.optimalGear3 = 7400.0;
    gt3.optimalGear10 = 7600.0;
    model::UdpTarget target(ObjectId::generate(), "user-1", kDay, true, 20777);
    target.ip = "192.168.1.20";
    db_.write([&](Writer& w) {
        w.put(general);
        w.put(gt3);
        w.put(target);
    });

    // Both profiles carry the same date, so the date alone cannot settle their order; general
    // comes first because it was made and put first.
    EXPECT_EQ(db_.shiftProfiles(), (std::vector<model::ShiftProfile>{general, gt3}));
    EXPECT_EQ(db_.shiftProfile(gt3.id), gt3);
    EXPECT_EQ(db_.udpTargets(), std::vector<model::UdpTarget>{target});

    // A put with a known id replaces the row: the target changes and the list still has one entry.
    target.enabled = false;
    db_.write([&](Writer& w) { w.put(target); });
    EXPECT_EQ(db_.udpTarget(target.id), target);
    EXPECT_EQ(db_.udpTargets().size(), 1u);
}

// SQLite stores a NaN bound to a REAL column as NULL; the store reads it back
// as NaN rather than failing the lap's write or reading a number.
TEST_F(DatabaseTest, NonFiniteFiguresOfALapSurvive) {
    FMLap lap = makeLap(1);
    lap.averageGrip = std::nan("");
    lap.maxSpeed = std::numeric_limits<double>::infinity();
    // The sectors travel as one BLOB of 8-byte values, a different path from the REAL columns of
    // the two figures above, so the NaN is tried there as well.
    lap.sectors = {std::nan(""), 30.0};
    db_.write([&](Writer& w) { w.put(lap); });

    const auto stored = db_.lap(lap.id);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(std::isnan(stored->averageGrip));
    EXPECT_TRUE(std::isinf(stored->maxSpeed));
    ASSERT_EQ(stored->sectors.size(), 2u);
    EXPECT_TRUE(std::isnan(stored->sectors[0]));
    EXPECT_EQ(stored->lapTime, lap.lapTime);
}

TEST_F(DatabaseTest, PuttingASessionAgainKeepsItsLapsLinked) {
    std::vector<FMLap> laps{makeLap(1), makeLap(2)};
    FMSession session = writeSessionWithLaps(laps);

    // Only the session is put again. If that put deleted and re-inserted the row, the laps could
    // lose their links as they do when a session is removed.
    session.name = "Monza sprint (wet)";
    db_.write([&](Writer& w) { w.put(session); });

    EXPECT_EQ(db_.session(session.id)->laps, session.laps);
    const auto lap = db_.lap(laps[0].id);
    ASSERT_TRUE(lap && lap->session);
    EXPECT_EQ(lap->session->id, session.id);
    // The laps were not rewritten, yet the new name shows through them: the linked session is read
    // from its own row and not from a copy kept with the lap.
    EXPECT_EQ(lap->session->session->name, "Monza sprint (wet)");
}

TEST_F(DatabaseTest, DeletingASessionKeepsItsLapsAndClearsTheirLinks) {
    std::vector<FMLap> laps{makeLap(1), makeLap(2)};
    const FMSession session = writeSessionWithLaps(laps);
    ChangeSet heard;
    // Keeps the last change set only, which is enough as the checks below follow a single write.
    // The returned subscription has to be held, since dropping it ends the observation.
    const auto subscription = db_.observe([&](const ChangeSet& changes) { heard = changes; });

    bool removed = false;
    db_.write([&](Writer& w) { removed = w.remove(RecordType::session, session.id); });

    EXPECT_TRUE(removed);
    EXPECT_FALSE(db_.session(session.id));
    for (const auto& lap : laps) {
        const auto stored = db_.lap(lap.id);
        ASSERT_TRUE(stored);
        EXPECT_FALSE(stored->session);
        EXPECT_EQ(stored->gameId(), model::GameId::lmu); // its own game again
        // Clearing a link changes the lap's row, so each lap is announced as modified although the
        // caller only named the session.
        EXPECT_EQ(heard.find(RecordType::lap, lap.id), ChangeKind::modified);
    }
    EXPECT_EQ(heard.find(RecordType::session, session.id), ChangeKind::deleted);
    // The table of list entries must be emptied too; a leftover row would point to a session that
    // no longer exists.
    EXPECT_EQ(db_.connection().execAndGet("SELECT count(*) FROM FMSession_laps").getInt(), 0);

    // Removing an id that is not stored is no error: the write goes through and remove answers
    // false.
    db_.write([&](Writer& w) { removed = w.remove(RecordType::session, session.id); });
    EXPECT_FALSE(removed);
}

TEST_F(DatabaseTest, DeletingALapTakesItOutOfItsSessionsList) {
    std::vector<FMLap> laps{makeLap(1), makeLap(2), makeLap(3)};
    const FMSession session = writeSessionWithLaps(laps);
    ChangeSet heard;
    const auto subscription = db_.observe([&](const ChangeSet& changes) { heard = changes; });

    db_.write([&](Writer& w) { EXPECT_TRUE(w.remove(RecordType::lap, laps[1].id)); });

    // The gap closes and the remaining order holds: of laps 0, 1, 2 the list keeps 0 and 2.
    EXPECT_EQ(db_.session(session.id)->laps, (std::vector<ObjectId>{laps[0].id, laps[2].id}));
    EXPECT_EQ(db_.lapsOfSession(session.id).size(), 2u);
    // The session was not put in this write, but its list of laps changed, so its observers have
    // to hear of it as well.
    EXPECT_EQ(heard.find(RecordType::session, session.id), ChangeKind::modified);
    EXPECT_EQ(heard.find(RecordType::lap, laps[1].id), ChangeKind::deleted);
}

TEST_F(DatabaseTest, AWriteThatFailsLeavesNothingAndIsHeardByNobody) {
    int heard = 0;
    const auto subscription = db_.observe([&](const ChangeSet&) { ++heard; });
    const FMSession session = makeSession();

    // The session has already been put when the body throws. The write must roll that back and
    // pass the caller's own exception on with its type intact.
    EXPECT_THROW(db_.write([&](Writer& w) {
        w.put(session);
        throw std::runtime_error("recorder gave up");
    }),
                 std::runtime_error);
    EXPECT_FALSE(db_.session(session.id));

    // A lap linked to a session that is not in the file: the link is checked
    // when the write commits, and the whole write is undone.
    FMLap orphan = makeLap(1);
    // A link with an id and no loaded session, which makes it possible to write a reference to a
    // session that was never stored.
    orphan.session = model::SessionLink{ObjectId::generate(), nullptr};
    FMLap fine = makeLap(2);
    // Both puts succeed and the failure comes from the commit, as SQLite's own exception. The lap
    // `fine` has nothing wrong with it and is put first, so its absence below proves that the
    // write is undone as a whole.
    EXPECT_THROW(db_.write([&](Writer& w) {
        w.put(fine);
        w.put(orphan);
    }),
                 SQLite::Exception);
    EXPECT_FALSE(db_.lap(fine.id));
    EXPECT_FALSE(db_.lap(orphan.id));
    EXPECT_EQ(heard, 0);

    // The connection is usable afterwards.
    db_.write([&](Writer& w) { w.put(fine); });
    EXPECT_TRUE(db_.lap(fine.id));
    EXPECT_EQ(heard, 1);
}

TEST_F(DatabaseTest, AWriteInsideAWriteIsRefused) {
    // The inner call throws StoreError inside the outer body, which ends the outer write as well.
    // If that left a transaction open, the next write on this connection would be refused too.
    EXPECT_THROW(db_.write([&](Writer&) { db_.write([](Writer&) {}); }), StoreError);
    db_.write([](Writer&) {}); // and the connection is free again
}

TEST_F(DatabaseTest, ObserversOnAnotherConnectionOfTheFileHearEachCommittedWrite) {
    Database other(
        path(),
        test_support::failOnReportShared()); // e.g. the UI's handle while the lap writer writes on db_
    std::vector<ChangeSet> heard;
    auto all = other.observe([&](const ChangeSet& changes) { heard.push_back(changes); });
    const FMSession session = makeSession();
    std::vector<ChangeKind> sessionStream;
    // Listens to one record only: the callback gets the kind of change without a change set and is
    // not called for writes that leave this session alone.
    auto one = other.observeRecord(RecordType::session, session.id,
                                   [&](ChangeKind kind) { sessionStream.push_back(kind); });

    FMLap lap = makeLap(1);
    db_.write([&](Writer& w) {
        w.put(session);
        w.put(lap);
    });
    // One committed write gives one notice, however many records it touched; here it names both
    // the session and the lap. The check follows the write without waiting, so the notice must
    // have arrived before write returned.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].size(), 2u);
    EXPECT_EQ(heard[0].find(RecordType::lap, lap.id), ChangeKind::modified);

    db_.write([&](Writer& w) { w.put(lap); }); // not this session: its stream stays quiet
    db_.write([&](Writer& w) { w.remove(RecordType::session, session.id); });
    EXPECT_EQ(sessionStream, (std::vector<ChangeKind>{ChangeKind::modified, ChangeKind::deleted}));

    all.reset();
    db_.write([&](Writer& w) { w.put(lap); });
    // Three of the four writes are heard: the first put, the lap put alone and the removal of the
    // session. The fourth comes after the subscription was reset.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(DatabaseTest, AnObserverThatThrowsNeitherStopsOthersNorFailsTheWrite) {
    int heard = 0;
    // The exception is thrown after the data has been committed, so it must not reach the writer
    // as a failed write, and the second observer must still get its call.
    const auto first = db_.observe([](const ChangeSet&) { throw std::runtime_error("observer bug"); });
    const auto second = db_.observe([&](const ChangeSet&) { ++heard; });
    EXPECT_NO_THROW(db_.write([](Writer& w) { w.put(makeLap(1)); }));
    EXPECT_EQ(heard, 1);
}

TEST_F(DatabaseTest, AnObserverMayDropItsOwnSubscription) {
    int heard = 0;
    // Declared before it is assigned so that the callback can capture it by reference.
    Subscription subscription;
    subscription = db_.observe([&](const ChangeSet&) {
        ++heard;
        // Drops the subscription while its own callback is still running, so the notifying code
        // must neither destroy the running function nor lose its place in the list of observers.
        subscription.reset();
    });
    db_.write([](Writer& w) { w.put(makeLap(1)); });
    db_.write([](Writer& w) { w.put(makeLap(2)); });
    EXPECT_EQ(heard, 1);
}

TEST_F(DatabaseTest, SessionsListNewestFirstWithTheirLapsAndPage) {
    std::vector<FMSession> sessions;
    for (int day = 0; day < 5; ++day) {
        // The five sessions fall on only three dates, which makes two pairs that need the tie
        // rule: 1 with 4 and 0 with 3.
        sessions.push_back(makeSession(kDay + std::chrono::days(day % 3))); // days 0 1 2 0 1
    }
    FMLap lap = makeLap(1);
    sessions[2].laps = {lap.id};
    db_.write([&](Writer& w) {
        w.put(lap);
        for (const auto& s : sessions) {
            w.put(s);
        }
    });

    // Same date: the one created later first.
    const std::vector<ObjectId> expected{sessions[2].id, sessions[4].id, sessions[1].id, sessions[3].id,
                                         sessions[0].id};
    const auto listed = db_.sessionsByDate();
    ASSERT_EQ(listed.size(), 5u);
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i].id, expected[i]) << i;
    }
    EXPECT_EQ(listed[0].laps, std::vector<ObjectId>{lap.id});

    // The offset skips the newest session and the limit stops after two, so the page holds entries
    // 1 and 2 of the full order.
    const auto page = db_.sessionsByDate({.offset = 1, .limit = 2});
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0].id, expected[1]);
    EXPECT_EQ(page[1].id, expected[2]);
    // An offset equal to the number of sessions is past the end; the answer is an empty page and
    // no error.
    EXPECT_TRUE(db_.sessionsByDate({.offset = 5, .limit = std::nullopt}).empty());
    EXPECT_EQ(db_.sessionCount(), 5u);
}

// Long listings match the link table to the sessions in one pass instead of
// one lookup per session; the lists must come out the same.
TEST_F(DatabaseTest, ALongListingGivesEverySessionItsOwnLapsInOrder) {
    std::vector<FMSession> sessions;
    std::vector<FMLap> laps;
    for (int i = 0; i < 400; ++i) {
        // 37 and 400 have no common factor, so the 400 sessions get 400 different minutes in a
        // shuffled order: session 1 is at minute 37, session 11 at 407 % 400 = 7. The order of
        // dates thus differs from the order of creation.
        sessions.push_back(makeSession(kDay + std::chrono::minutes((i * 37) % 400)));
        for (int l = 0; l < i % 4; ++l) { // some sessions have no laps
            // No packets, as only the lists matter here and 600 laps are written.
            laps.push_back(makeLap(l, 0));
            // Each lap goes to the front, so session 3 lists its laps as 2, 1, 0. A listing that
            // sorted laps by creation would fail the comparison.
            sessions.back().laps.insert(sessions.back().laps.begin(), laps.back().id); // not creation order
        }
    }
    db_.write([&](Writer& w) {
        for (const auto& lap : laps) {
            w.put(lap);
        }
        for (const auto& s : sessions) {
            w.put(s);
        }
    });

    // Tries the whole listing, an offset without a limit (390 sessions) and an offset with a limit
    // (300), so the one-pass matching is also checked when the page does not start at the first
    // session.
    for (const SessionPage page : {SessionPage{}, SessionPage{.offset = 10, .limit = std::nullopt},
                                   SessionPage{.offset = 3, .limit = 300}}) {
        const auto listed = db_.sessionsByDate(page);
        EXPECT_EQ(listed.size(), page.limit ? *page.limit : 400 - page.offset);
        for (const auto& session : listed) {
            // The listing is ordered by date and the vector by creation, so the original is looked
            // up by id.
            const auto original = std::find_if(sessions.begin(), sessions.end(),
                                               [&](const FMSession& s) { return s.id == session.id; });
            ASSERT_NE(original, sessions.end());
            EXPECT_EQ(session.laps, original->laps);
        }
        for (std::size_t i = 1; i < listed.size(); ++i) {
            EXPECT_GE(listed[i - 1].date, listed[i].date);
        }
    }
}

TEST_F(DatabaseTest, NameSearchFindsWholeWordsIgnoringCaseAndAccents) {
    FMSession monza = makeSession(kDay);
    monza.name = "Monza Sprint";
    FMSession spa = makeSession(kDay + 24h);
    spa.name = "Spa-Francorchamps Race";
    FMSession ring = makeSession(kDay + 48h);
    ring.name = "Nürburgring Nordschleife";
    db_.write([&](Writer& w) {
        w.put(monza);
        w.put(spa);
        w.put(ring);
    });

    EXPECT_EQ(db_.sessionsNamed("monza"), std::vector<ObjectId>{monza.id});
    // Every word must occur in the name, but in any order and any case.
    EXPECT_EQ(db_.sessionsNamed("race SPA"), std::vector<ObjectId>{spa.id});
    EXPECT_EQ(db_.sessionsNamed("nurburgring"), std::vector<ObjectId>{ring.id});
    // A word with a hyphen is passed on as one quoted phrase; its two parts must then stand next
    // to each other in the name.
    EXPECT_EQ(db_.sessionsNamed("Spa-Francorchamps"), std::vector<ObjectId>{spa.id});
    // The start of a word is not enough, and text without any word finds nothing rather than
    // everything.
    EXPECT_TRUE(db_.sessionsNamed("mon").empty());
    EXPECT_TRUE(db_.sessionsNamed("   ").empty());

    // The search index has to follow both a rename and a removal within the same write: the old
    // word stops matching, the new one matches, and the removed session is gone.
    monza.name = "Imola";
    db_.write([&](Writer& w) {
        w.put(monza);
        w.remove(RecordType::session, spa.id);
    });
    EXPECT_TRUE(db_.sessionsNamed("monza").empty());
    EXPECT_EQ(db_.sessionsNamed("imola"), std::vector<ObjectId>{monza.id});
    EXPECT_TRUE(db_.sessionsNamed("spa").empty());
}

// The user's text never acts as query syntax, neither of SQL nor of FTS5.
TEST_F(DatabaseTest, NameSearchTakesHostileTextLiterally) {
    FMSession session = makeSession();
    session.name = "Le Mans \"24h\" practice";
    db_.write([&](Writer& w) { w.put(session); });

    // Each text holds something that SQL or FTS5 would read as an operator, a column filter, a
    // prefix mark or an open bracket. Here it is enough that the search does not throw; the
    // results are checked below.
    for (const char* text : {"\" OR 1=1 --", "*", "practice*", "NEAR(le mans)", "le AND",
                             "'); DROP TABLE FMSession; --", "name:le", "^le", "-le", "(le"}) {
        EXPECT_NO_THROW(db_.sessionsNamed(text)) << text;
    }
    // The quotes the user typed are doubled inside the query and then ignored when the text is
    // split into words, so the plain word 24h is what matches.
    EXPECT_EQ(db_.sessionsNamed("\"24h\""), std::vector<ObjectId>{session.id});
    EXPECT_TRUE(db_.sessionsNamed("le OR imola").empty()); // OR is a word here, and no name holds it
    // The session is still there, so the text with DROP TABLE was never run as a statement.
    EXPECT_EQ(db_.sessionCount(), 1u);
}

TEST(SessionNameQuery, QuotesEachWordAndDoublesItsQuotes) {
    // Runs of spaces separate words and give no empty ones between them. A quote inside a word is
    // doubled, as FTS5 strings require: a"b becomes "a""b". Text of white space alone gives an
    // empty query.
    EXPECT_EQ(sessionNameQuery("  monza  sprint "), "\"monza\" \"sprint\"");
    EXPECT_EQ(sessionNameQuery("a\"b"), "\"a\"\"b\"");
    EXPECT_EQ(sessionNameQuery("\t\n"), "");
}

TEST_F(DatabaseTest, AnEditOfALapsFiguresLeavesItsPacketsAsStored) {
    std::vector<FMLap> laps{makeLap(1, 4)};
    writeSessionWithLaps(laps);
    // A lap read this way has an empty packet list that says nothing about what is stored. Writing
    // it back must not replace the four packets in the file, which is what putKeepingPackets is
    // for.
    auto figures = *db_.lap(laps[0].id, Packets::skip);
    EXPECT_TRUE(figures.data.empty());
    EXPECT_EQ(figures.lapTime, laps[0].lapTime);
    figures.lapNumber = 7;
    bool stored = false;
    db_.write([&](Writer& w) { stored = w.putKeepingPackets(figures); });
    EXPECT_TRUE(stored);
    const auto read = db_.lap(laps[0].id);
    EXPECT_EQ(read->lapNumber, 7);
    EXPECT_EQ(read->data, laps[0].data);
    ASSERT_TRUE(read->session);
    EXPECT_TRUE(db_.lapsOfSession(read->session->id, Packets::skip).front().data.empty());

    // There is no row whose packets could be kept, so the call answers false and inserts nothing;
    // it only updates.
    const FMLap unknown = makeLap(2);
    db_.write([&](Writer& w) { stored = w.putKeepingPackets(unknown); });
    EXPECT_FALSE(stored);
    EXPECT_FALSE(db_.lap(unknown.id));
}

TEST_F(DatabaseTest, LapsReadWithTheirFirstPacketAloneKeepTheirFiguresAndLinks) {
    // Packets of 0..n-1 bytes: the first is empty, so the second lap's first
    // packet is made one of a few bytes.
    std::vector<FMLap> laps{makeLap(1, 3), makeLap(2, 4), makeLap(3, 0)};
    // The second lap ends up with five packets: {7, 7, 7} in front of the four that makeLap gave
    // it.
    model::PacketList second{{7, 7, 7}};
    for (const auto packet : laps[1].data) {
        second.append(packet);
    }
    laps[1].data = second;
    const auto session = writeSessionWithLaps(laps);

    const auto read = db_.lapsOfSession(session.id, Packets::first);
    ASSERT_EQ(read.size(), 3u);
    // A list holding one empty packet is not the same as an empty list. The first lap has an empty
    // first packet, the third has no packets at all, and the read has to keep the two apart.
    EXPECT_EQ(read[0].data, (model::PacketList{{}}));
    EXPECT_EQ(read[1].data, (model::PacketList{{7, 7, 7}}));
    EXPECT_TRUE(read[2].data.empty());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].id, laps[i].id);
        EXPECT_EQ(read[i].lapTime, laps[i].lapTime);
        EXPECT_EQ(read[i].sectors, laps[i].sectors);
        ASSERT_TRUE(read[i].session);
        ASSERT_TRUE(read[i].session->session);
        EXPECT_EQ(read[i].session->session->id, session.id);
    }
    const auto one = db_.lap(laps[1].id, Packets::first);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->data, (model::PacketList{{7, 7, 7}}));
    EXPECT_EQ(db_.lap(laps[1].id)->data, laps[1].data); // stored whole
}

TEST_F(DatabaseTest, ALapsFirstPacketReadAloneIsTheFirstOfItsWholeList) {
    // A first packet of a Forza datagram's size, then a long one after it.
    std::vector<FMLap> laps{makeLap(1, 0), makeLap(2, 0)};
    std::vector<std::uint8_t> first(331);
    for (std::size_t i = 0; i < first.size(); ++i) {
        // The bytes step by 7 modulo 256, so byte 36 is 252 and byte 37 is 3. Neighbours always
        // differ, and a read that starts at the wrong place or stops short shows up.
        first[i] = static_cast<std::uint8_t>(i * 7);
    }
    laps[0].data.append(first);
    laps[0].data.append(std::vector<std::uint8_t>(4000, 0x55));
    const auto session = writeSessionWithLaps(laps);

    // Returns the bytes without loading the lap, so it is compared both with the first entry of
    // the full list and with the bytes put in.
    const auto read = db_.firstPacketOfLap(laps[0].id);
    ASSERT_TRUE(read);
    const auto whole = db_.lap(laps[0].id)->data;
    ASSERT_EQ(whole.size(), 2u);
    EXPECT_TRUE(std::equal(read->begin(), read->end(), whole[0].begin(), whole[0].end()));
    EXPECT_EQ(*read, first);
    // A lap without packets, and a lap that is not stored, have none.
    EXPECT_EQ(db_.firstPacketOfLap(laps[1].id), std::nullopt);
    EXPECT_EQ(db_.firstPacketOfLap(ObjectId::generate()), std::nullopt);
    EXPECT_EQ(db_.session(session.id)->laps.size(), 2u);
}

TEST_F(DatabaseTest, RecordedBytesAddUpThePacketsOfTheSessionsLaps) {
    std::vector<FMLap> laps{makeLap(1, 3), makeLap(2, 5)}; // packets of 0..n-1 bytes
    const auto session = writeSessionWithLaps(laps);
    // Adds up to 3 + 10 = 13. Only the packets' own bytes count, not the lengths stored in front
    // of them.
    EXPECT_EQ(db_.recordedBytesOfSession(session.id), (0u + 1 + 2) + (0u + 1 + 2 + 3 + 4));
    // An unknown session has no value, whereas a stored session without laps has the value 0;
    // callers can tell the two apart.
    EXPECT_FALSE(db_.recordedBytesOfSession(ObjectId::generate()));
    FMSession empty = makeSession();
    db_.write([&](Writer& w) { w.put(empty); });
    EXPECT_EQ(db_.recordedBytesOfSession(empty.id), 0u);
}

// The packets column as an older build left it: read into the lap and
// written back, the column holds the same bytes.
TEST_F(DatabaseTest, ALapsStoredPacketsSurviveAReadAndAWriteByteForByte) {
    std::vector<FMLap> laps{makeLap(1, 0)};
    writeSessionWithLaps(laps);
    // Each packet is a 4-byte length, lowest byte first, followed by that many bytes: 02000000
    // then AA BB, 00000000 for an empty packet, 03000000 then 01 02 03.
    const std::string stored = "02000000AABB"
                               "00000000"
                               "03000000010203";
    // Written by raw SQL so that the bytes do not come from the current encoder.
    db_.connection().exec("UPDATE \"FMLap\" SET \"data\" = x'" + stored + "' WHERE \"_id\" = x'" +
                          laps[0].id.toHex() + "'");
    // Reads the column as hex past the decoder. Comparing decoded lists alone would miss a change
    // of format that both encoder and decoder share.
    const auto rawColumn = [&] {
        SQLite::Statement read(db_.connection(), "SELECT hex(\"data\") FROM \"FMLap\" WHERE \"_id\" = ?");
        read.bind(1, laps[0].id.bytes().data(), static_cast<int>(laps[0].id.bytes().size()));
        EXPECT_TRUE(read.executeStep());
        return read.getColumn(0).getString();
    };

    auto lap = db_.lap(laps[0].id);
    ASSERT_TRUE(lap);
    EXPECT_EQ(lap->data, (model::PacketList{{0xAA, 0xBB}, {}, {1, 2, 3}}));
    // Changing a figure makes the second write a real update, while the packets go through
    // decoding and encoding untouched.
    lap->lapTime = 99.0;
    db_.write([&](Writer& w) { w.put(*lap); });
    EXPECT_EQ(rawColumn(), stored);
    EXPECT_EQ(db_.lap(laps[0].id)->data, lap->data);
}

TEST(PacketBytes, CountsWhatDecodingWouldGiveAndRefusesTheSameDamage) {
    const model::PacketList packets{{1, 2, 3}, {}, {4}};
    const auto blob = encodePackets(packets);
    // Three packets of 3, 0 and 1 bytes make 4, although the blob has 16 bytes with its three
    // lengths. An empty blob is a valid list without packets.
    EXPECT_EQ(packetBytes(blob), 4u);
    EXPECT_EQ(packetBytes({}), 0u);
    // Without its final byte the third packet still announces one byte but has none. Counting must
    // refuse this just as decoding does, or a damaged lap would get a plausible size.
    const std::vector<std::uint8_t> cut(blob.begin(), blob.end() - 1);
    EXPECT_THROW(packetBytes(cut), StoreError);
    EXPECT_THROW(decodePackets(cut), StoreError);
}

TEST_F(DatabaseTest, FileIsInWalModeWithABusyTimeout) {
    // The journal mode is kept in the file, but the busy timeout and the foreign key check belong
    // to the connection, so each open has to set them. Without foreign_keys SQLite would accept a
    // lap linked to a missing session.
    EXPECT_EQ(db_.connection().execAndGet("PRAGMA journal_mode").getString(), "wal");
    EXPECT_EQ(db_.connection().execAndGet("PRAGMA busy_timeout").getInt(), 5000);
    EXPECT_EQ(db_.connection().execAndGet("PRAGMA foreign_keys").getInt(), 1);
}

// Rows whose bytes no longer decode: SQLite keeps them whole, only reading
// them as records fails.
class DamagedRowTest : public DatabaseTest {
protected:
    // Overwrites one column of one row by raw SQL, past the encoder and the writer, and leaves the
    // rest of the row as it was.
    void damage(const std::string& table, const std::string& column, const ObjectId& id) {
        // 7 bytes: no whole number of 8-byte values.
        damaged_.connection().exec("UPDATE \"" + table + "\" SET \"" + column + "\" = x'00112233445566' " +
                                   "WHERE \"_id\" = x'" + id.toHex() + "'");
    }
    std::size_t reportsOf(const ObjectId& id) const {
        return reporter_->reportsWith("damagedRecord", "id", id.toHex());
    }

    // Declared before damaged_, which takes it in its initializer.
    std::shared_ptr<test_support::RecordingCrashReporter> reporter_ =
        std::make_shared<test_support::RecordingCrashReporter>();
    Database damaged_{path(), reporter_};
};

TEST_F(DamagedRowTest, ASessionThatCannotBeReadIsLeftOutOfTheListingsReportedOnceAndNamedInItsView) {
    std::vector<FMLap> lapsA{makeLap(1)};
    std::vector<FMLap> lapsB{makeLap(2)};
    std::vector<FMLap> lapsC{makeLap(3)};
    const FMSession a = writeSessionWithLaps(lapsA, makeSession(kDay));
    const FMSession b = writeSessionWithLaps(lapsB, makeSession(kDay + 1h));
    const FMSession c = writeSessionWithLaps(lapsC, makeSession(kDay + 2h));
    damage("FMSession", "bestSectors", b.id);

    // Each round reads the bad row through two listings, so it is met six times in all, and yet
    // only one report may come out.
    for (int refresh = 0; refresh < 3; ++refresh) {
        std::vector<ObjectId> listed;
        for (const auto& session : damaged_.sessionsByDate()) {
            listed.push_back(session.id);
        }
        EXPECT_EQ(listed, (std::vector<ObjectId>{c.id, a.id}));
        // All three sessions have track 11 from makeSession, so the filter matches the damaged one
        // too; it is missing only because it cannot be decoded.
        EXPECT_EQ(damaged_.sessionsWhere({"\"trackOrdinal\" = ?", {std::int64_t{11}}}, std::nullopt).size(),
                  2u);
    }
    EXPECT_EQ(reportsOf(b.id), 1u);
    EXPECT_EQ(reporter_->exceptions().size(), 1u);

    // Asked for by id, the session cannot simply be left out: an empty answer would look like "not
    // stored". The read throws and names the record, and the report made by the listings is not
    // repeated.
    try {
        (void)damaged_.session(b.id);
        FAIL() << "read";
    } catch (const DamagedRecordError& e) {
        EXPECT_EQ(e.id(), b.id);
        EXPECT_EQ(e.type(), RecordType::session);
        EXPECT_NE(std::string(e.what()).find(b.id.toHex()), std::string::npos) << e.what();
    }
    EXPECT_EQ(reportsOf(b.id), 1u);
    // The row itself is kept as stored, and the others read as ever.
    EXPECT_EQ(damaged_.sessionCount(), 3u);
    EXPECT_EQ(damaged_.session(a.id)->name, "Monza sprint");
    EXPECT_EQ(damaged_.lapsOfSession(c.id).size(), 1u);
}

TEST_F(DamagedRowTest, ALapThatCannotBeReadFailsItsViewsButNotTheSessionListing) {
    std::vector<FMLap> laps{makeLap(1), makeLap(2)};
    const FMSession session = writeSessionWithLaps(laps);
    damage("FMLap", "sectors", laps[1].id);

    // A listing needs only the ids of a session's laps, so the damaged lap still appears in the
    // list.
    EXPECT_EQ(damaged_.sessionsByDate().size(), 1u);
    EXPECT_EQ(damaged_.sessionsByDate().front().laps.size(), 2u);
    EXPECT_TRUE(damaged_.lap(laps[0].id));
    EXPECT_THROW((void)damaged_.lap(laps[1].id), DamagedRecordError);
    // Leaving out the packets does not help here, because the sectors are among the figures that
    // every read of the lap decodes.
    EXPECT_THROW((void)damaged_.lap(laps[1].id, Packets::skip), DamagedRecordError);
    // One bad lap fails the whole call, unlike a session listing, so the caller never takes a
    // shortened list for the complete one.
    EXPECT_THROW((void)damaged_.lapsOfSession(session.id), DamagedRecordError);
    EXPECT_EQ(reportsOf(laps[1].id), 1u);
}

// A read of the first packets looks at nothing past them: damage further on
// goes unseen, damage inside the first packet fails the lap like a whole read.
TEST_F(DamagedRowTest, AFirstPacketReadFailsOnlyForDamageInsideTheFirstPacket) {
    std::vector<FMLap> laps{makeLap(1), makeLap(2)};
    const FMSession session = writeSessionWithLaps(laps);
    const auto store = [&](const FMLap& lap, const std::string& hex) {
        damaged_.connection().exec("UPDATE \"FMLap\" SET \"data\" = x'" + hex + "' WHERE \"_id\" = x'" +
                                   lap.id.toHex() + "'");
    };
    store(laps[0], "02000000AABB"
                   "FFFFFFFF01");   // the second length runs past the end
    // It announces three bytes and only two follow.
    store(laps[1], "03000000AABB"); // the first packet is cut short

    EXPECT_EQ(damaged_.lap(laps[0].id, Packets::first)->data, (model::PacketList{{0xAA, 0xBB}}));
    EXPECT_THROW((void)damaged_.lap(laps[0].id), DamagedRecordError);
    EXPECT_THROW((void)damaged_.lap(laps[1].id, Packets::first), DamagedRecordError);
    // The first lap passes in this mode; the second one makes the call fail.
    EXPECT_THROW((void)damaged_.lapsOfSession(session.id, Packets::first), DamagedRecordError);
    EXPECT_EQ(reportsOf(laps[1].id), 1u);
    // With the packets skipped, neither data column is decoded and both laps come back.
    EXPECT_EQ(damaged_.lapsOfSession(session.id, Packets::skip).size(), 2u);
}

TEST_F(DamagedRowTest, AFirstPacketReadAloneRefusesALengthThatRunsPastTheEnd) {
    std::vector<FMLap> laps{makeLap(1), makeLap(2), makeLap(3)};
    writeSessionWithLaps(laps);
    const auto store = [&](const FMLap& lap, const std::string& hex) {
        damaged_.connection().exec("UPDATE \"FMLap\" SET \"data\" = x'" + hex + "' WHERE \"_id\" = x'" +
                                   lap.id.toHex() + "'");
    };
    // Lowest byte first this is 2,147,483,647, the largest signed 32-bit value, with two bytes
    // behind it. The length has to be checked against what is left before anything is read or
    // reserved.
    store(laps[0], "FFFFFF7F0102"); // the first length runs past the end
    // Only two of the four bytes of a length are there, so the size of the column must be checked
    // even before the length is read.
    store(laps[1], "0200");         // the BLOB ends inside the first length
    store(laps[2], "02000000AABB"
                   "FFFFFFFF01"); // damage after the first packet is not looked at

    EXPECT_THROW((void)damaged_.firstPacketOfLap(laps[0].id), DamagedRecordError);
    EXPECT_THROW((void)damaged_.firstPacketOfLap(laps[1].id), DamagedRecordError);
    EXPECT_EQ(damaged_.firstPacketOfLap(laps[2].id), (std::vector<std::uint8_t>{0xAA, 0xBB}));
    EXPECT_EQ(reportsOf(laps[0].id), 1u);
}

TEST_F(DamagedRowTest, ALapWhosePacketsCannotBeReadFailsOnlyTheViewsWithPackets) {
    std::vector<FMLap> laps{makeLap(1), makeLap(2)};
    const FMSession session = writeSessionWithLaps(laps);
    // The first four bytes written, 00112233, read as a length of 857,870,592, and only three
    // bytes follow.
    damage("FMLap", "data", laps[1].id); // a first length far past the end

    EXPECT_EQ(damaged_.lap(laps[0].id)->data, laps[0].data);
    // The figures stay within reach when the packets are skipped, so a lap with spoiled packets
    // can still be listed and shown.
    EXPECT_EQ(damaged_.lap(laps[1].id, Packets::skip)->lapNumber, 2);
    EXPECT_EQ(damaged_.lapsOfSession(session.id, Packets::skip).size(), 2u);
    try {
        (void)damaged_.lap(laps[1].id);
        FAIL() << "read";
    } catch (const DamagedRecordError& e) {
        EXPECT_EQ(e.id(), laps[1].id);
        EXPECT_EQ(e.type(), RecordType::lap);
    }
    EXPECT_THROW((void)damaged_.lapsOfSession(session.id), DamagedRecordError);
    EXPECT_EQ(reportsOf(laps[1].id), 1u);
}

// A connection keeps its statements from read to read; a read that has
// ended, one that failed too, leaves nothing open on the file: another
// connection checkpoints the whole WAL, and the next read sees what that
// connection committed since.
TEST_F(DamagedRowTest, ReadsThatHaveEndedHoldNoSnapshotOfTheFile) {
    std::vector<FMLap> laps{makeLap(1), makeLap(2)};
    FMSession session = writeSessionWithLaps(laps);
    damage("FMLap", "sectors", laps[1].id);
    // Runs single reads, listings and failing reads one after the other, since each may end in its
    // own way and any of them could leave a statement open.
    EXPECT_TRUE(damaged_.lap(laps[0].id));
    EXPECT_TRUE(damaged_.lap(laps[0].id, Packets::skip));
    EXPECT_EQ(damaged_.session(session.id)->laps.size(), 2u);
    EXPECT_EQ(damaged_.sessionsByDate().size(), 1u);
    EXPECT_THROW((void)damaged_.lapsOfSession(session.id), DamagedRecordError);
    EXPECT_THROW((void)damaged_.lap(laps[1].id), DamagedRecordError);

    FMLap third = makeLap(3);
    third.linkTo(session);
    session.laps.push_back(third.id);
    db_.write([&](Writer& w) {
        w.put(third);
        w.put(session);
    });
    // TRUNCATE has to copy the whole WAL into the main file and needs every reader to be off it.
    // The first column of the answer is 1 if something blocked it and 0 if it ran through.
    SQLite::Statement checkpoint(db_.connection(), "PRAGMA wal_checkpoint(TRUNCATE)");
    ASSERT_TRUE(checkpoint.executeStep());
    EXPECT_EQ(checkpoint.getColumn(0).getInt(), 0) << "a reader still holds an older state of the file";

    // A connection stuck on an old snapshot would still list two laps here.
    EXPECT_EQ(damaged_.session(session.id)->laps, session.laps);
    EXPECT_EQ(damaged_.lap(third.id)->data, third.data);
}

TEST_F(DatabaseTest, AReadOnlyHandleReadsTheFileWithoutChangingItAndRefusesWrites) {
    std::vector<FMLap> laps{makeLap(1)};
    const FMSession session = writeSessionWithLaps(laps);
    // Moves everything written so far into the main file, so the bytes taken next are complete and
    // no later checkpoint has a reason to alter them.
    db_.connection().exec("PRAGMA wal_checkpoint(TRUNCATE)");
    const auto bytes = [&] {
        std::ifstream in(path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();

    Database backup(path(), test_support::failOnReportShared(), {.access = Access::readOnly});
    EXPECT_TRUE(backup.readOnly());
    EXPECT_EQ(backup.session(session.id)->laps, session.laps);
    EXPECT_EQ(backup.lap(laps[0].id)->data, laps[0].data);
    EXPECT_THROW(backup.write([&](Writer& w) { w.put(makeSession()); }), StoreError);
    // The raw connection refuses as well, so the protection does not rest on the check in write
    // alone.
    EXPECT_THROW(backup.connection().exec("DELETE FROM \"FMLap\""), SQLite::Exception);
    // Compared inside EXPECT_TRUE so that a failure does not print the binary content of the file.
    EXPECT_TRUE(bytes() == before) << "the file changed";

    // Nothing is created or upgraded read-only.
    EXPECT_THROW(
        Database(dir_ / "missing.hxb", test_support::failOnReportShared(), {.access = Access::readOnly}),
        SQLite::Exception);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "missing.hxb"));
    {
        SQLite::Database older((dir_ / "older.hxb").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        older.exec("CREATE TABLE FMSession (_id BLOB PRIMARY KEY)");
        older.exec("PRAGMA user_version = 13");
    }
    EXPECT_THROW(
        Database(dir_ / "older.hxb", test_support::failOnReportShared(), {.access = Access::readOnly}),
        StoreError);
}

// A file this program may not write: SQLite would open it read-only without
// a word and every lap would fail later; it is refused at the open with that
// reason. As root the file's mode does not stop a write, so the open then
// runs in a child process under an ordinary user's id.
TEST(DatabaseOpen, AFileThatCannotBeWrittenIsRefusedAsReadOnly) {
    test_support::TempFolder folder;
    const auto file = folder.path() / "halvex.sqlite";
    { Database created(file, test_support::failOnReportShared()); }
    // Leaves everyone, the owner included, with the right to read the file and nobody with the
    // right to write it.
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                     std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::replace);
    // Others may enter and list the folder, so the ordinary user of the child process can reach
    // the file and is stopped by the file's own mode.
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                     std::filesystem::perms::group_exec |
                                     std::filesystem::perms::others_read |
                                     std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::replace);
    // Gives the outcome as a number because it may have to leave a child process as its exit code;
    // a failed expectation there would not reach the parent's results.
    const auto openKind = [&file] {
        try {
            Database opened(file, std::make_shared<test_support::RecordingCrashReporter>());
            return 1; // opened: the refusal is missing
        } catch (...) {
            return saveFailureOf(std::current_exception()) == model::SaveFailure::readOnly ? 0 : 2;
        }
    };
    if (::geteuid() != 0) {
        EXPECT_EQ(openKind(), 0);
        return;
    }
    const pid_t child = ::fork();
    // The child leaves through _exit on both paths, so the copied TempFolder is not destroyed
    // there and the test program's exit handling runs only in the parent.
    if (child == 0) {
        // The group has to change first: once the user id is given up, the process no longer has
        // the right to change its group.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(3);
        }
        ::_exit(openKind());
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // An exit code means something only if the child ended by itself and was not killed by a
    // signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: opened, 2: refused for another reason, 3: no ordinary user";
}

// Another program holds a file in the rollback-journal mode: the open is told
// as a database in use, not as one that cannot be opened.
TEST(DatabaseOpen, AFileHeldByAnotherProgramIsRefusedAsLocked) {
    test_support::TempFolder folder;
    const auto file = folder.path() / "halvex.sqlite";
    SQLite::Database other(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    other.exec("CREATE TABLE notes (id INTEGER PRIMARY KEY)");
    // In the rollback-journal mode an exclusive transaction shuts out readers as well, so the
    // store fails at its first look at the file.
    other.exec("BEGIN EXCLUSIVE");
    other.exec("INSERT INTO notes VALUES (1)");
    OpenOptions options;
    // A short wait keeps the test quick; the usual timeout is five seconds.
    options.busyTimeout = std::chrono::milliseconds(20);
    try {
        Database opened(file, test_support::failOnReportShared(), options);
        FAIL() << "opened while another program holds it";
    } catch (...) {
        EXPECT_EQ(saveFailureOf(std::current_exception()), model::SaveFailure::locked);
    }
    other.exec("ROLLBACK");
}

// A refused file in WAL mode is left without the -wal and -shm files the
// look at it would make.
TEST(DatabaseOpen, ARefusedWalFileIsLeftWithoutCompanionFiles) {
    test_support::TempFolder folder;
    const auto file = folder.path() / "halvex.sqlite";
    {
        // The inner scope matters: closing the last connection to a WAL file removes its companion
        // files, which the assertion after it confirms as the starting point.
        SQLite::Database newer(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        newer.exec("PRAGMA journal_mode = WAL");
        newer.exec("CREATE TABLE FMSession (_id BLOB PRIMARY KEY)");
        newer.exec("PRAGMA user_version = 15");
    }
    ASSERT_FALSE(std::filesystem::exists(file.string() + "-wal"));
    // The version marked in the file is newer than the store accepts, and the refusal must come
    // without a trace even though reading a WAL file normally creates both companions.
    EXPECT_THROW(Database(file, test_support::failOnReportShared()), StoreError);
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-shm"));
}

} // namespace
} // namespace halvex::store
