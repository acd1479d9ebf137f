#include "recording/storage_probe.h"

namespace halvex::recording {

void probeStorage(const std::filesystem::path& databaseFile) {
    const auto folder = databaseFile.parent_path();
    const auto probe = folder.empty() ? std::filesystem::path(kStorageProbeName) : folder / kStorageProbeName;
    std::error_code ignored;
    if (std::filesystem::exists(probe, ignored)) {
        std::filesystem::remove(probe, ignored);
    }
    detail::writeProbeByte(probe);
    std::filesystem::remove(probe, ignored);
}

bool isOutOfSpace(const std::error_code& code) {
    if (code == std::errc::no_space_on_device) {
        return true;
    }
#ifdef _WIN32
    if (code.category() == std::system_category()) {
        return code.value() == 39 || code.value() == 112;
    }
#endif
    return false;
}

bool isOutOfSpaceError(const std::exception_ptr& error) {
    if (!error) {
        return false;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::system_error& e) {
        return isOutOfSpace(e.code());
    } catch (...) {
        return false;
    }
}

} // namespace halvex::recording
