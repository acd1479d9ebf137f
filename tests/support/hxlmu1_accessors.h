/*
 * Sweeps one view from end to end: each value goes through a single lambda that adds it to a
 * running volatile sum and raises a counter, and the counter is the result. Most accessors are
 * reached through braced lists of member-function pointers, one list per signature, and the few
 * that fit no list are called by name. The plain getters come first, then those whose result must
 * be unwrapped or measured, then those taking a row, a wheel, or a wheel and an index. The sweep
 * keeps no state between calls and takes no branch on what the view holds, so its length is fixed
 * by the lists and loop bounds alone.
 */
#pragma once

// Calls every accessor of an Hxlmu1ExtendedView, for the tests that read
// truncated and random packets under AddressSanitizer and for the fuzz
// targets. Gives the number of values read, so that nothing is optimised away.

#include "telemetry/lmu/hxlmu1_extended_view.h"

#include <cstddef>
#include <cstdint>

namespace halvex::testing {

// The view is taken by const reference, so an accessor must be a const member to be listed here.
// The checking is left to the caller's tools: a bad read shows up inside the accessor that makes
// it, not in the number returned.
inline std::size_t readEveryAccessor(const telemetry::Hxlmu1ExtendedView& v) {
    // Volatile makes each store an effect the compiler must keep, so the value stored has to be
    // worked out and the accessor's read cannot be dropped. The sum itself is never returned:
    // random packet bytes may turn it into infinity or NaN, and that changes nothing in the count.
    volatile double sink = 0.0;
    std::size_t reads = 0;
    // A generic lambda, so one body serves every result type that converts to double. A result
    // that does not convert must be reduced to a number at the call, as the optionals and the
    // names are further down.
    const auto take = [&](auto value) {
        // Written out in full rather than with +=, since C++20 deprecates compound assignment to a
        // volatile.
        sink = sink + static_cast<double>(value);
        // Counts calls, not useful values: a zero, a default or an empty name adds one like any
        // other.
        ++reads;
    };
    // Validity is read as a value and not used as a guard. A view that reports itself invalid
    // still goes through all the calls below, so every accessor must cope with a packet too short
    // to hold its field.
    take(v.isValid());
    take(v.hasExtended());
    take(v.version());
    // A braced list in a range-for needs one deduced type, so all entries must share the same
    // signature. A new accessor with another return type does not compile here and belongs in a
    // list of its own kind. This list makes 79 reads.
    for (auto read : {&telemetry::Hxlmu1ExtendedView::engineRpm,
                      &telemetry::Hxlmu1ExtendedView::engineMaxRpm,
                      &telemetry::Hxlmu1ExtendedView::throttle,
                      &telemetry::Hxlmu1ExtendedView::brake,
                      &telemetry::Hxlmu1ExtendedView::steering,
                      &telemetry::Hxlmu1ExtendedView::clutch,
                      &telemetry::Hxlmu1ExtendedView::fuel,
                      &telemetry::Hxlmu1ExtendedView::fuelCapacity,
                      &telemetry::Hxlmu1ExtendedView::rearBrakeBias,
                      &telemetry::Hxlmu1ExtendedView::turboBoostPressure,
                      &telemetry::Hxlmu1ExtendedView::batteryChargeFraction,
                      &telemetry::Hxlmu1ExtendedView::accelX,
                      &telemetry::Hxlmu1ExtendedView::accelZ,
                      &telemetry::Hxlmu1ExtendedView::currentLapTime,
                      &telemetry::Hxlmu1ExtendedView::lapDistMeters,
                      &telemetry::Hxlmu1ExtendedView::trackLapDistMeters,
                      &telemetry::Hxlmu1ExtendedView::speedMph,
                      &telemetry::Hxlmu1ExtendedView::currentEt,
                      &telemetry::Hxlmu1ExtendedView::lastLapTime,
                      &telemetry::Hxlmu1ExtendedView::deltaBest,
                      &telemetry::Hxlmu1ExtendedView::telemEngineRPM,
                      &telemetry::Hxlmu1ExtendedView::telemEngineMaxRPM,
                      &telemetry::Hxlmu1ExtendedView::telemUnfilteredThrottle01,
                      &telemetry::Hxlmu1ExtendedView::telemUnfilteredBrake01,
                      &telemetry::Hxlmu1ExtendedView::telemUnfilteredSteering11,
                      &telemetry::Hxlmu1ExtendedView::telemUnfilteredClutch01,
                      &telemetry::Hxlmu1ExtendedView::telemFuelL,
                      &telemetry::Hxlmu1ExtendedView::telemFuelCapacityL,
                      &telemetry::Hxlmu1ExtendedView::telemRearBrakeBias01,
                      &telemetry::Hxlmu1ExtendedView::telemTurboBoostPressurePa,
                      &telemetry::Hxlmu1ExtendedView::telemBatteryChargeFraction01,
                      &telemetry::Hxlmu1ExtendedView::telemLocalAccelX,
                      &telemetry::Hxlmu1ExtendedView::telemLocalAccelZ,
                      &telemetry::Hxlmu1ExtendedView::scoringVehLapDistMeters,
                      &telemetry::Hxlmu1ExtendedView::scoringInfoLapDistMeters,
                      &telemetry::Hxlmu1ExtendedView::telemLocalVelX,
                      &telemetry::Hxlmu1ExtendedView::telemLocalVelY,
                      &telemetry::Hxlmu1ExtendedView::telemLocalVelZ,
                      &telemetry::Hxlmu1ExtendedView::telemLocalAccelY,
                      &telemetry::Hxlmu1ExtendedView::telemLocalRotX,
                      &telemetry::Hxlmu1ExtendedView::telemLocalRotY,
                      &telemetry::Hxlmu1ExtendedView::telemLocalRotZ,
                      &telemetry::Hxlmu1ExtendedView::telemLocalRotAccelX,
                      &telemetry::Hxlmu1ExtendedView::telemLocalRotAccelY,
                      &telemetry::Hxlmu1ExtendedView::telemLocalRotAccelZ,
                      &telemetry::Hxlmu1ExtendedView::telemFilteredThrottle01,
                      &telemetry::Hxlmu1ExtendedView::telemFilteredBrake01,
                      &telemetry::Hxlmu1ExtendedView::telemFilteredSteering11,
                      &telemetry::Hxlmu1ExtendedView::telemFront3rdDeflectionM,
                      &telemetry::Hxlmu1ExtendedView::telemRear3rdDeflectionM,
                      &telemetry::Hxlmu1ExtendedView::telemFrontWingHeightM,
                      &telemetry::Hxlmu1ExtendedView::telemFrontRideHeightM,
                      &telemetry::Hxlmu1ExtendedView::telemRearRideHeightM,
                      &telemetry::Hxlmu1ExtendedView::telemDragN,
                      &telemetry::Hxlmu1ExtendedView::telemFrontDownforceN,
                      &telemetry::Hxlmu1ExtendedView::telemRearDownforceN,
                      &telemetry::Hxlmu1ExtendedView::telemSteeringShaftTorqueNm,
                      &telemetry::Hxlmu1ExtendedView::telemPosX,
                      &telemetry::Hxlmu1ExtendedView::telemPosY,
                      &telemetry::Hxlmu1ExtendedView::telemPosZ,
                      &telemetry::Hxlmu1ExtendedView::scoringInfoDarkCloud01,
                      &telemetry::Hxlmu1ExtendedView::scoringInfoRaining01,
                      &telemetry::Hxlmu1ExtendedView::scoringInfoAmbientTempC,
                      &telemetry::Hxlmu1ExtendedView::scoringInfoTrackTempC,
                      &telemetry::Hxlmu1ExtendedView::scoringInfoWindX,
                      &telemetry::Hxlmu1ExtendedView::scoringInfoWindY,
                      &telemetry::Hxlmu1ExtendedView::scoringInfoWindZ,
                      &telemetry::Hxlmu1ExtendedView::scoringVehPathLateral,
                      &telemetry::Hxlmu1ExtendedView::scoringVehTrackEdge,
                      &telemetry::Hxlmu1ExtendedView::telemEngineTorqueNm,
                      &telemetry::Hxlmu1ExtendedView::telemElapsedTime,
                      &telemetry::Hxlmu1ExtendedView::telemLapStartET,
                      &telemetry::Hxlmu1ExtendedView::scoringVehLastLapTime,
                      &telemetry::Hxlmu1ExtendedView::scoringVehLastSector1,
                      &telemetry::Hxlmu1ExtendedView::scoringVehLastSector2,
                      &telemetry::Hxlmu1ExtendedView::scoringVehBestLapTime,
                      &telemetry::Hxlmu1ExtendedView::bestLapTime,
                      &telemetry::Hxlmu1ExtendedView::scoringVehCurSector1,
                      &telemetry::Hxlmu1ExtendedView::scoringVehCurSector2}) {
        // The inner parentheses are needed, because a call binds tighter than the member-pointer
        // operator.
        take((v.*read)());
    }
    // A second list for accessors of another signature, 22 reads.
    for (auto read : {&telemetry::Hxlmu1ExtendedView::rawGear,
                      &telemetry::Hxlmu1ExtendedView::racePosition,
                      &telemetry::Hxlmu1ExtendedView::carOrdinal,
                      &telemetry::Hxlmu1ExtendedView::trackOrdinal,
                      &telemetry::Hxlmu1ExtendedView::lapNumber0,
                      &telemetry::Hxlmu1ExtendedView::telemGear,
                      &telemetry::Hxlmu1ExtendedView::telemLapNumber,
                      &telemetry::Hxlmu1ExtendedView::scoringVehPlace,
                      &telemetry::Hxlmu1ExtendedView::telemFrontTireCompoundIndex,
                      &telemetry::Hxlmu1ExtendedView::telemRearTireCompoundIndex,
                      &telemetry::Hxlmu1ExtendedView::scoringInfoMaxLaps,
                      &telemetry::Hxlmu1ExtendedView::scoringVehTotalLaps,
                      &telemetry::Hxlmu1ExtendedView::scoringVehNumPenalties,
                      &telemetry::Hxlmu1ExtendedView::telemFrontTireCompoundIndexV4,
                      &telemetry::Hxlmu1ExtendedView::telemRearTireCompoundIndexV4,
                      &telemetry::Hxlmu1ExtendedView::scoringVehTotalLapsV4,
                      &telemetry::Hxlmu1ExtendedView::scoringVehNumPenaltiesV4,
                      &telemetry::Hxlmu1ExtendedView::scoringVehSectorRaw,
                      &telemetry::Hxlmu1ExtendedView::scoringInfoSession,
                      &telemetry::Hxlmu1ExtendedView::scoringInfoGamePhase,
                      &telemetry::Hxlmu1ExtendedView::scoringVersionEnd,
                      &telemetry::Hxlmu1ExtendedView::telemetryVersionEnd}) {
        take((v.*read)());
    }
    for (auto read :
         {&telemetry::Hxlmu1ExtendedView::inPits, &telemetry::Hxlmu1ExtendedView::scoringVehInPits,
          &telemetry::Hxlmu1ExtendedView::scoringVehIsPlayer,
          &telemetry::Hxlmu1ExtendedView::scoringVehIsPlayerV4,
          &telemetry::Hxlmu1ExtendedView::scoringVehInGarageStall}) {
        take((v.*read)());
    }
    for (auto read : {&telemetry::Hxlmu1ExtendedView::posX, &telemetry::Hxlmu1ExtendedView::posY,
                      &telemetry::Hxlmu1ExtendedView::posZ}) {
        // These results may be empty. An absent position adds 0.0 and is still counted, so the
        // total does not depend on whether the packet carries one.
        take((v.*read)().value_or(0.0));
    }
    for (auto read :
         {&telemetry::Hxlmu1ExtendedView::vehicleName, &telemetry::Hxlmu1ExtendedView::telemVehicleName,
          &telemetry::Hxlmu1ExtendedView::telemFrontTireCompoundName,
          &telemetry::Hxlmu1ExtendedView::telemRearTireCompoundName,
          &telemetry::Hxlmu1ExtendedView::scoringVehVehicleName,
          &telemetry::Hxlmu1ExtendedView::scoringVehVehicleClass,
          &telemetry::Hxlmu1ExtendedView::scoringInfoTrackName}) {
        // Text has no conversion to double, so its length stands in for it; an empty name adds 0
        // to the sum and 1 to the count.
        take((v.*read)().size());
    }
    // Rows and wheels one past the ends, too: they give the default.
    for (int row = -1; row <= 3; ++row) {
        // Rows 0 to 2 are the real ones, with -1 and 3 on either side: five passes of three calls,
        // 15 reads.
        take(v.telemOriRowX(row));
        take(v.telemOriRowY(row));
        take(v.telemOriRowZ(row));
    }
    // Wheels 0 to 3 with -1 and 4 on either side, six passes. Each pass makes 23 reads from the
    // list, 1 for the radius and 10 from the inner loop, so 34 a wheel and 204 in all.
    for (int wheel = -1; wheel <= 4; ++wheel) {
        for (auto read : {&telemetry::Hxlmu1ExtendedView::wheelSuspensionDeflectionM,
                          &telemetry::Hxlmu1ExtendedView::wheelRideHeightM,
                          &telemetry::Hxlmu1ExtendedView::wheelSuspForceN,
                          &telemetry::Hxlmu1ExtendedView::wheelBrakeTempC,
                          &telemetry::Hxlmu1ExtendedView::wheelBrakePressure01,
                          &telemetry::Hxlmu1ExtendedView::wheelRotationRadPerSec,
                          &telemetry::Hxlmu1ExtendedView::wheelLateralPatchVel,
                          &telemetry::Hxlmu1ExtendedView::wheelLongitudinalPatchVel,
                          &telemetry::Hxlmu1ExtendedView::wheelLateralGroundVel,
                          &telemetry::Hxlmu1ExtendedView::wheelLongitudinalGroundVel,
                          &telemetry::Hxlmu1ExtendedView::wheelCamberRad,
                          &telemetry::Hxlmu1ExtendedView::wheelLateralForceN,
                          &telemetry::Hxlmu1ExtendedView::wheelLongitudinalForceN,
                          &telemetry::Hxlmu1ExtendedView::wheelTireLoadN,
                          &telemetry::Hxlmu1ExtendedView::wheelGripFraction,
                          &telemetry::Hxlmu1ExtendedView::wheelPressureKpa,
                          &telemetry::Hxlmu1ExtendedView::wheelWear01,
                          &telemetry::Hxlmu1ExtendedView::wheelVerticalTireDeflectionM,
                          &telemetry::Hxlmu1ExtendedView::wheelYLocationM,
                          &telemetry::Hxlmu1ExtendedView::wheelToeRad,
                          &telemetry::Hxlmu1ExtendedView::wheelTireCarcassTempK,
                          &telemetry::Hxlmu1ExtendedView::wheelWearPct,
                          &telemetry::Hxlmu1ExtendedView::wheelTempC}) {
            take((v.*read)(wheel));
        }
        // Called by name, so its return type need not match that of the list above.
        take(v.wheelStaticUndeflectedRadiusCm(wheel));
        // The inner index is crossed with the outside wheels as well, which gives 30 pairs and 60
        // reads. Pairs such as wheel -1 with index -1 need both arguments checked before an offset
        // is formed from them.
        for (int index = -1; index <= 3; ++index) {
            take(v.wheelTempK(wheel, index));
            take(v.wheelTireInnerLayerTempK(wheel, index));
        }
    }
    // For the lists as they stand this is 3 + 79 + 22 + 5 + 3 + 7 + 15 + 204 = 338, whatever the
    // packet. Adding an accessor to a plain list raises it by 1, and adding one to the wheel list
    // raises it by 6.
    return reads;
}

} // namespace halvex::testing
