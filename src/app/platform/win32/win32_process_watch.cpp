#include "app/platform/process_watch.h"

#ifdef _WIN32

#include <windows.h>

namespace halvex::platform {

namespace {

class HandleProcess final : public WatchedProcess {
public:
    explicit HandleProcess(HANDLE handle)
        : handle_(handle) {}
    ~HandleProcess() override { ::CloseHandle(handle_); }
    HandleProcess(const HandleProcess&) = delete;
    HandleProcess& operator=(const HandleProcess&) = delete;

    // WAIT_OBJECT_0: ended. A time-out or a failed wait keeps the watch going.
    bool hasExited() override { return ::WaitForSingleObject(handle_, 0) == WAIT_OBJECT_0; }

private:
    HANDLE handle_;
};

} // namespace

ProcessOpening openProcessForWatch(std::uint32_t processId) {
    ProcessOpening opening;
    HANDLE handle = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(processId));
    if (handle != nullptr) {
        opening.result = ProcessOpening::Result::opened;
        opening.process = std::make_unique<HandleProcess>(handle);
        return opening;
    }
    // OpenProcess answers ERROR_INVALID_PARAMETER for an id no process has.
    opening.result = ::GetLastError() == ERROR_INVALID_PARAMETER ? ProcessOpening::Result::gone
                                                                 : ProcessOpening::Result::failed;
    return opening;
}

} // namespace halvex::platform

#endif
