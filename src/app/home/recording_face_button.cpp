/*
 * Forwards the rail button's start and stop requests straight to the recording face.
 */
#include "app/home/recording_face_button.h"

#include "recording/recorder.h"

namespace halvex::app {

void RecordingFaceButton::startRequested() {
    face_.startRecording();
}

void RecordingFaceButton::stopRequested() {
    face_.stopRecording();
}

} // namespace halvex::app
