/*
 * Covers the rules behind the connection screen, from the stored settings to the decision to
 * restart. Stored settings become editable fields through editsOf, the edits are compared with
 * what is stored and running by hasConnectionChanges, and connectionSettingsToSave turns them back
 * into settings or an error. saveNeedsRestart then compares old and new settings. The port stays
 * text while it is edited, so parsing and range checks are separate steps with separate tests.
 */
#include "shell/connection_screen_rules.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::shell {
namespace {

using model::GameConnectionDefaults;
using model::GameConnectionSettings;
using model::GameId;

TEST(ConnectionScreenRules, EachGameShowsItsNameDefaultPortHelpTextAndGuidePage) {
    struct Row {
        GameId game;
        const char* name;
        // Empty for a game without a default port, as for LMU in the table below.
        std::optional<int> defaultPort;
        const char* helpTextKey;
        const char* guidePath;
    };
    const std::vector<Row> table{
        {GameId::forzaMotorsport, "Forza Motorsport", 5300, "connectionSettingsHelpTextFM",
         "/guides/connecting-halvex"},
        {GameId::forzaHorizon5, "Forza Horizon 5", 5300, "connectionSettingsHelpTextFM",
         "/guides/connecting-halvex"},
        {GameId::f125, "F1 25", 20777, "connectionSettingsHelpTextF1", "/guides/connecting-halvex-to-f1-25"},
        {GameId::projectMotorRacing, "Project Motor Racing", 7576, "connectionSettingsHelpTextPMR",
         "/guides/connecting-halvex-to-project-motor-racing"},
        {GameId::lmu, "Le Mans Ultimate", std::nullopt, "connectionSettingsHelpTextLMU",
         "/guides/connecting-halvex"},
    };
    for (const Row& row : table) {
        const ConnectionScreenGame& game = connectionScreenGame(row.game);
        EXPECT_EQ(game.game, row.game);
        EXPECT_EQ(gameDisplayName(row.game), row.name);
        EXPECT_EQ(game.defaultPort, row.defaultPort) << row.name;
        EXPECT_EQ(game.helpTextKey, row.helpTextKey) << row.name;
        EXPECT_EQ(game.guidePath, row.guidePath) << row.name;
    }
}

// Only the first number decides the range, but the text must be a complete IPv4 address: three
// parts or a part of 256 are refused. Leading zeros are accepted, as in 224.000.0.150.
TEST(ConnectionScreenRules, AMulticastGroupIsAnAddressFrom224To239) {
    for (const char* group : {"224.0.0.0", "224.0.0.150", "239.1.2.3", "239.255.255.255", "224.000.0.150"}) {
        EXPECT_TRUE(isIpv4MulticastAddress(group)) << group;
    }
    for (const char* other :
         {"10.0.0.1", "223.255.255.255", "240.0.0.1", "255.255.255.255", "", "224.0.0", "224.0.0.256"}) {
        EXPECT_FALSE(isIpv4MulticastAddress(other)) << other;
    }
}

// Signs, blanks, trailing letters and numbers too large to hold give no value at all instead of a
// partial or clamped one. Range is not judged here: "0" parses, although saving refuses it for
// several games.
TEST(ConnectionScreenRules, APortTextIsAWholeDecimalNumberOrNothing) {
    EXPECT_EQ(portOfText("20777"), 20777);
    EXPECT_EQ(portOfText("0"), 0);
    EXPECT_EQ(portOfText("00123"), 123);
    for (const char* none : {"", "-1", "+5", "12a", " 5", "99999999999999999999"}) {
        EXPECT_EQ(portOfText(none), std::nullopt) << '"' << none << '"';
    }
}

TEST(ConnectionScreenRules, TheStoredSettingsFillTheFields) {
    const auto f1 = editsOf(GameConnectionDefaults::f125(), true);
    EXPECT_EQ(f1.game, GameId::f125);
    EXPECT_EQ(f1.portText, "20777");
    EXPECT_EQ(f1.multicastAddress, "224.0.0.150"); // none stored: the default group
    EXPECT_FALSE(f1.useMulticast);
    EXPECT_TRUE(f1.autoDetect);

    // These defaults already have multicast switched on, and a stored group takes precedence over
    // the default one.
    auto pmr = GameConnectionDefaults::pmr();
    pmr.multicastAddress = "239.1.2.3";
    EXPECT_EQ(editsOf(pmr, false).multicastAddress, "239.1.2.3");
    EXPECT_TRUE(editsOf(pmr, false).useMulticast);
}

// The last two arguments are the game and the auto-detection state currently in effect. An edit
// counts as a change if it differs from either those or the stored settings.
TEST(ConnectionScreenRules, ChangesAreWhatDiffersFromTheStoredSettingsAndTheEngine) {
    const GameConnectionSettings stored = GameConnectionDefaults::f125();
    const ConnectionEdits opened = editsOf(stored, false);
    struct Case {
        const char* what;
        ConnectionEdits edits;
        bool changed;
    };
    // Copies the opened edits before applying one change, so every case differs from the starting
    // state in a single field.
    auto with = [&](auto change) {
        ConnectionEdits edits = opened;
        change(edits);
        return edits;
    };
    // Ports are compared as numbers, so "020777" equals 20777, and an emptied field has no number
    // to compare and does not count. A different group counts even while multicast is off.
    const std::vector<Case> cases{
        {"as opened", opened, false},
        {"another port", with([](ConnectionEdits& e) { e.portText = "20778"; }), true},
        {"the same port with a leading zero", with([](ConnectionEdits& e) { e.portText = "020777"; }), false},
        {"an emptied port", with([](ConnectionEdits& e) { e.portText = ""; }), false},
        {"another group", with([](ConnectionEdits& e) { e.multicastAddress = "239.1.2.3"; }), true},
        {"multicast on", with([](ConnectionEdits& e) { e.useMulticast = true; }), true},
        {"auto-detection on", with([](ConnectionEdits& e) { e.autoDetect = true; }), true},
        {"another game", with([](ConnectionEdits& e) { e.game = GameId::lmu; }), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hasConnectionChanges(c.edits, stored, GameId::f125, false), c.changed) << c.what;
    }
    // The other game's own fields, as opened, against its own stored settings.
    const auto fm = GameConnectionDefaults::forza();
    // The edits equal their own stored settings in both calls, so only the active game differs:
    // merely switching games is a change.
    EXPECT_TRUE(hasConnectionChanges(editsOf(fm, false), fm, GameId::f125, false));
    EXPECT_FALSE(hasConnectionChanges(editsOf(fm, false), fm, GameId::forzaMotorsport, false));
}

TEST(ConnectionScreenRules, SaveStoresThePortTheGroupOnlyWhileSwitchedOnAndEnabled) {
    ConnectionEdits pmr = editsOf(GameConnectionDefaults::pmr(), false);
    pmr.portText = "7577";
    // The leading zeros are dropped on saving, so the stored group has one canonical spelling.
    pmr.multicastAddress = "239.001.2.3";
    const ConnectionSave on = connectionSettingsToSave(pmr);
    ASSERT_EQ(on.error, ConnectionSaveError::none);
    EXPECT_EQ(on.settings, (GameConnectionSettings{.gameId = GameId::projectMotorRacing,
                                                   .port = 7577,
                                                   .multicastAddress = "239.1.2.3",
                                                   .useMulticast = true,
                                                   .enabled = true,
                                                   .refreshRateMs = std::nullopt}));

    // With the switch off, the group text is neither checked nor stored. Even invalid text saves
    // without an error, and the stored address becomes empty.
    pmr.useMulticast = false;
    pmr.multicastAddress = "not a group";
    const ConnectionSave off = connectionSettingsToSave(pmr);
    ASSERT_EQ(off.error, ConnectionSaveError::none);
    EXPECT_EQ(off.settings.multicastAddress, std::nullopt);
    EXPECT_FALSE(off.settings.useMulticast);
}

// Valid ports run from 1 to 65535, with both ends tested; LMU also passes with 0. An empty field
// parses to nothing and is reported as a port error.
TEST(ConnectionScreenRules, SaveRefusesAPortOutOfRangeAndAGroupThatIsNoMulticastAddress) {
    struct Case {
        GameId game;
        const char* port;
        bool multicast;
        const char* group;
        ConnectionSaveError error;
    };
    // The port is judged before the group: the last row has both wrong and reports the port. The
    // group matters only while multicast is on.
    const std::vector<Case> cases{
        {GameId::forzaMotorsport, "", false, "", ConnectionSaveError::port},
        {GameId::forzaMotorsport, "0", false, "", ConnectionSaveError::port},
        {GameId::f125, "70000", false, "", ConnectionSaveError::port},
        {GameId::lmu, "0", false, "", ConnectionSaveError::none},
        {GameId::f125, "1", false, "", ConnectionSaveError::none},
        {GameId::f125, "65535", false, "", ConnectionSaveError::none},
        {GameId::projectMotorRacing, "7576", true, "239.1.2.3", ConnectionSaveError::none},
        {GameId::projectMotorRacing, "7576", true, "10.0.0.1", ConnectionSaveError::multicastAddress},
        {GameId::projectMotorRacing, "7576", true, "", ConnectionSaveError::multicastAddress},
        {GameId::projectMotorRacing, "", true, "10.0.0.1", ConnectionSaveError::port},
    };
    for (const Case& c : cases) {
        const ConnectionEdits edits{.game = c.game,
                                    .portText = c.port,
                                    .multicastAddress = c.group,
                                    .useMulticast = c.multicast,
                                    .autoDetect = false};
        EXPECT_EQ(connectionSettingsToSave(edits).error, c.error)
            << model::enumName(c.game) << " port \"" << c.port << "\" group \"" << c.group << '"';
    }
}

// A restart needs all three conditions together: the edited game is the active one, its settings
// really changed, and auto-detection is off. Each later call breaks exactly one of them.
TEST(ConnectionScreenRules, OnlyNewSettingsOfTheActiveGameWithoutAutoDetectionNeedARestart) {
    const auto stored = GameConnectionDefaults::f125();
    auto moved = stored;
    moved.port = 20778;
    // The port and group fields are left at their defaults because the comparison uses the two
    // settings objects, not the edit texts.
    const ConnectionEdits f1{.game = GameId::f125, .autoDetect = false};
    EXPECT_TRUE(saveNeedsRestart(f1, stored, moved, GameId::f125));
    EXPECT_FALSE(saveNeedsRestart(f1, stored, stored, GameId::f125)); // unchanged
    // Switching games restarts the source by itself.
    EXPECT_FALSE(saveNeedsRestart(f1, stored, moved, GameId::forzaMotorsport));
    // So does turning auto-detection on.
    EXPECT_FALSE(saveNeedsRestart({.game = GameId::f125, .autoDetect = true}, stored, moved, GameId::f125));
}

} // namespace
} // namespace halvex::shell
