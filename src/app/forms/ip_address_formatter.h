#pragma once

#include "app/forms/text_input_formatter.h"

namespace halvex::app {

// Lets through only dotted IPv4 text as it is being typed: up to three groups
// of one to three digits each followed by a dot, then up to three digits. So
// "", "192." and "1.2.3." pass while a fourth dot, two dots in a row, a
// leading dot or a fourth digit in a group is rejected. The range of a group
// is the target editor's own check ("999.999.999.999" passes here).
class IpAddressFormatter final : public TextInputFormatter {
public:
    std::optional<TextEditValue> format(const TextEditValue& next) const override;
};

} // namespace halvex::app
