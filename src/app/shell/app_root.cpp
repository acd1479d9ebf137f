/*
 * Builds the running program and owns its parts, either as the main window or as the overlay
 * process. After the common start, the main window loads its scene and waits for the secure store
 * to open; only then are the controllers registered and the home screens composed over them. A
 * sign-out releases the user's services, takes the home down and composes a new one, while the
 * window and its controllers stay. Hooks that outlive a single user look their target up at each
 * call and accept null, because the store face comes and goes. What points to another part is
 * declared after it in Parts, and the destructor closes the screens and controllers before the
 * rest.
 */
#include "app/shell/app_root.h"

#include "app/analysis/analysis_runner.h"
#include "app/analysis/track_assets.h"
#include "app/audio/safe_audio_player.h"
#include "app/controllers/main_controllers.h"
#include "app/controllers/overlay_requests_router.h"
#include "app/controllers/qt_store_clock.h"
#include "app/controllers/recording_face_view.h"
#include "app/controllers/recording_hotkeys.h"
#include "app/controllers/session_store_face.h"
#include "app/files/backup_transfers.h"
#include "app/files/desktop_share_sheet.h"
#include "app/files/qml_file_dialogs.h"
#include "app/files/transfer_dialogs.h"
#include "app/input/input_binding_manager.h"
#include "app/input/qt_hotkey_service.h"
#include "app/live/live_clock.h"
#include "app/logging.h"
#include "app/navigation/snackbar_host.h"
#include "app/navigation/store_snackbars.h"
#include "app/overlay/overlay_composition.h"
#include "app/overlay/shift_profile_observer_controller.h"
#include "app/platform/game_window_locator.h"
#include "app/platform/platform_name.h"
#include "app/platform/sdl/sdl_game_controllers.h"
#include "app/platform/url_scheme.h"
#include "app/platform/window_metrics.h"
#include "app/screens/qml_modules.h"
#include "app/screens/screen_host.h"
#include "app/services/backend_client.h"
#include "app/services/browser_launcher.h"
#include "app/services/build_settings.h"
#include "app/services/keychain_secure_store.h"
#include "app/services/service_settings.h"
#include "app/shell/crash_report_client.h"
#include "app/shell/database_folders.h"
#include "app/shell/device_addresses.h"
#include "app/shell/error_hooks.h"
#include "app/shell/main_window_setup.h"
#include "app/shell/overlay_window.h"
#include "app/shell/parent_watch.h"
#include "app/shell/quick_managed_window.h"
#include "app/shell/shared_folder_location.h"
#include "app/shell/smoke_tour.h"
#include "app/shell/window_close_handler.h"
#include "app/shell/window_controls.h"
#include "app/shell/window_state_manager.h"
#include "app/text/texts.h"
#include "app/widgets/session_labels.h"
#include "app/window/recording_prompts_presenter.h"
#include "app/window/screen_flow.h"
#include "cloud/account_profile.h"
#include "model/box.h"
#include "model/data_folder.h"
#include "model/shared_preferences.h"
#include "model/text_lookup.h"
#include "shell/app_platform.h"
#include "shell/overlay_process_log.h"
#include "shell/update_rule.h"
#include "store/database_path_resolver.h"
#include "store/file_ops.h"
#include "telemetry/track_lookup.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>

