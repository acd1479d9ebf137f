// The lap change: the lap that ended is closed (closing sample, sectors),
// joins the completed laps and draftTelemetry, the game's rules give their
// verdict on it (final and best sectors, out-lap, time difference), the
// sector display and the delta hold the lap for 5 s, the lap-based figures
// and the race plan move on, and the next lap's series begins.
//
// An exception anywhere ends the frame (processRealTimeTelemetryCore reports
// it); the steps already done stay. Up to the new lap number that means the
// next frame completes the lap again; after it, the next frame belongs to the
// new lap.

#include "live/live_aggregates.h"
#include "live/live_core.h"
#include "live/live_race_plan.h"
#include "model/lap_reducers.h"
#include "model/numeric.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <utility>

namespace halvex::live {

namespace {

using namespace std::chrono_literals;

// A game's last-lap time at or below this is no lap time yet.
constexpr double kMinLapTime = 0.1;
// A series that reaches this share of the track within this time of the lap
// time needs no closing sample.
constexpr double kClosedShare = 0.98;
constexpr double kClosedSlack = 0.05;
constexpr auto kHold = 5s;
constexpr auto kFallback = 6s;

bool usable(double value) {
    return std::isfinite(value) && value > 0.0;
}

bool allPositive(const std::array<double, 3>& sectors) {
    return std::all_of(sectors.begin(), sectors.end(), [](double s) { return s > 0.0; });
}

double sum(const std::array<double, 3>& sectors) {
    return sectors[0] + sectors[1] + sectors[2];
}

std::string listText(const std::array<double, 3>& values) {
    char text[96];
    std::snprintf(text, sizeof text, "[%.3f, %.3f, %.3f]", values[0], values[1], values[2]);
    return text;
}

std::string listText(const std::array<SectorColor, 3>& colors) {
    const auto code = [](SectorColor c) { return std::to_string(static_cast<int>(c)); };
    return "[" + code(colors[0]) + ", " + code(colors[1]) + ", " + code(colors[2]) + "]";
}

} // namespace

void LiveCore::completeLap(const telemetry::TelemetryFrame& frame, std::int64_t newLapNumber,
                           const LiveFrameContext& context) {
    auto& lap = state_.lap;
    auto& d = state_.delta;
    auto& sec = state_.sectors;
    GameRules& rules = rules_.rulesFor(frame.gameId);
    // First, so that a failure leaves the lap as it was and the next frame of
    // the new lap completes it again.
    rules.lapCompleted();

    const std::int64_t completedLapNumber = lap.currentLapNumber;
    lap.lapStartDistanceKm = lap.lastDistanceKm;
    const double lapTime = closeLapSeries(frame);

    model::LapTelemetry completed = lap.lapTelemetry;
    completed.lapNumber = completedLapNumber;
    {
        std::ostringstream line;
        line << "[LapTelemetry] Added lap " << completedLapNumber
             << " to list: distanceSamples=" << completed.distanceSamples.size()
             << ", timeSamples=" << completed.timeSamples.size();
        char rest[128];
        std::snprintf(rest, sizeof rest, ", lapTime=%.2f, distRange=", completed.lapTime);
        line << rest;
        if (completed.distanceSamples.empty()) {
            line << "[]";
        } else {
            std::snprintf(rest, sizeof rest, "[%.3f, %.3f]", completed.distanceSamples.front(),
                          completed.distanceSamples.back());
            line << rest;
        }
        log(line.str());
    }
    lap.completedLaps.add(std::move(completed));
    // The series and its markers move on together, so that they stay parallel
    // even when a later step fails.
    lap.draftTelemetry = std::exchange(lap.lapTelemetry, model::LapTelemetry{});
    lap.lapTelemetry.lapNumber = newLapNumber;
    resetLapTelemetrySamples();
    lap.currentLapNumber = newLapNumber;

    sec.liveBestSectors = sec.sessionBestSectors;
    const bool useBestLap = context.referenceLap == model::ReferenceLapType::bestLap;
    sec.referenceSectors = useBestLap ? sec.bestLapSectors : sec.lastLapSectors;
    if (!std::any_of(sec.referenceSectors.begin(), sec.referenceSectors.end(),
                     [](double s) { return s > 0.0; })) {
        sec.referenceSectors = sec.sessionBestSectors;
    }
    sec.comparisonBestSectors = sec.sessionBestSectors;
    holdCompletedLap();

    const GameLapCompletion game =
        rules.completeLapForGame(*this, LapCompletionContext{.frame = frame,
                                                             .completedLapNumber = completedLapNumber,
                                                             .newLapNumber = newLapNumber,
                                                             .lapTime = lapTime,
                                                             .useLastLapReference = !useBestLap});
    sec.finalLapSectors = game.result.finalSectors;
    sec.sessionBestSectors = game.result.bestSectors;
    sec.liveBestSectors = game.result.bestSectors;
    if (game.showsSectors) {
        displayCompletedLap(frame, game, lapTime);
    }
    takeCompletionDelta(frame, game.result, context);

    d.sector1Split = 0.0;
    d.sector2Split = 0.0;
    d.previousSector1Split = 0.0;
    d.previousSector2Split = 0.0;
    if (!game.keepsLiveSectors) {
        d.liveSectorTimes = {0.0, 0.0, 0.0};
    }
    sec.currentSectorNumber = 1;
    ++lap.lapsSinceReset;
    const auto& in = state_.inputs;
    auto& st = state_.strategy;
    st.lapStartWearFrontLeft.push_back(in.liveTireWearFrontLeft);
    st.lapStartWearFrontRight.push_back(in.liveTireWearFrontRight);
    st.lapStartWearRearLeft.push_back(in.liveTireWearRearLeft);
    st.lapStartWearRearRight.push_back(in.liveTireWearRearRight);
    if (lapTime > 0.0) {
        lap.liveLastLapTime = lapTime;
    }

    updateLapFigures(frame, rules);
    requestReplan(game.result, context);
    // The theoretical best is never slower than the best lap.
    if (lap.referenceBestLapTime != 0.0 && lap.theoreticalBestLapTime != 0.0 &&
        lap.referenceBestLapTime < lap.theoreticalBestLapTime) {
        lap.theoreticalBestLapTime = lap.referenceBestLapTime;
    }

    // The lines list every completed lap: built only when someone reads the log.
    if (services_.log) {
        std::ostringstream line;
        line << "[LapTelemetry] Before reset. Laps in list: " << lap.completedLaps.size()
             << ", their samples: [";
        const auto& laps = lap.completedLaps.summaries();
        for (std::size_t i = 0; i < laps.size(); ++i) {
            line << (i == 0 ? "" : ", ") << laps[i].distanceSampleCount;
        }
        line << "]";
        log(line.str());
        log("[LapTelemetry] After reset. New lapTelemetry samples: " +
            std::to_string(lap.lapTelemetry.distanceSamples.size()) +
            ", lapNumber=" + std::to_string(newLapNumber));
    }

    // The hold's end also settles the lap: its sectors become the last lap's
    // and the session best takes the lap's best sectors.
    sec.sectorFreezeActive = true;
    holdSettlesLap_ = true;
}

double LiveCore::closeLapSeries(const telemetry::TelemetryFrame& frame) {
    auto& lap = state_.lap;
    auto& series = lap.lapTelemetry;
    auto& live = state_.delta.liveSectorTimes;
    const std::vector<double> gameSectors = series.sectors;
    const double lastSampleTime = series.timeSamples.empty() ? series.lapTime : series.timeSamples.back();
    double lapTime = 0.0;
    if (frame.lastLap > kMinLapTime) {
        lapTime = frame.lastLap;
    } else if (lastSampleTime > 0.0) {
        lapTime = lastSampleTime;
    }
    double trackKm = 0.0;
    if (lap.trackLengthKm > 0.0) {
        trackKm = lap.trackLengthKm;
    } else if (lap.maxLapDistanceKm > 0.0) {
        trackKm = lap.maxLapDistanceKm;
    } else {
        trackKm = lap.sector3EndDistance.value_or(0.0);
    }

    // The lap's time is the game's for the lap, not the timer's last reading
    // (a frame short of the line): the completed laps' averages and best lap
    // are read from it.
    if (lapTime > 0.0) {
        series.lapTime = lapTime;
    }

    // The line itself, unless the series already reaches it.
    if (lapTime > 0.0 && trackKm > 0.0) {
        const double lastKm = series.distanceSamples.empty() ? 0.0 : series.distanceSamples.back();
        const double lastTime = series.timeSamples.empty() ? 0.0 : series.timeSamples.back();
        if (!(lastKm >= kClosedShare * trackKm && lapTime <= lastTime + kClosedSlack)) {
            series.distanceSamples.push_back(trackKm);
            series.timeSamples.push_back(lapTime);
        }
    }

    if (lapTime > 0.0) {
        const double sector3 = lapTime - (live[0] + live[1]);
        if (usable(sector3)) {
            live[2] = sector3;
        }
    }
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (!usable(live[i])) {
            live[i] = i < gameSectors.size() && usable(gameSectors[i]) ? gameSectors[i] : 0.0;
        }
    }
    series.sectors.assign(live.begin(), live.end());
    return lapTime;
}

