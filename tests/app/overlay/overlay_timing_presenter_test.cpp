// The timing panels' and the race notification's presenter as the screen's
// frame composes it: each panel worked out again only at its refresh, the
// shift sound started and paused at most once per tick, the shift profile
// looked up again only when the car, the game or the selection changes.

#include "app/overlay/main_overlay_presenter.h"
#include "app/overlay/overlay_timing_presenter.h"
#include "overlay_rig.h"

#include <memory>
#include <optional>

#include <QColor>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using overlay::PanelId;

// Each test builds the whole MainOverlayPresenter rather than the timing presenter alone, because
// a panel's refresh runs through the screen's content for that panel. Call start() first in every
// test, since presenter and shiftSound are null until then. A setting that must hold from the
// beginning is changed before start().
class OverlayTimingPresenterTest : public ::testing::Test {
protected:
    OverlayTimingPresenterTest()
        : log(rig.folder.path(), false) {}

    void start() {
        rig.controller->onInit();
        auto shift = std::make_unique<testing::FakeSound>();
        // The raw pointer is taken before the move below hands the sound to the presenter. Taken
        // afterwards it would be null.
        shiftSound = shift.get();
        presenter = std::make_unique<MainOverlayPresenter>(MainOverlayPresenter::Dependencies{
            .controller = rig.controller.get(),
            .settings = &rig.settings,
            .clock = rig.clock,
            .reporter = rig.reporter,
            .log = &log,
            .layoutStore = rig.layoutBox,
            .simulatedViewport = {},
            .platformName = "windows",
            .shiftSound = std::move(shift),
            .boxSound = std::make_unique<testing::FakeSound>(),
            .feedTelemetryGraph = {},
            .clearTelemetryGraph = {},
            .afterFrame = {},
        });
        presenter->start();
    }

    // Writes go straight into the tracker's state without telling the panels, so a panel keeps its
    // old values until tick() runs for it.
    overlay::OverlayState& state() { return rig.controller->tracker().mutableState(); }
    OverlayTimingPresenter& timing() { return presenter->timing(); }
    // The ticker announced the panel's refresh id.
    void tick(PanelId panel) { presenter->screen().content(panel).refresh(true); }

    // Declared before log, whose constructor reads rig.folder, and destroyed after the presenter
    // that points at its controller and settings.
    testing::OverlayRig rig;
    shell::OverlayLog log;
    testing::FakeSound* shiftSound = nullptr;
    // Declared last so that it is destroyed first, while the controller, the settings and the log
    // it points at still exist.
    std::unique_ptr<MainOverlayPresenter> presenter;
};

// Both panels read the same liveDelta under separate refresh ids, so ticking delta must leave
// deltaBar's text and its change signal alone.
TEST_F(OverlayTimingPresenterTest, APanelChangesOnlyAtItsOwnRefresh) {
    start();
    EXPECT_EQ(timing().deltaBar().value("text").toString(), "0.000");
    // Attached after start(), so a signal sent while starting is not counted.
    QSignalSpy barChanged(&timing(), &OverlayTimingPresenter::deltaBarChanged);
    state().liveDelta = 0.5;
    tick(PanelId::delta);
    EXPECT_EQ(barChanged.count(), 0);
    EXPECT_EQ(timing().deltaBar().value("text").toString(), "0.000");
    EXPECT_EQ(timing().deltaPanel().value("deltaText").toString(), "+0.500");

    tick(PanelId::deltaBar);
    EXPECT_EQ(barChanged.count(), 1);
    const auto bar = timing().deltaBar();
    EXPECT_EQ(bar.value("text").toString(), "+0.500");
    // The fill starts at 125 and is 125 wide, so it ends at 250, the centre from which a positive
    // delta grows leftwards.
    EXPECT_DOUBLE_EQ(bar.value("barX").toDouble(), 125.0);
    EXPECT_DOUBLE_EQ(bar.value("barWidth").toDouble(), 125.0);
    EXPECT_EQ(bar.value("color").value<QColor>(), QColor::fromRgba(0xFFF9172B));
    // The fill fades from the centre (its right end) towards the left.
    const auto stops = bar.value("stops").toList();
    // Stops the test on a wrong size, because the next lines index up to stops[4].
    ASSERT_EQ(stops.size(), 5);
    EXPECT_EQ(stops[4].value<QColor>().alpha(), 255);
    EXPECT_EQ(stops[0].value<QColor>().alpha(), 128);
}

TEST_F(OverlayTimingPresenterTest, TheDeltaPanelsLapRowAndTheNotificationFollowTheState) {
    start();
    state().gameId = model::GameId::f125;
    state().lapNumber = 1;
    state().totalLaps = 2;
    tick(PanelId::delta);
    EXPECT_EQ(timing().deltaPanel().value("shownLap").toInt(), 1);
    EXPECT_TRUE(timing().deltaPanel().value("showTotalLaps").toBool());

    state().sectorJustFinished = true;
    // With sector 2 now running, the sector just finished is the first, at index 0 of both arrays:
    // 30.0 - 29.0 gives the "+1.000" expected below.
    state().currentSector = 2;
    state().currentLapSectors = {30.0, 0.0, 0.0};
    state().bestSectors = {29.0, 0.0, 0.0};
    tick(PanelId::raceNotifications);
    const auto n = timing().notification();
    EXPECT_TRUE(n.value("visible").toBool());
    EXPECT_EQ(n.value("sectorTime").toString(), "00:30.000");
    EXPECT_EQ(n.value("deltaText").toString(), "+1.000");
    EXPECT_EQ(n.value("banner").toString(), "none");
}

