/*
 * Starts the services on database files prepared in different states and checks what the start
 * leaves behind. A test writes its file first, through a raw SQLite connection or the store,
 * closes it, and then lets the harness open it, because the schema upgrade, the repairs and the
 * restore into an empty database run during that start. Some tests call the owner repair, the car
 * repair, the backup check or the clean-up of old files directly, with no services at all.
 * Failures are read from the harness's recorded exceptions, messages and log lines.
 */
#include "library/data_repairs.h"
#include "library/empty_database_restore.h"
#include "library/stale_backup_cleanup.h"
#include "library_test_support.h"
#include "store/schema.h"

#include <fstream>

#include <gtest/gtest.h>

namespace halvex::library {
namespace {

using namespace testing;
namespace fs = std::filesystem;
using model::GameId;

// Binds the id as a blob of its raw bytes, which is how the _id and session columns hold it.
// SQLite counts parameters from 1, and this overload of bind copies the bytes, so the id need not
// outlive the call.
void bindId(SQLite::Statement& statement, int index, const ObjectId& id) {
    statement.bind(index, id.bytes().data(), static_cast<int>(id.bytes().size()));
}

// Fixed ids, so that a test can look up the rows after the upgrade without reading them back
// first. 24 hex digits give 12 bytes.
const ObjectId kOldSession = *ObjectId::fromHex("600000000000000000000001");
const ObjectId kOldLap = *ObjectId::fromHex("610000000000000000000001");

// A file as an older version left it: schema version 12, fewer columns, no
// link table (the lists come back from the laps' links).
void writeVersion12File(const fs::path& path) {
    // SQLite creates a missing file but not a missing folder, so the folder has to come first.
    fs::create_directories(path.parent_path());
    SQLite::Database db(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("CREATE TABLE FMSession (_id BLOB PRIMARY KEY, owner_id TEXT, name TEXT, trackOrdinal INTEGER, "
            "date INTEGER, last_modified INTEGER, carOrdinal INTEGER, game_id TEXT)");
    db.exec("CREATE TABLE FMLap (_id BLOB PRIMARY KEY, owner_id TEXT, last_modified INTEGER, data BLOB, "
            "session BLOB, lapTime REAL, lapNumber INTEGER)");
    // The owner 'old-u1' and the empty game_id are the two values the repairs are expected to
    // replace, with 'u1' and 'forzaMotorsport'.
    SQLite::Statement session(db, "INSERT INTO FMSession VALUES (?, 'old-u1', 'Spa', 7, 1718000000000, "
                                  "1718000000000, 42, '')");
    bindId(session, 1, kOldSession);
    session.exec();
    // The blob ends in 41 42, the letters A and B, which the upgrade test expects back as a single
    // packet of two bytes.
    SQLite::Statement lap(db, "INSERT INTO FMLap VALUES (?, 'old-u1', 1718000000000, "
                              "x'020000004142', ?, 81.5, 1)");
    bindId(lap, 1, kOldLap);
    // This column is the sole link between the two rows. The session's lap list has to be rebuilt
    // from it.
    bindId(lap, 2, kOldSession);
    lap.exec();
    // The version number is what tells the store to upgrade. It is stored in the file itself, and
    // the connection closes when the function returns, before the services open the same path.
    db.exec("PRAGMA user_version = 12");
}

// Fixture for tests that run the whole start. The harness does not open the database by itself, so
// a test can put a file in place first and then call start(); anything written before that call is
// seen by the upgrade, the repairs and the restore.
class StoreStartupTest : public ::testing::Test {
protected:
    // A database at the services' path holding what `fill` writes.
    template <typename Fill>
    void prepareDatabase(Fill&& fill) {
        fs::create_directories(harness_.databasePath().parent_path());
        // The database lives for this call alone. It is closed again on return, so the services
        // later open a file that nobody else holds.
        store::Database db(harness_.databasePath(), test_support::failOnReportShared());
        fill(db);
    }

    ServicesHarness harness_;
};

TEST_F(StoreStartupTest, AnOlderFileOpensWithEveryRowAndItsRecordsRepaired) {
    writeVersion12File(harness_.databasePath());
    auto& services = harness_.start();

    // An assertion, not an expectation: the reads below go through the open database and would
    // make no sense without it.
    ASSERT_TRUE(services.handle().canUseNow());
    EXPECT_EQ(services.handle().ready().state(), ReadyGate::State::ready);
    EXPECT_EQ(services.handle().generation(), 1);
    auto& db = harness_.db();
    // Two versions above the 12 the file was written with, so the upgrade has run through to the
    // current schema.
    EXPECT_EQ(db.schemaVersion(), 14);
    const auto session = db.session(kOldSession);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->name, "Spa");
    EXPECT_EQ(session->carOrdinal, 42);
    EXPECT_EQ(session->laps, std::vector<ObjectId>{kOldLap});
    // Both the parsed game and the stored text are checked, to show that the name was written to
    // the record and not merely assumed when reading the empty value.
    EXPECT_EQ(session->gameId(), GameId::forzaMotorsport);
    EXPECT_EQ(session->storedGameId(), "forzaMotorsport");
    EXPECT_EQ(session->ownerId, "u1"); // the former id's session
    const auto lap = db.lap(kOldLap);
    ASSERT_TRUE(lap);
    const model::PacketList packets{model::Bytes{'A', 'B'}};
    EXPECT_EQ(lap->data, packets);
    EXPECT_EQ(lap->ownerId, "u1");
    EXPECT_TRUE(harness_.reporter->exceptions().empty());
}

// Each record differs in owner, in shared flag or in how it is linked, so that the expectations
// below separate the rules: the former id and the empty owner are claimed, other owners are not,
// and a shared session keeps its owner together with its laps.
TEST_F(StoreStartupTest, OwnerAndGameRepairsLeaveOtherOwnersAndSharedSessionsAlone) {
    struct Records {
        FMSession former = FMSession::empty(), unowned = FMSession::empty(), secondOwner = FMSession::empty(),
                  shared = FMSession::empty(), sharedUnderFormerId = FMSession::empty(),
                  mine = FMSession::empty();
        FMLap formerLap = FMLap::empty(), lapOfShared = FMLap::empty(), formerIdLapOfShared = FMLap::empty(),
              unlinkedFormer = FMLap::empty(), unlinkedOther = FMLap::empty();
        model::ShiftProfile profile{ObjectId::generate(), "old-u1", kDay, "GT3"};
    } r;
    prepareDatabase([&](store::Database& db) {
        r.former = makeSession("old-u1", kDay, GameId::lmu);
        r.unowned = makeSession("", kDay + 1s);
        r.secondOwner = makeSession("u2", kDay + 2s);
        r.shared = makeSession("u3", kDay + 3s);
        r.shared.shared = true;
        r.sharedUnderFormerId = makeSession("old-u1", kDay + 4s);
        r.sharedUnderFormerId.shared = true;
        // Built with the constructor, because the empty last argument is the stored game name. The
        // owner is already u1, so this session needs the game repair alone.
        r.mine = FMSession(ObjectId::generate(), "u1", kDay + 5s, kDay + 5s, std::nullopt, "");

        std::vector<FMLap> formerLaps{makeLap("old-u1", 1)};
        formerLaps[0].setGameId(GameId::f125); // carried another game than its lmu session
        r.former = storeSession(db, r.former, formerLaps);
        r.formerLap = formerLaps[0];
        // The second lap carries the former id inside a session shared by u3. It shows whether the
        // repair goes by the lap's own owner or by the session it belongs to.
        std::vector<FMLap> sharedLaps{makeLap("u3", 1), makeLap("old-u1", 2)};
        r.shared = storeSession(db, r.shared, sharedLaps);
        r.lapOfShared = sharedLaps[0];
        r.formerIdLapOfShared = sharedLaps[1];
        r.unowned = storeSession(db, r.unowned, 1);
        r.secondOwner = storeSession(db, r.secondOwner, 1);
        r.sharedUnderFormerId = storeSession(db, r.sharedUnderFormerId, 1);
        r.mine = storeSession(db, r.mine, 1);
        // Laps put without any session. With no session to follow, their own owner decides: the
        // one of old-u1 is claimed, the one of u2 stays.
        r.unlinkedFormer = makeLap("old-u1", 1);
        r.unlinkedOther = makeLap("u2", 1);
        db.write([&](store::Writer& w) {
            w.put(r.unlinkedFormer);
            w.put(r.unlinkedOther);
            w.put(r.profile);
        });
    });
    harness_.start();
    auto& db = harness_.db();

    const auto ownerOf = [&](const FMSession& s) { return db.session(s.id)->ownerId; };
    const auto lapOwnerOf = [&](const FMLap& l) { return db.lap(l.id)->ownerId; };
    EXPECT_EQ(ownerOf(r.former), "u1");
    EXPECT_EQ(lapOwnerOf(r.formerLap), "u1");
    // A session with no owner is claimed just like one of the former id.
    EXPECT_EQ(ownerOf(r.unowned), "u1");
    EXPECT_EQ(lapOwnerOf(r.unlinkedFormer), "u1");
    EXPECT_EQ(ownerOf(r.secondOwner), "u2");
    EXPECT_EQ(db.lapsOfSession(r.secondOwner.id).front().ownerId, "u2");
    EXPECT_EQ(lapOwnerOf(r.unlinkedOther), "u2");
    EXPECT_EQ(ownerOf(r.shared), "u3");
    EXPECT_EQ(lapOwnerOf(r.lapOfShared), "u3");
    // The former id on a lap is not enough to claim it when its session is shared, so the owner
    // stays old-u1.
    EXPECT_EQ(lapOwnerOf(r.formerIdLapOfShared), "old-u1");
    EXPECT_EQ(ownerOf(r.sharedUnderFormerId), "old-u1");
    EXPECT_EQ(db.lapsOfSession(r.sharedUnderFormerId.id).front().ownerId, "old-u1");
    // The profile was stored under the former id and keeps it. The repair covers sessions and
    // laps, not shift profiles.
    EXPECT_EQ(db.shiftProfile(r.profile.id)->ownerId, "old-u1");

    // The game repair of the same start.
    EXPECT_EQ(db.session(r.mine.id)->storedGameId(), "forzaMotorsport");
    // The lap was stored as F1 25 inside an lmu session. The session's game wins over the lap's.
    EXPECT_EQ(db.lap(r.formerLap.id)->storedGameId(), "lmu");
    EXPECT_NE(std::find(harness_.lines.begin(), harness_.lines.end(),
                        "[Migration] Migrating ownerId from old-u1 to u1"),
              harness_.lines.end());
}

// The repair called directly, in the order of its conditions: no user, no former id, then both
// given, then both given again. The calls with nothing to do come first so that the empty log can
// be checked before a run that changes records.
TEST(OwnerRepair, WithoutASignedInUserOrAnythingToClaimNothingIsWritten) {
    test_support::TempFolder dir;
    store::Database db(dir / "halvex.sqlite", test_support::failOnReportShared());
    const auto session = storeSession(db, makeSession("old-u1", kDay), 1);
    std::vector<std::string> lines;
    const telemetry::DebugLog log = [&](std::string_view line) { lines.emplace_back(line); };

    EXPECT_EQ(repairOwnerIds(db, "", "old-u1", log), OwnerRepairResult{});
    EXPECT_EQ(repairOwnerIds(db, "u1", std::nullopt, log), OwnerRepairResult{}); // no former id: only ""
    EXPECT_EQ(db.session(session.id)->ownerId, "old-u1");
    EXPECT_TRUE(lines.empty());
    // One session and its one lap change owner, hence the two ones.
    EXPECT_EQ(repairOwnerIds(db, "u1", "old-u1", log), (OwnerRepairResult{1, 1}));
    EXPECT_EQ(repairOwnerIds(db, "u1", "old-u1", log), OwnerRepairResult{}); // once done, nothing left
}

// Fixture for the car repair without the services. The order of the members matters: the database
// path is built from the folder, so the folder is declared first, and since members are destroyed
// in reverse the database is closed before the folder goes. The settings are opened in the
// constructor's body, when the folder already exists.
class PmrRepair : public ::testing::Test {
protected:
    PmrRepair() {
        settings_ = model::Box::open(dir_ / "settings", "SharedPreferences",
                                     std::make_shared<test_support::RecordingCrashReporter>());
    }

