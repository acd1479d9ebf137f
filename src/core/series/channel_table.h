#pragma once

// Every channel of a decoded lap (lap_series.h), described once. The
// Channel enumeration, the run-time rows (channelSpecs) and the lap series'
// columns are all made from HALVEX_CHANNELS; a new channel is one row here
// and its reading in the decoder.
//
// A row is X(id, "name", unit, family, "label"):
//   id      the Channel value
//   name    the stored name: how saved documents (custom dashboards' metric
//           values) refer to the channel; changes only with a migration
//   unit    the unit the column holds, the same for every game: SI (speed
//           m/s, distance m, temperature °C, power W, torque N·m,
//           acceleration m/s², pressure Pa), pedals, wear and shares as
//           fractions, engine speed in rpm, fuel volume in litres, angles
//           in radians
//   family  how a screen shows the value in the user's units (see
//           DisplayFamily); clock channels are the columns of doubles
//   label   the translation key of the channel's name
//
// Wheels are FL, FR, RL, RR for every game. Where a game does not send a
// channel, or a packet of the row's kind does not carry it, the column holds
// NaN.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

// clang-format off
#define HALVEX_CHANNELS(X) \
    /* Inputs, as the game sends them: pedals 0..1, steering -1..1 with the game's sign. */ \
    X(throttle, "throttle", fraction, percent, "metricThrottle") \
    X(brake, "brake", fraction, percent, "metricBrake") \
    X(clutch, "clutch", fraction, percent, "metricClutch") \
    X(handbrake, "handbrake", fraction, percent, "metricHandbrake") \
    X(steering, "steering", fraction, steering, "metricSteering") \
    /* Car: the gear is -1 reverse, 0 neutral, then the gear, for every game. */ \
    X(speed, "speed", metrePerSecond, speed, "metricSpeed") \
    X(gear, "gear", none, gear, "metricGear") \
    /* The gear as the game codes it: Forza 0 reverse and 11 neutral, the other games as gear. */ \
    X(rawGear, "rawGear", none, plain, "channelRawGear") \
    X(engineRpm, "engineRpm", revolutionsPerMinute, plain, "metricRpm") \
    X(engineMaxRpm, "engineMaxRpm", revolutionsPerMinute, plain, "metricTypeRpm") \
    X(power, "power", watt, power, "metricPower") \
    X(torque, "torque", newtonMetre, torque, "metricTorque") \
    /* Boost as the game measures it: Forza's gauge (sent in psi), Le Mans Ultimate's turbo pressure. */ \
    X(boost, "boost", pascal, pressure, "metricBoost") \
    X(drs, "drs", none, plain, "metricTypeDrs") \
    X(engineTemperature, "engineTemperature", celsius, temperature, "metricTypeEngineTemperature") \
    /* Fuel: the tank's share (Forza, Project Motor Racing), the volume (Le Mans Ultimate). */ \
    X(fuelLevel, "fuelLevel", fraction, percent, "metricFuelPercent") \
    X(fuelVolume, "fuelVolume", litre, volume, "metricFuelLevel") \
    /* Race data. The distance is the game's own: into the lap (F1 from the latest lap-data \
       packet, Le Mans Ultimate, Project Motor Racing), travelled in the race (Forza). */ \
    X(distance, "distance", metre, distance, "metricDistance") \
    X(racePosition, "racePosition", none, plain, "metricPosition") \
    X(inPits, "inPits", none, plain, "lapInsightsPitstop") \
    X(lastLapTime, "lastLapTime", second, time, "metricLastLap") \
    X(bestLapTime, "bestLapTime", second, time, "metricBestLap") \
    /* Accelerations of the car: lateral, longitudinal, vertical. */ \
    X(accelerationLateral, "accelerationLateral", metrePerSecondSquared, acceleration, "metricAccelerationX") \
    X(accelerationLongitudinal, "accelerationLongitudinal", metrePerSecondSquared, acceleration, "metricAccelerationZ") \
    X(accelerationVertical, "accelerationVertical", metrePerSecondSquared, acceleration, "metricAccelerationY") \
    /* World position and Forza's normalised driving line (-1..1). */ \
    X(positionX, "positionX", metre, coordinate, "channelPositionX") \
    X(positionY, "positionY", metre, coordinate, "channelPositionY") \
    X(positionZ, "positionZ", metre, coordinate, "channelPositionZ") \
    X(drivingLine, "drivingLine", fraction, plain, "channelDrivingLine") \
    /* Forza: the car's velocity in its own frame (x right, z forward), its yaw, pitch and roll \
       and each wheel's rotation speed. */ \
    X(velocityX, "velocityX", metrePerSecond, speed, "channelVelocityX") \
    X(velocityZ, "velocityZ", metrePerSecond, speed, "channelVelocityZ") \
    X(yaw, "yaw", radian, plain, "metricYaw") \
    X(pitch, "pitch", radian, plain, "metricPitch") \
    X(roll, "roll", radian, plain, "metricRoll") \
    X(wheelSpeedFL, "wheelSpeedFL", radianPerSecond, plain, "channelWheelSpeedFL") \
    X(wheelSpeedFR, "wheelSpeedFR", radianPerSecond, plain, "channelWheelSpeedFR") \
    X(wheelSpeedRL, "wheelSpeedRL", radianPerSecond, plain, "channelWheelSpeedRL") \
    X(wheelSpeedRR, "wheelSpeedRR", radianPerSecond, plain, "channelWheelSpeedRR") \
    /* Tyre temperature: F1 the inner temperatures unless they hold the placeholder, else the surface. */ \
    X(tyreTempFL, "tyreTempFL", celsius, temperature, "metricTireTempFL") \
    X(tyreTempFR, "tyreTempFR", celsius, temperature, "metricTireTempFR") \
    X(tyreTempRL, "tyreTempRL", celsius, temperature, "metricTireTempRL") \
    X(tyreTempRR, "tyreTempRR", celsius, temperature, "metricTireTempRR") \
    /* F1 only: the two tyre temperatures the game sends, brakes and pressures. */ \
    X(tyreSurfaceTempFL, "tyreSurfaceTempFL", celsius, temperature, "metricTypeTireTemperature") \
    X(tyreSurfaceTempFR, "tyreSurfaceTempFR", celsius, temperature, "metricTypeTireTemperature") \
    X(tyreSurfaceTempRL, "tyreSurfaceTempRL", celsius, temperature, "metricTypeTireTemperature") \
    X(tyreSurfaceTempRR, "tyreSurfaceTempRR", celsius, temperature, "metricTypeTireTemperature") \
    X(tyreInnerTempFL, "tyreInnerTempFL", celsius, temperature, "metricTypeTireTemperature") \
    X(tyreInnerTempFR, "tyreInnerTempFR", celsius, temperature, "metricTypeTireTemperature") \
    X(tyreInnerTempRL, "tyreInnerTempRL", celsius, temperature, "metricTypeTireTemperature") \
    X(tyreInnerTempRR, "tyreInnerTempRR", celsius, temperature, "metricTypeTireTemperature") \
    X(brakeTempFL, "brakeTempFL", celsius, temperature, "metricTypeBrakeTemperature") \
    X(brakeTempFR, "brakeTempFR", celsius, temperature, "metricTypeBrakeTemperature") \
    X(brakeTempRL, "brakeTempRL", celsius, temperature, "metricTypeBrakeTemperature") \
    X(brakeTempRR, "brakeTempRR", celsius, temperature, "metricTypeBrakeTemperature") \
    X(tyrePressureFL, "tyrePressureFL", pascal, pressure, "metricTypeTirePressure") \
    X(tyrePressureFR, "tyrePressureFR", pascal, pressure, "metricTypeTirePressure") \
    X(tyrePressureRL, "tyrePressureRL", pascal, pressure, "metricTypeTirePressure") \
    X(tyrePressureRR, "tyrePressureRR", pascal, pressure, "metricTypeTirePressure") \
    /* Tyre wear, 0 new .. 1 worn (F1's comes with its damage packets, beside the rows). */ \
    X(tyreWearFL, "tyreWearFL", fraction, percent, "metricTireWearFL") \
    X(tyreWearFR, "tyreWearFR", fraction, percent, "metricTireWearFR") \
    X(tyreWearRL, "tyreWearRL", fraction, percent, "metricTireWearRL") \
    X(tyreWearRR, "tyreWearRR", fraction, percent, "metricTireWearRR") \
    /* Suspension: travel in metres (Forza, Le Mans Ultimate's deflection), Forza's 0..1 share of it. */ \
    X(suspensionTravelFL, "suspensionTravelFL", metre, length, "metricSuspensionTravelFL") \
    X(suspensionTravelFR, "suspensionTravelFR", metre, length, "metricSuspensionTravelFR") \
    X(suspensionTravelRL, "suspensionTravelRL", metre, length, "metricSuspensionTravelRL") \
    X(suspensionTravelRR, "suspensionTravelRR", metre, length, "metricSuspensionTravelRR") \
    X(suspensionNormalizedFL, "suspensionNormalizedFL", fraction, percent, "metricSuspensionTravelFL") \
    X(suspensionNormalizedFR, "suspensionNormalizedFR", fraction, percent, "metricSuspensionTravelFR") \
    X(suspensionNormalizedRL, "suspensionNormalizedRL", fraction, percent, "metricSuspensionTravelRL") \
    X(suspensionNormalizedRR, "suspensionNormalizedRR", fraction, percent, "metricSuspensionTravelRR") \
    /* Slip, Forza only: combined slip and slip ratio as the game sends them. */ \
    X(combinedSlipFL, "combinedSlipFL", none, ratio, "channelCombinedSlipFL") \
    X(combinedSlipFR, "combinedSlipFR", none, ratio, "channelCombinedSlipFR") \
    X(combinedSlipRL, "combinedSlipRL", none, ratio, "channelCombinedSlipRL") \
    X(combinedSlipRR, "combinedSlipRR", none, ratio, "channelCombinedSlipRR") \
    X(slipRatioFL, "slipRatioFL", none, ratio, "metricSlipRatioFL") \
    X(slipRatioFR, "slipRatioFR", none, ratio, "metricSlipRatioFR") \
    X(slipRatioRL, "slipRatioRL", none, ratio, "metricSlipRatioRL") \
    X(slipRatioRR, "slipRatioRR", none, ratio, "metricSlipRatioRR") \
    /* The game's clocks, as sent (doubles): the current lap's time, the session's time \
       (F1 header, Le Mans Ultimate version 3, Forza race time, Project Motor Racing race time), \
       Forza's timestamp. */ \
    X(lapTime, "lapTime", second, clock, "metricCurrentLap") \
    X(sessionTime, "sessionTime", second, clock, "metricRaceTime") \
    X(timestamp, "timestamp", second, clock, "channelTimestamp")
