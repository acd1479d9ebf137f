/*
 * Pins down the conversions between the model's enumerations and the names, indices, keys and
 * durations used outside them. Two lookup policies appear: the generic enumFromName and
 * enumFromIndex give nullopt for unknown input, while the game and dashboard style lookups fall
 * back to a fixed value. Tables of cases feed the parameterized tests, and loops over enumValues
 * cover whole enumerations, so a new enumerator joins those loops without an edit here.
 */
#include "model/enums.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace halvex::model {
namespace {

using namespace std::chrono_literals;

// One stored text and the game it must give. GoogleTest finds PrintTo by argument-dependent lookup
// and uses it to show the case, with quotes so that empty text and leading spaces stay visible.
struct GameNameCase {
    std::string stored;
    GameId expected;
    friend void PrintTo(const GameNameCase& c, std::ostream* os) { *os << '"' << c.stored << '"'; }
};

class GameIdFromStoredName : public testing::TestWithParam<GameNameCase> {};

TEST_P(GameIdFromStoredName, ReadsExactNamesAndFallsBackToForzaMotorsport) {
    EXPECT_EQ(gameIdFromStoredName(GetParam().stored), GetParam().expected);
}

// The last four rows show that matching neither folds case nor trims: "F125" and " f125" both give
// forzaMotorsport, not f125.
INSTANTIATE_TEST_SUITE_P(
    Names, GameIdFromStoredName,
    testing::Values(GameNameCase{"forzaMotorsport", GameId::forzaMotorsport},
                    GameNameCase{"forzaHorizon5", GameId::forzaHorizon5}, GameNameCase{"f125", GameId::f125},
                    GameNameCase{"projectMotorRacing", GameId::projectMotorRacing},
                    GameNameCase{"lmu", GameId::lmu}, GameNameCase{"F125", GameId::forzaMotorsport},
                    GameNameCase{"LMU", GameId::forzaMotorsport}, GameNameCase{"", GameId::forzaMotorsport},
                    GameNameCase{" f125", GameId::forzaMotorsport}));

// Reordering the enumerators or inserting one before the end would shift these numbers and change
// the meaning of datagrams already agreed on; a new game has to go after lmu.
TEST(GameId, IndicesAreFixedBecauseTheOverlayDatagramCarriesThem) {
    EXPECT_EQ(enumIndex(GameId::forzaMotorsport), 0u);
    EXPECT_EQ(enumIndex(GameId::forzaHorizon5), 1u);
    EXPECT_EQ(enumIndex(GameId::f125), 2u);
    EXPECT_EQ(enumIndex(GameId::projectMotorRacing), 3u);
    EXPECT_EQ(enumIndex(GameId::lmu), 4u);
    EXPECT_EQ(enumFromIndex<GameId>(4), GameId::lmu);
    // Five games take indices 0 to 4, so 5 is the first one out of range. The negative index must
    // be refused too, not converted to some large unsigned value and used.
    EXPECT_EQ(enumFromIndex<GameId>(5), std::nullopt);
    EXPECT_EQ(enumFromIndex<GameId>(-1), std::nullopt);
}

TEST(GameId, OnlyF125IsF1) {
    for (auto game : enumValues<GameId>()) {
        EXPECT_EQ(isF1(game), game == GameId::f125) << enumName(game);
    }
}

TEST(EnumNames, EveryValueRoundTripsThroughItsName) {
    // The loop variable is a plain copy, so decltype(v) is the enumeration type itself, without
    // const or reference, as the template argument needs. A failed ASSERT returns from the lambda
    // alone, so the enumerations after it are still checked.
    auto roundTrips = [](auto values) {
        for (auto v : values) {
            auto back = enumFromName<decltype(v)>(enumName(v));
            ASSERT_TRUE(back.has_value()) << enumName(v);
            EXPECT_EQ(*back, v);
        }
    };
    roundTrips(enumValues<GameId>());
    roundTrips(enumValues<SessionType>());
    roundTrips(enumValues<LapType>());
    roundTrips(enumValues<RaceType>());
    roundTrips(enumValues<TireType>());
    roundTrips(enumValues<SpeedUnit>());
    roundTrips(enumValues<TempUnit>());
    roundTrips(enumValues<ReferenceLapType>());
    roundTrips(enumValues<HXRefreshRate>());
    roundTrips(enumValues<AutoStopRecordingTime>());
    roundTrips(enumValues<DashboardStyle>());
}

// Spelled out as literals because the round trip above would still pass if an enumerator were
// renamed, while text stored under the old name would no longer be found.
TEST(EnumNames, StoredNamesAreTheIdentifiersExactly) {
    EXPECT_EQ(enumName(TireType::OneStintSoft), "OneStintSoft");
    EXPECT_EQ(enumName(SessionType::timeTrial), "timeTrial");
    EXPECT_EQ(enumName(LapType::outlap), "outlap");
    EXPECT_EQ(enumName(AutoStopRecordingTime::oneMinuteThirtySeconds), "oneMinuteThirtySeconds");
}

TEST(EnumNames, LookupIsCaseSensitiveAndSeparatePerEnumeration) {
    // A session-type name stored in a lap's column is not a lap type.
    EXPECT_EQ(enumFromName<LapType>("qualy"), std::nullopt);
    // The same text is a valid session type, so the enumeration passed as template argument
    // decides the result.
    EXPECT_EQ(enumFromName<SessionType>("qualy"), SessionType::qualy);
    EXPECT_EQ(enumFromName<LapType>(""), std::nullopt);
    EXPECT_EQ(enumFromName<LapType>("Green"), std::nullopt);
    EXPECT_EQ(enumFromName<TireType>("soft"), std::nullopt);
    EXPECT_EQ(enumFromName<SessionType>("Race"), std::nullopt);
}

// Pairs a rate with its expected period. The period is in whole milliseconds, so any fraction is
// lost.
struct RefreshCase {
    HXRefreshRate rate;
    std::chrono::milliseconds period;
    friend void PrintTo(const RefreshCase& c, std::ostream* os) { *os << enumName(c.rate); }
};

class RefreshPeriod : public testing::TestWithParam<RefreshCase> {};

// Truncation, not rounding, is what the table fixes: 1000 / 60 is 16.67 and must give 16 ms, where
// rounding would give 17. For 30 Hz, 33.3 becomes 33.
TEST_P(RefreshPeriod, IsOneSecondDividedByTheRateTruncated) {
    EXPECT_EQ(refreshPeriod(GetParam().rate), GetParam().period);
}

INSTANTIATE_TEST_SUITE_P(Rates, RefreshPeriod,
                         testing::Values(RefreshCase{HXRefreshRate::hz10, 100ms},
                                         RefreshCase{HXRefreshRate::hz30, 33ms},
                                         RefreshCase{HXRefreshRate::hz60, 16ms}));

struct DurationCase {
    AutoStopRecordingTime time;
    std::chrono::seconds delay;
    friend void PrintTo(const DurationCase& c, std::ostream* os) { *os << enumName(c.time); }
};

class AutoStopDuration : public testing::TestWithParam<DurationCase> {};

TEST_P(AutoStopDuration, MapsEachValueToItsDelay) {
    EXPECT_EQ(enumToDuration(GetParam().time), GetParam().delay);
}

// The off value maps to 0 s rather than to an empty result, so a caller has to treat zero as its
// own case and not as a delay that has already run out.
INSTANTIATE_TEST_SUITE_P(Values, AutoStopDuration,
                         testing::Values(DurationCase{AutoStopRecordingTime::thirtySeconds, 30s},
                                         DurationCase{AutoStopRecordingTime::oneMinute, 60s},
                                         DurationCase{AutoStopRecordingTime::oneMinuteThirtySeconds, 90s},
                                         DurationCase{AutoStopRecordingTime::twoMinutes, 120s},
                                         DurationCase{AutoStopRecordingTime::twoMinutesThirtySeconds, 150s},
                                         DurationCase{AutoStopRecordingTime::threeMinutes, 180s},
                                         DurationCase{AutoStopRecordingTime::off, 0s}));

// Pairs a key with its style. The key is separate from the enumerator's identifier: "spc_iracing"
// is found, while the identifier "spcIRacing" counts as unknown and gives modern.
struct StyleKeyCase {
    std::string key;
    DashboardStyle expected;
    friend void PrintTo(const StyleKeyCase& c, std::ostream* os) { *os << '"' << c.key << '"'; }
};

class DashboardStyleFromKey : public testing::TestWithParam<StyleKeyCase> {};

TEST_P(DashboardStyleFromKey, ComparesKeysOnlyAndFallsBackToModern) {
    EXPECT_EQ(dashboardStyleFromKey(GetParam().key), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, DashboardStyleFromKey,
                         testing::Values(StyleKeyCase{"spc_iracing", DashboardStyle::spcIRacing},
                                         StyleKeyCase{"custom", DashboardStyle::custom},
                                         StyleKeyCase{"modern", DashboardStyle::modern},
                                         StyleKeyCase{"spcIRacing", DashboardStyle::modern},
                                         StyleKeyCase{"", DashboardStyle::modern},
                                         StyleKeyCase{"SPC_IRACING", DashboardStyle::modern}));

// The loop proves that the two functions are inverses, which would hold for other spellings as
// well. The literal below it fixes the actual text, since changing it would turn a saved choice
// into modern.
TEST(DashboardStyle, KeyIsWhatTheSettingsStoreKeeps) {
    for (auto style : enumValues<DashboardStyle>()) {
        EXPECT_EQ(dashboardStyleFromKey(dashboardStyleKey(style)), style);
    }
    EXPECT_EQ(dashboardStyleKey(DashboardStyle::spcIRacing), "spc_iracing");
}

} // namespace
} // namespace halvex::model
