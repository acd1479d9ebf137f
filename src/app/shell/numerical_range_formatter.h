#pragma once

#include "app/shell/text_input_formatter.h"

#include <cstdint>

namespace halvex::app {

// Keeps a field a whole number from `min` to `max`: an empty field becomes
// `min`, a number outside the range becomes the bound it passed (caret at the
// end), text that is no whole decimal number is rejected, and anything else
// stays exactly as typed (leading zeros included). A field can therefore
// never be left empty: deleting its last digit gives `min`.
class NumericalRangeFormatter final : public TextInputFormatter {
public:
    NumericalRangeFormatter(std::int64_t min, std::int64_t max)
        : min_(min)
        , max_(max) {}

    // The bounds of every port the user types: 1 to 65535.
    static NumericalRangeFormatter port() { return {1, 65535}; }

    std::optional<TextEditValue> format(const TextEditValue& next) const override;

private:
    std::int64_t min_;
    std::int64_t max_;
};

} // namespace halvex::app
