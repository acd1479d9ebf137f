#include "app/forms/ip_address_formatter.h"

#include <QRegularExpression>

namespace halvex::app {

std::optional<TextEditValue> IpAddressFormatter::format(const TextEditValue& next) const {
    // ASCII digits only, and anchored at the very end (a "$" would also
    // match before a final line feed).
    static const QRegularExpression partialAddress(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{1,3}\\.){0,3}[0-9]{0,3}")));
    if (!partialAddress.match(next.text).hasMatch()) {
        return std::nullopt;
    }
    return next;
}

} // namespace halvex::app
