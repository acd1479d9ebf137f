#pragma once

// The live state that the per-frame core keeps, in groups by who writes them:
//
//   inputs   track, car, the driver's inputs and their peaks, tyres and fuel:
//            the core's frame step; the datagram loop's power and the new
//            game's reset go through LiveCore's methods
//   lap      the lap number, the distances, lap times and the lap's series:
//            the core's frame step and its lap completion
//   delta    the sector splits, live sector times and the live delta: the
//            core's frame step; the game handlers' splits, the lap start and
//            the session resets go through LiveCore's methods. The completed
//            lap's sectors, the best sectors, the sector display with its
//            colours and the held delta: the lap completion and its timers
//   strategy the tyre wear per lap, fuel per lap and the live race plan: the
//            lap completion, the tyre-change step of the frame, and the
//            planner's answers through LiveCore::takeStrategyPlans
//
// Each game's own live fields (the per-game extras: F1 25's pit-lane mark,
// Forza Motorsport's distance resets, Project Motor Racing's pit flags) are
// kept and written by that game's rules object (game_rules.h). Readers
// (dashboards, the overlay datagram, the recorder, lap saving) take the state
// as a const LiveState. Distances are km, times seconds, speeds mph. Main
// thread only.

#include "live/completed_laps.h"
#include "model/enums.h"
#include "model/lap_telemetry.h"
#include "model/strategy_tire.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace halvex::live {

// One marker per frame that the core processed in the current lap, parallel
// to the lap's per-frame series, so that a rewind (an F1 25 flashback) can cut
// the series back to an earlier moment. Both values are at least 0; a
// negative value is stored as 0, NaN stays NaN.
struct LapTelemetrySampleMarker {
    double raceTime = 0.0; // the frame's currentRaceTime
    double lapTime = 0.0;  // the frame's currentLap

    bool operator==(const LapTelemetrySampleMarker&) const = default;
};

// What the core reads per frame besides the frame itself: the settings and
// the controller's flags as they are at this frame.
struct LiveFrameContext {
    // The game of the current session record; decides the track-table lookups
    // and how a backward distance jump is handled.
    model::GameId sessionGame = model::GameId::forzaMotorsport;
    // The `referenceLap` setting: the lap the live delta compares with.
    model::ReferenceLapType referenceLap = model::ReferenceLapType::bestLap;
    bool recordingActive = false;
    // The race's length and first tyre as the engine knows them (the game,
    // or the overlay's requests); the live race plan needs both.
    std::int64_t totalLaps = 1;
    std::optional<model::TireType> startingTire;
};

// Inputs hold the last finite value the game sent: a NaN or infinite field
// leaves them (and the peaks and series fed from them) as they were.
struct LiveInputs {
    std::string liveTrackName; // taken only while empty, so it keeps the first name after a reset
    std::int64_t liveTrackOrdinal = -1;
    std::string liveCarName;
    double liveRpm = 0.0;
    double liveThrottle = 0.0; // 0..100
    double liveBrake = 0.0;    // 0..100
    double liveSpeed = 0.0;
    double livePower = 0.0;
    double liveTorque = 0.0;
    double topSpeed = 0.0;
    double peakPower = 0.0;
    double rpmAtPeakPower = 0.0;
    double peakTorque = 0.0;
    double rpmAtPeakTorque = 0.0;
    std::string liveGearText;         // "R", "N" or the number
    std::int64_t lastNumericGear = 0; // last gear that was a number
    double liveFuel = 0.0;
    std::int64_t liveRacePosition = 0;
    std::optional<std::int64_t> startRacePosition; // first position of at least 1
    std::optional<std::int64_t> lastRacePosition;  // latest position of at least 1
    double liveTireWearFrontLeft = 0.0;            // %
    double liveTireWearFrontRight = 0.0;
    double liveTireWearRearLeft = 0.0;
    double liveTireWearRearRight = 0.0;
    double liveTireTempFrontLeft = 0.0;
    double liveTireTempFrontRight = 0.0;
    double liveTireTempRearLeft = 0.0;
    double liveTireTempRearRight = 0.0;

    bool operator==(const LiveInputs&) const = default;
};

