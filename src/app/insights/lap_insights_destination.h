#pragma once

// The lap insights screen as the home shell hosts it (route "NewLapInsights"):
// a page over the whole shell, opened by the screens that hand it a lap (the
// recording page's tapped row through its prepared copy, a session's lap
// list with a stored lap), never from an entry of its own. Each lap opened
// makes a presenter of its own over the registered runner, settings and store
// (LapInsightsPresenter); another lap opened while the page is up takes its
// place. Closing (the back button, Escape) stops the presenter's load at once
// and releases it on the next turn of the event loop, after the page's items.
//
// The page's Dyno and Car setup buttons open the screens registered for
// their routes (`lapScreens`): the lap goes to the screen's object
// (LapScreenOpener) with its decoded series, and lapScreenRequested asks the
// page to slide that screen's page in over itself. A button whose screen is
// not there hides.
//
// Each presenter has its title bar's actions menu (LapInsightsMenuPresenter,
// `menu`) over the store's services; the menu's lap type picker and sessions
// list are the sessions' screen's (sessionsScreen()).
//
// QML shows the page while `pageOpen` and binds to `presenter`. Main thread
// only.

#include "app/analysis/analysis_runner.h"
#include "app/analysis/lap_insights_opener.h"
#include "app/analysis/lap_screen_opener.h"
#include "app/insights/lap_insights_menu_presenter.h"
#include "app/insights/lap_insights_ports.h"
#include "app/insights/lap_insights_presenter.h"
#include "app/live/live_clock.h"
#include "app/screens/screen_registry.h"
#include "catalog/track_loader.h"
#include "model/crash_reporter.h"
#include "model/shared_preferences.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QString>

namespace halvex::app {

class LapInsightsDestination : public QObject, public LapInsightsOpener {
    Q_OBJECT
    Q_PROPERTY(bool pageOpen READ pageOpen NOTIFY pageOpenChanged)
    Q_PROPERTY(QObject* presenter READ presenter NOTIFY presenterChanged)
    Q_PROPERTY(QObject* menu READ menu NOTIFY presenterChanged)

public:
    // The screen registered for a route the buttons open: its object, which
    // answers to LapScreenOpener, and its page's qrc URL.
    struct LapScreen {
        QObject* screen = nullptr;
        QString page;
    };
    // The screen of `route`; none: no such screen is there.
    using LapScreens = std::function<std::optional<LapScreen>(const std::string& route)>;

    struct Dependencies {
        AnalysisRunner* runner = nullptr;               // required
        model::SharedPreferences* settings = nullptr;   // required
        std::shared_ptr<LiveClock> clock;               // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        catalog::TrackLoader* tracks = nullptr;         // null: no track maps
        // Stored laps' changes; null: not heard.
        std::shared_ptr<LapRecordStore> store{};
        // Whether a recording runs; none: never.
        std::function<bool()> recordingActive{};
        // What a load does; empty: the real one.
        LapInsightsPresenter::Load load{};
        // The presenter's texts and imported-session rule
        // (LapInsightsPresenter::Dependencies).
        model::TextLookup texts{};
        std::function<bool(const model::FMSession&)> restrictedImport{};
        // The screens the buttons open; empty: none (both buttons hide).
        LapScreens lapScreens{};
        // The actions menu's neighbours; no services: no menu.
        LapInsightsMenuPresenter::Dependencies menu{};
        // The sessions' screen object (SessionsDestination), looked up when
        // asked; none: null.
        std::function<QObject*()> sessionsScreen{};
    };

    explicit LapInsightsDestination(Dependencies dependencies, QObject* parent = nullptr);
    ~LapInsightsDestination() override;

    void openRecordedLap(const library::LapInsightsPayload& payload, bool recording) override;
    void openStoredLap(const model::FMLap& lap, const model::FMSession& session,
                       const std::vector<model::FMLap>& sessionLaps, int sessionLapCount) override;

    // True when a page is open: the shell opens none without a lap.
    Q_INVOKABLE bool open() const { return pageOpen(); }
    Q_INVOKABLE void close();
    // The program ends: the page closes and no lap opens any more.
    void shutdown();

    bool pageOpen() const { return static_cast<bool>(page_); }
    QObject* presenter() const;
    QObject* menu() const { return page_ ? menu_ : nullptr; }
    LapInsightsPresenter* currentPresenter() const { return page_.get(); }
    LapInsightsMenuPresenter* currentMenu() const { return page_ ? menu_ : nullptr; }
    // The sessions' screen object: the lap type picker and the sessions list
    // the menu opens.
    Q_INVOKABLE QObject* sessionsScreen() const;

signals:
    void pageOpenChanged();
    void presenterChanged();
    // The page slides in `page` bound to `screen` (route `route`), which has
    // been handed the lap.
    void lapScreenRequested(const QString& route, const QString& page, QObject* screen);

private:
    // The screen of `route` that takes a lap and has a page; none otherwise.
    std::optional<LapScreen> lapScreen(const std::string& route) const;
    void openLapScreen(const std::string& route, const LapInsightsEntry& entry,
                       std::shared_ptr<const series::LapSeries> lap);
    void show(LapInsightsEntry entry);
    void retire(std::unique_ptr<LapInsightsPresenter> presenter);
    void releaseRetired();

    Dependencies deps_;
    std::unique_ptr<LapInsightsPresenter> page_;
    // The page's menu, a child of its presenter.
    LapInsightsMenuPresenter* menu_ = nullptr;
    // Closed presenters until the next turn of the event loop.
    std::vector<std::unique_ptr<LapInsightsPresenter>> retired_;
    bool shutDown_ = false;
};

// The screens of `registry` the lap insights' buttons open: a route
// registered with a page whose object (from `screenOf`, as
// ScreenContext::screenOf gives it) answers to LapScreenOpener. The registry
// outlives what this returns.
LapInsightsDestination::LapScreens registeredLapScreens(const ScreenRegistry& registry,
                                                        std::function<QObject*(const std::string&)> screenOf);

} // namespace halvex::app
