#pragma once

#include "app/forms/text_input_formatter.h"

#include <cstdint>

namespace halvex::app {

// Keeps a field a whole number from `min` to `max`. Text that is no whole
// decimal number is rejected, and a number in the range stays exactly as typed
// (leading zeros included). What happens otherwise depends on the mode:
//  - clamp: an empty field becomes `min` and a number outside the range the
//    bound it passed (caret at the end), so a field is never empty;
//  - refuse: the field may be empty (its own check says what is missing) and
//    an edit that leaves the range is rejected, so nothing the user typed is
//    silently turned into another number.
class NumericalRangeFormatter final : public TextInputFormatter {
public:
    enum class Mode { clamp, refuse };

    NumericalRangeFormatter(std::int64_t min, std::int64_t max, Mode mode = Mode::clamp)
        : min_(min)
        , max_(max)
        , mode_(mode) {}

    // Every port the user types: 1 to 65535, refused outside. A clamped port
    // field would turn a cleared field into "1", and typing 20777 after it
    // into "12077".
    static NumericalRangeFormatter port() { return {1, 65535, Mode::refuse}; }

    std::optional<TextEditValue> format(const TextEditValue& next) const override;

private:
    std::int64_t min_;
    std::int64_t max_;
    Mode mode_;
};

} // namespace halvex::app
