/*
 * A chaining writer appends typed fields to one byte buffer, and the builder functions run it over
 * a struct of default values, returning the finished packet. The first byte tells the packets
 * apart: 0 race info, 1 participant, 2 vehicle telemetry, 3 a marker. A test changes the struct
 * members it cares about and passes the struct in; the rest keep their defaults. The order of the
 * chained calls is the wire layout, so adding, dropping or moving one shifts each field behind it.
 */
#pragma once

// Builders of Project Motor Racing datagrams for the tests, the fuzz seeds
// and the benchmarks, written field by field in the game's serialised form:
// u8 packet type, u16 version, then the fields back to back (strings and
// lists with a u8 length, little-endian, no padding). Every field the decoder
// skips is filled with a value of its own, so that a read one field off
// shows in the decoded record.

#include "model/byte_reader.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace halvex::testing {

class PmrWire {
public:
    // The type byte and the two version bytes go first, so the packet's own fields start at offset
    // 3.
    PmrWire(std::uint8_t type, std::uint16_t version) { w_.put(type).put(version); }

    PmrWire& u8(std::uint8_t v) { return put(v); }
    PmrWire& bool8(bool v) { return put(static_cast<std::uint8_t>(v ? 1 : 0)); }
    PmrWire& i32(std::int32_t v) { return put(v); }
    PmrWire& u32(std::uint32_t v) { return put(v); }
    PmrWire& f32(float v) { return put(v); }
    PmrWire& vec(float x, float y, float z) { return f32(x).f32(y).f32(z); }
    // The length goes into one byte and counts bytes, not characters, so `s` must stay within 255
    // bytes.
    PmrWire& text(const std::string& s) {
        w_.put(static_cast<std::uint8_t>(s.size())).putText(s);
        return *this;
    }
    // The prefix counts elements, not bytes: three values give the byte 3 and then 12 bytes. An
    // empty list is the single byte 0.
    PmrWire& floats(const std::vector<float>& values) {
        w_.put(static_cast<std::uint8_t>(values.size()));
        for (float v : values) {
            w_.put(v);
        }
        return *this;
    }
    // `n` skipped float32 fields, each of its own value.
    PmrWire& filler(std::size_t n, float first = 900.0f) {
        // The values count up by one: filler(4) writes 900, 901, 902, 903, so a reader's offset
        // within the run can be told from the number it got.
        for (std::size_t i = 0; i < n; ++i) {
            f32(first + static_cast<float>(i));
        }
        return *this;
    }
    PmrWire& bytes(std::size_t n, std::uint8_t value) {
        for (std::size_t i = 0; i < n; ++i) {
            u8(value);
        }
        return *this;
    }

    // Ends the datagram; the builder is spent afterwards.
    std::vector<std::uint8_t> take() { return std::move(w_).take(); }

private:
    // The width on the wire follows from T, so the public methods fix the type: u8(5) adds one
    // byte, i32(5) four. A bare literal passed here would go out as an int.
    template <typename T>
    PmrWire& put(T v) {
        w_.put(v);
        return *this;
    }
    model::ByteWriter w_;
};

// The numbered names give a string's place among the six: `skipped3` is the third, after track and
// layout, and `label` is the fifth.
struct PmrRaceInfoFields {
    std::uint16_t version = 1;
    std::string track = "Sebring";
    std::string layout = "Grand Prix";
    std::string skipped3 = "Florida";
    std::string skipped4 = "Clear";
    std::string label = "Race";
    std::string skipped6 = "Dry";
    float trackLength = 6019.0f; // m
    std::uint8_t state = 1;      // active
};

// With the defaults this is 68 bytes: 3 of header, 42 of strings with their lengths, 20 of floats
// and 3 single bytes. The fillers after the track length are 900 to 903.
inline std::vector<std::uint8_t> pmrRaceInfo(const PmrRaceInfoFields& f = {}) {
    return PmrWire(0, f.version)
        .text(f.track)
        .text(f.layout)
        .text(f.skipped3)
        .text(f.skipped4)
        .text(f.label)
        .text(f.skipped6)
        .f32(f.trackLength)
        .filler(4)
        .bool8(true)
        .u8(f.state)
        .u8(0x5A)
        .take();
}

