/*
 * Maps a shift profile to and from extended JSON and answers which engine speed to shift at. One
 * property table pairs each stored name with a member, and the record codec called by
 * toExtendedJson and fromExtendedJson works from the type. Gear queries go through a second table,
 * so upshiftRpm asks optimalGear first and falls back to the general point.
 */
#include "model/shift_profile.h"

#include "model/extended_json.h"

#include <array>

namespace halvex::model {

namespace {

using P = ShiftProfile;

// Position gear - 1 holds that gear's member, so the order here must follow the gear numbers.
constexpr std::array<double P::*, P::kGearCount> kGears{
    &P::optimalGear1, &P::optimalGear2, &P::optimalGear3, &P::optimalGear4, &P::optimalGear5,
    &P::optimalGear6, &P::optimalGear7, &P::optimalGear8, &P::optimalGear9, &P::optimalGear10,
};

} // namespace

ShiftProfile::ShiftProfile(ObjectId recordId, std::string owner, Timestamp modified, std::string profileName)
    : id(recordId)
    , ownerId(std::move(owner))
    , lastModified(modified)
    , name(std::move(profileName)) {}

std::span<const Property<ShiftProfile>> ShiftProfile::schema() {
    // Static because the returned span only points into the array.
    static const std::array<Property<P>, 18> properties{{
        {"_id", &P::id, true, IndexKind::primaryKey},
        {"owner_id", &P::ownerId, true},
        {"last_modified", &P::lastModified, true},
        {"name", &P::name},
        {"carOrdinal", &P::carOrdinal},
        {"maxRPM", &P::maxRPM},
        {"redline", &P::redline},
        {"optimalShift", &P::optimalShift},
        {"optimalGear1", &P::optimalGear1},
        {"optimalGear2", &P::optimalGear2},
        {"optimalGear3", &P::optimalGear3},
        {"optimalGear4", &P::optimalGear4},
        {"optimalGear5", &P::optimalGear5},
        {"optimalGear6", &P::optimalGear6},
        {"optimalGear7", &P::optimalGear7},
        {"optimalGear8", &P::optimalGear8},
        {"optimalGear9", &P::optimalGear9},
        {"optimalGear10", &P::optimalGear10},
    }};
    return properties;
}

ShiftProfile ShiftProfile::empty() {
    return ShiftProfile();
}

double ShiftProfile::optimalGear(int gear) const {
    if (gear < 1 || gear > kGearCount) {
        return 0.0;
    }
    return this->*kGears[static_cast<std::size_t>(gear - 1)];
}

double ShiftProfile::upshiftRpm(int gear) const {
    // A gear outside 1 to 10 gives 0 here and so takes the general point: with optimalShift 0.9
    // and maxRPM 8000, gear 11 gives 7200.
    const double own = optimalGear(gear);
    return own > 0.0 ? own : optimalShift * maxRPM;
}

nlohmann::ordered_json ShiftProfile::toExtendedJson() const {
    return encodeRecord(*this);
}

ShiftProfile ShiftProfile::fromExtendedJson(const nlohmann::ordered_json& json) {
    return decodeRecord<ShiftProfile>(json);
}

} // namespace halvex::model
