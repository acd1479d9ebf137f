#pragma once

// The platform's step that applies a downloaded update and starts the
// program again. No platform applies updates yet: the Windows installer the
// releases would run is not part of this program, and a Linux installation
// is updated by its package manager. The one implementation therefore
// refuses, and the updater says so; nothing downloaded is ever run by it.

#include <memory>

namespace halvex::platform {

class UpdateInstaller {
public:
    virtual ~UpdateInstaller() = default;
    // Whether this platform can apply an update at all.
    virtual bool canInstall() const = 0;
    // Applies the downloaded update and starts the program again; throws
    // std::runtime_error when it cannot.
    virtual void applyAndRestart() = 0;
};

std::unique_ptr<UpdateInstaller> systemUpdateInstaller();

} // namespace halvex::platform
