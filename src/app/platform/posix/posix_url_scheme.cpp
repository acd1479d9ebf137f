#include "app/platform/url_scheme.h"

#include <cstdlib>

namespace halvex::platform {

namespace {

// An XDG base folder: the variable when it holds an absolute path (the
// XDG base-directory rules ignore a relative one), else the default under $HOME.
std::filesystem::path xdgFolder(const char* variable, const char* fallbackUnderHome) {
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') {
        return value;
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        throw SchemeRegistrationError(std::string("neither ") + variable + " nor HOME is set");
    }
    return std::filesystem::path(home) / fallbackUnderHome;
}

} // namespace

std::unique_ptr<UrlSchemeRegistrar> makeUrlSchemeRegistrar() {
    return std::make_unique<DesktopEntrySchemeRegistrar>(xdgFolder("XDG_DATA_HOME", ".local/share"),
                                                         xdgFolder("XDG_CONFIG_HOME", ".config"));
}

} // namespace halvex::platform
