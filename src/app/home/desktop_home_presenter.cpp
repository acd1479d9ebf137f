/*
 * Fills the home page in one pass: start waits for the store, load asks it for the last session
 * and the week's figures, and apply turns the answer into the fields the getters read. One clock
 * reading, taken in load, serves both the week windows and the session's age. The store's
 * callbacks hold alive_ weakly, so after close they return before touching the object; the timer
 * callback has no such check and relies on being stopped.
 */
#include "app/home/desktop_home_presenter.h"

#include "catalog/display_helpers.h"
#include "model/required.h"
#include "shell/desktop_home_rules.h"
#include "shell/duration_text.h"

#include <array>
#include <chrono>
#include <cmath>

#include <QDateTime>
#include <QLocale>
#include <QVariantMap>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;

struct Tile {
    const char* labelKey;
    const char* icon;
};

// The order matters: apply pairs the tile at index i with entry i of both week arrays, so a tile
// moved here would show another tile's figure.
constexpr std::array<Tile, 4> kTiles{{
    {"userStatsRaceStarts", "flag"},
    {"userStatsWins", "trophy"},
    {"userStatsPodiums", "podium"},
    {"userStatsPoles", "pole"},
}};

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

DesktopHomePresenter::DesktopHomePresenter(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies))
    , alive_(std::make_shared<bool>(true)) {
    model::required(deps_.clock, "DesktopHomePresenter", "a clock");
    model::required(deps_.reporter, "DesktopHomePresenter", "a crash reporter");
    model::required(deps_.store, "DesktopHomePresenter", "the home store");
    if (!deps_.texts) {
        throw std::invalid_argument("DesktopHomePresenter needs the text lookup");
    }
    if (!deps_.wallClock) {
        deps_.wallClock = [] { return std::time(nullptr); };
    }
    loadTimer_ = deps_.clock->createTimer();
}

DesktopHomePresenter::~DesktopHomePresenter() {
    close();
}

void DesktopHomePresenter::start() {
    // A second call does nothing, and neither does a call after close(), so the store is asked
    // once.
    if (started_ || !alive_) {
        return;
    }
    started_ = true;
    std::weak_ptr<bool> alive = alive_;
    deps_.store->whenReady([this, alive] {
        if (!alive.lock()) {
            return;
        }
        loaded_ = true;
        emit loadedChanged();
        // One frame of the loaded page before the queries run.
        loadTimer_->start(5ms, [this] { load(); });
    });
}

void DesktopHomePresenter::close() {
    if (alive_) {
        alive_.reset();
        loadTimer_->stop();
    }
}

void DesktopHomePresenter::load() {
    const std::time_t now = deps_.wallClock();
    // If the windows cannot be worked out, they keep their default state and the read still goes
    // ahead, so the last session can be shown.
    shell::WeekWindows windows;
    try {
        windows = shell::weekWindows(now);
    } catch (...) {
        deps_.reporter->captureException(std::current_exception());
    }
    std::weak_ptr<bool> alive = alive_;
    deps_.store->readHome(windows, [this, alive, now](HomeRead read) {
        if (alive.lock()) {
            apply(std::move(read), now);
        }
    });
}

