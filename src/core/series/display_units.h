#pragma once

// A lap series' SI values (channel_table.h) in the units the screens show,
// by exact factors. Two figures depend on the kind of row a value came from:
// Forza's "g" and horsepower keep the game's own divisors
// (telemetry/forza/forza_datagram_view.h), which the live views and the dyno
// show too; a PMR1 record's accelerations come back as the g the record
// holds.

#include "model/enums.h"
#include "series/lap_series.h"

namespace halvex::series {

inline constexpr double kKmhPerMetrePerSecond = 3.6;
inline constexpr double kMetresPerSecondPerMph = 0.44704;
inline constexpr double kStandardGravity = 9.80665;                         // m/s² per g
inline constexpr double kWattsPerMechanicalHorsepower = 745.69987158227022; // 550 ft·lbf/s
inline constexpr double kPascalPerPsi = 6894.757293168361;

// km/h or mph.
double speedInUnit(double metresPerSecond, model::SpeedUnit unit);
// °C or °F.
double temperatureInUnit(double celsius, model::TempUnit unit);
// The acceleration in the g a row of `source` shows: Forza rows ÷ 13, PMR1
// rows ÷ the 9.81 their records were written with, every other ÷ 9.80665.
// The sign is kept.
double accelerationInG(double metresPerSecondSquared, SampleSource source);
// Forza rows ÷ 748.5406770833333, every other the mechanical horsepower.
double horsepower(double watts, SampleSource source);
double psi(double pascal);

} // namespace halvex::series
