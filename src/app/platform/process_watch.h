#pragma once

// A handle on another process, for the overlay's watch of the main window
// that started it. The handle refers to the process itself, not to its id,
// wherever the platform allows it (Linux pidfd, Windows process handle), so
// an id that is reused after the parent's end is not mistaken for it.

#include <cstdint>
#include <memory>

namespace halvex::platform {

class WatchedProcess {
public:
    virtual ~WatchedProcess() = default;
    // True once the process has ended. A check that fails counts as still
    // running; the watch asks again at its next tick.
    virtual bool hasExited() = 0;
};

struct ProcessOpening {
    enum class Result {
        opened,
        gone,   // no process has that id: it has ended already
        failed, // it may exist, but it cannot be watched (rights, resources)
    };
    Result result = Result::failed;
    std::unique_ptr<WatchedProcess> process; // set when opened
};

ProcessOpening openProcessForWatch(std::uint32_t processId);

} // namespace halvex::platform
