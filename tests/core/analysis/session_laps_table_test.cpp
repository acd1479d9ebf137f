// The session screen's laps table: the best lap and best sectors marked on
// exact equality only, the badge of a typed lap, the position cell's rule,
// a lap short of sectors; and the lap types' colours as one golden table.

#include "analysis/session_insights.h"
#include "analysis/session_laps_table.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::analysis {
namespace {

using model::LapType;

// Builds a lap with the fields the table reads. The id is freshly generated and the other
// constructor arguments are fixed, so tests differ only in what they pass. Position defaults to 0,
// which the table prints as "#0", and the type to nullopt, an untyped lap.
model::FMLap lapOf(std::int64_t number, double time, std::vector<double> sectors, std::int64_t position = 0,
                   std::optional<LapType> type = std::nullopt) {
    model::FMLap lap(model::ObjectId::generate(), "u1", model::Timestamp{}, "forzaMotorsport");
    lap.lapNumber = number;
    lap.lapTime = time;
    lap.sectors = std::move(sectors);
    lap.racePosition = position;
    lap.setLapType(type);
    return lap;
}

TEST(SessionLapsTable, MarksTheBestLapAndSectorsOnExactEqualityOnly) {
    const std::vector<model::FMLap> laps{
        lapOf(1, 90.5, {30.0, 25.1234, 35.4}),
        lapOf(2, 88.25, {29.5, 25.1235, 33.625}),
        lapOf(3, 88.25, {29.5, 25.5, 33.3}),
    };
    // 25.1234 and 25.1235 read the same with three decimals; only the best is marked.
    const std::vector<double> best{29.5, 25.1235, 33.3};
    // Laps 2 and 3 share the time 88.25, so both must be marked: a tie has no single winner.
    const auto rows = sessionLapsTable(laps, best, 88.25, 0);
    ASSERT_EQ(rows.size(), 3U);
    struct Expected {
        std::string time;
        bool bestTime;
        std::array<std::string, 3> sectors;
        std::array<bool, 3> bestSectors;
    };
    // Traced for the middle sector: laps 1 and 2 both print "25.123", yet 25.1234 differs from the
    // best 25.1235, so only lap 2 gets the mark. A comparison of the printed texts would mark
    // both.
    const Expected expected[] = {
        {"01:30.500", false, {"30.000", "25.123", "35.400"}, {false, false, false}},
        {"01:28.250", true, {"29.500", "25.123", "33.625"}, {true, true, false}},
        {"01:28.250", true, {"29.500", "25.500", "33.300"}, {true, false, true}},
    };
    // The row count was asserted above, which keeps this index inside both arrays. The lap cell is
    // the lap number as text, and the laps are numbered from 1 in order.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].lap, std::to_string(i + 1));
        EXPECT_EQ(rows[i].time, expected[i].time);
        EXPECT_EQ(rows[i].bestTime, expected[i].bestTime);
        EXPECT_EQ(rows[i].sectors, expected[i].sectors);
        EXPECT_EQ(rows[i].bestSectors, expected[i].bestSectors);
    }
}

TEST(SessionLapsTable, WithoutBestSectorsNoSectorIsMarked) {
    const std::vector<model::FMLap> laps{lapOf(1, 80.0, {20.0, 30.0, 30.0})};
    // The best lap time 1.0 equals no lap here, so the row must stay free of marks in the time
    // column too.
    const auto rows = sessionLapsTable(laps, {}, 1.0, 0);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].bestSectors, (std::array<bool, 3>{}));
    EXPECT_FALSE(rows[0].bestTime);
}

