#pragma once

// The one rule for the unit of a game's tyre temperatures, shared by the main
// window's dashboards and the overlay process: F1 25, Project Motor Racing
// and Le Mans Ultimate (its adapter converts from kelvin) send °C, the Forza
// titles °F. Values are converted into the user's unit (setting "tempUnits").

#include "model/enums.h"

namespace halvex::live {

bool isCelsiusGame(model::GameId game);

// One tyre temperature of `game`, in `unit`.
double convertTireTemp(model::GameId game, model::TempUnit unit, double value);

} // namespace halvex::live
