#pragma once

// The home shell's logic: the selected destination of the rail and the
// screens pages ask for, the active-game and recording cards, the version label, the update check with
// its card, and the one modal promotion offered after start-up.
//
// The update card offers an update only after the feed was checked whole,
// the feed's Windows item is above the running build, and a backup was
// written and verified; on any failure the card stays empty and the shell
// works as usual. The promotion is offered once the last of three has
// happened: 2 s have passed since start, the database is open, and the
// promotion list has arrived (the list comes with the content loads 3 s
// after start, so neither the timer nor the database alone may decide); only
// with more than one stored session, once per start, and recorded as shown
// as soon as it is offered. Every timer and answer that arrives after
// close() does nothing.

#include "app/home/home_ports.h"
#include "app/live/live_clock.h"
#include "app/screens/screen_registry.h"
#include "model/crash_reporter.h"
#include "shell/update_rule.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace halvex::app {

class HomeMenuPresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE select NOTIFY selectedIndexChanged)
    Q_PROPERTY(QString selectedRoute READ selectedRoute NOTIFY selectedIndexChanged)
    // {route, titleKey, icon, nested, page}: the registered destinations in rail order.
    Q_PROPERTY(QVariantList destinations READ destinations CONSTANT)
    Q_PROPERTY(QString activeGameName READ activeGameName NOTIFY activeGameChanged)
    Q_PROPERTY(QString activeGamePicture READ activeGamePicture NOTIFY activeGameChanged)
    Q_PROPERTY(bool recordingActive READ recordingActive NOTIFY recordingActiveChanged)
    Q_PROPERTY(bool telemetryReceiving READ telemetryReceiving NOTIFY telemetryReceivingChanged)
    Q_PROPERTY(QString versionLabel READ versionLabel NOTIFY versionLabelChanged)
    Q_PROPERTY(bool updaterPresent READ updaterPresent NOTIFY updateChanged)
    Q_PROPERTY(bool updateAvailable READ updateAvailable NOTIFY updateChanged)
    Q_PROPERTY(QString updateText READ updateText NOTIFY updateChanged)
    // "download", "preparing", "downloading", "restart"
    Q_PROPERTY(QString updateStage READ updateStage NOTIFY updateChanged)
    Q_PROPERTY(QString downloadText READ downloadText NOTIFY updateChanged)
    Q_PROPERTY(double downloadProgress READ downloadProgress NOTIFY updateChanged)
    // Why the last update step was refused (the feed's signature, the
    // download, the archive's digest, the installer); empty when none.
    Q_PROPERTY(QString updateFailure READ updateFailure NOTIFY updateChanged)
    // The promotion to show as a modal: {id, title, subtitle, description,
    // buttonText, url (empty unless http or https), imageUrl, buttonColor};
    // empty when none.
    Q_PROPERTY(QVariantMap modalPromo READ modalPromo NOTIFY modalPromoChanged)

public:
    struct Dependencies {
        std::shared_ptr<LiveClock> clock;
        std::shared_ptr<model::CrashReporter> reporter; // required
        HomeStore* store = nullptr;                     // required
        RecordingButtonPort* recording = nullptr;       // null: the button does nothing
        UpdaterPort* updater = nullptr;                 // null: no update check (phone-style UI)
        UpdateBackupPort* backup = nullptr;             // required with an updater
        PromoHistoryStore* promoHistory = nullptr;      // null: no promotion offered
        std::function<std::time_t()> wallClock;         // null: the system's
        std::vector<RailDestination> destinations{};    // the rail, in order
        std::vector<std::string> modals{};              // the routes shown as modals
    };

    HomeMenuPresenter(Dependencies dependencies, QObject* parent = nullptr);
    ~HomeMenuPresenter() override;

    // Starts the update check (with an updater), the promotion timer and
    // takes the running program's version.
    void start(const QString& version, const QString& buildNumber, bool betaTester);
    // The shell is going: nothing fires any more.
    void close();

    int selectedIndex() const { return selected_; }
    Q_INVOKABLE void select(int index);
    QString selectedRoute() const;
    // Selects the destination of `route`; false (nothing changes) when the
    // rail has none.
    Q_INVOKABLE bool navigate(const QString& route);
    // A page asks for a screen: the rail's destination is selected, a modal
    // screen is asked of the shell (modalRequested). A route with no screen
    // registered is logged and ignored: false.
    Q_INVOKABLE bool openScreen(const QString& route);
    QVariantList destinations() const;
    // Whether the destination's pages slide in beside the rail.
    Q_INVOKABLE bool hasNestedNavigator(int index) const;

    QString activeGameName() const;
    QString activeGamePicture() const;
    bool recordingActive() const { return recordingActive_; }
    bool telemetryReceiving() const { return telemetryReceiving_; }
    QString versionLabel() const;
    bool updaterPresent() const { return updaterPresent_; }
    bool updateAvailable() const { return offered_.has_value(); }
    QString updateText() const;
    QString updateStage() const { return updateStage_; }
    QString downloadText() const { return downloadText_; }
    double downloadProgress() const { return downloadProgress_; }
    QString updateFailure() const { return updateFailure_; }
    QVariantMap modalPromo() const { return modalPromo_; }

    // The record button: stop while recording, else start at lap 0.
    Q_INVOKABLE void toggleRecording();
    Q_INVOKABLE void startDownload();
    Q_INVOKABLE void restartApp();
    Q_INVOKABLE void dismissModalPromo();

public slots:
    void setActiveGame(const QString& gameName);
    void setRecordingActive(bool active);
    void setTelemetryReceiving(bool receiving);
    // The promotion list has arrived (possibly empty).
    void setModalPromos(const std::vector<shell::ModalPromo>& promos);
    // The updater's progress: progress 0..1 and sizes in kilobytes.
    void setDownloadProgress(double progress, double receivedKilobytes, double totalKilobytes);
    void setUpdateStage(const QString& stage);
    // The updater refused the update: the card says why and offers the
    // download again.
    void setUpdateRefused(const QString& why);

signals:
    void selectedIndexChanged();
    void activeGameChanged();
    void recordingActiveChanged();
    void telemetryReceivingChanged();
    void versionLabelChanged();
    void updateChanged();
    void modalPromoChanged();
    // The shell shows the modal screen of `route` (ScreenHost::modal).
    void modalRequested(const QString& route);

private:
    void checkForUpdate();
    void onFeed(std::optional<std::string> text);
    void offerPromotionWhenDue();
    void offerPromotion();
    void report(std::exception_ptr error);

    Dependencies deps_;
    std::shared_ptr<bool> alive_;
    std::unique_ptr<OneShotTimer> updateTimer_;
    std::unique_ptr<OneShotTimer> promoTimer_;
    int selected_ = 0;
    model::GameId game_ = model::GameId::forzaMotorsport;
    bool recordingActive_ = false;
    bool telemetryReceiving_ = false;
    QString version_;
    QString build_;
    bool betaTester_ = false;
    bool updaterPresent_ = false;
    std::optional<shell::UpdateFeed> feed_;
    std::optional<shell::UpdateItem> offered_;
    QString updateStage_ = QStringLiteral("download");
    QString downloadText_;
    double downloadProgress_ = 0.0;
    QString updateFailure_;
    std::vector<shell::ModalPromo> modalPromos_;
    bool promosArrived_ = false;
    bool promoTimeReached_ = false; // 2 s after start and the database open
    bool promoOffered_ = false;     // at most one offer per start
    QVariantMap modalPromo_;
};

} // namespace halvex::app
