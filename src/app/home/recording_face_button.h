#pragma once

// The rail's record button over the recorder's face: a start asks the
// recorder for the given first lap (the presenter passes 0; the recorder
// takes the game's own lap where it has one), a stop goes through the
// face's stop, which saves the last lap by its own rules.

#include "app/controllers/recording_face.h"
#include "app/home/home_ports.h"

namespace halvex::app {

class RecordingFaceButton final : public RecordingButtonPort {
public:
    explicit RecordingFaceButton(RecordingFace& face)
        : face_(face) {}

    void startRequested() override;
    void stopRequested() override;

private:
    RecordingFace& face_;
};

} // namespace halvex::app
