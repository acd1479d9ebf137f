#pragma once

// One short sound effect over one platform audio player, made harmless for
// shut-down: after dispose every call does nothing, failures go to the debug
// console and never reach the caller, and every release step is bounded by a
// time-out (about 410 ms in all). A process-wide registry of the instances
// between initialize and dispose lets the shell release every sound at once.
//
//     SafeAudioPlayer shift;
//     shift.initialize("sounds/shift_sound.wav");
//     shift.play();
//     ...
//     SafeAudioPlayer::disposeAllActive([] { /* every sound released */ });
//
// UI thread only. Destroying an instance that was not disposed disposes it;
// its release steps finish in the background.

#include "app/audio/audio_player_backend.h"
#include "app/live/live_clock.h"

#include <chrono>
#include <functional>
#include <memory>

#include <QString>

namespace halvex::app {

struct AudioPlayerDependencies {
    // Time-outs and waits; the system clock when null.
    std::shared_ptr<LiveClock> clock;
    // When the completion callback may run; after the next drawn frame when null.
    std::shared_ptr<FrameNotifier> frames;
    // The debug console; the "halvex.audio" category when empty.
    std::function<void(const QString&)> log;
};

class SafeAudioPlayer {
public:
    using Done = std::function<void()>;

    static constexpr std::chrono::milliseconds kCancelTimeout{100};
    static constexpr std::chrono::milliseconds kStopTimeout{100};
    static constexpr std::chrono::milliseconds kSettleDelay{10};
    static constexpr std::chrono::milliseconds kReleaseTimeout{200};

    // The QSoundEffect player.
    SafeAudioPlayer();
    explicit SafeAudioPlayer(std::unique_ptr<AudioPlayerBackend> backend,
                             AudioPlayerDependencies dependencies = {});
    ~SafeAudioPlayer();

    SafeAudioPlayer(const SafeAudioPlayer&) = delete;
    SafeAudioPlayer& operator=(const SafeAudioPlayer&) = delete;

    // Registers the instance at once, then, after one turn of the event loop
    // and unless disposed by then, loads the asset and listens for the end of
    // each play: `onComplete` runs after the next drawn frame.
    void initialize(const QString& assetPath, std::function<void()> onComplete = {});

    void play();
    void pause();
    void stop();

    bool isPlaying() const;
    bool isPaused() const;
    bool isDisposed() const;

    // `done` runs when every release step has finished or timed out.
    void dispose(Done done = {});

    // Disposes every registered instance side by side; `done` runs when all
    // have finished, at once when there are none.
    static void disposeAllActive(Done done = {});

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

} // namespace halvex::app
