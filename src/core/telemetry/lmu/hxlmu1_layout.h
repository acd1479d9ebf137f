#pragma once

// Byte layouts of Le Mans Ultimate telemetry, little-endian throughout.
//
// The game has no UDP telemetry: a game-side plug-in publishes the two
// standard rFactor 2 shared-memory maps, which the reader copies and packs
// into one HXLMU1 packet of the player's car. HXLMU1 has three versions:
//  - 3: the live packet, a 530-byte header followed by the three raw records
//    of the player's car copied byte for byte from the maps (3,550 bytes);
//  - 4 and 5: the compact records stored per lap (744 and 748 bytes; version
//    4 lacks the steering shaft torque at 744).
// The raw records keep the published rFactor 2 layout (packed, 4-byte
// aligned); only the fields the program reads are named here.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace halvex::telemetry::lmu {

// m/s to mph, for every speed the live reader and the stored records give.
inline constexpr double kMphPerMetrePerSecond = 2.2369362920544;

// The two maps the plug-in publishes.
namespace maps {
inline constexpr std::string_view scoringName = "$rFactor2SMMP_Scoring$";
inline constexpr std::string_view telemetryName = "$rFactor2SMMP_Telemetry$";

// Both maps start with two u32 counters that the producer bumps around every
// update: begin before it writes, end after it has written.
inline constexpr std::size_t versionBegin = 0;
inline constexpr std::size_t versionEnd = 4;

inline constexpr std::size_t maxVehicles = 128;

inline constexpr std::size_t scoringInfoOffset = 12;
inline constexpr std::size_t scoringInfoSize = 548;
inline constexpr std::size_t vehicleScoringOffset = 560;
inline constexpr std::size_t vehicleScoringSize = 584;
// 12 + 548 + 128 × 584.
inline constexpr std::size_t scoringMapSize = 75312;

inline constexpr std::size_t telemetryVehicleCount = 12; // s32
inline constexpr std::size_t vehicleTelemetryOffset = 16;
inline constexpr std::size_t vehicleTelemetrySize = 1888;
// 16 + 128 × 1,888.
inline constexpr std::size_t telemetryMapSize = 241680;
} // namespace maps

// Scoring info record (doubles unless said).
namespace info {
inline constexpr std::size_t trackName = 0;     // text 64
inline constexpr std::size_t session = 64;      // s32
inline constexpr std::size_t maxLaps = 84;      // s32
inline constexpr std::size_t lapDist = 88;      // m, the track length
inline constexpr std::size_t numVehicles = 104; // s32
inline constexpr std::size_t gamePhase = 108;   // u8
inline constexpr std::size_t darkCloud = 212;   // 0..1
inline constexpr std::size_t raining = 220;     // 0..1
inline constexpr std::size_t ambientTemp = 228; // °C
inline constexpr std::size_t trackTemp = 236;   // °C
inline constexpr std::size_t wind = 244;        // x, y, z at +0, +8, +16
} // namespace info

// Vehicle scoring record (doubles unless said).
namespace vehicleScoring {
inline constexpr std::size_t id = 0;            // s32; negative for an empty slot
inline constexpr std::size_t vehicleName = 36;  // text 64
inline constexpr std::size_t totalLaps = 100;   // s16, laps completed
inline constexpr std::size_t sector = 102;      // s8: 0 = sector 3, 1 = sector 1, 2 = sector 2
inline constexpr std::size_t lapDist = 104;     // m into the lap
inline constexpr std::size_t pathLateral = 112; // m from the centre path
inline constexpr std::size_t trackEdge = 120;   // m
inline constexpr std::size_t bestLapTime = 144;
inline constexpr std::size_t lastSector1 = 152;
inline constexpr std::size_t lastSector2 = 160; // sector 1 included
inline constexpr std::size_t lastLapTime = 168;
inline constexpr std::size_t curSector1 = 176;
inline constexpr std::size_t curSector2 = 184;    // sector 1 included
inline constexpr std::size_t numPenalties = 194;  // s16
inline constexpr std::size_t isPlayer = 196;      // u8
inline constexpr std::size_t inPits = 198;        // u8
inline constexpr std::size_t place = 199;         // u8, from 1
inline constexpr std::size_t vehicleClass = 200;  // text 32
inline constexpr std::size_t inGarageStall = 507; // u8
} // namespace vehicleScoring

