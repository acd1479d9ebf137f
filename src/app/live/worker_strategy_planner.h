#pragma once

// The race-strategy planner behind the live core's planner port: the quick
// questions answer at once with the strategy functions; the re-plan at lap
// end runs on a worker thread of its own, so that the main thread never waits
// for it, and its answer comes back to the thread that made the planner as a
// queued call. Only the newest request waiting is planned: a lap that ends
// while the worker is busy replaces the request still waiting.
//
// Made, used and destroyed on one thread with a Qt event loop (the main
// thread). Destroying the planner waits for the plan being made and drops
// every answer not yet delivered.

#include "live/live_strategy_port.h"
#include "model/crash_reporter.h"
#include "model/shared_preferences.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <QObject>

namespace halvex::app {

class WorkerStrategyPlanner final : public live::LiveStrategyPlanner {
public:
    // The answer to a request, on the planner's thread.
    using PlansHandler = std::function<void(std::uint64_t requestId, std::vector<live::StintPlan> plans)>;

    // `settings` (the allowed compounds) and `reporter` are required.
    WorkerStrategyPlanner(model::SharedPreferences* settings, std::shared_ptr<model::CrashReporter> reporter);
    ~WorkerStrategyPlanner() override;
    WorkerStrategyPlanner(const WorkerStrategyPlanner&) = delete;
    WorkerStrategyPlanner& operator=(const WorkerStrategyPlanner&) = delete;

    void setPlansHandler(PlansHandler handler) { onPlans_ = std::move(handler); }

    model::TireType currentTire(const model::StrategyTire& lastStint, double wearPerLap) const override;
    double tireWearPerLap(model::TireType from, model::TireType to, double wearPerLap) const override;
    std::optional<double> targetTireWear(const model::StrategyTire& stint,
                                         model::TireType target) const override;
    double pitTimeLoss(std::int64_t trackOrdinal, model::GameId game, double averageLapTime) const override;
    std::optional<model::TireType> tireTypeFromName(std::string_view name) const override;
    std::vector<std::string> plannedCompoundNames() const override;
    void requestPlans(live::LiveReplanRequest request) override;

private:
    void work(const std::stop_token& stop);
    void deliver(std::uint64_t requestId, std::vector<live::StintPlan> plans);

    model::SharedPreferences& settings_;
    std::shared_ptr<model::CrashReporter> reporter_;
    PlansHandler onPlans_;
    // Lives on the planner's thread: answers are queued to it, and die with it.
    std::unique_ptr<QObject> receiver_;

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::optional<live::LiveReplanRequest> waiting_; // guarded by mutex_
    std::jthread worker_;                            // last: stops and joins first
};

} // namespace halvex::app
