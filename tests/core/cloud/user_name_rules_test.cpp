#include "cloud/text_rules.h"
#include "cloud/user_name_rules.h"

#include <string>

#include <gtest/gtest.h>

namespace halvex::cloud {
namespace {

TEST(UserNameRules, LengthRulesOnTheTrimmedName) {
    struct Case {
        std::string name;
        UserNameLength expected;
        bool asks;
    };
    const Case cases[] = {
        {"", UserNameLength::required, false},
        {"   ", UserNameLength::required, false},
        {"ab", UserNameLength::tooShort, false},
        {"  ab  ", UserNameLength::tooShort, false},
        {"abc", UserNameLength::ok, true},
        {"  abc  ", UserNameLength::ok, true},
        {std::string(30, 'x'), UserNameLength::ok, true},
        // Too long to submit, but still asked about while typing.
        {std::string(31, 'x'), UserNameLength::tooLong, true},
        // Characters, not bytes: three two-byte letters are long enough.
        {"\xc3\xa9\xc3\xa9\xc3\xa9", UserNameLength::ok, true},
        {"\xc3\xa9\xc3\xa9", UserNameLength::tooShort, false},
        // A no-break space and an ideographic space around the name are trimmed.
        {"\xc2\xa0"
         "ab\xe3\x80\x80",
         UserNameLength::tooShort, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkUserNameLength(c.name), c.expected) << '"' << c.name << '"';
        EXPECT_EQ(wantsAvailabilityCheck(c.name), c.asks) << '"' << c.name << '"';
    }
}

TEST(TextRules, TrimKeepsInnerSpaceAndBrokenBytes) {
    EXPECT_EQ(trimWhitespace("  bob smith \t\n"), "bob smith");
    EXPECT_EQ(trimWhitespace("\xef\xbb\xbf"
                             "bob"),
              "bob");
    EXPECT_EQ(trimWhitespace(" \xff "), "\xff");
    EXPECT_EQ(trimWhitespace(" \xe3\x80"), "\xe3\x80"); // a cut-off sequence is no space
    EXPECT_EQ(characterCount("\xff\xfe"), 2u);
    EXPECT_EQ(characterCount("a\xf0\x9f\x8f\x81"), 2u);
}

} // namespace
} // namespace halvex::cloud
