/*
 * Turns the raw packets of one stored lap into rows of channel values collected by a single
 * builder. Each packet is recognised and handed to the reader of its kind, which starts a row with
 * a time and a distance and then fills that row's channels. F1 spreads its data over several
 * packet types, so there only car telemetry starts rows, and the other types that are read become
 * side records stamped with the time and distance known so far. Clocks, path length and adapter
 * state carry over between packets, so packets must be read in stored order and the builder
 * finished last.
 */
#include "series/stored_lap_decoder.h"

#include "series/display_units.h"
#include "series/f1_lap_rules.h"
#include "series/packet_kind.h"
#include "telemetry/f1/f1_packet_readers.h"
#include "telemetry/forza/forza_datagram_view.h"
#include "telemetry/lmu/hxlmu1_extended_view.h"
#include "telemetry/lmu/hxlmu1_layout.h"
#include "telemetry/pmr/pmr_packets.h"
#include "telemetry/pmr/pmr_serialized_telemetry.h"
#include "telemetry/pmr/pmr_telemetry_adapter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>

namespace halvex::series {

namespace {

using telemetry::F1PacketHeader;

// Stands for a value the game did not give. axisDistance() tests its inputs with std::isfinite, so
// a NaN distance makes it estimate one instead of taking it as a reading.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::size_t kStopCheckInterval = 256;

// The four wheels, FL, FR, RL, RR, of a channel group.
using WheelChannels = std::array<Channel, 4>;
// All the groups below list the wheels in the same order, because the readers use one index for
// both the channel and its value. A group in another order would store values under the wrong
// wheel without any error.
constexpr WheelChannels kTyreTemp{Channel::tyreTempFL, Channel::tyreTempFR, Channel::tyreTempRL,
                                  Channel::tyreTempRR};
constexpr WheelChannels kTyreSurfaceTemp{Channel::tyreSurfaceTempFL, Channel::tyreSurfaceTempFR,
                                         Channel::tyreSurfaceTempRL, Channel::tyreSurfaceTempRR};
constexpr WheelChannels kTyreInnerTemp{Channel::tyreInnerTempFL, Channel::tyreInnerTempFR,
                                       Channel::tyreInnerTempRL, Channel::tyreInnerTempRR};
constexpr WheelChannels kBrakeTemp{Channel::brakeTempFL, Channel::brakeTempFR, Channel::brakeTempRL,
                                   Channel::brakeTempRR};
constexpr WheelChannels kTyrePressure{Channel::tyrePressureFL, Channel::tyrePressureFR,
                                      Channel::tyrePressureRL, Channel::tyrePressureRR};
constexpr WheelChannels kTyreWear{Channel::tyreWearFL, Channel::tyreWearFR, Channel::tyreWearRL,
                                  Channel::tyreWearRR};
constexpr WheelChannels kSuspensionTravel{Channel::suspensionTravelFL, Channel::suspensionTravelFR,
                                          Channel::suspensionTravelRL, Channel::suspensionTravelRR};
constexpr WheelChannels kSuspensionNormalized{
    Channel::suspensionNormalizedFL, Channel::suspensionNormalizedFR, Channel::suspensionNormalizedRL,
    Channel::suspensionNormalizedRR};
constexpr WheelChannels kCombinedSlip{Channel::combinedSlipFL, Channel::combinedSlipFR,
                                      Channel::combinedSlipRL, Channel::combinedSlipRR};
constexpr WheelChannels kWheelSpeed{Channel::wheelSpeedFL, Channel::wheelSpeedFR, Channel::wheelSpeedRL,
                                    Channel::wheelSpeedRR};
constexpr WheelChannels kSlipRatio{Channel::slipRatioFL, Channel::slipRatioFR, Channel::slipRatioRL,
                                   Channel::slipRatioRR};

// F1 sends per-wheel arrays as RL, RR, FL, FR: the item of each wheel FL, FR, RL, RR.
constexpr std::array<std::size_t, 4> kF1WireIndex{
    telemetry::f1_wheel::frontLeft, telemetry::f1_wheel::frontRight, telemetry::f1_wheel::rearLeft,
    telemetry::f1_wheel::rearRight};

template <typename T>
std::array<T, 4> fromF1WireOrder(const std::array<T, 4>& wire) {
    // Picks each wheel's item by its wire position, so the result lines up with the channel groups
    // above. Wire values {80, 81, 90, 91} for RL, RR, FL, FR come out as {90, 91, 80, 81}.
    return {wire[kF1WireIndex[0]], wire[kF1WireIndex[1]], wire[kF1WireIndex[2]], wire[kF1WireIndex[3]]};
}

double fahrenheitToCelsius(double f) {
    // For example, 212 °F gives (212 - 32) * 5 / 9 = 100 °C.
    return (f - 32.0) * 5.0 / 9.0;
}

// Forza's gear byte (0 reverse, 11 neutral) and the Project Motor Racing
// frame's raw gear (the same code) as -1 reverse, 0 neutral, then the gear.
double gearFromRawCode(std::int64_t raw) {
    if (raw == 0) {
        return -1.0;
    }
    // Codes other than 0 and 11 are the gear number itself: 3 gives 3.0, while 11 gives 0.0 and so
    // never shows up as an eleventh gear.
    return raw == 11 ? 0.0 : static_cast<double>(raw);
}

// Holds everything that has to outlive a single packet of the lap. One decoder serves one lap:
// nothing here resets the F1 clock, the path length or the adapter, so reusing it for a second lap
// would mix the two.
class StoredLapDecoder {
public:
    StoredLapDecoder(model::GameId game, const ChannelSet& channels, std::size_t packets)
        : out_(game, channels, packets) {}

