// The end of a recording: which last lap is stored, under which number, and
// the return to an idle placeholder session. The game's recording rules give
// their part of the decision's inputs, the lap time and sectors from the
// game's session object, and the lap's marks.

#include "recording/lap_roll_over_rules.h"
#include "recording/lap_sectors.h"
#include "recording/recorder.h"
#include "recording/stop_lap_rules.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace halvex::recording {

namespace {

// Zero, negative numbers, NaN and both infinities all fail. That lets 0.0 stand for "no time" in
// the stop code, as finalLastLap does when there is no frame.
bool positiveFinite(double value) {
    return std::isfinite(value) && value > 0.0;
}

// Rounds for log lines, so 83.456 prints as 83.46. snprintf cuts off text too long for the buffer
// instead of writing past it.
std::string twoDecimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

} // namespace

// Nothing thrown while stopping reaches the caller. A failure halfway still has to end in the idle
// state, so the reset is run from the handler, and it has its own try because it can throw as
// well.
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

// Works in stages: read the state at the stop, gather distance and track length, let decideStopLap
// choose the lap, settle its series, time and sectors, hand it to lapSink_, then finish the
// session. Each return is preceded by resetToIdle, and an exception gets the same reset from
// stopRecording.
void Recorder::stopRecordingNow() {
    // These values are read before the recording is switched off, so the decisions below rest on
    // how things stood at the stop.
    const bool wasRecording = recordingActive_;
    const bool awaitingRunningPlayAtStop = awaitingRunningPlay_;
    const auto lockedAtStop = senderLock_;
    const bool debug = settings_.persistenceDebugLogging();
    setRecordingActive(false);
    // Placed ahead of the early returns, so the hold applies even when there turns out to be
    // nothing to store.
    suppressAutoRecord(kAutoRecordHoldAfterStop);
    if (!attached() || !wasRecording) {
        resetToIdle();
        return;
    }
    if (awaitingRunningPlayAtStop) {
        // Nothing of the game's running play came: no lap to decide on.
        tellNothingRecorded(lockedAtStop);
        resetToIdle();
        return;
    }

    const auto& state = core_->state();
    const auto* frame = currentFrame();
    const auto* previous = previousFrame();
    // Without a current frame the session's game picks the rules, so a stop still works when no
    // telemetry is at hand.
    const model::GameId game = frame != nullptr ? frame->gameId : currentSession_.gameId();
    RecordingRules& rules = rulesFor(game);

    // Distance into the lap (D) and the track length (K), km.
    double distance = state.lap.lapDistanceKm;
    // Written as a negated comparison so that NaN also takes the fallback; distance <= 0.0 would
    // let it through.
    if (!(distance > 0.0)) {
        distance = core_->resolveLapDistance(state.lap.lastDistanceKm, state.lap.trackLengthKm,
                                             frame != nullptr ? frame->lapDistance : std::nullopt,
                                             currentSession_.gameId());
    }
    double trackLength = state.lap.trackLengthKm;
    // The sources are tried in order: live state, current frame, previous frame, then the longest
    // lap distance seen. The result can still be 0, which is why later uses test trackLength > 0.0
    // first.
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

    // The lap number to store under, and whether the lap is stored.
    const auto& lapTelemetry = state.lap.lapTelemetry;
    const auto& draftTelemetry = state.lap.draftTelemetry;
    const LastSavedLap* snapshot = lapSink_.lastSavedLap();
    // A missing frame is passed as nullopt and not as lap 0, so the decision can tell "no frame"
    // from a frame that reports lap 0.
    StopLapInputs in{.game = game,
                     .distanceKm = distance,
                     .trackLengthKm = trackLength,
                     .finalLastLap = finalLastLap,
                     .frameLap = frame != nullptr ? std::optional<std::int64_t>(frameLap) : std::nullopt,
                     .lapTelemetryLap = lapTelemetry.lapNumber,
                     .draftTelemetryLap = draftTelemetry.lapNumber,
                     .currentLapNumber = currentLap_.lapNumber,
                     .lapPacketsEmpty = packets_.empty()};
    rules.addStopInputs(in, frame);
    for (const auto& recorded : recordedLaps_) {
        in.recordedLaps.push_back(recorded.lapNumber);
    }
    // back() on an empty vector is undefined, so the input stays unset when the series has no
    // samples.
    if (!lapTelemetry.distanceSamples.empty()) {
        in.lapSeriesLastDistanceKm = lapTelemetry.distanceSamples.back();
    }
    // Filled only when a saved lap with telemetry exists. The code below dereferences snapshot and
    // its telemetry on decision.useSnapshot alone, so decideStopLap may set that flag only when
    // in.snapshot is present.
    if (snapshot != nullptr && snapshot->telemetry) {
        in.snapshot = StopSnapshotFacts{
            .lapNumber = snapshot->telemetry->lapNumber,
            .hasPackets = !snapshot->packets.empty(),
            .distanceKm = snapshot->distance,
            .lastSeriesDistanceKm = snapshot->telemetry->distanceSamples.empty()
                                        ? std::nullopt
                                        : std::optional<double>(snapshot->telemetry->distanceSamples.back())};
    }
    const StopLapDecision decision = decideStopLap(in);
    for (const auto& printed : decision.lines) {
        line(printed);
    }
    const auto lapNumber = decision.lapNumber;
    // From here on the decision's distance replaces the measured one, in the log, the dirty check
    // and the maximum lap distance.
    distance = decision.distanceKm;
    // Not const: a positive decision is still withdrawn further down if no usable lap time is
    // found.
    bool shouldPersist = decision.shouldPersist;
    const bool usedFallback = decision.useSnapshot;
    std::optional<std::array<double, 3>> fallbackSectors;
    if (usedFallback) {
        // The snapshot's packets stand in for the lap's.
        packets_.clear();
        for (const auto& packet : snapshot->packets) {
            packets_.append(packet, {});
        }
        // Any other number of sectors leaves fallbackSectors unset, and the live sector times are
        // used instead.
        if (snapshot->sectors.size() == 3) {
            fallbackSectors =
                std::array<double, 3>{snapshot->sectors[0], snapshot->sectors[1], snapshot->sectors[2]};
            core_->setFinalLapSectors(*fallbackSectors);
        }
        line("[stopRecording] Storing the last saved lap " + std::to_string(lapNumber.value_or(0)) +
             " again: the lap in progress had hardly begun");
        if (debug) {
            debugLog_.log("stop.persist.fallback_snapshot", {{"lapNumber", lapNumber.value_or(0)},
                                                             {"lapDataPackets", packets_.size()},
                                                             {"fallbackDistance", distance}});
        }
    }
    if (decision.belowF1Minimum && debug) {
        debugLog_.log("stop.skip.incomplete_lap",
                      {{"lapNumber", lapNumber.value_or(0)},
                       {"distanceKm", distance},
                       {"minRequired", decision.f1MinimumKm},
                       {"trackDistance", trackLength},
                       {"completionRatio", trackLength > 0.0 ? distance / trackLength : 0.0}});
    }

    // The lap's series.
    model::LapTelemetry series = lapTelemetry;
    // Without a usable number the lap takes that of the live series. Otherwise the series has to
    // match the decided number: for lap 4 with the live series already on lap 5 and the draft on
    // lap 4, the draft is taken. If neither matches, the live series stays.
    if (!lapNumber || *lapNumber < 1) {
        currentLap_.lapNumber = lapTelemetry.lapNumber;
    } else {
        currentLap_.lapNumber = *lapNumber;
        if (lapTelemetry.lapNumber != *lapNumber && draftTelemetry.lapNumber == *lapNumber) {
            series = draftTelemetry;
        }
    }
    // Replayed packets need the series recorded with them, so the snapshot's series overrides the
    // choice above when its lap number agrees.
    if (usedFallback && snapshot->telemetry->lapNumber == currentLap_.lapNumber) {
        series = *snapshot->telemetry;
    }

    std::array<double, 3> liveSectors = fallbackSectors.value_or(state.delta.liveSectorTimes);
    if (decision.pmrCompletedLap) {
        rules.takeCompletedLapAtStop(series, liveSectors);
    }

    // The lap time and sectors from the game's session object.
    telemetry::StopRecordingResult result =
        rules.stopResult({.series = series,
                          .sectors = liveSectors,
                          .gameLapTimeReported = lastLapReported,
                          .gameLapTime = finalLastLap,
                          .trackLengthKm = trackLength,
                          .snapshotLapTime = snapshot != nullptr ? snapshot->lapTime : std::nullopt,
                          .usesSnapshot = usedFallback});
    double lapTime = result.lapTime;
    // Uses the lap time as the rules returned it, before the fallback below can replace it.
    liveSectors = normalizeLapSectors(result.sectors, lapTime);
    series = std::move(result.telemetry);
    const bool recalculated = result.sectorsRecalculated;
    // The series was just replaced by the one in the result, so this fallback reads the lap time
    // the rules left there.
    if (!positiveFinite(lapTime)) {
        lapTime = series.lapTime;
    }
    // With no positive time from either source the lap is not stored, whatever decideStopLap said.
    if (!positiveFinite(lapTime)) {
        shouldPersist = false;
    }

    // A new race during the recording forgets the laps of the one before it
    // (recordedLaps_), not that they were stored: the session's end and its
    // notice still follow them.
    if (lapsHandedOver_ > 0 || shouldPersist) {
        if (shouldPersist) {
            std::vector<double> sectors(liveSectors.begin(), liveSectors.end());
            // Fills a missing third sector from the lap time: 90.5 s with sectors of 30.2 and 31.1
            // leaves 29.2. It is skipped when the rules recalculated the sectors or no earlier lap
            // is recorded, and a rest of zero or less is not written.
            if (!recalculated && !recordedLaps_.empty() && !positiveFinite(sectors[2])) {
                const double rest = lapTime - sectors[0] - sectors[1];
                if (positiveFinite(rest)) {
                    sectors[2] = rest;
                }
            }
            // At least three entries must remain afterwards, since indices 0 to 2 are read below.
            rules.repairStopSectors(series, trackLength, sectors);
            if (lapRewound_ || rules.dirtiesStopLap(series)) {
                currentLap_.setLapType(model::LapType::dirty);
            }
            // A lap stopped short of the line (past 90 %, before 99 %) of a
            // recording with a lap before it: its time is not a lap's time.
            // Marked before the lap is handed over, so the stored lap says so.
            if (trackLength > 0.0 && distance > 0.9 * trackLength && distance < 0.99 * trackLength &&
                !recordedLaps_.empty()) {
                // On a 5 km track this marks a stop at 4.7 km, but not one at 4.5 km or less, nor
                // one at 4.95 km or more.
                currentLap_.setLapType(model::LapType::dirty);
            }
            RecordingLap recording = recordingLap();
            rules.stopLapKept(recording);
            core_->setFinalLapSectors({sectors[0], sectors[1], sectors[2]});
            // The lap joins the recording's best sectors before it is handed
            // over, so that its job carries them to the stored session.
            const auto& display = core_->state().sectors;
            const BestSectors best =
                bestSectorsAfterLap(store_.bestSectorsOfSession(recordedLaps_), sectors,
                                    {.live = display.liveBestSectors, .session = display.sessionBestSectors});
            core_->setBestSectors(best.live, best.session);

            std::ostringstream laps;
            for (std::size_t i = 0; i < recordedLaps_.size(); ++i) {
                laps << (i == 0 ? "" : ", ") << recordedLaps_[i].lapNumber;
            }
            line("[stopRecording] Saving lap " + std::to_string(currentLap_.lapNumber) +
                 ": time=" + twoDecimals(lapTime) + ", sectors=[" + twoDecimals(sectors[0]) + ", " +
                 twoDecimals(sectors[1]) + ", " + twoDecimals(sectors[2]) + "], sessionLaps=[" + laps.str() +
                 "]");
            // The lap number and the dirty marks must be set on currentLap_ before this point,
            // because the finished lap is built from it here. The recording buffers are taken
            // along with it.
            FinishedLap finished{.lap = currentLap_,
                                 .session = currentSession_,
                                 .sectors = sectors,
                                 .lapTime = lapTime,
                                 .buffers = takeLapRecordingBuffers()};
            ++lapsHandedOver_;
            lapSink_.saveLap(std::move(finished), series);
            const double reached =
                distance > 0.0 ? distance
                               : (series.distanceSamples.empty() ? 0.0 : series.distanceSamples.back());
            // Only ever raises the maximum: with 4.8 km known, a lap stopped at 4.6 km leaves it
            // at 4.8.
            if (reached > 0.0) {
                core_->setMaxLapDistanceKm(std::max(core_->state().lap.maxLapDistanceKm, reached));
            }
        }

        // The finish position: the latest the live core saw, else the lap's.
        std::int64_t finished = state.inputs.lastRacePosition.value_or(lapTelemetry.racePosition);
        // A position below 1 counts as unknown. The series is asked next, then the recorded laps,
        // and if all fail the session gets 0.
        if (finished < 1) {
            finished = series.racePosition;
        }
        if (finished < 1) {
            finished = inferFinishedPositionFromLaps(recordedLaps_);
        }
        currentSession_.finishedPosition = std::max<std::int64_t>(finished, 0);
        // An unknown start position leaves the session's existing value alone.
        if (state.inputs.startRacePosition.value_or(0) > 0) {
            currentSession_.startPosition = *state.inputs.startRacePosition;
        }
        currentSession_.lastModified = std::chrono::time_point_cast<std::chrono::milliseconds>(wallClock_());
        // The positions travel behind the session's lap jobs, so they reach
        // a session that was still queued for creation.
        lapSink_.finishRecording(currentSession_);
    } else {
        tellNothingRecorded(lockedAtStop);
    }

    // Has to come last, since it swaps in the placeholder session and clears the laps used above.
    resetToIdle();
}