// clang-format on

namespace halvex::series {

#define HALVEX_CHANNEL_ID(id, name, unit, family, label) id,
enum class Channel : std::uint8_t { HALVEX_CHANNELS(HALVEX_CHANNEL_ID) };
#undef HALVEX_CHANNEL_ID

#define HALVEX_CHANNEL_COUNT(id, name, unit, family, label) +1
inline constexpr std::size_t kChannelCount = 0 HALVEX_CHANNELS(HALVEX_CHANNEL_COUNT);
#undef HALVEX_CHANNEL_COUNT

constexpr std::size_t channelIndex(Channel channel) {
    return static_cast<std::size_t>(channel);
}

enum class Unit {
    none,
    fraction,
    metrePerSecond,
    metre,
    second,
    celsius,
    watt,
    newtonMetre,
    metrePerSecondSquared,
    revolutionsPerMinute,
    pascal,
    litre,
    radian,
    radianPerSecond
};

// How a screen shows a channel's value:
//   plain        as it stands
//   percent      the fraction × 100
//   steering     the -1..1 value as the screens' -100..100 (× -100)
//   gear         "R", "N" or the number
//   speed        km/h or mph, by the speed unit
//   distance     km or miles; length: mm or inches
//   temperature  °C or °F, by the temperature unit
//   power        hp; Forza rows by their own divisor (forza_datagram_view.h)
//   torque       N·m
//   acceleration g; Forza rows by their own divisor (forza_datagram_view.h)
//   pressure     psi or bar
//   volume       litres or gallons
//   time, clock  a time of seconds (clock: a column of doubles)
//   coordinate   metres of the world, only compared with each other
//   ratio        as the game sends it, unitless
enum class DisplayFamily {
    plain,
    percent,
    steering,
    gear,
    speed,
    distance,
    length,
    temperature,
    power,
    torque,
    acceleration,
    pressure,
    volume,
    time,
    clock,
    coordinate,
    ratio
};

// One row of HALVEX_CHANNELS as the program sees it at run time.
struct ChannelSpec {
    Channel id;
    std::string_view name;
    Unit unit;
    DisplayFamily family;
    std::string_view labelKey;

