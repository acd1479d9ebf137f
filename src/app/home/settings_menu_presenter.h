#pragma once

// The settings hub's logic: which entries show in the UI mode, the
// Connection entry's chip, the version footer of the phone-style UI, and what
// a tap does: a settings page asked of the shell as a modal, the overlay's
// editing mode started, or one of the two web pages handed to the browser.

#include <functional>

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

namespace halvex::app {

class SettingsMenuPresenter : public QObject {
    Q_OBJECT
    // {entry, titleKey, subtitleKey, icon}
    Q_PROPERTY(QVariantList settingsEntries READ settingsEntries CONSTANT)
    Q_PROPERTY(QVariantList contactEntries READ contactEntries CONSTANT)
    Q_PROPERTY(bool showFooter READ showFooter CONSTANT)
    Q_PROPERTY(QString footerText READ footerText NOTIFY footerChanged)
    Q_PROPERTY(bool telemetryReceiving READ telemetryReceiving NOTIFY chipChanged)
    // A translation key (chipTranslated) or the port in decimals.
    Q_PROPERTY(QString chipText READ chipText NOTIFY chipChanged)
    Q_PROPERTY(bool chipTranslated READ chipTranslated NOTIFY chipChanged)

public:
    struct Dependencies {
        bool mobileUi = false;
        QUrl changelogUrl;
        QUrl communityInviteUrl;
        std::function<void(const QUrl&)> openUrl;  // the browser
        std::function<void()> startOverlayEditing; // the overlay in its editing mode
    };

    explicit SettingsMenuPresenter(Dependencies dependencies, QObject* parent = nullptr);

    QVariantList settingsEntries() const;
    QVariantList contactEntries() const;
    bool showFooter() const { return deps_.mobileUi; }
    QString footerText() const;
    bool telemetryReceiving() const { return telemetryReceiving_; }
    QString chipText() const;
    bool chipTranslated() const;

    // A tap on the entry (shell::SettingsHubEntry's value).
    Q_INVOKABLE void activate(int entry);

public slots:
    void setPackageInfo(const QString& version, const QString& buildNumber, bool betaTester);
    void setTelemetryReceiving(bool receiving);
    void setActiveGame(const QString& gameName, int port);

signals:
    void footerChanged();
    void chipChanged();
    // The modal page the entry opens: "ConnectionSettings", "PreferencesSettings",
    // "InputBindingSettings", "OverlayPreferences", "SyncStatusWidget",
    // "BackupMenu", "ManageAccount", "SuggestFeature", "ReportBug".
    void pageRequested(const QString& page);

private:
    Dependencies deps_;
    QString version_;
    QString build_;
    bool betaTester_ = false;
    bool telemetryReceiving_ = false;
    QString game_ = QStringLiteral("forzaMotorsport");
    int port_ = 0;
};

} // namespace halvex::app
