// The home feature's screens: the home page (whose object, the home
// composition, also holds the rail's presenter and the settings hub's), the
// settings hub, the car picker, and the rail's destinations whose screens
// have not landed yet (each shows its empty page with the title until its
// feature registers the route).

#include "app/analysis/session_insights_opener.h"
#include "app/controllers/data_controller.h"
#include "app/home/content_client_queries.h"
#include "app/home/feed_updater.h"
#include "app/home/home_composition.h"
#include "app/home/store_update_backup.h"
#include "app/screens/screen_context.h"
#include "app/screens/screen_registry.h"
#include "app/services/build_settings.h"
#include "catalog/forza_car_catalog.h"

namespace halvex::app {
namespace {

// How long the restart into an update waits for the overlay processes to end.
constexpr std::chrono::milliseconds kOverlayEndWait{150};

ScreenParts makeHome(const ScreenContext& context) {
    ScreenParts parts;
    const ServiceSettings& services = context.serviceSettings;
    std::shared_ptr<FeedUpdater> updater;
    std::shared_ptr<StoreUpdateBackup> backup;
    if (!context.mobileUi && context.network != nullptr) {
        // Installing stays off on this platform (FeedUpdater); the check,
        // the download with its digest check and the card run, and the card
        // offers an update only once the automatic backup has been written
        // and checked. Archives go to a private folder in the cache.
        // Before the restart into an update the overlay processes end, and
        // a moment passes for them to let go of their files.
        std::shared_ptr<OneShotTimer> overlayWait = context.clock->createTimer();
        updater = std::make_shared<FeedUpdater>(FeedUpdater::Dependencies{
            .network = context.network,
            .reporter = context.reporter,
            .updateHost = services.updateHost,
            .feedPublicKey = build::kUpdatePublicKey,
            .betaTester = false,
            .onBeforeRestart =
                [data = context.data, wait = std::weak_ptr<OneShotTimer>(overlayWait)](
                    std::function<void(std::exception_ptr)> done) {
                    if (OverlayProcess* overlay = data->overlay()) {
                        overlay->shutdownOverlayForUpdate();
                    }
                    if (auto timer = wait.lock()) {
                        timer->start(kOverlayEndWait, [done] { done(nullptr); });
                    } else {
                        done(nullptr);
                    }
                },
            .downloadFolder =
                context.cacheFolder.empty() ? std::filesystem::path() : context.cacheFolder / "updates",
        });
        parts.keep.push_back(overlayWait);
        backup = std::make_shared<StoreUpdateBackup>(context.backups);
        parts.keep.push_back(updater);
        parts.keep.push_back(backup);
    }
    std::shared_ptr<ContentClientQueries> content;
    if (context.network != nullptr) {
        content = std::make_shared<ContentClientQueries>(services.contentEndpoint, context.network,
                                                         context.cacheFolder);
        parts.keep.push_back(content);
    }
    HomeComposition::Dependencies d;
    d.clock = context.clock;
    d.reporter = context.reporter;
    d.data = context.data;
    d.recording = context.recording;
    d.services = context.services;
    d.settings = context.settingsBox;
    d.updater = updater.get();
    d.backup = backup.get();
    d.content = content.get();
    d.cars = &catalog::forzaMotorsportCars();
    d.texts = context.texts;
    d.displayLanguage = context.displayLanguage;
    d.mobileUi = context.mobileUi;
    d.changelogUrl = services.websiteUrl.resolved(QUrl(QStringLiteral("changelog")));
    d.communityInviteUrl = services.communityInviteUrl;
    d.carListRecordId = services.carListRecordId.toStdString();
    d.openUrl = context.openUrl;
    d.startOverlayEditing = context.startOverlayEditing;
    d.versionText = context.versionText;
    d.analyzeSession = [screenOf = context.screenOf](const QString& sessionId) {
        // Looked up when asked: the session insights may not be registered.
        auto* opener = screenOf ? dynamic_cast<SessionInsightsOpener*>(screenOf("sessionInsights")) : nullptr;
        if (opener != nullptr) {
            opener->openSessionInsights(sessionId);
        }
    };
    d.rail = context.rail;
    d.modals = context.modals;
    auto home = std::make_unique<HomeComposition>(std::move(d));
    HomeComposition* composition = home.get();
    DataController* data = context.data;
    QObject::connect(data, &DataController::userDataOpened, composition, [composition, data, updater] {
        if (updater) {
            updater->setBetaTester(data->user().betaTester);
        }
        composition->start();
    });
    parts.object = std::move(home);
    parts.close = [composition] { composition->close(); };
    return parts;
}

ScreenRegistration placeholder(std::string route, std::string titleKey, int railOrder, std::string icon,
                               bool nested) {
    return {.route = std::move(route),
            .titleKey = std::move(titleKey),
            .entry = ScreenEntry::rail,
            .railOrder = railOrder,
            .icon = std::move(icon),
            .nested = nested};
}

const ScreenRegistrar registrar{{
    {.route = "home",
     .titleKey = "homeMenuDesktopHome",
     .entry = ScreenEntry::rail,
     .railOrder = 0,
     .icon = "home",
     .page = "qrc:/halvex/qml/Halvex/Home/HomePage.qml",
     .make = makeHome},
    placeholder("sessions", "homeMenuDesktopSessions", 1, "inbox", true),
    placeholder("dyno", "homeMenuDesktopDyno", 3, "dyno", true),
    placeholder("strategies", "homeMenuDesktopStrategies", 4, "strategy", true),
    placeholder("communities", "homeMenuLeagues", 5, "communities", false),
    placeholder("stats", "homeMenuDesktopStats", 6, "stats", true),
    placeholder("leaderboards", "homeMenuDesktopLeaderboards", 7, "leaderboards", true),
    {.route = "settings",
     .titleKey = "homeMenuDesktopSettings",
     .entry = ScreenEntry::rail,
     .railOrder = 8,
     .icon = "settings",
     .page = "qrc:/halvex/qml/Halvex/Home/SettingsPage.qml",
     .screenOf = "home"},
    {.route = "carPicker",
     .titleKey = "pickACar",
     .page = "qrc:/halvex/qml/Halvex/Home/CarPickerPage.qml",
     .screenOf = "home"},
}};

} // namespace
} // namespace halvex::app
