// Workbooks written to files and read back as a spreadsheet program reads
// them: unzip -t, every entry by libzip's reader, every part parsed as XML.

#include "core/series/lap_fixtures.h"
#include "export/session_workbook.h"
#include "export/workbook_names.h"
#include "export/xlsx_package.h"
#include "model/text_lookup.h"
#include "series/display_units.h"
#include "series/stored_lap_decoder.h"
#include "support/checkout_path.h"
#include "support/temp_folder.h"
#include "support/workbook_reader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::xlsx {
namespace {

namespace fs = std::filesystem;
using series::Channel;
using series::test::Bytes;

// Both the start and the end of the session made by sessionOf use this moment. Its 123
// milliseconds are there so that a date written without its fraction would fail the check of K2.
constexpr model::Timestamp kDate{std::chrono::milliseconds{1741977005123}}; // 2025-03-14T18:30:05.123Z

// Reads in binary mode because the parts are compared byte for byte, so a translated line ending
// would count as a difference. A file that cannot be opened gives an empty string, which shows up
// as a failed comparison in the test and not as an error here.
std::string fixture(const std::string& name) {
    std::ifstream in(test_support::fixturePath("xlsx") / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The session is filled with values that are awkward to export: a name holding all three of <, >
// and &, notes with a four-byte emoji and a control character that XML forbids, and only two best
// sectors. The session type is left unset, and tests rely on the cells for it being absent.
model::FMSession sessionOf(model::GameId game) {
    model::FMSession session(*model::ObjectId::fromHex("65f1a2b3c4d5e6f708192a3b"), "rider-1", kDate, kDate,
                             std::nullopt);
    session.setGameId(game);
    session.name = "Evening <race> & more";
    session.trackOrdinal = 530;
    session.carOrdinal = 2352;
    session.bestSectors = {31.5, 29.25};
    session.notes = "fast \xF0\x9F\x8F\x8E lap\x01";
    return session;
}

model::FMLap lapOf(std::int64_t number, std::vector<Bytes> packets) {
    auto lap = model::FMLap::empty();
    lap.lapNumber = number;
    lap.lapTime = 90.5 + number;
    lap.data = model::PacketList(packets);
    return lap;
}

// Forza Motorsport datagrams whose values change from packet to packet.
std::vector<Bytes> forzaPackets(int count, int first = 0) {
    std::vector<Bytes> packets;
    for (int i = first; i < first + count; ++i) {
        testing::ForzaDatagram d;
        d.speed = 30.0f + static_cast<float>(i);
        d.accel = static_cast<std::uint8_t>(100 + i);
        d.steer = static_cast<std::int8_t>(-50 + i);
        d.gear = static_cast<std::uint8_t>(i % 2 == 0 ? 11 : 3);
        d.racePosition = static_cast<std::uint8_t>(2 + i % 3);
        d.currentLap = 10.0f + 0.5f * static_cast<float>(i);
        packets.push_back(testing::forzaMotorsportDatagram(d));
    }
    return packets;
}

// Each test gets a new instance, and so its own temporary folder with a work folder inside it. The
// target lies beside the work folder, which lets a test check separately what an export leaves in
// either place.
class SessionWorkbookTest : public ::testing::Test {
protected:
    // Runs a whole export and returns the path of the file. Reported shares are appended to
    // progress and not cleared first, so a test that calls this more than once with cancelAt set
    // has to clear them itself.
    fs::path write(const model::FMSession& session, const std::vector<model::FMLap>& laps,
                   std::size_t maxRows = kMaxSheetRows) {
        const fs::path target = folder.path() / "out.xlsx";
        writeSessionWorkbook(
            session, workbookNames(session, {}), lapsOf(laps),
            {.target = target,
             .workFolder = work,
             .progress = [this](double share) { progress.push_back(share); },
             .cancelled = [this] { return cancelAt && !progress.empty() && progress.back() >= *cancelAt; },
             .maxSheetRows = maxRows});
        return target;
    }

    // The callback keeps a reference to the vector and fetches a lap's packets by index when
    // asked. The vector must therefore outlive the returned value; a temporary passed to write()
    // does, since it lives until the full expression ends.
    static WorkbookLaps lapsOf(const std::vector<model::FMLap>& laps) {
        return {laps, [&laps](std::size_t i) { return laps[i].data; }};
    }

    // Lists one level only, and folders count as entries too. The order of a directory iterator is
    // unspecified, so callers check for emptiness, a size or a single path.
    std::vector<fs::path> filesIn(const fs::path& dir) const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dir)) {
            files.push_back(entry.path());
        }
        return files;
    }

