/*
 * Runs a field's text and caret through a chain of formatters, each working on the result of the
 * one before. validate() writes the final text and caret back into its arguments; accept() reuses
 * it on a copy. The outcome is Invalid or Acceptable, never Intermediate.
 */
#include "app/forms/formatter_validator.h"

#include "app/forms/digits_only_formatter.h"
#include "app/forms/ip_address_formatter.h"
#include "app/forms/numerical_range_formatter.h"
#include "app/forms/upper_case_text_formatter.h"

#include <algorithm>
#include <utility>

namespace halvex::app {

FormatterValidator::FormatterValidator(Chain formatters, QObject* parent)
    : QValidator(parent)
    , formatters_(std::move(formatters)) {}

// Digits come first so that the range formatter sees no other characters.
FormatterValidator::Chain FormatterValidator::portField() {
    return {std::make_shared<DigitsOnlyFormatter>(),
            std::make_shared<NumericalRangeFormatter>(NumericalRangeFormatter::port())};
}

FormatterValidator::Chain FormatterValidator::ipAddressField() {
    return {std::make_shared<IpAddressFormatter>()};
}

FormatterValidator::Chain FormatterValidator::upperCaseField() {
    return {std::make_shared<UpperCaseTextFormatter>()};
}

QValidator::State FormatterValidator::validate(QString& input, int& pos) const {
    auto value = TextEditValue::collapsed(input, pos);
    for (const auto& formatter : formatters_) {
        const auto formatted = formatter->format(value);
        // Returns before the write-back, so a refused edit leaves input and pos as they came.
        if (!formatted) {
            return Invalid;
        }
        value = *formatted;
    }
    input = value.text;
    // An unset extent of -1 becomes 0, and one past the end becomes the text's length.
    pos = std::clamp(value.selectionExtent, 0, static_cast<int>(input.size()));
    return Acceptable;
}

std::optional<QString> FormatterValidator::accept(const QString& text, int maxLength) const {
    QString copy = text;
    int caret = static_cast<int>(copy.size());
    // The length is checked after formatting: "53-00", cut to "5300" by DigitsOnlyFormatter,
    // counts as 4 characters.
    if (validate(copy, caret) == Invalid || (maxLength >= 0 && copy.size() > maxLength)) {
        return std::nullopt;
    }
    return copy;
}

} // namespace halvex::app
