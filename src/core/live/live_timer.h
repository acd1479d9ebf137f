#pragma once

// A one-shot timer of the engine's clock, for the holds and releases that the
// game rules and the recorder start (the sector display's release, the debug
// log's flush). Core owns no event loop: the application makes the timers,
// tests make ones that fire when the test says.

#include <chrono>
#include <functional>
#include <memory>

namespace halvex::live {

class LiveTimer {
public:
    virtual ~LiveTimer() = default;
    // (Re)starts the timer: `onFire` runs once, on the engine's thread, when
    // `delay` has passed. A running timer restarts with the new delay and callback.
    virtual void start(std::chrono::milliseconds delay, std::function<void()> onFire) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

using LiveTimerFactory = std::function<std::unique_ptr<LiveTimer>()>;

} // namespace halvex::live
