#pragma once

// Where the shared folder is. Both processes compute it with the same rule, so
// they agree without telling each other:
//
// 1. `shared` beside the executable, or the executable's own folder when that
//    folder is named `shared` (in any case);
// 2. when that path cannot be computed, or the folder there cannot be made
//    this user's own (it is a link, or another user's), the platform's
//    per-user folder (the runtime folder, or the application's local data
//    folder). The system's temporary folder is never used: another user could
//    plant requests there.
//
// The first folder that passes is kept for the life of the process.

#include "shell/shared_folder.h"

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>

namespace halvex::shell {

inline constexpr std::string_view kSharedFolderName = "shared";

// The rule of step 1. A relative executable path is taken from
// `workingDirectory`. Throws SharedFolderError for an empty path.
std::filesystem::path resolveSharedDirFromExecutable(const std::filesystem::path& executable,
                                                     const std::filesystem::path& workingDirectory);

// The process's current folder at the first call, absolute and normalised;
// the same path on every later call, whatever the current folder is then. The
// start-up calls it first thing, before anything changes the current folder.
const std::filesystem::path& startupWorkingDirectory();

class SharedDirResolver {
public:
    struct Sources {
        // The executable path as the process reports it; may throw.
        std::function<std::filesystem::path()> executable;
        // Asked when the executable path is relative. Default:
        // startupWorkingDirectory().
        std::function<std::filesystem::path()> workingDirectory;
        // The per-user folder of step 2; none when the platform has none.
        std::function<std::optional<std::filesystem::path>()> perUserFolder;
        // Makes and checks a candidate. Default: SharedFolder::open.
        std::function<SharedFolder(const std::filesystem::path&)> open;
        // Why a candidate was passed over; optional.
        std::function<void(std::string_view line)> log;
    };

    explicit SharedDirResolver(Sources sources);

    // The shared folder, decided at the first successful call. Throws
    // SharedFolderError when no candidate can be used; the next call tries
    // again.
    SharedFolder folder();

private:
    Sources sources_;
    std::mutex mutex_;
    std::optional<SharedFolder> chosen_;
};

} // namespace halvex::shell
