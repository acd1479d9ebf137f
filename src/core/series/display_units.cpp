/*
 * Converts stored SI values to the units on screen, through functions that keep no state. A NaN
 * going in comes out as NaN, so gaps in a channel stay gaps.
 */
#include "series/display_units.h"

#include "telemetry/forza/forza_datagram_view.h"
#include "telemetry/pmr/pmr_serialized_telemetry.h"

namespace halvex::series {

namespace {

bool isForza(SampleSource source) {
    return source == SampleSource::forzaMotorsport || source == SampleSource::forzaHorizon;
}

} // namespace

double speedInUnit(double metresPerSecond, model::SpeedUnit unit) {
    // Any unit other than miles gives km/h: 10 m/s becomes 36 km/h, and 44.704 m/s becomes 100
    // mph.
    return unit == model::SpeedUnit::miles ? metresPerSecond / kMetresPerSecondPerMph
                                           : metresPerSecond * kKmhPerMetrePerSecond;
}

double temperatureInUnit(double celsius, model::TempUnit unit) {
    return unit == model::TempUnit::fahrenheit ? celsius * 9.0 / 5.0 + 32.0 : celsius;
}

double accelerationInG(double metresPerSecondSquared, SampleSource source) {
    // The divisor must match the row's source, so a caller has to pass the source of the very row
    // it read.
    if (isForza(source)) {
        return metresPerSecondSquared / telemetry::forza::kAccelerationPerG;
    }
    if (source == SampleSource::pmr1) {
        return metresPerSecondSquared / telemetry::pmr1::kGravity;
    }
    return metresPerSecondSquared / kStandardGravity;
}

double horsepower(double watts, SampleSource source) {
    return watts / (isForza(source) ? telemetry::forza::kWattsPerHorsepower : kWattsPerMechanicalHorsepower);
}

double psi(double pascal) {
    return pascal / kPascalPerPsi;
}

} // namespace halvex::series
