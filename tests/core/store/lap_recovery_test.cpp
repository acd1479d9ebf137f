// Kept laps: the recovery file's form round trip, the files a next open
// stores or leaves, and a lap stored before a crash removed its file.

#include "store/database.h"
#include "store/lap_recovery.h"
#include "store/lap_writer.h"
#include "support/failing_crash_reporter.h"
#include "support/temp_folder.h"

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace halvex::store {
namespace {

using namespace std::chrono_literals;

const model::Timestamp kDay{1'773'500'000'000ms};

// Builds lap `number` of the session, dated that many minutes after kDay. Each call generates a
// new lap id, so two jobs with the same number are two different laps to the database.
model::LapJob job(const std::filesystem::path& db, const model::FMSession& session, std::int64_t number) {
    model::LapJob j;
    j.databasePath = db;
    j.session = session;
    j.isFirstLap = number == 1;
    if (number > 1) {
        // Lap 1 has no earlier lap to take best sectors from, so its job leaves them unset.
        j.bestSectors = std::vector<double>{30.0, 35.5, 36.25};
    }
    j.sessionType = model::SessionType::qualy;
    model::FMLap lap(model::ObjectId::generate(), "user-7", kDay + std::chrono::minutes(number), "f125");
    lap.lapNumber = number;
    // Eighths and quarters are exact in binary, so lap 2's 92.125 can be compared with EXPECT_EQ
    // after the round trip.
    lap.lapTime = 90.125 + static_cast<double>(number);
    lap.sectors = {30.0, 30.0, 30.125};
    j.lap = lap;
    for (std::uint32_t size : {331u, 12u, 1460u}) {
        j.packetSizes.push_back(size);
        // Each packet is filled with its own byte, the sum cut to 8 bits: for lap 2 these are 77,
        // 14 and 182. A boundary that slips between packets therefore changes the bytes. The three
        // sizes add up to 1803 bytes.
        j.packetBytes.insert(j.packetBytes.end(), size, static_cast<std::uint8_t>(size + number));
    }
    return j;
}

class LapRecoveryTest : public ::testing::Test {
protected:
    // Must stay the first member: db and recovery are built from its path, and members are
    // initialised in the order they are declared.
    test_support::TempFolder folder;
    std::filesystem::path db = folder.path() / "halvex.sqlite";
    std::filesystem::path recovery = folder.path() / "lap_recovery";
    // Shared by the jobs of a test, so their laps land in one session.
    model::FMSession session{model::ObjectId::generate(), "user-7", kDay, kDay, "race", "f125"};
};

TEST_F(LapRecoveryTest, AKeptJobReadsBackWholeAndTheFolderIsTheUsersAlone) {
    const model::LapJob kept = job(db, session, 2);
    // Neither the recovery folder nor the database exists yet, so keeping a lap must create the
    // folder and manage without a database.
    const auto file = keepLapJob(recovery, kept, {.sentAtMs = 5, .sequence = 9});
    const model::LapJob back = readKeptLapJob(file);
    EXPECT_EQ(back.databasePath, kept.databasePath);
    EXPECT_EQ(back.session.id, kept.session.id);
    EXPECT_EQ(back.session.gameId(), model::GameId::f125);
    // Stops the test if the lap is missing, since the next lines dereference it.
    ASSERT_TRUE(back.lap);
    EXPECT_EQ(back.lap->id, kept.lap->id);
    EXPECT_EQ(back.lap->lapTime, kept.lap->lapTime);
    EXPECT_EQ(back.lap->sectors, kept.lap->sectors);
    EXPECT_EQ(back.bestSectors, kept.bestSectors);
    EXPECT_EQ(back.sessionType, model::SessionType::qualy);
    EXPECT_EQ(back.packetSizes, kept.packetSizes);
    EXPECT_EQ(back.packetBytes, kept.packetBytes);
    const auto perms = std::filesystem::status(recovery).permissions();
    // The mask keeps only the group and other bits: a folder with mode 0700 gives 0, while 0750
    // would leave 050 and fail.
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

// Files that are not whole kept laps are refused and left for a look.
TEST_F(LapRecoveryTest, APartOrForeignFileIsRefused) {
    const auto file = keepLapJob(recovery, job(db, session, 1), {});
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The first three cases are made from a valid file. A byte less or more shows that the reader
    // checks the exact end, and the third keeps the length but swaps the first four bytes, so only
    // the content can give it away.
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"cut short", bytes.substr(0, bytes.size() - 1)},
        {"one byte more", bytes + "x"},
        {"another form", "PK\x03\x04" + bytes.substr(4)},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bad = recovery / (std::string("bad-") + c.name + ".hxlap");
        // The temporary stream closes at the end of this statement, so the content is in the file
        // before it is read back.
        std::ofstream(bad, std::ios::binary) << c.content;
        EXPECT_THROW(readKeptLapJob(bad), StoreError);
    }
}

TEST_F(LapRecoveryTest, TheNextOpenStoresKeptLapsInOrderOnceAndLeavesWhatItCannotRead) {
    // Kept in the wrong order on purpose. Laps 1 and 2 share a time, so sequence must decide
    // between them; lap 3 has the lowest sequence but a later time, so time must count first.
    keepLapJob(recovery, job(db, session, 2), {.sentAtMs = 100, .sequence = 2});
    keepLapJob(recovery, job(db, session, 1), {.sentAtMs = 100, .sequence = 1});
    const model::LapJob third = job(db, session, 3);
    keepLapJob(recovery, third, {.sentAtMs = 200, .sequence = 0});
    std::ofstream(recovery / "0000000000000300-0000000000-broken.hxlap") << "not a lap";
    // Stands for a write cut off before its file got its final name. It must be deleted without
    // being counted as failed, unlike the broken file above, which is reported.
    std::ofstream(recovery / ".0000000000000300-x.hxlap.tmp-abc123") << "an interrupted keep";

    Database database(db, test_support::failOnReportShared());
    // A lap of the session written the usual way before the open.
    writeLapJob(database, job(db, session, 1));
    auto stored = storeKeptLaps(database, recovery);
    EXPECT_EQ(stored.stored, 3u);
    // Stops the test on a wrong count, since the next line reads the first element.
    ASSERT_EQ(stored.failed.size(), 1u);
    EXPECT_EQ(stored.failed[0].filename(), "0000000000000300-0000000000-broken.hxlap");
    EXPECT_FALSE(std::filesystem::exists(recovery / ".0000000000000300-x.hxlap.tmp-abc123"));
    const auto laps = database.lapsOfSession(session.id);
    ASSERT_EQ(laps.size(), 4u); // the one written first, then the kept ones in their order
    EXPECT_EQ(laps[1].lapNumber, 1);
    EXPECT_EQ(laps[2].lapNumber, 2);
    EXPECT_EQ(laps[3].lapNumber, 3);
    // One entry for each of the three packets that job adds.
    EXPECT_EQ(laps[3].data.size(), 3u);
    // The type was set on the job and not on the session object, so storing the lap must have
    // carried it over to the session.
    EXPECT_EQ(database.session(session.id)->sessionType(), model::SessionType::qualy);

    // Kept again (as a crash between commit and removal would leave it):
    // found in the database, not stored twice.
    keepLapJob(recovery, third, {.sentAtMs = 400, .sequence = 0});
    // The file is new but holds the same job, so the lap id matches the row already stored.
    stored = storeKeptLaps(database, recovery);
    EXPECT_EQ(stored.stored, 0u);
    EXPECT_EQ(stored.alreadyStored, 1u);
    // Still the one lap written directly plus the three kept ones; a fifth would mean that lap 3
    // went in twice.
    EXPECT_EQ(database.lapsOfSession(session.id).size(), 4u);
}

} // namespace
} // namespace halvex::store
