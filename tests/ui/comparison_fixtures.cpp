/*
 * Turns simulated laps into the objects the comparison cases bind to. The laps are driven and
 * compared lazily, and the results sit in function statics for the life of the process.
 * DeltaFixture is complete once constructed, while ComparisonFixture has no load until ready()
 * copies one, edits it for the variant and freezes it behind a shared const pointer. Its delta
 * chart, series handles, map and chart cards are then made from that pointer. makeCharts() runs at
 * the end of ready() and again when the alignment switch changes, choosing between the raw and
 * aligned handles already prepared.
 */
#include "comparison_fixtures.h"

#include "series/stored_lap_decoder.h"
#include "support/driven_laps.h"

#include <map>
#include <optional>

#include <QtQml/qqml.h>

namespace halvex::app::testing {

namespace {

// Lap 1 of both comparisons, driven once.
const model::FMLap& drivenLap1() {
    static const auto lap = halvex::testing::forzaStoredLap(halvex::testing::driveSpaLap({.seed = 11}), 7);
    return lap;
}

analysis::ComparisonLoad makeDrivenLoad(std::optional<model::GameId> sessionGame) {
    // Lap 2 brakes later into the corners and lifts out of one on the way
    // to the Bus Stop. Driven once, whatever the session's game.
    const auto& lap1 = drivenLap1();
    // Static because this function runs once for each session game, while the lap is the same for
    // them all. Only sessionGame varies below; game stays Forza Motorsport, the format both laps
    // are stored in.
    static const auto lap2 = halvex::testing::forzaStoredLap(
        halvex::testing::driveSpaLap(
            {.seed = 12, .brakingLaterMetres = 15, .liftAtMetres = 4200, .liftMetres = 300}),
        9);
    return *analysis::loadComparison(
        {.lap1 = lap1, .lap2 = lap2, .game = model::GameId::forzaMotorsport, .sessionGame = sessionGame}, {});
}

// The laps are driven and compared once a process for each session's game
// (a load takes seconds under the sanitizers, and the screenshot tool's
// sweeps draw several cases of one process over it); each case changes a
// copy.
analysis::ComparisonLoad
drivenLoad(std::optional<model::GameId> sessionGame = model::GameId::forzaMotorsport) {
    static std::map<std::optional<model::GameId>, analysis::ComparisonLoad> loads;
    auto found = loads.find(sessionGame);
    if (found == loads.end()) {
        found = loads.emplace(sessionGame, makeDrivenLoad(sessionGame)).first;
    }
    // Returned by value: ready() strips parts from its copy, and the entry in the map must stay
    // whole for the next case.
    return found->second;
}

std::shared_ptr<const analysis::ComparisonLoad> makeDrivenComparison() {
    // Lap 2 lifts on the way to Eau Rouge and brakes later everywhere: lap 1
    // is ahead at first, then behind.
    const auto& lap1 = drivenLap1();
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

// Once a process too; the delta cards only read it.
std::shared_ptr<const analysis::ComparisonLoad> drivenComparison() {
    static const auto load = makeDrivenComparison();
    return load;
}

} // namespace

// The initialisers run in the order the header declares the members: delta_ is built from load_,
// so load_ must stay declared before it.
DeltaFixture::DeltaFixture(QObject* parent)
    : QObject(parent)
    , frame_(ChartFrame::comparisonConfig())
    , load_(drivenComparison())
    , delta_(load_, 1) {
    frame_.setComparisonLaps(load_->lap1->size(), load_->lap2->size(), load_->delta.maxX, load_->delta.maxX);
    // A zoom made on the shared frame reaches the delta chart here. changed() is emitted only when
    // showRange() returns true, so bindings are not re-read for nothing.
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
    // Pixels per second of the delta axis. With a box of 1000 px over 125 s the scale is 8, so a
    // zoom from 25 to 50 s becomes a drag from 200 to 400 px.
    const double scale = boxWidth / delta_.maxX();
    frame_.startSelection(key, from * scale, boxWidth);
    frame_.updateSelection(key, to * scale, boxWidth);
    frame_.endSelection(key, boxWidth, delta_.maxX());
}

ComparisonFixture::ComparisonFixture(QObject* parent)
    : QObject(parent)
    , frame_(ChartFrame::comparisonConfig()) {}

void ComparisonFixture::ready() {
    auto load = drivenLoad(variant_ == QLatin1String("f1") ? std::optional(model::GameId::f125)
                                                           : std::optional(model::GameId::forzaMotorsport));
    if (variant_ == QLatin1String("lines")) {
        load.miniSectors.reset();
    } else if (variant_ == QLatin1String("placeholder")) {
        load.geometry = {};
        load.miniSectors.reset();
    } else if (variant_ == QLatin1String("unalignable")) {
        // With this flag off useAlignment() is false whatever the switch says, so makeCharts()
        // takes the raw handles. The aligned handles are then neither filled below nor read.
        load.canAlignByTrackDistance = false;
        load.aligned = {};
    }
    load_ = std::make_shared<const analysis::ComparisonLoad>(std::move(load));
    delta_ = DeltaChart(load_, 1);
    frame_.setComparisonLaps(load_->lap1->size(), load_->lap2->size(), load_->delta.maxX, load_->delta.maxX);
    const auto range = frame_.zoomRangeForChart(QStringLiteral("delta"), delta_.maxX());
    delta_.showRange(range.minimum, range.maximum);
    // The handle arrays in the header have five rows, so kComparisonChannels must not exceed that.
    // lapChannel() counts laps from 1, the arrays from 0.
    for (std::size_t c = 0; c < analysis::kComparisonChannels; ++c) {
        const auto channel = static_cast<analysis::ComparisonChannel>(c);
        raw_[c][0] = SeriesHandle::overIndex(load_, SeriesColumn(load_->lapChannel(1, channel)), 1);
        raw_[c][1] = SeriesHandle::overIndex(load_, SeriesColumn(load_->lapChannel(2, channel)), 1);
        if (load_->aligned.count > 0) {
            aligned_[c][0] = SeriesHandle::overIndex(load_, SeriesColumn(load_->aligned.lap1[c]), 1);
            aligned_[c][1] = SeriesHandle::overIndex(load_, SeriesColumn(load_->aligned.lap2[c]), 1);
        }
    }
    const auto t1 = load_->lap1->time();
    const auto t2 = load_->lap2->time();
    times_ = std::make_shared<const std::array<std::vector<double>, 2>>(std::array<std::vector<double>, 2>{
        std::vector<double>(t1.begin(), t1.end()), std::vector<double>(t2.begin(), t2.end())});
    map_ = new ComparisonTrackMap(load_, this);
    // The default of -1 means no hover; 0 is a real position, the start of the lap.
    if (hoverProgress_ >= 0.0) {
        map_->setHoverProgress(hoverProgress_);
    }
    makeCharts();
}

void ComparisonFixture::setAlignmentEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    makeCharts();
}

void ComparisonFixture::makeCharts() {
    // The switch may be set before ready(); then only the flag is kept, and ready() builds the
    // charts with it.
    if (!load_) {
        return;
    }
    ComparisonCharts::Input input;
    for (std::size_t c = 0; c < analysis::kComparisonChannels; ++c) {
        const auto channel = static_cast<analysis::ComparisonChannel>(c);
        input.series[c] = useAlignment() ? aligned_[c] : raw_[c];
        input.sourceSizes[c] = {load_->lapChannel(1, channel).size(), load_->lapChannel(2, channel).size()};
    }
    input.times = times_;
    input.lap1 = {7, load_->delta.maxX, {}};
    // Lap 2's time is lap 1's plus the final delta: 140.0 s and a delta of 0.6 give 140.6. The 7
    // and 9 repeat the numbers the laps were stored with above.
    input.lap2 = {9, load_->delta.maxX + load_->delta.finalDelta, {}};
    const auto third = [](double lapTime) { return std::vector<double>(3, lapTime / 3.0); };
    input.lap1.sectors = third(input.lap1.lapTime);
    input.lap2.sectors = third(input.lap2.lapTime);
    auto* old = charts_;
    charts_ = new ComparisonCharts(std::move(input), &frame_, this);
    emit changed();
    // The old charts go only after changed() has moved the bindings to the new ones, and through
    // the event loop, so nothing still running on them loses its object.
    if (old != nullptr) {
        old->deleteLater();
    }
}

void ComparisonFixture::touch(const QString& key, qreal x) {
    if (charts_ == nullptr) {
        return;
    }
    InsightsChartCard* card = nullptr;
    for (auto* candidate : charts_->findChildren<InsightsChartCard*>()) {
        if (candidate->key() == key) {
            card = candidate;
        }
    }
    if (card != nullptr) {
        // The sample is rounded to the nearest row, 120.6 to 121, and given twice, once for each
        // lap's line. An unknown key touches nothing.
        const int row = static_cast<int>(std::lround(x));
        card->touch({row, row});
    }
}

void registerComparisonFixtures() {
    qmlRegisterType<DeltaFixture>("Halvex.Test.Comparison", 1, 0, "DeltaFixture");
    qmlRegisterType<ComparisonFixture>("Halvex.Test.Comparison", 1, 0, "ComparisonFixture");
}

} // namespace halvex::app::testing
