#pragma once

// The recording page's view of the data controller and the recorder: the
// live state copied into one RecordingPageValues when the page asks (at its
// refresh tick), the race flag, the active game's port for the waiting view,
// what holds the automatic start back, and the recorder's saved laps. The
// car comes from the session, else the latest frame, never from a raw
// datagram.

#include "app/controllers/data_controller.h"
#include "app/controllers/recording_face.h"
#include "app/dashboard/recording_page_ports.h"

namespace halvex::app {

class LiveRecordingPageSource final : public RecordingPageSource {
public:
    // Both must outlive the source.
    LiveRecordingPageSource(const DataController& controller, const RecordingFace& recording);

    bool raceOn() const override { return controller_.raceOn(); }
    bool telemetryReceiving() const override { return controller_.telemetryReceiving(); }
    model::GameId activeConnectionGame() const override { return controller_.activeConnectionGame(); }
    int activeConnectionPort() const override;
    bool horizonRefused() const override { return controller_.engine().beta().fh5RefusedRecently(); }
    bool lapsSaving() const override { return recording_.pendingLapSaves() > 0; }
    // The live rules of the game whose adapter took the last datagram.
    live::AutoStartHold autoStartHold() const override;
    RecordingPageValues values() const override;
    const std::vector<model::FMLap>& recordedLaps() const override {
        return recording_.recorder().recordedLaps();
    }

private:
    const DataController& controller_;
    const RecordingFace& recording_;
};

} // namespace halvex::app
