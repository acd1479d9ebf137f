/*
 * Checks how @name placeholders in a text are replaced by parameter values and how the names in a
 * text are listed. Both rest on one rule: a name starts with a letter after the @ and runs on as
 * far as letters and digits go.
 */
#include "text/placeholders.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::text {
namespace {

// Owns its strings, so a table row stays valid from its registration until its test runs.
struct Param {
    std::string name;
    std::string value;
};

struct FillCase {
    const char* what;
    std::string text;
    std::vector<Param> params;
    std::string expected;
};

class FillPlaceholders : public ::testing::TestWithParam<FillCase> {};

// The whole name is read first and then compared, so the order of the parameters cannot matter for
// prefixes: with only lap given, @lapNumber stays as written. The text is passed over once, which
// keeps an inserted "@version" from being filled in its turn.
TEST_P(FillPlaceholders, FillsOnlyThePlaceholdersItsParametersName) {
    const auto& c = GetParam();
    std::vector<TextParam> params;
    for (const auto& p : c.params) {
        params.push_back({p.name, p.value});
    }
    EXPECT_EQ(fillPlaceholders(c.text, params), c.expected) << c.what;
}

// No name generator is given, so the tests are numbered by row and a row inserted in the middle
// renumbers those after it. The text in what identifies a failure instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillPlaceholders,
    ::testing::Values(
        FillCase{"one placeholder", "Lap @lapNumber", {{"lapNumber", "7"}}, "Lap 7"},
        FillCase{"no parameters", "Lap @lapNumber", {}, "Lap @lapNumber"},
        FillCase{"a shorter name given first does not eat a longer placeholder",
                 "Lap @lapNumber",
                 {{"lap", "X"}, {"lapNumber", "7"}},
                 "Lap 7"},
        FillCase{"a shorter name alone leaves a longer placeholder as written",
                 "Lap @lapNumber",
                 {{"lap", "X"}},
                 "Lap @lapNumber"},
        FillCase{"prefix names side by side",
                 "@lap1 to @lap2 of @laps (@lap)",
                 {{"lap", "a"}, {"lap1", "b"}, {"lap2", "c"}, {"laps", "d"}},
                 "b to c of d (a)"},
        FillCase{"@total, @totalItems and @totalLaps",
                 "@total/@totalItems/@totalLaps",
                 {{"total", "1"}, {"totalItems", "2"}, {"totalLaps", "3"}},
                 "1/2/3"},
        FillCase{"an inserted value is never filled again",
                 "@userName is now up to date.",
                 {{"userName", "@version"}, {"version", "2.0"}},
                 "@version is now up to date."},
        FillCase{"a value naming its own placeholder",
                 "Hi @userName",
                 {{"userName", "@userName"}},
                 "Hi @userName"},
        FillCase{"every occurrence is filled", "@count of @count", {{"count", "3"}}, "3 of 3"},
        FillCase{"placeholders back to back and before punctuation",
                 "Syncing... @syncedItems/@totalItems@details",
                 {{"syncedItems", "4"}, {"totalItems", "9"}, {"details", " (laps)"}},
                 "Syncing... 4/9 (laps)"},
        FillCase{"a placeholder after a letter", "P@position", {{"position", "3"}}, "P3"},
        FillCase{"a placeholder before a per cent sign", "@percent% / Lap", {{"percent", "12"}}, "12% / Lap"},
        FillCase{"an extra parameter changes nothing",
                 "Gear @fromGear-@toGear ratio is too long",
                 {{"fromGear", "3"}, {"toGear", "4"}, {"idealDrop", "900"}},
                 "Gear 3-4 ratio is too long"},
        FillCase{"an @ without a name stays", "a @ b @1 c@", {{"1", "x"}}, "a @ b @1 c@"},
        FillCase{"a name that is not given stays", "Lap @lap", {{"laps", "2"}}, "Lap @lap"},
        FillCase{"the first of two equal names counts", "@qty", {{"qty", "1"}, {"qty", "2"}}, "1"},
        FillCase{"non-ASCII text around and in values",
                 "Nürburgring @time “@title”",
                 {{"time", "1:52"}, {"title", "Größe"}},
                 "Nürburgring 1:52 “Größe”"},
        FillCase{"an empty value", "Backup @size", {{"size", ""}}, "Backup "}));

TEST(PlaceholderNames, ReadsEachNameAsFarAsItGoes) {
    // The second @ in "@lapNumber@laps" ends one name and starts the next. "@ x" and "@9" yield
    // nothing because no letter follows the @, and the per cent sign ends "position". Names come
    // in the order of the text.
    EXPECT_EQ(placeholderNames("@lap1 to @lap2, @lapNumber@laps; @ x @9 P@position%"),
              (std::vector<std::string_view>{"lap1", "lap2", "lapNumber", "laps", "position"}));
    EXPECT_TRUE(placeholderNames("no placeholder @ here").empty());
}

} // namespace
} // namespace halvex::text
