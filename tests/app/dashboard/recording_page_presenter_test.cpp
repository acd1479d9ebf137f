/*
 * Drives the recording page's presenter with fakes and a manual clock, and checks the texts,
 * colours, visibility and change signals it offers to QML. Values set on the source before open()
 * are there from the start; later ones show after tick(), which lets one refresh period pass. The
 * presenter polls, so whatever happens between two ticks merges into at most one signal of each
 * kind. The record button and the insights hand-off work outside that rhythm: they stay pending
 * until the test calls finish() on the fake.
 */
#include "app/dashboard/dashboard_presenter.h"
#include "app/dashboard/recording_page_presenter.h"
#include "dashboard/dashboard_fakes.h"
#include "dashboard/recording_page_fakes.h"
#include "manual_clock.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <set>
#include <string_view>

#include <QColor>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using model::GameId;
using testing::FakeDashboardRecording;
using testing::FakeDashboardSource;
using testing::FakeLapInsights;
using testing::FakeRecordingPageSource;
using testing::FakeSound;
using testing::ManualClock;
namespace colors = dashboards::recording_colors;

class RecordingPageTest : public ::testing::Test {
protected:
    // Set before any page is opened, because a page takes its refresh rate when it is built: 30 Hz
    // gives the 33 ms period that tick() advances by.
    RecordingPageTest() {
        settings.setRefreshRate(model::HXRefreshRate::hz30);
        settings.setSpeedUnits(model::SpeedUnit::kilometer);
    }

    // The page gets plain pointers to the fixture's members. Tests keep it in a local variable, so
    // it is destroyed before the things it points to.
    std::unique_ptr<RecordingPagePresenter> open(bool withInsights = true) {
        return std::make_unique<RecordingPagePresenter>(
            RecordingPagePresenter::Dependencies{.source = &source,
                                                 .recording = &recording,
                                                 .insights = withInsights ? &insights : nullptr,
                                                 .settings = &settings,
                                                 .clock = clock});
    }
    void tick() { clock->advance(33ms); }

    // A Forza Motorsport race at a 5 km track, recording, three laps saved.
    void racingWithThreeLaps() {
        source.raceOnNow = true;
        recording.active = true;
        source.live.sessionGame = GameId::forzaMotorsport;
        source.live.trackLengthKm = 5.0;
        // Boundaries are distances from the start line, not sector lengths: the sectors are 1.5,
        // 1.9 and 1.6 km long, and the last boundary equals the track length.
        source.live.sectorBoundariesKm = {1.5, 3.4, 5.0};
        // Chosen so that lap 2 equals the best first sector (28.0), lap 3 equals the best second
        // (27.5), and no lap reaches the third (27.2).
        source.live.sessionBestSectors = {28.0, 27.5, 27.2};
        source.saveLap(84.5, {28.4, 27.9, 28.2}, 0.0123, 1.5);
        // Negative fuel use means fuel was added during the lap, just as the negative wear of the
        // next lap means fresh tires.
        source.saveLap(83.25, {28.0, 27.8, 27.45}, -0.2, 1.25);
        source.saveLap(83.9, {28.1, 27.5, 28.3}, 0.011, -3.5);
    }

    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    model::SharedPreferences settings{test_support::settingsInFolder(folder.path(), reporter)};
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    FakeRecordingPageSource source;
    FakeDashboardRecording recording;
    FakeLapInsights insights;
};

TEST_F(RecordingPageTest, WaitingViewUntilARaceOrARecording) {
    source.port = 20777;
    source.activeGame = GameId::f125;
    auto page = open();
    EXPECT_FALSE(page->displayData());
    EXPECT_EQ(page->waitingPort(), 20777);
    EXPECT_EQ(page->waitingGame(), static_cast<int>(GameId::f125));
    EXPECT_EQ(page->waitingNotice(), "");
    source.refused = true;   // Forza Horizon 5 turned away: the view says why
    source.savingNow = true; // and laps on their way to the database show
    tick();
    EXPECT_EQ(page->waitingNotice(), "waitingForDataHorizonBetaOnly");
    EXPECT_TRUE(page->saving());
    source.refused = false;
    source.savingNow = false;

    // Recording with the telemetry stopped: the table and the button, no card.
    recording.active = true;
    // With a lap length known, it is the stopped race alone that keeps the progress card hidden
    // below.
    source.live.sectorBoundariesKm = {1.0, 2.0, 3.0};
    tick();
    EXPECT_TRUE(page->displayData());
    EXPECT_FALSE(page->raceOn());
    EXPECT_FALSE(page->progressShown());

    source.raceOnNow = true;
    tick();
    EXPECT_TRUE(page->progressShown());
}

