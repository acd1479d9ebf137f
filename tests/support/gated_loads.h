#pragma once

// Loads that wait until the test releases them, a gate per load and no
// sleeps, for the presenters that run a load on the analysis runner. Each
// load blocks on its gate until release(i); it then gives the real load of
// its input, none when its stop was requested (unless told to finish
// anyway), or throws when told to fail. The thread each ran on is kept.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace halvex::test_support {

template <typename Input, typename Result>
class GatedLoads {
public:
    static constexpr std::chrono::seconds kBound{20};

    using Real = std::function<std::optional<Result>(const Input&)>;

    // `real` gives the load once released; `failure` is the message a failing
    // load throws.
    GatedLoads(Real real, std::string failure)
        : real_(std::move(real))
        , failure_(std::move(failure)) {}

    std::function<std::optional<Result>(const Input&, std::stop_token)> load() {
        return [this](const Input& input, std::stop_token stop) -> std::optional<Result> {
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
                throw std::runtime_error(failure_);
            }
            if (stop.stop_requested() && !finishAnyway) {
                return std::nullopt;
            }
            return real_(input);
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

    Real real_;
    std::string failure_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Load> loads_;
    bool releasedAll_ = false;
};

} // namespace halvex::test_support
