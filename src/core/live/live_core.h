#pragma once

// The per-frame live core: the one step of the live engine that every game
// shares. Each game's handler (its rules' processTelemetry) does its own work
// on a frame and then calls processRealTimeTelemetryCore once for it; the core
// keeps the live state (live_state.h): inputs and peaks, tyres and fuel, the
// lap distance, the lap series with a distance sample every 5 m, the live
// delta and the live sector times, tyre changes. A frame with another lap
// number first completes the lap (lap_completion.cpp): final and best
// sectors, their colours and the 5 s hold of the sector display and the
// lap's delta, the lap-based figures (average, theoretical best, tyre wear
// and fuel per lap) and the live race plan. Where games differ the core asks
// the frame's game rules (game_rules.h), which it finds in its rules table.
//
// Also here: the lap-distance routines (how a game's distance becomes the
// distance into the lap), the live delta against the completed laps for games
// whose sessions keep no references, and the per-frame sample markers and
// out-lap test.
//
// The core is the only writer of its state: other parts of the engine change
// it through the methods below. Main thread only; nothing is locked.
// Distances km, times s.

#include "live/game_rules_table.h"
#include "live/live_services.h"
#include "live/live_state.h"
#include "model/lap_telemetry.h"
#include "telemetry/telemetry_frame.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace halvex::live {

class LiveCore {
public:
    // The generation of no hold: releaseSectorHold with it releases nothing
    // once a hold has been made.
    static constexpr std::uint64_t kNoHold = 0;

    // Throws std::invalid_argument without a crash reporter, sector rules, lap
    // timers or a strategy planner.
    explicit LiveCore(LiveCoreServices services);
    LiveCore(const LiveCore&) = delete;
    LiveCore& operator=(const LiveCore&) = delete;

    const LiveState& state() const { return state_; }
    const LiveCoreServices& services() const { return services_; }
    // The rules each game's frames are handled by; filled by the owner.
    GameRulesTable& rules() { return rules_; }
    const GameRulesTable& rules() const { return rules_; }

    // One frame. `lapNumber` and `distanceKm` are the handler's (the game's
    // lap number made to count from 1, and its distance value). A non-finite
    // distance ignores the frame as a whole. Never throws: an error ends the
    // frame, is reported, and the fields already written keep their values.
    void processRealTimeTelemetryCore(const telemetry::TelemetryFrame& frame, std::int64_t lapNumber,
                                      double distanceKm, const LiveFrameContext& context);

    // ---- Changes from outside the frame step ----

    // The power of the snapshot the datagram loop received; a non-finite value is ignored.
    void setLivePower(double power);
    // The live session moved to another game: forget the track and top speed.
    void resetTrackForNewGame();
    // A new game session (Project Motor Racing's reset): first the lap series
    // go, then (after the recorder's session reset) the sector, split, lap
    // time and delta values.
    void clearLapSeriesForSessionReset();
    // Also ends the hold of a completed lap's sectors and delta.
    void clearSectorsAndDeltaForSessionReset();
    // The lap completion's part of a session reset: sector lists, colours,
    // the held sectors and delta (their timers cancelled), the lap-based
    // figures, the tyre and fuel measurements and the race plan (a re-plan
    // still running is not taken).
    void resetLapCompletionState();
    // The live delta runs only while the lap has started (the game reports
    // running play).
    void setLapStarted(bool started);
    // The lap times at the ends of sectors 1 and 2 that the game's handler
    // tracks; 0 while not reached.
    void setSectorSplits(double sector1Split, double sector2Split);
    // Sectors a game reports itself; `index` 0..2, another index changes nothing.
    void setLiveSectorTime(std::size_t index, double seconds);
    void setDisplayedSectorTime(std::size_t index, double seconds);
    void setLastLapSectors(const std::array<double, 3>& sectors) { state_.sectors.lastLapSectors = sectors; }
    void clearLiveAndDisplayedSectors();
    // A position of at least 1 becomes lastRacePosition, and startRacePosition
    // while that is unset.
    void captureRacePosition(std::int64_t position);
    // One marker per processed frame; a rewind cuts them with the series.
    void recordLapTelemetrySample(const telemetry::TelemetryFrame& frame);
    void resetLapTelemetrySamples() { state_.lap.lapTelemetrySamples.clear(); }

    // ---- The sector display (live_core_resets.cpp) ----

