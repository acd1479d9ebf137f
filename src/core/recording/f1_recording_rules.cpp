/*
 * Decides which F1 packets join the recorded lap, when a lap or session begins, and how a finished
 * lap's sectors and type are settled. The recordingPrimed flag in the live F1 extras is the gate:
 * recordingStarts opens it, a flashback closes it, and takesPackets opens it again at an
 * acceptable lap start. storedForm notes the session id that startsNewRace later compares, so a
 * packet has to pass through storedForm first. Kept laps and stopped laps have separate sector
 * repairs but share the track-limits check.
 */
#include "recording/f1_recording_rules.h"

#include "recording/lap_roll_over_rules.h"
#include "recording/recording_start_rules.h"
#include "telemetry/f1/f1_packet_header.h"
#include "telemetry/f1/f1_recording_packet.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace halvex::recording {

namespace {

// Lap-start tests, s and km.
constexpr double kStartLapTime = 1.6;
// Up to this lap time a start is still accepted, but only with a known distance within
// kLateNearLineKm and no packets in the lap's buffer yet.
constexpr double kLateStartLapTime = 2.8;
constexpr double kBehindLineKm = -0.01;
constexpr double kNearLineKm = 0.25;
constexpr double kLateNearLineKm = 0.5;
constexpr double kArmMinDistanceKm = -0.05;
// Once a flashback is this old, a frame without lap or car data may also reopen the gate.
constexpr auto kArmWait = std::chrono::milliseconds(350);
// A packet this early in a lap is kept only on a flying lap.
constexpr double kLapStartFilter = 0.05;
constexpr std::int64_t kFlyingLap = 1;

// Only the first three values are tested; a shorter list fails and further entries are ignored.
bool threePositiveFinite(const std::vector<double>& sectors) {
    return sectors.size() >= 3 && std::all_of(sectors.begin(), sectors.begin() + 3,
                                              [](double s) { return std::isfinite(s) && s > 0.0; });
}

bool positiveFinite(double value) {
    return std::isfinite(value) && value > 0.0;
}

} // namespace

F1RecordingRules::F1RecordingRules(const RecordingRulesEnvironment& environment)
    : RecordingRules(environment) {}

double F1RecordingRules::lapStartRaceTime(const telemetry::TelemetryFrame& frame) const {
    return resolveLapStartRaceTimeFromFrame(frame);
}

// The gate opens at once, so packets are taken from the first frame on unless that frame carries a
// flashback. Forgetting the lap's session id lets the first startsNewRace call adopt the current
// one instead of reporting a change.
void F1RecordingRules::recordingStarts() {
    awaitingLapStart_ = false;
    awaitingSince_.reset();
    lapSessionUid_.reset();
    env_.liveRules->f1().extras().recordingPrimed = true;
}

LapStartRules F1RecordingRules::lapStartRules() const {
    return {.sessionTakesGame = true,
            .adoptsFirstTrack = true,
            .otherTrack = LapStartRules::OtherTrack::newSession,
            .opensLapWhileRecording = false};
}

// Clearing lapMarkedPit keeps a pit mark of the old session from turning the next session's first
// lap into an out-lap.
void F1RecordingRules::sessionReset() {
    env_.liveRules->f1().session().resetSession();
    env_.liveRules->f1().extras().lapMarkedPit = false;
    env_.f1Warnings->reset();
}

// This ends the wait but leaves recordingPrimed alone. If a flashback had closed the gate, only
// the near-line test (startA) can now open it, and the lap then starts with an empty buffer.
void F1RecordingRules::lapValuesReset() {
    awaitingLapStart_ = false;
    awaitingSince_.reset();
}

void F1RecordingRules::lapOpened(model::FMLap& lap) {
    env_.f1Warnings->takeBaselinesForNewLap();
    if (env_.liveRules->f1().extras().lapMarkedPit) {
        lap.setLapType(model::LapType::outlap);
    }
}

// The warnings and the session id are updated before the packet can be turned down, so packets
// that store nothing still count for both. A header that does not parse leaves the previous
// session id in place.
std::optional<StoredPacket> F1RecordingRules::storedForm(const telemetry::TelemetryFrame& /*frame*/,
                                                         telemetry::Datagram packet) {
    env_.f1Warnings->ingestRawPacket(packet);
    if (const auto header = telemetry::F1PacketHeader::tryParseGame(packet)) {
        latestSessionUid_ = header->sessionUid;
    }
    auto built = telemetry::buildF1RecordingPacketHxf1V1(packet);
    if (!built) {
        return std::nullopt; // lobby information: nothing of the lap
    }
    StoredPacket stored;
    stored.owned = std::move(*built);
    stored.bytes = stored.owned;
    return stored;
}

