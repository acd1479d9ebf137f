/*
 * Ties two overlay actions to one set of four callbacks. One function builds that set over a
 * recorder face; the other checks it, shares it between the two handlers and registers them.
 */
#include "app/controllers/recording_hotkeys.h"

#include "app/controllers/recording_face.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace halvex::app {

RecordingControl recordingControlOf(RecordingFace& recording, std::function<bool()> raceOn) {
    return {.recordingActive = [face = &recording] { return face->recordingActive(); },
            .raceOn = std::move(raceOn),
            .startRecording = [face = &recording] { face->startRecording(); },
            .stopRecording = [face = &recording] { face->stopRecording(); }};
}

void registerMainAppRecordingHotkeyActions(InputActions& inputs, RecordingControl control,
                                           std::function<void(const std::string& line)> log) {
    // Calling an empty std::function throws std::bad_function_call, so a gap is refused here at
    // start-up and not at the first key press.
    if (!control.recordingActive || !control.raceOn || !control.startRecording || !control.stopRecording ||
        !log) {
        throw std::invalid_argument("the recording hotkeys need the recording's control and a log");
    }
    // Shared, because both handlers and the log line use the one control, which has to live as
    // long as a registered callback.
    const auto shared = std::make_shared<RecordingControl>(std::move(control));
    const auto line = [shared, log](const char* action) {
        log(std::string("[DataController] main hotkey ") + action +
            " action triggered recording=" + (shared->recordingActive() ? "true" : "false") +
            " raceOn=" + (shared->raceOn() ? "true" : "false"));
    };
    inputs.registerActionCallback(model::OverlayAction::startRecording, [shared, line] {
        line("startRecording");
        // Asked anew after the line is written: a start during a recording is logged and changes
        // nothing.
        if (!shared->recordingActive()) {
            shared->startRecording();
        }
    });
    inputs.registerActionCallback(model::OverlayAction::pauseRecording, [shared, line] {
        line("pauseRecording");
        if (shared->recordingActive()) {
            shared->stopRecording();
        }
    });
}

} // namespace halvex::app
