// The statistics of one track from a tiny database: race and practice-like
// sessions on Suzuka in Forza Motorsport and F1 25, laps of every kind
// (typed, clean, unknown type names, times of 0 and NaN), another owner's
// session, and the undo window's hidden records.

#include "catalog/display_helpers.h"
#include "library_test_support.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace halvex::library {
namespace {

using namespace testing;
using model::FMLap;
using model::GameId;
using F = TrackStatsFigure;

// Suzuka: Forza Motorsport's 37, F1 25's 13.
constexpr std::int64_t kForzaSuzuka = 37;
constexpr std::int64_t kF1Suzuka = 13;

// One lap in short form: {95.0, {}, 2, 5.8} is a lap of 95 seconds without a type, driven in
// position 2. The distance is the running total of the session at the end of that lap, not the
// length of the lap, so a session's distance is read from its last lap.
struct LapSpec {
    double time;
    std::optional<std::string> type{}; // the stored lap-type name
    std::int64_t position = 0;
    double distance = 0; // km
};

// A session in short form. The defaults describe a race of u1 on Suzuka in class A, so a test
// names just what differs. Designated initializers have to follow the order of these fields.
struct SessionSpec {
    std::string type = "race";
    GameId game = GameId::forzaMotorsport;
    std::int64_t track = kForzaSuzuka;
    std::string carClass = "A";
    std::int64_t start = 0;
    std::int64_t finish = 0;
    std::vector<LapSpec> laps{};
    std::string owner = "u1";
    int day = 0; // days after kDay
};

class TrackStatsTest : public ::testing::Test {
protected:
    // Signs in as u1, the default owner of a SessionSpec. Sessions of another owner are then
    // restricted.
    void SetUp() override { harness_.start(signedIn("u1")); }

    // Stores the session; its laps in the order given. Returns the session
    // and its laps as stored.
    std::pair<FMSession, std::vector<FMLap>> store(const SessionSpec& spec) {
        // Each call moves one minute further, so sessions of the same day have distinct dates in
        // the order they were stored. The third session stored by a test is dated kDay plus three
        // minutes, unless it names another day.
        const Timestamp date = kDay + std::chrono::hours(24 * spec.day) + std::chrono::minutes(++stored_);
        FMSession session(ObjectId::generate(std::chrono::system_clock::time_point(date)), spec.owner, date,
                          date, spec.type, std::string(model::enumName(spec.game)));
        session.trackOrdinal = spec.track;
        session.carOrdinal = 3;
        session.carClass = spec.carClass;
        session.startPosition = spec.start;
        session.finishedPosition = spec.finish;
        std::vector<FMLap> laps;
        for (std::size_t i = 0; i < spec.laps.size(); ++i) {
            const auto& l = spec.laps[i];
            FMLap lap(ObjectId::generate(std::chrono::system_clock::time_point(date)), spec.owner, date,
                      std::string(model::enumName(spec.game)), l.type);
            lap.lapNumber = static_cast<std::int64_t>(i + 1);
            lap.lapTime = l.time;
            lap.racePosition = l.position;
            lap.distanceTraveled = l.distance;
            // Gives the lap a packet of eight bytes, so that a test can tell a lap read without
            // its packets from one that had none.
            lap.data.append(model::Bytes(8, 1));
            laps.push_back(std::move(lap));
        }
        auto stored = storeSession(harness_.db(), std::move(session), laps);
        return {std::move(stored), std::move(laps)};
    }

    // Without a class list there is no filter by class. The default arguments ask for the track
    // and game a SessionSpec uses by default.
    TrackStats stats(GameId game = GameId::forzaMotorsport, std::int64_t track = kForzaSuzuka,
                     bool miles = false, std::optional<std::vector<std::string>> lmu = std::nullopt) {
        return harness_.services().queries().getTrackStats(track, game, lmu, miles);
    }

    static std::vector<double> times(const std::vector<FMLap>& laps) {
        std::vector<double> list;
        for (const auto& lap : laps) {
            list.push_back(lap.lapTime);
        }
        return list;
    }

