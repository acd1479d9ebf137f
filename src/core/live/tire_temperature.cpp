#include "live/tire_temperature.h"

namespace halvex::live {

using model::GameId;
using model::TempUnit;

namespace {

// Exactly (value - 32) × 5/9 as the Forza readings have always been shown.
constexpr double kFahrenheitToCelsius = 0.5555555555555556;

} // namespace

bool isCelsiusGame(GameId game) {
    return game == GameId::f125 || game == GameId::projectMotorRacing || game == GameId::lmu;
}

double convertTireTemp(GameId game, TempUnit unit, double value) {
    if (isCelsiusGame(game)) {
        return unit == TempUnit::celsius ? value : value * 9.0 / 5.0 + 32.0;
    }
    return unit == TempUnit::celsius ? (value - 32.0) * kFahrenheitToCelsius : value;
}

} // namespace halvex::live
