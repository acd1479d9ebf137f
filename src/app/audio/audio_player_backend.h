#pragma once

// One player of the platform's audio facility, as the safe audio player uses
// it. Every step answers through `done`, with an error text on failure; a step
// may also never answer (a hung audio driver), which the safe player's
// time-outs cover. Everything runs on the UI thread.

#include <functional>
#include <memory>
#include <optional>

#include <QString>

namespace halvex::app {

enum class AudioPlayerState { stopped, playing, paused, completed, disposed };

class AudioPlayerBackend {
public:
    using Done = std::function<void(std::optional<QString> error)>;
    using StateListener = std::function<void(AudioPlayerState)>;

    virtual ~AudioPlayerBackend() = default;

    virtual AudioPlayerState state() const = 0;

    // An asset of the application by its path, e.g. "sounds/shift_sound.wav".
    virtual void setSource(const QString& assetPath, Done done) = 0;
    // Keep the loaded sound after a stop or a completed play, so it can play again.
    virtual void setReleaseModeKeep(Done done) = 0;
    virtual void setLowLatencyMode(Done done) = 0;
    // Starts or continues the loaded sound.
    virtual void resume(Done done) = 0;
    virtual void pause(Done done) = 0;
    virtual void stop(Done done) = 0;
    // Releases the player; its state is `disposed` from then on.
    virtual void release(Done done) = 0;

    // Delivers every later state change to `listener` until cancelled.
    virtual int subscribe(StateListener listener) = 0;
    virtual void cancelSubscription(int subscription, Done done) = 0;
};

// Runs a callback once after the next frame has been drawn, without asking
// for a frame.
class FrameNotifier {
public:
    virtual ~FrameNotifier() = default;
    virtual void afterNextFrame(std::function<void()> callback) = 0;
};

// After the next frame of the application's first Qt Quick window, or at the
// next turn of the event loop when there is none.
std::shared_ptr<FrameNotifier> windowFrameNotifier();

} // namespace halvex::app
