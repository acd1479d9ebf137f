#pragma once

// The session insights screen's state: the session it was opened with, its
// one analysis and what the body shows.
//
// The analysis is one job on the analysis runner (app/analysis/
// analysis_runner.h): on the job's thread it opens a read connection of its
// own (SessionInsightsStore::readerOpener), reads the session, then each of
// its laps with its packets one at a time, hands it to the analysis
// (analysis/session_insights.h) and reports the share of laps done as the
// progress; nothing of it runs on the UI thread. The body is busy while it
// runs, shown once it has answered, failed when it failed or the session is
// gone; a failure goes to the crash reporter once (not a store closed or
// restored meanwhile).
//
// The lap types the analysis plans are written on the UI thread once its
// result has come, in their order, through the store port (library::
// SessionEdits::setLapType): a planned write whose lap is gone, or has
// gained a type meanwhile, is dropped, and the state's copy of that lap
// keeps the stored type. Closing the screen stops the job: a stopped job
// writes nothing.
//
// The race pace and positions charts are made once from the result
// (session_charts.h); their frame's chart width is the session's
// (laps × 32 + 100), so a chart scrolls sideways when its card is narrower
// and fills the card when it is wider, and the two charts scroll together
// through the frame's scroll group. QML sees at most one change per display
// frame: every change is published together on the next frame.

#include "analysis/session_insights.h"
#include "app/analysis/analysis_runner.h"
#include "app/charts/chart_frame.h"
#include "app/live/live_clock.h"
#include "app/session_insights/session_charts.h"
#include "app/session_insights/session_insights_ports.h"
#include "model/crash_reporter.h"
#include "model/object_id.h"

#include <chrono>
#include <memory>
#include <optional>

#include <QObject>
#include <QString>

namespace halvex::app {

// What the screen is opened with.
struct SessionInsightsEntry {
    model::ObjectId sessionId;
    // Shown over the window (after a recording, from the home page) rather
    // than pushed.
    bool modal = false;
};

class SessionInsightsPresenter : public QObject {
    Q_OBJECT
    // One of the three is true.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    // The share of the laps read while busy, 0..1.
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(bool modal READ modal CONSTANT)
    // While shown: the session's laps, whether it has positions, the
    // charts' width.
    Q_PROPERTY(int lapCount READ lapCount NOTIFY changed)
    Q_PROPERTY(bool hasPositions READ hasPositions NOTIFY changed)
    Q_PROPERTY(double chartWidth READ chartWidth NOTIFY changed)
    // While shown: the two charts, made once; null otherwise. The frame
    // holds their width and their linked scrolling.
    Q_PROPERTY(halvex::app::RacePaceChart* racePace READ racePace NOTIFY changed)
    Q_PROPERTY(halvex::app::PositionsChart* positions READ positions NOTIFY changed)
    Q_PROPERTY(halvex::app::ChartFrame* frame READ frame CONSTANT)

public:
    struct Dependencies {
        AnalysisRunner* runner = nullptr;               // required
        SessionInsightsStore* store = nullptr;          // required
        std::shared_ptr<LiveClock> clock;               // required: the display frame
        std::shared_ptr<model::CrashReporter> reporter; // required
    };

    // The frame's chart keys, scrolling together in this order.
    static constexpr const char* kRacePaceKey = "racePace";
    static constexpr const char* kPositionsKey = "positions";

    static constexpr std::chrono::milliseconds kFrame{16};

    // What the job gives: the state, none when the session is gone.
    struct Analysed {
        std::optional<analysis::SessionInsightsState> state;
    };
    // The job's work, on the thread that calls it: the session read from
    // `reader`, then each lap with its packets one at a time, the progress
    // after each. None when `context` was stopped.
    static std::optional<Analysed> analyse(SessionInsightsReader& reader, const model::ObjectId& sessionId,
                                           const AnalysisJob::Context& context);

    // Opens the screen on `entry`: the analysis starts.
    SessionInsightsPresenter(Dependencies dependencies, SessionInsightsEntry entry,
                             QObject* parent = nullptr);
    ~SessionInsightsPresenter() override;

    // The screen closes: the job is stopped, nothing more is written or shown.
    void close();

    bool busy() const { return published_ == Body::busy; }
    bool shown() const { return published_ == Body::shown; }
    bool failed() const { return published_ == Body::failed; }
    double progress() const { return publishedProgress_; }
    bool modal() const { return entry_.modal; }
    int lapCount() const;
    bool hasPositions() const;
    double chartWidth() const;
    RacePaceChart* racePace() const { return racePace_.get(); }
    PositionsChart* positions() const { return positions_.get(); }
    ChartFrame* frame() const { return frame_.get(); }

    const SessionInsightsEntry& entry() const { return entry_; }
    // The result shown, with the lap types as written; null unless shown.
    const analysis::SessionInsightsState* state() const { return shown() ? state_.get() : nullptr; }
    std::shared_ptr<const analysis::SessionInsightsState> sharedState() const {
        return shown() ? state_ : nullptr;
    }
    // The analysis answered (shown or failed): the screen's actions may run.
    bool answered() const { return body_ != Body::busy; }
    bool jobRunning() const { return job_.running(); }

signals:
    // Published at most once a frame.
    void changed();
    // The job's outcome was taken (the writes made), before it shows.
    void analysed();

private:
    enum class Body { busy, shown, failed };

    void start();
    void finished(Analysed outcome);
    void jobFailed(std::exception_ptr error);
    void progressed(double share);
    void applyWrites(analysis::SessionInsightsState& state);
    void setBody(Body body);
    void schedulePublish();
    void publish();
    void updateCharts();

    Dependencies deps_;
    SessionInsightsEntry entry_;
    AnalysisJob job_;
    std::shared_ptr<const analysis::SessionInsightsState> state_;
    Body body_ = Body::busy;
    Body published_ = Body::busy;
    double progress_ = 0.0;
    double publishedProgress_ = 0.0;
    bool closed_ = false;
    std::unique_ptr<OneShotTimer> publishTimer_;
    // Declared before the charts, which it outlives.
    std::unique_ptr<ChartFrame> frame_;
    std::shared_ptr<const analysis::SessionInsightsState> chartsOf_;
    std::unique_ptr<RacePaceChart> racePace_;
    std::unique_ptr<PositionsChart> positions_;
};

} // namespace halvex::app
