#pragma once

// The wall clock and the one-shot timers of the session store services. The
// services run on one thread (the user-interface thread) and never sleep:
// every wait (the sessions-changed debounce, the undo window, the re-reads of
// a freshly written lap, the queue of write transactions) is a timer from
// here. The application gives timers of its event loop; tests a manual clock.

#include "model/record_schema.h"

#include <chrono>
#include <functional>
#include <memory>

namespace halvex::library {

class StoreTimer {
public:
    virtual ~StoreTimer() = default;
    // (Re)starts the timer: `onFire` runs once, on the services' thread, when
    // `delay` has passed. A running timer is restarted with the new delay and
    // callback. A delay of 0 runs the callback after the current work, never
    // inside start(). The timer lets go of the callback before running it, so
    // the callback may restart, stop or destroy its own timer.
    virtual void start(std::chrono::milliseconds delay, std::function<void()> onFire) = 0;
    // Stops the timer and lets go of its callback, which does not run.
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

class StoreClock {
public:
    virtual ~StoreClock() = default;
    virtual std::chrono::system_clock::time_point now() const = 0;
    virtual std::unique_ptr<StoreTimer> createTimer() = 0;
};

// The current time as records store it (whole milliseconds, UTC).
inline model::Timestamp recordTime(std::chrono::system_clock::time_point time) {
    return std::chrono::floor<std::chrono::milliseconds>(time);
}

} // namespace halvex::library
