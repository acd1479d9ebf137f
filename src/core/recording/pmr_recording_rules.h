#pragma once

// The recording rules of Project Motor Racing. The recorder stores the
// adapter's state packet (the live rules hand it over). The session follows
// the game's track. A kept lap takes the sectors the game reported for it;
// it is a pit-stop lap when the car stopped in the pits during it or crossed
// the line in the pit lane, and the lap after a pit stop is an out-lap (the
// live rules raise the pit flags, these rules mark the laps). The stop
// stores only laps the game completed, with the game's own time and sectors.

#include "recording/recording_rules.h"

namespace halvex::recording {

class PmrRecordingRules final : public RecordingRules {
public:
    using RecordingRules::RecordingRules;

    void recordingStarts() override;
    LapStartRules lapStartRules() const override;
    void lapOpened(model::FMLap& lap) override;

    void completeKeptLap(RecordingLap& lap, const KeptLap& kept, std::vector<double>& sectors) override;

    void addStopInputs(StopLapInputs& inputs, const telemetry::TelemetryFrame* frame) const override;
    void takeCompletedLapAtStop(model::LapTelemetry& series, std::array<double, 3>& sectors) const override;
};

} // namespace halvex::recording
