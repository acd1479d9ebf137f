#pragma once

// The platform's step that applies a downloaded update and starts the
// program again. It is handed only an archive whose SHA-256 matched the
// signed feed, in the updater's private folder. No platform applies updates
// yet: the Windows installer the releases would run is not part of this
// program, and a Linux installation is updated by its package manager. The
// one implementation therefore refuses, and the updater says so; nothing
// downloaded is ever run by it.

#include <filesystem>
#include <memory>

namespace halvex::platform {

class UpdateInstaller {
public:
    virtual ~UpdateInstaller() = default;
    // Whether this platform can apply an update at all.
    virtual bool canInstall() const = 0;
    // Applies the verified archive and starts the program again; throws
    // std::runtime_error when it cannot.
    virtual void applyAndRestart(const std::filesystem::path& archive) = 0;
};

std::unique_ptr<UpdateInstaller> systemUpdateInstaller();

} // namespace halvex::platform
