#pragma once

// Stand-ins for what the live core's lap completion is given: timers that
// end only when the test says, and a strategy planner that answers the quick
// questions with simple rules and keeps the re-plan requests for the test to
// answer.

#include "live/live_core.h"
#include "live/live_services.h"
#include "live/live_strategy_port.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::testing {

// Each slot holds at most one timer, as the real ones do.
class ManualLapTimers final : public live::LapTimers {
public:
    struct Armed {
        std::chrono::milliseconds delay{0};
        std::uint64_t generation = 0;
    };

    void arm(live::LapTimer slot, std::chrono::milliseconds delay, std::uint64_t generation) override {
        slots_[index(slot)] = Armed{delay, generation};
    }
    void cancelAll() override {
        slots_ = {};
        ++cancels;
    }

    const std::optional<Armed>& armed(live::LapTimer slot) const { return slots_[index(slot)]; }
    // Ends the slot's timer, if one runs; false when none does.
    bool fire(live::LapTimer slot, live::LiveCore& core) {
        auto& armed = slots_[index(slot)];
        if (!armed) {
            return false;
        }
        const auto generation = armed->generation;
        armed.reset();
        core.lapTimerEnded(slot, generation);
        return true;
    }
    // The timers end in the order of their delays (the hold before the fallbacks).
    void fireAll(live::LiveCore& core) {
        fire(live::LapTimer::hold, core);
        fire(live::LapTimer::sectorFallback, core);
        fire(live::LapTimer::deltaFallback, core);
    }

    int cancels = 0;

private:
    static std::size_t index(live::LapTimer slot) { return static_cast<std::size_t>(slot); }
    std::array<std::optional<Armed>, 3> slots_{};
};

// The quick questions: the fitted compound is the last stint's, wear converts
// as Soft 1.5 and Hard 0.5 times Medium, names match ignoring case. Re-plan
// requests are kept.
class ScriptedStrategyPlanner final : public live::LiveStrategyPlanner {
public:
    model::TireType currentTire(const model::StrategyTire& lastStint, double /*wearPerLap*/) const override {
        return fittedCompound.value_or(lastStint.tire);
    }
    double tireWearPerLap(model::TireType from, model::TireType to, double wearPerLap) const override {
        return wearPerLap / factor(from) * factor(to);
    }
    std::optional<double> targetTireWear(const model::StrategyTire& stint,
                                         model::TireType target) const override {
        if (!stint.wearPerLap) {
            return std::nullopt;
        }
        return tireWearPerLap(stint.tire, target, *stint.wearPerLap);
    }
    double pitTimeLoss(std::int64_t /*trackOrdinal*/, model::GameId /*game*/,
                       double averageLapTime) const override {
        ++pitLossQuestions;
        return pitLossShare * averageLapTime;
    }
    std::optional<model::TireType> tireTypeFromName(std::string_view name) const override {
        std::string lower;
        for (const char c : name) {
            lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
        if (lower == "soft") {
            return model::TireType::Soft;
        }
        if (lower == "medium") {
            return model::TireType::Medium;
        }
        if (lower == "hard") {
            return model::TireType::Hard;
        }
        return std::nullopt;
    }
    std::vector<std::string> plannedCompoundNames() const override { return compoundNames; }
    void requestPlans(live::LiveReplanRequest request) override { requests.push_back(std::move(request)); }

    std::optional<model::TireType> fittedCompound;
    double pitLossShare = 0.25;
    std::vector<std::string> compoundNames;
    std::vector<live::LiveReplanRequest> requests;
    mutable int pitLossQuestions = 0;

private:
    static double factor(model::TireType tire) {
        switch (tire) {
        case model::TireType::Soft:
        case model::TireType::OneStintSoft:
            return 1.5;
        case model::TireType::Hard:
        case model::TireType::OneStintHard:
            return 0.5;
        case model::TireType::Medium:
        case model::TireType::OneStintMedium:
            break;
        }
        return 1.0;
    }
};

} // namespace halvex::testing
