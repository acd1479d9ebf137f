/*
 * Builds backup entries from file details passed in, without touching the disk.
 */
#include "model/value_types.h"

#include <utility>

namespace halvex::model {

std::string_view Backup::fileNameOf(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

Backup Backup::forFile(std::string path, std::chrono::system_clock::time_point modified, std::int64_t size) {
    Backup backup;
    // Must precede the move of path, which fileNameOf views without copying.
    backup.isAutomatic = fileNameOf(path) == kAutomaticFileName;
    backup.path = std::move(path);
    backup.date = modified;
    backup.size = size;
    return backup;
}

} // namespace halvex::model
