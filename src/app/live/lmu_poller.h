#pragma once

// Le Mans Ultimate's source: the game has no socket, so while it is the
// active game its shared memory is polled every 16 ms and each new player
// packet goes through the datagram loop's polled path with the game's rules.
// A packet whose two update counters are those of the last one counts as
// none. When nothing new arrives, telemetryReceiving and raceOn fall after
// 1.5 s, and the stale watch decides on re-opening the maps or falling back
// to UDP auto-detection (LmuStaleWatch).
//
// While auto-detection listens on the UDP ports, a 500 ms probe switches to
// Le Mans Ultimate as soon as the game publishes a readable packet.
//
// Every timer comes from the live clock. Main thread only.

#include "app/live/live_clock.h"
#include "app/live/source_neighbours.h"
#include "live/datagram_loop.h"
#include "live/lmu_live_rules.h"
#include "live/lmu_stale_watch.h"
#include "live/source_ports.h"
#include "model/crash_reporter.h"
#include "telemetry/lmu/rfactor2_shared_memory.h"
#include "telemetry/lmu/shared_map_source.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace halvex::app {

class LmuPoller final : public LmuPoll {
public:
    static constexpr auto kPollPeriod = std::chrono::milliseconds(16);
    static constexpr auto kProbePeriod = std::chrono::milliseconds(500);

    struct Dependencies {
        live::DatagramLoop* loop = nullptr;             // required
        live::LmuLiveRules* rules = nullptr;            // required
        live::RecorderAccess* recorder = nullptr;       // required
        telemetry::SharedMapSource* maps = nullptr;     // required: outlives the poller
        OverlayProcessLink* overlayProcess = nullptr;   // required: the back-channel starts with the poll
        std::shared_ptr<LiveClock> clock;               // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        std::function<bool()> autoDetectEnabled;        // required
        // Falls back to UDP auto-detection: the active game becomes the last
        // UDP game (the stored choice stays) and telemetry starts again.
        std::function<void()> fallBackToUdp; // required
        // Whether the probe may switch now: auto-detection on and listening,
        // nothing recorded, another game active, the user in the beta.
        std::function<bool()> probeMaySwitch; // required
        // Makes Le Mans Ultimate the active (and stored) game and starts telemetry.
        std::function<void()> switchToLmu; // required
        // The debug console; stderr when none is given.
        std::function<void(const std::string&)> log;
        // Milliseconds since the epoch for the packets' stamps; the system's when none.
        telemetry::Rfactor2SharedMemoryReader::WallClockMs wallClockMs;
    };

    explicit LmuPoller(Dependencies dependencies);
    ~LmuPoller() override;
    LmuPoller(const LmuPoller&) = delete;
    LmuPoller& operator=(const LmuPoller&) = delete;

    // LmuPoll
    void startPoll() override;
    void stopPoll() override;
    void cancelTimers() override;

    // The auto-detect probe, started once auto-detection listens and stopped
    // when its sockets close.
    void startProbe();
    void stopProbe();

    bool polling() const { return pollTimer_->isActive(); }
    bool probing() const { return probeTimer_->isActive(); }
    const live::LmuStaleWatch& staleWatch() const { return stale_; }

    // One tick of each, as the timers run them.
    void pollTick();
    void probeTick();

private:
    void staleStep();
    void schedulePoll();
    void scheduleProbe();
    void report(std::exception_ptr error, const char* operation) const;

    Dependencies deps_;
    telemetry::Rfactor2SharedMemoryReader reader_;
    live::LmuStaleWatch stale_;
    std::unique_ptr<OneShotTimer> pollTimer_;
    std::unique_ptr<OneShotTimer> probeTimer_;
};

} // namespace halvex::app
