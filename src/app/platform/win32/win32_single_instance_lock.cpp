/*
 * Lets one instance of the program run at a time by means of a named mutex. The first tryAcquire
 * creates and owns it; a later one elsewhere finds the name taken and gets false. Windows removes
 * the mutex with its last handle, so a crashed instance leaves no lock behind.
 */
#include "app/platform/single_instance_lock.h"

#ifdef _WIN32

#include <system_error>

#include <windows.h>

namespace halvex::platform {

namespace {

// The Global prefix makes the name common to all login sessions of the machine.
constexpr wchar_t kMutexName[] = L"Global\\HalvexUniqueMutex";

class MutexInstanceLock final : public SingleInstanceLock {
public:
    ~MutexInstanceLock() override { release(); }

    bool tryAcquire() override {
        if (mutex_ != nullptr) {
            return true;
        }
        HANDLE mutex = ::CreateMutexW(nullptr, TRUE, kMutexName);
        if (mutex == nullptr) {
            throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(),
                                    "cannot create the instance mutex");
        }
        // CreateMutexW returns a valid handle even for an existing mutex, so only the last error
        // tells the two apart, and it must be read before any other call.
        if (::GetLastError() == ERROR_ALREADY_EXISTS) {
            // Another process created it; this one does not own it.
            ::CloseHandle(mutex);
            return false;
        }
        mutex_ = mutex;
        return true;
    }

    // ReleaseMutex works only on the owning thread, so this belongs on the thread that acquired.
    void release() override {
        if (mutex_ != nullptr) {
            ::ReleaseMutex(mutex_);
            ::CloseHandle(mutex_);
            mutex_ = nullptr;
        }
    }

    bool held() const override { return mutex_ != nullptr; }

private:
    HANDLE mutex_ = nullptr;
};

} // namespace

// The path is ignored, as the mutex name alone identifies the lock.
std::unique_ptr<SingleInstanceLock> makeSingleInstanceLock(const std::filesystem::path&) {
    return std::make_unique<MutexInstanceLock>();
}

} // namespace halvex::platform

#endif
