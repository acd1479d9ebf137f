/*
 * Lets tests run the settings screens without a network, a game or a plug-in on the machine. Both
 * fakes keep their state in public fields: a test sets them to script the answers and reads the
 * logs and counters afterwards. The connection port applies a change as well as logging it, so a
 * getter called later gives the new value. The plug-in setup answers within the call unless a hold
 * flag is set; then it keeps the callback, and the caller stays waiting until the test runs it.
 */
#pragma once

// Stand-ins for the settings screens' ports: a connection port that records
// every call in order, and a Le Mans Ultimate plug-in setup whose answers
// the test scripts (at once, or held until the test gives them).

#include "app/settings/connection_settings_port.h"
#include "app/settings/lmu_plugin_setup.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace halvex::app::testing {

class FakeConnectionPort final : public ConnectionSettingsPort {
public:
    // Every game gets an entry, because connectionSettings() reads with at(), which throws for a
    // missing key.
    FakeConnectionPort() {
        using model::GameConnectionDefaults;
        for (const auto game : model::enumValues<model::GameId>()) {
            stored[game] = GameConnectionDefaults::forGame(game);
        }
    }

    model::GameId activeConnectionGame() const override { return active; }
    bool autoDetectEnabled() const override { return autoDetect; }
    bool telemetryReceiving() const override { return receiving; }
    std::vector<model::GameId> visibleGames() const override { return visible; }
    model::GameConnectionSettings connectionSettings(model::GameId game) const override {
        return stored.at(game);
    }
    void updateConnectionSettings(model::GameId game,
                                  const model::GameConnectionSettings& settings) override {
        calls.push_back("update " + std::string(model::enumName(game)) + " " + settings.toJsonString());
        stored[game] = settings;
    }
    void setAutoDetectGame(bool enabled) override {
        calls.push_back(enabled ? "auto-detect on" : "auto-detect off");
        autoDetect = enabled;
    }
    void setActiveConnectionGame(model::GameId game) override {
        calls.push_back("active " + std::string(model::enumName(game)));
        // The call is logged in any case, but the signal is sent only on a real change: choosing
        // the active game again adds a log entry and emits nothing. The field is set first, so a
        // slot that asks for the active game gets the new one.
        if (game != active) {
            active = game;
            emit activeConnectionGameChanged();
        }
    }
    void restartTelemetry() override { calls.push_back("restart"); }
    bool udpForwarding() const override { return forwarding; }
    void setUdpForwarding(bool on) override {
        calls.push_back(on ? "forwarding on" : "forwarding off");
        forwarding = on;
    }
    std::size_t udpTargetCount() const override { return targets; }
    QStringList deviceAddresses() const override { return addresses; }

    model::GameId active = model::GameId::forzaMotorsport;
    bool autoDetect = false;
    bool receiving = false;
    std::vector<model::GameId> visible{model::GameId::forzaMotorsport, model::GameId::forzaHorizon5,
                                       model::GameId::f125, model::GameId::projectMotorRacing,
                                       model::GameId::lmu};
    std::map<model::GameId, model::GameConnectionSettings> stored;
    bool forwarding = false;
    std::size_t targets = 0;
    QStringList addresses{QStringLiteral("192.168.1.20"), QStringLiteral("10.0.0.5")};
    std::vector<std::string> calls;
};

class FakeLmuPluginSetup final : public LmuPluginSetup {
public:
    void findInstallation(std::function<void(LmuInstallation, std::exception_ptr)> done) override {
        // Counted before the hold is looked at, so a search still waiting for its answer counts
        // too.
        ++searches;
        if (holdSearches) {
            // There is one slot: a second held search replaces the first, whose callback is then
            // dropped.
            heldSearch = std::move(done);
            return;
        }
        done(installation, searchError);
    }
    bool pluginInstalled(const std::filesystem::path& folder) override {
        ++fileTests;
        testedFolder = folder;
        return fileThere;
    }
    void installOneClick(std::function<void(std::optional<std::string>)> done) override {
        ++installs;
        if (holdInstalls) {
            heldInstall = std::move(done);
            return;
        }
        // A successful install puts the file in place before the callback runs, so a check made
        // from within the callback finds the plug-in. A held install leaves fileThere to the test.
        if (!installError) {
            fileThere = true;
        }
        done(installError);
    }
    void ensureManualPackageDir(
        std::function<void(std::optional<std::filesystem::path>, std::exception_ptr)> done) override {
        done(std::filesystem::path("/data/Halvex/LMU Plugin"), nullptr);
    }

    // The answer to a held search, as the search would give it.
    void answerSearch() {
        // The slot is emptied before the callback runs, so the callback may start another held
        // search without losing it. A search must be held: calling an empty std::function throws
        // std::bad_function_call. The answer uses the fields as they are now, not as they were
        // when the search began.
        auto done = std::exchange(heldSearch, {});
        done(installation, searchError);
    }

    LmuInstallation installation{LmuInstallation::Search::found, "/games/Le Mans Ultimate"};
    std::exception_ptr searchError;
    bool fileThere = false;
    bool holdSearches = false;
    bool holdInstalls = false;
    std::optional<std::string> installError;
    int searches = 0;
    int fileTests = 0;
    int installs = 0;
    std::filesystem::path testedFolder;
    std::function<void(LmuInstallation, std::exception_ptr)> heldSearch;
    std::function<void(std::optional<std::string>)> heldInstall;
};

} // namespace halvex::app::testing
