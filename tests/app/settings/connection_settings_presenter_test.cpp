// The connection settings screen's presenter over a connection port that
// records its calls and a scripted plug-in setup, on the manual clock: the
// edits against the stored settings, the port and multicast fields, Save &
// Apply's order and restart, the forwarding switch, the plug-in's watch and
// fixes, and the snackbars in the program's English texts.

#include "app/settings/connection_settings_presenter.h"
#include "app/text/texts.h"
#include "live_engine_test_support.h"
#include "manual_clock.h"
#include "settings/settings_fakes.h"

#include <QSignalSpy>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using model::GameConnectionDefaults;
using model::GameId;
using testing::FakeConnectionPort;
using testing::FakeLmuPluginSetup;

// The presenter runs on a port and a plug-in setup that answer from plain fields. A test sets
// those fields, calls open() and reads back the recorded calls, so neither sockets nor a game are
// involved.
class ConnectionSettingsTest : public ::testing::Test {
protected:
    // The snackbar titles are compared as English sentences, so the language must not follow the
    // machine. It is set before any text is looked up.
    ConnectionSettingsTest() { prefs.setDisplayLanguage("en"); }

    // May be called again to reopen the screen: the port keeps what was saved, so the new
    // presenter starts from it. The new one is built before the old one is destroyed, and a
    // reference from an earlier call is then no longer valid.
    ConnectionSettingsPresenter& open() {
        presenter = std::make_unique<ConnectionSettingsPresenter>(ConnectionSettingsPresenter::Dependencies{
            .port = &port,
            .plugin = &plugin,
            .clock = clock,
            .reporter = reporter,
            .snackbar = [this](Snackbar snackbar) { snackbars.show(std::move(snackbar)); },
            .websiteUrl = QUrl(QStringLiteral("https://halvex.example/site")),
            .openUrl = [this](const QUrl& url) { opened.push_back(url.toString().toStdString()); },
            .openFolder =
                [this](const std::filesystem::path& shown) {
                    // Recorded and reported as opened, so no file manager comes up during the
                    // tests.
                    folders.push_back(shown);
                    return true;
                },
        });
        return *presenter;
    }

    // The names of the listed games, in order.
    static std::vector<std::string> names(const QVariantList& games) {
        std::vector<std::string> list;
        for (const auto& game : games) {
            list.push_back(game.toMap().value(QStringLiteral("name")).toString().toStdString());
        }
        return list;
    }

    testing::MessageCapture messages;
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    model::SharedPreferences prefs{test_support::settingsInFolder(folder.path(), reporter)};
    // Reads the language through a pointer to the preferences, so it must stand after them. The
    // snackbars below in turn need the clock and these texts.
    text::Texts texts{{.preferences = &prefs}};
    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    SnackbarHost snackbars{clock, texts.lookup()};
    FakeConnectionPort port;
    FakeLmuPluginSetup plugin;
    std::vector<std::string> opened;
    std::vector<std::filesystem::path> folders;
    // Declared last and so destroyed first, while the port, the plug-in setup and the lists its
    // callbacks write to are still there.
    std::unique_ptr<ConnectionSettingsPresenter> presenter;
};

TEST_F(ConnectionSettingsTest, OpensOnTheActiveGamesStoredSettingsWithNothingToSave) {
    port.active = GameId::f125;
    port.autoDetect = true;
    port.forwarding = true;
    port.targets = 2;
    auto& screen = open();
    EXPECT_EQ(screen.selectedGameName(), QStringLiteral("F1 25"));
    EXPECT_EQ(screen.portText(), QStringLiteral("20777"));
    EXPECT_EQ(screen.defaultPortText(), QStringLiteral("20777"));
    EXPECT_EQ(screen.helpTextKey(), QStringLiteral("connectionSettingsHelpTextF1"));
    EXPECT_TRUE(screen.autoDetect());
    EXPECT_TRUE(screen.udpForwarding());
    EXPECT_EQ(screen.udpTargetCount(), 2);
    EXPECT_EQ(screen.ipAddresses(), port.addresses);
    EXPECT_FALSE(screen.hasChanges());
    EXPECT_EQ(names(screen.games()), (std::vector<std::string>{"Forza Motorsport", "Forza Horizon 5", "F1 25",
                                                               "Project Motor Racing", "Le Mans Ultimate"}));
    // Index 2 is F1 25 in the order checked above. Selected and active are separate marks that
    // agree on opening; choosing another game moves only the selection until it is saved.
    const QVariantMap f1 = screen.games().at(2).toMap();
    EXPECT_TRUE(f1.value(QStringLiteral("selected")).toBool());
    EXPECT_TRUE(f1.value(QStringLiteral("active")).toBool());

    // The live rows follow the controller.
    QSignalSpy changed(&screen, &ConnectionSettingsPresenter::stateChanged);
    // The field is set before the signal, as the port would have its new state by the time it
    // tells the screen.
    port.receiving = true;
    emit port.telemetryReceivingChanged();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(screen.telemetryReceiving());
}