void DesktopHomePresenter::apply(HomeRead read, std::time_t now) {
    // Only the session is moved out of the answer; its laps and week figures are still read below.
    session_ = std::move(read.session);
    if (session_) {
        // A failure in here is reported but does not end the method: title, date and week tiles
        // are still filled. Figures not yet assigned keep their earlier values, 0 on a fresh page.
        try {
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                                     std::chrono::system_clock::from_time_t(now) - session_->date)
                                     .count();
            // 3599 seconds give 59 minutes, and a session dated 30 seconds ahead of the clock
            // gives 0 rather than -1.
            minutesAgo_ = seconds / 60; // toward zero
            const auto& laps = read.laps;
            const auto& session = *session_;
            const auto figures = shell::lastSessionLapFigures(
                laps, session.gameId(), session.merged,
                [this, &session](const model::FMLap& lap, const model::FMLap& next) {
                    // Lets the lap rules ask the store about two laps without knowing the store
                    // themselves.
                    return deps_.store->isPitStopFuel(session, lap, next);
                });
            for (const auto& label : figures.labels) {
                deps_.store->setLapType(laps[label.index], label.type);
            }
            // Writing labels changes stored laps, so the session is read again, once after all of
            // them. If the store returns nothing, the session already held stays in use.
            if (!figures.labels.empty()) {
                if (auto reloaded = deps_.store->reload(session)) {
                    session_ = std::move(reloaded);
                }
            }
            fastestLap_ = figures.fastestLap;
            // Has to follow the reload, so that the best sectors come from the reloaded session
            // when there is one.
            optimalLap_ = shell::optimalLapOf(session_->bestSectors);
        } catch (...) {
            deps_.reporter->captureException(std::current_exception());
        }
        const auto language = deps_.displayLanguage ? deps_.displayLanguage() : std::string("en");
        const auto duration = shell::durationText(minutesAgo_, language);
        title_ = qs(deps_.texts("desktopHomeLastSessionTitle", {{"hours", duration}}));
        // The count is handed on as milliseconds since the epoch, so the session's date must be
        // kept in that unit.
        const auto ms = session_->date.time_since_epoch().count();
        dateText_ = QLocale::system().toString(QDateTime::fromMSecsSinceEpoch(ms).toLocalTime(),
                                               QStringLiteral("dd MMMM yyyy - hh:mm AP"));
    }
    // Sent without a session too, and only after the fields above are set, because this one signal
    // announces all of them.
    emit sessionChanged();

    const WeekStats& stats = read.week;
    // Emptied first, so that a further call would replace the tiles instead of adding four more.
    weekTiles_.clear();
    for (std::size_t i = 0; i < kTiles.size(); ++i) {
        const auto change = shell::tileChange(stats.thisWeek[i], stats.before[i]);
        // The keys are the names the page reads. The value is rounded to the nearest whole number,
        // while the change is worked out from the unrounded figures.
        weekTiles_.append(QVariantMap{
            {QStringLiteral("labelKey"), QString::fromLatin1(kTiles[i].labelKey)},
            {QStringLiteral("icon"), QString::fromLatin1(kTiles[i].icon)},
            {QStringLiteral("value"), QString::number(std::llround(stats.thisWeek[i]))},
            {QStringLiteral("changeShown"), change.shown},
            {QStringLiteral("rise"), change.rise},
            {QStringLiteral("changeText"), qs(change.text)},
        });
    }
    emit weekTilesChanged();
}

int DesktopHomePresenter::trackOrdinal() const {
    // Without a session the track is -1, whereas the car and game getters below fall back to 0.
    return session_ ? static_cast<int>(session_->trackOrdinal) : -1;
}
int DesktopHomePresenter::carOrdinal() const {
    return session_ ? static_cast<int>(session_->carOrdinal) : 0;
}
QString DesktopHomePresenter::carClass() const {
    return session_ ? qs(session_->carClass) : QString();
}
QString DesktopHomePresenter::carPerformanceIndex() const {
    return session_ ? qs(session_->carPerformanceIndex) : QString();
}
int DesktopHomePresenter::gameId() const {
    return session_ ? static_cast<int>(session_->gameId()) : 0;
}
int DesktopHomePresenter::sessionType() const {
    // A missing session and a session without a type both end up as -1.
    const auto type = session_ ? session_->sessionType() : std::nullopt;
    return type ? static_cast<int>(*type) : -1;
}
QString DesktopHomePresenter::fastestLapText() const {
    // The text is built from the raw figure at each read, so only the number is stored and
    // sessionChanged is enough to refresh it.
    return qs(catalog::getLapTimeFormat(fastestLap_));
}
QString DesktopHomePresenter::optimalLapText() const {
    return qs(catalog::getLapTimeFormat(optimalLap_));
}
QString DesktopHomePresenter::timeToFindText() const {
    return qs(shell::timeToFindText(fastestLap_, optimalLap_));
}

void DesktopHomePresenter::analyze() {
    // Ignored while a recording is active or when there is no session whose id could be sent.
    if (session_ && !recordingActive_) {
        emit analyzeRequested(qs(session_->id.toHex()));
    }
}

void DesktopHomePresenter::setUserName(const QString& name) {
    // Notifies on a real change only, so setting the same name again does not make bindings
    // re-evaluate.
    if (name != userName_) {
        userName_ = name;
        emit userNameChanged();
    }
}

void DesktopHomePresenter::setRecordingActive(bool active) {
    if (active != recordingActive_) {
        recordingActive_ = active;
        emit recordingActiveChanged();
    }
}

} // namespace halvex::app
