#pragma once

// Rules over the values of a stored F1 lap that more than one reader needs:
// the tyre temperatures the decoder keeps of each car-telemetry sample, and
// the fuel the lap used, which the lap insights' fuel card and the session
// analysis both show.

#include "series/lap_series.h"

#include <array>
#include <cstdint>
#include <optional>

namespace halvex::series {

// A set of F1 temperatures (°C) that tells something: one value in 10..400.
bool isUsableF1TemperatureSet(const std::array<std::int64_t, 4>& temperatures);

// The tyre temperatures of one F1 car-telemetry sample (both sets FL, FR, RL,
// RR, °C): the inner ones unless all four hold the game's placeholder (the
// same 55 or 0 on every wheel), else the surface ones; each only when its
// set is usable; none when neither is.
std::optional<std::array<std::int64_t, 4>> resolveF1TyreTemps(const std::array<std::int64_t, 4>& surface,
                                                              const std::array<std::int64_t, 4>& inner);

// The fuel the lap used (kg) by telemetry::f1FuelUsedKg, over the fuel in
// tank of its first and last car-status records that hold one; none without
// such a record.
std::optional<double> f1FuelUsedKg(const LapSeries& lap);

} // namespace halvex::series
