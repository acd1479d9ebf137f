// The per-packet side of a running recording: the stored form of each packet,
// the lap it belongs to, the lap roll-over with its keep-or-skip decision and
// sectors, and the hand-over of a kept lap to lap saving. Each step asks the
// recording rules of the packet's game where that game has its own way.

#include "recording/lap_roll_over_rules.h"
#include "recording/recorder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace halvex::recording {

namespace {

std::string twoDecimals(double value) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

std::string sectorList(const std::vector<double>& sectors) {
    std::string text;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        text += (i == 0 ? "" : ", ") + twoDecimals(sectors[i]);
    }
    return text;
}

double clampedSample(double value) {
    // NaN stays NaN: the comparison is false for it.
    return value < 0.0 ? 0.0 : value;
}

// The distance the car reached in the lap, from its series. The lap
// completion closes a series short of the line with a sample on the line
// itself; that sample is no distance driven (the series is sampled every 5 m,
// so a last step of more than 2 % of the lap is that closing sample).
std::optional<double> distanceReached(const model::LapTelemetry& series) {
    const auto& d = series.distanceSamples;
    if (d.empty()) {
        return std::nullopt;
    }
    if (d.size() >= 2 && d[d.size() - 2] < 0.98 * d.back()) {
        return d[d.size() - 2];
    }
    return d.back();
}

} // namespace

void Recorder::processRecordingData(const telemetry::TelemetryFrame& frame, telemetry::Datagram packet) {
    if (!attached() || !recordingActive_) {
        return;
    }
    try {
        if (recordingGameId_ && frame.gameId != *recordingGameId_) {
            // Another game's telemetry never enters this recording's laps.
            otherGameHeard_ = frame.gameId;
            return;
        }
        if (awaitingRunningPlay_) {
            // Project Motor Racing hands over every packet, menus too.
            if (!loop_->raceOn()) {
                return;
            }
            if (!mayRecordGame(frame.gameId)) {
                resetToIdle();
                return;
            }
        }
        recordPacket(frame, packet, settings_.persistenceDebugLogging());
    } catch (...) {
        report(std::current_exception(), "processRecordingData");
    }
}

void Recorder::recordPacket(const telemetry::TelemetryFrame& frame, telemetry::Datagram packet, bool debug) {
    RecordingRules& rules = rulesFor(frame.gameId);
    RecordingLap lap = recordingLap();

    // 1. The stored form; none for a packet with nothing of the lap.
    const std::optional<StoredPacket> stored = rules.storedForm(frame, packet);
    if (!stored) {
        return;
    }
    if (awaitingRunningPlay_) {
        beginAtRunningPlay(frame, rules, *stored);
    }
    metRunningPlay_ = true;

    // 2. Whether the lap takes packets now (F1 25: a flashback, and the lap
    // start after it).
    if (!rules.takesPackets(lap, frame)) {
        return;
    }

    // 3. The distance signal. Forza's race distance is negative before the
    // first crossing of the line: packets buffered then belong to no lap.
    const double signal = rules.distanceSignal(frame);
    if (!std::isfinite(signal)) {
        return;
    }
    if (std::signbit(signal) && rules.negativeSignalEmptiesLap() && !packets_.empty()) {
        packets_.clear();
        return;
    }

    // 4. and 5. A packet stored as it is, or not at all (F1 25: no lap data,
    // the standing start).
    switch (rules.beforeLapNumber(frame)) {
    case PacketStep::storeNow:
        append(frame, stored->bytes);
        return;
    case PacketStep::drop:
        return;
    case PacketStep::proceed:
        break;
    }

    // 6. The lap the packet belongs to.
    const std::int64_t newLapNumber = rules.lapNumberOf(frame, *stored);
    rules.packetNumbered(lap, frame, newLapNumber, debug);

    // 8. The roll-over: the packet that shows the new lap is the new lap's.
    // A new race of the game opens its lap afresh; a lap number below the
    // one recorded that is no new race (a rewind across the line) belongs to
    // a lap already closed.
    if (rules.startsNewRace(lap, frame, *stored, newLapNumber)) {
        startNewRaceLap(frame, rules, newLapNumber);
    } else if (currentLap_.lapNumber < newLapNumber && newLapNumber > 0) {
        rollOver(frame, rules, *stored, signal, newLapNumber, debug);
    } else if (newLapNumber < currentLap_.lapNumber) {
        return;
    }

    // 9. Whether the new lap takes the packet (F1 25: the first moments of a
    // lap only on a flying lap).
    if (!rules.storesAfterRollOver(frame)) {
        return;
    }

    append(frame, stored->bytes);
}

