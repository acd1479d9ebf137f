/*
 * Runs the real presenter over fake ports and a clock that moves only when told, so timing is
 * exact and nothing waits. Information reaches the page in two ways: a race or recording change
 * calls it at once, while the live values are polled, so a test writes them and then advances the
 * clock by at least one 16 ms tick. Settings that matter at the start are stored before open().
 * The tests cover refresh timing, full screen, the choice of face, the box-box call, the record
 * button, the flash, the formatted values and closing.
 */
#include "app/dashboard/dashboard_presenter.h"
#include "dashboard/dashboard_fakes.h"
#include "manual_clock.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using testing::FakeDashboardLayouts;
using testing::FakeDashboardRecording;
using testing::FakeDashboardSource;
using testing::FakeSound;
using testing::ManualClock;

class DashboardPresenterTest : public ::testing::Test {
protected:
    // The page gets plain pointers to the fixture's members, which outlive it because each test
    // holds the page in a local variable. A null layouts port stands for a program without custom
    // layouts, which is a different case from a port with an empty list.
    std::unique_ptr<DashboardPresenter> open(bool withLayouts = false) {
        DashboardPresenter::Dependencies d;
        d.source = &source;
        d.recording = &recording;
        d.layouts = withLayouts ? &layouts : nullptr;
        d.settings = &settings;
        d.clock = clock;
        d.shiftSound = &shiftSound;
        d.boxBoxSound = &boxBoxSound;
        return std::make_unique<DashboardPresenter>(std::move(d));
    }

    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    // Built from the folder and the reporter, so both must be declared above it.
    model::SharedPreferences settings{test_support::settingsInFolder(folder.path(), reporter)};
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    FakeDashboardSource source;
    FakeDashboardRecording recording;
    FakeDashboardLayouts layouts;
    FakeSound shiftSound;
    FakeSound boxBoxSound;
};

struct RateCase {
    model::HXRefreshRate rate;
    // Whole milliseconds, rounded down: 1000 / 30 gives 33 and 1000 / 60 gives 16.
    std::chrono::milliseconds period;
};

class RefreshRate : public DashboardPresenterTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RefreshRate, RefreshAtThePeriodAndTheDeltaEvery16Ms) {
    settings.setRefreshRate(GetParam().rate);
    source.setRaceOn(true);
    auto page = open();
    EXPECT_EQ(page->refreshPeriod(), GetParam().period);
    QSignalSpy refreshes(page.get(), &DashboardPresenter::regionsRefreshed);
    // Six whole periods, for example 198 ms at 33 ms each, must give six refreshes.
    clock->advance(GetParam().period * 6);
    EXPECT_EQ(refreshes.count(), 6);
    // The delta has its own 16 ms beat, which also ran during the refreshes above, so the count
    // starts again. At 30 Hz, 12 ticks fall within the first 198 ms and 22 within 358 ms, which
    // leaves the 10 expected here, as at the other rates.
    source.deltaRequests = 0;
    clock->advance(160ms);
    EXPECT_EQ(source.deltaRequests, 10);
}

INSTANTIATE_TEST_SUITE_P(Rates, RefreshRate,
                         ::testing::Values(RateCase{model::HXRefreshRate::hz10, 100ms},
                                           RateCase{model::HXRefreshRate::hz30, 33ms},
                                           RateCase{model::HXRefreshRate::hz60, 16ms}));

TEST_F(DashboardPresenterTest, NoRefreshWhileTheRaceIsOff) {
    auto page = open();
    QSignalSpy refreshes(page.get(), &DashboardPresenter::regionsRefreshed);
    clock->advance(1s);
    EXPECT_EQ(refreshes.count(), 0);
    EXPECT_EQ(source.deltaRequests, 0);
    EXPECT_FALSE(page->displayData());
}

// Forza Horizon 5's telemetry turned away for a user without beta access:
// the waiting view says so while it lasts.
TEST_F(DashboardPresenterTest, TheWaitingViewSaysWhyHorizonIsTurnedAway) {
    auto page = open();
    QSignalSpy changes(page.get(), &DashboardPresenter::pageChanged);
    clock->advance(1s);
    EXPECT_EQ(page->waitingNotice(), "");
    source.refused = true;
    // The refusal is a plain field that notifies nobody, so it takes a tick for the page to notice
    // it, even with the race off.
    clock->advance(16ms);
    EXPECT_EQ(page->waitingNotice(), "waitingForDataHorizonBetaOnly");
    const auto told = changes.count();
    clock->advance(1s);
    EXPECT_EQ(changes.count(), told) << "told once, not at every tick";
    source.refused = false;
    clock->advance(16ms);
    EXPECT_EQ(page->waitingNotice(), "");
}

