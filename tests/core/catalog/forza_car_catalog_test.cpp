/*
 * Checks the built-in car tables and the catalog that can swap its table while running. A table
 * holds rows plus the ordinal and division lists derived from them, and answers lookups by
 * ordinal. The first half pins facts of the built-in data; the second half drives replacement from
 * a JSON list. A good list yields a new table and raises the revision, while a bad one throws and
 * leaves table and revision alone. Tables fetched earlier serve as snapshots to compare against.
 */
#include "catalog/forza_car_catalog.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace halvex::catalog {
namespace {

using nlohmann::ordered_json;
using testing::ElementsAre;

// Prints as the bare ordinal, which is enough to find the row in the table below.
struct NameCase {
    std::int64_t ordinal;
    std::string name;
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.ordinal; }
};

class ForzaMotorsportName : public testing::TestWithParam<NameCase> {};

TEST_P(ForzaMotorsportName, ComesFromTheBuiltInRows) {
    EXPECT_EQ(forzaMotorsportCarName(GetParam().ordinal), GetParam().name);
}

// Picks the rows most likely to break. 2529 and 3760 share one name, so a name cannot serve as a
// key. 3529 and 3906 do not start with a four-digit year. Others hold quotes, curly quotes or
// accented letters that must survive as UTF-8. 248 is a gap inside the range, and zero and
// negative ordinals take the same numbered fallback.
INSTANTIATE_TEST_SUITE_P(
    Ordinals, ForzaMotorsportName,
    testing::Values(NameCase{2352, "2017 Acura NSX"}, NameCase{99999, "2014 Cadillac CTS-V Sport Wagon"},
                    NameCase{9007, "1994 Ford Supervan 3 'Donut Media Edition'"},
                    NameCase{247, "1969 Toyota 2000GT"}, NameCase{4209, "2025 Chevrolet IndyCar"},
                    NameCase{2529, "2022 Porsche 718 Cayman GT4 RS"},
                    NameCase{3760, "2022 Porsche 718 Cayman GT4 RS"},
                    NameCase{1572, "1970 AMC Rebel \"The Machine\""},
                    NameCase{3529, "975 Forsberg Racing Nissan \u2018Gold Leader\u2019 Datsun 280Z"},
                    NameCase{3906, "Lotus Evora GT430"}, NameCase{1665, "2011 Citro\u00EBn DS 3 Racing"},
                    NameCase{1173, "2010 Lamborghini Murci\u00E9lago LP 670-4 SV"},
                    NameCase{3633, "2019 Lamborghini Si\u00E1n FKP 37"}, NameCase{248, "Unknown #248"},
                    NameCase{0, "Unknown #0"}, NameCase{-3, "Unknown #-3"}));

// 2740 and 99999 exist in the Motorsport table, so their fallback here shows that the two games do
// not share rows.
TEST(ForzaHorizon5Name, KnowsOnlyTheAcuraNsx) {
    EXPECT_EQ(forzaHorizon5CarName(2352), "2017 Acura NSX");
    EXPECT_EQ(forzaHorizon5CarName(2740), "Unknown #2740");
    EXPECT_EQ(forzaHorizon5CarName(99999), "Unknown #99999");
    EXPECT_THAT(forzaHorizon5Cars().rows(),
                ElementsAre(ForzaCarRow{"2017 Acura NSX", "Acura NSX", "Modern Sport GT", 2352}));
}

