/*
 * These are the defaults a game family inherits unless it overrides them. The constructor checks
 * the environment once, so later steps use its pointers without testing them. The stored form of a
 * packet is offered again to the lap number, new race and lap time steps, but the defaults answer
 * those from the decoded frame alone.
 */
#include "recording/recording_rules.h"

#include "model/required.h"

#include <stdexcept>

namespace halvex::recording {

RecordingRules::RecordingRules(const RecordingRulesEnvironment& environment)
    : env_(environment) {
    constexpr const char* kOwner = "RecordingRules";
    model::required(env_.core, kOwner, "the live core");
    model::required(env_.loop, kOwner, "the datagram loop");
    model::required(env_.liveRules, kOwner, "the game rules");
    model::required(env_.pmr, kOwner, "the Project Motor Racing adapter's control");
    model::required(env_.f1Warnings, kOwner, "the F1 25 lap warnings");
    model::required(env_.debugLog, kOwner, "the persistence debug log");
    // Checked apart from the pointers, so an empty clock fails at construction and not at its
    // first call.
    if (!env_.now) {
        throw std::invalid_argument("RecordingRules needs the engine's clock");
    }
}

double RecordingRules::lapStartRaceTime(const telemetry::TelemetryFrame& frame) const {
    return frame.currentRaceTime;
}

std::optional<StoredPacket> RecordingRules::storedForm(const telemetry::TelemetryFrame& /*frame*/,
                                                       telemetry::Datagram packet) {
    StoredPacket stored;
    // `bytes` is only a view and `owned` stays empty, so the result is usable only while the
    // datagram's memory lives.
    stored.bytes = packet;
    return stored;
}

double RecordingRules::distanceSignal(const telemetry::TelemetryFrame& frame) const {
    return frame.distanceTraveled;
}

std::int64_t RecordingRules::lapNumberOf(const telemetry::TelemetryFrame& frame,
                                         const StoredPacket& /*stored*/) const {
    return frame.lapNumber + 1;
}

bool RecordingRules::startsNewRace(const RecordingLap& lap, const telemetry::TelemetryFrame& /*frame*/,
                                   const StoredPacket& /*stored*/, std::int64_t newLapNumber) {
    // With lap 5 being recorded, a packet of lap 1 means a new race; laps 5 and 6 do not, nor does
    // 0 or a negative number.
    return newLapNumber > 0 && newLapNumber < lap.record.lapNumber;
}

double RecordingRules::reportedLapTime(const telemetry::TelemetryFrame& frame,
                                       const StoredPacket& /*stored*/) const {
    return frame.lastLap;
}

telemetry::StopRecordingResult RecordingRules::stopResult(const StopLapFacts& facts) {
    // The reported and snapshot lap times in `facts` play no part in this default.
    return env_.liveRules->forzaMotorsport().session().onStopRecording(facts.sectors, facts.series,
                                                                       facts.trackLengthKm);
}

} // namespace halvex::recording
