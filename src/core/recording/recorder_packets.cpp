// The per-packet side of a running recording: the stored form of each packet,
// the F1 25 arming after a flashback, the lap roll-over with its keep-or-skip
// decision and sectors, and the hand-over of a kept lap to lap saving.

#include "recording/lap_roll_over_rules.h"
#include "recording/recorder.h"
#include "recording/recording_start_rules.h"
#include "telemetry/f1/f1_recording_packet.h"
#include "telemetry/lmu/hxlmu1_extended_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace halvex::recording {

using model::GameId;

namespace {

// F1 25 lap-start tests, s and km.
constexpr double kF1StartLapTime = 1.6;
constexpr double kF1LateStartLapTime = 2.8;
constexpr double kF1BehindLineKm = -0.01;
constexpr double kF1NearLineKm = 0.25;
constexpr double kF1LateNearLineKm = 0.5;
constexpr double kF1ArmMinDistanceKm = -0.05;
constexpr auto kF1ArmWait = std::chrono::milliseconds(350);
// An F1 25 packet this early in a lap is kept only on a flying lap.
constexpr double kF1LapStartFilter = 0.05;
constexpr std::int64_t kF1FlyingLap = 1;
// The interval of the Le Mans Ultimate state lines.
constexpr auto kLmuStateLogInterval = std::chrono::seconds(1);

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

bool threePositiveFinite(const std::vector<double>& sectors) {
    return sectors.size() >= 3 && std::all_of(sectors.begin(), sectors.begin() + 3,
                                              [](double s) { return std::isfinite(s) && s > 0.0; });
}

} // namespace

// The packet as the lap stores it, and what the Le Mans Ultimate scoring
// record said about the lap.
struct Recorder::StoredPacket {
    std::vector<std::uint8_t> owned; // when the stored form was built
    std::span<const std::uint8_t> bytes;
    bool lmuExtended = false;
    std::int64_t lmuTotalLaps = 0;
    double lmuLastLapTime = 0.0;
    double lmuLastSector1 = 0.0;
    double lmuLastSector2 = 0.0;
};

void Recorder::processRecordingData(const telemetry::TelemetryFrame& frame, telemetry::Datagram packet) {
    if (!attached() || !recordingActive_) {
        return;
    }
    try {
        if (!recordingGameId_ && !adoptRecordingGame(frame.gameId)) {
            return;
        }
        recordPacket(frame, packet, settings_.persistenceDebugLogging());
    } catch (...) {
        report(std::current_exception(), "processRecordingData");
    }
}

void Recorder::recordPacket(const telemetry::TelemetryFrame& frame, telemetry::Datagram packet, bool debug) {
    const GameId game = frame.gameId;

    // 1. The stored form.
    StoredPacket stored;
    if (game == GameId::lmu) {
        const telemetry::Hxlmu1ExtendedView view(packet);
        stored.lmuExtended = view.isValid() && view.hasExtended();
        if (stored.lmuExtended) {
            stored.lmuTotalLaps = view.scoringVehTotalLaps();
            stored.lmuLastLapTime = view.scoringVehLastLapTime();
            stored.lmuLastSector1 = view.scoringVehLastSector1();
            stored.lmuLastSector2 = view.scoringVehLastSector2();
            stored.owned = lmuRecordingBuilder_.buildRecordingPacketV5({packet.begin(), packet.end()}, frame);
            stored.bytes = stored.owned;
        } else {
            stored.bytes = packet;
        }
    } else if (game == GameId::f125) {
        f1Warnings_.ingestRawPacket(packet);
        auto built = telemetry::buildF1RecordingPacketHxf1V1(packet);
        if (!built) {
            return; // lobby information: nothing of the lap
        }
        stored.owned = std::move(*built);
        stored.bytes = stored.owned;
    } else {
        stored.bytes = packet;
    }

    // 2. F1 25: a flashback, and the lap start after it.
    if (game == GameId::f125 && !armF1Recording(frame)) {
        return;
    }

    // 3. The distance signal. Forza's race distance is negative before the
    // first crossing of the line: packets buffered then belong to no lap.
    const double signal =
        game == GameId::lmu && frame.lapDistance ? *frame.lapDistance : frame.distanceTraveled;
    if (!std::isfinite(signal)) {
        return;
    }
    if (std::signbit(signal) && game != GameId::lmu && !packets_.empty()) {
        packets_.clear();
        return;
    }

    // 4. and 5. F1 25 packets without lap data, and the standing start.
    if (game == GameId::f125) {
        if (!frame.includesLapData) {
            append(frame, stored.bytes);
            return;
        }
        if (frame.lapDistance.value_or(0.0) <= 0.01 && frame.totalDistance.value_or(0.0) <= 0.01 &&
            frame.currentLap >= 0.0 && frame.currentLap <= 0.6 && frame.currentRaceTime <= 0.2 &&
            frame.speed <= 1.5) {
            return;
        }
    }

    // 6. The lap the packet belongs to.
    std::int64_t newLapNumber = 0;
    if (game == GameId::lmu && stored.lmuExtended) {
        newLapNumber = std::max<std::int64_t>(stored.lmuTotalLaps + 1, 1);
    } else if (game == GameId::f125 || game == GameId::forzaHorizon5) {
        newLapNumber = std::max<std::int64_t>(frame.lapNumber, 1);
    } else {
        newLapNumber = frame.lapNumber + 1;
    }

    if (game == GameId::lmu && debug) {
        logLmuState(frame, newLapNumber);
    }

    // 8. The roll-over: the packet that shows the new lap is the new lap's.
    if (currentLap_.lapNumber < newLapNumber && newLapNumber > 0) {
        rollOver(frame, stored, signal, newLapNumber, debug);
    }

    // 9. F1 25: the first moments of a lap only on a flying lap.
    if (game == GameId::f125 && frame.currentLap >= 0.0 && frame.currentLap <= kF1LapStartFilter &&
        frame.f1DriverStatus.value_or(-1) != kF1FlyingLap) {
        return;
    }

    append(frame, stored.bytes);
}

