/*
 * Gives read access to a recording face that may be absent: without one, each query answers as if
 * nothing were recorded. Results are returned by value, so the caller's copy does not depend on
 * the face.
 */
#include "app/controllers/recording_face_view.h"

#include "app/controllers/recording_face.h"

namespace halvex::app {

std::optional<model::FMSession> RecordingFaceView::currentSession() const {
    if (face_ == nullptr) {
        return std::nullopt;
    }
    return face_->recorder().currentSession();
}

bool RecordingFaceView::recordingActive() const {
    return face_ != nullptr && face_->recordingActive();
}

std::vector<model::FMLap> RecordingFaceView::recordedLaps() const {
    return face_ != nullptr ? face_->recorder().recordedLaps() : std::vector<model::FMLap>{};
}

model::PacketList RecordingFaceView::lastSavedLapPackets() const {
    const auto* saved = face_ != nullptr ? face_->lapSaver().lastSavedLap() : nullptr;
    return saved != nullptr ? saved->packets : model::PacketList{};
}

std::optional<std::int64_t> RecordingFaceView::lastSavedLapNumber() const {
    const auto* saved = face_ != nullptr ? face_->lapSaver().lastSavedLap() : nullptr;
    // The number needs both packets and telemetry; a lap without telemetry gives none here, though
    // lastSavedLapPackets() still returns its packets.
    if (saved == nullptr || saved->packets.empty() || !saved->telemetry) {
        return std::nullopt;
    }
    return saved->telemetry->lapNumber;
}

} // namespace halvex::app
