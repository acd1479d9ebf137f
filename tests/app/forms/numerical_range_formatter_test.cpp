/*
 * Tests NumericalRangeFormatter in its two modes, and the port mode also behind the digits-only
 * filter as a port field. The formatter made by port() answers a number out of range with the old
 * value and lets an empty field be. The one built from two bounds moves the number to the nearer
 * bound and fills an empty field with the lower one.
 */
#include "app/forms/digits_only_formatter.h"
#include "app/forms/numerical_range_formatter.h"

#include <ostream>
#include <string>

#include <QString>

#include <gtest/gtest.h>

namespace halvex::app {

// Googletest finds this by argument-dependent lookup to print both values of a failed comparison.
// Inside the unnamed namespace below it would not be found.
void PrintTo(const TextEditValue& v, std::ostream* os) {
    *os << "'" << v.text.toStdString() << "' [" << v.selectionBase << "," << v.selectionExtent
        << "] composing [" << v.composingStart << "," << v.composingEnd << "]";
}

namespace {

// The previous value of the field in every case: "2077", caret after the 7s.
const TextEditValue kOld{QStringLiteral("2077"), 3, 3, -1, -1};

// A port field: the digits-only filter, then the range 1 to 65535.
TextEditValue typeIntoPortField(const TextEditValue& next) {
    // The filter runs first, so the range sees digits or nothing: "-5" reaches it as "5" and
    // passes. Both steps get the same old value, to which a refused edit returns.
    const DigitsOnlyFormatter digits;
    const auto range = NumericalRangeFormatter::port();
    return range.formatEditUpdate(kOld, digits.formatEditUpdate(kOld, next));
}

// The 30-digit number does not fit a 64-bit integer and must count as too large, not wrap into the
// range. Leading zeros are kept: "00080" is 80 and its text stays as typed.
TEST(PortField, KeepsAWholeNumberFromOneTo65535OrNothing) {
    const struct {
        TextEditValue typed;
        TextEditValue shown;
    } cases[] = {
        {TextEditValue::collapsed("20777"), TextEditValue::collapsed("20777")},
        // Leaving the range keeps what was there: never another number.
        {TextEditValue::collapsed("0"), kOld},
        {TextEditValue::collapsed("70000", 2), kOld},
        {TextEditValue::collapsed("65536"), kOld},
        {TextEditValue::collapsed("123456789012345678901234567890"), kOld},
        // A cleared field stays empty; its own check asks for a port.
        {TextEditValue::collapsed(""), TextEditValue::collapsed("")},
        {TextEditValue::collapsed("00080", 2), TextEditValue::collapsed("00080", 2)},
        {TextEditValue::collapsed("65535"), TextEditValue::collapsed("65535")},
        {TextEditValue::collapsed("12a", 3), TextEditValue::collapsed("12", 2)},
        {TextEditValue::collapsed("-5"), TextEditValue::collapsed("5")},
        {TextEditValue::collapsed("abc"), TextEditValue::collapsed("")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(typeIntoPortField(c.typed), c.shown) << c.typed.text.toStdString();
    }
}

// Each step starts from the result of the one before, as in a real field. Were the empty step
// filled with the lower bound, the user could not clear the field before typing a new port.
TEST(PortField, ClearingTheFieldAndTypingAPortGivesThatPort) {
    const DigitsOnlyFormatter digits;
    const auto range = NumericalRangeFormatter::port();
    TextEditValue field = TextEditValue::collapsed("5300");
    for (const char* step : {"", "2", "20", "207", "2077", "20777"}) {
        const auto next = TextEditValue::collapsed(step);
        field = range.formatEditUpdate(field, digits.formatEditUpdate(field, next));
    }
    EXPECT_EQ(field.text.toStdString(), "20777");
}

// The caret of the typed text does not survive a replacement: "70000" with caret 2 gives the same
// value as a plain collapsed "65535".
TEST(NumericalRangeFormatter, ClampingTurnsAnEmptyFieldOrANumberOutOfRangeIntoTheBound) {
    const NumericalRangeFormatter range(1, 65535);
    EXPECT_EQ(range.formatEditUpdate(kOld, TextEditValue::collapsed("")), TextEditValue::collapsed("1"));
    EXPECT_EQ(range.formatEditUpdate(kOld, TextEditValue::collapsed("0")), TextEditValue::collapsed("1"));
    EXPECT_EQ(range.formatEditUpdate(kOld, TextEditValue::collapsed("70000", 2)),
              TextEditValue::collapsed("65535"));
    EXPECT_EQ(range.formatEditUpdate(kOld, TextEditValue::collapsed("123456789012345678901234567890")),
              TextEditValue::collapsed("65535"));
}

// Clamping needs a number to start from, so text that is none, a lone sign included, brings back
// the old value, caret and all.
TEST(NumericalRangeFormatter, RejectsTextThatIsNoWholeNumber) {
    const NumericalRangeFormatter range(1, 65535);
    for (const char* text : {"12a", "1.5", "+", "-", "0x10", " 80", "\u0663"}) {
        EXPECT_EQ(range.formatEditUpdate(kOld, TextEditValue::collapsed(text)), kOld) << text;
    }
}

// The sign picks the bound even where the number is too long for 64 bits. "+7" is in range and
// keeps its plus and its caret.
TEST(NumericalRangeFormatter, ClampsSignedAndHugeNumbersToTheirBound) {
    const NumericalRangeFormatter range(-10, 10);
    EXPECT_EQ(range.formatEditUpdate(kOld, TextEditValue::collapsed("-11")), TextEditValue::collapsed("-10"));
    EXPECT_EQ(range.formatEditUpdate(kOld, TextEditValue::collapsed("-99999999999999999999")),
              TextEditValue::collapsed("-10"));
    EXPECT_EQ(range.formatEditUpdate(kOld, TextEditValue::collapsed("+7", 1)),
              TextEditValue::collapsed("+7", 1));
    EXPECT_EQ(range.formatEditUpdate(kOld, TextEditValue::collapsed("")), TextEditValue::collapsed("-10"));
}

} // namespace
} // namespace halvex::app