// Full screen is entered when the page sees a race start, not because a race is on; this one was
// already running when the page opened.
TEST_F(DashboardPresenterTest, OpeningDuringARaceShowsTheFaceWithoutFullScreen) {
    source.setRaceOn(true);
    auto page = open();
    EXPECT_TRUE(page->displayData());
    EXPECT_FALSE(page->fullScreen());
}

TEST_F(DashboardPresenterTest, RaceStartEntersFullScreenAndAShortPauseKeepsTheFace) {
    auto page = open();
    source.setRaceOn(true);
    EXPECT_TRUE(page->displayData());
    EXPECT_TRUE(page->fullScreen());

    source.setRaceOn(false);
    EXPECT_FALSE(page->fullScreen()); // left at once
    // One second short of the limit after which the waiting view would return.
    clock->advance(9s);
    EXPECT_TRUE(page->displayData());
    source.setRaceOn(true);
    // The face never left, so the return of the race is no race start.
    EXPECT_FALSE(page->fullScreen());
    // Well past the limit counted from the pause: had the race's return not cancelled that
    // countdown, the waiting view would show by now.
    clock->advance(20s);
    EXPECT_TRUE(page->displayData());
}

// Pins the limit from both sides: the face still stands at 9999 ms and is gone at 10000 ms.
TEST_F(DashboardPresenterTest, TenSecondsWithoutARaceBringTheWaitingView) {
    auto page = open();
    source.setRaceOn(true);
    source.setRaceOn(false);
    clock->advance(9999ms);
    EXPECT_TRUE(page->displayData());
    clock->advance(1ms);
    EXPECT_FALSE(page->displayData());
}

TEST_F(DashboardPresenterTest, WithoutAutoFullScreenTheRaceLeavesFullScreenAlone) {
    settings.setAutoFullScreen(false);
    auto page = open();
    source.setRaceOn(true);
    EXPECT_FALSE(page->fullScreen());
    // Full screen chosen by hand must survive the end of the race, so the setting governs leaving
    // as well as entering.
    page->toggleFullScreen();
    EXPECT_TRUE(page->fullScreen());
    source.setRaceOn(false);
    EXPECT_TRUE(page->fullScreen());
}

TEST_F(DashboardPresenterTest, FaceNavigationWithoutLayouts) {
    auto page = open();
    EXPECT_EQ(page->title(), "Default Dashboard");
    EXPECT_FALSE(page->showChevrons());
    // The built-in face is the sole one, so there is nowhere to move and the index stays at 0.
    page->nextFace();
    EXPECT_EQ(page->faceIndex(), 0);
}

// The built-in face has index 0 and the layouts follow in list order: Endurance 1, Sprint 2. One
// step back from 0 therefore wraps to 2, and one step forward from there returns to 0.
TEST_F(DashboardPresenterTest, FaceNavigationWrapsAround) {
    layouts.items = {{"a", "Endurance"}, {"b", "Sprint"}};
    auto page = open(true);
    ASSERT_EQ(page->faceItems().size(), 3u);
    EXPECT_TRUE(page->showChevrons());
    page->previousFace();
    EXPECT_EQ(page->title(), "Sprint");
    // Moving to a layout stores both the style and the active layout's id; moving back to the
    // built-in face stores the modern style.
    EXPECT_EQ(settings.dashboardStyle(), model::DashboardStyle::custom);
    EXPECT_EQ(layouts.active, "b");
    page->nextFace();
    EXPECT_EQ(page->faceIndex(), 0);
    EXPECT_EQ(settings.dashboardStyle(), model::DashboardStyle::modern);
    page->nextFace();
    EXPECT_EQ(page->title(), "Endurance");
}

// The layouts port is there but names no active layout: the page stays on the custom face and just
// the title falls back to the default.
TEST_F(DashboardPresenterTest, CustomStyleWithoutAnActiveLayout) {
    layouts.items = {{"a", "Endurance"}};
    settings.setDashboardStyle(model::DashboardStyle::custom);
    auto page = open(true);
    EXPECT_EQ(page->title(), "Default Dashboard");
    EXPECT_TRUE(page->customFace());
}

