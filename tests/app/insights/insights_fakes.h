#pragma once

// Stand-ins for the lap insights presenter's tests: loads that wait until the
// test releases them (a gate per load, no sleeps), and a lap store whose
// changes and re-reads the test gives.

#include "analysis/lap_insights_load.h"
#include "app/insights/lap_insights_ports.h"
#include "app/insights/lap_insights_presenter.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <thread>
#include <vector>

namespace halvex::app::testing {

// Each load blocks on its gate until release(i); it then gives the real load
// of its input, none when its stop was requested (unless told to finish
// anyway), or throws when told to fail.
class GatedLoads {
public:
    static constexpr std::chrono::seconds kBound{20};

    LapInsightsPresenter::Load load() {
        return [this](const analysis::LapInsightsInput& input, std::stop_token stop) {
            std::unique_lock lock(mutex_);
            const std::size_t index = loads_.size();
            loads_.push_back({.thread = std::this_thread::get_id()});
            changed_.notify_all();
            changed_.wait_for(lock, kBound, [&] { return loads_[index].released || releasedAll_; });
            const bool fail = loads_[index].fail;
            const bool finishAnyway = loads_[index].finishAnyway;
            loads_[index].sawStop = stop.stop_requested();
            loads_[index].ended = true;
            changed_.notify_all();
            lock.unlock();
            if (fail) {
                throw std::runtime_error("the lap could not be decoded");
            }
            if (stop.stop_requested() && !finishAnyway) {
                return std::optional<analysis::LapInsights>();
            }
            return analysis::loadLapInsights(input, nullptr, {});
        };
    }

    // Waits until `count` loads have started.
    bool waitStarted(std::size_t count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kBound, [&] { return loads_.size() >= count; });
    }
    // Lets load `index` go on; `fail`: it throws; `finishAnyway`: it gives its
    // result even when stopped.
    void release(std::size_t index, bool fail = false, bool finishAnyway = false) {
        const std::lock_guard lock(mutex_);
        loads_.at(index).released = true;
        loads_.at(index).fail = fail;
        loads_.at(index).finishAnyway = finishAnyway;
        changed_.notify_all();
    }
    // Waits until load `index` has looked at its stop after its release.
    bool waitEnded(std::size_t index) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kBound, [&] { return index < loads_.size() && loads_[index].ended; });
    }
    // Releases every load, those still to start too, so that none outlives
    // the test.
    void releaseAll() {
        const std::lock_guard lock(mutex_);
        releasedAll_ = true;
        changed_.notify_all();
    }

    std::size_t started() {
        const std::lock_guard lock(mutex_);
        return loads_.size();
    }
    std::thread::id thread(std::size_t index) {
        const std::lock_guard lock(mutex_);
        return loads_.at(index).thread;
    }
    bool sawStop(std::size_t index) {
        const std::lock_guard lock(mutex_);
        return loads_.at(index).sawStop;
    }

private:
    struct Load {
        std::thread::id thread;
        bool released = false;
        bool fail = false;
        bool finishAnyway = false;
        bool sawStop = false;
        bool ended = false;
    };

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Load> loads_;
    bool releasedAll_ = false;
};

// The test tells the stored lap's changes and answers its re-reads.
class FakeLapStore final : public LapRecordStore {
public:
    std::shared_ptr<void> watch(const model::ObjectId& id,
                                std::function<void(bool deleted)> changed) override {
        watched.push_back(id);
        auto token = std::make_shared<std::function<void(bool)>>(std::move(changed));
        watch_ = token;
        return token;
    }
    void reread(const model::ObjectId& id, std::function<void(std::optional<model::FMLap>)> done) override {
        rereads.push_back(id);
        pending.push_back(std::move(done));
    }

    // The watched lap changed (or went); false when nobody watches.
    bool change(bool deleted = false) {
        const auto watch = watch_.lock();
        if (!watch) {
            return false;
        }
        (*watch)(deleted);
        return true;
    }
    // Answers the oldest re-read still open.
    void answer(std::optional<model::FMLap> lap) {
        auto done = std::move(pending.front());
        pending.erase(pending.begin());
        done(std::move(lap));
    }

    std::vector<model::ObjectId> watched;
    std::vector<model::ObjectId> rereads;
    std::vector<std::function<void(std::optional<model::FMLap>)>> pending;

private:
    std::weak_ptr<std::function<void(bool)>> watch_;
};

} // namespace halvex::app::testing
