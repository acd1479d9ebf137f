#pragma once

// The lap insights screen's state: the lap it was opened with, its loads and
// what the body shows.
//
// A load is one job on the analysis runner (app/analysis/analysis_runner.h):
// the track definition, the lap's packets decoded, the insights view and the
// lap's figures (analysis/lap_insights_load.h), never on the UI thread. Only
// the newest load's result is shown, whole; a newer load stops the one before
// it. The body is busy while a load runs, shown once it has succeeded, and
// failed (the translated failure text with the way back) when it failed or
// the stored lap was deleted; a failure goes to the crash reporter once.
//
// A stored lap (not a detached copy) is watched: each stored change of it
// reads it again and starts a new load from reset outputs; its deletion shows
// the failure body.
//
// Values stay in the units of the view (m/s, °C); the figures' texts are made
// in the settings' "speedUnits" and "tempUnits" when they are shown, so a
// changed unit shows at once without a new load. QML sees at most one change
// per display frame: every change is published together on the next frame.

#include "analysis/lap_insights_load.h"
#include "app/analysis/analysis_runner.h"
#include "app/charts/chart_frame.h"
#include "app/insights/lap_insights_card_values.h"
#include "app/insights/lap_insights_charts.h"
#include "app/insights/lap_insights_entry.h"
#include "app/insights/lap_insights_ports.h"
#include "app/insights/lap_insights_track_map.h"
#include "app/live/live_clock.h"
#include "catalog/track_loader.h"
#include "model/box.h"
#include "model/crash_reporter.h"
#include "model/shared_preferences.h"
#include "model/text_lookup.h"
#include "series/lap_series.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace halvex::app {

class LapInsightsPresenter : public QObject {
    Q_OBJECT
    // One of the three is true.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(int lapNumber READ lapNumber NOTIFY changed)
    Q_PROPERTY(bool recording READ isRecording CONSTANT)
    // The lap's figures while shown: {labelKey, value, unit}, values and units
    // ready to show.
    Q_PROPERTY(QVariantList figures READ figures NOTIFY changed)
    // While shown: the body's cards by element name, and the elements of the
    // desktop arrangement's two columns and of the mobile one, in their
    // order (lap_insights_card_values.h).
    Q_PROPERTY(QVariantMap cards READ cards NOTIFY changed)
    Q_PROPERTY(QStringList desktopCharts READ desktopCharts NOTIFY changed)
    Q_PROPERTY(QStringList desktopCards READ desktopCards NOTIFY changed)
    Q_PROPERTY(QStringList mobileElements READ mobileElements NOTIFY changed)
    // While shown: the chart cards and the track map of the lap shown, made
    // once per load; null otherwise. The frame holds the charts' zoom and
    // the sample the charts and the map mark.
    Q_PROPERTY(halvex::app::LapInsightsCharts* charts READ charts NOTIFY changed)
    Q_PROPERTY(halvex::app::LapInsightsTrackMap* trackMap READ trackMap NOTIFY changed)
    Q_PROPERTY(halvex::app::ChartFrame* frame READ frame CONSTANT)

public:
    using Load = std::function<std::optional<analysis::LapInsights>(const analysis::LapInsightsInput& input,
                                                                    std::stop_token stop)>;

    struct Dependencies {
        AnalysisRunner* runner = nullptr;               // required
        model::SharedPreferences* settings = nullptr;   // required
        std::shared_ptr<LiveClock> clock;               // required: the display frame
        std::shared_ptr<model::CrashReporter> reporter; // required
        // The track definitions; null: none.
        catalog::TrackLoader* tracks = nullptr;
        // A stored lap's changes; null: none heard.
        LapRecordStore* store = nullptr;
        // Whether a recording runs now; none: never.
        std::function<bool()> recordingActive{};
        // What a load does; empty: analysis::loadLapInsights over `tracks`.
        Load load{};
        // The cards' texts; empty: the keys.
        model::TextLookup texts{};
        // Whether the session was shared in by another owner; none: never.
        std::function<bool(const model::FMSession&)> restrictedImport{};
        // Whether a screen of `route` is there to open; none: none is.
        std::function<bool(const std::string& route)> routeRegistered{};
        // Opens `route` for the lap shown, with its decoded series.
        std::function<void(const std::string& route, const LapInsightsEntry& entry,
                           std::shared_ptr<const series::LapSeries> lap)>
            openRoute{};
    };

