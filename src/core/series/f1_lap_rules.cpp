/*
 * Picks the believable tyre temperatures of an F1 sample and works out a lap's fuel use from its
 * car-status records.
 */
#include "series/f1_lap_rules.h"

#include "telemetry/f1/f1_packet_readers.h"

#include <algorithm>

namespace halvex::series {

bool isUsableF1TemperatureSet(const std::array<std::int64_t, 4>& temperatures) {
    // One wheel in range is enough, so {0, 0, 0, 85} passes and a returned set may still hold
    // values outside 10..400.
    return std::any_of(temperatures.begin(), temperatures.end(),
                       [](std::int64_t t) { return t >= 10 && t <= 400; });
}

std::optional<std::array<std::int64_t, 4>> resolveF1TyreTemps(const std::array<std::int64_t, 4>& surface,
                                                              const std::array<std::int64_t, 4>& inner) {
    const bool innerUsable = isUsableF1TemperatureSet(inner);
    if (innerUsable) {
        const bool allSame =
            std::all_of(inner.begin(), inner.end(), [&](std::int64_t t) { return t == inner[0]; });
        if (!allSame || (inner[0] != 55 && inner[0] != 0)) {
            return inner;
        }
    }
    if (isUsableF1TemperatureSet(surface)) {
        return surface;
    }
    // Reached when all four inner values are 55 and the surface set is unusable: the 55s are then
    // returned after all.
    if (innerUsable) {
        return inner;
    }
    return std::nullopt;
}

std::optional<double> f1FuelUsedKg(const LapSeries& lap) {
    std::optional<double> first;
    double last = 0.0;
    for (const auto& status : lap.f1CarStatus()) {
        if (!status.fuelInTank) {
            continue;
        }
        if (!first) {
            first = *status.fuelInTank;
        }
        // Overwritten by each later record with fuel, while first stays put; a single such record
        // therefore serves as both ends.
        last = *status.fuelInTank;
    }
    if (!first) {
        return std::nullopt;
    }
    return telemetry::f1FuelUsedKg(*first, last);
}

} // namespace halvex::series
