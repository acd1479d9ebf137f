/*
 * Turns the raw bytes of one Forza datagram into single typed values. Each getter takes an offset,
 * fixed for the sled block and picked by datagram size for the dash block, and reads it through
 * ByteReader with a default for a field that is not there. Small helpers add the scaling, the
 * wheel choice and the number-to-label step. Nothing is kept between calls, so getters can run in
 * any order, and each dash getter picks the layout anew.
 */
#include "telemetry/telemetry_parser.h"

#include "telemetry/byte_reader.h"
#include "telemetry/forza/forza_datagram_view.h"
#include "telemetry/forza/forza_layout.h"

#include <array>
#include <cmath>
#include <string_view>

namespace halvex::telemetry {

namespace {

namespace sled = forza::sled;

// The size of the span alone selects the offsets, so callers must pass the whole datagram: a slice
// or a padded copy could select the other game's layout.
const forza::DashLayout& dash(Packet packet) {
    return forza::dashLayout(packet.size());
}

// The float is widened without a finiteness test; normalizeForzaBoost makes its own.
double f32At(Packet packet, std::size_t offset) {
    return static_cast<double>(ByteReader(packet).readOr<float>(offset, 0.0f));
}

// A byte 0..255 as a percentage; the quotient is not rounded.
double percentAt(Packet packet, std::size_t offset) {
    // The byte is promoted to int before the multiplication, so 255 * 100 cannot overflow, and
    // dividing by 255.0 keeps the fraction: 128 gives about 50.2.
    return ByteReader(packet).readOr<std::uint8_t>(offset, 0) * 100 / 255.0;
}

// Wheel order is 0 front left, 1 front right, 2 rear left, 3 rear right, as in tireWear and the
// slip getters; the index is not checked.
double tireTemp(Packet packet, std::size_t wheel) {
    return f32At(packet, dash(packet).tireTemp[wheel]);
}

// The game sends a fraction, so 0.25 becomes 25 %.
double tireWear(Packet packet, std::size_t wheel) {
    return f32At(packet, dash(packet).tireWear[wheel]) * 100.0;
}

// The position in each table is the number in the datagram, so reordering entries changes labels:
// 4 is "A" here but "S1" in the Horizon table.
constexpr std::array<std::string_view, 9> kCarClasses{"E", "D", "C", "B", "A", "S", "R", "P", "X"};
// Forza Horizon 5 numbers its own classes: 0 "D" .. 6 "X".
constexpr std::array<std::string_view, 7> kHorizonCarClasses{"D", "C", "B", "A", "S1", "S2", "X"};
constexpr std::array<std::string_view, 3> kDrivetrains{"FWD", "RWD", "AWD"};

// N comes from the table passed in, so the range check follows a table that grows or shrinks.
template <std::size_t N>
std::string labelAt(Packet packet, std::size_t offset, const std::array<std::string_view, N>& labels) {
    const auto index = ByteReader(packet).i32(offset);
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= N) {
        return "???";
    }
    return std::string(labels[static_cast<std::size_t>(*index)]);
}

} // namespace

// Sled block.

bool getRaceOn(Packet packet) {
    // An empty optional never equals 1, so a packet too short for the field counts as race off.
    return ByteReader(packet).i32(sled::raceOn) == 1;
}
double getEngineMaxRpm(Packet packet) {
    return f32At(packet, sled::engineMaxRpm);
}
double getCurrentRPM(Packet packet) {
    return f32At(packet, sled::currentEngineRpm);
}
double getAccelerationX(Packet packet) {
    return f32At(packet, sled::accelerationX);
}
double getAccelerationZ(Packet packet) {
    return f32At(packet, sled::accelerationZ);
}
double getTireCombinedSlipFL(Packet packet) {
    return f32At(packet, sled::tireCombinedSlip[0]);
}
double getTireCombinedSlipFR(Packet packet) {
    return f32At(packet, sled::tireCombinedSlip[1]);
}
double getTireCombinedSlipRL(Packet packet) {
    return f32At(packet, sled::tireCombinedSlip[2]);
}
double getTireCombinedSlipRR(Packet packet) {
    return f32At(packet, sled::tireCombinedSlip[3]);
}

std::int64_t getCarOrdinal(Packet packet) {
    return ByteReader(packet).readOr<std::int32_t>(sled::carOrdinal, -1);
}
std::string getCarClass(Packet packet) {
    // Both games keep the class at the same sled offset; only the numbering differs, so the size
    // picks the table, not the offset.
    if (packet.size() == forza::kHorizonSize) {
        return labelAt(packet, sled::carClass, kHorizonCarClasses);
    }
    return labelAt(packet, sled::carClass, kCarClasses);
}
std::int64_t getCarPerformanceIndex(Packet packet) {
    return ByteReader(packet).readOr<std::int32_t>(sled::carPerformanceIndex, 0);
}
std::string getDrivetrainType(Packet packet) {
    return labelAt(packet, sled::drivetrainType, kDrivetrains);
}

