/*
 * Derives lap, tyre-life and stint figures from an OverlayState and judges whether the strategy
 * plan still fits the race. Among these functions only processTireChange alters the state: it
 * closes the current stint from the lap-end wear lists and then empties them for the new tyres.
 * The recalculation check compares the stints recorded that way with the plan. Per-tyre values
 * share the index order given by tyreIndex.
 */
#include "overlay/overlay_race.h"

#include "live/live_aggregates.h"
#include "model/numeric.h"
#include "strategy/live_strategy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace halvex::overlay {

std::optional<std::size_t> tyreIndex(std::string_view key) {
    constexpr std::array<std::string_view, 4> keys{"FL", "FR", "RL", "RR"};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == key) {
            return i;
        }
    }
    return std::nullopt;
}

OverlayLapSummary getBestLapTelemetry(std::span<const OverlayLapSummary> laps) {
    const OverlayLapSummary* best = nullptr;
    for (const auto& lap : laps) {
        // With equal times the later lap wins, because of `<=`.
        if (best == nullptr || lap.lapTime <= best->lapTime) {
            best = &lap;
        }
    }
    return best != nullptr ? *best : OverlayLapSummary{};
}

double getBestLapOfStint(std::span<const OverlayLapSummary> laps, double bestLapTime) {
    if (laps.empty()) {
        return bestLapTime;
    }
    int lastPitLap = 0;
    for (const auto& lap : laps) {
        if (lap.isPitLap) {
            lastPitLap = lap.lapNumber;
        }
    }
    // Tried first on laps after the last pit lap, then on all laps, and pit laps never count. For
    // 90, 88, 110 (pit), 91 and 89 the result is 89, although 88 was driven earlier. Without a pit
    // lap lastPitLap stays 0 and the whole list is one stint.
    auto fastest = [&](bool afterPit) {
        std::optional<double> best;
        for (const auto& lap : laps) {
            if (lap.lapTime > 0.0 && !lap.isPitLap && (!afterPit || lap.lapNumber > lastPitLap)) {
                best = best ? std::min(*best, lap.lapTime) : lap.lapTime;
            }
        }
        return best;
    };
    if (const auto inStint = fastest(true)) {
        return *inStint;
    }
    return fastest(false).value_or(bestLapTime);
}

double getAvgTireWearForOneTire(const OverlayState& state, std::string_view key) {
    const auto index = tyreIndex(key);
    if (!index) {
        return 0.0;
    }
    const auto& list = state.lapEndWear[*index];
    if (list.empty()) {
        return 0.0;
    }
    // The last entry is divided by the number of laps, so 2.5, 5.0, 7.5 gives 2.5 per lap.
    return model::finiteOr(list.back() / static_cast<double>(list.size()), 0.0);
}

int getTireLifeForOneTire(const OverlayState& state, std::string_view key) {
    // Written as a negation so that NaN is rejected too.
    if (!(state.avgWear[0] > 0.0)) {
        return 0;
    }
    const auto index = tyreIndex(key);
    if (!index) {
        return 0;
    }
    // Life is counted up to 50 % wear, where menuTireWearColor turns yellow. Wear 30 at 2.5 per
    // lap leaves 20 / 2.5 = 8 laps; beyond 50 the count goes negative.
    const double laps = (50.0 - state.tireWear[*index]) / state.avgWear[*index];
    return model::roundOr<int>(laps, 0);
}

