#pragma once

#include "app/forms/text_input_formatter.h"

namespace halvex::app {

// Upper-cases what is typed with the full Unicode mapping, whatever the
// display language ("straße" gives "STRASSE"). The selection stays after the
// same characters, so it moves on when a character before it grows ("ß" is
// two letters upper-cased) and never lies past the end; the composing range
// is cleared.
class UpperCaseTextFormatter final : public TextInputFormatter {
public:
    std::optional<TextEditValue> format(const TextEditValue& next) const override;
};

} // namespace halvex::app