    void read(std::size_t index, Packet packet) {
        // The builder learns the packet's index before the packet is recognised, so the index
        // passed in stays the position in the stored list even when earlier packets gave no row.
        out_.atPacket(index);
        const RecognisedPacket recognised = recognisePacket(packet);
        switch (recognised.kind) {
        case PacketKind::pmrDatagram:
            readPmrDatagram(packet);
            break;
        case PacketKind::pmr1Record:
            readPmr1(packet);
            break;
        case PacketKind::f1:
            // The header parsed during recognition is passed along, so the F1 readers do not parse
            // it again.
            readF1(packet, recognised.f1Header);
            break;
        case PacketKind::hxlmu1:
            readHxlmu1(packet);
            break;
        case PacketKind::forzaMotorsport:
        case PacketKind::forzaHorizon:
            readForza(packet);
            break;
        // An unrecognised packet is skipped without ending the pass, and the packets after it are
        // still decoded.
        case PacketKind::none:
            break;
        }
    }

    // Can only be called on an expiring decoder, because it moves the builder out. No packet may
    // be read afterwards.
    std::shared_ptr<const LapSeries> finish() && { return std::move(out_).finish(); }

private:
    void put(Channel channel, double value) { out_.set(channel, value); }
    void putWheels(const WheelChannels& channels, const std::array<double, 4>& values) {
        for (std::size_t w = 0; w < 4; ++w) {
            out_.set(channels[w], values[w]);
        }
    }

    // Starts a row at `time`, with the game's distance `measured` (NaN for
    // none) and the speed (m/s) an estimate of the distance runs on.
    void addRow(SampleSource source, double time, double measured, double speed) {
        // The distance is worked out before the builder adds the row, so out_.lastDistance()
        // inside axisDistance() still refers to the row before this one.
        out_.addRow(source, time, axisDistance(time, measured, speed));
    }