TEST_F(RecordingPageTest, LapsAppearAsTheyAreSavedAndGoWhenTheRecordingStops) {
    racingWithThreeLaps();
    // Moving from a vector leaves its content unspecified, so the explicit clear() is what
    // guarantees that the page opens on an empty list.
    auto saved = std::move(source.laps);
    source.laps.clear();
    auto page = open();
    EXPECT_TRUE(page->rows().empty());

    QSignalSpy lapsChanged(page.get(), &RecordingPagePresenter::lapsChanged);
    for (std::size_t i = 0; i < saved.size(); ++i) {
        source.laps.push_back(saved[i]);
        // Seen at the next tick, not before.
        EXPECT_EQ(page->rows().size(), i);
        tick();
        ASSERT_EQ(page->rows().size(), i + 1);
        EXPECT_EQ(page->rows().back().lapId, saved[i].id.toHex());
    }
    EXPECT_EQ(lapsChanged.count(), 3);
    // Nothing new: the table is left alone.
    tick();
    EXPECT_EQ(lapsChanged.count(), 3);

    source.laps.clear();
    recording.active = false;
    tick();
    EXPECT_TRUE(page->rows().empty());
    EXPECT_TRUE(page->laps().isEmpty());
}

TEST_F(RecordingPageTest, TheTableShowsEachSavedLapWithItsColours) {
    racingWithThreeLaps();
    auto page = open();
    const auto& rows = page->rows();
    ASSERT_EQ(rows.size(), 3u);

    struct Expected {
        const char* position;
        const char* time;
        const char* fuel;
        const char* tires;
        std::array<std::string, 3> sectors;
        std::array<std::uint32_t, 3> sectorColors;
        bool highlighted;
    };
    // Fuel is a fraction and wear is already a percentage: 0.0123 reads 1.2%, while 1.5 reads
    // 1.50%. Negative values become REFUEL and PITSTOP. A sector takes the best colour when it
    // equals the session's best, as 28.000 does in row 2, and the highlighted row is the shortest
    // lap, 83.25 s.
    const std::array<Expected, 3> expected{{
        {"1",
         "01:24.500",
         "1.2%",
         "1.50%",
         {"28.400", "27.900", "28.200"},
         {colors::white, colors::white, colors::white},
         false},
        {"2",
         "01:23.250",
         "REFUEL",
         "1.25%",
         {"28.000", "27.800", "27.450"},
         {colors::bestLap, colors::white, colors::white},
         true},
        {"3",
         "01:23.900",
         "1.1%",
         "PITSTOP",
         {"28.100", "27.500", "28.300"},
         {colors::white, colors::bestLap, colors::white},
         false},
    }};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const auto& e = expected[i];
        EXPECT_EQ(rows[i].texts.position, e.position);
        EXPECT_EQ(rows[i].texts.time, e.time);
        EXPECT_EQ(rows[i].texts.fuel, e.fuel);
        EXPECT_EQ(rows[i].texts.tires, e.tires);
        EXPECT_EQ(rows[i].texts.sectors, e.sectors);
        EXPECT_EQ(rows[i].texts.sectorColors, e.sectorColors);
        EXPECT_EQ(rows[i].highlighted, e.highlighted);
    }
    // What QML binds to carries the same.
    const auto second = page->laps().at(1).toMap();
    EXPECT_EQ(second.value("time").toString(), "01:23.250");
    EXPECT_TRUE(second.value("highlighted").toBool());
    // The rows hold colours as plain 32-bit values, whereas the QML list carries QColor; fromRgba
    // keeps the alpha byte in the comparison.
    EXPECT_EQ(second.value("sectorColors").toList().at(0).value<QColor>(), QColor::fromRgba(colors::bestLap));
}

TEST_F(RecordingPageTest, ANewSessionBestRecoloursTheTable) {
    racingWithThreeLaps();
    auto page = open();
    ASSERT_EQ(page->rows()[0].texts.sectorColors[2], colors::white);
    // The first lap's third sector is 28.2, so it now equals the best. No lap was added, which
    // means a refresh that only compared the number of laps would miss this.
    source.live.sessionBestSectors[2] = 28.2;
    tick();
    EXPECT_EQ(page->rows()[0].texts.sectorColors[2], colors::bestLap);
}

