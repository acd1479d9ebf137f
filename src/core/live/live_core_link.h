#pragma once

// The live core behind the datagram loop's and the game rules' port: each
// frame goes through the core with the settings, the recorder's flags and the
// race facts as they are at that frame, and the overlay datagram's live
// values come from the core's state.

#include "live/game_rules.h"
#include "live/live_core.h"
#include "live/source_ports.h"
#include "model/shared_preferences.h"

#include <cstdint>
#include <functional>

namespace halvex::live {

class LiveCoreLink final : public LiveCoreAccess {
public:
    // Holds the parts without owning them; all outlive the link.
    LiveCoreLink(LiveCore& core, const RecorderAccess& recorder, model::SharedPreferences& settings);

    const LiveState& state() const override { return core_.state(); }
    void processFrame(const telemetry::TelemetryFrame& frame, std::int64_t lapNumber,
                      double distanceKm) override;
    void setLivePower(double power) override { core_.setLivePower(power); }
    void resetTrackForNewGame() override { core_.resetTrackForNewGame(); }
    void clearLapSeriesForSessionReset() override { core_.clearLapSeriesForSessionReset(); }
    void clearSectorsAndDeltaForSessionReset() override { core_.clearSectorsAndDeltaForSessionReset(); }
    void resetLapCompletionState() override { core_.resetLapCompletionState(); }
    void setLapStarted(bool started) override { core_.setLapStarted(started); }
    void setSectorSplits(double sector1Split, double sector2Split) override {
        core_.setSectorSplits(sector1Split, sector2Split);
    }
    OverlayLiveValues overlayLiveValues() const override;

    // What the core reads besides the frame, as it is now.
    LiveFrameContext frameContext() const;
    // Where the race facts come from (the datagram loop's, which exists after
    // the link); until set, a race of 1 lap with no starting tyre.
    void setRaceFacts(std::function<RaceFacts()> raceFacts) { raceFacts_ = std::move(raceFacts); }

private:
    LiveCore& core_;
    const RecorderAccess& recorder_;
    model::SharedPreferences& settings_;
    std::function<RaceFacts()> raceFacts_;
};

} // namespace halvex::live
