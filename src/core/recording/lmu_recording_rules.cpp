/*
 * Supplies the steps of recording that differ for Le Mans Ultimate. storedForm runs first for a
 * packet: the scoring figures it takes from an extended packet then decide the lap's number, its
 * reported time and its sectors, while a packet without them falls back on the frame. A kept lap
 * still lacking sectors gets them from the live core's draft series, and the core is told the
 * result. The logged lap and time serve only to thin out the debug lines.
 */
#include "recording/lmu_recording_rules.h"

#include "recording/lap_roll_over_rules.h"
#include "telemetry/lmu/hxlmu1_extended_view.h"
#include "telemetry/lmu/lmu_session.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace halvex::recording {

namespace {

// The interval of the state lines.
constexpr auto kStateLogInterval = std::chrono::seconds(1);

// The size test must come first, as the range reads three entries. Entries after the third are
// ignored.
bool threePositiveFinite(const std::vector<double>& sectors) {
    return sectors.size() >= 3 && std::all_of(sectors.begin(), sectors.begin() + 3,
                                              [](double s) { return std::isfinite(s) && s > 0.0; });
}

} // namespace

std::optional<RecordingRefusal> LmuRecordingRules::refusal() const {
    if (!env_.loop->lmuForwardedSource()) {
        return std::nullopt;
    }
    return RecordingRefusal{.hold = kAutoRecordHoldAfterForwardedLmu,
                            .noticeTitle = kLmuNoticeTitle,
                            .noticeMessage = kLmuNoticeMessage};
}

std::optional<StoredPacket> LmuRecordingRules::storedForm(const telemetry::TelemetryFrame& frame,
                                                          telemetry::Datagram packet) {
    StoredPacket stored;
    const telemetry::Hxlmu1ExtendedView view(packet);
    if (!view.isValid() || !view.hasExtended()) {
        // gameLap stays unset on this path, which is what sends lapNumberOf and reportedLapTime to
        // the frame's values and makes lapTimeReported do nothing.
        stored.bytes = packet;
        return stored;
    }
    stored.gameLap = GameLapRecord{.lapsCompleted = view.scoringVehTotalLaps(),
                                   .lastLapTime = view.scoringVehLastLapTime(),
                                   .lastSector1 = view.scoringVehLastSector1(),
                                   .lastSector2 = view.scoringVehLastSector2()};
    stored.owned = recordingBuilder_.buildRecordingPacketV5({packet.begin(), packet.end()}, frame);
    stored.bytes = stored.owned;
    return stored;
}

double LmuRecordingRules::distanceSignal(const telemetry::TelemetryFrame& frame) const {
    // Only a missing lap distance falls back on the distance travelled; a lap distance of 0 or
    // below is passed on as it is.
    return frame.lapDistance ? *frame.lapDistance : frame.distanceTraveled;
}

std::int64_t LmuRecordingRules::lapNumberOf(const telemetry::TelemetryFrame& frame,
                                            const StoredPacket& stored) const {
    if (stored.gameLap) {
        // The game counts finished laps, so the running lap is one more: 4 completed means lap 5.
        // The lower limit keeps a negative count from giving a lap number below 1.
        return std::max<std::int64_t>(stored.gameLap->lapsCompleted + 1, 1);
    }
    // The frame counts laps from 0, so its lap 0 is stored as lap 1, in step with the numbering
    // above.
    return frame.lapNumber + 1;
}

