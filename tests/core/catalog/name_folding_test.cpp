/*
 * Checks the two text helpers that lookups build on. foldName turns a name into a plain key by
 * lowering, removing accents and turning other characters into single blanks, while
 * trimUnicodeWhitespace only cuts blanks off both ends. Malformed UTF-8 is part of the input range
 * and must give a key, not an error.
 */
#include "catalog/name_folding.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace halvex::catalog {
namespace {

struct FoldCase {
    std::string input;
    std::string folded;
    friend void PrintTo(const FoldCase& c, std::ostream* os) { *os << '"' << c.input << '"'; }
};

class FoldName : public testing::TestWithParam<FoldCase> {};

TEST_P(FoldName, GivesTheKey) {
    EXPECT_EQ(foldName(GetParam().input), GetParam().folded);
}

// A run of unusable characters gives one blank and none at the ends: " – " between two words
// becomes a single space, "---" becomes empty. Bad bytes follow the same rule, so 0xFF 0xFE inside
// a word leaves one blank, and a lead byte cut off at the end disappears.
INSTANTIATE_TEST_SUITE_P(
    Names, FoldName,
    testing::Values(FoldCase{"Spa-Francorchamps", "spa francorchamps"},
                    FoldCase{"Autódromo José Carlos Pace", "autodromo jose carlos pace"},
                    FoldCase{"Portimão", "portimao"},
                    // Capitals are lowered before the fold, so they fold too.
                    FoldCase{"ÍMOLA", "imola"}, FoldCase{"Équipe Lexus", "equipe lexus"},
                    FoldCase{"SÃO PAULO", "sao paulo"}, FoldCase{"HURACÁN GT3 EVO2", "huracan gt3 evo2"},
                    FoldCase{"Le Mans – Mulsanne", "le mans mulsanne"},
                    FoldCase{"Monza (Curva Grande)", "monza curva grande"},
                    FoldCase{"  Valkyrie\u00A0Hypercar\t", "valkyrie hypercar"},
                    FoldCase{"No.12 Porsche 963", "no 12 porsche 963"},
                    FoldCase{"Nürburgring", "nurburgring"}, FoldCase{"Ñandú", "nandu"},
                    FoldCase{"Straße", "stra e"}, // ß has no fold: a blank, like any other letter
                    FoldCase{"Ferrari 499P ‘24’", "ferrari 499p 24"}, FoldCase{"", ""},
                    FoldCase{" \u2003 ", ""}, FoldCase{"---", ""},
                    FoldCase{std::string("bad\xFF\xFEutf8"), "bad utf8"},
                    FoldCase{std::string("cut\xC3"), "cut"}));

// Blanks inside the text are kept as they are, so the two spaces in "School  Circuit" survive,
// unlike in foldName.
TEST(TrimUnicodeWhitespace, TrimsNoBreakAndWideSpacesOnly) {
    EXPECT_EQ(trimUnicodeWhitespace("\u00A0 Sebring \u3000"), "Sebring");
    EXPECT_EQ(trimUnicodeWhitespace("School  Circuit"), "School  Circuit");
    EXPECT_EQ(trimUnicodeWhitespace("\t\n"), "");
    EXPECT_EQ(trimUnicodeWhitespace(""), "");
}

} // namespace
} // namespace halvex::catalog