    void SetUp() override { fs::create_directories(work); }

    // The folder has to be declared before work, because members are initialised in order of
    // declaration and the initialiser of work asks folder for its path.
    test_support::TempFolder folder;
    fs::path work = folder.path() / "work";
    std::vector<double> progress;
    std::optional<double> cancelAt;
};

// The column of a sample sheet's header.
std::string columnOf(const test_support::ReadSheet& sheet, std::string_view header) {
    for (std::size_t c = 1; c <= 65; ++c) {
        if (sheet.text(columnLetters(c) + "1") == std::string(header)) {
            return columnLetters(c);
        }
    }
    ADD_FAILURE() << "no column " << header;
    return "";
}

// The sheets come first in the package and the parts that list them after, which fits a sheet
// count that depends on how many sample rows there are. The small parts are compared with stored
// files byte for byte, so even a change of white space in them needs a new fixture.
TEST_F(SessionWorkbookTest, TheFixedPartsAndTheEntryOrderOfThreeSheets) {
    const auto session = sessionOf(model::GameId::forzaMotorsport);
    const auto book = test_support::readWorkbook(write(session, {lapOf(1, forzaPackets(3))}));
    EXPECT_EQ(book.entryNames(),
              (std::vector<std::string>{"xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml",
                                        "xl/worksheets/sheet3.xml", "[Content_Types].xml", "_rels/.rels",
                                        "xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/styles.xml"}));
    for (const auto& entry : book.entries) {
        EXPECT_TRUE(entry.deflated) << entry.name;
    }
    EXPECT_EQ(book.bytes("[Content_Types].xml"), fixture("content_types_3_sheets.xml"));
    EXPECT_EQ(book.bytes("_rels/.rels"), fixture("package_rels.xml"));
    EXPECT_EQ(book.bytes("xl/workbook.xml"), fixture("workbook_3_sheets.xml"));
    EXPECT_EQ(book.bytes("xl/_rels/workbook.xml.rels"), fixture("workbook_rels_3_sheets.xml"));
    EXPECT_EQ(book.bytes("xl/styles.xml"), fixture("styles.xml"));
    EXPECT_EQ(book.sheetNames, (std::vector<std::string>{"Session", "Laps", "Samples_1"}));
    EXPECT_TRUE(filesIn(work).empty());           // the sheets' files are gone
    EXPECT_EQ(filesIn(folder.path()).size(), 2u); // the workbook beside the work folder, nothing else
    ASSERT_FALSE(progress.empty());
    // The shares may repeat but not fall, and the last one is exactly 1.0, so a progress bar
    // driven by them would end full.
    EXPECT_EQ(progress.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

// A sheet name stands in an attribute, where quotes and apostrophes have to be escaped as well,
// unlike in a cell's text. The sheetId and the relationship id both follow the position counted
// from 1, so the first name gets 1 and rId1.
TEST_F(SessionWorkbookTest, SheetNamesAreEscapedInTheWorkbook) {
    const std::string names[] = {R"(Joe's "best")", "Laps"};
    EXPECT_NE(
        workbookXml(names).find(R"(<sheet name="Joe&apos;s &quot;best&quot;" sheetId="1" r:id="rId1"/>)"),
        std::string::npos);
}

TEST_F(SessionWorkbookTest, TheSessionRow) {
    auto session = sessionOf(model::GameId::forzaMotorsport);
    // Lap 1 holds packets 0 to 2 and lap 2 holds packets 3 and 4. That gives two laps for R2, 3 +
    // 2 = 5 packets for V2, and the counts 3 and 2 in column AJ of the Laps sheet.
    const std::vector<model::FMLap> laps{lapOf(1, forzaPackets(3)), lapOf(2, forzaPackets(2, 3))};
    const auto book = test_support::readWorkbook(write(session, laps));
    const auto sheet = book.sheet(1);
    EXPECT_EQ(sheet.rows, 2u);
    EXPECT_EQ(sheet.text("A1"), "session_name");
    EXPECT_EQ(sheet.text("A2"), "Evening <race> & more");
    EXPECT_EQ(sheet.number("B2"), 530);
    // Compared with the same lookup that write() uses, so the test does not depend on what the
    // track is called.
    EXPECT_EQ(sheet.text("C2"), workbookNames(session, {}).trackName);
    // Without a session type there is no J2, and K2 keeps the UTC date.
    EXPECT_FALSE(sheet.has("J2"));
    EXPECT_EQ(sheet.text("K2"), "2025-03-14T18:30:05.123Z");
    EXPECT_FALSE(sheet.text("L2")->ends_with("Z"));
    EXPECT_EQ(sheet.text("P2"), "false");
    EXPECT_EQ(sheet.text("Q2"), "fast \xF0\x9F\x8F\x8E lap"); // the control character is gone
    EXPECT_EQ(sheet.number("R2"), 2);
    // Two best sectors: S2 and T2, no U2.
    EXPECT_EQ(sheet.number("S2"), 31.5);
    EXPECT_EQ(sheet.number("T2"), 29.25);
    EXPECT_FALSE(sheet.has("U2"));
    EXPECT_EQ(sheet.number("V2"), 5);
    // The last lap's newest packet: Forza position 2 + 4 % 3.
    EXPECT_EQ(sheet.number("O2"), 3);

    const auto lapsSheet = book.sheet(2);
    // One header row and two laps, so lap 2 is in row 3.
    EXPECT_EQ(lapsSheet.rows, 3u);
    EXPECT_EQ(lapsSheet.number("K3"), 2);
    EXPECT_EQ(lapsSheet.number("M3"), 92.5);
    EXPECT_FALSE(lapsSheet.has("L3")); // no lap type
    EXPECT_FALSE(lapsSheet.has("N3")); // no sectors
    EXPECT_EQ(lapsSheet.number("AJ2"), 3);
    EXPECT_EQ(lapsSheet.number("AJ3"), 2);
}

// The lap is decoded a second time with the series decoder, and every listed column must equal its
// channel times a scale. The scales undo or convert the units of the series: a steering of -50 /
// 127 times 127 is -50 again, and a speed of 30 m/s comes out near 67.108 mph.
TEST_F(SessionWorkbookTest, AForzaLapsSampleCellsAreTheSeriesValues) {
    const auto session = sessionOf(model::GameId::forzaMotorsport);
    const auto lap = lapOf(4, forzaPackets(4));
    const auto book = test_support::readWorkbook(write(session, {lap}));
    const auto sheet = book.sheet(3);
    ASSERT_EQ(sheet.rows, 5u);
    const auto s = series::decodeStoredLap(model::GameId::forzaMotorsport, lap.data);
    const struct {
        const char* header;
        Channel channel;
        double scale;
    } columns[] = {
        {"speed_mph", Channel::speed, 1.0 / series::kMetresPerSecondPerMph},
        {"throttle_pct", Channel::throttle, 100.0},
        {"steering_raw", Channel::steering, 127.0},
        {"distance_km", Channel::distance, 0.001},
        {"current_lap_s", Channel::lapTime, 1.0},
        {"race_time_s", Channel::sessionTime, 1.0},
        {"packet_timestamp_s", Channel::timestamp, 1.0},
        {"raw_gear", Channel::rawGear, 1.0},
        {"race_position", Channel::racePosition, 1.0},
        {"boost", Channel::boost, 1.0},
        {"velocity_x", Channel::velocityX, 1.0},
        {"yaw", Channel::yaw, 1.0},
        {"pitch", Channel::pitch, 1.0},
        {"roll", Channel::roll, 1.0},
        {"tire_wear_fl", Channel::tyreWearFL, 100.0},
        {"tire_temp_rr", Channel::tyreTempRR, 1.0},
        {"suspension_fl", Channel::suspensionNormalizedFL, 1.0},
        {"combined_slip_rl", Channel::combinedSlipRL, 1.0},
        {"wheel_rot_speed_rr", Channel::wheelSpeedRR, 1.0},
        {"fuel", Channel::fuelLevel, 1.0},
    };
    for (std::size_t row = 0; row < s->size(); ++row) {
        // Row 1 is the header, so sample 0 is in row 2. The sample index counts from 0.
        const std::string r = std::to_string(row + 2);
        EXPECT_EQ(sheet.number("I" + r), static_cast<double>(row)); // sample_index
        EXPECT_EQ(sheet.number("H" + r), 4);                        // lap_number
        for (const auto& c : columns) {
            // Columns of floats keep their float precision.
            const double expected = s->value(c.channel, row) * c.scale;
            EXPECT_NEAR(sheet.number(columnOf(sheet, c.header) + r), expected,
                        1e-6 * std::max(1.0, std::abs(expected)))
                << c.header << " row " << row;
        }
        const double hp =
            series::horsepower(s->value(Channel::power, row), series::SampleSource::forzaMotorsport);
        // This tolerance has no lower bound, so the fixture's power must not be negative: a
        // negative tolerance would fail every comparison, and a power of zero would have to match
        // exactly.
        EXPECT_NEAR(sheet.number(columnOf(sheet, "power_hp") + r), hp, 1e-6 * hp);
    }
    EXPECT_EQ(sheet.text(columnOf(sheet, "gear") + "2"), "N"); // code 11
    EXPECT_EQ(sheet.text(columnOf(sheet, "gear") + "3"), "3");
    EXPECT_EQ(sheet.number(columnOf(sheet, "raw_gear") + "2"), 11);
    // forzaPackets does not set the driving line; the 21 comes from the shared datagram fixture.
    EXPECT_EQ(sheet.number(columnOf(sheet, "normalized_driving_line") + "2"), 21);
    EXPECT_EQ(sheet.number(columnOf(sheet, "steering_raw") + "2"), -50);
    EXPECT_FALSE(sheet.has("F2")); // no session type
}

// Three packets go in but only the car telemetry gives the series a row, so the sheet's rows and
// the series' rows no longer run in step. The export has to match them by packet, otherwise the
// telemetry would land in row 2 instead of row 3.
TEST_F(SessionWorkbookTest, AnF1SessionLeavesEmptyWhatNoChannelGives) {
    const auto session = sessionOf(model::GameId::f125);
    const auto lap = lapOf(1, {series::test::f1LapData(11.5, 3.25, 240.0),
                               series::test::f1CarTelemetry(11.75), series::test::f1Motion(12.0)});
    const auto book = test_support::readWorkbook(write(session, {lap}));
    const auto sheet = book.sheet(3);
    ASSERT_EQ(sheet.rows, 4u);
    // Every row keeps its packet's place; packets that gave the series no row
    // (lap data, motion) have nothing past the sample index.
    for (const std::string r : {"2", "4"}) {
        EXPECT_EQ(sheet.number("I" + r), r == "2" ? 0 : 2);
        // Column 10 is J, the first after the sample index in I, and 65 is BM, the last one.
        for (std::size_t c = 10; c <= 65; ++c) {
            EXPECT_FALSE(sheet.has(columnLetters(c) + r)) << columnLetters(c) << r;
        }
    }
    // The car-telemetry row: F1's channels, and nothing read at Forza offsets.
    EXPECT_NEAR(sheet.number(columnOf(sheet, "speed_mph") + "3"),
                216.0 / 3.6 / series::kMetresPerSecondPerMph, 1e-4);
    // The 3.25 was given to the lap-data packet, not to the telemetry, so the lap time is carried
    // over into the next row. The race time of 11.75 is the telemetry packet's own.
    EXPECT_EQ(sheet.number(columnOf(sheet, "current_lap_s") + "3"), 3.25);
    EXPECT_EQ(sheet.number(columnOf(sheet, "race_time_s") + "3"), 11.75);
    for (const char* header : {"race_position", "packet_timestamp_s", "yaw", "pitch", "boost", "velocity_x",
                               "slip_ratio_fl", "wheel_rot_speed_fl", "normalized_driving_line", "fuel"}) {
        EXPECT_FALSE(sheet.has(columnOf(sheet, header) + "3")) << header;
    }
    // The Session sheet's finishing position from the lap-data packet.
    EXPECT_EQ(book.sheet(1).number("O2"), 3);
}

// The cap of 4 includes the header, leaving three samples for each sheet. Two laps of three fill
// two sheets exactly, and no third sheet with only a header may follow.
TEST_F(SessionWorkbookTest, SampleRowsSpillIntoNewSheetsWithTheirHeaders) {
    const auto session = sessionOf(model::GameId::forzaMotorsport);
    const auto book =
        test_support::readWorkbook(write(session, {lapOf(1, forzaPackets(3)), lapOf(2, forzaPackets(3))}, 4));
    EXPECT_EQ(book.sheetNames, (std::vector<std::string>{"Session", "Laps", "Samples_1", "Samples_2"}));
    // Four sheets and the five fixed parts. The added sheet takes its place with the other sheets,
    // before those parts.
    ASSERT_EQ(book.entries.size(), 9u);
    EXPECT_EQ(book.entries[3].name, "xl/worksheets/sheet4.xml");
    const auto first = book.sheet(3);
    const auto second = book.sheet(4);
    EXPECT_EQ(first.rows, 4u);
    EXPECT_EQ(second.rows, 4u);
    EXPECT_EQ(second.text("A1"), "session_name");
    EXPECT_EQ(second.number("H2"), 2); // lap 2 begins the second sheet
    // The third sample of lap 2 has index 2; an index running on from the first sheet would be 5.
    EXPECT_EQ(second.number("I4"), 2);
}

// With no packet to read a finishing position from, O2 holds a written 0 and is not left out, and
// so does the packet count.
TEST_F(SessionWorkbookTest, ALapWithoutPacketsStillHasItsSheets) {
    const auto session = sessionOf(model::GameId::forzaMotorsport);
    const auto book = test_support::readWorkbook(write(session, {lapOf(1, {})}));
    EXPECT_EQ(book.sheet(3).rows, 1u); // the header alone
    EXPECT_EQ(book.sheet(2).number("AJ2"), 0);
    EXPECT_EQ(book.sheet(1).number("O2"), 0);
}

TEST_F(SessionWorkbookTest, AFileOfTheSameNameIsReplacedWhole) {
    const fs::path target = folder.path() / "out.xlsx";
    // The temporary stream is closed at the end of this statement, so the old text is on disk
    // before the export starts. It is no zip archive, so the workbook can only be read back if
    // none of it remains in the way.
    std::ofstream(target) << "an older file";
    const auto session = sessionOf(model::GameId::forzaMotorsport);
    const auto book = test_support::readWorkbook(write(session, {lapOf(1, forzaPackets(2))}));
    EXPECT_EQ(book.sheetNames.size(), 3u);
}

// The export is stopped at four stages, and each must clear both the work folder and the target's
// folder. The laps are long enough for the byte fields to wrap, which does not matter because no
// cell is read.
TEST_F(SessionWorkbookTest, ACancelledExportLeavesNoFile) {
    const auto session = sessionOf(model::GameId::forzaMotorsport);
    const std::vector<model::FMLap> laps{lapOf(1, forzaPackets(600)), lapOf(2, forzaPackets(600))};
    for (const double at : {0.0, 0.25, 0.5, 0.75}) {
        SCOPED_TRACE(at);
        // Shares left from the round before could already reach the new threshold and cancel
        // before this export has reported anything.
        progress.clear();
        cancelAt = at;
        EXPECT_THROW(write(session, laps), WorkbookCancelled);
        EXPECT_TRUE(filesIn(work).empty());
        EXPECT_EQ(filesIn(folder.path()), std::vector<fs::path>{work}); // nothing beside the target either
    }
}

// Calls the exporter directly because write() fixes both paths. The first call lacks the target's
// folder and the second the work folder; both must end in WorkbookError. Progress and cancel
// callbacks are left out here, so they are optional.
TEST_F(SessionWorkbookTest, AFolderThatIsNotThereFailsAndLeavesNothing) {
    const auto session = sessionOf(model::GameId::forzaMotorsport);
    const std::vector<model::FMLap> laps{lapOf(1, forzaPackets(2))};
    EXPECT_THROW(writeSessionWorkbook(session, workbookNames(session, {}), lapsOf(laps),
                                      {.target = folder.path() / "gone" / "out.xlsx", .workFolder = work}),
                 WorkbookError);
    EXPECT_TRUE(filesIn(work).empty());
    EXPECT_THROW(
        writeSessionWorkbook(session, workbookNames(session, {}), lapsOf(laps),
                             {.target = folder.path() / "out.xlsx", .workFolder = folder.path() / "gone"}),
        WorkbookError);
}

} // namespace
} // namespace halvex::xlsx