TEST_F(RecordingPageTest, F1LapsShowFuelInKilograms) {
    racingWithThreeLaps();
    source.live.sessionGame = GameId::f125;
    // For F1 the value is already in kilograms and is only rounded, 1.849 to 1.85. A negative
    // value still reads REFUEL.
    source.laps[0].fuelConsumption = 1.849;
    auto page = open();
    EXPECT_TRUE(page->f1());
    EXPECT_EQ(page->rows()[0].texts.fuel, "1.85kg");
    EXPECT_EQ(page->rows()[1].texts.fuel, "REFUEL");
}

TEST_F(RecordingPageTest, RecordButtonIgnoresTapsWhileAStartOrStopRuns) {
    source.raceOnNow = true;
    source.live.lapNumber = 3;
    auto page = open();
    // The fake leaves the start pending until finish(), and the page is busy for that time, so the
    // second tap is dropped.
    page->tapRecord();
    EXPECT_TRUE(page->recordBusy());
    page->tapRecord();
    EXPECT_EQ(recording.starts, 1);
    EXPECT_EQ(recording.stops, 0);
    recording.finish();
    // Read without a tick: the button's state follows the end of the start or stop at once and
    // does not wait for the refresh.
    EXPECT_FALSE(page->recordBusy());
    EXPECT_TRUE(page->recording());

    // Now that a recording runs, a tap means stop. The second tap must not count as a new start,
    // which the unchanged number of starts confirms below.
    page->tapRecord();
    page->tapRecord();
    EXPECT_EQ(recording.stops, 1);
    recording.finish();
    EXPECT_FALSE(page->recording());
    EXPECT_EQ(recording.starts, 1);
}

// The car is taken from the first place that knows it: the session once its ordinal is not 0, then
// the latest frame, and last the live name, shown with ordinal 0 and no class.
TEST_F(RecordingPageTest, APmrSessionsCarComesFromTheFrameOrTheLiveName) {
    source.raceOnNow = true;
    source.live.sessionGame = GameId::projectMotorRacing;
    source.live.sessionCarOrdinal = 0; // not yet known to the session
    source.live.liveCarName = "Ginetta G58";
    auto page = open();
    // Before a frame: the live name, as the name the game reported.
    EXPECT_EQ(page->carOrdinal(), 0);
    EXPECT_EQ(page->carPerformanceIndex(), "Ginetta G58");
    EXPECT_EQ(page->carClass(), "");

    source.live.frameCarOrdinal = 40;
    source.live.frameCarClass = "LMP3";
    source.live.frameCarPerformanceIndex = "Ginetta G58";
    tick();
    EXPECT_EQ(page->carOrdinal(), 40);
    EXPECT_EQ(page->carClass(), "LMP3");
    EXPECT_EQ(page->carPerformanceIndex(), "Ginetta G58");
    EXPECT_FALSE(page->f1());

    // Once the recording's session has the car, the session's.
    source.live.sessionCarOrdinal = 41;
    source.live.sessionCarClass = "GT3";
    source.live.sessionCarPerformanceIndex = "Porsche 911 GT3 R";
    tick();
    EXPECT_EQ(page->carOrdinal(), 41);
    EXPECT_EQ(page->carPerformanceIndex(), "Porsche 911 GT3 R");
}

TEST_F(RecordingPageTest, AnF1HeaderIsTheLiveNameAndTheSessionsFormulaAndNumber) {
    source.raceOnNow = true;
    source.live.sessionGame = GameId::f125;
    source.live.sessionCarClass = "F1 Modern";
    source.live.sessionCarPerformanceIndex = "#16";
    auto page = open();
    // Without a live name the title falls back to a general one, while the subtitle already joins
    // the session's class and number.
    EXPECT_EQ(page->carTitle(), "F1 Vehicle");
    EXPECT_EQ(page->carSubtitle(), QString::fromUtf8("F1 Modern \u2022 #16"));
    source.live.liveCarName = "Ferrari";
    tick();
    EXPECT_EQ(page->carTitle(), "Ferrari");
}

TEST_F(RecordingPageTest, TheTrackShowsOnlyWithALiveName) {
    source.raceOnNow = true;
    // An ordinal alone is not enough to show the track; it counts only once the name has arrived.
    source.live.liveTrackOrdinal = 530;
    auto page = open();
    EXPECT_FALSE(page->showTrack());
    source.live.liveTrackName = "Spa";
    tick();
    EXPECT_TRUE(page->showTrack());
    EXPECT_EQ(page->trackOrdinal(), 530);
}