// The default id equals PmrVehicleFields::participantId, so default packets of both kinds belong
// to the same participant.
struct PmrParticipantFields {
    std::uint16_t version = 1;
    std::int32_t id = 7;
    bool isPlayer = true;
    std::string vehicleName = "SC63 LMDh";
    std::string skipped2 = "Driver Name";
    std::string skipped3 = "Livery";
    std::string vehicleClass = "LMDh";
    std::int32_t racePosition = 3;
    std::int32_t lapNumber = 2;
    float currentLapTime = 41.5f;
    float timingValue2 = 123.25f;
    float lapProgress = 0.4f;
    std::int32_t currentSector = 1;
    std::vector<float> sectorTimes{30.5f};
    std::vector<float> sectorTimes2{29.75f, 31.0f, 28.5f};
    bool inPits = false;
    bool isFinished = false;
};

// The strings and both sector lists vary in length, so what follows them has no fixed offset. The
// default lists take 5 and 13 bytes. The last flag and the u32 are constants that no member of the
// struct sets.
inline std::vector<std::uint8_t> pmrParticipant(const PmrParticipantFields& f = {}) {
    return PmrWire(1, f.version)
        .i32(f.id)
        .bool8(f.isPlayer)
        .text(f.vehicleName)
        .text(f.skipped2)
        .text(f.skipped3)
        .text(f.vehicleClass)
        .i32(f.racePosition)
        .i32(f.lapNumber)
        .f32(f.currentLapTime)
        .f32(f.timingValue2)
        .f32(f.lapProgress)
        .i32(f.currentSector)
        .floats(f.sectorTimes)
        .floats(f.sectorTimes2)
        .bool8(f.inPits)
        .bool8(f.isFinished)
        .bool8(true)
        .u32(0xA5A5A5A5u)
        .take();
}

// The values of one wheel block, each distinct per wheel.
struct PmrWheelFields {
    std::array<float, 10> tread{}; // treadValue1 .. treadValue10
    std::array<float, 3> temps{};  // tread temperatures A, B, C, °C

    // Wheel 0 has base 10, so its tread values run from 10.5 to 19.5 and its temperatures are 90,
    // 94 and 98; wheel 3 has 40.5 to 49.5 and 120, 124, 128. The step of ten keeps the ranges of
    // two wheels from overlapping.
    static PmrWheelFields forWheel(std::size_t wheel) {
        PmrWheelFields w;
        const float base = 10.0f * static_cast<float>(wheel + 1);
        for (std::size_t i = 0; i < w.tread.size(); ++i) {
            w.tread[i] = base + static_cast<float>(i) + 0.5f;
        }
        w.temps = {80.0f + base, 84.0f + base, 88.0f + base};
        return w;
    }
};

struct PmrVehicleFields {
    std::uint16_t version = 2;
    std::int32_t participantId = 7;
    std::vector<PmrWheelFields> wheels{PmrWheelFields::forWheel(0), PmrWheelFields::forWheel(1),
                                       PmrWheelFields::forWheel(2), PmrWheelFields::forWheel(3)};
    std::array<float, 3> position{100.0f, 2.0f, 200.0f};
    std::array<float, 4> orientation{0.0f, 0.0f, 0.0f, 1.0f};
    std::array<float, 3> velocity{0.0f, 0.0f, 40.0f};
    // Multiples of 9.81 m/s²: 0.5, -1 and 2 g.
    std::array<float, 3> acceleration{4.905f, -9.81f, 19.62f};
    // Equals the length of the default velocity (0, 0, 40); a test that changes one must change
    // the other to keep them consistent.
    float speed = 40.0f; // m/s
    float chassisExtra = 0.75f;
    float rpm = 7250.0f;
    float torque = 512.5f;
    float power = 380.25f;
    float boost = 1.25f;
    float fuel = 45.0f;
    std::uint8_t gears = 6;
    std::vector<float> loads{3200.0f, 3150.0f, 4100.0f};
    float suspensionExtra = 0.125f;
    float steering = -0.25f;
    float throttle = 0.37f;
    float brake = 0.0f;
    float clutch = 0.5f;
    std::int32_t gear = 4;
    std::array<float, 5> setup{1.5f, 2.5f, 3.5f, 4.5f, 5.5f};
    std::array<std::uint8_t, 2> setupBytes{12, 34};
    // The two corners lie 2.0, 1.2 and 4.8 apart in x, y and z.
    std::array<float, 3> firstCorner{-1.0f, 0.0f, -2.4f};
    std::array<float, 3> secondCorner{1.0f, 1.2f, 2.4f};
    float engineRpmA = 7000.0f;
    float engineRpmB = 8000.0f;
    float engineRpmC = 8500.0f;
    float fuelCapacity = 90.0f;
};

