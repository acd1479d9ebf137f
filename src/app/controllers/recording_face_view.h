#pragma once

// The running recording as the session store services see it, over the
// recorder's face: whether a recording runs, the session it writes to, the
// laps it has saved and the copy of the last saved lap. With it an edit or
// a deletion of the session being recorded is refused in the program, not
// only in the services' tests. Main thread only; the face must outlive it.

#include "library/store_neighbours.h"

namespace halvex::app {

class RecordingFace;

class RecordingFaceView final : public library::RecordingView {
public:
    // Null: no recorder (nothing is ever being recorded).
    explicit RecordingFaceView(const RecordingFace* face)
        : face_(face) {}

    std::optional<model::FMSession> currentSession() const override;
    bool recordingActive() const override;
    std::vector<model::FMLap> recordedLaps() const override;
    model::PacketList lastSavedLapPackets() const override;
    std::optional<std::int64_t> lastSavedLapNumber() const override;

private:
    const RecordingFace* face_;
};

} // namespace halvex::app