// Dash block.

// 2.237, not 2.23694: the figure every stored lap's speeds were computed with.
double getSpeed(Packet packet) {
    // 50 m/s gives 111.85 mph.
    return f32At(packet, dash(packet).speed) * 2.237;
}
double getPower(Packet packet) {
    // The divisor is larger than the common 745.7 W per horsepower, so swapping in that figure
    // would raise the results: 300000 W is about 400.8 here, not 402.3.
    return f32At(packet, dash(packet).power) / forza::kWattsPerHorsepower;
}
double getTorque(Packet packet) {
    return f32At(packet, dash(packet).torque);
}
double getTireTempFrontLeft(Packet packet) {
    return tireTemp(packet, 0);
}
double getTireTempFrontRight(Packet packet) {
    return tireTemp(packet, 1);
}
double getTireTempRearLeft(Packet packet) {
    return tireTemp(packet, 2);
}
double getTireTempRearRight(Packet packet) {
    return tireTemp(packet, 3);
}
double getBoost(Packet packet) {
    return f32At(packet, dash(packet).boost);
}
double getFuel(Packet packet) {
    return f32At(packet, dash(packet).fuel);
}
double getDistanceTraveled(Packet packet) {
    // Metres to kilometres with the sign kept: -50 m before the line gives -0.05.
    return f32At(packet, dash(packet).distanceTraveled) / 1000.0;
}
double getLastLap(Packet packet) {
    return f32At(packet, dash(packet).lastLap);
}
double getCurrentLap(Packet packet) {
    return f32At(packet, dash(packet).currentLap);
}
double getCurrentRaceTime(Packet packet) {
    return f32At(packet, dash(packet).currentRaceTime);
}
std::int64_t getLapNumber(Packet packet) {
    return ByteReader(packet).readOr<std::uint16_t>(dash(packet).lapNumber, 0);
}
std::int64_t getRacePosition(Packet packet) {
    return ByteReader(packet).readOr<std::uint8_t>(dash(packet).racePosition, 0);
}
double getAccel(Packet packet) {
    return percentAt(packet, dash(packet).accel);
}
double getBrake(Packet packet) {
    return percentAt(packet, dash(packet).brake);
}
double getClutch(Packet packet) {
    return percentAt(packet, dash(packet).clutch);
}
std::int64_t getRawGear(Packet packet) {
    // A missing byte gives 0, the same number as reverse, whereas getGear answers "1" for such a
    // packet.
    return ByteReader(packet).readOr<std::uint8_t>(dash(packet).gear, 0);
}

std::string getGear(Packet packet) {
    const auto gear = ByteReader(packet).u8(dash(packet).gear);
    if (!gear) {
        return "1";
    }
    if (*gear == 0) {
        return "R";
    }
    if (*gear == 11) {
        return "N";
    }
    // The byte is promoted to int here, so 3 becomes the text "3" and not a character with code 3.
    return std::to_string(*gear);
}

double getSteering(Packet packet) {
    // Read as a signed byte, so the raw value 200 comes out as -56.
    return ByteReader(packet).readOr<std::int8_t>(dash(packet).steer, 0);
}

double getTireWearFrontLeft(Packet packet) {
    return tireWear(packet, 0);
}
double getTireWearFrontRight(Packet packet) {
    return tireWear(packet, 1);
}
double getTireWearRearLeft(Packet packet) {
    return tireWear(packet, 2);
}
double getTireWearRearRight(Packet packet) {
    return tireWear(packet, 3);
}

std::int64_t getTrackOrdinal(Packet packet) {
    return ByteReader(packet).readOr<std::int32_t>(dash(packet).trackOrdinal, -1);
}

double normalizeForzaBoost(double boost) {
    // Without this test NaN would pass through, because it fails both comparisons below and would
    // be returned as psi; positive infinity would come back too.
    if (!std::isfinite(boost)) {
        return 0.0;
    }
    constexpr double kAtmosphereKpa = 101.325;
    constexpr double kPsiPerKpa = 0.145038;
    constexpr double kAtmospherePsi = 14.696;
    // 150 is taken as kPa: (150 - 101.325) * 0.145038 is about 7.06 psi. 20 is taken as psi and
    // gives 5.304. Exactly 50 still counts as psi.
    const double psi = boost > 50.0 ? (boost - kAtmosphereKpa) * kPsiPerKpa : boost - kAtmospherePsi;
    // This also flattens vacuum and a missing reading: 0 gives -14.696, which becomes 0.
    return psi <= 0.5 ? 0.0 : psi;
}

} // namespace halvex::telemetry
