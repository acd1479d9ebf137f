#pragma once

// One destination to which received game datagrams are forwarded.

#include "model/record_schema.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace halvex::model {

class UdpTarget {
public:
    static constexpr std::string_view kTypeName = "UdpTarget";
    static constexpr std::int64_t kDefaultPort = 8000;

    UdpTarget(ObjectId recordId, std::string owner, Timestamp modified, bool isEnabled, std::int64_t udpPort);

    static std::span<const Property<UdpTarget>> schema();
    static UdpTarget empty();

    // Properties in schema order.
    ObjectId id;
    std::string ownerId;
    Timestamp lastModified;
    std::string ip; // address as text
    std::int64_t port = kDefaultPort;
    bool enabled = false;

    // A socket takes a 16-bit port, so anything outside 1..65535 would be
    // silently wrapped to another port.
    static constexpr bool isValidPort(std::int64_t value) { return value >= 1 && value <= 65535; }

    // The address as it is stored: four decimal groups of one to three
    // digits, each 0..255, written without leading zeros ("010.0.0.1" is
    // "10.0.0.1", which some readers would otherwise take for octal 8). None
    // for any other text (a missing group, a fifth, a sign, blanks, "256").
    static std::optional<std::string> canonicalAddress(std::string_view text);

    nlohmann::ordered_json toExtendedJson() const;
    // Throws InvalidExtendedJson when "_id", "owner_id", "last_modified" or
    // "enabled" is missing or null, a value has the wrong form, or "port" lies
    // outside 1..65535. A missing "port" reads as 8000.
    static UdpTarget fromExtendedJson(const nlohmann::ordered_json& json);

    friend bool operator==(const UdpTarget&, const UdpTarget&) = default;

private:
    UdpTarget() = default;
};

} // namespace halvex::model
