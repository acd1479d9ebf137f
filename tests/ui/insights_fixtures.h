#pragma once

// Fixture laps of the lap insights views, made from stored packets decoded
// as a load decodes them (the view in m/s and °C, the lap's figures, the
// session's track and, for F1, the outline fitted to the lap):
//   "f1"      an F1 25 lap of 1,200 car-telemetry and 300 motion packets
//             round Spa (the outline of tests/fixtures/tracks, turned,
//             scaled and mirrored as a game frame would), brake and tyre
//             temperatures rising, a track definition from that outline;
//   "forza"   a Forza Motorsport lap of 1,800 datagrams round Spa with
//             pedals, gears, steering, grip, suspension, tyre temperatures
//             and wear; no track definition (Forza never gets one anyway);
//   "lmu"     a Le Mans Ultimate lap of 600 packets with its lap time and
//             tyre temperatures set (the car stands on one spot).
// Plus "f1Status" (the F1 lap with the session's weather and a car-status
// record), "fh5" (the Forza lap in Forza Horizon 5's format), "pmr" (a
// Project Motor Racing lap of 600 vehicle datagrams), "f1NoTrack" (the F1
// lap without its track) and "empty" (no packet).
//
// InsightsFixtures ("InsightsFixtures" in the QML module Halvex.Test.Insights,
// registered by the screenshot tool) makes the charts and the track map of
// one of them over a frame of its own, as the presenter does.

#include "analysis/lap_insights_load.h"
#include "app/charts/chart_frame.h"
#include "app/insights/lap_insights_card_values.h"
#include "app/insights/lap_insights_charts.h"
#include "app/insights/lap_insights_track_map.h"
#include "model/enums.h"

#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace halvex::app::testing {

struct FixtureLap {
    std::shared_ptr<const analysis::LapInsights> insights;
    model::GameId game = model::GameId::forzaMotorsport;
    std::vector<double> sectors;
    double lapTime = 0.0;
};

// Decoded once a process; each call gives the same (read-only) insights.
FixtureLap fixtureLap(const std::string& name);
// The Spa outline of tests/fixtures/tracks, metres east and north.
std::shared_ptr<const catalog::TrackDefinition> spaDefinition();

class InsightsFixtures : public QObject {
    Q_OBJECT
    Q_PROPERTY(halvex::app::LapInsightsCharts* charts READ charts NOTIFY changed)
    Q_PROPERTY(halvex::app::LapInsightsTrackMap* trackMap READ trackMap NOTIFY changed)
    Q_PROPERTY(halvex::app::ChartFrame* frame READ frame CONSTANT)

public:
    explicit InsightsFixtures(QObject* parent = nullptr);
    ~InsightsFixtures() override;

    // Shows fixture lap `name` in km/h or mph and °C or °F.
    Q_INVOKABLE void show(const QString& name, bool miles = false, bool fahrenheit = false);
    // Touches the chart of `key` at sample `row` of its first line.
    Q_INVOKABLE void touch(const QString& key, int row);

    LapInsightsCharts* charts() const { return charts_.get(); }
    LapInsightsTrackMap* trackMap() const { return map_.get(); }
    ChartFrame* frame() const { return frame_.get(); }

signals:
    void changed();

private:
    std::unique_ptr<ChartFrame> frame_;
    std::unique_ptr<LapInsightsCharts> charts_;
    std::unique_ptr<LapInsightsTrackMap> map_;
};

// Makes the charts and the map of `lap` over `frame`, and gives the frame
// the lap, as the presenter does.
struct FixtureViews {
    std::unique_ptr<LapInsightsCharts> charts;
    std::unique_ptr<LapInsightsTrackMap> map;
};
FixtureViews viewsOf(const FixtureLap& lap, ChartFrame& frame, LapInsightsCharts::Units units = {});

// The lap insights page's presenter over a fixture lap ("FixtureLapInsights"
// in Halvex.Test.Insights): the cards the presenter makes of it
// (makeCardValues, in the language the tool loaded), its charts and map, as
// lap 7 of a session whose best lap and sectors it does not quite reach.
// `body` "failed" shows the failure instead.
class FixtureLapInsights : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString body MEMBER body_ NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(int lapNumber READ lapNumber CONSTANT)
    Q_PROPERTY(QVariantMap cards READ cards NOTIFY changed)
    Q_PROPERTY(QStringList desktopCharts READ desktopCharts NOTIFY changed)
    Q_PROPERTY(QStringList desktopCards READ desktopCards NOTIFY changed)
    Q_PROPERTY(QStringList mobileElements READ mobileElements NOTIFY changed)
    Q_PROPERTY(halvex::app::LapInsightsCharts* charts READ charts NOTIFY changed)
    Q_PROPERTY(halvex::app::LapInsightsTrackMap* trackMap READ trackMap NOTIFY changed)

public:
    explicit FixtureLapInsights(QObject* parent = nullptr);
    ~FixtureLapInsights() override;

    // Shows fixture lap `name`; `buttons`: the dyno and the setup screens are
    // there.
    Q_INVOKABLE void show(const QString& name, bool buttons = true);
    Q_INVOKABLE static bool desktopLayout(double width);
    Q_INVOKABLE void openDyno() {}
    Q_INVOKABLE void openCarSetup() {}

    bool busy() const { return body_ == QLatin1String("busy"); }
    bool shown() const { return body_ == QLatin1String("shown") && charts_ != nullptr; }
    bool failed() const { return body_ == QLatin1String("failed"); }
    int lapNumber() const { return 7; }
    QVariantMap cards() const { return values_.cards; }
    QStringList desktopCharts() const { return values_.desktopCharts; }
    QStringList desktopCards() const { return values_.desktopCards; }
    QStringList mobileElements() const { return values_.mobileElements; }
    LapInsightsCharts* charts() const { return charts_.get(); }
    LapInsightsTrackMap* trackMap() const { return map_.get(); }

signals:
    void changed();

private:
    QString body_ = QStringLiteral("shown");
    std::unique_ptr<ChartFrame> frame_;
    std::unique_ptr<LapInsightsCharts> charts_;
    std::unique_ptr<LapInsightsTrackMap> map_;
    CardValues values_;
};

// Registers InsightsFixtures in Halvex.Test.Insights 1.0.
void registerInsightsFixtures();

} // namespace halvex::app::testing
