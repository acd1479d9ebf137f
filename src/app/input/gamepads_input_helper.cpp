/*
 * Delivers button presses from the controller service to one handler, over a subscription that can
 * end, be stopped and be started again. A start lists the devices first and subscribes only when
 * there are some; a stop cancels, lets a settling time pass and then runs the callers that queued
 * meanwhile. A timer that rearms itself pumps the service. Service callbacks check alive_ before
 * touching the helper, and numbered subscriptions keep late events of an earlier one out. A
 * hotplug cool-down forces a stop and refuses starts and device questions.
 */
#include "app/input/gamepads_input_helper.h"

#include "model/iso8601.h"
#include "model/required.h"

#include <algorithm>
#include <utility>

namespace halvex::app {

// One question for the controller list, raced against its timeout. The first to finish sets
// answered, and the loser then does nothing.
struct GamepadsInputHelper::PendingListing {
    std::unique_ptr<OneShotTimer> timeout;
    std::function<void(Listing)> done;
    bool answered = false;
};

GamepadsInputHelper::GamepadsInputHelper(Options options)
    : controllers_(
          model::required(std::move(options.controllers), "GamepadsInputHelper", "the controller service"))
    , clock_(model::required(std::move(options.clock), "GamepadsInputHelper", "the clock"))
    , wallNow_(std::move(options.wallNow))
    , reporter_(model::required(std::move(options.reporter), "GamepadsInputHelper", "the crash reporter")) {
    // A std::function is not a pointer, so its address, or null when it is empty, stands in for
    // the check.
    model::required(wallNow_ ? &wallNow_ : nullptr, "GamepadsInputHelper", "the wall clock");
    pumpTimer_ = clock_->createTimer();
    stopTimer_ = clock_->createTimer();
    restartTimer_ = clock_->createTimer();
    schedulePump();
}

// The flag falls before the subscription is dropped, so a callback fired during the teardown finds
// it false and leaves the members alone.
GamepadsInputHelper::~GamepadsInputHelper() {
    *alive_ = false;
    subscription_.reset();
}

// The result is true once a subscription runs, and false in a cool-down, without controllers or on
// a failure. It may arrive before this method returns.
void GamepadsInputHelper::startCapture(ButtonHandler onButton, std::function<void(bool)> done) {
    if (!done) {
        done = [](bool) {};
    }
    if (isInHotplugCooldown()) {
        done(false);
        return;
    }
    if (stopping_) {
        // finishStop clears the handler, so one stored now would be lost; the start waits in the
        // queue until that is done.
        stopWaiters_.push_back([this, onButton = std::move(onButton), done = std::move(done)]() mutable {
            startAfterStop(std::move(onButton), std::move(done));
        });
        return;
    }
    startAfterStop(std::move(onButton), std::move(done));
}

void GamepadsInputHelper::startAfterStop(ButtonHandler onButton, std::function<void(bool)> done) {
    onButton_ = std::move(onButton);
    // A restart still pending would only repeat this start.
    restartTimer_->stop();
    if (capturing_ && subscription_ && !stopping_) {
        done(true); // the running subscription reports to the new handler
        return;
    }
    list(kStartListing, [this, done = std::move(done)](Listing listing) {
        if (listing.error) {
            report(listing.error, "list");
            done(false);
            return;
        }
        // A stop or a cool-down that began while the list was coming wins.
        if (listing.controllers.empty() || stopping_ || isInHotplugCooldown()) {
            done(false);
            return;
        }
        // So does a start that ran meanwhile: one subscription only.
        if (capturing_ && subscription_) {
            done(true);
            return;
        }
        subscribe(listing.controllers, done);
    });
}

void GamepadsInputHelper::subscribe(const std::vector<platform::GameController>& controllers,
                                    std::function<void(bool)> done) {
    if (std::ranges::any_of(controllers, [](const auto& c) { return !c.name.empty(); })) {
        nlohmann::ordered_json names = nlohmann::ordered_json::array();
        for (const auto& controller : controllers) {
            names.push_back(controller.name);
        }
        breadcrumb("gamepad.enumeration", "Gamepads devices detected",
                   {{"count", controllers.size()}, {"names", std::move(names)}});
    }
    // Set before the call, because events that arrive while it is false are dropped, including
    // those the service may send from inside subscribe.
    capturing_ = true;
    // Each attempt takes a new number. Once subscription 2 has been made, a late event carrying 1
    // fails the comparison in buttonEvent.
    const std::uint64_t number = ++subscriptionCount_;
    try {
        subscription_ = controllers_->subscribe({
            .onEvent =
                [this, alive = alive_, number](const platform::ControllerEvent& event) {
                    if (*alive) {
                        buttonEvent(number, event);
                    }
                },
            .onError =
                [this, alive = alive_, number](std::exception_ptr error) {
                    if (*alive) {
                        streamEnded(number, error);
                    }
                },
            .onEnd =
                [this, alive = alive_, number] {
                    if (*alive) {
                        streamEnded(number, nullptr);
                    }
                },
        });
    } catch (...) {
        capturing_ = false;
        subscription_.reset();
        report(std::current_exception(), "subscribe");
        done(false);
        return;
    }
    schedulePump(); // at the capturing pace from now on
    done(true);
}

void GamepadsInputHelper::buttonEvent(std::uint64_t subscription, const platform::ControllerEvent& event) {
    if (subscription != subscriptionCount_ || !capturing_ ||
        event.kind != platform::ControllerEventKind::button) {
        return;
    }
    const auto name = presses_.press(event.key, event.value, clock_->now());
    if (!name || !onButton_) {
        return;
    }
    try {
        // The copy keeps the running function alive if the call replaces onButton_.
        const auto handler = onButton_; // it may start or stop the capture
        handler(*name);
    } catch (...) {
        report(std::current_exception(), "button");
    }
}

void GamepadsInputHelper::streamEnded(std::uint64_t subscription, std::exception_ptr error) {
    if (error) {
        report(error, "stream");
    }
    // An old subscription's error is still reported above, but only the current one's end changes
    // state. During a stop this return also keeps the end caused by cancel from arming a restart.
    if (subscription != subscriptionCount_ || stopping_ || !capturing_) {
        return;
    }
    subscription_.reset();
    capturing_ = false;
    if (onButton_ && !restartTimer_->isActive()) {
        restartTimer_->start(kRestartDelay, [this] { restartDue(); });
    }
}

// The conditions are tested again once the list has come, since a stop may have begun meanwhile.
// If no device is found, nothing is rearmed here, and the next start has to come from a caller.
void GamepadsInputHelper::restartDue() {
    if (!onButton_ || stopping_) {
        return;
    }
    hasAnyDevice([this](bool any) {
        if (any && !stopping_ && onButton_) {
            startCapture(onButton_);
        }
    });
}

void GamepadsInputHelper::stopCapture(std::function<void()> done) {
    if (!done) {
        done = [] {};
    }
    if (!capturing_ && !stopping_) {
        done();
        return;
    }
    if (stopping_) {
        stopWaiters_.push_back(std::move(done));
        return;
    }
    // Set before cancel, so that starts asked for from now on queue and an end reported by the
    // cancel is ignored.
    stopping_ = true;
    capturing_ = false;
    stopWaiters_.insert(stopWaiters_.begin(), std::move(done));
    restartTimer_->stop();
    if (subscription_) {
        try {
            subscription_->cancel();
        } catch (...) {
            report(std::current_exception(), "stop");
        }
        subscription_.reset();
    }
    stopTimer_->start(kStopSettle, [this] { finishStop(); });
}

void GamepadsInputHelper::finishStop() {
    onButton_ = nullptr;
    presses_.reset();
    breadcrumb("gamepad.lifecycle", "GamepadsInputHelper capture stopped and state reset");
    // Cleared before the waiters run, because a queued start is answered false if its listing
    // returns while this is set.
    stopping_ = false;
    // Waiters in order: the stop's own caller first, then later stops and
    // the starts that waited. A start among them may begin a new stop's wait.
    const auto alive = alive_;
    // Taken out of the member, so that waiters added during the loop belong to the next stop and
    // do not disturb the iteration.
    auto waiters = std::exchange(stopWaiters_, {});
    for (auto& waiter : waiters) {
        if (!*alive) {
            return;
        }
        waiter();
    }
}

// A timeout arrives as an empty listing without an error, so false means that no device was seen
// in time, not that none is connected.
void GamepadsInputHelper::hasAnyDevice(std::function<void(bool)> answer, std::chrono::milliseconds within) {
    if (isInHotplugCooldown()) {
        answer(false);
        return;
    }
    list(within, [this, answer = std::move(answer)](Listing listing) {
        if (listing.error) {
            report(listing.error, "list");
            answer(false);
            return;
        }
        answer(!listing.controllers.empty());
    });
}

// Judges by name alone, and one matching controller is enough.
void GamepadsInputHelper::hasLikelyWheel(std::function<void(bool)> answer, std::chrono::milliseconds within) {
    if (isInHotplugCooldown()) {
        answer(false);
        return;
    }
    list(within, [this, answer = std::move(answer)](Listing listing) {
        if (listing.error) {
            report(listing.error, "list");
            answer(false);
            return;
        }
        answer(std::ranges::any_of(listing.controllers,
                                   [](const auto& c) { return input::nameSuggestsWheel(c.name); }));
    });
}

void GamepadsInputHelper::enterHotplugCooldown() {
    // Entered before the stop, so starts queued behind it are refused if the cool-down still runs
    // when their turn comes. It is measured on clock_; wallNow_ only supplies the readable end
    // time in the breadcrumb.
    cooldown_.enter(clock_->now());
    stopCapture();
    breadcrumb("gamepad.hotplug", "Entered gamepad hotplug cooldown for 1200ms",
               {{"until", model::formatIso8601Utc(wallNow_() + input::HotplugCooldown::kLength)}});
}

bool GamepadsInputHelper::isInHotplugCooldown() const {
    return cooldown_.active(clock_->now());
}

// Calls done at most once, with the list, the thrown error or, at the timeout, an empty listing.
// listings_ owns the request while it is open.
void GamepadsInputHelper::list(std::chrono::milliseconds within, std::function<void(Listing)> done) {
    auto pending = std::make_shared<PendingListing>();
    pending->timeout = clock_->createTimer();
    pending->done = std::move(done);
    listings_.push_back(pending);
    // The request owns the timer and the timer holds this callback, so a shared pointer here would
    // be a cycle that keeps both alive.
    const auto finish = [this, alive = alive_, weak = std::weak_ptr(pending)](Listing listing) {
        const auto waiting = weak.lock();
        if (!*alive || !waiting || waiting->answered) {
            return; // answered already, or too late
        }
        waiting->answered = true;
        waiting->timeout->stop();
        std::erase(listings_, waiting);
        // Parked until the next pump, since this may be running inside the request's own timer,
        // which must not be destroyed during its callback.
        answered_.push_back(waiting);
        const auto answer = std::move(waiting->done);
        answer(std::move(listing));
    };
    // Started before the service is asked, because an answer given inside that call must find the
    // timer running to stop it.
    pending->timeout->start(within, [finish] { finish({}); });
    try {
        controllers_->listControllers([finish](std::vector<platform::GameController> controllers) {
            finish({std::move(controllers), {}});
        });
    } catch (...) {
        finish({{}, std::current_exception()});
    }
}

void GamepadsInputHelper::pumpTick() {
    answered_.clear();
    const auto alive = alive_; // a handler told during the pump may end this helper
    try {
        controllers_->pump();
    } catch (...) {
        // Once: the next pumps would fail alike, 60 times a second.
        if (!pumpFailureReported_) {
            pumpFailureReported_ = true;
            report(std::current_exception(), "pump");
        }
    }
    // Rearmed only after the pump has returned, and through the local copy of the flag, as the
    // members may be gone by now.
    if (*alive) {
        schedulePump();
    }
}

void GamepadsInputHelper::schedulePump() {
    // The pace is chosen when the timer is armed. subscribe therefore rearms it at once to speed
    // up, while after a stop the idle pace begins with the next tick.
    pumpTimer_->start(capturing_ ? kPumpWhileCapturing : kPumpWhileIdle, [this, alive = alive_] {
        if (*alive) {
            pumpTick();
        }
    });
}

void GamepadsInputHelper::report(std::exception_ptr error, const char* step) {
    reporter_->captureException(error, model::CrashContext{"gamepads", {{"step", step}}});
}

void GamepadsInputHelper::breadcrumb(const char* category, std::string message, nlohmann::ordered_json data) {
    try {
        reporter_->addBreadcrumb({category, std::move(message), model::CrashLevel::info, std::move(data)});
    } catch (...) {
        // A breadcrumb that cannot be kept changes nothing.
    }
}

} // namespace halvex::app
