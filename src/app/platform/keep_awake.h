#pragma once

// Keeps the system and the display awake while a local-network sync runs.
// Windows: the thread's execution state (system and display required);
// Linux: the desktop's screensaver inhibition over D-Bus
// (app/platform/posix/dbus_keep_awake.h, in the app library since it needs
// Qt's D-Bus module).
//
// One request at a time: hold() while holding keeps the one request,
// release() withdraws it.

#include <memory>

namespace halvex::platform {

class KeepAwake {
public:
    virtual ~KeepAwake() = default;
    // False when the system refused the request (the caller logs it).
    virtual bool hold() = 0;
    virtual bool release() = 0;
};

#ifdef _WIN32
// SetThreadExecutionState on the calling thread, which must be the thread
// that lives as long as the process (the window's thread).
std::unique_ptr<KeepAwake> makeExecutionStateKeepAwake();
#endif

} // namespace halvex::platform
