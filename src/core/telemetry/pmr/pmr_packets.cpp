/*
 * Turns datagrams into records by reading fields strictly in wire order; fields that are not kept
 * are still consumed, because the next one has no other way to be found. Each datagram decoder
 * creates its own reader and compares the version before anything else. Vehicle telemetry passes
 * that one reader by reference through the block decoders, so their call order is part of the
 * format. Race info and participant state let decode errors escape to the caller, while vehicle
 * telemetry catches them and reports the block it had reached.
 */
#include "telemetry/pmr/pmr_packets.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace halvex::telemetry {

namespace {

// The version after the type byte; none when the reader has no two bytes.
std::uint16_t readVersion(PmrPacketReader& reader) {
    return reader.u16();
}

// Each UTF-16 code unit of `utf8` in order. The decoders only pass well-formed
// text; a stray byte of other text counts as one unit of its own value.
template <typename Fn>
void forEachUtf16Unit(std::string_view utf8, Fn fn) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<std::uint8_t>(utf8[i]);
        std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // Continuation bytes, leads from 0xF8 up and sequences cut off by the end go out singly,
        // so the loop below never indexes past the text. For a lead of 0x80 or more i is inside
        // the text, so the subtraction cannot wrap.
        if (lead >= 0x80 && (lead < 0xC0 || lead >= 0xF8 || extra > utf8.size() - i - 1)) {
            fn(static_cast<std::uint32_t>(lead));
            ++i;
            continue;
        }
        // The shifted mask keeps the payload bits of the lead: 0x1F for one extra byte, 0x0F for
        // two, 0x07 for three.
        std::uint32_t codePoint = extra == 0 ? lead : lead & (0x3Fu >> extra);
        for (std::size_t k = 1; k <= extra; ++k) {
            codePoint = (codePoint << 6) | (static_cast<std::uint8_t>(utf8[i + k]) & 0x3Fu);
        }
        // Code points above the 16-bit range become a surrogate pair: U+1F600 less 0x10000 is
        // 0xF600, which gives 0xD83D and then 0xDE00.
        if (codePoint >= 0x10000) {
            codePoint -= 0x10000;
            fn(0xD800u + (codePoint >> 10));
            fn(0xDC00u + (codePoint & 0x3FFu));
        } else {
            fn(codePoint);
        }
        i += extra + 1;
    }
}

} // namespace

std::int64_t pmrStableHash(std::string_view utf8) {
    std::uint32_t hash = 17;
    // Unsigned arithmetic makes the overflow of the product well defined, and the mask keeps the
    // result non-negative. Empty text gives the seed, 17.
    forEachUtf16Unit(utf8, [&hash](std::uint32_t unit) { hash = (hash * 31u + unit) & 0x7fffffffu; });
    return static_cast<std::int64_t>(hash);
}

std::string pmrFormatGear(std::int64_t gear) {
    if (gear == 0) {
        return "N";
    }
    if (gear < 0) {
        return "R";
    }
    return std::to_string(gear);
}

std::int64_t PmrRaceInfo::trackOrdinal() const {
    // The separator keeps "ab" with "c" apart from "a" with "bc", which would otherwise hash the
    // same text.
    return pmrStableHash(trackName + "|" + layoutName);
}

std::optional<PmrRaceInfo> PmrRaceInfo::decode(PmrDatagram datagram) {
    PmrPacketReader r(datagram);
    // A datagram of fewer than three bytes throws in readVersion, before any version is compared.
    if (readVersion(r) != pmr_packet::raceInfoVersion) {
        return std::nullopt;
    }
    PmrRaceInfo info;
    info.trackName = r.string();
    info.layoutName = r.string();
    r.skipString();
    r.skipString();
    info.sessionLabel = r.string();
    r.skipString();
    info.trackLength = r.f32();
    r.skip(4 * 4);
    r.bool8();
    // A state byte above 2 is clamped to complete, so the cast always yields a declared
    // enumerator.
    const auto state = std::min<std::uint8_t>(r.u8(), 2);
    info.sessionState = static_cast<PmrRaceSessionState>(state);
    // The value is dropped, but the read still makes a datagram that lacks this last byte fail.
    r.u8();
    return info;
}

