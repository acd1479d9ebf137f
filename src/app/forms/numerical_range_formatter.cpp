/*
 * Reads a field's text as a signed whole number and answers an edit with the text unchanged, with
 * a bound in its place, or with nothing, which rejects it. parseWhole sorts the text into four
 * outcomes and fills in a value for only one of them; format turns each outcome into an answer,
 * and the mode decides between bound and rejection.
 */
#include "app/forms/numerical_range_formatter.h"

#include <limits>

namespace halvex::app {

namespace {

enum class Parsed { invalid, number, belowAll, aboveAll };

// An optional sign and ASCII digits. A number too long for 64 bits is still a
// whole number: it lies beyond every bound, on the side of its sign.
Parsed parseWhole(const QString& text, std::int64_t& value) {
    int at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == QLatin1Char('+') || text[at] == QLatin1Char('-'))) {
        negative = text[at] == QLatin1Char('-');
        ++at;
    }
    // Catches a lone sign as well as empty text.
    if (at == text.size()) {
        return Parsed::invalid;
    }
    std::uint64_t magnitude = 0;
    bool overflow = false;
    constexpr std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    for (; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return Parsed::invalid;
        }
        const auto digit = static_cast<std::uint64_t>(c.unicode() - u'0');
        // Tested before multiplying, so the product cannot wrap. With 922337203685477580 read so
        // far, a 7 still fits the signed 64-bit maximum, while an 8 lowers the right side to
        // 922337203685477579 and sets the flag. The loop then goes on, since a later letter must
        // still make the text invalid.
        if (!overflow && magnitude > (limit - digit) / 10) {
            overflow = true;
        }
        if (!overflow) {
            magnitude = magnitude * 10 + digit;
        }
    }
    if (overflow) {
        return negative ? Parsed::belowAll : Parsed::aboveAll;
    }
    value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    return Parsed::number;
}

} // namespace

std::optional<TextEditValue> NumericalRangeFormatter::format(const TextEditValue& next) const {
    const bool clamp = mode_ == Mode::clamp;
    // A value beyond `value`, the bound it passed: that bound, or refused.
    const auto outside = [clamp](std::int64_t value) -> std::optional<TextEditValue> {
        if (!clamp) {
            return std::nullopt;
        }
        return TextEditValue::collapsed(QString::number(value));
    };
    // Handled ahead of parseWhole, which would call empty text invalid and so keep the user from
    // clearing the field.
    if (next.text.isEmpty()) {
        if (clamp) {
            return outside(min_);
        }
        return next;
    }
    std::int64_t value = 0;
    switch (parseWhole(next.text, value)) {
    case Parsed::invalid:
        return std::nullopt;
    case Parsed::belowAll:
        return outside(min_);
    case Parsed::aboveAll:
        return outside(max_);
    case Parsed::number:
        break;
    }
    if (value < min_) {
        return outside(min_);
    }
    if (value > max_) {
        return outside(max_);
    }
    return next;
}

} // namespace halvex::app