    // Chooses the distance a row is placed at. A finite reading above zero is used as it is; zero,
    // negative and NaN readings fall through to an estimate that adds speed times elapsed time to
    // the last row's distance.
    double axisDistance(double time, double measured, double speed) {
        if (std::isfinite(measured) && measured > 0.0) {
            return measured;
        }
        const double last = out_.lastDistance();
        double distance = last;
        // Without an earlier time there is no interval to integrate over, so the first estimated
        // row repeats the last distance. A time that is not finite holds the distance in the same
        // way.
        if (std::isfinite(time) && lastEstimateTime_) {
            const double dt = time - *lastEstimateTime_;
            // A clock that ran backwards is treated as a restart: the estimate returns to 0
            // instead of subtracting distance.
            if (dt < 0.0) {
                distance = 0.0;
            } else if (std::isfinite(speed)) {
                // With the last row at 100 m, a speed of 50 m/s and 0.02 s elapsed, the new row
                // lies at 101 m. The absolute value keeps a negative speed from moving the axis
                // back, and a speed that is not finite leaves the distance where it was.
                distance = last + std::abs(speed) * dt;
            }
        }
        // A bad time does not replace the stored one, so the next estimate with a valid time
        // covers the whole gap.
        if (std::isfinite(time)) {
            lastEstimateTime_ = time;
        }
        return distance;
    }

    // Gives one row for each datagram the view accepts. The view alone deals with the layout
    // differences, so both Forza kinds share this code and differ only in the sample source.
    void readForza(Packet packet) {
        const auto view = telemetry::forza::ForzaDatagramView::of(packet);
        if (!view) {
            return;
        }
        const auto& v = *view;
        const double speed = v.speed();
        const double distance = v.distanceTraveled();
        addRow(v.isHorizon() ? SampleSource::forzaHorizon : SampleSource::forzaMotorsport, v.currentLap(),
               distance, speed);
        // The pedals arrive as whole numbers and are scaled so that 255 becomes 1.0; steering and
        // the driving line are scaled so that 127 becomes 1.0.
        put(Channel::throttle, v.accel() / 255.0);
        put(Channel::brake, v.brake() / 255.0);
        put(Channel::clutch, v.clutch() / 255.0);
        put(Channel::handbrake, v.handBrake() / 255.0);
        put(Channel::steering, v.steer() / 127.0);
        put(Channel::speed, speed);
        put(Channel::gear, gearFromRawCode(v.gear()));
        put(Channel::rawGear, v.gear());
        put(Channel::engineRpm, v.currentEngineRpm());
        put(Channel::engineMaxRpm, v.engineMaxRpm());
        put(Channel::power, v.power());
        put(Channel::torque, v.torque());
        put(Channel::boost, v.boostPsi() * kPascalPerPsi);
        put(Channel::fuelLevel, v.fuel());
        // Stores the game's own reading even when it is zero or negative. The row's axis may then
        // stand on an estimate, so the two can differ.
        put(Channel::distance, distance);
        put(Channel::racePosition, v.racePosition());
        put(Channel::lastLapTime, v.lastLap());
        put(Channel::bestLapTime, v.bestLap());
        // The game's x axis is lateral, z longitudinal and y vertical, which is why the vertical
        // channel takes the y component.
        put(Channel::accelerationLateral, v.accelerationX());
        put(Channel::accelerationLongitudinal, v.accelerationZ());
        put(Channel::accelerationVertical, v.accelerationY());
        put(Channel::positionX, v.positionX());
        put(Channel::positionY, v.positionY());
        put(Channel::positionZ, v.positionZ());
        put(Channel::drivingLine, v.drivingLine() / 127.0);
        put(Channel::velocityX, v.velocityX());
        put(Channel::velocityZ, v.velocityZ());
        put(Channel::yaw, v.yaw());
        put(Channel::pitch, v.pitch());
        put(Channel::roll, v.roll());
        for (std::size_t w = 0; w < 4; ++w) {
            put(kWheelSpeed[w], v.wheelRotationSpeed(w));
            put(kTyreTemp[w], fahrenheitToCelsius(v.tireTempF(w)));
            put(kTyreWear[w], v.tireWear(w));
            put(kSuspensionTravel[w], v.suspensionTravelMeters(w));
            put(kSuspensionNormalized[w], v.suspensionTravelNormalized(w));
            put(kCombinedSlip[w], v.tireCombinedSlip(w));
            put(kSlipRatio[w], v.tireSlipRatio(w));
        }
        put(Channel::lapTime, v.currentLap());
        put(Channel::sessionTime, v.currentRaceTime());
        put(Channel::timestamp, v.timestampMs() / 1000.0);
    }

