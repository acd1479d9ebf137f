#pragma once

#include "app/forms/text_input_formatter.h"

namespace halvex::app {

// Removes every character that is not an ASCII digit; the selection and the
// composing range move with the characters that stay. Port fields run it
// before NumericalRangeFormatter.
class DigitsOnlyFormatter final : public TextInputFormatter {
public:
    std::optional<TextEditValue> format(const TextEditValue& next) const override;
};

} // namespace halvex::app
