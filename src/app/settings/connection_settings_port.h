#pragma once

// What the connection settings screen reads and changes of the program: the
// data controller's connection settings and switches, the live engine's
// restart, the forwarding setting, the number of forwarding targets and this
// machine's addresses. The program's port is DataControllerConnectionPort
// (settings_ports.h); tests give a fake that records the calls.
//
// UI thread only.

#include "model/enums.h"
#include "model/game_connection_settings.h"

#include <cstddef>
#include <vector>

#include <QObject>
#include <QStringList>

namespace halvex::app {

class ConnectionSettingsPort : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual model::GameId activeConnectionGame() const = 0;
    virtual bool autoDetectEnabled() const = 0;
    virtual bool telemetryReceiving() const = 0;
    // The games the user may connect to, in their declared order.
    virtual std::vector<model::GameId> visibleGames() const = 0;
    // The game's stored settings, or its defaults.
    virtual model::GameConnectionSettings connectionSettings(model::GameId game) const = 0;
    // Stores them; restarts nothing.
    virtual void updateConnectionSettings(model::GameId game,
                                          const model::GameConnectionSettings& settings) = 0;
    virtual void setAutoDetectGame(bool enabled) = 0;
    virtual void setActiveConnectionGame(model::GameId game) = 0;
    // The game socket opened again with the stored settings.
    virtual void restartTelemetry() = 0;
    virtual bool udpForwarding() const = 0;
    // Stored at once; the engine starts or stops forwarding by itself.
    virtual void setUdpForwarding(bool on) = 0;
    virtual std::size_t udpTargetCount() const = 0;
    // This machine's IPv4 addresses; ["127.0.0.1"] when they cannot be listed.
    virtual QStringList deviceAddresses() const = 0;

signals:
    void activeConnectionGameChanged();
    void telemetryReceivingChanged();
    void udpTargetsChanged();
};

} // namespace halvex::app
