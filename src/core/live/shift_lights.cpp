/*
 * Turns the engine's maximum rpm and its seen peaks into a shift point and a redline, or reads
 * them from a matching profile. Both automatic results share one helper, so the redline follows
 * the shift point. That helper expects a maximum already passed through fixedMaxRpm.
 */
#include "live/shift_lights.h"

#include "catalog/shift_profile_vehicle_codec.h"

#include <algorithm>
#include <cmath>

namespace halvex::live {

namespace {

constexpr double kLowestMaxRpm = 1000.0;
constexpr double kFallbackMaxRpm = 10000.0;

double fixedMaxRpm(double maxRpm) {
    return std::isfinite(maxRpm) && maxRpm > kLowestMaxRpm ? maxRpm : kFallbackMaxRpm;
}

// A peak counts when it was seen between 1000 rpm and the maximum.
bool recorded(double rpm, double max) {
    // NaN fails both comparisons, so it counts as unseen, like 0.
    return rpm > kLowestMaxRpm && rpm < max;
}

double shiftRpm(double max, const EnginePeaks& peaks) {
    const double offset = std::clamp(0.012 * max, 70.0, 180.0);
    const double candidate = recorded(peaks.rpmAtPeakPower, max) ? peaks.rpmAtPeakPower + offset : 0.86 * max;
    const double floor = recorded(peaks.rpmAtPeakTorque, max) ? 1.08 * peaks.rpmAtPeakTorque : 0.0;
    // With max 8000, power peak 7000 and torque peak 5000: 7000 + 96 = 7096, above the floor of
    // 5400 and within 6240 to 7600.
    return std::clamp(std::max(candidate, floor), 0.78 * max, 0.95 * max);
}

} // namespace

double getAutomaticOptimalShiftRpm(double maxRpm, const EnginePeaks& peaks) {
    return shiftRpm(fixedMaxRpm(maxRpm), peaks);
}

double getAutomaticRedlineRatio(double maxRpm, const EnginePeaks& peaks) {
    const double max = fixedMaxRpm(maxRpm);
    const double shift = shiftRpm(max, peaks);
    // The same 7096 gives the larger of 7160 and 7166.96, a ratio of about 0.896.
    const double redline = std::max(shift + std::clamp(0.008 * max, 50.0, 120.0), 1.01 * shift);
    return std::clamp(std::clamp(redline, 0.84 * max, 0.965 * max) / max, 0.0, 1.0);
}

double getOptimalShiftRpm(const model::ShiftProfile& profile, int gear) {
    return profile.upshiftRpm(gear);
}

std::optional<model::ShiftProfile> getOptimalShiftProfile(const std::optional<model::ShiftProfile>& selected,
                                                          std::int64_t carOrdinal, model::GameId game) {
    if (game == model::GameId::forzaHorizon5 || !selected) {
        return std::nullopt;
    }
    // The profile's ordinal also carries its game, so it is decoded before comparing.
    const auto vehicle = catalog::decodeShiftProfileCarOrdinal(selected->carOrdinal);
    if (vehicle.isGeneral || (vehicle.gameId == game && vehicle.carOrdinal == carOrdinal)) {
        return selected;
    }
    return std::nullopt;
}

} // namespace halvex::live