    void setLiveTrackOrdinal(std::int64_t ordinal) { state_.inputs.liveTrackOrdinal = ordinal; }
    void setCurrentSectorNumber(std::int64_t sector) { state_.sectors.currentSectorNumber = sector; }
    void showSectorTimes(const std::array<double, 3>& times) { state_.sectors.displayedSectorTimes = times; }
    // A lap's sectors shown after the line; gives this display's generation.
    // While the lap completion holds the lap it completed, the display stays
    // as the completion made it and the answer is kNoHold.
    std::uint64_t showCompletedSectors(const std::array<double, 3>& times,
                                       const std::array<SectorColor, 3>& colors,
                                       const std::optional<std::array<double, 3>>& lastLapSectors);
    // Releases the sector and delta hold unless a newer display, lap
    // completion or reset came after `generation`: the shown sectors go to 0,
    // and a lap completion's lap is settled (its sectors become the last
    // lap's, the session best takes its best sectors). The one release of
    // both the game handlers' holds and the lap completion's.
    void releaseSectorHold(std::uint64_t generation);
    void setFinalLapSectors(const std::array<double, 3>& sectors) {
        state_.sectors.finalLapSectors = sectors;
    }
    void setBestSectors(const std::array<double, 3>& liveBest, const std::array<double, 3>& sessionBest);
    // The shown lap's sectors are held (until releaseSectorHold), with the
    // reference and best sectors they were coloured against.
    void holdShownSectors(const std::array<double, 3>& reference, const std::array<double, 3>& best);
    // The session best, recording best, best-lap, last-lap, reference and
    // colouring sectors all go to 0 (a first lap that finds them incomplete).
    void clearBestSectors();

    // ---- The lap start and the recorder's resets (live_core_resets.cpp) ----

    // The car waits behind the start line: the splits become the previous
    // lap's, the lap's series and markers start empty, the live delta returns
    // to 0 unless it is held.
    void startLapBehindLine();
    // The live part of a session reset: the live values, lap times, distances,
    // peaks, the completed laps and every sector value back to their start;
    // the lap counts from 1 again. The lap being driven keeps its series.
    void resetForNewSession();
    // The per-lap reset at a lap start: tyre values, the gear, the lap
    // distance and the engine-damage monitor; the lap has started.
    void resetLapValues();
    // A recording starts with lap `lapNumber`: new series for the lap being
    // driven and the lap just completed, no positions, no lap distance kept.
    void resetForRecordingStart(std::int64_t lapNumber);
    // The recorder opened the next lap: its series starts empty.
    void startNewLapSeries();
    // The game is on `lapNumber` and the lap before it held no sample: a new
    // series under that number, no lap completed.
    void startLapWithoutCompleting(std::int64_t lapNumber);
    // The recorder's lap number for the lap being driven, after an F1 25 lap
    // start: `afresh` also empties the series, markers, completed laps and
    // the lap distance.
    void restartLapAt(std::int64_t lapNumber, bool afresh);
    void setMaxLapDistanceKm(double km) { state_.lap.maxLapDistanceKm = km; }

    // ---- The lap completion's timers and the race plan (lap_completion.cpp) ----

    // A timer of the lap completion ended (LapTimers): the hold's timer
    // releases it as releaseSectorHold does. A timer armed before the latest
    // completion, display or reset does nothing.
    void lapTimerEnded(LapTimer slot, std::uint64_t generation);
    // The planner's answer to the re-plan request `requestId`, fastest plan
    // first: the first plan becomes the live race plan. The answer to any but
    // the newest request, and an empty answer, keep the plan as it is.
    void takeStrategyPlans(std::uint64_t requestId, std::vector<StintPlan> plans);

    // ---- Figures over the state ----

    // The delta dashboards show: the held one while a completed lap's delta is held.
    double displayDelta() const;
    // The average lap time of the completed laps (live_aggregates.h).
    double averageLap() const;
    // Whether the race plan must be made again (live_race_plan.h).
    bool ifStrategyNeedsToBeRecalculated(std::optional<model::TireType> startingTire) const;
    // Laps left on the race plan's current stint.
    std::int64_t stratTireLife() const;

    // ---- F1 25's new lap, track change and flashback (live_core_f1.cpp) ----

    // The splits reached become the previous lap's; the live delta is 0 and
    // the shown sectors clear unless the display is held.
    void startF1Lap();
    // Splits, previous splits, live, final, session-best and shown sectors to
    // 0; the completed laps forgotten.
    void resetSectorsForTrackChange();
    // The game resumed from the frame's moment: markers and the per-frame
    // series cut back past its race time (+0.05 s) or lap time (+0.02 s), the
    // distance and time series of the lap and of the lap just completed cut
    // by value, the lap's time, race time, distance and number from the
    // frame; the lap's sectors and splits start over, the display is no
    // longer held and the live delta is 0.
    void rewindAfterF1Flashback(const telemetry::TelemetryFrame& frame);

    // The engine sample that the last frame took for the damage monitor runs
    // after that frame: the owner calls this once the frame is done, and the
    // next frame runs it first if the owner has not.
    bool hasPendingEngineDamageSample() const { return pendingEngineSample_.has_value(); }
    void runPendingEngineDamageSample();

    // ---- Lap distance and delta routines ----