bool Recorder::armF1Recording(const telemetry::TelemetryFrame& frame) {
    auto& extras = rules_->f1().extras();
    if (frame.flashbackApplied) {
        extras.recordingPrimed = false;
        f1AwaitingLapStart_ = true;
        f1FlashbackInLap_ = true;
        f1AwaitingSince_ = now_();
        return false;
    }
    if (extras.recordingPrimed) {
        return true;
    }
    if (f1AwaitingLapStart_ && !f1AwaitingSince_) {
        f1AwaitingSince_ = now_();
    }
    const bool waited = f1AwaitingLapStart_ && f1AwaitingSince_ && now_() - *f1AwaitingSince_ >= kF1ArmWait;
    const double t = frame.currentLap;
    const std::optional<double> d = frame.lapDistance;
    const bool known = d && std::isfinite(*d);
    const bool behindLine = known && *d < kF1BehindLineKm;
    const bool nearLine = !known || std::abs(*d) <= kF1NearLineKm;
    const bool carData = frame.includesCarTelemetry || frame.includesCarStatus;
    const bool fresh = frame.includesLapData || (carData && nearLine);
    const bool anyData = frame.includesLapData || carData;
    const bool startA = !behindLine && fresh &&
                        ((t >= 0.0 && t <= kF1StartLapTime && nearLine) ||
                         (t > kF1StartLapTime && t <= kF1LateStartLapTime && known &&
                          std::abs(*d) <= kF1LateNearLineKm && packets_.empty()));
    const bool startB = !startA && f1AwaitingLapStart_ && (anyData || waited) && known &&
                        *d >= kF1ArmMinDistanceKm && !behindLine && t >= 0.0;
    if (!startA && !startB) {
        return false;
    }

    const bool afterFlashback = f1AwaitingLapStart_;
    extras.recordingPrimed = true;
    f1AwaitingLapStart_ = false;
    f1AwaitingSince_.reset();
    std::int64_t lapNumber = frame.lapNumber;
    if (lapNumber < 1) {
        lapNumber = currentLap_.lapNumber >= 1 ? currentLap_.lapNumber : 1;
    }
    currentLap_.lapNumber = lapNumber;
    if (!afterFlashback) {
        packets_.clear();
    }
    // After a flashback the lap goes on with its buffer; otherwise it starts afresh.
    core_->restartLapAt(lapNumber, !afterFlashback);
    const double lapStart = resolveLapStartRaceTimeFromFrame(frame);
    lapCheckpoint_ = lapStart;
    raceTimeCheckpoint_ = lapStart;
    return true;
}

