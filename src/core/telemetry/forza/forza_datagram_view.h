#pragma once

// A typed, read-only view of one Forza data-out datagram, for readers outside
// the Forza adapters that hold a stored packet and know it is one: exactly
// 331 bytes (Forza Motorsport) or 324 bytes (Forza Horizon 5). The dash
// layout is picked once, from the size, when the view is made; every
// accessor then reads at that layout's offset (forza_layout.h).
//
// The view borrows the bytes. Its values are the datagram's own, in the
// game's units (see each accessor); a field the game does not send (Horizon's
// tyre wear and track ordinal) reads NaN or none, never another field.

#include "telemetry/byte_reader.h"
#include "telemetry/forza/forza_layout.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

namespace halvex::telemetry::forza {

// The two Forza figures every screen shows in the same way (the live views,
// the dyno and the lap analysis): "g" is the acceleration in m/s² divided by
// 13 (lateral g keeps its sign), and horsepower is the power in W divided by
// 748.5406770833333.
inline constexpr double kAccelerationPerG = 13.0;
inline constexpr double kWattsPerHorsepower = 748.5406770833333;

class ForzaDatagramView {
public:
    // A view of a datagram of 331 or 324 bytes; none for any other size.
    static std::optional<ForzaDatagramView> of(std::span<const std::uint8_t> datagram) {
        if (!isForzaSize(datagram.size())) {
            return std::nullopt;
        }
        return ForzaDatagramView(datagram);
    }

    std::span<const std::uint8_t> bytes() const { return reader_.bytes(); }
    bool isHorizon() const { return dash_ == &kHorizonDash; }
    const DashLayout& dash() const { return *dash_; }

    // Sled block. Wheels 0 front left, 1 front right, 2 rear left, 3 rear
    // right; another wheel reads NaN.
    bool raceOn() const { return reader_.readOr<std::int32_t>(sled::raceOn, 0) == 1; }
    std::int32_t timestampMs() const { return reader_.readOr<std::int32_t>(sled::timestampMs, 0); }
    float engineMaxRpm() const { return f32(sled::engineMaxRpm); }
    float currentEngineRpm() const { return f32(sled::currentEngineRpm); }
    float accelerationX() const { return f32(sled::accelerationX); } // m/s², lateral
    float accelerationY() const { return f32(sled::accelerationY); } // m/s², vertical
    float accelerationZ() const { return f32(sled::accelerationZ); } // m/s², longitudinal
    float velocityX() const { return f32(sled::velocityX); }         // m/s, the car's right
    float velocityZ() const { return f32(sled::velocityZ); }         // m/s, the car's forward
    float yaw() const { return f32(sled::yaw); }                     // rad
    float pitch() const { return f32(sled::pitch); }
    float roll() const { return f32(sled::roll); }
    float wheelRotationSpeed(std::size_t wheel) const {
        return wheelF32(sled::wheelRotationSpeed, wheel); // rad/s
    }
    float suspensionTravelNormalized(std::size_t wheel) const {
        return wheelF32(sled::suspensionTravelNormalized, wheel); // 0..1
    }
    float suspensionTravelMeters(std::size_t wheel) const {
        return wheelF32(sled::suspensionTravelMeters, wheel);
    }
    float tireSlipRatio(std::size_t wheel) const { return wheelF32(sled::tireSlipRatio, wheel); }
    float tireCombinedSlip(std::size_t wheel) const { return wheelF32(sled::tireCombinedSlip, wheel); }

    // Dash block.
    float positionX() const { return f32(dash_->positionX); } // m
    float positionY() const { return f32(dash_->positionY); }
    float positionZ() const { return f32(dash_->positionZ); }
    float speed() const { return f32(dash_->speed); }                                     // m/s
    float power() const { return f32(dash_->power); }                                     // W
    float torque() const { return f32(dash_->torque); }                                   // N·m
    float tireTempF(std::size_t wheel) const { return wheelF32(dash_->tireTemp, wheel); } // °F
    float boostPsi() const { return f32(dash_->boost); }                                  // gauge
    float fuel() const { return f32(dash_->fuel); }                         // share of the tank, 0..1
    float distanceTraveled() const { return f32(dash_->distanceTraveled); } // m in the race
    float bestLap() const { return f32(dash_->bestLap); }                   // s
    float lastLap() const { return f32(dash_->lastLap); }
    float currentLap() const { return f32(dash_->currentLap); }
    float currentRaceTime() const { return f32(dash_->currentRaceTime); }
    std::uint16_t lapNumber() const { return reader_.readOr<std::uint16_t>(dash_->lapNumber, 0); } // from 0
    std::uint8_t racePosition() const { return u8(dash_->racePosition); }
    std::uint8_t accel() const { return u8(dash_->accel); } // 0..255
    std::uint8_t brake() const { return u8(dash_->brake); }
    std::uint8_t clutch() const { return u8(dash_->clutch); }
    std::uint8_t handBrake() const { return u8(dash_->handBrake); }
    std::uint8_t gear() const { return u8(dash_->gear); } // 0 reverse, 11 neutral
    std::int8_t steer() const { return reader_.readOr<std::int8_t>(dash_->steer, 0); } // -127..127
    std::int8_t drivingLine() const {
        return reader_.readOr<std::int8_t>(dash_->drivingLine, 0);
    }                                                                                    // -127..127
    float tireWear(std::size_t wheel) const { return wheelF32(dash_->tireWear, wheel); } // 0..1
    std::optional<std::int32_t> trackOrdinal() const {
        return reader_.read<std::int32_t>(dash_->trackOrdinal);
    }

private:
    explicit ForzaDatagramView(std::span<const std::uint8_t> datagram)
        : reader_(datagram)
        , dash_(&dashLayout(datagram.size())) {}

    float f32(std::size_t offset) const {
        return reader_.readOr<float>(offset, std::numeric_limits<float>::quiet_NaN());
    }
    std::uint8_t u8(std::size_t offset) const { return reader_.readOr<std::uint8_t>(offset, 0); }
    float wheelF32(const std::array<std::size_t, 4>& offsets, std::size_t wheel) const {
        return wheel < offsets.size() ? f32(offsets[wheel]) : std::numeric_limits<float>::quiet_NaN();
    }

    ByteReader reader_;
    const DashLayout* dash_;
};

} // namespace halvex::telemetry::forza
