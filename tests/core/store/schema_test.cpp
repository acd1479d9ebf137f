/*
 * Checks what opening a Database does to the SQLite file it is given: a new file gets its tables,
 * an older one is upgraded with its rows kept, and one that cannot be opened is refused without a
 * byte changed. The older and refused files are written with plain SQLiteCpp calls, so their
 * contents do not depend on the code being tested. Each case writes its file first, then opens it
 * through Database and compares the result with literal ids, names and counts. Other cases cover
 * the repair of game ids after an upgrade and handles opened for only some record types.
 */
#include "store/database.h"
#include "store/game_id_repair.h"
#include "store/schema.h"
#include "store/store_error.h"
#include "support/failing_crash_reporter.h"
#include "support/temp_folder.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <set>
#include <string>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

namespace halvex::store {
namespace {

using model::ObjectId;

// Names containing "fts" are left out, which hides the name index and the helper tables SQLite
// keeps for it, so callers compare only the record tables. The set makes the comparison
// independent of creation order.
std::set<std::string> tablesOf(SQLite::Database& db) {
    std::set<std::string> names;
    SQLite::Statement query(db,
                            "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE '%fts%'");
    while (query.executeStep()) {
        names.insert(query.getColumn(0).getString());
    }
    return names;
}

// Reads the first column of the first row. execAndGet throws when a query gives no row, but a
// count(*) query gives one even over an empty table.
int count(SQLite::Database& db, const std::string& sql) {
    return db.execAndGet(sql).getInt();
}

// Binary mode keeps line-ending translation from altering the bytes compared. A file that cannot
// be opened reads as an empty string.
std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// On failure file_size returns the largest uintmax_t value, which would pass the first check
// alone. The second check turns a missing file into "no data". It has to come second, because
// error is only set once file_size has run.
bool hasDataIn(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::file_size(path, error) > 0 && !error;
}

// Ids of the older file, fixed so the tests can name them.
const ObjectId kSessionEmptyGame = *ObjectId::fromHex("600000000000000000000001");
const ObjectId kSessionNullGame = *ObjectId::fromHex("600000000000000000000002");
const ObjectId kSessionF1 = *ObjectId::fromHex("600000000000000000000003");
const ObjectId kLapOfF1EmptyGame = *ObjectId::fromHex("610000000000000000000001");
const ObjectId kLapOfF1Lmu = *ObjectId::fromHex("610000000000000000000002");
const ObjectId kLapOfEmptyGameF1 = *ObjectId::fromHex("610000000000000000000003");
const ObjectId kLapUnlinkedEmpty = *ObjectId::fromHex("610000000000000000000004");
const ObjectId kLapOfMissingSession = *ObjectId::fromHex("610000000000000000000005");
// No session row is written under this id; only a lap's own link names it.
const ObjectId kMissingSession = *ObjectId::fromHex("6fffffffffffffffffffffff");
const ObjectId kProfile = *ObjectId::fromHex("620000000000000000000001");

// Ids are stored as raw bytes, not as hex text, so they are bound as a blob: the 24 hex digits of
// an id above make 12 bytes.
void bindId(SQLite::Statement& statement, int index, const ObjectId& id) {
    statement.bind(index, id.bytes().data(), static_cast<int>(id.bytes().size()));
}

// A file of schema version 13: tables without some of today's columns, no
// UDP targets, empty and null game names, and (optionally) no link table, in
// which case the lists come back from the laps' own links.
void writeVersion13File(const std::filesystem::path& path, bool withLinkTable) {
    SQLite::Database db(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(
        "CREATE TABLE FMSession (_id BLOB PRIMARY KEY, owner_id TEXT, name TEXT, trackOrdinal INTEGER, "
        "date INTEGER, last_modified INTEGER, carOrdinal INTEGER, carClass TEXT, carPerformanceIndex TEXT, "
        "carDriveTrainType TEXT, startPosition INTEGER, finishedPosition INTEGER, bestSectors BLOB, "
        "shared INTEGER, game_id TEXT, sessionType TEXT)");
    db.exec("CREATE TABLE FMLap (_id BLOB PRIMARY KEY, owner_id TEXT, last_modified INTEGER, data BLOB, "
            "session BLOB, lapTime REAL, sectors BLOB, lapNumber INTEGER, game_id TEXT)");
    db.exec(
        "CREATE TABLE ShiftProfile (_id BLOB PRIMARY KEY, owner_id TEXT, last_modified INTEGER, name TEXT, "
        "maxRPM REAL, optimalShift REAL)");

    SQLite::Statement session(
        db, "INSERT INTO FMSession (_id, owner_id, name, trackOrdinal, date, last_modified, "
            "carOrdinal, carClass, carPerformanceIndex, carDriveTrainType, startPosition, "
            "finishedPosition, bestSectors, shared, game_id, sessionType) VALUES (?, 'user-1', "
            "?, 7, ?, 1718000000000, 42, 'A', '800', 'AWD', 3, 1, x'', 0, ?, NULL)");
    // One prepared statement serves all the rows, so each call must reset it after exec before it
    // can be bound and run again.
    const auto addSession = [&](const ObjectId& id, const char* name, std::int64_t date, const char* game) {
        bindId(session, 1, id);
        session.bind(2, name);
        session.bind(3, date);
        // The one-argument bind sets NULL. It is needed because reset keeps earlier bindings:
        // without it the second session would inherit the empty game name of the first, and the
        // NULL case would go untested.
        game ? session.bind(4, game) : session.bind(4);
        session.exec();
        session.reset();
    };
    addSession(kSessionEmptyGame, "Maple Valley", 1718000000000, "");
    addSession(kSessionNullGame, "Suzuka Circuit", 1718100000000, nullptr);
    addSession(kSessionF1, "Monza Grand Prix", 1718200000000, "f125");

    SQLite::Statement lap(
        db, "INSERT INTO FMLap (_id, owner_id, last_modified, data, session, lapTime, sectors, "
            "lapNumber, game_id) VALUES (?, 'user-1', 1718000000000, x'0200000041420000000001000000"
            "43', ?, 81.5, x'', ?, ?)");
    // A null owner stores a NULL session link. The game must not be null here, as it is bound
    // without the check addSession makes; unlike the sessions, the laps cover only empty and
    // filled game names.
    const auto addLap = [&](const ObjectId& id, const ObjectId* owner, std::int64_t number,
                            const char* game) {
        bindId(lap, 1, id);
        owner ? bindId(lap, 2, *owner) : lap.bind(2);
        lap.bind(3, number);
        lap.bind(4, game);
        lap.exec();
        lap.reset();
    };
    // The two laps of this session are numbered 2 and 1, against the order in which the link table
    // lists them. That lets the upgrade test tell a kept list from a rebuilt one.
    addLap(kLapOfF1EmptyGame, &kSessionF1, 2, "");
    addLap(kLapOfF1Lmu, &kSessionF1, 1, "lmu");
    addLap(kLapOfEmptyGameF1, &kSessionEmptyGame, 1, "f125");
    addLap(kLapUnlinkedEmpty, nullptr, 0, "");
    // Its own link names a session that does not exist, yet the link table below puts it in the
    // list of kSessionEmptyGame. The two sources therefore disagree on purpose.
    addLap(kLapOfMissingSession, &kMissingSession, 1, "f125");

    if (withLinkTable) {
        db.exec("CREATE TABLE FMSession_laps (session_id BLOB, position INTEGER, lap_id BLOB, "
                "PRIMARY KEY (session_id, position))");
        SQLite::Statement link(db, "INSERT INTO FMSession_laps VALUES (?, ?, ?)");
        const auto addLink = [&](const ObjectId& owner, int position, const ObjectId& lapId) {
            bindId(link, 1, owner);
            link.bind(2, position);
            bindId(link, 3, lapId);
            link.exec();
            link.reset();
        };
        // Stored order, which is not lap-number order, and one dangling entry.
        addLink(kSessionF1, 0, kLapOfF1EmptyGame);
        addLink(kSessionF1, 1, kLapOfF1Lmu);
        addLink(kSessionEmptyGame, 0, kLapOfEmptyGameF1);
        addLink(kSessionEmptyGame, 1, kLapOfMissingSession);
        addLink(kSessionF1, 2, *ObjectId::fromHex("61ffffffffffffffffffffff"));
    }

    SQLite::Statement profile(
        db, "INSERT INTO ShiftProfile VALUES (?, 'user-1', 1718000000000, 'GT3', 8000.0, 0.9)");
    bindId(profile, 1, kProfile);
    profile.exec();
    // Without this the version would stay at SQLite's default of 0, and the file would not pass
    // for one of version 13.
    db.exec("PRAGMA user_version = 13");
}

// googletest builds a new fixture for each test, so every test has its own dir_. The Database
// handles are locals of the test bodies and close before dir_ is destroyed.
class SchemaTest : public ::testing::Test {
protected:
    std::filesystem::path path() const { return dir_ / "halvex.sqlite"; }
    test_support::TempFolder dir_;
};

TEST_F(SchemaTest, NewFileHasVersion14AndEveryTable) {
    Database db(path(), test_support::failOnReportShared());
    EXPECT_EQ(db.schemaVersion(), kSchemaVersion);
    // The literal pins the version, so raising kSchemaVersion fails here until the expectations in
    // this file are looked at again. Several tests below repeat the 14.
    EXPECT_EQ(kSchemaVersion, 14);
    EXPECT_EQ(tablesOf(db.connection()),
              (std::set<std::string>{"FMLap", "FMSession", "FMSession_laps", "ShiftProfile", "UdpTarget"}));
    EXPECT_EQ(count(db.connection(), "SELECT count(*) FROM sqlite_schema WHERE name = 'FMSession_name_fts'"),
              1);
}

TEST_F(SchemaTest, ACurrentFileWithoutThePartNameIndexGetsItFilledFromItsSessions) {
    ObjectId id;
    {
        Database db(path(), test_support::failOnReportShared());
        auto session =
            model::FMSession(ObjectId::generate(), "u1", model::Timestamp{}, model::Timestamp{}, "race");
        session.name = "Autodromo di Monza";
        id = session.id;
        db.write([&](Writer& w) { w.put(session); });
        // As a file written before the index existed.
        for (const char* event : {"_insert", "_delete", "_update"}) {
            // Each trigger is named after the index plus a suffix, so renaming either in the
            // schema breaks this setup. The inner scope then closes the handle, and the next open
            // starts from a file with neither triggers nor index.
            db.connection().exec(std::string("DROP TRIGGER \"") + std::string(kSessionNameTrigramIndex) +
                                 event + "\"");
        }
        db.connection().exec("DROP TABLE \"" + std::string(kSessionNameTrigramIndex) + "\"");
    }
    Database db(path(), test_support::failOnReportShared());
    // The inner double quotes make the term a phrase. A trigram index splits it into DRO, ROM and
    // OMO, which all occur in sequence inside "Autodromo", so the match proves both the search
    // within a word and the disregard of case.
    SQLite::Statement match(db.connection(), "SELECT rowid FROM \"" + std::string(kSessionNameTrigramIndex) +
                                                 "\" WHERE \"" + std::string(kSessionNameTrigramIndex) +
                                                 "\" MATCH '\"DROMO\"'");
    ASSERT_TRUE(match.executeStep());
    // A second row would mean the session had been indexed twice.
    EXPECT_FALSE(match.executeStep());
    // The file already carried the current version when reopened, so the index has to be restored
    // by a check of its own and not by a version step.
    EXPECT_EQ(db.schemaVersion(), kSchemaVersion);
    EXPECT_TRUE(db.session(id));
}

// The parameter says whether the version 13 file has its link table. Both kinds must end up with
// the same rows and differ only in the lap lists.
class SchemaUpgrade : public SchemaTest, public ::testing::WithParamInterface<bool> {};

// The file is opened once, and that open does the whole upgrade. Rows are counted first, so a lost
// row shows up before the field checks.
TEST_P(SchemaUpgrade, AnOlderFileOpensWithEveryRowKept) {
    const bool withLinkTable = GetParam();
    writeVersion13File(path(), withLinkTable);

    Database db(path(), test_support::failOnReportShared());
    EXPECT_EQ(db.schemaVersion(), 14);
    SQLite::Database& c = db.connection();
    EXPECT_EQ(count(c, "SELECT count(*) FROM FMSession"), 3);
    EXPECT_EQ(count(c, "SELECT count(*) FROM FMLap"), 5);
    EXPECT_EQ(db.shiftProfiles().size(), 1u);
    EXPECT_TRUE(db.udpTargets().empty());

    const auto monza = db.session(kSessionF1);
    ASSERT_TRUE(monza);
    EXPECT_EQ(monza->name, "Monza Grand Prix");
    EXPECT_EQ(monza->trackOrdinal, 7);
    EXPECT_EQ(monza->carPerformanceIndex, "800");
    EXPECT_EQ(monza->finishedPosition, 1);
    EXPECT_FALSE(monza->merged); // columns the old table lacked take their defaults
    EXPECT_EQ(monza->notes, "");
    // The list: its stored order, or lap-number order when the file had none;
    // entries naming missing laps are gone.
    const std::vector<ObjectId> expected = withLinkTable
                                               ? std::vector<ObjectId>{kLapOfF1EmptyGame, kLapOfF1Lmu}
                                               : std::vector<ObjectId>{kLapOfF1Lmu, kLapOfF1EmptyGame};
    EXPECT_EQ(monza->laps, expected);
    // A list may name a lap whose own link points elsewhere: the two sides are
    // not kept in step.
    const std::vector<ObjectId> expectedOfEmptyGame =
        withLinkTable ? std::vector<ObjectId>{kLapOfEmptyGameF1, kLapOfMissingSession}
                      : std::vector<ObjectId>{kLapOfEmptyGameF1};
    // The link table lists two laps here. A rebuild finds only the lap whose own link names this
    // session, since the other one points to kMissingSession.
    EXPECT_EQ(db.session(kSessionEmptyGame)->laps, expectedOfEmptyGame);

    const auto lap = db.lap(kLapOfF1Lmu);
    ASSERT_TRUE(lap);
    // The middle packet is empty and must survive as an entry of its own; dropping it would shift
    // the packets after it.
    EXPECT_EQ(lap->data, (model::PacketList{{0x41, 0x42}, {}, {0x43}}));
    EXPECT_DOUBLE_EQ(lap->lapTime, 81.5);
    EXPECT_EQ(lap->maxSpeed, 0.0);
    EXPECT_FALSE(lap->storedLapType());
    ASSERT_TRUE(lap->session);
    EXPECT_EQ(lap->session->id, kSessionF1);
    EXPECT_FALSE(db.lap(kLapOfMissingSession)->session); // its session was never in the file

    const auto profile = db.shiftProfile(kProfile);
    ASSERT_TRUE(profile);
    // The stored row has maxRPM 8000 and optimalShift 0.9, and 8000 × 0.9 = 7200. The old table
    // has no per-gear values, so gear 3 falls back on that product.
    EXPECT_DOUBLE_EQ(profile->upshiftRpm(3), 7200.0);

    // The name index covers the old rows too.
    EXPECT_EQ(db.sessionsNamed("suzuka"), std::vector<ObjectId>{kSessionNullGame});
    // And the tables have today's constraints.
    EXPECT_THROW(
        c.exec("INSERT INTO FMSession (_id, owner_id, date, last_modified) VALUES (x'01', 'u', 0, 0)"),
        SQLite::Exception);
}

TEST_P(SchemaUpgrade, AfterTheRepairNoSessionOrLapHasAnEmptyGameAndLapsFollowTheirSession) {
    writeVersion13File(path(), GetParam());
    Database db(path(), test_support::failOnReportShared());
    // Declared before the subscription, so it outlives the callback that refers to it. Each
    // notification replaces the previous set, so only the last one is left to inspect.
    ChangeSet heard;
    const auto subscription = db.observe([&](const ChangeSet& changes) { heard = changes; });

    // Observation starts after the open, which keeps changes made by the upgrade out of the set
    // that is heard.
    const auto result = normalizeLegacyGameIds(db);

    SQLite::Database& c = db.connection();
    EXPECT_EQ(count(c, "SELECT count(*) FROM FMSession WHERE game_id IS NULL OR game_id = ''"), 0);
    EXPECT_EQ(count(c, "SELECT count(*) FROM FMLap WHERE game_id IS NULL OR game_id = ''"), 0);
    EXPECT_EQ(db.session(kSessionEmptyGame)->storedGameId(), "forzaMotorsport");
    EXPECT_EQ(db.session(kSessionNullGame)->storedGameId(), "forzaMotorsport");
    EXPECT_EQ(db.lap(kLapOfF1EmptyGame)->storedGameId(), "f125");
    EXPECT_EQ(db.lap(kLapOfF1Lmu)->storedGameId(), "f125");
    // The lap had a game of its own, "f125", but takes the one its session received in the same
    // repair. The session's game therefore has to be settled before its laps are compared with it.
    EXPECT_EQ(db.lap(kLapOfEmptyGameF1)->storedGameId(), "forzaMotorsport");
    EXPECT_EQ(db.lap(kLapUnlinkedEmpty)->storedGameId(), "forzaMotorsport");
    EXPECT_EQ(db.lap(kLapOfMissingSession)->storedGameId(), "f125"); // unlinked now, its own game stays

    // The upgrade has already given the NULL game its default; the empty one
    // was the repair's.
    EXPECT_EQ(result, (GameIdRepairResult{1, 4}));
    // One session and four laps, matching the result above. As heard keeps only the last set, all
    // five changes must have arrived in a single notification.
    EXPECT_EQ(heard.size(), 5u);
    EXPECT_EQ(heard.find(RecordType::lap, kLapOfF1Lmu), ChangeKind::modified);
    EXPECT_FALSE(heard.find(RecordType::session, kSessionF1));

    EXPECT_EQ(normalizeLegacyGameIds(db), (GameIdRepairResult{0, 0})); // nothing left to repair
}

// Bool() runs every case with false and then true, named Rebuilt and Kept after where the lap
// lists come from.
INSTANTIATE_TEST_SUITE_P(LinkTable, SchemaUpgrade, ::testing::Bool(),
                         [](const auto& testCase) { return testCase.param ? "Kept" : "Rebuilt"; });

// A refused file is left byte for byte as it was: no journal mode switched,
// no change counter moved, no companion left with data.
struct RefusedFileCase {
    // Becomes part of the googletest name, so it must be unique in the list and hold only letters
    // and digits.
    std::string name;
    std::function<void(const std::filesystem::path&)> write;
    std::string error; // part of the error's text
    // googletest finds this by argument-dependent lookup and prints the short name. Otherwise it
    // would dump the raw bytes of the struct.
    friend void PrintTo(const RefusedFileCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedFile : public SchemaTest, public ::testing::WithParamInterface<RefusedFileCase> {};

// The bytes are read before the open and again after the exception has unwound, so whatever a
// failed constructor does while cleaning up is compared too.
TEST_P(RefusedFile, IsLeftByteForByteAsItWas) {
    GetParam().write(path());
    const std::string before = readBytes(path());
    try {
        Database db(path(), test_support::failOnReportShared());
        // FAIL records the failure and returns from the test without throwing, so the catch below
        // does not swallow it.
        FAIL() << "opened";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().error), std::string::npos) << e.what();
    }
    // Compared as a whole; a mismatch would print every byte of the file.
    EXPECT_TRUE(readBytes(path()) == before) << "the file changed";
    // A companion file may exist as long as it is empty; hasDataIn treats an absent one the same
    // way.
    EXPECT_FALSE(hasDataIn(path().string() + "-wal"));
    EXPECT_FALSE(hasDataIn(path().string() + "-journal"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFile,
    ::testing::Values(
        RefusedFileCase{"NewerVersion",
                        [](const std::filesystem::path& file) {
                            SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
                            db.exec("CREATE TABLE FMSession (_id BLOB PRIMARY KEY, futureColumn TEXT)");
                            // One above kSchemaVersion, the smallest version that counts as newer.
                            // It has to move when the schema version is raised.
                            db.exec("PRAGMA user_version = 15");
                        },
                        "schema version 15"},
        // No version of this program writes a negative version: it is not
        // an older file to upgrade.
        RefusedFileCase{"NegativeVersion",
                        [](const std::filesystem::path& file) {
                            SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
                            db.exec("CREATE TABLE FMSession (_id BLOB PRIMARY KEY)");
                            db.exec("PRAGMA user_version = -1");
                        },
                        "no version of this program writes"},
        // A page overwritten in the middle of a sound file: the quick check
        // at the open finds it before anything is written.
        RefusedFileCase{"DamagedPages",
                        [](const std::filesystem::path& file) {
                            {
                                // The extra scope closes the database before the damage is done,
                                // so SQLite cannot write the page back over it afterwards.
                                SQLite::Database db(file.string(),
                                                    SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
                                db.exec("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)");
                                db.exec("CREATE INDEX notes_text ON notes (text)");
                                // The rows and their index together must make the file reach well
                                // past the bytes overwritten below; a file too short would merely
                                // grow.
                                for (int i = 0; i < 400; ++i) {
                                    db.exec("INSERT INTO notes (text) VALUES ('note number " +
                                            std::to_string(i) + " with some words to fill the pages')");
                                }
                            }
                            // Opening for both input and output keeps the existing contents,
                            // whereas output alone would truncate the file.
                            std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
                            // With pages of 4096 bytes the write starts at 12388, 100 bytes into
                            // the fourth page, and ends at 14388, before that page ends at 16384.
                            // The first page, with the file header, stays intact, so the file is
                            // still recognised as a database.
                            out.seekp(4096 * 3 + 100);
                            out << std::string(2000, '\xA5');
                        },
                        "damaged"},
        RefusedFileCase{"NotADatabase",
                        [](const std::filesystem::path& file) {
                            // The temporary stream is destroyed at the end of the statement, which
                            // flushes the text to disk before the test reads the file.
                            std::ofstream(file, std::ios::binary)
                                << "{\"notes\": \"not a database, but the user's own file\"}\n";
                        },
                        "not a database"},
        // Two rows under one id cannot both become records.
        RefusedFileCase{"FailedUpgrade",
                        [](const std::filesystem::path& file) {
                            // _id is declared without a key so that both rows can be inserted. The
                            // clash appears only during the upgrade, so this case shows that work
                            // already begun is undone.
                            SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
                            db.exec("CREATE TABLE FMSession (_id BLOB, owner_id TEXT, date INTEGER, "
                                    "last_modified INTEGER)");
                            db.exec("INSERT INTO FMSession VALUES (x'600000000000000000000001', 'a', 0, 0)");
                            db.exec("INSERT INTO FMSession VALUES (x'600000000000000000000001', 'b', 0, 0)");
                            db.exec("PRAGMA user_version = 13");
                        },
                        "UNIQUE"}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(SchemaTest, AHandleForSomeTypesCreatesOnlyThoseAndTheRestComeWithTheFullHandle) {
    {
        Database overlay(path(), test_support::failOnReportShared(),
                         OpenOptions{.recordTypes = {RecordType::shiftProfile}});
        EXPECT_EQ(overlay.schemaVersion(), 14);
        EXPECT_EQ(tablesOf(overlay.connection()), std::set<std::string>{"ShiftProfile"});
    }
    {
        // Asking for laps alone also brings the session and link tables. A second file is used so
        // that the tables made by the overlay handle do not mix with these.
        Database transfer(dir_ / "transfer.hxb", test_support::failOnReportShared(),
                          OpenOptions{.recordTypes = {RecordType::lap}});
        EXPECT_EQ(tablesOf(transfer.connection()),
                  (std::set<std::string>{"FMLap", "FMSession", "FMSession_laps"}));
    }
    // The overlay handle already left this file at version 14, so the missing tables must be
    // created even when the version needs no upgrade.
    Database main(path(), test_support::failOnReportShared());
    EXPECT_EQ(tablesOf(main.connection()),
              (std::set<std::string>{"FMLap", "FMSession", "FMSession_laps", "ShiftProfile", "UdpTarget"}));
}

// Otherwise the overlay's handle would mark the file current and the main
// handle would never upgrade the session tables.
TEST_F(SchemaTest, AHandleForSomeTypesStillUpgradesEveryTableOfAnOlderFile) {
    // Without a link table, the two laps expected at the end can only come from rebuilding the
    // lists out of the laps' own links.
    writeVersion13File(path(), false);
    {
        Database overlay(path(), test_support::failOnReportShared(),
                         OpenOptions{.recordTypes = {RecordType::shiftProfile}});
        EXPECT_EQ(overlay.shiftProfiles().size(), 1u);
    }
    // Opened after the overlay handle has closed, so the upgrade is judged by what that first,
    // narrower open left in the file.
    Database main(path(), test_support::failOnReportShared());
    EXPECT_EQ(main.session(kSessionF1)->laps.size(), 2u);
    EXPECT_EQ(main.sessionsNamed("monza"), std::vector<ObjectId>{kSessionF1});
}

} // namespace
} // namespace halvex::store
