/*
 * Maps two callbacks to a start role: `forward` is called only when `tryLock` returned false, not
 * when it threw, so a broken lock still opens the window.
 */
#include "runner/main_instance.h"

#include <cstdio>
#include <exception>

namespace halvex::runner {

StartRole claimMainInstance(const MainInstancePorts& ports) {
    try {
        if (ports.tryLock()) {
            return StartRole::mainWindow;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "halvex: no single-instance lock (%s); starting anyway\n", error.what());
        return StartRole::mainWindow;
    }
    return ports.forward() ? StartRole::secondStartForwarded : StartRole::secondStartUnanswered;
}

} // namespace halvex::runner
