#pragma once

// The dashboard's record button over the recorder's face: a start is the
// face's one start of the user (the recorder numbers the first lap from the
// game's running play) and is over when the recorder has answered (started, or refused with its notice);
// a stop ends the recording by its own rules and is over once the writer has
// stored every lap and session save it holds, so the button stays disabled
// until then. The face's recordingActive changes reach the page.
//
// Main thread only; the face outlives this object.

#include "app/controllers/recording_face.h"
#include "app/dashboard/dashboard_ports.h"

#include <QMetaObject>

namespace halvex::app {

class LiveDashboardRecording final : public DashboardRecording {
public:
    explicit LiveDashboardRecording(RecordingFace& face);
    ~LiveDashboardRecording() override;
    LiveDashboardRecording(const LiveDashboardRecording&) = delete;
    LiveDashboardRecording& operator=(const LiveDashboardRecording&) = delete;

    bool recordingActive() const override { return face_.recordingActive(); }
    void startRecording(std::function<void()> done) override;
    void stopRecording(std::function<void()> done) override;

private:
    RecordingFace& face_;
    QMetaObject::Connection activeConnection_;
};

} // namespace halvex::app