std::optional<PmrParticipantState> PmrParticipantState::decode(PmrDatagram datagram) {
    PmrPacketReader r(datagram);
    if (readVersion(r) != pmr_packet::participantStateVersion) {
        return std::nullopt;
    }
    PmrParticipantState p;
    p.id = r.i32();
    p.isPlayer = r.bool8();
    p.vehicleName = r.string();
    r.skipString();
    r.skipString();
    p.vehicleClass = r.string();
    p.racePosition = r.i32();
    p.lapNumber = r.i32();
    p.currentLapTime = r.f32();
    p.timingValue2 = r.f32();
    p.lapProgress = r.f32();
    p.currentSector = r.i32();
    // Each list brings its own count, so the offsets of everything after it vary from datagram to
    // datagram.
    p.currentSectorTimes = r.floatList();
    p.sectorTimes2 = r.floatList();
    p.inPits = r.bool8();
    p.isFinished = r.bool8();
    r.bool8();
    r.u32();
    return p;
}

PmrWheelTread PmrWheelTread::decode(PmrPacketReader& r) {
    // Checked as a whole first, so a short wheel fails before any field.
    r.ensureAvailable(pmr_packet::wheelBlock);
    PmrWheelTread w;
    r.skip(3 * 4);
    r.skip(3 * 12);
    w.treadValue1 = r.f32();
    w.treadValue2 = r.f32();
    r.skip(4);
    w.treadValue3 = r.f32();
    w.treadValue4 = r.f32();
    w.treadTempA = r.f32();
    w.treadTempB = r.f32();
    w.treadTempC = r.f32();
    w.treadValue5 = r.f32();
    w.treadValue6 = r.f32();
    r.skip(4);
    w.treadValue7 = r.f32();
    w.treadValue8 = r.f32();
    w.treadValue9 = r.f32();
    w.treadValue10 = r.f32();
    // These last 16 bytes bring the total to wheelBlock, 124, so that the next wheel starts at its
    // own first field.
    r.skip(16);
    w.avgTemp = (w.treadTempA + w.treadTempB + w.treadTempC) / 3.0;
    return w;
}

double PmrChassis::yawRadians() const {
    // Vertical speed is left out, so a car that only moves up or down still uses its orientation.
    // Above the threshold the result is the direction of travel, which differs from where the nose
    // points when the car slides.
    if (std::hypot(velocity.x, velocity.z) > 0.5) {
        return std::atan2(velocity.x, velocity.z);
    }
    const auto& q = orientation;
    // Gives the same convention as the velocity branch: 0 along +z and π/2 along +x. The identity
    // yields atan2(0, 1) = 0; a quarter turn about y, with q2 and q4 both about 0.707, yields
    // atan2(1, 0) = π/2.
    return std::atan2(2.0 * (q.q4 * q.q2 + q.q1 * q.q3), 1.0 - 2.0 * (q.q2 * q.q2 + q.q3 * q.q3));
}

// The reads and skips add up to chassisBlock, 112 bytes; a changed width here would shift the
// drivetrain and all later blocks.
PmrChassis PmrChassis::decode(PmrPacketReader& r) {
    PmrChassis c;
    c.position = r.vector3();
    c.orientation = r.quaternion();
    r.skip(12);
    r.skip(12);
    c.velocity = r.vector3();
    r.skip(12);
    r.skip(12);
    c.acceleration = r.vector3();
    r.skip(4);
    c.speed = r.f32();
    c.chassisExtra = r.f32();
    return c;
}

PmrDrivetrain PmrDrivetrain::decode(PmrPacketReader& r) {
    PmrDrivetrain d;
    d.rpm = r.f32();
    r.skip(4);
    d.torque = r.f32();
    d.power = r.f32();
    r.skip(4);
    r.skip(4);
    d.boost = r.f32();
    d.fuel = r.f32();
    r.skip(4 * 4);
    r.skip(64);
    r.skip(7);
    // This count is the last of the 120 fixed bytes. With 6 entries, 48 more bytes are passed and
    // the block takes 168; without that skip the suspension would be read from inside the tail.
    const std::size_t gears = r.u8();
    r.skip(gears * 8);
    return d;
}

