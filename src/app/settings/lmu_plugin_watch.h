#pragma once

// The connection screen's watch over the Le Mans Ultimate plug-in while that
// game is chosen: a check at once, then one every second, so that a plug-in
// copied by hand is noticed within a second. The installation folder is
// searched for once while the watch lives (the search walks the disks); each
// later check only tests the plug-in's file. A check that falls due while
// another runs does nothing. A failed search is reported once and tried
// again at the next check.
//
// `installed` is the last known state and starts true: the screen warns only
// once a check has found the plug-in missing (a game that was not found has
// none), never while nothing was checked. UI thread only.

#include "app/live/live_clock.h"
#include "app/settings/lmu_plugin_setup.h"
#include "model/crash_reporter.h"

#include <functional>
#include <memory>
#include <optional>

namespace halvex::app {

class LmuPluginWatch {
public:
    static constexpr std::chrono::seconds kPeriod{1};

    struct Dependencies {
        LmuPluginSetup* setup = nullptr;                // required
        std::shared_ptr<LiveClock> clock;               // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        // A check found another state.
        std::function<void(bool installed)> changed{};
    };

    // Throws std::invalid_argument without a required dependency.
    explicit LmuPluginWatch(Dependencies dependencies);
    ~LmuPluginWatch();
    LmuPluginWatch(const LmuPluginWatch&) = delete;
    LmuPluginWatch& operator=(const LmuPluginWatch&) = delete;

    // Checks now and then every period; a running watch goes on as it is.
    void start();
    // No more checks; an answer still to come changes nothing.
    void stop();
    bool running() const;

    // One check now; `then` runs once it has ended (at once when another
    // check is running; also when the watch stops before the answer, which
    // then changes nothing). A caller that may go first guards its `then`.
    void checkNow(std::function<void()> then = {});

    bool installed() const { return installed_; }

private:
    void tick();
    void take(const LmuInstallation& installation);
    void set(bool installed);

    Dependencies deps_;
    std::unique_ptr<OneShotTimer> timer_;
    std::optional<LmuInstallation> installation_;
    bool installed_ = true;
    bool checking_ = false;
    bool reported_ = false;
    // Cut when the watch goes or stops: a search's late answer is dropped.
    std::shared_ptr<bool> live_ = std::make_shared<bool>(true);
};

} // namespace halvex::app
