/*
 * Keeps the user's choices on the connection settings screen as a copy, edits_, and writes them
 * through the port only on save(). The edit setters change that copy and call fieldChanged, which
 * compares it with what the port holds and emits stateChanged, the signal the changeable
 * properties share. Choosing a game replaces the copy and starts or stops the plug-in watch. The
 * plug-in fixes answer through callbacks tied to alive_, which close() drops to silence them. The
 * forwarding switch goes straight to the port.
 */
#include "app/settings/connection_settings_presenter.h"

#include "app/files/folder_opener.h"
#include "app/forms/formatter_validator.h"
#include "model/required.h"

#include <algorithm>
#include <utility>

#include <QVariantMap>

namespace halvex::app {

namespace {

using shell::ConnectionSaveError;

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A guide page's address: its path under the web site's own path.
QUrl guideUrl(const QUrl& website, std::string_view path) {
    // resolved() replaces whatever follows the base's last slash and takes a leading slash as the
    // site's root. So the base gets a closing slash and the path loses its leading ones: a base
    // path of /app with /guides/x gives /app/guides/x, where otherwise app would be lost.
    QString base = website.toString();
    if (!base.endsWith(QLatin1Char('/'))) {
        base += QLatin1Char('/');
    }
    return QUrl(base).resolved(QUrl(qs(path.substr(path.find_first_not_of('/')))));
}

} // namespace

ConnectionSettingsPresenter::ConnectionSettingsPresenter(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies))
    , portValidator_(std::make_unique<FormatterValidator>(FormatterValidator::portField()))
    , addressValidator_(std::make_unique<FormatterValidator>(FormatterValidator::ipAddressField()))
    , watch_(
          {.setup = deps_.plugin, .clock = deps_.clock, .reporter = deps_.reporter, .changed = [this](bool) {
               emit stateChanged();
           }}) {
    model::required(deps_.port, "ConnectionSettingsPresenter", "the connection port");
    if (!deps_.openFolder) {
        deps_.openFolder = openFolderInFileManager;
    }
    ConnectionSettingsPort& port = *deps_.port;
    // Read once: ipAddresses is a constant property, and the port has no signal for the forwarding
    // switch.
    ips_ = port.deviceAddresses();
    udpForwarding_ = port.udpForwarding();
    edits_ = shell::editsOf(port.connectionSettings(port.activeConnectionGame()), port.autoDetectEnabled());
    // The live rows follow the controller; the edits do not.
    connect(&port, &ConnectionSettingsPort::telemetryReceivingChanged, this,
            &ConnectionSettingsPresenter::stateChanged);
    connect(&port, &ConnectionSettingsPort::udpTargetsChanged, this,
            &ConnectionSettingsPresenter::stateChanged);
    // The active game takes part in the comparison behind hasChanges, so its change needs
    // fieldChanged and not just the signal.
    connect(&port, &ConnectionSettingsPort::activeConnectionGameChanged, this,
            &ConnectionSettingsPresenter::fieldChanged);
    syncPluginWatch();
}

ConnectionSettingsPresenter::~ConnectionSettingsPresenter() {
    close();
}

// selected follows the edits and active the port, so they mark different rows from the choice of
// another game until it is saved.
QVariantList ConnectionSettingsPresenter::games() const {
    QVariantList list;
    const model::GameId active = deps_.port->activeConnectionGame();
    for (const model::GameId game : deps_.port->visibleGames()) {
        list.append(QVariantMap{{QStringLiteral("game"), qs(model::enumName(game))},
                                {QStringLiteral("name"), qs(shell::gameDisplayName(game))},
                                {QStringLiteral("selected"), game == edits_.game},
                                {QStringLiteral("active"), game == active}});
    }
    return list;
}

QString ConnectionSettingsPresenter::selectedGameName() const {
    return qs(shell::gameDisplayName(edits_.game));
}

QString ConnectionSettingsPresenter::portError() const {
    return edits_.portText.empty() ? QStringLiteral("connectionSettingsPortError") : QString();
}