namespace halvex::app {

namespace {

// The recorder's face as the source of the recording's on-screen question
// and notices; it lives as the face's child, so it goes with it.
class RecordingFacePrompts final : public RecordingPrompts {
public:
    explicit RecordingFacePrompts(RecordingFace& face)
        : RecordingPrompts(&face)
        , face_(face) {
        connect(&face, &RecordingFace::sessionTypeRequested, this, &RecordingPrompts::sessionTypeRequested);
        connect(&face, &RecordingFace::noticeRequested, this, &RecordingPrompts::noticeRequested);
    }
    void answer(const QString& sessionId, model::SessionType type) override {
        // The answer travels as the name of the enum value. fromUtf8 gets no length here, so the
        // name's characters must end with a null.
        face_.answerSessionType(sessionId, QString::fromUtf8(model::enumName(type).data()));
    }

private:
    RecordingFace& face_;
};

constexpr char kMainRoot[] = "qrc:/halvex/qml/Halvex/Window/MainRoot.qml";
constexpr char kOverlayRoot[] = "qrc:/halvex/qml/Halvex/Window/OverlayRoot.qml";
constexpr char kErrorPage[] = "qrc:/halvex/qml/Halvex/Window/ErrorPage.qml";
constexpr char kHomeScreen[] = "qrc:/halvex/qml/Halvex/Home/HomeScreen.qml";

std::filesystem::path toPath(const QString& path) {
    return std::filesystem::path(path.toStdString());
}

// The root item of the window's scene, filling it. A root that fails to load
// is reported and the error page stands in its place.
QQuickItem* loadRoot(QQmlEngine& engine, QQuickWindow& window, const char* url, const QVariantMap& properties,
                     model::CrashReporter& reporter) {
    // Two attempts with the same initial properties: the asked page, then the error page. The
    // first that gives an item is returned, so the error page is built only after a failure. When
    // both fail, the throw below the loop ends the start.
    for (const char* candidate : {url, kErrorPage}) {
        QQmlComponent component(&engine, QUrl(QString::fromLatin1(candidate)));
        QObject* created = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
        // The cast is null both when nothing was created and when the page's root is not a
        // QQuickItem. In the second case the object exists and has no owner yet, so it is deleted
        // further down; deleting null does nothing.
        if (auto* item = qobject_cast<QQuickItem*>(created)) {
            // Two different parents are needed. The visual parent puts the item into the window's
            // scene, and the QObject parent makes the content item delete it along with itself.
            item->setParentItem(window.contentItem());
            item->setParent(window.contentItem());
            // Setting a size once would not follow a resized window, so width and height are
            // copied at each change. The item is the context object, so the connections end with
            // it and its pointer is not used afterwards.
            QObject::connect(window.contentItem(), &QQuickItem::widthChanged, item,
                             [item, &window] { item->setWidth(window.contentItem()->width()); });
            QObject::connect(window.contentItem(), &QQuickItem::heightChanged, item,
                             [item, &window] { item->setHeight(window.contentItem()->height()); });
            item->setSize(window.contentItem()->size());
            return item;
        }
        delete created;
        const QString errors = component.errorString();
        qCCritical(lcShell).noquote() << "[Shell] the screen" << candidate << "did not load:" << errors;
        reporter.captureMessage("the screen " + std::string(candidate) +
                                    " did not load: " + errors.toStdString(),
                                model::CrashLevel::error);
    }
    throw StartupFailure("The program's screens could not be loaded.");
}

// Writes the window into `file` (PNG) once its next frame is drawn, prints
// "screenshot <file> <w>x<h> written" (or "failed") and hands on whether it
// was written.
void screenshotAfterNextFrame(QQuickWindow& window, const QString& file, std::function<void(bool)> then) {
    // The lambda has to end the connection it belongs to, and the handle exists only once connect
    // has returned. A handle on the heap can be captured before it is filled; the lambda deletes
    // it after the disconnect.
    auto* connection = new QMetaObject::Connection;
    *connection = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [&window, file, connection, then = std::move(then)] {
            QObject::disconnect(*connection);
            delete connection;
            // Queued, so the window is grabbed from the event loop after the frameSwapped handler
            // has returned, not from inside the signal.
            QMetaObject::invokeMethod(
                &window,
                [&window, file, then] {
                    const QImage image = window.grabWindow();
                    const bool written = !image.isNull() && image.save(file, "PNG");
                    std::printf("screenshot %s %dx%d %s\n", qPrintable(file), image.width(), image.height(),
                                written ? "written" : "failed");
                    // Output to a pipe is held in a buffer. Flushing before `then` lets a waiting
                    // script see the line even if the callback ends the process.
                    std::fflush(stdout);
                    then(written);
                },
                Qt::QueuedConnection);
        });
    // An idle window may draw no further frame, and frameSwapped would then not come. This asks
    // for one.
    window.update();
}

// A development hook: HALVEX_SCREENSHOT=<file.png> writes the first screen
// as it is drawn, then ends the process (0 when the file was written).
void arrangeScreenshot(QQuickWindow& window) {
    const QString file = qEnvironmentVariable("HALVEX_SCREENSHOT");
    // An unset variable and an empty one both read as an empty string, so either leaves the hook
    // off.
    if (file.isEmpty()) {
        return;
    }
    screenshotAfterNextFrame(window, file, [](bool written) { QCoreApplication::exit(written ? 0 : 1); });
}

// The overlay's development hooks: HALVEX_OVERLAY_START_SCREENSHOT=<file.png>
// writes the first frame the overlay window draws, HALVEX_OVERLAY_SCREENSHOT
// the window once its panels first show live data; the overlay runs on.
void arrangeOverlayScreenshot(QQuickWindow& window, MainOverlayPresenter& overlay) {
    const QString start = qEnvironmentVariable("HALVEX_OVERLAY_START_SCREENSHOT");
    if (!start.isEmpty()) {
        screenshotAfterNextFrame(window, start, [](bool) {});
    }
    const QString file = qEnvironmentVariable("HALVEX_OVERLAY_SCREENSHOT");
    if (file.isEmpty()) {
        return;
    }
    // The handle sits on the heap for the same reason as in screenshotAfterNextFrame. A signal
    // that reports nothing shown leaves the connection in place; the first one that reports data
    // ends it and asks for the picture.
    auto* connection = new QMetaObject::Connection;
    *connection = QObject::connect(&overlay, &MainOverlayPresenter::displayDataChanged, &window,
                                   [&window, file, connection](bool shown) {
                                       if (!shown) {
                                           return;
                                       }
                                       QObject::disconnect(*connection);
                                       delete connection;
                                       screenshotAfterNextFrame(window, file, [](bool) {});
                                   });
}

// Milliseconds on the system clock, not on a steady one, because both the main window's back
// channel and the overlay process are given it and two processes need one common scale. The value
// can jump when the machine's time is set.
std::int64_t wallClockMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The process's input binding manager, started, over its own controllers
// (SDL's pads and generic controllers, one per process), its wheel helper,
// the program's hotkey service and the capture lock in the shared folder.
std::unique_ptr<InputBindingManager> makeInputBindingManager(std::vector<model::OverlayAction> actions,
                                                             bool captureAllowed, input::BindingListRole role,
                                                             model::SharedPreferences* settings,
                                                             std::shared_ptr<model::CrashReporter> reporter,
                                                             std::shared_ptr<LiveClock> clock) {
    // One object serves both as the pads and as the wheel helper's controllers. It is shared, so
    // it lives until the last of its holders lets go.
    auto controllers = std::make_shared<platform::SdlGameControllers>();
    const auto wallNow = [] { return std::chrono::system_clock::now(); };
    auto manager = std::make_unique<InputBindingManager>(
        std::move(actions), captureAllowed,
        InputBindingManager::Dependencies{
            .settings = settings,
            .reporter = reporter,
            .clock = clock,
            .hotkeys = std::make_shared<QtHotkeyService>(QtHotkeyService::Dependencies{reporter, {}}),
            .pads = controllers,
            .wheels = std::make_shared<GamepadsInputHelper>(GamepadsInputHelper::Options{
                .controllers = controllers, .clock = clock, .wallNow = wallNow, .reporter = reporter}),
            .captureLock =
                std::make_shared<input::InputCaptureCoordinator>(input::InputCaptureCoordinator::Options{
                    .folder = [] { return sharedFolderForCurrentProcess(); },
                    .now = wallNow,
                    .reporter = reporter}),
            .role = role,
        });
    // Nothing in this function calls onInit. The overlay's factory in startOverlay calls it on the
    // manager it gets from here.
    return manager;
}

// The bug reports' way to the crash-report client. The client sends the
// user id alone, so the user's name stays on the machine.
class CrashClientFeedback final : public FeedbackChannel {
public:
    explicit CrashClientFeedback(std::shared_ptr<CrashReportClient> client)
        : client_(std::move(client)) {}
    model::CrashEventId captureMessage(const std::string& message) override {
        return client_->captureMessage(message, model::CrashLevel::info);
    }
    model::CrashEventId captureFeedback(const std::string& text, const std::string&,
                                        const model::CrashEventId& event) override {
        return client_->captureFeedback(text, event);
    }
    void captureException(std::exception_ptr error) override { client_->captureException(error); }

private:
    std::shared_ptr<CrashReportClient> client_;
};

// What the smoke test's accounts tour reports of the composition: the user
// whose data is open, the database file, whether a store face and its
// services are there, whether the overlay child runs, whether the secure
// store still holds a profile, and the sessions the sessions list would list
// with whether each is another owner's (restricted).
QJsonObject compositionReport(DataController* data, SessionStoreFace* face, const SecureStore* secure) {
    // Each argument may be null, so a report can be made before the controllers exist and after a
    // sign-out. With all three null the texts are empty, the switches false, the number of keys 0
    // and the list of sessions empty.
    QJsonObject report;
    report.insert(QStringLiteral("userId"),
                  data != nullptr ? QString::fromStdString(data->user().userId) : QString());
    const auto file = data != nullptr ? data->databaseFile() : std::nullopt;
    report.insert(QStringLiteral("databaseFile"), file ? QString::fromStdString(file->string()) : QString());
    report.insert(QStringLiteral("storeFace"), face != nullptr);
    library::SessionStoreServices* services = face != nullptr ? face->services() : nullptr;
    report.insert(QStringLiteral("storeServices"), services != nullptr);
    report.insert(QStringLiteral("overlayRunning"),
                  data != nullptr && data->overlay() != nullptr && data->overlay()->overlayProcessRunning());
    report.insert(QStringLiteral("profileCached"),
                  secure != nullptr && cloud::profileFromCache([secure](std::string_view key) {
                                           return secure->read(key);
                                       }).has_value());
    report.insert(QStringLiteral("secureStoreKeys"),
                  secure != nullptr ? static_cast<int>(secure->keys().size()) : 0);
    QJsonArray sessions;
    // The sessions are read through the store's services, so with a store face whose services are
    // not there yet the list stays empty.
    if (services != nullptr) {
        for (const auto& session : services->queries().sessionsWindow({}, 100)) {
            sessions.append(QJsonObject{
                {QStringLiteral("id"), QString::fromStdString(session.id.toHex())},
                {QStringLiteral("ownerId"), QString::fromStdString(session.ownerId)},
                {QStringLiteral("restricted"), services->edits().isRestrictedImportedSession(session)}});
        }
    }
    report.insert(QStringLiteral("sessions"), sessions);
    return report;
}

} // namespace

// Members are destroyed in the reverse of the order below, and many hold plain pointers to earlier
// ones. The registry therefore comes after the snackbars, pickers, shift profiles and screens its
// controllers use, and the follower after the window it moves. A new member belongs after
// everything it points to.
struct AppRoot::Parts {
    std::vector<std::string> arguments;
    HostServices host;
    shell::LaunchOptions options;
    shell::SimViewportChoice viewport;
    std::shared_ptr<LiveClock> clock = systemLiveClock();
    std::filesystem::path dataFolder;
    std::shared_ptr<CrashReportClient> crashReports;
    std::shared_ptr<model::Box> sharedBox;
    std::shared_ptr<model::Box> overlayBox;
    std::unique_ptr<model::SharedPreferences> preferences;
    std::unique_ptr<text::Texts> texts;
    std::filesystem::path cacheFolder;

    // Main window.
    ServiceSettings services;
    std::unique_ptr<BrowserCommand> browserCommand;
    // The smoke test's walk through the screens (HALVEX_SMOKE_TOUR).
    std::unique_ptr<SmokeTour> smokeTour;
    std::unique_ptr<QNetworkAccessManager> network;
    std::unique_ptr<KeychainSecureStore> secureStore;
    std::unique_ptr<BackendClient> backend;
    std::unique_ptr<QuickManagedWindow> window;
    std::unique_ptr<WindowStateManager> windowState;
    std::unique_ptr<WindowControls> windowControls;
    std::unique_ptr<WindowCloseHandler> closeHandler;
    std::unique_ptr<MainWindowSetup> windowSetup;
    std::unique_ptr<ScreenFlow> screenFlow;
    // Where the overlay's requests go; its hooks are filled as their parts land.
    std::unique_ptr<OverlayRequestsRouter> overlayRequests;
    // The recording's question and notices; the recorder's face is its source.
    std::unique_ptr<RecordingPromptsPresenter> recordingPrompts;
    // The window's snackbars, the pickers and the share sheet, and the
    // backups' transfers over them; they outlive the controllers.
    std::unique_ptr<SnackbarHost> snackbars;
    std::unique_ptr<QmlFileDialogs> fileDialogs;
    std::unique_ptr<DesktopShareSheet> shareSheet;
    std::unique_ptr<BackupTransfers> backupTransfers;
    // What the transfer files show and ask, over the same.
    std::shared_ptr<TransferDialogs> transferScreens;
    // The analysis screens' background jobs and the track definitions; they
    // outlive the screens that use them.
    std::unique_ptr<AnalysisRunner> analysis;
    std::unique_ptr<catalog::TrackLoader> tracks;
    // The user's database face, owned by the data controller.
    SessionStoreFace* storeFace = nullptr;
    // The selected shift profile, which the face's services and the screens
    // share; it outlives both.
    std::unique_ptr<ShiftProfileHolder> shiftProfiles;
    // The registered screens' objects; closed and released before the
    // controllers go.
    std::unique_ptr<ScreenHost> screens;
    // The long-lived controllers; they go before everything they were given.
    std::unique_ptr<ServiceRegistry> registry;

