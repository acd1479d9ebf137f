/*
 * Decodes telemetry packets into a frame, an overlay snapshot and a compact record for storage.
 * supports decides whether a packet is accepted; buildFrame and buildOverlaySnapshot then each
 * read it through a view and call resolve for the car and track. resolve rewrites the member
 * resolution_, so calls to these two on one adapter must not overlap between threads. The helpers
 * for pedals, power, wheels and race state serve both outputs, which keeps them in agreement.
 * buildRecordingPacketV5 comes last: it needs the frame made from the same packet and leaves the
 * adapter unchanged.
 */
#include "telemetry/lmu/lmu_telemetry_adapter.h"

#include "catalog/lmu_car_registry.h"
#include "catalog/lmu_track_registry.h"
#include "model/numeric.h"
#include "telemetry/byte_reader.h"
#include "telemetry/lmu/hxlmu1_extended_view.h"
#include "telemetry/lmu/hxlmu1_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace halvex::telemetry {

namespace {

namespace hx = lmu::hx;
namespace compact = lmu::hx::compact;

struct WheelTempsAndWear {
    double tempC = 0.0;
    double wearPct = 0.0;
};

// Wheels are numbered 0 front left, 1 front right, 2 rear left, 3 rear right; both callers assign
// the results in that order.
WheelTempsAndWear wheelTempsAndWear(const Hxlmu1ExtendedView& view, int wheel) {
    return {.tempC = view.wheelTempC(wheel), .wearPct = view.wheelWearPct(wheel)};
}

// A 0..1 pedal as a whole percentage 0..100.
double pedalPercent(double fraction) {
    // The clamp follows the scaling, so a reading of 1.2 becomes 120 and then 100, and a negative
    // one ends at 0.
    return static_cast<double>(
        std::clamp(model::roundOr<std::int64_t>(fraction * 100.0, 0), std::int64_t{0}, std::int64_t{100}));
}

// Weighs three signs of driving: speed above 1 mph, more than 10 m into the lap, and a lap time
// above 0.5 s. How many of them are needed depends on the packet: one is enough for a compact
// record or a non-zero game phase, while phase 0 asks for stronger proof. Values that are not
// finite count as a missing sign.
bool isRaceOn(const Hxlmu1ExtendedView& view, double lapTime, double lapDistanceKm, double speedMph) {
    const bool moving = std::isfinite(speedMph) && speedMph > 1.0;
    const bool onLap = std::isfinite(lapDistanceKm) && lapDistanceKm > 0.01;
    const bool lapTimeRuns = std::isfinite(lapTime) && lapTime > 0.5;
    if (!view.hasExtended()) {
        // Without the extended data the session clock and game phase are not consulted, so one
        // sign out of three settles it.
        return moving || lapTimeRuns ? true : onLap;
    }
    const double elapsed = view.telemElapsedTime();
    const double lapStart = view.telemLapStartET();
    // A session clock at 0 or below: the session has not started. A clock that
    // is not a number says nothing and the tests below decide.
    if (!std::isnan(elapsed) && elapsed <= 0.0) {
        return false;
    }
    // If the clock is NaN, this difference is NaN too, and the finite test below turns timing off.
    const double intoLap = elapsed - lapStart;
    // Timing means that the lap time agrees with the session clock to within 5 s. With the clock
    // at 100 and the lap started at 40, the car is 60 s into the lap: a lap time of 58 agrees, one
    // of 66 does not, and a gap of exactly 5 fails.
    const bool timing = std::isfinite(lapStart) && lapStart > 0.0 && lapTimeRuns && std::isfinite(intoLap) &&
                        intoLap >= 0.0 && std::abs(intoLap - lapTime) < 5.0;
    // In a non-zero phase a standing car still counts as racing if its lap is timed or it is past
    // the first 10 m.
    if (view.scoringInfoGamePhase() != 0) {
        return moving || timing ? true : onLap;
    }
    if (timing) {
        return true;
    }
    // In phase 0 without an agreeing clock, movement and distance must both be there: a car
    // standing out on the track, or rolling within the first 10 m, is not racing.
    return moving ? onLap : false;
}

// A double narrowed to float32 as the compact record stores it: values beyond
// the float range become infinities (a plain conversion of those is undefined),
// values that are not finite stay so.
float toFloat32(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (std::isfinite(value) && std::abs(value) > kMax) {
        return value > 0.0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

template <typename Int>
Int clampTo(std::int64_t value) {
    // Clamping in 64 bits before the cast keeps a large value from wrapping: for an unsigned byte
    // 300 becomes 255 and -1 becomes 0, where a bare cast would give 44 and 255.
    return static_cast<Int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()));
}

// Used for the doubles of the compact record. Its float fields go through toFloat32 instead, which
// lets NaN and infinities pass.
double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

model::GameId LmuTelemetryAdapter::gameId() const {
    return model::GameId::lmu;
}

std::string LmuTelemetryAdapter::formatGear(std::int64_t gear) {
    if (gear < 0) {
        return "R";
    }
    if (gear == 0) {
        return "N";
    }
    return std::to_string(gear);
}

double LmuTelemetryAdapter::powerHpFromTorqueAndRpm(double torqueNm, double rpm) {
    // Negative torque, as under engine braking, therefore shows as 0 and not as negative power.
    if (!std::isfinite(torqueNm) || !std::isfinite(rpm) || torqueNm <= 0.0 || rpm <= 0.0) {
        return 0.0;
    }
    // At 7127 rpm the two numbers are equal: 400 N·m gives 400 hp, and half the speed gives 200.
    return torqueNm * rpm / 7127.0;
}

// Returns a reference to resolution_, not a copy. A later call with another car or track
// overwrites it, so callers copy what they need into their own result before resolve runs again.
const LmuTelemetryAdapter::Resolution& LmuTelemetryAdapter::resolve(const Hxlmu1ExtendedView& view) {
    auto& r = resolution_;
    const auto storedCar = view.carOrdinal();
    const auto storedTrack = view.trackOrdinal();
    // The texts are compared and stored as one run of bytes, so both loops below must go through
    // them in this same order.
    const std::span<const std::uint8_t> texts[] = {
        view.telemVehicleNameBytes(), view.scoringVehVehicleNameBytes(), view.scoringVehVehicleClassBytes(),
        view.scoringInfoTrackNameBytes()};
    std::size_t textBytes = 0;
    for (const auto bytes : texts) {
        textBytes += bytes.size();
    }
    // The total length has to match before the bytes are compared: std::equal is given no end for
    // the kept bytes, and this test keeps it from reading past them.
    if (r.made && r.storedCar == storedCar && r.storedTrack == storedTrack && r.texts.size() == textBytes) {
        auto kept = r.texts.begin();
        bool same = true;
        for (const auto bytes : texts) {
            same = same && std::equal(bytes.begin(), bytes.end(), kept);
            kept += static_cast<std::ptrdiff_t>(bytes.size());
        }
        if (same) {
            return r;
        }
    }
    // If something further down throws, made stays false, and the next call cannot mistake
    // half-written fields for a match.
    r.made = false; // until the whole resolution stands
    r.storedCar = storedCar;
    r.storedTrack = storedTrack;
    r.texts.clear();
    for (const auto bytes : texts) {
        r.texts.insert(r.texts.end(), bytes.begin(), bytes.end());
    }

    // A negative ordinal means none was stored, so the lookup is skipped. A null result, from here
    // or from an ordinal the registry does not know, leads to the lookup by name below.
    r.car = storedCar >= 0 ? catalog::LmuCarOrdinalRegistry::resolveByOrdinal(storedCar) : nullptr;
    r.track = storedTrack >= 0 ? catalog::LmuTrackOrdinalRegistry::resolveByOrdinal(storedTrack) : nullptr;
    // The telemetry record's vehicle name takes precedence; the scoring record's name steps in
    // when that one is empty.
    std::string vehicleName = view.telemVehicleName();
    if (vehicleName.empty()) {
        vehicleName = view.scoringVehVehicleName();
    }
    std::string vehicleClass = view.scoringVehVehicleClass();
    if (r.car == nullptr) {
        r.car = catalog::LmuCarOrdinalRegistry::resolve(vehicleName, vehicleClass);
    }
    std::string trackText = view.scoringInfoTrackName();
    if (r.track == nullptr) {
        r.track = catalog::LmuTrackOrdinalRegistry::resolve(trackText);
    }
    // A registry entry supplies the ordinal. Without one the stored ordinal is passed on as it is,
    // with values below -1 raised to -1.
    r.carOrdinal = std::max<std::int64_t>(r.car != nullptr ? r.car->ordinal : storedCar, -1);
    r.trackOrdinal = std::max<std::int64_t>(r.track != nullptr ? r.track->ordinal : storedTrack, -1);
    // The local texts are moved from here on, which is possible because the lookups that read them
    // are done.
    r.trackName = r.track != nullptr ? std::string(r.track->name) : std::move(trackText);
    r.registryTrackKm = r.track != nullptr ? r.track->lengthKm : 0.0;
    r.carName = r.car != nullptr ? std::string(r.car->name) : std::move(vehicleName);
    r.carClass = r.car != nullptr ? std::string(r.car->vehicleClass) : std::move(vehicleClass);
    r.made = true;
    return r;
}

bool LmuTelemetryAdapter::supports(Datagram datagram) const {
    // The length is tested first, so the magic is compared when the whole prefix is present.
    if (datagram.size() < hx::prefixSize || !ByteReader(datagram).matches(0, hx::magic)) {
        return false;
    }
    const Hxlmu1ExtendedView view(datagram);
    if (!view.isValid()) {
        return false;
    }
    switch (view.version()) {
    case hx::liveVersion:
        return view.hasExtended();
    case hx::compactVersionWithoutTorque:
    case hx::compactVersion:
        return true;
    // A packet can pass isValid and still be refused here for its version.
    default:
        return false;
    }
}

// The reference r stays good to the end of the call, since nothing in between resolves again;
// names and ordinals are copied into the frame.
TelemetryFrame LmuTelemetryAdapter::buildFrame(Datagram datagram) {
    const Hxlmu1ExtendedView view(datagram);
    const auto& r = resolve(view);
    // Metres become kilometres, 5400 to 5.4, and isRaceOn expects this unit for its 0.01
    // threshold.
    const double lapDistanceKm = view.scoringVehLapDistMeters() / 1000.0;
    const double trackLengthMeters = view.scoringInfoLapDistMeters();
    const double speed = view.speedMph();
    const double lapTime = view.currentLapTime();
    const double torque = view.telemEngineTorqueNm();
    const double rpm = view.telemEngineRPM();
    const std::array wheels{wheelTempsAndWear(view, 0), wheelTempsAndWear(view, 1),
                            wheelTempsAndWear(view, 2), wheelTempsAndWear(view, 3)};

    TelemetryFrame frame;
    frame.gameId = model::GameId::lmu;
    frame.distanceTraveled = lapDistanceKm;
    frame.lapNumber = view.telemLapNumber();
    frame.currentRaceTime = view.currentEt();
    frame.trackOrdinal = r.trackOrdinal;
    frame.trackName = r.trackName;
    // The length reported by the session wins over the registry's. If it is 0, negative or not
    // finite, the registry's is used, which is 0 when no track was resolved.
    if (std::isfinite(trackLengthMeters) && trackLengthMeters > 0.0) {
        frame.trackDistanceKm = trackLengthMeters / 1000.0;
    } else {
        frame.trackDistanceKm = r.registryTrackKm;
    }
    frame.lapDistance = lapDistanceKm;
    frame.lastLap = view.scoringVehLastLapTime();
    frame.carOrdinal = r.carOrdinal;
    // The gear goes out twice, as display text and as the number, so reverse is "R" in one and
    // still negative in the other.
    frame.gear = formatGear(view.telemGear());
    frame.rawGear = view.telemGear();
    frame.rpm = rpm;
    frame.accel = pedalPercent(view.telemUnfilteredThrottle01());
    frame.brake = pedalPercent(view.telemUnfilteredBrake01());
    frame.speed = speed;
    frame.fuel = view.telemFuelL();
    frame.power = powerHpFromTorqueAndRpm(torque, rpm);
    frame.racePosition = view.scoringVehPlace();
    frame.currentLap = lapTime;
    // Compact records give 0 here, which therefore does not prove that the lap equals the best
    // one.
    frame.deltaBest = view.hasExtended() ? view.deltaBest() : 0.0;
    frame.tireWearFrontLeft = wheels[0].wearPct;
    frame.tireWearFrontRight = wheels[1].wearPct;
    frame.tireWearRearLeft = wheels[2].wearPct;
    frame.tireWearRearRight = wheels[3].wearPct;
    frame.tireTempFrontLeft = wheels[0].tempC;
    frame.tireTempFrontRight = wheels[1].tempC;
    frame.tireTempRearLeft = wheels[2].tempC;
    frame.tireTempRearRight = wheels[3].tempC;
    frame.drivetrain = "unknown";
    frame.torque = torque;
    frame.isRaceOn = isRaceOn(view, lapTime, lapDistanceKm, speed);
    frame.carClass = r.carClass;
    frame.carName = r.carName;
    frame.inPits = view.scoringVehInPits();
    return frame;
}

// Reads the packet afresh and does not depend on buildFrame having run; if it did run on the same
// packet, resolve finds its kept result and does no lookup.
TelemetryOverlaySnapshot LmuTelemetryAdapter::buildOverlaySnapshot(Datagram datagram) {
    const Hxlmu1ExtendedView view(datagram);
    const auto& r = resolve(view);
    const double lapDistanceKm = view.scoringVehLapDistMeters() / 1000.0;
    const double speed = view.speedMph();
    const double lapTime = view.currentLapTime();
    const double rpm = view.telemEngineRPM();

    TelemetryOverlaySnapshot s;
    s.accelerationZ = view.telemLocalAccelZ();
    s.accelerationX = view.telemLocalAccelX();
    s.rpm = rpm;
    s.accel = pedalPercent(view.telemUnfilteredThrottle01());
    s.brake = pedalPercent(view.telemUnfilteredBrake01());
    s.speed = speed;
    s.gear = view.telemGear();
    // Clutch, boost and steering are passed on as the view gives them, whereas throttle and brake
    // above are percentages from 0 to 100.
    s.clutch = view.telemUnfilteredClutch01();
    s.boost = view.telemTurboBoostPressurePa();
    s.steering = view.telemUnfilteredSteering11();
    s.power = powerHpFromTorqueAndRpm(view.telemEngineTorqueNm(), rpm);
    s.maxRpm = view.telemEngineMaxRPM();
    s.trackOrdinal = r.trackOrdinal;
    s.carOrdinal = r.carOrdinal;
    s.distanceTraveled = lapDistanceKm;
    s.lapNumber = view.telemLapNumber();
    s.racePosition = view.scoringVehPlace();
    s.currentRaceTime = view.currentEt();
    s.fuel = view.telemFuelL();
    s.lastLap = view.scoringVehLastLapTime();
    const std::array wheels{wheelTempsAndWear(view, 0), wheelTempsAndWear(view, 1),
                            wheelTempsAndWear(view, 2), wheelTempsAndWear(view, 3)};
    s.tireWearFrontLeft = wheels[0].wearPct;
    s.tireWearFrontRight = wheels[1].wearPct;
    s.tireWearRearLeft = wheels[2].wearPct;
    s.tireWearRearRight = wheels[3].wearPct;
    s.tireTempFrontLeft = wheels[0].tempC;
    s.tireTempFrontRight = wheels[1].tempC;
    s.tireTempRearLeft = wheels[2].tempC;
    s.tireTempRearRight = wheels[3].tempC;
    s.isRaceOn = isRaceOn(view, lapTime, lapDistanceKm, speed);

    // The game numbers the last sector 0, so raw 1, 2 and 0 become 1, 2 and 3. The result 0 stands
    // for unknown: a compact record or another raw value.
    std::int64_t sector = 0;
    if (view.hasExtended()) {
        switch (view.scoringVehSectorRaw()) {
        case 1:
            sector = 1;
            break;
        case 2:
            sector = 2;
            break;
        case 0:
            sector = 3;
            break;
        default:
            break;
        }
    }
    s.gameSectorIndex = sector;
    s.currentSector = sector;
    const double cur1 = view.scoringVehCurSector1();
    // Reported times of 30.5 and 72.0 become sectors of 30.5 and 41.5. Without a positive sector 1
    // both are 0, because the running total cannot be split. A NaN fails the comparisons and ends
    // as 0 as well, and a total below sector 1 is held at 0 by the clamp.
    const double cur2 = view.scoringVehCurSector2();
    const double sector1 = std::isfinite(cur1) && cur1 > 0.0 ? cur1 : 0.0;
    // The game reports sector 2 with sector 1 included.
    const double sector2 = sector1 > 0.0 && cur2 > 0.0 ? std::clamp(cur2 - sector1, 0.0, 1e9) : 0.0;
    s.gameSectorTimes = {sector1, sector2};
    s.currentLap = lapTime;
    // These sectors, the wear per lap and the tyre life are not read from the packet; they go out
    // as constants, with -1 for the laps left.
    s.completedSectorTimes = {0.0, 0.0, 0.0};
    s.lapDistance = lapDistanceKm;
    s.tireWearPerLap = 0.0;
    s.tireLifeLaps = -1;
    return s;
}

// The packet is taken by value, so handing it back unchanged moves it and costs no copy. Identity
// and timing come from the frame, the remaining physics from the packet itself, so a frame from
// another packet would give a mixed record.
std::vector<std::uint8_t> LmuTelemetryAdapter::buildRecordingPacketV5(std::vector<std::uint8_t> packet,
                                                                      const TelemetryFrame& frame) const {
    const Hxlmu1ExtendedView view(packet);
    if (!view.isValid() || !view.hasExtended()) {
        return packet;
    }
    // The prefix is appended first, then zeros bring the record to its full length. After that
    // putAt writes at fixed offsets in whatever order, and bytes that no call writes stay 0.
    ByteWriter w(hx::v5Size);
    w.putText(hx::magic);
    w.put<std::uint16_t>(hx::compactVersion);
    w.put<std::uint16_t>(static_cast<std::uint16_t>(hx::v5Size));
    w.zeros(hx::v5Size - w.size());

    // Narrows to float before writing, so a field written through this takes four bytes;
    // neighbouring components are therefore 4 apart.
    const auto f32At = [&w](std::size_t offset, double value) { w.putAt(offset, toFloat32(value)); };

    // The type given to clampTo sets both the limits and the number of bytes written, so it has to
    // match the field in the layout. The ordinals are the resolved ones from the frame, which lets
    // resolve find the car and track by number when the record is read back, without their names.
    w.putAt(compact::lapNumber, clampTo<std::int32_t>(frame.lapNumber));
    w.putAt(compact::trackOrdinal, clampTo<std::int32_t>(frame.trackOrdinal));
    w.putAt(compact::carOrdinal, clampTo<std::int32_t>(frame.carOrdinal));
    w.putAt(compact::racePosition, clampTo<std::uint8_t>(frame.racePosition));
    w.putAt<std::uint8_t>(compact::inPits, frame.inPits ? 1 : 0);
    w.putAt(compact::totalLaps, clampTo<std::int16_t>(view.scoringVehTotalLaps()));
    w.putAt(compact::numPenalties, clampTo<std::int16_t>(view.scoringVehNumPenalties()));
    w.putAt<std::uint8_t>(compact::isPlayer, view.scoringVehIsPlayer() ? 1 : 0);
    w.putAt(compact::frontTireCompoundIndex, clampTo<std::uint8_t>(view.telemFrontTireCompoundIndex()));
    w.putAt(compact::rearTireCompoundIndex, clampTo<std::uint8_t>(view.telemRearTireCompoundIndex()));

    w.putAt(compact::currentLapTime, finiteOrZero(frame.currentLap));
    // The frame holds kilometres and the record metres, so 2.5 is stored as 2500. The packet's own
    // value is used when the frame has none.
    w.putAt(compact::lapDistMeters,
            finiteOrZero(frame.lapDistance ? *frame.lapDistance * 1000.0 : view.scoringVehLapDistMeters()));
    // Taking the frame's value means that a length filled in from the registry is recorded too.
    w.putAt(compact::trackLapDistMeters,
            finiteOrZero(frame.trackDistanceKm ? *frame.trackDistanceKm * 1000.0
                                               : view.scoringInfoLapDistMeters()));
    // The position is kept as doubles, hence steps of 8 bytes where the float vectors below use 4.
    w.putAt(compact::pos, finiteOrZero(view.telemPosX()));
    w.putAt(compact::pos + 8, finiteOrZero(view.telemPosY()));
    w.putAt(compact::pos + 16, finiteOrZero(view.telemPosZ()));

    f32At(compact::localVel, view.telemLocalVelX());
    f32At(compact::localVel + 4, view.telemLocalVelY());
    f32At(compact::localVel + 8, view.telemLocalVelZ());
    f32At(compact::localAccel, view.telemLocalAccelX());
    f32At(compact::localAccel + 4, view.telemLocalAccelY());
    f32At(compact::localAccel + 8, view.telemLocalAccelZ());
    // A row is three floats, 12 bytes, so the rows start at 0, 12 and 24 from the start of the
    // matrix.
    for (int row = 0; row < 3; ++row) {
        const std::size_t at = compact::ori + 12 * static_cast<std::size_t>(row);
        f32At(at, view.telemOriRowX(row));
        f32At(at + 4, view.telemOriRowY(row));
        f32At(at + 8, view.telemOriRowZ(row));
    }
    f32At(compact::localRot, view.telemLocalRotX());
    f32At(compact::localRot + 4, view.telemLocalRotY());
    f32At(compact::localRot + 8, view.telemLocalRotZ());
    f32At(compact::localRotAccel, view.telemLocalRotAccelX());
    f32At(compact::localRotAccel + 4, view.telemLocalRotAccelY());
    f32At(compact::localRotAccel + 8, view.telemLocalRotAccelZ());
    w.putAt(compact::gear, clampTo<std::int32_t>(view.telemGear()));
    f32At(compact::engineRpm, view.telemEngineRPM());
    f32At(compact::engineMaxRpm, view.telemEngineMaxRPM());
    f32At(compact::throttle, view.telemUnfilteredThrottle01());
    f32At(compact::brake, view.telemUnfilteredBrake01());
    f32At(compact::steering, view.telemUnfilteredSteering11());
    f32At(compact::clutch, view.telemUnfilteredClutch01());
    f32At(compact::filteredThrottle, view.telemFilteredThrottle01());
    f32At(compact::filteredBrake, view.telemFilteredBrake01());
    f32At(compact::filteredSteering, view.telemFilteredSteering11());
    f32At(compact::front3rdDeflection, view.telemFront3rdDeflectionM());
    f32At(compact::rear3rdDeflection, view.telemRear3rdDeflectionM());
    f32At(compact::frontWingHeight, view.telemFrontWingHeightM());
    f32At(compact::frontRideHeight, view.telemFrontRideHeightM());
    f32At(compact::rearRideHeight, view.telemRearRideHeightM());
    f32At(compact::drag, view.telemDragN());
    f32At(compact::frontDownforce, view.telemFrontDownforceN());
    f32At(compact::rearDownforce, view.telemRearDownforceN());
    f32At(compact::fuel, view.telemFuelL());
    f32At(compact::fuelCapacity, view.telemFuelCapacityL());
    f32At(compact::rearBrakeBias, view.telemRearBrakeBias01());
    f32At(compact::turboBoostPressure, view.telemTurboBoostPressurePa());
    f32At(compact::batteryChargeFraction, view.telemBatteryChargeFraction01());
    w.putAt(compact::maxLaps, clampTo<std::int32_t>(view.scoringInfoMaxLaps()));
    f32At(compact::darkCloud, view.scoringInfoDarkCloud01());
    f32At(compact::raining, view.scoringInfoRaining01());
    f32At(compact::ambientTemp, view.scoringInfoAmbientTempC());
    f32At(compact::trackTemp, view.scoringInfoTrackTempC());
    f32At(compact::wind, view.scoringInfoWindX());
    f32At(compact::wind + 4, view.scoringInfoWindY());
    f32At(compact::wind + 8, view.scoringInfoWindZ());
    f32At(compact::pathLateral, view.scoringVehPathLateral());
    f32At(compact::trackEdge, view.scoringVehTrackEdge());

    namespace cw = compact::wheel;
    // The four wheel blocks lie one after another, and the cw offsets count from the start of a
    // block; wheel 2 begins two wheelSize after the first.
    for (int wheel = 0; wheel < 4; ++wheel) {
        const std::size_t at = compact::wheels + compact::wheelSize * static_cast<std::size_t>(wheel);
        f32At(at + cw::suspensionDeflection, view.wheelSuspensionDeflectionM(wheel));
        f32At(at + cw::rideHeight, view.wheelRideHeightM(wheel));
        f32At(at + cw::suspForce, view.wheelSuspForceN(wheel));
        f32At(at + cw::brakeTemp, view.wheelBrakeTempC(wheel));
        f32At(at + cw::brakePressure, view.wheelBrakePressure01(wheel));
        f32At(at + cw::rotation, view.wheelRotationRadPerSec(wheel));
        f32At(at + cw::lateralPatchVel, view.wheelLateralPatchVel(wheel));
        f32At(at + cw::longitudinalPatchVel, view.wheelLongitudinalPatchVel(wheel));
        f32At(at + cw::lateralGroundVel, view.wheelLateralGroundVel(wheel));
        f32At(at + cw::longitudinalGroundVel, view.wheelLongitudinalGroundVel(wheel));
        f32At(at + cw::camber, view.wheelCamberRad(wheel));
        f32At(at + cw::lateralForce, view.wheelLateralForceN(wheel));
        f32At(at + cw::longitudinalForce, view.wheelLongitudinalForceN(wheel));
        f32At(at + cw::tireLoad, view.wheelTireLoadN(wheel));
        f32At(at + cw::gripFraction, view.wheelGripFraction(wheel));
        f32At(at + cw::pressure, view.wheelPressureKpa(wheel));
        // The three readings of both temperature sets are written in one loop but land in separate
        // runs of floats, at 0, 4 and 8 from their own offsets.
        for (int index = 0; index < 3; ++index) {
            f32At(at + cw::temperature + 4 * static_cast<std::size_t>(index), view.wheelTempK(wheel, index));
            f32At(at + cw::tireInnerLayerTemperature + 4 * static_cast<std::size_t>(index),
                  view.wheelTireInnerLayerTempK(wheel, index));
        }
        // Wear comes from wheelWear01 and not from the percentage that the frame carries, just as
        // the temperatures above come from the kelvin readings.
        f32At(at + cw::wear, view.wheelWear01(wheel));
        // The radius has a single byte, so it is held to 0..255 where the other wheel fields are
        // floats.
        w.putAt(at + cw::staticUndeflectedRadius,
                clampTo<std::uint8_t>(view.wheelStaticUndeflectedRadiusCm(wheel)));
        f32At(at + cw::verticalTireDeflection, view.wheelVerticalTireDeflectionM(wheel));
        f32At(at + cw::wheelYLocation, view.wheelYLocationM(wheel));
        f32At(at + cw::toe, view.wheelToeRad(wheel));
        f32At(at + cw::tireCarcassTemperature, view.wheelTireCarcassTempK(wheel));
    }
    f32At(compact::steeringShaftTorque, view.telemSteeringShaftTorqueNm());
    // take is called on an rvalue and gives up the buffer; f32At still refers to w and must not be
    // used after this.
    return std::move(w).take();
}

} // namespace halvex::telemetry
