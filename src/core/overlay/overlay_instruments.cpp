/*
 * Turns radar cars, accelerations and pedal samples into positions, angles and colours for
 * drawing. For the radar, radarKeptList picks the cars, radarGeometry gives the scale of the
 * canvas, and radarCone and radarMarker place a neighbour on it. The graph functions work on
 * histories owned by the caller, which must be fed in time order.
 */
#include "overlay/overlay_instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace halvex::overlay {

namespace {

constexpr std::uint32_t kConeRed = 0xFFFF3300;
constexpr std::uint32_t kConeAmber = 0xFFFFAA00;
constexpr std::uint32_t kConeGreen = 0xFF44BB44;
constexpr double kAccelerometerLimit = 50.0;
constexpr double kAccelerometerTravel = 70.0;
constexpr double kGForceDivisor = 13.0;

int channel(std::uint32_t color, int shift) {
    return static_cast<int>((color >> shift) & 0xFFU);
}

} // namespace

std::vector<RadarVehicle> editingRadarSamples() {
    return {
        {.x = 0.0, .y = 0.0, .isPlayer = true, .heading = 0.0, .length = 4.5, .width = 2.0},
        {.x = 2.0, .y = 5.0, .isPlayer = false, .heading = 0.2, .length = 4.5, .width = 2.0},
        {.x = -3.5, .y = 2.0, .isPlayer = false, .heading = -0.3, .length = 4.5, .width = 2.0},
        {.x = 3.0, .y = -2.0, .isPlayer = false, .heading = 0.5, .length = 4.5, .width = 2.0},
    };
}

// Compares squared distances, so no root is needed: a car at (-3.5, 2) gives 16.25 against 144 and
// stays. The player's record is kept at any distance but does not count as a neighbour. A NaN
// position fails the comparison and is dropped.
std::optional<std::vector<RadarVehicle>> radarKeptList(const std::vector<RadarVehicle>& vehicles) {
    std::vector<RadarVehicle> kept;
    bool neighbour = false;
    for (const auto& vehicle : vehicles) {
        if (vehicle.isPlayer) {
            kept.push_back(vehicle);
        } else if (vehicle.x * vehicle.x + vehicle.y * vehicle.y <= kRadarRange * kRadarRange) {
            kept.push_back(vehicle);
            neighbour = true;
        }
    }
    if (!neighbour) {
        return std::nullopt;
    }
    return kept;
}

std::uint32_t lerpArgb(std::uint32_t from, std::uint32_t to, double t) {
    // NaN is replaced first because std::clamp would let it through to the rounding.
    const double s = std::clamp(std::isnan(t) ? 0.0 : t, 0.0, 1.0);
    std::uint32_t out = 0;
    for (const int shift : {24, 16, 8, 0}) {
        const double a = channel(from, shift);
        const double b = channel(to, shift);
        const auto value = static_cast<std::uint32_t>(std::clamp(std::lround(a + (b - a) * s), 0L, 255L));
        out |= value << shift;
    }
    return out;
}

std::uint32_t RadarCone::color() const {
    const auto a = static_cast<std::uint32_t>(std::clamp(std::lround(alpha * 255.0), 0L, 255L));
    return (base & 0x00FFFFFFU) | (a << 24);
}

RadarCone radarCone(const RadarVehicle& vehicle) {
    RadarCone cone;
    // The arguments are swapped from the usual y, x so that 0 is straight ahead and positive
    // angles lie to the right: (2, 5) gives about 0.38.
    cone.angle = std::atan2(vehicle.x, vehicle.y);
    const double distance = std::sqrt(vehicle.x * vehicle.x + vehicle.y * vehicle.y);
    cone.f = std::clamp(distance / kRadarRange, 0.0, 1.0);
    // The colour steps at 0.8: red to amber below, amber towards green above,
    // from (f - 0.3) / 1.2.
    if (cone.f < 0.8) {
        cone.colorT = cone.f / 0.8;
        cone.base = lerpArgb(kConeRed, kConeAmber, cone.colorT);
    } else {
        // Starts at 0.5 / 1.2, about 0.42, for f = 0.8 and ends at about 0.58 for f = 1, so the
        // colour never reaches full green.
        cone.colorT = (cone.f - 0.3) / 1.2;
        cone.base = lerpArgb(kConeAmber, kConeGreen, cone.colorT);
    }
    cone.alpha = (1.0 - cone.f) * 0.9;
    cone.width = (1.0 - cone.f) * 0.5 + 0.4;
    // Canvas arcs count from the +x axis, so a quarter turn is taken off; half the width centres
    // the arc on the car.
    cone.startAngle = cone.angle - std::numbers::pi / 2.0 - cone.width / 2.0;
    return cone;
}

