// The menu, radar, accelerometer and graph panels' presenters over the
// overlay controller's record, and their painted instruments drawn into
// images.

#include "app/live_views/tire_colors.h"
#include "app/overlay/overlay_painters.h"
#include "app/overlay/overlay_panel_presenters.h"
#include "live/tire_temperature.h"
#include "overlay_rig.h"
#include "support/strategy_stints.h"

#include <string>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using model::GameId;
using model::TempUnit;

// Texts as "key[value]": the parameter's value shows where the table's text
// would have it.
model::TextLookup bracketLookup() {
    // Puts the key first and then each parameter's value in brackets, so one comparison checks
    // both which text was chosen and what was filled in: the key dashboardTireLife with the value
    // 3 gives "dashboardTireLife[3]".
    return [](std::string_view key, std::initializer_list<model::TextParam> params) {
        std::string text(key);
        for (const auto& param : params) {
            text += "[" + std::string(param.value) + "]";
        }
        return text;
    };
}

// Tests here skip the telemetry: they write into the overlay's record through state(), call
// rebuild on a presenter and then read its getters. The menu is built from the rig's controller
// and settings, so rig must stay declared above it.
class PanelPresentersTest : public ::testing::Test {
protected:
    // A reference into the tracker's live record. A change made through it reaches a presenter's
    // getters at that presenter's next rebuild.
    overlay::OverlayState& state() { return rig.controller->tracker().mutableState(); }
    // Gives a copy of one tyre block as the last rebuild left it; index runs from 0 to 3.
    QVariantMap tire(int index) { return menu.tires().at(index).toMap(); }

    testing::OverlayRig rig;
    OverlayMenuPresenter menu{*rig.controller, rig.settings, bracketLookup()};
};

TEST_F(PanelPresentersTest, TheMenuTitleFollowsThePage) {
    QSignalSpy changed(&menu, &OverlayMenuPresenter::changed);
    menu.rebuild();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(menu.page(), 0);
    EXPECT_EQ(menu.title(), "overlayMenuTitleHint[overlayMenuTitle1]");
    // Two moves take page 0 to page 2. The title's key counts from 1, so it ends in 3.
    rig.controller->navigateMenus();
    rig.controller->navigateMenus();
    menu.rebuild();
    EXPECT_EQ(menu.title(), "overlayMenuTitleHint[overlayMenuTitle3]");
    rig.controller->navigateMenus();
    menu.rebuild();
    EXPECT_EQ(menu.page(), 3);
    // The last page has no title of its own, so the hint is filled with an empty text.
    EXPECT_EQ(menu.title(), "overlayMenuTitleHint[]");
}

TEST_F(PanelPresentersTest, TheStrategyPageResolvesItsTexts) {
    auto& s = state();
    s.gameId = GameId::f125;
    s.startingTire = model::TireType::Soft;
    s.totalLaps = 20;
    s.lapNumber = 12;
    // Two stints, Soft up to lap 8 and then Hard. On lap 12 the first chip still shows the stop at
    // lap 8, and the next tyre is Hard.
    s.strategy = {test_support::stint(model::TireType::Soft, 8, 8),
                  test_support::stint(model::TireType::Hard, 12)};
    s.stintLapsLeft = 5;
    s.fuelLapsLeft = 3;
    s.fuelPerLap = 0.025;
    s.fuel = 0.15;
    s.fuelLapsLeft = 6;
    s.stintLapsLeft = 3;
    s.startPosition = 4;
    s.racePosition = 7;
    menu.rebuild();
    EXPECT_TRUE(menu.isF1());
    EXPECT_TRUE(menu.planChips());
    ASSERT_EQ(menu.chips().size(), 2);
    EXPECT_EQ(menu.chips()[0].toMap().value("end").toString(), "mainOverlayPitLap[8]");
    EXPECT_EQ(menu.chips()[1].toMap().value("tire").toInt(), static_cast<int>(model::TireType::Hard));
    // Follows the 3 laps left in the stint; the fuel would last for 6.
    EXPECT_EQ(menu.pitIn(), "dashboardTireLife[3]");
    EXPECT_EQ(menu.nextTireKind(), "badge");
    EXPECT_EQ(menu.nextTire(), static_cast<int>(model::TireType::Hard));
    // The figures agree with 20 - 12 = 8 laps to go at 0.025 each, which is 0.2. Less the 0.15 in
    // the tank this leaves 0.05, shown as 5.00%.
    EXPECT_EQ(menu.refuel(), "5.00%");
    EXPECT_TRUE(menu.refuelWarning());
    EXPECT_EQ(menu.fuelPerLap(), "2.50%");
    // The start position less the present one, 4 - 7: places lost count as negative.
    EXPECT_EQ(menu.positionsGained(), -3);
}