TEST(ForzaMotorsportBuiltInRows, HoldTheTableFacts) {
    const auto table = forzaMotorsportCars().table();
    const auto& rows = table->rows();
    ASSERT_EQ(rows.size(), 804U);
    // The ordinal list leaves out repeats, so a length equal to the row count means that no
    // ordinal occurs twice.
    EXPECT_EQ(table->ordinals().size(), 804U);

    // Both lists gather the exceptions instead of failing row by row, so the whole set of odd rows
    // is compared at once and a new one shows up by its ordinal.
    std::vector<std::int64_t> outsideRange;
    std::vector<std::int64_t> withoutYear;
    for (const auto& row : rows) {
        // 247 and 4209 are themselves rows and lie inside the range.
        if (row.carOrdinal < 247 || row.carOrdinal > 4209) {
            outsideRange.push_back(row.carOrdinal);
        }
        // True when the name is four digits, a blank and then exactly the short name: "2017 Acura
        // NSX" splits into "2017" and "Acura NSX". The size test must come first, since the later
        // parts read the first five characters. Row 3529 starts with "975 ", so its fourth
        // character is a blank and it fails. The lambda takes unsigned char because std::isdigit
        // is undefined for negative values, which bytes of accented letters can be.
        const bool yearFirst = row.carName.size() > 5 &&
                               std::all_of(row.carName.begin(), row.carName.begin() + 4,
                                           [](unsigned char c) { return std::isdigit(c) != 0; }) &&
                               row.carName[4] == ' ' && row.carName.substr(5) == row.shortName;
        if (!yearFirst) {
            withoutYear.push_back(row.carOrdinal);
        }
    }
    // Sorting makes the comparison independent of the order of the rows in the table.
    std::sort(outsideRange.begin(), outsideRange.end());
    std::sort(withoutYear.begin(), withoutYear.end());
    EXPECT_THAT(outsideRange, ElementsAre(9007, 99999));
    EXPECT_THAT(withoutYear, ElementsAre(3529, 3906));
    EXPECT_EQ(table->findByOrdinal(3906)->shortName, "Evora GT430");
    EXPECT_EQ(table->findByOrdinal(3529)->shortName,
              "Forsberg Racing Nissan \u2018Gold Leader\u2019 Datsun 280Z");
}

TEST(ForzaMotorsportBuiltInRows, MatchTheRowsGivenInFull) {
    const auto table = forzaMotorsportCars().table();
    // Fields stand in the order car name, short name, division, ordinal. The first three are all
    // texts, so a swapped pair would still compile.
    const std::vector<ForzaCarRow> expected{
        {"2017 Abarth 124 Spider", "Abarth 124 Spider", "Modern Sport Compact", 2740},
        {"2020 Acura #6 ARX-05 DPi", "Acura #6 ARX-05 DPi", "Forza Proto-H", 3420},
        {"2017 Acura NSX", "Acura NSX", "Modern Sport GT", 2352},
        {"1969 Toyota 2000GT", "Toyota 2000GT", "Sport Coupe Icons", 247},
        {"2025 Chevrolet IndyCar", "Chevrolet IndyCar", "IndyCar", 4209},
        {"2022 Porsche 718 Cayman GT4 RS", "Porsche 718 Cayman GT4 RS", "Modern Sport Coupe", 3760},
    };
    for (const auto& row : expected) {
        const auto* found = table->findByOrdinal(row.carOrdinal);
        // A fatal check, because the next line dereferences the pointer; an ordinal without a row
        // gives null.
        ASSERT_NE(found, nullptr) << row.carOrdinal;
        EXPECT_EQ(*found, row);
    }
}

// Code unit order compares raw characters, so a blank sorts before letters and capitals before
// small letters. Sorting by locale or without regard to case would break the checks below.
TEST(ForzaMotorsportBuiltInRows, GiveTheDivisionListInCodeUnitOrder) {
    const auto table = forzaMotorsportCars().table();
    const auto& divisions = table->divisions();
    ASSERT_EQ(divisions.size(), 83U);
    EXPECT_EQ(divisions.front(), "488 Challenge Spec");
    EXPECT_EQ(divisions.back(), "Vintage Trans Am");
    // Gives the index of a name, or 83, one past the last index, when it is absent. A missing name
    // on the left of a check below therefore makes that check fail.
    const auto at = [&](const std::string& name) {
        return std::find(divisions.begin(), divisions.end(), name) - divisions.begin();
    };
    // These names part at the third character: a blank comes before 'P', and 'P' before 'X'.
    // "Grand" comes after them because its small 'r' follows the capital 'T'.
    EXPECT_LT(at("GT Cars"), at("GTP/C"));
    EXPECT_LT(at("GTP/C"), at("GTX Sportscars"));
    EXPECT_LT(at("GTX Sportscars"), at("Grand Prix Rivals"));
    // The blank after "Super" sorts before the 'c', and the two spellings are separate divisions.
    EXPECT_LT(at("Modern Super Cars"), at("Modern Supercars"));
    EXPECT_LT(at("UTV's"), at("Unlimited Buggies")); // case-sensitive: 'T' before 'n'
    EXPECT_LT(at("Modern Supercars"), at("NASCAR")); // and present
}

