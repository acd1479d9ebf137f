/*
 * Checks reading a track asset from JSON, writing it back, and scaling its outline to the unit
 * square. Reading is strict about required fields and value types and reports problems as
 * TrackDefinitionError, while the three optional lists may be missing or null. Writing keeps a
 * fixed key order and leaves empty lists out, so a definition survives the way through text and
 * back. The helpers build small assets as strings, and each bad case departs from a valid asset in
 * one place.
 */
#include "catalog/track_definition.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace halvex::catalog {
namespace {

using nlohmann::ordered_json;
using testing::ElementsAre;

// Integers are used for the coordinates and the length on purpose, so the tests built on it also
// show that whole numbers are accepted where doubles are stored.
ordered_json minimalJson() {
    return ordered_json::parse(R"({"name": "Test", "trackOrdinal": 3, "length": 7,
        "outline": [{"x": 0, "y": 0, "dist": 0}, {"x": 10, "y": 0, "dist": 10}]})");
}

// ordered_json keeps the order of insertion, so the result shows the order in which toJson wrote
// the keys. The plain json type would sort them and hide a change.
std::vector<std::string> keysOf(const ordered_json& json) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
    }
    return keys;
}

TEST(TrackDefinition, ReadsAMinimalAssetWithEmptyOptionalLists) {
    const auto definition = TrackDefinition::fromJson(minimalJson());
    EXPECT_EQ(definition.name, "Test");
    EXPECT_EQ(definition.trackOrdinal, 3);
    EXPECT_EQ(definition.length, 7.0);
    EXPECT_THAT(definition.outline, ElementsAre(TrackPoint{0, 0, 0}, TrackPoint{10, 0, 10}));
    EXPECT_TRUE(definition.innerPath.empty());
    EXPECT_TRUE(definition.sectors.empty());
    EXPECT_TRUE(definition.racingLine.empty());

    // For the optional lists null has to mean the same as a missing key. The required outline
    // differs: null is refused there.
    auto withNulls = minimalJson();
    withNulls["innerPath"] = nullptr;
    withNulls["sectors"] = nullptr;
    withNulls["racingLine"] = nullptr;
    EXPECT_EQ(TrackDefinition::fromJson(withNulls), definition);
}

TEST(TrackDefinition, WritesOnlyTheListsItHolds) {
    const auto json = TrackDefinition::fromJson(minimalJson()).toJson();
    EXPECT_THAT(keysOf(json), ElementsAre("name", "trackOrdinal", "length", "outline"));
    EXPECT_TRUE(json["length"].is_number_float());
    // The length was read as the integer 7 and is written as 7.0, because it is held as a double.
    // The ordinal stays an integer, which matters because fromJson refuses an ordinal such as
    // 10.0.
    EXPECT_EQ(json.dump(), R"({"name":"Test","trackOrdinal":3,"length":7.0,)"
                           R"("outline":[{"x":0.0,"y":0.0,"dist":0.0},{"x":10.0,"y":0.0,"dist":10.0}]})");
}

TEST(TrackDefinition, RoundTripsEveryField) {
    TrackDefinition definition;
    definition.name = "Circuit Zandvoort";
    definition.trackOrdinal = -4;
    definition.length = 4.259;
    definition.outline = {{1.5, -2.25, 0.0}, {3.0, 4.0, 12.5}};
    definition.innerPath = {{0.1, 0.2, 0.3}};
    definition.sectors = {{"S1", 0.0, 1500.5}, {"S2", 1500.5, 4259.0}};
    definition.racingLine = {{9.0, 8.0, 7.0}, {6.0, 5.0, 4.0}};

    const auto json = definition.toJson();
    EXPECT_THAT(keysOf(json), ElementsAre("name", "trackOrdinal", "length", "outline", "innerPath", "sectors",
                                          "racingLine"));
    EXPECT_THAT(keysOf(json["outline"][0]), ElementsAre("x", "y", "dist"));
    EXPECT_THAT(keysOf(json["sectors"][0]), ElementsAre("name", "start", "end"));
    // Going through dump and parse tests the text form too, not just the objects in memory. Values
    // such as 0.1 have no exact binary form and must still come back equal.
    EXPECT_EQ(TrackDefinition::fromJson(ordered_json::parse(json.dump())), definition);
}

