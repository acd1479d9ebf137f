/*
 * Checks the rules of a form for UDP targets: the address, the port and the port proposed for a
 * new target. The error functions return a text key, or an empty string when the field passes.
 */
#include "shell/udp_target_form_rules.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::shell {
namespace {

TEST(UdpTargetFormRules, AnAddressPassesAsFourDecimalGroupsUpTo255) {
    for (const char* refused : {"192.168.1.256", "1.2.3", "", "1.2.3.4.5", "1..2.3"}) {
        EXPECT_EQ(targetAddressError(refused), "editUdpTargetIpAddressValidator") << '"' << refused << '"';
    }
    // Leading zeros and the all-zero address are accepted.
    for (const char* passes : {"192.168.1.20", "010.0.0.1", "0.0.0.0"}) {
        EXPECT_EQ(targetAddressError(passes), "") << passes;
    }
}

TEST(UdpTargetFormRules, ThePortsFirstFailingStepWins) {
    std::vector<std::int64_t> asked;
    const TargetPortChecks checks{
        .loopsBack =
            [&](std::int64_t port) {
                // Records each port asked about, so the test can see when this check is skipped.
                asked.push_back(port);
                return port == 20777;
            },
        .inUse = [](std::int64_t port) { return port == 20777 || port == 9000; },
    };
    struct Case {
        const char* port;
        const char* address;
        const char* error;
    };
    const std::vector<Case> cases{
        {"", "192.168.1.20", "connectionSettingsPortError"},
        {"", "", "connectionSettingsPortError"},
        {"20777", "127.0.0.1", "editUdpTargetBusyPort"}, // before the other targets
        {"9000", "192.168.1.20", "editUdpTargetPortInUse"},
        {"9001", "192.168.1.20", ""},
        // At an address that does not pass only the address tells.
        {"9000", "1.2.3", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(targetPortError(c.port, c.address, checks), c.error) << c.port << " at " << c.address;
    }
    // An empty port and the port beside a bad address never get this far. Port 20777 fails both
    // checks, so its error shows that loopsBack comes first.
    EXPECT_EQ(asked, (std::vector<std::int64_t>{20777, 9000, 9001}));
}

TEST(UdpTargetFormRules, ANewTargetProposesTheSettingsPortPlusOne) {
    EXPECT_EQ(proposedTargetPort("5300"), 5301);
    EXPECT_EQ(proposedTargetPort("20777"), 20778);
    // Text that gives no usable port falls back to 5300 + 1.
    EXPECT_EQ(proposedTargetPort(""), 5301);
    EXPECT_EQ(proposedTargetPort("abc"), 5301);
    EXPECT_EQ(proposedTargetPort("65535"), 5301); // 65536 is no port
}

} // namespace
} // namespace halvex::shell