void LmuRecordingRules::packetNumbered(const RecordingLap& lap, const telemetry::TelemetryFrame& frame,
                                       std::int64_t newLapNumber, bool debug) {
    if (!debug) {
        return;
    }
    const auto now = env_.now();
    // A change of lap number is logged at once; only the same lap has to wait. After a line for
    // lap 5 at 10.0 s, a packet of lap 5 at 10.4 s is skipped, but one of lap 6 at 10.5 s is
    // written.
    if (loggedLap_ == newLapNumber && loggedAt_ && now - *loggedAt_ < kStateLogInterval) {
        return;
    }
    // Writes a missing value as null, so the log can tell it from a real 0.
    const auto optionalNumber = [](const std::optional<double>& value) {
        return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
    };
    env_.debugLog->log("lmu.recorder.state",
                       {{"newLapNo", newLapNumber},
                        {"curLapNo", lap.record.lapNumber},
                        {"frame.lapNumber0", frame.lapNumber},
                        {"frame.lapDistanceKm", optionalNumber(frame.lapDistance)},
                        {"frame.distanceTraveledKm", frame.distanceTraveled},
                        {"frame.trackDistanceKm", optionalNumber(frame.trackDistanceKm)},
                        {"frame.currentLapTime", frame.currentLap},
                        {"frame.currentRaceTime", frame.currentRaceTime},
                        {"frame.lastLap", frame.lastLap},
                        {"frame.isRaceOn", frame.isRaceOn},
                        {"frame.inPits", frame.inPits},
                        {"lapCheckpoint", lap.lapCheckpoint},
                        {"raceTimeCheckpoint", lap.raceTimeCheckpoint},
                        {"lapDataPackets", lap.packets.size()},
                        {"lapDataBytes", lap.packets.totalBytes()}});
    // Reached only when a line was due, so the interval runs from the last line and not from the
    // last packet.
    loggedLap_ = newLapNumber;
    loggedAt_ = now;
}

double LmuRecordingRules::reportedLapTime(const telemetry::TelemetryFrame& frame,
                                          const StoredPacket& stored) const {
    return stored.gameLap ? stored.gameLap->lastLapTime : frame.lastLap;
}

void LmuRecordingRules::lapTimeReported(const StoredPacket& stored, double lapTime) {
    if (!stored.gameLap) {
        return;
    }
    // When the scoring figures give no sectors, the core's final sectors are left as they are.
    if (const auto sectors =
            lmuSectorsFromScoring(stored.gameLap->lastSector1, stored.gameLap->lastSector2, lapTime)) {
        env_.core->setFinalLapSectors(*sectors);
    }
}

void LmuRecordingRules::negativeSignalKept(std::int64_t lapNumber, double signal,
                                           const telemetry::TelemetryFrame& frame, bool debug) {
    if (!debug) {
        return;
    }
    // A missing lap distance is printed as 0; the signal then equals the distance travelled.
    line("[Persist][SkipNegDist][LMU] lap=" + std::to_string(lapNumber) +
         " signal=" + std::to_string(signal) + " lapDist=" + std::to_string(frame.lapDistance.value_or(0.0)) +
         " dist=" + std::to_string(frame.distanceTraveled));
}

void LmuRecordingRules::completeKeptLap(RecordingLap& /*lap*/, const KeptLap& kept,
                                        std::vector<double>& sectors) {
    // `sectors` is both input and output: three usable times from the game are never overwritten,
    // and without the derivation function the list stays as it came.
    if (threePositiveFinite(sectors) || !env_.sectors.fromTelemetryThirds) {
        return;
    }
    // The series are read from the core's draft, so this has to run while the draft still holds
    // the kept lap.
    const auto& draft = env_.core->state().lap.draftTelemetry;
    auto derived = env_.sectors.fromTelemetryThirds(draft, kept.trackLengthKm);
    if (env_.sectors.repair) {
        derived = env_.sectors.repair(std::move(derived), draft, kept.lapTime, kept.trackLengthKm);
    }
    if (derived.size() == 3 && threePositiveFinite(derived)) {
        // The caller's list and the core get the same values, so the stored lap and the live state
        // agree. A derivation that fails the test changes neither.
        sectors = derived;
        env_.core->setFinalLapSectors({derived[0], derived[1], derived[2]});
    }
}

void LmuRecordingRules::lapKept(RecordingLap& lap) {
    lap.record.setLapType(std::nullopt);
}

telemetry::StopRecordingResult LmuRecordingRules::stopResult(const StopLapFacts& facts) {
    // A new session object for each stop, so nothing carries over from an earlier recording.
    return telemetry::LMUSession{}.onStopRecording(facts.sectors, facts.gameLapTimeReported, facts.series,
                                                   facts.gameLapTime);
}

} // namespace halvex::recording
