#pragma once

// The F1 25 track-limit warnings of the lap being recorded, for the player's
// car. The game reports them in two ways: as penalty events ("PENA" event
// packets whose infringement is corner cutting or running wide) and as the
// warning counters of the player's lap-data entry. A lap received a warning
// when a penalty event came during it, or when either counter rose above the
// value it had when the lap's watch began.
//
// One watch per lap: the recorder starts it at each new lap; the first
// lap-data packet after a reset sets the baselines itself, so warnings the
// game counted before the recording began do not count. Short, malformed or
// stored (HXF1) packets are ignored. Main thread only; nothing throws.

#include "recording/recording_ports.h"
#include "telemetry/telemetry_adapter.h"

#include <cstdint>

namespace halvex::recording {

// Infringement types of the F1 25 penalty event that are track-limits
// warnings: 7-9 corner cutting (time gained, one or several cars overtaken),
// 25-29 lap invalidated for corner cutting or running wide, and corner
// cutting or running wide that gained a minor, significant or extreme amount
// of time.
bool isF1TrackLimitsInfringement(std::int64_t infringementType);

class F1TrackLimitWarnings final : public F1LapWarnings {
public:
    void ingestRawPacket(telemetry::Datagram datagram) override;
    void takeBaselinesForNewLap() override;
    void reset() override { *this = F1TrackLimitWarnings{}; }
    bool lapReceivedTrackLimitsWarning() override;

    // The two readers ingestRawPacket runs.
    void ingestTrackLimitsEvent(telemetry::Datagram datagram);
    void ingestWarningCounters(telemetry::Datagram datagram);

    bool countersSeen() const { return countersSeen_; }
    std::int64_t totalWarnings() const { return totalWarnings_; }
    std::int64_t cornerCuttingWarnings() const { return cornerCuttingWarnings_; }
    bool baselinesSet() const { return baselinesSet_; }
    bool trackLimitsEventSeen() const { return eventSeen_; }

private:
    void takeBaselines();

    bool countersSeen_ = false;
    std::int64_t totalWarnings_ = 0;
    std::int64_t cornerCuttingWarnings_ = 0;
    std::int64_t totalBaseline_ = 0;
    std::int64_t cornerCuttingBaseline_ = 0;
    bool baselinesSet_ = false;
    bool eventSeen_ = false; // a track-limits penalty event for the player during this lap
};

} // namespace halvex::recording