TEST(TrackDefinition, WidensIntegersAndTakesBigOrdinals) {
    auto json = minimalJson();
    // The distance is the largest unsigned 64-bit number. It does not fit a signed integer and is
    // widened straight to a double, which rounds it to the nearest value a double can hold, just
    // as the literal in the check below is rounded.
    json["outline"] = ordered_json::parse(R"([{"x": -3, "y": 4, "dist": 18446744073709551615}])");
    json["trackOrdinal"] = std::numeric_limits<std::int64_t>::min();
    const auto definition = TrackDefinition::fromJson(json);
    EXPECT_EQ(definition.trackOrdinal, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(definition.outline.front(), (TrackPoint{-3.0, 4.0, 18446744073709551615.0}));
}

struct BadCase {
    std::string label;
    std::string json;
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.label; }
};

class TrackDefinitionRefuses : public testing::TestWithParam<BadCase> {};

TEST_P(TrackDefinitionRefuses, WithATypedError) {
    // Parsing stays outside the EXPECT_THROW, so each case has to be well-formed JSON. A typing
    // mistake in a case would otherwise look like an expected refusal.
    const auto json = ordered_json::parse(GetParam().json);
    EXPECT_THROW(TrackDefinition::fromJson(json), TrackDefinitionError);
}

constexpr const char* kOutline = R"("outline": [{"x": 0, "y": 0, "dist": 0}])";

std::string asset(const std::string& keys) {
    return "{" + keys + "}";
}

// extra is added directly after the outline, so it has to start with its own comma. With an empty
// extra the result is a complete valid asset.
std::string withRequired(const std::string& extra) {
    return asset(std::string(R"("name": "T", "trackOrdinal": 10, "length": 1, )") + kOutline + extra);
}

// Types are not converted, apart from integers to doubles: the text "10", the number 10.0 and true
// are refused where an integer or a number is needed. 9223372036854775808 is one more than the
// largest signed 64-bit value, so it must be refused and not wrap to a negative ordinal. List
// elements are checked one by one, including those of optional lists.
INSTANTIATE_TEST_SUITE_P(
    Assets, TrackDefinitionRefuses,
    testing::Values(
        BadCase{"a list at the top", "[" + withRequired("") + "]"},
        BadCase{"name missing", asset(std::string(R"("trackOrdinal": 10, "length": 1, )") + kOutline)},
        BadCase{"name a number",
                asset(std::string(R"("name": 5, "trackOrdinal": 10, "length": 1, )") + kOutline)},
        BadCase{"trackOrdinal 10.0",
                asset(std::string(R"("name": "T", "trackOrdinal": 10.0, "length": 1, )") + kOutline)},
        BadCase{"trackOrdinal a text",
                asset(std::string(R"("name": "T", "trackOrdinal": "10", "length": 1, )") + kOutline)},
        BadCase{"trackOrdinal beyond 64-bit signed",
                asset(std::string(R"("name": "T", "trackOrdinal": 9223372036854775808, "length": 1, )") +
                      kOutline)},
        BadCase{"trackOrdinal missing", asset(std::string(R"("name": "T", "length": 1, )") + kOutline)},
        BadCase{"length a text",
                asset(std::string(R"("name": "T", "trackOrdinal": 10, "length": "7", )") + kOutline)},
        BadCase{"length null",
                asset(std::string(R"("name": "T", "trackOrdinal": 10, "length": null, )") + kOutline)},
        BadCase{"outline missing", asset(R"("name": "T", "trackOrdinal": 10, "length": 1)")},
        BadCase{"outline null", asset(R"("name": "T", "trackOrdinal": 10, "length": 1, "outline": null)")},
        BadCase{"outline an object", asset(R"("name": "T", "trackOrdinal": 10, "length": 1, "outline": {})")},
        BadCase{"outline element a number",
                asset(R"("name": "T", "trackOrdinal": 10, "length": 1, "outline": [1])")},
        BadCase{"point without dist",
                asset(R"("name": "T", "trackOrdinal": 10, "length": 1, "outline": [{"x": 0, "y": 0}])")},
        BadCase{
            "point x a text",
            asset(
                R"("name": "T", "trackOrdinal": 10, "length": 1, "outline": [{"x": "0", "y": 0, "dist": 0}])")},
        BadCase{"innerPath a number", withRequired(R"(, "innerPath": 3)")},
        BadCase{"racingLine element null", withRequired(R"(, "racingLine": [null])")},
        BadCase{"sector a text", withRequired(R"(, "sectors": ["S1"])")},
        BadCase{"sector name a number", withRequired(R"(, "sectors": [{"name": 1, "start": 0, "end": 1}])")},
        BadCase{"sector without start", withRequired(R"(, "sectors": [{"name": "S1", "end": 1}])")},
        BadCase{"sector end a bool",
                withRequired(R"(, "sectors": [{"name": "S1", "start": 0, "end": true}])")}));