    // Overlay process: the log every part of it writes, the window system,
    // the window, the game-window follower, and the controller with the
    // screen's frame (gone first: its close stops the follower).
    std::unique_ptr<ParentWatch> parentWatch;
    std::unique_ptr<shell::OverlayLog> overlayLog;
    std::unique_ptr<overlay::GameWindowLocator> gameWindows;
    std::unique_ptr<OverlayWindow> overlayWindow;
    std::unique_ptr<overlay::OverlayManager> follower;
    std::unique_ptr<OverlayComposition> overlay;

    // The window's content item owns the root and may delete it first. A QPointer turns null then,
    // which the destructor and the picker hook rely on.
    QPointer<QQuickItem> root;
    // The home shell's object (HomeScreen.qml), made by composeHome.
    QPointer<QObject> home;
};

// The engine, the window and the keep-awake channel are required; the link inbox may be missing
// and is tested where it is used. The object is held by a unique_ptr from the start, so when one
// of the start steps throws, the destructor takes down whatever had been built by then.
std::unique_ptr<AppRoot> AppRoot::start(std::vector<std::string> arguments, HostServices host) {
    if (host.engine == nullptr || host.window == nullptr || host.backgroundSync == nullptr) {
        throw std::invalid_argument("the app needs the host's engine, window and keep-awake channel");
    }
    std::unique_ptr<AppRoot> root(new AppRoot(std::move(arguments), host));
    root->startCommon();
    // One program file serves both processes; the parsed launch options decide which half runs.
    // The two start functions fill different members of Parts, and those of the other half stay
    // null.
    if (root->parts_->options.overlay) {
        root->startOverlay();
    } else {
        root->startMainWindow();
    }
    return root;
}

AppRoot::AppRoot(std::vector<std::string> arguments, HostServices host)
    : parts_(std::make_unique<Parts>()) {
    parts_->arguments = std::move(arguments);
    parts_->host = host;
}

// A start may have thrown at any step, so each part is tested before it is closed. The order runs
// from users to what they use: the scene, the screens' objects, the analysis jobs, the
// controllers, and last the process-wide hooks that point into this object.
AppRoot::~AppRoot() {
    // The screens go before the objects they bind to.
    if (parts_->root) {
        // The home shell's object is a child of the root item, so it goes here too, while the
        // screens' objects it binds to still exist.
        delete parts_->root.data();
    }
    if (parts_->screens) {
        // Closed and released here although Parts would release them anyway, so that no screen is
        // left when the controllers are disposed of below.
        parts_->screens->close();
        parts_->screens.reset();
    }
    if (parts_->analysis) {
        // Closed but not destroyed: the runner itself lives on until Parts is destroyed.
        parts_->analysis->close();
    }
    if (parts_->registry) {
        parts_->registry->dispose();
    }
    if (parts_->texts) {
        // SessionLabels is one instance for the whole process and its lookup reads these texts. An
        // empty lookup is put in before the texts are destroyed with Parts.
        SessionLabels::instance()->setTextLookup({});
    }
    model::installProcessCrashReporter(nullptr);
}

