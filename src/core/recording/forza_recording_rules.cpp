#include "recording/forza_recording_rules.h"

#include <algorithm>
#include <cstdio>

namespace halvex::recording {

namespace {

// A race clock this much below the latest stored packet's is the game rewinding.
constexpr double kRewindSeconds = 0.1;
// How far back before the lap's start a rewind may resume: a lower lap
// number further back than this is a new race.
constexpr double kRewindReachSeconds = 30.0;

} // namespace

LapStartRules ForzaRecordingRules::lapStartRules() const {
    return {.sessionTakesGame = false,
            .adoptsFirstTrack = true,
            .otherTrack = LapStartRules::OtherTrack::kept,
            .opensLapWhileRecording = true};
}

bool ForzaRecordingRules::takesPackets(RecordingLap& lap, const telemetry::TelemetryFrame& frame) {
    // The latest stored packet's clock, not the lap's checkpoint: the
    // session reset that a rewind also triggers has cleared that already.
    if (!lap.packets.empty() &&
        frame.currentRaceTime + kRewindSeconds < lap.packets.samples().back().raceTime) {
        lap.packets.rewindTo(frame.currentRaceTime, frame.currentLap);
        char text[96];
        std::snprintf(text, sizeof text, "[Forza] Rewind to race time %.2f s: the lap keeps %zu packets",
                      frame.currentRaceTime, lap.packets.size());
        line(text);
    }
    return true;
}

bool ForzaRecordingRules::startsNewRace(const RecordingLap& lap, const telemetry::TelemetryFrame& frame,
                                        const StoredPacket& /*stored*/, std::int64_t newLapNumber) {
    // A race begun from the grid opens its lap at the lap start (the
    // session reset); this catches a lower lap number that came without one.
    return newLapNumber >= 1 && newLapNumber < lap.record.lapNumber &&
           frame.currentRaceTime < lap.lapCheckpoint - kRewindReachSeconds;
}

void ForzaMotorsportRecordingRules::recordingStarts() {
    env_.liveRules->forzaMotorsport().extras().distanceResetLaps = 0;
}

void ForzaMotorsportRecordingRules::sessionReset() {
    if (env_.forzaAdapter != nullptr) {
        env_.forzaAdapter->resetSession();
    }
    env_.liveRules->forzaMotorsport().session().resetSession();
}

std::optional<RecordingRefusal> ForzaHorizonRecordingRules::refusal() const {
    return RecordingRefusal{
        .hold = kAutoRecordHoldAfterStop, .noticeTitle = kFh5NoticeTitle, .noticeMessage = kFh5NoticeMessage};
}

std::int64_t ForzaHorizonRecordingRules::lapNumberOf(const telemetry::TelemetryFrame& frame,
                                                     const StoredPacket& /*stored*/) const {
    return std::max<std::int64_t>(frame.lapNumber, 1);
}

} // namespace halvex::recording
