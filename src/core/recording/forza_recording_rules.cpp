#include "recording/forza_recording_rules.h"

#include <algorithm>

namespace halvex::recording {

LapStartRules ForzaRecordingRules::lapStartRules() const {
    return {.sessionTakesGame = false,
            .adoptsFirstTrack = true,
            .otherTrack = LapStartRules::OtherTrack::kept,
            .opensLapWhileRecording = true};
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
