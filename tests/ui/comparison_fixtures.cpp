#include "comparison_fixtures.h"

#include "series/stored_lap_decoder.h"
#include "support/driven_laps.h"

#include <QtQml/qqml.h>

namespace halvex::app::testing {

namespace {

std::shared_ptr<const analysis::ComparisonLoad> drivenComparison() {
    using halvex::testing::DrivenLapStyle;
    // Lap 2 lifts on the way to Eau Rouge and brakes later everywhere: lap 1
    // is ahead at first, then behind.
    const auto lap1 = halvex::testing::forzaStoredLap(halvex::testing::driveSpaLap({.seed = 11}), 7);
    const auto lap2 = halvex::testing::forzaStoredLap(
        halvex::testing::driveSpaLap(
            {.seed = 12, .brakingLaterMetres = 15, .liftAtMetres = 150, .liftMetres = 500}),
        9);
    auto load = analysis::loadComparison({.lap1 = lap1,
                                          .lap2 = lap2,
                                          .game = model::GameId::forzaMotorsport,
                                          .sessionGame = model::GameId::forzaMotorsport},
                                         {});
    return std::make_shared<const analysis::ComparisonLoad>(std::move(*load));
}

} // namespace

DeltaFixture::DeltaFixture(QObject* parent)
    : QObject(parent)
    , frame_(ChartFrame::comparisonConfig())
    , load_(drivenComparison())
    , delta_(load_, 1) {
    frame_.setComparisonLaps(load_->lap1->size(), load_->lap2->size(), load_->delta.maxX, load_->delta.maxX);
    connect(&frame_, &ChartFrame::zoomChanged, this, [this] {
        const auto range = frame_.zoomRangeForChart(QStringLiteral("delta"), delta_.maxX());
        if (delta_.showRange(range.minimum, range.maximum)) {
            emit changed();
        }
    });
}

void DeltaFixture::zoomDelta(qreal from, qreal to, qreal boxWidth) {
    const QString key = QStringLiteral("delta");
    frame_.recordDomain(key, delta_.maxX());
    const double scale = boxWidth / delta_.maxX();
    frame_.startSelection(key, from * scale, boxWidth);
    frame_.updateSelection(key, to * scale, boxWidth);
    frame_.endSelection(key, boxWidth, delta_.maxX());
}

void registerComparisonFixtures() {
    qmlRegisterType<DeltaFixture>("Halvex.Test.Comparison", 1, 0, "DeltaFixture");
}

} // namespace halvex::app::testing
