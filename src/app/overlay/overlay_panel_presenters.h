#pragma once

// What the overlay's menu, radar, accelerometer and telemetry-graph panels
// bind to: one presenter each, made with the screen's frame and kept for its
// life. A panel's content calls rebuild() when it loads and each time its
// refresh id is announced (OverlayPanelContent::refreshed); a rebuild reads
// the controller afresh and announces `changed` once, so the QML binds to
// values that change at most once per frame. The rules are plain C++ in
// core/overlay (overlay_menu.h, overlay_instruments.h).
//
//     MenuPanel { presenter: overlay.panels.menu }
//
// Main thread only.

#include "app/charts/chart_style.h"
#include "app/charts/series_handle.h"
#include "app/overlay/overlay_painters.h"
#include "model/shared_preferences.h"
#include "model/text_lookup.h"
#include "overlay/overlay_instruments.h"

#include <cstdint>

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace halvex::app {

class OverlayController;

// A text lookup over the program's translation table (qtTrId).
model::TextLookup qtTextLookup();

class OverlayMenuPresenter final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool isF1 READ isF1 NOTIFY changed)
    // Strategy page.
    Q_PROPERTY(bool planChips READ planChips NOTIFY changed)
    Q_PROPERTY(QString planHint READ planHint NOTIFY changed)
    Q_PROPERTY(int planHintSize READ planHintSize NOTIFY changed)
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    Q_PROPERTY(QString pitIn READ pitIn NOTIFY changed)
    Q_PROPERTY(QString nextTireKind READ nextTireKind NOTIFY changed)
    Q_PROPERTY(QString nextTireText READ nextTireText NOTIFY changed)
    Q_PROPERTY(int nextTire READ nextTire NOTIFY changed)
    Q_PROPERTY(QString predictedPitstop READ predictedPitstop NOTIFY changed)
    Q_PROPERTY(QString fuelPerLap READ fuelPerLap NOTIFY changed)
    Q_PROPERTY(QString refuel READ refuel NOTIFY changed)
    Q_PROPERTY(bool refuelWarning READ refuelWarning NOTIFY changed)
    // Timing page.
    Q_PROPERTY(QString bestLap READ bestLap NOTIFY changed)
    Q_PROPERTY(QString fastestStintLap READ fastestStintLap NOTIFY changed)
    Q_PROPERTY(QString optimalLap READ optimalLap NOTIFY changed)
    Q_PROPERTY(QString averageLap READ averageLap NOTIFY changed)
    Q_PROPERTY(int positionsGained READ positionsGained NOTIFY changed)
    // Tyre page: FL, FR, RL, RR, each {left, fraction, ringColor, wear,
    // temperature, temperatureColor, averageWear, tireLife} as shown.
    Q_PROPERTY(QVariantList tires READ tires NOTIFY changed)

public:
    OverlayMenuPresenter(OverlayController& controller, model::SharedPreferences& settings,
                         model::TextLookup texts, QObject* parent = nullptr);

    Q_INVOKABLE void rebuild();

    int page() const { return page_; }
    const QString& title() const { return title_; }
    bool isF1() const { return isF1_; }
    bool planChips() const { return planChips_; }
    const QString& planHint() const { return planHint_; }
    int planHintSize() const { return planHintSize_; }
    const QVariantList& chips() const { return chips_; }
    const QString& pitIn() const { return pitIn_; }
    const QString& nextTireKind() const { return nextTireKind_; }
    const QString& nextTireText() const { return nextTireText_; }
    int nextTire() const { return nextTire_; }
    const QString& predictedPitstop() const { return predictedPitstop_; }
    const QString& fuelPerLap() const { return fuelPerLap_; }
    const QString& refuel() const { return refuel_; }
    bool refuelWarning() const { return refuelWarning_; }
    const QString& bestLap() const { return bestLap_; }
    const QString& fastestStintLap() const { return fastestStintLap_; }
    const QString& optimalLap() const { return optimalLap_; }
    const QString& averageLap() const { return averageLap_; }
    int positionsGained() const { return positionsGained_; }
    const QVariantList& tires() const { return tires_; }

signals:
    void changed();

private:
    OverlayController& controller_;
    model::SharedPreferences& settings_;
    model::TextLookup texts_;
    int page_ = 0;
    QString title_;
    bool isF1_ = false;
    bool planChips_ = false;
    QString planHint_;
    int planHintSize_ = 12;
    QVariantList chips_;
    QString pitIn_;
    QString nextTireKind_;
    QString nextTireText_;
    int nextTire_ = 0;
    QString predictedPitstop_;
    QString fuelPerLap_;
    QString refuel_;
    bool refuelWarning_ = false;
    QString bestLap_;
    QString fastestStintLap_;
    QString optimalLap_;
    QString averageLap_;
    int positionsGained_ = 0;
    QVariantList tires_;
};

