#pragma once

// The overlay process's watch of the main window that started it: once a
// second it asks whether the parent has ended, and ends this process with
// code 0 when it has. A parent that no longer exists when the watch starts
// ends the overlay at once, so no overlay lives on without its main window
// (holding the overlay port). A parent that exists but cannot be watched
// leaves the overlay without a watch, as before; that is logged.

#include "app/live/live_clock.h"
#include "app/platform/process_watch.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace halvex::app {

class ParentWatch {
public:
    static constexpr std::chrono::milliseconds kInterval{1000};

    using Open = std::function<platform::ProcessOpening(std::uint32_t)>;
    // Ends the process with the code (QCoreApplication::exit in the program).
    using Exit = std::function<void(int code)>;

    ParentWatch(std::uint32_t parentPid, std::shared_ptr<LiveClock> clock, Open open, Exit exit);
    ~ParentWatch();

    void start();
    bool watching() const { return process_ != nullptr; }

private:
    void tick();

    std::uint32_t parentPid_;
    std::shared_ptr<LiveClock> clock_;
    Open open_;
    Exit exit_;
    std::unique_ptr<platform::WatchedProcess> process_;
    std::unique_ptr<OneShotTimer> timer_;
};

} // namespace halvex::app