    // The lap's F1 time at a packet of session time `sessionTime`.
    double f1Time(double sessionTime) const {
        // Once a lap-data packet has been read, its lap time wins over the session clock. It is
        // not advanced between lap-data packets, so neighbouring rows and records can carry the
        // same time.
        if (f1LapDataTime_) {
            return *f1LapDataTime_;
        }
        // Until then the time runs from the first car-telemetry or motion packet: a start at 120.0
        // s and a packet at 123.5 s give 3.5 s. An earlier session time is clamped to 0, and with
        // no start known the time is 0 too.
        return f1LapStart_ ? std::max(0.0, sessionTime - *f1LapStart_) : 0.0;
    }

    // Ties a side record to the rows by the builder's row count at that moment, without adding a
    // row. If no lap distance has arrived yet, the distance of the last row stands in for it.
    SeriesStamp f1Stamp(double sessionTime) const {
        return {.row = out_.rows(),
                .time = f1Time(sessionTime),
                .distance = f1LapDistance_.value_or(out_.lastDistance())};
    }

    void readF1(Packet packet, const F1PacketHeader& header) {
        // Set for every packet recognised as F1, even when its reader then gives nothing or its
        // packet id is not handled below.
        out_.flags().f1 = true;
        namespace id = telemetry::f1_packet_id;
        switch (header.packetId) {
        case id::carTelemetry:
            readF1CarTelemetrySample(packet, header);
            break;
        case id::motion:
            if (const auto m = telemetry::readF1Motion(packet, header)) {
                // Must come before f1Stamp(), which measures from this start. Motion and
                // car-telemetry packets both set it because either may come first, and whichever
                // does fixes it for the lap.
                if (!f1LapStart_) {
                    f1LapStart_ = header.sessionTime;
                }
                out_.addF1Motion({.at = f1Stamp(header.sessionTime),
                                  .positionX = m->worldPositionX,
                                  .positionY = m->worldPositionY,
                                  .positionZ = m->worldPositionZ,
                                  .accelerationLateral = m->gForceLateral * kStandardGravity,
                                  .accelerationLongitudinal = m->gForceLongitudinal * kStandardGravity,
                                  .accelerationVertical = m->gForceVertical * kStandardGravity,
                                  .validPosition = m->hasValidPosition()});
            }
            break;
        case id::lapData:
            if (const auto lap = telemetry::readF1LapData(packet, header)) {
                // The time and distance are stored before the stamp is made, so the record is
                // stamped with its own values and not with those of the previous lap-data packet.
                f1LapDataTime_ = lap->currentLapTime;
                // A negative or non-finite distance leaves the last good one in place for later
                // rows and stamps, while the record below still keeps the value as sent.
                if (std::isfinite(lap->lapDistance) && lap->lapDistance >= 0.0) {
                    f1LapDistance_ = lap->lapDistance;
                }
                F1LapDataRecord record{.at = f1Stamp(header.sessionTime),
                                       .currentLapTime = lap->currentLapTime,
                                       .lapDistance = lap->lapDistance,
                                       .carPosition = lap->carPosition,
                                       .pitStatus = lap->pitStatus,
                                       .totalWarnings = lap->totalWarnings,
                                       .cornerCuttingWarnings = lap->cornerCuttingWarnings};
                // Pit timing comes from a second reader over the same packet. When that gives
                // nothing, the record is still added with its pit times left at their defaults.
                if (const auto pit = telemetry::readF1PitLaneTiming(packet, header)) {
                    record.pitLaneTime = pit->pitLaneTime;
                    record.pitStopTime = pit->pitStopTime;
                }
                out_.addF1LapData(record);
            }
            break;
        case id::session:
            if (const auto conditions = telemetry::readF1SessionConditions(packet, header)) {
                F1SessionRecord record{.at = f1Stamp(header.sessionTime),
                                       .weather = conditions->weather,
                                       .trackTemperature = static_cast<double>(conditions->trackTemperature)};
                // Air temperature is optional in what the reader returns, so the field is set only
                // when a value is there; track temperature is always set.
                if (conditions->airTemperature) {
                    record.airTemperature = static_cast<double>(*conditions->airTemperature);
                }
                out_.addF1Session(record);
            }
            break;
        case id::carStatus:
            if (const auto status = telemetry::readF1CarStatus(packet, header)) {
                F1CarStatusRecord record{.at = f1Stamp(header.sessionTime),
                                         .actualTyreCompound = status->actualTyreCompound,
                                         .visualTyreCompound = status->visualTyreCompound,
                                         .tyresAgeLaps = status->tyresAgeLaps,
                                         .enginePowerIce = status->enginePowerIce,
                                         .enginePowerMguk = status->enginePowerMguk,
                                         .ersStoreEnergy = status->ersStoreEnergy,
                                         .ersDeployMode = status->ersDeployMode,
                                         .ersHarvestedThisLapMguk = status->ersHarvestedThisLapMguk,
                                         .ersHarvestedThisLapMguh = status->ersHarvestedThisLapMguh,
                                         .ersDeployedThisLap = status->ersDeployedThisLap};
                // Fuel is read separately from the rest of the status, so a packet without
                // readable fuel data still gives a record.
                if (const auto fuel = telemetry::readF1FuelStatus(packet, header)) {
                    record.fuelInTank = fuel->fuelInTank;
                    record.fuelCapacity = fuel->fuelCapacity;
                }
                out_.addF1CarStatus(record);
            }
            break;
        case id::carDamage:
            if (const auto damage = telemetry::readF1CarDamage(packet, header)) {
                F1CarDamageRecord record{.at = f1Stamp(header.sessionTime)};
                const auto wear = fromF1WireOrder(damage->tyresWearRlRrFlFr);
                for (std::size_t w = 0; w < 4; ++w) {
                    // Wear arrives in percent and is stored as a fraction, 25 becoming 0.25, like
                    // the wear channels of the LMU and PMR1 rows.
                    record.tyreWear[w] = wear[w] / 100.0;
                }
                out_.addF1CarDamage(record);
            }
            break;
        default:
            break;
        }
    }