TEST_F(RecordingPageTest, ATappedLapOpensItsInsightsOnceItIsPrepared) {
    racingWithThreeLaps();
    auto page = open();
    QSignalSpy requested(page.get(), &RecordingPagePresenter::lapInsightsRequested);
    // The index counts from 0, so this is the second lap. The page asks for its preparation and
    // holds back both the signal and open() until the callback comes.
    page->openLap(1);
    ASSERT_EQ(insights.preparing, std::vector<std::string>{source.laps[1].id.toHex()});
    EXPECT_EQ(requested.count(), 0);
    insights.finish();
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.at(0).at(0).toString(), "5e55105e55105e55105e5510");
    EXPECT_EQ(requested.at(0).at(1).toString().toStdString(), source.laps[1].id.toHex());
    ASSERT_EQ(insights.opened.size(), 1u);
    EXPECT_EQ(insights.opened[0].lapId, source.laps[1].id.toHex());
    // The fake hands the request over with recording set to false, so the page itself must have
    // set it before passing it on.
    EXPECT_TRUE(insights.opened[0].recording);

    // Rows that are not there prepare nothing.
    page->openLap(3);
    // With three rows, 3 is one past the end and -1 lies before the start; both bounds have to be
    // checked before the list is indexed.
    page->openLap(-1);
    EXPECT_EQ(insights.preparing.size(), 1u);
}

TEST_F(RecordingPageTest, ALapPreparedAfterThePageClosedIsNotOpened) {
    racingWithThreeLaps();
    auto page = open();
    QSignalSpy requested(page.get(), &RecordingPagePresenter::lapInsightsRequested);
    page->openLap(0);
    page->close();
    // The callback still runs after close(), so the page has to drop the result itself instead of
    // relying on the preparation being cancelled.
    insights.finish();
    EXPECT_EQ(requested.count(), 0);
    EXPECT_TRUE(insights.opened.empty());

    // And after it is gone.
    page = open();
    page->openLap(2);
    // Here the callback outlives the presenter, so it must find out that the page is gone before
    // it touches any of its members.
    page.reset();
    insights.finish();
    EXPECT_TRUE(insights.opened.empty());
}

TEST_F(RecordingPageTest, WithoutAnInsightsScreenATapDoesNothing) {
    racingWithThreeLaps();
    auto page = open(false);
    QSignalSpy requested(page.get(), &RecordingPagePresenter::lapInsightsRequested);
    page->openLap(0);
    EXPECT_EQ(requested.count(), 0);
}

TEST_F(RecordingPageTest, ATableRowTappedAfterTheListMovedOnIsIgnored) {
    racingWithThreeLaps();
    auto page = open();
    // The recording stopped before the next tick: the rows still show laps
    // the list no longer has.
    source.laps.clear();
    // Row 0 still exists in the table, so a bounds check against the rows alone would let this tap
    // through to an empty list.
    page->openLap(0);
    EXPECT_TRUE(insights.preparing.empty());
}

TEST_F(RecordingPageTest, ManyUpdatesBetweenTicksMakeOneChangePerTick) {
    racingWithThreeLaps();
    // Only the race and the recording are kept from the setup; starting from an empty table, each
    // round below adds exactly one lap.
    source.laps.clear();
    auto page = open();
    QSignalSpy pageChanges(page.get(), &RecordingPagePresenter::pageChanged);
    QSignalSpy lapChanges(page.get(), &RecordingPagePresenter::lapsChanged);
    QSignalSpy progressChanges(page.get(), &RecordingPagePresenter::progressChanged);

    for (int t = 1; t <= 3; ++t) {
        // A burst of datagrams' worth of values and a saved lap between two ticks.
        for (int i = 0; i < 50; ++i) {
            // Only the last value of a burst is seen: 0.99, 1.49 and 1.99 km at the three ticks.
            // They differ, so each tick has progress to signal.
            source.live.frameDistanceKm = 0.01 * (t * 50 + i);
            source.live.liveCarName = "car " + std::to_string(t * 100 + i);
            // Each burst ends on i = 49, which is sector 2 every time, so the distance and not the
            // sector makes the progress change.
            source.live.currentSector = 1 + i % 3;
        }
        source.saveLap(84.0 + t, {28.0, 28.0, 28.0});
        // 10 ms into the 33 ms period nothing may be signalled yet; the remaining 23 ms complete
        // it.
        clock->advance(10ms);
        EXPECT_EQ(progressChanges.count(), t - 1);
        clock->advance(23ms);
        EXPECT_EQ(pageChanges.count(), t);
        EXPECT_EQ(lapChanges.count(), t);
        EXPECT_EQ(progressChanges.count(), t);
    }
    // Nothing changes: nothing is signalled.
    clock->advance(330ms);
    // Ten further periods have passed with equal values, so the page compares before it signals.
    EXPECT_EQ(pageChanges.count(), 3);
    EXPECT_EQ(lapChanges.count(), 3);
    EXPECT_EQ(progressChanges.count(), 3);
}