struct LapProgress {
    std::int64_t currentLapNumber = 1; // a frame with another lap number completes the lap
    double lastDistanceKm = 0.0;       // the distance value handed in with the last frame
    double trackLengthKm = 0.0;        // 0 when unknown
    double lapDistanceKm = 0.0;        // distance driven in the current lap
    double maxLapDistanceKm = 0.0;     // largest positive lapDistanceKm reached
    double lapStartDistanceKm = 0.0;   // lastDistanceKm at which the current lap began
    std::optional<double> sector1EndDistance;
    std::optional<double> sector2EndDistance;
    std::optional<double> sector3EndDistance;
    double liveLapTime = 0.0; // never negative
    double liveLastLapTime = 0.0;
    double liveBestLapTime = 0.0;
    double referenceBestLapTime = 0.0;
    double theoreticalBestLapTime = 0.0;
    double averageLapTime = 0.0;
    // Once true the theoretical best comes from the completed laps' own
    // sectors; raised for good by a frame standing on the line (distance and
    // lap time both exactly 0).
    bool theoreticalBestFromLaps = false;
    bool lapStarted = false;         // the live delta runs only while it is true
    std::int64_t lapsSinceReset = 0; // laps completed since the per-lap reset

    model::LapTelemetry lapTelemetry;   // the lap being driven
    model::LapTelemetry draftTelemetry; // copy of the lap just completed
    CompletedLaps completedLaps;
    std::vector<LapTelemetrySampleMarker> lapTelemetrySamples; // one per processed frame of the lap

    bool operator==(const LapProgress&) const = default;
};

struct DeltaAndSectors {
    double sector1Split = 0.0; // lap time at the end of sector 1; set by the game handlers
    double sector2Split = 0.0; // lap time at the end of sector 2
    double previousSector1Split = 0.0;
    double previousSector2Split = 0.0;
    std::array<double, 3> liveSectorTimes{0.0, 0.0, 0.0};
    double liveDelta = 0.0; // to the reference lap; positive = slower

    // Sector lists, s; 0 where a sector is unknown.
    std::array<double, 3> finalLapSectors{0.0, 0.0, 0.0}; // of the lap just completed
    // Best per sector in the session; only a smaller positive time replaces one.
    std::array<double, 3> sessionBestSectors{0.0, 0.0, 0.0};
    std::array<double, 3> liveBestSectors{0.0, 0.0, 0.0}; // copy kept for lap saving and the theoretical best
    std::array<double, 3> lastLapSectors{0.0, 0.0, 0.0};
    std::array<double, 3> bestLapSectors{0.0, 0.0, 0.0};        // of the fastest completed lap
    std::array<double, 3> referenceSectors{0.0, 0.0, 0.0};      // what the colours compare with
    std::array<double, 3> comparisonBestSectors{0.0, 0.0, 0.0}; // the best the colours compare with
    // Shown live; after a lap they hold the completed lap's sectors for a while.
    std::array<double, 3> displayedSectorTimes{0.0, 0.0, 0.0};
    // Per displayed sector: 0 none, 1 best of the session, 2 faster than the
    // reference, 3 less than 0.05 s slower, 4 slower (sectorColor).
    std::array<int, 3> sectorColors{0, 0, 0};
    bool sectorFreezeActive = false; // the displayed sectors are held; handlers leave them
    std::int64_t currentSectorNumber = 1;
    double frozenDelta = 0.0;        // the completed lap's delta, held on display
    bool deltaFrozen = false;        // dashboards show frozenDelta (displayDelta)
    bool deltaFreezePending = false; // the next completion delta is to be held
    std::int64_t resultDeltaLoggedLap = -1;

    bool operator==(const DeltaAndSectors&) const = default;
};

struct TyresAndStrategy {
    // Each tyre's wear (%) at every lap completion since the last tyre change.
    std::vector<double> lapStartWearFrontLeft;
    std::vector<double> lapStartWearFrontRight;
    std::vector<double> lapStartWearRearLeft;
    std::vector<double> lapStartWearRearRight;
    double tireWearPerLap = 0.0;                      // % per lap of the tyres on the car; 0 when unknown
    std::int64_t tireLifeLaps = -1;                   // laps they last; -1 when unknown
    double fuelPerLap = 0.0;                          // used in the lap just completed
    std::int64_t totalFuelLaps = -1;                  // whole laps liveFuel lasts at fuelPerLap
    std::int64_t stratTireLife = -1;                  // laps left on the plan's current stint
    std::vector<model::StrategyTire> tiresUsed;       // stints driven, oldest first
    std::vector<model::StrategyTire> currentStrategy; // the plan, the stints driven included
    std::size_t currentStrategyIndex = 0;             // the stint being driven

    bool operator==(const TyresAndStrategy&) const = default;
};

struct LiveState {
    LiveInputs inputs;
    LapProgress lap;
    DeltaAndSectors delta;
    TyresAndStrategy strategy;

    bool operator==(const LiveState&) const = default;
};

} // namespace halvex::live