    // Starts the F1 rows. Time and distance come from state left by earlier lap-data packets, so a
    // row carries the latest lap distance known and not one measured at the same instant.
    void readF1CarTelemetrySample(Packet packet, const F1PacketHeader& header) {
        const auto t = telemetry::readF1CarTelemetry(packet, header);
        if (!t) {
            return;
        }
        if (!f1LapStart_) {
            f1LapStart_ = header.sessionTime;
        }
        const double speed = t->speed / kKmhPerMetrePerSecond;
        // NaN until the first usable lap distance arrives, which makes addRow() estimate the
        // position from speed. The distance channel receives the same NaN, so it never shows an
        // estimate.
        const double distance = f1LapDistance_.value_or(kNaN);
        addRow(SampleSource::f1, f1Time(header.sessionTime), distance, speed);
        put(Channel::throttle, t->throttle);
        put(Channel::brake, t->brake);
        put(Channel::steering, t->steer);
        put(Channel::speed, speed);
        put(Channel::gear, static_cast<double>(t->gear));
        put(Channel::rawGear, static_cast<double>(t->gear));
        put(Channel::engineRpm, t->engineRpm);
        put(Channel::drs, static_cast<double>(t->drs));
        put(Channel::engineTemperature, static_cast<double>(t->engineTemperature));
        put(Channel::distance, distance);
        const auto surface = fromF1WireOrder(t->tyresSurfaceTemperatureRlRrFlFr);
        const auto inner = fromF1WireOrder(t->tyresInnerTemperatureRlRrFlFr);
        const auto brakes = fromF1WireOrder(t->brakesTemperatureRlRrFlFr);
        const auto pressures = fromF1WireOrder(t->tyresPressureRlRrFlFr);
        // Derives one temperature per tyre from the surface and inner readings. When no result
        // comes back, the general tyre temperature is not set for this row, though the surface and
        // inner channels still are.
        const auto resolved = resolveF1TyreTemps(surface, inner);
        for (std::size_t w = 0; w < 4; ++w) {
            put(kTyreSurfaceTemp[w], static_cast<double>(surface[w]));
            put(kTyreInnerTemp[w], static_cast<double>(inner[w]));
            put(kBrakeTemp[w], static_cast<double>(brakes[w]));
            put(kTyrePressure[w], pressures[w] * kPascalPerPsi);
            if (resolved) {
                put(kTyreTemp[w], static_cast<double>((*resolved)[w]));
            }
        }
        // Only a lap time the game sent goes into this channel. The row's own time may come from
        // the session clock instead, so before the first lap-data packet the two differ.
        put(Channel::lapTime, f1LapDataTime_.value_or(kNaN));
        put(Channel::sessionTime, header.sessionTime);
    }

