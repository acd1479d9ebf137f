// The session insights cards' rules: which of the nineteen cards a session
// shows, the final position's change, the compact duration in several
// languages, the reductions of empty and odd lists, the fuel figure of each
// game, the pit loss, the best sectors of a short list, the track data's
// values and copied text; and two sessions analysed from packets: laps
// without packets (no share is made up) and every lap typed (no minimum
// speed).

#include "analysis/session_cards.h"
#include "analysis/session_insights.h"
#include "shell/duration_text.h"
#include "support/forza_datagram.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::analysis {
namespace {

using model::GameId;
using Card = SessionCard;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

model::FMSession sessionOf(GameId game) {
    model::FMSession session(model::ObjectId::generate(), "u1", model::Timestamp{}, model::Timestamp{},
                             std::string("race"), std::string(model::enumName(game)));
    // The copied track data starts with this ordinal, as the track data test below expects.
    session.trackOrdinal = 110;
    return session;
}

// A state of `laps` laps with every optional card's value set.
SessionInsightsState fullState(std::size_t laps = 3, GameId game = GameId::forzaMotorsport) {
    // The pit entry and exit distances stay unset here; a case that needs one sets it.
    SessionInsightsState state;
    state.session = sessionOf(game);
    state.session.bestSectors = {30.1, 40.2, 29.3};
    for (std::size_t i = 0; i < laps; ++i) {
        auto lap = model::FMLap::empty();
        lap.lapNumber = static_cast<std::int64_t>(i + 1);
        lap.distanceTraveled = 4.65;
        state.laps.push_back(lap);
    }
    // The sum of the best sectors above: 30.1 + 40.2 + 29.3.
    state.theoreticalBest = 99.6;
    state.pitTimeLoss = 21.0;
    state.maxPeakEngineRpm = 7900.0;
    state.topLapsAvgShiftRpm = 7600.0;
    state.maxTireTemp = 95.0;
    state.pitStopTime = 23.4;
    return state;
}

TEST(SessionCards, WhichCardsASessionShows) {
    // The vectors are compared element by element, so this list also fixes the order of the cards:
    // one in the wrong place fails just as a missing one does.
    const std::vector<Card> all{Card::finalPosition, Card::laps,          Card::duration,
                                Card::averageLap,    Card::bestLap,       Card::bestTheoreticalLap,
                                Card::worstLap,      Card::bestSectors,   Card::averageSpeed,
                                Card::trackTimeLoss, Card::fullThrottle,  Card::fuel,
                                Card::brake,         Card::peakEngineRpm, Card::averageShiftRpm,
                                Card::distance,      Card::tireWear,      Card::tireTemp,
                                Card::trackData};
    const auto without = [&](std::initializer_list<Card> left) {
        std::vector<Card> cards;
        for (const Card c : all) {
            if (std::find(left.begin(), left.end(), c) == left.end()) {
                cards.push_back(c);
            }
        }
        return cards;
    };
    const struct Case {
        const char* name;
        // Alters a full state made anew for the case, so no change reaches the next one.
        std::function<void(SessionInsightsState&)> change;
        bool beta;
        std::vector<Card> cards;
    } cases[] = {
        {"every card", [](auto&) {}, true, all},
        {"2 laps: no average, no worst lap", [](auto& s) { s.laps.pop_back(); }, true,
         without({Card::averageLap, Card::worstLap})},
        {"no best sectors",
         [](auto& s) {
             // Both values go together here. The next case spoils the theoretical best alone, and
             // there the best sectors card stays.
             s.session.bestSectors.clear();
             s.theoreticalBest = 0.0;
         },
         true, without({Card::bestTheoreticalLap, Card::bestSectors})},
        {"a theoretical best that is not a number", [](auto& s) { s.theoreticalBest = kNaN; }, true,
         without({Card::bestTheoreticalLap})},
        {"Project Motor Racing: no tyre wear",
         [](auto& s) { s.session.setGameId(GameId::projectMotorRacing); }, true, without({Card::tireWear})},
        {"no tyre temperatures", [](auto& s) { s.maxTireTemp = 0.0; }, true, without({Card::tireTemp})},
        {"no pit time loss", [](auto& s) { s.pitTimeLoss.reset(); }, true, without({Card::trackTimeLoss})},
        {"rpm of 0 and not a number",
         [](auto& s) {
             // Zero and not a number both count as no value; each is tried on one of the two rpm
             // cards.
             s.maxPeakEngineRpm = 0.0;
             s.topLapsAvgShiftRpm = kNaN;
         },
         true, without({Card::peakEngineRpm, Card::averageShiftRpm})},
        {"not a beta tester", [](auto&) {}, false, without({Card::trackData})},
        {"no pit data",
         [](auto& s) {
             // The missing stop time takes away the track data card, and the missing time loss
             // takes away its own. With the time loss alone unset, the track data stays.
             s.pitStopTime.reset();
             s.pitTimeLoss.reset();
         },
         true, without({Card::trackData, Card::trackTimeLoss})},
        {"a pit exit alone",
         [](auto& s) {
             // An exit distance is enough to keep the track data card without a stop time. The
             // time loss is still set, so the full list is expected.
             s.pitStopTime.reset();
             s.pitExitDistance = 0.2;
         },
         true, all},
        {"no laps", [](auto& s) { s.laps.clear(); }, true,
         without({Card::averageLap, Card::worstLap, Card::trackData})},
    };
    for (const auto& c : cases) {
        auto state = fullState();
        c.change(state);
        EXPECT_EQ(sessionCards(state, c.beta), c.cards) << c.name;
    }
}

TEST(SessionCards, FinalPositionWithThePlacesGainedOrLost) {
    using Change = PositionFigure::Change;
    const struct {
        std::int64_t start;
        std::int64_t finish;
        PositionFigure figure;
    } cases[] = {
        {8, 3, {"#3", Change::gained, "5"}},
        {2, 5, {"#5", Change::lost, "3"}},
        {4, 4, {"#4", Change::none, ""}},
    };
    for (const auto& c : cases) {
        SessionInsightsState state;
        state.finishPosition = c.finish;
        // Positive means places gained: 8 to 3 gives 5, and 2 to 5 gives -3. The figure shows the
        // number without its sign and leaves the direction to the Change value; an unchanged place
        // has an empty text.
        state.positionsGained = c.start - c.finish;
        EXPECT_EQ(positionFigure(state), c.figure) << c.start << " to " << c.finish;
    }
}

TEST(CompactDurationText, UnitsAbbreviatedInTheDisplayLanguage) {
    const struct {
        // The time is split from weeks down: 694'861 is 604'800 + 86'400 + 3'600 + 60 + 1, one of
        // each unit. Units of zero are left out, so 604'800 is just "1w", but a total of zero
        // keeps its seconds. Fractions are cut, not rounded: 59.99 gives 59s. Values that are
        // negative, not a number or as huge as 1e300 read as zero.
        double seconds;
        // A language may carry a region: de_AT gives the same units as de.
        const char* language;
        const char* text;
    } cases[] = {
        {3'725.0, "en", "1h 2min 5s"},
        {0.4, "en", "0s"},
        {90'061.0, "en", "1d 1h 1min 1s"},
        {604'800.0, "en", "1w"},
        {59.99, "en", "59s"},
        {3'725.0, "de", "1Std 2Min 5Sek"},
        {0.0, "de", "0Sek"},
        {694'861.0, "fr", "1sem 1j 1h 1min 1s"},
        {694'861.0, "it", "1set 1g 1h 1m 1s"},
        {3'725.0, "es", "1h 2m 5s"},
        {3'725.0, "pt", "1h 2min 5s"},
        {3'725.0, "zh", "1h 2min 5s"},
        {3'725.0, "de_AT", "1Std 2Min 5Sek"},
        {kNaN, "en", "0s"},
        {-30.0, "en", "0s"},
        {1e300, "en", "0s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shell::compactDurationText(c.seconds, c.language), c.text)
            << c.seconds << " " << c.language;
    }
}

TEST(SessionCards, ReductionsOfEmptyAndOddLists) {
    const std::vector<double> none;
    const std::vector<double> odd{kNaN, -3.0, 0.0, std::numeric_limits<double>::infinity(), 40.0, 60.0};
    EXPECT_FALSE(averageFullBrake(none));
    EXPECT_FALSE(averageFullThrottle(none));
    // A list without one usable value gives no average, just like an empty list.
    EXPECT_FALSE(averageFullBrake(std::vector<double>{kNaN}));
    const struct {
        const char* name;
        std::function<double(std::span<const double>)> reduce;
        // For brake and throttle, -1 marks a missing average, which keeps it apart from a real
        // average of 0.
        double empty;
        // The pedal and fuel averages drop the two values that are not finite and keep the rest:
        // (-3 + 0 + 40 + 60) / 4 = 24.25. The speeds drop zero and negative values too, so the
        // minimum is 40 and the average 50.
        double odd;
    } cases[] = {
        {"brake", [](auto v) { return averageFullBrake(v).value_or(-1.0); }, -1.0,
         (-3.0 + 0.0 + 40 + 60) / 4},
        {"throttle", [](auto v) { return averageFullThrottle(v).value_or(-1.0); }, -1.0, 97.0 / 4},
        {"fuel", averageFuelConsumption, 0.0, 97.0 / 4},
        {"min speed", minSpeed, 0.0, 40.0},
        {"max speed", maxSpeed, 0.0, 60.0},
        {"average speed", averageSpeed, 0.0, 50.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.reduce(none), c.empty) << c.name;
        EXPECT_DOUBLE_EQ(c.reduce(odd), c.odd) << c.name;
    }
    EXPECT_EQ(maxSpeed(std::vector<double>{0.0, kNaN}), 0.0);
}

TEST(SessionCards, FuelInEachGamesUnit) {
    const struct {
        GameId game;
        // Forza's values are shares: 0.012 and 0.014 have the mean 0.013, shown as 1.3 %. The
        // other games' values are shown unscaled in their own unit.
        std::vector<double> perLap;
        // A larger number gets fewer decimals: F1 shows 1.85 but 12.3, Project Motor Racing 2.500
        // but 12.35. An empty list and a negative use both show zero, and a value that is not a
        // number is left out of the mean.
        CardFigure figure;
    } cases[] = {
        {GameId::forzaMotorsport, {0.012, 0.014}, {"1.3", " %"}},
        {GameId::forzaHorizon5, {0.05}, {"5.0", " %"}},
        {GameId::f125, {1.85}, {"1.85", " kg/lap"}},
        {GameId::f125, {12.345}, {"12.3", " kg/lap"}},
        {GameId::f125, {2.0, 0.0}, {"1.00", " kg/lap"}},
        {GameId::lmu, {3.4567}, {"3.457", " L/lap"}},
        {GameId::projectMotorRacing, {12.3456}, {"12.35", " L"}},
        {GameId::projectMotorRacing, {kNaN, 2.5}, {"2.500", " L"}},
        {GameId::lmu, {}, {"0.000", " L/lap"}},
        {GameId::f125, {-4.0}, {"0.00", " kg/lap"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fuelFigure(c.game, c.perLap), c.figure) << model::enumName(c.game);
    }
    // A lap with zero use counts in the mean, so 2 and 0 give 1 and not 2.
    EXPECT_DOUBLE_EQ(averageFuelConsumption(std::vector<double>{2.0, 0.0}), 1.0);
}

TEST(SessionCards, SharesPitLossAndBestSectors) {
    EXPECT_EQ(shareFigure(std::nullopt), (CardFigure{"--", " %"}));
    EXPECT_EQ(shareFigure(42.26), (CardFigure{"42.3", " %"}));
    EXPECT_EQ(pitLossFigure(23.4567), "23.457");
    // The loss is shown by its size; the sign is dropped.
    EXPECT_EQ(pitLossFigure(-4.5), "4.500");
    EXPECT_EQ(lapTimeFigure(std::nullopt), "--");
    EXPECT_EQ(lapTimeFigure(kNaN), "--");
    EXPECT_EQ(lapTimeFigure(92.5), "01:32.500");
    const std::vector<double> two{31.25, 40.5};
    EXPECT_EQ(bestSectorFigure(two, 0), "31.250");
    EXPECT_EQ(bestSectorFigure(two, 1), "40.500");
    // An index past the end of the list is allowed and gives a single dash, unlike the two dashes
    // of a missing lap time.
    EXPECT_EQ(bestSectorFigure(two, 2), "-");
    EXPECT_EQ(bestSectorFigure({}, 0), "-");
}

TEST(SessionCards, TrackDataWithOnlyAPitStopTime) {
    auto state = fullState(3);
    state.pitStopTime = 23.4;
    // Entry and exit are unset: the copied text writes them as 0.0 and so keeps its four keys,
    // while the shown figures have a dash.
    EXPECT_EQ(trackDataText(state), R"(110: {"length": 4.65, "entry": 0.0, "exit": 0.0, "time": 23.4})");
    EXPECT_EQ(trackDataFigures(state), (TrackDataFigures{"4.650 km", "-", "-", "23.400 s"}));

    state.pitEntryDistance = 4.3125;
    state.pitExitDistance = -0.25;
    // Only the first lap changes, and the length follows from 4.65 to 5.0. It is therefore no mean
    // of the laps, which would be about 4.77.
    state.laps.front().distanceTraveled = 5.0;
    EXPECT_EQ(trackDataText(state), R"(110: {"length": 5.0, "entry": 4.3125, "exit": -0.25, "time": 23.4})");
    EXPECT_EQ(trackDataFigures(state), (TrackDataFigures{"5.000 km", "4.31 km", "-0.25 km", "23.400 s"}));
}

TEST(SessionCards, CopiedNumbersReadBackAsTheSameDouble) {
    const struct {
        // Whole numbers get a ".0", and 0.1 + 0.2 needs 17 digits to read back exactly. Negative
        // zero loses its sign and not a number becomes 0.0, so the text holds a plain number in
        // both cases.
        double value;
        const char* text;
    } cases[] = {
        {5.0, "5.0"},   {0.0, "0.0"},    {-0.0, "0.0"}, {4.65, "4.65"}, {0.1 + 0.2, "0.30000000000000004"},
        {-7.0, "-7.0"}, {1e21, "1e+21"}, {kNaN, "0.0"}, {23.4, "23.4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundTripNumber(c.value), c.text) << c.value;
    }
}

// --- Sessions analysed from packets.

model::FMLap analysedLap(std::int64_t number, double lapTime, bool packets, float speed) {
    model::FMLap lap(model::ObjectId::generate(), "u1", model::Timestamp{}, "forzaMotorsport");
    lap.lapNumber = number;
    lap.lapTime = lapTime;
    // The pedal shares and speeds are stored even on a lap without packets, so a test can tell a
    // lap that was left out from one that had no values.
    lap.fullBrake = 12.0;
    lap.fullThrottle = 60.0;
    // The speeds carry the lap number, so a result shows which laps counted: a maximum of 153
    // comes from lap 3.
    lap.minSpeed = 40.0 + number;
    lap.maxSpeed = 150.0 + number;
    lap.averageSpeed = 100.0 + number;
    if (packets) {
        testing::ForzaDatagram d;
        d.speed = speed;
        lap.data.append(testing::forzaMotorsportDatagram(d));
        lap.data.append(testing::forzaMotorsportDatagram(d));
    }
    return lap;
}

SessionInsightsState analyse(std::vector<model::FMLap> laps) {
    SessionInsightsAnalysis analysis({.session = sessionOf(GameId::forzaMotorsport), .trackDistanceKm = 7.0});
    for (auto& lap : laps) {
        EXPECT_TRUE(analysis.addLap(std::move(lap)));
    }
    // Calling finish on an rvalue uses the analysis up, so it comes after the last lap has been
    // added.
    return std::move(analysis).finish();
}

TEST(SessionCards, LapsWithoutPacketsMakeNoShares) {
    // Both laps store pedal shares of 12 and 60 and average speeds of 101 and 102. None of these
    // may show up below, because the laps have no packets.
    const auto state = analyse({analysedLap(1, 90.0, false, 0.0f), analysedLap(2, 91.0, false, 0.0f)});
    EXPECT_EQ(shareFigure(averageFullBrake(state.fullBrakeShares)).figure, "--");
    EXPECT_EQ(shareFigure(averageFullThrottle(state.fullThrottleShares)).figure, "--");
    // Fuel has no dashes for missing data; without a counted lap it reads 0.0.
    EXPECT_EQ(fuelFigure(GameId::forzaMotorsport, state.fuelPerLap), (CardFigure{"0.0", " %"}));
    EXPECT_EQ(averageSpeed(state.averageSpeeds), 0.0);
    EXPECT_EQ(maxSpeed(state.maxSpeeds), 0.0);
}

TEST(SessionCards, EveryLapTypedLeavesNoMinimumSpeed) {
    std::vector<model::FMLap> laps;
    const model::LapType types[] = {model::LapType::pace, model::LapType::caution, model::LapType::pitstop};
    for (int i = 0; i < 3; ++i) {
        auto lap = analysedLap(i + 1, 90.0 + i, true, 40.0f);
        lap.setLapType(types[i]);
        laps.push_back(lap);
    }
    const auto state = analyse(laps);
    // Laps with a type are left out of the minimum speeds but still count in the other two: the
    // maximum is 150 + 3, and the average (101 + 102 + 103) / 3 = 102.
    EXPECT_EQ(minSpeed(state.minSpeeds), 0.0);
    EXPECT_DOUBLE_EQ(maxSpeed(state.maxSpeeds), 153.0);
    EXPECT_DOUBLE_EQ(averageSpeed(state.averageSpeeds), 102.0);
}

} // namespace
} // namespace halvex::analysis
