/*
 * Checks the race planner from three sides: against plans and times worked out by hand, against
 * rules that a plan list must keep whatever it holds, and against a brute-force search written in
 * the test itself. A Race holds one set of inputs; its plan() runs getStrategy and its time()
 * prices a plan with the same pace and stop loss. expectWellFormed then applies the shared rules
 * to the result. The last cases take timing, keys, trimming and balancing one at a time; the
 * brute-force search is built on those same functions, so an error in them would not show as a
 * difference between the two searches.
 */
#include "strategy/stint_planner.h"
#include "support/failing_crash_reporter.h"
#include "support/recording_crash_reporter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::strategy {
namespace {

using T = TireType;

// wearPerLap and stintTime stay at their defaults. Without a wear figure the stint is priced at
// its plain lap time, so the expected times below are laps times pace plus the stops.
StrategyTire stint(T tire, int laps, std::optional<int> pitLap = std::nullopt) {
    StrategyTire s;
    s.tire = tire;
    s.laps = laps;
    s.pitLap = pitLap;
    return s;
}

// Names a plan in failure traces. A stint with a pit lap gets it appended, as in "10 p10"; the
// last stint has none, which makes a misplaced stop easy to spot.
std::string describe(const Plan& plan) {
    std::string text;
    for (const auto& s : plan) {
        text += std::string(model::enumName(s.tire)) + " " + std::to_string(s.laps) +
                (s.pitLap ? " p" + std::to_string(*s.pitLap) : std::string()) + "; ";
    }
    return text;
}

int totalLaps(const Plan& plan) {
    int sum = 0;
    for (const auto& s : plan) {
        sum += s.laps;
    }
    return sum;
}

// The practice figures of most cases: Medium, 90 s a lap, 2 % wear and 1 %
// fuel per lap, 25 s per stop.
struct Race {
    int laps = 20;
    int minimumStints = 0;
    T reference = T::Medium;
    double pitLoss = 25.0;
    double averageLap = 90.0;
    double mediumWear = 2.0;
    double fuel = 1.0;
    PlanOptions options;