// Vehicle telemetry record (doubles unless said).
namespace vehicleTelemetry {
inline constexpr std::size_t id = 0;              // s32
inline constexpr std::size_t elapsedTime = 12;    // s of session
inline constexpr std::size_t lapNumber = 20;      // s32
inline constexpr std::size_t lapStartEt = 24;     // s of session
inline constexpr std::size_t vehicleName = 32;    // text 64
inline constexpr std::size_t trackName = 96;      // text 64
inline constexpr std::size_t pos = 160;           // m; x, y, z at +0, +8, +16
inline constexpr std::size_t localVel = 184;      // m/s
inline constexpr std::size_t localAccel = 208;    // m/s²
inline constexpr std::size_t ori = 232;           // rows of x, y, z; a row is 24 bytes
inline constexpr std::size_t localRot = 304;      // rad/s
inline constexpr std::size_t localRotAccel = 328; // rad/s²
inline constexpr std::size_t gear = 352;          // s32: -1 reverse, 0 neutral
inline constexpr std::size_t engineRpm = 356;
inline constexpr std::size_t unfilteredThrottle = 388; // 0..1
inline constexpr std::size_t unfilteredBrake = 396;    // 0..1
inline constexpr std::size_t unfilteredSteering = 404; // -1..1
inline constexpr std::size_t unfilteredClutch = 412;   // 0..1
inline constexpr std::size_t filteredThrottle = 420;
inline constexpr std::size_t filteredBrake = 428;
inline constexpr std::size_t filteredSteering = 436;
inline constexpr std::size_t steeringShaftTorque = 452; // N·m
inline constexpr std::size_t front3rdDeflection = 460;  // m
inline constexpr std::size_t rear3rdDeflection = 468;
inline constexpr std::size_t frontWingHeight = 476;
inline constexpr std::size_t frontRideHeight = 484;
inline constexpr std::size_t rearRideHeight = 492;
inline constexpr std::size_t drag = 500; // N
inline constexpr std::size_t frontDownforce = 508;
inline constexpr std::size_t rearDownforce = 516;
inline constexpr std::size_t fuel = 524; // l
inline constexpr std::size_t engineMaxRpm = 532;
inline constexpr std::size_t engineTorque = 592;           // N·m
inline constexpr std::size_t frontTireCompoundIndex = 606; // u8
inline constexpr std::size_t rearTireCompoundIndex = 607;  // u8
inline constexpr std::size_t fuelCapacity = 608;           // l
inline constexpr std::size_t frontTireCompoundName = 620;  // text 18
inline constexpr std::size_t rearTireCompoundName = 638;   // text 18
inline constexpr std::size_t rearBrakeBias = 664;          // fraction on the rear
inline constexpr std::size_t turboBoostPressure = 672;     // Pa
// The next two lie in the record's expansion area: only the game-side plug-in
// fills them, another producer leaves them at 0.
inline constexpr std::size_t deltaBest = 696;             // s
inline constexpr std::size_t batteryChargeFraction = 704; // 0..1
inline constexpr std::size_t wheels = 848;                // four wheel records: FL, FR, RL, RR
inline constexpr std::size_t wheelSize = 260;
} // namespace vehicleTelemetry

// Wheel record inside the vehicle telemetry record (doubles unless said).
namespace wheel {
inline constexpr std::size_t suspensionDeflection = 0; // m
inline constexpr std::size_t rideHeight = 8;           // m
inline constexpr std::size_t suspForce = 16;           // N
inline constexpr std::size_t brakeTemp = 24;           // °C
inline constexpr std::size_t brakePressure = 32;       // 0..1
inline constexpr std::size_t rotation = 40;            // rad/s
inline constexpr std::size_t lateralPatchVel = 48;
inline constexpr std::size_t longitudinalPatchVel = 56;
inline constexpr std::size_t lateralGroundVel = 64;
inline constexpr std::size_t longitudinalGroundVel = 72;
inline constexpr std::size_t camber = 80;                     // rad
inline constexpr std::size_t lateralForce = 88;               // N
inline constexpr std::size_t longitudinalForce = 96;          // N
inline constexpr std::size_t tireLoad = 104;                  // N
inline constexpr std::size_t gripFract = 112;                 // share of the contact patch that slides
inline constexpr std::size_t pressure = 120;                  // kPa
inline constexpr std::size_t temperature = 128;               // K; left, centre, right at +0, +8, +16
inline constexpr std::size_t wear = 152;                      // 0..1
inline constexpr std::size_t surfaceType = 176;               // u8
inline constexpr std::size_t staticUndeflectedRadius = 179;   // u8, cm
inline constexpr std::size_t verticalTireDeflection = 180;    // m
inline constexpr std::size_t wheelYLocation = 188;            // m
inline constexpr std::size_t toe = 196;                       // rad
inline constexpr std::size_t tireCarcassTemperature = 204;    // K
inline constexpr std::size_t tireInnerLayerTemperature = 212; // K; left, centre, right
} // namespace wheel