bool F1RecordingRules::takesPackets(RecordingLap& lap, const telemetry::TelemetryFrame& frame) {
    auto& extras = env_.liveRules->f1().extras();
    // The flashback frame itself is not taken, and a further flashback restarts the wait.
    if (frame.flashbackApplied) {
        extras.recordingPrimed = false;
        awaitingLapStart_ = true;
        lap.rewound = true;
        awaitingSince_ = env_.now();
        return false;
    }
    if (extras.recordingPrimed) {
        return true;
    }
    if (awaitingLapStart_ && !awaitingSince_) {
        awaitingSince_ = env_.now();
    }
    const bool waited = awaitingLapStart_ && awaitingSince_ && env_.now() - *awaitingSince_ >= kArmWait;
    const double t = frame.currentLap;
    const std::optional<double> d = frame.lapDistance;
    const bool known = d && std::isfinite(*d);
    const bool behindLine = known && *d < kBehindLineKm;
    // A missing or non-finite distance counts as near the line, so an early lap time alone can
    // pass startA.
    const bool nearLine = !known || std::abs(*d) <= kNearLineKm;
    const bool carData = frame.includesCarTelemetry || frame.includesCarStatus;
    // Lap data counts at any distance; car telemetry or status must come from near the line.
    const bool fresh = frame.includesLapData || (carData && nearLine);
    const bool anyData = frame.includesLapData || carData;
    // For a frame with lap data, 1.0 s at 0.2 km passes; 2.0 s at 0.4 km passes only while the lap
    // has no packets; 2.0 s at 0.6 km does not pass.
    const bool startA = !behindLine && fresh &&
                        ((t >= 0.0 && t <= kStartLapTime && nearLine) ||
                         (t > kStartLapTime && t <= kLateStartLapTime && known &&
                          std::abs(*d) <= kLateNearLineKm && lap.packets.empty()));
    // After a flashback the lap may resume anywhere, so time and distance have no upper limit
    // here: 45 s at 2.1 km passes. The distance must be known, though.
    const bool startB = !startA && awaitingLapStart_ && (anyData || waited) && known &&
                        *d >= kArmMinDistanceKm && !behindLine && t >= 0.0;
    if (!startA && !startB) {
        return false;
    }

    // Read before the flag is cleared below, because it decides whether the packets gathered so
    // far survive.
    const bool afterFlashback = awaitingLapStart_;
    extras.recordingPrimed = true;
    awaitingLapStart_ = false;
    awaitingSince_.reset();
    std::int64_t lapNumber = frame.lapNumber;
    // A frame without a usable number keeps the lap's own: frame 0 with record 4 gives 4, and with
    // record 0 gives 1.
    if (lapNumber < 1) {
        lapNumber = lap.record.lapNumber >= 1 ? lap.record.lapNumber : 1;
    }
    lap.record.lapNumber = lapNumber;
    if (!afterFlashback) {
        lap.packets.clear();
    }
    // After a flashback the lap goes on with its buffer; otherwise it starts afresh.
    env_.core->restartLapAt(lapNumber, !afterFlashback);
    const double lapStart = resolveLapStartRaceTimeFromFrame(frame);
    lap.lapCheckpoint = lapStart;
    lap.raceTimeCheckpoint = lapStart;
    return true;
}

// Packets without lap data leave before the standing-start test, which relies on lap fields. In
// that test a missing distance counts as 0, and every condition must hold, so a speed above 1.5 or
// a race time above 0.2 is enough to proceed.
PacketStep F1RecordingRules::beforeLapNumber(const telemetry::TelemetryFrame& frame) const {
    if (!frame.includesLapData) {
        return PacketStep::storeNow;
    }
    // The standing start before the lights.
    if (frame.lapDistance.value_or(0.0) <= 0.01 && frame.totalDistance.value_or(0.0) <= 0.01 &&
        frame.currentLap >= 0.0 && frame.currentLap <= 0.6 && frame.currentRaceTime <= 0.2 &&
        frame.speed <= 1.5) {
        return PacketStep::drop;
    }
    return PacketStep::proceed;
}

std::int64_t F1RecordingRules::lapNumberOf(const telemetry::TelemetryFrame& frame,
                                           const StoredPacket& /*stored*/) const {
    return std::max<std::int64_t>(frame.lapNumber, 1);
}

// The call changes state: the lap's session id moves to the latest one right after the comparison,
// so one change of session is reported once. Without an earlier id there is nothing to compare,
// and the base rule decides.
bool F1RecordingRules::startsNewRace(const RecordingLap& lap, const telemetry::TelemetryFrame& frame,
                                     const StoredPacket& stored, std::int64_t newLapNumber) {
    const bool otherSession = lapSessionUid_ && latestSessionUid_ && *lapSessionUid_ != *latestSessionUid_;
    if (latestSessionUid_) {
        lapSessionUid_ = latestSessionUid_;
    }
    return otherSession || RecordingRules::startsNewRace(lap, frame, stored, newLapNumber);
}

// At 0.03 s a packet is stored only with driver status 1; a missing status counts as not flying.
// At 0.06 s the status no longer matters.
bool F1RecordingRules::storesAfterRollOver(const telemetry::TelemetryFrame& frame) const {
    return !(frame.currentLap >= 0.0 && frame.currentLap <= kLapStartFilter &&
             frame.f1DriverStatus.value_or(-1) != kFlyingLap);
}

