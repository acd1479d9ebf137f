/*
 * Keeps the system and its display from going idle by setting the calling thread's execution
 * state. That state belongs to the thread, so release must run on the thread that called hold.
 */
#include "app/platform/keep_awake.h"

#ifdef _WIN32

#include <windows.h>

namespace halvex::platform {

namespace {

class ExecutionStateKeepAwake final : public KeepAwake {
public:
    // A zero answer is the call's failure.
    bool hold() override {
        return ::SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED) != 0;
    }
    // ES_CONTINUOUS without the other flags clears the earlier requirements.
    bool release() override { return ::SetThreadExecutionState(ES_CONTINUOUS) != 0; }
};

} // namespace

std::unique_ptr<KeepAwake> makeExecutionStateKeepAwake() {
    return std::make_unique<ExecutionStateKeepAwake>();
}

} // namespace halvex::platform

#endif