// A notice needs three things at once: telemetry arriving, no recording running, and a hold that
// has a text key. The steps below take these away one by one.
TEST_F(RecordingPageTest, SaysWhatHoldsTheAutomaticStartBackWhileTelemetryArrives) {
    source.hold = live::AutoStartHold::waitingOnGrid;
    auto page = open();
    EXPECT_EQ(page->autoStartNotice(), "") << "no telemetry";
    EXPECT_EQ(page->waitingNotice(), "");

    // The race runs: the body says it under the empty table.
    source.raceOnNow = true;
    tick();
    EXPECT_TRUE(page->displayData());
    EXPECT_EQ(page->autoStartNotice(), "recordTelemetryAutoStartGrid");

    // A recording runs: nothing holds its start back.
    recording.active = true;
    tick();
    EXPECT_EQ(page->autoStartNotice(), "");
    recording.active = false;

    // Telemetry without running play: the waiting view says it, unless Forza
    // Horizon 5 is turned away, which it says first.
    source.raceOnNow = false;
    source.receivingNow = true;
    source.hold = live::AutoStartHold::raceNotOn;
    tick();
    EXPECT_FALSE(page->displayData());
    EXPECT_EQ(page->waitingNotice(), "recordTelemetryAutoStartRaceOff");
    source.refused = true;
    tick();
    EXPECT_EQ(page->waitingNotice(), "waitingForDataHorizonBetaOnly");
    // Being turned away replaces only the waiting view's text; the notice about the automatic
    // start keeps its own.
    EXPECT_EQ(page->autoStartNotice(), "recordTelemetryAutoStartRaceOff");
    source.refused = false;

    // Automatic recording switched off needs no word.
    source.hold = live::AutoStartHold::autoRecordOff;
    tick();
    EXPECT_EQ(page->autoStartNotice(), "");
    EXPECT_EQ(page->waitingNotice(), "");
}

TEST_F(RecordingPageTest, AHoldThatChangesBetweenTicksIsOneChangeOfThePage) {
    source.raceOnNow = true;
    auto page = open();
    QSignalSpy pageChanges(page.get(), &RecordingPagePresenter::pageChanged);
    // Overwritten before the next tick, so this first reason is never shown and causes no signal
    // of its own.
    source.hold = live::AutoStartHold::notMoving;
    source.hold = live::AutoStartHold::inPitLane;
    clock->advance(10ms);
    EXPECT_EQ(pageChanges.count(), 0);
    clock->advance(23ms);
    EXPECT_EQ(pageChanges.count(), 1);
    EXPECT_EQ(page->autoStartNotice(), "recordTelemetryAutoStartPitLane");
    clock->advance(330ms);
    EXPECT_EQ(pageChanges.count(), 1);
}

TEST(RecordingPageAutoStartHold, EveryReasonHasAKeyOfItsOwn) {
    std::set<std::string_view> keys;
    // The loop relies on the enumerators running without gaps from 0 and on waitingForLap being
    // the last; a reason added after it would go unchecked until this line is changed.
    const auto last = static_cast<int>(live::AutoStartHold::waitingForLap);
    for (int i = 0; i <= last; ++i) {
        const auto hold = static_cast<live::AutoStartHold>(i);
        const auto key = RecordingPagePresenter::autoStartHoldKey(hold);
        if (hold == live::AutoStartHold::none || hold == live::AutoStartHold::autoRecordOff) {
            EXPECT_EQ(key, "") << i;
            continue;
        }
        EXPECT_TRUE(key.starts_with("recordTelemetryAutoStart")) << i;
        // insert() reports false for a key already present, which exposes two reasons sharing a
        // text. The set stores views, so the keys must stay valid after the call.
        EXPECT_TRUE(keys.insert(key).second) << i << " shares " << key;
    }
    // There are last + 1 reasons in all, and two of them have no key, which leaves last - 1.
    EXPECT_EQ(keys.size(), static_cast<std::size_t>(last - 1));
}

