#pragma once

// The rules of the overlay's three instruments, without drawing:
//   - the radar: the cars kept (within 12 m of the player), the editing
//     mode's sample cars, each neighbour's cone (direction, colour, alpha,
//     width) and marker, and the player's car, on a canvas of a given width;
//   - the accelerometer: the g readouts' smoothing and the dot's place;
//   - the real-time graph: the throttle and brake history of the last 4 s
//     (at most 600 points each) and the steering wheel's turn.
// Colours ARGB, lengths logical pixels, angles radians.

#include "overlay/overlay_state.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace halvex::overlay {

// --- Radar.

inline constexpr double kRadarRange = 12.0; // metres
// Markers stand on this share of the radius; lateral positions stretch by 1.07.
inline constexpr double kRadarMarkerReach = 0.85;
inline constexpr double kRadarLateralStretch = 1.07;
inline constexpr double kRadarCarWidth = 2.0;  // metres, every car
inline constexpr double kRadarCarLength = 4.5; // metres, every car
inline constexpr double kRadarCarScale = 0.9;
inline constexpr std::uint32_t kRadarPlayerColor = 0xFFFF4500;
inline constexpr std::uint32_t kRadarOutlineColor = 0xFF2E2A2A;

// The four sample cars of editing mode: the player and three neighbours.
std::vector<RadarVehicle> editingRadarSamples();

// The player's record and every car within 12 m (inclusive), in list order;
// none when no car other than the player's is that close (no radar).
std::optional<std::vector<RadarVehicle>> radarKeptList(const std::vector<RadarVehicle>& vehicles);

// Channel-wise linear interpolation of two ARGB colours, t clamped to 0..1.
std::uint32_t lerpArgb(std::uint32_t from, std::uint32_t to, double t);

struct RadarCone {
    double angle = 0.0;     // clockwise from straight ahead
    double f = 0.0;         // distance / 12, clamped to 0..1
    double colorT = 0.0;    // the place within the colour pair
    std::uint32_t base = 0; // the colour at full alpha
    double alpha = 0.0;     // (1 - f) x 0.9
    double width = 0.0;     // (1 - f) x 0.5 + 0.4
    // The arc in canvas terms: from the +x axis, clockwise on screen.
    double startAngle = 0.0;

    // `base` at `alpha`.
    std::uint32_t color() const;
};

RadarCone radarCone(const RadarVehicle& vehicle);

// The canvas of a radar of width w (the height is the same).
struct RadarGeometry {
    double centerX = 0.0;
    double centerY = 0.0;
    double radius = 0.0;
    double pixelsPerMetre = 0.0; // 0.85 R / 12
    double carWidth = 0.0;       // 2.0 x 0.9 x s
    double carHeight = 0.0;      // 4.5 x 0.9 x s
};

RadarGeometry radarGeometry(double width, double height);

// Where a neighbour's marker stands; none when it lies outside the marker
// square (|nx| or |ny| above 1).
struct RadarMarker {
    double x = 0.0;
    double y = 0.0;
    double rotation = 0.0; // -heading: a positive heading turns anticlockwise
};

std::optional<RadarMarker> radarMarker(const RadarVehicle& vehicle, const RadarGeometry& geometry);

// --- Accelerometer.

// One g readout: moves a thirtieth of the way to each new input.
class GForceSmoother {
public:
    static constexpr double kWindow = 30.0;

    double update(double x) {
        value_ += (x - value_) / kWindow;
        return value_;
    }
    double value() const { return value_; }

private:
    double value_ = 0.0;
};

// The smoothers' input of an acceleration: |a / 13|.
double gForceInput(double acceleration);

inline constexpr double kAccelerometerSize = 140.0;
inline constexpr double kAccelerometerOrigin = 64.4;
inline constexpr double kAccelerometerDot = 11.2;

// The dot's top-left corner: longitudinal values move it down, lateral ones
// left; values beyond +-50 pin it to the outer ring.
double accelerometerTop(double longitudinal);
double accelerometerLeft(double lateral);

// --- Real-time graph.

inline constexpr std::int64_t kGraphWindowMs = 4000;
inline constexpr std::size_t kGraphMaxPoints = 600;

struct GraphPoint {
    std::int64_t timeMs = 0; // since the epoch
    double value = 0.0;      // percent

    bool operator==(const GraphPoint&) const = default;
};

using GraphHistory = std::deque<GraphPoint>;

// Appends one sample, then drops the points more than 4 s older than it (one
// exactly 4 s old stays) and the oldest beyond 600. Times are compared in
// whole milliseconds, so the 4 s edge does not depend on rounding.
void appendGraphSample(GraphHistory& history, std::int64_t nowMs, double value);

// The time axis's start in ms: the earlier of the two lists' first times (the
// one list's when the other is empty); 0 when both are empty.
std::int64_t graphAxisStartMs(const GraphHistory& throttle, const GraphHistory& brake);

// The steering wheel's turn: full lock (127) is half a turn.
double steeringAngle(double steering);

} // namespace halvex::overlay
