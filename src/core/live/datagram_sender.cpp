/*
 * Builds the comparable form of a sender and its printed text. An IPv4 address is stored behind a
 * fixed 12-byte prefix, and isIpv4 recognises it by that prefix alone, so text can choose between
 * dotted and hexadecimal output.
 */
#include "live/datagram_sender.h"

#include <algorithm>
#include <cstdio>

namespace halvex::live {

namespace {

constexpr std::array<std::uint8_t, 12> kIpv4MappedPrefix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};

} // namespace

DatagramSender DatagramSender::ipv4(std::uint32_t address, std::uint16_t port) {
    DatagramSender sender;
    std::copy(kIpv4MappedPrefix.begin(), kIpv4MappedPrefix.end(), sender.address.begin());
    // Highest byte first: 0x7F000001 puts 127 at index 12 and 1 at index 15, the order in which
    // text prints them.
    sender.address[12] = static_cast<std::uint8_t>(address >> 24);
    sender.address[13] = static_cast<std::uint8_t>(address >> 16);
    sender.address[14] = static_cast<std::uint8_t>(address >> 8);
    sender.address[15] = static_cast<std::uint8_t>(address);
    sender.port = port;
    return sender;
}

bool DatagramSender::isIpv4() const {
    return std::equal(kIpv4MappedPrefix.begin(), kIpv4MappedPrefix.end(), address.begin());
}

std::string DatagramSender::text() const {
    char buffer[64];
    if (isIpv4()) {
        std::snprintf(buffer, sizeof buffer, "%u.%u.%u.%u:%u", address[12], address[13], address[14],
                      address[15], static_cast<unsigned>(port));
        return buffer;
    }
    // Groups in hexadecimal without shortening: the text is for log lines.
    std::string text = "[";
    for (std::size_t i = 0; i < address.size(); i += 2) {
        // Two bytes make one group, high byte first: 0xFE and 0x80 print as fe80, and a zero group
        // prints as 0.
        std::snprintf(buffer, sizeof buffer, "%s%x", i == 0 ? "" : ":",
                      static_cast<unsigned>(address[i] << 8 | address[i + 1]));
        text += buffer;
    }
    std::snprintf(buffer, sizeof buffer, "]:%u", static_cast<unsigned>(port));
    return text + buffer;
}

} // namespace halvex::live