TEST_F(PanelPresentersTest, TyreTemperaturesShowInTheUsersUnitAndColourInTheGames) {
    // raw is in the unit the game sends, text in the unit the user chose. The expected color is
    // worked out from raw, so the user's unit must not change it.
    struct Case {
        GameId game;
        TempUnit unit;
        double raw;
        const char* text;
        std::uint32_t color;
    };
    // F1 25 shows whole degrees, the other games one decimal: 105 °C x 1.8 + 32 = 221 °F and 95.5
    // °C rounds to 96, while 200 °F becomes (200 - 32) / 1.8 = 93.3 °C.
    const Case cases[] = {
        {GameId::f125, TempUnit::fahrenheit, 105.0, "221 °F", tireTempColor(GameId::f125, false, 105.0)},
        {GameId::f125, TempUnit::celsius, 95.5, "96 °C", tireTempColor(GameId::f125, false, 95.5)},
        {GameId::forzaMotorsport, TempUnit::celsius, 200.0, "93.3 °C",
         tireTempColor(GameId::forzaMotorsport, true, 200.0)},
        // Forza Horizon 5 sends °F as Motorsport does.
        {GameId::forzaHorizon5, TempUnit::fahrenheit, 200.0, "200.0 °F",
         tireTempColor(GameId::forzaMotorsport, true, 200.0)},
        // Le Mans Ultimate sends °C: the dashboard's conversion gives the same.
        {GameId::lmu, TempUnit::fahrenheit, 90.0, "194.0 °F", tireTempColor(GameId::lmu, false, 90.0)},
    };
    for (const auto& c : cases) {
        rig.settings.setTempUnits(c.unit);
        state().gameId = c.game;
        // The same value on all four wheels, so it does not matter which block the checks read.
        state().tireTemp = {c.raw, c.raw, c.raw, c.raw};
        menu.rebuild();
        EXPECT_EQ(tire(1).value("temperature").toString().toStdString(), c.text);
        EXPECT_EQ(tire(1).value("temperatureColor").value<QColor>().rgba(), c.color) << c.text;
    }
    // The F1 25 value at 105 °C is in the Celsius green band.
    EXPECT_EQ(tireTempColor(GameId::f125, false, 105.0), kTireGreen);
    // 90 x 1.8 + 32 = 194, the same number the menu shows for this game above.
    EXPECT_DOUBLE_EQ(live::convertTireTemp(GameId::lmu, TempUnit::fahrenheit, 90.0), 194.0);
}

TEST_F(PanelPresentersTest, TyreBlocksCarryTheRingAndTheTexts) {
    auto& s = state();
    // 65 % worn leaves 0.35 of the ring, so the ring shows what is left of the tyre while the text
    // shows what is gone.
    s.tireWear = {65.0, 65.0, 65.0, 65.0};
    s.avgWear = {2.36, 2.36, 2.36, 2.36};
    menu.rebuild();
    ASSERT_EQ(menu.tires().size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tire(i).value("ringColor").value<QColor>().rgba(), 0xFFBF540DU);
        EXPECT_NEAR(tire(i).value("fraction").toDouble(), 0.35, 1e-12);
        EXPECT_EQ(tire(i).value("wear").toString(), "65%");
        // 2.36 is rounded to one decimal before it goes into the text.
        EXPECT_EQ(tire(i).value("averageWear").toString(), "overlayAvgTireWear[2.4]");
        // The test sets wear figures and nothing else, and the life text then shows a dash in
        // place of a number.
        EXPECT_EQ(tire(i).value("tireLife").toString(), "overlayTireLife[-]");
        // Even indices are the blocks on the left side, odd ones those on the right.
        EXPECT_EQ(tire(i).value("left").toBool(), i % 2 == 0);
    }
}

TEST_F(PanelPresentersTest, TheRadarShowsEditingSamplesOrTheCarsWithinTwelveMetres) {
    OverlayRadarPresenter radar(*rig.controller);
    auto& s = state();
    s.gameId = GameId::projectMotorRacing;
    // The neighbour is exactly 12.0 m away, which still counts as near; 12.01 m below does not.
    // The player's own car is in the list too, hence the count of 2.
    s.radarVehicles = {{.x = 0, .y = 0, .isPlayer = true}, {.x = 0, .y = 12.0}};
    radar.rebuild();
    EXPECT_TRUE(radar.shown());
    EXPECT_EQ(radar.vehicles().count(), 2);
    // Kept to compare with the list that a later rebuild makes.
    const RadarVehicleList first = radar.vehicles();
    s.radarVehicles[1].y = 12.01;
    radar.rebuild();
    EXPECT_FALSE(radar.shown());
    // Another game's record never shows a radar.
    s.radarVehicles[1].y = 3.0;
    s.gameId = GameId::f125;
    radar.rebuild();
    EXPECT_FALSE(radar.shown());
    s.gameId = GameId::projectMotorRacing;
    radar.rebuild();
    EXPECT_TRUE(radar.shown());
    EXPECT_FALSE(radar.vehicles() == first);

    // In editing mode the radar is shown with four sample cars, although nothing has been written
    // to this rig's record.
    testing::OverlayRig editing(true);
    OverlayRadarPresenter samples(*editing.controller);
    samples.rebuild();
    EXPECT_TRUE(samples.shown());
    EXPECT_EQ(samples.vehicles().count(), 4);
}