    // Clock channels are columns of doubles; the others of floats.
    constexpr bool isClock() const { return family == DisplayFamily::clock; }
};

// Every row, in table order (the order of Channel).
std::span<const ChannelSpec> channelSpecs();
const ChannelSpec& channelSpec(Channel channel);
// The channel of that stored name; none for none.
std::optional<Channel> findChannel(std::string_view name);
// The unit's symbol: "m/s", "°C", ...; "" for none.
std::string_view unitSymbol(Unit unit);

// A set of channels, for a caller that reads only some.
class ChannelSet {
public:
    constexpr ChannelSet() = default;
    ChannelSet(std::initializer_list<Channel> channels) {
        for (const Channel c : channels) {
            bits_.set(channelIndex(c));
        }
    }
    static ChannelSet all() {
        ChannelSet set;
        set.bits_.set();
        return set;
    }

    bool contains(Channel channel) const { return bits_.test(channelIndex(channel)); }
    ChannelSet& add(Channel channel) {
        bits_.set(channelIndex(channel));
        return *this;
    }
    ChannelSet& remove(Channel channel) {
        bits_.reset(channelIndex(channel));
        return *this;
    }
    std::size_t size() const { return bits_.count(); }
    bool empty() const { return bits_.none(); }

    bool operator==(const ChannelSet&) const = default;

private:
    std::bitset<kChannelCount> bits_;
};

} // namespace halvex::series
