#pragma once

// The settings screens' ports as the program gives them: the connection
// screen's over the data controller (its live engine, the beta rule of the
// signed-in user) and the settings store, the forwarding targets' over the
// store face's UdpTargetEdits, with the data controller's check against this
// machine's own listening ports. Main thread only.

#include "app/controllers/data_controller.h"
#include "app/controllers/udp_target_edits.h"
#include "app/settings/connection_settings_port.h"
#include "app/settings/udp_targets_port.h"
#include "model/shared_preferences.h"

#include <functional>

namespace halvex::library {
class SessionStoreServices;
}

namespace halvex::app {

class DataControllerConnectionPort final : public ConnectionSettingsPort {
    Q_OBJECT

public:
    struct Dependencies {
        DataController* data = nullptr;               // required
        model::SharedPreferences* settings = nullptr; // required
        // The open store's services (the games the user may see); null
        // before the open: the live engine's beta rule answers.
        std::function<library::SessionStoreServices*()> services{};
        // The forwarding targets' edits; null: no targets.
        std::function<UdpTargetEdits*()> udpTargets{};
        // This machine's addresses; null: none.
        std::function<QStringList()> deviceAddresses{};
    };

    // Throws std::invalid_argument without a required dependency.
    explicit DataControllerConnectionPort(Dependencies dependencies, QObject* parent = nullptr);

    model::GameId activeConnectionGame() const override;
    bool autoDetectEnabled() const override;
    bool telemetryReceiving() const override;
    std::vector<model::GameId> visibleGames() const override;
    model::GameConnectionSettings connectionSettings(model::GameId game) const override;
    void updateConnectionSettings(model::GameId game, const model::GameConnectionSettings& settings) override;
    void setAutoDetectGame(bool enabled) override;
    void setActiveConnectionGame(model::GameId game) override;
    // Before the start-up has opened the source, nothing: the start reads
    // the stored settings.
    void restartTelemetry() override;
    bool udpForwarding() const override;
    void setUdpForwarding(bool on) override;
    std::size_t udpTargetCount() const override;
    QStringList deviceAddresses() const override;

private:
    Dependencies deps_;
};

class StoredUdpTargetsPort final : public UdpTargetsPort {
    Q_OBJECT

public:
    struct Dependencies {
        DataController* data = nullptr; // required
        // The forwarding targets' edits; null before the store has opened
        // and after it closed: no targets, nothing stored.
        std::function<UdpTargetEdits*()> edits{};     // required
        model::SharedPreferences* settings = nullptr; // required
    };

    // Throws std::invalid_argument without a required dependency.
    explicit StoredUdpTargetsPort(Dependencies dependencies, QObject* parent = nullptr);

    std::vector<model::UdpTarget> targets() const override;
    void toggle(const model::UdpTarget& target) override;
    void deleteUndoable(const model::UdpTarget& target) override;
    bool loopsBack(const model::UdpTarget& target) const override;
    bool sameAsAnother(const model::UdpTarget& target) const override;
    Stored add(const model::UdpTarget& target) override;
    Stored update(const model::UdpTarget& target) override;
    std::string ownerId() const override;
    std::string updPortSetting() const override;

private:
    Stored store(const model::UdpTarget& target, bool isNew);

    Dependencies deps_;
};

} // namespace halvex::app
