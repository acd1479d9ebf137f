/*
 * Checks that a tire temperature sent in a game's own unit comes out in the unit the user chose.
 * The Forza titles send Fahrenheit and the other games here Celsius, so a value is converted only
 * when the two units differ. The second test checks that split of the games directly.
 */
#include "live/tire_temperature.h"

#include <gtest/gtest.h>

namespace halvex::live {
namespace {

using model::GameId;
using model::TempUnit;

struct TempCase {
    GameId game;
    TempUnit unit;
    // In the unit the game sends, while the expected value is in the user's unit.
    double value;
    double expected;
};

class ConvertTireTemp : public ::testing::TestWithParam<TempCase> {};

TEST_P(ConvertTireTemp, GivesTheUsersUnit) {
    const auto& c = GetParam();
    // The tolerance is for results such as (200 - 32) * 5 / 9, which have no exact double.
    EXPECT_NEAR(convertTireTemp(c.game, c.unit, c.value), c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Games, ConvertTireTemp,
    ::testing::Values(TempCase{GameId::forzaMotorsport, TempUnit::celsius, 212.0, 100.0},
                      TempCase{GameId::forzaHorizon5, TempUnit::celsius, 32.0, 0.0},
                      TempCase{GameId::forzaMotorsport, TempUnit::fahrenheit, 181.5, 181.5},
                      TempCase{GameId::forzaMotorsport, TempUnit::celsius, 200.0, 93.33333333333334},
                      TempCase{GameId::f125, TempUnit::fahrenheit, 100.0, 212.0},
                      TempCase{GameId::f125, TempUnit::celsius, 95.0, 95.0},
                      TempCase{GameId::projectMotorRacing, TempUnit::fahrenheit, 0.0, 32.0},
                      // Le Mans Ultimate sends °C: 90 °C is not read as 90 °F.
                      TempCase{GameId::lmu, TempUnit::fahrenheit, 90.0, 194.0},
                      TempCase{GameId::lmu, TempUnit::celsius, 90.0, 90.0}));

TEST(IsCelsiusGame, OnlyTheForzaTitlesSendFahrenheit) {
    EXPECT_TRUE(isCelsiusGame(GameId::f125));
    EXPECT_TRUE(isCelsiusGame(GameId::projectMotorRacing));
    EXPECT_TRUE(isCelsiusGame(GameId::lmu));
    EXPECT_FALSE(isCelsiusGame(GameId::forzaMotorsport));
    EXPECT_FALSE(isCelsiusGame(GameId::forzaHorizon5));
}

} // namespace
} // namespace halvex::live
