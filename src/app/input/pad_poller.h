#pragma once

// A pad reader read every 30 ms on the clock's timers, from start() until
// stop(): the gamepad bindings' reader. Each read reports the buttons newly
// pressed (through their press handlers) and those newly released (in one
// list), see platform::PadReader. A read that fails is reported once; the
// reading goes on.

#include "app/live/live_clock.h"
#include "app/platform/game_controllers.h"
#include "model/crash_reporter.h"

#include <memory>

namespace halvex::app {

class PadPoller {
public:
    // All three are required.
    PadPoller(std::shared_ptr<LiveClock> clock, std::unique_ptr<platform::PadReader> reader,
              std::shared_ptr<model::CrashReporter> reporter);
    ~PadPoller();
    PadPoller(const PadPoller&) = delete;
    PadPoller& operator=(const PadPoller&) = delete;

    void setHandlers(platform::PadReader::PressHandlers presses,
                     platform::PadReader::ReleaseHandler released);
    void start();
    void stop();
    bool running() const { return running_; }

private:
    void tick();

    std::shared_ptr<LiveClock> clock_;
    std::unique_ptr<platform::PadReader> reader_;
    std::shared_ptr<model::CrashReporter> reporter_;
    std::unique_ptr<OneShotTimer> timer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool running_ = false;
    bool failureReported_ = false;
};

} // namespace halvex::app