// A bad group is no error while multicast is off; its text stays in the edits.
QString ConnectionSettingsPresenter::multicastError() const {
    return edits_.useMulticast && !shell::isIpv4MulticastAddress(edits_.multicastAddress)
               ? QStringLiteral("connectionSettingsMulticastError")
               : QString();
}

QString ConnectionSettingsPresenter::defaultPortText() const {
    const auto port = shell::connectionScreenGame(edits_.game).defaultPort;
    return port ? QString::number(*port) : QString();
}

QString ConnectionSettingsPresenter::helpTextKey() const {
    return qs(shell::connectionScreenGame(edits_.game).helpTextKey);
}

int ConnectionSettingsPresenter::udpTargetCount() const {
    return static_cast<int>(deps_.port->udpTargetCount());
}

bool ConnectionSettingsPresenter::telemetryReceiving() const {
    return deps_.port->telemetryReceiving();
}

// A refused text still emits stateChanged, so that the bound field reads portText again and drops
// what was typed: 70000 typed over 7000 goes back to 7000. Empty text is taken, and portError then
// reports it.
void ConnectionSettingsPresenter::setPortText(const QString& text) {
    const auto taken = portValidator_->accept(text, kPortLength);
    if (!taken || taken->toStdString() == edits_.portText) {
        emit stateChanged(); // the field shows the text it had
        return;
    }
    edits_.portText = taken->toStdString();
    fieldChanged();
}

void ConnectionSettingsPresenter::setMulticastAddress(const QString& text) {
    const auto taken = addressValidator_->accept(text);
    if (!taken || taken->toStdString() == edits_.multicastAddress) {
        emit stateChanged();
        return;
    }
    edits_.multicastAddress = taken->toStdString();
    fieldChanged();
}

void ConnectionSettingsPresenter::setUseMulticast(bool on) {
    if (on != edits_.useMulticast) {
        edits_.useMulticast = on;
        fieldChanged();
    }
}

void ConnectionSettingsPresenter::setAutoDetect(bool on) {
    if (on != edits_.autoDetect) {
        edits_.autoDetect = on;
        fieldChanged();
    }
}

// Does not go through fieldChanged, so hasChanges stays as it was and save() has no part in it.
void ConnectionSettingsPresenter::setUdpForwarding(bool on) {
    if (on == udpForwarding_ || closed_) {
        return;
    }
    deps_.port->setUdpForwarding(on);
    udpForwarding_ = on;
    emit stateChanged();
}

void ConnectionSettingsPresenter::selectGame(const QString& game) {
    const auto id = model::enumFromName<model::GameId>(game.toStdString());
    const auto visible = deps_.port->visibleGames();
    // A name that is no GameId and a game missing from the visible ones end here, before any edit
    // is dropped.
    if (!id || std::find(visible.begin(), visible.end(), *id) == visible.end()) {
        return;
    }
    loadGame(*id);
}

void ConnectionSettingsPresenter::loadGame(model::GameId game) {
    // The previous game's unsaved edits go; the auto-detect switch stays.
    edits_ = shell::editsOf(deps_.port->connectionSettings(game), edits_.autoDetect);
    syncPluginWatch();
    fieldChanged();
}

// Compares anew each time instead of marking the edits as touched, so a port changed from 5300 to
// 5301 and back leaves nothing to save.
void ConnectionSettingsPresenter::fieldChanged() {
    const ConnectionSettingsPort& port = *deps_.port;
    hasChanges_ = shell::hasConnectionChanges(edits_, port.connectionSettings(edits_.game),
                                              port.activeConnectionGame(), port.autoDetectEnabled());
    emit stateChanged();
}