TEST(ForzaMotorsportBuiltInRows, HoldEachDivisionsRowCount) {
    // Every division of the built-in rows, in division-list order, with its row count.
    const std::vector<std::pair<std::string, int>> expected{
        {"488 Challenge Spec", 1},
        {"Buggies", 3},
        {"Classic Muscle", 4},
        {"Classic Racers", 3},
        {"Classic Rally", 3},
        {"Classic Sports Cars", 6},
        {"Cult Cars", 5},
        {"Drift Cars", 3},
        {"Early Factory Racecars", 6},
        {"Early LMP", 6},
        {"Early Sport Compact", 37},
        {"Exotic GT Classics", 18},
        {"Extreme Track Toys", 3},
        {"Formula 60s", 7},
        {"Formula 70s", 5},
        {"Formula Drift", 10},
        {"Formula Mazda Spec", 1},
        {"Forza AUS", 3},
        {"Forza GT2", 10},
        {"Forza GT3", 13},
        {"Forza GT4", 3},
        {"Forza P1", 5},
        {"Forza P2", 7},
        {"Forza P3", 1},
        {"Forza Proto-H", 8},
        {"Forza Specials", 4},
        {"Forza T/A", 4},
        {"Forza Touring Cars", 12},
        {"G40 Junior Spec", 1},
        {"GT Cars", 2},
        {"GTP/C", 12},
        {"GTX Sportscars", 26},
        {"Grand Prix Rivals", 3},
        {"Hot Hatch", 2},
        {"Hot Hatch Icons", 18},
        {"Hypercars", 4},
        {"IndyCar", 2},
        {"Mission R Spec", 1},
        {"Modern Exotic GT", 27},
        {"Modern Factory Racecars", 15},
        {"Modern Hot Hatch", 30},
        {"Modern Hypercars", 23},
        {"Modern Muscle", 2},
        {"Modern Sport Compact", 23},
        {"Modern Sport Coupe", 23},
        {"Modern Sport GT", 63},
        {"Modern Sport Touring", 43},
        {"Modern Sports Cars", 4},
        {"Modern Super Cars", 1},
        {"Modern Supercars", 3},
        {"NASCAR", 3},
        {"Pickups & 4x4s", 16},
        {"Prototype Group Racing", 6},
        {"Rally Monsters", 3},
        {"Rare Classics", 2},
        {"Retro Hot Hatch", 1},
        {"Retro Muscle", 1},
        {"Retro Saloons", 4},
        {"Retro Sports Cars", 3},
        {"Rods and Customs", 5},
        {"Sport Coupe Icons", 12},
        {"Sport GT Icons", 22},
        {"Sport Luxury", 21},
        {"Sport Touring Classics", 42},
        {"Sports Utility Heroes", 8},
        {"Street Drag Racers", 11},
        {"Super GT", 2},
        {"Super Hot Hatch", 1},
        {"Super Saloons", 7},
        {"Super Trofeo", 2},
        {"The Birth of Grand Prix", 5},
        {"Track Toys", 20},
        {"UTV's", 2},
        {"Unlimited Buggies", 3},
        {"Unlimited Offroad", 6},
        {"Vans & Utility", 4},
        {"Vintage Exotic GT", 5},
        {"Vintage Le Mans Prototypes", 10},
        {"Vintage Le Mans Sportscars", 17},
        {"Vintage Muscle", 19},
        {"Vintage Racers", 1},
        {"Vintage Sport Compact", 20},
        {"Vintage Trans Am", 1},
    };
    // std::map walks its keys in the same character order as the list above, so no extra sort is
    // needed.
    std::map<std::string, int> counts;
    for (const auto& row : forzaMotorsportCars().table()->rows()) {
        ++counts[row.division];
    }
    // The copy turns the map's const keys into plain strings, giving both sides one type.
    // Comparing whole vectors also catches a division that is missing or new.
    const std::vector<std::pair<std::string, int>> actual(counts.begin(), counts.end());
    EXPECT_EQ(actual, expected);
}

// The filter returns ordinals whose division is among the given names. "indycar" adds nothing, as
// the case differs. The three results fit the counts above, two for IndyCar and one for Mission R
// Spec, and their order is checked too: it is not ascending.
TEST(ForzaMotorsportBuiltInRows, FilterByDivisionExactly) {
    const auto table = forzaMotorsportCars().table();
    const std::vector<std::string> indy{"IndyCar", "Mission R Spec", "indycar"};
    EXPECT_THAT(table->ordinalsInDivisions(indy), ElementsAre(4208, 4209, 3698));
    // An empty filter means no filter and gives all ordinals, whereas a filter that matches
    // nothing gives an empty list.
    EXPECT_EQ(table->ordinalsInDivisions({}), table->ordinals());
    const std::vector<std::string> none{"Forza GT5"};
    EXPECT_TRUE(table->ordinalsInDivisions(none).empty());
}

