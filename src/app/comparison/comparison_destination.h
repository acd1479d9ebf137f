#pragma once

// The comparison screen as the home shell hosts it (route "compareLaps"): a
// page over the whole shell, slid in when another screen hands it two laps
// (the lap picker's tapped row, the community laps page's downloaded lap),
// never from an entry of its own. Each pair opened makes a presenter of its
// own over the registered runner, settings and a store port of its own
// (ComparisonPresenter); another pair opened while the page is up takes its
// place. Closing (the back button, Escape) stops the presenter's load at
// once and releases it on the next turn of the event loop, after the page's
// items.
//
// QML shows the page while `pageOpen` and binds to `presenter`. Main thread
// only.

#include "app/analysis/analysis_runner.h"
#include "app/analysis/comparison_opener.h"
#include "app/comparison/comparison_ports.h"
#include "app/comparison/comparison_presenter.h"
#include "app/live/live_clock.h"
#include "model/crash_reporter.h"
#include "model/shared_preferences.h"

#include <functional>
#include <memory>
#include <vector>

#include <QObject>

namespace halvex::app {

class ComparisonDestination : public QObject, public ComparisonOpener {
    Q_OBJECT
    Q_PROPERTY(bool pageOpen READ pageOpen NOTIFY pageOpenChanged)
    Q_PROPERTY(QObject* presenter READ presenter NOTIFY presenterChanged)

public:
    struct Dependencies {
        AnalysisRunner* runner = nullptr;               // required
        model::SharedPreferences* settings = nullptr;   // required
        std::shared_ptr<LiveClock> clock;               // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        // A store port for one comparison, made when it opens; none: the
        // laps are read from nowhere (a lap without packets is gone).
        std::function<std::unique_ptr<ComparisonLapStore>()> store{};
        // What a load does; empty: the real one.
        ComparisonPresenter::Load load{};
    };

    explicit ComparisonDestination(Dependencies dependencies, QObject* parent = nullptr);
    ~ComparisonDestination() override;

    void openComparison(const model::FMLap& lap1, const model::FMLap& lap2,
                        const std::optional<CommunityLapMetadata>& metadata) override;

    // True when a page is open: the shell opens none without two laps.
    Q_INVOKABLE bool open() const { return pageOpen(); }
    Q_INVOKABLE void close();
    // The program ends: the page closes and no comparison opens any more.
    void shutdown();

    bool pageOpen() const { return static_cast<bool>(page_.presenter); }
    QObject* presenter() const { return page_.presenter.get(); }
    ComparisonPresenter* currentPresenter() const { return page_.presenter.get(); }

signals:
    void pageOpenChanged();
    void presenterChanged();

private:
    // The presenter and the store port it reads through, released together
    // (the port last).
    struct Page {
        std::unique_ptr<ComparisonLapStore> store;
        std::unique_ptr<ComparisonPresenter> presenter;
    };

    void retire(Page page);
    void releaseRetired();

    Dependencies deps_;
    Page page_;
    std::vector<Page> retired_;
    bool shutDown_ = false;
};

} // namespace halvex::app
