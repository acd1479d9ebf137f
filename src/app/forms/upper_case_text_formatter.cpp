#include "app/forms/upper_case_text_formatter.h"

namespace halvex::app {

std::optional<TextEditValue> UpperCaseTextFormatter::format(const TextEditValue& next) const {
    const QString upper = next.text.toUpper();
    // Upper-casing maps each character on its own, so the text before an
    // offset upper-cases to the text before the offset's new place.
    const auto move = [&](int offset) {
        if (offset < 0) {
            return offset;
        }
        if (offset >= next.text.size()) {
            return static_cast<int>(upper.size());
        }
        return static_cast<int>(next.text.left(offset).toUpper().size());
    };
    return TextEditValue{upper, move(next.selectionBase), move(next.selectionExtent), -1, -1};
}

} // namespace halvex::app
