#pragma once

// The comparison screen, its lap picker and the lap insights actions menu
// over a fixture database (QML module Halvex.Test.Comparison, registered by
// the screenshot tool and the Qt Quick Test). The database is the session
// store services' own in a temporary folder (the library tests' harness),
// signed in as "u1", holding one Forza Motorsport race at Spa of six laps
// driven round the outline (tests/support/driven_laps.h) and stored with
// their figures: lap 3 a pit lap (its front-left wear falls to lap 4's),
// lap 4 its out lap, lap 5 the best. Each object's presenter is the
// program's, over the real analysis runner and the program's store reads;
// `settled` turns true once what it reads in the background has arrived.
//   CompareScreenFixture: lap 2 against lap 5. `variant` "stored" (both
//     stored laps), "community" (lap 5 a downloaded copy with its shared
//     metadata), "refused" (lap 2 against an F1 25 lap), "failed" (lap 2
//     against a lap gone from the database); set it, then call open().
//   LapsToCompareFixture: the picker over the six laps, lap 2 the current.
//   LapInsightsMenuFixture: the menu of lap 2 opened from the laps list,
//     with a community service that is there.

#include "app/analysis/analysis_runner.h"
#include "app/analysis/community_lap_port.h"
#include "app/comparison/comparison_presenter.h"
#include "app/comparison/laps_to_compare_presenter.h"
#include "app/insights/lap_insights_menu_presenter.h"
#include "app/navigation/snackbar_host.h"
#include "model/shared_preferences.h"

#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QString>

namespace halvex::app::testing {

class FixtureStore;

class CompareScreenFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString variant MEMBER variant_)
    Q_PROPERTY(QObject* presenter READ presenter NOTIFY changed)
    Q_PROPERTY(bool settled READ settled NOTIFY changed)

public:
    explicit CompareScreenFixture(QObject* parent = nullptr);
    ~CompareScreenFixture() override;

    QObject* presenter() const { return presenter_.get(); }
    bool settled() const { return presenter_ && !presenter_->busy(); }

    Q_INVOKABLE void open();

signals:
    void changed();

private:
    QString variant_ = QStringLiteral("stored");
    std::unique_ptr<FixtureStore> store_;
    std::unique_ptr<model::SharedPreferences> settings_;
    std::unique_ptr<ComparisonLapStore> laps_;
    AnalysisRunner runner_;
    std::unique_ptr<ComparisonPresenter> presenter_;
};

class LapsToCompareFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* presenter READ presenter CONSTANT)
    Q_PROPERTY(bool settled READ settled NOTIFY changed)

public:
    explicit LapsToCompareFixture(QObject* parent = nullptr);
    ~LapsToCompareFixture() override;

    QObject* presenter() const { return presenter_.get(); }
    bool settled() const { return presenter_ && !presenter_->marksPending(); }
    // The rows tapped so far (a tap opens nothing here).
    Q_INVOKABLE int comparisonsOpened() const { return opened_; }

signals:
    void changed();

private:
    std::unique_ptr<FixtureStore> store_;
    AnalysisRunner runner_;
    std::unique_ptr<LapsToComparePresenter> presenter_;
    int opened_ = 0;
};

class LapInsightsMenuFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* menu READ menu CONSTANT)
    Q_PROPERTY(QObject* snackbars READ snackbars CONSTANT)

public:
    explicit LapInsightsMenuFixture(QObject* parent = nullptr);
    ~LapInsightsMenuFixture() override;

    QObject* menu() const { return menu_.get(); }
    QObject* snackbars() const { return snackbars_.get(); }

private:
    class Community;

    std::unique_ptr<FixtureStore> store_;
    std::unique_ptr<Community> community_;
    std::unique_ptr<SnackbarHost> snackbars_;
    std::unique_ptr<LapInsightsMenuPresenter> menu_;
};

// Registers the three in Halvex.Test.Comparison 1.0.
void registerCompareScreenFixtures();

} // namespace halvex::app::testing
