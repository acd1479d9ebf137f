/*
 * Turns the hub's entry lists into maps for QML and sends a tapped entry to one of three outlets:
 * the page signal, the browser callback or the overlay callback. The setters only store version,
 * telemetry and game values; footer and chip are computed from them at each read, so a change
 * signal is enough to refresh the view. The UI mode and the callbacks are fixed at construction.
 */
#include "app/home/settings_menu_presenter.h"

#include "model/enums.h"
#include "shell/settings_hub_entries.h"

#include <QVariantMap>

namespace halvex::app {
namespace {

using shell::SettingsHubEntry;

// The entry travels as an int, which activate casts back. The texts are converted by pointer and
// length, so they need no terminating zero, and fromLatin1 makes one character of each byte, so
// the keys must stay within Latin-1.
QVariantList listOf(const std::vector<shell::SettingsHubEntryInfo>& entries) {
    QVariantList list;
    for (const auto& e : entries) {
        list.append(QVariantMap{
            {QStringLiteral("entry"), static_cast<int>(e.entry)},
            {QStringLiteral("titleKey"),
             QString::fromLatin1(e.titleKey.data(), static_cast<qsizetype>(e.titleKey.size()))},
            {QStringLiteral("subtitleKey"),
             QString::fromLatin1(e.subtitleKey.data(), static_cast<qsizetype>(e.subtitleKey.size()))},
            {QStringLiteral("icon"),
             QString::fromLatin1(e.icon.data(), static_cast<qsizetype>(e.icon.size()))},
        });
    }
    return list;
}

// A game name that enumFromName does not know falls back to forzaMotorsport, so the chip can be
// built for any stored name.
shell::ConnectionChip chipOf(const QString& game, bool receiving, int port) {
    const auto id =
        model::enumFromName<model::GameId>(game.toStdString()).value_or(model::GameId::forzaMotorsport);
    return shell::connectionChip(id, receiving, port);
}

} // namespace

SettingsMenuPresenter::SettingsMenuPresenter(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {}

QVariantList SettingsMenuPresenter::settingsEntries() const {
    return listOf(shell::settingsCardEntries(deps_.mobileUi));
}

QVariantList SettingsMenuPresenter::contactEntries() const {
    return listOf(shell::contactCardEntries(deps_.mobileUi));
}

QString SettingsMenuPresenter::footerText() const {
    return QString::fromStdString(
        shell::settingsFooterText(version_.toStdString(), build_.toStdString(), betaTester_));
}

QString SettingsMenuPresenter::chipText() const {
    return QString::fromStdString(chipOf(game_, telemetryReceiving_, port_).text);
}

bool SettingsMenuPresenter::chipTranslated() const {
    return chipOf(game_, telemetryReceiving_, port_).translated;
}

void SettingsMenuPresenter::activate(int entry) {
    // The value comes from QML unchecked; one that matches no case does nothing.
    switch (static_cast<SettingsHubEntry>(entry)) {
    case SettingsHubEntry::connection:
        emit pageRequested(QStringLiteral("ConnectionSettings"));
        break;
    case SettingsHubEntry::preferences:
        emit pageRequested(QStringLiteral("PreferencesSettings"));
        break;
    case SettingsHubEntry::inputBinding:
        // The UI mode is tested again here, so a call for a desktop entry has no effect in the
        // mobile UI.
        if (!deps_.mobileUi) {
            emit pageRequested(QStringLiteral("InputBindingSettings"));
        }
        break;
    case SettingsHubEntry::overlayCustomMode:
        // The callback is optional, and calling an empty std::function would throw.
        if (!deps_.mobileUi && deps_.startOverlayEditing) {
            deps_.startOverlayEditing();
        }
        break;
    case SettingsHubEntry::overlayPreferences:
        if (!deps_.mobileUi) {
            emit pageRequested(QStringLiteral("OverlayPreferences"));
        }
        break;
    case SettingsHubEntry::shiftLights:
        emit pageRequested(QStringLiteral("ShiftLightsSettings"));
        break;
    case SettingsHubEntry::syncBetweenDevices:
        emit pageRequested(QStringLiteral("SyncStatusWidget"));
        break;
    case SettingsHubEntry::backupRestore:
        emit pageRequested(QStringLiteral("BackupMenu"));
        break;
    case SettingsHubEntry::manageAccount:
        emit pageRequested(QStringLiteral("ManageAccount"));
        break;
    case SettingsHubEntry::changelog:
        if (!deps_.mobileUi && deps_.openUrl && deps_.changelogUrl.isValid()) {
            deps_.openUrl(deps_.changelogUrl);
        }
        break;
    case SettingsHubEntry::suggest:
        emit pageRequested(QStringLiteral("SuggestFeature"));
        break;
    case SettingsHubEntry::reportBug:
        emit pageRequested(QStringLiteral("ReportBug"));
        break;
    case SettingsHubEntry::discord:
        // Unlike the changelog, this link opens in both UI modes.
        if (deps_.openUrl && deps_.communityInviteUrl.isValid()) {
            deps_.openUrl(deps_.communityInviteUrl);
        }
        break;
    }
}

void SettingsMenuPresenter::setPackageInfo(const QString& version, const QString& buildNumber,
                                           bool betaTester) {
    version_ = version;
    build_ = buildNumber;
    betaTester_ = betaTester;
    // Sent without comparing old and new values, unlike the chip's setters, so each call makes the
    // footer be read again.
    emit footerChanged();
}

void SettingsMenuPresenter::setTelemetryReceiving(bool receiving) {
    if (receiving != telemetryReceiving_) {
        telemetryReceiving_ = receiving;
        emit chipChanged();
    }
}

void SettingsMenuPresenter::setActiveGame(const QString& gameName, int port) {
    // Either value alone is enough to refresh the chip: the same game with its port going from 0
    // to 5300 emits once, and repeating that call emits nothing.
    if (gameName != game_ || port != port_) {
        game_ = gameName;
        port_ = port;
        emit chipChanged();
    }
}

} // namespace halvex::app
