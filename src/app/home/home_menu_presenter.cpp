/*
 * Turns calls from the pages and answers from the ports into state, and emits a change signal
 * after updating it so that bound properties are read again. start() sets two timers going: one
 * leads through the feed, the open database and a verified backup to an update offer, the other
 * opens the time gate of the promotion. The update card then moves along the stage text, which
 * decides which button calls are accepted. Callbacks handed to the ports hold a weak reference to
 * alive_, whose one lasting owner is the presenter, so close() disarms them by dropping it.
 */
#include "app/home/home_menu_presenter.h"

#include "app/logging.h"
#include "model/enums.h"
#include "model/required.h"
#include "shell/connection_screen_rules.h"
#include "shell/modal_promo_rules.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;

struct GameCard {
    model::GameId game;
    const char* picture;
};

// The first entry is also the fallback of cardOf(), so reordering the table changes the picture of
// a game that has no entry of its own.
constexpr std::array<GameCard, 5> kGames{{
    {model::GameId::forzaMotorsport, "thumbnails/Forza_Motorsport.jpg"},
    {model::GameId::forzaHorizon5, "thumbnails/Forza_Horizon_5.jpg"},
    {model::GameId::f125, "thumbnails/F1_25.jpg"},
    {model::GameId::projectMotorRacing, "thumbnails/Project_Motor_Racing.jpg"},
    {model::GameId::lmu, "thumbnails/Le_Mans_Ultimate.jpg"},
}};

const GameCard& cardOf(model::GameId game) {
    for (const auto& card : kGames) {
        if (card.game == game) {
            return card;
        }
    }
    return kGames.front();
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

HomeMenuPresenter::HomeMenuPresenter(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies))
    , alive_(std::make_shared<bool>(true)) {
    model::required(deps_.clock, "HomeMenuPresenter", "a clock");
    model::required(deps_.reporter, "HomeMenuPresenter", "a crash reporter");
    model::required(deps_.store, "HomeMenuPresenter", "the home store");
    if (deps_.updater) {
        model::required(deps_.backup, "HomeMenuPresenter", "the backup before an update");
    }
    // Filled in once here so that offerPromotion() can call the clock without a null check.
    if (!deps_.wallClock) {
        deps_.wallClock = [] { return std::time(nullptr); };
    }
    // Both timers exist from construction on, so close() can stop them even when start() was never
    // called.
    updateTimer_ = deps_.clock->createTimer();
    promoTimer_ = deps_.clock->createTimer();
}

HomeMenuPresenter::~HomeMenuPresenter() {
    close();
}

void HomeMenuPresenter::start(const QString& version, const QString& buildNumber, bool betaTester) {
    version_ = version;
    build_ = buildNumber;
    betaTester_ = betaTester;
    emit versionLabelChanged();
    if (deps_.updater) {
        std::weak_ptr<bool> alive = alive_;
        // The events are set before the timer that leads to the first fetch, so an early refusal
        // already has a receiver.
        deps_.updater->setEvents(UpdaterEvents{
            .progress =
                [this, alive](std::int64_t received, std::int64_t total) {
                    if (alive.lock()) {
                        // An unknown total of -1 gives share 0 and a total of 0 kilobytes. With
                        // 512000 of 2048000 bytes the share is 0.25 and the sizes are 500 and 2000
                        // kilobytes.
                        const double share =
                            total > 0 ? static_cast<double>(received) / static_cast<double>(total) : 0.0;
                        setDownloadProgress(share, static_cast<double>(received) / 1024.0,
                                            static_cast<double>(std::max<std::int64_t>(total, 0)) / 1024.0);
                    }
                },
            .downloaded =
                [this, alive] {
                    if (alive.lock()) {
                        setUpdateStage(QStringLiteral("restart"));
                    }
                },
            .refused =
                [this, alive](const std::string& why) {
                    if (alive.lock()) {
                        setUpdateRefused(qs(why));
                    }
                },
        });
        // After the first frames, as the shell's own start.
        updateTimer_->start(200ms, [this] { checkForUpdate(); });
    }
    // The flag is set inside the store's answer, not when the timer fires, because
    // offerPromotion() goes on to count the stored sessions and needs the database open.
    promoTimer_->start(2s, [this] {
        std::weak_ptr<bool> alive = alive_;
        deps_.store->whenReady([this, alive] {
            if (alive.lock()) {
                promoTimeReached_ = true;
                offerPromotionWhenDue();
            }
        });
    });
}

// May run more than once: the destructor calls it again after an explicit close, and the empty
// alive_ then skips the body.
void HomeMenuPresenter::close() {
    if (alive_) {
        alive_.reset();
        updateTimer_->stop();
        promoTimer_->stop();
    }
}

void HomeMenuPresenter::select(int index) {
    // Choosing the current destination again is silent, so selectedIndexChanged always means a
    // real move.
    if (index < 0 || index >= static_cast<int>(deps_.destinations.size()) || index == selected_) {
        return;
    }
    selected_ = index;
    emit selectedIndexChanged();
}

