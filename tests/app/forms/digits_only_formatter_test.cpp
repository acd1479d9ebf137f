/*
 * Feeds DigitsOnlyFormatter::format a table of edits and compares text, selection and composing
 * range as one value, so one wrong offset fails the case.
 */
#include "app/forms/digits_only_formatter.h"

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

// An offset drops by the removed characters before it: in "2a0b77" caret 4 becomes 2. An absent
// offset, -1, stays -1.
TEST(DigitsOnlyFormatter, MovesTheSelectionWithTheCharactersThatStay) {
    const DigitsOnlyFormatter digits;
    const struct {
        TextEditValue typed;
        TextEditValue kept;
    } cases[] = {
        {{"2077", 2, 2, -1, -1}, {"2077", 2, 2, -1, -1}},
        {{"2a0b77", 4, 4, -1, -1}, {"2077", 2, 2, -1, -1}},
        {{"a2b0c", 0, 5, -1, -1}, {"20", 0, 2, -1, -1}},
        {{"12 34", 2, 5, 1, 4}, {"1234", 2, 4, 1, 3}},
        {{"1x", 1, 1, 1, 2}, {"1", 1, 1, -1, -1}}, // composing only a removed letter
        {{"x", -1, -1, -1, -1}, {"", -1, -1, -1, -1}},
        {{"\u0663\u0664", 2, 2, -1, -1}, {"", 0, 0, -1, -1}}, // Arabic-Indic digits are not ASCII
    };
    for (const auto& c : cases) {
        EXPECT_EQ(digits.format(c.typed), c.kept) << c.typed.text.toStdString();
    }
}

} // namespace
} // namespace halvex::app
