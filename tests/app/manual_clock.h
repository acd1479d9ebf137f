#pragma once

// A live clock that moves only when the test says so. Timers fire inside
// advance(), in the order of their due times, each seeing the clock at its
// own due time; a timer started from a callback fires in the same advance
// when it falls due within it.

#include "app/live/live_clock.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace halvex::app::testing {

class ManualClock final : public LiveClock {
public:
    explicit ManualClock(live::SourceTime start = live::SourceTime{} + std::chrono::hours(1))
        : now_(start) {}

    live::SourceTime now() const override { return now_; }
    std::unique_ptr<OneShotTimer> createTimer() override { return std::make_unique<Timer>(*this); }

    void advance(std::chrono::milliseconds by) {
        const auto until = now_ + by;
        while (Timer* next = nextDue(until)) {
            now_ = next->due_;
            next->active_ = false;
            auto fire = next->onFire_;
            if (fire) {
                fire();
            }
        }
        now_ = until;
    }

    // Timers running now.
    std::size_t activeTimers() const {
        return static_cast<std::size_t>(
            std::count_if(timers_.begin(), timers_.end(), [](const Timer* t) { return t->active_; }));
    }

private:
    class Timer final : public OneShotTimer {
    public:
        explicit Timer(ManualClock& clock)
            : clock_(clock) {
            clock_.timers_.push_back(this);
        }
        ~Timer() override { std::erase(clock_.timers_, this); }
        void start(std::chrono::milliseconds delay, std::function<void()> onFire) override {
            onFire_ = std::move(onFire);
            due_ = clock_.now_ + delay;
            order_ = ++clock_.starts_;
            active_ = true;
        }
        void stop() override { active_ = false; }
        bool isActive() const override { return active_; }

    private:
        friend class ManualClock;
        ManualClock& clock_;
        std::function<void()> onFire_;
        live::SourceTime due_{};
        std::uint64_t order_ = 0;
        bool active_ = false;
    };

    Timer* nextDue(live::SourceTime until) const {
        Timer* next = nullptr;
        for (Timer* t : timers_) {
            if (t->active_ && t->due_ <= until &&
                (next == nullptr || t->due_ < next->due_ ||
                 (t->due_ == next->due_ && t->order_ < next->order_))) {
                next = t;
            }
        }
        return next;
    }

    live::SourceTime now_;
    std::vector<Timer*> timers_;
    std::uint64_t starts_ = 0;
};

} // namespace halvex::app::testing
