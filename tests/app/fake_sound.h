#pragma once

// A sound that plays nothing: it counts the calls, and `complete()` ends a
// play as the player would at the end of the asset.

#include "app/audio/sound_port.h"

#include <functional>
#include <string>

namespace halvex::app::testing {

class FakeSound final : public SoundPort {
public:
    void prepare(const std::string& asset, std::function<void()> complete) override {
        prepared = asset;
        onComplete = std::move(complete);
    }
    void play() override {
        ++plays;
        playing = true;
        paused = false;
    }
    void pause() override {
        ++pauses;
        playing = false;
        paused = true;
    }
    void stop() override {
        ++stops;
        playing = false;
    }
    bool isPlaying() const override { return playing; }
    bool isPaused() const override { return paused; }
    // The sound has played to its end.
    void complete() {
        playing = false;
        if (onComplete) {
            onComplete();
        }
    }

    std::string prepared;
    std::function<void()> onComplete;
    int plays = 0;
    int pauses = 0;
    int stops = 0;
    bool playing = false;
    bool paused = false;
};

} // namespace halvex::app::testing