// The order matters. The options come first because they decide whether reports are sent. The data
// folder comes before the report log and the setting files that lie in it, the crash reporter
// before the boxes that are handed it, and the preferences before the texts, which read them.
void AppRoot::startCommon() {
    Parts& p = *parts_;
    p.options = shell::parseLaunchOptions(p.arguments);
    p.viewport = shell::parseOverlaySimViewport(p.arguments);
    if (!p.viewport.message.empty()) {
        qCInfo(lcOverlay).noquote() << QString::fromStdString(p.viewport.message);
    }

    p.dataFolder = model::dataFolder();
    std::error_code error;
    // The form with an error code does not throw, so a failure can be turned into a StartupFailure
    // with a readable message. A folder that is already there is not an error.
    std::filesystem::create_directories(p.dataFolder, error);
    if (error) {
        throw StartupFailure("The data folder " + p.dataFolder.string() +
                             " cannot be created: " + error.message());
    }

    // Only the main window sends reports; the overlay's stay in its log folder.
    CrashReportClient::Options crashOptions;
    crashOptions.logFolder = p.dataFolder / "logs";
    crashOptions.release = QCoreApplication::applicationVersion().toStdString();
    if (!p.options.overlay) {
        // Parsing the configured address can throw. The start goes on then with the endpoint
        // unset.
        try {
            crashOptions.endpoint = CrashReportEndpoint::fromDsn(QString::fromUtf8(build::kCrashReportDsn));
        } catch (const std::exception& invalid) {
            qCWarning(lcShell) << "[CrashReport]" << invalid.what() << "; reports stay in the log folder";
        }
    }
    p.crashReports = std::make_shared<CrashReportClient>(std::move(crashOptions));
    model::installProcessCrashReporter(p.crashReports);
    installErrorHooks(p.crashReports);
    // The cast gives null when the application object is of another class; the hooks installed
    // above then stand alone. The lambda holds its own shared pointer, so the client lives at
    // least as long as this hook.
    if (auto* guarded = qobject_cast<GuardedApplication*>(QCoreApplication::instance())) {
        guarded->setErrorHook(
            [client = p.crashReports](std::exception_ptr e) { client->captureException(e); });
    }

    // Must come before the first question to AppPlatform::process(), such as which window chrome
    // or which UI to use, because the answers may depend on the arguments.
    shell::AppPlatform::process().init(p.arguments);

    try {
        // Both boxes load as they open; the overlay needs its panel positions,
        // the main window only the settings.
        p.sharedBox =
            model::Box::open(p.dataFolder, std::string(model::SharedPreferences::kBoxName), p.crashReports);
        // Both processes open both boxes, so a failure on either one ends the start of the main
        // window as well as that of the overlay.
        p.overlayBox = model::Box::open(p.dataFolder, "OverlayPreferences", p.crashReports);
    } catch (const std::exception& failed) {
        throw StartupFailure(std::string("The settings cannot be opened: ") + failed.what());
    }
    model::SharedPreferences::Options preferenceOptions;
    preferenceOptions.dataFolder = p.dataFolder;
    preferenceOptions.box = p.sharedBox;
    preferenceOptions.crashReporter = p.crashReports;
    p.preferences = std::make_unique<model::SharedPreferences>(std::move(preferenceOptions));

    // The cache is disposable: without its folder the caches live in memory.
    p.cacheFolder = toPath(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    // The error code is reused: a call that succeeds clears it, so the test below sees this call's
    // result only. The folder itself can also be empty, when the system names no cache location,
    // and both cases end with an empty path, which the screens receive as the cache folder.
    std::filesystem::create_directories(p.cacheFolder, error);
    if (p.cacheFolder.empty() || error) {
        qCWarning(lcShell) << "[Shell] no cache folder; caches are kept in memory for this run";
        p.cacheFolder.clear();
    }

    p.texts = std::make_unique<text::Texts>(text::Texts::Options{p.preferences.get()});
    p.texts->attach(*p.host.engine);
    // The labels are shared by the whole process and need their lookup before a scene is loaded.
    // The destructor takes it out again.
    SessionLabels::instance()->setTextLookup(p.texts->lookup());
    SessionLabels::instance()->setCrashReporter(p.crashReports);
    addQmlImportPath(*p.host.engine);
}

// Opening the secure store sets off the slow half of the start, the sign-in and the controllers;
// this function meanwhile prepares the window. The objects the scene binds to are made before it
// is loaded, and the window setup runs last.
void AppRoot::startMainWindow() {
    Parts& p = *parts_;
    p.services = ServiceSettings::forThisRun();
    p.browserCommand = BrowserCommand::installFromEnvironment();
    const ServiceSettings& services = p.services;
    p.network = std::make_unique<QNetworkAccessManager>();
    // The backend client reads and keeps its session through this store, and receives it as a
    // plain pointer. Hence it is made first and, by its place in Parts, destroyed later.
    p.secureStore = std::make_unique<KeychainSecureStore>(
        makeKeychainVault(QStringLiteral("Halvex"), QStringLiteral("halvex")), p.crashReports);
    p.backend = std::make_unique<BackendClient>(
        BackendClient::Dependencies{services.backendUrl,
                                    services.publishableKey,
                                    p.secureStore.get(),
                                    p.network.get(),
                                    {},
                                    [](const QUrl& url) { return openInBrowser(url); }});
    // The session is read from the store, so the client starts once it has opened.
    QObject::connect(p.secureStore.get(), &KeychainSecureStore::opened, p.backend.get(),
                     [this](bool persistent) {
                         if (!persistent) {
                             qCInfo(lcShell) << "[Shell] no keychain: the sign-in lasts for this run only";
                         }
                         // The links come after the initialisation, so the client has its stored
                         // session by the time it handles one.
                         parts_->backend->initialize();
                         // Each argument is tried as a link. An ordinary option has another scheme
                         // or none and is passed over, while hx and HX both count.
                         for (const auto& argument : parts_->arguments) {
                             const QUrl link(QString::fromStdString(argument));
                             if (link.scheme().compare(QLatin1String("hx"), Qt::CaseInsensitive) == 0) {
                                 parts_->backend->handleIncomingLink(link);
                             }
                         }
                         // The account check reads the restored session.
                         registerControllers();
                     });
    // Called only after the handler above is connected, so its signal cannot be missed however
    // soon it comes.
    p.secureStore->open();

    if (p.host.links != nullptr) {
        // The client is the context object, so the connection ends when the client goes. The log
        // names the link's scheme only, not its contents.
        QObject::connect(p.host.links, &LinkInbox::linkReceived, p.backend.get(), [this](const QUrl& link) {
            qCInfo(lcShell) << "[Shell] a second start forwarded an" << link.scheme() << "link";
            // Before its initialisation the client has no session to apply a link to, so only an
            // initialised client is given one.
            if (parts_->backend->isInitialized()) {
                parts_->backend->handleIncomingLink(link);
            }
        });
    }

    // Links are an extra: any failure in this block is logged and reported, and the start goes on.
    try {
        // The canonical path has symbolic links resolved, so the registration names the real
        // program file and not a link that may later point elsewhere.
        const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
        const auto registration = platform::makeUrlSchemeRegistrar()->ensureRegistered(toPath(executable));
        if (registration == platform::SchemeRegistration::written) {
            qCInfo(lcShell) << "[Shell] registered the hx scheme for" << executable;
        }
    } catch (...) {
        qCWarning(lcShell).noquote() << "[Shell] the hx scheme could not be registered:"
                                     << QString::fromStdString(
                                            model::describeError(std::current_exception()));
        p.crashReports->captureException(std::current_exception(),
                                         model::CrashContext{"startup", {{"step", "registerScheme"}}});
    }

    QQuickWindow& window = *p.host.window;
    p.window = std::make_unique<QuickManagedWindow>(window);
    p.windowState = std::make_unique<WindowStateManager>(*p.preferences, *p.window, p.crashReports);
    p.windowControls = std::make_unique<WindowControls>(*p.window, *p.windowState, p.clock);
    // The caption's measures depend on the screen's density, so this runs once now and again
    // whenever the window moves to another screen. A window without a screen counts as 96 dpi, the
    // usual density at 100 % scale. The controls are the context object of the connection, so the
    // captured pointer is not used after they have gone.
    auto updateMetrics = [controls = p.windowControls.get(), &window] {
        const QScreen* screen = window.screen();
        controls->setCaptionMetrics(
            platform::captionMetricsForDpi(screen != nullptr ? screen->logicalDotsPerInch() : 96.0));
    };
    updateMetrics();
    QObject::connect(&window, &QWindow::screenChanged, p.windowControls.get(), updateMetrics);
    QObject::connect(p.window.get(), &QuickManagedWindow::stateChanged, p.windowControls.get(),
                     &WindowControls::windowStateChanged);
    // The players are released in a step that reports through a callback. The close can go on only
    // when `done` is called, so whatever takes this hook's place has to call it too.
    p.closeHandler = std::make_unique<WindowCloseHandler>(
        *p.window, *p.windowState, p.clock,
        [](std::function<void()> done) { SafeAudioPlayer::disposeAllActive(std::move(done)); });
    if (p.host.links != nullptr) {
        // A second start may only want this window brought to the front. The window is the context
        // object, so the captured pointer does not outlive it.
        QObject::connect(p.host.links, &LinkInbox::raiseRequested, p.window.get(),
                         [window = p.window.get()] { window->raise(); });
    }
    // The desktop's session may end the program without a close request.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, p.window.get(), [this] {
        // Only when no close is under way. The close handler was given the same WindowStateManager
        // and looks after that case, while a quit from elsewhere would pass it by.
        if (!parts_->closeHandler->closing()) {
            parts_->windowState->saveCurrentSizeAndPosition();
            parts_->windowState->saveCurrentWindowState();
        }
    });

    // The root receives these as initial properties, so the objects must exist before loadRoot.
    // The scene keeps plain pointers to them, which is why the destructor deletes the root item
    // first.
    QVariantMap properties;
    properties.insert(QStringLiteral("windowControls"),
                      QVariant::fromValue<QObject*>(p.windowControls.get()));
    properties.insert(QStringLiteral("showWindowsChrome"), shell::AppPlatform::process().showWindowsChrome());
    p.screenFlow = std::make_unique<ScreenFlow>(p.clock);
    properties.insert(QStringLiteral("screenFlow"), QVariant::fromValue<QObject*>(p.screenFlow.get()));
    p.recordingPrompts = std::make_unique<RecordingPromptsPresenter>(p.clock);
    properties.insert(QStringLiteral("recordingPrompts"),
                      QVariant::fromValue<QObject*>(p.recordingPrompts.get()));
    p.snackbars = std::make_unique<SnackbarHost>(p.clock, p.texts->lookup());
    properties.insert(QStringLiteral("snackbars"), QVariant::fromValue<QObject*>(p.snackbars.get()));
    p.root = loadRoot(*p.host.engine, window, kMainRoot, properties, *p.crashReports);
    // The dialogs ask for the root item each time they need it and do not keep it. The answer is
    // null once the item has gone.
    p.fileDialogs = std::make_unique<QmlFileDialogs>(*p.host.engine,
                                                     [this]() -> QQuickItem* { return parts_->root.data(); });
    p.shareSheet = std::make_unique<DesktopShareSheet>();
    // The user's backups belong to the store face, which changes with each sign-in. The hook
    // therefore looks the face up at each call and gives null while nobody's data is open.
    p.backupTransfers = std::make_unique<BackupTransfers>(BackupTransfers::Dependencies{
        .backups = [this]() -> library::Backups* {
            return parts_->storeFace != nullptr ? parts_->storeFace->backups() : nullptr;
        },
        .folders = p.fileDialogs.get(),
        .files = p.fileDialogs.get(),
        .share = p.shareSheet.get(),
        .mobileUi = shell::AppPlatform::process().useMobileUi(),
    });
    p.transferScreens = std::make_shared<TransferDialogs>(TransferDialogs::Dependencies{
        .folders = p.fileDialogs.get(),
        .files = p.fileDialogs.get(),
        .share = p.shareSheet.get(),
        .snackbars = p.snackbars.get(),
        .texts = p.texts->lookup(),
    });

    arrangeScreenshot(window);
    // The report is put together when the tour asks, not now. At this point the registry may not
    // exist, and the report is then made with no data controller.
    p.smokeTour = SmokeTour::fromEnvironment(window, [this] {
        Parts& q = *parts_;
        return compositionReport(q.registry ? q.registry->find<DataController>() : nullptr, q.storeFace,
                                 q.secureStore.get());
    });
    // The setup gets its steps as functions. The fourth one catches the window's close request and
    // hands it to the close handler; without it a close would skip the saving and the wait for the
    // last laps.
    p.windowSetup = std::make_unique<MainWindowSetup>(MainWindowSetup::Steps{
        p.window.get(), p.windowState.get(), p.clock,
        [this] { parts_->window->interceptClose([this] { parts_->closeHandler->onCloseRequested(); }); },
        [] { qCInfo(lcShell) << "[Shell] main window shown"; }});
    // Last, because the scene, its objects and the close handling have to be in place before the
    // window is used.
    p.windowSetup->run();
}