TEST(TrackDefinition, SaysWhichElementIsBad) {
    try {
        TrackDefinition::fromJson(
            ordered_json::parse(withRequired(R"(, "sectors": [{"name": "S1", "start": 0, "end": 1}, 7])")));
        // Without this line the test would pass when nothing is thrown, since the only check sits
        // in the catch block.
        FAIL() << "no error";
    } catch (const TrackDefinitionError& e) {
        // The index counts from 0, so the bare 7, the second sector, is reported as [1]. The whole
        // text is compared, which means that rewording the message has to change this line too.
        EXPECT_STREQ(e.what(), "\"sectors\"[1]: sector is not an object");
    }
}

struct OutlineCase {
    std::string label;
    std::vector<TrackPoint> outline;
    std::vector<NormalizedPoint> expected;
    friend void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.label; }
};

class NormalizedOutline : public testing::TestWithParam<OutlineCase> {};

TEST_P(NormalizedOutline, FillsTheUnitSquareWithYFlipped) {
    TrackDefinition definition;
    definition.outline = GetParam().outline;
    const auto points = definition.getNormalizedOutline();
    ASSERT_EQ(points.size(), GetParam().expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& want = GetParam().expected[i];
        // NaN is not equal to itself, so an expected NaN needs its own test. Other values may
        // differ by less than 1e-12 to allow for rounding in the division.
        const auto near = [](double actual, double expected) {
            return std::isnan(expected) ? std::isnan(actual) : std::abs(actual - expected) < 1e-12;
        };
        EXPECT_TRUE(near(points[i].dx, want.dx) && near(points[i].dy, want.dy))
            << "point " << i << ": (" << points[i].dx << ", " << points[i].dy << ")";
    }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Each axis is scaled by its own range, and y is turned over so that the largest y becomes 0. With
// x from -4 to 0 and y from -1 to 1, the point (-2, 0) gives 2/4 = 0.5 and 1 - 1/2 = 0.5. If
// either axis has no extent, all points go to the centre on both axes: the horizontal line runs
// from x 0 to 9 and still gives 0.5 throughout. An empty outline gives an empty result.
INSTANTIATE_TEST_SUITE_P(
    Outlines, NormalizedOutline,
    testing::Values(
        OutlineCase{"right triangle", {{0, 0, 0}, {10, 0, 10}, {10, 5, 15}}, {{0, 1}, {1, 1}, {1, 0}}},
        OutlineCase{"axes scaled apart, negative coordinates",
                    {{-4, -1, 0}, {0, 1, 1}, {-2, 0, 2}},
                    {{0, 1}, {1, 0}, {0.5, 0.5}}},
        OutlineCase{"on one horizontal line",
                    {{0, 3, 0}, {5, 3, 1}, {9, 3, 2}},
                    {{0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}}},
        OutlineCase{"on one vertical line", {{2, 0, 0}, {2, -7, 1}}, {{0.5, 0.5}, {0.5, 0.5}}},
        OutlineCase{"a single point", {{4, 4, 0}}, {{0.5, 0.5}}}, OutlineCase{"empty", {}, {}},
        // A NaN coordinate never widens the bounds; the point itself stays NaN on that axis.
        OutlineCase{
            "a NaN coordinate", {{0, 0, 0}, {kNaN, 5, 1}, {10, 10, 2}}, {{0, 1}, {kNaN, 0.5}, {1, 0}}}));

} // namespace
} // namespace halvex::catalog
