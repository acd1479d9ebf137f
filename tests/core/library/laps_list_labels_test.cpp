// The laps list's pit and out laps: the one pit test shared with the home
// page, the skip-lap exception, merged sessions, and the batch label write.

#include "library/lap_preparation.h"
#include "library/laps_list_labels.h"
#include "library_test_support.h"
#include "live/forza_skip_lap.h"
#include "shell/desktop_home_rules.h"
#include "support/forza_datagram.h"

#include <gtest/gtest.h>

namespace halvex::library {
namespace {

using namespace testing;
using model::GameId;
using model::LapType;

// The defaults give no sign of a pit stop: equal wear and equal fuel from lap to lap. A test
// therefore states only the values that should matter, and a single changed field is the evidence
// under test.
struct LapSpec {
    double wear = 0.5;
    std::optional<LapType> type{};
    float fuel = 5.0f;
    bool skip = false; // a packet behind the line
};

// Laps numbered 1.. with the given wear and type, each with two Forza
// Motorsport datagrams (the fuel in both), times 90 + number.
std::vector<model::FMLap> lapsOf(const std::vector<LapSpec>& specs) {
    std::vector<model::FMLap> laps;
    std::int64_t number = 1;
    for (const auto& spec : specs) {
        auto lap = makeLap("u1", number, kDay + std::chrono::minutes(number), 0);
        // Lap 1 takes 91 s, lap 2 takes 92 s and so on, so a time in an expected list names its
        // lap, and the earliest lap that may count is also the fastest.
        lap.lapTime = 90.0 + static_cast<double>(number);
        lap.tireWearFrontLeft = spec.wear;
        lap.setLapType(spec.type);
        halvex::testing::ForzaDatagram first;
        first.fuel = spec.fuel;
        halvex::testing::ForzaDatagram second;
        second.fuel = spec.fuel;
        // A negative distance puts the second packet behind the line, which is what the skip-lap
        // check looks for. The first packet keeps the default distance.
        second.distanceTraveled = spec.skip ? -50.0f : 500.0f;
        lap.data.append(halvex::testing::forzaMotorsportDatagram(first));
        lap.data.append(halvex::testing::forzaMotorsportDatagram(second));
        laps.push_back(std::move(lap));
        ++number;
    }
    return laps;
}

// Compares the first packet of one lap with the first of the next, so fuel added at any point
// between the two starts shows up as a rise. The fixed race type keeps qualifying from ruling out
// a refuel.
const model::RefuelTest kFuel = [](const model::FMLap& lap, const model::FMLap& next) {
    return isPitStopFuel(lap.data.front(), next.data.front(), "forzaMotorsport", std::string("race"));
};

// Passes in both outside tests, refuelling and lap skip, so the figures are computed with the real
// rules and not with stubs.
LapsListFigures figuresOf(const std::vector<model::FMLap>& laps, GameId game = GameId::forzaMotorsport,
                          bool merged = false) {
    return lapsListFigures(laps, game, merged, kFuel, live::isLikelyForzaSkipLapTransition);
}

// Turns lap ids back into lap numbers, which start at 1, and keeps the order of figures.labels.
// The expected lists can then name laps directly, although the ids differ from run to run.
std::vector<std::int64_t> labelled(const LapsListFigures& figures, const std::vector<model::FMLap>& laps,
                                   LapType type) {
    std::vector<std::int64_t> numbers;
    for (const auto& label : figures.labels) {
        if (label.type != type) {
            continue;
        }
        for (const auto& lap : laps) {
            if (lap.id == label.lapId) {
                numbers.push_back(lap.lapNumber);
            }
        }
    }
    return numbers;
}

// Both wears must be above 0.1 and the second must be lower. 0.35 to 0.12 passes; 0.35 to 0.08 is
// a fall but ends below the limit; equal or rising wear is no stop. The shared
// model::frontLeftWearFell must agree with the labels in each case.
TEST(LapsListLabels, TheWearTestNeedsBothLapsAboveATenthAndAFall) {
    const struct {
        double before, after;
        bool pit;
    } cases[] = {{0.35, 0.12, true}, {0.35, 0.08, false}, {0.2, 0.2, false}, {0.12, 0.35, false}};
    for (const auto& c : cases) {
        // Five laps so that lap 2 is inner; the rest keep their wear.
        const auto laps = lapsOf({{0.5}, {c.before}, {c.after}, {c.after}, {c.after}});
        const auto figures = figuresOf(laps);
        EXPECT_EQ(labelled(figures, laps, LapType::pitstop) == std::vector<std::int64_t>{2}, c.pit)
            << c.before << " -> " << c.after;
        EXPECT_TRUE(model::frontLeftWearFell(laps[1], laps[2]) == c.pit);
    }
}

// Lap 2 is a pit lap because the wear falls from 0.5 to 0.2 after it. Lap 3 follows it but gets no
// label in a list this short, so its 93 s stay out of the pit and out times, and the best is the
// smaller of 91 and 93.
TEST(LapsListLabels, ThreeLapsHaveOnlyAMiddlePitLapAndNoOutLap) {
    const auto laps = lapsOf({{0.5}, {0.5}, {0.2}});
    const auto figures = figuresOf(laps);
    EXPECT_EQ(labelled(figures, laps, LapType::pitstop), (std::vector<std::int64_t>{2}));
    EXPECT_TRUE(labelled(figures, laps, LapType::outlap).empty());
    EXPECT_EQ(figures.pitAndOutLapTimes, (std::vector<double>{92.0}));
    EXPECT_EQ(figures.bestUnlabelledLapTime, 91.0);
}

// A lap that follows a pit lap becomes its out lap even when it would pass the pit test itself.
// Without that order lap 6 would be a second pit lap and lap 7 its out lap.
TEST(LapsListLabels, UntypedPitLikeLapsAreLabelledOnlyAtFiveAndSix) {
    auto laps = lapsOf({{0.5}, {0.5}, {0.5}, {0.5}, {0.5}, {0.3}, {0.2}, {0.2}});
    // Lap 5 -> 6: 0.5 -> 0.3 (pit); lap 6 -> 7: 0.3 -> 0.2 (pit-like, but the out lap).
    const auto figures = figuresOf(laps);
    EXPECT_EQ(labelled(figures, laps, LapType::pitstop), (std::vector<std::int64_t>{5}));
    EXPECT_EQ(labelled(figures, laps, LapType::outlap), (std::vector<std::int64_t>{6}));
    EXPECT_EQ(figures.pitAndOutLapTimes, (std::vector<double>{95.0, 96.0}));
    EXPECT_EQ(figures.bestUnlabelledLapTime, 91.0);

    // Labels are matched to laps by id; numbers 5 and 6 sit at indexes 4 and 5.
    applyLabels(laps, figures.labels);
    EXPECT_EQ(laps[4].lapType(), LapType::pitstop);
    EXPECT_EQ(laps[5].lapType(), LapType::outlap);
}

// Lap 1 has both kinds of evidence, wear from 0.6 to 0.3 and fuel from 1 to 9, and is still passed
// over, so lap 2 is no out lap either. Lap 4 has the same evidence towards lap 5 and is an inner
// lap, so it counts.
TEST(LapsListLabels, TheFirstAndTheLastLapAreNeverPitLaps) {
    // Fuel rises into lap 2 and into the last lap; the wear falls at both
    // ends. The last lap may still be the out lap of the lap before it.
    const auto laps =
        lapsOf({{0.6, {}, 1.0f}, {0.3, {}, 9.0f}, {0.3, {}, 9.0f}, {0.3, {}, 1.0f}, {0.2, {}, 9.0f}});
    const auto figures = figuresOf(laps);
    EXPECT_EQ(labelled(figures, laps, LapType::pitstop), (std::vector<std::int64_t>{4}));
    EXPECT_EQ(labelled(figures, laps, LapType::outlap), (std::vector<std::int64_t>{5}));
}

// The wear is equal throughout, so fuel is the only evidence: it rises from 2 to 9 between laps 2
// and 3. Emptying lap 3 removes one side of that comparison, and the missing packets must not
// count as a rise.
TEST(LapsListLabels, RefuellingMakesAPitLapAndALapWithoutPacketsGivesNoFuelEvidence) {
    auto laps = lapsOf({{0.5, {}, 2.0f}, {0.5, {}, 2.0f}, {0.5, {}, 9.0f}, {0.5, {}, 9.0f}, {0.5, {}, 9.0f}});
    EXPECT_EQ(labelled(figuresOf(laps), laps, LapType::pitstop), (std::vector<std::int64_t>{2}));
    laps[2].data = model::PacketList{};
    EXPECT_TRUE(figuresOf(laps).labels.empty());
}

TEST(LapsListLabels, ALapSkipMakesNoPitLap) {
    // Lap 3 began behind the line: the wear fall into it is no pit stop.
    const auto laps = lapsOf({{0.5}, {0.5}, {0.3, {}, 0.5f, true}, {0.3}, {0.3}});
    const auto figures = figuresOf(laps);
    EXPECT_TRUE(figures.labels.empty());
    EXPECT_TRUE(figures.pitAndOutLapTimes.empty());
}

// Wear falls after laps 3 and 4 are ignored here. Only the stored pit stop, lap 2, and the lap
// after it count, giving 92 and 93 for either game. Lap 3 is treated as an out lap in the times
// although no label is written for it.
TEST(LapsListLabels, AMergedSessionUsesItsStoredPitstopsAndWritesNothing) {
    for (const GameId game : {GameId::forzaMotorsport, GameId::f125}) {
        const auto laps = lapsOf({{0.5}, {0.5, LapType::pitstop}, {0.5}, {0.3}, {0.2}});
        const auto figures = figuresOf(laps, game, true);
        EXPECT_TRUE(figures.labels.empty());
        EXPECT_EQ(figures.pitAndOutLapTimes, (std::vector<double>{92.0, 93.0}));
        EXPECT_EQ(figures.bestUnlabelledLapTime, 91.0);
    }
}

// The fall from 0.5 to 0.2 after lap 2 would be a pit stop in Forza Motorsport but means nothing
// for f125. Lap 1 is the fastest at 91 s, yet its type bars it, so the best is 92. With typed laps
// only, the best is 0.0, which stands for none.
TEST(LapsListLabels, OtherGamesFindNoPitLapAndTypedLapsNeverTakeTheBest) {
    const auto laps = lapsOf({{0.5, LapType::green}, {0.5}, {0.2}, {0.2}});
    const auto figures = figuresOf(laps, GameId::f125);
    EXPECT_TRUE(figures.labels.empty());
    EXPECT_TRUE(figures.pitAndOutLapTimes.empty());
    EXPECT_EQ(figures.bestUnlabelledLapTime, 92.0);

    const auto typed = lapsOf({{0.5, LapType::green}, {0.5, LapType::red}});
    EXPECT_EQ(figuresOf(typed, GameId::f125).bestUnlabelledLapTime, 0.0);
}

// The caution lap keeps its type, so no pit label is produced, but the lap after it still becomes
// an out lap and both times are collected.
TEST(LapsListLabels, ATypedLapIsNeverRelabelledButStillCountsAsAPitLap) {
    const auto laps = lapsOf({{0.5}, {0.5, LapType::caution}, {0.3}, {0.3}, {0.3}});
    const auto figures = figuresOf(laps);
    EXPECT_EQ(labelled(figures, laps, LapType::outlap), (std::vector<std::int64_t>{3}));
    EXPECT_TRUE(labelled(figures, laps, LapType::pitstop).empty());
    EXPECT_EQ(figures.pitAndOutLapTimes, (std::vector<double>{92.0, 93.0}));
}

// The home page applies the same pit test: its figures over these fixtures
// are what they were before the test was shared.
TEST(LapsListLabels, TheHomePagesFiguresOverTheSameFixtures) {
    const shell::RefuelTest refuel = kFuel;
    {
        const auto laps = lapsOf({{0.5}, {0.5}, {0.5}, {0.5}, {0.5}, {0.3}, {0.2}, {0.2}});
        const auto home = shell::lastSessionLapFigures(laps, GameId::forzaMotorsport, false, refuel);
        // These labels hold zero-based positions instead of ids, so 4 and 5 are the laps numbered
        // 5 and 6 above.
        EXPECT_EQ(home.labels, (std::vector<shell::LapLabel>{{4, LapType::pitstop}, {5, LapType::outlap}}));
        EXPECT_EQ(home.fastestLap, 91.0);
    }
    {
        const auto laps = lapsOf({{0.5}, {0.35}, {0.08}, {0.08}});
        EXPECT_TRUE(
            shell::lastSessionLapFigures(laps, GameId::forzaMotorsport, false, refuel).labels.empty());
    }
    {
        const auto laps = lapsOf({{0.5, {}, 2.0f}, {0.5, {}, 2.0f}, {0.5, {}, 9.0f}, {0.5, {}, 9.0f}});
        const auto home = shell::lastSessionLapFigures(laps, GameId::forzaMotorsport, false, refuel);
        // Four laps are enough for an out lap, unlike the list of three.
        EXPECT_EQ(home.labels, (std::vector<shell::LapLabel>{{1, LapType::pitstop}, {2, LapType::outlap}}));
    }
}

class LapLabelWritesTest : public ::testing::Test {
protected:
    void SetUp() override { harness_.start(signedIn("u1")); }
    ServicesHarness harness_;
};

// A batch fills in missing types and never overwrites one, and the session's best sectors must be
// worked out from the types as they are after the write.
TEST_F(LapLabelWritesTest, OneWriteLabelsTheUntypedLapsAndRecomputesTheBestSectors) {
    std::vector<model::FMLap> laps;
    for (int i = 1; i <= 4; ++i) {
        laps.push_back(makeLap("u1", i, kDay + std::chrono::minutes(i)));
    }
    laps[0].sectors = {20.0, 40.0, 50.0}; // the best first sector, until it is a pit lap
    laps[2].setLapType(LapType::red);
    auto session = storeSession(harness_.db(), makeSession("u1", kDay, GameId::forzaMotorsport), laps);
    auto& edits = harness_.services().edits();
    EXPECT_TRUE(edits.setLapTypes(
        {{laps[0].id, LapType::pitstop}, {laps[1].id, LapType::outlap}, {laps[2].id, LapType::pitstop}}));
    EXPECT_EQ(harness_.db().lap(laps[0].id)->lapType(), LapType::pitstop);
    EXPECT_EQ(harness_.db().lap(laps[1].id)->lapType(), LapType::outlap);
    EXPECT_EQ(harness_.db().lap(laps[2].id)->lapType(), LapType::red) << "a typed lap keeps its type";
    // Lap 4 is the only one left without a type, so the 20.0 of lap 1, now a pit lap, no longer
    // counts and the first sector becomes 34.0.
    EXPECT_EQ(harness_.db().session(session.id)->bestSectors, (std::vector<double>{34.0, 40.0, 50.0}));
    // An empty batch reports false, as nothing was written.
    EXPECT_FALSE(edits.setLapTypes({}));
}

} // namespace
} // namespace halvex::library
