#pragma once

// The unit each game's fuel figures are in, and the one way every screen
// writes them. A lap's fuel used: F1 25 kilograms, Le Mans Ultimate and
// Project Motor Racing litres, the Forza games a fraction of the tank. The
// live tank level: litres for Le Mans Ultimate and Project Motor Racing, a
// fraction of the tank for the others (F1 25 included).

#include "model/enums.h"

#include <string>

namespace halvex::dashboards {

enum class FuelUnit { tankFraction, kilograms, litres };

FuelUnit lapFuelUnit(model::GameId game);
FuelUnit tankFuelUnit(model::GameId game);

// "1.85kg", "3.4 L", or the fraction as percent of the tank "1.2%"; a value
// that is not finite shows as 0.
std::string fuelText(double value, FuelUnit unit);

} // namespace halvex::dashboards
