#pragma once

// One decoded moment of the player's car, the same record for every game.
// Built once per accepted datagram and never changed afterwards; the handlers,
// the live core, the recorder and the dashboards read it.
//
// Optional fields stay at their default when the adapter does not know the
// value: an unknown lap distance is none, never 0. The f1* fields are filled
// only by the F1 25 adapter, pmrSessionLabel only by the Project Motor Racing
// adapter.

#include "model/enums.h"

#include <cstdint>
#include <optional>
#include <string>

namespace halvex::telemetry {

struct TelemetryFrame {
    model::GameId gameId = model::GameId::forzaMotorsport;
    // km as the adapter reports it: Forza the race distance (negative before
    // the start line), F1 25 the total distance (-1 on frames that mark a
    // reset), PMR and LMU the distance into the lap.
    double distanceTraveled = 0.0;
    std::int64_t lapNumber = 0;   // Forza, PMR and LMU count from 0; F1 25 as the game
    double currentRaceTime = 0.0; // s since the session start
    std::int64_t trackOrdinal = -1;
    std::optional<std::string> trackName{};
    std::optional<double> trackDistanceKm{};
    std::optional<double> lapDistance{};     // km into the current lap
    std::optional<double> totalDistance{};   // km since the session start
    std::optional<double> sector1Distance{}; // km of lap distance where sector 1 ends
    std::optional<double> sector2Distance{};
    std::optional<double> sector3Distance{}; // the track length
    double lastLap = 0.0;                    // s; 0 when no lap is complete
    std::int64_t carOrdinal = 0;
    std::string gear{}; // as shown: "R", "N" or the number
    std::int64_t rawGear = 0;
    double rpm = 0.0;
    double accel = 0.0; // 0..100
    double brake = 0.0; // 0..100
    double speed = 0.0; // mph for every game
    double fuel = 0.0;  // unit as the game reports it
    double power = 0.0;
    std::int64_t racePosition = 0;
    double currentLap = 0.0;        // s into the lap in progress
    double deltaBest = 0.0;         // s; only where the game reports a live delta
    double tireWearFrontLeft = 0.0; // %
    double tireWearFrontRight = 0.0;
    double tireWearRearLeft = 0.0;
    double tireWearRearRight = 0.0;
    double tireCombinedSlipFrontLeft = 0.0; // 0 where the game has none
    double tireCombinedSlipFrontRight = 0.0;
    double tireCombinedSlipRearLeft = 0.0;
    double tireCombinedSlipRearRight = 0.0;
    double tireTempFrontLeft = 0.0; // Forza °F, LMU °C, as the game sends it
    double tireTempFrontRight = 0.0;
    double tireTempRearLeft = 0.0;
    double tireTempRearRight = 0.0;
    std::string drivetrain{}; // "RWD", "unknown", ...
    double torque = 0.0;
    bool isRaceOn = false;
    std::string carClass{};
    std::optional<std::string> carPerformanceIndex{}; // performance index or race number as text
    std::optional<std::string> carName{};
    bool currentLapInvalid = false;
    bool inPits = false;
    bool sessionFinished = false;
    std::optional<std::int64_t> f1SessionType{};
    std::optional<std::int64_t> f1DriverStatus{};
    std::optional<std::int64_t> f1ResultStatus{};
    std::optional<bool> f1PitLaneTimerActive{};
    std::optional<bool> f1IsSpectating{};
    std::int64_t f1PitStatus = 0;
    std::optional<std::int64_t> f1CurrentSector{}; // counted from 0
    std::optional<std::int64_t> f1FormulaId{};
    std::optional<std::int64_t> f1TeamId{};
    std::optional<std::int64_t> f1RaceNumber{};
    std::optional<std::int64_t> f1PitSpeedLimit{};
    bool flashbackApplied = false;     // this frame follows an F1 25 flashback
    bool includesLapData = false;      // the datagram carried the player's lap data
    bool includesCarTelemetry = false; // ... car telemetry
    bool includesCarStatus = false;    // ... car status
    std::optional<std::string> pmrSessionLabel{};

    bool operator==(const TelemetryFrame&) const = default;
};

} // namespace halvex::telemetry
