/*
 * Runs the connection settings manager against a real settings store in a temporary folder, with a
 * hand-moved clock and a captured log. A test usually puts raw values in the store, sets the
 * user's beta flags, calls load() and then checks the manager's answers, the stored text and the
 * log lines. The order matters, because load() reads the store and applies the beta gates to the
 * stored active game. Restarting builds a new run over the same folder, so only what reached the
 * disk survives. Two tests leave the manager aside and drive the beta gate's log and its timing
 * directly.
 */
#include "live/connection_settings_manager.h"
#include "model/box.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace halvex::live {
namespace {

using namespace std::chrono_literals;
using model::Box;
using model::GameConnectionDefaults;
using model::GameConnectionSettings;
using model::GameId;
using Switch = ConnectionSettingsManager::Switch;
using testing::HasSubstr;

// Lies 1000 seconds past the zero SourceTime, so a default time falls well outside the five and
// ten second spans measured below.
const SourceTime kStart = SourceTime{} + 1000s;

// One run of the program over the test's data folder.
struct ProgramRun {
    // Members are built in the order of their declaration: the box comes from options, and the
    // manager needs prefs and beta. The lambdas capture this, so a run must stay at one address;
    // the fixture holds it by unique_ptr.
    ProgramRun(const std::filesystem::path& folder,
               std::shared_ptr<test_support::RecordingCrashReporter> reporter)
        : options(test_support::settingsInFolder(folder, reporter))
        , box(options.box)
        , prefs(std::make_unique<model::SharedPreferences>(options))
        , beta([this](std::string_view l) { lines.emplace_back(l); }, [this] { return now; })
        , manager({.settings = prefs.get(),
                   .beta = &beta,
                   .reporter = reporter,
                   .log = [this](std::string_view l) { lines.emplace_back(l); }}) {}

    // Reads the box directly, so a test sees the stored text itself and not the manager's view of
    // it.
    std::optional<std::string> stored(GameId game) const {
        return box->getString(model::SharedPreferences::connectionSettingsKey(game));
    }

