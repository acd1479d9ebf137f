#include "shell/argument_text.h"

#include <string>

#include <gtest/gtest.h>

namespace halvex::shell {
namespace {

TEST(TrimWhitespace, RemovesAsciiAndUnicodeBlanksAtBothEnds) {
    const struct {
        std::string text;
        std::string trimmed;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {" a b ", "a b"},
        {"\t\n\v\f\rx\r\n", "x"},
        {"\u00a0\u2003x\u3000\ufeff", "x"},
        {"\u2028x\u2029", "x"},
        {"\u00e9", "\u00e9"},       // a letter, not a blank
        {"\u200bx", "\u200bx"},     // zero-width space is not white space
        {"x\xe3\x80", "x\xe3\x80"}, // a cut-off sequence at the end stays
        {"\x80x", "\x80x"},         // a stray continuation byte stays
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trimWhitespace(c.text), c.trimmed) << c.text;
    }
}

TEST(AsciiLower, LowersOnlyAsciiLetters) {
    EXPECT_EQ(asciiLower("ChromeOS-\u00c9"), "chromeos-\u00c9");
}

} // namespace
} // namespace halvex::shell