    // Stores a session of u1 whose car is known by name alone. The name goes into
    // carPerformanceIndex, where the repair looks for it, and the ordinal defaults to 0, the value
    // that marks a session as needing the repair.
    FMSession addPmr(std::string name, std::string carClass = "", std::int64_t ordinal = 0,
                     GameId game = GameId::projectMotorRacing) {
        auto s = makeSession("u1", kDay, game, 2, ordinal);
        s.carPerformanceIndex = std::move(name);
        s.carClass = std::move(carClass);
        db_.write([&](store::Writer& w) { w.put(s); });
        return s;
    }
    std::vector<std::string> lines_;
    test_support::TempFolder dir_;
    store::Database db_{dir_ / "halvex.sqlite", test_support::failOnReportShared()};
    std::shared_ptr<model::Box> settings_;
    telemetry::DebugLog log_ = [this](std::string_view line) { lines_.emplace_back(line); };
};

TEST_F(PmrRepair, ResolvesShortAndFullNamesOnceAndCountsTheRest) {
    struct Case {
        const char* name;
        const char* storedClass;
        std::int64_t ordinal; // expected after the repair
        const char* carClass;
    };
    // The third row is the odd one: its name resolves to the car whose real ordinal is 0, so the
    // number cannot change and the session counts as neither fixed nor unresolved.
    const Case cases[] = {
        {"  ARX-06  ", "", 5, "LMDh"},      // short name, blanks around it
        {"porsche 963", "", 2, "LMDh"},     // full name in other letter case
        {"SC63 LMDH", "", 0, "LMDh"},       // car 0: the ordinal stays, the class comes
        {"963", "Hypercar", 2, "Hypercar"}, // a class already stored stays
        {"Nothing Like It", "", 0, ""},     // unresolved
        {"", "", 0, ""},                    // unresolved
    };
    std::vector<FMSession> sessions;
    for (const auto& c : cases) {
        sessions.push_back(addPmr(c.name, c.storedClass));
    }
    const auto forza = addPmr("963", "", 0, GameId::forzaMotorsport); // other games are not looked at

    const auto result = repairPmrZeroCarOrdinals(db_, *settings_, log_);
    ASSERT_TRUE(result);
    // Scanned, fixed, unresolved. Six sessions of the game have ordinal 0; ARX-06 and the two
    // spellings of the 963 get a number, which makes three; the unknown and the empty name make
    // two; SC63 is in the first count alone.
    EXPECT_EQ(*result, (PmrRepairResult{6, 3, 2}));
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        const auto stored = db_.session(sessions[i].id);
        EXPECT_EQ(stored->carOrdinal, cases[i].ordinal) << cases[i].name;
        EXPECT_EQ(stored->carClass, cases[i].carClass) << cases[i].name;
    }
    EXPECT_EQ(db_.session(forza.id)->carOrdinal, 0);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_EQ(lines_.front(),
              "[PMR Migration] zero carOrdinal migration done. scanned=6 fixed=3 unresolved=2");
    EXPECT_EQ(settings_->getBool(kPmrCarRepairKey), true);

