/*
 * Describes a forwarding destination as a stored record and normalises its address text. The
 * property table names the stored members, and decoding adds a port range check after the codec
 * has filled the record. canonicalAddress works on text alone and changes no target.
 */
#include "model/udp_target.h"

#include "model/extended_json.h"

#include <array>

namespace halvex::model {

UdpTarget::UdpTarget(ObjectId recordId, std::string owner, Timestamp modified, bool isEnabled,
                     std::int64_t udpPort)
    : id(recordId)
    , ownerId(std::move(owner))
    , lastModified(modified)
    , port(udpPort)
    , enabled(isEnabled) {}

std::span<const Property<UdpTarget>> UdpTarget::schema() {
    using T = UdpTarget;
    static const std::array<Property<T>, 6> properties{{
        {"_id", &T::id, true, IndexKind::primaryKey},
        {"owner_id", &T::ownerId, true},
        {"last_modified", &T::lastModified, true},
        {"ip", &T::ip},
        {"port", &T::port},
        {"enabled", &T::enabled, true},
    }};
    return properties;
}

std::optional<std::string> UdpTarget::canonicalAddress(std::string_view text) {
    std::string canonical;
    std::size_t at = 0;
    for (int group = 0; group < 4; ++group) {
        if (group > 0) {
            if (at >= text.size() || text[at] != '.') {
                return std::nullopt;
            }
            ++at;
            canonical += '.';
        }
        int value = 0;
        std::size_t digits = 0;
        // Stopping at three digits keeps value within 999. A fourth digit stays unread and fails
        // the next check, for the dot or for the end of the text: "1.2.3.0456" reads 45 and leaves
        // the "6".
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 3) {
            value = value * 10 + (text[at] - '0');
            ++at;
            ++digits;
        }
        if (digits == 0 || value > 255) {
            return std::nullopt;
        }
        canonical += std::to_string(value);
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    return canonical;
}

UdpTarget UdpTarget::empty() {
    return UdpTarget();
}

nlohmann::ordered_json UdpTarget::toExtendedJson() const {
    return encodeRecord(*this);
}

UdpTarget UdpTarget::fromExtendedJson(const nlohmann::ordered_json& json) {
    UdpTarget target = decodeRecord<UdpTarget>(json);
    // The constructor stores its port unchecked; the range is enforced here, on decoded records.
    if (!isValidPort(target.port)) {
        throw InvalidExtendedJson(kTypeName,
                                  "\"port\" " + std::to_string(target.port) + " is outside 1..65535");
    }
    return target;
}

} // namespace halvex::model