// Builds one valid list element. The car name gets "2030 " in front, so car(10, "Alpha") is looked
// up as "2030 Alpha" and cannot be mistaken for its short name.
ordered_json car(std::int64_t ordinal, const std::string& name,
                 const std::string& division = "Test Division") {
    return {
        {"carOrdinal", ordinal}, {"division", division}, {"carName", "2030 " + name}, {"shortName", name}};
}

TEST(ForzaCarReplacement, UsesOnlyTheNewRowsAndRebuildsTheLists) {
    ForzaCarCatalog catalog({{"2017 Acura NSX", "Acura NSX", "Modern Sport GT", 2352}});
    // Taken before the first swap, to show at the end that later replacements do not reach it.
    const auto before = catalog.table();
    EXPECT_EQ(catalog.revision(), 0U);

    // The divisions arrive as B, A, C and ordinal 10 comes twice, so sorting and the handling of
    // repeats both show in the results.
    ordered_json list = ordered_json::array(
        {car(10, "Alpha", "B Div"), car(11, "Beta", "A Div"), car(10, "Alpha Again", "C Div")});
    list[1]["extra"] = ordered_json::array({1, 2}); // unknown keys are ignored
    catalog.replaceFromContentList(list);
    EXPECT_EQ(catalog.revision(), 1U);
    // Plain replace accepts an empty set of rows, while an empty JSON list is refused further
    // down. The revision counts this swap too.
    catalog.replace({});
    EXPECT_EQ(catalog.revision(), 2U);
    // Loading the same list again still raises the revision: it counts replacements, not
    // differences in content.
    catalog.replaceFromContentList(list);
    EXPECT_EQ(catalog.revision(), 3U);

    EXPECT_EQ(catalog.carName(10), "2030 Alpha"); // the first row of an ordinal wins
    EXPECT_EQ(catalog.carName(11), "2030 Beta");
    EXPECT_EQ(catalog.carName(2352), "Unknown #2352");
    // "C Div" occurs only on the second row of ordinal 10. That row loses the name lookup, yet its
    // division is still listed.
    EXPECT_THAT(catalog.table()->divisions(), ElementsAre("A Div", "B Div", "C Div"));
    EXPECT_THAT(catalog.table()->ordinals(), ElementsAre(10, 11));
    // A snapshot taken before the swap stays as it was.
    EXPECT_EQ(before->carName(2352), "2017 Acura NSX");
    EXPECT_EQ(before->rows().size(), 1U);
}

TEST(ForzaCarReplacement, AcceptsUnsignedOrdinalsInRangeAndExactlyTheCap) {
    ForzaCarCatalog catalog({});
    ordered_json list = ordered_json::array();
    // Fills the list to exactly the cap, with ordinals from 0 up to the cap minus one.
    for (std::size_t i = 0; i < ForzaCarCatalog::kMaxContentRows; ++i) {
        list.push_back(car(static_cast<std::int64_t>(i), "Car"));
    }
    // 9223372036854775807 is the largest signed 64-bit value. It is stored as an unsigned JSON
    // number, so the reader has to accept that kind as long as the value fits.
    list.back()["carOrdinal"] = std::uint64_t{9'223'372'036'854'775'807ULL};
    catalog.replaceFromContentList(list);
    EXPECT_EQ(catalog.table()->rows().size(), ForzaCarCatalog::kMaxContentRows);
    EXPECT_EQ(catalog.carName(9'223'372'036'854'775'807LL), "2030 Car");
}

// The label stands in for the JSON in test output, where the list itself would be hard to read.
struct BadListCase {
    std::string label;
    ordered_json list;
    friend void PrintTo(const BadListCase& c, std::ostream* os) { *os << c.label; }
};

class ForzaCarReplacementRefuses : public testing::TestWithParam<BadListCase> {};

