#pragma once

// The values the live dashboard's faces show that the live engine does not
// hold in that form: the time one pit stop costs on this track, the tyre
// temperatures smoothed and in the user's unit, suspension travel, the
// engine's maximum speed with its redline and shift point, and the two flags
// that say whether the shift point or the redline has been reached.
//
// The dashboard computes them at its refresh tick from one DerivedInputs
// snapshot of the live state. The raw packet is read with the Forza field
// readers only when it is a Forza datagram (331 or 324 bytes) or a valid
// HXLMU1 packet; any other game's packet would give some other field's bytes,
// so the values taken from it are 0 then. The gear comes from the latest
// frame, never from the packet.

#include "live/shift_lights.h"
#include "model/enums.h"
#include "model/shift_profile.h"

#include <array>
#include <cstdint>
#include <span>

namespace halvex::dashboards {

inline constexpr double kFallbackMaxRpm = 10000.0;
// F1 25's fixed shares of the maximum, the overlay's too (live/shift_lights.h).
using live::kF1RedlineRatio;
using live::kF1ShiftRatio;

// The games whose tyre temperatures arrive in °C: F1 25, Project Motor Racing
// and Le Mans Ultimate (its adapter converts from kelvin). The Forza titles
// send °F.
bool isCelsiusGame(model::GameId game);

// One tyre temperature of `game`, in `unit`.
double convertTireTemp(model::GameId game, model::TempUnit unit, double value);

// Seconds lost by one pit stop: the track's fixed time during the first two
// laps, then the pit-lane model with the average lap; the fixed time again
// when the model gives no finite value.
double pitTimeLoss(std::int64_t trackOrdinal, model::GameId game, std::int64_t completedLaps,
                   double averageLapSeconds);

// What the refresh tick reads of the live state.
struct DerivedInputs {
    model::GameId game = model::GameId::forzaMotorsport; // of the current session
    std::int64_t completedLaps = 0;
    std::int64_t trackOrdinal = -1;
    double averageLapSeconds = 0.0;
    // Front left, front right, rear left, rear right, as the live state holds
    // them (°C for the Celsius games).
    std::array<double, 4> liveTireTemps{0.0, 0.0, 0.0, 0.0};
    double liveMaxRpm = 0.0;
    std::span<const std::uint8_t> lastRawPacket{};
    double rpm = 0.0;
    std::int64_t gear = 0; // the latest frame's gear number
    double rpmAtPeakPower = 0.0;
    double rpmAtPeakTorque = 0.0;
    // The shift profile for this car and game, or null.
    const model::ShiftProfile* profile = nullptr;
    model::TempUnit tempUnit = model::TempUnit::fahrenheit;
};

struct DerivedValues {
    double pitTimeLoss = 0.0;                                   // s
    std::array<double, 4> tireTemps{0.0, 0.0, 0.0, 0.0};        // smoothed, in the user's unit
    std::array<double, 4> suspensionTravel{0.0, 0.0, 0.0, 0.0}; // as the packet readers give it
    double maxRpm = kFallbackMaxRpm;
    double redlineRatio = 0.0; // fraction of maxRpm
    double shiftRpm = 0.0;
    bool optimalShiftReached = false;
    bool redlineReached = false;

    bool operator==(const DerivedValues&) const = default;
};

enum class ShiftSoundStep { none, play, pause };

class DashboardDerivedValues {
public:
    // Which flag changed in the last compute; observers hear only crossings.
    struct FlagChanges {
        bool optimalShift = false;
        bool redline = false;
    };

    FlagChanges compute(const DerivedInputs& inputs);

    // What the shift sound does after the last compute, given the player's
    // state: play when the engine is at or above the redline and the sound is
    // not playing, pause below it unless paused already. The zero-rpm rule of
    // the flags does not apply.
    ShiftSoundStep shiftSoundStep(bool playing, bool paused) const;

    const DerivedValues& values() const { return values_; }

private:
    DerivedValues values_;
    double lastRpm_ = 0.0;
};

} // namespace halvex::dashboards
