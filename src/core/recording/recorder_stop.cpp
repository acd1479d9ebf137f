// The end of a recording: which last lap is stored, under which number, and
// the return to an idle placeholder session.

#include "recording/lap_sectors.h"
#include "recording/recorder.h"
#include "telemetry/lmu/lmu_session.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace halvex::recording {

using model::GameId;

namespace {

bool positiveFinite(double value) {
    return std::isfinite(value) && value > 0.0;
}

std::string twoDecimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

} // namespace

void Recorder::stopRecording() {
    try {
        stopRecordingNow();
    } catch (...) {
        report(std::current_exception(), "stopRecording");
        try {
            resetToIdle();
        } catch (...) {
            report(std::current_exception(), "stopRecording.reset");
        }
    }
}

void Recorder::stopRecordingNow() {
    const bool wasRecording = recordingActive_;
    setRecordingActive(false);
    suppressAutoRecord(kAutoRecordHoldAfterStop);
    if (!attached() || !wasRecording) {
        resetToIdle();
        return;
    }

    const auto& state = core_->state();
    const auto* frame = currentFrame();
    const auto* previous = previousFrame();
    const GameId game = frame != nullptr ? frame->gameId : currentSession_.gameId();

    // Distance into the lap (D) and the track length (K), km.
    double distance = state.lap.lapDistanceKm;
    if (!(distance > 0.0)) {
        distance = core_->resolveLapDistance(state.lap.lastDistanceKm, state.lap.trackLengthKm,
                                             frame != nullptr ? frame->lapDistance : std::nullopt,
                                             currentSession_.gameId());
    }
    double trackLength = state.lap.trackLengthKm;
    if (!(trackLength > 0.0)) {
        if (frame != nullptr && frame->trackDistanceKm) {
            trackLength = *frame->trackDistanceKm;
        } else if (previous != nullptr && previous->trackDistanceKm) {
            trackLength = *previous->trackDistanceKm;
        } else {
            trackLength = state.lap.maxLapDistanceKm;
        }
    }
    const double finalLastLap = frame != nullptr ? frame->lastLap : 0.0;
    const bool lastLapReported = positiveFinite(finalLastLap);
    const std::int64_t frameLap = frame != nullptr ? frame->lapNumber : 0;

    // The lap number to store under.
    const auto& lapTelemetry = state.lap.lapTelemetry;
    const auto& draftTelemetry = state.lap.draftTelemetry;
    std::optional<std::int64_t> lapNumber;
    if (lapTelemetry.lapNumber >= 1) {
        lapNumber = lapTelemetry.lapNumber;
    } else if (game == GameId::f125 && draftTelemetry.lapNumber >= 1) {
        lapNumber = draftTelemetry.lapNumber;
    } else if (currentLap_.lapNumber >= 1) {
        lapNumber = currentLap_.lapNumber;
    } else if (frameLap >= 1) {
        lapNumber = game == GameId::f125
                        ? (lastLapReported ? std::max<std::int64_t>(frameLap - 1, 1) : frameLap)
                        : frameLap;
    }
    if (game == GameId::lmu && lastLapReported) {
        // The game reports the lap it completed: the stop targets that one.
        const std::optional<std::int64_t> completed =
            frame != nullptr ? std::optional<std::int64_t>(std::max<std::int64_t>(frameLap, 1))
                             : std::nullopt;
        const std::int64_t current = currentLap_.lapNumber;
        std::int64_t fallback = current >= 2 ? current - 1 : std::max<std::int64_t>(current, 1);
        if (completed) {
            fallback = *completed;
        }
        if (!lapNumber || *lapNumber < 1) {
            lapNumber = fallback;
        } else if (*lapNumber == current && current > 1) {
            lapNumber = fallback;
        }
    }

    const auto persisted = [this](std::optional<std::int64_t> number) {
        return number && std::ranges::any_of(recordedLaps_,
                                             [&](const model::FMLap& l) { return l.lapNumber == *number; });
    };
    bool thresholdMet = distance > 0.0 && (!(trackLength > 0.0) || distance / trackLength >= 0.9);
    if (game == GameId::f125 && lastLapReported && !thresholdMet && !persisted(lapNumber)) {
        const double lastDistance =
            lapTelemetry.distanceSamples.empty() ? distance : lapTelemetry.distanceSamples.back();
        thresholdMet = !packets_.empty() && (positiveFinite(lastDistance) || positiveFinite(trackLength));
    }
    // Just after a roll-over whose lap did not reach the recording (the
    // snapshot holds it, the laps do not), with the next lap hardly begun:
    // the snapshot's lap is the one to store.
    bool usedFallback = false;
    std::optional<std::array<double, 3>> fallbackSectors;
    const LastSavedLap* snapshot = lapSink_.lastSavedLap();
    if (snapshot != nullptr && snapshot->telemetry && !snapshot->packets.empty() && lapNumber &&
        *lapNumber >= 1 && !persisted(lapNumber) && *lapNumber == snapshot->telemetry->lapNumber + 1 &&
        !persisted(snapshot->telemetry->lapNumber)) {
        double reference = 0.0;
        if (trackLength > 0.0) {
            reference = trackLength;
        } else if (positiveFinite(distance)) {
            reference = distance;
        } else {
            reference = snapshot->distance.value_or(0.0);
        }
        const bool hardlyBegun =
            packets_.empty() || (positiveFinite(reference) && distance < 0.5 * reference);
        if (hardlyBegun) {
            packets_.clear();
            for (const auto& packet : snapshot->packets) {
                packets_.append(packet, {});
            }
            lapNumber = snapshot->telemetry->lapNumber;
            double reached = snapshot->distance.value_or(0.0);
            if (!positiveFinite(reached) && !snapshot->telemetry->distanceSamples.empty()) {
                reached = snapshot->telemetry->distanceSamples.back();
            }
            if (positiveFinite(reached)) {
                distance = reached;
            }
            thresholdMet = positiveFinite(reference) && positiveFinite(distance) ? distance / reference >= 0.9
                                                                                 : !packets_.empty();
            usedFallback = !packets_.empty();
            if (snapshot->sectors.size() == 3) {
                fallbackSectors =
                    std::array<double, 3>{snapshot->sectors[0], snapshot->sectors[1], snapshot->sectors[2]};
                core_->setFinalLapSectors(*fallbackSectors);
            }
            if (usedFallback) {
                line("[stopRecording] Storing the last saved lap " + std::to_string(*lapNumber) +
                     " again: the lap in progress had hardly begun");
            }
        }
    }

    bool shouldPersist = thresholdMet && !persisted(lapNumber) && !packets_.empty();
    if (game == GameId::f125 && shouldPersist) {
        const double minimum = trackLength > 0.0 ? 0.9 * trackLength : 0.9;
        if (distance < minimum) {
            shouldPersist = false;
        }
    }
    if (shouldPersist && !(trackLength > 0.0) && !lastLapReported) {
        shouldPersist = false;
    }
    // The lap's series.
    model::LapTelemetry series = lapTelemetry;
    if (!lapNumber || *lapNumber < 1) {
        currentLap_.lapNumber = lapTelemetry.lapNumber;
    } else {
        currentLap_.lapNumber = *lapNumber;
        if (lapTelemetry.lapNumber != *lapNumber && draftTelemetry.lapNumber == *lapNumber) {
            series = draftTelemetry;
        }
    }
    if (usedFallback && snapshot->telemetry->lapNumber == currentLap_.lapNumber) {
        series = *snapshot->telemetry;
    }

    // The lap time and sectors from the game's session object.
    std::array<double, 3> liveSectors = fallbackSectors.value_or(state.delta.liveSectorTimes);
    telemetry::StopRecordingResult result;
    if (game == GameId::f125) {
        auto& session = rules_->f1().session();
        const auto adapterSectors = session.adapter().lastCompletedSectors();
        result = session.onStopRecording(
            series, {.adapterSectors = adapterSectors,
                     .currentSectors = liveSectors,
                     .hasGameLastLapTime = lastLapReported,
                     .snapshotLapTime = snapshot != nullptr ? snapshot->lapTime : std::nullopt,
                     .gameLastLapTime = finalLastLap,
                     .useSnapshot = usedFallback});
        result.sectorsRecalculated = false;
    } else if (game == GameId::lmu) {
        result = telemetry::LMUSession{}.onStopRecording(liveSectors, lastLapReported, series, finalLastLap);
    } else {
        result = rules_->forzaMotorsport().session().onStopRecording(liveSectors, series, trackLength);
    }
    double lapTime = result.lapTime;
    liveSectors = normalizeLapSectors(result.sectors, lapTime);
    series = std::move(result.telemetry);
    const bool recalculated = result.sectorsRecalculated;
    if (!positiveFinite(lapTime)) {
        lapTime = series.lapTime;
    }
    if (!positiveFinite(lapTime)) {
        shouldPersist = false;
    }

    if (!recordedLaps_.empty() || shouldPersist) {
        if (shouldPersist) {
            std::vector<double> sectors(liveSectors.begin(), liveSectors.end());
            if (!recalculated && !recordedLaps_.empty() && !positiveFinite(sectors[2])) {
                const double rest = lapTime - sectors[0] - sectors[1];
                if (positiveFinite(rest)) {
                    sectors[2] = rest;
                }
            }
            if (game == GameId::f125 && !series.distanceSamples.empty() &&
                std::ranges::any_of(sectors, [](double v) { return !positiveFinite(v); })) {
                const double length = trackLength > 0.0 ? trackLength : series.distanceSamples.back();
                if (length > 0.0 && sectors_.fromTelemetry) {
                    const auto derived = sectors_.fromTelemetry(series, length);
                    if (derived.size() == 3 && std::ranges::all_of(derived, positiveFinite)) {
                        sectors = derived;
                    }
                }
            }
            if (f1FlashbackInLap_ || (game == GameId::f125 && series.isInvalid)) {
                currentLap_.setLapType(model::LapType::dirty);
            }
            // A lap stopped short of the line (past 90 %, before 99 %) of a
            // recording with laps before it: its time is not a lap's time.
            if (trackLength > 0.0 && distance > 0.9 * trackLength && distance < 0.99 * trackLength &&
                recordedLaps_.size() >= 2) {
                currentLap_.setLapType(model::LapType::dirty);
            }
            if (game == GameId::f125) {
                markF1TrackLimitsWarning();
            }
            core_->setFinalLapSectors({sectors[0], sectors[1], sectors[2]});

            std::ostringstream laps;
            for (std::size_t i = 0; i < recordedLaps_.size(); ++i) {
                laps << (i == 0 ? "" : ", ") << recordedLaps_[i].lapNumber;
            }
            line("[stopRecording] Saving lap " + std::to_string(currentLap_.lapNumber) +
                 ": time=" + twoDecimals(lapTime) + ", sectors=[" + twoDecimals(sectors[0]) + ", " +
                 twoDecimals(sectors[1]) + ", " + twoDecimals(sectors[2]) + "], sessionLaps=[" + laps.str() +
                 "]");
            FinishedLap finished{.lap = currentLap_,
                                 .session = currentSession_,
                                 .sectors = sectors,
                                 .lapTime = lapTime,
                                 .buffers = takeLapRecordingBuffers()};
            lapSink_.saveLap(std::move(finished), series);
            const double reached =
                distance > 0.0 ? distance
                               : (series.distanceSamples.empty() ? 0.0 : series.distanceSamples.back());
            if (reached > 0.0) {
                core_->setMaxLapDistanceKm(std::max(core_->state().lap.maxLapDistanceKm, reached));
            }
        }

        // The finish position: the latest the live core saw, else the lap's.
        std::int64_t finished = state.inputs.lastRacePosition.value_or(lapTelemetry.racePosition);
        if (finished < 1) {
            finished = series.racePosition;
        }
        if (finished < 1 && !recordedLaps_.empty()) {
            finished = recordedLaps_.back().racePosition;
        }
        currentSession_.finishedPosition = std::max<std::int64_t>(finished, 0);
        if (state.inputs.startRacePosition.value_or(0) > 0) {
            currentSession_.startPosition = *state.inputs.startRacePosition;
        }
        currentSession_.lastModified = std::chrono::time_point_cast<std::chrono::milliseconds>(wallClock_());
        // The positions travel behind the session's lap jobs, so they reach
        // a session that was still queued for creation.
        lapSink_.finishRecording(currentSession_);
    }

    resetToIdle();
}

void Recorder::resetToIdle() {
    recordingGameId_.reset();
    createPlaceholderSession();
    recordedLaps_.clear();
    packets_.clear();
    lapSink_.clearLastSavedLap();
    senderLock_.reset();
    if (!attached()) {
        return;
    }
    resetSessionIfNewLap(true);
    resetLapVariables();
    core_->resetLapTelemetrySamples();
    lapCheckpoint_ = 0.0;
    raceTimeCheckpoint_ = 0.0;
    firstLap_ = true;
}

} // namespace halvex::recording
