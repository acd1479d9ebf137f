/*
 * Keeps slow planning off the calling thread by passing each re-plan request through a single slot
 * to one worker. The request goes from requestPlans to work, which converts it to strategy input
 * and computes the plans, then back as a queued call to deliver, which hands them to the handler.
 * The slot is guarded by the mutex, while the handler is read only in deliver. The other overrides
 * forward to the strategy functions or the settings and touch none of this.
 */
#include "app/live/worker_strategy_planner.h"

#include "model/required.h"
#include "strategy/live_strategy.h"
#include "strategy/tire_model.h"
#include "strategy/track_time_loss.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

namespace halvex::app {

namespace {

constexpr const char* kOwner = "WorkerStrategyPlanner";

// Clamps before narrowing so the cast can't change the value: -3 becomes 0, and a lap beyond the
// int range becomes the largest int.
int lapOf(std::int64_t lap) {
    return static_cast<int>(std::clamp<std::int64_t>(lap, 0, std::numeric_limits<int>::max()));
}

strategy::LiveStrategyInput inputOf(const live::LiveReplanRequest& request) {
    return {.pitLossSeconds = request.pitLossSeconds,
            .totalLaps = strategy::clampRaceLaps(request.totalLaps),
            .fittedCompound = request.fittedCompound,
            .currentStint = request.currentStint,
            .stintsDriven = request.stintsDriven,
            .currentLap = lapOf(request.currentLap),
            .averageLapSeconds = request.averageLapTime,
            .mediumWearPerLap = request.mediumWearPerLap,
            .fuelPerLap = request.fuelPerLap,
            .allowedCompounds = request.allowedCompounds};
}

} // namespace

WorkerStrategyPlanner::WorkerStrategyPlanner(model::SharedPreferences* settings,
                                             std::shared_ptr<model::CrashReporter> reporter)
    : settings_(model::required(settings, kOwner, "the settings store"))
    , reporter_(model::required(std::move(reporter), kOwner, "a crash reporter"))
    , receiver_(std::make_unique<QObject>())
    , worker_([this](const std::stop_token& stop) { work(stop); }) {}

WorkerStrategyPlanner::~WorkerStrategyPlanner() {
    // The stop has to be requested before the join, or the join would wait forever for a worker
    // asleep on an empty slot.
    worker_.request_stop();
    wake_.notify_all();
    worker_.join();
}

model::TireType WorkerStrategyPlanner::currentTire(const model::StrategyTire& lastStint,
                                                   double wearPerLap) const {
    return strategy::getCurrentTire(lastStint, wearPerLap);
}

double WorkerStrategyPlanner::tireWearPerLap(model::TireType from, model::TireType to,
                                             double wearPerLap) const {
    return strategy::getTireWearPerLap(from, to, wearPerLap);
}

std::optional<double> WorkerStrategyPlanner::targetTireWear(const model::StrategyTire& stint,
                                                            model::TireType target) const {
    return strategy::getTargetTireWear(stint, target);
}

double WorkerStrategyPlanner::pitTimeLoss(std::int64_t trackOrdinal, model::GameId game,
                                          double averageLapTime) const {
    return strategy::calculatePitTimeLoss(trackOrdinal, game, averageLapTime);
}

std::optional<model::TireType> WorkerStrategyPlanner::tireTypeFromName(std::string_view name) const {
    return strategy::tireTypeFromName(name);
}

std::vector<std::string> WorkerStrategyPlanner::plannedCompoundNames() const {
    return settings_.plannedStrategyCompounds();
}

void WorkerStrategyPlanner::requestPlans(live::LiveReplanRequest request) {
    {
        std::lock_guard lock(mutex_);
        waiting_ = std::move(request);
    }
    wake_.notify_one();
}

void WorkerStrategyPlanner::work(const std::stop_token& stop) {
    while (true) {
        live::LiveReplanRequest request;
        {
            std::unique_lock lock(mutex_);
            // The wait gives false only when a stop is requested and the slot is empty.
            if (!wake_.wait(lock, stop, [this] { return waiting_.has_value(); })) {
                return;
            }
            request = std::move(*waiting_);
            // A moved-from optional still holds a value, so without this reset the next round
            // would plan the emptied request again.
            waiting_.reset();
        }
        std::vector<live::StintPlan> plans;
        // An exception leaving the thread's function would end the program. After a failure, plans
        // stays empty and is still delivered under the request's id.
        try {
            plans = strategy::getRealTimeStrategy(inputOf(request), *reporter_);
        } catch (...) {
            reporter_->captureException(
                std::current_exception(),
                model::CrashContext{"liveStrategy", {{"operation", "getRealTimeStrategy"}}});
        }
        if (stop.stop_requested()) {
            return;
        }
        // The receiver outlives this thread, so the call is either delivered
        // on its thread or dropped with it.
        QMetaObject::invokeMethod(
            receiver_.get(),
            [this, id = request.id, plans = std::move(plans)]() mutable { deliver(id, std::move(plans)); },
            Qt::QueuedConnection);
    }
}

// Doesn't check whether a newer request has been made since; the id lets the handler tell. Without
// a handler the plans are dropped.
void WorkerStrategyPlanner::deliver(std::uint64_t requestId, std::vector<live::StintPlan> plans) {
    if (onPlans_) {
        onPlans_(requestId, std::move(plans));
    }
}

} // namespace halvex::app
