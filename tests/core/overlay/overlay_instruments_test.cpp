/*
 * Pins the arithmetic behind the radar, accelerometer, telemetry graph and steering wheel by
 * calling free functions with plain values and comparing results. Radar cars are positions
 * relative to a player at the origin; the filter, the warning cone and the marker each judge them
 * separately, so a kept car can have a cone without a marker. Graph histories and G-force
 * smoothers carry state from call to call, so the order of calls matters in those tests.
 */
#include "overlay/overlay_instruments.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace halvex::overlay {
namespace {

RadarVehicle player() {
    return {.x = 0.0, .y = 0.0, .isPlayer = true};
}

// Positive y lies ahead of the player and positive x to the right.
RadarVehicle car(double x, double y, double heading = 0.0) {
    return {.x = x, .y = y, .isPlayer = false, .heading = heading};
}

TEST(Radar, KeepsThePlayerAndTheCarsWithinTwelveMetres) {
    EXPECT_FALSE(radarKeptList({}));
    EXPECT_FALSE(radarKeptList({player()}));
    EXPECT_FALSE(radarKeptList({player(), car(0.0, 12.01)}));
    const auto edge = radarKeptList({player(), car(0.0, 12.0)});
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->size(), 2U);
    // The limit is on the straight distance, not on each axis: (-3, 4) is 5 m away and stays,
    // while (8.5, 8.5) is about 12.02 m away and goes.
    const auto some = radarKeptList({car(30.0, 0.0), player(), car(-3.0, 4.0), car(8.5, 8.5)});
    ASSERT_TRUE(some);
    ASSERT_EQ(some->size(), 2U);
    EXPECT_TRUE((*some)[0].isPlayer);
    EXPECT_EQ((*some)[1].x, -3.0);
}

TEST(Radar, ConesGrowAndWarmAsACarComesCloser) {
    // Here f is the distance over 12 m, 6 / 12 = 0.5. The first colour range ends at f = 0.8,
    // hence 0.5 / 0.8 = 0.625.
    const auto six = radarCone(car(0.0, 6.0));
    EXPECT_DOUBLE_EQ(six.f, 0.5);
    EXPECT_DOUBLE_EQ(six.colorT, 0.625);
    EXPECT_EQ(six.base, lerpArgb(0xFFFF3300, 0xFFFFAA00, 0.625));
    EXPECT_NEAR(six.alpha, 0.45, 1e-12);
    EXPECT_NEAR(six.width, 0.65, 1e-12);

    // With f = 0.9 the second colour range applies: (0.9 - 0.8) / 0.2 = 0.5. Alpha is 0.9 x (1 -
    // f) and width 0.9 - 0.5 x f.
    const auto far = radarCone(car(10.8, 0.0));
    EXPECT_NEAR(far.f, 0.9, 1e-12);
    EXPECT_NEAR(far.colorT, 0.5, 1e-12);
    EXPECT_EQ(far.base, lerpArgb(0xFFFFAA00, 0xFF44BB44, 0.5));
    EXPECT_NEAR(far.alpha, 0.09, 1e-12);
    EXPECT_NEAR(far.width, 0.45, 1e-12);

    const auto touching = radarCone(car(0.0, 0.0));
    EXPECT_EQ(touching.base, 0xFFFF3300U);
    EXPECT_NEAR(touching.width, 0.9, 1e-12);
    const auto edge = radarCone(car(0.0, 12.0));
    EXPECT_EQ(edge.alpha, 0.0);
    EXPECT_EQ(edge.color() >> 24, 0U);
    EXPECT_NEAR(edge.width, 0.4, 1e-12);
}

TEST(Radar, TheConePointsAtTheCar) {
    // Ahead: the arc's middle is straight up (-pi/2 on the canvas).
    const auto ahead = radarCone(car(0.0, 5.0));
    EXPECT_NEAR(ahead.startAngle + ahead.width / 2.0, -std::numbers::pi / 2.0, 1e-12);
    // To the right: along +x.
    const auto right = radarCone(car(5.0, 0.0));
    // The angle counts from straight ahead, the start angle from the canvas's +x axis, so the two
    // differ by a quarter turn.
    EXPECT_NEAR(right.angle, std::numbers::pi / 2.0, 1e-12);
    EXPECT_NEAR(right.startAngle + right.width / 2.0, 0.0, 1e-12);
}

TEST(Radar, ColourInterpolationIsPerChannel) {
    // Half of 255 is 127.5, which rounds up to 0x80; a fraction above 1 is held at 1.
    EXPECT_EQ(lerpArgb(0xFF000000, 0xFFFFFFFF, 0.5), 0xFF808080U);
    EXPECT_EQ(lerpArgb(0xFF000000, 0xFFFFFFFF, 2.0), 0xFFFFFFFFU);
    EXPECT_EQ(lerpArgb(0x00000000, 0xFF000000, 0.0), 0x00000000U);
}