    ServicesHarness harness_;
    int stored_ = 0;
};

// Two sessions with laps and one without count as starts. The practice, the other track, the other
// game and the session without a type each hold a finish in first place, so counting one of them
// by mistake would change the wins as well as the starts.
TEST_F(TrackStatsTest, ListsTheFourteenFiguresInTheirPlaces) {
    store({.start = 1,
           .finish = 1,
           .laps = {{95.0, {}, 2, 5.8}, {93.0, {}, 1, 11.6}, {94.0, "pitstop", 1, 17.4}}});
    store({.type = "sprint", .start = 4, .finish = 3, .laps = {{96.0, {}, 3, 5.8}, {97.0, {}, 3, 11.6}}});
    store({.start = 2, .finish = 6}); // no laps: a start and nothing else
    store({.type = "practice", .finish = 1, .laps = {{90.0, {}, 1, 5.8}}});
    store({.track = 21, .finish = 1, .laps = {{80.0, {}, 1, 5.9}}});                   // another track
    store({.game = GameId::forzaHorizon5, .finish = 1, .laps = {{80.0, {}, 1, 5.9}}}); // another game
    store({.type = "", .finish = 1, .laps = {{80.0, {}, 1, 5.9}}});                    // no type

    const auto s = stats();
    const double length = catalog::getTrackDistance(kForzaSuzuka, GameId::forzaMotorsport);
    // Keeps the first entry from passing as zero against zero if the catalog had no length for
    // this track.
    ASSERT_GT(length, 0);
    // The three starts finish 1, 3 and 6, which gives one win and two podiums, and one of them
    // starts from 1, a pole. Two of the five laps were driven in position 1, so 40 percent were
    // led.
    const std::array<double, kTrackStatsFigures> expected{
        length,      // track length
        17.4 + 11.6, // the last laps' distance of the race and the sprint
        5,           // laps driven: all five race and sprint laps, the pit lap too
        95 + 93 + 94 + 96 + 97.0,
        3,         // starts
        1,         // wins
        100.0 / 3, // win rate
        2,         // podiums
        200.0 / 3, // podium rate
        1,         // poles
        100.0 / 3, // pole rate
        5,         // total laps
        2,         // laps led
        40,        // laps led rate
    };
    for (std::size_t i = 0; i < kTrackStatsFigures; ++i) {
        EXPECT_DOUBLE_EQ(s.figures[i], expected[i]) << "entry " << i;
    }
    // The practice's lap is the fastest best; the race's pit lap is not clean.
    EXPECT_EQ(times(s.bestLaps), (std::vector<double>{90, 93, 96}));
    ASSERT_TRUE(s.bestLaps.front().session && s.bestLaps.front().session->session);
    EXPECT_EQ(s.bestLaps.front().session->session->sessionType(), model::SessionType::practice);
    EXPECT_TRUE(s.bestLaps.front().data.empty()) << "read without its packets";
    EXPECT_TRUE(harness_.reporter->exceptions().empty());
}

// The best times run from 100 down to 90, stored slowest first, so the 100 has to drop out and the
// rest has to be sorted. No 110 appears, because a session gives a single lap.
TEST_F(TrackStatsTest, ElevenSessionsWithBestLapsGiveTheTenFastest) {
    for (int i = 0; i < 11; ++i) {
        store({.type = i % 2 == 0 ? "race" : "timeTrial", .laps = {{100.0 - i, {}}, {110.0, {}}}});
    }
    const auto s = stats();
    EXPECT_EQ(times(s.bestLaps), (std::vector<double>{90, 91, 92, 93, 94, 95, 96, 97, 98, 99}));
}

TEST_F(TrackStatsTest, EqualTimesKeepTheOrderOfTheirSessionsDates) {
    // Stored in the opposite order of their dates, so that an order by insertion would fail.
    const auto later = store({.laps = {{90.0, {}}}, .day = 3}).first;
    const auto earlier = store({.laps = {{90.0, {}}}, .day = 1}).first;
    const auto s = stats();
    ASSERT_EQ(s.bestLaps.size(), 2U);
    EXPECT_EQ(s.bestLaps[0].session->id, earlier.id);
    EXPECT_EQ(s.bestLaps[1].session->id, later.id);
}

TEST_F(TrackStatsTest, ASessionsBestLapComesFromItsCleanLapsWithARealTime) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* label;
        std::vector<LapSpec> laps;
        // The best time is chosen among clean laps whose time is finite and above zero. A session
        // without such a lap gives no entry, neither in the list nor for its class.
        std::optional<double> best; // none: the session gives no best lap
        // Not necessarily the lap that set the time. In the row with 92, 93 and 92 the clean lap
        // at index 2 sets the best time, but the first lap with that time is shown, the outlap at
        // index 0.
        std::size_t lapIndex = 0;   // the lap shown
    } cases[] = {
        {"a clean lap at 0 beside real times", {{0.0, {}}, {95.0, {}}, {94.0, "green"}}, 94.0, 2},
        {"a negative, a NaN and an infinite time", {{-3.0, {}}, {nan, {}}, {inf, {}}, {97.0, {}}}, 97.0, 3},
        {"every lap typed",
         {{80.0, "pace"},
          {81.0, "caution"},
          {82.0, "red"},
          {83.0, "wreck"},
          {84.0, "dirty"},
          {85.0, "pitstop"},
          {86.0, "outlap"}},
         std::nullopt},
        {"an unknown lap-type name counts as clean", {{88.0, "mystery"}, {90.0, {}}}, 88.0, 0},
        {"an empty lap-type name counts as clean", {{89.0, ""}, {90.0, "outlap"}}, 89.0, 0},
        {"the first lap of that time, of any type", {{92.0, "outlap"}, {93.0, {}}, {92.0, {}}}, 92.0, 0},
        {"no laps", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto stored = store({.laps = c.laps});
        const FMSession& session = stored.first;
        const std::vector<FMLap>& laps = stored.second;
        const auto s = stats();
        if (!c.best) {
            EXPECT_TRUE(s.bestLaps.empty());
            // Index 4 is class A, the default of a SessionSpec.
            EXPECT_FALSE(s.classBestLaps[4].has_value());
        } else {
            ASSERT_EQ(s.bestLaps.size(), 1U);
            EXPECT_EQ(s.bestLaps[0].lapTime, *c.best);
            EXPECT_EQ(s.bestLaps[0].id, laps[c.lapIndex].id);
            ASSERT_TRUE(s.classBestLaps[4].has_value()); // class "A"
            EXPECT_EQ(s.classBestLaps[4]->id, laps[c.lapIndex].id);
        }
        // Remove this case's session, so the next one starts empty.
        harness_.db().write([&](store::Writer& w) {
            // Every lap is a record of its own and is removed by its id, next to the session's.
            for (const auto& lap : laps) {
                w.remove(store::RecordType::lap, lap.id);
            }
            w.remove(store::RecordType::session, session.id);
        });
    }
}