void LiveCore::holdCompletedLap() {
    auto& sec = state_.sectors;
    sec.sectorFreezeActive = true;
    sec.deltaFreezePending = true;
    // Timers of an earlier lap no longer act: this lap's hold replaces them.
    ++state_.sectors.holdGeneration;
    holdSettlesLap_ = false;
    services_.lapTimers->arm(LapTimer::hold, kHold, state_.sectors.holdGeneration);
    services_.lapTimers->arm(LapTimer::deltaFallback, kFallback, state_.sectors.holdGeneration);
    services_.lapTimers->arm(LapTimer::sectorFallback, kFallback, state_.sectors.holdGeneration);
}

void LiveCore::displayCompletedLap(const telemetry::TelemetryFrame& frame, const GameLapCompletion& game,
                                   double lapTime) {
    auto& sec = state_.sectors;
    const auto& f = sec.finalLapSectors;
    const bool complete = allPositive(f);
    if (complete) {
        sec.lastLapSectors = f;
    }
    const double reference = state_.lap.referenceBestLapTime;
    if (lapTime > 0.0 && (!(reference > 0.0) || reference > lapTime) &&
        (complete || !game.bestLapNeedsEverySector)) {
        sec.bestLapSectors = f;
    }
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] > 0.0) {
            sec.displayedSectorTimes[i] = f[i];
        }
    }
    sec.sectorColors =
        sectorColors(sec.displayedSectorTimes, sec.referenceSectors, sec.comparisonBestSectors);
    if (frame.gameId == model::GameId::projectMotorRacing) {
        log("[PMR SectorDebug] freeze lap=" + std::to_string(state_.lap.currentLapNumber) +
            " completed=" + listText(sec.displayedSectorTimes) + " ref=" + listText(sec.referenceSectors) +
            " best=" + listText(sec.comparisonBestSectors) + " colors=" + listText(sec.sectorColors));
    }
}

