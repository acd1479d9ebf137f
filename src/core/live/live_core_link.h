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
    void setLiveSectorTime(std::size_t index, double seconds) override {
        core_.setLiveSectorTime(index, seconds);
    }
    void setDisplayedSectorTime(std::size_t index, double seconds) override {
        core_.setDisplayedSectorTime(index, seconds);
    }
    void setLastLapSectors(const std::array<double, 3>& sectors) override {
        core_.setLastLapSectors(sectors);
    }
    void clearLiveAndDisplayedSectors() override { core_.clearLiveAndDisplayedSectors(); }

    void setLiveTrackOrdinal(std::int64_t ordinal) override { core_.setLiveTrackOrdinal(ordinal); }
    void startLapBehindLine() override { core_.startLapBehindLine(); }
    void setCurrentSectorNumber(std::int64_t sector) override { core_.setCurrentSectorNumber(sector); }
    void showSectorTimes(const std::array<double, 3>& times) override { core_.showSectorTimes(times); }
    std::uint64_t showCompletedSectors(const std::array<double, 3>& times,
                                       const std::array<SectorColor, 3>& colors,
                                       const std::optional<std::array<double, 3>>& lastLapSectors) override {
        return core_.showCompletedSectors(times, colors, lastLapSectors);
    }
    void releaseSectorHold(std::uint64_t generation) override { core_.releaseSectorHold(generation); }
    void holdShownSectors(const std::array<double, 3>& reference,
                          const std::array<double, 3>& best) override {
        core_.holdShownSectors(reference, best);
    }
    void clearBestSectors() override { core_.clearBestSectors(); }
    void startLapWithoutCompleting(std::int64_t lapNumber) override {
        core_.startLapWithoutCompleting(lapNumber);
    }
    void startF1Lap() override { core_.startF1Lap(); }
    void resetSectorsForTrackChange() override { core_.resetSectorsForTrackChange(); }
    void rewindAfterF1Flashback(const telemetry::TelemetryFrame& frame) override {
        core_.rewindAfterF1Flashback(frame);
    }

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