// The radar: the editing mode's samples, else the cars within 12 m of the
// last Project Motor Racing datagram; `shown` false when there is none (the
// panel fades the radar out).
class OverlayRadarPresenter final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(halvex::app::RadarVehicleList vehicles READ vehicles NOTIFY changed)

public:
    explicit OverlayRadarPresenter(OverlayController& controller, QObject* parent = nullptr);

    Q_INVOKABLE void rebuild();

    bool shown() const { return shown_; }
    const RadarVehicleList& vehicles() const { return vehicles_; }

signals:
    void changed();

private:
    OverlayController& controller_;
    bool shown_ = false;
    RadarVehicleList vehicles_;
};

// The accelerometer: the raw accelerations and the two smoothed g readouts;
// each rebuild moves the readouts a thirtieth of the way.
class OverlayAccelerometerPresenter final : public QObject {
    Q_OBJECT
    Q_PROPERTY(double longitudinal READ longitudinal NOTIFY changed)
    Q_PROPERTY(double lateral READ lateral NOTIFY changed)
    Q_PROPERTY(QString longitudinalG READ longitudinalG NOTIFY changed)
    Q_PROPERTY(QString lateralG READ lateralG NOTIFY changed)

public:
    explicit OverlayAccelerometerPresenter(OverlayController& controller, QObject* parent = nullptr);

    Q_INVOKABLE void rebuild();

    double longitudinal() const { return longitudinal_; }
    double lateral() const { return lateral_; }
    const QString& longitudinalG() const { return longitudinalG_; }
    const QString& lateralG() const { return lateralG_; }

signals:
    void changed();

private:
    OverlayController& controller_;
    overlay::GForceSmoother longitudinalSmoother_;
    overlay::GForceSmoother lateralSmoother_;
    double longitudinal_ = 0.0;
    double lateral_ = 0.0;
    QString longitudinalG_ = QStringLiteral("0.00");
    QString lateralG_ = QStringLiteral("0.00");
};

// The real-time graph: the two kept lists as new series handles (x in
// seconds from the axis's start, 0..4), the bars (full in editing mode) and
// the steering wheel's turn in degrees.
class OverlayGraphPresenter final : public QObject {
    Q_OBJECT
    Q_PROPERTY(halvex::app::SeriesHandle throttleSeries READ throttleSeries NOTIFY changed)
    Q_PROPERTY(halvex::app::SeriesHandle brakeSeries READ brakeSeries NOTIFY changed)
    Q_PROPERTY(halvex::app::ChartGrid grid READ grid CONSTANT)
    Q_PROPERTY(double throttle READ throttle NOTIFY changed)
    Q_PROPERTY(double brake READ brake NOTIFY changed)
    Q_PROPERTY(double clutch READ clutch NOTIFY changed)
    Q_PROPERTY(double steeringDegrees READ steeringDegrees NOTIFY changed)

public:
    static constexpr double kSpanSeconds = 4.0;

    explicit OverlayGraphPresenter(OverlayController& controller, QObject* parent = nullptr);

    Q_INVOKABLE void rebuild();

    const SeriesHandle& throttleSeries() const { return throttleSeries_; }
    const SeriesHandle& brakeSeries() const { return brakeSeries_; }
    const ChartGrid& grid() const { return grid_; }
    double throttle() const { return throttle_; }
    double brake() const { return brake_; }
    double clutch() const { return clutch_; }
    double steeringDegrees() const { return steeringDegrees_; }

signals:
    void changed();

private:
    OverlayController& controller_;
    SeriesHandle throttleSeries_;
    SeriesHandle brakeSeries_;
    ChartGrid grid_;
    std::uint64_t revision_ = 0;
    double throttle_ = 0.0;
    double brake_ = 0.0;
    double clutch_ = 0.0;
    double steeringDegrees_ = 0.0;
};

// The four, as the frame hands them to the panels (`overlay.panels`).
class OverlayPanelPresenters final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* menu READ menuObject CONSTANT)
    Q_PROPERTY(QObject* radar READ radarObject CONSTANT)
    Q_PROPERTY(QObject* accelerometer READ accelerometerObject CONSTANT)
    Q_PROPERTY(QObject* graph READ graphObject CONSTANT)

public:
    OverlayPanelPresenters(OverlayController& controller, model::SharedPreferences& settings,
                           model::TextLookup texts, QObject* parent = nullptr);

    OverlayMenuPresenter& menu() { return menu_; }
    OverlayRadarPresenter& radar() { return radar_; }
    OverlayAccelerometerPresenter& accelerometer() { return accelerometer_; }
    OverlayGraphPresenter& graph() { return graph_; }
    QObject* menuObject() { return &menu_; }
    QObject* radarObject() { return &radar_; }
    QObject* accelerometerObject() { return &accelerometer_; }
    QObject* graphObject() { return &graph_; }

private:
    OverlayMenuPresenter menu_;
    OverlayRadarPresenter radar_;
    OverlayAccelerometerPresenter accelerometer_;
    OverlayGraphPresenter graph_;
};

} // namespace halvex::app