void LiveCore::takeCompletionDelta(const telemetry::TelemetryFrame& frame,
                                   const model::LapCompletionResult& result,
                                   const LiveFrameContext& context) {
    auto& d = state_.delta;
    auto& sec = state_.sectors;
    const std::int64_t lapNumber = state_.lap.currentLapNumber;
    // A session that starts again at lap 1 has no lap to compare with; the
    // pending hold is left to its fallback.
    if (lapNumber < 2) {
        return;
    }
    const std::string pref(model::enumName(context.referenceLap));
    char value[64];
    std::snprintf(value, sizeof value, "%.3f", result.delta);
    if (sec.resultDeltaLoggedLap != lapNumber) {
        log("[DeltaDebug] result-delta lap=" + std::to_string(lapNumber) +
            " frameLap=" + std::to_string(frame.lapNumber) + " pref=" + pref + " value=" + value);
        sec.resultDeltaLoggedLap = lapNumber;
    }
    d.liveDelta = result.delta;
    if (sec.deltaFreezePending) {
        sec.frozenDelta = result.delta;
        sec.deltaFrozen = true;
        sec.deltaFreezePending = false;
        log("[DeltaDebug] freeze-at-result lap=" + std::to_string(lapNumber) + " pref=" + pref +
            " frozen=" + value);
    }
}

void LiveCore::updateLapFigures(const telemetry::TelemetryFrame& frame, GameRules& rules) {
    auto& lap = state_.lap;
    auto& st = state_.strategy;
    const auto& sec = state_.sectors;
    const auto& laps = lap.completedLaps.summaries();
    // Each game's own best lap, the same the frames show (bestLapTime).
    lap.referenceBestLapTime = model::finiteOr(rules.bestLapTime(*this), 0.0);
    lap.averageLapTime = getAverageLap(laps);
    lap.theoreticalBestLapTime = lap.theoreticalBestFromLaps
                                     ? sum(services_.sectorRules->bestSectorsOfLaps(laps))
                                     : sum(sec.liveBestSectors);
    if (lap.currentLapNumber < 2) {
        return;
    }
    calculateTireWear(st, state_.inputs, frame.drivetrain);
    st.fuelPerLap = model::getFuelConsumption(lap.draftTelemetry.fuelSamples);
    const double fuel = state_.inputs.liveFuel;
    st.totalFuelLaps = st.fuelPerLap == 0.0 || !std::isfinite(fuel)
                           ? 0
                           : model::truncateOr<std::int64_t>(fuel / st.fuelPerLap, 0);
    st.stratTireLife = getStratTireLife(st, lap.currentLapNumber);
}

