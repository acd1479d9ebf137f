/*
 * Builds the home screen's parts around one shared session store and wires them to the data
 * controller. Game, telemetry and recording state flow from the controller and the recording face
 * into the menu, the settings and the open pages, while promotions and car lists come back from
 * the background tasks. The constructor connects everything, start() sets it going once, and
 * close() ends it for good. Web links from the settings, promotions and menu calls pass through
 * one check before they are opened.
 */
#include "app/home/home_composition.h"

#include "app/controllers/data_controller.h"
#include "app/controllers/recording_face.h"
#include "app/home/background_start_tasks.h"
#include "app/home/desktop_home_presenter.h"
#include "app/home/home_menu_presenter.h"
#include "app/home/pick_a_car_presenter.h"
#include "app/home/recording_face_button.h"
#include "app/home/session_home_store.h"
#include "app/home/settings_menu_presenter.h"
#include "app/logging.h"
#include "model/box.h"
#include "model/required.h"

#include <algorithm>
#include <cctype>

#include <QColor>
#include <QVariantMap>

namespace halvex::app {
namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// A colour the content service names as "#RRGGBB" or "#AARRGGBB"; "" for
// anything else.
QString hexColor(const std::optional<std::string>& text) {
    const QString color = text ? qs(*text).trimmed() : QString();
    // The length is tested first, so the search past the "#" never starts beyond an empty text.
    // "#1A2B3C" has 7 characters and passes; "#FFF" is a colour to Qt but gives "" here.
    const bool hex =
        (color.size() == 7 || color.size() == 9) && color.startsWith(QLatin1Char('#')) &&
        std::all_of(color.begin() + 1, color.end(), [](QChar c) { return isxdigit(c.toLatin1()) != 0; });
    return hex && QColor::isValidColor(color) ? color : QString();
}

// "2.3.0+412" → ("2.3.0", "412"); without "+" the build is unknown.
std::pair<QString, QString> splitVersion(const std::string& text) {
    const QString version = qs(text).trimmed();
    // The last "+" divides, so "2.3.0+beta+412" gives "2.3.0+beta" and "412".
    const auto plus = version.lastIndexOf(QLatin1Char('+'));
    if (plus < 0) {
        return {version, QString()};
    }
    return {version.left(plus), version.mid(plus + 1)};
}

} // namespace

