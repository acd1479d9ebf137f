/*
 * Picks the data folder from the environment or from the executable's location, without creating
 * it.
 */
#include "model/data_folder.h"

#include <cstdlib>
#include <system_error>

namespace halvex::model {

namespace {

std::filesystem::path executableFolder() {
    std::error_code error;
    // This link exists on Linux; where it cannot be read, the error code leads to the working
    // directory instead of an exception.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && executable.has_parent_path()) {
        return executable.parent_path();
    }
    return std::filesystem::current_path();
}

} // namespace

std::filesystem::path dataFolder() {
    if (const char* overridden = std::getenv("HALVEX_DATA_DIR");
        overridden != nullptr && *overridden != '\0') {
        return overridden;
    }
    return executableFolder() / "data";
}

} // namespace halvex::model
