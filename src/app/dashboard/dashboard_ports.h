#pragma once

// What the dashboard page reads and drives, as small interfaces the
// composition root fills: the live values (one coalesced copy per refresh
// tick, never a call per datagram), the recording's start and stop, the
// user's custom layouts, and the two sound players. Main thread only.

#include "app/audio/sound_port.h"
#include "model/enums.h"
#include "model/shift_profile.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace halvex::app {

// The live values one refresh of the dashboard shows. Units as the live
// state keeps them: times s, speed mph, pedals 0..100, wear %.
struct DashboardLiveValues {
    model::GameId game = model::GameId::forzaMotorsport; // of the current session
    double rpm = 0.0;
    double throttle = 0.0;
    double brake = 0.0;
    double speedMph = 0.0;
    std::string gearText = "N"; // "N", "R" or the number
    std::int64_t gear = 0;      // the last numeric gear
    double fuel = 0.0;          // fraction of a tank; litres for Project Motor Racing and Le Mans Ultimate
    double currentLapTime = 0.0;
    double lastLapTime = 0.0;
    double bestLapTime = 0.0;
    double theoreticalBest = 0.0;
    std::array<double, 4> tireWear{0.0, 0.0, 0.0, 0.0}; // FL, FR, RL, RR
    std::array<double, 4> tireTemps{0.0, 0.0, 0.0, 0.0};
    std::int64_t tireLifeLaps = -1;
    std::int64_t fuelLaps = -1;
    std::int64_t racePosition = 0;
    std::int64_t lapNumber = 1;
    std::int64_t completedLaps = 0;
    std::int64_t currentSector = 1;
    bool sectorsFrozen = false;
    std::array<double, 3> currentLapSectors{0.0, 0.0, 0.0};
    std::array<double, 3> lastLapSectors{0.0, 0.0, 0.0};
    std::array<double, 3> bestLapSectors{0.0, 0.0, 0.0};
    std::array<double, 3> sessionBestSectors{0.0, 0.0, 0.0};
    std::array<int, 3> frozenSectorColors{0, 0, 0};
    double displayDelta = 0.0;
    double liveMaxRpm = 0.0;
    double rpmAtPeakPower = 0.0;
    double rpmAtPeakTorque = 0.0;
    std::int64_t trackOrdinal = -1;
    double averageLapSeconds = 0.0;
    std::int64_t carOrdinal = 0;
    bool outLap = false;
    // The live plan still has a stint with a pit-in lap.
    bool pitStopPlanned = false;
};

class DashboardSource {
public:
    virtual ~DashboardSource() = default;
    virtual bool raceOn() const = 0;
    virtual bool telemetryReceiving() const = 0;
    virtual model::GameId activeConnectionGame() const = 0;
    virtual int activeConnectionPort() const = 0;
    // Forza Horizon 5 was turned away lately (a user without beta access):
    // the waiting view says why nothing arrives.
    virtual bool horizonRefused() const { return false; }
    virtual DashboardLiveValues values() const = 0;
    // The last raw datagram; valid until the event loop runs again.
    virtual std::span<const std::uint8_t> lastRawPacket() const = 0;
    // The selected shift profile when it applies to this car of this game.
    virtual std::optional<model::ShiftProfile> shiftProfile(std::int64_t carOrdinal,
                                                            model::GameId game) const = 0;
    // The page is showing live values: keep the live delta computed. The
    // engine decides; a session restart still switches it off there.
    virtual void requestLiveDelta() = 0;

    // Set by the page; called after each change.
    std::function<void(bool)> raceOnChanged;
};

class DashboardRecording {
public:
    virtual ~DashboardRecording() = default;
    virtual bool recordingActive() const = 0;
    // The user's start, the same from every screen: the recorder numbers the
    // first lap from the game's running play, never from what a screen last
    // showed. `done` runs once the start (possibly refused) or the stop has
    // finished.
    virtual void startRecording(std::function<void()> done) = 0;
    virtual void stopRecording(std::function<void()> done) = 0;

    // Set by the page; called after each change of recordingActive.
    std::function<void()> recordingActiveChanged;
};

struct DashboardLayoutItem {
    std::string id;
    std::string name;

    bool operator==(const DashboardLayoutItem&) const = default;
};

// The user's custom dashboard layouts, in their order.
class DashboardLayouts {
public:
    virtual ~DashboardLayouts() = default;
    virtual std::vector<DashboardLayoutItem> layouts() const = 0;
    virtual std::optional<std::string> activeLayoutId() const = 0;
    virtual void setActiveLayout(const std::string& id) = 0;
    virtual void createLayout(const std::string& name) = 0;
    virtual void deleteLayout(const std::string& id) = 0;

    // The page and the sheet listen; the implementation calls notifyChanged
    // after each change of the list or the active layout.
    int addChangeListener(std::function<void()> listener) {
        listeners_.emplace_back(++lastListener_, std::move(listener));
        return lastListener_;
    }
    void removeChangeListener(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }

protected:
    void notifyChanged() {
        const auto listeners = listeners_;
        for (const auto& [id, listener] : listeners) {
            listener();
        }
    }

private:
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int lastListener_ = 0;
};

// One of the page's two sounds (app/audio/sound_port.h). Every call is safe
// after a failure; a player that was never prepared stays silent.
using DashboardSound = SoundPort;

} // namespace halvex::app
