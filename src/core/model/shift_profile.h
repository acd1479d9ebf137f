#pragma once

// A user-defined set of engine-speed thresholds for the shift lights of one
// vehicle (or of any vehicle, with carOrdinal 0).

#include "model/record_schema.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace halvex::model {

class ShiftProfile {
public:
    static constexpr std::string_view kTypeName = "ShiftProfile";
    static constexpr int kGearCount = 10;

    ShiftProfile(ObjectId recordId, std::string owner, Timestamp modified, std::string profileName);

    static std::span<const Property<ShiftProfile>> schema();
    static ShiftProfile empty();

    // Properties in schema order.
    ObjectId id;
    std::string ownerId;
    Timestamp lastModified;
    std::string name;
    std::int64_t carOrdinal = 0; // game and car in one integer (vehicle codec); 0 for any car
    double maxRPM = 0.0;
    double redline = 0.0;      // fraction of maxRPM, 0..1
    double optimalShift = 0.0; // general upshift point, fraction of maxRPM
    // Upshift point in rpm while in that gear; 0 when not set.
    double optimalGear1 = 0.0;
    double optimalGear2 = 0.0;
    double optimalGear3 = 0.0;
    double optimalGear4 = 0.0;
    double optimalGear5 = 0.0;
    double optimalGear6 = 0.0;
    double optimalGear7 = 0.0;
    double optimalGear8 = 0.0;
    double optimalGear9 = 0.0;
    double optimalGear10 = 0.0;

    // optimalGear<gear> for gears 1 to 10; 0 for any other gear.
    double optimalGear(int gear) const;

    // The upshift point in rpm for `gear`: its own optimalGear when above 0,
    // otherwise optimalShift × maxRPM.
    double upshiftRpm(int gear) const;

    nlohmann::ordered_json toExtendedJson() const;
    // Throws InvalidExtendedJson when "_id", "owner_id" or "last_modified" is
    // missing or null, or a value has the wrong form.
    static ShiftProfile fromExtendedJson(const nlohmann::ordered_json& json);

    friend bool operator==(const ShiftProfile&, const ShiftProfile&) = default;

private:
    ShiftProfile() = default;
};

} // namespace halvex::model
