#pragma once

// The lap insights screen's chart cards: telemetry (throttle, brake and
// speed), steering (with the Forza games' grip line), gear and rpm, lateral
// g, suspension travel, tyre temperature, tyre wear and the F1 brake
// temperatures, each an InsightsChartCard in the screen's ChartFrame under
// its chart key.
//
// Made once per load: the series handles point into the load's result (the
// insights view and its figures) and stay the same values for the life of
// the load, so the charts reduce their lines only when the load or the
// window changes. The view keeps m/s and °C; the cards show speeds and
// temperatures in the units given (setUnits makes the cards anew over the
// same handles). `cards` lists the cards that have something to draw, in
// the order the screen places them.

#include "analysis/lap_insights_load.h"
#include "app/charts/chart_frame.h"
#include "app/charts/series_handle.h"
#include "app/insights/insights_chart_card.h"
#include "model/enums.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

class LapInsightsCharts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The lap insights presenter makes the charts of each load")
    Q_PROPERTY(halvex::app::InsightsChartCard* telemetry READ telemetry NOTIFY cardsChanged)
    Q_PROPERTY(halvex::app::InsightsChartCard* steering READ steering NOTIFY cardsChanged)
    Q_PROPERTY(halvex::app::InsightsChartCard* rpm READ rpm NOTIFY cardsChanged)
    Q_PROPERTY(halvex::app::InsightsChartCard* lateralG READ lateralG NOTIFY cardsChanged)
    Q_PROPERTY(halvex::app::InsightsChartCard* suspension READ suspension NOTIFY cardsChanged)
    Q_PROPERTY(halvex::app::InsightsChartCard* tireTemp READ tireTemp NOTIFY cardsChanged)
    Q_PROPERTY(halvex::app::InsightsChartCard* tireWear READ tireWear NOTIFY cardsChanged)
    Q_PROPERTY(halvex::app::InsightsChartCard* f1BrakeTemp READ f1BrakeTemp NOTIFY cardsChanged)
    // The cards to show, in their order on the screen.
    Q_PROPERTY(QList<QObject*> cards READ cards NOTIFY cardsChanged)
    Q_PROPERTY(halvex::app::ChartFrame* frame READ frame CONSTANT)

public:
    struct Lap {
        std::shared_ptr<const analysis::LapInsights> insights; // required
        model::GameId game = model::GameId::forzaMotorsport;
        std::vector<double> sectors; // the stored lap's sector times, s
        double lapTime = 0.0;        // the stored lap time, s
        std::uint64_t revision = 0;  // the load's
    };

    struct Units {
        model::SpeedUnit speed = model::SpeedUnit::kilometer;
        model::TempUnit temperature = model::TempUnit::celsius;

        bool operator==(const Units&) const = default;
    };

    // Chart heights, logical pixels.
    static constexpr int kTelemetryHeight = 280;
    static constexpr int kSteeringHeight = 220;
    static constexpr int kRpmHeight = 220;
    static constexpr int kLateralGHeight = 220;
    static constexpr int kSuspensionHeight = 240;
    static constexpr int kFourCornerHeight = 300;

    // `frame` holds the cards' zoom and the map link; it must outlive the
    // charts.
    LapInsightsCharts(Lap lap, Units units, ChartFrame* frame, QObject* parent = nullptr);
    ~LapInsightsCharts() override;

    // Makes the cards again when the units differ.
    void setUnits(Units units);
    Units units() const { return units_; }

    InsightsChartCard* telemetry() const { return telemetry_; }
    InsightsChartCard* steering() const { return steering_; }
    InsightsChartCard* rpm() const { return rpm_; }
    InsightsChartCard* lateralG() const { return lateralG_; }
    InsightsChartCard* suspension() const { return suspension_; }
    InsightsChartCard* tireTemp() const { return tireTemp_; }
    InsightsChartCard* tireWear() const { return tireWear_; }
    InsightsChartCard* f1BrakeTemp() const { return f1BrakeTemp_; }
    QList<QObject*> cards() const;
    ChartFrame* frame() const { return frame_; }

    // The handles made for this load (their identity is what the charts
    // compare).
    struct Handles {
        SeriesHandle lapTime;
        SeriesHandle throttle;
        SeriesHandle brake;
        SeriesHandle speed;
        SeriesHandle steering;
        SeriesHandle grip;
        SeriesHandle gear;
        SeriesHandle rpm;
        SeriesHandle lateralG;
        std::array<SeriesHandle, 4> suspension;
        std::array<SeriesHandle, 4> tyreTemperature;
        std::array<SeriesHandle, 4> tyreWear;
        std::array<SeriesHandle, 4> brakeTemperature;
    };
    const Handles& handles() const { return handles_; }

signals:
    void cardsChanged();

private:
    struct Context;

    void build();
    InsightsChartCard* makeTelemetry();
    InsightsChartCard* makeSteering();
    InsightsChartCard* makeRpm();
    InsightsChartCard* makeLateralG();
    InsightsChartCard* makeSuspension();
    InsightsChartCard* makeTyreTemperature();
    InsightsChartCard* makeTyreWear();
    InsightsChartCard* makeBrakeTemperature();

    Lap lap_;
    Units units_;
    ChartFrame* frame_;
    Handles handles_;
    std::shared_ptr<const Context> context_;

    InsightsChartCard* telemetry_ = nullptr;
    InsightsChartCard* steering_ = nullptr;
    InsightsChartCard* rpm_ = nullptr;
    InsightsChartCard* lateralG_ = nullptr;
    InsightsChartCard* suspension_ = nullptr;
    InsightsChartCard* tireTemp_ = nullptr;
    InsightsChartCard* tireWear_ = nullptr;
    InsightsChartCard* f1BrakeTemp_ = nullptr;
};

} // namespace halvex::app
