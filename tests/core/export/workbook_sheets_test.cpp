/*
 * Checks the rows that go into a workbook: the width of the headers, the cells of a session and a
 * lap, the finishing position and the split of samples over sheets. The position tests build on
 * each other: newestRacePosition() reads one decoded lap, and deriveFinishedPosition() takes such
 * a result for each lap beside the stored values. Cells are checked by column index, so a column
 * added or moved in a header must be matched in the row functions and here.
 */
#include "core/series/lap_fixtures.h"
#include "export/workbook_sheets.h"
#include "series/stored_lap_decoder.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::xlsx {
namespace {

using series::test::Bytes;

model::FMLap lapWithPosition(std::int64_t racePosition) {
    auto lap = model::FMLap::empty();
    lap.racePosition = racePosition;
    return lap;
}

Bytes forzaAt(std::uint8_t position) {
    testing::ForzaDatagram d;
    d.racePosition = position;
    return testing::forzaMotorsportDatagram(d);
}

// Packets go through the stored-lap decoder first, so the position is read from decoded rows as it
// would be for a saved lap.
std::optional<std::int64_t> newestOf(const std::vector<Bytes>& packets, model::GameId game) {
    const auto series = series::decodeStoredLap(game, series::test::lapOf(packets));
    return newestRacePosition(*series);
}

TEST(WorkbookSheets, TheHeadersHaveTheirColumns) {
    EXPECT_EQ(sessionHeader().size(), 22u);
    EXPECT_EQ(lapsHeader().size(), 36u);
    ASSERT_EQ(samplesHeader().size(), 65u);
    EXPECT_EQ(samplesHeader()[8], "sample_index");
    EXPECT_EQ(samplesHeader()[9], "packet_timestamp_s");
    EXPECT_EQ(samplesHeader()[64], "wheel_rot_speed_rr");
    EXPECT_EQ(samplesSheetName(2), "Samples_2");
}

TEST(WorkbookSheets, TheNewestPacketPositionOfALap) {
    // Forza: the rows' positions, newest first; 0 is no position.
    EXPECT_EQ(newestOf({forzaAt(5), forzaAt(4), forzaAt(0)}, model::GameId::forzaMotorsport), 4);
    // A lap whose rows all hold 0 gives no value rather than 0, which lets the caller go on to
    // another source.
    EXPECT_EQ(newestOf({forzaAt(0), forzaAt(0)}, model::GameId::forzaMotorsport), std::nullopt);
    // F1: the player's lap-data record (its builder places the car third);
    // the car-telemetry rows carry none.
    EXPECT_EQ(newestOf({series::test::f1CarTelemetry(1.0), series::test::f1LapData(1.5, 1.0, 10.0),
                        series::test::f1CarTelemetry(2.0)},
                       model::GameId::f125),
              3);
    EXPECT_EQ(newestOf({series::test::f1CarTelemetry(1.0)}, model::GameId::f125), std::nullopt);
}

TEST(WorkbookSheets, TheFinishingPosition) {
    auto session = model::FMSession::empty();
    const std::vector<model::FMLap> laps{lapWithPosition(0), lapWithPosition(0)};
    // The packets list runs parallel to the laps, one entry for each. The session's own position
    // wins if it is not 0. Otherwise the search starts at the last lap: with own positions {0, 2}
    // and packets {6, 7} the answer is 2, and with no own positions it is 7. When nothing is found
    // the result is 0.
    const struct {
        const char* name;
        std::int64_t finished;
        std::vector<model::FMLap> laps;
        std::vector<std::optional<std::int64_t>> packets;
        std::int64_t expected;
    } cases[] = {
        {"the session's own", 3, laps, {6, 7}, 3},
        {"the newest packet of the last lap", 0, laps, {6, 7}, 7},
        {"an earlier lap when the last lap's packets hold none", 0, laps, {6, std::nullopt}, 6},
        {"a lap's own position before its packets", 0, {lapWithPosition(0), lapWithPosition(2)}, {6, 7}, 2},
        {"none at all", 0, laps, {std::nullopt, std::nullopt}, 0},
        {"no laps", 0, {}, {}, 0},
    };
    for (const auto& c : cases) {
        session.finishedPosition = c.finished;
        EXPECT_EQ(deriveFinishedPosition(session, c.laps, c.packets), c.expected) << c.name;
    }
}

// The nine packets of 3, 2 and 4 fill three sheets of 3. Laps share sheets: the second one holds
// both packets of lap two and the first packet of lap three.
TEST(WorkbookSheets, SampleRowsSpillIntoTheNextSheet) {
    // A sheet of 4 rows holds its header and 3 packets.
    EXPECT_EQ(sampleSheetRows(std::vector<std::size_t>{3, 2, 4}, 4), (std::vector<std::size_t>{3, 3, 3}));
    // No laps still give one sheet, with a header and no packets.
    EXPECT_EQ(sampleSheetRows(std::vector<std::size_t>{}, 4), (std::vector<std::size_t>{0}));
    // A sheet that is exactly full does not open an empty one after it.
    EXPECT_EQ(sampleSheetRows(std::vector<std::size_t>{3}, 4), (std::vector<std::size_t>{3}));
    // With a cap of 1 the header would take the only row, and no packet could ever be placed.
    EXPECT_THROW(SampleSheetSplitter(1), std::invalid_argument);
}

TEST(WorkbookSheets, ThreeLapsOfHalfAMillionPacketsAtTheRealCap) {
    // A worksheet has 1,048,576 rows. One goes to the header, so 1,048,575 packets fit, and of
    // 1,500,000 the other 451,425 go to the second sheet.
    EXPECT_EQ(sampleSheetRows(std::vector<std::size_t>{500'000, 500'000, 500'000}),
              (std::vector<std::size_t>{1'048'575, 451'425}));
}

TEST(WorkbookSheets, SessionAndLapRowsHoldTheStoredValues) {
    auto session = model::FMSession::empty();
    session.name = "Evening";
    session.bestSectors = {31.5, 29.25};
    session.merged = true;
    session.date = model::Timestamp{std::chrono::milliseconds{1741977005123}};
    // The three numbers land far apart in the row: 2 in cell 17, 99 in cell 21 and the finishing
    // position 4 in cell 14.
    const Row row = sessionRow(session, {"Spa", "BEL", "Car"}, 2, 99, 4);
    ASSERT_EQ(row.size(), 22u);
    EXPECT_EQ(row[2], Cell(std::string("Spa")));
    EXPECT_EQ(row[3], Cell(std::string("BEL")));
    EXPECT_EQ(row[9], Cell(std::monostate{})); // no session type
    EXPECT_EQ(row[10], Cell(std::string("2025-03-14T18:30:05.123Z")));
    EXPECT_EQ(row[14], Cell(std::int64_t{4}));
    EXPECT_EQ(row[15], Cell(true));
    EXPECT_EQ(row[17], Cell(std::int64_t{2}));
    EXPECT_EQ(row[19], Cell(29.25));
    EXPECT_EQ(row[20], Cell(std::monostate{})); // a third best sector is not there
    EXPECT_EQ(row[21], Cell(std::int64_t{99}));

    auto lap = model::FMLap::empty();
    lap.lapNumber = 7;
    lap.setLapType(model::LapType::pitstop);
    lap.sectors = {30.0, 31.0, 32.0};
    lap.peakEngineRpm = 8123.5;
    const Row laps = lapRow(session, {"Spa", "BEL", "Car"}, lap, 12);
    ASSERT_EQ(laps.size(), 36u);
    EXPECT_EQ(laps[10], Cell(std::int64_t{7}));
    EXPECT_EQ(laps[11], Cell(std::string("pitstop")));
    EXPECT_EQ(laps[15], Cell(32.0));
    EXPECT_EQ(laps[34], Cell(8123.5));
    EXPECT_EQ(laps[35], Cell(std::int64_t{12}));
}

} // namespace
} // namespace halvex::xlsx