QString HomeMenuPresenter::selectedRoute() const {
    // With an empty rail selected_ is still 0, so the upper bound has to be checked; select()
    // keeps the index from going negative.
    return selected_ < static_cast<int>(deps_.destinations.size())
               ? deps_.destinations[static_cast<std::size_t>(selected_)].route
               : QString();
}

bool HomeMenuPresenter::navigate(const QString& route) {
    for (std::size_t i = 0; i < deps_.destinations.size(); ++i) {
        if (deps_.destinations[i].route == route) {
            // A route that is already selected still counts as found: select() does nothing and
            // the result is true.
            select(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

bool HomeMenuPresenter::openScreen(const QString& route) {
    // The rail is asked first, so a route listed both there and among the modals is selected in
    // the rail and modalRequested is not emitted.
    if (navigate(route)) {
        return true;
    }
    if (std::find(deps_.modals.begin(), deps_.modals.end(), route.toStdString()) != deps_.modals.end()) {
        emit modalRequested(route);
        return true;
    }
    qCInfo(lcShell).noquote() << "[Shell] no screen is registered for" << route << "- nothing opens";
    return false;
}

QVariantList HomeMenuPresenter::destinations() const {
    QVariantList list;
    for (const auto& d : deps_.destinations) {
        list.append(QVariantMap{{QStringLiteral("route"), d.route},
                                {QStringLiteral("titleKey"), d.titleKey},
                                {QStringLiteral("icon"), d.icon},
                                {QStringLiteral("nested"), d.nested},
                                {QStringLiteral("page"), d.page}});
    }
    return list;
}

bool HomeMenuPresenter::hasNestedNavigator(int index) const {
    return index >= 0 && index < static_cast<int>(deps_.destinations.size()) &&
           deps_.destinations[static_cast<std::size_t>(index)].nested;
}

QString HomeMenuPresenter::activeGameName() const {
    const std::string_view name = shell::gameDisplayName(game_);
    // A string_view need not end in a null character, so the length is passed along.
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString HomeMenuPresenter::activeGamePicture() const {
    return QString::fromLatin1(cardOf(game_).picture);
}

QString HomeMenuPresenter::versionLabel() const {
    return qs(shell::versionLabel(version_.toStdString(), build_.toStdString(), betaTester_));
}

QString HomeMenuPresenter::updateText() const {
    if (!feed_ || !offered_) {
        return {};
    }
    return QStringLiteral("%1 %2 is available").arg(qs(feed_->appName), qs(offered_->version));
}

void HomeMenuPresenter::setActiveGame(const QString& gameName) {
    const auto game =
        model::enumFromName<model::GameId>(gameName.toStdString()).value_or(model::GameId::forzaMotorsport);
    if (game != game_) {
        game_ = game;
        emit activeGameChanged();
    }
}

void HomeMenuPresenter::setRecordingActive(bool active) {
    if (active != recordingActive_) {
        recordingActive_ = active;
        emit recordingActiveChanged();
    }
}

void HomeMenuPresenter::setTelemetryReceiving(bool receiving) {
    if (receiving != telemetryReceiving_) {
        telemetryReceiving_ = receiving;
        emit telemetryReceivingChanged();
    }
}

void HomeMenuPresenter::toggleRecording() {
    if (!deps_.recording) {
        return;
    }
    // The press only sends a request. The flag follows when setRecordingActive() is called, so the
    // button shows the reported state and not the wish.
    if (recordingActive_) {
        deps_.recording->stopRequested();
    } else {
        deps_.recording->startRequested();
    }
}

void HomeMenuPresenter::checkForUpdate() {
    // Set before the feed is asked for, so the updater counts as present even when the fetch fails
    // or there is nothing newer.
    updaterPresent_ = true;
    emit updateChanged();
    std::weak_ptr<bool> alive = alive_;
    deps_.updater->fetchFeed([this, alive](std::optional<std::string> text) {
        if (alive.lock()) {
            onFeed(std::move(text));
        }
    });
}

void HomeMenuPresenter::onFeed(std::optional<std::string> text) {
    if (!text) {
        return; // the updater reported it
    }
    std::optional<shell::UpdateItem> offer;
    shell::UpdateFeed feed;
    try {
        feed = shell::parseUpdateFeed(*text);
        // The running version is joined as version, plus sign, build: "2.3.0" and "412" give
        // "2.3.0+412".
        offer = shell::updateToOffer(feed, (version_ + QLatin1Char('+') + build_).toStdString());
    } catch (...) {
        report(std::current_exception());
        return;
    }
    if (!offer) {
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    // Feed and offer travel inside the callbacks and reach the members only after the backup is
    // verified, because updateAvailable() turns true as soon as offered_ is set. The lambdas are
    // mutable so that the captures can be moved onward, which makes each good for one call only.
    deps_.store->whenReady([this, alive, feed = std::move(feed), offer = std::move(*offer)]() mutable {
        if (!alive.lock()) {
            return;
        }
        deps_.backup->forceVerifiedBackup(
            [this, alive, feed = std::move(feed), offer = std::move(offer)](bool verified) mutable {
                if (!alive.lock()) {
                    return;
                }
                if (!verified) {
                    deps_.reporter->captureMessage("The backup before an update could not be verified",
                                                   model::CrashLevel::warning);
                    return;
                }
                feed_ = std::move(feed);
                offered_ = std::move(offer);
                emit updateChanged();
            });
    });
}

void HomeMenuPresenter::startDownload() {
    // Only the "download" stage accepts the call, so a second press during a running download is
    // ignored. The stage changes before download() is called, so an answer that comes at once is
    // not overwritten by "preparing".
    if (offered_ && deps_.updater && updateStage_ == QLatin1String("download")) {
        updateFailure_.clear();
        updateStage_ = QStringLiteral("preparing");
        emit updateChanged();
        deps_.updater->download(*offered_);
    }
}

void HomeMenuPresenter::setUpdateRefused(const QString& why) {
    updateFailure_ = why;
    // Going back to "download" is what lets startDownload() run again; offered_ is kept, so the
    // retry needs no new feed.
    updateStage_ = QStringLiteral("download");
    downloadProgress_ = 0.0;
    downloadText_.clear();
    emit updateChanged();
}

void HomeMenuPresenter::restartApp() {
    if (offered_ && deps_.updater && updateStage_ == QLatin1String("restart")) {
        deps_.updater->restartApp();
    }
}

void HomeMenuPresenter::setDownloadProgress(double progress, double receivedKilobytes,
                                            double totalKilobytes) {
    updateStage_ = QStringLiteral("downloading");
    // The finite check comes first because clamping leaves NaN as it is. NaN and infinity become
    // 0.0, while 1.3 becomes 1.0.
    downloadProgress_ = std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 0.0;
    downloadText_ = qs(shell::downloadProgressText(progress, receivedKilobytes, totalKilobytes));
    emit updateChanged();
}

void HomeMenuPresenter::setUpdateStage(const QString& stage) {
    if (stage != updateStage_) {
        updateStage_ = stage;
        emit updateChanged();
    }
}

void HomeMenuPresenter::setModalPromos(const std::vector<shell::ModalPromo>& promos) {
    modalPromos_ = promos;
    // Arrival is kept apart from the content because an empty list also counts as arrived.
    promosArrived_ = true;
    offerPromotionWhenDue();
}

// Called from both the timer's path and the list's arrival; whichever comes last passes the gate.
void HomeMenuPresenter::offerPromotionWhenDue() {
    if (!alive_ || promoOffered_ || !promoTimeReached_ || !promosArrived_) {
        return;
    }
    // Set before the attempt, so one that shows nothing, for example with a single stored session,
    // also uses up the offer of this start.
    promoOffered_ = true;
    offerPromotion();
}

void HomeMenuPresenter::offerPromotion() {
    if (!deps_.promoHistory) {
        return;
    }
    // Reading, choosing and writing share one guard: if the write throws, the error is reported
    // and modalPromo_ stays unchanged, so no promotion appears that was not recorded.
    try {
        if (deps_.store->sessionCount() <= 1) {
            return;
        }
        // One time value serves both the choice and the record, so the two cannot fall on
        // different sides of a date change.
        const auto now = deps_.wallClock();
        const auto history = deps_.promoHistory->read();
        const auto index = shell::nextModalPromoToShow(modalPromos_, history, now);
        if (!index) {
            return;
        }
        const auto& promo = modalPromos_[*index];
        // Recorded at once: a promotion is offered once even when the window
        // closes while it is open.
        deps_.promoHistory->write(shell::markModalPromoShown(history, promo, now));
        modalPromo_ = QVariantMap{
            {QStringLiteral("id"), qs(promo.id)},
            {QStringLiteral("title"), qs(promo.title)},
            {QStringLiteral("subtitle"), qs(promo.subtitle)},
            {QStringLiteral("description"), qs(promo.description)},
            {QStringLiteral("buttonText"), qs(promo.buttonText)},
            {QStringLiteral("url"), shell::openablePromoLink(promo.url) ? qs(promo.url) : QString()},
            {QStringLiteral("imageUrl"),
             shell::openablePromoLink(promo.imageUrl) ? qs(promo.imageUrl) : QString()},
            {QStringLiteral("buttonColor"), qs(promo.buttonColor.value_or(""))},
        };
        emit modalPromoChanged();
    } catch (...) {
        report(std::current_exception());
    }
}

void HomeMenuPresenter::dismissModalPromo() {
    // The history was written when the promotion was offered, so closing it only clears the card;
    // a repeated call emits nothing.
    if (!modalPromo_.isEmpty()) {
        modalPromo_.clear();
        emit modalPromoChanged();
    }
}

void HomeMenuPresenter::report(std::exception_ptr error) {
    deps_.reporter->captureException(error);
}

} // namespace halvex::app