// Without custom layouts in the program a stored "custom" style would leave
// the face area blank: the built-in face shows instead.
TEST_F(DashboardPresenterTest, CustomStyleWithoutCustomLayoutsShowsTheBuiltInFace) {
    settings.setDashboardStyle(model::DashboardStyle::custom);
    auto page = open(false);
    EXPECT_FALSE(page->customFace());
    EXPECT_EQ(page->title(), "Default Dashboard");
}

// The layouts port is given here, so the built-in face comes from the stored style and not from a
// lack of layouts.
TEST_F(DashboardPresenterTest, OldStyleShowsTheBuiltInFace) {
    settings.setDashboardStyle(model::DashboardStyle::spcIRacing);
    auto page = open(true);
    EXPECT_FALSE(page->customFace());
    EXPECT_EQ(page->faceIndex(), 0);
}

struct BoxBoxCase {
    const char* name;
    bool planned;
    std::int64_t tireLife;
    std::int64_t fuelLaps;
    bool outLap;
    std::int64_t sector;
    bool soundOn;
    bool plays;
};

class BoxBox : public DashboardPresenterTest, public ::testing::WithParamInterface<BoxBoxCase> {};

TEST_P(BoxBox, CallsOnlyWhenTheStopIsDue) {
    const auto& c = GetParam();
    settings.setBoxBoxSound(c.soundOn);
    source.live.pitStopPlanned = c.planned;
    source.live.tireLifeLaps = c.tireLife;
    source.live.fuelLaps = c.fuelLaps;
    source.live.outLap = c.outLap;
    source.live.currentSector = c.sector;
    auto page = open();
    // A second spans some sixty ticks with the conditions unchanged, so a count of 1 also shows
    // that the call does not repeat. The race is never switched on here, so the call does not
    // depend on it.
    clock->advance(1s);
    EXPECT_EQ(boxBoxSound.plays, c.plays ? 1 : 0);
}

