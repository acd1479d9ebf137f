#include "app/controllers/qt_store_clock.h"

#include <utility>

#include <QObject>
#include <QTimer>

namespace halvex::app {

namespace {

// The timer's state lives apart from the timer object, so that a callback
// that destroys its timer leaves the running emission something valid: the
// QTimer is then deleted by the event loop once the emission has returned.
struct TimerState {
    std::unique_ptr<QTimer> timer = std::make_unique<QTimer>();
    std::function<void()> onFire;
    bool firing = false;
};

class QtStoreTimer final : public library::StoreTimer {
public:
    QtStoreTimer()
        : state_(std::make_shared<TimerState>()) {
        state_->timer->setSingleShot(true);
        QObject::connect(state_->timer.get(), &QTimer::timeout, state_->timer.get(),
                         [weak = std::weak_ptr<TimerState>(state_)] {
                             const auto state = weak.lock();
                             if (!state || !state->onFire) {
                                 return;
                             }
                             // Let go of the callback before it runs: it may start
                             // this timer again with a new one.
                             auto fire = std::move(state->onFire);
                             state->onFire = nullptr;
                             state->firing = true;
                             fire();
                             state->firing = false;
                         });
    }

    ~QtStoreTimer() override {
        state_->onFire = nullptr;
        if (state_->timer) {
            state_->timer->stop();
            if (state_->firing) {
                // Destroyed from its own callback: the emission is still on the stack.
                state_->timer.release()->deleteLater();
            }
        }
    }

    void start(std::chrono::milliseconds delay, std::function<void()> onFire) override {
        state_->onFire = std::move(onFire);
        state_->timer->start(delay);
    }
    void stop() override {
        state_->onFire = nullptr;
        state_->timer->stop();
    }
    bool isActive() const override { return state_->timer->isActive(); }

private:
    std::shared_ptr<TimerState> state_;
};

class SystemStoreClock final : public library::StoreClock {
public:
    std::chrono::system_clock::time_point now() const override { return std::chrono::system_clock::now(); }
    std::unique_ptr<library::StoreTimer> createTimer() override { return std::make_unique<QtStoreTimer>(); }
};

} // namespace

std::shared_ptr<library::StoreClock> systemStoreClock() {
    return std::make_shared<SystemStoreClock>();
}

} // namespace halvex::app