TEST_F(ConnectionSettingsTest, ChoosingAnotherGameIsAChangeAndTheActiveOneAgainIsNone) {
    // Project Motor Racing without a stored group shows the default one.
    auto pmr = GameConnectionDefaults::pmr();
    // Takes the group out of the stored settings, so that the address shown below can only be the
    // default. Filling it in for display must not count as an edit.
    pmr.multicastAddress.reset();
    pmr.useMulticast = false;
    port.stored[GameId::projectMotorRacing] = pmr;
    port.active = GameId::projectMotorRacing;
    auto& screen = open();
    EXPECT_EQ(screen.multicastAddress(), QStringLiteral("224.0.0.150"));
    EXPECT_FALSE(screen.hasChanges());

    screen.selectGame(QStringLiteral("f125"));
    EXPECT_TRUE(screen.hasChanges());
    EXPECT_EQ(screen.portText(), QStringLiteral("20777"));
    // A change is judged against the stored state, not by whether anything was touched, so coming
    // back to the active game leaves nothing to save.
    screen.selectGame(QStringLiteral("projectMotorRacing"));
    EXPECT_FALSE(screen.hasChanges());
    // An unknown or hidden game changes nothing.
    port.visible = {GameId::forzaMotorsport, GameId::f125, GameId::projectMotorRacing};
    // The list of visible games was shortened after the screen opened, so this is refused only if
    // the port is asked at the time of the choice.
    screen.selectGame(QStringLiteral("lmu"));
    screen.selectGame(QStringLiteral("nowhere"));
    EXPECT_EQ(screen.selectedGameName(), QStringLiteral("Project Motor Racing"));
}

TEST_F(ConnectionSettingsTest, ThePortFieldRefusesWhatIsNoPortAndMayBeEmptied) {
    auto& screen = open();
    struct Step {
        const char* typed;
        const char* shown;
    };
    // The steps build on each other: a refused text leaves what the step before it showed. So
    // "70000" is above 65535 and leaves "5300", while "" and "2" are taken as the way to a new
    // number. "000012" would be 12, a valid port, but has six characters and leaves "20777".
    for (const Step& step : {Step{"53a00", "5300"}, Step{"530000", "5300"}, Step{"70000", "5300"},
                             Step{"0", "5300"}, Step{"", ""}, Step{"2", "2"}, Step{"20777", "20777"},
                             Step{"207770", "20777"}, Step{"000012", "20777"}}) {
        screen.setPortText(QString::fromLatin1(step.typed));
        EXPECT_EQ(screen.portText().toStdString(), step.shown) << "typed " << step.typed;
    }
    screen.setPortText(QString());
    EXPECT_EQ(screen.portError(), QStringLiteral("connectionSettingsPortError"));
    EXPECT_FALSE(screen.hasChanges()) << "an empty port is no change";
    screen.setPortText(QStringLiteral("5301"));
    EXPECT_EQ(screen.portError(), QString());
    EXPECT_TRUE(screen.hasChanges());
    // Typing the stored number again takes the change back, as the text is compared with the
    // stored port.
    screen.setPortText(QStringLiteral("5300"));
    EXPECT_FALSE(screen.hasChanges());
}