// The caller must pass at least three sectors, as they are read by index without a check. Sectors
// that already fit the lap time are left as they are.
void F1RecordingRules::completeKeptLap(RecordingLap& lap, const KeptLap& kept, std::vector<double>& sectors) {
    const auto& state = env_.core->state().lap;
    const auto& draft = state.draftTelemetry;
    const double time = kept.lapTime > 0.0 ? kept.lapTime : kept.frame.lastLap;
    const std::array<double, 3> current{sectors[0], sectors[1], sectors[2]};
    if (!f1SectorsNeedDeriving(current, time)) {
        return;
    }
    double length = kept.trackLengthKm;
    // Written as a negated comparison so that NaN falls through as well. The order is track
    // length, then distance driven, then the draft's last distance sample.
    if (!(length > 0.0)) {
        length = kept.distanceKm;
    }
    if (!(length > 0.0) && !draft.distanceSamples.empty()) {
        length = draft.distanceSamples.back();
    }
    const model::LapTelemetry* series = &draft;
    // A draft lacking distance or time samples cannot be split into sectors, so the last completed
    // lap stands in when there is one.
    if ((draft.distanceSamples.empty() || draft.timeSamples.empty()) &&
        state.completedLaps.last() != nullptr) {
        series = state.completedLaps.last();
    }
    bool derived = false;
    if (length > 0.0 && !series->distanceSamples.empty() && !series->timeSamples.empty() &&
        env_.sectors.fromTelemetry) {
        const auto fromSeries = env_.sectors.fromTelemetry(*series, length);
        // The caller's sectors and the core's final ones are set together, here and in the
        // fallback below, so the two agree.
        if (fromSeries.size() == 3 && threePositiveFinite(fromSeries)) {
            sectors = fromSeries;
            env_.core->setFinalLapSectors({fromSeries[0], fromSeries[1], fromSeries[2]});
            derived = true;
        }
    }
    // Without a positive lap time the sectors and the lap type stay untouched.
    if (!derived && time > 0.0) {
        sectors = {0.0, 0.0, 0.0};
        env_.core->setFinalLapSectors({0.0, 0.0, 0.0});
        lap.record.setLapType(model::LapType::dirty);
        if (kept.debug) {
            env_.debugLog->log(
                "lap.persist.missing_f1_sectors",
                {{"lapNumber", lap.record.lapNumber}, {"lapTime", time}, {"distanceKm", kept.distanceKm}});
        }
    }
}

void F1RecordingRules::lapKept(RecordingLap& lap) {
    markTrackLimitsWarning(lap);
}

telemetry::StopRecordingResult F1RecordingRules::stopResult(const StopLapFacts& facts) {
    auto& session = env_.liveRules->f1().session();
    const auto adapterSectors = session.adapter().lastCompletedSectors();
    auto result = session.onStopRecording(facts.series, {.adapterSectors = adapterSectors,
                                                         .currentSectors = facts.sectors,
                                                         .hasGameLastLapTime = facts.gameLapTimeReported,
                                                         .snapshotLapTime = facts.snapshotLapTime,
                                                         .gameLastLapTime = facts.gameLapTime,
                                                         .useSnapshot = facts.usesSnapshot});
    // The flag is cleared whatever onStopRecording put there.
    result.sectorsRecalculated = false;
    return result;
}

// One bad value replaces all three sectors: {31.2, 0, 29.8} is derived anew as a whole. An empty
// list holds no bad value and is left empty. If the derivation fails, the old values stay, and
// unlike completeKeptLap this does not mark the lap dirty.
void F1RecordingRules::repairStopSectors(const model::LapTelemetry& series, double trackLengthKm,
                                         std::vector<double>& sectors) const {
    if (series.distanceSamples.empty() ||
        !std::ranges::any_of(sectors, [](double v) { return !positiveFinite(v); })) {
        return;
    }
    const double length = trackLengthKm > 0.0 ? trackLengthKm : series.distanceSamples.back();
    if (length > 0.0 && env_.sectors.fromTelemetry) {
        const auto derived = env_.sectors.fromTelemetry(series, length);
        if (derived.size() == 3 && std::ranges::all_of(derived, positiveFinite)) {
            sectors = derived;
        }
    }
}

void F1RecordingRules::stopLapKept(RecordingLap& lap) {
    markTrackLimitsWarning(lap);
}

// A lap without a warning keeps the type it has, so a lap already dirty for another reason stays
// dirty.
void F1RecordingRules::markTrackLimitsWarning(RecordingLap& lap) {
    // The watch of the next lap begins when the next lap opens (lapOpened).
    if (env_.f1Warnings->lapReceivedTrackLimitsWarning()) {
        lap.record.setLapType(model::LapType::dirty);
        line("[SAVE] Lap " + std::to_string(lap.record.lapNumber) + " marked dirty: track-limits warning");
    }
}

} // namespace halvex::recording