// The HXLMU1 packet.
namespace hx {
inline constexpr std::string_view magic = "HXLMU1";
inline constexpr std::size_t version = 6; // u16
inline constexpr std::size_t length = 8;  // u16, the whole packet's length
inline constexpr std::size_t prefixSize = 10;

inline constexpr std::uint16_t liveVersion = 3;
inline constexpr std::uint16_t compactVersionWithoutTorque = 4;
inline constexpr std::uint16_t compactVersion = 5;

// A version-3 packet is read from its header alone from this length on.
inline constexpr std::size_t v3MinimumSize = 510;
inline constexpr std::size_t v4Size = 744;
inline constexpr std::size_t v5Size = 748;
// The raw records follow the header: scoring info, the player's vehicle
// scoring record, the player's vehicle telemetry record.
inline constexpr std::size_t v3HeaderSize = 530;
inline constexpr std::size_t scoringInfoBlock = 530;
inline constexpr std::size_t vehicleScoringBlock = scoringInfoBlock + maps::scoringInfoSize;         // 1078
inline constexpr std::size_t vehicleTelemetryBlock = vehicleScoringBlock + maps::vehicleScoringSize; // 1662
inline constexpr std::size_t v3ExtendedSize = vehicleTelemetryBlock + maps::vehicleTelemetrySize;    // 3550

// Version-3 header (doubles unless said).
namespace v3 {
inline constexpr std::size_t timestampMs = 10;  // s64, wall clock, ms since the Unix epoch
inline constexpr std::size_t slotId = 18;       // s32
inline constexpr std::size_t lapNumber = 22;    // s32
inline constexpr std::size_t racePosition = 26; // u8
inline constexpr std::size_t gamePhase = 27;    // u8
inline constexpr std::size_t inPits = 28;       // u8
inline constexpr std::size_t currentEt = 30;
inline constexpr std::size_t lapStartEt = 38;
inline constexpr std::size_t currentLapTime = 46;
inline constexpr std::size_t lastLapTime = 54;
inline constexpr std::size_t lapDistMeters = 62;
inline constexpr std::size_t trackLapDistMeters = 70;
inline constexpr std::size_t speedMph = 78;
inline constexpr std::size_t rawGear = 86; // s32, then 4 reserved bytes
inline constexpr std::size_t engineRpm = 94;
inline constexpr std::size_t engineMaxRpm = 102;
inline constexpr std::size_t throttle = 110;
inline constexpr std::size_t brake = 118;
inline constexpr std::size_t steering = 126;
inline constexpr std::size_t clutch = 134;
inline constexpr std::size_t fuel = 142;
inline constexpr std::size_t fuelCapacity = 150;
inline constexpr std::size_t deltaBest = 158;
inline constexpr std::size_t rearBrakeBias = 166;
inline constexpr std::size_t turboBoostPressure = 174;
inline constexpr std::size_t batteryChargeFraction = 182;
inline constexpr std::size_t accelX = 190;
inline constexpr std::size_t accelZ = 198;
inline constexpr std::size_t vehicleName = 206; // text 64
inline constexpr std::size_t trackName = 270;   // text 64
inline constexpr std::size_t wheels = 334;      // four 44-byte summaries: FL, FR, RL, RR
inline constexpr std::size_t wheelSize = 44;
inline constexpr std::size_t telemetryVersionBegin = 510; // u32
inline constexpr std::size_t telemetryVersionEnd = 514;   // u32
inline constexpr std::size_t telemetryNumVehicles = 518;  // s32
inline constexpr std::size_t scoringVersionBegin = 522;   // u32
inline constexpr std::size_t scoringVersionEnd = 526;     // u32

// Wheel summary.
namespace wheel {
inline constexpr std::size_t wearPct = 0;
inline constexpr std::size_t tempC = 8;
inline constexpr std::size_t pressureKpa = 16;
inline constexpr std::size_t brakeTempC = 24;
inline constexpr std::size_t gripPct = 32;
inline constexpr std::size_t surfaceType = 40;               // u8
inline constexpr std::size_t staticUndeflectedRadiusCm = 41; // u8
} // namespace wheel
} // namespace v3

// Compact record of versions 4 and 5 (float32 unless said).
namespace compact {
inline constexpr std::size_t lapNumber = 10;              // s32
inline constexpr std::size_t trackOrdinal = 14;           // s32
inline constexpr std::size_t carOrdinal = 18;             // s32
inline constexpr std::size_t racePosition = 22;           // u8
inline constexpr std::size_t inPits = 23;                 // u8
inline constexpr std::size_t totalLaps = 24;              // s16
inline constexpr std::size_t numPenalties = 26;           // s16
inline constexpr std::size_t isPlayer = 28;               // u8, lowest bit
inline constexpr std::size_t frontTireCompoundIndex = 29; // u8
inline constexpr std::size_t rearTireCompoundIndex = 30;  // u8
inline constexpr std::size_t currentLapTime = 32;         // f64
inline constexpr std::size_t lapDistMeters = 40;          // f64
inline constexpr std::size_t trackLapDistMeters = 48;     // f64
inline constexpr std::size_t pos = 56;                    // f64 x, y, z
inline constexpr std::size_t localVel = 80;
inline constexpr std::size_t localAccel = 92;
inline constexpr std::size_t ori = 104; // rows of x, y, z; a row is 12 bytes
inline constexpr std::size_t localRot = 140;
inline constexpr std::size_t localRotAccel = 152;
inline constexpr std::size_t gear = 164; // s32
inline constexpr std::size_t engineRpm = 168;
inline constexpr std::size_t engineMaxRpm = 172;
inline constexpr std::size_t throttle = 176;
inline constexpr std::size_t brake = 180;
inline constexpr std::size_t steering = 184;
inline constexpr std::size_t clutch = 188;
inline constexpr std::size_t filteredThrottle = 192;
inline constexpr std::size_t filteredBrake = 196;
inline constexpr std::size_t filteredSteering = 200;
inline constexpr std::size_t front3rdDeflection = 204;
inline constexpr std::size_t rear3rdDeflection = 208;
inline constexpr std::size_t frontWingHeight = 212;
inline constexpr std::size_t frontRideHeight = 216;
inline constexpr std::size_t rearRideHeight = 220;
inline constexpr std::size_t drag = 224;
inline constexpr std::size_t frontDownforce = 228;
inline constexpr std::size_t rearDownforce = 232;
inline constexpr std::size_t fuel = 236;
inline constexpr std::size_t fuelCapacity = 240;
inline constexpr std::size_t rearBrakeBias = 244;
inline constexpr std::size_t turboBoostPressure = 248;
inline constexpr std::size_t batteryChargeFraction = 252;
inline constexpr std::size_t maxLaps = 256; // s32
inline constexpr std::size_t darkCloud = 260;
inline constexpr std::size_t raining = 264;
inline constexpr std::size_t ambientTemp = 268;
inline constexpr std::size_t trackTemp = 272;
inline constexpr std::size_t wind = 276; // x, y, z
inline constexpr std::size_t pathLateral = 288;
inline constexpr std::size_t trackEdge = 292;
inline constexpr std::size_t wheels = 296; // four 112-byte wheels: FL, FR, RL, RR
inline constexpr std::size_t wheelSize = 112;
inline constexpr std::size_t steeringShaftTorque = 744; // version 5 only

// Compact wheel (float32 unless said).
namespace wheel {
inline constexpr std::size_t suspensionDeflection = 0;
inline constexpr std::size_t rideHeight = 4;
inline constexpr std::size_t suspForce = 8;
inline constexpr std::size_t brakeTemp = 12;
inline constexpr std::size_t brakePressure = 16;
inline constexpr std::size_t rotation = 20;
inline constexpr std::size_t lateralPatchVel = 24;
inline constexpr std::size_t longitudinalPatchVel = 28;
inline constexpr std::size_t lateralGroundVel = 32;
inline constexpr std::size_t longitudinalGroundVel = 36;
inline constexpr std::size_t camber = 40;
inline constexpr std::size_t lateralForce = 44;
inline constexpr std::size_t longitudinalForce = 48;
inline constexpr std::size_t tireLoad = 52;
inline constexpr std::size_t gripFraction = 56; // after the view's fallback
inline constexpr std::size_t pressure = 60;
inline constexpr std::size_t temperature = 64; // K; left, centre, right
inline constexpr std::size_t wear = 76;
inline constexpr std::size_t staticUndeflectedRadius = 80; // u8, then three zero bytes
inline constexpr std::size_t verticalTireDeflection = 84;
inline constexpr std::size_t wheelYLocation = 88;
inline constexpr std::size_t toe = 92;
inline constexpr std::size_t tireCarcassTemperature = 96;
inline constexpr std::size_t tireInnerLayerTemperature = 100; // left, centre, right
} // namespace wheel
} // namespace compact
} // namespace hx

} // namespace halvex::telemetry::lmu