    // Sessions stored later are left as they are.
    const auto later = addPmr("963");
    // The key set by the first run makes this call return without a result, although a session
    // that could be resolved is now in the database.
    EXPECT_FALSE(repairPmrZeroCarOrdinals(db_, *settings_, log_));
    EXPECT_EQ(db_.session(later.id)->carOrdinal, 0);
}

TEST_F(PmrRepair, AFailedWriteLeavesTheKeyUnsetSoTheRepairRunsAgain) {
    const auto session = addPmr("963");
    // The trigger is added after the session is stored and refuses updates, not inserts. The
    // repair can therefore read the session but fails when it writes the new ordinal.
    db_.connection().exec("CREATE TRIGGER refuse BEFORE UPDATE ON FMSession BEGIN SELECT RAISE(ABORT, 'disk "
                          "full'); END");
    EXPECT_THROW(repairPmrZeroCarOrdinals(db_, *settings_, log_), std::exception);
    // The key has to be stored after the records. Were it stored first, a failed write would end
    // the repair for good, with the ordinals still 0.
    EXPECT_FALSE(settings_->getBool(kPmrCarRepairKey));
    EXPECT_TRUE(lines_.empty());

    db_.connection().exec("DROP TRIGGER refuse");
    // With the trigger gone the same call runs through, which shows that the failed attempt left
    // nothing behind that blocks it.
    EXPECT_TRUE(repairPmrZeroCarOrdinals(db_, *settings_, log_));
    EXPECT_EQ(db_.session(session.id)->carOrdinal, 2);
}

TEST_F(StoreStartupTest, AFailedRepairIsReportedAndTheOpenGoesOn) {
    prepareDatabase([&](store::Database& db) {
        auto s = makeSession("u1", kDay, GameId::projectMotorRacing, 2, 0);
        s.carPerformanceIndex = "963";
        db.write([&](store::Writer& w) { w.put(s); });
        // Limited to updates of carOrdinal, so that it hits the car repair. A trigger is part of
        // the database file and is still in force when the services open it.
        db.connection().exec("CREATE TRIGGER refuse BEFORE UPDATE OF carOrdinal ON FMSession BEGIN SELECT "
                             "RAISE(ABORT, 'disk full'); END");
    });
    auto& services = harness_.start();
    // A repair that throws costs one reported exception. The database stays usable, and the key
    // stays unset so that a later start can try again.
    EXPECT_TRUE(services.handle().canUseNow());
    EXPECT_EQ(harness_.reporter->exceptions().size(), 1u);
    EXPECT_FALSE(harness_.settings->getBool(kPmrCarRepairKey));
}

TEST_F(StoreStartupTest, AFileThatCannotOpenFailsTheReadyGateAndEveryWaiterHearsIt) {
    fs::create_directories(harness_.databasePath().parent_path());
    // SQLite recognises its files by a fixed header, and this text does not begin with it. The
    // temporary stream is closed at the end of the statement, so the text is on disk before the
    // start.
    std::ofstream(harness_.databasePath()) << "this is not a database, it is a text file of some length";
    std::exception_ptr early;
    bool earlyDone = false;
    // Registered before the start, so the callback has to be kept until the open has finished. The
    // flag tells a callback that has not run from one that ran with a null exception.
    harness_.services().waitForDbInitialization([&](std::exception_ptr e) {
        earlyDone = true;
        early = e;
    });
    EXPECT_FALSE(earlyDone);

    auto& services = harness_.start();
    EXPECT_TRUE(earlyDone);
    ASSERT_TRUE(early);
    EXPECT_FALSE(services.handle().initialized());
    EXPECT_EQ(services.handle().ready().state(), ReadyGate::State::failed);
    EXPECT_EQ(harness_.backups.lowStorageChecks, 1);
    EXPECT_EQ(harness_.reporter->exceptions().size(), 1u);
    std::exception_ptr late;
    services.waitForDbInitialization([&](std::exception_ptr e) { late = e; });
    // Someone who asks after the failure is answered at once. Comparing the pointers shows that
    // both waiters get the same exception object and not a second attempt's error.
    EXPECT_EQ(late, early);

    // A query then reports the open's error and answers empty.
    EXPECT_TRUE(services.queries().sessionsWindow("", 40).empty());
    EXPECT_EQ(harness_.reporter->exceptions().size(), 2u);

    // After the close nobody waits any more.
    services.close();
    // Filled with the earlier error on purpose: the check below passes only if the callback runs
    // and overwrites it with null.
    std::exception_ptr afterClose = early;
    services.waitForDbInitialization([&](std::exception_ptr e) { afterClose = e; });
    EXPECT_FALSE(afterClose);
}

// A full backup of the current schema holding one session of `owner` with
// two laps and a shift profile, written through the store like a real one.
fs::path writeBackup(const fs::path& path, const std::string& owner, const std::string& name) {
    fs::create_directories(path.parent_path());
    {
        // The records go into a work file first. The inner block closes it before the removals
        // below, since some systems refuse to delete an open file.
        store::Database db(path.string() + ".work", test_support::failOnReportShared());
        auto session = makeSession(owner, kDay);
        session.name = name;
        storeSession(db, session, 2);
        db.write(
            [&](store::Writer& w) { w.put(model::ShiftProfile(ObjectId::generate(), owner, kDay, name)); });
        // VACUUM INTO writes the whole content, including what still sits in the write-ahead log,
        // to one new file with no companions. SQLite requires that the target does not exist yet
        // or is empty.
        db.connection().exec("VACUUM INTO '" + path.string() + "'");
    }
    fs::remove(path.string() + ".work");
    fs::remove(path.string() + ".work-wal");
    fs::remove(path.string() + ".work-shm");
    return path;
}

// Stamps the entry with the present moment, not with the date in the file name. The tests
// therefore put the entries in the order they want them tried.
model::Backup backupAt(const fs::path& path) {
    return model::Backup::forFile(path.string(), std::chrono::system_clock::now(), 1);
}

TEST_F(StoreStartupTest, AnEmptyDatabaseTakesInTheNewestUsableBackupAndOnlyAdds) {
    const auto folder = harness_.backupFolder();
    const auto newest = writeBackup(folder / "Halvex_Backup_20240610_120000.hxb", "old-u1", "Newest");
    const auto older = writeBackup(folder / "Halvex_Backup_20240601_120000.hxb", "old-u1", "Older");
    // Newer still, but not full backups: a transfer file of one session, a
    // truncated copy and a file of another schema version.
    const auto transfer = folder / "lap_transfer.hxb";
    {
        // Holds sessions and laps but no table for the other record types, which is what makes it
        // a partial file.
        store::Database db(transfer, test_support::failOnReportShared(),
                           {.recordTypes = {store::RecordType::session, store::RecordType::lap}});
        storeSession(db, makeSession("u9", kDay), 1);
        // Moves everything from the write-ahead log into the main file, so that deleting the two
        // companions below loses no records.
        db.connection().exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    fs::remove(transfer.string() + "-wal");
    fs::remove(transfer.string() + "-shm");
    const auto truncated = folder / "Halvex_Backup_truncated.hxb";
    {
        const auto bytes = [&] {
            std::ifstream in(newest, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        // Keeps the first half of the bytes. The header at the front is intact, so the damage
        // cannot be found by looking at the start of the file.
        std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    const auto otherVersion = writeBackup(folder / "Halvex_Backup_v15.hxb", "old-u1", "Future");
    {
        SQLite::Database db(otherVersion.string(), SQLite::OPEN_READWRITE);
        // One above the current version 14. The content is otherwise that of a usable backup, so
        // the version number alone has to rule it out.
        db.exec("PRAGMA user_version = 15");
    }
    model::ShiftProfile kept(ObjectId::generate(), "u1", kDay, "Kept");
    // A database with a shift profile but no sessions still counts as empty for the restore.
    prepareDatabase([&](store::Database& db) { db.write([&](store::Writer& w) { w.put(kept); }); });
    // The three unusable files stand before the usable ones, so a restore that stopped at the
    // first refusal would bring back nothing. Newest comes before Older, and a single restored
    // session shows that the search ends with the first usable file.
    harness_.backups.backups = {backupAt(transfer), backupAt(truncated), backupAt(otherVersion),
                                backupAt(newest), backupAt(older)};

    harness_.start();
    auto& db = harness_.db();
    const auto sessions = db.sessionsByDate();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions.front().name, "Newest");
    EXPECT_EQ(db.lapsOfSession(sessions.front().id).size(), 2u);
    // The owner repair ran on the restored records.
    EXPECT_EQ(sessions.front().ownerId, "u1");
    EXPECT_EQ(db.lapsOfSession(sessions.front().id).front().ownerId, "u1");
    // What the database held is still there, next to the backup's profile.
    EXPECT_TRUE(db.shiftProfile(kept.id));
    EXPECT_EQ(db.shiftProfiles().size(), 2u);
    // The copy of the database from before the restore.
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(harness_.databasePath().parent_path())) {
        if (entry.path().filename().string().find(".before-restore-") != std::string::npos) {
            copies.push_back(entry.path());
        }
    }
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(dumpDatabase(copies.front()).size(), 1u); // the one shift profile
    EXPECT_TRUE(harness_.reporter->messages().empty());
    EXPECT_TRUE(harness_.reporter->exceptions().empty());
}

TEST(BackupCheck, RefusesWhatIsNotAFullBackupOfThisVersion) {
    test_support::TempFolder dir;
    const auto good = writeBackup(dir / "good.hxb", "u1", "Good");
    // The unchanged backup passes first. The refusals further down can then be put down to the one
    // thing altered in each file.
    EXPECT_TRUE(verifyBackup(good, test_support::failOnReportShared()).usable);
    EXPECT_FALSE(verifyBackup(dir / "missing.hxb", test_support::failOnReportShared()).usable);

    const auto withView = writeBackup(dir / "view.hxb", "u1", "View");
    // The connection is a temporary and closes at the end of the statement, so the view is in the
    // file before the check reads it.
    SQLite::Database(withView.string(), SQLite::OPEN_READWRITE)
        .exec("CREATE VIEW everything AS SELECT * FROM FMSession");
    EXPECT_FALSE(verifyBackup(withView, test_support::failOnReportShared()).usable);

    const auto withTrigger = writeBackup(dir / "trigger.hxb", "u1", "Trigger");
    // A backup that brought this trigger along would delete laps whenever a session is inserted,
    // so a file containing one is refused even though its records are in order.
    SQLite::Database(withTrigger.string(), SQLite::OPEN_READWRITE)
        .exec("CREATE TRIGGER wipe AFTER INSERT ON FMSession BEGIN DELETE FROM FMLap; END");
    EXPECT_FALSE(verifyBackup(withTrigger, test_support::failOnReportShared()).usable);

    const auto noise = dir / "noise.hxb";
    std::ofstream(noise) << std::string(4096, 'x');
    EXPECT_FALSE(verifyBackup(noise, test_support::failOnReportShared()).usable);
}

TEST_F(StoreStartupTest, NoUsableBackupLeavesTheDatabaseEmptyAndSaysSo) {
    const auto transfer = harness_.backupFolder() / "broken.hxb";
    fs::create_directories(transfer.parent_path());
    std::ofstream(transfer) << std::string(8192, 'z');
    harness_.backups.backups = {backupAt(transfer)};

    auto& services = harness_.start();
    EXPECT_TRUE(services.handle().canUseNow());
    EXPECT_EQ(harness_.db().sessionCount(), 0u);
    // Finding no usable backup is reported as a message, and the start goes on with an empty,
    // usable database.
    ASSERT_EQ(harness_.reporter->messages().size(), 1u);
    EXPECT_EQ(harness_.reporter->messages().front().message, "No se pudo restaurar el backup más reciente");
}

TEST_F(StoreStartupTest, ADatabaseWithSessionsIsNeverRestoredOver) {
    const auto backup =
        writeBackup(harness_.backupFolder() / "Halvex_Backup_20240610_120000.hxb", "u1", "Backup");
    // Already owned by u1 and with its game set, so the repairs have no reason to touch it either.
    // That is what allows the exact comparison at the end.
    FMSession mine = makeSession("u1", kDay);
    prepareDatabase([&](store::Database& db) { mine = storeSession(db, mine, 1); });
    harness_.backups.backups = {backupAt(backup)};
    const auto before = dumpDatabase(harness_.databasePath());

    harness_.start();
    EXPECT_EQ(harness_.db().sessionCount(), 1u);
    EXPECT_TRUE(harness_.db().session(mine.id));
    // Nothing was copied or repaired: the rows are as they were.
    harness_.services().close();
    EXPECT_EQ(dumpDatabase(harness_.databasePath()), before);
}

// Fixture for the clean-up of old files. The folders are built from the temporary folder and so
// are declared after it. The time is taken once and used both for dating the files and for the
// clean-up, which makes an age of exactly twelve hours possible.
class StaleBackupCleanup : public ::testing::Test {
protected:
    void makeFile(const fs::path& path, std::chrono::hours age) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
        // Set after the content, because writing would move the time to the present. The file
        // clock may count from another start than the system clock, hence the conversion.
        fs::last_write_time(path, std::chrono::file_clock::from_sys(now_ - age));
    }

    test_support::TempFolder dir_;
    store::SystemFileOps files_;
    store::FixedFolders folders_ = [this] {
        store::FixedFolders folders;
        folders.documentsFolder = dir_.path();
        return folders;
    }();
    std::chrono::system_clock::time_point now_ = std::chrono::system_clock::now();
};

TEST_F(StaleBackupCleanup, DeletesOnlyTheProgramsLeftOversOnceTwelveHoursOld) {
    const fs::path backups = dir_.path() / "Halvex Backups";
    struct Case {
        fs::path path;
        std::chrono::hours age;
        bool deleted;
    };
    // Three rules meet in these rows. Twelve hours exactly is old enough, eleven is not. Inside
    // the backup folder subfolders are searched, while temp_restore files count directly in the
    // documents folder alone. The finished auto backup and a foreign .tmp file stay at any age.
    const Case cases[] = {
        {backups / "sub" / "Halvex_Backup_1.hxb.pending_delete.1718000000000", 11h, false},
        {backups / "sub" / "Halvex_Backup_2.hxb.pending_delete.1718000000000", 12h, true},
        {backups / "Halvex_Auto_Backup.hxb.tmp", 13h, true},
        {backups / "Halvex_Auto_Backup.hxb", 100h, false},
        {dir_.path() / "temp_restore_1718000000000.hxb", 12h, true},
        {dir_.path() / "temp_restore_1718000000001.hxb", 11h, false},
        {dir_.path() / "nested" / "temp_restore_1718000000000.hxb", 100h, false},
        {dir_.path() / "letter.tmp", 100h, false},
    };
    for (const auto& c : cases) {
        makeFile(c.path, c.age);
    }
    const auto deleted = cleanStaleBackupArtifacts(files_, folders_, now_);
    for (const auto& c : cases) {
        EXPECT_EQ(!fs::exists(c.path), c.deleted) << c.path;
    }
    // The returned list has to match the three rows marked as deleted.
    EXPECT_EQ(deleted.size(), 3u);
}

} // namespace
} // namespace halvex::library