    void readHxlmu1(Packet packet) {
        const telemetry::Hxlmu1ExtendedView v(packet);
        out_.flags().hxlmu1 = true;
        // Two independent properties decide which fields are read below: whether the packet has
        // the extended part, and whether its version is the live one.
        const bool extended = v.hasExtended();
        const bool live = v.version() == telemetry::lmu::hx::liveVersion;
        const double lapTime = v.currentLapTime();
        const double speed = v.speedMph() / telemetry::lmu::kMphPerMetrePerSecond;
        const double lapDistance = v.lapDistMeters();
        // A negative lap time places the row at 0, but the lap time channel further down keeps the
        // raw value. An unusable distance becomes NaN here so that the axis is estimated; a
        // distance of exactly 0 is passed on, and axisDistance() estimates for it as well.
        addRow(SampleSource::hxlmu1, lapTime < 0.0 ? 0.0 : lapTime,
               std::isfinite(lapDistance) && lapDistance >= 0.0 ? lapDistance : kNaN, speed);
        put(Channel::throttle, v.telemUnfilteredThrottle01());
        put(Channel::brake, v.telemUnfilteredBrake01());
        put(Channel::clutch, v.telemUnfilteredClutch01());
        put(Channel::steering, v.telemUnfilteredSteering11());
        put(Channel::speed, speed);
        put(Channel::gear, static_cast<double>(v.telemGear()));
        put(Channel::rawGear, static_cast<double>(v.telemGear()));
        put(Channel::engineRpm, v.telemEngineRPM());
        put(Channel::engineMaxRpm, v.telemEngineMaxRPM());
        put(Channel::fuelVolume, v.telemFuelL());
        put(Channel::boost, v.telemTurboBoostPressurePa());
        put(Channel::distance, lapDistance);
        put(Channel::racePosition, static_cast<double>(v.scoringVehPlace()));
        put(Channel::inPits, v.scoringVehInPits() ? 1.0 : 0.0);
        if (live) {
            put(Channel::lastLapTime, v.lastLapTime());
            put(Channel::sessionTime, v.currentEt());
        }
        // A missing coordinate is stored as NaN and not as 0, which would look like a real
        // position at the origin.
        put(Channel::positionX, v.posX().value_or(kNaN));
        put(Channel::positionY, v.posY().value_or(kNaN));
        put(Channel::positionZ, v.posZ().value_or(kNaN));
        // Suspension is left out only for live packets without the extended part; every other
        // combination sets it.
        const bool wheelRecords = extended || !live;
        for (int w = 0; w < 4; ++w) {
            const auto i = static_cast<std::size_t>(w);
            put(kTyreTemp[i], v.wheelTempC(w));
            put(kTyreWear[i], v.wheelWearPct(w) / 100.0);
            if (wheelRecords) {
                put(kSuspensionTravel[i], v.wheelSuspensionDeflectionM(w));
            }
        }
        put(Channel::lapTime, lapTime);
        // Extended packets supply compound names and indices. Packets that are neither extended
        // nor live supply indices alone, read through the V4 accessors and passed with empty
        // names. Live packets without the extended part count no compound.
        if (extended) {
            out_.countLmuCompounds(v.telemFrontTireCompoundName(), v.telemRearTireCompoundName(),
                                   v.telemFrontTireCompoundIndex(), v.telemRearTireCompoundIndex());
        } else if (!live) {
            out_.countLmuCompounds({}, {}, v.telemFrontTireCompoundIndexV4(),
                                   v.telemRearTireCompoundIndexV4());
        }
    }