// Fills a table of factories, has the controllers built from it, then composes the home over them.
// A second call returns at once, since the controllers exist once per run and are not replaced at
// a sign-out.
void AppRoot::registerControllers() {
    Parts& p = *parts_;
    if (p.registry) {
        return;
    }
    // Stored before a factory runs, because the hooks below search it while controllers are still
    // being added. Until a controller is registered, find gives null for it, and the hooks treat
    // that as "not there yet".
    p.registry = std::make_unique<ServiceRegistry>();
    MainControllerFactories make;
    make.auth = [this] {
        Parts& q = *parts_;
        AuthController::Dependencies d;
        d.backend = q.backend.get();
        d.store = q.secureStore.get();
        d.reporter = q.crashReports;
        d.clock = q.clock;
        d.useMobileUi = shell::AppPlatform::process().useMobileUi();
        // The number after the version's "+"; none for a local build.
        if (const auto build = shell::buildNumberOf(QCoreApplication::applicationVersion().toStdString())) {
            d.buildNumber = std::to_string(*build);
        }
        // Queued: the account check may answer while the data controller is
        // still being registered.
        d.openUserData = [this](const model::HXUser& user) {
            // The user is captured by value because the call runs later, when the caller's
            // reference may be gone. The screen flow is the context object, so the pending call is
            // dropped if the flow goes first.
            QMetaObject::invokeMethod(
                parts_->screenFlow.get(),
                [this, user] {
                    if (auto* data = parts_->registry ? parts_->registry->find<DataController>() : nullptr) {
                        data->initDb(user);
                    }
                },
                Qt::QueuedConnection);
        };
        // The sign-out hands in a callback and waits for it. releaseUserServices calls it once the
        // user's services are let go, or at once when there is no data controller.
        d.releaseUserServices = [this](std::function<void()> released) {
            releaseUserServices(std::move(released));
        };
        auto auth = std::make_unique<AuthController>(std::move(d));
        q.screenFlow->setUserNames(auth.get());
        // The account check does not touch the window itself: it asks for a screen, and the screen
        // flow shows it.
        QObject::connect(auth.get(), &AuthController::screenRequested, q.screenFlow.get(), &ScreenFlow::show);
        return auth;
    };
    make.recording = [this] {
        Parts& q = *parts_;
        // The recorder's face is built before the data controller, so it cannot be given a pointer
        // to it. It gets this lookup instead: until the controller is registered there is no
        // database file and the user id is empty.
        const auto data = [this]() -> DataController* {
            return parts_->registry ? parts_->registry->find<DataController>() : nullptr;
        };
        return std::make_unique<RecordingFace>(RecordingFace::Dependencies{
            .settings = q.preferences.get(),
            .reporter = q.crashReports,
            .clock = q.clock,
            .dataFolder = q.dataFolder,
            // The store face's file once it has opened: until then, and
            // with the null face, no lap is stored and each says so.
            .databaseFile = [data]() -> std::optional<std::filesystem::path> {
                const auto* controller = data();
                return controller != nullptr ? controller->databaseFile() : std::nullopt;
            },
            .userId =
                [data] {
                    const auto* controller = data();
                    return controller != nullptr ? controller->user().userId : std::string();
                },
            .wallClock = {}});
    };
    make.data = [this] {
        Parts& q = *parts_;
        // Gathers what the data controller will own and ties the pieces together before the
        // controller exists. Pieces that need one another get hooks through the two shared cells
        // below, and the plain pointers among them are read before ownership moves into the
        // dependencies.
        DataController::Dependencies d;
        d.live.settings = q.preferences.get();
        d.live.reporter = q.crashReports;
        d.live.clock = q.clock;
        // Track names in the user's language, as a session recorded now is
        // named: Forza's tracks are text keys.
        if (q.texts) {
            d.live.tracks = telemetry::catalogTrackLookup(q.texts->snapshotLookup());
        }
        // The forwarding worker, the overlay child and the user's database
        // (opened after sign-in off the UI thread), all owned by the data
        // controller; `made` lets their hooks reach it once it exists.
        auto made = std::make_shared<DataController*>(nullptr);
        // Like `made`, a shared cell that starts out null and is filled once its object exists.
        // The hooks copy the shared pointer, not the value inside, so each sees what is in the
        // cell at the time of its call. This one is filled anew for each sign-in and emptied at
        // each sign-out.
        auto storeMade = std::make_shared<SessionStoreFace*>(nullptr);
        auto forwarder = std::make_unique<UdpForwarder>(UdpForwarder::Dependencies{
            .settings = q.preferences.get(),
            .reporter = q.crashReports,
            .clock = q.clock,
            .listeningPorts =
                [made] {
                    // Until the controller exists nothing is known to be listening, so the list of
                    // ports is empty.
                    return *made != nullptr ? (*made)->listeningPorts() : std::vector<std::uint16_t>{};
                },
            .isLocal = {},
            .storedTargets =
                [storeMade] {
                    // Two things may be missing: the store face, and the edits of a face whose
                    // database is not open. Either way the forwarder is given no targets.
                    UdpTargetEdits* edits = *storeMade != nullptr ? (*storeMade)->udpTargets() : nullptr;
                    return edits != nullptr ? edits->targets() : std::vector<model::UdpTarget>{};
                },
            .log = [](const std::string& line) { qCInfo(lcShell).noquote() << QString::fromStdString(line); },
        });
        // Read before the unique_ptr is moved into the controller's dependencies. The forwarder
        // stays at its address, so the pointer remains good while the controller owns it.
        UdpForwarder* forwarding = forwarder.get();
        SessionStoreFace::Dependencies storeDeps{q.crashReports, q.sharedBox, systemStoreClock(),
                                                 databaseFolders()};
        storeDeps.targetsChanged = [forwarding, made](const std::vector<model::UdpTarget>& targets) {
            // The forwarder takes the new list before the signal goes out, so a screen that reacts
            // to the signal finds forwarding already on the new targets. The list is taken even
            // while there is no controller to send the signal.
            forwarding->setTargets(targets);
            if (*made != nullptr) {
                emit(*made)->udpTargetsChanged();
            }
        };
        storeDeps.refuseTarget = [made](const model::UdpTarget& target) -> std::optional<std::string> {
            // A returned text is the reason for a refusal, and no value means accepted. Without
            // the controller the listening ports cannot be checked, so each target is refused
            // until it exists.
            if (*made == nullptr) {
                return std::string("the forwarding targets cannot be edited yet");
            }
            return (*made)->refuseForwardTarget(target);
        };
        // A refused database is told.
        storeDeps.notice = [prompts = q.recordingPrompts.get()](const QString& title,
                                                                const QString& message) {
            prompts->showNotice(title, message);
        };
        // Undo offers and the no-space message on the window's snackbars;
        // an undo goes to the services' undo manager.
        storeDeps.screens =
            std::make_shared<SnackbarStoreScreens>(*q.snackbars, [storeMade](const std::string& undoKey) {
                // An undo offer can still be on screen after its database has closed. The services
                // are looked up at the tap, and with none there the undo does nothing.
                auto* services = *storeMade != nullptr ? (*storeMade)->services() : nullptr;
                if (services != nullptr) {
                    services->undo().undo(undoKey);
                }
            });
        // Registered just before: the recorder's face, the engine's recorder.
        auto* recording = q.registry->find<RecordingFace>();
        // The laps the writer kept when no database could take them go into
        // the one just opened, through the writer (it waits for a held file).
        storeDeps.storeKeptLaps = [recording](const std::filesystem::path& database) {
            if (recording != nullptr) {
                recording->storeKeptLaps(database);
            }
        };
        storeDeps.recordingActive = [recording] {
            // Null counts as no recording, so what waits for a recording to end is not held up by
            // a missing recorder.
            return recording != nullptr && recording->recordingActive();
        };
        storeDeps.recordingView = std::make_shared<RecordingFaceView>(recording);
        storeDeps.restore.whenLapWriterIdle = [recording](std::function<void()> then) {
            // The restore goes on only when `then` is called, so it has to be called on both
            // paths. Without a recorder there is no lap to wait for and it runs at once.
            if (recording != nullptr) {
                recording->whenSaved(std::move(then));
            } else {
                then();
            }
        };
        // After a restore: the recorder's placeholder session of the new
        // database, and the game socket opened again.
        storeDeps.restore.reloadLiveState = [made, recording] {
            // A running recording keeps its own session; a placeholder is made only when none is
            // active. The socket is opened again only if it had been opened before, so a restore
            // during the start does not open it early.
            if (recording != nullptr && !recording->recordingActive()) {
                recording->recorder().createPlaceholderSession();
            }
            if (*made != nullptr && (*made)->engine().sourceStarted()) {
                (*made)->engine().restartTelemetry();
            }
        };
        // The transfer files over the window's pickers and snackbars; the
        // debug snapshot in the recorder's persistence debug folder.
        storeDeps.transferScreens = q.transferScreens;
        storeDeps.debugLog = [recording]() -> recording::PersistenceDebugLog* {
            return recording != nullptr ? &recording->persistenceDebugLog() : nullptr;
        };
        storeDeps.mobileUi = shell::AppPlatform::process().useMobileUi();
        // The selected shift profile outlives the faces: each face it is
        // given holds the stored one again once its database opens.
        q.shiftProfiles = std::make_unique<ShiftProfileHolder>(q.preferences.get());
        storeDeps.shiftProfiles = q.shiftProfiles.get();
        // A face per sign-in: a sign-out closes and drops the user's, the
        // next sign-in opens its own.
        d.makeStore = [this, storeMade, storeDeps = std::move(storeDeps)]() -> std::unique_ptr<StoreFace> {
            // The dependencies are copied into each face, not moved, since this function runs once
            // per sign-in and needs them again the next time.
            auto store = std::make_unique<SessionStoreFace>(storeDeps);
            *storeMade = store.get();
            // The same face is noted in two places: the cell serves the hooks made here, parts_
            // serves the screens' context and the backups. Both are set here and cleared in
            // storeDropped; one left behind would point to a destroyed face.
            parts_->storeFace = store.get();
            return store;
        };
        // The signed-out user's profile is no longer held: until the next
        // database opens the shift lights follow the automatic rules.
        d.storeDropped = [this, storeMade] {
            *storeMade = nullptr;
            parts_->storeFace = nullptr;
            // The holder outlives the face, so dropping the face would not empty it. Without this
            // the previous user's profile would stay selected.
            parts_->shiftProfiles->hold(std::nullopt);
        };

        // The overlay's back channel needs a shared folder. A failure here costs only the overlay:
        // the optional stays empty, no overlay process object is made, and the rest of the
        // controllers start as usual.
        std::optional<std::filesystem::path> shared;
        try {
            shared = sharedFolderForCurrentProcess().path();
        } catch (const std::exception& failed) {
            qCWarning(lcShell) << "[Shell] no shared folder for the overlay:" << failed.what();
        }
        std::unique_ptr<OverlayProcess> overlay;
        if (shared) {
            // The driver's race length and starting tyre reach the main
            // window's live strategy; a recording command reaches the
            // recorder.
            std::optional<RecordingControl> control;
            // Copied into the start and stop hooks below. Without a recorder it stays empty, and
            // the overlay's commands then do nothing.
            if (recording != nullptr) {
                control = recordingControlOf(*recording, {});
            }
            q.overlayRequests = std::make_unique<OverlayRequestsRouter>(OverlayRequestsRouter::Hooks{
                .setStartingTire =
                    [made](model::TireType tire) {
                        if (*made != nullptr) {
                            (*made)->engine().loop().setStartingTire(tire);
                        }
                    },
                .setTotalLaps =
                    [made](std::int64_t laps) {
                        if (*made != nullptr) {
                            (*made)->engine().loop().setTotalLaps(laps);
                        }
                    },
                .recordingActive = [made] { return *made != nullptr && (*made)->recordingActive(); },
                .raceOn = [made] { return *made != nullptr && (*made)->raceOn(); },
                // The overlay's recording command, as the recording hotkeys
                // do it: the user's start, the stop of the running recording.
                .startRecording =
                    [control] {
                        if (control) {
                            control->startRecording();
                        }
                    },
                .stopRecording =
                    [control] {
                        if (control) {
                            control->stopRecording();
                        }
                    },
            });
            // The overlay is this same program file started a second time. The child hands the
            // parent's process id to its ParentWatch, and it reads the hand-off port with the same
            // function as here, so both sides arrive at the same port as long as they see the same
            // environment.
            overlay = std::make_unique<OverlayProcess>(OverlayProcess::Dependencies{
                .settings = q.preferences.get(),
                .reporter = q.crashReports,
                .clock = q.clock,
                .backChannel = {.sharedFolder = *shared,
                                .requests = q.overlayRequests.get(),
                                .reporter = q.crashReports,
                                .wallClockMs = wallClockMs,
                                .owner = {},
                                .log =
                                    [](const std::string& line) {
                                        qCInfo(lcOverlay).noquote() << QString::fromStdString(line);
                                    }},
                .userId = [made] { return *made != nullptr ? (*made)->user().userId : std::string(); },
                .program = QCoreApplication::applicationFilePath(),
                .parentPid = QCoreApplication::applicationPid(),
                .useMobileUi = shell::AppPlatform::process().useMobileUi(),
                .handoffAddress = QHostAddress(QHostAddress::LocalHost),
                .handoffPort = overlayHandoffPortFromEnvironment(),
            });
        }
        // The plain pointers have to be read before the two moves below, since a moved-from
        // unique_ptr gives null. The engine's neighbours would otherwise be missing without any
        // error. The overlay's pointer is null when there is no shared folder.
        d.live.neighbours.forwarder = forwarder.get();
        d.live.neighbours.overlayProcess = overlay.get();
        d.forwarder = std::move(forwarder);
        d.overlay = std::move(overlay);
        if (recording != nullptr) {
            d.live.neighbours.recorder = &recording->recorder();
            d.recording = recording;
        }
        d.live.listenOnEveryPort = true;
        // The overlay process reads its endpoint with the same function in startOverlay, so both
        // ends have to be started with the same environment to meet.
        d.live.overlayEndpoint = overlayEndpointFromEnvironment();
        // The cell is filled only after the constructor has returned. A hook called from inside it
        // finds null and answers as if there were no controller.
        auto data = std::make_unique<DataController>(std::move(d));
        *made = data.get();
        if (recording != nullptr) {
            // The engine belongs to the controller, so the recorder can be joined to it only from
            // here on.
            recording->attach(data->engine());
            // Created without an owner in sight because its constructor makes the recorder's face
            // its parent, and the face deletes it.
            q.recordingPrompts->setSource(new RecordingFacePrompts(*recording));
            // The recorder's full-disk reports raise the store's one flag.
            QObject::connect(recording, &RecordingFace::lowStorageChanged, data.get(), [storeMade](bool low) {
                if (*storeMade != nullptr) {
                    (*storeMade)->recorderLowStorage(low);
                }
            });
            // The recorder's face outlives the store face: what it runs later
            // finds no store once the data controller has gone.
            QObject::connect(data.get(), &QObject::destroyed, [storeMade] { *storeMade = nullptr; });
            // A stopped recording's laps are in the automatic backup 5 s
            // after the writer has stored the last of them.
            QObject::connect(recording, &RecordingFace::recordingActiveChanged, data.get(),
                             [storeMade, recording](bool active) {
                                 // Only the end of a recording matters here; its start is ignored.
                                 if (active) {
                                     return;
                                 }
                                 // The backup is asked for once the writer has stored the last
                                 // laps, so that they are in it. That may take a while, so the
                                 // store is looked up again inside: after a sign-out the cell is
                                 // empty and no backup is scheduled.
                                 recording->whenSaved([storeMade] {
                                     auto* backups =
                                         *storeMade != nullptr ? (*storeMade)->backups() : nullptr;
                                     if (backups != nullptr) {
                                         backups->scheduleAutoBackup();
                                     }
                                 });
                             });
        }
        // The last link of a sign-in: the account check asks for the user's data, the controller
        // opens the database, and its signal brings the home on screen.
        QObject::connect(data.get(), &DataController::userDataOpened, q.screenFlow.get(),
                         &ScreenFlow::showHome);
        QObject::connect(data.get(), &DataController::forwardTargetsPaused, q.recordingPrompts.get(),
                         [prompts = q.recordingPrompts.get()] {
                             // The screen flow and the prompts live in Parts, outside the
                             // controller. The prompts are the context object here, so the
                             // captured pointer is not used after they have gone.
                             prompts->showNotice(
                                 QString::fromUtf8(model::textKey("forwardTargetsPausedTitle").data()),
                                 QString::fromUtf8(model::textKey("forwardTargetsPausedMessage").data()));
                         });
        QObject::connect(data.get(), &DataController::savingChanged, q.screenFlow.get(),
                         [flow = q.screenFlow.get(), data = data.get()] { flow->setSaving(data->saving()); });
        return data;
    };
    // The recording actions with the desktop UI; none, and nothing captured,
    // with the phone-style UI.
    make.inputs = [this] {
        Parts& q = *parts_;
        const bool desktop = shell::AppPlatform::process().isDesktopLike();
        std::vector<model::OverlayAction> actions;
        if (desktop) {
            actions = {model::OverlayAction::startRecording, model::OverlayAction::pauseRecording};
        }
        // The one flag decides both things: which actions are listed and whether input may be
        // captured at all.
        return makeInputBindingManager(std::move(actions), desktop, input::BindingListRole::mainWindow,
                                       q.preferences.get(), q.crashReports, q.clock);
    };
    make.inputLog = [](const std::string& line) {
        qCInfo(lcInput).noquote() << QString::fromStdString(line);
    };
    make.settings = [this] {
        Parts& q = *parts_;
        // The user's name is looked up when a report is written, not now, so it belongs to whoever
        // is signed in then. It is empty while there is no data controller.
        return std::make_unique<SettingsController>(SettingsController::Dependencies{
            std::make_shared<CrashClientFeedback>(q.crashReports), [this]() -> std::string {
                const auto* data = parts_->registry ? parts_->registry->find<DataController>() : nullptr;
                return data != nullptr ? data->user().name : std::string();
            }});
    };
    // A failure here does not end the program: it is logged and reported, and the window stays.
    // The registry stays set as well, so the registration is not tried again in this run.
    try {
        const MainControllers controllers = registerMainControllers(*p.registry, make);
        // The scene is loaded without this property, since the account controller does not exist
        // at that time. It is set now, provided the root item is still there.
        if (p.root) {
            p.root->setProperty("auth", QVariant::fromValue<QObject*>(&controllers.auth));
        }
        // After the registration, because it returns without doing anything when it finds no data
        // controller.
        composeHome();
        // A close waits for the last laps to reach the database; the home
        // shell's timers stop first.
        p.closeHandler->setFinishWork([this, data = &controllers.data](std::function<void()> done) {
            // Looked up at the close, because a sign-out replaces the screens' object and a
            // pointer taken now would go stale.
            if (parts_->screens) {
                parts_->screens->close();
            }
            // The close waits for `done`, which is handed on to the data controller to be called
            // when its work has ended.
            data->closeForExit(std::move(done));
        });
    } catch (...) {
        p.crashReports->captureException(std::current_exception(),
                                         model::CrashContext{"startup", {{"step", "controllers"}}});
        qCCritical(lcShell).noquote()
            << "[Shell] the controllers could not start:"
            << QString::fromStdString(model::describeError(std::current_exception()));
    }
}