    // The screens the body's buttons open.
    static constexpr const char* kDynoRoute = "DynoInsights";
    static constexpr const char* kCarSetupRoute = "F1CurrentSetup";

    static constexpr std::chrono::milliseconds kFrame{16};

    // Opens the screen on `entry`: the first load starts.
    LapInsightsPresenter(Dependencies dependencies, LapInsightsEntry entry, QObject* parent = nullptr);
    ~LapInsightsPresenter() override;

    // The screen closes: its load is stopped and nothing more is shown.
    void close();

    bool busy() const { return published_ == Body::busy; }
    bool shown() const { return published_ == Body::shown; }
    bool failed() const { return published_ == Body::failed; }
    int lapNumber() const { return static_cast<int>(entry_.lap.lapNumber); }
    bool isRecording() const { return isRecording_; }
    QVariantList figures() const { return figures_; }
    QVariantMap cards() const { return cards_.cards; }
    QStringList desktopCharts() const { return cards_.desktopCharts; }
    QStringList desktopCards() const { return cards_.desktopCards; }
    QStringList mobileElements() const { return cards_.mobileElements; }

    // The arrangement for an available width.
    Q_INVOKABLE static bool desktopLayout(double availableWidth);
    // The body's buttons: the dyno of a Forza lap, the car setup of an F1
    // lap, each while its screen is there.
    Q_INVOKABLE void openDyno();
    Q_INVOKABLE void openCarSetup();
    LapInsightsCharts* charts() const { return charts_.get(); }
    LapInsightsTrackMap* trackMap() const { return trackMap_.get(); }
    ChartFrame* frame() const { return frame_.get(); }

    const LapInsightsEntry& entry() const { return entry_; }
    // The result shown; null unless shown.
    const analysis::LapInsights* insights() const { return shown() ? insights_.get() : nullptr; }
    // Loads started so far.
    int loadsStarted() const { return loadsStarted_; }
    bool loadRunning() const { return job_.running(); }

signals:
    // Published at most once a frame.
    void changed();
    // A load's outcome (its result, its failure) was taken, before it shows.
    void loadEnded();

private:
    enum class Body { busy, shown, failed };

    void startLoad();
    void loaded(analysis::LapInsights insights);
    void loadFailed(std::exception_ptr error);
    void storedLapChanged(bool deleted);
    void setBody(Body body);
    void schedulePublish();
    void publish();
    QVariantList makeFigures() const;
    CardValues makeCards() const;
    void openButton(const char* route);
    // The charts and the map of what is published, made once per load.
    void updateViews();

    Dependencies deps_;
    LapInsightsEntry entry_;
    bool isRecording_ = false;
    AnalysisJob job_;
    std::shared_ptr<const analysis::LapInsights> insights_;
    // What the body will show, and what it shows (published once a frame).
    Body body_ = Body::busy;
    Body published_ = Body::busy;
    // The stored lap is gone: nothing loads any more.
    bool deleted_ = false;
    bool closed_ = false;
    int loadsStarted_ = 0;
    // Counts the re-reads of a changed lap: only the newest one's lap loads.
    int rereads_ = 0;
    std::shared_ptr<void> watch_;
    std::unique_ptr<OneShotTimer> publishTimer_;
    model::Box::Subscription speedUnitsWatch_;
    model::Box::Subscription tempUnitsWatch_;
    QVariantList figures_;
    CardValues cards_;
    // Declared before the views, which read it until they go.
    std::unique_ptr<ChartFrame> frame_;
    // What the views were made of.
    std::shared_ptr<const analysis::LapInsights> viewsOf_;
    std::unique_ptr<LapInsightsCharts> charts_;
    std::unique_ptr<LapInsightsTrackMap> trackMap_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace halvex::app
