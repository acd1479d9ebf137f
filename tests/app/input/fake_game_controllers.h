#pragma once

// A controller service the test drives: the controllers it lists, answers it
// holds back until the test gives them, listings and pumps that fail, and the
// events, errors and ends of its one stream.

#include "app/platform/game_controllers.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace halvex::app::testing {

class FakeGameControllers final : public platform::GameControllerService {
public:
    std::vector<platform::GameController> controllers{
        {1, "Thrustmaster T300RS", platform::ControllerKind::wheel}};
    bool holdAnswers = false;
    bool failListing = false;
    bool failSubscribing = false;
    bool failPump = false;
    std::size_t listings = 0;
    std::size_t subscriptions = 0;
    std::size_t pumps = 0;

    void listControllers(std::function<void(std::vector<platform::GameController>)> answer) override {
        ++listings;
        if (failListing) {
            throw platform::GameControllerError("listing failed");
        }
        if (holdAnswers) {
            held_.push_back(std::move(answer));
            return;
        }
        answer(controllers);
    }

    std::unique_ptr<platform::ControllerSubscription> subscribe(Subscriber subscriber) override {
        ++subscriptions;
        if (failSubscribing) {
            throw platform::GameControllerError("subscribing failed");
        }
        replaced_ = slot_;
        slot_ = std::make_shared<Slot>(Slot{std::move(subscriber), true});
        return std::make_unique<Subscription>(slot_);
    }

    void pump() override {
        ++pumps;
        if (failPump) {
            throw platform::GameControllerError("pump failed");
        }
    }

    // The answers held back, given now with the current list.
    void answerHeld() {
        auto held = std::exchange(held_, {});
        for (auto& answer : held) {
            answer(controllers);
        }
    }

    bool subscribed() const { return slot_ && slot_->active; }

    void send(platform::ControllerEvent event) {
        if (const auto slot = live()) {
            slot->subscriber.onEvent(event);
        }
    }
    void press(const char* key, double value = 1.0) {
        send({1, platform::ControllerEventKind::button, key, value});
    }
    void endStream() {
        if (const auto slot = live()) {
            slot->active = false;
            slot->subscriber.onEnd();
        }
    }
    void failStream() {
        if (const auto slot = live()) {
            slot->active = false;
            slot->subscriber.onError(std::make_exception_ptr(platform::GameControllerError("device gone")));
        }
    }

    // What a backend had queued for the subscription before the last one
    // replaced it, handed over late: a press, then the stream's end.
    void pressThroughReplaced(const char* key) {
        if (replaced_) {
            replaced_->subscriber.onEvent({1, platform::ControllerEventKind::button, key, 1.0});
        }
    }
    void endReplaced() {
        if (replaced_) {
            replaced_->subscriber.onEnd();
        }
    }

private:
    struct Slot {
        Subscriber subscriber;
        bool active;
    };
    class Subscription final : public platform::ControllerSubscription {
    public:
        explicit Subscription(std::shared_ptr<Slot> slot)
            : slot_(std::move(slot)) {}
        ~Subscription() override { cancel(); }
        void cancel() override { slot_->active = false; }

    private:
        std::shared_ptr<Slot> slot_;
    };

    std::shared_ptr<Slot> live() const { return slot_ && slot_->active ? slot_ : nullptr; }

    std::vector<std::function<void(std::vector<platform::GameController>)>> held_;
    std::shared_ptr<Slot> slot_;
    std::shared_ptr<Slot> replaced_;
};

} // namespace halvex::app::testing