TEST_F(TrackStatsTest, ForzaClassesGiveEntriesOfTheirOwnAndOtherGamesNone) {
    // The faster lap of class S is stored second, so the entry has to be replaced. The equal laps
    // of class R below show the reverse, where the earlier session keeps its place.
    store({.carClass = "S", .laps = {{92.0, {}}}});
    store({.carClass = "S", .laps = {{91.0, {}}}});
    store({.carClass = "R", .laps = {{89.0, {}}}});
    store({.carClass = "R", .laps = {{89.0, {}}}, .day = 2}); // equal and later: the first stays
    store({.carClass = "GT3", .laps = {{85.0, {}}}});         // no Forza class
    store({.carClass = "", .laps = {{86.0, {}}}});
    const auto s = stats();
    std::vector<std::string> classes;
    // The names are collected in the order of kTrackStatsClasses, so S comes before R although R
    // has the faster lap.
    for (std::size_t i = 0; i < kTrackStatsClasses.size(); ++i) {
        if (s.classBestLaps[i]) {
            classes.emplace_back(kTrackStatsClasses[i]);
        }
    }
    EXPECT_EQ(classes, (std::vector<std::string>{"S", "R"}));
    EXPECT_EQ(s.classBestLaps[5]->lapTime, 91.0);
    EXPECT_EQ(s.classBestLaps[6]->lapTime, 89.0);
    // The third session stored in this test, hence three minutes. The equal lap of day 2 would
    // carry a later date.
    EXPECT_EQ(s.classBestLaps[6]->session->session->date, kDay + std::chrono::minutes(3));

    // Forza Horizon 5 has class entries too; the other games none, whatever the class.
    for (const GameId game : {GameId::forzaHorizon5, GameId::f125, GameId::projectMotorRacing, GameId::lmu}) {
        // The class is S for all four games, so the game alone decides whether there is an entry.
        store({.game = game, .track = 5, .carClass = "S", .laps = {{90.0, {}}}});
        const auto other = stats(game, 5);
        ASSERT_EQ(other.bestLaps.size(), 1U) << model::enumName(game);
        const bool forza = game == GameId::forzaHorizon5;
        EXPECT_EQ(other.classBestLaps[5].has_value(), forza) << model::enumName(game);
    }
}

TEST_F(TrackStatsTest, TrackLengthAndMiles) {
    store({.finish = 1, .laps = {{90.0, {}, 1, 5.0}, {91.0, {}, 1, 10.0}}});
    const auto km = stats();
    const auto mi = stats(GameId::forzaMotorsport, kForzaSuzuka, true);
    EXPECT_DOUBLE_EQ(mi.figure(F::trackLength), km.figure(F::trackLength) * 0.621371);
    // The laps end at 5 and 10 km. The distance is the last of them, not their sum of 15.
    EXPECT_DOUBLE_EQ(mi.figure(F::totalDistance), 10.0 * 0.621371);
    // The first two entries are lengths and are converted. Times, counts and rates have to be the
    // same in both units.
    for (std::size_t i = 2; i < kTrackStatsFigures; ++i) {
        EXPECT_EQ(mi.figures[i], km.figures[i]) << "entry " << i;
    }
    EXPECT_GT(stats(GameId::f125, kF1Suzuka).figure(F::trackLength), 0);
    // No length table for Project Motor Racing and Le Mans Ultimate, and none for an unknown ordinal.
    EXPECT_EQ(stats(GameId::projectMotorRacing, 11).figure(F::trackLength), 0);
    EXPECT_EQ(stats(GameId::lmu, 3).figure(F::trackLength), 0);
    EXPECT_EQ(stats(GameId::forzaMotorsport, 999999).figure(F::trackLength), 0);
}