// Gathers what screens may use into one context, makes the screens' host over it and loads the
// home shell. It runs after the registration and again after each sign-out, so what has to outlast
// a user is kept in Parts and only lent to the context.
void AppRoot::composeHome() {
    Parts& p = *parts_;
    auto* data = p.registry->find<DataController>();
    if (data == nullptr || !p.root) {
        return;
    }
    // One refused registration is enough to leave out the whole home, not just the screen
    // concerned. Each error is logged and reported before the return, so several mistakes show up
    // in a single run.
    if (const auto& refused = ScreenRegistry::programErrors(); !refused.empty()) {
        for (const auto& error : refused) {
            qCCritical(lcShell).noquote() << "[Shell] a screen was refused:" << QString::fromStdString(error);
            p.crashReports->captureMessage("a screen was refused: " + error, model::CrashLevel::error);
        }
        return;
    }
    // Two kinds of entry follow. What belongs to the user's store is given as a function that
    // looks at parts_->storeFace at each call and may return null. What lives as long as the
    // window is given as a plain pointer.
    ScreenContext context;
    context.data = data;
    context.recording = p.registry->find<RecordingFace>();
    context.inputBindings = p.registry->find<InputBindingManager>();
    context.services = [this]() -> library::SessionStoreServices* {
        return parts_->storeFace != nullptr ? parts_->storeFace->services() : nullptr;
    };
    context.backups = [this]() -> library::Backups* {
        return parts_->storeFace != nullptr ? parts_->storeFace->backups() : nullptr;
    };
    context.transfers = [this]() -> library::SessionTransfers* {
        return parts_->storeFace != nullptr ? parts_->storeFace->transfers() : nullptr;
    };
    context.udpTargets = [this]() -> UdpTargetEdits* {
        return parts_->storeFace != nullptr ? parts_->storeFace->udpTargets() : nullptr;
    };
    context.spreadsheets = [this]() -> library::SpreadsheetExports* {
        return parts_->storeFace != nullptr ? parts_->storeFace->spreadsheets() : nullptr;
    };
    // Unlike the functions above, this is read once: the screens get the signals of the face
    // present while composing, or null when there is none.
    context.storeSignals = p.storeFace != nullptr ? &p.storeFace->storeSignals() : nullptr;
    context.snackbars = p.snackbars.get();
    context.shiftProfiles = p.shiftProfiles.get();
    // One dialogs object fills three roles, picking a file, picking a folder and choosing where to
    // save, each through its own interface.
    context.filePicker = p.fileDialogs.get();
    context.folderPicker = p.fileDialogs.get();
    context.saveFilePicker = p.fileDialogs.get();
    context.shareSheet = p.shareSheet.get();
    context.backupTransfers = p.backupTransfers.get();
    context.preferences = p.preferences.get();
    context.settingsBox = p.sharedBox.get();
    context.clock = p.clock;
    context.reporter = p.crashReports;
    context.texts = p.texts->lookup();
    // Read at each call and not copied, so a screen that asks after a change of language gets the
    // new code.
    context.displayLanguage = [texts = p.texts.get()] { return texts->language().toStdString(); };
    context.changeLanguage = [texts = p.texts.get()](const std::string& code) {
        texts->changeLanguage(QString::fromStdString(code));
    };
    context.mobileUi = shell::AppPlatform::process().useMobileUi();
    context.network = p.network.get();
    context.serviceSettings = p.services;
    context.cacheFolder = p.cacheFolder;
    context.openUrl = [](const QUrl& url) { openInBrowser(url); };
    // Without an account controller the hook stays an empty function, which must be tested before
    // it is called. The same goes for the two feedback hooks below.
    if (auto* auth = p.registry->find<AuthController>()) {
        context.signOut = [auth] { auth->signOut(); };
    }
    if (auto* feedback = p.registry->find<SettingsController>()) {
        context.reportBug = [feedback](const QString& text) { return feedback->reportBug(text); };
        context.sendFeedback = [feedback](const QString& text) { return feedback->sendFeedback(text); };
    }
    context.deviceAddresses = [reporter = p.crashReports] { return getDeviceIpAddress(*reporter); };
    context.startOverlayEditing = [data] {
        // There is no overlay object when no shared folder was found at the start; the request
        // then does nothing.
        if (auto* overlay = data->overlay()) {
            overlay->initOverlay(true);
        }
    };
    context.versionText = QCoreApplication::applicationVersion().toStdString();
    // Made at the first composition and kept for the later ones, so the track definitions and the
    // runner are not built anew for each user. The two are created together, so one test covers
    // both.
    if (!p.analysis) {
        p.analysis = std::make_unique<AnalysisRunner>();
        p.tracks = std::make_unique<catalog::TrackLoader>(resourceTrackAssets());
    }
    context.analysis = p.analysis.get();
    context.tracks = p.tracks.get();
    // The context is moved into the host, so it must be complete by this line and must not be read
    // after it.
    p.screens = std::make_unique<ScreenHost>(ScreenRegistry::program(), std::move(context));

    QQmlComponent factory(p.host.engine, QUrl(QString::fromLatin1(kHomeScreen)));
    // Created with initial properties, so the page's bindings find the screens and the window on
    // their first evaluation. The result is null both for a page that did not compile and for one
    // that failed while being created.
    QObject* made = factory.isReady()
                        ? factory.createWithInitialProperties(
                              {{QStringLiteral("screens"), QVariant::fromValue<QObject*>(p.screens.get())},
                               {QStringLiteral("window"), QVariant::fromValue<QObject*>(p.root.data())}})
                        : nullptr;
    if (made == nullptr) {
        const QString errors = factory.errorString();
        qCCritical(lcShell).noquote() << "[Shell] the home shell did not load:" << errors;
        p.crashReports->captureMessage("the home shell did not load: " + errors.toStdString(),
                                       model::CrashLevel::error);
        return;
    }
    // The screens go with the root item, before their objects.
    made->setParent(p.root.data());
    // A QPointer, because the root item now owns the object and may delete it. closeHome then
    // finds null and leaves it alone.
    p.home = made;
    // The home shell supplies its visible part as a property, and the root item shows whatever its
    // own homeScreen holds. Writing it last puts a completely built home on screen.
    p.root->setProperty("homeScreen", made->property("screen"));
}