// Picks one reason, first match wins: another sender, then running play without a complete lap,
// then another game. If none applies, the reason keeps its default and the log says no telemetry
// of running play arrived.
void Recorder::tellNothingRecorded(const std::optional<live::DatagramSender>& taken) {
    NothingRecorded what;
    const auto& otherSender = loop_->lastOtherSender();
    const char* why = "no telemetry of running play arrived";
    // The count is compared with its value at the start, so datagrams another sender sent before
    // this recording do not count. Both senders must be known, as the notice names both.
    if (loop_->otherSenderDatagrams() > otherSendersAtStart_ && otherSender && taken) {
        what.reason = NothingRecordedReason::otherSender;
        what.heardFrom = otherSender->text();
        what.takenFrom = taken->text();
        why = "telemetry came from another sender";
    } else if (metRunningPlay_) {
        what.reason = NothingRecordedReason::noCompleteLap;
        why = "no lap was completed";
    } else if (otherGameHeard_) {
        // Set by processRecordingData when it turns away a frame of a different game. Reached only
        // if no packet of the recording's own game was taken as running play.
        what.reason = NothingRecordedReason::otherGame;
        what.game = otherGameHeard_;
        why = "only another game's telemetry arrived";
    }
    line(std::string("[stopRecording] No lap was recorded: ") + why);
    screens_.showNothingRecorded(what);
}

// Also runs when nothing was recorded and after a failed stop, so it must not depend on how far
// the recording got.
void Recorder::resetToIdle() {
    recordingGameId_.reset();
    createPlaceholderSession();
    recordedLaps_.clear();
    packets_.clear();
    // Otherwise the next recording's stop could fall back on a lap of this one.
    lapSink_.clearLastSavedLap();
    senderLock_.reset();
    // The steps above also run while detached; those below work on the live core's state.
    if (!attached()) {
        return;
    }
    resetSessionIfNewLap(true);
    resetLapVariables();
    core_->resetLapTelemetrySamples();
    // rollOver subtracts this checkpoint from the race time when the game reports no lap time. A
    // leftover 540 s would turn a first lap ending at 95 s into -445 s.
    lapCheckpoint_ = 0.0;
    raceTimeCheckpoint_ = 0.0;
    firstLap_ = true;
}

} // namespace halvex::recording