TEST_F(TrackStatsTest, PracticeLikeSessionsGiveNoStartsButTheirBestLaps) {
    for (const char* type : {"practice", "qualy", "timeTrial", "aiRace"}) {
        // Started and finished in first place, which in a race would count as a pole and a win.
        store({.type = type, .start = 1, .finish = 1, .laps = {{90.0, {}, 1, 5.0}}});
    }
    const auto s = stats();
    for (const auto figure :
         {F::raceStarts, F::wins, F::winRate, F::podiums, F::podiumRate, F::poles, F::poleRate, F::lapsDriven,
          F::timeOnTrack, F::totalDistance, F::lapsLed, F::lapsLedRate}) {
        EXPECT_EQ(s.figure(figure), 0) << static_cast<int>(figure);
    }
    EXPECT_EQ(s.bestLaps.size(), 4U);
}

TEST_F(TrackStatsTest, ARestrictedSessionChangesNothing) {
    store({.start = 1, .finish = 2, .laps = {{95.0, {}, 1, 5.0}}});
    const auto before = stats();
    // Would add a start, a win and a faster best lap if it were counted. Comparing the whole
    // result also covers the figures not named here.
    store({.start = 1, .finish = 1, .laps = {{80.0, {}, 1, 5.0}}, .owner = "u2"});
    EXPECT_EQ(stats(), before);
    EXPECT_EQ(before.figure(F::raceStarts), 1);
}

TEST_F(TrackStatsTest, LeMansUltimateCountsOnlyTheGivenClasses) {
    store({.game = GameId::lmu, .track = 3, .carClass = "LMDh", .laps = {{200.0, {}}}});
    store({.game = GameId::lmu, .track = 3, .carClass = "GT3", .laps = {{210.0, {}}}});
    EXPECT_EQ(stats(GameId::lmu, 3).bestLaps.size(), 2U);
    EXPECT_EQ(times(stats(GameId::lmu, 3, false, std::vector<std::string>{"GT3"}).bestLaps),
              std::vector<double>{210.0});
    // An empty list means no filter, the same as no list at all, and not that every class is left
    // out.
    EXPECT_EQ(stats(GameId::lmu, 3, false, std::vector<std::string>{}).bestLaps.size(), 2U);
}

TEST_F(TrackStatsTest, RecordsInTheirUndoWindowCountNowhere) {
    const FMSession gone = store({.finish = 1, .laps = {{80.0, {}, 1, 5.0}}}).first;
    // Hiding the second lap moves the session's last lap back to the first one. The distance is
    // then 5 and not 10, and the best time 90 and not 85.
    const std::vector<FMLap> keptLaps =
        store({.finish = 2, .laps = {{90.0, {}, 1, 5.0}, {85.0, {}, 2, 10.0}}}).second;
    const auto s = harness_.services().queries().getTrackStats(kForzaSuzuka, GameId::forzaMotorsport, {},
                                                               false, {gone.id}, {keptLaps[1].id});
    EXPECT_EQ(s.figure(F::raceStarts), 1);
    // The win belonged to the hidden session; the one that is left finished second.
    EXPECT_EQ(s.figure(F::wins), 0);
    EXPECT_EQ(s.figure(F::lapsDriven), 1);
    EXPECT_EQ(s.figure(F::totalDistance), 5.0); // the last lap left
    EXPECT_EQ(times(s.bestLaps), std::vector<double>{90.0});
}

TEST(TrackStatsBeforeOpenTest, TheEmptyResultBeforeTheDatabaseOpens) {
    // Not started, so the query meets a database that has not been opened yet. It has to answer
    // with a default result and report nothing.
    ServicesHarness harness;
    EXPECT_EQ(harness.services().queries().getTrackStats(kForzaSuzuka, GameId::forzaMotorsport),
              TrackStats{});
    EXPECT_TRUE(harness.reporter->exceptions().empty());
}

TEST_F(TrackStatsTest, TheEmptyResultWhileRestoringOrClosing) {
    store({.finish = 1, .laps = {{90.0, {}, 1, 5.0}}});
    harness_.services().handle().setRestoring(true);
    EXPECT_EQ(stats(), TrackStats{});
    harness_.services().handle().setRestoring(false);
    // The figures come back with the flag cleared, which shows that the empty result came from the
    // flag and not from lost records.
    EXPECT_EQ(stats().figure(F::wins), 1);
    harness_.services().close();
    EXPECT_EQ(stats(), TrackStats{});
}

} // namespace
} // namespace halvex::library