TEST_F(PanelPresentersTest, TheAccelerometerReadoutsClimbFromZero) {
    OverlayAccelerometerPresenter accelerometer(*rig.controller);
    // The readouts drop the sign, so -100 reads "0.26", while lateral() keeps it.
    state().accelerationZ = 25.0;
    state().accelerationX = -100.0;
    accelerometer.rebuild();
    EXPECT_EQ(accelerometer.longitudinalG(), "0.06");
    EXPECT_EQ(accelerometer.lateralG(), "0.26");
    EXPECT_EQ(accelerometer.lateral(), -100.0);

    AccelerometerOverlay circle;
    // The circle takes the signed values and not the readout texts, as the dot needs to know the
    // side.
    circle.setLongitudinal(accelerometer.longitudinal());
    circle.setLateral(accelerometer.lateral());
    EXPECT_NEAR(circle.dotTopLeft().x(), 134.4, 1e-9);
    EXPECT_NEAR(circle.dotTopLeft().y(), 99.4, 1e-9);
}

TEST_F(PanelPresentersTest, TheGraphKeepsFourSecondsOfTheInjectedClock) {
    // Made before the first sample, so that the graph's own refresh is counted: one sample asks
    // for a redraw of the graph panel alone.
    QSignalSpy refreshed(rig.controller.get(), &OverlayController::refresh);
    auto& s = state();
    s.throttle = 40.0;
    s.brake = 10.0;
    rig.controller->updateTelemetryGraph();
    ASSERT_EQ(refreshed.count(), 1);
    EXPECT_EQ(refreshed.at(0).at(0).toStringList(), QStringList{"telemetryGraph"});
    // The first sample is now exactly 4000 ms old and stays, so there are two.
    rig.wallClockStepMs = 4000;
    rig.controller->updateTelemetryGraph();
    EXPECT_EQ(rig.controller->throttleHistory().size(), 2U);
    // At 4001 ms the first sample is over the limit and drops out. Those of 4000 and 4001 remain,
    // so the count is again 2 and the front is the one at 4000.
    rig.wallClockStepMs = 4001;
    rig.controller->updateTelemetryGraph();
    EXPECT_EQ(rig.controller->throttleHistory().size(), 2U);
    EXPECT_EQ(rig.controller->brakeHistory().front().timeMs, testing::kWallClockStartMs + 4000);

    OverlayGraphPresenter graph(*rig.controller);
    // 127 is a half turn of the wheel, 180 degrees; the editing test below has -63.5 for -90.
    s.steering = 127.0;
    s.clutch = 30.0;
    graph.rebuild();
    const SeriesHandle before = graph.throttleSeries();
    ASSERT_EQ(before.count(), 2);
    // x counts seconds from the oldest sample kept: 4000 ms becomes 0 and 4001 ms becomes 0.001.
    EXPECT_DOUBLE_EQ(before.x(0), 0.0);
    EXPECT_DOUBLE_EQ(before.x(1), 0.001);
    EXPECT_DOUBLE_EQ(graph.steeringDegrees(), 180.0);
    EXPECT_EQ(graph.clutch(), 30.0);
    // Every feed hands the chart a new handle.
    graph.rebuild();
    EXPECT_FALSE(graph.throttleSeries() == before);

    // Clears the controller's history; the presenter shows the empty series after its next
    // rebuild.
    rig.controller->clearTelemetryGraph();
    graph.rebuild();
    EXPECT_EQ(graph.throttleSeries().count(), 0);
}

TEST(GraphPresenterEditing, ShowsFullBarsWithLiveSteering) {
    testing::OverlayRig editing(true);
    // Steering is the one value set here. The three bars still show 100, so in editing mode they
    // do not follow the record.
    editing.controller->tracker().mutableState().steering = -63.5;
    OverlayGraphPresenter graph(*editing.controller);
    graph.rebuild();
    EXPECT_EQ(graph.throttle(), 100.0);
    EXPECT_EQ(graph.brake(), 100.0);
    EXPECT_EQ(graph.clutch(), 100.0);
    EXPECT_DOUBLE_EQ(graph.steeringDegrees(), -90.0);
}

// --- Painters, drawn into images.

