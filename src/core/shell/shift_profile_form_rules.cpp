/*
 * Converts between stored shift profiles and the values being edited, and holds the number rules
 * in between. workingValuesOf cleans a stored record for editing, and shiftProfileOf copies the
 * edited values into a new record without checking them again, so range limits must be applied
 * before a save.
 */
#include "shell/shift_profile_form_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace halvex::shell {

ShiftProfileWorkingValues workingValuesOf(const model::ShiftProfile& profile) {
    ShiftProfileWorkingValues values;
    values.name = profile.name;
    values.vehicle = profile.carOrdinal;
    // Tested for finiteness first because std::clamp would hand a NaN straight through. A stored 0
    // becomes 3000, and 25000 becomes 18000.
    values.maxRpm = std::isfinite(profile.maxRPM)
                        ? std::clamp(profile.maxRPM, kShiftProfileMinRpm, kShiftProfileMaxRpm)
                        : kShiftProfileMinRpm;
    const auto finiteOrZero = [](double value) { return std::isfinite(value) ? value : 0.0; };
    values.redline = finiteOrZero(profile.redline);
    values.optimalShift = finiteOrZero(profile.optimalShift);
    for (int gear = 1; gear <= model::ShiftProfile::kGearCount; ++gear) {
        // Gears count from 1 in the profile and from 0 in the array.
        values.gears[static_cast<std::size_t>(gear - 1)] = finiteOrZero(profile.optimalGear(gear));
    }
    return values;
}

double rpmDialogValue(std::string_view text, double upperBound) {
    double number = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc::result_out_of_range) {
        // Digits beyond what a double holds: above any bound.
        number = upperBound;
    } else if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        // The whole text must be a number: "9000rpm" stops early and "inf" is not finite, so both
        // become 0 and end as the minimum below.
        number = 0.0;
    }
    if (number < kShiftProfileMinRpm) {
        return kShiftProfileMinRpm;
    }
    if (number > upperBound) {
        return upperBound;
    }
    return number;
}

double fractionOfMax(double rpm, double maxRpm) {
    return maxRpm > 0.0 && std::isfinite(maxRpm) ? rpm / maxRpm : 0.0;
}

// Rounds to nearest: 0.856 gives 86. The finiteness test matters because lround has no defined
// result for NaN or infinity.
int percentOf(double fraction) {
    return std::isfinite(fraction) ? static_cast<int>(std::lround(fraction * 100.0)) : 0;
}

model::ShiftProfile shiftProfileOf(const ShiftProfileWorkingValues& values, const model::ObjectId& id,
                                   std::string owner, model::Timestamp now) {
    model::ShiftProfile profile(id, std::move(owner), now, values.name);
    profile.carOrdinal = values.vehicle;
    profile.maxRPM = values.maxRpm;
    profile.redline = values.redline;
    profile.optimalShift = values.optimalShift;
    // Order is what ties a gear to its field, and the list needs at least kGearCount entries,
    // since the loop below runs over the whole gears array.
    double* gears[] = {&profile.optimalGear1, &profile.optimalGear2, &profile.optimalGear3,
                       &profile.optimalGear4, &profile.optimalGear5, &profile.optimalGear6,
                       &profile.optimalGear7, &profile.optimalGear8, &profile.optimalGear9,
                       &profile.optimalGear10};
    for (std::size_t i = 0; i < values.gears.size(); ++i) {
        *gears[i] = values.gears[i];
    }
    return profile;
}

} // namespace halvex::shell