TEST(Radar, GeometryOfTheTwoHundredPixelRadar) {
    const auto g = radarGeometry(200.0, 200.0);
    EXPECT_DOUBLE_EQ(g.radius, 100.0);
    EXPECT_NEAR(g.pixelsPerMetre, 7.08, 0.005);
    EXPECT_NEAR(g.carWidth, 12.75, 1e-9);
    EXPECT_NEAR(g.carHeight, 28.7, 0.02);

    // At the top edge of the 0.85 R circle.
    const auto top = radarMarker(car(0.0, 12.0), g);
    ASSERT_TRUE(top);
    EXPECT_DOUBLE_EQ(top->x, 100.0);
    EXPECT_DOUBLE_EQ(top->y, 15.0);
    // Beside the player but beyond 12 / 1.07 m: kept, with a cone, no marker.
    ASSERT_TRUE(radarKeptList({player(), car(11.5, 0.0)}));
    EXPECT_FALSE(radarMarker(car(11.5, 0.0), g));
    const auto turned = radarMarker(car(-3.0, -6.0, 0.4), g);
    ASSERT_TRUE(turned);
    // Only the sideways distance is stretched by 1.07. Canvas y grows downwards, so a car 6 m
    // behind lands at 100 + 42.5 = 142.5.
    EXPECT_NEAR(turned->x, 100.0 - 3.0 * 1.07 / 12.0 * 85.0, 1e-9);
    EXPECT_NEAR(turned->y, 100.0 + 6.0 / 12.0 * 85.0, 1e-9);
    EXPECT_DOUBLE_EQ(turned->rotation, -0.4);
}

TEST(Radar, EditingModeHasFourSampleCars) {
    const auto samples = editingRadarSamples();
    ASSERT_EQ(samples.size(), 4U);
    EXPECT_TRUE(samples[0].isPlayer);
    EXPECT_EQ(samples[2].x, -3.5);
    EXPECT_EQ(samples[3].heading, 0.5);
    EXPECT_TRUE(radarKeptList(samples));
}

TEST(Accelerometer, TheDotAndTheReadouts) {
    // The dot rests at 64.4 and moves 70 at most: 25 shifts it by 35, 50 by the full 70, and -100
    // no further. NaN leaves it at rest.
    EXPECT_NEAR(accelerometerTop(25.0), 99.4, 1e-9);
    EXPECT_NEAR(accelerometerLeft(-100.0), 134.4, 1e-9);
    EXPECT_NEAR(accelerometerTop(0.0), 64.4, 1e-12);
    EXPECT_NEAR(accelerometerLeft(50.0), -5.6, 1e-9);
    EXPECT_NEAR(accelerometerTop(std::nan("")), 64.4, 1e-12);

    GForceSmoother longitudinal;
    GForceSmoother lateral;
    // The input drops the sign and divides by 13; the smoother starts at 0 and covers a thirtieth
    // of the gap: 25 / 13 / 30 = 0.0641.
    EXPECT_NEAR(longitudinal.update(gForceInput(25.0)), 0.0641, 0.0001);
    EXPECT_NEAR(lateral.update(gForceInput(-100.0)), 0.2564, 0.0001);
    // The second rebuild moves another thirtieth of the way.
    const double first = lateral.value();
    EXPECT_NEAR(lateral.update(gForceInput(-100.0)), first + (100.0 / 13.0 - first) / 30.0, 1e-12);
}

TEST(TelemetryGraph, KeepsFourSecondsAndAtMostSixHundredPoints) {
    GraphHistory history;
    appendGraphSample(history, 1'700'000'000'000, 10.0);
    appendGraphSample(history, 1'700'000'004'000, 20.0);
    ASSERT_EQ(history.size(), 2U);
    EXPECT_EQ(history.front().value, 10.0);
    // The first point is now 4001 ms old and goes; at exactly 4000 ms it was still kept.
    appendGraphSample(history, 1'700'000'004'001, 30.0);
    ASSERT_EQ(history.size(), 2U);
    EXPECT_EQ(history.front().value, 20.0);

    GraphHistory dense;
    // All 900 samples span under a second, so only the count limit drops points, leaving values
    // 300 to 899.
    for (int i = 0; i < 900; ++i) {
        appendGraphSample(dense, 1'700'000'000'000 + i, i);
        ASSERT_LE(dense.size(), kGraphMaxPoints);
    }
    EXPECT_EQ(dense.front().value, 300.0);
    EXPECT_EQ(dense.back().value, 899.0);

    // After a pause the first new sample drops every old point.
    appendGraphSample(dense, 1'700'000'100'000, 5.0);
    EXPECT_EQ(dense.size(), 1U);
}

TEST(TelemetryGraph, TheAxisStartsAtTheEarlierList) {
    GraphHistory throttle;
    GraphHistory brake;
    EXPECT_EQ(graphAxisStartMs(throttle, brake), 0);
    brake.push_back({500, 1.0});
    EXPECT_EQ(graphAxisStartMs(throttle, brake), 500);
    throttle.push_back({400, 1.0});
    EXPECT_EQ(graphAxisStartMs(throttle, brake), 400);
}

TEST(TelemetryGraph, SteeringTurnsTheWheel) {
    EXPECT_DOUBLE_EQ(steeringAngle(127.0), std::numbers::pi);
    EXPECT_DOUBLE_EQ(steeringAngle(-63.5), -std::numbers::pi / 2.0);
    EXPECT_DOUBLE_EQ(steeringAngle(0.0), 0.0);
}

} // namespace
} // namespace halvex::overlay
