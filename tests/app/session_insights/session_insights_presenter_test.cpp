// The session insights presenter over the real analysis runner, on the
// manual clock, with a store the test gates and a race driven round Spa:
// where the laps are read, the exact lap-type writes and when they are made,
// a write dropped for a lap typed meanwhile, closing mid-job, the failures,
// the progress, the charts and their frame; and the program's store port
// over a database, opened twice.

#include "app/analysis/analysis_runner.h"
#include "app/session_insights/session_insights_presenter.h"
#include "app/session_insights/store_session_insights.h"
#include "core/library/library_test_support.h"
#include "library/store_handle.h"
#include "manual_clock.h"
#include "support/driven_laps.h"
#include "support/recording_crash_reporter.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using model::LapType;

// A limit for a hung job, not a delay; the waits end as soon as their condition holds.
constexpr int kWaitMs = 20000;

// What the job's reader sees, shared with the test's thread.
struct StoredData {
    // Guards the fields below while the job runs. The tests set some of them without it before
    // opening a presenter, and read them without it once the job has answered or the runner is
    // closed.
    std::mutex mutex;
    // Serves two waiters: the job, held in a lap read until the gate opens, and the test, waiting
    // for a number of reads to begin. That is why notify_all is used.
    std::condition_variable moved;
    model::FMSession session = model::FMSession::empty();
    std::vector<model::FMLap> laps; // with their packets
    bool sessionGone = false;
    // Reads of a lap past the first `passing` wait while gated.
    bool gated = false;
    int passing = 0;
    // Counts reads as they begin, so one held at the gate is already included.
    int lapReads = 0;
    std::vector<std::thread::id> readThreads;
    // Thrown by the next lap read.
    std::exception_ptr failure;
};

// Runs on the job's thread and takes the lock for each access, as the test's thread changes the
// same data. It notes its thread on each read, so a test can show that none happened on the UI
// thread.
class GatedReader final : public SessionInsightsReader {
public:
    explicit GatedReader(std::shared_ptr<StoredData> data)
        : data_(std::move(data)) {}

    // Not held by the gate: a gated job still gets its session and stops at its first lap.
    std::optional<model::FMSession> session(const model::ObjectId& id) override {
        const std::lock_guard lock(data_->mutex);
        data_->readThreads.push_back(std::this_thread::get_id());
        if (data_->sessionGone || data_->session.id != id) {
            return std::nullopt;
        }
        return data_->session;
    }

    std::optional<model::FMLap> lapWithPackets(const model::ObjectId& id) override {
        std::unique_lock lock(data_->mutex);
        data_->readThreads.push_back(std::this_thread::get_id());
        // Counted and announced before waiting, so waitForLapReads() returns while this read is
        // still held and the test can act in the middle of the job.
        ++data_->lapReads;
        data_->moved.notify_all();
        // With passing at 2, reads 1 and 2 go through, and read 3 waits because 3 is more than 2.
        // Waiting gives up the lock, so the test can get in to open the gate.
        data_->moved.wait(lock, [&] { return !data_->gated || data_->lapReads <= data_->passing; });
        if (data_->failure) {
            // The exchange clears the failure as it is thrown, so one read fails and a later
            // opening over the same store needs a failure of its own.
            std::rethrow_exception(std::exchange(data_->failure, nullptr));
        }
        for (const auto& lap : data_->laps) {
            if (lap.id == id) {
                return lap;
            }
        }
        return std::nullopt;
    }

private:
    std::shared_ptr<StoredData> data_;
};

// The store: the job's data behind its gate, the laps as stored now on the
// UI thread, and every write with the thread it came on.
class FakeStore final : public SessionInsightsStore {
public:
    struct Write {
        model::ObjectId lapId;
        LapType type;
        std::thread::id thread;
    };

    // Fills two separate copies: the job's laps with their packets and the stored laps without. A
    // test can then change what is stored while the job goes on with what it was given, which is
    // how the dropped writes are produced.
    explicit FakeStore(const halvex::testing::ForzaRace& race)
        : data(std::make_shared<StoredData>()) {
        data->session = race.session;
        data->laps = race.laps;
        for (const auto& lap : race.laps) {
            auto bare = lap;
            bare.data = model::PacketList{};
            stored.emplace(lap.id.toHex(), bare);
        }
    }