HomeComposition::HomeComposition(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    model::required(deps_.clock, "HomeComposition", "a clock");
    model::required(deps_.reporter, "HomeComposition", "a crash reporter");
    model::required(deps_.data, "HomeComposition", "the data controller");
    model::required(deps_.settings, "HomeComposition", "the settings box");
    if (!deps_.services) {
        throw std::invalid_argument("HomeComposition needs the session store services");
    }
    if (!deps_.texts) {
        throw std::invalid_argument("HomeComposition needs the texts");
    }
    // The store, the button and the promotion history are made before the menu, which is handed
    // plain pointers to them. They must stay alive as long as the menu uses them.
    store_ = std::make_unique<SessionHomeStore>(deps_.services);
    if (deps_.recording != nullptr) {
        button_ = std::make_unique<RecordingFaceButton>(*deps_.recording);
    }
    promoHistory_ = std::make_unique<BoxPromoHistoryStore>(*deps_.settings);
    // The recording button is null when there is no recording face, and the updater is withheld on
    // the mobile interface.
    menu_ = std::make_unique<HomeMenuPresenter>(HomeMenuPresenter::Dependencies{
        .clock = deps_.clock,
        .reporter = deps_.reporter,
        .store = store_.get(),
        .recording = button_.get(),
        .updater = deps_.mobileUi ? nullptr : deps_.updater,
        .backup = deps_.backup,
        .promoHistory = promoHistory_.get(),
        .wallClock = deps_.wallClock,
        .destinations = deps_.rail,
        .modals = deps_.modals,
    });
    settings_ = std::make_unique<SettingsMenuPresenter>(SettingsMenuPresenter::Dependencies{
        .mobileUi = deps_.mobileUi,
        .changelogUrl = deps_.changelogUrl,
        .communityInviteUrl = deps_.communityInviteUrl,
        .openUrl = [this](const QUrl& url) { openWebLink(url); },
        .startOverlayEditing = deps_.startOverlayEditing,
    });
    connect(settings_.get(), &SettingsMenuPresenter::pageRequested, menu_.get(),
            &HomeMenuPresenter::openScreen);
    // Without a content service there are no background tasks, so tasks_ stays null and is tested
    // wherever it is used.
    if (deps_.content != nullptr) {
        tasks_ = std::make_unique<BackgroundStartTasks>(BackgroundStartTasks::Dependencies{
            .clock = deps_.clock,
            .reporter = deps_.reporter,
            .content = deps_.content,
            .cars = deps_.cars,
            .carListRecordId = deps_.carListRecordId,
            .whenDatabaseReady = [this](std::function<void()> then) { store_->whenReady(std::move(then)); },
            // No shift-profile holder nor database service is kept by the
            // program yet; the tasks start nothing for them.
            .restoreShiftProfile = {},
            .startDatabaseServices = {},
        });
        connect(tasks_.get(), &BackgroundStartTasks::modalPromosChanged, this,
                [this] { menu_->setModalPromos(tasks_->modalPromos()); });
        // The list is converted once per change and stored before the signal goes out, so a
        // listener that reads it back gets the new one.
        connect(tasks_.get(), &BackgroundStartTasks::bannerPromosChanged, this, [this] {
            bannerPromos_ = bannerPromoList(tasks_->bannerPromos());
            emit bannerPromosChanged();
        });
        // Passed on as this object's own signal, which each car picker made by newCarPicker()
        // listens to.
        connect(tasks_.get(), &BackgroundStartTasks::carsReplaced, this, &HomeComposition::carsReplaced);
    }
    connectController();
    // The database may have finished opening before the connection above was made, and that signal
    // will not come again, so the present state is asked for once.
    if (deps_.data->dbOpenEnded()) {
        store_->openEnded();
    }
}

HomeComposition::~HomeComposition() {
    close();
}

void HomeComposition::connectController() {
    DataController& data = *deps_.data;
    // Run once by hand for the present game and then on each change, because a signal tells
    // nothing about the state before it was connected. The telemetry handler below works the same
    // way.
    const auto game = [this] {
        DataController& d = *deps_.data;
        const auto active = d.activeConnectionGame();
        menu_->setActiveGame(d.activeConnectionGameName());
        settings_->setActiveGame(d.activeConnectionGameName(),
                                 static_cast<int>(d.engine().getConnectionSettings(active).port));
    };
    game();
    connect(&data, &DataController::activeConnectionGameChanged, this, game);
    const auto receiving = [this](bool on) {
        menu_->setTelemetryReceiving(on);
        settings_->setTelemetryReceiving(on);
    };
    receiving(data.telemetryReceiving());
    connect(&data, &DataController::telemetryReceivingChanged, this, receiving);
    connect(&data, &DataController::databaseOpenEnded, this, [this] {
        // The controller can outlive close(), and a late signal must not reach a store that has
        // been closed.
        if (!closed_) {
            store_->openEnded();
        }
    });
    if (deps_.recording != nullptr) {
        menu_->setRecordingActive(deps_.recording->recordingActive());
        connect(deps_.recording, &RecordingFace::recordingActiveChanged, this, [this](bool active) {
            menu_->setRecordingActive(active);
            // Pages belong to the owner given to newDesktopHome() and may be gone already, hence
            // the test on each entry.
            for (const auto& page : pages_) {
                if (page) {
                    page->setRecordingActive(active);
                }
            }
        });
    }
}

void HomeComposition::start() {
    // A second call does nothing, and neither does a call after close().
    if (started_ || closed_) {
        return;
    }
    started_ = true;
    const auto [version, build] = splitVersion(deps_.versionText);
    const bool beta = deps_.data->user().betaTester;
    menu_->start(version, build, beta);
    settings_->setPackageInfo(version, build, beta);
    if (tasks_) {
        tasks_->start();
    }
}

