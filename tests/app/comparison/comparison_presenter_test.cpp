// The comparison presenter over the real analysis runner, on the manual
// clock, with driven laps of Spa and loads the test releases: which games
// are compared, where the decode runs, the body's states (a community lap,
// a failure, a deletion, closing mid-load), the chart handles, the touch
// that moves the map's marker and a unit changed while open.

#include "analysis/comparison_load.h"
#include "app/analysis/analysis_runner.h"
#include "app/charts/chart_geometry.h"
#include "app/comparison/comparison_presenter.h"
#include "manual_clock.h"
#include "support/driven_laps.h"
#include "support/gated_loads.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using model::GameId;

// The limit for one wait on a signal. A passing test goes on as soon as the signal comes; just a
// hanging one uses up the time.
constexpr int kWaitMs = 20000;

// Loads gated by the test, giving the real comparison once released.
class GatedLoads : public test_support::GatedLoads<analysis::ComparisonLoadInput, analysis::ComparisonLoad> {
public:
    // Once let through, a load runs the real loadComparison, so the tests see series, geometry and
    // mini-sectors worked out from the laps they passed in.
    GatedLoads()
        : test_support::GatedLoads<analysis::ComparisonLoadInput, analysis::ComparisonLoad>(
              [](const analysis::ComparisonLoadInput& input) { return analysis::loadComparison(input, {}); },
              "the laps could not be decoded") {}
};

// The store: laps read by id (the thread of each read kept) and deletions
// the test makes.
class FakeStore final : public ComparisonLapStore {
public:
    // Called on a worker thread while the test may look at readThreads, hence the lock. The thread
    // is noted before the search, so a read that finds nothing is recorded too.
    std::optional<model::FMLap> readLapWithPackets(const model::ObjectId& id) override {
        const std::lock_guard lock(mutex_);
        readThreads.push_back(std::this_thread::get_id());
        for (const auto& lap : laps) {
            if (lap.id == id) {
                return lap;
            }
        }
        return std::nullopt;
    }
    bool isLapDeleted(const model::ObjectId& id) override { return deleted.contains(id.toHex()); }
    // The store keeps a weak pointer and hands the owning one to the caller, so dropping the token
    // ends the watch. There is one slot: a later watcher replaces the earlier one.
    std::shared_ptr<void> watchDeletions(std::function<void()> changed) override {
        auto token = std::make_shared<std::function<void()>>(std::move(changed));
        watch_ = token;
        return token;
    }
    void remove(const model::ObjectId& id) {
        // The id goes in before the callback runs, so a presenter that asks isLapDeleted from
        // inside it already gets true.
        deleted.insert(id.toHex());
        // Empty once the watcher has dropped its token, in which case no one is told. Otherwise
        // the lock keeps the callback alive while it runs.
        if (const auto watch = watch_.lock()) {
            (*watch)();
        }
    }

    std::mutex mutex_;
    std::vector<model::FMLap> laps;
    std::vector<std::thread::id> readThreads;
    std::set<std::string> deleted;

private:
    std::weak_ptr<std::function<void()>> watch_;
};

// Both laps are made on the first call and shared by all tests of the process, so their ids stay
// the same from test to test. `which` must be 0 or 1. The second lap brakes 15 m later, which is
// what gives the delta curve its slope below 0.
const model::FMLap& drivenLap(int which) {
    static const model::FMLap laps[] = {
        halvex::testing::forzaStoredLap(halvex::testing::driveSpaLap({.seed = 1}), 3),
        halvex::testing::forzaStoredLap(halvex::testing::driveSpaLap({.seed = 2, .brakingLaterMetres = 15}),
                                        4),
    };
    return laps[which];
}

