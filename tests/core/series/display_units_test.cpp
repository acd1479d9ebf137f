/*
 * Checks the conversions from the stored SI values to the units shown to the driver, where the
 * divisors for g and horsepower depend on the source of the row.
 */
#include "series/display_units.h"

#include <gtest/gtest.h>

namespace halvex::series {
namespace {

TEST(DisplayUnits, SpeedAndTemperatureByExactFactors) {
    EXPECT_DOUBLE_EQ(speedInUnit(10.0, model::SpeedUnit::kilometer), 36.0);
    EXPECT_DOUBLE_EQ(speedInUnit(0.44704, model::SpeedUnit::miles), 1.0);
    // 100 / 3.6 m/s is 100 km/h, about 62.14 mph; both sides are rounded quotients, hence the
    // tolerance.
    EXPECT_NEAR(speedInUnit(100.0 / 3.6, model::SpeedUnit::miles), 100.0 / 1.609344, 1e-12);
    EXPECT_DOUBLE_EQ(temperatureInUnit(100.0, model::TempUnit::fahrenheit), 212.0);
    // The two scales meet here: -40 × 1.8 + 32 = -40.
    EXPECT_DOUBLE_EQ(temperatureInUnit(-40.0, model::TempUnit::fahrenheit), -40.0);
    EXPECT_DOUBLE_EQ(temperatureInUnit(21.5, model::TempUnit::celsius), 21.5);
    EXPECT_NEAR(psi(kPascalPerPsi * 23.5), 23.5, 1e-12);
}

TEST(DisplayUnits, GAndHorsepowerByTheRowsKind) {
    const struct {
        SampleSource source;
        double perG;
        double wattsPerHp;
    } cases[] = {
        {SampleSource::forzaMotorsport, 13.0, 748.5406770833333},
        {SampleSource::forzaHorizon, 13.0, 748.5406770833333},
        {SampleSource::pmr1, 9.81, 745.69987158227022},
        {SampleSource::f1, 9.80665, 745.69987158227022},
        {SampleSource::hxlmu1, 9.80665, 745.69987158227022},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.source));
        // With 13.0 per g the input is -26.0, which must come back as -2.0.
        EXPECT_DOUBLE_EQ(accelerationInG(-2.0 * c.perG, c.source), -2.0); // the sign is kept
        EXPECT_DOUBLE_EQ(horsepower(300.0 * c.wattsPerHp, c.source), 300.0);
    }
}

} // namespace
} // namespace halvex::series