TEST_F(RecordingPageTest, TheTimerRunsAtTheRefreshRateAndStopsWithThePage) {
    settings.setRefreshRate(model::HXRefreshRate::hz10);
    source.raceOnNow = true;
    auto page = open();
    EXPECT_EQ(page->refreshPeriod(), 100ms);
    QSignalSpy progressChanges(page.get(), &RecordingPagePresenter::progressChanged);
    source.live.trackLengthKm = 5.0;
    source.live.sectorBoundariesKm = {1.0, 3.0, 5.0};
    source.live.frameDistanceKm = 1.0;
    // One millisecond short of the 100 ms period, to pin down that the refresh comes neither early
    // nor late.
    clock->advance(99ms);
    EXPECT_EQ(progressChanges.count(), 0);
    clock->advance(1ms);
    EXPECT_EQ(progressChanges.count(), 1);
    page->close();
    // A changed distance would be signalled if the page still polled. The timer count below also
    // shows that the timer is gone and not merely ignored.
    source.live.frameDistanceKm = 2.0;
    clock->advance(1s);
    EXPECT_EQ(progressChanges.count(), 1);
    EXPECT_EQ(clock->activeTimers(), 0u);
}

TEST_F(RecordingPageTest, TheProgressCardFollowsTheLapInTheUsersUnit) {
    settings.setSpeedUnits(model::SpeedUnit::miles);
    source.raceOnNow = true;
    source.live.trackLengthKm = 5.0;
    // Distance counts from the start of the race: 12.3 km is two laps of 5 km plus 2.3 km. In
    // miles that is 1.43 of 3.11.
    source.live.frameDistanceKm = 12.3;
    source.live.lapNumber = 3;
    source.live.sectorBoundariesKm = {5.0 / 3.0, 10.0 / 3.0, 5.0};
    source.live.currentSector = 2;
    // 30.0009 is less than a millisecond over the session's best of 30.0 and still counts as equal
    // to it, hence purple. The sectors at 0.0 have no time yet and stay grey.
    source.live.currentLapSectors = {30.0009, 0.0, 0.0};
    source.live.bestLapSectors = {31.0, 31.0, 31.0};
    source.live.sessionBestSectors = {30.0, 30.0, 30.0};
    auto page = open();
    ASSERT_TRUE(page->progressShown());
    EXPECT_NEAR(page->lapDistanceKm(), 2.3, 1e-9);
    EXPECT_EQ(page->positionText(), "1.43 mi");
    EXPECT_EQ(page->lengthText(), "3.11 mi");
    EXPECT_EQ(page->sectorChip(), "S2");
    // Shares are whole thousandths of the lap: a third becomes 333, so the three add up to 999 and
    // not 1000.
    EXPECT_EQ(page->segmentShares(), (QVariantList{333, 333, 333}));
    EXPECT_EQ(page->sectorColors(),
              (std::array<std::uint32_t, 3>{colors::purple, colors::grey, colors::grey}));
    // On a bar 300 wide, 2.3 of 5 km lies at 138; less 7, the dot's left edge is at 131.
    EXPECT_NEAR(page->positionDotLeft(300.0), 2.3 / 5.0 * 300.0 - 7.0, 1e-9);

    // No lap length: no card.
    source.live.sectorBoundariesKm = {0.0, 0.0, 0.0};
    // The track length is still 5 km, so it is the sector boundaries that decide whether the card
    // shows.
    tick();
    EXPECT_FALSE(page->progressShown());
}

TEST_F(RecordingPageTest, ANarrowWindowDropsTheSectorColumns) {
    auto page = open();
    // The layout is worked out from the size passed in, so one page can answer for both windows
    // without a tick.
    const auto wide = page->pageLayout(1800, 1000);
    EXPECT_DOUBLE_EQ(wide.value("scaleFactor").toDouble(), 2.0);
    EXPECT_TRUE(wide.value("sectorColumns").toBool());
    const auto narrow = page->pageLayout(800, 600);
    EXPECT_DOUBLE_EQ(narrow.value("scaleFactor").toDouble(), 1.2);
    EXPECT_FALSE(narrow.value("sectorColumns").toBool());
}

} // namespace
} // namespace halvex::app
