/*
 * Picks the unit of a fuel figure by game and writes the value in it. Fuel used per lap and the
 * tank level are chosen separately because F1 25 differs between them: kilograms for the first, a
 * tank fraction for the second.
 */
#include "dashboards/fuel_units.h"

#include <cmath>
#include <cstdio>

namespace halvex::dashboards {
namespace {

std::string fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

bool inLitres(model::GameId game) {
    return game == model::GameId::lmu || game == model::GameId::projectMotorRacing;
}

} // namespace

FuelUnit lapFuelUnit(model::GameId game) {
    if (game == model::GameId::f125) {
        return FuelUnit::kilograms;
    }
    return inLitres(game) ? FuelUnit::litres : FuelUnit::tankFraction;
}

FuelUnit tankFuelUnit(model::GameId game) {
    return inLitres(game) ? FuelUnit::litres : FuelUnit::tankFraction;
}

std::string fuelText(double value, FuelUnit unit) {
    const double shown = std::isfinite(value) ? value : 0.0;
    switch (unit) {
    case FuelUnit::kilograms:
        return fixed(shown, 2) + "kg";
    case FuelUnit::litres:
        return fixed(shown, 1) + " L";
    case FuelUnit::tankFraction:
        break;
    }
    // Only the fraction is scaled: 0.812 becomes "81.2%". Standing after the switch, this line
    // also gives a unit outside the listed cases a result.
    return fixed(shown * 100.0, 1) + "%";
}

} // namespace halvex::dashboards