// The scale follows the width alone; height only moves the centre. A width of 240 gives a radius
// of 120 and 8.5 pixels per metre, so a car is 15.3 wide.
RadarGeometry radarGeometry(double width, double height) {
    RadarGeometry g;
    g.centerX = width / 2.0;
    g.centerY = height / 2.0;
    g.radius = width / 2.0;
    g.pixelsPerMetre = kRadarMarkerReach * g.radius / kRadarRange;
    g.carWidth = kRadarCarWidth * kRadarCarScale * g.pixelsPerMetre;
    g.carHeight = kRadarCarLength * kRadarCarScale * g.pixelsPerMetre;
    return g;
}

std::optional<RadarMarker> radarMarker(const RadarVehicle& vehicle, const RadarGeometry& geometry) {
    const double nx = vehicle.x * kRadarLateralStretch / kRadarRange;
    const double ny = vehicle.y / kRadarRange;
    // Written as negated comparisons so that NaN is rejected too. Because of the stretch, a car
    // 11.5 m to the side gives about 1.025 and has no marker although it is in range.
    if (!(std::abs(nx) <= 1.0) || !(std::abs(ny) <= 1.0)) {
        return std::nullopt;
    }
    const double reach = kRadarMarkerReach * geometry.radius;
    // Screen y grows downwards, so a car ahead is moved up by subtracting.
    return RadarMarker{geometry.centerX + nx * reach, geometry.centerY - ny * reach, -vehicle.heading};
}

double gForceInput(double acceleration) {
    return std::abs(acceleration / kGForceDivisor);
}

// At 0 the corner is at 64.4, which centres the 11.2 dot in the 140 square. An input of 25 gives
// 64.4 + 35 = 99.4, while accelerometerLeft subtracts and gives 29.4.
double accelerometerTop(double longitudinal) {
    const double v = std::isnan(longitudinal) ? 0.0 : longitudinal;
    return kAccelerometerOrigin + std::clamp(v, -kAccelerometerLimit, kAccelerometerLimit) /
                                      kAccelerometerLimit * kAccelerometerTravel;
}

double accelerometerLeft(double lateral) {
    const double v = std::isnan(lateral) ? 0.0 : lateral;
    return kAccelerometerOrigin - std::clamp(v, -kAccelerometerLimit, kAccelerometerLimit) /
                                      kAccelerometerLimit * kAccelerometerTravel;
}

void appendGraphSample(GraphHistory& history, std::int64_t nowMs, double value) {
    history.push_back({nowMs, value});
    // Trims from the front only, which relies on the oldest point being first. At one sample every
    // 16 ms, 4 s hold about 250 points, so the cap of 600 matters only for faster feeding.
    while (!history.empty() && nowMs - history.front().timeMs > kGraphWindowMs) {
        history.pop_front();
    }
    while (history.size() > kGraphMaxPoints) {
        history.pop_front();
    }
}

std::int64_t graphAxisStartMs(const GraphHistory& throttle, const GraphHistory& brake) {
    if (throttle.empty() && brake.empty()) {
        return 0;
    }
    if (throttle.empty()) {
        return brake.front().timeMs;
    }
    if (brake.empty()) {
        return throttle.front().timeMs;
    }
    return std::min(throttle.front().timeMs, brake.front().timeMs);
}

double steeringAngle(double steering) {
    if (!std::isfinite(steering)) {
        return 0.0;
    }
    // The sign is kept and nothing is clamped: -127 gives minus half a turn.
    return steering / 127.0 * std::numbers::pi;
}

} // namespace halvex::overlay
