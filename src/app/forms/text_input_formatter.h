#pragma once

// The rules that keep a text field's content in shape while the user types.
// A formatter sees the value an edit would produce and accepts it, replaces it
// or rejects it (the field keeps its previous value). Fields chain formatters;
// FormatterValidator runs a chain as a QML field's validator.

#include <optional>
#include <utility>

#include <QString>

namespace halvex::app {

// A field's text with its selection and the range an input method is still
// composing. Offsets count UTF-16 code units, as QString does; -1 means none.
struct TextEditValue {
    QString text;
    int selectionBase = -1;
    int selectionExtent = -1; // the caret
    int composingStart = -1;
    int composingEnd = -1;

    // `text` with the caret at `caret` (its end by default) and nothing composing.
    static TextEditValue collapsed(QString text, int caret = -1) {
        const int at = caret < 0 ? static_cast<int>(text.size()) : caret;
        return {std::move(text), at, at, -1, -1};
    }

    bool operator==(const TextEditValue&) const = default;
};

class TextInputFormatter {
public:
    virtual ~TextInputFormatter() = default;

    // The value to show for the edited value `next`; none rejects the edit.
    virtual std::optional<TextEditValue> format(const TextEditValue& next) const = 0;

    // The value the field takes after an edit from `old` to `next`.
    TextEditValue formatEditUpdate(const TextEditValue& old, const TextEditValue& next) const {
        return format(next).value_or(old);
    }
};

} // namespace halvex::app
