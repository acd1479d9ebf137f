#pragma once

// The session store services' clock in the application: the system clock,
// and one-shot timers on the creating thread's event loop (the UI thread).
// As the services' timers promise, a callback may restart, stop or destroy
// the very timer that is running it.

#include "library/store_clock.h"

#include <memory>

namespace halvex::app {

std::shared_ptr<library::StoreClock> systemStoreClock();

} // namespace halvex::app