    void readPmr1(Packet packet) {
        out_.flags().pmr = true;
        const auto r = telemetry::PmrSerializedTelemetry::tryParse(packet);
        if (!r) {
            return;
        }
        // Builds a fallback distance from the positions on the ground plane, leaving height out: a
        // move from (0, 0) to (3, 4) adds 5 m. It runs for every parsed record, even those with a
        // distance of their own, so the length is ready when a record lacks one.
        if (pmrLastPosition_) {
            const double step =
                std::hypot(r->positionX - pmrLastPosition_->first, r->positionZ - pmrLastPosition_->second);
            // One NaN step would turn the running sum into NaN for the rest of the lap, so such
            // steps are dropped.
            if (std::isfinite(step)) {
                pmrPathLength_ += step;
            }
        }
        pmrLastPosition_ = {r->positionX, r->positionZ};
        const double speed = r->speedMph / telemetry::pmr1::kMphPerMetrePerSecond;
        const double distance = r->distanceKm * 1000.0;
        addRow(SampleSource::pmr1, r->currentLapTime,
               std::isfinite(distance) && distance > 0.0 ? distance : pmrPathLength_, speed);
        put(Channel::throttle, r->throttle / 100.0);
        put(Channel::brake, r->brake / 100.0);
        put(Channel::steering, r->steering);
        put(Channel::speed, speed);
        // The record's gear goes into both channels unconverted, unlike the raw gear of the
        // datagram frames, which passes through gearFromRawCode().
        put(Channel::gear, static_cast<double>(r->gear));
        put(Channel::rawGear, static_cast<double>(r->gear));
        put(Channel::engineRpm, r->engineRpm);
        put(Channel::fuelLevel, r->fuelPercent / 100.0);
        put(Channel::distance, distance);
        put(Channel::racePosition, static_cast<double>(r->racePosition));
        put(Channel::positionX, r->positionX);
        put(Channel::positionY, r->positionY);
        put(Channel::positionZ, r->positionZ);
        const std::array<std::optional<double>, 4> temps{r->tyreTempFL, r->tyreTempFR, r->tyreTempRL,
                                                         r->tyreTempRR};
        const std::array<std::optional<double>, 4> wear{r->tyreWearFL, r->tyreWearFR, r->tyreWearRL,
                                                        r->tyreWearRR};
        for (std::size_t w = 0; w < 4; ++w) {
            put(kTyreTemp[w], temps[w].value_or(kNaN));
            put(kTyreWear[w], wear[w] ? *wear[w] / 100.0 : kNaN);
        }
        // Converts an optional g value to m/s² and turns a missing one into NaN.
        const auto metresPerSecondSquared = [](const std::optional<double>& g) {
            return g ? *g * telemetry::pmr1::kGravity : kNaN;
        };
        put(Channel::accelerationLateral, metresPerSecondSquared(r->gForceX));
        put(Channel::accelerationLongitudinal, metresPerSecondSquared(r->gForceZ));
        put(Channel::accelerationVertical, metresPerSecondSquared(r->gForceY));
        put(Channel::power, r->power ? *r->power * 1000.0 : kNaN); // kW
        put(Channel::torque, r->torque.value_or(kNaN));
        put(Channel::lapTime, r->currentLapTime);
    }