TEST_F(OverlayTimingPresenterTest, TheShiftSoundStartsAndPausesOncePerCrossing) {
    // Set before start(); the next test leaves the setting alone and expects no sound.
    rig.settings.setOptimalShiftSound(true);
    start();
    state().gameId = model::GameId::f125;
    state().maxRpm = 0.0; // 15000: the redline at 14250
    // 14300 lies above the 14250 redline, so the first tick starts the sound. The second tick
    // finds the revs still up and must not start it again.
    state().rpm = 14300;
    tick(PanelId::miniDashboard);
    tick(PanelId::miniDashboard);
    EXPECT_EQ(shiftSound->plays, 1);
    // A rebuild that is no tick leaves the sound alone.
    presenter->screen().content(PanelId::miniDashboard).rebuild(false);
    // The revs are now under both thresholds, yet the pause has to wait for the next tick: neither
    // form of rebuild may touch the sound.
    state().rpm = 9000;
    presenter->screen().content(PanelId::miniDashboard).rebuild(true);
    EXPECT_EQ(shiftSound->pauses, 0);
    tick(PanelId::miniDashboard);
    tick(PanelId::miniDashboard);
    EXPECT_EQ(shiftSound->pauses, 1);
    const auto v = timing().miniDashboard();
    // 13800 is 0.92 of the 15000 used when maxRpm is 0, just as 14250 is 0.95 of it.
    EXPECT_DOUBLE_EQ(v.value("shiftRpm").toDouble(), 13800.0);
    // The map holds the redline as a ratio, so it is multiplied back by maxRpm: 0.95 * 15000 =
    // 14250.
    EXPECT_DOUBLE_EQ(v.value("redlineRatio").toDouble() * v.value("maxRpm").toDouble(), 14250.0);
}

TEST_F(OverlayTimingPresenterTest, TheShiftSoundStaysSilentWhenSwitchedOff) {
    start();
    state().rpm = 20000;
    tick(PanelId::miniDashboard);
    EXPECT_EQ(shiftSound->plays, 0);
}

TEST_F(OverlayTimingPresenterTest, TheShiftProfileIsLookedUpOnlyWhenCarGameOrSelectionChange) {
    start();
    // The observer is dereferenced further down, so a null pointer has to end the test here.
    ASSERT_NE(rig.observer, nullptr);
    // Lookups are counted from this baseline, because starting the presenter may already have made
    // some.
    const int first = timing().shiftProfileLookups();
    tick(PanelId::miniDashboard);
    tick(PanelId::miniDashboard);
    EXPECT_EQ(timing().shiftProfileLookups(), first);

    state().carOrdinal = 3001;
    tick(PanelId::miniDashboard);
    EXPECT_EQ(timing().shiftProfileLookups(), first + 1);
    state().gameId = model::GameId::forzaHorizon5;
    tick(PanelId::miniDashboard);
    EXPECT_EQ(timing().shiftProfileLookups(), first + 2);

    // A general profile (vehicle 0) applies to every car of a game that has
    // profiles.
    state().gameId = model::GameId::forzaMotorsport;
    auto profile = model::ShiftProfile::empty();
    profile.maxRPM = 9000;
    profile.redline = 0.9;
    profile.optimalShift = 0.85;
    rig.observer->profile = profile;
    // Setting the fake's profile field announces nothing, so the callback is called by hand. The
    // game changed as well, yet both changes together cost one lookup: first + 3, not first + 4.
    rig.observer->selectedShiftProfileChanged();
    tick(PanelId::miniDashboard);
    EXPECT_EQ(timing().shiftProfileLookups(), first + 3);
    EXPECT_DOUBLE_EQ(timing().miniDashboard().value("maxRpm").toDouble(), 9000.0);
}

TEST_F(OverlayTimingPresenterTest, TheLapListWaitsForTheFirstLap) {
    start();
    state().laps = {{90.0, 1, true}, {88.0, 2, false}};
    state().bestLapTime = 88.0;
    tick(PanelId::lapTimes);
    // The laps are already in the state, but the list stays empty because lastLapTime has not been
    // set.
    EXPECT_TRUE(timing().lapRows().isEmpty());
    state().lastLapTime = 88.0;
    tick(PanelId::lapTimes);
    const auto rows = timing().lapRows();
    ASSERT_EQ(rows.size(), 2);
    // Rows run newest first, so lap 2 comes before lap 1. Its 88.0 equals bestLapTime and it gets
    // a fill of its own.
    EXPECT_EQ(rows[0].toMap().value("lapNumber").toInt(), 2);
    EXPECT_EQ(rows[0].toMap().value("fill").value<QColor>(), QColor::fromRgba(0xFF613BBF));
    EXPECT_EQ(rows[1].toMap().value("fill").value<QColor>(), QColor::fromRgba(0xFFF5A40D));
}

} // namespace
} // namespace halvex::app