// Takes the home down from the outside in: the screens stop their work, the root lets go of the
// visible part, then the shell's object and last the screens' objects are deleted. Afterwards home
// and screens are both empty, so composeHome can build new ones.
void AppRoot::closeHome() {
    Parts& p = *parts_;
    if (p.screens) {
        p.screens->close();
    }
    if (p.root) {
        // A null component takes the home out of the scene. It is done before the deletions, while
        // the objects its items bind to still exist.
        p.root->setProperty("homeScreen", QVariant::fromValue<QQmlComponent*>(nullptr));
    }
    if (p.home) {
        // Deleted later and not at once, because this may run inside a call that came from one of
        // the home's own items. The pointer is cleared now, so nothing reaches the object in
        // between.
        p.home->deleteLater();
        p.home.clear();
    }
    if (p.screens) {
        // After the home's items, which bind to the screens' objects; with
        // the root item when the program ends first.
        ScreenHost* closed = p.screens.release();
        // Deferred deletions are carried out in the order they were posted, so the screens'
        // objects go after the home object posted above. Resetting the unique_ptr instead would
        // delete them at once, ahead of it.
        closed->setParent(p.root.data());
        closed->deleteLater();
    }
}

// The middle part of a sign-out: the account controller calls it and waits for `released`. The
// screens are closed first so that they stop using the user's data, then the data controller lets
// the services go, and the callback below runs when that is finished.
void AppRoot::releaseUserServices(std::function<void()> released) {
    Parts& p = *parts_;
    auto* data = p.registry ? p.registry->find<DataController>() : nullptr;
    // With no data controller nothing is held for a user. The callback still has to be called, or
    // the sign-out would not go on.
    if (data == nullptr) {
        released();
        return;
    }
    qCInfo(lcShell) << "[Shell] signing out: releasing the user's services";
    if (p.screens) {
        p.screens->close();
    }
    data->releaseUser([this, data, released = std::move(released)] {
        qCInfo(lcShell) << "[Shell] the user's services are released";
        // The sign-in screen takes the home shell's place, then the old shell
        // goes and a new one waits for the next user's data (none when the
        // window closed meanwhile).
        released();
        closeHome();
        // A closing program needs no new home. Otherwise the new one is built now and waits unseen
        // until the next user's data has opened.
        if (!data->isClosing()) {
            composeHome();
        }
    });
}

