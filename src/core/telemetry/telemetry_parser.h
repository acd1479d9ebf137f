#pragma once

// Field readers: small stateless functions that each read one value out of
// one packet. A packet is a live Forza datagram or one stored packet of a
// recorded lap. The Forza adapters and the Forza session decode live
// datagrams with them; the dashboards and analysis screens read stored
// packets with them.
//
// Every reader takes the layout of the packet's size (forza/forza_layout.h):
// 324 bytes is Forza Horizon 5, anything else is read at the Forza Motorsport
// offsets. No reader throws or reads past the end: a packet too short for the
// field, or a Horizon datagram for a field only Motorsport sends (tyre wear,
// track ordinal), gives the reader's default, which callers cannot tell from
// a genuine value. Readers do not check which game sent a packet beyond that;
// callers that hold packets of several games pick the game's own readers.
//
// A valid HXLMU1 packet (Le Mans Ultimate, live or stored; lmu/) is read
// through Hxlmu1ExtendedView alone by the readers marked "LMU:" below, never
// at the Forza offsets; the other readers read such a packet at the Forza
// offsets like any other bytes.
//
// A stored Project Motor Racing record (PMR1, pmr/pmr_serialized_telemetry.h)
// is read through its reader by getCurrentRPM, getPositionX/Y/Z, getSpeed,
// getPower, getTorque, the tyre temperature and wear readers, getFuel,
// getDistanceTraveled (into the lap), getCurrentLap, getLapNumber,
// getRacePosition, getAccel, getBrake, getRawGear, getGear and getSteering,
// in the readers' units (pedals in percent, fuel as a fraction, lap numbers from 0,
// the gear as 0 reverse and 11 neutral, steering ±127, power in hp); a
// value the record's version lacks gives 0. The other readers read it at the
// Forza offsets like any other bytes.

#include "model/enums.h"
#include "telemetry/telemetry_adapter.h"

#include <cstdint>
#include <span>
#include <string>

namespace halvex::telemetry {

using Packet = std::span<const std::uint8_t>;

// Sled block (bytes 0-231, the same in both games).
bool getRaceOn(Packet packet);      // the s32 at 0 is exactly 1
double getTimeStamp(Packet packet); // s
double getEngineMaxRpm(Packet packet);
double getCurrentRPM(Packet packet);
double getAccelerationX(Packet packet); // m/s²
double getAccelerationY(Packet packet);
double getAccelerationZ(Packet packet);
double getVelocityX(Packet packet); // m/s
double getVelocityZ(Packet packet);
// Angular velocities about Y and Z (rad/s), not the pitch and roll angles
// that the datagram also carries; consumers rely on these values.
double getPitch(Packet packet);
double getRoll(Packet packet);
double getYaw(Packet packet);                // rad
double getSuspensionTravelFL(Packet packet); // normalised 0..1
double getSuspensionTravelFR(Packet packet);
double getSuspensionTravelRL(Packet packet);
double getSuspensionTravelRR(Packet packet);
double getTireSlipRatioFL(Packet packet);
double getTireSlipRatioFR(Packet packet);
double getTireSlipRatioRL(Packet packet);
double getTireSlipRatioRR(Packet packet);
double getWheelRotationSpeedFL(Packet packet); // rad/s
double getWheelRotationSpeedFR(Packet packet);
double getWheelRotationSpeedRL(Packet packet);
double getWheelRotationSpeedRR(Packet packet);
double getTireCombinedSlipFL(Packet packet);
double getTireCombinedSlipFR(Packet packet);
double getTireCombinedSlipRL(Packet packet);
double getTireCombinedSlipRR(Packet packet);
std::int64_t getCarOrdinal(Packet packet); // -1 when absent
// Forza Motorsport's "E" .. "X"; Forza Horizon 5's (324 bytes) "D", "C", "B",
// "A", "S1", "S2", "X"; "???" otherwise.
std::string getCarClass(Packet packet);
std::int64_t getCarPerformanceIndex(Packet packet); // 0 when absent
std::string getDrivetrainType(Packet packet);       // "FWD", "RWD", "AWD"; "???" otherwise

// The lap-insight variants: a Forza datagram (331 or 324 bytes) gives the
// sled value; a packet of any other kind gives 0, since no other stored
// format carries these fields.
// LMU: the suspension deflection (m) of a packet with its raw records, else 0.
double getSuspensionTravelFLInsight(Packet packet);
double getSuspensionTravelFRInsight(Packet packet);
double getSuspensionTravelRLInsight(Packet packet);
double getSuspensionTravelRRInsight(Packet packet);
double getTireCombinedSlipFLInsight(Packet packet);
double getTireCombinedSlipFRInsight(Packet packet);
double getTireCombinedSlipRLInsight(Packet packet);
double getTireCombinedSlipRRInsight(Packet packet);

// Dash block (offsets by size).
double getPositionX(Packet packet); // m; LMU: the world position, 0 when the packet has none
double getPositionY(Packet packet);
double getPositionZ(Packet packet);
double getSpeed(Packet packet); // mph (m/s × 2.237); LMU: speedMph
// W ÷ 748.5406770833333; LMU: torque × rpm ÷ 7127, 0 unless both are above 0
double getPower(Packet packet);
double getTorque(Packet packet);            // N·m; LMU: 0 unless above 0
double getTireTempFrontLeft(Packet packet); // °F as the game sends it; LMU: °C
double getTireTempFrontRight(Packet packet);
double getTireTempRearLeft(Packet packet);
double getTireTempRearRight(Packet packet);
double getBoost(Packet packet); // as sent; see normalizeForzaBoost; LMU: turbo boost pressure
double getFuel(Packet packet);
double getDistanceTraveled(Packet packet); // km; negative before the start line of a race; LMU: into the lap
double getBestLap(Packet packet);          // s
double getLastLap(Packet packet);          // s
double getCurrentLap(Packet packet);       // s
// s; Motorsport at 296, Horizon at 308; LMU: the session time; an F1 25 packet
// its session time (or lap time); 0 otherwise.
double getCurrentRaceTime(Packet packet);
std::int64_t getLapNumber(Packet packet); // counted from 0; LMU: 0 for a live packet
std::int64_t getRacePosition(Packet packet);
double getAccel(Packet packet);                       // 0..100; LMU: clamped to 0..100
double getBrake(Packet packet);                       // 0..100
double getClutch(Packet packet);                      // 0..100
std::int64_t getRawGear(Packet packet);               // 0 reverse, 11 neutral; LMU: -1 reverse, 0 neutral
std::string getGear(Packet packet);                   // "R", "N" or the number; "1" when absent
double getSteering(Packet packet);                    // -128..127, not clamped; LMU: clamped to -127..127
std::int64_t getNormalizedDrivingLine(Packet packet); // -128..127
double getTireWearFrontLeft(Packet packet);           // %; Motorsport only, 0 for Horizon
double getTireWearFrontRight(Packet packet);
double getTireWearRearLeft(Packet packet);
double getTireWearRearRight(Packet packet);
// Motorsport only; -1 for Horizon and when absent. LMU (and getCarOrdinal):
// the stored registry ordinal, else the one the reported name resolves to.
std::int64_t getTrackOrdinal(Packet packet);

// Boost as sent by the game, in psi above atmospheric pressure: a value above
// 50 is taken as absolute kPa, any other as absolute psi. Non-finite values
// and results of 0.5 or less give 0.
double normalizeForzaBoost(double boost);

// A speed in mph as text in the user's unit, without decimals.
std::string getSpeedFormat(model::SpeedUnit unit, double mph);

} // namespace halvex::telemetry
