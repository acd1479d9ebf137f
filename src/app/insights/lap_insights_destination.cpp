/*
 * Turns a lap handed over by another screen into a live page: both open calls build an entry, and
 * show() wraps it in a new presenter, with a menu as its child when the menu services are there,
 * then swaps it in and signals QML. A page that is replaced or closed is stopped at once but
 * parked in retired_, and a queued call frees it, so QML bindings never outlive the object they
 * read. The presenter calls back here to ask whether a route can be opened and to open it. After
 * shutdown() show() does nothing.
 */
#include "app/insights/lap_insights_destination.h"

#include "model/required.h"

#include <utility>

#include <QQmlEngine>

namespace halvex::app {

LapInsightsDestination::LapInsightsDestination(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    model::required(deps_.runner, "LapInsightsDestination", "the analysis runner");
    model::required(deps_.settings, "LapInsightsDestination", "settings");
    model::required(deps_.clock.get(), "LapInsightsDestination", "the clock");
    model::required(deps_.reporter.get(), "LapInsightsDestination", "the crash reporter");
}

// The members go after this body in reverse order of declaration, so the presenters are destroyed
// while deps_, whose raw pointers and shared objects they were given, still exists.
LapInsightsDestination::~LapInsightsDestination() {
    shutdown();
}

void LapInsightsDestination::openRecordedLap(const library::LapInsightsPayload& payload, bool recording) {
    show(LapInsightsEntry::fromRecording(payload, recording));
}

void LapInsightsDestination::openStoredLap(const model::FMLap& lap, const model::FMSession& session,
                                           const std::vector<model::FMLap>& sessionLaps,
                                           int sessionLapCount) {
    show(LapInsightsEntry::fromLapList(lap, session, sessionLaps, sessionLapCount));
}

void LapInsightsDestination::show(LapInsightsEntry entry) {
    if (shutDown_) {
        return;
    }
    // Taken before page_ changes: opening lap B over lap A signals only a new presenter, while
    // opening from closed also signals pageOpen.
    const bool wasOpen = pageOpen();
    auto presenter = std::make_unique<LapInsightsPresenter>(
        LapInsightsPresenter::Dependencies{
            .runner = deps_.runner,
            .settings = deps_.settings,
            .clock = deps_.clock,
            .reporter = deps_.reporter,
            .tracks = deps_.tracks,
            .store = deps_.store.get(),
            .recordingActive = deps_.recordingActive,
            .load = deps_.load,
            .texts = deps_.texts,
            .restrictedImport = deps_.restrictedImport,
            .routeRegistered = [this](const std::string& route) { return lapScreen(route).has_value(); },
            .openRoute =
                [this](const std::string& route, const LapInsightsEntry& shown,
                       std::shared_ptr<const series::LapSeries> lap) {
                    openLapScreen(route, shown, std::move(lap));
                }},
        std::move(entry));
    // The page holds it; this object owns it.
    QQmlEngine::setObjectOwnership(presenter.get(), QQmlEngine::CppOwnership);
    LapInsightsMenuPresenter* menu = nullptr;
    if (deps_.menu.services) {
        const auto& shown = presenter->entry();
        menu = new LapInsightsMenuPresenter(deps_.menu,
                                            {.lap = shown.lap,
                                             .session = shown.session,
                                             .sessionLaps = shown.sessionLaps,
                                             .sessionLapCount = shown.sessionLapCount,
                                             .isRecording = presenter->isRecording()},
                                            presenter.get());
        QQmlEngine::setObjectOwnership(menu, QQmlEngine::CppOwnership);
    }
    // The move leaves page_ null, so menu() answers null until the new pair is set, even though
    // menu_ still points to the old menu.
    if (page_) {
        retire(std::move(page_));
    }
    page_ = std::move(presenter);
    menu_ = menu;
    emit presenterChanged();
    if (!wasOpen) {
        emit pageOpenChanged();
    }
}

void LapInsightsDestination::close() {
    if (!page_) {
        return;
    }
    retire(std::move(page_));
    menu_ = nullptr;
    // The page's items go first; its presenter after them.
    emit pageOpenChanged();
    emit presenterChanged();
}

// Can run twice, by an explicit call and again from the destructor, and retired presenters were
// already closed in retire(), so a presenter's close() must bear repeated calls.
void LapInsightsDestination::shutdown() {
    shutDown_ = true;
    if (page_) {
        page_->close();
    }
    for (const auto& presenter : retired_) {
        presenter->close();
    }
}

std::optional<LapInsightsDestination::LapScreen>
LapInsightsDestination::lapScreen(const std::string& route) const {
    if (!deps_.lapScreens) {
        return std::nullopt;
    }
    auto found = deps_.lapScreens(route);
    // The cast also gives null for a null screen, so this one test covers both a missing object
    // and one that can't take a lap.
    if (!found || found->page.isEmpty() || dynamic_cast<LapScreenOpener*>(found->screen) == nullptr) {
        return std::nullopt;
    }
    return found;
}

void LapInsightsDestination::openLapScreen(const std::string& route, const LapInsightsEntry& entry,
                                           std::shared_ptr<const series::LapSeries> lap) {
    // Looked up again at the moment of opening, as the answer given earlier to routeRegistered may
    // no longer hold.
    const auto found = lapScreen(route);
    if (!found) {
        return;
    }
    // The lap is handed over before the signal, so the page slides in over a screen that already
    // has it.
    dynamic_cast<LapScreenOpener*>(found->screen)->openLap(entry.session, entry.lap, std::move(lap));
    emit lapScreenRequested(QString::fromStdString(route), found->page, found->screen);
}

QObject* LapInsightsDestination::presenter() const {
    return page_.get();
}

QObject* LapInsightsDestination::sessionsScreen() const {
    return deps_.sessionsScreen ? deps_.sessionsScreen() : nullptr;
}

void LapInsightsDestination::retire(std::unique_ptr<LapInsightsPresenter> presenter) {
    presenter->close();
    retired_.push_back(std::move(presenter));
    // Each retire queues its own call, but the first to run frees everything parked: with two laps
    // replaced in one turn, it clears both and the second finds an empty list.
    QMetaObject::invokeMethod(this, &LapInsightsDestination::releaseRetired, Qt::QueuedConnection);
}

void LapInsightsDestination::releaseRetired() {
    retired_.clear();
}

LapInsightsDestination::LapScreens
registeredLapScreens(const ScreenRegistry& registry, std::function<QObject*(const std::string&)> screenOf) {
    // The registry is held by reference and searched on each call, while screenOf is moved in. A
    // null object from screenOf is passed on as it is; lapScreen() turns it down.
    return [&registry, screenOf = std::move(screenOf)](
               const std::string& route) -> std::optional<LapInsightsDestination::LapScreen> {
        const ScreenRegistration* screen = registry.find(route);
        if (screen == nullptr || screen->page.empty() || !screenOf) {
            return std::nullopt;
        }
        return LapInsightsDestination::LapScreen{.screen = screenOf(route),
                                                 .page = QString::fromStdString(screen->page)};
    };
}

} // namespace halvex::app
