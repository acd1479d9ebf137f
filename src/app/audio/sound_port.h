#pragma once

// One short sound as a screen's presenter plays it: the dashboard's and the
// overlay's box-box call and shift sound. SafeAudioSound is the program's,
// over a SafeAudioPlayer (QSoundEffect): the asset loads from the program's
// resources, every failure stays in the audio log, and the player is
// disposed when the sound goes. Every call is safe after a failure; a sound
// that was never prepared stays silent. Tests give their own. UI thread only.

#include "app/audio/safe_audio_player.h"

#include <functional>
#include <string>

#include <QString>

namespace halvex::app {

class SoundPort {
public:
    virtual ~SoundPort() = default;
    // Loads the asset ("sounds/box_this_lap.wav"); `onComplete` runs after
    // each play that reached its end.
    virtual void prepare(const std::string& asset, std::function<void()> onComplete) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual bool isPaused() const = 0;
};

class SafeAudioSound final : public SoundPort {
public:
    SafeAudioSound() = default;
    ~SafeAudioSound() override { player_.dispose(); }
    SafeAudioSound(const SafeAudioSound&) = delete;
    SafeAudioSound& operator=(const SafeAudioSound&) = delete;

    void prepare(const std::string& asset, std::function<void()> onComplete) override {
        player_.initialize(QString::fromStdString(asset), std::move(onComplete));
    }
    void play() override { player_.play(); }
    void pause() override { player_.pause(); }
    void stop() override { player_.stop(); }
    bool isPlaying() const override { return player_.isPlaying(); }
    bool isPaused() const override { return player_.isPaused(); }

private:
    SafeAudioPlayer player_;
};

} // namespace halvex::app
