#include "strategy/stint_planner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace halvex::strategy {

namespace {

using Laps = std::int64_t;

// Soft, Medium and Hard in this order: the slots of the per-compound arrays.
constexpr std::array<TireType, 3> kBaseCompounds{TireType::Soft, TireType::Medium, TireType::Hard};
constexpr std::size_t kHard = 2;
constexpr std::size_t kSoft = 0;

std::size_t slotOf(TireType base) {
    switch (base) {
    case TireType::Soft:
        return 0;
    case TireType::Hard:
        return 2;
    default:
        return 1;
    }
}

using PerCompound = std::array<Laps, 3>;
using AllowedCounts = std::map<TireType, int>;

// The inputs of one planning call that stay the same through its live steps.
struct Inputs {
    Laps totalLaps = 0;
    int minimumStints = 0;
    TireType reference = TireType::Medium;
    double pitLoss = 0.0;
    double averageLap = 0.0;
    double mediumWear = 0.0;
    double fuelPerLap = 0.0;
};

// NaN is slower than any time, so that a plan without a usable time never
// ranks above one with a time.
bool faster(double a, double b) {
    return a < b || (!std::isnan(a) && std::isnan(b));
}

Laps sumLaps(const Plan& plan) {
    Laps sum = 0;
    for (const auto& stint : plan) {
        sum += stint.laps;
    }
    return sum;
}

int toLaps(Laps laps) {
    return static_cast<int>(
        std::clamp<Laps>(laps, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// floor(value) as a lap count; a value that is no number of laps is an error.
Laps wholeLaps(double value, const char* what) {
    if (!std::isfinite(value)) {
        throw std::domain_error(std::string(what) + " is not a number of laps");
    }
    const double laps = std::floor(value);
    if (laps >= static_cast<double>(std::numeric_limits<Laps>::max())) {
        return std::numeric_limits<Laps>::max();
    }
    if (laps <= static_cast<double>(std::numeric_limits<Laps>::min())) {
        return std::numeric_limits<Laps>::min();
    }
    return static_cast<Laps>(laps);
}

AllowedCounts countCompounds(const std::vector<TireType>& compounds) {
    AllowedCounts counts;
    for (const auto tire : compounds) {
        ++counts[tire];
    }
    return counts;
}

// Uses one of the stint's base compound from `allowed`; false when there is none left.
bool consume(AllowedCounts& allowed, const StrategyTire& stint) {
    const auto it = allowed.find(normalizeCompound(stint.tire));
    if (it == allowed.end()) {
        return false;
    }
    if (it->second <= 1) {
        allowed.erase(it);
    } else {
        --it->second;
    }
    return true;
}

// The stints already driven use up their compounds first (a compound that is
// not allowed is ignored there); every later stint needs one left.
bool respectsAllowed(const Plan& plan, std::size_t prefixLength, const AllowedCounts& allowed) {
    if (allowed.empty()) {
        return true;
    }
    auto left = allowed;
    const std::size_t driven = std::min(prefixLength, plan.size());
    for (std::size_t i = 0; i < driven; ++i) {
        consume(left, plan[i]);
    }
    for (std::size_t i = driven; i < plan.size(); ++i) {
        if (!consume(left, plan[i])) {
            return false;
        }
    }
    return true;
}

// How many new stints of each base compound a plan may add after `prefix`;
// none when nothing is restricted.
std::optional<PerCompound> allowanceAfter(const Plan& prefix, const AllowedCounts& allowed) {
    if (allowed.empty()) {
        return std::nullopt;
    }
    auto left = allowed;
    for (const auto& stint : prefix) {
        consume(left, stint);
    }
    PerCompound allowance{};
    for (std::size_t c = 0; c < kBaseCompounds.size(); ++c) {
        const auto it = left.find(kBaseCompounds[c]);
        allowance[c] = it == left.end() ? 0 : it->second;
    }
    return allowance;
}

bool stopRequested(const PlanOptions& options) {
    return options.shouldStop && options.shouldStop();
}

// What the whole search needs to know of the tyres and the fuel.
struct StintLimits {
    PerCompound longest{};  // extended wear limit, lowered to the fuel stint
    PerCompound shortest{}; // minimum wear limit, lowered to the fuel stint
};

StintLimits stintLimits(const Inputs& in, model::CrashReporter& reporter) {
    // 0.0001 % per lap stands for "no fuel limit"; a NaN is kept and fails below.
    double fuel = in.fuelPerLap;
    if (!(fuel > 0.0) && !std::isnan(fuel)) {
        fuel = 0.0001;
    }
    const Laps fuelStint = wholeLaps(100.0 / fuel, "fuel stint");
    const std::array<double, 3> wear{kSoftToMediumWear * in.mediumWear, in.mediumWear,
                                     in.mediumWear / kMediumToHardWear};
    StintLimits limits;
    for (std::size_t c = 0; c < kBaseCompounds.size(); ++c) {
        const auto name = model::enumName(kBaseCompounds[c]);
        limits.longest[c] = getTireLife(name, false, true, wear[c], reporter);
        if (fuelStint > 0) {
            limits.longest[c] = std::min(limits.longest[c], fuelStint);
        }
        limits.shortest[c] = getTireLife(name, true, false, wear[c], reporter);
        // A tank that runs dry before the tyres are worn in sets the stint:
        // the car stops for fuel, not for tyres.
        if (fuelStint > 0) {
            limits.shortest[c] = std::min(limits.shortest[c], fuelStint);
        }
    }
    return limits;
}

// Laps per compound of the fastest layout of a mix whose last stint is on
// `last`, or none when the mix cannot cover `remaining` laps. Every stint but
// the last runs between the compound's shortest and longest stint; the last one
// is what is left of the race, 1 lap up to its longest stint. Laps go to the
// fastest compounds first.
std::optional<PerCompound> allocateLaps(const PerCompound& counts, std::size_t last,
                                        const StintLimits& limits, Laps remaining,
                                        const std::array<std::size_t, 3>& byPace) {
    PerCompound low{};
    PerCompound high{};
    Laps lowSum = 0;
    Laps highSum = 0;
    for (std::size_t c = 0; c < counts.size(); ++c) {
        if (counts[c] == 0) {
            continue;
        }
        const Laps full = counts[c] - (c == last ? 1 : 0);
        low[c] = full * limits.shortest[c] + (c == last ? 1 : 0);
        high[c] = counts[c] * limits.longest[c];
        lowSum += low[c];
        highSum += high[c];
    }
    if (lowSum > remaining || highSum < remaining) {
        return std::nullopt;
    }
    PerCompound laps = low;
    Laps rest = remaining - lowSum;
    for (const auto c : byPace) {
        const Laps add = std::min(rest, high[c] - low[c]);
        laps[c] += add;
        rest -= add;
    }
    return laps;
}

// The prefix followed by one run per compound (the last stint's compound last),
// each run's laps split evenly as balanceCompoundStints would.
Plan layOut(const Plan& prefix, const PerCompound& counts, std::size_t last, const PerCompound& laps) {
    Plan plan = prefix;
    auto addRun = [&](std::size_t c) {
        const Laps each = laps[c] / counts[c];
        const Laps longer = laps[c] - each * counts[c];
        for (Laps i = 0; i < counts[c]; ++i) {
            StrategyTire stint;
            stint.tire = kBaseCompounds[c];
            stint.laps = toLaps(each + (i < longer ? 1 : 0));
            plan.push_back(stint);
        }
    };
    for (std::size_t c = 0; c < counts.size(); ++c) {
        if (c != last && counts[c] > 0) {
            addRun(c);
        }
    }
    addRun(last);
    assignPitLaps(plan);
    return plan;
}

struct ScoredPlan {
    Plan plan;
    double time = 0.0;
};

// The fastest layout found for one mix of new stints.
struct MixLayout {
    PerCompound counts{};
    std::size_t last = 0;
    PerCompound laps{};
    // The new stints' share of the plan time: stints without a wear figure
    // take laps × pace, so this ranks layouts as calculateStrategyTime does;
    // the stints driven add the same to every layout.
    double time = 0.0;
};

std::vector<ScoredPlan> scored(std::vector<Plan> plans, const TirePace& pace, double pitLoss) {
    std::vector<ScoredPlan> result;
    result.reserve(plans.size());
    for (auto& plan : plans) {
        const double time = calculateStrategyTime(plan, pace, pitLoss);
        result.push_back(ScoredPlan{std::move(plan), time});
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const ScoredPlan& a, const ScoredPlan& b) { return faster(a.time, b.time); });
    return result;
}

// Every mix of new stints that the stint counts, the allowed compounds and the
// stint limits admit, each laid out at its fastest; the three fastest.
std::vector<ScoredPlan> searchMixes(const Inputs& in, const Plan& prefix, Laps remaining,
                                    const StintLimits& limits, const AllowedCounts& allowed,
                                    const TirePace& pace, const PlanOptions& options) {
    if (remaining <= 0) {
        // Nothing left to plan: the stints driven are the plan.
        if (prefix.empty() || in.minimumStints > 0) {
            return {};
        }
        Plan plan = prefix;
        assignPitLaps(plan);
        return scored({std::move(plan)}, pace, in.pitLoss);
    }
    const Laps minimum = in.minimumStints;
    // Mandatory stops must fit the race: with them, no stint needs to be
    // longer than an even share of the laps before the last stint.
    StintLimits fit = limits;
    if (minimum >= 2) {
        const Laps share = std::max<Laps>(1, (remaining - 1) / (minimum - 1));
        for (auto& shortest : fit.shortest) {
            shortest = std::min(shortest, share);
        }
    }
    const Laps fewest = fit.longest[kHard] > 0 ? remaining / fit.longest[kHard] : 0;
    const Laps most = fit.longest[kSoft] > 0 ? (remaining + fit.longest[kSoft] - 1) / fit.longest[kSoft] : 0;
    // Every stint but the last runs at least its compound's shortest stint,
    // which bounds how many stints can share the race at all.
    const Laps shortestStint = std::max<Laps>(1, *std::min_element(fit.shortest.begin(), fit.shortest.end()));
    const Laps mostThatFit = (remaining - 1) / shortestStint + 1;
    const Laps fromCount = std::max({fewest, minimum, Laps{1}});
    const Laps toCount = std::min(std::max(most, minimum) + 1, mostThatFit);
    const auto allowance = allowanceAfter(prefix, allowed);

    std::array<double, 3> lapTime{};
    for (std::size_t c = 0; c < kBaseCompounds.size(); ++c) {
        lapTime[c] = pace.lap(kBaseCompounds[c]);
    }
    std::array<std::size_t, 3> byPace{0, 1, 2};
    std::stable_sort(byPace.begin(), byPace.end(),
                     [&](std::size_t a, std::size_t b) { return faster(lapTime[a], lapTime[b]); });

    std::vector<MixLayout> found;
    for (Laps count = fromCount; count <= toCount; ++count) {
        for (Laps soft = 0; soft <= count; ++soft) {
            for (Laps medium = 0; soft + medium <= count; ++medium) {
                if (stopRequested(options)) {
                    return {};
                }
                const PerCompound counts{soft, medium, count - soft - medium};
                bool usable = true;
                for (std::size_t c = 0; c < counts.size(); ++c) {
                    if (counts[c] > 0 &&
                        (fit.shortest[c] > fit.longest[c] || (allowance && counts[c] > (*allowance)[c]))) {
                        usable = false;
                    }
                }
                if (!usable) {
                    continue;
                }
                // Of layouts equally fast, the one whose runs follow Soft, Medium, Hard.
                std::optional<MixLayout> best;
                for (std::size_t last = counts.size(); last-- > 0;) {
                    if (counts[last] == 0) {
                        continue;
                    }
                    const auto laps = allocateLaps(counts, last, fit, remaining, byPace);
                    if (!laps) {
                        continue;
                    }
                    double time = static_cast<double>(count - 1) * in.pitLoss;
                    for (std::size_t c = 0; c < counts.size(); ++c) {
                        if ((*laps)[c] > 0) {
                            time += static_cast<double>((*laps)[c]) * lapTime[c];
                        }
                    }
                    if (!best || faster(time, best->time)) {
                        best = MixLayout{counts, last, *laps, time};
                    }
                }
                if (best) {
                    found.push_back(*best);
                }
            }
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const MixLayout& a, const MixLayout& b) { return faster(a.time, b.time); });
    std::vector<Plan> plans;
    for (const auto& layout : found) {
        if (plans.size() == 3) {
            break;
        }
        plans.push_back(layOut(prefix, layout.counts, layout.last, layout.laps));
    }
    return scored(std::move(plans), pace, in.pitLoss);
}

std::vector<ScoredPlan> planStrategy(const Inputs& in, const PlanOptions& options,
                                     model::CrashReporter& reporter);

// Live planning, first try: drive the current stint on for every length it
// can still run and plan the rest of the race after each; the fastest plan of
// each layout, then the fastest of each mix.
std::vector<ScoredPlan> extendCurrentStint(const Inputs& in, const PlanOptions& options,
                                           const std::vector<TireType>& allowedBase,
                                           const AllowedCounts& allowed, Laps usedLaps, Laps drivenOnCurrent,
                                           const StintLimits& limits, model::CrashReporter& reporter) {
    const StrategyTire& current = *options.currentTire;
    const Laps life = limits.longest[slotOf(normalizeCompound(current.tire))];
    const Laps lastLength =
        std::max(drivenOnCurrent, std::min(life, std::max<Laps>(0, in.totalLaps - usedLaps)));

    std::vector<ScoredPlan> stored;
    std::unordered_map<std::string, std::size_t> byLayout;
    for (Laps length = drivenOnCurrent; length <= lastLength; ++length) {
        if (usedLaps + length > in.totalLaps) {
            continue;
        }
        if (stopRequested(options)) {
            return {};
        }
        PlanOptions next;
        next.allowedCompounds = allowedBase;
        next.currentLap = toLaps(usedLaps + length);
        next.tiresUsed = options.tiresUsed;
        StrategyTire extended = current;
        extended.laps = toLaps(length);
        next.tiresUsed.push_back(extended);
        next.shouldStop = options.shouldStop;
        // The plans come timed with this call's pace map and pit loss.
        for (auto& found : planStrategy(in, next, reporter)) {
            if (!respectsAllowed(found.plan, next.tiresUsed.size(), allowed)) {
                continue;
            }
            auto key = strategyLayoutKey(found.plan);
            const auto it = byLayout.find(key);
            if (it == byLayout.end()) {
                byLayout.emplace(std::move(key), stored.size());
                stored.push_back(std::move(found));
            } else if (faster(found.time, stored[it->second].time)) {
                stored[it->second] = std::move(found);
            }
        }
    }
    std::stable_sort(stored.begin(), stored.end(),
                     [](const ScoredPlan& a, const ScoredPlan& b) { return faster(a.time, b.time); });
    std::vector<ScoredPlan> plans;
    std::vector<std::string> mixes;
    for (auto& candidate : stored) {
        if (plans.size() == 3) {
            break;
        }
        auto mix = strategyTypeCountKey(candidate.plan);
        if (std::find(mixes.begin(), mixes.end(), mix) != mixes.end()) {
            continue;
        }
        mixes.push_back(std::move(mix));
        plans.push_back(std::move(candidate));
    }
    return plans;
}

// Live planning, second try: finish the race on the tyre on the car when its
// projected wear stays within the reference compound's limit.
std::optional<Plan> finishOnCurrentTire(const Inputs& in, const PlanOptions& options, Laps remaining) {
    const StrategyTire& current = *options.currentTire;
    const double projected =
        current.laps * getTireWearPerLap(TireType::Medium, current.tire, in.mediumWear) +
        static_cast<double>(remaining) * getTireWearPerLap(TireType::Medium, in.reference, in.mediumWear);
    double limit = 66.0;
    switch (normalizeCompound(in.reference)) {
    case TireType::Soft:
        limit = 71.0;
        break;
    case TireType::Hard:
        limit = 62.0;
        break;
    default:
        break;
    }
    if (!(projected <= limit)) {
        return std::nullopt;
    }
    Plan plan = options.tiresUsed;
    plan.push_back(current);
    if (plan.size() == 1) {
        plan.front().laps = toLaps(in.totalLaps);
    }
    assignPitLaps(plan);
    return plan;
}

void checkStint(const StrategyTire& stint) {
    if (stint.laps < 0) {
        throw std::invalid_argument("a stint of " + std::to_string(stint.laps) + " laps");
    }
}

std::vector<ScoredPlan> planStrategy(const Inputs& in, const PlanOptions& options,
                                     model::CrashReporter& reporter) {
    std::vector<TireType> allowedBase;
    allowedBase.reserve(options.allowedCompounds.size());
    for (const auto tire : options.allowedCompounds) {
        allowedBase.push_back(normalizeCompound(tire));
    }
    const AllowedCounts allowed = countCompounds(allowedBase);

    for (const auto& stint : options.tiresUsed) {
        checkStint(stint);
    }
    const Laps usedLaps = sumLaps(options.tiresUsed);
    Laps drivenOnCurrent = 0;
    if (options.currentTire) {
        checkStint(*options.currentTire);
        if (!options.currentLap) {
            throw std::invalid_argument("planning from the tyre on the car needs the current lap");
        }
        if (*options.currentLap < 0) {
            throw std::invalid_argument("current lap " + std::to_string(*options.currentLap));
        }
        drivenOnCurrent = std::max<Laps>(options.currentTire->laps, *options.currentLap - usedLaps);
    }

    const StintLimits limits = stintLimits(in, reporter);
    const TirePace pace = buildTirePace(in.reference, in.averageLap);

    if (options.currentTire) {
        auto plans = extendCurrentStint(in, options, allowedBase, allowed, usedLaps, drivenOnCurrent, limits,
                                        reporter);
        if (!plans.empty() || stopRequested(options)) {
            return plans;
        }
    }

    Plan prefix = options.tiresUsed;
    if (options.currentTire) {
        prefix.push_back(*options.currentTire);
    }
    const Laps remaining =
        options.currentLap ? in.totalLaps - *options.currentLap : in.totalLaps - sumLaps(prefix);

    if (options.currentTire) {
        if (auto plan = finishOnCurrentTire(in, options, remaining)) {
            return scored({std::move(*plan)}, pace, in.pitLoss);
        }
    }
    return searchMixes(in, prefix, remaining, limits, allowed, pace, options);
}

} // namespace

std::vector<Plan> getStrategy(int totalLaps, int minimumStints, TireType referenceCompound, double pitLoss,
                              double averageLap, double mediumWear, double fuelPerLap,
                              const PlanOptions& options, model::CrashReporter& reporter) {
    try {
        const Inputs in{.totalLaps = totalLaps,
                        .minimumStints = minimumStints,
                        .reference = referenceCompound,
                        .pitLoss = pitLoss,
                        .averageLap = averageLap,
                        .mediumWear = mediumWear,
                        .fuelPerLap = fuelPerLap};
        std::vector<Plan> plans;
        for (auto& found : planStrategy(in, options, reporter)) {
            plans.push_back(std::move(found.plan));
        }
        return plans;
    } catch (...) {
        reporter.captureException(std::current_exception());
        return {};
    }
}

double calculateStrategyTime(const Plan& plan, const TirePace& pace, double pitLoss) {
    double total = 0.0;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const StrategyTire& stint = plan[i];
        if (stint.laps <= 0) {
            continue;
        }
        const double lap = pace.lap(stint.tire);
        if (lap > 0.0 || std::isnan(lap)) {
            const TireType base = normalizeCompound(stint.tire);
            const double wear = stint.wearPerLap.value_or(cliffByTire(base) / std::max(1, stint.laps));
            total += stintTimeWithCliff(pace.cliffLap(base), base, stint.laps, lap, wear);
        } else {
            total += stint.laps * lap;
        }
        if (i + 1 < plan.size()) {
            total += pitLoss;
        }
    }
    return total;
}

std::string strategyTypeCountKey(const Plan& plan) {
    std::map<TireType, int> counts;
    for (const auto& stint : plan) {
        ++counts[stint.tire];
    }
    std::vector<std::string> parts;
    parts.reserve(counts.size());
    for (const auto& [tire, count] : counts) {
        parts.push_back(std::string(model::enumName(tire)) + ":" + std::to_string(count));
    }
    std::sort(parts.begin(), parts.end());
    std::string key;
    for (const auto& part : parts) {
        if (!key.empty()) {
            key += ',';
        }
        key += part;
    }
    return key;
}

std::string strategyLayoutKey(const Plan& plan) {
    std::string key;
    for (const auto& stint : plan) {
        if (!key.empty()) {
            key += '|';
        }
        key += std::string(model::enumName(stint.tire)) + ":" + std::to_string(stint.laps);
    }
    return key;
}

void normalizeStrategy(Plan& plan, std::int64_t targetLaps) {
    if (plan.empty() || targetLaps == 0) {
        return;
    }
    const Laps sum = sumLaps(plan);
    if (sum == targetLaps) {
        return;
    }
    if (sum < targetLaps) {
        plan.back().laps = toLaps(plan.back().laps + (targetLaps - sum));
        return;
    }
    Laps excess = sum - targetLaps;
    while (excess > 0 && !plan.empty()) {
        StrategyTire& last = plan.back();
        const Laps taken = std::min<Laps>(excess, last.laps);
        last.laps = toLaps(last.laps - taken);
        if (last.laps < 1) {
            plan.pop_back();
        }
        excess -= taken;
    }
}

void balanceCompoundStints(Plan& plan, std::size_t start) {
    if (plan.size() <= start + 1) {
        return;
    }
    std::size_t first = start;
    while (first < plan.size()) {
        const TireType base = normalizeCompound(plan[first].tire);
        std::size_t end = first + 1;
        while (end < plan.size() && normalizeCompound(plan[end].tire) == base) {
            ++end;
        }
        const auto length = static_cast<Laps>(end - first);
        if (length >= 2) {
            Laps total = 0;
            for (std::size_t i = first; i < end; ++i) {
                total += plan[i].laps;
            }
            const Laps each = total / length;
            const Laps longer = total - each * length;
            for (std::size_t i = first; i < end; ++i) {
                plan[i].laps = toLaps(each + (static_cast<Laps>(i - first) < longer ? 1 : 0));
            }
        }
        first = end;
    }
}

void assignPitLaps(Plan& plan) {
    Laps cumulative = 0;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        cumulative += plan[i].laps;
        if (i + 1 < plan.size()) {
            plan[i].pitLap = toLaps(cumulative);
        } else {
            plan[i].pitLap.reset();
        }
    }
}

} // namespace halvex::strategy
