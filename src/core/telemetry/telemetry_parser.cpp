#include "telemetry/telemetry_parser.h"

#include "catalog/lmu_car_registry.h"
#include "catalog/lmu_track_registry.h"
#include "model/numeric.h"
#include "telemetry/byte_reader.h"
#include "telemetry/f1/f1_packet_readers.h"
#include "telemetry/forza/forza_layout.h"
#include "telemetry/lmu/hxlmu1_extended_view.h"
#include "telemetry/lmu/lmu_telemetry_adapter.h"
#include "telemetry/pmr/pmr_serialized_telemetry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

namespace halvex::telemetry {

namespace {

namespace sled = forza::sled;

const forza::DashLayout& dash(Packet packet) {
    return forza::dashLayout(packet.size());
}

double f32At(Packet packet, std::size_t offset) {
    return static_cast<double>(ByteReader(packet).readOr<float>(offset, 0.0f));
}

// A byte 0..255 as a percentage; the quotient is not rounded.
double percentAt(Packet packet, std::size_t offset) {
    return ByteReader(packet).readOr<std::uint8_t>(offset, 0) * 100 / 255.0;
}

double insightAt(Packet packet, std::size_t offset) {
    return forza::isForzaSize(packet.size()) ? f32At(packet, offset) : 0.0;
}

// The view of a valid HXLMU1 packet (a stored or forwarded Le Mans Ultimate
// packet), read through it alone; none for every other packet.
std::optional<Hxlmu1ExtendedView> tryHxlmu1(Packet packet) {
    const Hxlmu1ExtendedView view(packet);
    if (!view.isValid() || view.version() < 3) {
        return std::nullopt;
    }
    return view;
}

// PMR1 stores engine power in kW; the readers give horsepower.
constexpr double kPmrKilowattsToHp = 1.341;

// A stored Project Motor Racing record (PMR1), read through its reader alone;
// none for every other packet.
std::optional<PmrSerializedTelemetry> tryPmr1(Packet packet) {
    return isPmr1Record(packet) ? PmrSerializedTelemetry::tryParse(packet) : std::nullopt;
}

// A 0..1 value scaled to `scale`, clamped to ±scale (0..scale when `signed_`
// is false); 0 when not finite.
double scaled(double value, double scale, bool signed_) {
    const double v = value * scale;
    if (!std::isfinite(v)) {
        return 0.0;
    }
    return std::clamp(v, signed_ ? -scale : 0.0, scale);
}

double suspensionInsight(Packet packet, int wheel) {
    if (const auto lmu = tryHxlmu1(packet)) {
        return lmu->hasExtended() ? lmu->wheelSuspensionDeflectionM(wheel) : 0.0;
    }
    return insightAt(packet, sled::suspensionTravelNormalized[static_cast<std::size_t>(wheel)]);
}

double tireTemp(Packet packet, int wheel) {
    if (const auto pmr = tryPmr1(packet)) {
        return std::array{pmr->tyreTempFL, pmr->tyreTempFR, pmr->tyreTempRL,
                          pmr->tyreTempRR}[static_cast<std::size_t>(wheel)]
            .value_or(0.0);
    }
    if (const auto lmu = tryHxlmu1(packet)) {
        return lmu->wheelTempC(wheel);
    }
    return f32At(packet, dash(packet).tireTemp[static_cast<std::size_t>(wheel)]);
}

double tireWear(Packet packet, int wheel) {
    if (const auto pmr = tryPmr1(packet)) {
        return std::array{pmr->tyreWearFL, pmr->tyreWearFR, pmr->tyreWearRL,
                          pmr->tyreWearRR}[static_cast<std::size_t>(wheel)]
            .value_or(0.0);
    }
    if (const auto lmu = tryHxlmu1(packet)) {
        return lmu->wheelWearPct(wheel);
    }
    return f32At(packet, dash(packet).tireWear[static_cast<std::size_t>(wheel)]) * 100.0;
}

constexpr std::array<std::string_view, 9> kCarClasses{"E", "D", "C", "B", "A", "S", "R", "P", "X"};
// Forza Horizon 5 numbers its own classes: 0 "D" .. 6 "X".
constexpr std::array<std::string_view, 7> kHorizonCarClasses{"D", "C", "B", "A", "S1", "S2", "X"};
constexpr std::array<std::string_view, 3> kDrivetrains{"FWD", "RWD", "AWD"};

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
    return ByteReader(packet).i32(sled::raceOn) == 1;
}

double getTimeStamp(Packet packet) {
    return ByteReader(packet).readOr<std::int32_t>(sled::timestampMs, 0) / 1000.0;
}

double getEngineMaxRpm(Packet packet) {
    return f32At(packet, sled::engineMaxRpm);
}
double getCurrentRPM(Packet packet) {
    if (const auto pmr = tryPmr1(packet)) {
        return pmr->engineRpm;
    }
    return f32At(packet, sled::currentEngineRpm);
}
double getAccelerationX(Packet packet) {
    return f32At(packet, sled::accelerationX);
}
double getAccelerationY(Packet packet) {
    return f32At(packet, sled::accelerationY);
}
double getAccelerationZ(Packet packet) {
    return f32At(packet, sled::accelerationZ);
}
double getVelocityX(Packet packet) {
    return f32At(packet, sled::velocityX);
}
double getVelocityZ(Packet packet) {
    return f32At(packet, sled::velocityZ);
}
double getPitch(Packet packet) {
    return f32At(packet, sled::angularVelocityY);
}
double getRoll(Packet packet) {
    return f32At(packet, sled::angularVelocityZ);
}
double getYaw(Packet packet) {
    return f32At(packet, sled::yaw);
}

double getSuspensionTravelFL(Packet packet) {
    return f32At(packet, sled::suspensionTravelNormalized[0]);
}
double getSuspensionTravelFR(Packet packet) {
    return f32At(packet, sled::suspensionTravelNormalized[1]);
}
double getSuspensionTravelRL(Packet packet) {
    return f32At(packet, sled::suspensionTravelNormalized[2]);
}
double getSuspensionTravelRR(Packet packet) {
    return f32At(packet, sled::suspensionTravelNormalized[3]);
}
double getTireSlipRatioFL(Packet packet) {
    return f32At(packet, sled::tireSlipRatio[0]);
}
double getTireSlipRatioFR(Packet packet) {
    return f32At(packet, sled::tireSlipRatio[1]);
}
double getTireSlipRatioRL(Packet packet) {
    return f32At(packet, sled::tireSlipRatio[2]);
}
double getTireSlipRatioRR(Packet packet) {
    return f32At(packet, sled::tireSlipRatio[3]);
}
double getWheelRotationSpeedFL(Packet packet) {
    return f32At(packet, sled::wheelRotationSpeed[0]);
}
double getWheelRotationSpeedFR(Packet packet) {
    return f32At(packet, sled::wheelRotationSpeed[1]);
}
double getWheelRotationSpeedRL(Packet packet) {
    return f32At(packet, sled::wheelRotationSpeed[2]);
}
double getWheelRotationSpeedRR(Packet packet) {
    return f32At(packet, sled::wheelRotationSpeed[3]);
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
    if (const auto lmu = tryHxlmu1(packet)) {
        // Ordinal 0 is a car of the registry like any other.
        if (lmu->carOrdinal() >= 0) {
            return lmu->carOrdinal();
        }
        auto name = lmu->telemVehicleName();
        if (name.empty()) {
            name = lmu->scoringVehVehicleName();
        }
        const auto* car = catalog::LmuCarOrdinalRegistry::resolve(name, lmu->scoringVehVehicleClass());
        return car != nullptr ? car->ordinal : -1;
    }
    return ByteReader(packet).readOr<std::int32_t>(sled::carOrdinal, -1);
}
std::string getCarClass(Packet packet) {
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

double getSuspensionTravelFLInsight(Packet packet) {
    return suspensionInsight(packet, 0);
}
double getSuspensionTravelFRInsight(Packet packet) {
    return suspensionInsight(packet, 1);
}
double getSuspensionTravelRLInsight(Packet packet) {
    return suspensionInsight(packet, 2);
}
double getSuspensionTravelRRInsight(Packet packet) {
    return suspensionInsight(packet, 3);
}
double getTireCombinedSlipFLInsight(Packet packet) {
    return insightAt(packet, sled::tireCombinedSlip[0]);
}
double getTireCombinedSlipFRInsight(Packet packet) {
    return insightAt(packet, sled::tireCombinedSlip[1]);
}
double getTireCombinedSlipRLInsight(Packet packet) {
    return insightAt(packet, sled::tireCombinedSlip[2]);
}
double getTireCombinedSlipRRInsight(Packet packet) {
    return insightAt(packet, sled::tireCombinedSlip[3]);
}

// Dash block.

double getPositionX(Packet packet) {
    if (const auto pmr = tryPmr1(packet)) {
        return pmr->positionX;
    }
    if (const auto lmu = tryHxlmu1(packet)) {
        return lmu->posX().value_or(0.0);
    }
    return f32At(packet, dash(packet).positionX);
}
double getPositionY(Packet packet) {
    if (const auto pmr = tryPmr1(packet)) {
        return pmr->positionY;
    }
    if (const auto lmu = tryHxlmu1(packet)) {
        return lmu->posY().value_or(0.0);
    }
    return f32At(packet, dash(packet).positionY);
}
double getPositionZ(Packet packet) {
    if (const auto pmr = tryPmr1(packet)) {
        return pmr->positionZ;
    }
    if (const auto lmu = tryHxlmu1(packet)) {
        return lmu->posZ().value_or(0.0);
    }
    return f32At(packet, dash(packet).positionZ);
}
// 2.237, not 2.23694: the figure every stored lap's speeds were computed with.
double getSpeed(Packet packet) {
    if (const auto pmr = tryPmr1(packet)) {
        return pmr->speedMph;
    }
    if (const auto lmu = tryHxlmu1(packet)) {
        return lmu->speedMph();
    }
    return f32At(packet, dash(packet).speed) * 2.237;
}
double getPower(Packet packet) {
    if (const auto pmr = tryPmr1(packet)) {
        return pmr->power.value_or(0.0) * kPmrKilowattsToHp;
    }
    if (const auto lmu = tryHxlmu1(packet)) {
        return LmuTelemetryAdapter::powerHpFromTorqueAndRpm(lmu->telemEngineTorqueNm(),
                                                            lmu->telemEngineRPM());
    }
    return f32At(packet, dash(packet).power) / 748.5406770833333;
}
double getTorque(Packet packet) {
    if (const auto pmr = tryPmr1(packet)) {
        return pmr->torque.value_or(0.0);
    }
    if (const auto lmu = tryHxlmu1(packet)) {
        const double torque = lmu->telemEngineTorqueNm();
        return std::isfinite(torque) && torque > 0.0 ? torque : 0.0;
    }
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
    if (const auto lmu = tryHxlmu1(packet)) {
        return lmu->turboBoostPressure();
    }
    return f32At(packet, dash(packet).boost);
}
double getFuel(Packet packet) {
    if (const auto pmr = tryPmr1(packet)) {
        return pmr->fuelPercent / 100.0;
    }
    if (const auto lmu = tryHxlmu1(packet)) {
        return lmu->fuel();
    }
    return f32At(packet, dash(packet).fuel);
}
double getDistanceTraveled(Packet packet) {
    if (const auto pmr = tryPmr1(packet)) {
        return pmr->distanceKm;
    }
    if (const auto lmu = tryHxlmu1(packet)) {
        return lmu->lapDistMeters() / 1000.0;
    }
    return f32At(packet, dash(packet).distanceTraveled) / 1000.0;
}
double getBestLap(Packet packet) {
    if (const auto lmu = tryHxlmu1(packet)) {
        return lmu->bestLapTime();
    }
    return f32At(packet, dash(packet).bestLap);
}
double getLastLap(Packet packet) {
    if (const auto lmu = tryHxlmu1(packet)) {
        return lmu->lastLapTime();
    }
    return f32At(packet, dash(packet).lastLap);
}
double getCurrentLap(Packet packet) {
    if (const auto pmr = tryPmr1(packet)) {
        return pmr->currentLapTime;
    }
    if (const auto lmu = tryHxlmu1(packet)) {
        return lmu->currentLapTime();
    }
    return f32At(packet, dash(packet).currentLap);
}

double getCurrentRaceTime(Packet packet) {
    if (const auto lmu = tryHxlmu1(packet)) {
        return lmu->currentEt();
    }
    // A zero in a Forza datagram is a genuine zero and never falls through to
    // another packet format.
    if (forza::isForzaSize(packet.size())) {
        return f32At(packet, dash(packet).currentRaceTime);
    }
    return f1CurrentRaceTime(packet).value_or(0.0);
}

std::int64_t getLapNumber(Packet packet) {
    if (const auto pmr = tryPmr1(packet)) {
        return pmr->currentLap >= 1 ? pmr->currentLap - 1 : 0;
    }
    if (const auto lmu = tryHxlmu1(packet)) {
        return lmu->lapNumber0();
    }
    return ByteReader(packet).readOr<std::uint16_t>(dash(packet).lapNumber, 0);
}
std::int64_t getRacePosition(Packet packet) {
    if (const auto pmr = tryPmr1(packet)) {
        return pmr->racePosition;
    }
    if (const auto lmu = tryHxlmu1(packet)) {
        return lmu->racePosition();
    }
    return ByteReader(packet).readOr<std::uint8_t>(dash(packet).racePosition, 0);
}
double getAccel(Packet packet) {
    if (const auto pmr = tryPmr1(packet)) {
        return pmr->throttle;
    }
    if (const auto lmu = tryHxlmu1(packet)) {
        return scaled(lmu->throttle(), 100.0, false);
    }
    return percentAt(packet, dash(packet).accel);
}
double getBrake(Packet packet) {
    if (const auto pmr = tryPmr1(packet)) {
        return pmr->brake;
    }
    if (const auto lmu = tryHxlmu1(packet)) {
        return scaled(lmu->brake(), 100.0, false);
    }
    return percentAt(packet, dash(packet).brake);
}
double getClutch(Packet packet) {
    if (const auto lmu = tryHxlmu1(packet)) {
        return scaled(lmu->clutch(), 100.0, false);
    }
    return percentAt(packet, dash(packet).clutch);
}
std::int64_t getRawGear(Packet packet) {
    if (const auto pmr = tryPmr1(packet)) {
        return pmr->gear < 0 ? 0 : pmr->gear == 0 ? 11 : pmr->gear;
    }
    if (const auto lmu = tryHxlmu1(packet)) {
        return lmu->rawGear();
    }
    return ByteReader(packet).readOr<std::uint8_t>(dash(packet).gear, 0);
}

std::string getGear(Packet packet) {
    if (const auto pmr = tryPmr1(packet)) {
        return pmrFormatGear(pmr->gear);
    }
    if (const auto lmu = tryHxlmu1(packet)) {
        return LmuTelemetryAdapter::formatGear(lmu->rawGear());
    }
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
    return std::to_string(*gear);
}

double getSteering(Packet packet) {
    if (const auto pmr = tryPmr1(packet)) {
        return scaled(pmr->steering, 127.0, true);
    }
    if (const auto lmu = tryHxlmu1(packet)) {
        return scaled(lmu->steering(), 127.0, true);
    }
    return ByteReader(packet).readOr<std::int8_t>(dash(packet).steer, 0);
}
std::int64_t getNormalizedDrivingLine(Packet packet) {
    return ByteReader(packet).readOr<std::int8_t>(dash(packet).drivingLine, 0);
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
    if (const auto lmu = tryHxlmu1(packet)) {
        // Ordinal 0 is a track of the registry like any other.
        if (lmu->trackOrdinal() >= 0) {
            return lmu->trackOrdinal();
        }
        const auto* track = catalog::LmuTrackOrdinalRegistry::resolve(lmu->scoringInfoTrackName());
        return track != nullptr ? track->ordinal : -1;
    }
    return ByteReader(packet).readOr<std::int32_t>(dash(packet).trackOrdinal, -1);
}

double normalizeForzaBoost(double boost) {
    if (!std::isfinite(boost)) {
        return 0.0;
    }
    constexpr double kAtmosphereKpa = 101.325;
    constexpr double kPsiPerKpa = 0.145038;
    constexpr double kAtmospherePsi = 14.696;
    const double psi = boost > 50.0 ? (boost - kAtmosphereKpa) * kPsiPerKpa : boost - kAtmospherePsi;
    return psi <= 0.5 ? 0.0 : psi;
}

std::string getSpeedFormat(model::SpeedUnit unit, double mph) {
    const double shown = unit == model::SpeedUnit::miles ? mph : mph * 1.609344;
    return std::to_string(model::roundOr<std::int64_t>(shown, 0));
}

} // namespace halvex::telemetry
