#pragma once

// Writes Forza data-out datagrams field by field, for tests, fuzz seeds and
// benchmarks. The fields are written in the games' documented order, so the
// offsets follow from the order and the widths alone; the writer does not use
// the decoder's offset table, and a decoder reading a wrong offset reads some
// other field's value.
//
// Every field of `ForzaDatagram{}` holds a value that no other field holds, so
// a reader that is off by a field gives a visibly wrong number.

#include "model/byte_reader.h"

#include <array>
#include <cstdint>
#include <vector>

namespace halvex::testing {

enum class ForzaFormat { motorsport, horizon };

struct ForzaDatagram {
    // Sled block (232 bytes).
    std::int32_t isRaceOn = 1;
    std::uint32_t timestampMs = 123456;
    float engineMaxRpm = 8500.5f;
    float engineIdleRpm = 900.25f;
    float currentEngineRpm = 6123.75f;
    std::array<float, 3> acceleration{1.5f, -2.25f, 3.125f};          // x, y, z, m/s²
    std::array<float, 3> velocity{4.5f, -0.75f, 38.5f};               // m/s
    std::array<float, 3> angularVelocity{0.0625f, 0.1875f, -0.3125f}; // rad/s
    float yaw = 1.0625f;
    float pitch = -0.0390625f;
    float roll = 0.02734375f;
    std::array<float, 4> suspensionTravelNormalized{0.41f, 0.42f, 0.43f, 0.44f};
    std::array<float, 4> tireSlipRatio{0.051f, 0.052f, 0.053f, 0.054f};
    std::array<float, 4> wheelRotationSpeed{101.5f, 102.5f, 103.5f, 104.5f};
    std::array<std::int32_t, 4> wheelOnRumbleStrip{11, 12, 13, 14};
    std::array<float, 4> wheelInPuddleDepth{0.61f, 0.62f, 0.63f, 0.64f};
    std::array<float, 4> surfaceRumble{0.71f, 0.72f, 0.73f, 0.74f};
    std::array<float, 4> tireSlipAngle{0.081f, 0.082f, 0.083f, 0.084f};
    std::array<float, 4> tireCombinedSlip{0.91f, 0.92f, 0.93f, 0.94f};
    std::array<float, 4> suspensionTravelMeters{0.121f, 0.122f, 0.123f, 0.124f};
    std::int32_t carOrdinal = 2352;
    std::int32_t carClass = 5; // "S"
    std::int32_t carPerformanceIndex = 745;
    std::int32_t drivetrainType = 2; // "AWD"
    std::int32_t numCylinders = 6;

    // Forza Horizon 5 only (12 bytes).
    std::uint32_t horizonCarGroup = 17;
    std::array<float, 2> horizonUnknown{55.5f, 66.5f};

    // Dash block.
    std::array<float, 3> position{-1234.5f, 56.25f, 789.75f};      // m
    float speed = 41.5f;                                           // m/s
    float power = 250000.5f;                                       // W
    float torque = 480.25f;                                        // N·m
    std::array<float, 4> tireTemp{181.5f, 182.5f, 183.5f, 184.5f}; // °F
    float boost = 29.5f;
    float fuel = 0.8125f;
    float distanceTraveled = 12345.5f; // m
    float bestLap = 92.125f;
    float lastLap = 93.375f;
    float currentLap = 45.625f;
    float currentRaceTime = 512.875f;
    std::uint16_t lapNumber = 8;
    std::uint8_t racePosition = 3;
    std::uint8_t accel = 200;
    std::uint8_t brake = 150;
    std::uint8_t clutch = 30;
    std::uint8_t handBrake = 9;
    std::uint8_t gear = 4;
    std::int8_t steer = -45;
    std::int8_t drivingLine = 21;
    std::int8_t aiBrakeDifference = -9;

    // Forza Motorsport only (20 bytes).
    std::array<float, 4> tireWear{0.125f, 0.1875f, 0.25f, 0.3125f}; // 0..1
    std::int32_t trackOrdinal = 530;

    // Forza Horizon 5 only: the undocumented last byte.
    std::uint8_t horizonTail = 0xA5;

    std::vector<std::uint8_t> encode(ForzaFormat format) const {
        model::ByteWriter w(331);
        w.put(isRaceOn).put(timestampMs).put(engineMaxRpm).put(engineIdleRpm).put(currentEngineRpm);
        putAll(w, acceleration);
        putAll(w, velocity);
        putAll(w, angularVelocity);
        w.put(yaw).put(pitch).put(roll);
        putAll(w, suspensionTravelNormalized);
        putAll(w, tireSlipRatio);
        putAll(w, wheelRotationSpeed);
        putAll(w, wheelOnRumbleStrip);
        putAll(w, wheelInPuddleDepth);
        putAll(w, surfaceRumble);
        putAll(w, tireSlipAngle);
        putAll(w, tireCombinedSlip);
        putAll(w, suspensionTravelMeters);
        w.put(carOrdinal).put(carClass).put(carPerformanceIndex).put(drivetrainType).put(numCylinders);
        if (format == ForzaFormat::horizon) {
            w.put(horizonCarGroup);
            putAll(w, horizonUnknown);
        }
        putAll(w, position);
        w.put(speed).put(power).put(torque);
        putAll(w, tireTemp);
        w.put(boost)
            .put(fuel)
            .put(distanceTraveled)
            .put(bestLap)
            .put(lastLap)
            .put(currentLap)
            .put(currentRaceTime);
        w.put(lapNumber).put(racePosition).put(accel).put(brake).put(clutch).put(handBrake).put(gear);
        w.put(steer).put(drivingLine).put(aiBrakeDifference);
        if (format == ForzaFormat::motorsport) {
            putAll(w, tireWear);
            w.put(trackOrdinal);
        } else {
            w.put(horizonTail);
        }
        return std::move(w).take();
    }

private:
    template <typename T, std::size_t N>
    static void putAll(model::ByteWriter& w, const std::array<T, N>& values) {
        for (const T v : values) {
            w.put(v);
        }
    }
};

inline std::vector<std::uint8_t> forzaMotorsportDatagram(const ForzaDatagram& d = {}) {
    return d.encode(ForzaFormat::motorsport);
}

inline std::vector<std::uint8_t> forzaHorizonDatagram(const ForzaDatagram& d = {}) {
    return d.encode(ForzaFormat::horizon);
}

// Ten laps of a 7 km track in Forza Motorsport's format, 600 datagrams a
// lap, the lap number rising: a steady stream for the benchmarks.
inline std::vector<std::vector<std::uint8_t>> tenForzaMotorsportLaps() {
    std::vector<std::vector<std::uint8_t>> datagrams;
    ForzaDatagram d;
    for (int lap = 0; lap < 10; ++lap) {
        for (int i = 0; i < 600; ++i) {
            const int n = lap * 600 + i;
            d.lapNumber = static_cast<std::uint16_t>(lap);
            d.distanceTraveled = 11.675f * static_cast<float>(n);
            d.currentLap = 0.15f * static_cast<float>(i);
            d.currentRaceTime = 100.0f + 0.016f * static_cast<float>(n);
            datagrams.push_back(forzaMotorsportDatagram(d));
        }
    }
    return datagrams;
}

} // namespace halvex::testing
