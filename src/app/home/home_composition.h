#pragma once

// The home shell as the program composes it once the user's data opens: the
// ports over the data controller (SessionHomeStore over the session store
// services, the record button over the recorder's face, the update feed
// over the HTTP client, the backup before an update), the presenters of the
// rail, the home page and the settings hub fed with the controller's
// observable values, and the background start-up tasks (promotions and the
// car list from the content service).
//
// A settings page the hub asks for is the screen of that route, opened by
// the rail's presenter (HomeMenuPresenter::openScreen).
//
// QML reaches it through HomeScreen.qml: `menu` and `settings`, the banner
// promotions, a new home-page presenter per page, a car picker that follows
// a replaced car table, and the links it may open. Promotion links open
// only for http and https (shell::openablePromoLink), whatever the caller
// passes. close() stops every timer and answer; nothing fires afterwards.

#include "app/home/home_ports.h"
#include "app/live/live_clock.h"
#include "app/screens/screen_registry.h"
#include "model/crash_reporter.h"
#include "model/text_lookup.h"
#include "shell/modal_promo_rules.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>

class QNetworkAccessManager;

namespace halvex::catalog {
class ForzaCarCatalog;
}
namespace halvex::library {
class SessionStoreServices;
}
namespace halvex::model {
class Box;
}

namespace halvex::app {

class BackgroundStartTasks;
class ContentQueries;
class DataController;
class DesktopHomePresenter;
class HomeMenuPresenter;
class PickACarPresenter;
class RecordingFace;
class SessionHomeStore;
class SettingsMenuPresenter;

class HomeComposition : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* menu READ menuObject CONSTANT)
    Q_PROPERTY(QObject* settings READ settingsObject CONSTANT)
    // {id, title, subtitle, backgroundColor, buttonText, buttonUrl}; buttonUrl
    // empty unless http or https.
    Q_PROPERTY(QVariantList bannerPromos READ bannerPromos NOTIFY bannerPromosChanged)

public:
    struct Dependencies {
        std::shared_ptr<LiveClock> clock;               // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        DataController* data = nullptr;                 // required
        RecordingFace* recording = nullptr;             // null: the record button does nothing
        // The signed-in user's services; null until open and after close.
        std::function<library::SessionStoreServices*()> services; // required
        model::Box* settings = nullptr;                           // required: the promotion history
        // Null: no update check (the phone-style UI).
        UpdaterPort* updater = nullptr;
        UpdateBackupPort* backup = nullptr; // required with an updater
        // Null: no content loads (tests).
        ContentQueries* content = nullptr;
        catalog::ForzaCarCatalog* cars = nullptr; // required with content
        std::string carListRecordId;
        model::TextLookup texts;                      // required
        std::function<std::string()> displayLanguage; // null: English
        std::function<std::time_t()> wallClock;       // null: the system's
        bool mobileUi = false;
        QUrl changelogUrl;
        QUrl communityInviteUrl;
        // The browser; only ever given http or https addresses.
        std::function<void(const QUrl&)> openUrl;
        // The overlay in its editing mode.
        std::function<void()> startOverlayEditing;
        // The running program: "2.3.0+412" (the build after "+").
        std::string versionText;
        // The home page's analyse button: the session's insights over the
        // window (its id in hexadecimal); null: nothing opens.
        std::function<void(const QString& sessionId)> analyzeSession{};
        // The rail's destinations, in order, and the routes of the modal screens.
        std::vector<RailDestination> rail{};
        std::vector<std::string> modals{};
    };

    explicit HomeComposition(Dependencies dependencies, QObject* parent = nullptr);
    ~HomeComposition() override;

    // The user's data is opening: the presenters start with the user.
    void start();
    void close();

    HomeMenuPresenter& menu() { return *menu_; }
    SettingsMenuPresenter& settings() { return *settings_; }
    SessionHomeStore& store() { return *store_; }
    QVariantList bannerPromos() const { return bannerPromos_; }

    // A home-page presenter owned by `owner` (the page), started; it closes
    // with the composition.
    Q_INVOKABLE QObject* newDesktopHome(QObject* owner);
    // A car picker owned by `owner` whose rows follow a replaced car table.
    Q_INVOKABLE QObject* newCarPicker(qint64 currentCode, QObject* owner);
    Q_INVOKABLE void openPromoLink(const QString& url);
    Q_INVOKABLE void openCommunityInvite();
    Q_INVOKABLE void openReleaseNotes();

    // The banner promotions as QML shows them (links kept only for http and https).
    static QVariantList bannerPromoList(const std::vector<shell::BannerPromo>& promos);

signals:
    void bannerPromosChanged();
    // The car table was replaced; open pickers rebuild.
    void carsReplaced();

private:
    QObject* menuObject();
    QObject* settingsObject();
    void openWebLink(const QUrl& url);
    void connectController();

    Dependencies deps_;
    std::unique_ptr<SessionHomeStore> store_;
    std::unique_ptr<RecordingButtonPort> button_;
    std::unique_ptr<PromoHistoryStore> promoHistory_;
    std::unique_ptr<HomeMenuPresenter> menu_;
    std::unique_ptr<SettingsMenuPresenter> settings_;
    std::unique_ptr<BackgroundStartTasks> tasks_;
    std::vector<QPointer<DesktopHomePresenter>> pages_;
    QVariantList bannerPromos_;
    bool started_ = false;
    bool closed_ = false;
};

} // namespace halvex::app
