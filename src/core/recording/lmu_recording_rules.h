#pragma once

// The recording rules of Le Mans Ultimate. Data forwarded by another
// installation is not recorded: a start on it is refused with its notice.
// The packet stored is the recording packet built from the extended packet
// and the frame (a packet without the extension is stored as it came); the
// scoring record of the extended packet numbers the lap and gives the
// finished lap's time and sectors. The lap distance decides where a packet
// goes, and a negative one empties nothing. The lap numbers do not show a
// restarted session; a kept lap carries no lap type, and its sectors, when
// the game gave none, come from its series at thirds of the track. The stop
// takes the lap time and sectors from the game's own session rules.

#include "model/text_lookup.h"
#include "recording/recording_rules.h"
#include "telemetry/lmu/lmu_telemetry_adapter.h"

#include <chrono>
#include <optional>
#include <string_view>

namespace halvex::recording {

// Automatic starts wait this long after a refused start on forwarded data.
inline constexpr auto kAutoRecordHoldAfterForwardedLmu = std::chrono::seconds(10);

// The refused start's notice, as keys of the translation table (English:
// "LMU Dashboard-Only", "Recording is disabled for LMU forwarded telemetry.
// Use Data Sync to keep sessions on other devices.").
inline constexpr std::string_view kLmuNoticeTitle = model::textKey("recordingNoticeLmuTitle");
inline constexpr std::string_view kLmuNoticeMessage = model::textKey("recordingNoticeLmuMessage");

class LmuRecordingRules final : public RecordingRules {
public:
    using RecordingRules::RecordingRules;

    std::optional<RecordingRefusal> refusal() const override;
    bool detectsRestartByLapNumber() const override { return false; }

    std::optional<StoredPacket> storedForm(const telemetry::TelemetryFrame& frame,
                                           telemetry::Datagram packet) override;
    double distanceSignal(const telemetry::TelemetryFrame& frame) const override;
    bool negativeSignalEmptiesLap() const override { return false; }
    std::int64_t lapNumberOf(const telemetry::TelemetryFrame& frame,
                             const StoredPacket& stored) const override;
    // With debug logging, the recorder's state at most once a second per lap.
    void packetNumbered(const RecordingLap& lap, const telemetry::TelemetryFrame& frame,
                        std::int64_t newLapNumber, bool debug) override;

    double reportedLapTime(const telemetry::TelemetryFrame& frame, const StoredPacket& stored) const override;
    void lapTimeReported(const StoredPacket& stored, double lapTime) override;
    void negativeSignalKept(std::int64_t lapNumber, double signal, const telemetry::TelemetryFrame& frame,
                            bool debug) override;
    void completeKeptLap(RecordingLap& lap, const KeptLap& kept, std::vector<double>& sectors) override;
    void lapKept(RecordingLap& lap) override;

    telemetry::StopRecordingResult stopResult(const StopLapFacts& facts) override;

private:
    telemetry::LmuTelemetryAdapter recordingBuilder_;
    std::optional<std::int64_t> loggedLap_;
    std::optional<live::SourceTime> loggedAt_;
};

} // namespace halvex::recording
