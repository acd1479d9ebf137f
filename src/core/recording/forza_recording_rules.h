#pragma once

// The recording rules of the two Forza games. Forza Motorsport: the user is
// asked the session's type; a session reset clears the engine's adapter and
// the Forza session; the race distance is negative until the first crossing
// of the line, and packets stored behind it belong to no lap. The car
// behind the start line prepares its lap record on every datagram, and the
// session takes the first track it sees. Forza Horizon 5 is not recorded
// (dashboard only): a start is refused with its notice; its laps count from 1.

#include "model/text_lookup.h"
#include "recording/recording_rules.h"

#include <string_view>

namespace halvex::recording {

// The refused Forza Horizon 5 start's notice, as keys of the translation
// table (English: "FH5 Dashboard-Only", "Recording and session features are
// disabled for FH5. Dashboard, overlay and UDP forward remain available.").
inline constexpr std::string_view kFh5NoticeTitle = model::textKey("recordingNoticeFh5Title");
inline constexpr std::string_view kFh5NoticeMessage = model::textKey("recordingNoticeFh5Message");

// What both Forza games share. The game can rewind: its race clock goes
// back, and the packets of the lap past the moment it resumed from go; a
// rewind across the line resumes in the lap before, which is closed, so its
// packets are not stored again. A race begun from the grid opens its lap at
// the lap start; a lap number below the recorded one farther back than a
// rewind goes is a new race too.
class ForzaRecordingRules : public RecordingRules {
public:
    using RecordingRules::RecordingRules;

    LapStartRules lapStartRules() const override;
    bool takesPackets(RecordingLap& lap, const telemetry::TelemetryFrame& frame) override;
    bool startsNewRace(const RecordingLap& lap, const telemetry::TelemetryFrame& frame,
                       const StoredPacket& stored, std::int64_t newLapNumber) override;
};

class ForzaMotorsportRecordingRules final : public ForzaRecordingRules {
public:
    using ForzaRecordingRules::ForzaRecordingRules;

    bool asksSessionType() const override { return true; }
    void recordingStarts() override;
    void sessionReset() override;
};

class ForzaHorizonRecordingRules final : public ForzaRecordingRules {
public:
    using ForzaRecordingRules::ForzaRecordingRules;

    std::optional<RecordingRefusal> refusal() const override;
    std::int64_t lapNumberOf(const telemetry::TelemetryFrame& frame,
                             const StoredPacket& stored) const override;
};

} // namespace halvex::recording