    // An empty opener stands for a store that is already closed. The open one captures the shared
    // data and not this store, so a job still reading does not depend on the store object.
    OpenReader readerOpener() override {
        if (closed) {
            return {};
        }
        return [data = data] {
            return std::unique_ptr<SessionInsightsReader>(std::make_unique<GatedReader>(data));
        };
    }
    std::optional<model::FMLap> storedLap(const model::ObjectId& id) override {
        const auto found = stored.find(id.toHex());
        return found != stored.end() ? std::optional<model::FMLap>(found->second) : std::nullopt;
    }
    // Throws before anything is recorded, so writes holds just the ones that went through. The
    // failure is kept and not cleared, so each further write fails too.
    void setLapType(const model::FMLap& lap, LapType type) override {
        if (writeFailure) {
            std::rethrow_exception(writeFailure);
        }
        writes.push_back({lap.id, type, std::this_thread::get_id()});
        stored.at(lap.id.toHex()).setLapType(type);
    }

    // Call it before opening a presenter, or the job may already have read past the point the test
    // wants to hold. With passing at 0 the first read is held.
    void gate(int passing = 0) {
        const std::lock_guard lock(data->mutex);
        data->gated = true;
        data->passing = passing;
    }
    // Clears the flag under the lock and wakes the held read. Harmless when nothing is gated, so
    // the fixture can call it at the end of each test.
    void release() {
        const std::lock_guard lock(data->mutex);
        data->gated = false;
        data->moved.notify_all();
    }
    // True once at least count reads have begun, which does not mean that the last of them has
    // finished; false when the time runs out.
    bool waitForLapReads(int count) {
        std::unique_lock lock(data->mutex);
        return data->moved.wait_for(lock, std::chrono::milliseconds(kWaitMs),
                                    [&] { return data->lapReads >= count; });
    }

    std::shared_ptr<StoredData> data;
    // Has no lock because it belongs to the UI thread; the job's reader does not touch it.
    std::map<std::string, model::FMLap> stored;
    std::vector<Write> writes;
    bool closed = false;
    std::exception_ptr writeFailure;
};

// Five laps round Spa, stopping on lap 3 (the refuel makes it a pit lap and
// lap 4 its out lap), about ten datagrams a second.
halvex::testing::ForzaRace shortRace() {
    return halvex::testing::forzaRaceAtSpa(
        {.laps = 5, .pitLap = 3, .startPosition = 4, .positions = {4, 3, 6, 5, 4}, .samplesPerLap = 1500});
}

class SessionInsightsPresenterTest : public ::testing::Test {
protected:
    // Opens the gate first, as a test that stopped early may have left the job held in a read it
    // could not end. The presenters go next, since they point at the store and the runner. The
    // store is null in the test that uses the program's own port.
    ~SessionInsightsPresenterTest() override {
        if (store) {
            store->release();
        }
        presenters.clear();
        runner.close();
    }

    SessionInsightsPresenter::Dependencies dependencies(SessionInsightsStore& port) {
        return {.runner = &runner, .store = &port, .clock = clock, .reporter = reporter};
    }

    // Makes a store only when the test has not prepared one, so gates and failures can be set
    // before the job starts. With a store already there, the race gives just the session's id.
    SessionInsightsPresenter& open(const halvex::testing::ForzaRace& race, bool modal = false) {
        if (!store) {
            store = std::make_unique<FakeStore>(race);
        }
        presenters.push_back(std::make_unique<SessionInsightsPresenter>(
            dependencies(*store), SessionInsightsEntry{.sessionId = race.session.id, .modal = modal}));
        return *presenters.back();
    }

    // Waits for the job's outcome, then lets a frame pass.
    bool answered(SessionInsightsPresenter& presenter) {
        // Connected before answered() is asked, so an answer cannot slip through unseen. A job
        // that has already answered is not waited for.
        QSignalSpy analysed(&presenter, &SessionInsightsPresenter::analysed);
        if (!presenter.answered() && !analysed.wait(kWaitMs)) {
            return false;
        }
        clock->advance(SessionInsightsPresenter::kFrame);
        return true;
    }

    AnalysisRunner runner;
    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::unique_ptr<FakeStore> store;
    std::vector<std::unique_ptr<SessionInsightsPresenter>> presenters;
};

