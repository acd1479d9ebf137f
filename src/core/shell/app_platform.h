#pragma once

// The process-wide user-interface mode, decided once from the command line
// before the first screen is built.
//
// The phone-style mode is a developer switch that emulates a ChromeOS device:
// "--emulate-chromeos" (exactly, case matters), or "--emulate-platform="
// followed by chromeos in any case and with blanks around it. Everything else
// runs the desktop mode, in which the main window draws its own title bar.

#include <atomic>
#include <span>
#include <string>

namespace halvex::shell {

// True when the arguments ask for the phone-style mode.
bool shouldEmulateChromeOs(std::span<const std::string> arguments);

class AppPlatform {
public:
    // The process's flags: set by the start-up's `init`, read by every screen.
    static AppPlatform& process();

    // Sets the flags from the arguments; every later call does nothing.
    // Thread-safe.
    void init(std::span<const std::string> arguments);

    bool initialized() const { return initialized_.load(); }
    // The phone-style mode is on.
    bool useMobileUi() const { return emulateChromeOs_.load(); }
    bool isDesktopLike() const { return !useMobileUi(); }
    // The main window draws its own title bar and window buttons.
    bool showWindowsChrome() const { return !emulateChromeOs_.load(); }
    // The process behaves as a ChromeOS device; `init` sets it together with
    // the phone-style mode.
    bool chromeOsLike() const { return chromeOsLike_.load(); }

private:
    std::atomic<bool> initialized_{false};
    std::atomic<bool> emulateChromeOs_{false};
    std::atomic<bool> chromeOsLike_{false};
};

} // namespace halvex::shell
