/*
 * Checks how a number field corrects what is typed, first with the digits filter and the range in
 * a chain, then with the range alone. Each case hands over the old value and a proposed one and
 * compares the value that comes back, caret included. A number inside the range passes as typed,
 * one outside becomes the nearer bound, and text that is no whole number brings back the old
 * value.
 */
#include "app/shell/digits_only_formatter.h"
#include "app/shell/numerical_range_formatter.h"

#include <ostream>
#include <string>

#include <QString>

#include <gtest/gtest.h>

namespace halvex::app {

// GoogleTest finds this by argument-dependent lookup, which skips unnamed namespaces, so it has to
// stand outside the one below.
void PrintTo(const TextEditValue& v, std::ostream* os) {
    *os << "'" << v.text.toStdString() << "' [" << v.selectionBase << "," << v.selectionExtent
        << "] composing [" << v.composingStart << "," << v.composingEnd << "]";
}

namespace {

// The previous value of the field in every case: "2077", caret after the 7s.
const TextEditValue kOld{QStringLiteral("2077"), 3, 3, -1, -1};

// A port field: the digits-only filter, then the range 1 to 65535.
TextEditValue typeIntoPortField(const TextEditValue& next) {
    const DigitsOnlyFormatter digits;
    const auto range = NumericalRangeFormatter::port();
    // The filter must run first: "-5" loses its sign and stays as 5, where the range alone would
    // clamp it to 1, and "12a" becomes "12" instead of being rejected.
    return range.formatEditUpdate(kOld, digits.formatEditUpdate(kOld, next));
}

TEST(PortField, KeepsAWholeNumberFromOneTo65535) {
    // A number in range keeps its leading zeros and caret, as "00080" with the caret at 2 shows. A
    // clamped one gets the default caret of collapsed(), so the 2 given with "70000" is lost.
    // "abc" reaches the range as empty text, which becomes the lower bound 1.
    const struct {
        TextEditValue typed;
        TextEditValue shown;
    } cases[] = {
        {TextEditValue::collapsed("20777"), TextEditValue::collapsed("20777")},
        {TextEditValue::collapsed("0"), TextEditValue::collapsed("1")},
        {TextEditValue::collapsed("70000", 2), TextEditValue::collapsed("65535")},
        {TextEditValue::collapsed(""), TextEditValue::collapsed("1")},
        {TextEditValue::collapsed("00080", 2), TextEditValue::collapsed("00080", 2)},
        {TextEditValue::collapsed("65535"), TextEditValue::collapsed("65535")},
        {TextEditValue::collapsed("65536"), TextEditValue::collapsed("65535")},
        {TextEditValue::collapsed("12a", 3), TextEditValue::collapsed("12", 2)},
        {TextEditValue::collapsed("-5"), TextEditValue::collapsed("5")},
        {TextEditValue::collapsed("abc"), TextEditValue::collapsed("1")},
        // A pasted number beyond 64 bits is still above the range.
        {TextEditValue::collapsed("123456789012345678901234567890"), TextEditValue::collapsed("65535")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(typeIntoPortField(c.typed), c.shown) << c.typed.text.toStdString();
    }
}

TEST(NumericalRangeFormatter, RejectsTextThatIsNoWholeNumber) {
    const NumericalRangeFormatter range(1, 65535);
    // No digits filter here, so the range sees the raw text. The last entry is a digit in Unicode
    // but not in ASCII, and it is rejected too.
    for (const char* text : {"12a", "1.5", "+", "-", "0x10", " 80", "\u0663"}) {
        EXPECT_EQ(range.formatEditUpdate(kOld, TextEditValue::collapsed(text)), kOld) << text;
    }
}

TEST(NumericalRangeFormatter, ClampsSignedAndHugeNumbersToTheirBound) {
    const NumericalRangeFormatter range(-10, 10);
    EXPECT_EQ(range.formatEditUpdate(kOld, TextEditValue::collapsed("-11")), TextEditValue::collapsed("-10"));
    // Too long for 64 bits, yet the sign still decides the bound: -10, not 10.
    EXPECT_EQ(range.formatEditUpdate(kOld, TextEditValue::collapsed("-99999999999999999999")),
              TextEditValue::collapsed("-10"));
    EXPECT_EQ(range.formatEditUpdate(kOld, TextEditValue::collapsed("+7", 1)),
              TextEditValue::collapsed("+7", 1));
    // Empty text becomes the lower bound even where 0 lies within the range.
    EXPECT_EQ(range.formatEditUpdate(kOld, TextEditValue::collapsed("")), TextEditValue::collapsed("-10"));
}

} // namespace
} // namespace halvex::app
