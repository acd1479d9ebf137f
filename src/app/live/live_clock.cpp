/*
 * Gives the live engine its time and one-shot timers from the steady clock and QTimer, and passes
 * the same timers on to the core through a factory. A replaced clock therefore drives both layers.
 */
#include "app/live/live_clock.h"

#include <utility>

#include <QObject>
#include <QTimer>

namespace halvex::app {

namespace {

class QtOneShotTimer final : public OneShotTimer {
public:
    QtOneShotTimer() {
        timer_.setSingleShot(true);
        // The overlay slot is 16 ms; a coarse timer could be 5 % late.
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The callback may start this timer again, which replaces onFire_.
            auto fire = onFire_;
            if (fire) {
                fire();
            }
        });
    }

    void start(std::chrono::milliseconds delay, std::function<void()> onFire) override {
        // Stored before the timer starts, so a restarted timer runs the new callback and the old
        // one is dropped.
        onFire_ = std::move(onFire);
        timer_.start(delay);
    }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> onFire_;
};

class SystemLiveClock final : public LiveClock {
public:
    live::SourceTime now() const override { return live::SourceClock::now(); }
    std::unique_ptr<OneShotTimer> createTimer() override { return std::make_unique<QtOneShotTimer>(); }
};

// Adapts one OneShotTimer, which it owns, to the timer interface of the core.
class CoreTimer final : public live::LiveTimer {
public:
    explicit CoreTimer(std::unique_ptr<OneShotTimer> timer)
        : timer_(std::move(timer)) {}
    void start(std::chrono::milliseconds delay, std::function<void()> onFire) override {
        timer_->start(delay, std::move(onFire));
    }
    void stop() override { timer_->stop(); }
    bool isActive() const override { return timer_->isActive(); }

private:
    std::unique_ptr<OneShotTimer> timer_;
};

} // namespace

std::shared_ptr<LiveClock> systemLiveClock() {
    return std::make_shared<SystemLiveClock>();
}

live::LiveTimerFactory liveTimerFactory(std::shared_ptr<LiveClock> clock) {
    // The lambda shares ownership, so the clock lives as long as any copy of the factory; each
    // call makes a separate timer.
    return [clock = std::move(clock)]() -> std::unique_ptr<live::LiveTimer> {
        return std::make_unique<CoreTimer>(clock->createTimer());
    };
}

} // namespace halvex::app