QImage drawn(QQuickPaintedItem& item, int width, int height) {
    // Nothing lays the item out in a test, so its size is set by hand before paint is called.
    item.setSize(QSizeF(width, height));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. The checks for an alpha of 0 rely on this fill.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter);
    // Ended by hand, so that the painter has let go of the image before it is returned.
    painter.end();
    return image;
}

TEST(TireWearCircle, AQuarterRingRunsFromTwelveToThreeOClock) {
    TireWearCirclePainter ring;
    ring.setFraction(0.25);
    ring.setColor(QColor(0xFFBF540D));
    const QImage image = drawn(ring, 65, 65);
    // On the ring's circle (diameter 60, centre 32.5): up, right, down, left.
    EXPECT_GT(qAlpha(image.pixel(40, 4)), 200);  // just after 12 o'clock
    EXPECT_GT(qAlpha(image.pixel(60, 25)), 200); // just before 3 o'clock
    EXPECT_EQ(qAlpha(image.pixel(32, 61)), 0);
    EXPECT_EQ(qAlpha(image.pixel(4, 32)), 0);
    EXPECT_EQ(qAlpha(image.pixel(22, 5)), 0);  // before 12 o'clock
    EXPECT_EQ(qAlpha(image.pixel(32, 32)), 0); // not filled

    // Setting the values the ring already has must not signal a change; a new fraction signals
    // one.
    QSignalSpy changed(&ring, &TireWearCirclePainter::lookChanged);
    ring.setFraction(0.25);
    ring.setColor(QColor(0xFFBF540D));
    EXPECT_EQ(changed.count(), 0);
    ring.setFraction(0.5);
    EXPECT_EQ(changed.count(), 1);

    TireWearCirclePainter none;
    none.setFraction(0.0);
    const QImage empty = drawn(none, 65, 65);
    // The top, right, bottom and left of the ring's circle: a fraction of 0 paints none of them.
    for (const QPoint at : {QPoint(32, 2), QPoint(62, 32), QPoint(32, 62), QPoint(2, 32)}) {
        EXPECT_EQ(qAlpha(empty.pixel(at)), 0);
    }
}

TEST(RadarPainterTest, DrawsTheConeTowardsTheNeighbourAndRepaintsForAnotherList) {
    RadarPainter painter;
    const RadarVehicleList list({{.x = 0, .y = 0, .isPlayer = true}, {.x = 6.0, .y = 0.0}});
    painter.setVehicles(list);
    const QImage image = drawn(painter, 200, 200);
    // The cone points right: lit right of the player, dark left of it.
    EXPECT_GT(qAlpha(image.pixel(150, 100)), 30);
    // Compared with the right side and not with a fixed level, so a background drawn on both sides
    // does not upset the check.
    EXPECT_LT(qAlpha(image.pixel(50, 100)), qAlpha(image.pixel(150, 100)));
    // The player's orange car in the centre.
    const QColor centre = QColor::fromRgba(image.pixel(100, 100));
    // Much red and little blue tells the orange car from a white marker.
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.blue(), 60);
    // The neighbour's white marker at 6 m x 1.07 to the right.
    const int markerX = static_cast<int>(100 + 6.0 * 1.07 / 12.0 * 85.0);
    EXPECT_GT(QColor::fromRgba(image.pixel(markerX, 100)).blue(), 180);

    QSignalSpy changed(&painter, &RadarPainter::vehiclesChanged);
    painter.setVehicles(list);
    EXPECT_EQ(changed.count(), 0);
    // A new list with the same cars counts as another one, so it signals a change; setting the
    // very same list again does not.
    painter.setVehicles(RadarVehicleList(list.vehicles()));
    EXPECT_EQ(changed.count(), 1);
}

TEST(TelemetryBarTest, FillsFromTheBottom) {
    TelemetryBar bar;
    bar.setColor(QColor(0xFF00FF15));
    bar.setValue(40.0);
    // The bar is 75 high when full, and 40 % of that is 30.
    EXPECT_DOUBLE_EQ(bar.fillHeight(), 30.0);
    bar.setValue(140.0);
    // Values above 100 are cut to a full bar, so 140 gives 75 and not 105.
    EXPECT_DOUBLE_EQ(bar.fillHeight(), 75.0);
    bar.setValue(40.0);
    const QImage image = drawn(bar, 20, 83);
    // Image rows count downwards, so row 75 lies in the filled part near the bottom and row 10 in
    // the track above it.
    const QColor low = QColor::fromRgba(image.pixel(10, 75));
    const QColor high = QColor::fromRgba(image.pixel(10, 10));
    EXPECT_GT(low.green(), 200);
    EXPECT_LT(high.green(), 80); // the empty track
}

} // namespace
} // namespace halvex::app
