/*
 * Checks the rules that session, lap, shift profile and UDP target records add to their plain
 * fields. Enumerations are held as the stored text and interpreted on reading, so the tests look
 * at both the raw text and the typed value. A lap takes its game and its choice of wheels from the
 * linked session, and has its own answer when there is none. The remaining tests cover the upshift
 * speed per gear and the normal form of an IPv4 address.
 */
#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "model/shift_profile.h"
#include "model/udp_target.h"

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::model {
namespace {

using namespace std::chrono_literals;

// A fixed time, so that no result depends on when the tests run.
const Timestamp kWhen{1'718'000'000'000ms};

FMSession session(std::string gameIdRaw = "forzaMotorsport") {
    return FMSession(ObjectId::generate(), "user-1", kWhen, kWhen, std::nullopt, std::move(gameIdRaw));
}

FMLap lap(std::string gameIdRaw = "forzaMotorsport", std::optional<std::string> lapType = std::nullopt) {
    return FMLap(ObjectId::generate(), "user-1", kWhen, std::move(gameIdRaw), std::move(lapType));
}

TEST(FMSession, NewSessionHasTheDefaultsOfTheSchema) {
    const FMSession s(ObjectId::generate(), "user-1", kWhen, kWhen, std::nullopt);
    EXPECT_EQ(s.trackOrdinal, -1);
    EXPECT_EQ(s.storedGameId(), "forzaMotorsport");
    EXPECT_EQ(s.gameId(), GameId::forzaMotorsport);
    EXPECT_FALSE(s.sessionType());
    EXPECT_FALSE(s.storedSessionType());
    EXPECT_TRUE(s.laps.empty());
    EXPECT_TRUE(s.bestSectors.empty());
    EXPECT_EQ(s.carOrdinal, 0);
    EXPECT_TRUE(s.name.empty());
    EXPECT_FALSE(s.shared);
    EXPECT_FALSE(s.merged);
}

TEST(FMSession, EnumerationAccessorsReadNamesAndFallBack) {
    FMSession s = session("f125");
    EXPECT_EQ(s.gameId(), GameId::f125);
    // An empty name and an unknown one both read as the default game; only a setter replaces the
    // stored text.
    s = session("");
    EXPECT_EQ(s.gameId(), GameId::forzaMotorsport);
    s = session("iRacing");
    EXPECT_EQ(s.gameId(), GameId::forzaMotorsport);
    EXPECT_EQ(s.storedGameId(), "iRacing"); // kept as stored until someone writes a game

    s.setGameId(GameId::lmu);
    EXPECT_EQ(s.storedGameId(), "lmu");

    s.setSessionType(SessionType::qualy);
    EXPECT_EQ(s.storedSessionType(), "qualy");
    EXPECT_EQ(s.sessionType(), SessionType::qualy);
    // Writing no type clears the column to null instead of storing an empty text.
    s.setSessionType(std::nullopt);
    EXPECT_EQ(s.storedSessionType(), std::nullopt);

    // Names match exactly: \"Race\" fails on its capital letter and reads as no type, with no
    // default as there is for the game.
    for (const char* stored : {"", "Race", "hotlap"}) {
        const FMSession typed(ObjectId::generate(), "u", kWhen, kWhen, std::string(stored));
        EXPECT_FALSE(typed.sessionType()) << '"' << stored << '"';
    }
}

TEST(FMLap, GameIsTheLinkedSessionsAndOtherwiseTheLapsOwn) {
    FMLap l = lap("lmu");
    EXPECT_EQ(l.gameId(), GameId::lmu);

    // The session passed here is a temporary that ends with this statement, so the link must
    // itself keep what the next line reads.
    l.linkTo(session("f125"));
    EXPECT_EQ(l.gameId(), GameId::f125);
    EXPECT_EQ(l.storedGameId(), "lmu");

    l.setGameId(GameId::forzaHorizon5); // the lap's own column only
    EXPECT_EQ(l.gameId(), GameId::f125);
    EXPECT_EQ(l.storedGameId(), "forzaHorizon5");

    // With the link gone the lap's own column counts again, including the value written while the
    // session still hid it.
    l.session.reset();
    EXPECT_EQ(l.gameId(), GameId::forzaHorizon5);

    // A link that carries only the id (decoded from extended JSON) falls back too.
    l.session = SessionLink{ObjectId::generate(), nullptr};
    EXPECT_EQ(l.gameId(), GameId::forzaHorizon5);
    EXPECT_EQ(lap("").gameId(), GameId::forzaMotorsport);
}

TEST(FMLap, EmptyStoredLapTypeIsNoTypeAndWritingNoneStoresNull) {
    EXPECT_FALSE(lap("f125", "").lapType());
    EXPECT_FALSE(lap("f125", "Green").lapType());
    EXPECT_EQ(lap("f125", "pitstop").lapType(), LapType::pitstop);

    FMLap l = lap("f125", "");
    // The lap starts with an empty text, so this shows that writing none replaces it with null.
    l.setLapType(std::nullopt);
    EXPECT_EQ(l.storedLapType(), std::nullopt);
    l.setLapType(LapType::outlap);
    EXPECT_EQ(l.storedLapType(), "outlap");
}

// One row: the linked session's drivetrain text and the average wear expected for it.
struct TireWearCase {
    std::optional<std::string> drivetrain; // none: the lap has no session
    double expected;
    friend void PrintTo(const TireWearCase& c, std::ostream* os) {
        *os << (c.drivetrain ? '"' + *c.drivetrain + '"' : std::string("no session"));
    }
};

class FMLapTireWear : public testing::TestWithParam<TireWearCase> {};

// The four wheel values are chosen so that each choice gives a different mean: front (1 + 3) / 2 =
// 2, rear (10 + 30) / 2 = 20, all four 44 / 4 = 11.
TEST_P(FMLapTireWear, ChoosesWheelsByTheSessionsExactDrivetrain) {
    FMLap l = lap();
    l.avgTireWearFrontLeft = 1.0;
    l.avgTireWearFrontRight = 3.0;
    l.avgTireWearRearLeft = 10.0;
    l.avgTireWearRearRight = 30.0;
    // End-of-lap wear must not enter: the figure is the wear added on the lap.
    l.tireWearFrontLeft = 99.0;
    if (GetParam().drivetrain) {
        FMSession s = session();
        // Set before linking, so the result does not depend on whether the link copies the
        // session.
        s.carDriveTrainType = *GetParam().drivetrain;
        l.linkTo(s);
    }
    EXPECT_DOUBLE_EQ(l.tireWear(), GetParam().expected);
}

// Only the exact texts FWD and RWD pick one axle. AWD, lower case, an empty text and a lap without
// a session all take the mean of the four wheels.
INSTANTIATE_TEST_SUITE_P(Drivetrains, FMLapTireWear,
                         testing::Values(TireWearCase{"FWD", 2.0}, TireWearCase{"RWD", 20.0},
                                         TireWearCase{"AWD", 11.0}, TireWearCase{"rwd", 11.0},
                                         TireWearCase{"", 11.0}, TireWearCase{std::nullopt, 11.0}));

TEST(ShiftProfile, UpshiftPointIsTheGearsOwnWhenSetElseTheGeneralFraction) {
    ShiftProfile p(ObjectId::generate(), "user-1", kWhen, "New Profile");
    p.maxRPM = 8000.0;
    p.optimalShift = 0.9;
    // No gear has its own point yet, so the general fraction applies: 8000 * 0.9 = 7200.
    EXPECT_DOUBLE_EQ(p.upshiftRpm(3), 7200.0);
    p.optimalGear3 = 7400.0;
    EXPECT_DOUBLE_EQ(p.upshiftRpm(3), 7400.0);
    // The point set for gear 3 must not leak into its neighbour.
    EXPECT_DOUBLE_EQ(p.upshiftRpm(4), 7200.0);
    // Gear 10 is the upper end of the range with own points, and the only one here with two
    // digits.
    p.optimalGear10 = 6900.0;
    EXPECT_DOUBLE_EQ(p.optimalGear(10), 6900.0);
    EXPECT_DOUBLE_EQ(p.upshiftRpm(10), 6900.0);
    // Gears outside 1..10 have no own point.
    EXPECT_DOUBLE_EQ(p.upshiftRpm(0), 7200.0);
    EXPECT_DOUBLE_EQ(p.upshiftRpm(11), 7200.0);
}

TEST(UdpTarget, ConstructionTakesEnabledAndPortAndDefaultsTheAddress) {
    const UdpTarget t(ObjectId::generate(), "user-1", kWhen, true, 20777);
    EXPECT_TRUE(t.enabled);
    EXPECT_EQ(t.port, 20777);
    EXPECT_TRUE(t.ip.empty());
}

TEST(UdpTarget, AnAddressIsStoredAsFourDecimalGroupsWithoutLeadingZeros) {
    // Exactly four groups of one to three digits, each at most 255, with nothing around them.
    // Leading zeros are dropped and the rest read as decimal, so 010 becomes 10, while 0004 is
    // refused for its fourth digit although its value would fit. A refused text gives an empty
    // optional.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"192.168.1.20", "192.168.1.20"},
        {"010.0.0.1", "10.0.0.1"}, // not octal 8
        {"000.000.000.000", "0.0.0.0"},
        {"255.255.255.255", "255.255.255.255"},
        {"192.168.1.256", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1.2.3.4.5", std::nullopt},
        {"1.2.3.", std::nullopt},
        {"", std::nullopt},
        {"1.2.3.0004", std::nullopt},
        {" 1.2.3.4", std::nullopt},
        {"1.2.3.4 ", std::nullopt},
        {"+1.2.3.4", std::nullopt},
        {"a.b.c.d", std::nullopt},
    };
    for (const auto& [text, canonical] : cases) {
        EXPECT_EQ(UdpTarget::canonicalAddress(text), canonical) << '"' << text << '"';
    }
}

} // namespace
} // namespace halvex::model
