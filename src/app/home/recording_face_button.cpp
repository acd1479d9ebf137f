#include "app/home/recording_face_button.h"

#include "recording/recorder.h"

namespace halvex::app {

void RecordingFaceButton::startRequested(int firstLap) {
    face_.recorder().startRecording(firstLap);
}

void RecordingFaceButton::stopRequested() {
    face_.stopRecording();
}

} // namespace halvex::app