// Each refusal must leave no trace, even when good elements come before the bad one.
TEST_P(ForzaCarReplacementRefuses, AndKeepsTheTableWhole) {
    const std::vector<ForzaCarRow> original{
        {"2017 Acura NSX", "Acura NSX", "Modern Sport GT", 2352},
        {"2017 Abarth 124 Spider", "Abarth 124 Spider", "Modern Sport Compact", 2740}};
    ForzaCarCatalog catalog(original);
    const auto before = catalog.table();
    EXPECT_THROW(catalog.replaceFromContentList(GetParam().list), CarListError);
    // Compares the pointers, so even a new table with equal rows would fail. The checks after it
    // confirm that the contents were not altered in place either.
    EXPECT_EQ(catalog.table(), before);
    EXPECT_EQ(catalog.revision(), 0U);
    EXPECT_EQ(catalog.table()->rows(), original);
    EXPECT_EQ(catalog.carName(2740), "2017 Abarth 124 Spider");
}

// Two valid elements come first, so a reader that applied rows as it went would be caught with
// half a list.
ordered_json withLastElement(const ordered_json& last) {
    return ordered_json::array({car(1, "Good"), car(2, "Also Good"), last});
}

// Changes one field of an otherwise valid element, which leaves that field as the only ground for
// refusal.
ordered_json withField(const char* key, const ordered_json& value) {
    auto element = car(3, "Bad");
    element[key] = value;
    return withLastElement(element);
}

// Removes the key altogether, a separate case from a key that is present with a null value.
ordered_json withoutField(const char* key) {
    auto element = car(3, "Bad");
    element.erase(key);
    return withLastElement(element);
}

ordered_json overCap() {
    ordered_json list = ordered_json::array();
    // The <= adds one element more than the cap. Each row is valid by itself, so only the count
    // can cause the refusal.
    for (std::size_t i = 0; i <= ForzaCarCatalog::kMaxContentRows; ++i) {
        list.push_back(car(static_cast<std::int64_t>(i), "Car"));
    }
    return list;
}

// Types are matched strictly: 3.0 is a floating-point JSON number and is refused although its
// value is whole. 9223372036854775808 is one above the signed maximum and must not wrap to a
// negative ordinal. The first case is a valid element without a list around it.
INSTANTIATE_TEST_SUITE_P(
    Lists, ForzaCarReplacementRefuses,
    testing::Values(BadListCase{"an object instead of a list", car(1, "Lonely")},
                    BadListCase{"null", nullptr}, BadListCase{"an empty list", ordered_json::array()},
                    BadListCase{"an element that is a number", withLastElement(7)},
                    BadListCase{"an element that is null", withLastElement(nullptr)},
                    BadListCase{"carOrdinal written as 3.0", withField("carOrdinal", 3.0)},
                    BadListCase{"carOrdinal as text", withField("carOrdinal", "3")},
                    BadListCase{"carOrdinal true", withField("carOrdinal", true)},
                    BadListCase{"carOrdinal above the signed range",
                                withField("carOrdinal", std::uint64_t{9'223'372'036'854'775'808ULL})},
                    BadListCase{"carOrdinal missing", withoutField("carOrdinal")},
                    BadListCase{"division a number", withField("division", 5)},
                    BadListCase{"division null", withField("division", nullptr)},
                    BadListCase{"division missing", withoutField("division")},
                    BadListCase{"carName a list", withField("carName", ordered_json::array({"x"}))},
                    BadListCase{"carName missing", withoutField("carName")},
                    BadListCase{"shortName missing", withoutField("shortName")},
                    BadListCase{"shortName an object", withField("shortName", ordered_json::object())}));

// Built inside the test, not in the table above: a 10,001-element list in a
// parameter table would be built at the start of every test process.
TEST(ForzaCarReplacementRefusesMoreRowsThanTheCap, AndKeepsTheTableWhole) {
    ForzaCarCatalog catalog({{"2017 Acura NSX", "Acura NSX", "Modern Sport GT", 2352}});
    const auto before = catalog.table();
    EXPECT_EQ(catalog.revision(), 0U);
    EXPECT_THROW(catalog.replaceFromContentList(overCap()), CarListError);
    EXPECT_EQ(catalog.table(), before);
}

// Calls the parser directly, with no catalog. Elements count from 0, so the third one, which
// withField spoils, is reported as element 2.
TEST(ForzaCarReplacement, ErrorNamesTheBadElement) {
    try {
        carRowsFromContentList(withField("division", 5));
        // Reached only when nothing was thrown; without it a parser that accepts the list would
        // pass the test.
        FAIL() << "no error";
    } catch (const CarListError& e) {
        // what() returns a C string, so the texts are compared and not the pointers.
        EXPECT_STREQ(e.what(), "car list element 2: \"division\" is not a text");
    }
}

} // namespace
} // namespace halvex::catalog
