// Transfer files between two installations, each over a tiny database in a
// temporary folder: the file names, the export and import round trip, the
// merge on object id and last-modified time, the messages, and files that
// must not get in (a trigger, a view, another schema, a cut or foreign file,
// another owner's claim on a local id, files and laps beyond the limits).

#include "core/library/transfer_test_support.h"
#include "store/record_merge.h"
#include "store/schema.h"

#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

namespace halvex::library {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using model::FMLap;
using model::FMSession;
using testing::Installation;
using testing::kDay;
using testing::localTime;
using testing::makeLap;
using testing::makeSession;
using testing::storeSession;
using testing::writeTransferFile;

// The final zero is the packet count, so this lap has its id, times and owner but no telemetry.
// The number also spaces the laps out: lap 2 is given the time kDay plus two minutes.
FMLap lapWithoutPackets(const std::string& owner, std::int64_t number) {
    return makeLap(owner, number, kDay + std::chrono::minutes(number), 0);
}

// A session of three laps, the second without packets.
struct Recorded {
    // Holds what storeSession returned, not the value handed to it, so tests can compare it with a
    // later read from a database.
    FMSession session;
    // Tests pick laps by index: 0 and 2 carry packets and 1 does not. A change of this order would
    // turn the export and refusal tests around.
    std::vector<FMLap> laps;
};

// Stores one session with laps of 3, 0 and 4 packets and returns it with its laps. The owner is a
// parameter so that an installation of another user can record the same thing under its own id.
Recorded recordThreeLaps(store::Database& db, const std::string& owner = "u1") {
    Recorded recorded{makeSession(owner, kDay), {}};
    // The colon, slash and spaces are there for the file name: the name becomes Race__Spa___Wet,
    // which the export tests look for at the start of the exported file's name.
    recorded.session.name = "Race: Spa / Wet";
    recorded.session.notes = "wet, then drying";
    recorded.session.bestSectors = {31.0, 40.0, 50.0};
    recorded.laps = {makeLap(owner, 1, kDay + 2min, 3), lapWithoutPackets(owner, 2),
                     makeLap(owner, 3, kDay + 6min, 4)};
    // Set before the laps are stored, so that the round trip test can read the type back through
    // lapType() at the other installation.
    recorded.laps[0].setLapType(model::LapType::outlap);
    recorded.session = storeSession(db, recorded.session, recorded.laps);
    return recorded;
}

// Builds the expected message parameters. The call's parentheses keep the commas of the braced
// list together inside EXPECT_EQ, where the preprocessor would otherwise split the list into
// several macro arguments. The pair type is the map's own element type, so the list converts
// directly.
std::map<std::string, std::string>
params(std::initializer_list<std::pair<const std::string, std::string>> list) {
    return list;
}

// ---- Names ----

TEST(TransferFileNamesTest, UserTextBecomesAFileNameOnEveryPlatform) {
    // Each row pairs a user's text with its expected name. A run of whitespace becomes one
    // underscore, while a forbidden character gets its own: ": " gives two and " / " gives three.
    // Other control characters and trailing dots are dropped, and a text with nothing left becomes
    // "halvex". Leading dots stay.
    struct Case {
        std::string text;
        std::string name;
    };
    // The Windows device names get an underscore in front, in either letter case and also before
    // an extension, while COM0 and CONSOLE pass unchanged. The bell text is joined from pieces
    // because a hex escape takes all hex digits that follow it: "\x07and" would swallow the "a".
    const Case cases[] = {
        {"Race: Spa / Wet", "Race__Spa___Wet"},
        {"a\\b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h"},
        {"tab\there  and\nthere", "tab_here_and_there"},
        {std::string("bell\x07") + "and\x1f" + "unit", "bellandunit"},
        {"", "halvex"},
        {"\x01\x02", "halvex"},
        {"...", "halvex"},
        {"Monza...", "Monza"},
        {"../../etc", ".._.._etc"},
        {"CON", "_CON"},
        {"con.backup", "_con.backup"},
        {"Com7", "_Com7"},
        {"LPT9", "_LPT9"},
        {"COM0", "COM0"},
        {"CONSOLE", "CONSOLE"},
        {std::string(150, 'x'), std::string(100, 'x')},
        // Cut after 100 characters, not inside the two bytes of the last.
        {std::string(99, 'x') + "\xc3\xa9z", std::string(99, 'x') + "\xc3\xa9"},
    };
    for (const auto& c : cases) {
        // The input is printed on failure because all rows share this one line.
        EXPECT_EQ(sanitizeTransferFileName(c.text), c.name) << c.text;
    }
}

TEST(TransferFileNamesTest, ExportsAreNamedAfterTheSessionTheLapAndTheLocalTime) {
    // Built from local calendar fields, so the expected stamp 20250302_140309 holds in whatever
    // time zone the test runs. Month, day, minute and second are padded to two digits.
    const auto at = localTime(2025, 3, 2, 14, 3, 9);
    auto session = makeSession("u1", kDay);
    // The outer spaces must be trimmed away before the name is cleaned; otherwise they would show
    // up as underscores around "Monza".
    session.name = "  Monza  ";
    auto lap = makeLap("u1", 7);
    EXPECT_EQ(lapTransferFileName(lap, &session, at), "Monza_lap_7_20250302_140309.hxb");
    EXPECT_EQ(sessionTransferFileName(session, at), "Monza_20250302_140309.hxb");

    // A name of nothing but whitespace counts as no name. The file is then called after the first
    // eight hex digits of the id, which still tells two unnamed sessions apart.
    session.name = " \t ";
    EXPECT_EQ(sessionTransferFileName(session, at),
              "session_" + session.id.toHex().substr(0, 8) + "_20250302_140309.hxb");
    // With an unnamed session the lap file takes the lap's own id, not the session's, and so gets
    // the same name as a lap whose session is not given at all.
    EXPECT_EQ(lapTransferFileName(lap, &session, at),
              "lap_" + lap.id.toHex().substr(0, 8) + "_lap_7_20250302_140309.hxb");
    EXPECT_EQ(lapTransferFileName(lap, nullptr, at),
              "lap_" + lap.id.toHex().substr(0, 8) + "_lap_7_20250302_140309.hxb");
}

// Just the last extension counts, so "lap.hxb.zip" is refused, and a bare "hxb" without a dot has
// no extension to match.
TEST(TransferFileNamesTest, APickedFileIsATransferFileByItsExtensionInAnyLetterCase) {
    EXPECT_TRUE(hasTransferFileName("LAP.HXB"));
    EXPECT_TRUE(hasTransferFileName("Monza_lap_7.hxb"));
    EXPECT_FALSE(hasTransferFileName("lap.hxb.zip"));
    EXPECT_FALSE(hasTransferFileName("hxb"));
}

// ---- Export and import ----

TEST(TransferFilesTest, AnExportedSessionComesBackWithItsIdsOwnersFieldsAndPacketsButNotItsPacketlessLaps) {
    // Each Installation has its own database and folders. What "there" knows of the session can
    // therefore have come through the exported file alone.
    Installation here;
    const auto recorded = recordThreeLaps(here.db());

    // Work runs within the call unless holdWork is set, which is why the message and the file can
    // be checked on the next lines.
    here.transfers->exportSessionHxb(recorded.session);
    EXPECT_EQ(here.screens.lastMessage(), "hxbExportSessionSuccess");
    EXPECT_EQ(here.screens.folderTitles, std::vector<std::string>{"hxbExportSelectFolderDialog"});
    const auto file = here.exportedFile();
    ASSERT_TRUE(file.has_value());
    // Sixteen characters are the fifteen of the cleaned session name plus the underscore before
    // the time stamp. The stamp itself is left out of the comparison.
    EXPECT_EQ(file->filename().string().substr(0, 16), "Race__Spa___Wet_");
    EXPECT_TRUE(here.workFolderEmpty()) << "the build's temporary files are removed";
    EXPECT_TRUE(here.harness.reporter->exceptions().empty());

    Installation there;
    there.importFile(*file);
    ASSERT_EQ(there.screens.messages.size(), 1u);
    EXPECT_EQ(there.screens.messages[0].titleKey, "hxbImportTitle");
    EXPECT_EQ(there.screens.messages[0].messageKey, "hxbImportSummary");
    // Two laps and no "skipped" entry: the packetless lap was left out when the file was built.
    // Had it been in the file, the import would have counted it and used the other summary
    // message.
    EXPECT_EQ(there.screens.messages[0].params, params({{"sessions", "1"}, {"laps", "2"}}));
    EXPECT_TRUE(there.workFolderEmpty()) << "the picked file's copy is removed";

    // Apart from the lap list, which loses the packetless lap, the session must arrive equal in
    // its fields, the owner and the last-modified time among them.
    auto expected = recorded.session;
    expected.laps = {recorded.laps[0].id, recorded.laps[2].id};
    EXPECT_EQ(there.db().session(recorded.session.id), expected);
    for (const auto index : {0, 2}) {
        const auto lap = there.db().lap(recorded.laps[index].id);
        ASSERT_TRUE(lap.has_value());
        EXPECT_EQ(*lap, *here.db().lap(recorded.laps[index].id));
        // The packet bytes are also compared directly, so the check does not rest on how FMLap
        // defines equality.
        EXPECT_EQ(lap->data.bytes().size(), recorded.laps[index].data.bytes().size());
        EXPECT_TRUE(std::equal(lap->data.bytes().begin(), lap->data.bytes().end(),
                               recorded.laps[index].data.bytes().begin()));
    }
    EXPECT_EQ(there.db().lap(recorded.laps[0].id)->lapType(), model::LapType::outlap);
    EXPECT_FALSE(there.db().lap(recorded.laps[1].id).has_value());
    // The file's owner is the user of this installation too, so the session is not marked as
    // shared. A file from u9 ends the other way in a later test.
    EXPECT_EQ(there.db().session(recorded.session.id)->shared, false);

    // The lists were told at once, and the automatic backup armed.
    const auto revision = there.harness.services().revisions().sessionsRevision();
    // Runs what the import left waiting on the test clock. The revision was read just before and
    // rises by exactly one, so the session and its two laps reach the lists as a single change.
    there.harness.clock.runPending();
    EXPECT_EQ(there.harness.services().revisions().sessionsRevision(), revision + 1);
    EXPECT_EQ(there.harness.backups.autoBackups, 1);

    // The same file again brings nothing new.
    const auto before = testing::dumpDatabase(there.harness.databasePath());
    // The stored records now have the same last-modified times as those in the file, and equal is
    // not newer. The laps here have their packets as well, so nothing is left to take over.
    there.importFile(*file);
    EXPECT_EQ(there.screens.lastMessage(), "hxbImportNoCompatible");
    // Comparing full dumps also catches a write that no message or count would tell of.
    EXPECT_EQ(testing::dumpDatabase(there.harness.databasePath()), before);
    EXPECT_EQ(there.harness.backups.autoBackups, 1);
}

TEST(TransferFilesTest, ALapExportHoldsTheLapAndItsSession) {
    Installation here;
    const auto recorded = recordThreeLaps(here.db());

    here.transfers->exportLapHxb(recorded.laps[2]);
    EXPECT_EQ(here.screens.lastMessage(), "hxbExportLapSuccess");
    const auto file = here.exportedFile();
    ASSERT_TRUE(file.has_value());
    EXPECT_NE(file->filename().string().find("Race__Spa___Wet_lap_3_"), std::string::npos);

    // Opened read-only with just the two record types a transfer file holds, so the checks below,
    // the schema version included, see what the export wrote.
    store::Database copy(*file, here.harness.reporter,
                         {.recordTypes = {store::RecordType::session, store::RecordType::lap},
                          .access = store::Access::readOnly});
    const auto sessions = copy.sessionsByDate();
    ASSERT_EQ(sessions.size(), 1u);
    // The local session lists three laps, but its copy in the file must list the exported one
    // alone, or it would point at laps the file does not hold.
    EXPECT_EQ(sessions[0].laps, std::vector<model::ObjectId>{recorded.laps[2].id});
    EXPECT_EQ(sessions[0].name, recorded.session.name);
    EXPECT_EQ(copy.lap(recorded.laps[2].id)->data, recorded.laps[2].data);
    EXPECT_EQ(copy.schemaVersion(), store::kSchemaVersion);
}

TEST(TransferFilesTest, ExportsQueuedWithinOneTickOfTheClockKeepTheirOwnFiles) {
    Installation here;
    auto first = makeSession("u1", kDay);
    first.name = "First";
    first = storeSession(here.db(), first, 1);
    auto second = makeSession("u1", kDay + 1h);
    second.name = "Second";
    second = storeSession(here.db(), second, 1);

    // Holding the work puts both exports in the queue before either is built, and the test clock
    // does not move in between. Working files named by the time alone would then collide.
    here.holdWork = true;
    here.transfers->exportSessionHxb(first);
    here.transfers->exportSessionHxb(second);
    here.runWork();
    ASSERT_EQ(here.screens.messages.size(), 2u);
    for (const auto& message : here.screens.messages) {
        EXPECT_EQ(message.messageKey, "hxbExportSessionSuccess");
    }
    for (const auto& session : {first, second}) {
        // The expected name can be computed afterwards because the clock still shows the same
        // time. The two names differ by the session name only.
        const auto file = here.exports / sessionTransferFileName(session, here.harness.clock.now());
        ASSERT_TRUE(fs::exists(file)) << file;
        store::Database copy(file, here.harness.reporter,
                             {.recordTypes = {store::RecordType::session, store::RecordType::lap},
                              .access = store::Access::readOnly});
        // That both files exist is not enough: each must hold its own session, not the other's
        // content under its name.
        EXPECT_EQ(copy.sessionsByDate().at(0).name, session.name);
    }
}

TEST(TransferFilesTest, RestrictedRecordsAndRecordsWithoutPacketsAreNotExported) {
    Installation here;
    const auto recorded = recordThreeLaps(here.db());
    // A session whose single lap has no packets, so there is nothing in it to export. The recorded
    // session, by contrast, can be exported although its second lap alone cannot.
    auto empty = makeSession("u1", kDay + 1h);
    std::vector<FMLap> packetless{lapWithoutPackets("u1", 1)};
    empty = storeSession(here.db(), empty, packetless);
    // Shared by another user, and without packets: the owner decides first.
    auto foreign = makeSession("u9", kDay + 2h);
    foreign.shared = true;
    std::vector<FMLap> foreignLaps{lapWithoutPackets("u9", 1)};
    foreign = storeSession(here.db(), foreign, foreignLaps);

    // The calls are kept as functions so that each can run after the messages are cleared. They
    // capture the sessions and laps above by reference and must run while those are in scope.
    struct Case {
        std::function<void()> exportIt;
        const char* message;
    };
    const Case cases[] = {
        {[&] { here.transfers->exportSessionHxb(empty); }, "hxbExportNoTelemetrySession"},
        {[&] { here.transfers->exportLapHxb(recorded.laps[1]); }, "hxbExportNoTelemetryLap"},
        {[&] { here.transfers->exportSessionHxb(foreign); }, "hxbExportRestrictedSession"},
        {[&] { here.transfers->exportLapHxb(foreignLaps[0]); }, "hxbExportRestrictedLap"},
    };
    for (const auto& c : cases) {
        here.screens.messages.clear();
        c.exportIt();
        ASSERT_EQ(here.screens.messages.size(), 1u) << c.message;
        EXPECT_EQ(here.screens.messages[0].titleKey, "hxbExportTitle");
        EXPECT_EQ(here.screens.messages[0].messageKey, c.message);
    }
    // A refusal comes before the folder dialog: the user is not asked for a place for a file that
    // will not be written.
    EXPECT_TRUE(here.screens.folderTitles.empty());
    EXPECT_FALSE(here.exportedFile().has_value());
    EXPECT_TRUE(here.workFolderEmpty());
}

TEST(TransferFilesTest, ACancelledFolderChoiceEndsTheExportWithoutAWordAndLeavesNoFile) {
    Installation here;
    const auto recorded = recordThreeLaps(here.db());
    // An empty folder answer stands for the user closing the dialog. That is the user's own
    // choice, so neither a success nor a failure is told.
    here.screens.folder.reset();
    here.transfers->exportSessionHxb(recorded.session);
    EXPECT_TRUE(here.screens.messages.empty());
    EXPECT_TRUE(here.workFolderEmpty());
}

TEST(TransferFilesTest, ThePhoneStyleUiSharesTheFileFromThePrivateFolder) {
    // The second argument selects the phone-style interface, which hands the file to the system's
    // share function instead of asking for a folder.
    Installation here("u1", true);
    const auto recorded = recordThreeLaps(here.db());
    here.transfers->exportSessionHxb(recorded.session);
    EXPECT_TRUE(here.screens.folderTitles.empty());
    ASSERT_EQ(here.screens.sharedFiles.size(), 1u);
    const auto& [shared, mimeType] = here.screens.sharedFiles[0];
    EXPECT_EQ(mimeType, "application/octet-stream");
    // Unlike a saved export, the shared file has to stay in the work folder after the call, since
    // the receiving app may read it later. For this reason no empty work folder is expected here.
    EXPECT_EQ(shared.parent_path(), here.work);
    EXPECT_EQ(shared.filename().string().substr(0, 16), "Race__Spa___Wet_");
    EXPECT_TRUE(fs::exists(shared));
    EXPECT_EQ(here.screens.lastMessage(), "hxbExportSessionSuccess");
}

TEST(TransferFilesTest, AnotherUsersFileComesInSharedUnderItsOwnerAndCannotBePassedOn) {
    // The user and the records are both u9, so this export is allowed. The same records are
    // restricted once they lie in the database of u1.
    Installation theirs("u9");
    const auto recorded = recordThreeLaps(theirs.db(), "u9");
    theirs.transfers->exportSessionHxb(recorded.session);
    const auto file = theirs.exportedFile();
    ASSERT_TRUE(file.has_value());

    Installation mine("u1");
    mine.importFile(*file);
    EXPECT_EQ(mine.screens.lastMessage(), "hxbImportSummary");
    const auto session = mine.db().session(recorded.session.id);
    ASSERT_TRUE(session.has_value());
    // The import keeps the owner from the file and does not put the local user in its place. The
    // refused export below depends on that.
    EXPECT_EQ(session->ownerId, "u9");
    EXPECT_TRUE(session->shared);
    EXPECT_EQ(mine.db().lap(recorded.laps[0].id)->ownerId, "u9");

    mine.transfers->exportSessionHxb(*session);
    EXPECT_EQ(mine.screens.lastMessage(), "hxbExportRestrictedSession");
    EXPECT_FALSE(mine.exportedFile().has_value());
}

TEST(TransferFilesTest, LapsWithoutPacketsAreSkippedAndCounted) {
    Installation here;
    auto session = makeSession("u1", kDay);
    // Written directly with the helper because an export leaves packetless laps out and so could
    // not produce such a file.
    const auto file = writeTransferFile(here.harness.root.path() / "in" / "three.hxb", session,
                                        {makeLap("u1", 1), lapWithoutPackets("u1", 2), makeLap("u1", 3)});
    here.importFile(file);
    ASSERT_EQ(here.screens.messages.size(), 1u);
    EXPECT_EQ(here.screens.messages[0].messageKey, "hxbImportSummaryWithSkipped");
    // Of the three laps, 1 and 3 go in and 2 is counted as skipped. The session stored here lists
    // the two.
    EXPECT_EQ(here.screens.messages[0].params, params({{"sessions", "1"}, {"laps", "2"}, {"skipped", "1"}}));
    EXPECT_EQ(here.db().session(session.id)->laps.size(), 2u);

    auto bare = makeSession("u1", kDay + 1h);
    const auto none = writeTransferFile(here.harness.root.path() / "in" / "none.hxb", bare,
                                        {lapWithoutPackets("u1", 1), lapWithoutPackets("u1", 2)});
    here.importFile(none);
    EXPECT_EQ(here.screens.lastMessage(), "hxbImportSkippedNoTelemetry");
    // With no lap to bring, the session is not stored either, so no empty session appears in the
    // list.
    EXPECT_FALSE(here.db().session(bare.id).has_value());
}

// Whose fields a session found here ends with, by the file's last-modified
// time against the local one's; a local lap without packets takes the
// file's whatever the times.
struct OlderNewerCase {
    // Becomes the last part of the test's name, so it may hold letters, digits and underscores but
    // no spaces.
    const char* name;
    // Added to the local session's time of kDay plus one hour: -1h gives kDay, zero gives the same
    // time, and 1h gives kDay plus two hours.
    std::chrono::milliseconds fileLater;
    const char* sessionName;
    const char* message;
    std::map<std::string, std::string> params;
};

class OlderNewerTest : public ::testing::TestWithParam<OlderNewerCase> {};

TEST_P(OlderNewerTest, TheNewerFieldsWinAndAPacketlessLocalLapIsRefilled) {
    Installation here;
    auto local = makeSession("u1", kDay);
    local.name = "Local";
    local.lastModified = kDay + 1h;
    std::vector<FMLap> localLaps{makeLap("u1", 1), lapWithoutPackets("u1", 2)};
    // Both local laps are an hour later than kDay, so the file's second lap, dated kDay, is older
    // in all three cases. If it is taken, that is because of the missing packets and not the time.
    localLaps[0].lastModified = kDay + 1h;
    localLaps[1].lastModified = kDay + 1h;
    local = storeSession(here.db(), local, localLaps);

    auto file = local;
    file.name = "File";
    file.lastModified = local.lastModified + GetParam().fileLater;
    auto fileLaps = localLaps;
    // A lap time used as a marker: reading 99.0 back means that the file's version of the first
    // lap has won.
    fileLaps[0].lapTime = 99.0;
    fileLaps[0].lastModified = file.lastModified;
    fileLaps[1] = makeLap("u1", 2, kDay, 5);
    // The merge finds records by object id. The freshly made lap therefore takes over the local
    // lap's id; otherwise it would come in as an additional lap.
    fileLaps[1].id = localLaps[1].id;
    fileLaps[1].lastModified = kDay; // older, yet the local lap has nothing
    here.importFile(writeTransferFile(here.harness.root.path() / "in" / "s.hxb", file, fileLaps));

    EXPECT_EQ(here.screens.lastMessage(), GetParam().message);
    EXPECT_EQ(here.screens.messages.back().params, GetParam().params);
    EXPECT_EQ(here.db().session(local.id)->name, GetParam().sessionName);
    EXPECT_EQ(here.db().lap(localLaps[1].id)->data, fileLaps[1].data);
    // Strictly greater: at equal times the local lap stays, the same rule as for the session's
    // name.
    EXPECT_EQ(here.db().lap(localLaps[0].id)->lapTime,
              GetParam().fileLater > 0ms ? 99.0 : localLaps[0].lapTime);
    // The refilled lap keeps its place in the list, so the merge has neither added it a second
    // time nor changed the order.
    EXPECT_EQ(here.db().session(local.id)->laps, local.laps);
}

// When the file is older or equally old, just the packetless lap is refilled, hence 0 sessions and
// 1 lap. When it is newer, the session and the first lap are replaced too, hence 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Times, OlderNewerTest,
    ::testing::Values(
        OlderNewerCase{"older", -1h, "Local", "hxbImportSummary", {{"sessions", "0"}, {"laps", "1"}}},
        OlderNewerCase{"equal", 0ms, "Local", "hxbImportSummary", {{"sessions", "0"}, {"laps", "1"}}},
        OlderNewerCase{"newer", 1h, "File", "hxbImportSummary", {{"sessions", "1"}, {"laps", "2"}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(TransferFilesTest, AnImportThatOnlyUpdatesASessionCountsAsAChange) {
    Installation here;
    const auto recorded = recordThreeLaps(here.db());
    auto file = recorded.session;
    file.notes = "edited elsewhere";
    // One minute is enough to make the file's session win. The laps keep their times, so laps 1
    // and 3 are neither taken nor counted, and lap 2 has no packets and is the one skipped.
    file.lastModified = recorded.session.lastModified + 1min;
    here.importFile(writeTransferFile(here.harness.root.path() / "in" / "s.hxb", file, recorded.laps));

    EXPECT_EQ(here.screens.lastMessage(), "hxbImportSummaryWithSkipped");
    EXPECT_EQ(here.screens.messages.back().params,
              params({{"sessions", "1"}, {"laps", "0"}, {"skipped", "1"}}));
    EXPECT_EQ(here.db().session(recorded.session.id)->notes, "edited elsewhere");
    // No lap came in, yet the database changed, so the automatic backup has to be asked for all
    // the same.
    EXPECT_EQ(here.harness.backups.autoBackups, 1);
}

// A file whose only session is held here under another owner changes
// nothing, and says that it left that session alone.
TEST(TransferFilesTest, AFileOfOnlyAConflictTellsTheRecordLeftAlone) {
    Installation here;
    const auto recorded = recordThreeLaps(here.db());
    auto claim = recorded.session;
    claim.ownerId = "u9";
    // The claim is an hour newer than the local session, so a merge by time alone would accept it.
    // The owner has to be compared before the times.
    claim.lastModified = recorded.session.lastModified + 1h;
    const auto before = testing::dumpDatabase(here.harness.databasePath());
    here.importFile(writeTransferFile(here.harness.root.path() / "in" / "c.hxb", claim, {makeLap("u9", 1)}));

    ASSERT_EQ(here.screens.messages.size(), 1u);
    EXPECT_EQ(here.screens.messages[0].messageKey, "hxbImportSummaryWithSkipped");
    // The file holds a session and a lap, but the count is one: the lap of a session left alone is
    // not counted on top of it.
    EXPECT_EQ(here.screens.messages[0].params, params({{"sessions", "0"}, {"laps", "0"}, {"skipped", "1"}}));
    EXPECT_EQ(testing::dumpDatabase(here.harness.databasePath()), before);
    EXPECT_EQ(here.harness.backups.autoBackups, 0);
}

TEST(TransferFilesTest, ALocalLapTakenIntoTheFilesSessionLeavesItsFormerSession) {
    Installation here;
    auto former = makeSession("u1", kDay);
    std::vector<FMLap> formerLaps{makeLap("u1", 1), makeLap("u1", 2)};
    formerLaps[1].sectors = {20.0, 30.0, 40.0}; // the best of the session
    former = storeSession(here.db(), former, formerLaps);

    auto arriving = makeSession("u1", kDay + 1h);
    // A copy with the same id and the same last-modified time. The lap moves because the arriving
    // session claims it, not because the file has a newer version.
    auto moved = formerLaps[1];
    const auto file = writeTransferFile(here.harness.root.path() / "in" / "s.hxb", arriving, {moved});
    here.importFile(file);

    const auto left = here.db().session(former.id);
    EXPECT_EQ(left->laps, std::vector<model::ObjectId>{formerLaps[0].id});
    // The best sectors of the former session came from the lap that left, so they must be worked
    // out again from the one that stays. Otherwise the session would show 20, 30 and 40 without a
    // lap that drove them.
    EXPECT_EQ(left->bestSectors, formerLaps[0].sectors);
    const auto joined = here.db().session(arriving.id);
    EXPECT_EQ(joined->laps, std::vector<model::ObjectId>{moved.id});
    EXPECT_EQ(joined->bestSectors, moved.sectors);
    // The link is kept on both sides, in the session's lap list and in the lap's reference to its
    // session. Both must name the new session.
    EXPECT_EQ(here.db().lap(moved.id)->session->id, arriving.id);
}

// ---- What must not get in ----

struct HostileCase {
    const char* name;
    // Writes the picked file at the path given; the local session "Mine" of
    // u1 is stored already.
    std::function<void(const fs::path& file, const FMSession& mine)> make;
    const char* message;
    // A part of the reason the user must be told. An empty string means that the case has no
    // reason to check, as its message is a summary and not a failure.
    const char* reasonHolds;
};

class HostileFileTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileFileTest, TheMainDatabaseStaysAsItWas) {
    // The limit is set here explicitly, so the case of one byte too many meets this bound whatever
    // the default is. The 64-bit type carries through the product of 536,870,912.
    Installation here("u1", false, {.maxFileBytes = std::uint64_t{512} * 1024 * 1024});
    auto mine = makeSession("u1", kDay);
    mine.name = "Mine";
    mine = storeSession(here.db(), mine, 2);
    const auto file = here.harness.root.path() / "in" / "picked.hxb";
    fs::create_directories(file.parent_path());
    // Runs after the local session is stored, since one case copies its id and time to claim it.
    GetParam().make(file, mine);
    // Taken with "Mine" already stored, so an unchanged dump shows both that nothing came in and
    // that nothing here was lost or altered.
    const auto before = testing::dumpDatabase(here.harness.databasePath());

    here.importFile(file);
    ASSERT_EQ(here.screens.messages.size(), 1u);
    EXPECT_EQ(here.screens.messages[0].messageKey, GetParam().message);
    // The reason is looked up only where one is expected. A summary's parameters are counts
    // without an "error" entry, and at() would throw on the missing key.
    if (std::strlen(GetParam().reasonHolds) > 0) {
        const auto& error = here.screens.messages[0].params.at("error");
        EXPECT_NE(error.find(GetParam().reasonHolds), std::string::npos) << error;
    }
    EXPECT_EQ(testing::dumpDatabase(here.harness.databasePath()), before);
    EXPECT_EQ(here.db().session(mine.id)->ownerId, "u1");
    EXPECT_FALSE(here.db().session(mine.id)->shared);
    EXPECT_TRUE(here.workFolderEmpty());
    // A refused file is no fault of the program.
    EXPECT_TRUE(here.harness.reporter->exceptions().empty());
    EXPECT_EQ(here.harness.backups.autoBackups, 0);
}

// A sound file with one session and one lap. Cases that damage the file start from it, so the
// damage is the one thing that can cause the refusal.
const auto kOneSession = [](const fs::path& file) {
    writeTransferFile(file, makeSession("u1", kDay + 3h), {makeLap("u1", 1)});
};

INSTANTIATE_TEST_SUITE_P(
    Files, HostileFileTest,
    ::testing::Values(
        HostileCase{"trigger",
                    [](const fs::path& file, const FMSession&) {
                        // The last argument is a hook that gets the finished file's open database,
                        // so the tables are the normal ones and the case adds a single foreign
                        // object to them.
                        writeTransferFile(
                            file, makeSession("u1", kDay + 3h), {makeLap("u1", 1)}, [](SQLite::Database& db) {
                                // The trigger would empty the lap table at each session insert in
                                // this database. Triggers run inside SQLite without being called
                                // by name, so the file is refused for holding one at all.
                                db.exec("CREATE TRIGGER FMSession_name_fts_wipe AFTER INSERT ON "
                                        "FMSession BEGIN DELETE FROM FMLap; END");
                            });
                    },
                    "hxbImportFailed", "trigger FMSession_name_fts_wipe"},
        HostileCase{"view",
                    [](const fs::path& file, const FMSession&) {
                        writeTransferFile(file, makeSession("u1", kDay + 3h), {makeLap("u1", 1)},
                                          [](SQLite::Database& db) {
                                              // A view can be queried like a table although its
                                              // rows come from a stored SELECT, so it is refused
                                              // by its kind, even though this one merely reads
                                              // laps.
                                              db.exec("CREATE VIEW Sneaky AS SELECT * FROM FMLap");
                                          });
                    },
                    "hxbImportFailed", "view Sneaky"},
        HostileCase{"olderSchema",
                    [](const fs::path& file, const FMSession&) {
                        // The tables remain as they are and just the number changes, so the
                        // version by itself is enough for the refusal.
                        writeTransferFile(file, makeSession("u1", kDay + 3h), {makeLap("u1", 1)},
                                          [](SQLite::Database& db) { db.exec("PRAGMA user_version = 13"); });
                    },
                    "hxbImportFailed", "schema version 13"},
        HostileCase{"unversionedOfAnotherForm",
                    [](const fs::path& file, const FMSession&) {
                        writeTransferFile(file, makeSession("u1", kDay + 3h), {makeLap("u1", 1)},
                                          [](SQLite::Database& db) {
                                              // Zero is what SQLite reports for a database whose
                                              // user_version was never set. Such a file is judged
                                              // by its tables instead, and the additional column
                                              // below makes them differ from the current ones.
                                              db.exec("PRAGMA user_version = 0");
                                              db.exec("ALTER TABLE FMLap ADD COLUMN payload BLOB");
                                          });
                    },
                    "hxbImportFailed", "no schema version"},
        HostileCase{"truncated",
                    [](const fs::path& file, const FMSession&) {
                        kOneSession(file);
                        const auto size = fs::file_size(file);
                        // The first half still begins with SQLite's header, so a look at the
                        // leading bytes would take it for a database. The missing pages have to be
                        // noticed.
                        fs::resize_file(file, size / 2);
                    },
                    "hxbImportFailed", "no transfer file"},
        HostileCase{
            "notADatabase",
            [](const fs::path& file, const FMSession&) { std::ofstream(file) << std::string(8192, 'z'); },
            "hxbImportFailed", "no transfer file"},
        HostileCase{"claimsMySessionForAnotherOwner",
                    [](const fs::path& file, const FMSession& mine) {
                        auto claim = mine;
                        claim.ownerId = "u9";
                        claim.name = "Taken over";
                        // A full day newer, so the time speaks for the claim and the owner alone
                        // against it. The file itself is well formed, which is why this ends in a
                        // summary instead of a failure.
                        claim.lastModified = mine.lastModified + 24h;
                        writeTransferFile(file, claim, {makeLap("u9", 1)});
                    },
                    "hxbImportSummaryWithSkipped", ""},
        HostileCase{"largerThan512MiB",
                    [](const fs::path& file, const FMSession&) {
                        kOneSession(file);
                        // Sparse: nothing of it is written to the disk.
                        fs::resize_file(file, std::uintmax_t{512} * 1024 * 1024 + 1);
                    },
                    "hxbImportFailed", "larger than 512 MiB"},
        HostileCase{"lapOf200001Packets",
                    [](const fs::path& file, const FMSession&) {
                        auto lap = makeLap("u1", 1, kDay, 0);
                        // One packet more than the 200,000 allowed. The packets are a single byte
                        // each, so the count is exceeded while the size of a packet and of the
                        // file stay small.
                        for (int i = 0; i < 200'001; ++i) {
                            lap.data.append(model::Bytes{1});
                        }
                        // The sound lap 2 goes in the same file to show that the refusal covers
                        // the whole file: the laps within the limits are not imported either.
                        writeTransferFile(file, makeSession("u1", kDay + 3h), {makeLap("u1", 2), lap});
                    },
                    "hxbImportFailed", "more than 200000 packets"},
        HostileCase{"packetOf4097Bytes",
                    [](const fs::path& file, const FMSession&) {
                        auto lap = makeLap("u1", 1, kDay, 1);
                        // One byte above the packet limit of 4096, behind an ordinary packet, so
                        // checking just the first packet of a lap would miss it.
                        lap.data.append(model::Bytes(4097, 7));
                        writeTransferFile(file, makeSession("u1", kDay + 3h), {lap});
                    },
                    "hxbImportFailed", "4097 bytes"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(TransferFilesTest, AFileAtTheLimitsGetsIn) {
    Installation here;
    auto lap = makeLap("u1", 1, kDay, 0);
    // Together with the refused cases above this pins both limits from each side: 200,000 packets
    // and 4096 bytes are allowed, one more is not.
    for (int i = 0; i < 200'000; ++i) {
        lap.data.append(model::Bytes{1});
    }
    auto big = makeLap("u1", 2, kDay, 0);
    big.data.append(model::Bytes(4096, 7));
    const auto session = makeSession("u1", kDay);
    here.importFile(writeTransferFile(here.harness.root.path() / "in" / "edge.hxb", session, {lap, big}));
    EXPECT_EQ(here.screens.lastMessage(), "hxbImportSummary");
    // size() counts packets, not bytes. The full number shows that the lap was stored whole and
    // not cut at the limit.
    EXPECT_EQ(here.db().lap(lap.id)->data.size(), 200'000u);
}

TEST(TransferFilesTest, AFileWithoutASchemaVersionIsReadWhenItHasTheCurrentTables) {
    Installation here;
    const auto session = makeSession("u1", kDay);
    // The same missing version as in the refused case above, but with the tables left alone, so
    // the comparison with the current schema succeeds and the file is read.
    const auto file =
        writeTransferFile(here.harness.root.path() / "in" / "v0.hxb", session, {makeLap("u1", 1)},
                          [](SQLite::Database& db) { db.exec("PRAGMA user_version = 0"); });
    here.importFile(file);
    EXPECT_EQ(here.screens.lastMessage(), "hxbImportSummary");
    EXPECT_TRUE(here.db().session(session.id).has_value());

    // Never for a backup.
    BackupVerdict verdict = verifyBackup(file, here.harness.reporter);
    EXPECT_FALSE(verdict.usable);
}

TEST(TransferFilesTest, ThePickedFileMustBeNamedLikeATransferFileAndHoldBytes) {
    Installation here;
    const auto source = writeTransferFile(here.harness.root.path() / "in" / "a.hxb", makeSession("u1", kDay),
                                          {makeLap("u1", 1)});
    const auto upper = here.harness.root.path() / "in" / "LAP.HXB";
    // Both copies have the bytes of a good file, so the different outcomes below come from the
    // names alone.
    fs::copy_file(source, upper);
    const auto zipped = here.harness.root.path() / "in" / "lap.hxb.zip";
    fs::copy_file(source, zipped);
    const auto empty = here.harness.root.path() / "in" / "empty.hxb";
    // Opening the stream and dropping it at once creates a file of zero bytes with a proper name.
    std::ofstream{empty};

    // The content would import well, so this refusal shows that the name is checked on its own.
    // The three picks follow one another on the same object, and a refused one must not block the
    // next.
    here.importFile(zipped);
    EXPECT_EQ(here.screens.lastMessage(), "hxbImportInvalidFile");
    here.importFile(empty);
    EXPECT_EQ(here.screens.lastMessage(), "hxbImportUnreadableFile");
    here.importFile(upper);
    EXPECT_EQ(here.screens.lastMessage(), "hxbImportSummary");

    here.screens.messages.clear();
    here.screens.file.reset(); // the user cancels
    here.transfers->importSessionOrLapFromFile();
    EXPECT_TRUE(here.screens.messages.empty());
    // A cancelled choice must clear the running state again; otherwise later imports would be
    // turned away as if one were still going on.
    EXPECT_FALSE(here.transfers->importing());
}

// A read stream of a byte string, as a phone-style picker gives one.
class StringStream final : public model::ByteStream {
public:
    explicit StringStream(std::string bytes)
        : in_(std::move(bytes)) {}
    // Returns the number of bytes actually delivered: fewer than asked for at the end, and zero on
    // further calls, which tells the reader that the stream is finished.
    std::size_t read(char* into, std::size_t size) override {
        in_.read(into, static_cast<std::streamsize>(size));
        return static_cast<std::size_t>(in_.gcount());
    }

private:
    std::istringstream in_;
};

TEST(TransferFilesTest, APickedStreamIsCopiedAndImportedAndAStreamBeyondTheLimitIsRefused) {
    // Builds a real transfer file in the installation's own folder and returns its bytes. The
    // binary mode matters on Windows, where text mode would change some of them.
    const auto source = [](Installation& at) {
        const auto file = writeTransferFile(at.harness.root.path() / "in" / "a.hxb", makeSession("u1", kDay),
                                            {makeLap("u1", 1)});
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    Installation phone("u1", true);
    // Besides the name, the stream is all the picker delivers. The import has to copy it into the
    // work folder first, because SQLite opens a file and not a stream.
    phone.screens.file = PickedBackupFile{"a.hxb", {}, 0, std::make_shared<StringStream>(source(phone))};
    phone.transfers->importSessionOrLapFromFile();
    // The picker was asked once, and asked for a stream, as the phone-style interface requires.
    EXPECT_EQ(phone.screens.streamsAsked, std::vector<bool>{true});
    EXPECT_EQ(phone.screens.lastMessage(), "hxbImportSummary");
    EXPECT_TRUE(phone.workFolderEmpty());

    Installation small("u1", true, {.maxFileBytes = 4096});
    const auto bytes = source(small);
    // Guards the case itself: were the sample file no larger than the limit, the refusal below
    // would prove nothing.
    ASSERT_GT(bytes.size(), 4096u);
    small.screens.file = PickedBackupFile{"a.hxb", {}, 0, std::make_shared<StringStream>(bytes)};
    small.transfers->importSessionOrLapFromFile();
    EXPECT_EQ(small.screens.lastMessage(), "hxbImportFailed");
    EXPECT_EQ(small.db().sessionCount(), 0u);
    // The part copied before the limit was reached must be removed as well, not just a complete
    // copy.
    EXPECT_TRUE(small.workFolderEmpty());
}

TEST(TransferFilesTest, NoImportStartsWhileARecordingRunsOrAnotherImportRuns) {
    Installation here;
    const auto file = writeTransferFile(here.harness.root.path() / "in" / "a.hxb", makeSession("u1", kDay),
                                        {makeLap("u1", 1)});
    here.harness.recording.active = true;
    here.importFile(file);
    // The check for a recording comes before the file dialog, so the user is not asked to choose a
    // file that would then be turned away.
    EXPECT_TRUE(here.screens.streamsAsked.empty());
    here.harness.recording.active = false;

    // Keeps the first import unfinished in the queue, which gives the second call something to run
    // into.
    here.holdWork = true;
    here.importFile(file);
    EXPECT_TRUE(here.transfers->importing());
    // Zero means that an import has begun. No value at all, as checked after the work has run,
    // means that none is running.
    EXPECT_EQ(here.transfers->progress(), 0.0);
    here.importFile(file);
    // Still the one request of the first import: the second call returned before it opened the
    // picker.
    EXPECT_EQ(here.screens.streamsAsked.size(), 1u);
    here.runWork();
    EXPECT_FALSE(here.transfers->importing());
    EXPECT_EQ(here.transfers->progress(), std::nullopt);
    EXPECT_EQ(here.screens.lastMessage(), "hxbImportSummary");
}

TEST(TransferFilesTest, ARestoreThatBeginsOrAClosedCallerStopsTheImportBeforeItCommits) {
    Installation here;
    const auto file = writeTransferFile(here.harness.root.path() / "in" / "a.hxb", makeSession("u1", kDay),
                                        {makeLap("u1", 1), makeLap("u1", 2)});
    const auto before = testing::dumpDatabase(here.harness.databasePath());

    here.holdWork = true;
    here.importFile(file);
    // The flag goes up and down again before the held work runs. Reading it at commit time would
    // show nothing, so the import has to notice that a restore began since it started, or it would
    // write into a database that may have been replaced.
    here.harness.services().handle().setRestoring(true);
    here.harness.services().handle().setRestoring(false);
    here.runWork();
    EXPECT_EQ(here.screens.lastMessage(), "hxbImportFailed");
    EXPECT_EQ(testing::dumpDatabase(here.harness.databasePath()), before);
    // Being overtaken by a restore is an expected end. The user gets a message, but no exception
    // is reported.
    EXPECT_TRUE(here.harness.reporter->exceptions().empty());

    here.screens.messages.clear();
    here.importFile(file);
    // The work is still held, so the import is queued when its caller closes. In contrast to the
    // restore, no message follows, as the caller is gone.
    here.transfers->close();
    here.runWork();
    EXPECT_TRUE(here.screens.messages.empty());
    EXPECT_EQ(testing::dumpDatabase(here.harness.databasePath()), before);
    EXPECT_TRUE(here.workFolderEmpty());
}

// The screen that starts a transfer is told its progress and stops it when
// it goes: a build or an import stopped before its end leaves no file,
// changes nothing and tells nothing.
TEST(TransferFilesTest, TheStartingScreenSeesItsProgressAndItsStopEndsTheWorkQuietly) {
    Installation here;
    const auto recorded = recordThreeLaps(here.db());
    std::vector<std::optional<double>> progress;
    // Collects each reported value in order. An empty value marks the end of the transfer, so the
    // list shows the start, the steps and the finish.
    const auto follow = [&progress](std::optional<double> share) { progress.push_back(share); };

    here.transfers->exportSessionHxb(recorded.session, {}, {.stop = {}, .progress = follow});
    EXPECT_EQ(here.screens.lastMessage(), "hxbExportSessionSuccess");
    // Asserted and not just expected, because the lines below index from the end. A finished run
    // reports 0.0 first, 1.0 next to last and then the empty value.
    ASSERT_GE(progress.size(), 3u);
    EXPECT_EQ(progress.front(), 0.0);
    EXPECT_EQ(progress[progress.size() - 2], 1.0);
    EXPECT_EQ(progress.back(), std::nullopt);
    // The first export's file has to go, or the later check that the stopped export left none
    // would find this one.
    fs::remove(*here.exportedFile());

    here.screens.messages.clear();
    progress.clear();
    here.holdWork = true;
    std::stop_source leaving;
    int done = 0;
    here.transfers->exportSessionHxb(recorded.session, [&done] { ++done; },
                                     {.stop = leaving.get_token(), .progress = follow});
    // The start is reported from the call itself, before any work has run, so the screen can show
    // it at once.
    EXPECT_EQ(progress, std::vector<std::optional<double>>{0.0});
    leaving.request_stop();
    here.runWork();
    // The callback runs once even for a stopped export, so a caller that waits for the end is not
    // left hanging.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(progress.back(), std::nullopt);
    EXPECT_TRUE(here.screens.messages.empty());
    EXPECT_EQ(here.screens.folderTitles.size(), 1u) << "no folder asked for the stopped one";
    EXPECT_FALSE(here.exportedFile().has_value());
    EXPECT_TRUE(here.workFolderEmpty());

    // An import stopped before it commits.
    Installation there;
    const auto file = writeTransferFile(there.harness.root.path() / "in" / "a.hxb", makeSession("u1", kDay),
                                        {makeLap("u1", 1), makeLap("u1", 2)});
    const auto before = testing::dumpDatabase(there.harness.databasePath());
    there.holdWork = true;
    // The file is chosen separately because the import is called directly here, with a stop token
    // that importFile takes no argument for.
    there.pick(file);
    std::stop_source closed;
    there.transfers->importSessionOrLapFromFile({}, {.stop = closed.get_token(), .progress = {}});
    EXPECT_TRUE(there.transfers->importing());
    // The stop comes while the import is queued. It must end without a commit or a message, clear
    // the running state and remove its copy of the file.
    closed.request_stop();
    there.runWork();
    EXPECT_FALSE(there.transfers->importing());
    EXPECT_TRUE(there.screens.messages.empty());
    EXPECT_EQ(testing::dumpDatabase(there.harness.databasePath()), before);
    EXPECT_TRUE(there.workFolderEmpty());
    EXPECT_TRUE(there.harness.reporter->exceptions().empty());
}

// The community's single-lap package stands in for the lap file when there
// is one, and is not backed by the lap file when it fails.
class FakePackages final : public LapPackageBuilder {
public:
    // Takes the place of the real builder: writes into the given folder and returns the path, or
    // returns no value when it fails.
    std::optional<fs::path> buildSingleLapPackage(const store::Database&, const FMLap& lap,
                                                  const fs::path& folder) override {
        // Noted before the outcome is decided, so failed attempts are counted too. The test uses
        // this to see that a failure is not tried again.
        built.push_back(lap.id);
        if (!succeed) {
            return std::nullopt;
        }
        const auto file = folder / "package.hxb";
        // The content is deliberately no database, so the saved file can be recognised as the
        // package and not as a lap file built here.
        std::ofstream(file) << "package";
        return file;
    }
    bool succeed = true;
    std::vector<model::ObjectId> built;
};

TEST(TransferFilesTest, ARegisteredLapPackageIsSavedAndItsFailureIsNotBuiltAgainHere) {
    Installation here;
    const auto recorded = recordThreeLaps(here.db());
    // Declared before the transfers object, which holds a pointer to it, so that it is destroyed
    // after it.
    FakePackages packages;
    auto& services = here.harness.services();
    // A second object over the same services, screens and folders as the installation's own, this
    // time with a package builder, so the usual checks on "here" apply to it.
    SessionTransfers transfers(TransferDependencies{
        .handle = services.handle(),
        .revisions = services.revisions(),
        .backups = here.harness.backups,
        .edits = services.edits(),
        .recording = here.harness.recording,
        .screens = here.screens,
        .files = here.files,
        .clock = here.harness.clock,
        .workFolder = here.work,
        .lapPackages = &packages,
    });
    transfers.exportLapHxb(recorded.laps[0]);
    EXPECT_EQ(here.screens.lastMessage(), "hxbExportLapSuccess");
    const auto file = here.exportedFile();
    ASSERT_TRUE(file.has_value());
    std::ifstream in(*file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "package");
    // Removed so that a file found after the failing run could come from that run alone.
    fs::remove(*file);

    packages.succeed = false;
    transfers.exportLapHxb(recorded.laps[0]);
    EXPECT_EQ(here.screens.lastMessage(), "hxbExportLapPackageFailed");
    // One attempt for each of the two calls. With the checks on the message and the missing file
    // around it, this shows that a failure leads neither to a retry nor to an ordinary lap file
    // instead.
    EXPECT_EQ(packages.built.size(), 2u);
    EXPECT_FALSE(here.exportedFile().has_value());
    EXPECT_TRUE(here.workFolderEmpty());
}

} // namespace
} // namespace halvex::library
