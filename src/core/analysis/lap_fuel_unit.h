#pragma once

// The unit of a stored lap's fuel used, by game: F1 25 kilograms, Le Mans
// Ultimate and Project Motor Racing litres, Forza Motorsport and Forza
// Horizon 5 a fraction of the tank (shown as percent). The analysis screens'
// fuel figures (the session cards, the comparison's fuel tiles) take the
// unit from here; each writes its own decimals and unit text.

#include "model/enums.h"

namespace halvex::analysis {

enum class LapFuelUnit { kilograms, litres, tankFraction };

LapFuelUnit lapFuelUnit(model::GameId game);

} // namespace halvex::analysis
