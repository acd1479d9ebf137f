// The session debug snapshot over a tiny database: the packet fingerprints,
// the document of the newest session in its order with nulls for what JSON
// cannot hold, the file's name, no file for an empty database, and the
// persistence debug log's line only while the setting is on.

#include "core/library/transfer_test_support.h"
#include "library/session_snapshot.h"
#include "model/extended_json.h"
#include "model/iso8601.h"
#include "support/manual_live_timers.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace halvex::library {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;
using model::FMLap;
using testing::Installation;
using testing::kDay;
using testing::makeLap;
using testing::makeSession;
using testing::storeSession;

// Opened in binary so that line breaks arrive as written and the layout can be compared exactly.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives the keys in document order. That works because ordered_json keeps the order of the text,
// where plain nlohmann::json would sort the names.
std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) {
        keys.push_back(item.key());
    }
    return keys;
}

// The checksum is the sum of the bytes as eight lower-case hex digits: 4 x 255 = 1020 = 3fc, and
// 70,000 x 255 = 17,850,000 = 1105e90. An empty packet gives zeros.
TEST(SessionSnapshotTest, EachPacketIsFingerprintedByItsSumAndItsFirstBytes) {
    struct Case {
        model::Bytes packet;
        const char* checksum;
    };
    const Case cases[] = {
        {{1, 2, 3}, "00000006"},
        {{255, 255, 255, 255}, "000003fc"},
        {{}, "00000000"},
        {model::Bytes(70'000, 255), "01105e90"},
        // 16,843,010 x 255 = 2^32 + 254: the sum is kept to 32 bits.
        {model::Bytes(16'843'010, 255), "000000fe"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(packetChecksum(c.packet), c.checksum);
    }

    FMLap lap(model::ObjectId::generate(), "u1", kDay);
    const model::Bytes small(20, 9);
    model::Bytes large(200);
    for (std::size_t i = 0; i < large.size(); ++i) {
        large[i] = static_cast<std::uint8_t>(i);
    }
    lap.data.append(small);
    lap.data.append(large);
    const auto packets = serializeLapForDebug(lap)["packets"];
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(keysOf(packets[0]), (std::vector<std::string>{"index", "length", "checksum", "previewBase64"}));
    EXPECT_EQ(packets[0]["previewBase64"], model::extended_json::base64Encode(small));
    EXPECT_EQ(packets[1]["index"], 1);
    EXPECT_EQ(packets[1]["length"], 200);
    // The preview is cut at 32 bytes while length still tells 200. 32 bytes fill eleven groups of
    // three, the last one padded, hence 11 x 4 = 44 characters. The 20-byte packet is shown whole.
    EXPECT_EQ(packets[1]["previewBase64"].template get<std::string>().size(), 44u);
    EXPECT_EQ(packets[1]["previewBase64"], model::extended_json::base64Encode(std::span(large).first(32)));
}

TEST(SessionSnapshotTest, TheNewestSessionIsWrittenInOrderWithNullsForWhatJsonCannotHold) {
    Installation here;
    auto older = makeSession("u1", kDay - 24h);
    storeSession(here.db(), older, 1);
    auto newest = makeSession("u1", kDay);
    newest.setSessionType(std::nullopt);
    // JSON has no infinity or NaN, so this sector and the lap time below become null, as an unset
    // type does. The null keeps its place in the array, so 50.0 stays third.
    newest.bestSectors = {30.5, std::numeric_limits<double>::infinity(), 50.0};
    // The second lap is made without packets, which must give a count of 0 and an empty array, not
    // null.
    std::vector<FMLap> laps{makeLap("u1", 4), makeLap("u1", 5, kDay, 0)};
    laps[0].lapTime = std::nan("");
    laps[0].setLapType(model::LapType::pitstop);
    newest = storeSession(here.db(), newest, laps);

    // Two different times, to tell their uses apart: the first goes into the document, the second,
    // with its microseconds, into the file name.
    const auto generatedAt = std::chrono::system_clock::time_point(kDay + 5min);
    const auto stampedAt = std::chrono::system_clock::time_point(kDay + 5min + 123456us);
    const auto written = writeLatestSessionSnapshot(here.db(), here.work, generatedAt, stampedAt);
    ASSERT_TRUE(written.has_value());
    // The name holds the time with its colons turned into hyphens, since Windows does not allow a
    // colon in a file name.
    EXPECT_EQ(written->file, here.work / ("session_dump_" + [&] {
                                 auto stamp = model::formatIso8601Utc(stampedAt);
                                 std::replace(stamp.begin(), stamp.end(), ':', '-');
                                 return stamp;
                             }() + ".json"));
    EXPECT_EQ(written->file.filename().string().find(':'), std::string::npos);
    EXPECT_NE(written->file.filename().string().find(".123456Z.json"), std::string::npos);
    EXPECT_EQ(written->sessionId, newest.id);
    EXPECT_EQ(written->lapCount, 2u);

    const std::string text = readText(written->file);
    EXPECT_EQ(text.rfind("{\n  \"generatedAt\": \"", 0), 0u) << "indented by two";
    const auto document = Json::parse(text);
    EXPECT_EQ(keysOf(document), (std::vector<std::string>{"generatedAt", "session"}));
    EXPECT_EQ(document["generatedAt"], model::formatIso8601Utc(generatedAt));
    const auto& session = document["session"];
    // The order of the keys is part of the check, so a new field has to be added here at its place
    // too.
    EXPECT_EQ(keysOf(session),
              (std::vector<std::string>{"id", "name", "gameId", "sessionType", "date", "lastModified",
                                        "trackOrdinal", "carOrdinal", "carClass", "carPerformanceIndex",
                                        "carDriveTrainType", "startPosition", "finishedPosition",
                                        "bestSectors", "lapCount", "lapNumbers", "laps"}));
    EXPECT_EQ(session["id"], newest.id.toHex());
    EXPECT_EQ(session["gameId"], "f125");
    EXPECT_TRUE(session["sessionType"].is_null());
    EXPECT_EQ(session["date"], model::formatIso8601Utc(std::chrono::system_clock::time_point(newest.date)));
    EXPECT_EQ(session["bestSectors"], Json::parse("[30.5, null, 50.0]"));
    EXPECT_EQ(session["lapCount"], 2);
    EXPECT_EQ(session["lapNumbers"], Json::parse("[4, 5]"));

    const auto& lap = session["laps"][0];
    EXPECT_EQ(keysOf(lap),
              (std::vector<std::string>{"id", "timestamp", "lapNumber", "lapTime", "lapType", "sectors",
                                        "distanceTraveled", "averageSpeed", "maxSpeed", "minSpeed",
                                        "fuelConsumption", "racePosition", "packetCount", "packets"}));
    EXPECT_TRUE(lap["lapTime"].is_null());
    EXPECT_EQ(lap["lapType"], "pitstop");
    EXPECT_EQ(lap["packetCount"], 2);
    const auto& bare = session["laps"][1];
    EXPECT_TRUE(bare["lapType"].is_null());
    EXPECT_EQ(bare["packetCount"], 0);
    EXPECT_EQ(bare["packets"], Json::array());
}

TEST(SessionSnapshotTest, AnEmptyDatabaseGivesNoSnapshotAndNoFile) {
    Installation here;
    // No session means no result and also no file left in the work folder, not even an empty one.
    EXPECT_FALSE(writeLatestSessionSnapshot(here.db(), here.work, {}, {}).has_value());
    EXPECT_TRUE(here.workFolderEmpty());
}

// The snapshot as the sessions list asks for it, with the persistence debug
// log of the recorder.
class SnapshotDumpTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so log already exists when its address is handed
    // over.
    SnapshotDumpTest() { here.debugLog = &log; }

    // Two layers of optional: the outer tells whether the callback ran, the inner whether it
    // brought a path. The callback writes to a local variable, so it has to run before
    // dumpLatestSessionSnapshot returns.
    std::optional<std::optional<fs::path>> dump() {
        std::optional<std::optional<fs::path>> answer;
        here.transfers->dumpLatestSessionSnapshot([&](std::optional<fs::path> path) { answer = path; });
        return answer;
    }

    // Closes the log before reading its file, so call it after the last dump. If the file cannot
    // be opened the loop ends at once and the result is empty, the same as when nothing was
    // logged.
    std::vector<Json> logLines() {
        log.close();
        std::vector<Json> lines;
        std::ifstream in(log.file());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(Json::parse(line));
        }
        return lines;
    }

    Installation here;
    test_support::ManualLiveTimers timers;
    // Read through this each time the log asks, so a test can switch it on after the log has been
    // built.
    bool enabled = false;
    // Declared last because its settings use here, timers and enabled, which are therefore built
    // earlier and destroyed later.
    recording::PersistenceDebugLog log{{.dataFolder = here.harness.root.path() / "data",
                                        .enabled = [this] { return enabled; },
                                        .reporter = here.harness.reporter,
                                        .makeTimer = timers.factory(),
                                        .now = [] { return std::chrono::system_clock::time_point(kDay); }}};
};

TEST_F(SnapshotDumpTest, WithTheSettingOffTheSnapshotIsWrittenButNotItsLogLine) {
    const auto session = storeSession(here.db(), makeSession("u1", kDay), 2);
    const auto answer = dump();
    ASSERT_TRUE(answer.has_value());
    ASSERT_TRUE(answer->has_value());
    // The snapshot goes into the log's folder even while the log itself is switched off.
    EXPECT_EQ((*answer)->parent_path(), log.folder());
    EXPECT_TRUE(fs::exists(**answer));
    EXPECT_TRUE(logLines().empty());
    EXPECT_EQ(session.laps.size(), 2u);
}

TEST_F(SnapshotDumpTest, WithTheSettingOnItsLineNamesTheSessionTheLapsAndThePath) {
    enabled = true;
    const auto session = storeSession(here.db(), makeSession("u1", kDay), 3);
    const auto answer = dump();
    ASSERT_TRUE(answer.has_value() && answer->has_value());
    const auto lines = logLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "session.dump.latest");
    // ordered_json compares objects with their order, so the three details must also come in this
    // sequence.
    EXPECT_EQ(
        lines[0]["details"],
        Json({{"sessionId", session.id.toHex()}, {"lapCount", 3}, {"outputPath", (*answer)->string()}}));
}

TEST_F(SnapshotDumpTest, AnEmptyDatabaseAnswersNoneAndLogsNothing) {
    enabled = true;
    const auto answer = dump();
    // The callback must still come, but without a path: the outer optional is filled and the inner
    // one is empty.
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->has_value());
    // Looks for names that begin with session_dump_. The folder has to exist even though nothing
    // was dumped, or the iterator throws.
    for (const auto& entry : fs::directory_iterator(log.folder())) {
        EXPECT_EQ(entry.path().filename().string().rfind("session_dump_", 0), std::string::npos);
    }
    EXPECT_TRUE(here.harness.reporter->exceptions().empty());
}

} // namespace
} // namespace halvex::library