    // Feeds the lap's datagrams to one adapter that gathers their state. Only vehicle-telemetry
    // datagrams can start a row; the others matter for what they leave in the adapter.
    void readPmrDatagram(Packet packet) {
        if (!pmr_) {
            // The clock handed to the adapter is fixed at 0, so its frames cannot vary with the
            // time of day at which a stored lap is decoded.
            pmr_.emplace(telemetry::PmrAdapterOptions{.log = {}, .nowMs = [] { return std::int64_t{0}; }});
        }
        if (!pmr_->supports(packet)) {
            return;
        }
        // The adapter takes every datagram twice, as the live engine gives it
        // them; the second frame of a vehicle-telemetry datagram is the sample.
        // A datagram the adapter could not decode leaves its state as it was:
        // it gives no sample.
        const auto counts = pmr_->state().decodeCounts();
        // Has to run before the packet type is checked. Returning early for other types would keep
        // their data from the adapter, and later vehicle frames would lack it.
        auto frame = pmr_->buildFrame(packet);
        if (packet[0] != telemetry::pmr_packet::vehicleTelemetry) {
            return;
        }
        out_.flags().pmr = true;
        if (pmr_->state().decodeCounts() != counts) {
            return;
        }
        frame = pmr_->buildFrame(packet);
        const double speed = frame.speed / telemetry::pmr1::kMphPerMetrePerSecond;
        const double distance = frame.lapDistance ? *frame.lapDistance * 1000.0 : kNaN;
        // The row's time is the race time, while the lap time channel takes the frame's current
        // lap. A frame without a lap distance passes NaN, and the axis is estimated from speed.
        addRow(SampleSource::pmrDatagram, frame.currentRaceTime, distance, speed);
        put(Channel::throttle, frame.accel / 100.0);
        put(Channel::brake, frame.brake / 100.0);
        put(Channel::speed, speed);
        put(Channel::gear, gearFromRawCode(frame.rawGear));
        put(Channel::rawGear, static_cast<double>(frame.rawGear));
        put(Channel::engineRpm, frame.rpm);
        put(Channel::fuelLevel, frame.fuel);
        put(Channel::distance, distance);
        put(Channel::racePosition, static_cast<double>(frame.racePosition));
        put(Channel::inPits, frame.inPits ? 1.0 : 0.0);
        put(Channel::lastLapTime, frame.lastLap);
        putWheels(kTyreTemp, {frame.tireTempFrontLeft, frame.tireTempFrontRight, frame.tireTempRearLeft,
                              frame.tireTempRearRight});
        put(Channel::lapTime, frame.currentLap);
        put(Channel::sessionTime, frame.currentRaceTime);
    }

    LapSeries::Builder out_;
    // The distance axis: the time of the last row whose distance was estimated.
    std::optional<double> lastEstimateTime_;
    // The F1 clock: the session time of the first car-telemetry or motion
    // packet, the latest lap-data packet's lap time and distance.
    std::optional<double> f1LapStart_;
    // Both stay empty until lap data arrives, which lets the readers tell "not known yet" from a
    // real value of 0.
    std::optional<double> f1LapDataTime_;
    std::optional<double> f1LapDistance_;
    // The path the PMR1 records' positions have run (x, z), m.
    std::optional<std::pair<double, double>> pmrLastPosition_;
    double pmrPathLength_ = 0.0;
    // Made at the lap's first raw Project Motor Racing datagram.
    std::optional<telemetry::PmrTelemetryAdapter> pmr_;
};

} // namespace

// Runs every packet through one decoder in list order. A null result means only that a stop was
// seen here; unreadable packets do not end the pass.
std::shared_ptr<const LapSeries> decodeStoredLap(model::GameId game, const model::PacketList& packets,
                                                 const DecodeOptions& options) {
    StoredLapDecoder decoder(game, options.channels, packets.size());
    std::size_t index = 0;
    for (const auto packet : packets) {
        // The first check falls on index 0, so a stop requested beforehand ends the pass before
        // anything is decoded. A lap of 600 packets is checked at 0, 256 and 512.
        if (index % kStopCheckInterval == 0 && options.stop.stop_requested()) {
            return nullptr;
        }
        decoder.read(index, packet);
        ++index;
    }
    // Catches a stop that came after the last check in the loop, so a cancelled caller gets no
    // finished series.
    if (options.stop.stop_requested()) {
        return nullptr;
    }
    return std::move(decoder).finish();
}

} // namespace halvex::series
