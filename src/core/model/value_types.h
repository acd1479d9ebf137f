#pragma once

// Plain value records shared across subsystems: the signed-in user's profile,
// the result of a completed lap, the dyno and handling samples, and a backup
// file offered for restore.

#include "model/enums.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halvex::model {

// The signed-in user's profile. Before anyone signs in the profile is empty:
// empty texts, both flags false, no former id.
struct HXUser {
    std::string userId;
    std::optional<std::string> oldUserId; // former id, to find a database kept under it
    std::string email;
    std::string name;
    bool betaTester = false;
    bool featureBetaTester = false;

    bool operator==(const HXUser&) const = default;
};

// What a game session returns when a lap has just ended. Sector times in
// seconds; 0 where a sector is unknown (finalSectors) or has no best yet
// (bestSectors).
struct LapCompletionResult {
    std::array<double, 3> finalSectors{0.0, 0.0, 0.0};
    std::array<double, 3> bestSectors{0.0, 0.0, 0.0};
    bool isOutLap = false;
    double delta = 0.0; // lap time minus reference lap time, s; 0 for the first lap

    bool operator==(const LapCompletionResult&) const = default;
};

// One point of a power and torque curve.
struct DynoPoint {
    double power = 0.0;
    double torque = 0.0;
    double rpm = 0.0;
    std::optional<double> throttle; // 0..100; absent on synthetic points
    double speed = 0.0;
    std::int64_t gear = 0; // raw gear as the game reports it

    bool operator==(const DynoPoint&) const = default;
};

// One telemetry sample of a lap as the dyno and balance analysis sees it.
struct TelemetryPoint {
    double positionX = 0.0;
    double positionY = 0.0;
    double speed = 0.0;
    double frontSlipAngle = 0.0;
    double rearSlipAngle = 0.0;
    double frontSlipRatio = 0.0; // mean over finite values; 0 when none
    double rearSlipRatio = 0.0;
    double steering = 0.0;
    double yaw = 0.0;
    double roll = 0.0;
    double suspensionTravelFL = 0.0;
    double suspensionTravelFR = 0.0;
    double suspensionTravelRL = 0.0;
    double suspensionTravelRR = 0.0;
    double lateralG = 0.0;
    double longitudinalG = 0.0;
    double tireTempFL = 0.0;
    double tireTempFR = 0.0;
    double tireTempRL = 0.0;
    double tireTempRR = 0.0;
    double throttle = 0.0;
    double brake = 0.0;
    std::int64_t gear = 0;
    double rpm = 0.0;

    bool operator==(const TelemetryPoint&) const = default;
};

// Summary of one phase of one detected curve, turned into handling advice.
struct TelemetryData {
    double averageSpeed = 0.0;
    double frontSlipAngle = 0.0;
    double rearSlipAngle = 0.0;
    double frontSlipRatio = 0.0; // mean over finite samples; 0 when none
    double rearSlipRatio = 0.0;
    double maxFrontSlipRatio = 0.0;
    double maxRearSlipRatio = 0.0;
    double minFrontSlipRatio = 0.0;
    double minRearSlipRatio = 0.0;
    CurvePhase phase = CurvePhase::entry;
    CurveSpeed curveSpeed = CurveSpeed::low;
    bool highRoll = false; // largest absolute roll in the phase exceeds 0.26
    double tireTempFL = 0.0;
    double tireTempFR = 0.0;
    double tireTempRL = 0.0;
    double tireTempRR = 0.0;
    double lateralG = 0.0;
    double longitudinalG = 0.0;
    double throttle = 0.0;
    double brake = 0.0;
    double frontSuspension = 0.0;
    double rearSuspension = 0.0;
    double rearSuspensionInside = 0.0;
    double rearSuspensionOutside = 0.0;
    double frontTempRate = 0.0; // change of mean temperature per second of phase
    double rearTempRate = 0.0;
    Drivetrain drivetrain = Drivetrain::RWD;

    bool operator==(const TelemetryData&) const = default;
};

// One backup file offered for restore.
struct Backup {
    static constexpr std::string_view kAutomaticFileName = "Halvex_Auto_Backup.hxb";

    std::string path;
    std::chrono::system_clock::time_point date = std::chrono::system_clock::now(); // last-modified time
    std::int64_t size = 0;                                                         // bytes
    bool isAutomatic = false;

    // A backup entry for a file; automatic when the file's name is exactly the
    // automatic backup name ("Old_Halvex_Auto_Backup.hxb" is a manual one).
    static Backup forFile(std::string path, std::chrono::system_clock::time_point modified,
                          std::int64_t size);

    // The last component of a path, split at '/' and '\'.
    static std::string_view fileNameOf(std::string_view path);
};

} // namespace halvex::model