TEST_F(SessionInsightsPresenterTest, WritesThePlannedTypesOnTheUiThreadAfterTheResult) {
    const auto race = shortRace();
    auto& presenter = open(race, true);
    EXPECT_TRUE(presenter.modal());
    clock->advance(SessionInsightsPresenter::kFrame);
    EXPECT_TRUE(presenter.busy());
    // The job may be done by now, but its writes wait for the UI thread to take the result, so
    // nothing is written yet.
    EXPECT_TRUE(store->writes.empty());
    ASSERT_TRUE(answered(presenter));

    ASSERT_TRUE(presenter.shown());
    // The lists start at 0, so laps[2] is lap 3 with its stop and laps[3] is lap 4, its out lap.
    // The order counts as well: the pit lap is written first.
    ASSERT_EQ(store->writes.size(), 2u);
    EXPECT_EQ(store->writes[0].lapId, race.laps[2].id);
    EXPECT_EQ(store->writes[0].type, LapType::pitstop);
    EXPECT_EQ(store->writes[1].lapId, race.laps[3].id);
    EXPECT_EQ(store->writes[1].type, LapType::outlap);
    const auto uiThread = std::this_thread::get_id();
    for (const auto& write : store->writes) {
        EXPECT_EQ(write.thread, uiThread);
    }
    // Every read on the job's thread, none on this one.
    ASSERT_FALSE(store->data->readThreads.empty());
    for (const auto& thread : store->data->readThreads) {
        EXPECT_NE(thread, uiThread);
    }
    // Five laps and five reads: no lap is loaded twice, which matters because the packets come
    // with each read.
    EXPECT_EQ(store->data->lapReads, 5);

    const auto* state = presenter.state();
    ASSERT_NE(state, nullptr);
    // The state's own laps carry the new types too, so the screen does not have to read the store
    // again after the writes.
    EXPECT_EQ(state->laps[2].lapType(), LapType::pitstop);
    EXPECT_EQ(state->laps[3].lapType(), LapType::outlap);
    EXPECT_EQ(state->plannedWrites.size(), 2u);
    EXPECT_EQ(state->outLapNumber, 4);
    ASSERT_TRUE(state->pitStopTime.has_value());
    // The stop and the sample interval it falls into.
    EXPECT_NEAR(*state->pitStopTime, 23.4, 0.15);
    EXPECT_EQ(presenter.lapCount(), 5);
    EXPECT_TRUE(presenter.hasPositions());
    // Each lap gives 32 and the chart 100 more, so five laps make 260.
    EXPECT_DOUBLE_EQ(presenter.chartWidth(), 5 * 32 + 100);
    EXPECT_DOUBLE_EQ(presenter.progress(), 1.0);
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(SessionInsightsPresenterTest, AWriteForALapTypedMeanwhileIsDropped) {
    const auto race = shortRace();
    store = std::make_unique<FakeStore>(race);
    store->gate();
    auto& presenter = open(race);
    // The job is now inside its first read, with lap 3 still untyped in its data. Typing the lap
    // before this point would not show that the write is checked again later.
    ASSERT_TRUE(store->waitForLapReads(1));
    // The user types lap 3 while the job runs.
    store->stored.at(race.laps[2].id.toHex()).setLapType(LapType::caution);
    store->release();
    ASSERT_TRUE(answered(presenter));

    // Both laps were planned, but lap 3 has a type by the time of writing, so just lap 4's write
    // is left.
    ASSERT_EQ(store->writes.size(), 1u);
    EXPECT_EQ(store->writes[0].lapId, race.laps[3].id);
    EXPECT_EQ(store->writes[0].type, LapType::outlap);
    const auto* state = presenter.state();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->laps[2].lapType(), LapType::caution) << "the stored type, in the state too";
    // The list is cut down to the writes that were made, so a reader of the state is not told of
    // one that was dropped.
    ASSERT_EQ(state->plannedWrites.size(), 1u);
    EXPECT_EQ(state->plannedWrites[0].lapId, race.laps[3].id);
}