PmrSuspension PmrSuspension::decode(PmrPacketReader& r) {
    PmrSuspension s;
    // The list is counted on the wire, so the float after it has no fixed offset and the two reads
    // cannot be swapped.
    s.loads = r.floatList();
    s.suspensionExtra = r.f32();
    return s;
}

PmrInput PmrInput::decode(PmrPacketReader& r) {
    PmrInput in;
    in.steering = r.f32();
    in.throttle = r.f32();
    in.brake = r.f32();
    in.clutch = r.f32();
    r.skip(4);
    in.gear = r.i32();
    return in;
}

PmrSetup PmrSetup::decode(PmrPacketReader& r) {
    PmrSetup s;
    s.setupValue1 = r.f32();
    s.setupValue2 = r.f32();
    s.setupValue3 = r.f32();
    s.setupValue4 = r.f32();
    s.setupValue5 = r.f32();
    s.setupByte1 = r.u8();
    s.setupByte2 = r.u8();
    return s;
}

void PmrGeneral::skip(PmrPacketReader& r) {
    r.skip(pmr_packet::generalBlock);
}

PmrConstants PmrConstants::decode(PmrPacketReader& r) {
    PmrConstants c;
    const auto first = r.vector3();
    const auto second = r.vector3();
    r.skip(4);
    c.engineRpmA = r.f32();
    c.engineRpmB = r.f32();
    c.engineRpmC = r.f32();
    r.skip(3 * 4);
    c.fuelCapacity = r.f32();
    r.skip(4 * 4);
    r.skip(3);
    r.bool8();
    // The absolute value makes the order of the two corners irrelevant: z of -2.3 and 2.4 gives
    // 4.7 either way.
    c.carLength = std::abs(second.z - first.z);
    c.carWidth = std::abs(second.x - first.x);
    return c;
}

std::optional<PmrVehicleTelemetry> PmrVehicleTelemetry::decode(PmrDatagram datagram, const DebugLog& log,
                                                               std::string* failure) {
    // Updated before each block is read, so that the catch clause can name the one that failed;
    // "header" covers the version, the id and the wheel count.
    const char* block = "header";
    try {
        PmrPacketReader r(datagram);
        if (readVersion(r) != pmr_packet::vehicleTelemetryVersion) {
            // Another version is not a failure: nothing is logged and `failure` keeps its old
            // content.
            return std::nullopt;
        }
        PmrVehicleTelemetry t;
        t.participantId = r.i32();
        const std::size_t wheels = r.u8();
        block = "wheels";
        // Checks all wheels together before memory is reserved, so a count the datagram cannot
        // back allocates nothing. Four wheels need 496 bytes.
        r.ensureAvailable(wheels * pmr_packet::wheelBlock);
        t.wheels.reserve(wheels);
        for (std::size_t i = 0; i < wheels; ++i) {
            t.wheels.push_back(PmrWheelTread::decode(r));
        }
        block = "chassis";
        t.chassis = PmrChassis::decode(r);
        block = "drivetrain";
        t.drivetrain = PmrDrivetrain::decode(r);
        block = "suspension";
        t.suspension = PmrSuspension::decode(r);
        block = "input";
        t.input = PmrInput::decode(r);
        block = "setup";
        t.setup = PmrSetup::decode(r);
        block = "general";
        PmrGeneral::skip(r);
        block = "constants";
        t.constants = PmrConstants::decode(r);
        return t;
    } catch (const std::exception& e) {
        writeLine(log, std::string("[PMR][DECODE] ERROR: ") + e.what());
        writeLine(log, std::string("[PMR][DECODE] Stack: vehicle telemetry, ") + block + " block");
        if (failure != nullptr) {
            *failure = e.what();
        }
        return std::nullopt;
    }
}

} // namespace halvex::telemetry