int getStratTireLife(const OverlayState& state) {
    if (state.strategy.empty() || state.currentStint < 0 ||
        static_cast<std::size_t>(state.currentStint) >= state.strategy.size()) {
        return state.tireLapsLeft;
    }
    long long endLap = 0;
    for (std::size_t i = 0; i <= static_cast<std::size_t>(state.currentStint); ++i) {
        const auto& stint = state.strategy[i];
        // The first stint prefers its pit lap, later ones add their length. Pit lap 10 plus 14
        // laps ends on lap 24; at lapNumber 15 that leaves 8 for F1 25 and 7 for other games.
        endLap += i == 0 && stint.pitLap ? *stint.pitLap : stint.laps;
    }
    const long long left = endLap - state.lapNumber - (state.gameId == model::GameId::f125 ? 1 : 2);
    return static_cast<int>(
        std::clamp<long long>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool ifStrategyNeedsToBeRecalculated(const OverlayState& state, model::CrashReporter& reporter) {
    try {
        const auto& plan = state.strategy;
        if (plan.empty()) {
            return true;
        }
        // Also keeps plan[i] in range in the loop over finished stints below.
        if (state.stints.size() > plan.size()) {
            return true;
        }
        const bool inPlan =
            state.currentStint >= 0 && static_cast<std::size_t>(state.currentStint) < plan.size();
        if (inPlan) {
            std::optional<model::TireType> fitted;
            if (state.stints.empty()) {
                fitted = state.startingTire;
            } else {
                fitted = strategy::getCurrentTire(state.stints.back(), state.tireWearPerLap);
            }
            // Ends in the catch block below: the problem is reported and the current plan is kept.
            if (!fitted) {
                throw std::runtime_error("no starting tyre is chosen");
            }
            if (*fitted != plan[static_cast<std::size_t>(state.currentStint)].tire) {
                return true;
            }
        }
        // A finished stint that ended on another lap than planned. The end lap
        // of a driven stint is where its laps and those before it add up to,
        // which is what a plan's pitLap counts.
        int drivenEnd = 0;
        for (std::size_t i = 0; i + 1 < state.stints.size(); ++i) {
            drivenEnd += state.stints[i].laps;
            if (plan[i].pitLap && *plan[i].pitLap != drivenEnd) {
                return true;
            }
        }
        if (inPlan) {
            const auto& current = plan[static_cast<std::size_t>(state.currentStint)];
            if (current.pitLap) {
                const int nextLap = state.lapNumber + 1;
                if (*current.pitLap < nextLap) {
                    return true;
                }
                // The fuel must last from the next lap to the planned stop. With pit lap 20,
                // lapNumber 11 and 0.04 per lap, 8 * 0.04 = 0.32 of a tank is needed.
                if (state.fuel < static_cast<double>(*current.pitLap - nextLap) * state.fuelPerLap) {
                    return true;
                }
            }
        }
        return false;
    } catch (...) {
        reporter.captureException(std::current_exception());
        return false;
    }
}

double computeStintWearPerLap(const std::array<std::vector<double>, 4>& wear) {
    std::vector<double> values;
    for (const auto& list : wear) {
        const double v = live::averagePositiveDelta(list);
        if (v > 0.0 && std::isfinite(v)) {
            values.push_back(v);
        }
    }
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    // With all four tyres present the lowest and highest are dropped: 2.0, 2.4, 2.6, 4.0 averages
    // to 2.5. With fewer, each value counts.
    if (values.size() == 4) {
        values.erase(values.begin());
        values.pop_back();
    }
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

void processTireChange(OverlayState& state, int lap) {
    if (state.startingTire && state.totalLaps > 1 && state.currentStint >= 0 &&
        static_cast<std::size_t>(state.currentStint) < state.strategy.size()) {
        auto& stint = state.strategy[static_cast<std::size_t>(state.currentStint)];
        int driven = 0;
        for (const auto& s : state.stints) {
            driven += s.laps;
        }
        // The plan entry is overwritten with what was really driven before it is copied to the
        // stints. After 10 driven laps, a change on lap 24 records 14, so the driven laps again
        // add up to the pit lap.
        stint.pitLap = lap;
        stint.wearPerLap = computeStintWearPerLap(state.lapEndWear);
        stint.laps = lap - driven;
        state.stints.push_back(stint);
        ++state.currentStint;
    }
    // Runs even without a plan. The lists must be cleared after computeStintWearPerLap has read
    // them, or the finished stint would lose its wear.
    state.tireLapsLeft = -1;
    state.tireWearPerLap = 0.0;
    for (auto& list : state.lapEndWear) {
        list.clear();
    }
}

live::EnginePeaks enginePeaks(const OverlayState& state) {
    return {.rpmAtPeakPower = state.rpmAtPeakPower, .rpmAtPeakTorque = 0.0};
}

} // namespace halvex::overlay
