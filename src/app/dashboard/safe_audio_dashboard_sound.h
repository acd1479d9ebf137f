#pragma once

// One of the dashboard page's sounds over a SafeAudioPlayer (QSoundEffect):
// the asset loads from the program's resources, every failure stays in the
// audio log, and the player is disposed when the page's sound goes.

#include "app/audio/safe_audio_player.h"
#include "app/dashboard/dashboard_ports.h"

#include <QString>

namespace halvex::app {

class SafeAudioDashboardSound final : public DashboardSound {
public:
    SafeAudioDashboardSound() = default;
    ~SafeAudioDashboardSound() override { player_.dispose(); }
    SafeAudioDashboardSound(const SafeAudioDashboardSound&) = delete;
    SafeAudioDashboardSound& operator=(const SafeAudioDashboardSound&) = delete;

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