void Recorder::rollOver(const telemetry::TelemetryFrame& frame, const StoredPacket& stored, double signal,
                        std::int64_t newLapNumber, bool debug) {
    const GameId game = frame.gameId;
    const std::int64_t lapNumber = currentLap_.lapNumber;
    const double raceTime = frame.currentRaceTime;
    const auto& lap = core_->state().lap;

    // a. The lap time, as the game reported it or from the checkpoint.
    double lapTime = game == GameId::lmu && stored.lmuExtended ? stored.lmuLastLapTime : frame.lastLap;
    const bool reported = lapTime > 0.0;
    if (!reported) {
        lapTime = raceTime - lapCheckpoint_;
    }

    // b. Le Mans Ultimate's sectors from its scoring record.
    if (game == GameId::lmu && reported && stored.lmuExtended) {
        if (const auto sectors =
                lmuSectorsFromScoring(stored.lmuLastSector1, stored.lmuLastSector2, lapTime)) {
            core_->setFinalLapSectors(*sectors);
        }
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
        decideLapKeep({.game = game,
                       .lapTimeReported = reported,
                       .distanceKm = distance,
                       .trackLengthKm = trackLength,
                       .firstLapOfRecording = recordedLaps_.empty() || lapNumber <= 1,
                       .maxLapDistanceKm = lap.maxLapDistanceKm,
                       .negativeDistance = std::signbit(signal)});
    if (decision.skippedForNegativeDistance) {
        line("[SKIP] Lap " + std::to_string(lapNumber) + " not saved: negative distance during skip lap");
    } else if (game == GameId::lmu && std::signbit(signal) && debug) {
        line("[Persist][SkipNegDist][LMU] lap=" + std::to_string(lapNumber) + " signal=" +
             std::to_string(signal) + " lapDist=" + std::to_string(frame.lapDistance.value_or(0.0)) +
             " dist=" + std::to_string(frame.distanceTraveled));
    }

    const std::string bufferFacts = " packets=" + std::to_string(packets_.size()) +
                                    " bytes=" + std::to_string(packets_.totalBytes()) +
                                    " snapshot=" + std::to_string(lapSink_.lastSavedLapPacketCount());
    if (decision.keep && !packets_.empty()) {
        if (debug) {
            line("[Persist][SaveLap] lap=" + std::to_string(lapNumber) + bufferFacts);
        }
        saveKeptLap(frame, stored, lapTime, trackLength, decision.distanceKm, debug);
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

void Recorder::saveKeptLap(const telemetry::TelemetryFrame& frame, const StoredPacket& stored, double lapTime,
                           double trackLength, double distance, bool debug) {
    (void)stored;
    const GameId game = frame.gameId;
    const std::int64_t lapNumber = currentLap_.lapNumber;
    const auto& lap = core_->state().lap;
    const auto& draft = lap.draftTelemetry;
    const auto finalSectors = core_->state().sectors.finalLapSectors;
    std::vector<double> sectors(finalSectors.begin(), finalSectors.end());

    if (game == GameId::lmu && !threePositiveFinite(sectors) && sectors_.fromTelemetryThirds) {
        auto derived = sectors_.fromTelemetryThirds(draft, trackLength);
        if (sectors_.repair) {
            derived = sectors_.repair(std::move(derived), draft, lapTime, trackLength);
        }
        if (derived.size() == 3 && threePositiveFinite(derived)) {
            sectors = derived;
            core_->setFinalLapSectors({derived[0], derived[1], derived[2]});
        }
    }

    if (game == GameId::projectMotorRacing) {
        const auto completed = pmr_->consumeCompletedLapSectors();
        if (threePositiveFinite(completed)) {
            sectors.assign(completed.begin(), completed.begin() + 3);
        }
        auto& extras = rules_->pmr().extras();
        const bool pitLap = extras.lapHadPitStop || frame.inPits;
        line("[PMR SaveLap] lap=" + std::to_string(lapNumber) +
             ", _pmrLapHadPitStop=" + (extras.lapHadPitStop ? "true" : "false") + ", crossLineInPits=" +
             (frame.inPits ? "true" : "false") + ", pmrPitStopLap=" + (pitLap ? "true" : "false") +
             ", _pmrNextLapOutLap=" + (extras.nextLapOutLap ? "true" : "false"));
        if (pitLap) {
            currentLap_.setLapType(model::LapType::pitstop);
            extras.nextLapOutLap = true;
            extras.pitStopMarked = true;
            line("[PMR] Marked lap " + std::to_string(lapNumber) + " as PITSTOP");
        } else if (extras.nextLapOutLap) {
            currentLap_.setLapType(model::LapType::outlap);
            extras.nextLapOutLap = false;
            line("[PMR] Marked lap " + std::to_string(lapNumber) + " as OUTLAP");
        }
        extras.lapHadPitStop = false;
    }

    if (game == GameId::f125) {
        const double time = lapTime > 0.0 ? lapTime : frame.lastLap;
        const std::array<double, 3> current{sectors[0], sectors[1], sectors[2]};
        if (f1SectorsNeedDeriving(current, time)) {
            double length = trackLength;
            if (!(length > 0.0)) {
                length = distance;
            }
            if (!(length > 0.0) && !draft.distanceSamples.empty()) {
                length = draft.distanceSamples.back();
            }
            const model::LapTelemetry* series = &draft;
            if ((draft.distanceSamples.empty() || draft.timeSamples.empty()) &&
                lap.completedLaps.last() != nullptr) {
                series = lap.completedLaps.last();
            }
            bool derived = false;
            if (length > 0.0 && !series->distanceSamples.empty() && !series->timeSamples.empty() &&
                sectors_.fromTelemetry) {
                const auto fromSeries = sectors_.fromTelemetry(*series, length);
                if (fromSeries.size() == 3 && threePositiveFinite(fromSeries)) {
                    sectors = fromSeries;
                    core_->setFinalLapSectors({fromSeries[0], fromSeries[1], fromSeries[2]});
                    derived = true;
                }
            }
            if (!derived && time > 0.0) {
                sectors = {0.0, 0.0, 0.0};
                core_->setFinalLapSectors({0.0, 0.0, 0.0});
                currentLap_.setLapType(model::LapType::dirty);
                if (debug) {
                    debugLog_.log("lap.persist.missing_f1_sectors",
                                  {{"lapNumber", lapNumber}, {"lapTime", time}, {"distanceKm", distance}});
                }
            }
        }
    }

    // Best sectors of the recording and of the session.
    const auto& display = core_->state().sectors;
    const BestSectors best =
        bestSectorsAfterLap(store_.bestSectorsOfSession(recordedLaps_), sectors,
                            {.live = display.liveBestSectors, .session = display.sessionBestSectors});
    core_->setBestSectors(best.live, best.session);

    line("[SAVE] Lap " + std::to_string(lapNumber) + ": time=" + twoDecimals(lapTime) + "s, sectors=[" +
         sectorList(sectors) + "]");

    if (game == GameId::lmu) {
        currentLap_.setLapType(std::nullopt);
    }
    if (game == GameId::f125) {
        markF1TrackLimitsWarning();
    }

    FinishedLap finished{.lap = currentLap_,
                         .session = currentSession_,
                         .sectors = sectors,
                         .lapTime = lapTime,
                         .buffers = takeLapRecordingBuffers()};
    lapSink_.saveLap(std::move(finished), draft);

    if (distance > 0.0) {
        core_->setMaxLapDistanceKm(std::max(core_->state().lap.maxLapDistanceKm, distance));
    }
}

void Recorder::markF1TrackLimitsWarning() {
    // The watch of the next lap begins when the next lap opens (newLap).
    if (f1Warnings_.lapReceivedTrackLimitsWarning()) {
        currentLap_.setLapType(model::LapType::dirty);
        line("[SAVE] Lap " + std::to_string(currentLap_.lapNumber) + " marked dirty: track-limits warning");
    }
}

void Recorder::append(const telemetry::TelemetryFrame& frame, std::span<const std::uint8_t> packet) {
    packets_.append(packet, {clampedSample(frame.currentRaceTime), clampedSample(frame.currentLap)});
    raceTimeCheckpoint_ = frame.currentRaceTime;
}

void Recorder::logLmuState(const telemetry::TelemetryFrame& frame, std::int64_t newLapNumber) {
    const auto now = now_();
    if (lmuLoggedLap_ == newLapNumber && lmuLoggedAt_ && now - *lmuLoggedAt_ < kLmuStateLogInterval) {
        return;
    }
    const auto optionalNumber = [](const std::optional<double>& value) {
        return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
    };
    debugLog_.log("lmu.recorder.state", {{"newLapNo", newLapNumber},
                                         {"curLapNo", currentLap_.lapNumber},
                                         {"frame.lapNumber0", frame.lapNumber},
                                         {"frame.lapDistanceKm", optionalNumber(frame.lapDistance)},
                                         {"frame.distanceTraveledKm", frame.distanceTraveled},
                                         {"frame.trackDistanceKm", optionalNumber(frame.trackDistanceKm)},
                                         {"frame.currentLapTime", frame.currentLap},
                                         {"frame.currentRaceTime", frame.currentRaceTime},
                                         {"frame.lastLap", frame.lastLap},
                                         {"frame.isRaceOn", frame.isRaceOn},
                                         {"frame.inPits", frame.inPits},
                                         {"lapCheckpoint", lapCheckpoint_},
                                         {"raceTimeCheckpoint", raceTimeCheckpoint_},
                                         {"lapDataPackets", packets_.size()},
                                         {"lapDataBytes", packets_.totalBytes()}});
    lmuLoggedLap_ = newLapNumber;
    lmuLoggedAt_ = now;
}

} // namespace halvex::recording
