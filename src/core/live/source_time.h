#pragma once

// Time as the telemetry source measures it: a monotonic clock, so that a
// change of the wall clock never stalls a throttle or fakes a time-out. The
// application passes the current time in; tests pass a fake one.

#include <chrono>
#include <functional>

namespace halvex::live {

using SourceClock = std::chrono::steady_clock;
using SourceTime = SourceClock::time_point;
using SourceNow = std::function<SourceTime()>;

// The real clock.
inline SourceNow steadyNow() {
    return [] { return SourceClock::now(); };
}

} // namespace halvex::live
