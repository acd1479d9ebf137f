#pragma once

// The Le Mans Ultimate game-side plug-in (HalvexPlugin.dll, which publishes
// the game's shared memory) as the connection screen reaches it: where the
// game is installed, whether the plug-in is in its Plugins folder, and the
// two ways to put it there. Every answer comes later, once, on the UI
// thread.
//
// Until the plug-in's installer is part of the program, the screen is given
// NotCheckedLmuPluginSetup: nothing is looked for, so the screen shows no
// warning and offers no fix.

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace halvex::app {

struct LmuInstallation {
    enum class Search {
        notChecked, // nothing was looked for
        notFound,
        found,
    };
    Search search = Search::notChecked;
    std::filesystem::path folder{}; // when found
};

class LmuPluginSetup {
public:
    virtual ~LmuPluginSetup() = default;

    // Searches for the game's installation folder (a walk over the disks and
    // the game libraries, so it may take a while); a failed search answers
    // with its error.
    virtual void findInstallation(std::function<void(LmuInstallation, std::exception_ptr)> done) = 0;
    // Whether HalvexPlugin.dll is in the installation's Plugins folder: one
    // file test.
    virtual bool pluginInstalled(const std::filesystem::path& installationFolder) = 0;
    // Installs the plug-in from the program's own copy (its digest checked);
    // none, or the error's text ("Le Mans Ultimate installation not found.").
    virtual void installOneClick(std::function<void(std::optional<std::string> error)> done) = 0;
    // The folder holding the plug-in, its readme and its licence, for the
    // user to copy by hand; a failure answers with its error.
    virtual void ensureManualPackageDir(
        std::function<void(std::optional<std::filesystem::path>, std::exception_ptr)> done) = 0;
};

class NotCheckedLmuPluginSetup final : public LmuPluginSetup {
public:
    void findInstallation(std::function<void(LmuInstallation, std::exception_ptr)> done) override {
        done({}, nullptr);
    }
    bool pluginInstalled(const std::filesystem::path&) override { return false; }
    void installOneClick(std::function<void(std::optional<std::string>)> done) override {
        done(std::string("the plug-in cannot be installed by this program yet"));
    }
    void ensureManualPackageDir(
        std::function<void(std::optional<std::filesystem::path>, std::exception_ptr)> done) override {
        done(std::nullopt, nullptr);
    }
};

} // namespace halvex::app
