#pragma once

// The main window's two recording actions on its input binding manager:
// startRecording starts a recording (the user's start, as every screen's)
// unless one runs; pauseRecording ends the
// running one (there is no pause state). Each press writes its line first:
// "[DataController] main hotkey startRecording action triggered
// recording=false raceOn=true".

#include "app/input/input_actions.h"

#include <cstdint>
#include <functional>
#include <string>

namespace halvex::app {

class RecordingFace;

struct RecordingControl {
    std::function<bool()> recordingActive; // required
    std::function<bool()> raceOn;          // required
    std::function<void()> startRecording;  // required
    std::function<void()> stopRecording;   // required
};

// The recording's start and stop over the recorder's face, for the hotkeys
// and the overlay's recording command alike; the face must outlive it.
RecordingControl recordingControlOf(RecordingFace& recording, std::function<bool()> raceOn);

void registerMainAppRecordingHotkeyActions(InputActions& inputs, RecordingControl control,
                                           std::function<void(const std::string& line)> log);

} // namespace halvex::app
