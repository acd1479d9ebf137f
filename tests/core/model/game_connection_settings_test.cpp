/*
 * Pins the stored JSON form, the defaults and the validity rules of per-game connection settings.
 * One table of games drives a parameterised test that compares a built-in default with its exact
 * JSON text, with the result of forGame and with the record read back from that text. A second
 * table feeds fromJson records that parse as JSON but break a rule, and expects
 * ConnectionSettingsError. The remaining tests cover missing and null members, the port range,
 * copying, equality with hashing, and the log text. They share no state, so they can run in any
 * order.
 */
#include "model/game_connection_settings.h"

#include <ostream>
#include <string>
#include <unordered_set>

#include <gtest/gtest.h>

namespace halvex::model {
namespace {

using Json = nlohmann::ordered_json;

// One row per game: the settings from the named factory and the exact text they must serialise to.
// PrintTo makes GoogleTest report the game's name on a failure instead of dumping the row's raw
// bytes.
struct DefaultCase {
    GameId game;
    GameConnectionSettings settings;
    std::string json;
    friend void PrintTo(const DefaultCase& c, std::ostream* os) { *os << enumName(c.game); }
};

class ConnectionDefaults : public testing::TestWithParam<DefaultCase> {};

TEST_P(ConnectionDefaults, SerialiseExactlyAndReadBack) {
    const auto& c = GetParam();
    // The comparison is on text, so member order, written nulls and the absence of spaces all
    // count: the same values with port ahead of gameId would fail.
    EXPECT_EQ(c.settings.toJsonString(), c.json);
    EXPECT_EQ(GameConnectionDefaults::forGame(c.game), c.settings);
    // Parsing starts from the literal in the row, not from toJsonString's output, so a mistake
    // shared by writer and reader can't cancel out.
    EXPECT_EQ(GameConnectionSettings::fromJson(Json::parse(c.json)), c.settings);
}

// No name generator is given, so GoogleTest numbers the cases from 0, and a row put in the middle
// shifts the later numbers. The two Forza rows differ only in gameId. The lmu row has port 0, a
// value that f125 refuses in PortRangeEdges.
INSTANTIATE_TEST_SUITE_P(
    Games, ConnectionDefaults,
    testing::Values(
        DefaultCase{GameId::forzaMotorsport, GameConnectionDefaults::forza(),
                    R"({"gameId":"forzaMotorsport","port":5300,"multicastAddress":null,"useMulticast":false,)"
                    R"("enabled":true,"refreshRateMs":null})"},
        DefaultCase{GameId::forzaHorizon5, GameConnectionDefaults::forzaHorizon5(),
                    R"({"gameId":"forzaHorizon5","port":5300,"multicastAddress":null,"useMulticast":false,)"
                    R"("enabled":true,"refreshRateMs":null})"},
        DefaultCase{GameId::f125, GameConnectionDefaults::f125(),
                    R"({"gameId":"f125","port":20777,"multicastAddress":null,"useMulticast":false,)"
                    R"("enabled":true,"refreshRateMs":null})"},
        DefaultCase{GameId::projectMotorRacing, GameConnectionDefaults::pmr(),
                    R"({"gameId":"projectMotorRacing","port":7576,"multicastAddress":"224.0.0.150",)"
                    R"("useMulticast":true,"enabled":true,"refreshRateMs":null})"},
        DefaultCase{GameId::lmu, GameConnectionDefaults::lmu(),
                    R"({"gameId":"lmu","port":0,"multicastAddress":null,"useMulticast":false,)"
                    R"("enabled":true,"refreshRateMs":null})"}));

TEST(ConnectionSettings, TheForzaDefaultTakesTheStoredPort) {
    EXPECT_EQ(GameConnectionDefaults::forza().port, 5300);
    EXPECT_EQ(GameConnectionDefaults::forza(5301).port, 5301);
    // copyWith replaces the port and keeps the rest: 5301 becomes 5300, and the record equals the
    // plain default again.
    EXPECT_EQ(GameConnectionDefaults::forza(5301).copyWith(5300), GameConnectionDefaults::forza());
}

TEST(ConnectionSettings, AMinimalObjectGetsTheDefaults) {
    const auto settings = GameConnectionSettings::fromJson(Json::parse(R"({"gameId":"f125","port":20777})"));
    EXPECT_EQ(settings, GameConnectionDefaults::f125());
    // These literal checks stand beside the comparison above because that one would still pass if
    // the reader and the f125 factory changed in the same way.
    EXPECT_FALSE(settings.useMulticast);
    EXPECT_TRUE(settings.enabled);
    EXPECT_EQ(settings.multicastAddress, std::nullopt);
    EXPECT_EQ(settings.refreshRateMs, std::nullopt);
}

// Null counts as missing for the four optional members only. A null port is still refused, as the
// NullPort row shows.
TEST(ConnectionSettings, NullMembersReadAsMissingOnes) {
    const auto settings = GameConnectionSettings::fromJson(Json::parse(
        R"({"gameId":"f125","port":20777,"multicastAddress":null,"useMulticast":null,"enabled":null,)"
        R"("refreshRateMs":null})"));
    EXPECT_EQ(settings, GameConnectionDefaults::f125());
}

TEST(ConnectionSettings, EveryMemberIsTaken) {
    const auto settings = GameConnectionSettings::fromJson(Json::parse(
        R"({"gameId":"projectMotorRacing","port":1,"multicastAddress":"239.1.2.3","useMulticast":false,)"
        R"("enabled":false,"refreshRateMs":16})"));
    // The values false for enabled and 16 for refreshRateMs differ from what a missing member
    // gives (true and null), so a reader that skipped either would fail here. The extra
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(settings,
              (GameConnectionSettings{GameId::projectMotorRacing, 1, "239.1.2.3", false, false, 16}));
    EXPECT_EQ(GameConnectionSettings::fromJson(settings.toJson()), settings);
}

// The why text also becomes the test name's suffix, so it must be unique in the table and hold
// only letters, digits or underscores.
struct RejectedCase {
    std::string why;
    std::string json;
    friend void PrintTo(const RejectedCase& c, std::ostream* os) { *os << c.why; }
};

class ConnectionSettingsRejected : public testing::TestWithParam<RejectedCase> {};

TEST_P(ConnectionSettingsRejected, FailsWithoutAPartialRecord) {
    // The JSON in a row has to be well formed: a parse failure throws nlohmann's own exception
    // type, and EXPECT_THROW would then report the wrong exception.
    EXPECT_THROW(GameConnectionSettings::fromJson(Json::parse(GetParam().json)), ConnectionSettingsError);
}

// Near misses, mostly one fault in an otherwise usable record. 20777.0 has the right value but is
// a floating-point number, so it is refused. The range must be checked before narrowing to 16
// bits: -1 and 18446744073709551615 would both become 65535, a valid port, and 65536 would become
// 0.
INSTANTIATE_TEST_SUITE_P(
    Stored, ConnectionSettingsRejected,
    testing::Values(RejectedCase{"UnknownGame", R"({"gameId":"forza","port":5300})"},
                    RejectedCase{"GameByIndex", R"({"gameId":2,"port":20777})"},
                    RejectedCase{"NoGame", R"({"port":20777})"},
                    RejectedCase{"FloatingPointPort", R"({"gameId":"f125","port":20777.0})"},
                    RejectedCase{"PortAsText", R"({"gameId":"f125","port":"20777"})"},
                    RejectedCase{"NoPort", R"({"gameId":"f125"})"},
                    RejectedCase{"NullPort", R"({"gameId":"f125","port":null})"},
                    // A socket takes a 16-bit port: 70000 would become 4464.
                    RejectedCase{"PortAbove65535", R"({"gameId":"f125","port":70000})"},
                    RejectedCase{"Port65536", R"({"gameId":"f125","port":65536})"},
                    RejectedCase{"HugePort", R"({"gameId":"f125","port":18446744073709551615})"},
                    RejectedCase{"NegativePort", R"({"gameId":"f125","port":-1})"},
                    RejectedCase{"PortZeroOutsideLmu", R"({"gameId":"forzaMotorsport","port":0})"},
                    RejectedCase{"EnabledAsText", R"({"gameId":"f125","port":20777,"enabled":"yes"})"},
                    RejectedCase{"MulticastFlagAsNumber",
                                 R"({"gameId":"f125","port":20777,"useMulticast":1})"},
                    RejectedCase{"AddressAsNumber", R"({"gameId":"f125","port":20777,"multicastAddress":5})"},
                    RejectedCase{"RefreshAsDouble", R"({"gameId":"f125","port":20777,"refreshRateMs":16.0})"},
                    RejectedCase{"NotAnObject", R"([{"gameId":"f125","port":20777}])"}),
    [](const auto& testCase) { return testCase.param.why; });

TEST(ConnectionSettings, PortRangeEdges) {
    EXPECT_TRUE(isValidPort(GameId::f125, 1));
    EXPECT_TRUE(isValidPort(GameId::f125, 65535));
    EXPECT_FALSE(isValidPort(GameId::f125, 0));
    EXPECT_TRUE(isValidPort(GameId::lmu, 0));
    // The exception for lmu covers zero only; the upper bound stays the same.
    EXPECT_FALSE(isValidPort(GameId::lmu, 65536));
    EXPECT_EQ(GameConnectionSettings::fromJson(Json::parse(R"({"gameId":"f125","port":65535})")).port, 65535);
}

TEST(ConnectionSettings, EqualRecordsHashEqualAndEveryFieldCounts) {
    const auto json =
        Json::parse(R"({"gameId":"projectMotorRacing","port":7576,"multicastAddress":"224.0.0.150",)"
                    R"("useMulticast":true})");
    // Two separate reads give two objects with their own address strings, so equality and hash
    // must work on contents.
    const auto a = GameConnectionSettings::fromJson(json);
    const auto b = GameConnectionSettings::fromJson(json);
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<GameConnectionSettings>{}(a), std::hash<GameConnectionSettings>{}(b));