// A driven lap under a new id and the name of another game. The packets stay those of the Forza
// lap, which is enough here: the pairs that get as far as a decode are Forza Motorsport ones.
model::FMLap lapOfGame(GameId game, int which = 0) {
    auto lap = drivenLap(which);
    model::FMLap out(model::ObjectId::generate(), "u1", lap.lastModified, std::string(model::enumName(game)));
    out.data = lap.data;
    out.lapTime = lap.lapTime;
    out.lapNumber = lap.lapNumber;
    return out;
}

class ComparisonPresenterTest : public ::testing::Test {
protected:
    ~ComparisonPresenterTest() override {
        // The order matters. A load still held at its gate has to be let go before the runner is
        // closed, or closing could wait for a load that cannot end. The presenters go in between,
        // while the runner, the settings and the store they point to still exist.
        loads.releaseAll();
        presenters.clear();
        runner.close();
    }

    // Runner, settings and store are passed as plain pointers to members of the fixture, so no
    // presenter may outlive it; the destructor clears them first.
    ComparisonPresenter::Dependencies dependencies() {
        return {.runner = &runner,
                .settings = &settings,
                .clock = clock,
                .reporter = reporter,
                .store = &store,
                .load = loads.load()};
    }

    ComparisonPresenter& open(ComparisonEntry entry) {
        presenters.push_back(std::make_unique<ComparisonPresenter>(dependencies(), std::move(entry)));
        // The reference stays valid when more presenters are opened, because the vector holds
        // pointers and growing it does not move the objects.
        return *presenters.back();
    }

    // Both laps carry their packets, so a comparison of them loads even though store.laps is
    // empty.
    ComparisonEntry forzaEntry() {
        return {.lap1 = drivenLap(0),
                .lap2 = drivenLap(1),
                .sessionGame = GameId::forzaMotorsport,
                .sharedLapMetadata = std::nullopt};
    }

    bool loadTaken(QSignalSpy& ended, int count = 1) {
        // The count is checked before waiting, as the signal may have come already and wait would
        // then stand until its limit for another one.
        while (ended.count() < count) {
            if (!ended.wait(kWaitMs)) {
                return false;
            }
        }
        // The clock moves only when told to, so the result shows up in the presenter's state after
        // this one frame. Checks of shown or failed belong after it.
        clock->advance(ComparisonPresenter::kFrame);
        return true;
    }

    // Opens `entry` and lets its one load through.
    ComparisonPresenter& openLoaded(ComparisonEntry entry) {
        // Counted before the presenter opens: its load may start at once.
        const std::size_t before = loads.started();
        auto& presenter = open(std::move(entry));
        QSignalSpy ended(&presenter, &ComparisonPresenter::loadEnded);
        EXPECT_TRUE(loads.waitStarted(before + 1));
        // Loads are numbered from 0 across the whole fixture, so the count taken before opening is
        // the index of this presenter's load.
        loads.release(before);
        EXPECT_TRUE(loadTaken(ended));
        return presenter;
    }

    // Declared before the settings, whose file lies in it, so that the folder is removed after
    // they are gone.
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    model::SharedPreferences settings{test_support::settingsInFolder(folder.path(), reporter)};
    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    AnalysisRunner runner;
    GatedLoads loads;
    FakeStore store;
    // Declared last, so the presenters would be the first members destroyed, ahead of everything
    // they refer to.
    std::vector<std::unique_ptr<ComparisonPresenter>> presenters;
};