// Works from the ground up: the watch on the parent, the log, the window, the follower that moves
// the window, the composition with the overlay's logic, and then the scene. The window is shown
// last, when everything it draws from exists.
void AppRoot::startOverlay() {
    Parts& p = *parts_;
    // Only an overlay started with a parent's process id watches for its end; one started without
    // it runs until it is closed in another way.
    if (p.options.parentPid) {
        p.parentWatch =
            std::make_unique<ParentWatch>(*p.options.parentPid, p.clock, ParentWatch::Open{}, [](int code) {
                // Queued: the watch may decide before the event loop runs.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [code] { QCoreApplication::exit(code); },
                    Qt::QueuedConnection);
            });
        p.parentWatch->start();
    }
    QQuickWindow& window = *p.host.window;
    p.overlayLog = std::make_unique<shell::OverlayLog>(p.dataFolder, p.options.editing);
    p.overlayWindow = std::make_unique<OverlayWindow>(window, p.options.editing, *p.overlayLog, p.clock);
    p.gameWindows = platform::systemGameWindowLocator();
    // Holds this process and, when known, the main window's: with own id 512 and parent id 400 the
    // list is 512, 400. The follower is given both as the program's own processes.
    std::vector<std::uint32_t> ownProcesses{static_cast<std::uint32_t>(QCoreApplication::applicationPid())};
    if (p.options.parentPid) {
        ownProcesses.push_back(*p.options.parentPid);
    }
    // The follower gets plain pointers to the locator and the window. Both stand before it in
    // Parts and so are destroyed after it.
    p.follower = std::make_unique<overlay::OverlayManager>(overlay::OverlayManager::Dependencies{
        .locator = p.gameWindows.get(),
        .window = &p.overlayWindow->followedWindow(),
        .makeTimer = liveTimerFactory(p.clock),
        .now = [clock = p.clock] { return clock->now(); },
        .reporter = p.crashReports,
        .log = [log = p.overlayLog.get()](std::string_view line) { log->append(line); },
        .ownProcesses = std::move(ownProcesses),
    });
    // The follower needs the window to be built and the window needs the follower, so this second
    // half of the link is made once both exist.
    p.overlayWindow->follow(*p.follower, *p.gameWindows);
    p.overlay = std::make_unique<OverlayComposition>(OverlayComposition::Dependencies{
        .settings = p.preferences.get(),
        .reporter = p.crashReports,
        .clock = p.clock,
        .layoutStore = p.overlayBox,
        .settingsBox = p.sharedBox,
        .log = p.overlayLog.get(),
        .editing = p.options.editing,
        .simulatedViewport = p.viewport.viewport,
        .platformName = std::string(platform::platformName()),
        .displayRefreshRateHz =
            [&window] {
                // Asked at each call, because the window may have moved to another screen. 0 means
                // that there is no screen to ask.
                const QScreen* screen = window.screen();
                return screen != nullptr ? screen->refreshRate() : 0.0;
            },
        .endpoint = overlayEndpointFromEnvironment(),
        .handoffPort = overlayHandoffPortFromEnvironment(),
        .handoffToken = OverlayUserIdClient::tokenFromEnvironment(),
        .sharedFolder = [] { return sharedFolderForCurrentProcess(); },
        .wallClockMs = wallClockMs,
        .exitProcess = {},
        .makeInputBindingManager = [this](InputActions::Options options) -> std::unique_ptr<InputActions> {
            Parts& q = *parts_;
            // Only the list of actions is moved out of the options, so the capture flag can still
            // be read in the same call.
            auto manager = makeInputBindingManager(std::move(options.actions), options.allowNativeCapture,
                                                   input::BindingListRole::overlay, q.preferences.get(),
                                                   q.crashReports, q.clock);
            // Started before it is handed over, since makeInputBindingManager returns it
            // unstarted.
            manager->onInit();
            return manager;
        },
        // The main window's shift profile and reference lap, followed through
        // its settings file and, once the hand-off has given the user id, a
        // read-only connection to the database the main window made.
        .makeShiftProfileObserver = [this]() -> std::unique_ptr<ShiftProfileObserverController> {
            Parts& q = *parts_;
            auto observer =
                std::make_unique<StoredShiftProfileObserver>(StoredShiftProfileObserver::Dependencies{
                    .settings = q.preferences.get(),
                    .reporter = q.crashReports,
                    .clock = q.clock,
                    .databasePath = []() -> std::optional<std::filesystem::path> {
                        // Looked for again at each call, so a database that the main window makes
                        // after the overlay has started can still be found.
                        store::SystemFileOps files;
                        const store::FixedFolders folders = databaseFolders();
                        return store::DatabasePathResolver(files, folders).existingStableDatabasePath();
                    },
                    .userId = [this]() -> std::optional<std::string> {
                        // parts_->overlay is assigned only when the composition's constructor has
                        // returned. A call from inside that constructor therefore finds null and
                        // gets no user id, the same answer as before the hand-off.
                        return parts_->overlay ? parts_->overlay->controller().userId() : std::nullopt;
                    },
                });
            // As with the bindings above, the composition receives an observer that is already
            // running.
            observer->onInit();
            return observer;
        },
        .makeSound = {},
        .stopFollowing = [follower = p.follower.get()] { follower->stopFollowing(); },
    });
    QVariantMap properties;
    properties.insert(QStringLiteral("overlay"), QVariant::fromValue<QObject*>(&p.overlay->presenter()));
    // After the composition, because the scene binds to its presenter from the first evaluation
    // on.
    p.root = loadRoot(*p.host.engine, window, kOverlayRoot, properties, *p.crashReports);
    // Before show(), so that the hook for the first frame is connected by the time the window
    // draws it.
    arrangeOverlayScreenshot(window, p.overlay->presenter());
    p.overlayWindow->show();
    qCInfo(lcShell) << "[Overlay] overlay window shown" << (p.options.editing ? "(editing)" : "");
}

// The references given out here and below lead into Parts and stay good only while this object
// lives.
const shell::LaunchOptions& AppRoot::launchOptions() const {
    return parts_->options;
}
const std::filesystem::path& AppRoot::dataFolder() const {
    return parts_->dataFolder;
}
const std::shared_ptr<CrashReportClient>& AppRoot::crashReports() const {
    return parts_->crashReports;
}
// Filled by startCommon. A caller gets the object only after start has returned, so there is
// something to dereference; the same holds for the texts.
model::SharedPreferences& AppRoot::preferences() {
    return *parts_->preferences;
}
const std::shared_ptr<model::Box>& AppRoot::overlayPreferences() const {
    return parts_->overlayBox;
}
text::Texts& AppRoot::texts() {
    return *parts_->texts;
}
// Null in the overlay process, because only startMainWindow makes the secure store and the backend
// client.
SecureStore* AppRoot::secureStore() {
    return parts_->secureStore.get();
}
BackendClient* AppRoot::backend() {
    return parts_->backend.get();
}
// start has refused a host without this channel, so no test is needed here.
MethodChannel& AppRoot::backgroundSync() {
    return *parts_->host.backgroundSync;
}

} // namespace halvex::app