void LiveCore::requestReplan(const model::LapCompletionResult& result, const LiveFrameContext& context) {
    const auto& lap = state_.lap;
    auto request = replanRequest(state_.strategy,
                                 ReplanFacts{.currentLapNumber = lap.currentLapNumber,
                                             .lapsSinceReset = lap.lapsSinceReset,
                                             .averageLapTime = lap.averageLapTime,
                                             .trackOrdinal = state_.inputs.liveTrackOrdinal,
                                             .sessionGame = context.sessionGame,
                                             .completedOutLap = result.isOutLap,
                                             .startingTire = context.startingTire,
                                             .totalLaps = context.totalLaps,
                                             .liveFuel = state_.inputs.liveFuel},
                                 *services_.strategy, *services_.crashReporter);
    if (!request) {
        return;
    }
    request->id = ++lastStrategyRequest_;
    services_.strategy->requestPlans(std::move(*request));
}

void LiveCore::lapTimerEnded(LapTimer slot, std::uint64_t generation) {
    if (generation != state_.sectors.holdGeneration) {
        return;
    }
    auto& sec = state_.sectors;
    switch (slot) {
    case LapTimer::hold:
        releaseSectorHold(generation);
        break;
    case LapTimer::sectorFallback:
        if (sec.sectorFreezeActive) {
            log("[SectorDebug] fallback-unfreeze triggered");
            sec.sectorFreezeActive = false;
            sec.displayedSectorTimes = {0.0, 0.0, 0.0};
        }
        break;
    case LapTimer::deltaFallback:
        if (sec.deltaFrozen || sec.deltaFreezePending) {
            log(std::string("[DeltaDebug] fallback-unfreeze triggered pending=") +
                (sec.deltaFreezePending ? "true" : "false") +
                " freeze=" + (sec.deltaFrozen ? "true" : "false"));
            sec.deltaFrozen = false;
            sec.deltaFreezePending = false;
        }
        break;
    }
}

void LiveCore::takeStrategyPlans(std::uint64_t requestId, std::vector<StintPlan> plans) {
    if (requestId != lastStrategyRequest_ || plans.empty()) {
        return;
    }
    auto& st = state_.strategy;
    st.currentStrategy = std::move(plans.front());
    st.stratTireLife = getStratTireLife(st, state_.lap.currentLapNumber);
}

void LiveCore::cancelHolds() {
    ++state_.sectors.holdGeneration;
    holdSettlesLap_ = false;
    services_.lapTimers->cancelAll();
    auto& sec = state_.sectors;
    sec.sectorFreezeActive = false;
    sec.deltaFrozen = false;
    sec.deltaFreezePending = false;
}

void LiveCore::resetLapCompletionState() {
    auto& sec = state_.sectors;
    cancelHolds();
    sec.finalLapSectors = {0.0, 0.0, 0.0};
    sec.sessionBestSectors = {0.0, 0.0, 0.0};
    sec.liveBestSectors = {0.0, 0.0, 0.0};
    sec.lastLapSectors = {0.0, 0.0, 0.0};
    sec.bestLapSectors = {0.0, 0.0, 0.0};
    sec.referenceSectors = {0.0, 0.0, 0.0};
    sec.comparisonBestSectors = {0.0, 0.0, 0.0};
    sec.displayedSectorTimes = {0.0, 0.0, 0.0};
    sec.sectorColors = {SectorColor::none, SectorColor::none, SectorColor::none};
    sec.frozenDelta = 0.0;
    sec.resultDeltaLoggedLap = -1;
    auto& lap = state_.lap;
    lap.averageLapTime = 0.0;
    lap.theoreticalBestLapTime = 0.0;
    lap.referenceBestLapTime = 0.0;
    state_.strategy = TyresAndStrategy{};
    // A re-plan still running answers an older request now.
    ++lastStrategyRequest_;
}

double LiveCore::displayDelta() const {
    return live::displayDelta(state_);
}

double LiveCore::averageLap() const {
    return getAverageLap(state_.lap.completedLaps.summaries());
}

bool LiveCore::ifStrategyNeedsToBeRecalculated(std::optional<model::TireType> startingTire) const {
    return live::ifStrategyNeedsToBeRecalculated(state_.strategy, state_.lap.currentLapNumber,
                                                 state_.inputs.liveFuel, startingTire, *services_.strategy,
                                                 *services_.crashReporter);
}

std::int64_t LiveCore::stratTireLife() const {
    return getStratTireLife(state_.strategy, state_.lap.currentLapNumber);
}

void LiveCore::log(const std::string& line) const {
    telemetry::writeLine(services_.log, line);
}

} // namespace halvex::live
