// Every field reader on any bytes, and the series reducers on the input read
// as doubles.

#include "fuzz_support.h"
#include "telemetry/telemetry_parser.h"

#include <cstring>
#include <vector>

// Feeds one fuzz input through two groups of functions. The raw bytes are wrapped as a Packet and
// passed to the field readers, the text getters and the two boost and speed helpers. The same
// bytes are then copied into a series of doubles for the reducers. Results add up in one sum that
// is stored at the end so the calls count as used. Apart from a crash or a sanitizer report, the
// run fails when the full-brake share leaves 0 to 100.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace halvex::telemetry;
    const Packet p(data, size);
    double sink = 0.0;
    // The loop variable is deduced from a braced list, so the functions in it must share one
    // signature. A reader with another return type belongs in a list of its own, like the one
    // below.
    for (auto* read : {getTimeStamp,
                       getEngineMaxRpm,
                       getCurrentRPM,
                       getAccelerationX,
                       getAccelerationY,
                       getAccelerationZ,
                       getVelocityX,
                       getVelocityZ,
                       getPitch,
                       getRoll,
                       getYaw,
                       getSuspensionTravelFL,
                       getSuspensionTravelFR,
                       getSuspensionTravelRL,
                       getSuspensionTravelRR,
                       getTireSlipRatioFL,
                       getTireSlipRatioFR,
                       getTireSlipRatioRL,
                       getTireSlipRatioRR,
                       getWheelRotationSpeedFL,
                       getWheelRotationSpeedFR,
                       getWheelRotationSpeedRL,
                       getWheelRotationSpeedRR,
                       getTireCombinedSlipFL,
                       getTireCombinedSlipFR,
                       getTireCombinedSlipRL,
                       getTireCombinedSlipRR,
                       getSuspensionTravelFLInsight,
                       getSuspensionTravelFRInsight,
                       getSuspensionTravelRLInsight,
                       getSuspensionTravelRRInsight,
                       getTireCombinedSlipFLInsight,
                       getTireCombinedSlipFRInsight,
                       getTireCombinedSlipRLInsight,
                       getTireCombinedSlipRRInsight,
                       getPositionX,
                       getPositionY,
                       getPositionZ,
                       getSpeed,
                       getPower,
                       getTorque,
                       getTireTempFrontLeft,
                       getTireTempFrontRight,
                       getTireTempRearLeft,
                       getTireTempRearRight,
                       getBoost,
                       getFuel,
                       getDistanceTraveled,
                       getBestLap,
                       getLastLap,
                       getCurrentLap,
                       getCurrentRaceTime,
                       getAccel,
                       getBrake,
                       getClutch,
                       getSteering,
                       getTireWearFrontLeft,
                       getTireWearFrontRight,
                       getTireWearRearLeft,
                       getTireWearRearRight}) {
        sink += read(p);
    }
    for (auto* read : {getCarOrdinal, getCarPerformanceIndex, getLapNumber, getRacePosition, getRawGear,
                       getNormalizedDrivingLine, getTrackOrdinal}) {
        sink += static_cast<double>(read(p));
    }
    sink += getRaceOn(p) ? 1.0 : 0.0;
    // Taking the sizes makes the returned text part of the sum.
    sink += static_cast<double>(getGear(p).size() + getCarClass(p).size() + getDrivetrainType(p).size());
    sink += normalizeForzaBoost(getBoost(p));
    sink += static_cast<double>(getSpeedFormat(halvex::model::SpeedUnit::kilometer, getSpeed(p)).size());

    // Whole doubles are kept and the remainder is dropped: 20 bytes give 2 values and leave 4
    // unread. Inputs under 8 bytes give an empty series, which the reducers receive too.
    std::vector<double> series(size / sizeof(double));
    // An empty vector may hand out a null pointer, which memcpy must not be given. Copying also
    // avoids reading doubles from an address that may not be aligned for them.
    if (!series.empty()) {
        std::memcpy(series.data(), data, series.size() * sizeof(double));
    }
    // Arbitrary bit patterns make NaN, infinities and huge values ordinary input here.
    for (auto* reduce : {getTireWear, getFuelConsumption, getFullBrake, getFullThrottle, getMinSpeed,
                         getMaxSpeed, getAverageSpeed, getAverageGrip}) {
        sink += reduce(series);
    }
    // Percentages of a series stay percentages whatever it holds.
    const double share = getFullBrake(series);
    if (share < 0.0 || share > 100.0) {
        halvex::fuzz::fail();
    }
    // A write to a volatile is observable, so the optimiser has to keep the sum that leads to it.
    volatile double keep = sink;
    (void)keep;
    return 0;
}
