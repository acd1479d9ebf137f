#pragma once

// Left-overs of the backup side that a run can leave behind when it ends
// early: backup files still pending deletion (".pending_delete.<ms>", from
// the undo window) and interrupted backup writes (".tmp") anywhere in the
// folder "Halvex Backups" of the documents folder, and copies of picked
// restore files ("temp_restore_*.hxb") directly in the documents folder.
// Each is deleted once it is 12 hours old; nothing else is touched, links are
// not followed.

#include "store/file_ops.h"
#include "store/folder_provider.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace halvex::library {

inline constexpr std::string_view kBackupFolderName = "Halvex Backups";

struct StaleCleanupOptions {
    std::chrono::hours minimumAge{12};
    // An error listing the backup folder ends the clean-up and is passed here;
    // failed deletions and errors in the documents folder are ignored.
    std::function<void(std::exception_ptr)> report;
};

// The files deleted.
std::vector<std::filesystem::path> cleanStaleBackupArtifacts(store::FileOps& files,
                                                             const store::FolderProvider& folders,
                                                             std::chrono::system_clock::time_point now,
                                                             const StaleCleanupOptions& options = {});

} // namespace halvex::library
