/*
 * Checks upper-casing where it changes the length of the text, so that selection offsets have to
 * be recomputed, first on single values and then over two edits in a row.
 */
#include "app/forms/upper_case_text_formatter.h"

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

// An offset becomes the length of the upper-cased text before it: in "ßa" the selection 1 to 2
// becomes 2 to 3, as ß turns into SS.
TEST(UpperCaseTextFormatter, UpperCasesAndKeepsTheCaretAfterTheSameCharacters) {
    const UpperCaseTextFormatter upper;
    const struct {
        TextEditValue typed;
        TextEditValue shown;
    } cases[] = {
        {{"spa", 3, 3, -1, -1}, {"SPA", 3, 3, -1, -1}},
        {{"spa", 1, 1, 0, 3}, {"SPA", 1, 1, -1, -1}}, // composing cleared
        {{"Monza 2", 0, 7, -1, -1}, {"MONZA 2", 0, 7, -1, -1}},
        {{"straße", 6, 6, -1, -1}, {"STRASSE", 7, 7, -1, -1}},
        {{"straß", 5, 5, -1, -1}, {"STRASS", 6, 6, -1, -1}},
        {{"ßa", 1, 2, -1, -1}, {"SSA", 2, 3, -1, -1}},
        {{"ﬁn", 1, 1, -1, -1}, {"FIN", 2, 2, -1, -1}},
        {{"é", 9, 9, -1, -1}, {"É", 1, 1, -1, -1}}, // a stale caret past the end
        {{"", -1, -1, -1, -1}, {"", -1, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(upper.format(c.typed), c.shown) << c.typed.text.toStdString();
    }
}

// The second edit inserts at the caret the first one returned, 6. Had it stayed at 5, the letter
// would split the two S and give "STRASES".
TEST(UpperCaseTextFormatter, TypingAfterAGrownLetterLandsAtTheEnd) {
    const UpperCaseTextFormatter upper;
    const auto first = upper.formatEditUpdate({}, {"straß", 5, 5, -1, -1});
    ASSERT_EQ(first.text, "STRASS");
    TextEditValue next = first;
    next.text.insert(first.selectionExtent, QLatin1Char('e'));
    next.selectionBase = next.selectionExtent = first.selectionExtent + 1;
    EXPECT_EQ(upper.formatEditUpdate(first, next).text, "STRASSE");
}

} // namespace
} // namespace halvex::app
