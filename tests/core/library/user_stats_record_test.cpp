// The user's racing record over two periods, from a tiny database: a clock
// on a Wednesday at 15:00 in a fixed time zone, sessions on and around the
// edges of both periods, of the user and of another owner.

#include "library_test_support.h"

#include <cstdlib>
#include <set>

#include <gtest/gtest.h>

namespace halvex::library {
namespace {

using namespace testing;
using model::FMLap;
using model::GameId;
using F = UserStatsFigure;

// Central European time, with its summer time, whatever the machine's zone.
class FixedTimeZone {
public:
    // Changes the environment of the whole process, so local times are computed in this zone for
    // as long as the object lives. The tzset call makes the C library take up the new value.
    FixedTimeZone() {
        if (const char* tz = std::getenv("TZ")) {
            // Copied into a string because the pointer from getenv may no longer be valid once
            // setenv has replaced the variable.
            saved_ = tz;
        }
        ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        ::tzset();
    }
    // Tells a variable that was unset from one that was set, and removes it in the first case, so
    // later tests in the process see the environment they would have had.
    ~FixedTimeZone() {
        if (saved_) {
            ::setenv("TZ", saved_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    // Empty when the variable wasn't set at all.
    std::optional<std::string> saved_;
};

// Rounds down to the millisecond of a stored Timestamp. The stored dates and the bounds of the
// brute-force count both go through it, so they are compared at the same precision.
Timestamp at(std::chrono::system_clock::time_point t) {
    return std::chrono::floor<std::chrono::milliseconds>(t);
}

// The distance is the running total since the session's start, not the length of the lap: 5, 10
// and 15.25 mean 15.25 km driven. A position of 1 counts as a lap led.
struct LapSpec {
    double time;
    std::int64_t position;
    double distance; // km
};

// The defaults describe a race of the signed-in user that counts, so a test names just what
// differs. A start or finish of 0 means the position was never set. The tests use designated
// initializers, which must follow the order of declaration, so moving a member breaks them.
struct SessionSpec {
    const char* label;
    std::chrono::system_clock::time_point date;
    std::int64_t start = 0;
    std::int64_t finish = 0;
    std::vector<LapSpec> laps{};
    std::string owner = "u1";
    std::string type = "race";
    GameId game = GameId::f125;
    std::string carClass = "F1 Modern";
    std::int64_t car = 3;
    std::int64_t track = 11;
};

class UserStatsRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        now_ = localTime(2024, 6, 19, 15, 0, 0); // a Wednesday
        // The manual clock moves by amounts, so it is advanced by the gap between its own time and
        // the chosen one. This comes before the start, so the services begin at the test's now.
        harness_.clock.advance(
            std::chrono::duration_cast<std::chrono::milliseconds>(now_ - harness_.clock.now()));
        harness_.start(signedIn("u1"));
    }

    // Writes the session and its laps to the database and keeps the spec, from which the
    // brute-force test counts again.
    void store(const SessionSpec& spec) {
        const Timestamp date = at(spec.date);
        // The id is generated from the session's own date, so its time agrees with that of the
        // record.
        FMSession session(ObjectId::generate(std::chrono::system_clock::time_point(date)), spec.owner, date,
                          date, spec.type, std::string(model::enumName(spec.game)));
        session.trackOrdinal = spec.track;
        session.carOrdinal = spec.car;
        session.startPosition = spec.start;
        session.finishedPosition = spec.finish;
        session.carClass = spec.carClass;
        std::vector<FMLap> laps;
        for (std::size_t i = 0; i < spec.laps.size(); ++i) {
            // Laps are numbered from 1 and carry the session's date; the time, position and
            // distance set below replace what the helper filled in.
            auto lap = makeLap(spec.owner, static_cast<std::int64_t>(i + 1), at(spec.date), 0);
            lap.lapTime = spec.laps[i].time;
            lap.racePosition = spec.laps[i].position;
            lap.distanceTraveled = spec.laps[i].distance;
            laps.push_back(std::move(lap));
        }
        storeSession(harness_.db(), std::move(session), laps);
        stored_.push_back(spec);
    }

    UserStatsList stats(int days, std::vector<GameId> games = {GameId::f125}, UserStatsCars cars = {},
                        bool miles = false) {
        return harness_.services().queries().getUserStats(days, games, cars, miles);
    }

    // Declared first, so it is destroyed last: the machine's zone comes back only after the
    // harness is gone.
    FixedTimeZone zone_;
    std::chrono::system_clock::time_point now_;
    ServicesHarness harness_;
    std::vector<SessionSpec> stored_;
};

// The Wednesday example: the previous Wednesday and the one before it, both at midnight.
TEST_F(UserStatsRecordTest, PeriodsOfAWeekStartAtMidnightAndMeetWithoutOverlap) {
    // Seven days back from Wednesday 15:00 is cut to midnight, so the current period spans 7 days
    // and 15 hours while the previous one is exactly 7 days.
    const auto periods = userStatsPeriods(now_, 7);
    EXPECT_EQ(periods.currentFrom, localTime(2024, 6, 12, 0, 0, 0));
    EXPECT_EQ(periods.previousFrom, localTime(2024, 6, 5, 0, 0, 0));
    EXPECT_EQ(periods.now, now_);
    // Across the autumn clock change the previous period still starts at midnight.
    const auto autumn = userStatsPeriods(localTime(2024, 11, 6, 15, 0, 0), 7);
    EXPECT_EQ(autumn.currentFrom, localTime(2024, 10, 30, 0, 0, 0));
    // Summer time ended on 27 October, between the two starts. Taking 7 times 24 hours off 30
    // October 00:00 would give 01:00 on the 23rd, so the step has to count calendar days.
    EXPECT_EQ(autumn.previousFrom, localTime(2024, 10, 23, 0, 0, 0));
}

// Four sessions count, two in each period; the other five must not change a figure. The expected
// list holds pairs, the current period first. Positions gained, for example: 3 to 1 gains 2 and 1
// to 2 loses 1, so the average is 1 / 2 = 0.5.
TEST_F(UserStatsRecordTest, ListsTheEighteenFiguresOfBothPeriodsInTheirPlaces) {
    const auto start = localTime(2024, 6, 12, 0, 0, 0);
    store({.label = "the previous Wednesday at 10:00",
           .date = localTime(2024, 6, 12, 10, 0, 0),
           .start = 3,
           .finish = 1,
           .laps = {{90.0, 2, 5.0}, {91.0, 1, 10.0}, {92.5, 1, 15.25}},
           .track = 11});
    // A period includes its start, so this race belongs to the current one. Without laps it still
    // adds to starts, cars, tracks and podiums, but nothing to time or distance.
    store({.label = "exactly at the shared start, no laps",
           .date = start,
           .start = 1,
           .finish = 2,
           .car = 4,
           .track = 12});
    // Falls in the previous period. Its start of 0 is left out of the average, which is then 2
    // from the other race alone and not 1.
    store({.label = "a millisecond before the shared start, start never set",
           .date = start - std::chrono::milliseconds(1),
           .finish = 4,
           .laps = {{100.0, 4, 6.0}, {101.0, 4, 12.0}}});
    store({.label = "at the previous period's start",
           .date = localTime(2024, 6, 5, 0, 0, 0),
           .start = 2,
           .finish = 2,
           .laps = {{95.0, 1, 4.0}},
           .car = 5});
    store({.label = "before both", .date = localTime(2024, 6, 4, 23, 59, 0), .start = 1, .finish = 1});
    store({.label = "another owner's",
           .date = localTime(2024, 6, 13, 12, 0, 0),
           .start = 1,
           .finish = 1,
           .laps = {{80.0, 1, 5.0}},
           .owner = "u2"});
    store({.label = "practice", .date = localTime(2024, 6, 13, 12, 0, 0), .finish = 1, .type = "practice"});
    store({.label = "another game",
           .date = localTime(2024, 6, 13, 12, 0, 0),
           .finish = 1,
           .game = GameId::projectMotorRacing});
    // The end of a period is excluded, so a race dated exactly now isn't counted yet; if it were,
    // there would be two wins.
    store({.label = "now itself", .date = now_, .finish = 1});

    const auto list = stats(7);
    // clang-format off
    const UserStatsList expected{
        2, 2,                     // cars driven
        2, 1,                     // tracks driven
        3, 3,                     // laps driven
        273.5, 296,               // time on track
        2, 2,                     // race starts
        1, 0,                     // wins
        2, 1,                     // podiums
        1, 0,                     // poles
        2, 2,                     // average start (0 left out)
        1.5, 3,                   // average finish
        3, 3,                     // total laps
        2, 1,                     // laps led
        50, 0,                    // win rate
        100, 50,                  // podium rate
        50, 0,                    // pole rate
        2.0 / 3 * 100, 1.0 / 3 * 100, // laps led rate
        15.25, 16,                // distance, the last laps'
        0.5, 0,                   // positions gained (both set only)
    };
    // clang-format on
    for (std::size_t i = 0; i < kUserStatsEntries; ++i) {
        // The rates are fractions such as 2.0 / 3 * 100, so the comparison allows the last few
        // bits to differ.
        EXPECT_DOUBLE_EQ(list[i], expected[i]) << "entry " << i;
    }

    // Miles: the kilometre sum times 0.621371, and only the distance changes.
    const auto inMiles = stats(7, {GameId::f125}, {}, true);
    EXPECT_DOUBLE_EQ(inMiles[currentEntry(F::distance)], 15.25 * 0.621371);
    EXPECT_DOUBLE_EQ(inMiles[previousEntry(F::distance)], 16 * 0.621371);
    EXPECT_EQ(inMiles[currentEntry(F::wins)], list[currentEntry(F::wins)]);
    EXPECT_TRUE(harness_.reporter->exceptions().empty());
}

// The race counts as a start although nothing can be averaged. With no set position the divisor is
// 0, and the answer has to be 0 rather than a NaN.
TEST_F(UserStatsRecordTest, APeriodWithoutSetPositionsAveragesNothing) {
    store(
        {.label = "positions never set", .date = localTime(2024, 6, 18, 20, 0, 0), .laps = {{90.0, 0, 5.0}}});
    const auto list = stats(7);
    EXPECT_EQ(list[currentEntry(F::raceStarts)], 1);
    for (const auto figure : {F::avgStart, F::avgFinish, F::positionsGained, F::wins, F::podiums, F::poles}) {
        EXPECT_EQ(list[currentEntry(figure)], 0) << static_cast<int>(figure);
    }
    EXPECT_EQ(list[currentEntry(F::lapsDriven)], 1);
}

// The other owner's race would change nearly every figure if it leaked in, so the two whole lists
// are compared.
TEST_F(UserStatsRecordTest, ARestrictedSessionChangesNothing) {
    const auto empty = stats(7);
    store({.label = "another owner's win",
           .date = localTime(2024, 6, 18, 20, 0, 0),
           .start = 1,
           .finish = 1,
           .laps = {{90.0, 1, 5.0}},
           .owner = "u2"});
    EXPECT_EQ(stats(7), empty);
    EXPECT_EQ(empty, UserStatsList{});
}

TEST_F(UserStatsRecordTest, CarConditionsFollowTheGamesAndTheChoices) {
    const auto& cars = catalog::forzaMotorsportCars().table();
    ASSERT_FALSE(cars->ordinals().empty());
    // Taken from the catalogue, so the car is one the library knows whatever the table holds.
    const std::int64_t forzaCar = cars->ordinals().front();
    const auto day = localTime(2024, 6, 18, 20, 0, 0);
    store({.label = "Forza A",
           .date = day,
           .finish = 1,
           .game = GameId::forzaMotorsport,
           .carClass = "A",
           .car = forzaCar});
    // Same car as the session before in another class, so only a class condition can tell the two
    // apart.
    store({.label = "Forza S",
           .date = day,
           .finish = 2,
           .game = GameId::forzaMotorsport,
           .carClass = "S",
           .car = forzaCar});
    store({.label = "F1 Modern", .date = day, .finish = 1, .carClass = "F1 Modern"});
    store({.label = "F2", .date = day, .finish = 5, .carClass = "F2"});

    // The last member is the number of race starts expected in the current period, out of two
    // Forza and two F1 25 sessions. Empty lists don't all mean the same: an empty class or formula
    // list sets no restriction and gives 2, while an empty division list matches no car and gives
    // 0.
    const struct {
        const char* label;
        std::vector<GameId> games;
        UserStatsCars cars;
        double starts;
    } cases[] = {
        {"no games: Forza Motorsport, the library's classes and cars", {}, {}, 2},
        {"a Forza class",
         {GameId::forzaMotorsport},
         {.selectedCarClasses = std::vector<std::string>{"S"}},
         1},
        {"an empty class list: the library's",
         {GameId::forzaMotorsport},
         {.selectedCarClasses = std::vector<std::string>{}},
         2},
        {"a division's cars",
         {GameId::forzaMotorsport},
         {.carDivision = std::vector<std::int64_t>{forzaCar}},
         2},
        {"an empty division list",
         {GameId::forzaMotorsport},
         {.carDivision = std::vector<std::int64_t>{}},
         0},
        {"a formula", {GameId::f125}, {.f1Formulas = std::vector<std::string>{"F2"}}, 1},
        {"no formula given", {GameId::f125}, {.f1Formulas = std::vector<std::string>{}}, 2},
        {"F1 25 with another game: no formula condition",
         {GameId::f125, GameId::projectMotorRacing},
         {.f1Formulas = std::vector<std::string>{"F2"}},
         2},
        {"a PMR class for F1 25: not applied",
         {GameId::f125},
         {.pmrCarClasses = std::vector<std::string>{"GT3"}},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(stats(7, c.games, c.cars)[currentEntry(F::raceStarts)], c.starts);
    }
    // A present but empty division list: every entry 0.
    EXPECT_EQ(stats(7, {GameId::forzaMotorsport}, {.carDivision = std::vector<std::int64_t>{}}),
              UserStatsList{});
}

// Counts the figures again with plain loops over the specs and compares them with the query's. The
// period bounds come from the function that the first test checks by itself.
TEST_F(UserStatsRecordTest, FiguresEqualABruteForceCountOverTheFixture) {
    // Sessions every 17 hours over five weeks, with varied positions, owners, types and laps.
    for (int i = 0; i < 50; ++i) {
        // The remainders run at different lengths so that owners, types and positions mix, with 0
        // among the positions. The seven minutes put the sessions at 53 minutes past an hour, away
        // from the midnight bounds; the exact edges are tested above. The oldest lies 49 * 17 =
        // 833 hours back, which reaches into the previous period of the 30-day run.
        SessionSpec spec{.label = "generated",
                         .date = now_ - std::chrono::hours(17 * i) - std::chrono::minutes(7),
                         .start = i % 6,
                         .finish = (i * 7) % 5,
                         .owner = i % 9 == 4 ? "u2" : "u1",
                         .type = i % 7 == 3 ? "qualy" : (i % 4 == 1 ? "sprint" : "race"),
                         .car = i % 5,
                         .track = i % 3};
        // Gives 0 to 3 laps, so sessions without laps are covered too, with the distance growing
        // as a running total.
        for (int l = 0; l < i % 4; ++l) {
            spec.laps.push_back({80.0 + i + l, (i + l) % 3, 4.5 * (l + 1)});
        }
        store(spec);
    }
    for (const int days : {7, 30}) {
        SCOPED_TRACE(days);
        const auto periods = userStatsPeriods(now_, days);
        UserStatsList expected{};
        for (const int period : {0, 1}) {
            const auto from = period == 0 ? periods.currentFrom : periods.previousFrom;
            // The previous period ends where the current one starts. With the start included and
            // the end excluded below, a session falls into one period at most.
            const auto until = period == 0 ? periods.now : periods.currentFrom;
            double starts = 0, wins = 0, podiums = 0, poles = 0, laps = 0, time = 0, led = 0, distance = 0;
            double startSum = 0, startCount = 0, finishSum = 0, finishCount = 0, gainedSum = 0,
                   gainedCount = 0;
            std::set<std::int64_t> cars, tracks;
            for (const auto& s : stored_) {
                const auto date = at(s.date);
                // A sprint counts as a race here; qualifying and the other owner's sessions don't.
                if (s.owner != "u1" || (s.type != "race" && s.type != "sprint") || date < at(from) ||
                    date >= at(until)) {
                    continue;
                }
                ++starts;
                wins += s.finish == 1;
                // The lower bound matters: a finish of 0 is not set, and would otherwise pass as a
                // podium.
                podiums += s.finish >= 1 && s.finish <= 3;
                poles += s.start == 1;
                if (s.start > 0) {
                    startSum += s.start, ++startCount;
                }
                if (s.finish > 0) {
                    finishSum += s.finish, ++finishCount;
                }
                // A gain needs both positions and has its own count, which can be smaller than
                // those of the start and finish averages.
                if (s.start > 0 && s.finish > 0) {
                    gainedSum += s.start - s.finish, ++gainedCount;
                }
                cars.insert(s.car);
                tracks.insert(s.track);
                for (const auto& lap : s.laps) {
                    ++laps;
                    time += lap.time;
                    led += lap.position == 1;
                }
                if (!s.laps.empty()) {
                    // Takes the last lap because distances are running totals. Session 7 has laps
                    // at 4.5, 9 and 13.5 km and adds 13.5; summing them would give 27.
                    distance += s.laps.back().distance;
                }
            }
            // The two periods of a figure are neighbours in the list, so period 1 goes one entry
            // after the current one.
            const auto put = [&](F figure, double value) {
                expected[currentEntry(figure) + static_cast<std::size_t>(period)] = value;
            };
            put(F::carsDriven, static_cast<double>(cars.size()));
            put(F::tracksDriven, static_cast<double>(tracks.size()));
            put(F::lapsDriven, laps);
            put(F::timeOnTrack, time);
            put(F::raceStarts, starts);
            put(F::wins, wins);
            put(F::podiums, podiums);
            put(F::poles, poles);
            put(F::avgStart, startCount > 0 ? startSum / startCount : 0);
            put(F::avgFinish, finishCount > 0 ? finishSum / finishCount : 0);
            // The same number as the laps driven, expected under both figures.
            put(F::totalLaps, laps);
            put(F::lapsLed, led);
            put(F::winRate, starts > 0 ? wins / starts * 100 : 0);
            put(F::podiumRate, starts > 0 ? podiums / starts * 100 : 0);
            put(F::poleRate, starts > 0 ? poles / starts * 100 : 0);
            put(F::lapsLedRate, laps > 0 ? led / laps * 100 : 0);
            put(F::distance, distance);
            put(F::positionsGained, gainedCount > 0 ? gainedSum / gainedCount : 0);
        }
        const auto list = stats(days);
        // Guards the comparison itself: if no race fell into one of the periods, zeros would be
        // compared with zeros and prove little.
        ASSERT_GT(list[currentEntry(F::raceStarts)], 0);
        ASSERT_GT(list[previousEntry(F::raceStarts)], 0);
        for (std::size_t i = 0; i < kUserStatsEntries; ++i) {
            // The query may add the numbers in another order than these loops, so tiny rounding
            // differences are allowed.
            EXPECT_NEAR(list[i], expected[i], 1e-9) << "entry " << i;
        }
    }
}

// Uses a harness that was never started and not the fixture, whose SetUp opens the database. The
// 36 entries are 18 figures for two periods, and asking this early must not report an exception.
TEST(UserStatsBeforeOpenTest, AnswersThirtySixZerosBeforeTheDatabaseOpens) {
    ServicesHarness harness;
    EXPECT_EQ(harness.services().queries().getUserStats(7, {GameId::f125}), UserStatsList{});
    EXPECT_TRUE(harness.reporter->exceptions().empty());
}

TEST_F(UserStatsRecordTest, AnswersZerosWhileRestoring) {
    store({.label = "a win", .date = localTime(2024, 6, 18, 20, 0, 0), .finish = 1});
    harness_.services().handle().setRestoring(true);
    EXPECT_EQ(stats(7), UserStatsList{});
    harness_.services().handle().setRestoring(false);
    // The win is back once the restore flag is cleared, so the zeros were an answer for that
    // moment and neither kept nor caused by lost data.
    EXPECT_EQ(stats(7)[currentEntry(F::wins)], 1);
}

} // namespace
} // namespace halvex::library
