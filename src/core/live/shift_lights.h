#pragma once

// The shift-light points of the live dashboard: without a shift profile for
// the car, an optimal shift rpm and a redline worked out from the engine's
// maximum rpm and the rpm at which the highest power and torque were seen;
// with one, the profile's own values. The overlay process applies the same
// rules to its own state (overlay/overlay_race.h, enginePeaks).

#include "model/enums.h"
#include "model/shift_profile.h"

#include <cstdint>
#include <optional>

namespace halvex::live {

// F1 25 has no shift profiles: the lights of both processes follow fixed
// shares of the maximum rpm.
inline constexpr double kF1RedlineRatio = 0.95;
inline constexpr double kF1ShiftRatio = 0.92;

// The rpm at the session's highest power and torque (0 while none was seen).
struct EnginePeaks {
    double rpmAtPeakPower = 0.0;
    double rpmAtPeakTorque = 0.0;
};

// The optimal shift rpm: just past the power peak (0.86 of the maximum when
// no peak below the maximum was seen), at least 8 % past the torque peak,
// always 78 to 95 % of the maximum. A maximum that is not a number above 1000
// counts as 10000.
double getAutomaticOptimalShiftRpm(double maxRpm, const EnginePeaks& peaks);
// The redline as a fraction of the maximum rpm: a little past the optimal
// shift rpm, 84 to 96.5 % of the maximum.
double getAutomaticRedlineRatio(double maxRpm, const EnginePeaks& peaks);

// The profile's shift rpm for a gear: the gear's own value when set (gears 1
// to 10), else the profile's general shift point.
double getOptimalShiftRpm(const model::ShiftProfile& profile, int gear);

// The selected profile when it applies to the car of that game: a general
// profile to every car, any other to its own car of its own game; never in
// Forza Horizon 5.
std::optional<model::ShiftProfile> getOptimalShiftProfile(const std::optional<model::ShiftProfile>& selected,
                                                          std::int64_t carOrdinal, model::GameId game);

} // namespace halvex::live