// The first two rows show that either tyres or fuel at zero laps is enough. Every later row takes
// away one condition: not an out lap, the last sector, a stop still planned, a supply used up, the
// sound switched on.
INSTANTIATE_TEST_SUITE_P(Conditions, BoxBox,
                         ::testing::Values(BoxBoxCase{"TyresDone", true, 0, 5, false, 3, true, true},
                                           BoxBoxCase{"FuelDone", true, 4, 0, false, 3, true, true},
                                           BoxBoxCase{"OutLap", true, 0, 5, true, 3, true, false},
                                           BoxBoxCase{"SectorTwo", true, 0, 5, false, 2, true, false},
                                           BoxBoxCase{"NoStopLeft", false, 0, 5, false, 3, true, false},
                                           BoxBoxCase{"LapsLeft", true, 2, 3, false, 3, true, false},
                                           BoxBoxCase{"SoundOff", true, 0, 5, false, 3, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(DashboardPresenterTest, BoxBoxPlaysOncePerPassThroughTheLastSector) {
    source.live.pitStopPlanned = true;
    source.live.tireLifeLaps = 0;
    source.live.currentSector = 3;
    auto page = open();
    EXPECT_EQ(boxBoxSound.prepared, DashboardPresenter::kBoxBoxSound);
    clock->advance(1s);
    EXPECT_EQ(boxBoxSound.plays, 1);
    // The end of the sound must not re-arm the call while the car is still in sector 3.
    boxBoxSound.complete();
    clock->advance(5s);
    EXPECT_EQ(boxBoxSound.plays, 1);
    // Out of the last sector the call re-arms; the next pass calls again.
    source.live.currentSector = 1;
    // The page has to poll the sector while it is 1; without time passing between the two writes
    // it would see an unbroken stay in sector 3.
    clock->advance(1s);
    source.live.currentSector = 3;
    clock->advance(1s);
    EXPECT_EQ(boxBoxSound.plays, 2);
}

// The button shows while either the race or the recording is on, so a recording can still be
// stopped after the race ends; it goes once both are off.
TEST_F(DashboardPresenterTest, RecordButtonFollowsTheRaceAndTheRecording) {
    auto page = open();
    EXPECT_FALSE(page->recordButtonVisible());
    source.setRaceOn(true);
    EXPECT_TRUE(page->recordButtonVisible());
    clock->advance(16ms);
    page->tapRecord();
    EXPECT_EQ(recording.starts, 1);
    EXPECT_TRUE(page->recordBusy());
    // A second tap while the start runs does nothing.
    page->tapRecord();
    EXPECT_EQ(recording.starts, 1);
    EXPECT_EQ(recording.stops, 0);
    // The fake holds the start back until this call, which is what keeps the button busy above.
    recording.finish();
    EXPECT_FALSE(page->recordBusy());
    EXPECT_TRUE(page->recording());
    source.setRaceOn(false);
    EXPECT_TRUE(page->recordButtonVisible()); // still recording
    page->tapRecord();
    EXPECT_EQ(recording.stops, 1);
    recording.finish();
    EXPECT_FALSE(page->recordButtonVisible());
}

TEST_F(DashboardPresenterTest, FullPageFlashNeedsFlashOnAndDashboardFlashNotOff) {
    struct Case {
        bool flashFullScreen;
        bool noFlash;
        bool fullPage;
        bool inFace;
    };
    // All four combinations of the two settings. The second switches the flash off altogether;
    // when it is off, the first decides between the full page and the face, so the two are never
    // on together.
    for (const auto& c : {Case{false, false, false, true}, Case{true, false, true, false},
                          Case{true, true, false, false}, Case{false, true, false, false}}) {
        settings.setFlashFullScreen(c.flashFullScreen);
        settings.setNoFlashDashboard(c.noFlash);
        // A new page per case, so that each one starts from the settings just stored.
        auto page = open();
        EXPECT_EQ(page->fullPageFlash(), c.fullPage) << c.flashFullScreen << c.noFlash;
        EXPECT_EQ(page->faceFlash(), c.inFace) << c.flashFullScreen << c.noFlash;
    }
}

TEST_F(DashboardPresenterTest, FlashChangesOnlyAtCrossings) {
    source.live.game = model::GameId::f125;
    source.live.liveMaxRpm = 12000.0; // shift at 11040
    source.setRaceOn(true);
    auto page = open();
    QSignalSpy flashes(page.get(), &DashboardPresenter::flashChanged);
    // Two values below the shift point, three above it and one below again: the signal comes at
    // 11100 and at the final 9000, not for 11200 or 11300. Each value needs its own tick, or the
    // page would miss it.
    for (double rpm : {9000.0, 10000.0, 11100.0, 11200.0, 11300.0, 9000.0}) {
        source.live.rpm = rpm;
        clock->advance(16ms);
    }
    EXPECT_EQ(flashes.count(), 2);
    EXPECT_FALSE(page->flashing());
}

TEST_F(DashboardPresenterTest, FaceShowsTheLiveValues) {
    settings.setSpeedUnits(model::SpeedUnit::kilometer);
    source.live.speedMph = 100.0;
    source.live.displayDelta = -0.25;
    source.live.fuelLaps = 4;
    source.live.tireLifeLaps = 2;
    source.live.currentLapTime = 83.456;
    source.live.tireWear = {0.0, 12.34, 3.0, 4.0};
    source.setRaceOn(true);
    auto page = open();
    clock->advance(16ms);
    // 100 mph is 160.9 km/h, shown rounded to a whole number.
    EXPECT_EQ(page->speedText(), "161");
    EXPECT_EQ(page->speedUnit(), "KM/H");
    EXPECT_EQ(page->deltaText(), "-0.250");
    EXPECT_EQ(page->pitKind(), "laps");
    // The smaller of the two supplies counts: 4 laps of fuel but 2 of tyres.
    EXPECT_EQ(page->pitLaps(), 2);
    // 83.456 s is one minute and 23.456 s; the best lap, which the test leaves unset, shows as
    // zeros.
    EXPECT_EQ(page->currentLapTime(), "01:23.456");
    EXPECT_EQ(page->bestLapTime(), "00:00.000");
    // Wear has one decimal, so 12.34 becomes 12.3%, but exactly zero is written without one.
    EXPECT_EQ(page->tireWearTexts(), (QStringList{"0%", "12.3%", "3.0%", "4.0%"}));
}

TEST_F(DashboardPresenterTest, ClosedPageIgnoresLateCallbacks) {
    auto page = open();
    source.setRaceOn(true);
    // Starts the ten-second countdown to the waiting view, so close() has a pending timer to
    // cancel.
    source.setRaceOn(false);
    page->close();
    EXPECT_EQ(clock->activeTimers(), 0u);
    source.setRaceOn(true); // no listener any more
    boxBoxSound.complete();
    clock->advance(20s);
    // The page object still exists, so its state can be read: the face stays as it was at closing,
    // though the countdown would have run out long ago.
    EXPECT_TRUE(page->displayData());
}

} // namespace
} // namespace halvex::app