void Recorder::rollOver(const telemetry::TelemetryFrame& frame, RecordingRules& rules,
                        const StoredPacket& stored, double signal, std::int64_t newLapNumber, bool debug) {
    const std::int64_t lapNumber = currentLap_.lapNumber;
    const double raceTime = frame.currentRaceTime;
    const auto& lap = core_->state().lap;

    // a. The lap time, as the game reported it or from the checkpoint.
    double lapTime = rules.reportedLapTime(frame, stored);
    const bool reported = lapTime > 0.0;
    if (!reported) {
        lapTime = raceTime - lapCheckpoint_;
    }

    // b. The game's own sectors of the lap (Le Mans Ultimate's scoring record).
    if (reported) {
        rules.lapTimeReported(stored, lapTime);
    }

    // c. How far the lap went, and d. how long the track is.
    std::optional<double> distance;
    if (!lap.draftTelemetry.distanceSamples.empty()) {
        distance = distanceReached(lap.draftTelemetry);
    } else if (const auto* previous = previousFrame()) {
        distance = previous->lapDistance;
    }
    if ((!distance || !(*distance > 0.0)) && frame.lapDistance && *frame.lapDistance > 0.0) {
        distance = frame.lapDistance;
    }
    double trackLength = 0.0;
    const auto* previous = previousFrame();
    if (frame.trackDistanceKm && *frame.trackDistanceKm > 0.0) {
        trackLength = *frame.trackDistanceKm;
    } else if (previous != nullptr && previous->trackDistanceKm && *previous->trackDistanceKm > 0.0) {
        trackLength = *previous->trackDistanceKm;
    } else if (lap.maxLapDistanceKm > 0.0) {
        trackLength = lap.maxLapDistanceKm;
    } else {
        trackLength = distance.value_or(0.0);
    }

    // e. Keep or skip.
    const LapKeepDecision decision =
        decideLapKeep({.game = frame.gameId,
                       .lapTimeReported = reported,
                       .distanceKm = distance,
                       .trackLengthKm = trackLength,
                       .firstLapOfRecording = recordedLaps_.empty() || lapNumber <= 1,
                       .maxLapDistanceKm = lap.maxLapDistanceKm,
                       .negativeDistance = std::signbit(signal)});
    if (decision.skippedForNegativeDistance) {
        line("[SKIP] Lap " + std::to_string(lapNumber) + " not saved: negative distance during skip lap");
    } else if (std::signbit(signal)) {
        rules.negativeSignalKept(lapNumber, signal, frame, debug);
    }

    const std::string bufferFacts = " packets=" + std::to_string(packets_.size()) +
                                    " bytes=" + std::to_string(packets_.totalBytes()) +
                                    " snapshot=" + std::to_string(lapSink_.lastSavedLapPacketCount());
    if (decision.keep && !packets_.empty()) {
        if (debug) {
            line("[Persist][SaveLap] lap=" + std::to_string(lapNumber) + bufferFacts);
        }
        saveKeptLap(frame, rules, lapTime, trackLength, decision.distanceKm, debug);
    } else {
        line("[SKIP] Lap " + std::to_string(lapNumber) + " not saved: meetsThreshold=" +
             (decision.keep ? "true" : "false") + ", lapDataEmpty=" + (packets_.empty() ? "true" : "false") +
             ", validLap=" + twoDecimals(lapTime));
        if (debug) {
            line("[Persist][SkipLap] lap=" + std::to_string(lapNumber) + bufferFacts);
        }
    }

    // h. The next lap.
    newLap(newLapNumber);
    lapCheckpoint_ = raceTime;
}

void Recorder::startNewRaceLap(const telemetry::TelemetryFrame& frame, RecordingRules& rules,
                               std::int64_t lapNumber) {
    line("[Recording] A new " + std::string(model::enumName(frame.gameId)) + " race: lap " +
         std::to_string(currentLap_.lapNumber) + " (" + std::to_string(packets_.size()) +
         " packets) never reached its line and is not stored; lap " + std::to_string(lapNumber) + " begins");
    rules.recordingStarts();
    newLap(lapNumber);
    lapCheckpoint_ = rules.lapStartRaceTime(frame);
    raceTimeCheckpoint_ = lapCheckpoint_;
}

void Recorder::saveKeptLap(const telemetry::TelemetryFrame& frame, RecordingRules& rules, double lapTime,
                           double trackLength, double distance, bool debug) {
    const std::int64_t lapNumber = currentLap_.lapNumber;
    const auto& draft = core_->state().lap.draftTelemetry;
    const auto finalSectors = core_->state().sectors.finalLapSectors;
    std::vector<double> sectors(finalSectors.begin(), finalSectors.end());
    RecordingLap recording = recordingLap();
    rules.completeKeptLap(recording,
                          {.frame = frame,
                           .lapTime = lapTime,
                           .trackLengthKm = trackLength,
                           .distanceKm = distance,
                           .debug = debug},
                          sectors);

    // Best sectors of the recording and of the session.
    const auto& display = core_->state().sectors;
    const BestSectors best =
        bestSectorsAfterLap(store_.bestSectorsOfSession(recordedLaps_), sectors,
                            {.live = display.liveBestSectors, .session = display.sessionBestSectors});
    core_->setBestSectors(best.live, best.session);

    line("[SAVE] Lap " + std::to_string(lapNumber) + ": time=" + twoDecimals(lapTime) + "s, sectors=[" +
         sectorList(sectors) + "]");

    rules.lapKept(recording);

    FinishedLap finished{.lap = currentLap_,
                         .session = currentSession_,
                         .sectors = sectors,
                         .lapTime = lapTime,
                         .buffers = takeLapRecordingBuffers()};
    ++lapsHandedOver_;
    lapSink_.saveLap(std::move(finished), draft);

    if (distance > 0.0) {
        core_->setMaxLapDistanceKm(std::max(core_->state().lap.maxLapDistanceKm, distance));
    }
}

void Recorder::append(const telemetry::TelemetryFrame& frame, std::span<const std::uint8_t> packet) {
    packets_.append(packet, {clampedSample(frame.currentRaceTime), clampedSample(frame.currentLap)});
    raceTimeCheckpoint_ = frame.currentRaceTime;
}

} // namespace halvex::recording