TEST_F(ComparisonPresenterTest, OnlyLapsOfOneGameAreCompared) {
    const struct {
        const char* name;
        GameId game1;
        GameId game2;
        std::optional<GameId> community;
        bool refused;
    } cases[] = {
        {"F1 25 against Forza Motorsport", GameId::f125, GameId::forzaMotorsport, std::nullopt, true},
        {"Forza Motorsport against Forza Horizon 5", GameId::forzaMotorsport, GameId::forzaHorizon5,
         std::nullopt, true},
        {"a community lap of another game", GameId::forzaMotorsport, GameId::forzaMotorsport, GameId::f125,
         true},
        {"one game", GameId::forzaMotorsport, GameId::forzaMotorsport, std::nullopt, false},
        {"a community lap of the game", GameId::forzaMotorsport, GameId::forzaMotorsport,
         GameId::forzaMotorsport, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ComparisonEntry entry{.lap1 = lapOfGame(c.game1, 0), .lap2 = lapOfGame(c.game2, 1)};
        if (c.community) {
            // The game of the metadata is checked as well as those of the laps: in the third case
            // both laps are Forza Motorsport and the F1 25 metadata alone causes the refusal.
            entry.sharedLapMetadata = CommunityLapMetadata{.game = *c.community};
        }
        const std::size_t before = loads.started();
        auto& presenter = open(std::move(entry));
        // Gives a presenter that wanted to start a load the frame to do it in, so that the zero
        // counts below mean something.
        clock->advance(ComparisonPresenter::kFrame);
        EXPECT_EQ(presenter.refused(), c.refused);
        if (c.refused) {
            // Nothing decoded, nothing reported.
            EXPECT_EQ(presenter.loadsStarted(), 0);
            EXPECT_EQ(loads.started(), before);
        } else {
            EXPECT_EQ(presenter.loadsStarted(), 1);
            ASSERT_TRUE(loads.waitStarted(before + 1));
            // The load is held at its gate until the release below, so a spy set up at this point
            // cannot miss the signal.
            QSignalSpy ended(&presenter, &ComparisonPresenter::loadEnded);
            loads.release(before);
            ASSERT_TRUE(loadTaken(ended));
            EXPECT_TRUE(presenter.shown());
            EXPECT_EQ(presenter.communityLap(), c.community.has_value());
        }
    }
    // A refusal is a normal outcome and leaves nothing in the crash reporter.
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(ComparisonPresenterTest, PickerRowsAreReadAndDecodedOnTheRunnerNeverTheUiThread) {
    auto entry = forzaEntry();
    // The store gets its copies while the laps still have their packets; the entry's own are
    // emptied afterwards. The other way round there would be nothing to decode.
    store.laps = {entry.lap1, entry.lap2};
    // The picker hands its rows without their packets.
    entry.lap1.data = {};
    entry.lap2.data = {};
    auto& presenter = open(std::move(entry));
    QSignalSpy ended(&presenter, &ComparisonPresenter::loadEnded);
    // The presenter is busy as soon as it is opened, before any result and before the clock has
    // moved.
    EXPECT_TRUE(presenter.busy());
    ASSERT_TRUE(loads.waitStarted(1));
    // The test's own thread plays the UI thread, so the load must report a different one.
    EXPECT_NE(loads.thread(0), std::this_thread::get_id());
    loads.release(0);
    ASSERT_TRUE(loadTaken(ended));
    ASSERT_TRUE(presenter.shown());
    {
        const std::lock_guard lock(store.mutex_);
        // One read for each lap, and neither of them on the test's thread.
        ASSERT_EQ(store.readThreads.size(), 2u);
        for (const auto& thread : store.readThreads) {
            EXPECT_NE(thread, std::this_thread::get_id());
        }
    }
    const auto* load = presenter.comparison();
    ASSERT_NE(load, nullptr);
    EXPECT_FALSE(load->lap1->empty());
    EXPECT_FALSE(load->lap2->empty());
}

TEST_F(ComparisonPresenterTest, ShownLoadGivesTheChartsTheirHandles) {
    auto& presenter = openLoaded(forzaEntry());
    ASSERT_TRUE(presenter.shown());
    EXPECT_EQ(ComparisonPresenter::chartKeys(),
              (QStringList{"throttle", "brake", "speed", "delta", "steering", "gear"}));
    // All six charts are linked in the frame, so a zoom in one applies to the others. The keys
    // must match in order as well, as the lists are compared whole.
    EXPECT_EQ(presenter.frame()->linkedKeys(), ComparisonPresenter::chartKeys());
    EXPECT_TRUE(presenter.canAlignByTrackDistance());
    EXPECT_TRUE(presenter.useTrackDistanceAlignment());

    const auto* load = presenter.comparison();
    ASSERT_NE(load, nullptr);
    const auto aligned = presenter.lapSeries("speed", 2);
    ASSERT_FALSE(aligned.isNull());
    // Aligned series are all as long as the shared axis, whatever lap 2's own sample count, and
    // the domain ends one below that count.
    EXPECT_EQ(aligned.size(), load->aligned.count);
    EXPECT_EQ(presenter.chartDomain("speed"), static_cast<qreal>(load->aligned.count - 1));
    // The same handle until the switch: nothing is made again.
    EXPECT_EQ(presenter.lapSeries("speed", 2), aligned);

    EXPECT_EQ(presenter.alignmentModeKey(), "compareLapsTrackPositionDistance");
    QSignalSpy alignment(&presenter, &ComparisonPresenter::alignmentChanged);
    // The switch sends a single notification and starts no new load; the checks below work on the
    // series already loaded.
    presenter.setTrackDistanceAlignmentEnabled(false);
    EXPECT_EQ(alignment.count(), 1);
    // Turned off while possible: "Lap time" in grey.
    EXPECT_EQ(presenter.alignmentModeKey(), "compareLapsLapTime");
    EXPECT_EQ(presenter.alignmentModeColor(), QColor(0xC4, 0xC4, 0xC4));
    const auto raw = presenter.lapSeries("speed", 2);
    EXPECT_NE(raw, aligned);
    // Switched off, the series is lap 2's own, with as many entries as the lap has samples.
    EXPECT_EQ(raw.size(), load->lap2->size());
    presenter.setTrackDistanceAlignmentEnabled(true);
    // Switching back gives the very handle from before, so the aligned series was kept and not
    // built a second time.
    EXPECT_EQ(presenter.lapSeries("speed", 2), aligned);
    // The delta chart compares the laps and has no series per lap, and laps are numbered 1 and 2.
    // Any other request here gives a null handle.
    EXPECT_TRUE(presenter.lapSeries("delta", 1).isNull());
    EXPECT_TRUE(presenter.lapSeries("speed", 3).isNull());

    // Lap 2 brakes later: it ends ahead, the curve ends below 0.
    EXPECT_TRUE(presenter.deltaMessageKey().isEmpty());
    EXPECT_TRUE(presenter.deltaVisible());
    ASSERT_GT(presenter.deltaSeries().size(), 2u);
    const QPointF last = presenter.deltaPointAt(static_cast<int>(presenter.deltaSeries().size() - 1));
    EXPECT_DOUBLE_EQ(last.x(), presenter.deltaMaxX());
    EXPECT_LT(last.y(), 0.0);
    // The range reaches below the last point, so the end of the curve does not lie on the chart's
    // edge.
    EXPECT_LT(presenter.deltaYMin(), last.y());
    EXPECT_EQ(presenter.deltaValueText(0.1234), "+0.123s");
    EXPECT_EQ(presenter.deltaValueText(-0.5), "-0.500s");
    // A difference of exactly 0 takes the red of a lap 2 that is not ahead; a negative one turns
    // green.
    EXPECT_EQ(presenter.deltaValueColor(0.0), QColor(0xF9, 0x17, 0x2B));
    EXPECT_EQ(presenter.deltaValueColor(-0.1), QColor(0x00, 0xFF, 0x15));
}

// The delta card's time axis over a driven lap: a label every 2.0837 s of
// lap 1's time, none at 0 or at the lap's end, each the lap time at its
// place; a zoomed window shows the labels of the same spacing that fall in
// it (the painter asks the axis for the multiples in its visible span).
TEST_F(ComparisonPresenterTest, TheDeltaCardLabelsItsTimeAxisEvery2Point0837Seconds) {
    auto& presenter = openLoaded(forzaEntry());
    ASSERT_TRUE(presenter.shown());
    const double maxX = presenter.deltaMaxX();
    // The label at index 28 stands at 29 × 2.0837 = 60.43 s, so the lap has to be longer than that
    // for the check below to have something to look at.
    ASSERT_GT(maxX, 61.0) << "a lap of Spa";
    const ChartAxis axis = presenter.deltaBottomAxis();
    const auto* spec = axis.spec();
    ASSERT_NE(spec, nullptr);
    ASSERT_TRUE(spec->text);
    // Does what the painter does: it asks for the multiples of the spacing between `from` and
    // `to`, always within the full range of the lap, and drops those for which the axis gives no
    // text.
    const auto labelsIn = [&](double from, double to) {
        std::vector<std::pair<double, QString>> labels;
        for (const double x :
             axisValues({0.0, maxX}, spec->interval, {spec->atMinimum, spec->atMaximum}, from, to)) {
            if (const auto label = spec->text(x)) {
                labels.emplace_back(x, label->text);
            }
        }
        return labels;
    };

    constexpr double kSpacing = 2.0837;
    const auto whole = labelsIn(0.0, maxX);
    ASSERT_EQ(whole.size(), static_cast<std::size_t>(std::floor(maxX / kSpacing)));
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // The label at index i is multiple i + 1, because 0 has none.
        EXPECT_NEAR(whole[i].first, kSpacing * static_cast<double>(i + 1), 1e-9) << i;
    }
    // The texts are the multiples rounded to the millisecond: 2.0837, 4.1674 and 6.2511 s. At
    // index 28, 60.4273 s shows that the minutes carry over.
    EXPECT_EQ(whole[0].second, "00:02.084");
    EXPECT_EQ(whole[1].second, "00:04.167");
    EXPECT_EQ(whole[2].second, "00:06.251");
    EXPECT_EQ(whole[28].second, "01:00.427");
    EXPECT_LT(whole.back().first, maxX);

    const auto zoomed = labelsIn(10.0, 20.0);
    // Multiples 5 to 9 fall between 10 and 20 s. The fourth, 8.33 s, comes too early and the
    // tenth, 20.84 s, too late. The labels keep the places they have in the full view and do not
    // start again at the window's edge.
    ASSERT_EQ(zoomed.size(), 5u);
    const char* const texts[] = {"00:10.419", "00:12.502", "00:14.586", "00:16.670", "00:18.753"};
    for (std::size_t i = 0; i < zoomed.size(); ++i) {
        EXPECT_NEAR(zoomed[i].first, kSpacing * static_cast<double>(i + 5), 1e-9) << i;
        EXPECT_EQ(zoomed[i].second, texts[i]) << i;
    }
    // Past the lap's end the axis has no text.
    EXPECT_FALSE(spec->text(maxX + kSpacing));
    EXPECT_FALSE(spec->text(-kSpacing));
}

TEST_F(ComparisonPresenterTest, TouchSetsTheHoveredPlaceAndLiftingClearsIt) {
    auto& presenter = openLoaded(forzaEntry());
    ASSERT_TRUE(presenter.shown());
    // The test relies on a lap that was projected onto the track, so this is checked before any
    // hover is tried.
    ASSERT_TRUE(presenter.comparison()->geometry.hasProjectedTrackAlignment);
    QSignalSpy hover(&presenter, &ComparisonPresenter::trackHoverProgressChanged);
    const double maxX = presenter.deltaMaxX();
    const auto move = static_cast<int>(analysis::ChartTouchKind::move);
    presenter.touchChart(move, maxX / 2, 0, maxX);
    // The place is the share of the visible range: half of maxX in a window from 0 to maxX is 0.5.
    ASSERT_EQ(presenter.trackHoverProgress(), 0.5);
    EXPECT_EQ(presenter.trackHoverProgressValue().toDouble(), 0.5);
    EXPECT_EQ(hover.count(), 1);
    // The same place again: no notification.
    presenter.touchChart(move, maxX / 2, 0, maxX);
    EXPECT_EQ(hover.count(), 1);
    // Lifting the finger has no place of its own, so x is NaN and the kind of touch alone clears
    // the hover.
    presenter.touchChart(static_cast<int>(analysis::ChartTouchKind::tapUp), NAN, 0, maxX);
    EXPECT_EQ(presenter.trackHoverProgress(), std::nullopt);
    EXPECT_FALSE(presenter.trackHoverProgressValue().isValid());
    EXPECT_EQ(hover.count(), 2);
    presenter.touchChart(static_cast<int>(analysis::ChartTouchKind::exit), NAN, 0, maxX);
    // The hover was already cleared, so leaving the chart sends no further notification.
    EXPECT_EQ(hover.count(), 2);
}

TEST_F(ComparisonPresenterTest, ACommunityLapLeavesTheBusyState) {
    auto entry = forzaEntry();
    entry.sharedLapMetadata = CommunityLapMetadata{
        .game = GameId::forzaMotorsport, .carOrdinal = 2352, .carClass = "S", .carPerformanceIndex = "745"};
    // A downloaded lap is none of the store's: it is neither read nor
    // watched for deletion.
    store.deleted.insert(entry.lap2.id.toHex());
    auto& presenter = openLoaded(std::move(entry));
    EXPECT_TRUE(presenter.shown());
    EXPECT_TRUE(presenter.communityLap());
    // Lap 2 belongs to no session: its car is the metadata's; the track is
    // lap 1's.
    const auto laps = presenter.lapCard().value("laps").toList();
    ASSERT_EQ(laps.size(), 2);
    const auto second = laps[1].toMap();
    // Car, class and index are those of the metadata set above, while the lap number comes from
    // the lap itself.
    EXPECT_EQ(second.value("carOrdinal").toLongLong(), 2352);
    EXPECT_EQ(second.value("carClass").toString(), "S");
    EXPECT_EQ(second.value("carPerformanceIndex").toString(), "745");
    EXPECT_EQ(second.value("game").toInt(), static_cast<int>(GameId::forzaMotorsport));
    EXPECT_EQ(second.value("number").toLongLong(), drivenLap(1).lapNumber);
    EXPECT_FALSE(second.value("time").toString().isEmpty());
    EXPECT_FALSE(presenter.insightRows().isEmpty());
    const std::lock_guard lock(store.mutex_);
    EXPECT_TRUE(store.readThreads.empty());
}

TEST_F(ComparisonPresenterTest, AFailedLoadShowsTheFailureAndReportsOnce) {
    auto& presenter = open(forzaEntry());
    QSignalSpy ended(&presenter, &ComparisonPresenter::loadEnded);
    ASSERT_TRUE(loads.waitStarted(1));
    // The second argument makes the load fail instead of giving a comparison. The end is still
    // signalled, so loadTaken works as it does for a good load.
    loads.release(0, true);
    ASSERT_TRUE(loadTaken(ended));
    EXPECT_TRUE(presenter.failed());
    EXPECT_EQ(reporter->exceptions().size(), 1u);
    // Nothing more happens: no retry, no second report.
    clock->advance(ComparisonPresenter::kFrame * 4);
    // Four more frames have passed and the count is still the first load alone.
    EXPECT_EQ(loads.started(), 1u);
    EXPECT_EQ(reporter->exceptions().size(), 1u);
}

TEST_F(ComparisonPresenterTest, ALapDeletedWhileOpenShowsTheFailure) {
    const struct {
        const char* name;
        bool whileLoading;
        int lap;
    } cases[] = {
        {"lap 1 after the load", false, 1},
        {"lap 2 after the load", false, 2},
        {"lap 2 during the load", true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case compares the same two driven laps, so their ids repeat from case to case.
        const auto entry = forzaEntry();
        const auto id = c.lap == 1 ? entry.lap1.id : entry.lap2.id;
        const std::size_t before = loads.started();
        auto& presenter = open(entry);
        QSignalSpy ended(&presenter, &ComparisonPresenter::loadEnded);
        ASSERT_TRUE(loads.waitStarted(before + 1));
        if (!c.whileLoading) {
            loads.release(before);
            ASSERT_TRUE(loadTaken(ended));
            ASSERT_TRUE(presenter.shown());
        }
        // Tells the watching presenter at once; the failure is then looked for after the next
        // frame.
        store.remove(id);
        clock->advance(ComparisonPresenter::kFrame);
        // During a load the failure shows while the load is still held at its gate, so the
        // deletion does not wait for it. The comparison is dropped along with it.
        EXPECT_TRUE(presenter.failed());
        EXPECT_EQ(presenter.comparison(), nullptr);
        if (c.whileLoading) {
            loads.release(before);
            ASSERT_TRUE(loads.waitEnded(before));
            // The load was asked to stop, and its late end is not signalled, even after pending
            // events have been handled.
            EXPECT_TRUE(loads.sawStop(before));
            QCoreApplication::processEvents();
            EXPECT_EQ(ended.count(), 0);
        }
        // Without this the next case would find its laps deleted when it opens and would fail
        // before its load starts.
        store.deleted.clear();
    }
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(ComparisonPresenterTest, ADeletedLapAlreadyPendingDeletionShowsTheFailureAtOnce) {
    const auto entry = forzaEntry();
    // Put in directly and not through remove: no presenter is watching yet, and the point is what
    // is found on opening.
    store.deleted.insert(entry.lap1.id.toHex());
    auto& presenter = open(entry);
    clock->advance(ComparisonPresenter::kFrame);
    EXPECT_TRUE(presenter.failed());
    EXPECT_EQ(presenter.loadsStarted(), 0);
}

TEST_F(ComparisonPresenterTest, ALapGoneWhenReadShowsTheFailure) {
    auto entry = forzaEntry();
    entry.lap2.data = {}; // a picker's row of a lap the store no longer has
    store.laps = {entry.lap1};
    auto& presenter = open(std::move(entry));
    QSignalSpy ended(&presenter, &ComparisonPresenter::loadEnded);
    // The end is signalled even though no decode ran: lap 2 is missing when it is read, so the
    // gated load is not reached and its count stays 0.
    ASSERT_TRUE(ended.wait(kWaitMs));
    clock->advance(ComparisonPresenter::kFrame);
    EXPECT_TRUE(presenter.failed());
    EXPECT_EQ(loads.started(), 0u);
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(ComparisonPresenterTest, ClosingDuringTheLoadCancelsItAndDropsItsResult) {
    auto& presenter = open(forzaEntry());
    QSignalSpy ended(&presenter, &ComparisonPresenter::loadEnded);
    QSignalSpy changed(&presenter, &ComparisonPresenter::changed);
    ASSERT_TRUE(loads.waitStarted(1));
    // Closed while the load is held at its gate, so the load can finish only after the presenter
    // has given it up.
    presenter.close();
    EXPECT_FALSE(presenter.loadRunning());
    loads.release(0, false, true);
    ASSERT_TRUE(loads.waitEnded(0));
    EXPECT_TRUE(loads.sawStop(0));
    // Gives a result queued for this thread the chance to arrive, and the frame after it the
    // chance to show it. Without both, the zero counts below would prove little.
    QCoreApplication::processEvents();
    clock->advance(ComparisonPresenter::kFrame);
    EXPECT_EQ(ended.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(presenter.comparison(), nullptr);
}

TEST_F(ComparisonPresenterTest, ASpeedUnitChangedWhileOpenShowsWithoutANewLoad) {
    // Set before opening, so the scale starts at 1 and the later change is a real one.
    settings.setSpeedUnits(model::SpeedUnit::kilometer);
    auto& presenter = openLoaded(forzaEntry());
    ASSERT_TRUE(presenter.shown());
    EXPECT_DOUBLE_EQ(presenter.speedScale(), 1.0);
    const auto speed = presenter.lapSeries("speed", 1);
    QSignalSpy changed(&presenter, &ComparisonPresenter::changed);
    settings.setSpeedUnits(model::SpeedUnit::miles);
    // The change needs both steps: the events carry it to the presenter, and the frame turns it
    // into one changed signal.
    QCoreApplication::processEvents();
    clock->advance(ComparisonPresenter::kFrame);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(presenter.speedUnitName(), QString::fromUtf8(settings.speedUnitsName().data()));
    EXPECT_NEAR(presenter.speedScale(), 1.0 / 1.609344, 1e-12);
    // The same handle as before: the samples stay in km/h and just the scale moves, 1 / 1.609344
    // being about 0.621 mph for each km/h.
    EXPECT_EQ(presenter.lapSeries("speed", 1), speed);
    EXPECT_EQ(presenter.loadsStarted(), 1);
    // The speed chart draws the same handle in the new unit.
    ASSERT_NE(presenter.charts(), nullptr);
    EXPECT_EQ(presenter.charts()->speed()->lineList()[0]->series(), speed);
    EXPECT_NEAR(presenter.charts()->speed()->lineList()[0]->scale(), 1.0 / 1.609344, 1e-12);
}

TEST_F(ComparisonPresenterTest, ChartsAndTrackMapFollowTheSwitchAndTheHover) {
    auto& presenter = openLoaded(forzaEntry());
    ASSERT_TRUE(presenter.shown());
    auto* map = presenter.trackMap();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->available());
    // Two laps driven round Spa, one braking later: mini-sectors of both.
    EXPECT_TRUE(map->hasMiniSectors());
    ASSERT_NE(presenter.charts(), nullptr);
    EXPECT_EQ(presenter.charts()->gear()->lineList()[1]->series(), presenter.lapSeries("gear", 2));

    // The switch: the charts are made again over the sample-order handles.
    QSignalSpy charts(&presenter, &ComparisonPresenter::chartsChanged);
    // The charts are replaced by the switch, so a chart pointer taken earlier must not be used
    // after it. The ones below are fetched again for that reason.
    presenter.setTrackDistanceAlignmentEnabled(false);
    EXPECT_EQ(charts.count(), 1);
    EXPECT_EQ(presenter.charts()->throttle()->lineList()[1]->series(), presenter.lapSeries("throttle", 2));
    EXPECT_EQ(presenter.charts()->throttle()->lineList()[1]->series().size(),
              presenter.comparison()->lap2->size());

    // A hover of a chart moves the map's marker, and nothing is made again.
    QSignalSpy highlight(map, &ComparisonTrackMap::highlightChanged);
    // Taken after the switch, from the charts now in use.
    auto* brake = presenter.charts()->brake();
    // The touch passes from the chart to the presenter as a share of the lap and from there to the
    // map, which places its marker: one touch, one highlight signal.
    brake->touch({10, 10});
    ASSERT_TRUE(presenter.trackHoverProgress());
    EXPECT_EQ(highlight.count(), 1);
    EXPECT_TRUE(map->highlight());
    EXPECT_EQ(charts.count(), 1);
    // The map fetched at the start is still the one in use: neither the switch nor the hover
    // replaces it.
    EXPECT_EQ(presenter.trackMap(), map);
    // The pointer leaves: the marker goes.
    brake->release({});
    EXPECT_FALSE(presenter.trackHoverProgress());
    EXPECT_FALSE(map->highlight());
}

} // namespace
} // namespace halvex::app