TEST_F(SessionInsightsPresenterTest, AWriteForALapGoneMeanwhileIsDropped) {
    const auto race = shortRace();
    store = std::make_unique<FakeStore>(race);
    store->gate();
    auto& presenter = open(race);
    ASSERT_TRUE(store->waitForLapReads(1));
    // Taken from the stored laps alone; the job's data still holds lap 4 and the plan still names
    // it. If the write were tried all the same, the fake's at() would throw.
    store->stored.erase(race.laps[3].id.toHex());
    store->release();
    ASSERT_TRUE(answered(presenter));
    ASSERT_EQ(store->writes.size(), 1u);
    EXPECT_EQ(store->writes[0].lapId, race.laps[2].id);
    EXPECT_EQ(store->writes[0].type, LapType::pitstop);
}

// A write that fails on the UI thread stays there: the analysis shows, the
// failure is reported once (a store closed by a sign-out is not), and no
// write is counted as done.
TEST_F(SessionInsightsPresenterTest, AFailingWriteIsReportedAndTheAnalysisStillShows) {
    const auto race = shortRace();
    store = std::make_unique<FakeStore>(race);
    // Stays set for every write. Two are planned, yet one report is expected below, so the failure
    // must not be reported once per lap.
    store->writeFailure = std::make_exception_ptr(std::runtime_error("database is locked"));
    auto& failing = open(race);
    ASSERT_TRUE(answered(failing));
    EXPECT_TRUE(failing.shown());
    EXPECT_TRUE(store->writes.empty());
    ASSERT_NE(failing.state(), nullptr);
    // Nothing was stored, so no write may stand in the list even though the analysis itself is
    // shown.
    EXPECT_TRUE(failing.state()->plannedWrites.empty());
    ASSERT_EQ(reporter->exceptions().size(), 1u);
    EXPECT_EQ(reporter->exceptions()[0].what, "database is locked");

    store->writeFailure = std::make_exception_ptr(library::ReleasedHandleError());
    // A second opening over the same store. The count of reports stays at the one from before, so
    // this error was passed over quietly.
    auto& released = open(race);
    ASSERT_TRUE(answered(released));
    EXPECT_TRUE(released.shown());
    EXPECT_EQ(reporter->exceptions().size(), 1u);
}

TEST_F(SessionInsightsPresenterTest, ClosingDuringTheJobWritesNothing) {
    const auto race = shortRace();
    store = std::make_unique<FakeStore>(race);
    store->gate();
    auto& presenter = open(race);
    QSignalSpy analysed(&presenter, &SessionInsightsPresenter::analysed);
    ASSERT_TRUE(store->waitForLapReads(1));
    // Closed while the read is still held, so the stop is in place before the job can move on;
    // releasing first would leave it to chance how many laps were read.
    presenter.close();
    store->release();
    // The job ends (it sees its stop); nothing of it reaches the screen.
    runner.close();
    // Delivers anything the job may have queued for the UI thread. With the events handled and a
    // frame passed, the empty checks below mean that the result was dropped and not just late.
    QCoreApplication::processEvents();
    clock->advance(SessionInsightsPresenter::kFrame);
    EXPECT_TRUE(store->writes.empty());
    EXPECT_EQ(analysed.count(), 0);
    EXPECT_EQ(presenter.state(), nullptr);
    EXPECT_EQ(presenter.racePace(), nullptr);
    // The job was held in its first read of five, so stopping shows as fewer than five reads.
    EXPECT_LT(store->data->lapReads, 5) << "the job stopped reading";
}

TEST_F(SessionInsightsPresenterTest, ReportsTheShareOfLapsReadOncePerFrame) {
    const auto race = shortRace();
    store = std::make_unique<FakeStore>(race);
    // Two laps read, the third waits.
    store->gate(2);
    auto& presenter = open(race);
    QSignalSpy changed(&presenter, &SessionInsightsPresenter::changed);
    // The third read has begun, so the first two are finished and the job can get no further until
    // the release.
    ASSERT_TRUE(store->waitForLapReads(3));
    // Progress needs two things to show: events handled, which qWaitFor does between tries, and a
    // frame of the manual clock, which each try advances.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            clock->advance(SessionInsightsPresenter::kFrame);
            return presenter.progress() > 0.0;
        },
        kWaitMs));
    EXPECT_TRUE(presenter.busy());
    // One lap read of five is 0.2 and two are 0.4. Either may be seen first, depending on when the
    // frame falls, but the held third lap keeps it from going higher.
    EXPECT_GE(presenter.progress(), 0.2);
    EXPECT_LE(presenter.progress(), 0.4);
    const int busyFrames = changed.count();
    EXPECT_GE(busyFrames, 1);
    store->release();
    ASSERT_TRUE(answered(presenter));
    EXPECT_TRUE(presenter.shown());
    EXPECT_DOUBLE_EQ(presenter.progress(), 1.0);
    // The last progress and the result arrive together, so the screen is told once and not once
    // for each.
    EXPECT_EQ(changed.count(), busyFrames + 1) << "the result in one frame";
}