void HomeComposition::close() {
    if (closed_) {
        return;
    }
    // Set first, so a call that comes back in during the steps below returns at once and the
    // guarded handlers stay still.
    closed_ = true;
    if (tasks_) {
        tasks_->close();
    }
    menu_->close();
    for (const auto& page : pages_) {
        if (page) {
            page->close();
        }
    }
    pages_.clear();
    // The store goes last because the tasks, the menu and the pages all work through it.
    store_->close();
}

QObject* HomeComposition::menuObject() {
    return menu_.get();
}

QObject* HomeComposition::settingsObject() {
    return settings_.get();
}

// Makes a page for the given owner and keeps only a watching entry for it. After close() a page is
// still returned, but it is not started.
QObject* HomeComposition::newDesktopHome(QObject* owner) {
    auto* page = new DesktopHomePresenter(
        DesktopHomePresenter::Dependencies{
            .clock = deps_.clock,
            .reporter = deps_.reporter,
            .store = store_.get(),
            .texts = deps_.texts,
            .displayLanguage = deps_.displayLanguage,
            .wallClock = deps_.wallClock,
        },
        owner);
    connect(page, &DesktopHomePresenter::analyzeRequested, this, [this](const QString& sessionId) {
        if (!closed_ && deps_.analyzeSession) {
            deps_.analyzeSession(sessionId);
        }
    });
    page->setUserName(qs(deps_.data->user().name));
    // Gives the page the present recording state; later changes reach it through pages_.
    page->setRecordingActive(deps_.recording != nullptr && deps_.recording->recordingActive());
    // Drops the entries of deleted pages whenever a new one is made, so the list does not grow
    // with each visit.
    std::erase_if(pages_, [](const auto& p) { return p.isNull(); });
    pages_.emplace_back(page);
    if (!closed_) {
        page->start();
    }
    return page;
}

QObject* HomeComposition::newCarPicker(qint64 currentCode, QObject* owner) {
    auto* picker = new PickACarPresenter(currentCode, deps_.data->user().betaTester, owner);
    // The connection ends with the picker, so its owner can delete it at any time.
    connect(this, &HomeComposition::carsReplaced, picker, &PickACarPresenter::carsReplaced);
    return picker;
}

void HomeComposition::openPromoLink(const QString& url) {
    if (closed_ || !shell::openablePromoLink(url.toStdString())) {
        // An empty link, which is what bannerPromoList() gives for an address that may not be
        // opened, leaves no line in the log.
        if (!url.isEmpty()) {
            qCInfo(lcShell).noquote()
                << "[Home] a promotion link was not opened: not an http or https address";
        }
        return;
    }
    openWebLink(QUrl(url));
}

void HomeComposition::openCommunityInvite() {
    openWebLink(deps_.communityInviteUrl);
}

void HomeComposition::openReleaseNotes() {
    openWebLink(deps_.changelogUrl);
}

// The single way out to the browser, also used by the settings menu. Anything but a valid http or
// https address is dropped without a word, as is every call after close() or without an openUrl
// function.
void HomeComposition::openWebLink(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (closed_ || !deps_.openUrl || !url.isValid() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        return;
    }
    deps_.openUrl(url);
}

// Turns the promotions into maps in the order they came. A colour that is not plain hex and a
// button address that may not be opened become empty texts, while the promotion itself stays in
// the list.
QVariantList HomeComposition::bannerPromoList(const std::vector<shell::BannerPromo>& promos) {
    QVariantList list;
    for (const auto& promo : promos) {
        list.append(QVariantMap{
            {QStringLiteral("id"), qs(promo.id)},
            {QStringLiteral("title"), qs(promo.title)},
            {QStringLiteral("subtitle"), qs(promo.subtitle)},
            {QStringLiteral("backgroundColor"), hexColor(promo.backgroundColor)},
            {QStringLiteral("buttonText"), qs(promo.buttonText)},
            {QStringLiteral("buttonUrl"),
             shell::openablePromoLink(promo.buttonUrl) ? qs(promo.buttonUrl) : QString()},
        });
    }
    return list;
}

} // namespace halvex::app
