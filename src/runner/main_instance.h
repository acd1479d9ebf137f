#pragma once

// Whether this start is the main window or a second main start, decided
// before anything else opens: the one that takes the instance lock is the
// main window; a second one forwards its link to it and ends with 0,
// whether or not the window answered. A lock that cannot be made at all
// (no instance folder) does not stop the program: it runs as the main
// window, without the guard.

#include <functional>

namespace halvex::runner {

enum class StartRole { mainWindow, secondStartForwarded, secondStartUnanswered };

struct MainInstancePorts {
    // True when this process now holds the lock; may throw.
    std::function<bool()> tryLock;
    // Hands the link to the running window; true when it took it.
    std::function<bool()> forward;
};

StartRole claimMainInstance(const MainInstancePorts& ports);

} // namespace halvex::runner
