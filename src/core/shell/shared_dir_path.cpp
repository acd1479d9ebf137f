/*
 * Finds the shared folder by trying a path derived from the executable, then the per-user folder,
 * and keeps the first one that opens. SharedDirResolver::folder drives this: it asks its sources
 * for paths, passes the executable's to resolveSharedDirFromExecutable, and hands each candidate
 * to the open source. Failures are logged and gathered for the final error. The choice is guarded
 * by a mutex and never changes once made.
 */
#include "shell/shared_dir_path.h"

#include "shell/argument_text.h"

#include <exception>
#include <string>
#include <system_error>
#include <utility>

namespace halvex::shell {

namespace {

// A normalised path without a trailing separator, so that "/opt/hx/bin/"
// names the folder bin.
std::filesystem::path normalised(const std::filesystem::path& path) {
    auto result = path.lexically_normal();
    // A root such as "/" has no file name either; the second test keeps it as it is.
    if (!result.has_filename() && result.has_relative_path()) {
        result = result.parent_path();
    }
    return result;
}

std::string describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace

std::filesystem::path resolveSharedDirFromExecutable(const std::filesystem::path& executable,
                                                     const std::filesystem::path& workingDirectory) {
    if (executable.empty()) {
        throw SharedFolderError("no executable path to find the shared folder from");
    }
    auto path = normalised(executable);
    if (!path.is_absolute()) {
        if (workingDirectory.empty()) {
            throw SharedFolderError("a relative executable path without a working folder: " + path.string());
        }
        // Normalised again after joining, so that leading ".." parts are resolved: "../bin/app"
        // from "/opt/hx/run" becomes "/opt/hx/bin/app", and the result is "/opt/hx/bin/shared".
        path = normalised(workingDirectory / path);
    }
    const auto folder = normalised(path.parent_path());
    // Avoids a nested folder: "/opt/Shared/app" gives "/opt/Shared", in its own spelling, not
    // "/opt/Shared/shared".
    if (asciiLower(folder.filename().string()) == kSharedFolderName) {
        return folder;
    }
    return folder / std::string(kSharedFolderName);
}

const std::filesystem::path& startupWorkingDirectory() {
    // Initialised once, even with several threads calling. If the current folder cannot be read,
    // the empty path is kept too, and a relative executable path is then refused.
    static const std::filesystem::path folder = [] {
        std::error_code error;
        const auto current = std::filesystem::current_path(error);
        return error ? std::filesystem::path() : normalised(std::filesystem::absolute(current, error));
    }();
    return folder;
}

SharedDirResolver::SharedDirResolver(Sources sources)
    : sources_(std::move(sources)) {
    // Only these two sources get defaults; the other three may stay empty and are tested before
    // each use.
    if (!sources_.workingDirectory) {
        sources_.workingDirectory = [] { return startupWorkingDirectory(); };
    }
    if (!sources_.open) {
        sources_.open = [](const std::filesystem::path& path) { return SharedFolder::open(path); };
    }
}

SharedFolder SharedDirResolver::folder() {
    // Held for the whole search, so concurrent callers get the same folder. The mutex is not
    // recursive: a source must not call folder() on this resolver.
    std::lock_guard lock(mutex_);
    if (chosen_) {
        return *chosen_;
    }
    const auto passOver = [this](const std::string& line) {
        if (sources_.log) {
            sources_.log(line);
        }
    };
    std::string reasons;
    const auto tryCandidate = [&](const std::filesystem::path& candidate) {
        try {
            // When open throws, the assignment does not happen and chosen_ stays empty, so the
            // next candidate can be tried.
            chosen_ = sources_.open(candidate);
        } catch (const std::exception& e) {
            passOver("[SharedFolder] cannot use " + candidate.string() + ": " + e.what());
            reasons += std::string(reasons.empty() ? "" : "; ") + e.what();
        }
        return chosen_.has_value();
    };

    try {
        const auto executable = sources_.executable ? sources_.executable() : std::filesystem::path();
        std::filesystem::path workingDirectory;
        // The working folder is asked for only when needed, so an absolute path does not depend on
        // it.
        if (!executable.empty() && !executable.is_absolute()) {
            workingDirectory = sources_.workingDirectory();
        }
        if (tryCandidate(resolveSharedDirFromExecutable(executable, workingDirectory))) {
            return *chosen_;
        }
    } catch (...) {
        // Catches failures to obtain or compute the path, of whatever type, so that the per-user
        // folder still gets its turn.
        const auto why = describe(std::current_exception());
        passOver("[SharedFolder] no folder beside the executable: " + why);
        reasons += why;
    }

    const auto perUser = sources_.perUserFolder ? sources_.perUserFolder() : std::nullopt;
    if (perUser && tryCandidate(*perUser)) {
        return *chosen_;
    }
    throw SharedFolderError("no shared folder can be used: " +
                            (perUser ? reasons : reasons + "; the platform has no per-user folder"));
}

} // namespace halvex::shell
