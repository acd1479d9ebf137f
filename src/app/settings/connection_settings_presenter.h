#pragma once

// The connection settings screen: which game the engine listens to, the
// chosen game's UDP port and (Project Motor Racing) multicast group, the
// auto-detect switch, the forwarding switch and the targets row, this
// machine's addresses and whether telemetry arrives, and while Le Mans
// Ultimate is chosen the state of its plug-in with the two fixes.
//
// Edits are a copy (shell::ConnectionEdits) compared with the stored
// settings, asked of the port anew each time, until Save & Apply stores
// them: the game's settings, then the auto-detect switch, then the active
// game, so that a restart started by either reads the settings just stored;
// and a restart of its own when only the active game's settings changed. A
// port or multicast group Save & Apply cannot take is told on a red
// snackbar and nothing is stored. The forwarding switch alone is stored at
// once and takes no part in the edits.
//
// close() (the page goes) stops the plug-in watch; answers that come after
// it change nothing and show no snackbar. UI thread only.

#include "app/forms/formatter_validator.h"
#include "app/live/live_clock.h"
#include "app/navigation/snackbar_host.h"
#include "app/settings/connection_settings_port.h"
#include "app/settings/lmu_plugin_setup.h"
#include "app/settings/lmu_plugin_watch.h"
#include "model/crash_reporter.h"
#include "shell/connection_screen_rules.h"

#include <filesystem>
#include <functional>
#include <memory>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QValidator>
#include <QVariantList>

namespace halvex::app {

class ConnectionSettingsPresenter : public QObject {
    Q_OBJECT
    // {game (its name), name (shown), selected, active}, one per game the
    // user may connect to.
    Q_PROPERTY(QVariantList games READ games NOTIFY stateChanged)
    Q_PROPERTY(QString selectedGameName READ selectedGameName NOTIFY stateChanged)
    Q_PROPERTY(bool lmuSelected READ lmuSelected NOTIFY stateChanged)
    Q_PROPERTY(bool multicastOffered READ multicastOffered NOTIFY stateChanged)
    Q_PROPERTY(QString portText READ portText WRITE setPortText NOTIFY stateChanged)
    // A translation key, empty when the field passes.
    Q_PROPERTY(QString portError READ portError NOTIFY stateChanged)
    Q_PROPERTY(bool useMulticast READ useMulticast WRITE setUseMulticast NOTIFY stateChanged)
    Q_PROPERTY(QString multicastAddress READ multicastAddress WRITE setMulticastAddress NOTIFY stateChanged)
    Q_PROPERTY(QString multicastError READ multicastError NOTIFY stateChanged)
    Q_PROPERTY(QString defaultPortText READ defaultPortText NOTIFY stateChanged)
    Q_PROPERTY(QString helpTextKey READ helpTextKey NOTIFY stateChanged)
    Q_PROPERTY(bool autoDetect READ autoDetect WRITE setAutoDetect NOTIFY stateChanged)
    Q_PROPERTY(bool udpForwarding READ udpForwarding WRITE setUdpForwarding NOTIFY stateChanged)
    Q_PROPERTY(int udpTargetCount READ udpTargetCount NOTIFY stateChanged)
    Q_PROPERTY(QStringList ipAddresses READ ipAddresses CONSTANT)
    Q_PROPERTY(bool telemetryReceiving READ telemetryReceiving NOTIFY stateChanged)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY stateChanged)
    Q_PROPERTY(bool pluginWarningVisible READ pluginWarningVisible NOTIFY stateChanged)
    Q_PROPERTY(bool pluginInstallRunning READ pluginInstallRunning NOTIFY stateChanged)
    Q_PROPERTY(QValidator* portValidator READ portValidator CONSTANT)
    Q_PROPERTY(QValidator* addressValidator READ addressValidator CONSTANT)

public:
    // A port field holds at most this many characters.
    static constexpr int kPortLength = 5;

    struct Dependencies {
        ConnectionSettingsPort* port = nullptr;         // required
        LmuPluginSetup* plugin = nullptr;               // required
        std::shared_ptr<LiveClock> clock;               // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        // The window's snackbars; null: none shown.
        std::function<void(Snackbar)> snackbar{};
        // The product's web site, under which the guide pages are.
        QUrl websiteUrl{};
        std::function<void(const QUrl&)> openUrl{};
        // A folder in the file manager; null: openFolderInFileManager.
        std::function<bool(const std::filesystem::path&)> openFolder{};
    };

    // The opening steps run here. Throws std::invalid_argument without a
    // required dependency.
    explicit ConnectionSettingsPresenter(Dependencies dependencies, QObject* parent = nullptr);
    ~ConnectionSettingsPresenter() override;

    QVariantList games() const;
    QString selectedGameName() const;
    bool lmuSelected() const { return edits_.game == model::GameId::lmu; }
    bool multicastOffered() const { return edits_.game == model::GameId::projectMotorRacing; }
    QString portText() const { return QString::fromStdString(edits_.portText); }
    QString portError() const;
    bool useMulticast() const { return edits_.useMulticast; }
    QString multicastAddress() const { return QString::fromStdString(edits_.multicastAddress); }
    QString multicastError() const;
    QString defaultPortText() const;
    QString helpTextKey() const;
    bool autoDetect() const { return edits_.autoDetect; }
    bool udpForwarding() const { return udpForwarding_; }
    int udpTargetCount() const;
    QStringList ipAddresses() const { return ips_; }
    bool telemetryReceiving() const;
    bool hasChanges() const { return hasChanges_; }
    bool pluginWarningVisible() const { return lmuSelected() && !watch_.installed(); }
    bool pluginInstallRunning() const { return installRunning_; }
    QValidator* portValidator() const { return portValidator_.get(); }
    QValidator* addressValidator() const { return addressValidator_.get(); }

    // What the user types goes through the field's formatters (digits only,
    // 1..65535 or empty, five characters; dotted IPv4 text): an edit they
    // refuse leaves the text as it was.
    void setPortText(const QString& text);
    void setMulticastAddress(const QString& text);
    void setUseMulticast(bool on);
    void setAutoDetect(bool on);
    void setUdpForwarding(bool on);

    // A row of the game list; a game the user may not use changes nothing.
    Q_INVOKABLE void selectGame(const QString& game);
    // Save & Apply; nothing while there are no changes.
    Q_INVOKABLE void save();
    Q_INVOKABLE void openGuide();
    Q_INVOKABLE void fixPluginAutomatically();
    Q_INVOKABLE void fixPluginManually();

    // The page is gone.
    void close();

signals:
    void stateChanged();
    // Saved: the page closes.
    void closeRequested();

private:
    void loadGame(model::GameId game);
    void fieldChanged();
    void syncPluginWatch();
    void error(const char* key);

    Dependencies deps_;
    std::unique_ptr<FormatterValidator> portValidator_;
    std::unique_ptr<FormatterValidator> addressValidator_;
    LmuPluginWatch watch_;
    shell::ConnectionEdits edits_;
    QStringList ips_;
    bool udpForwarding_ = false;
    bool hasChanges_ = false;
    bool installRunning_ = false;
    bool closed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace halvex::app
