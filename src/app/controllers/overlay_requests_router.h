/*
 * Forwards overlay requests to one set of callbacks, given at construction or replaced as a whole
 * later. Commands without a callback are logged through one shared helper, while the two state
 * queries answer false and log nothing.
 */
#pragma once

// Where the overlay's written-back requests (overlay_back_channel.h) go in
// the main window: each to the hook the composition gives. A request without
// a hook is written to the log and changes nothing.

#include "app/live/overlay_back_channel.h"

#include <functional>

namespace halvex::app {

class OverlayRequestsRouter final : public OverlayRequests {
public:
    struct Hooks {
        std::function<void(model::TireType)> setStartingTire;
        std::function<void(std::int64_t)> setTotalLaps;
        std::function<bool()> recordingActive;
        std::function<bool()> raceOn;
        std::function<void()> startRecording;
        std::function<void()> stopRecording;
    };

    explicit OverlayRequestsRouter(Hooks hooks = {})
        : hooks_(std::move(hooks)) {}
    // Replaces the whole set: a hook left empty in the new one is unset, even if the old set had
    // it.
    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    void setStartingTire(model::TireType tire) override {
        if (hooks_.setStartingTire) {
            hooks_.setStartingTire(tire);
        } else {
            unrouted("startingTire");
        }
    }
    void setTotalLaps(std::int64_t laps) override {
        if (hooks_.setTotalLaps) {
            hooks_.setTotalLaps(laps);
        } else {
            unrouted("totalLaps");
        }
    }
    // Checks the hook before calling it, as an empty std::function would throw; until one is set
    // the overlay is told that nothing is recording.
    bool recordingActive() const override { return hooks_.recordingActive && hooks_.recordingActive(); }
    bool raceOn() const override { return hooks_.raceOn && hooks_.raceOn(); }
    void startRecording() override {
        if (hooks_.startRecording) {
            hooks_.startRecording();
        } else {
            unrouted("recordingCommand start");
        }
    }
    void stopRecording() override {
        if (hooks_.stopRecording) {
            hooks_.stopRecording();
        } else {
            // Logged as "pause", although the hook it looks for is stopRecording.
            unrouted("recordingCommand pause");
        }
    }

private:
    static void unrouted(const char* request);

    Hooks hooks_;
};

} // namespace halvex::app
