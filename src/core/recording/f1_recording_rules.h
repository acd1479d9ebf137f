#pragma once

// The recording rules of F1 25: the packet stored is this program's own
// recording packet (lobby information stores nothing), and every raw
// datagram reaches the track-limit warnings; after a flashback, and at the
// start of a recording, packets wait for the lap start; a packet without lap
// data joins the lap as it is, the standing start before the lights stores
// nothing, and the first moments of a lap are kept only on a flying lap. The
// game counts its laps from 1. A lap on another track starts a new live
// session there. Sectors that do not fit a kept lap's time are derived from
// its series, else the lap is dirty; a track-limits warning makes it dirty
// too. The stop takes the lap time and sectors from the F1 session.

#include "recording/recording_rules.h"

#include <cstdint>
#include <optional>

namespace halvex::recording {

class F1RecordingRules final : public RecordingRules {
public:
    explicit F1RecordingRules(const RecordingRulesEnvironment& environment);

    double lapStartRaceTime(const telemetry::TelemetryFrame& frame) const override;
    void recordingStarts() override;

    LapStartRules lapStartRules() const override;
    void sessionReset() override;
    void lapValuesReset() override;
    // The warnings' baselines move to the new lap; a lap after the pit lane is an out-lap.
    void lapOpened(model::FMLap& lap) override;

    std::optional<StoredPacket> storedForm(const telemetry::TelemetryFrame& frame,
                                           telemetry::Datagram packet) override;
    // The flashback and the lap start after it (or after the recording's start).
    bool takesPackets(RecordingLap& lap, const telemetry::TelemetryFrame& frame) override;
    PacketStep beforeLapNumber(const telemetry::TelemetryFrame& frame) const override;
    std::int64_t lapNumberOf(const telemetry::TelemetryFrame& frame,
                             const StoredPacket& stored) const override;
    // A new session id in the game's header is a new session, as is a lap
    // number below the recorded one.
    bool startsNewRace(const RecordingLap& lap, const telemetry::TelemetryFrame& frame,
                       const StoredPacket& stored, std::int64_t newLapNumber) override;
    bool storesAfterRollOver(const telemetry::TelemetryFrame& frame) const override;

    void completeKeptLap(RecordingLap& lap, const KeptLap& kept, std::vector<double>& sectors) override;
    void lapKept(RecordingLap& lap) override;

    telemetry::StopRecordingResult stopResult(const StopLapFacts& facts) override;
    void repairStopSectors(const model::LapTelemetry& series, double trackLengthKm,
                           std::vector<double>& sectors) const override;
    bool dirtiesStopLap(const model::LapTelemetry& series) const override { return series.isInvalid; }
    void stopLapKept(RecordingLap& lap) override;

private:
    // A lap on which the player received a track-limits warning is dirty.
    void markTrackLimitsWarning(RecordingLap& lap);

    bool awaitingLapStart_ = false;
    std::optional<live::SourceTime> awaitingSince_;
    // The session id of the latest packet, and the one the lap being recorded belongs to.
    std::optional<std::uint64_t> latestSessionUid_;
    std::optional<std::uint64_t> lapSessionUid_;
};

} // namespace halvex::recording