void ConnectionSettingsPresenter::save() {
    if (!hasChanges_ || closed_) {
        return;
    }
    // Checked before the first write, so a refused port or group leaves the stored settings whole
    // and the page open with its edits.
    const shell::ConnectionSave save = shell::connectionSettingsToSave(edits_);
    switch (save.error) {
    case ConnectionSaveError::port:
        error("connectionSettingsPortError");
        return;
    case ConnectionSaveError::multicastAddress:
        error("connectionSettingsMulticastError");
        return;
    case ConnectionSaveError::none:
        break;
    }
    ConnectionSettingsPort& port = *deps_.port;
    // Both are taken before the writes below. Read afterwards, stored would hold what was just
    // saved and active would be the edited game, and saveNeedsRestart could no longer see what
    // changed.
    const model::GameConnectionSettings stored = port.connectionSettings(edits_.game);
    const model::GameId active = port.activeConnectionGame();
    // In this order: a restart begun by the second or third step reads the
    // settings stored by the first.
    port.updateConnectionSettings(edits_.game, save.settings);
    port.setAutoDetectGame(edits_.autoDetect);
    port.setActiveConnectionGame(edits_.game);
    if (shell::saveNeedsRestart(edits_, stored, save.settings, active)) {
        port.restartTelemetry();
    }
    // Cleared before the signals, so that a second save() while the page closes does nothing.
    // closeRequested comes last because its receiver may take the page down.
    hasChanges_ = false;
    emit stateChanged();
    emit closeRequested();
}

void ConnectionSettingsPresenter::openGuide() {
    if (deps_.openUrl) {
        deps_.openUrl(guideUrl(deps_.websiteUrl, shell::connectionScreenGame(edits_.game).guidePath));
    }
}

void ConnectionSettingsPresenter::fixPluginAutomatically() {
    if (installRunning_ || closed_) {
        return;
    }
    // Stays set until the install fails or the check after it has answered, so a second press
    // meanwhile starts nothing.
    installRunning_ = true;
    emit stateChanged();
    // The callback holds only a weak reference to alive_, and close(), which the destructor also
    // runs, drops the strong one. An expired token means that this may be gone, so it is tested
    // before any member is touched.
    deps_.plugin->installOneClick(
        [this, alive = std::weak_ptr<bool>(alive_)](std::optional<std::string> failure) {
            if (alive.expired()) {
                return;
            }
            const auto finish = [this] {
                installRunning_ = false;
                emit stateChanged();
            };
            if (failure) {
                if (deps_.snackbar) {
                    deps_.snackbar({.titleKey = "lmuPluginInstallError",
                                    .titleParams = {{"error", *failure}},
                                    .tone = Snackbar::Tone::error});
                }
                finish();
                return;
            }
            // The watch looks again before success is told. The page may close during this check
            // too, hence the second test of the token.
            watch_.checkNow([this, alive, finish] {
                if (alive.expired()) {
                    return;
                }
                if (deps_.snackbar) {
                    deps_.snackbar({.titleKey = "lmuPluginInstallSuccess", .tone = Snackbar::Tone::success});
                }
                finish();
            });
        });
}

// Has no running flag: each press asks for the folder again. An answer with neither folder nor
// failure does nothing, and a folder that cannot be shown goes to the reporter without a snackbar.
void ConnectionSettingsPresenter::fixPluginManually() {
    if (closed_) {
        return;
    }
    deps_.plugin->ensureManualPackageDir(
        [this, alive = std::weak_ptr<bool>(alive_)](std::optional<std::filesystem::path> folder,
                                                    std::exception_ptr failure) {
            if (alive.expired()) {
                return;
            }
            if (failure) {
                deps_.reporter->captureException(failure);
                return;
            }
            if (folder && !deps_.openFolder(*folder)) {
                deps_.reporter->captureMessage("the plug-in folder could not be shown in the file manager",
                                               model::CrashLevel::warning);
            }
        });
}

// Runs whenever a game is chosen, even the same one again. The test of closed_ keeps a choice made
// after close() from starting the watch.
void ConnectionSettingsPresenter::syncPluginWatch() {
    if (lmuSelected() && !closed_) {
        watch_.start();
    } else {
        watch_.stop();
    }
}

void ConnectionSettingsPresenter::error(const char* key) {
    if (deps_.snackbar) {
        deps_.snackbar({.titleKey = key, .tone = Snackbar::Tone::error});
    }
}

void ConnectionSettingsPresenter::close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    alive_.reset();
    watch_.stop();
}

} // namespace halvex::app