    model::SharedPreferences::Options options;
    std::shared_ptr<Box> box;
    std::unique_ptr<model::SharedPreferences> prefs;
    // Takes the lines of both the beta gate and the manager, so lines.back() is the latest from
    // either.
    std::vector<std::string> lines;
    // Stands still until a test moves it; beta reads it anew through its lambda.
    SourceTime now = kStart;
    BetaAccess beta;
    ConnectionSettingsManager manager;
};

class ConnectionSettingsTest : public testing::Test {
protected:
    // Creates the run on first use but does not load the settings, which leaves room to store
    // values and set the beta flags before load().
    ProgramRun& run() {
        if (!run_) {
            run_ = std::make_unique<ProgramRun>(folder.path(), reporter);
        }
        return *run_;
    }
    // Ends this run with everything on the disk and starts the next.
    ProgramRun& restart() {
        // The old run must be gone before run() is called, as run() returns an existing one. After
        // the restart the manager is again not loaded and the beta flags are not set.
        run().box->flush();
        run_.reset();
        return run();
    }
    // Goes past the manager's checks, which is how the tests plant broken or outdated values.
    void store(const std::string& key, const std::string& text) { run().box->put(key, text); }

    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();

private:
    // Declared last and so destroyed first, while the folder and the reporter it uses still exist.
    std::unique_ptr<ProgramRun> run_;
};

// Starting from an empty folder, load() must also write the defaults, not just hold them in
// memory.
TEST_F(ConnectionSettingsTest, FirstLoadStoresEveryGamesDefaults) {
    run().manager.load();
    for (const GameId game : model::enumValues<GameId>()) {
        EXPECT_EQ(run().manager.settingsFor(game), GameConnectionDefaults::forGame(game))
            << model::enumName(game);
        EXPECT_EQ(run().stored(game), GameConnectionDefaults::forGame(game).toJsonString());
    }
    EXPECT_EQ(run().manager.activeGame(), GameId::forzaMotorsport);
    EXPECT_TRUE(run().manager.autoDetectEnabled());
    EXPECT_THAT(run().lines, testing::Contains("[ConnectionSettings] Loaded settings for 5 games. Active: "
                                               "forzaMotorsport"));
}

TEST_F(ConnectionSettingsTest, SettingsSurviveARestart) {
    run().manager.load();
    // The two settings differ in each field, so a field lost or mixed up between the games on the
    // way to the disk would show.
    const GameConnectionSettings f1{GameId::f125, 20800, std::nullopt, false, true, 16};
    const GameConnectionSettings pmr{
        GameId::projectMotorRacing, 7600, std::string("239.1.2.3"), true, false, std::nullopt};
    ASSERT_TRUE(run().manager.updateSettings(GameId::f125, f1));
    ASSERT_TRUE(run().manager.updateSettings(GameId::projectMotorRacing, pmr));
    ASSERT_EQ(run().manager.setActiveGame(GameId::f125), Switch::switched);
    run().manager.setAutoDetect(false);
    EXPECT_THAT(run().lines, testing::Contains("[ConnectionSettings] Updated settings for f125: port=20800, "
                                               "multicast=false"));

    restart().manager.load();
    EXPECT_EQ(run().manager.settingsFor(GameId::f125), f1);
    EXPECT_EQ(run().manager.settingsFor(GameId::projectMotorRacing), pmr);
    EXPECT_EQ(run().manager.activeGame(), GameId::f125);
    EXPECT_EQ(run().manager.activeGamePort(), 20800);
    EXPECT_FALSE(run().manager.autoDetectEnabled());
    // No switch has happened in this run, so the answer comes from the restored active game.
    EXPECT_EQ(run().manager.lastUdpGame(), GameId::f125);
}

struct LegacyPortCase {
    const char* stored;
    std::int64_t port;
};

// The quotes make an empty text or a trailing space visible in the test's output.
void PrintTo(const LegacyPortCase& c, std::ostream* os) {
    *os << '"' << c.stored << "\" -> " << c.port;
}

class LegacyPort : public ConnectionSettingsTest, public testing::WithParamInterface<LegacyPortCase> {};

// The old text counts only if all of it is a number from 1 to 65535. "5301" gives 5301, while
// "5301 " with its space, "53O1" with a letter O and "99999" each give the default 5300.
TEST_P(LegacyPort, GivesForzaMotorsportItsFirstPort) {
    store("updPort", GetParam().stored);
    run().manager.load();
    const auto expected = GameConnectionDefaults::forza(GetParam().port);
    EXPECT_EQ(run().manager.settingsFor(GameId::forzaMotorsport), expected);
    EXPECT_EQ(run().stored(GameId::forzaMotorsport), expected.toJsonString());
}

INSTANTIATE_TEST_SUITE_P(Texts, LegacyPort,
                         testing::Values(LegacyPortCase{"5301", 5301}, LegacyPortCase{"65535", 65535},
                                         LegacyPortCase{"", 5300}, LegacyPortCase{"53O1", 5300},
                                         LegacyPortCase{"5301 ", 5300}, LegacyPortCase{"0", 5300},
                                         LegacyPortCase{"99999", 5300}, LegacyPortCase{"-5301", 5300}));

TEST_F(ConnectionSettingsTest, StoredSettingsOutweighTheLegacyPort) {
    const GameConnectionSettings mine{GameId::forzaMotorsport, 5400, std::nullopt, false, true, std::nullopt};
    // The key is spelled out here, so a changed key format would leave this record unfound and the
    // port would come out as 5301.
    store("connection.forzaMotorsport", mine.toJsonString());
    store("updPort", "5301");
    run().manager.load();
    EXPECT_EQ(run().manager.settingsFor(GameId::forzaMotorsport).port, 5400);
}

// The texts fail in three ways: broken JSON, a port above 65535 and an unknown game. Unlike a
// missing entry, which load() fills with defaults, an unreadable one must keep its text in the
// store.
TEST_F(ConnectionSettingsTest, UnreadableStoredTextGivesDefaultsAndIsKept) {
    const std::vector<std::pair<GameId, std::string>> corrupt{
        {GameId::f125, "{not json"},
        {GameId::forzaHorizon5, R"({"gameId":"forzaHorizon5","port":70000})"},
        {GameId::projectMotorRacing, R"({"gameId":"playstation","port":7576})"}};
    for (const auto& [game, text] : corrupt) {
        store(model::SharedPreferences::connectionSettingsKey(game), text);
    }
    run().manager.load();
    for (const auto& [game, text] : corrupt) {
        EXPECT_EQ(run().manager.settingsFor(game), GameConnectionDefaults::forGame(game));
        EXPECT_EQ(run().stored(game), text);
        EXPECT_THAT(run().lines,
                    testing::Contains(HasSubstr("[ConnectionSettings] Failed to parse settings for " +
                                                std::string(model::enumName(game)) + ": ")));
    }
}

struct ActiveGameCase {
    // Becomes part of the test's name, so it must be unique and free of spaces.
    const char* name;
    const char* stored;
    bool betaTester;
    bool featureBetaTester;
    GameId active;
    // A known game closed to the user is overwritten with forzaMotorsport, but an unknown name
    // such as "playstation" stays stored although Forza Motorsport becomes active.
    const char* storedAfter;
};

void PrintTo(const ActiveGameCase& c, std::ostream* os) {
    *os << c.name;
}

class StoredActiveGame : public ConnectionSettingsTest, public testing::WithParamInterface<ActiveGameCase> {};

TEST_P(StoredActiveGame, FallsBackToForzaMotorsportWhenNotUsable) {
    const auto& c = GetParam();
    store("activeConnectionGameId", c.stored);
    // Must come before load(), which checks the stored game against these flags. Forza Horizon 5
    // needs the first flag; for LMU the second is enough.
    run().beta.setUser(c.betaTester, c.featureBetaTester);
    run().manager.load();
    EXPECT_EQ(run().manager.activeGame(), c.active);
    EXPECT_EQ(run().box->getString("activeConnectionGameId"), c.storedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Users, StoredActiveGame,
    testing::Values(
        ActiveGameCase{"LmuWithoutBeta", "lmu", false, false, GameId::forzaMotorsport, "forzaMotorsport"},
        ActiveGameCase{"LmuForFeatureBeta", "lmu", false, true, GameId::lmu, "lmu"},
        ActiveGameCase{"Fh5WithoutBeta", "forzaHorizon5", false, true, GameId::forzaMotorsport,
                       "forzaMotorsport"},
        ActiveGameCase{"Fh5ForBeta", "forzaHorizon5", true, false, GameId::forzaHorizon5, "forzaHorizon5"},
        ActiveGameCase{"UnknownName", "playstation", false, false, GameId::forzaMotorsport, "playstation"},
        ActiveGameCase{"F1", "f125", false, false, GameId::f125, "f125"}),
    [](const auto& p) { return std::string(p.param.name); });

// Without an earlier UDP game the answer is Forza Motorsport. After Project Motor Racing has been
// active, a switch to LMU leaves that game as the answer.
TEST_F(ConnectionSettingsTest, LmuIsNeverTheLastUdpGame) {
    store("activeConnectionGameId", "lmu");
    run().beta.setUser(true, false);
    run().manager.load();
    EXPECT_EQ(run().manager.lastUdpGame(), GameId::forzaMotorsport);
    ASSERT_EQ(run().manager.setActiveGame(GameId::projectMotorRacing), Switch::switched);
    EXPECT_EQ(run().manager.lastUdpGame(), GameId::projectMotorRacing);
    ASSERT_EQ(run().manager.setActiveGame(GameId::lmu), Switch::switched);
    EXPECT_EQ(run().manager.lastUdpGame(), GameId::projectMotorRacing);
}

// No flags are set at first, so both gated games are refused and the active game stays. The
// feature beta flag then opens LMU, and asking for it again reports alreadyActive instead of
// switching twice.
TEST_F(ConnectionSettingsTest, SwitchingFollowsTheBetaGates) {
    run().manager.load();
    EXPECT_EQ(run().manager.setActiveGame(GameId::lmu), Switch::notAllowed);
    EXPECT_EQ(run().lines.back(), "[ConnectionSettings] LMU is beta-only; ignoring switch request");
    EXPECT_EQ(run().manager.setActiveGame(GameId::forzaHorizon5), Switch::notAllowed);
    EXPECT_EQ(run().lines.back(),
              "[FH5 Beta Access] Blocked FH5 in setActiveConnectionGame because current user is not "
              "betaTester.");
    EXPECT_EQ(run().manager.activeGame(), GameId::forzaMotorsport);

    run().beta.setUser(false, true);
    EXPECT_EQ(run().manager.setActiveGame(GameId::lmu), Switch::switched);
    EXPECT_EQ(run().lines.back(), "[ConnectionSettings] Switching active game: forzaMotorsport -> lmu");
    EXPECT_EQ(run().box->getString("activeConnectionGameId"), "lmu");
    EXPECT_EQ(run().manager.setActiveGame(GameId::lmu), Switch::alreadyActive);
    EXPECT_EQ(run().lines.back(), "[ConnectionSettings] Game lmu is already active, skipping switch");
}

// The limit is shared by all three places. The call at 4999 ms is dropped and the one at 5000 ms
// prints, so a dropped call does not start the five seconds anew.
TEST_F(ConnectionSettingsTest, GateLinePrintsOncePerFiveSeconds) {
    auto& r = run();
    r.beta.logFh5Gate("selectTelemetryAdapter");
    r.now += 4999ms;
    r.beta.logFh5Gate("handleAutoDetectGame");
    r.now += 1ms;
    r.beta.logFh5Gate("startTelemetry.listen");
    EXPECT_EQ(r.lines, (std::vector<std::string>{
                           "[FH5 Beta Access] Blocked FH5 in selectTelemetryAdapter because current user "
                           "is not betaTester.",
                           "[FH5 Beta Access] Blocked FH5 in startTelemetry.listen because current user "
                           "is not betaTester."}));
}

// The screens tell the user for 10 s after each refused datagram, printed
// or not; leaving the game out of the listening is no refusal to tell.
TEST_F(ConnectionSettingsTest, ARefusedDatagramIsRecentForTenSecondsAfterTheLastOne) {
    auto& r = run();
    for (const char* place : {"startAutoDetectListening", "startTelemetry.listen", "setActiveConnectionGame",
                              "loadGameConnectionSettings"}) {
        r.beta.logFh5Gate(place);
        EXPECT_FALSE(r.beta.fh5RefusedRecently()) << place;
    }
    // The clock has not moved since the loop's first call, so this falls within the five seconds
    // without printing, yet it must count as a refusal.
    r.beta.logFh5Gate("handleAutoDetectPacket");
    EXPECT_TRUE(r.beta.fh5RefusedRecently());
    // Exactly ten seconds is already too late; the span leaves out its end.
    r.now += 10s;
    EXPECT_FALSE(r.beta.fh5RefusedRecently());
    r.beta.logFh5Gate("selectTelemetryAdapter");
    EXPECT_TRUE(r.beta.fh5RefusedRecently());
    r.now += 4s;
    r.beta.logFh5Gate("selectTelemetryAdapter"); // not printed, still a refusal
    // The unprinted call at 4 s restarts the ten seconds. At 13.999 s after the first refusal it
    // is still recent, and at 14 s it is not.
    r.now += 9999ms;
    EXPECT_TRUE(r.beta.fh5RefusedRecently());
    r.now += 1ms;
    EXPECT_FALSE(r.beta.fh5RefusedRecently());
}

TEST_F(ConnectionSettingsTest, PortsNoSocketCanBindAreRefused) {
    run().manager.load();
    auto settings = GameConnectionDefaults::f125();
    // The values lie just outside the range 1 to 65535, plus a negative one; 65535 itself is
    // accepted below.
    for (const std::int64_t bad : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{65536}}) {
        settings.port = bad;
        EXPECT_FALSE(run().manager.updateSettings(GameId::f125, settings)) << bad;
    }
    // Each refusal is reported once, and neither the settings in memory nor the stored text may
    // change.
    EXPECT_EQ(reporter->exceptions().size(), 3u);
    EXPECT_EQ(run().manager.settingsFor(GameId::f125).port, 20777);
    EXPECT_EQ(run().stored(GameId::f125), GameConnectionDefaults::f125().toJsonString());

    settings.port = 65535;
    EXPECT_TRUE(run().manager.updateSettings(GameId::f125, settings));
    // Le Mans Ultimate reads shared memory and has no port.
    EXPECT_TRUE(run().manager.updateSettings(GameId::lmu, GameConnectionDefaults::lmu()));
}

TEST_F(ConnectionSettingsTest, RestartPortListensEverywhereWhileDetecting) {
    run().manager.load();
    // While detecting there is no single port to give, so the result is empty even though the log
    // line still names 5300.
    EXPECT_EQ(run().manager.restartPortForActiveGame(), std::nullopt);
    EXPECT_EQ(run().lines.back(),
              "[ConnectionSettings] Restarting telemetry for forzaMotorsport on port 5300, multicast=false");
    run().manager.setAutoDetect(false);
    EXPECT_EQ(run().lines.back(), "[ConnectionSettings] Auto-detect mode: false");
    EXPECT_EQ(run().box->getBool("autoDetectGame"), false);
    EXPECT_EQ(run().manager.restartPortForActiveGame(), 5300);

    run().manager.setAutoDetect(true);
    // LMU is closed without a beta flag, and the switch below would be refused.
    run().beta.setUser(true, false);
    ASSERT_EQ(run().manager.setActiveGame(GameId::lmu), Switch::switched);
    // A game without a port gives 0 here, not an empty value.
    EXPECT_EQ(run().manager.startPortForActiveGame(), 0);
}

} // namespace
} // namespace halvex::live
