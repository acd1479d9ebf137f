/*
 * Checks which texts the address field takes while they are still being typed, by comparing each
 * result with either the new value or the old one.
 */
#include "app/forms/ip_address_formatter.h"

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

// A trailing dot passes only while a group is still to come: "1.2.3." is taken, "1.2.3.4." is not.
// The final newline is refused too, which a pattern ending in a plain $ could let through.
TEST(IpAddressFormatter, LetsThroughOnlyPartialDottedAddresses) {
    const IpAddressFormatter formatter;
    const TextEditValue old = TextEditValue::collapsed(QStringLiteral("192.168"));
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"", true},
        {"1", true},
        {"192.", true},
        {"192.168.0.1", true},
        {"1.2.3.", true},
        {"999.999.999.999", true}, // group ranges are the editor's check
        {"1.2.3.4.", false},
        {"1..2", false},
        {".1", false},
        {"1234", false},
        {"1.2.3.4567", false},
        {"a", false},
        {"1.2.3.4\n", false},
        {"1,2", false},
        {"\u0661.2", false}, // an Arabic-Indic digit
    };
    for (const auto& c : cases) {
        const auto typed = TextEditValue::collapsed(QString::fromUtf8(c.text));
        EXPECT_EQ(formatter.formatEditUpdate(old, typed), c.accepted ? typed : old) << c.text;
    }
}

} // namespace
} // namespace halvex::app
