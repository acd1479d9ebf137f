#pragma once

// The shift-profile editor's working values and the rules its controls
// apply: the defaults of a new profile, the values an edit starts from, the
// value dialog's clamp, and the complete record a save stores. `maxRpm` and
// the gears are absolute rpm; `redline` and `optimalShift` are fractions of
// `maxRpm`.

#include "model/shift_profile.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace halvex::shell {

inline constexpr double kShiftProfileMinRpm = 3000.0;
inline constexpr double kShiftProfileMaxRpm = 18000.0;

struct ShiftProfileWorkingValues {
    std::string name = "New Profile";
    std::int64_t vehicle = 0; // encoded vehicle; 0: every vehicle
    double maxRpm = 4000.0;
    double redline = 0.9;
    double optimalShift = 0.85;
    std::array<double, model::ShiftProfile::kGearCount> gears{}; // 0: not configured

    bool operator==(const ShiftProfileWorkingValues&) const = default;
};

// The stored values, with a maximum rpm outside 3,000..18,000 (0 for a synced
// or imported profile, or not a number) brought into that range, so that no
// fraction is ever taken of 0.
ShiftProfileWorkingValues workingValuesOf(const model::ShiftProfile& profile);

// The value dialog's rule for one text of its field: an empty or unreadable
// text counts as 0; below 3,000 gives 3,000, above `upperBound` the bound.
double rpmDialogValue(std::string_view text, double upperBound = kShiftProfileMaxRpm);

// `rpm` as a fraction of `maxRpm`; 0 when the maximum is not above 0.
double fractionOfMax(double rpm, double maxRpm);

// A fraction shown in percent, rounded to a whole number.
int percentOf(double fraction);

// A name passes when it is not empty (blanks alone pass too).
inline bool shiftProfileNameValid(std::string_view name) {
    return !name.empty();
}

// The record a save stores: the working values under `id`, owned by `owner`.
// The store stamps the last-modified time.
model::ShiftProfile shiftProfileOf(const ShiftProfileWorkingValues& values, const model::ObjectId& id,
                                   std::string owner, model::Timestamp now);

} // namespace halvex::shell
