#pragma once

// The live strategy: what the live engine (and the overlay) call at lap end to
// re-plan the rest of a race from the stints driven so far, and the check of
// which compound is really on the car. Both run synchronously on the caller's
// thread, only read what they are given, and never throw.
//
// The caller decides when to re-plan (lap 3 or later, measured wear above 0,
// live strategy on, starting tyre known, a race of 2 laps or more, and only
// when there is no plan yet or the current one no longer matches) and keeps
// its current plan when the answer is empty.

#include "model/crash_reporter.h"
#include "strategy/stint_planner.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace halvex::strategy {

// Race lengths the live strategy plans for. The race length can come from the
// overlay's request file, which any local process can write, so it is clamped
// wherever it enters.
inline constexpr int kMinLiveRaceLaps = 2;
inline constexpr int kMaxLiveRaceLaps = 999;

int clampRaceLaps(std::int64_t laps);

// What the caller knows at lap end. How each field is derived:
struct LiveStrategyInput {
    // calculatePitTimeLoss rounded to whole seconds once two laps are complete
    // and the average lap is finite, else the track catalogue's pit-stop time.
    int pitLossSeconds = 0;
    // Clamped to kMinLiveRaceLaps..kMaxLiveRaceLaps here.
    int totalLaps = 0;
    // getCurrentTire of the last stint driven with the measured wear; before
    // the first stop, the starting tyre the user chose.
    TireType fittedCompound = TireType::Medium;
    // The stint on the car: the fitted compound, `laps` = current lap minus
    // the laps of the stints driven, `wearPerLap` the measured wear on it.
    StrategyTire currentStint;
    // The stints before it, in race order, each with its compound and laps.
    std::vector<StrategyTire> stintsDriven;
    // The race lap reached; the plan covers the laps after it. Required.
    std::optional<int> currentLap;
    double averageLapSeconds = 0.0;
    // The current plan stint's target wear on Medium when above 0, else the
    // measured wear converted from the fitted compound to Medium, else 0.
    double mediumWearPerLap = 0.0;
    double fuelPerLap = 0.0; // percent of the tank; 0 for no limit
    // The base compounds of the current plan's stints when there is a plan,
    // else those named by the setting plannedStrategyCompounds (unknown names
    // dropped); empty for no restriction.
    std::vector<TireType> allowedCompounds;
};

// Why `input` is not a race's, or none: a lap or a stint outside 0..999
// laps, a lap time, wear, fuel or pit loss that is not a finite, sane
// amount. Garbage datagrams give such values (a stint of -28,021 laps); they
// are refused before the planner.
std::optional<std::string> implausibleLiveInput(const LiveStrategyInput& input);

// Counts the inputs refused as implausible and lets one report of them
// through a minute, so that a stream of garbage datagrams is not a stream of
// crash reports. Thread-safe.
class RefusedInputs {
public:
    using Clock = std::chrono::steady_clock;
    explicit RefusedInputs(std::function<Clock::time_point()> now = {});
    // One more refusal: true when it is to be reported now (the first, then
    // at most one a minute); `count` then says how many since the last report.
    bool refuse(std::size_t& count);

private:
    std::function<Clock::time_point()> now_;
    std::mutex mutex_;
    std::optional<Clock::time_point> lastReport_;
    std::size_t sinceReport_ = 0;
};

// Up to three plans for the whole race, fastest first; each starts with the
// stints driven and the stint on the car and has `pitLap` on every stint but
// the last. Empty (and reported) on a failure, such as a missing current lap.
// An implausible input gives no plan and is counted in `refused` (the
// process's own when none is given), reported at most once a minute.
std::vector<Plan> getRealTimeStrategy(const LiveStrategyInput& input, model::CrashReporter& reporter,
                                      RefusedInputs* refused = nullptr);

// The base compound whose wear per lap best explains `measuredWearPerLap`,
// given the stint the plan expected. A measurement that is 0, negative or not
// a number, or an expected stint without a wear figure, gives the expected
// stint's base compound; close calls favour it too.
TireType getCurrentTire(const StrategyTire& expected, double measuredWearPerLap);

} // namespace halvex::strategy