// With the defaults this is 968 bytes; each further wheel adds 124 and each further gear 8.
inline std::vector<std::uint8_t> pmrVehicleTelemetry(const PmrVehicleFields& f = {}) {
    PmrWire w(2, f.version);
    w.i32(f.participantId).u8(static_cast<std::uint8_t>(f.wheels.size()));
    for (const auto& wheel : f.wheels) {
        const auto& t = wheel.tread;
        // One wheel is 31 floats. The tread values are not contiguous: they come as 1-2, 3-4, 5-6
        // and 7-10, with the temperatures and fillers between them. The fillers repeat for each
        // wheel, so only tread and temperatures tell the wheels apart.
        w.filler(3, 500.0f)
            .filler(9, 510.0f)
            .f32(t[0])
            .f32(t[1])
            .filler(1, 520.0f)
            .f32(t[2])
            .f32(t[3])
            .f32(wheel.temps[0])
            .f32(wheel.temps[1])
            .f32(wheel.temps[2])
            .f32(t[4])
            .f32(t[5])
            .filler(1, 530.0f)
            .f32(t[6])
            .f32(t[7])
            .f32(t[8])
            .f32(t[9])
            .filler(4, 540.0f);
    }
    // Chassis.
    w.vec(f.position[0], f.position[1], f.position[2])
        .f32(f.orientation[0])
        .f32(f.orientation[1])
        .f32(f.orientation[2])
        .f32(f.orientation[3])
        .filler(6, 600.0f)
        .vec(f.velocity[0], f.velocity[1], f.velocity[2])
        .filler(6, 610.0f)
        .vec(f.acceleration[0], f.acceleration[1], f.acceleration[2])
        .filler(1, 620.0f)
        .f32(f.speed)
        .f32(f.chassisExtra);
    // Drivetrain.
    w.f32(f.rpm)
        .filler(1, 700.0f)
        .f32(f.torque)
        .f32(f.power)
        .filler(2, 710.0f)
        .f32(f.boost)
        .f32(f.fuel)
        .filler(4, 720.0f)
        .filler(16, 730.0f)
        .bytes(7, 1)
        .u8(f.gears);
    // Two floats per gear, as many pairs as the count byte just written says: 3 and 4 for the
    // first gear, 4 and 5 for the second.
    for (std::uint8_t g = 0; g < f.gears; ++g) {
        w.filler(2, 3.0f + static_cast<float>(g));
    }
    // Suspension, input, setup.
    w.floats(f.loads).f32(f.suspensionExtra);
    w.f32(f.steering).f32(f.throttle).f32(f.brake).f32(f.clutch).filler(1, 800.0f).i32(f.gear);
    // Unlike the loads, these five floats and two bytes carry no length prefix, because their
    // number is fixed.
    for (float v : f.setup) {
        w.f32(v);
    }
    w.u8(f.setupBytes[0]).u8(f.setupBytes[1]);
    // General: a vector, eight float32, a flag.
    w.filler(3, 850.0f).filler(8, 860.0f).bool8(true);
    // Constants.
    w.vec(f.firstCorner[0], f.firstCorner[1], f.firstCorner[2])
        .vec(f.secondCorner[0], f.secondCorner[1], f.secondCorner[2])
        .filler(1, 870.0f)
        .f32(f.engineRpmA)
        .f32(f.engineRpmB)
        .f32(f.engineRpmC)
        .filler(3, 880.0f)
        .f32(f.fuelCapacity)
        .filler(4, 890.0f)
        .bytes(3, 2)
        .bool8(true);
    return std::move(w).take();
}

// The type byte alone, without a version, which is why PmrWire, whose constructor writes one, is
// not used.
inline std::vector<std::uint8_t> pmrMarker() {
    return {3};
}

} // namespace halvex::testing