    // Lap distance of every game but Forza Motorsport. `lapDistanceKm` is the
    // game's own lap distance when it sends one. Without it the distance is
    // taken from the lap start and wrapped into the track length; a backward
    // jump of more than half a lap moves the lap start (by whole laps, or,
    // when the session game's rules say so, to the car).
    double resolveLapDistance(double rawDistanceKm, double trackLengthKm, std::optional<double> lapDistanceKm,
                              model::GameId sessionGame);
    // The track length for repairing F1 25 sectors: the first positive of the
    // frame's, the live one, the sector 3 end, the longest lap distance; else
    // the series' last distance sample; else 0.
    double resolveTrackDistanceForSectors(const telemetry::TelemetryFrame& frame,
                                          const model::LapTelemetry& lapTelemetry) const;
    // The live delta against the completed laps (Project Motor Racing, and Le
    // Mans Ultimate without the game's own delta): the last lap, or the
    // fastest. None without a usable reference; never throws.
    std::optional<double> calculatePmrDelta(bool useLastLapReference, double lapDistanceKm,
                                            double lapTime) const;

    // Whether the latest frame belongs to an out-lap: fuel added, fresher
    // tyres, or a lap series that began beyond the line. False without a frame.
    bool isOutLap(const std::optional<telemetry::TelemetryFrame>& currentFrame) const;
    bool isOutLapForFrame(const telemetry::TelemetryFrame& frame) const;

private:
    friend struct LiveCoreTestAccess; // tests set a state up directly

    struct EngineSample {
        double power = 0.0;
        double torque = 0.0;
        double rpm = 0.0;
    };

    void processFrame(const telemetry::TelemetryFrame& frame, std::int64_t lapNumber, double distanceKm,
                      const LiveFrameContext& context);
    // The frame shows another lap number: the lap that ended is closed and
    // a fresh series numbered `newLapNumber` begins (lap_completion.cpp).
    void completeLap(const telemetry::TelemetryFrame& frame, std::int64_t newLapNumber,
                     const LiveFrameContext& context);
    // The parts of completeLap, in their order.
    double closeLapSeries(const telemetry::TelemetryFrame& frame);
    void holdCompletedLap();
    void displayCompletedLap(const telemetry::TelemetryFrame& frame, const GameLapCompletion& game,
                             double lapTime);
    void takeCompletionDelta(const telemetry::TelemetryFrame& frame, const model::LapCompletionResult& result,
                             const LiveFrameContext& context);
    void updateLapFigures(const telemetry::TelemetryFrame& frame, GameRules& rules);
    void requestReplan(const model::LapCompletionResult& result, const LiveFrameContext& context);
    void cancelHolds();
    void log(const std::string& line) const;
    void keepInputsOnly(const telemetry::TelemetryFrame& frame, double distanceKm);
    void takeInputs(const telemetry::TelemetryFrame& frame);
    void takeGear(const std::string& gear);
    void takeCarName(const telemetry::TelemetryFrame& frame);
    void appendFrameToSeries(const telemetry::TelemetryFrame& frame, std::int64_t lapNumber,
                             double distanceKm);
    void appendDistanceSample(double lapDistance, const GameRules& rules);
    void updateLiveDelta(const telemetry::TelemetryFrame& frame, GameRules& rules, double lapDistance,
                         const LiveFrameContext& context);
    void updateLiveSectors(double lapDistance);
    void sampleEngineDamage(const telemetry::TelemetryFrame& frame);
    void report(std::exception_ptr error, const char* operation) const;

    LiveCoreServices services_;
    GameRulesTable rules_;
    LiveState state_;
    std::optional<EngineSample> pendingEngineSample_;
    // The hold's end also settles the completed lap (the last lap's sectors,
    // the session best).
    bool holdSettlesLap_ = false;
    std::uint64_t lastStrategyRequest_ = 0;
    // The last name services_.carName gave and what it was asked, so that a
    // car the game does not name (Forza's) is looked up once per car, not
    // once per frame.
    struct LookedUpCarName {
        model::GameId game;
        std::int64_t carOrdinal;
        bool reportedEmpty; // the frame carried "" rather than no name
        std::uint64_t revision;
        std::string name;
    };
    std::optional<LookedUpCarName> lookedUpCarName_;
};

// Forza Motorsport's race distance into the lap, from the game's distance
// since the first start-line crossing (negative before it): past the lap
// start when the lap began at a known distance, else counted in whole track
// lengths since the distance was last negative. Negative before the car first
// crosses the line.
double resolveForzaLapDistance(double rawDistanceKm, double trackLengthKm, double lapStartDistanceKm,
                               std::int64_t distanceResetLaps);

// The rewind point of an F1 25 flashback frame: its race time and lap time
// (0 when not finite or negative) and its lap distance (the frame's when
// usable, else `lapDistanceKm` when above 0, else none).
struct FlashbackPoint {
    double raceTime = 0.0;
    double lapTime = 0.0;
    std::optional<double> lapDistanceKm;
};
FlashbackPoint flashbackPointOf(const telemetry::TelemetryFrame& frame, double lapDistanceKm);

// Cuts a lap's time series (values above `lapTime` + 0.02 s) and then its
// distance series (values above the limit + 0.01 km) from the end. The limit
// is `lapDistanceKm`, or without it the series' own last distance, so that
// no distance is cut.
void trimMicroSectorSeries(model::LapTelemetry& lap, std::optional<double> lapDistanceKm, double lapTime);

} // namespace halvex::live
