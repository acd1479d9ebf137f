#pragma once

// The clock and one-shot timers of the live engine. Every timer of the
// telemetry source (inactivity, restarts, auto-stop, the overlay slot, the
// start-up delay) comes from here, so that tests drive them with a manual
// clock instead of waiting.

#include "live/live_timer.h"
#include "live/source_time.h"

#include <chrono>
#include <functional>
#include <memory>

namespace halvex::app {

class OneShotTimer {
public:
    virtual ~OneShotTimer() = default;
    // (Re)starts the timer; `onFire` runs once when `delay` has passed. A
    // running timer is restarted with the new delay and callback.
    virtual void start(std::chrono::milliseconds delay, std::function<void()> onFire) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

class LiveClock {
public:
    virtual ~LiveClock() = default;
    virtual live::SourceTime now() const = 0;
    virtual std::unique_ptr<OneShotTimer> createTimer() = 0;
};

// The steady clock with Qt timers, which fire on the creating thread's event loop.
std::shared_ptr<LiveClock> systemLiveClock();

// The clock's timers as the core's rules and recorder take them; the factory
// holds the clock.
live::LiveTimerFactory liveTimerFactory(std::shared_ptr<LiveClock> clock);

} // namespace halvex::app
