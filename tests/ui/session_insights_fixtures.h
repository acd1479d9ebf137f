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
//
// The card grid's cases have a session of driven laps of each game more,
// stored and analysed the same way (fixtureSessionState):
//   "forza" the race above (with its pit stop: a time loss and track data);
//   "f1"    6 laps of F1 25 at Spa from car-telemetry packets with the inner
//           tyre temperatures, 1.85 kg of fuel a lap, from fourth to second;
//   "lmu"   5 laps of Le Mans Ultimate from HXLMU1 packets with the pedals
//           and the tread used, 3.4567 L a lap, from tenth to seventh;
//   "pmr"   5 laps of Project Motor Racing from PMR1 records with the tread
//           temperatures, 12.3456 L, no places gained.
// SessionCardsFixture ("SessionCardsFixture") shows one of them through a
// SessionCardsPresenter over settings of its own (the units, the beta flag
// and the language given), the texts of the installed tables and a clock
// it moves itself.

#include "analysis/session_insights.h"
#include "app/charts/chart_frame.h"
#include "app/session_insights/clipboard.h"
#include "app/session_insights/session_cards_presenter.h"
#include "app/session_insights/session_charts.h"
#include "model/shared_preferences.h"
#include "support/driven_laps.h"

#include <memory>
#include <string>

#include <QObject>
#include <QString>
#include <QVariantMap>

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

// A fixture session's state, analysed once per process; "forza" is the race.
const analysis::SessionInsightsState& fixtureSessionState(const std::string& name);

// The driven laps of fixture session `name` with their packets, as the
// recorder stores them (driven once a process: the same session and laps
// each call); any name but "f1", "lmu" and "pmr" is the Forza race.
halvex::testing::ForzaRace fixtureSessionRace(const std::string& name);

class SessionCardsFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(halvex::app::SessionCardsPresenter* presenter READ presenter NOTIFY changed)

public:
    explicit SessionCardsFixture(QObject* parent = nullptr);
    ~SessionCardsFixture() override;

    // Shows session `name` with the options {celsius, kilometres, beta,
    // language, copied} (defaults: °F, miles, no beta tester, English, no
    // check mark).
    Q_INVOKABLE void show(const QString& name, const QVariantMap& options = {});

    SessionCardsPresenter* presenter() const { return presenter_.get(); }

signals:
    void changed();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    std::unique_ptr<SessionCardsPresenter> presenter_;
};

// Registers SessionInsightsFixture and SessionCardsFixture in
// Halvex.Test.SessionInsights 1.0.
void registerSessionInsightsFixtures();

} // namespace halvex::app::testing
