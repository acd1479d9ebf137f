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

UdpTarget UdpTarget::empty() {
    return UdpTarget();
}

nlohmann::ordered_json UdpTarget::toExtendedJson() const {
    return encodeRecord(*this);
}

UdpTarget UdpTarget::fromExtendedJson(const nlohmann::ordered_json& json) {
    UdpTarget target = decodeRecord<UdpTarget>(json);
    if (!isValidPort(target.port)) {
        throw InvalidExtendedJson(kTypeName,
                                  "\"port\" " + std::to_string(target.port) + " is outside 1..65535");
    }
    return target;
}

} // namespace halvex::model
