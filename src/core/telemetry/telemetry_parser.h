#pragma once

// Field readers of the Forza data-out datagram: small stateless functions
// that each read one value out of one datagram, for the Forza adapters and
// the Forza session. Private to this library (its CMakeLists.txt declares
// it): elsewhere a Forza datagram is read through forza/forza_datagram_view.h,
// a stored lap through the lap series (src/core/series).
//
// Every reader takes the layout of the datagram's size (forza/forza_layout.h):
// 324 bytes is Forza Horizon 5, anything else is read at the Forza Motorsport
// offsets. No reader throws or reads past the end: a packet too short for the
// field, or a Horizon datagram for a field only Motorsport sends (tyre wear,
// track ordinal), gives the reader's default, which callers cannot tell from
// a genuine value. Readers do not check which game sent a packet beyond that.

#include <cstdint>
#include <span>
#include <string>

namespace halvex::telemetry {

using Packet = std::span<const std::uint8_t>;

// Sled block (bytes 0-231, the same in both games).
bool getRaceOn(Packet packet); // the s32 at 0 is exactly 1
double getEngineMaxRpm(Packet packet);
double getCurrentRPM(Packet packet);
double getAccelerationX(Packet packet); // m/s²
double getAccelerationZ(Packet packet);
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

// Dash block (offsets by size).
double getSpeed(Packet packet);             // mph (m/s × 2.237)
double getPower(Packet packet);             // hp: W ÷ 748.5406770833333
double getTorque(Packet packet);            // N·m
double getTireTempFrontLeft(Packet packet); // °F as the game sends it
double getTireTempFrontRight(Packet packet);
double getTireTempRearLeft(Packet packet);
double getTireTempRearRight(Packet packet);
double getBoost(Packet packet); // as sent; see normalizeForzaBoost
double getFuel(Packet packet);
double getDistanceTraveled(Packet packet); // km; negative before the start line of a race
double getLastLap(Packet packet);          // s
double getCurrentLap(Packet packet);       // s
double getCurrentRaceTime(Packet packet);  // s; Motorsport at 296, Horizon at 308
std::int64_t getLapNumber(Packet packet);  // counted from 0
std::int64_t getRacePosition(Packet packet);
double getAccel(Packet packet);             // 0..100
double getBrake(Packet packet);             // 0..100
double getClutch(Packet packet);            // 0..100
std::int64_t getRawGear(Packet packet);     // 0 reverse, 11 neutral
std::string getGear(Packet packet);         // "R", "N" or the number; "1" when absent
double getSteering(Packet packet);          // -128..127, not clamped
double getTireWearFrontLeft(Packet packet); // %; Motorsport only, 0 for Horizon
double getTireWearFrontRight(Packet packet);
double getTireWearRearLeft(Packet packet);
double getTireWearRearRight(Packet packet);
std::int64_t getTrackOrdinal(Packet packet); // Motorsport only; -1 for Horizon and when absent

// Boost as sent by the game, in psi above atmospheric pressure: a value above
// 50 is taken as absolute kPa, any other as absolute psi. Non-finite values
// and results of 0.5 or less give 0.
double normalizeForzaBoost(double boost);

} // namespace halvex::telemetry
