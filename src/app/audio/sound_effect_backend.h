#pragma once

// The audio player over QSoundEffect, Qt's low-latency player of short,
// uncompressed sounds. Assets are read from the program's resources under
// ":/halvex/assets/". QSoundEffect always keeps its loaded sound and is always
// low-latency, so those two steps only answer. It cannot pause: a pause stops
// the sound and reports `paused`, and the next play starts it from the
// beginning, which for a sound effect of a second or two is what a user hears
// anyway.

#include "app/audio/audio_player_backend.h"

#include <map>
#include <memory>

class QSoundEffect;

namespace halvex::app {

class SoundEffectBackend final : public AudioPlayerBackend {
public:
    SoundEffectBackend();
    ~SoundEffectBackend() override;

    AudioPlayerState state() const override { return state_; }
    void setSource(const QString& assetPath, Done done) override;
    void setReleaseModeKeep(Done done) override;
    void setLowLatencyMode(Done done) override;
    void resume(Done done) override;
    void pause(Done done) override;
    void stop(Done done) override;
    void release(Done done) override;
    int subscribe(StateListener listener) override;
    void cancelSubscription(int subscription, Done done) override;

private:
    void setState(AudioPlayerState state);

    std::unique_ptr<QSoundEffect> effect_;
    AudioPlayerState state_ = AudioPlayerState::stopped;
    std::map<int, StateListener> listeners_;
    int nextSubscription_ = 1;
};

} // namespace halvex::app
