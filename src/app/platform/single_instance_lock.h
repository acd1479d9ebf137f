#pragma once

// The lock that keeps one main window per installation: the main process
// takes it before it opens anything and holds it until it ends; a second
// main start that finds it held hands its link to the running window and
// leaves. The overlay process never takes it.
//
// POSIX: an exclusive flock() on a file in the user's own instance folder.
// The system drops it when the holder ends, however it ends, so a crashed
// main window never locks the user out. Windows: the named mutex
// "Global\HalvexUniqueMutex", owned by the process that created it.

#include <filesystem>
#include <memory>

namespace halvex::platform {

class SingleInstanceLock {
public:
    virtual ~SingleInstanceLock() = default;

    // True when this process holds the lock now (also when it already did);
    // false when another process holds it. Throws std::system_error when the
    // lock cannot be made at all (the folder is not writable).
    virtual bool tryAcquire() = 0;
    // Gives the lock up; nothing when it is not held. The destructor does the
    // same.
    virtual void release() = 0;
    virtual bool held() const = 0;
};

// POSIX: `lockFile` is the file to lock (created with owner-only rights).
// Windows: `lockFile` is ignored and the named mutex is used.
std::unique_ptr<SingleInstanceLock> makeSingleInstanceLock(const std::filesystem::path& lockFile);

} // namespace halvex::platform
