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
//            the session resets go through LiveCore's methods
//   sectors  the sector display (the sectors shown, their hold after a lap
//            and their colours), the held delta and the lap's final and best
//            sectors: the game handlers' sector display, the lap completion
//            with its timers and the recorder's resets, through LiveCore's
//            methods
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
    // Taken while empty or while no track ordinal is known, so it keeps the
    // first real track's name after a reset.
    std::string liveTrackName;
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

    bool operator==(const DeltaAndSectors&) const = default;
};

// Colour of a displayed sector against the reference and the best sector.
enum class SectorColor : std::uint8_t {
    none = 0,   // no time or no reference
    best = 1,   // faster than the best sector
    faster = 2, // faster than the reference
    close = 3,  // at most 0.05 s slower than the reference
    slower = 4, // 0.05 s or more slower
};

struct SectorDisplay {
    std::int64_t currentSectorNumber = 1; // the sector being driven, 1 to 3
    // The sector times shown live; after a lap they hold its sectors.
    std::array<double, 3> displayedSectorTimes{0.0, 0.0, 0.0};
    std::array<SectorColor, 3> sectorColors{SectorColor::none, SectorColor::none, SectorColor::none};
    std::array<double, 3> lastLapSectors{0.0, 0.0, 0.0};
    std::array<double, 3> referenceSectors{0.0, 0.0, 0.0};      // of the reference lap, for the colours
    std::array<double, 3> comparisonBestSectors{0.0, 0.0, 0.0}; // best sectors the colours compare with
    std::array<double, 3> finalLapSectors{0.0, 0.0, 0.0};       // of the lap just completed
    std::array<double, 3> liveBestSectors{0.0, 0.0, 0.0};       // best of the recording
    std::array<double, 3> sessionBestSectors{0.0, 0.0, 0.0};    // best of the session; only ever fall
    std::array<double, 3> bestLapSectors{0.0, 0.0, 0.0};        // of the fastest lap
    // The displayed sectors are held: the handlers leave them alone.
    bool sectorFreezeActive = false;
    bool deltaFrozen = false;        // the dashboards show the held delta
    bool deltaFreezePending = false; // the next completion's delta is held
    double frozenDelta = 0.0;        // the completed lap's delta, held on display
    // Counts the holds: a release meant for an older hold (the game
    // handler's timer or the lap completion's) leaves a newer one.
    std::uint64_t holdGeneration = 0;
    std::int64_t resultDeltaLoggedLap = -1; // the lap whose completion delta was logged

    bool operator==(const SectorDisplay&) const = default;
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
    SectorDisplay sectors;
    TyresAndStrategy strategy;

    bool operator==(const LiveState&) const = default;
};

} // namespace halvex::live
