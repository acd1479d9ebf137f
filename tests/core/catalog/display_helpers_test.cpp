/*
 * Checks the lookups and formatters that turn game ids, ordinals, lap times and speeds into what a
 * screen shows. The larger groups are parameterised: a case struct carries inputs and the expected
 * answer, a fixture hands it to one test body, and the instantiations supply the rows. Track names
 * also pass through a text lookup, played here by a small table. Expected values are literals, so
 * an intended change to a display table has to be repeated here.
 */
#include "catalog/display_helpers.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::catalog {
namespace {

using model::GameId;

constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN is unequal even to itself, so it serves as an input below and not as an expected value.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A stand-in for the user-interface text table in English.
std::string englishText(std::string_view key, std::initializer_list<model::TextParam>) {
    // The transparent comparator std::less<> lets find take the string_view key without building a
    // std::string first.
    static const std::map<std::string, std::string, std::less<>> texts{
        {"track32", "Nürburgring (Nordschleife)"}, {"track540", "Bathurst Circuit"}};
    const auto it = texts.find(key);
    // A key without a text comes back unchanged, which is why tracks 100, 0 and 513 expect names
    // like "track100". That differs from "Unknown #100", so it shows that the row was found and
    // only its text was not.
    return it != texts.end() ? it->second : std::string(key);
}

// The game and ordinal go in; the other four fields are the expected answers. Rows are filled by
// position, so a change of field order must be carried into each braced list below.
struct TrackCase {
    GameId game;
    std::int64_t ordinal;
    std::string name;
    std::string_view country;
    double lengthKm;
    int pitStopSeconds;
    // GoogleTest finds PrintTo by argument-dependent lookup and uses it to describe the parameter
    // in its output.
    friend void PrintTo(const TrackCase& c, std::ostream* os) {
        *os << model::enumName(c.game) << " " << c.ordinal;
    }
};

class TrackHelpers : public testing::TestWithParam<TrackCase> {};

// Sends one ordinal through all four helpers, so they must agree on whether the track is known.
TEST_P(TrackHelpers, NameCountryLengthAndPitStop) {
    const auto& c = GetParam();
    EXPECT_EQ(getTrackName(c.ordinal, c.game, englishText), c.name);
    EXPECT_EQ(getTrackCountryCode(c.ordinal, c.game), c.country);
    // Exact comparison: the helper has to return the very double written in the case, with no unit
    // conversion or rounding on the way.
    EXPECT_EQ(getTrackDistance(c.ordinal, c.game), c.lengthKm);
    EXPECT_EQ(getTrackPitStopTime(c.ordinal, c.game), c.pitStopSeconds);
}

// Ordinal 0 is a real track and must not be taken for "none". An ordinal from zero up without a
// row, such as 999, keeps its number in the name and gives USA, length 0 and 35 seconds.
INSTANTIATE_TEST_SUITE_P(
    Forza, TrackHelpers,
    testing::Values(TrackCase{GameId::forzaMotorsport, 32, "Nürburgring (Nordschleife)", "DEU",
                              20.830474609375, 37},
                    TrackCase{GameId::forzaHorizon5, 540, "Bathurst Circuit", "AUS", 6.21317919921875, 30},
                    TrackCase{GameId::forzaMotorsport, 100, "track100", "FRA", 13.62655859375, 48},
                    TrackCase{GameId::forzaMotorsport, 0, "track0", "USA", 3.6027373046875, 61},
                    TrackCase{GameId::forzaMotorsport, 513, "track513", "ARE", 2.291108154296875, 52},
                    TrackCase{GameId::forzaMotorsport, 999, "Unknown #999", "USA", 0.0, 35},
                    TrackCase{GameId::forzaMotorsport, 1234, "Unknown #1234", "USA", 0.0, 35},
                    // A track not known yet (Horizon's free roam sends -1): no number, no country.
                    TrackCase{GameId::forzaMotorsport, -3, "UnknownTrack", "", 0.0, 35},
                    TrackCase{GameId::forzaHorizon5, -1, "UnknownTrack", "", 0.0, 35}));

// The pit stop fallback is 25 seconds here against 35 above, so it depends on the game. Ordinals
// 33, 35 and 38 are unknown although 41 is known: the ids have gaps, and a check against the
// highest id would not do.
INSTANTIATE_TEST_SUITE_P(
    F1, TrackHelpers,
    testing::Values(TrackCase{GameId::f125, 0, "Albert Park Circuit", "AUS", 5.278, 23},
                    TrackCase{GameId::f125, 16, "Autódromo José Carlos Pace", "BRA", 4.309, 21},
                    TrackCase{GameId::f125, 41, "Circuit Zandvoort (Reverse)", "NLD", 4.259, 23},
                    TrackCase{GameId::f125, 33, "Unknown #33", "USA", 0.0, 25},
                    TrackCase{GameId::f125, 35, "Unknown #35", "USA", 0.0, 25},
                    TrackCase{GameId::f125, 38, "Unknown #38", "USA", 0.0, 25}));

// For projectMotorRacing and lmu even the known tracks expect length 0.0 and 35 seconds; only name
// and country differ from the fallback. The f125 row with -1 loses number and country but keeps
// that game's 25 seconds.
INSTANTIATE_TEST_SUITE_P(
    Registries, TrackHelpers,
    testing::Values(TrackCase{GameId::projectMotorRacing, 27, "São Paulo (Grand Prix)", "BRA", 0.0, 35},
                    TrackCase{GameId::projectMotorRacing, 28, "Unknown #28", "USA", 0.0, 35},
                    TrackCase{GameId::lmu, 13, "Lusail International Circuit", "QAT", 0.0, 35},
                    TrackCase{GameId::lmu, 23, "Unknown #23", "USA", 0.0, 35},
                    TrackCase{GameId::lmu, -1, "UnknownTrack", "", 0.0, 35},
                    TrackCase{GameId::f125, -1, "UnknownTrack", "", 0.0, 25}));

// With game and lookup left out, the ordinals still resolve to the Forza rows, and the name is the
// bare text key.
TEST(GetTrackName, DefaultsToForzaWithoutTranslation) {
    EXPECT_EQ(getTrackName(32), "track32");
    EXPECT_EQ(getTrackDistance(100), 13.62655859375);
}

// An exception from the lookup must not reach the caller. The name then takes the numbered form,
// not the key "track32".
TEST(GetTrackName, AFailingTextLookupGivesTheFallbackName) {
    const TextLookup failing = [](std::string_view, std::initializer_list<model::TextParam>) -> std::string {
        throw std::runtime_error("no table");
    };
    EXPECT_EQ(getTrackName(32, GameId::forzaMotorsport, failing), "Unknown #32");
}

// The fixed counts catch lost or extra rows; adding a row on purpose means raising the count here,
// and for the Forza tracks and class colours the size of the matching set too.
TEST(DisplayTables, HoldTheTranscribedRows) {
    EXPECT_EQ(forzaTracks().size(), 73U);
    EXPECT_EQ(f1Tracks().size(), 36U);
    EXPECT_EQ(f1Teams().size(), 48U);
    EXPECT_EQ(classColors().size(), 36U);
    // A set drops repeats, so 73 entries from 73 rows prove that no ordinal occurs twice. The
    // label set below works the same way.
    std::set<std::int64_t> forzaOrdinals;
    for (const auto& track : forzaTracks()) {
        forzaOrdinals.insert(track.ordinal);
        // The key follows from the ordinal: 32 must carry "track32", the form englishText looks
        // up.
        EXPECT_EQ(track.nameKey, "track" + std::to_string(track.ordinal));
        EXPECT_EQ(track.countryCode.size(), 3U);
    }
    EXPECT_EQ(forzaOrdinals.size(), 73U);
    std::set<std::string_view> labels;
    for (const auto& c : classColors()) {
        labels.insert(c.label);
        // The shift leaves the top byte, so 0xFF0090FF gives 0xFF.
        EXPECT_EQ(c.color >> 24, 0xFFU) << c.label; // opaque
    }
    EXPECT_EQ(labels.size(), 36U);
}

// An absent reported name and a blank one are separate inputs, hence the optional.
struct CarCase {
    GameId game;
    std::int64_t ordinal;
    std::optional<std::string> reported;
    std::string name;
    friend void PrintTo(const CarCase& c, std::ostream* os) {
        *os << model::enumName(c.game) << " " << c.ordinal << " '" << c.reported.value_or("(none)") << "'";
    }
};

class CarName : public testing::TestWithParam<CarCase> {};

TEST_P(CarName, ByGame) {
    const auto& c = GetParam();
    // The view points into the string held by the case, which outlives the call. An absent name
    // stays absent instead of turning into an empty text.
    const auto reported = c.reported ? std::optional<std::string_view>(*c.reported) : std::nullopt;
    EXPECT_EQ(getCarNameByGame(c.ordinal, reported, c.game), c.name);
}

// The source of the name depends on the game. Forza ignores the reported name, so 248 with "Acura"
// stays unknown. For lmu a known ordinal wins over the reported name, and only an unknown one such
// as 31 uses it, trimmed. A name of blanks, the no-break space included, counts as none. Unlike
// tracks, a negative car ordinal keeps its number.
INSTANTIATE_TEST_SUITE_P(
    Games, CarName,
    testing::Values(CarCase{GameId::forzaMotorsport, 2352, std::nullopt, "2017 Acura NSX"},
                    CarCase{GameId::forzaMotorsport, 248, "Acura", "Unknown #248"},
                    CarCase{GameId::forzaHorizon5, 2352, std::nullopt, "2017 Acura NSX"},
                    CarCase{GameId::forzaHorizon5, 2740, std::nullopt, "Unknown #2740"},
                    CarCase{GameId::f125, 0, std::nullopt, "Mercedes"},
                    CarCase{GameId::f125, 194, std::nullopt, "Sauber '24"},
                    CarCase{GameId::f125, 10, std::nullopt, "Unknown #10"},
                    CarCase{GameId::lmu, 0, " ignored ", "Alpine A424"},
                    CarCase{GameId::lmu, 31, "  Lexus RCF LMGT3 ", "Lexus RCF LMGT3"},
                    CarCase{GameId::lmu, 31, " \u00A0", "Unknown #31"},
                    CarCase{GameId::lmu, -1, std::nullopt, "Unknown #-1"},
                    // The registry is not consulted for Project Motor Racing.
                    CarCase{GameId::projectMotorRacing, 1, "  Valkyrie Hypercar  ", "Valkyrie Hypercar"},
                    CarCase{GameId::projectMotorRacing, 7, "   ", "Unknown #7"},
                    CarCase{GameId::projectMotorRacing, 7, std::nullopt, "Unknown #7"}));

// Neither case nor trailing blanks are forgiven: "gt3" and "GT3 " get 0xFFC7368E, the colour for a
// label without a match, which "E" gives as well.
TEST(GetCarClassColor, MatchesLabelsExactly) {
    EXPECT_EQ(getCarClassColor("GT3"), 0xFF0090FFU);
    EXPECT_EQ(getCarClassColor("E"), 0xFFC7368EU);
    EXPECT_EQ(getCarClassColor("LMGT3"), 0xFF019032U);
    EXPECT_EQ(getCarClassColor("Sports Car 70"), 0xFFDC143CU);
    EXPECT_EQ(getCarClassColor("gt3"), 0xFFC7368EU);
    EXPECT_EQ(getCarClassColor("GT3 "), 0xFFC7368EU);
    EXPECT_EQ(getCarClassColor(""), 0xFFC7368EU);
}

// The divisor, where present, is applied to the seconds before formatting: 166.912 with 2.0 prints
// as 83.456.
struct LapTimeCase {
    double seconds;
    bool dropMilliseconds;
    std::optional<double> divisor;
    std::string text;
    friend void PrintTo(const LapTimeCase& c, std::ostream* os) {
        *os << c.seconds << (c.dropMilliseconds ? " without ms" : "");
        if (c.divisor) {
            *os << " / " << *c.divisor;
        }
    }
};

class LapTimeFormat : public testing::TestWithParam<LapTimeCase> {};

TEST_P(LapTimeFormat, GivesTheText) {
    const auto& c = GetParam();
    EXPECT_EQ(getLapTimeFormat(c.seconds, c.dropMilliseconds, c.divisor), c.text);
}

// Rounding to whole milliseconds comes before the split: 59.9996 becomes 60000 ms and carries into
// "01:00.000". Minutes never turn into hours, so 6000 gives "100:00.000". A value that rounds to
// zero loses its minus sign. Infinity, NaN, a zero divisor and the huge 1e300 give "00:00:000",
// with a colon before the last group, even when milliseconds are dropped; a true zero has a point
// there.
INSTANTIATE_TEST_SUITE_P(
    Times, LapTimeFormat,
    testing::Values(
        LapTimeCase{83.456, false, std::nullopt, "01:23.456"},
        // Whole milliseconds: truncating the floating-point parts would give .006 and .099.
        LapTimeCase{61.007, false, std::nullopt, "01:01.007"},
        LapTimeCase{95.1, false, std::nullopt, "01:35.100"}, LapTimeCase{83.456, true, std::nullopt, "01:23"},
        // The flag drops the milliseconds; it does not round the seconds.
        LapTimeCase{83.9, true, std::nullopt, "01:23"},
        LapTimeCase{59.9996, false, std::nullopt, "01:00.000"},
        LapTimeCase{3600.25, false, std::nullopt, "60:00.250"},
        LapTimeCase{6000.0, false, std::nullopt, "100:00.000"}, LapTimeCase{166.912, false, 2.0, "01:23.456"},
        LapTimeCase{0.0, false, std::nullopt, "00:00.000"},
        LapTimeCase{-5.5, false, std::nullopt, "-00:05.500"},
        LapTimeCase{-65.25, true, std::nullopt, "-01:05"},
        LapTimeCase{-0.0001, false, std::nullopt, "00:00.000"},
        LapTimeCase{kInf, false, std::nullopt, "00:00:000"},
        LapTimeCase{-kInf, true, std::nullopt, "00:00:000"},
        LapTimeCase{kNaN, false, std::nullopt, "00:00:000"}, LapTimeCase{83.456, false, 0.0, "00:00:000"},
        LapTimeCase{1e300, false, std::nullopt, "00:00:000"}));

TEST(F1FormulaType, TheTwoThousandTwentyFourAndFiveTable) {
    // The ids have holes at 5, 7 and 10, so a name cannot be found by counting along a dense list.
    const std::vector<std::pair<std::int64_t, std::string>> table{
        {0, "F1 Modern"}, {1, "F1 Classic"},     {2, "F2"},           {3, "F1 Generic"},
        {4, "Beta"},      {5, "Unknown #5"},     {6, "Esports"},      {7, "Unknown #7"},
        {8, "F1 World"},  {9, "F1 Elimination"}, {10, "Unknown #10"}, {255, "Unknown #255"}};
    for (const auto& [id, name] : table) {
        EXPECT_EQ(getF1FormulaType(id), name) << id;
    }
}

TEST(GetSpeedFormatNum, ConvertsMphForKilometres) {
    // 100 times 1.609344 may differ in the last bits, so a few units of rounding are allowed.
    // Miles pass through unchanged and are compared exactly.
    EXPECT_DOUBLE_EQ(getSpeedFormatNum(model::SpeedUnit::kilometer, 100.0), 160.9344);
    EXPECT_EQ(getSpeedFormatNum(model::SpeedUnit::miles, 100.0), 100.0);
}

// The expected sector counts from 1; 0 means that there are no sectors.
struct SectorCase {
    std::vector<double> sectors;
    double time;
    std::optional<double> divisor;
    int sector;
    friend void PrintTo(const SectorCase& c, std::ostream* os) {
        *os << c.sectors.size() << " sectors, t " << c.time;
    }
};

class SectorToolTip : public testing::TestWithParam<SectorCase> {};

TEST_P(SectorToolTip, GivesTheSector) {
    const auto& c = GetParam();
    EXPECT_EQ(getCurrentSectorToolTip(c.sectors, c.time, c.divisor), c.sector);
}

// The sectors end at 30, 61 and 90. A time on a boundary belongs to the sector it ends, so 30
// gives 1. Time 120 with divisor 2 is 60 and gives 2, where an undivided 120 would lie past the
// end. Times beyond 90 stay in the last sector. Comparisons with NaN are false, and a NaN time or
// first sector also ends in the last one.
INSTANTIATE_TEST_SUITE_P(Sectors, SectorToolTip,
                         testing::Values(SectorCase{{30, 31, 29}, 0, std::nullopt, 1},
                                         SectorCase{{30, 31, 29}, 30, std::nullopt, 1},
                                         SectorCase{{30, 31, 29}, 45, std::nullopt, 2},
                                         SectorCase{{30, 31, 29}, 100, std::nullopt, 3},
                                         SectorCase{{30, 31, 29}, 180, 2.0, 3},
                                         SectorCase{{30, 31, 29}, 120, 2.0, 2},
                                         SectorCase{{}, 10, std::nullopt, 0},
                                         SectorCase{{kNaN, 31, 29}, 10, std::nullopt, 3},
                                         SectorCase{{30, 31, 29}, kNaN, std::nullopt, 3}));

} // namespace
} // namespace halvex::catalog
