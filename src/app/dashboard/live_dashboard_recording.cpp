#include "app/dashboard/live_dashboard_recording.h"

#include <utility>

namespace halvex::app {

LiveDashboardRecording::LiveDashboardRecording(RecordingFace& face)
    : face_(face) {
    activeConnection_ = QObject::connect(&face_, &RecordingFace::recordingActiveChanged, [this](bool) {
        if (recordingActiveChanged) {
            recordingActiveChanged();
        }
    });
}

LiveDashboardRecording::~LiveDashboardRecording() {
    QObject::disconnect(activeConnection_);
}

void LiveDashboardRecording::startRecording(std::function<void()> done) {
    // The recorder answers at once: recordingActive is up, or the refusal's
    // notice is on its way.
    face_.startRecording();
    if (done) {
        done();
    }
}

void LiveDashboardRecording::stopRecording(std::function<void()> done) {
    face_.stopRecording();
    face_.whenSaved(std::move(done));
}

} // namespace halvex::app
