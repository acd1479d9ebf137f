#pragma once

// The session insights cases' fixture: a 12-lap Forza Motorsport race at Spa
// driven round the track (tests/support/driven_laps.h), stopping on lap 6
// (the refuel makes it a pit lap and lap 7 its out lap), from sixth on the
// grid through 5, 5, 4, 4, 3, 7, 8, 6, 5, 4, 3 to second; stored in a
// database of its own and analysed from it as the screen's job does
// (SessionInsightsPresenter::analyse over the program's read connection).
//
// SessionInsightsFixture ("SessionInsightsFixture" in the QML module
// Halvex.Test.SessionInsights, registered by the screenshot tool) makes the
// race pace and positions charts of that state over a frame of its own, as
// the presenter does.

#include "analysis/session_insights.h"
#include "app/charts/chart_frame.h"
#include "app/session_insights/session_charts.h"

#include <memory>

#include <QObject>

namespace halvex::app::testing {

// The race's state, analysed once per process.
const analysis::SessionInsightsState& fixtureRaceState();

class SessionInsightsFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(halvex::app::ChartFrame* frame READ frame CONSTANT)
    Q_PROPERTY(halvex::app::RacePaceChart* racePace READ racePace CONSTANT)
    Q_PROPERTY(halvex::app::PositionsChart* positions READ positions CONSTANT)
    Q_PROPERTY(double chartWidth READ chartWidth CONSTANT)

public:
    explicit SessionInsightsFixture(QObject* parent = nullptr);
    ~SessionInsightsFixture() override;

    ChartFrame* frame() { return frame_.get(); }
    RacePaceChart* racePace() const { return racePace_.get(); }
    PositionsChart* positions() const { return positions_.get(); }
    double chartWidth() const { return fixtureRaceState().chartWidth; }

private:
    std::unique_ptr<ChartFrame> frame_;
    std::unique_ptr<RacePaceChart> racePace_;
    std::unique_ptr<PositionsChart> positions_;
};

// Registers SessionInsightsFixture in Halvex.Test.SessionInsights 1.0.
void registerSessionInsightsFixtures();

} // namespace halvex::app::testing
