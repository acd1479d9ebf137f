/*
 * Strips everything but 0 to 9 from an edit and shifts its offsets to match, using a running count
 * of kept characters; it never rejects an edit.
 */
#include "app/forms/digits_only_formatter.h"

#include <vector>

namespace halvex::app {

std::optional<TextEditValue> DigitsOnlyFormatter::format(const TextEditValue& next) const {
    const int length = static_cast<int>(next.text.size());
    // kept[i]: how many characters before offset i stay.
    std::vector<int> kept(static_cast<std::size_t>(length) + 1, 0);
    QString digits;
    digits.reserve(length);
    for (int i = 0; i < length; ++i) {
        const QChar c = next.text[i];
        const bool keep = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (keep) {
            digits += c;
        }
        kept[static_cast<std::size_t>(i) + 1] = kept[static_cast<std::size_t>(i)] + (keep ? 1 : 0);
    }
    // Maps an old offset to its new place; a negative one means unset and stays. For "1a2b", kept
    // is 0 1 1 2 2, so a caret at 3 lands at 2.
    const auto move = [&](int offset) {
        return offset < 0 ? offset : kept[static_cast<std::size_t>(offset > length ? length : offset)];
    };
    TextEditValue result{digits, move(next.selectionBase), move(next.selectionExtent),
                         move(next.composingStart), move(next.composingEnd)};
    // If no composed character stays, the range is empty and is marked unset.
    if (result.composingStart >= result.composingEnd) {
        result.composingStart = result.composingEnd = -1;
    }
    return result;
}

} // namespace halvex::app
