// The connection screen over the program's own port on a data controller
// with its live engine: the games a user may see, the forwarding setting
// written at once, and Save & Apply moving the game socket to a new port of
// the active game.

#include "app/settings/connection_settings_presenter.h"
#include "app/settings/settings_ports.h"
#include "live_engine_test_support.h"

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using model::GameId;

class ConnectionPortTest : public testing::LiveEngineTest {
protected:
    ConnectionPortTest() {
        data = &makeController();
        port = std::make_unique<DataControllerConnectionPort>(DataControllerConnectionPort::Dependencies{
            .data = data, .settings = &prefs, .deviceAddresses = [] {
                return QStringList{QStringLiteral("192.168.1.20")};
            }});
    }
    void TearDown() override {
        port.reset();
        LiveEngineTest::TearDown();
    }

    DataController* data = nullptr;
    std::unique_ptr<DataControllerConnectionPort> port;
};

TEST_F(ConnectionPortTest, TheGamesListedAreThoseTheUserMayConnectTo) {
    struct Case {
        bool beta;
        bool featureBeta;
        std::vector<GameId> games;
    };
    const std::vector<Case> cases{
        {false, false, {GameId::forzaMotorsport, GameId::f125, GameId::projectMotorRacing}},
        {false, true, {GameId::forzaMotorsport, GameId::f125, GameId::projectMotorRacing, GameId::lmu}},
        {true,
         false,
         {GameId::forzaMotorsport, GameId::forzaHorizon5, GameId::f125, GameId::projectMotorRacing,
          GameId::lmu}},
    };
    for (const Case& c : cases) {
        model::HXUser user;
        user.userId = "rider-1";
        user.betaTester = c.beta;
        user.featureBetaTester = c.featureBeta;
        data->setCurrentUser(user);
        EXPECT_EQ(port->visibleGames(), c.games) << c.beta << c.featureBeta;
    }
}

TEST_F(ConnectionPortTest, TheForwardingSwitchWritesItsSettingAndARestartWaitsForTheStart) {
    port->setUdpForwarding(true);
    EXPECT_TRUE(prefs.udpForwarding());
    EXPECT_TRUE(port->udpForwarding());
    // Before the start-up has opened the source nothing is opened early.
    port->restartTelemetry();
    EXPECT_FALSE(data->engine().sourceStarted());
    EXPECT_EQ(port->deviceAddresses(), QStringList{QStringLiteral("192.168.1.20")});
    EXPECT_EQ(port->udpTargetCount(), 0U);
}

TEST_F(ConnectionPortTest, SaveAndApplyMovesTheActiveGamesSocketToItsNewPort) {
    prefs.setAutoDetectGame(false);
    startUp();
    ASSERT_EQ(data->activeConnectionGame(), GameId::forzaMotorsport);
    ASSERT_EQ(data->engine().source().boundPort(), gamePort);
    clock->advance(5s); // well after the start's own opening

    NotCheckedLmuPluginSetup plugin;
    ConnectionSettingsPresenter screen(
        {.port = port.get(), .plugin = &plugin, .clock = clock, .reporter = reporter});
    const quint16 moved = testing::freeUdpPort();
    screen.setPortText(QString::number(moved));
    ASSERT_TRUE(screen.hasChanges());
    screen.save();
    clock->advance(2s);
    EXPECT_EQ(data->engine().getConnectionSettings(GameId::forzaMotorsport).port, moved);
    EXPECT_EQ(data->engine().source().boundPort(), moved);
}

} // namespace
} // namespace halvex::app
