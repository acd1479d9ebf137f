// The sector display, the lap start behind the line and the resets that the
// recorder runs on the live state.

#include "live/live_core.h"

#include <utility>

namespace halvex::live {

namespace {

constexpr std::array<double, 3> kNoSectors{0.0, 0.0, 0.0};

} // namespace

std::uint64_t LiveCore::showCompletedSectors(const std::array<double, 3>& times,
                                             const std::array<SectorColor, 3>& colors,
                                             const std::optional<std::array<double, 3>>& lastLapSectors) {
    auto& s = state_.sectors;
    // The lap completion holds its own lap's sectors: a handler that sees the
    // lap end after the core did leaves that display and its release alone.
    if (holdSettlesLap_) {
        // The hold generation is not raised here, so a release that carries the current number
        // still matches in releaseSectorHold.
        return kNoHold;
    }
    s.displayedSectorTimes = times;
    s.sectorColors = colors;
    // Without a value the earlier last-lap sectors stay, rather than being set to zeros.
    if (lastLapSectors) {
        s.lastLapSectors = *lastLapSectors;
    }
    // The caller gets the raised number: from 4 it returns 5, and a later release with 4 does
    // nothing. The freeze flag is not set here but by holdShownSectors.
    return ++s.holdGeneration;
}

void LiveCore::releaseSectorHold(std::uint64_t generation) {
    auto& s = state_.sectors;
    if (generation != s.holdGeneration) {
        return;
    }
    s.sectorFreezeActive = false;
    s.deltaFrozen = false;
    s.displayedSectorTimes = kNoSectors;
    // The end of the lap completion's hold also settles its lap: the lap's
    // sectors become the last lap's and the session best takes its best.
    if (std::exchange(holdSettlesLap_, false)) {
        s.lastLapSectors = s.finalLapSectors;
        s.sessionBestSectors = s.liveBestSectors;
        // Only sectors 2 and 3 are cleared; the first entry keeps whatever time it holds.
        state_.delta.liveSectorTimes[1] = 0.0;
        state_.delta.liveSectorTimes[2] = 0.0;
    }
}

void LiveCore::setBestSectors(const std::array<double, 3>& liveBest,
                              const std::array<double, 3>& sessionBest) {
    state_.sectors.liveBestSectors = liveBest;
    state_.sectors.sessionBestSectors = sessionBest;
}

// Leaves the hold generation alone, so the number handed out by showCompletedSectors still
// releases the display frozen here.
void LiveCore::holdShownSectors(const std::array<double, 3>& reference, const std::array<double, 3>& best) {
    auto& s = state_.sectors;
    s.referenceSectors = reference;
    s.comparisonBestSectors = best;
    s.sectorFreezeActive = true;
}

// The sectors on display, their colours and the final sectors of the completed lap are not
// touched, nor is a running hold.
void LiveCore::clearBestSectors() {
    auto& s = state_.sectors;
    s.sessionBestSectors = kNoSectors;
    s.liveBestSectors = kNoSectors;
    s.bestLapSectors = kNoSectors;
    s.lastLapSectors = kNoSectors;
    s.referenceSectors = kNoSectors;
    s.comparisonBestSectors = kNoSectors;
}

void LiveCore::startLapBehindLine() {
    auto& d = state_.delta;
    // A split of 0 means that the sector end was not reached, so the previous lap's value
    // survives: 31.2 replaces it, 0.0 does not.
    if (d.sector1Split > 0.0) {
        d.previousSector1Split = d.sector1Split;
    }
    if (d.sector2Split > 0.0) {
        d.previousSector2Split = d.sector2Split;
    }
    state_.lap.lapTelemetry = model::LapTelemetry{};
    // The sample markers run parallel to the lap's series, so both must be emptied together or a
    // rewind would cut at the wrong place.
    resetLapTelemetrySamples();
    // While a completed lap's delta is held, the live delta keeps its value too.
    if (!state_.sectors.deltaFrozen) {
        d.liveDelta = 0.0;
    }
}

// Leaves the series of the lap being driven, the start and last race positions and the strategy
// group as they are; resetForRecordingStart clears the series and the positions.
void LiveCore::resetForNewSession() {
    auto& in = state_.inputs;
    auto& lap = state_.lap;
    auto& d = state_.delta;

    // Stops the live delta until the flag is raised again, as resetLapValues does.
    lap.lapStarted = false;
    lap.averageLapTime = 0.0;
    d.liveDelta = 0.0;
    lap.draftTelemetry = model::LapTelemetry{};
    lap.completedLaps.clear();
    in.liveCarName.clear();
    in.liveTrackName.clear();
    // With the ordinal at -1 and the name empty, the next track name that arrives is taken.
    in.liveTrackOrdinal = -1;

    in.liveRpm = 0.0;
    in.liveThrottle = 0.0;
    in.liveBrake = 0.0;
    in.liveSpeed = 0.0;
    in.topSpeed = 0.0;
    in.livePower = 0.0;
    in.liveTorque = 0.0;
    in.peakPower = 0.0;
    in.rpmAtPeakPower = 0.0;
    in.peakTorque = 0.0;
    in.rpmAtPeakTorque = 0.0;
    in.liveFuel = 0.0;
    in.liveGearText = "N";
    in.liveRacePosition = 0;

    lap.trackLengthKm = 0.0;
    lap.lapDistanceKm = 0.0;
    lap.maxLapDistanceKm = 0.0;
    lap.lapStartDistanceKm = 0.0;
    // The sector ends become unset rather than 0, because the sector rules use thirds of the track
    // only for an unset end.
    lap.sector1EndDistance.reset();
    lap.sector2EndDistance.reset();
    lap.sector3EndDistance.reset();
    lap.liveLapTime = 0.0;
    lap.theoreticalBestLapTime = 0.0;
    lap.liveLastLapTime = 0.0;
    lap.liveBestLapTime = 0.0;
    lap.referenceBestLapTime = 0.0;
    lap.currentLapNumber = 1;

    d.sector1Split = 0.0;
    d.sector2Split = 0.0;
    d.previousSector1Split = 0.0;
    d.previousSector2Split = 0.0;
    d.liveSectorTimes = kNoSectors;

    // The generation moves on, so that no release of an earlier hold touches
    // the new session's display.
    const auto generation = state_.sectors.holdGeneration;
    state_.sectors = SectorDisplay{};
    // A fresh SectorDisplay starts at 0, from where the count could meet an old number again.
    // Going from 7 to 8 instead makes a late release with 7 miss.
    state_.sectors.holdGeneration = generation + 1;
    // This flag lives outside SectorDisplay, so replacing the display does not clear it; left set,
    // showCompletedSectors would go on refusing new sectors.
    holdSettlesLap_ = false;
}

void LiveCore::resetLapValues() {
    auto& in = state_.inputs;
    in.liveTireWearFrontLeft = 0.0;
    in.liveTireWearFrontRight = 0.0;
    in.liveTireWearRearLeft = 0.0;
    in.liveTireWearRearRight = 0.0;
    in.liveTireTempFrontLeft = 0.0;
    in.liveTireTempFrontRight = 0.0;
    in.liveTireTempRearLeft = 0.0;
    in.liveTireTempRearRight = 0.0;
    in.lastNumericGear = 0;
    // The live delta runs only while this is true.
    state_.lap.lapStarted = true;
    state_.lap.lapDistanceKm = 0.0;
    state_.lap.lapsSinceReset = 0;
    // The monitor is optional; without one there is no damage state to start afresh.
    if (services_.engineDamage != nullptr) {
        services_.engineDamage->reset();
    }
}

void LiveCore::resetForRecordingStart(std::int64_t lapNumber) {
    auto& lap = state_.lap;
    lap.lapTelemetry = model::LapTelemetry{};
    lap.draftTelemetry = model::LapTelemetry{};
    // The numbers are written after the fresh telemetry objects, which would otherwise wipe them.
    // The current lap number itself stays unchanged.
    lap.lapTelemetry.lapNumber = lapNumber;
    lap.draftTelemetry.lapNumber = lapNumber;
    resetLapTelemetrySamples();
    // Unset positions let the first valid one of the recording become its start position.
    state_.inputs.startRacePosition.reset();
    state_.inputs.lastRacePosition.reset();
    lap.maxLapDistanceKm = 0.0;
    lap.lapStartDistanceKm = 0.0;
    lap.lapsSinceReset = 0;
    state_.delta.sector1Split = 0.0;
    state_.delta.sector2Split = 0.0;
    state_.sectors.finalLapSectors = kNoSectors;
}

void LiveCore::startNewLapSeries() {
    state_.lap.lapTelemetry = model::LapTelemetry{};
    resetLapTelemetrySamples();
}

// Moving the current lap number along with the series is what avoids a completion: the next frame
// with this number no longer differs from it. The series is emptied first, since that replaces the
// object holding the lap number.
void LiveCore::startLapWithoutCompleting(std::int64_t lapNumber) {
    startNewLapSeries();
    state_.lap.lapTelemetry.lapNumber = lapNumber;
    state_.lap.currentLapNumber = lapNumber;
}

// Without afresh only the numbers change and the series, completed laps and average go on; with it
// the laps so far are dropped as well.
void LiveCore::restartLapAt(std::int64_t lapNumber, bool afresh) {
    auto& lap = state_.lap;
    lap.currentLapNumber = lapNumber;
    if (afresh) {
        lap.lapTelemetry = model::LapTelemetry{};
        lap.draftTelemetry = model::LapTelemetry{};
        resetLapTelemetrySamples();
        lap.completedLaps.clear();
        lap.averageLapTime = 0.0;
        lap.lapDistanceKm = 0.0;
    }
    lap.lapTelemetry.lapNumber = lapNumber;
    lap.draftTelemetry.lapNumber = lapNumber;
}

} // namespace halvex::live
