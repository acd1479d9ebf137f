/*
 * Polls with a one-shot timer that is armed again on each tick, followed by one check. While no
 * search result is held, a check asks the setup to search and handles the answer in a callback;
 * otherwise it goes straight to take(), which turns the result into a state for set() to record.
 * Callbacks hold the flag behind live_ weakly, so stop() or destruction leaves a late answer
 * without effect on the state.
 */
#include "app/settings/lmu_plugin_watch.h"

#include "model/required.h"

#include <utility>

namespace halvex::app {

LmuPluginWatch::LmuPluginWatch(Dependencies dependencies)
    : deps_(std::move(dependencies)) {
    model::required(deps_.setup, "LmuPluginWatch", "the plug-in setup");
    model::required(deps_.clock.get(), "LmuPluginWatch", "the clock");
    model::required(deps_.reporter.get(), "LmuPluginWatch", "the crash reporter");
    timer_ = deps_.clock->createTimer();
}

LmuPluginWatch::~LmuPluginWatch() {
    *live_ = false;
    timer_->stop();
}

void LmuPluginWatch::start() {
    if (timer_->isActive()) {
        return;
    }
    // Callbacks from before the stop keep the old, false flag. checking_ is cleared here because a
    // dropped answer does not clear it.
    if (!*live_) {
        live_ = std::make_shared<bool>(true);
        checking_ = false;
    }
    timer_->start(kPeriod, [this] { tick(); });
    checkNow();
}

void LmuPluginWatch::stop() {
    timer_->stop();
    *live_ = false;
}

bool LmuPluginWatch::running() const {
    return timer_->isActive();
}

void LmuPluginWatch::tick() {
    // Armed before the check, so that a stop() called from `changed` is not undone by a later
    // start of the timer.
    timer_->start(kPeriod, [this] { tick(); });
    checkNow();
}

void LmuPluginWatch::checkNow(std::function<void()> then) {
    if (checking_) {
        if (then) {
            then();
        }
        return;
    }
    if (installation_) {
        take(*installation_);
        if (then) {
            then();
        }
        return;
    }
    checking_ = true;
    deps_.setup->findInstallation([this, live = std::weak_ptr<bool>(live_), then = std::move(then)](
                                      LmuInstallation installation, std::exception_ptr error) {
        // Tested before any member is touched, since the watch may be gone; `then` belongs to the
        // callback itself.
        const auto alive = live.lock();
        if (!alive || !*alive) {
            // Stopped meanwhile: the state stays, and whoever waits hears the end.
            if (then) {
                then();
            }
            return;
        }
        checking_ = false;
        if (error) {
            if (!reported_) {
                reported_ = true;
                deps_.reporter->captureException(error);
            }
        } else {
            installation_ = installation;
            take(installation);
        }
        if (then) {
            then();
        }
    });
}

void LmuPluginWatch::take(const LmuInstallation& installation) {
    switch (installation.search) {
    case LmuInstallation::Search::notChecked:
        return;
    case LmuInstallation::Search::notFound:
        set(false);
        return;
    case LmuInstallation::Search::found:
        try {
            set(deps_.setup->pluginInstalled(installation.folder));
        } catch (...) {
            if (!reported_) {
                reported_ = true;
                deps_.reporter->captureException(std::current_exception());
            }
        }
        return;
    }
}

void LmuPluginWatch::set(bool installed) {
    // As installed_ starts true, a first check that finds the plug-in calls nothing.
    if (installed == installed_) {
        return;
    }
    installed_ = installed;
    if (deps_.changed) {
        deps_.changed(installed);
    }
}

} // namespace halvex::app