    // A case that expects failures passes its own recording reporter and counts what arrives
    // there; the other cases keep the default.
    std::vector<Plan> plan(model::CrashReporter& reporter = test_support::failOnReport()) const {
        return getStrategy(laps, minimumStints, reference, pitLoss, averageLap, mediumWear, fuel, options,
                           reporter);
    }
    // Builds the pace from the same reference compound and average lap that plan() hands to the
    // planner. Priced with other figures, the fastest-first check could fail on a correct list.
    double time(const Plan& plan) const {
        return calculateStrategyTime(plan, buildTirePace(reference, averageLap), pitLoss);
    }
};

// Every returned plan covers the race, carries its pit laps, has a mix of its
// own and respects the minimum; the list is fastest first.
void expectWellFormed(const Race& race, const std::vector<Plan>& plans) {
    std::set<std::string> mixes;
    // Starts below every possible time so that the first plan passes the order check. Equal times
    // are accepted, since the comparison is "not faster than the one before".
    double previous = -std::numeric_limits<double>::infinity();
    for (const auto& plan : plans) {
        SCOPED_TRACE(describe(plan));
        // A failed ASSERT leaves this helper but not the test that called it, so a caller that
        // indexes into the plans needs its own ASSERT first.
        ASSERT_FALSE(plan.empty());
        EXPECT_EQ(totalLaps(plan), race.laps);
        EXPECT_GE(static_cast<int>(plan.size()), race.minimumStints);
        EXPECT_TRUE(mixes.insert(strategyTypeCountKey(plan)).second) << "a second plan of the same mix";
        int cumulative = 0;
        for (std::size_t i = 0; i < plan.size(); ++i) {
            EXPECT_GE(plan[i].laps, 1);
            cumulative += plan[i].laps;
            // A stint's pit lap is the race lap on which it ends, not its own length: stints of
            // 14, 13 and 13 laps carry 14, 27 and nothing. The last stint ends with the race and
            // must have no pit lap.
            EXPECT_EQ(plan[i].pitLap, i + 1 < plan.size() ? std::optional<int>(cumulative) : std::nullopt);
        }
        const double time = race.time(plan);
        EXPECT_GE(time, previous);
        previous = time;
    }
}

TEST(StintPlanner, TwentyLapRaceGivesTheThreeFastestMixes) {
    const Race race;
    const auto plans = race.plan();
    ASSERT_EQ(plans.size(), 3u);
    // At 90 s for Medium, Soft laps take 89.2 s, so 20 of them make 1784 s, and splitting them
    // adds one stop of 25 s to give 1809 s. Twenty Hard laps at 90.5 s would take 1810 s and miss
    // the list by one second.
    EXPECT_EQ(plans[0], (Plan{stint(T::Soft, 20)}));
    EXPECT_EQ(plans[1], (Plan{stint(T::Medium, 20)}));
    EXPECT_EQ(plans[2], (Plan{stint(T::Soft, 10, 10), stint(T::Soft, 10)}));
    EXPECT_NEAR(race.time(plans[0]), 1784.0, 1e-9);
    EXPECT_NEAR(race.time(plans[1]), 1800.0, 1e-9);
    EXPECT_NEAR(race.time(plans[2]), 1809.0, 1e-9);
    expectWellFormed(race, plans);
}

TEST(StintPlanner, AFuelStintShorterThanEveryTyreStintGivesFuelStops) {
    Race race;
    race.fuel = 10.0; // 10 laps a tank, while Soft lasts 14 at least
    auto plans = race.plan();
    ASSERT_FALSE(plans.empty());
    EXPECT_EQ(plans[0], (Plan{stint(T::Soft, 10, 10), stint(T::Soft, 10)}));
    expectWellFormed(race, plans);

    // An endurance race: 100 laps at 7 % of the tank a lap, wear 1.0.
    race.laps = 100;
    // 100 / 7 is 14.28, rounded down to 14 laps a tank. Seven stints cover 98 laps, so the last
    // two laps force an eighth.
    race.fuel = 7.0;
    race.mediumWear = 1.0;
    plans = race.plan();
    ASSERT_FALSE(plans.empty());
    for (const auto& plan : plans) {
        EXPECT_GE(plan.size(), 8u) << "14 laps a tank: at least seven stops";
        for (const auto& s : plan) {
            EXPECT_LE(s.laps, 14);
        }
    }
    expectWellFormed(race, plans);
}

TEST(StintPlanner, NoFuelFigureMeansNoFuelLimit) {
    Race race;
    race.fuel = 0.0;
    const auto unlimited = race.plan();
    race.fuel = -3.0;
    EXPECT_EQ(race.plan(), unlimited);
    // One percent a lap gives 100 laps a tank, five times the race, so the limit exists but cannot
    // bind. The result must equal the one for zero and for negative fuel, which switch the limit
    // off.
    race.fuel = 1.0;
    EXPECT_EQ(race.plan(), unlimited);
}

TEST(StintPlanner, FuelLimitShortensTheLongestStints) {
    Race race;
    race.laps = 40;
    race.fuel = 5.0; // 20 laps a tank: no stint is longer, on any compound
    const auto plans = race.plan();
    ASSERT_FALSE(plans.empty());
    // Two full tanks cover the 40 laps exactly, so one stop is enough, and Soft is the quickest
    // compound to run them on.
    EXPECT_EQ(plans[0], (Plan{stint(T::Soft, 20, 20), stint(T::Soft, 20)}));
    for (const auto& plan : plans) {
        for (const auto& s : plan) {
            EXPECT_LE(s.laps, 20);
        }
    }
    expectWellFormed(race, plans);
}

TEST(StintPlanner, FailuresAreReportedAndGiveNoPlan) {
    Race race;
    race.fuel = std::numeric_limits<double>::quiet_NaN();
    // One recorder serves the three failures, so the expected count grows from 1 to 3. That shows
    // each bad input was reported once, as well as answered with an empty list.
    test_support::RecordingCrashReporter reporter;
    EXPECT_TRUE(race.plan(reporter).empty());
    EXPECT_EQ(reporter.exceptions().size(), 1u);

    Race live;
    live.options.currentTire = stint(T::Hard, 12); // without the current lap
    EXPECT_TRUE(live.plan(reporter).empty());
    EXPECT_EQ(reporter.exceptions().size(), 2u);

    Race negative;
    negative.options.tiresUsed = {stint(T::Soft, -5)};
    EXPECT_TRUE(negative.plan(reporter).empty());
    EXPECT_EQ(reporter.exceptions().size(), 3u);
}

TEST(StintPlanner, RaceOfNoLapsHasNoPlan) {
    for (const int laps : {0, -4}) {
        Race race;
        race.laps = laps;
        EXPECT_TRUE(race.plan().empty()) << laps;
    }
}

TEST(StintPlanner, NothingLeftToPlanReturnsTheStintsDriven) {
    Race race;
    race.laps = 30;
    race.options.tiresUsed = {stint(T::Medium, 18), stint(T::OneStintSoft, 12)};
    const auto plans = race.plan();
    ASSERT_EQ(plans.size(), 1u);
    // The stints were passed in without pit laps. The planner adds the 18 where the first one
    // ends, and keeps the one-stint compound as it is instead of turning it into Soft.
    EXPECT_EQ(plans[0], (Plan{stint(T::Medium, 18, 18), stint(T::OneStintSoft, 12)}));
}

TEST(StintPlanner, StintsDrivenStartEveryPlanUntouched) {
    Race race;
    race.laps = 50;
    // The measured wear and stint time must come back unchanged. The length must too: if a planned
    // Soft stint follows, balancing may not move laps between it and these nine.
    StrategyTire driven = stint(T::Soft, 9);
    driven.wearPerLap = 3.1;
    driven.stintTime = 801.0;
    race.options.tiresUsed = {driven};
    const auto plans = race.plan();
    ASSERT_FALSE(plans.empty());
    for (const auto& plan : plans) {
        SCOPED_TRACE(describe(plan));
        ASSERT_GE(plan.size(), 2u);
        EXPECT_EQ(plan[0].tire, T::Soft);
        EXPECT_EQ(plan[0].laps, 9);
        EXPECT_EQ(plan[0].wearPerLap, 3.1);
        EXPECT_EQ(plan[0].stintTime, 801.0);
        EXPECT_EQ(plan[0].pitLap, 9);
        EXPECT_EQ(totalLaps(plan), 50);
    }
}

TEST(StintPlanner, AllowedCompoundsCapEachBaseCompound) {
    struct Case {
        std::vector<T> allowed;
        std::map<T, int> most; // per base compound in any plan
    };
    // The list works as a budget counted per base compound: a compound named twice may be used
    // twice, a one-stint value spends the budget of its base, and a compound left out has none.
    // The zero entries for Hard are needed because at() throws on a missing key.
    const std::vector<Case> cases{
        {{T::Soft, T::Medium}, {{T::Soft, 1}, {T::Medium, 1}, {T::Hard, 0}}},
        {{T::OneStintSoft, T::Medium}, {{T::Soft, 1}, {T::Medium, 1}, {T::Hard, 0}}},
        {{T::Soft, T::Soft, T::Medium}, {{T::Soft, 2}, {T::Medium, 1}, {T::Hard, 0}}},
    };
    bool sawTwoSofts = false;
    for (const auto& c : cases) {
        Race race;
        race.laps = 40;
        race.options.allowedCompounds = c.allowed;
        const auto plans = race.plan();
        ASSERT_FALSE(plans.empty());
        for (const auto& plan : plans) {
            SCOPED_TRACE(describe(plan));
            std::map<T, int> used;
            for (const auto& s : plan) {
                ++used[normalizeCompound(s.tire)];
            }
            for (const auto& [tire, count] : used) {
                EXPECT_LE(count, c.most.at(tire));
            }
            // Without this a planner that merged the repeated Soft into one would still pass the
            // caps. The lookup adds a zero entry when a plan has no Soft, which is harmless here
            // because the loop over the map is done.
            sawTwoSofts = sawTwoSofts || used[T::Soft] == 2;
        }
    }
    EXPECT_TRUE(sawTwoSofts);
}

TEST(StintPlanner, AllowedCompoundsCountTheStintsDrivenFirst) {
    Race race;
    race.laps = 40;
    race.options.tiresUsed = {stint(T::Soft, 15)};
    race.options.allowedCompounds = {T::Soft, T::Medium};
    const auto plans = race.plan();
    ASSERT_EQ(plans.size(), 1u);
    // The 15 laps driven use up the single Soft, so Medium has to cover the other 25. No second
    // mix is possible, hence a list of one.
    EXPECT_EQ(plans[0], (Plan{stint(T::Soft, 15, 15), stint(T::Medium, 25)}));
}

TEST(StintPlanner, MinimumStintCountHoldsForEveryRaceLength) {
    // Trimming a plan to the race can drop stints and make two plans alike;
    // neither may show in the result.
    for (const int minimum : {0, 2, 3}) {
        for (const double wear : {1.0, 2.0, 3.0}) {
            for (int laps = 10; laps <= 50; ++laps) {
                Race race;
                race.laps = laps;
                race.minimumStints = minimum;
                race.mediumWear = wear;
                SCOPED_TRACE(std::to_string(laps) + " laps, wear " + std::to_string(wear) + ", minimum " +
                             std::to_string(minimum));
                const auto plans = race.plan();
                // A list may be empty only where a minimum is set; with no minimum every length
                // from 10 to 50 laps must yield a plan.
                if (minimum == 0) {
                    EXPECT_FALSE(plans.empty());
                }
                expectWellFormed(race, plans);
            }
        }
    }
}

TEST(StintPlanner, MandatoryStopsFitShortRaces) {
    // Soft's shortest stint is 14 laps here, more than a third of 20 laps:
    // the mandatory stops still fit, in shorter stints.
    Race race;
    // Two stops have to leave at least one lap for the third stint, so a stint may be as short as
    // (20 - 1) / (3 - 1) = 9 laps instead of Soft's 14.
    race.minimumStints = 3;
    auto plans = race.plan();
    ASSERT_FALSE(plans.empty());
    EXPECT_EQ(plans[0].size(), 3u);
    expectWellFormed(race, plans);

    // One mandatory stop in 20 laps at wear 1.2, where every compound's
    // shortest stint is 24 laps or more.
    race.minimumStints = 2;
    race.mediumWear = 1.2;
    plans = race.plan();
    ASSERT_FALSE(plans.empty());
    EXPECT_EQ(plans[0].size(), 2u);
    expectWellFormed(race, plans);

    // Where the race holds them, the stints keep their usual length.
    race = Race{};
    race.minimumStints = 3;
    race.laps = 40;
    plans = race.plan();
    ASSERT_FALSE(plans.empty());
    // Three Soft stints of 14 laps make 42, two more than the race. Trimming takes them off the
    // last stint, giving 14, 14 and 12, and balancing then spreads the 40 laps as 14, 13 and 13.
    EXPECT_EQ(plans[0], (Plan{stint(T::Soft, 14, 14), stint(T::Soft, 13, 27), stint(T::Soft, 13)}));
    expectWellFormed(race, plans);
}

TEST(StintPlanner, LongRacesAreSearchedAsWidelyAsShortOnes) {
    Race race;
    race.laps = 100;
    const auto plans = race.plan();
    ASSERT_FALSE(plans.empty());
    // Five Soft stints of 20 laps take 9020 s; three Soft stints of 23 and a
    // Medium one of 31 are 0.2 s faster.
    EXPECT_LE(race.time(plans[0]), 9020.0);
    // 69 Soft laps at 89.2 s are 6154.8 s, 31 Medium laps at 90 s are 2790 s, and three stops add
    // 75 s: 9019.8 s in total. The Medium stint pays for itself because it saves a fourth stop.
    EXPECT_EQ(plans[0], (Plan{stint(T::Soft, 23, 23), stint(T::Soft, 23, 46), stint(T::Soft, 23, 69),
                              stint(T::Medium, 31)}));
    expectWellFormed(race, plans);
}

TEST(StintPlanner, LongRacesGetAPlanOfAsManyStintsAsTheyNeed) {
    // The bound further down is the race divided by 23 laps, rounded up, plus one stint of slack:
    // 15 stints for 300 laps, 25 for 541 and 45 for 999.
    for (const int laps : {300, 541, 999}) {
        Race race;
        race.laps = laps;
        SCOPED_TRACE(laps);
        const auto plans = race.plan();
        ASSERT_FALSE(plans.empty());
        expectWellFormed(race, plans);
        // At most 23 Soft laps a stint: a plan of the fewest stops is the fastest.
        EXPECT_LE(plans[0].size(), static_cast<std::size_t>((laps + 22) / 23 + 1));
    }
    // 300 laps: twelve stints could not cover it at the old cap's pace; the
    // plan of Soft stints of 23 laps beats every 12-stint plan.
    Race race;
    race.laps = 300;
    const auto plans = race.plan();
    ASSERT_FALSE(plans.empty());
    // Twelve Soft stints of 23 laps reach 276, which leaves 24 laps for at least one more stint.
    EXPECT_GE(plans[0].size(), 13u);
}

TEST(StintPlanner, StopRequestAbandonsTheSearch) {
    Race race;
    race.laps = 100;
    int polls = 0;
    // Answers no three times and yes on the fourth call. The counter is held by reference, so it
    // has to live as long as the options that carry the function.
    race.options.shouldStop = [&polls] { return ++polls > 3; };
    EXPECT_TRUE(race.plan().empty());
    // Exactly four calls prove that the search ends on the first yes and does not ask again, and
    // the empty list above that no half-searched result gets out.
    EXPECT_EQ(polls, 4);
}

// The search as a plain enumeration: every ordered sequence of candidate
// stints of every admitted count, trimmed to the race, balanced, the minimum
// applied, the fastest plan of each mix. Only for races of at most three stints.
std::vector<std::pair<std::string, double>> enumeratedBest(const Race& race) {
    // The order matters: wear and longest share these indexes, and the stint counts below take
    // index 0 as the compound that wears fastest and index 2 as the one that lasts longest.
    const std::array<T, 3> compounds{T::Soft, T::Medium, T::Hard};
    // Turns the Medium figure into one per compound. A Medium wear of 2.0 gives 3.0742 for Soft
    // and about 1.4341 for Hard.
    const std::array<double, 3> wear{1.5371 * race.mediumWear, race.mediumWear, race.mediumWear / 1.3946};
    // Needs a fuel figure above 0, as the races handed in have; the switched-off limit is covered
    // by its own case. At 4 % a lap a tank lasts 25 laps.
    const int fuelStint = static_cast<int>(std::floor(100.0 / race.fuel));
    std::vector<StrategyTire> candidates;
    std::array<int, 3> longest{};
    int shortestOfAll = std::numeric_limits<int>::max();
    for (std::size_t c = 0; c < 3; ++c) {
        const auto name = model::enumName(compounds[c]);
        longest[c] =
            std::min(getTireLife(name, false, true, wear[c], test_support::failOnReport()), fuelStint);
        // The shortest stint: the tyres' minimum, shortened by the tank and
        // by mandatory stops that must fit the race.
        int shortest =
            std::min(getTireLife(name, true, false, wear[c], test_support::failOnReport()), fuelStint);
        // Each stint but the last must fit and still leave one lap over. For 20 laps and two
        // stints that is 19 laps, which matters at wear 1.2, where the tyres alone would ask for
        // 24 or more. With a minimum below 2 there is no mandatory stop, and the division by zero
        // at 1 is avoided.
        if (race.minimumStints >= 2) {
            shortest = std::min(shortest, std::max(1, (race.laps - 1) / (race.minimumStints - 1)));
        }
        shortestOfAll = std::min(shortestOfAll, shortest);
        for (int laps = shortest; laps <= longest[c]; ++laps) {
            candidates.push_back(stint(compounds[c], laps));
        }
    }
    std::map<int, int> allowed;
    // An empty map means no cap at all, which is why the check inside the walk asks for that
    // first.
    for (const auto t : race.options.allowedCompounds) {
        ++allowed[static_cast<int>(normalizeCompound(t))];
    }
    // Rounds down, so a race shorter than Hard's longest stint gives 0. The loop then starts with
    // a sequence of no stints, which covers no laps and is dropped at once.
    const int fewest = race.laps / longest[2];
    // Rounds up: 45 laps on Soft stints of at most 23 need (45 + 22) / 23 = 2. The loop tries one
    // stint more than this, as far as the shortest stints allow.
    const int most = (race.laps + longest[0] - 1) / longest[0];
    const TirePace pace = buildTirePace(race.reference, race.averageLap);
    std::map<std::string, double> best;
    // Every stint but the last runs its shortest stint at least.
    const int fit = (race.laps - 1) / shortestOfAll + 1;
    for (int n = std::max(fewest, race.minimumStints);
         n <= std::min(std::max(most, race.minimumStints) + 1, fit); ++n) {
        // The work grows with the power of the stint count. At wear 2.0 with no minimum there are
        // 28 candidates, 10 Soft, 8 Medium and 10 Hard, so three stints already mean 21,952
        // sequences. A race added to the list that needs a fourth fails here.
        EXPECT_LE(n, 3);
        Plan sequence;
        // A std::function, since the lambda has to call itself by name. The calls share one
        // sequence: a stint is pushed before going deeper and popped after, so an early return
        // leaves it intact for the next candidate.
        std::function<void()> walk = [&] {
            if (static_cast<int>(sequence.size()) == n) {
                if (totalLaps(sequence) < race.laps) {
                    return;
                }
                // A fresh copy of the budget for this sequence, because the check below counts it
                // down.
                auto left = allowed;
                for (const auto& s : sequence) {
                    // The value is tested before it is reduced, so a budget of 1 admits one stint
                    // and refuses the second. A compound missing from the list starts at 0 and is
                    // refused right away.
                    if (!allowed.empty() && left[static_cast<int>(normalizeCompound(s.tire))]-- <= 0) {
                        return;
                    }
                }
                // Trimming and balancing work on a copy, as the walk still needs the untrimmed
                // sequence. The minimum can only be checked afterwards: Soft stints of 14, 14 and
                // 14 in a 20-lap race shrink to 14 and 6, which is two stints, not three.
                Plan plan = sequence;
                normalizeStrategy(plan, race.laps);
                balanceCompoundStints(plan, 0);
                if (static_cast<int>(plan.size()) < race.minimumStints) {
                    return;
                }
                const double time = calculateStrategyTime(plan, pace, race.pitLoss);
                const auto key = strategyTypeCountKey(plan);
                // Different sequences often end as the same mix, and the fastest of them stands
                // for it. Asking contains() first keeps the lookup from adding a time of 0, which
                // no real plan could beat.
                if (!best.contains(key) || time < best[key]) {
                    best[key] = time;
                }
                return;
            }
            for (const auto& candidate : candidates) {
                sequence.push_back(candidate);
                walk();
                sequence.pop_back();
            }
        };
        walk();
    }
    // The map hands the mixes over in key order and the stable sort keeps that order between equal
    // times, so the ranking does not vary from run to run.
    std::vector<std::pair<std::string, double>> ranked(best.begin(), best.end());
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    ranked.resize(std::min<std::size_t>(ranked.size(), 3));
    return ranked;
}

TEST(StintPlanner, SearchFindsWhatFullEnumerationFinds) {
    std::vector<Race> races;
    // These lengths, with and without a mandatory stop, stay within three stints at the default
    // wear. The races added after them vary wear, reference, compound budget and tank size.
    for (const int laps : {10, 15, 20, 24, 30, 37, 45}) {
        for (const int minimum : {0, 2}) {
            Race race;
            race.laps = laps;
            race.minimumStints = minimum;
            races.push_back(race);
        }
    }
    for (const int laps : {12, 25, 30}) {
        Race worn;
        worn.laps = laps;
        worn.mediumWear = 3.0;
        worn.reference = T::Soft;
        worn.pitLoss = 12.0;
        races.push_back(worn);
    }
    Race allowed;
    allowed.laps = 40;
    allowed.options.allowedCompounds = {T::Soft, T::Hard};
    races.push_back(allowed);
    Race fuelled;
    fuelled.laps = 33;
    fuelled.fuel = 4.0;
    fuelled.reference = T::Hard;
    races.push_back(fuelled);
    Race shortTank;
    shortTank.laps = 24;
    shortTank.fuel = 10.0; // a tank is shorter than every tyre stint
    races.push_back(shortTank);
    Race mandatory;
    mandatory.laps = 20;
    mandatory.minimumStints = 2;
    mandatory.mediumWear = 1.2;
    races.push_back(mandatory);

    for (const auto& race : races) {
        SCOPED_TRACE(std::to_string(race.laps) + " laps, minimum " + std::to_string(race.minimumStints) +
                     ", wear " + std::to_string(race.mediumWear));
        const auto expected = enumeratedBest(race);
        const auto plans = race.plan();
        // Has to be an ASSERT: the loop reads both lists by the same index.
        ASSERT_EQ(plans.size(), expected.size());
        for (std::size_t i = 0; i < plans.size(); ++i) {
            EXPECT_EQ(strategyTypeCountKey(plans[i]), expected[i].first) << describe(plans[i]);
            EXPECT_NEAR(race.time(plans[i]), expected[i].second, 1e-6);
        }
        expectWellFormed(race, plans);
    }
}

TEST(StintPlanner, PlanTimeAddsStintsAndStops) {
    const TirePace pace = buildTirePace(T::Medium, 90.0);
    EXPECT_EQ(calculateStrategyTime({}, pace, 25.0), 0.0);
    // Ten Soft laps at 89.2 s, one stop, ten Hard laps at 90.5 s. Two stints cost a single stop,
    // since none follows the last one.
    EXPECT_NEAR(calculateStrategyTime({stint(T::Soft, 10), stint(T::Hard, 10)}, pace, 25.0),
                892.0 + 25.0 + 905.0, 1e-9);
    // A stint of no laps costs nothing, not even the stop after it.
    EXPECT_NEAR(calculateStrategyTime({stint(T::Soft, 0), stint(T::Hard, 10)}, pace, 25.0), 905.0, 1e-9);
    // A stint without wear reaches the cliff on its last lap and never passes it.
    EXPECT_NEAR(calculateStrategyTime({stint(T::Medium, 37)}, pace, 25.0), 3330.0, 1e-9);
    EXPECT_NEAR(calculateStrategyTime({stint(T::Hard, 3)}, pace, 25.0), 271.5, 1e-9);
    // A measured wear runs into the cliff: at 3 % a lap, lap 19 passes 56.04.
    StrategyTire worn = stint(T::OneStintMedium, 19);
    // After 18 laps the wear is 54 %, still under Medium's 56.04; lap 19 brings it to 57 %. That
    // last lap is charged at the cliff time of 93 s plus the penalties, 97.25 s instead of 90.
    worn.wearPerLap = 3.0;
    EXPECT_NEAR(calculateStrategyTime({worn}, pace, 25.0), 18 * 90.0 + 93.0 + 3.0 + 1.25, 1e-9);
    // A pace that is not above 0 is taken per lap as it is.
    EXPECT_NEAR(calculateStrategyTime({stint(T::Soft, 10)}, buildTirePace(T::Medium, 0.5), 0.0), -3.0, 1e-12);
}

TEST(StintPlanner, MixAndLayoutKeys) {
    const Plan plan{stint(T::Soft, 12), stint(T::Medium, 20), stint(T::Soft, 18)};
    // The mix key counts stints per compound and forgets their order and length, while the layout
    // key keeps both. That is why the first can tell whether two plans are the same mix.
    EXPECT_EQ(strategyTypeCountKey(plan), "Medium:1,Soft:2");
    EXPECT_EQ(strategyLayoutKey(plan), "Soft:12|Medium:20|Soft:18");
    EXPECT_EQ(strategyTypeCountKey({stint(T::Soft, 1), stint(T::Medium, 1)}),
              strategyTypeCountKey({stint(T::Medium, 30), stint(T::Soft, 2)}));
    // One-stint values stay apart in the key, although the compound budget and the balancing treat
    // them as their base.
    EXPECT_NE(strategyTypeCountKey({stint(T::OneStintSoft, 1)}), strategyTypeCountKey({stint(T::Soft, 1)}));
    EXPECT_EQ(strategyTypeCountKey({}), "");
}

TEST(StintPlanner, NormalizeTrimsFromTheEndOrExtendsTheLastStint) {
    const Plan plan{stint(T::Soft, 20), stint(T::Medium, 25), stint(T::Hard, 30)};
    // The plan has 75 laps. For 30 the Hard stint goes completely and Medium gives up 15 more; for
    // 45 Hard shrinks to nothing and is removed, not left at 0 laps. A target of 0 leaves the plan
    // as it was.
    const std::vector<std::pair<int, std::vector<int>>> cases{
        {50, {20, 25, 5}}, {80, {20, 25, 35}}, {30, {20, 10}},
        {45, {20, 25}},    {75, {20, 25, 30}}, {0, {20, 25, 30}},
    };
    for (const auto& [target, laps] : cases) {
        SCOPED_TRACE(target);
        Plan copy = plan;
        normalizeStrategy(copy, target);
        std::vector<int> got;
        for (const auto& s : copy) {
            got.push_back(s.laps);
        }
        EXPECT_EQ(got, laps);
    }
    // With no last stint to extend, the missing ten laps are not made up.
    Plan empty;
    normalizeStrategy(empty, 10);
    EXPECT_TRUE(empty.empty());
}

TEST(StintPlanner, BalanceEvensRunsOfOneBaseCompound) {
    struct Case {
        Plan plan;
        std::size_t start;
        std::vector<int> laps;
    };
    // A run of neighbouring stints on one base compound shares its laps evenly, with the remainder
    // going to the first ones: 41 laps over three stints give 14, 14 and 13. Another compound in
    // between ends the run. Stints before the start index keep their laps and lend none, so from
    // index 1 the laps 12 and 10 become 11 and 11 beside an untouched 20.
    const std::vector<Case> cases{
        {{stint(T::Soft, 20), stint(T::Soft, 11), stint(T::Soft, 10)}, 0, {14, 14, 13}},
        {{stint(T::Hard, 30), stint(T::OneStintHard, 1)}, 0, {16, 15}},
        {{stint(T::Soft, 20), stint(T::Medium, 11), stint(T::Soft, 10)}, 0, {20, 11, 10}},
        {{stint(T::Soft, 20), stint(T::Soft, 11), stint(T::Soft, 10)}, 1, {20, 11, 10}},
        {{stint(T::Soft, 20), stint(T::Soft, 12), stint(T::Soft, 10)}, 1, {20, 11, 11}},
        {{stint(T::Medium, 9), stint(T::Soft, 3), stint(T::Soft, 8), stint(T::Hard, 4), stint(T::Hard, 5)},
         0,
         {9, 6, 5, 5, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.plan));
        Plan copy = c.plan;
        balanceCompoundStints(copy, c.start);
        std::vector<int> got;
        for (const auto& s : copy) {
            got.push_back(s.laps);
        }
        EXPECT_EQ(got, c.laps);
    }
}

} // namespace
} // namespace halvex::strategy
