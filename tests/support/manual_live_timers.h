#pragma once

// Timers of the live engine's core that fire only when the test moves the
// time on: advance() fires, in the order of their due times, every timer that
// falls due, each seeing its own due time; a timer started from a callback
// fires in the same advance when it falls due within it; a callback may
// advance the time itself (a nested tick). Link halvex::live.
//
//     test_support::ManualLiveTimers timers;
//     ... .makeTimer = timers.factory() ...
//     timers.advance(std::chrono::seconds(5));

#include "live/live_timer.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace halvex::test_support {

class ManualLiveTimers {
public:
    ManualLiveTimers() = default;
    ManualLiveTimers(const ManualLiveTimers&) = delete;
    ManualLiveTimers& operator=(const ManualLiveTimers&) = delete;

    live::LiveTimerFactory factory() {
        return [this] { return std::make_unique<Timer>(*this); };
    }

    void advance(std::chrono::milliseconds by) {
        const auto until = now_ + by;
        while (Timer* next = nextDue(until)) {
            now_ = next->due_;
            next->active_ = false;
            auto fire = std::move(next->onFire_);
            if (fire) {
                fire();
            }
        }
        // An advance from inside a callback may have gone further already.
        now_ = std::max(now_, until);
    }

    std::chrono::milliseconds now() const { return now_; }
    std::size_t activeTimers() const {
        return static_cast<std::size_t>(
            std::count_if(timers_.begin(), timers_.end(), [](const Timer* t) { return t->active_; }));
    }
    // Starts of every timer so far.
    std::uint64_t starts() const { return starts_; }

private:
    class Timer final : public live::LiveTimer {
    public:
        explicit Timer(ManualLiveTimers& owner)
            : owner_(owner) {
            owner_.timers_.push_back(this);
        }
        ~Timer() override { std::erase(owner_.timers_, this); }
        void start(std::chrono::milliseconds delay, std::function<void()> onFire) override {
            onFire_ = std::move(onFire);
            due_ = owner_.now_ + delay;
            order_ = ++owner_.starts_;
            active_ = true;
        }
        void stop() override {
            active_ = false;
            onFire_ = nullptr;
        }
        bool isActive() const override { return active_; }

    private:
        friend class ManualLiveTimers;
        ManualLiveTimers& owner_;
        std::function<void()> onFire_;
        std::chrono::milliseconds due_{0};
        std::uint64_t order_ = 0;
        bool active_ = false;
    };

    Timer* nextDue(std::chrono::milliseconds until) const {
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

    std::chrono::milliseconds now_{0};
    std::vector<Timer*> timers_;
    std::uint64_t starts_ = 0;
};

} // namespace halvex::test_support
