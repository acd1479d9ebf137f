/*
 * Scans the command line once and stores the one answer in both mode flags of the process-wide
 * object. Until init has run, the flags read as desktop mode.
 */
#include "shell/app_platform.h"

#include "shell/argument_text.h"

#include <algorithm>
#include <string_view>

namespace halvex::shell {

bool shouldEmulateChromeOs(std::span<const std::string> arguments) {
    constexpr std::string_view exactSwitch = "--emulate-chromeos";
    constexpr std::string_view platformPrefix = "--emulate-platform=";
    if (std::ranges::any_of(arguments, [&](const std::string& a) { return a == exactSwitch; })) {
        return true;
    }
    return std::ranges::any_of(arguments, [&](const std::string& a) {
        // For "--emulate-platform= ChromeOS " the text after the prefix is " ChromeOS ", which
        // trims and lowers to "chromeos" and matches.
        return a.starts_with(platformPrefix) &&
               asciiLower(trimWhitespace(std::string_view(a).substr(platformPrefix.size()))) == "chromeos";
    });
}

AppPlatform& AppPlatform::process() {
    static AppPlatform flags;
    return flags;
}

void AppPlatform::init(std::span<const std::string> arguments) {
    // The exchange hands back the earlier value, so of several racing callers just one goes on to
    // store the modes.
    if (initialized_.exchange(true)) {
        return;
    }
    const bool emulate = shouldEmulateChromeOs(arguments);
    emulateChromeOs_.store(emulate);
    chromeOsLike_.store(emulate);
}

} // namespace halvex::shell