TEST_F(ConnectionSettingsTest, AStoredPortOutOfRangeIsShownAsItIsAndSaveRefusesIt) {
    auto forza = GameConnectionDefaults::forza();
    // Zero cannot be typed into the field, as the test above shows, but stored settings do not
    // pass through the field.
    forza.port = 0;
    port.stored[GameId::forzaMotorsport] = forza;
    auto& screen = open();
    EXPECT_EQ(screen.portText(), QStringLiteral("0"));
    screen.setAutoDetect(true); // something to save
    screen.save();
    // The port is checked before anything is written. The auto-detect switch is therefore not
    // stored on its own, and the edit stays open as a change.
    EXPECT_TRUE(port.calls.empty());
    EXPECT_TRUE(snackbars.showing());
    EXPECT_EQ(snackbars.title(), QStringLiteral("Set a port number"));
    EXPECT_EQ(snackbars.tone(), QStringLiteral("error"));
    EXPECT_TRUE(screen.hasChanges());
}

TEST_F(ConnectionSettingsTest, LeMansUltimateSavesWithItsPortZero) {
    port.active = GameId::forzaMotorsport;
    auto& screen = open();
    QSignalSpy closed(&screen, &ConnectionSettingsPresenter::closeRequested);
    screen.selectGame(QStringLiteral("lmu"));
    // The same zero that is refused for Forza Motorsport is accepted for this game, so the range
    // check depends on the chosen game.
    EXPECT_EQ(screen.portText(), QStringLiteral("0"));
    screen.save();
    // The switch is written even though it was not touched. No restart follows, because the active
    // game changes.
    EXPECT_EQ(port.calls,
              (std::vector<std::string>{"update lmu " + GameConnectionDefaults::lmu().toJsonString(),
                                        "auto-detect off", "active lmu"}));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(snackbars.showing());
}

TEST_F(ConnectionSettingsTest, SaveStoresTheSettingsThenTheSwitchThenTheGameAndRestartsForANewActivePort) {
    port.active = GameId::f125;
    auto& screen = open();
    QSignalSpy closed(&screen, &ConnectionSettingsPresenter::closeRequested);
    screen.setPortText(QStringLiteral("20778"));
    screen.save();
    // The expected settings are the defaults with only the port replaced, so comparing the whole
    // JSON also shows that saving altered no other value.
    auto moved = GameConnectionDefaults::f125();
    moved.port = 20778;
    // The restart must come last, so that the socket is opened with the new settings. It is asked
    // for here because the game stays active, auto-detection stays off and only its port moved.
    EXPECT_EQ(port.calls, (std::vector<std::string>{"update f125 " + moved.toJsonString(), "auto-detect off",
                                                    "active f125", "restart"}));
    EXPECT_EQ(closed.count(), 1);
    // Holds without reopening: the screen now compares with what it has just stored.
    EXPECT_FALSE(screen.hasChanges());
}

TEST_F(ConnectionSettingsTest, SaveRestartsNothingOfItsOwnWhenTheEngineRestartsAnyway) {
    struct Case {
        const char* what;
        std::function<void(ConnectionSettingsPresenter&)> edit;
        std::vector<std::string> last; // the calls after the update
    };
    const std::vector<Case> cases{
        {"another game",
         [](auto& s) { s.selectGame(QStringLiteral("forzaMotorsport")); },
         {"auto-detect off", "active forzaMotorsport"}},
        {"auto-detection on with a new port",
         [](auto& s) {
             s.setPortText(QStringLiteral("20778"));
             s.setAutoDetect(true);
         },
         {"auto-detect on", "active f125"}},
    };
    for (const Case& c : cases) {
        // Everything a save can alter is put back, since the port outlives each presenter. The
        // first case, for one, leaves Forza Motorsport active, which would make the second case a
        // change of game.
        port.calls.clear();
        port.active = GameId::f125;
        port.autoDetect = false;
        port.stored[GameId::f125] = GameConnectionDefaults::f125();
        auto& screen = open();
        c.edit(screen);
        screen.save();
        // Three calls are the update, the switch and the game; a restart would be a fourth. The
        // update is left out of the comparison below, as its JSON differs from case to case.
        ASSERT_EQ(port.calls.size(), 3U) << c.what;
        EXPECT_EQ(std::vector<std::string>(port.calls.begin() + 1, port.calls.end()), c.last) << c.what;
    }
}