TEST_F(SessionInsightsPresenterTest, AGoneSessionFailsWithoutAReport) {
    const auto race = shortRace();
    store = std::make_unique<FakeStore>(race);
    // Set without the lock, as no job has been started yet. A missing session is an expected
    // outcome and not a fault, so it fails with nothing reported.
    store->data->sessionGone = true;
    auto& presenter = open(race);
    ASSERT_TRUE(answered(presenter));
    EXPECT_TRUE(presenter.failed());
    EXPECT_TRUE(store->writes.empty());
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(SessionInsightsPresenterTest, AReadFailureIsReportedOnceAndAClosedStoreIsNot) {
    const auto race = shortRace();
    store = std::make_unique<FakeStore>(race);
    store->data->failure = std::make_exception_ptr(std::runtime_error("disk I/O error"));
    auto& failing = open(race);
    ASSERT_TRUE(answered(failing));
    EXPECT_TRUE(failing.failed());
    ASSERT_EQ(reporter->exceptions().size(), 1u);
    EXPECT_EQ(reporter->exceptions()[0].what, "disk I/O error");

    // The first failure was used up when it was thrown, so the second opening needs its own. This
    // one means the store was let go, and the count of reports stays at 1.
    store->data->failure = std::make_exception_ptr(library::ReleasedHandleError());
    auto& released = open(race);
    ASSERT_TRUE(answered(released));
    EXPECT_TRUE(released.failed());
    EXPECT_EQ(reporter->exceptions().size(), 1u);

    store->closed = true;
    auto& closedStore = open(race);
    // There is no wait here: with an empty opener there is nothing to read, and the failure must
    // be there after a single frame.
    clock->advance(SessionInsightsPresenter::kFrame);
    EXPECT_TRUE(closedStore.failed());
    EXPECT_TRUE(store->writes.empty());
}

TEST_F(SessionInsightsPresenterTest, TheChartsShareOneFrameOfTheSessionsWidth) {
    // Forty laps make the charts wider than the view, and thirty samples a lap keep the drive
    // small.
    const auto race = halvex::testing::forzaRaceAtSpa({.laps = 40, .pitLap = 20, .samplesPerLap = 30});
    auto& presenter = open(race);
    EXPECT_EQ(presenter.racePace(), nullptr);
    ASSERT_TRUE(answered(presenter));
    ASSERT_NE(presenter.racePace(), nullptr);
    ASSERT_NE(presenter.positions(), nullptr);
    // Forty laps at 32 each and 100 more: 1280 + 100 = 1380.
    EXPECT_DOUBLE_EQ(presenter.frame()->chartWidth(), 1380.0);
    EXPECT_EQ(presenter.frame()->linkedKeys(),
              (QStringList{QStringLiteral("racePace"), QStringLiteral("positions")}));
    EXPECT_EQ(presenter.racePace()->series().size(), 40u);
    // One entry more than the laps, where the race pace has exactly one for each.
    EXPECT_EQ(presenter.positions()->series().size(), 41u);

    // Scrolling one chart's view moves the other's to the same offset.
    auto* pace = presenter.frame()->chart(QStringLiteral("racePace"));
    auto* positions = presenter.frame()->chart(QStringLiteral("positions"));
    pace->scroll()->attachView();
    positions->scroll()->attachView();
    // The content of 1380 in a view of 1280 leaves 100 to scroll, so the offset of 60 used below
    // lies within the range.
    pace->scroll()->setMaxExtent(100.0);
    positions->scroll()->setMaxExtent(100.0);
    pace->setAvailableWidth(1280.0);
    positions->setAvailableWidth(1280.0);
    EXPECT_DOUBLE_EQ(pace->contentWidth(), 1380.0);
    // One spy watches the chart that should follow and the other the chart that was scrolled, so
    // both the jump and an unwanted answer to it can be seen.
    QSignalSpy jumps(positions->scroll(), &ChartScrollController::jumpRequested);
    QSignalSpy echoes(pace->scroll(), &ChartScrollController::jumpRequested);
    pace->scroll()->reportOffset(60.0);
    ASSERT_EQ(jumps.count(), 1);
    EXPECT_DOUBLE_EQ(jumps.at(0).at(0).toDouble(), 60.0);
    // Plays the part of the second view, which reports its new offset after jumping. If that
    // counted as a fresh scroll, the two charts would keep sending each other jumps.
    positions->scroll()->reportOffset(60.0);
    EXPECT_EQ(echoes.count(), 0) << "no jump back";
    // Wider than the session's width: the charts fill their cards.
    pace->setAvailableWidth(1600.0);
    // The width is the larger of the two, so 1600 available wins over the 1380 the laps need.
    EXPECT_DOUBLE_EQ(pace->contentWidth(), 1600.0);
}

// The program's port over a database: the types are stored, and a second
// opening over them writes nothing and gives the same pit figures.
TEST_F(SessionInsightsPresenterTest, TheStorePortWritesOnceAndASecondOpeningAgrees) {
    library::testing::ServicesHarness harness;
    harness.start();
    auto race = shortRace();
    library::testing::storeSession(harness.db(), race.session, race.laps);
    // The port is given a function that finds the services and not the services themselves, so it
    // can ask for them when it needs them.
    StoreSessionInsights port([&]() -> library::SessionStoreServices* { return &harness.services(); });

    // Built by hand because open() would make a fake store; this presenter gets the real port.
    presenters.push_back(std::make_unique<SessionInsightsPresenter>(
        dependencies(port), SessionInsightsEntry{.sessionId = race.session.id}));
    auto& first = *presenters.back();
    ASSERT_TRUE(answered(first));
    ASSERT_TRUE(first.shown());
    // A copy, so the second opening is compared with what the first one gave and not with a state
    // that might have changed since.
    const auto firstState = *first.state();
    EXPECT_EQ(firstState.plannedWrites.size(), 2u);
    EXPECT_EQ(harness.db().lap(race.laps[2].id, store::Packets::skip)->lapType(), LapType::pitstop);
    EXPECT_EQ(harness.db().lap(race.laps[3].id, store::Packets::skip)->lapType(), LapType::outlap);
    // Lap 2 is an ordinary lap and stays without a type, so the writes touched just the two laps
    // around the stop.
    EXPECT_EQ(harness.db().lap(race.laps[1].id, store::Packets::skip)->lapType(), std::nullopt);
    EXPECT_EQ(harness.db().session(race.session.id)->bestSectors, firstState.session.bestSectors);

    presenters.push_back(std::make_unique<SessionInsightsPresenter>(
        dependencies(port), SessionInsightsEntry{.sessionId = race.session.id}));
    auto& second = *presenters.back();
    ASSERT_TRUE(answered(second));
    ASSERT_TRUE(second.shown());
    const auto& again = *second.state();
    // Both laps already carry their types, so there is nothing left to plan. The pit figures must
    // then come from the stored types and match exactly, with no tolerance, since the laps are the
    // same.
    EXPECT_TRUE(again.plannedWrites.empty());
    EXPECT_EQ(again.pitStopTime, firstState.pitStopTime);
    EXPECT_EQ(again.pitEntryDistance, firstState.pitEntryDistance);
    EXPECT_EQ(again.pitExitDistance, firstState.pitExitDistance);
    EXPECT_EQ(again.pitTimeLoss, firstState.pitTimeLoss);
    EXPECT_EQ(again.lapTimes, firstState.lapTimes);
    EXPECT_EQ(again.theoreticalBest, firstState.theoreticalBest);
    // The harness has a reporter of its own beside the fixture's, so both are checked for failures
    // passed over on the way.
    EXPECT_TRUE(harness.reporter->exceptions().empty());
    EXPECT_TRUE(reporter->exceptions().empty());
}

} // namespace
} // namespace halvex::app
