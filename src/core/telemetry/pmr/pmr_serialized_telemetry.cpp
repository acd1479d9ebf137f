/*
 * Converts between live telemetry and the fixed-offset PMR1 record, with both directions using the
 * same pmr1 offsets. Writing starts from a zeroed record and fills in what the source has, so
 * absent data is stored as 0. Reading first establishes the magic, the version 1 length and the
 * version, and only then dereferences fields. Later groups of fields are read when both the
 * version and the length cover them, and otherwise come back empty instead of 0.
 */
#include "telemetry/pmr/pmr_serialized_telemetry.h"

#include "telemetry/byte_reader.h"

#include <cmath>
#include <limits>

namespace halvex::telemetry {

namespace {

constexpr double kMetresPerSecondToMph = pmr1::kMphPerMetrePerSecond;
constexpr double kStandardGravity = pmr1::kGravity;

// A double as float32. A finite value beyond float's range becomes an
// infinity of its sign instead of the undefined conversion.
float narrow(double value) {
    constexpr double maxFloat = std::numeric_limits<float>::max();
    // NaN and infinities skip this branch because the cast carries them over; 1e39, finite but
    // above float's maximum of about 3.4e38, becomes +infinity.
    if (std::isfinite(value) && std::abs(value) > maxFloat) {
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

// A pedal as the game sends it (0..1, or already percent above 1), in percent.
double pedalPercent(double value) {
    // The limit itself counts as a fraction: 0.5 gives 50 and 1.0 gives 100, while 1.5 is taken as
    // 1.5 percent.
    return value <= 1.0 ? value * 100.0 : value;
}

// The low `N` bits of an integer, as the unsigned type of that width.
template <typename Unsigned>
Unsigned lowBits(std::int64_t value) {
    // Going through an unsigned type makes the truncation modular: gear -1 is stored as 0xFF,
    // which the signed read in tryParse turns back into -1, and 300 in one byte would become 44.
    return static_cast<Unsigned>(static_cast<std::uint64_t>(value));
}

class RecordWriter {
public:
    // Zeroing the full length first is what lets the writer leave a field out and still have it
    // read as 0.
    RecordWriter() { writer_.zeros(pmr1::kLength); }

    void f32(std::size_t offset, double value) { writer_.putAt(offset, narrow(value)); }
    void perWheel(std::size_t offset, const std::vector<PmrWheelTread>& wheels,
                  double PmrWheelTread::*field) {
        // Wheel i goes to offset + 4 * i. A fifth wheel is ignored because it would land on the
        // bytes after the group; missing wheels keep their 0.
        for (std::size_t i = 0; i < 4 && i < wheels.size(); ++i) {
            f32(offset + 4 * i, wheels[i].*field);
        }
    }
    template <LittleEndianScalar T>
    void put(std::size_t offset, T value) {
        writer_.putAt(offset, value);
    }
    // Writes the bare bytes, with neither a length nor a terminator.
    void text(std::size_t offset, std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            writer_.putAt(offset + i, static_cast<std::uint8_t>(text[i]));
        }
    }

    // Callable only on an expiring writer, since it moves the buffer out; the writer is not to be
    // used afterwards.
    std::vector<std::uint8_t> take() && { return std::move(writer_).take(); }

private:
    ByteWriter writer_;
};

std::optional<double> f32If(const ByteReader& r, bool present, std::size_t offset) {
    // The presence test has to precede the dereference, because an offset beyond a short record
    // has no value to read.
    if (!present) {
        return std::nullopt;
    }
    return static_cast<double>(*r.f32(offset));
}

} // namespace

std::optional<std::vector<std::uint8_t>> writePmr1Record(const Pmr1Source& source) {
    // Telemetry is the one required part; the player and the race info may each be null, and the
    // fields that depend on them are then 0.
    if (source.telemetry == nullptr) {
        return std::nullopt;
    }
    const auto& t = *source.telemetry;
    const auto* p = source.player;
    RecordWriter w;
    w.text(pmr1::magic, "PMR1");
    w.put<std::uint8_t>(pmr1::version, pmr1::kVersion);
    w.f32(pmr1::throttle, pedalPercent(t.input.throttle));
    w.f32(pmr1::brake, pedalPercent(t.input.brake));
    w.f32(pmr1::speedMph, t.chassis.speed * kMetresPerSecondToMph);
    w.put<std::uint8_t>(pmr1::gear, lowBits<std::uint8_t>(t.input.gear));
    w.f32(pmr1::engineRpm, t.drivetrain.rpm);
    w.f32(pmr1::steering, t.input.steering);
    const double trackLength = source.raceInfo != nullptr ? source.raceInfo->trackLength : 0.0;
    // Progress is a fraction of the lap: 0.25 of a 5000 m track gives 1.25 km. Without race info
    // the length is 0, and so is the distance.
    w.f32(pmr1::distanceKm, p != nullptr ? trackLength * p->lapProgress * 0.001 : 0.0);
    w.f32(pmr1::currentLapTime, p != nullptr ? p->currentLapTime : 0.0);
    w.f32(pmr1::positionX, t.chassis.position.x);
    w.f32(pmr1::positionY, t.chassis.position.y);
    w.f32(pmr1::positionZ, t.chassis.position.z);
    w.f32(pmr1::fuelPercent,
          source.fuelCapacity > 0.0 ? t.drivetrain.fuel / source.fuelCapacity * 100.0 : 0.0);
    // These integers have no fallback value to write; without a player they stay at the 0 they
    // were initialised with.
    if (p != nullptr) {
        w.put<std::uint16_t>(pmr1::currentLap, lowBits<std::uint16_t>(p->lapNumber));
        w.put<std::uint8_t>(pmr1::racePosition, lowBits<std::uint8_t>(p->racePosition));
        w.put<std::uint8_t>(pmr1::currentSector, lowBits<std::uint8_t>(p->currentSector));
    }
    w.perWheel(pmr1::tyreTemp, t.wheels, &PmrWheelTread::avgTemp);
    w.f32(pmr1::gForceX, t.chassis.acceleration.x / kStandardGravity);
    w.f32(pmr1::gForceZ, t.chassis.acceleration.z / kStandardGravity);
    w.f32(pmr1::gForceY, t.chassis.acceleration.y / kStandardGravity);
    w.perWheel(pmr1::treadValue3, t.wheels, &PmrWheelTread::treadValue3);
    w.perWheel(pmr1::treadValue4, t.wheels, &PmrWheelTread::treadValue4);
    w.perWheel(pmr1::treadValue2, t.wheels, &PmrWheelTread::treadValue2);
    w.perWheel(pmr1::treadValue8, t.wheels, &PmrWheelTread::treadValue8);
    w.f32(pmr1::setupValue1, t.setup.setupValue1);
    w.f32(pmr1::setupValue2, t.setup.setupValue2);
    w.f32(pmr1::setupValue3, t.setup.setupValue3);
    w.put<std::uint8_t>(pmr1::setupByte1, t.setup.setupByte1);
    w.put<std::uint8_t>(pmr1::setupByte2, t.setup.setupByte2);
    w.f32(pmr1::power, t.drivetrain.power);
    w.f32(pmr1::torque, t.drivetrain.torque);
    w.perWheel(pmr1::treadValue9, t.wheels, &PmrWheelTread::treadValue9);
    w.perWheel(pmr1::treadValue10, t.wheels, &PmrWheelTread::treadValue10);
    const auto& loads = t.suspension.loads;
    // The record has room for three loads here; extra ones are dropped and missing ones stay 0.
    for (std::size_t i = 0; i < 3 && i < loads.size(); ++i) {
        w.f32(pmr1::loads + 4 * i, loads[i]);
    }
    w.f32(pmr1::suspensionExtra, t.suspension.suspensionExtra);
    w.f32(pmr1::setupValue4, t.setup.setupValue4);
    w.f32(pmr1::setupValue5, t.setup.setupValue5);
    // Tyre wear (224..239) stays 0: the game's wheel block has no value known
    // to be wear, and a temperature there would read back as wear.
    w.f32(pmr1::chassisExtra, t.chassis.chassisExtra);
    return std::move(w).take();
}

bool isPmr1Record(std::span<const std::uint8_t> bytes) {
    // A quick test of the leading bytes only: it accepts records that tryParse goes on to refuse
    // for their length or version.
    return bytes.size() >= 5 && ByteReader(bytes).matches(pmr1::magic, "PMR1");
}

std::optional<PmrSerializedTelemetry> PmrSerializedTelemetry::tryParse(std::span<const std::uint8_t> bytes) {
    const ByteReader r(bytes);
    // This length test backs every unconditional dereference below, from the version byte to the
    // current sector, so it must stay ahead of them.
    if (bytes.size() < pmr1::minimumLength[1] || !r.matches(pmr1::magic, "PMR1")) {
        return std::nullopt;
    }
    const std::uint8_t version = *r.u8(pmr1::version);
    if (version < 1 || version > 6) {
        return std::nullopt;
    }
    // Both conditions are needed. A version 6 record shorter than minimumLength[6] is still
    // accepted but gives no wear, and a version 2 record gives no accelerations however long it
    // is.
    const auto covers = [&](std::uint8_t since) {
        return version >= since && bytes.size() >= pmr1::minimumLength[since];
    };
    // Has no presence check of its own, so it is only for fields within the version 1 length;
    // later ones go through f32If.
    const auto f = [&r](std::size_t offset) { return static_cast<double>(*r.f32(offset)); };

    PmrSerializedTelemetry s;
    s.version = version;
    s.throttle = f(pmr1::throttle);
    s.brake = f(pmr1::brake);
    s.speedMph = f(pmr1::speedMph);
    s.gear = *r.i8(pmr1::gear);
    s.engineRpm = f(pmr1::engineRpm);
    s.steering = f(pmr1::steering);
    s.distanceKm = f(pmr1::distanceKm);
    s.currentLapTime = f(pmr1::currentLapTime);
    s.positionX = f(pmr1::positionX);
    s.positionY = f(pmr1::positionY);
    s.positionZ = f(pmr1::positionZ);
    s.fuelPercent = f(pmr1::fuelPercent);
    s.currentLap = *r.i16(pmr1::currentLap);
    s.racePosition = *r.i8(pmr1::racePosition);
    s.currentSector = *r.i8(pmr1::currentSector);

    const bool temps = covers(2);
    // The four floats follow each other in the wheel order perWheel writes, so the offsets here
    // and there must change together.
    s.tyreTempFL = f32If(r, temps, pmr1::tyreTemp);
    s.tyreTempFR = f32If(r, temps, pmr1::tyreTemp + 4);
    s.tyreTempRL = f32If(r, temps, pmr1::tyreTemp + 8);
    s.tyreTempRR = f32If(r, temps, pmr1::tyreTemp + 12);
    const bool accelerations = covers(3);
    s.gForceX = f32If(r, accelerations, pmr1::gForceX);
    s.gForceZ = f32If(r, accelerations, pmr1::gForceZ);
    s.gForceY = f32If(r, accelerations, pmr1::gForceY);
    const bool engine = covers(5);
    s.power = f32If(r, engine, pmr1::power);
    s.torque = f32If(r, engine, pmr1::torque);
    // writePmr1Record leaves these bytes at 0, so where its records cover them the wear comes back
    // as 0, not as none.
    const bool wear = covers(6);
    s.tyreWearFL = f32If(r, wear, pmr1::tyreWear);
    s.tyreWearFR = f32If(r, wear, pmr1::tyreWear + 4);
    s.tyreWearRL = f32If(r, wear, pmr1::tyreWear + 8);
    s.tyreWearRR = f32If(r, wear, pmr1::tyreWear + 12);
    return s;
}

} // namespace halvex::telemetry
