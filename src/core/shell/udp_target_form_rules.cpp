/*
 * Checks the address and port fields of a forwarding target and proposes a port for a new one,
 * answering with translation keys.
 */
#include "shell/udp_target_form_rules.h"

#include "model/udp_target.h"
#include "shell/connection_screen_rules.h"

namespace halvex::shell {

namespace {

constexpr std::int64_t kLegacyForzaPort = 5300;

} // namespace

std::string_view targetAddressError(std::string_view address) {
    return model::UdpTarget::canonicalAddress(address) ? std::string_view()
                                                       : "editUdpTargetIpAddressValidator";
}

std::string_view targetPortError(std::string_view port, std::string_view address,
                                 const TargetPortChecks& checks) {
    if (port.empty()) {
        return "connectionSettingsPortError";
    }
    const auto number = portOfText(port);
    // A port that does not read as a number gets no message here, and a bad address is left to
    // targetAddressError.
    if (!number || !targetAddressError(address).empty()) {
        return {};
    }
    // An unset callback skips its check; calling an empty std::function would throw.
    if (checks.loopsBack && checks.loopsBack(*number)) {
        return "editUdpTargetBusyPort";
    }
    if (checks.inUse && checks.inUse(*number)) {
        return "editUdpTargetPortInUse";
    }
    return {};
}

std::int64_t proposedTargetPort(std::string_view updPortSetting) {
    // A setting of 5300 proposes 5301; 65535 would give 65536, so 5301 is used.
    const std::int64_t proposed = portOfText(updPortSetting).value_or(kLegacyForzaPort) + 1;
    return model::UdpTarget::isValidPort(proposed) ? proposed : kLegacyForzaPort + 1;
}

} // namespace halvex::shell