TEST_F(ConnectionSettingsTest, TheForwardingSwitchIsStoredAtOnceAndIsNoChange) {
    auto& screen = open();
    screen.setUdpForwarding(true);
    // The switch goes to the port without save() and stands outside the edits, which is why
    // hasChanges() stays false.
    EXPECT_EQ(port.calls, (std::vector<std::string>{"forwarding on"}));
    EXPECT_TRUE(port.forwarding);
    EXPECT_TRUE(screen.udpForwarding());
    EXPECT_FALSE(screen.hasChanges());
    // Closed without saving: it stays stored, and nothing else is.
    screen.close();
    presenter.reset();
    EXPECT_TRUE(port.forwarding);
    EXPECT_EQ(port.calls.size(), 1U);
}

TEST_F(ConnectionSettingsTest, WithMulticastOnTheGroupMustBeAMulticastAddress) {
    port.active = GameId::projectMotorRacing;
    auto& screen = open();
    ASSERT_TRUE(screen.multicastOffered());
    ASSERT_TRUE(screen.useMulticast());
    // A well-formed address, so the field takes it, but its first number 10 lies outside 224 to
    // 239. The error appears while typing, and save() then refuses before its first call.
    screen.setMulticastAddress(QStringLiteral("10.0.0.1"));
    EXPECT_EQ(screen.multicastError(), QStringLiteral("connectionSettingsMulticastError"));
    screen.save();
    EXPECT_TRUE(port.calls.empty());
    EXPECT_EQ(snackbars.title(),
              QStringLiteral("Enter a multicast address from 224.0.0.0 to 239.255.255.255"));

    // Letters and a fifth group cannot be typed.
    screen.setMulticastAddress(QStringLiteral("239.1.2.3"));
    // Both this and the next text are refused whole, so the field keeps the valid address typed
    // before them.
    screen.setMulticastAddress(QStringLiteral("239.1.2.3x"));
    screen.setMulticastAddress(QStringLiteral("239.1.2.3.4"));
    EXPECT_EQ(screen.multicastAddress(), QStringLiteral("239.1.2.3"));
    EXPECT_EQ(screen.multicastError(), QString());
    screen.save();
    ASSERT_FALSE(port.calls.empty());
    EXPECT_EQ(port.stored[GameId::projectMotorRacing].multicastAddress, "239.1.2.3");

    // Off, any text is fine and no group is stored.
    port.calls.clear();
    auto& again = open();
    again.setUseMulticast(false);
    again.setMulticastAddress(QStringLiteral("10.0.0.1"));
    EXPECT_EQ(again.multicastError(), QString());
    again.save();
    EXPECT_EQ(port.stored[GameId::projectMotorRacing].multicastAddress, std::nullopt);
}

TEST_F(ConnectionSettingsTest, TheGuideLinkOpensTheChosenGamesPageUnderTheWebSite) {
    port.active = GameId::projectMotorRacing;
    auto& screen = open();
    screen.openGuide();
    screen.selectGame(QStringLiteral("lmu"));
    screen.openGuide();
    // The site's own path "/site" must be kept in front of the guide's path. Le Mans Ultimate
    // leads to the general connecting page, Project Motor Racing to its own.
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "https://halvex.example/site/guides/connecting-halvex-to-project-motor-racing",
                          "https://halvex.example/site/guides/connecting-halvex"}));
}

TEST_F(ConnectionSettingsTest, LeMansUltimateActiveShowsNoCardAndWarnsOnlyOnceACheckFoundNoPlugin) {
    port.active = GameId::lmu;
    // Keeps the first search unanswered, so that the state before any result can be looked at.
    plugin.holdSearches = true;
    auto& screen = open();
    EXPECT_TRUE(screen.lmuSelected()); // no settings card, no auto-detect row
    EXPECT_FALSE(screen.hasChanges());
    EXPECT_FALSE(screen.pluginWarningVisible()) << "nothing checked yet";
    ASSERT_EQ(plugin.searches, 1);
    plugin.answerSearch();
    EXPECT_TRUE(screen.pluginWarningVisible());
    // The file test uses the folder the search answered with, so it cannot run before that answer.
    EXPECT_EQ(plugin.testedFolder, std::filesystem::path("/games/Le Mans Ultimate"));

    // A plug-in copied by hand is seen within a second.
    plugin.fileThere = true;
    // Nothing tells the screen about the copied file; the watch notices it by testing again as the
    // clock moves.
    clock->advance(1s);
    EXPECT_FALSE(screen.pluginWarningVisible());

    // Another game stops the watch.
    screen.selectGame(QStringLiteral("f125"));
    // Counted after the switch of game, so tests made until then do not matter. Five seconds would
    // be enough for the running watch to test again.
    const int tests = plugin.fileTests;
    clock->advance(5s);
    EXPECT_EQ(plugin.fileTests, tests);
}