    auto refresh = a;
    refresh.refreshRateMs = 16;
    EXPECT_NE(a, refresh);
    auto disabled = a;
    disabled.enabled = false;
    EXPECT_NE(a, disabled);
    EXPECT_NE(a, a.copyWith(7577));

    const std::unordered_set<GameConnectionSettings> set{a, b, refresh, disabled};
    // Four records go in, but a and b are equal and take one place, which leaves three. This needs
    // the hash and the comparison to agree.
    EXPECT_EQ(set.size(), 3u);
}

TEST(ConnectionSettings, PrintsForTheLog) {
    EXPECT_EQ(GameConnectionDefaults::pmr().toString(),
              "GameConnectionSettings(gameId: GameId.projectMotorRacing, port: 7576, multicastAddress: "
              "224.0.0.150, "
              "useMulticast: true, enabled: true, refreshRateMs: null)");
    // The second record shows the opposite cases to pmr: no address, printed as null, and a
    // refresh interval printed as a number.
    auto f1 = GameConnectionDefaults::f125();
    f1.refreshRateMs = 16;
    EXPECT_EQ(f1.toString(),
              "GameConnectionSettings(gameId: GameId.f125, port: 20777, multicastAddress: null, "
              "useMulticast: false, enabled: true, refreshRateMs: 16)");
}

} // namespace
} // namespace halvex::model
