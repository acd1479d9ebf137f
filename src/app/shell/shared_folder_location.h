#pragma once

// The shared folder of this process, with the platform's standard folders
// (see shell/shared_dir_path.h for the rule).

#include "shell/shared_folder.h"

#include <filesystem>
#include <optional>

namespace halvex::app {

// The per-user fallback: the folder "halvex_shared" in the user's runtime
// folder (XDG_RUNTIME_DIR, which is the user's own by its definition), or,
// where there is none (Windows, or a session without one), the folder
// "shared" in the application's local data folder. None when the platform
// gives neither.
std::optional<std::filesystem::path> perUserSharedFolder();

// This process's shared folder, decided at the first call and then kept: the
// folder named by HALVEX_SHARED_DIR when it is set (tests), else the rule.
// Call it once the application object exists. Throws
// shell::SharedFolderError when no folder can be used; the next call tries
// again.
shell::SharedFolder sharedFolderForCurrentProcess();

} // namespace halvex::app