TEST_F(ConnectionSettingsTest, WithoutThePluginsInstallerNothingIsCheckedAndNoFixIsOffered) {
    port.active = GameId::lmu;
    NotCheckedLmuPluginSetup notChecked;
    // Built directly, because open() always passes the scripted plug-in setup. The callbacks left
    // out are not needed as long as no fix is started.
    ConnectionSettingsPresenter screen(
        {.port = &port, .plugin = &notChecked, .clock = clock, .reporter = reporter});
    clock->advance(3s);
    EXPECT_FALSE(screen.pluginWarningVisible());
}

TEST_F(ConnectionSettingsTest, AFailedInstallIsToldAndTheButtonComesBack) {
    port.active = GameId::lmu;
    // The search does answer here, but with no installation and an empty folder. That also brings
    // up the warning, as a finished check found no plug-in.
    plugin.installation = {LmuInstallation::Search::notFound, {}};
    plugin.installError = "Le Mans Ultimate installation not found.";
    auto& screen = open();
    ASSERT_TRUE(screen.pluginWarningVisible());
    screen.fixPluginAutomatically();
    // The installer's own message is set into the translated sentence, so the user sees the cause.
    EXPECT_EQ(snackbars.title(),
              QStringLiteral("Failed to install plugin: Le Mans Ultimate installation not found."));
    EXPECT_EQ(snackbars.tone(), QStringLiteral("error"));
    EXPECT_FALSE(screen.pluginInstallRunning());
    EXPECT_TRUE(screen.pluginWarningVisible());
}

TEST_F(ConnectionSettingsTest, AnInstallRunsOnceAtATimeAndClosingMeanwhileShowsNoSnackbar) {
    port.active = GameId::lmu;
    plugin.holdInstalls = true;
    auto& screen = open();
    ASSERT_TRUE(screen.pluginWarningVisible());
    screen.fixPluginAutomatically();
    EXPECT_TRUE(screen.pluginInstallRunning());
    // Pressed again while the first install is held: it is ignored, so two installs cannot write
    // the same files at once.
    screen.fixPluginAutomatically();
    EXPECT_EQ(plugin.installs, 1);

    // Done while open: checked again, told, and the warning goes.
    plugin.fileThere = true;
    // The held callback is taken out before it is called, leaving the slot empty for the next
    // install. A nullopt means success, a string is the error.
    std::exchange(plugin.heldInstall, {})(std::nullopt);
    EXPECT_EQ(snackbars.title(), QStringLiteral("LMU plugin installed successfully"));
    EXPECT_EQ(snackbars.tone(), QStringLiteral("success"));
    EXPECT_FALSE(screen.pluginInstallRunning());
    EXPECT_FALSE(screen.pluginWarningVisible());
    // Without this the success message would still be showing, and the last check could not tell
    // it from a new one.
    snackbars.clear();

    plugin.fileThere = false;
    auto& reopened = open();
    ASSERT_TRUE(reopened.pluginWarningVisible());
    reopened.fixPluginAutomatically();
    // Closed but not destroyed, so the screen object still exists when the answer arrives. The
    // error would normally raise a snackbar; after closing it must not.
    reopened.close();
    std::exchange(plugin.heldInstall, {})(std::string("disk full"));
    EXPECT_FALSE(snackbars.showing());
}

TEST_F(ConnectionSettingsTest, TheManualFixShowsThePackageFolder) {
    port.active = GameId::lmu;
    auto& screen = open();
    screen.fixPluginManually();
    // The path comes from the plug-in setup and goes to the openFolder callback; the user then
    // copies the file by hand, which the watch would notice.
    EXPECT_EQ(folders, (std::vector<std::filesystem::path>{"/data/Halvex/LMU Plugin"}));
}

} // namespace
} // namespace halvex::app