TEST(SessionLapsTable, ALapShortOfSectorsShowsADashAndMarksOnlyWhatItHas) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<model::FMLap> laps{
        lapOf(1, 80.0, {20.0}),
        lapOf(2, 81.0, {}),
        lapOf(3, 82.0, {nan, 31.0, 32.0}),
    };
    // The session's best sectors are short as well: only the first exists.
    const std::vector<double> best{20.0};
    // Sector cells are filled by index from lists of different lengths, so neither the lap nor the
    // best list may be read past its end.
    const auto rows = sessionLapsTable(laps, best, 80.0, 0);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].sectors, (std::array<std::string, 3>{"20.000", "-", "-"}));
    EXPECT_EQ(rows[0].bestSectors, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(rows[1].sectors, (std::array<std::string, 3>{"-", "-", "-"}));
    // A dash stands for a missing entry only. A NaN that is present in the list is printed as
    // "NaN", and the sectors after it keep their columns.
    EXPECT_EQ(rows[2].sectors, (std::array<std::string, 3>{"NaN", "31.000", "32.000"}));
    // NaN equals nothing, so sector 1 stays unmarked, and sectors 2 and 3 have no best value to be
    // compared with.
    EXPECT_EQ(rows[2].bestSectors, (std::array<bool, 3>{}));
}

TEST(SessionLapsTable, PositionCellsAndBadges) {
    struct Case {
        const char* name;
        std::vector<model::FMLap> laps;
        std::int64_t finished;
        std::vector<std::string> positions;
    };
    // In the first case the last lap recorded position 4, but the finishing position 3 takes its
    // place. In the last case two laps are numbered 3 and 4, so neither number equals the count 2,
    // and lap 4 keeps its own "#7" instead of the finishing 5.
    const Case cases[] = {
        {"the last lap shows the finishing position",
         {lapOf(1, 90.0, {}, 5), lapOf(2, 91.0, {}, 4), lapOf(3, 92.0, {}, 4)},
         3,
         {"#5", "#4", "#3"}},
        {"nothing recorded", {lapOf(1, 90.0, {}), lapOf(2, 91.0, {})}, 0, {"#0", "#0"}},
        {"one lap", {lapOf(1, 95.0, {}, 0)}, 2, {"#2"}},
        {"lap numbers past the count (laps deleted)",
         {lapOf(3, 90.0, {}, 6), lapOf(4, 91.0, {}, 7)},
         5,
         {"#6", "#7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = sessionLapsTable(c.laps, {}, 1.0, c.finished);
        // Collecting the whole column first lets one comparison check the number of rows, their
        // order and their text.
        std::vector<std::string> positions;
        for (const auto& row : rows) {
            positions.push_back(row.position);
        }
        EXPECT_EQ(positions, c.positions);
    }

    // The pit stop lap is the slower one at 95.0, so the best mark must land on the untyped lap at
    // 90.0. That lap must report nullopt rather than some default type.
    const std::vector<model::FMLap> typed{lapOf(1, 95.0, {}, 0, LapType::pitstop), lapOf(2, 90.0, {})};
    const auto rows = sessionLapsTable(typed, {}, 90.0, 0);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].type, LapType::pitstop);
    EXPECT_FALSE(rows[0].bestTime);
    EXPECT_EQ(rows[1].type, std::nullopt);
    EXPECT_TRUE(rows[1].bestTime);
}

TEST(SessionLapsTable, LapTypeColoursAndNames) {
    struct Case {
        LapType type;
        std::uint32_t colour;
        const char* nameKey;
    };
    // Some types share a colour: red with wreck, caution with pitstop, pace with outlap. The
    // colour alone therefore does not identify a type, while the name keys all differ.
    const Case golden[] = {
        {LapType::green, 0xFF4CAF50, "lapInsightsGreenFlag"},
        {LapType::pace, 0xFF37474F, "lapInsightsPaceLap"},
        {LapType::caution, 0xFFF5A40D, "lapInsightsCautionLap"},
        {LapType::red, 0xFFF9172B, "lapInsightsRedFlag"},
        {LapType::wreck, 0xFFF9172B, "lapInsightsWreckLap"},
        {LapType::dirty, 0xFF795548, "lapInsightsDirtyLap"},
        {LapType::pitstop, 0xFFF5A40D, "lapInsightsPitstop"},
        {LapType::outlap, 0xFF37474F, "lapInsightsOutlap"},
    };
    for (const auto& c : golden) {
        SCOPED_TRACE(c.nameKey);
        EXPECT_EQ(sessionLapTypeColor(c.type), c.colour);
        EXPECT_EQ(SessionInsightsAnalysis::getLapTypeName(c.type), c.nameKey);
    }
}

} // namespace
} // namespace halvex::analysis
