#pragma once

// The forwarding target editor's rules: the message under each field (a
// translation key, empty when the field passes) and the port a new target
// proposes.

#include <cstdint>
#include <functional>
#include <string_view>

namespace halvex::shell {

// "editUdpTargetIpAddressValidator" unless the text is four decimal groups
// 0..255 (model::UdpTarget::canonicalAddress).
std::string_view targetAddressError(std::string_view address);

// What the port check asks about the target the fields describe: whether this
// machine listens there itself (forwarding to it would loop), and whether
// another stored target already has its address and port.
struct TargetPortChecks {
    std::function<bool(std::int64_t port)> loopsBack;
    std::function<bool(std::int64_t port)> inUse;
};

// The first failing step: an empty field "connectionSettingsPortError", this
// machine's own port "editUdpTargetBusyPort", another target's address and
// port "editUdpTargetPortInUse". The last two are asked only of a port that
// reads as a number at an address that passes.
std::string_view targetPortError(std::string_view port, std::string_view address,
                                 const TargetPortChecks& checks);

// A new target's port: the "updPort" setting read as a whole number (5300
// when it is none) plus 1; 5301 when that is no port.
std::int64_t proposedTargetPort(std::string_view updPortSetting);

} // namespace halvex::shell
