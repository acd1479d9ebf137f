// The comparison's lap picker over the real analysis runner: the rows at
// once by types and wear, the first packets read on the runner's thread
// (never the UI thread) and the marks they give, a failed read reported, the
// tap that opens the comparison, and the destination's offer with the
// store's first-packet read over a database of the test's own.

#include "app/analysis/analysis_runner.h"
#include "app/comparison/laps_to_compare_destination.h"
#include "app/comparison/laps_to_compare_presenter.h"
#include "app/comparison/store_comparison_laps.h"
#include "core/library/library_test_support.h"
#include "model/fm_session.h"
#include "support/recording_crash_reporter.h"

#include <mutex>
#include <stdexcept>
#include <thread>

#include <QColor>
#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using model::FMLap;
using model::GameId;

// Upper limit in milliseconds for a wait on the runner's result. The wait ends as soon as the
// signal arrives, so the full 20 s pass only when it never comes.
constexpr int kWaitMs = 20000;

// The laps carry neither wear nor packets, so a pit mark in these tests can come only from the
// packets the presenter reads.
std::vector<FMLap> forzaLaps(const std::vector<double>& times) {
    const model::FMSession session(model::ObjectId::generate(), "u1", {}, {}, "race", "forzaMotorsport");
    std::vector<FMLap> laps;
    for (std::size_t i = 0; i < times.size(); ++i) {
        FMLap lap(model::ObjectId::generate(), "u1", {});
        lap.lapNumber = static_cast<std::int64_t>(i) + 1;
        lap.lapTime = times[i];
        lap.linkTo(session);
        laps.push_back(std::move(lap));
    }
    return laps;
}

// Gives each test its own runner, reporter and presenter, and records what the callbacks were
// asked to do. The read callback runs on the runner's thread, the rest of the test on its own.
class LapsToCompareTest : public ::testing::Test {
protected:
    // The presenter holds a pointer to the runner and goes first. Closing the runner in the body
    // matters because members are destroyed in reverse order: the mutex and the thread list, which
    // the read uses, would otherwise be gone before the runner.
    ~LapsToCompareTest() override {
        presenter.reset();
        runner.close();
    }

    // Packets numbered by lap: lap 2's and lap 3's say "refuelled".
    LapsToComparePresenter::FirstPackets recordingRead() {
        return [this](const std::vector<model::ObjectId>& ids) {
            {
                // The lock covers just the shared list. The thread is noted before the failure
                // below, so a failed read is recorded as well.
                const std::lock_guard lock(mutex);
                readThreads.push_back(std::this_thread::get_id());
            }
            if (failRead) {
                throw std::runtime_error("the store cannot be read");
            }
            // The answer has one entry for each id, in the order asked. The optional leaves room
            // for a lap that has no packet.
            std::vector<std::optional<std::vector<std::uint8_t>>> packets;
            for (std::size_t i = 0; i < ids.size(); ++i) {
                // The byte is the position in the request plus 1. It equals the lap number because
                // the laps are listed in order from 1.
                packets.emplace_back(std::vector<std::uint8_t>{static_cast<std::uint8_t>(i + 1)});
            }
            return packets;
        };
    }

    // True for the pair of lap 2 and lap 3 alone. It reads the first byte without a check, so both
    // laps must already have their packet.
    static bool refuelled(const FMLap& lap, const FMLap& next, const std::optional<std::string>&) {
        return lap.data.front()[0] == 2 && next.data.front()[0] == 3;
    }

    // Builds the presenter under test with the fixture's callbacks. A second call replaces the
    // presenter and ends the reference returned before.
    LapsToComparePresenter& make(std::vector<FMLap> laps, std::size_t current) {
        // Copied before the list is moved into the presenter; afterwards `laps` no longer holds
        // it.
        const FMLap currentLap = laps[current];
        presenter = std::make_unique<LapsToComparePresenter>(
            LapsToComparePresenter::Dependencies{
                .runner = &runner,
                .reporter = reporter,
                .firstPackets = recordingRead(),
                .refuel = refuelled,
                .openComparison = [this](const FMLap& lap1,
                                         const FMLap& lap2) { opened.emplace_back(lap1.id, lap2.id); },
            },
            std::move(laps), currentLap);
        return *presenter;
    }

    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    // Declared before the presenter, which keeps a pointer to it, so it is also destroyed after
    // it.
    AnalysisRunner runner;
    std::unique_ptr<LapsToComparePresenter> presenter;
    std::mutex mutex;
    // Written on the runner's thread and read by the test, both under `mutex`.
    std::vector<std::thread::id> readThreads;
    // Read on the runner's thread without the mutex, so set it before `make()` and leave it alone
    // while a read may be running.
    bool failRead = false;
    std::vector<std::pair<model::ObjectId, model::ObjectId>> opened;
};

TEST_F(LapsToCompareTest, TheFirstPacketsAreReadOnTheRunnerThreadAndTheirMarksFollow) {
    auto& picker = make(forzaLaps({92.0, 95.0, 90.0, 91.0}), 0);
    // Connected before the event loop runs. A signal sent before the spy exists would be missed,
    // and the wait below would time out.
    QSignalSpy read(&picker, &LapsToComparePresenter::marksRead);
    // At once: the rows, no pit mark yet.
    ASSERT_EQ(picker.rows().size(), 4);
    EXPECT_TRUE(picker.marksPending());
    EXPECT_TRUE(picker.picker().excludedLapNumbers.empty());
    // With no marks yet, lap 3 at 90.0 is the quickest. Once the read makes it an out lap, the
    // best moves to lap 4 at 91.0.
    EXPECT_TRUE(picker.rows()[2].toMap().value("best").toBool());

    ASSERT_TRUE(read.wait(kWaitMs));
    EXPECT_FALSE(picker.marksPending());
    {
        const std::lock_guard lock(mutex);
        // One request covers the whole list; the store is not asked lap by lap.
        ASSERT_EQ(readThreads.size(), 1u);
        EXPECT_NE(readThreads[0], std::this_thread::get_id());
    }
    // Lap 2 refuelled: it and its out lap are amber, lap 4 the best.
    EXPECT_EQ(picker.picker().excludedLapNumbers, (std::set<std::int64_t>{2, 3}));
    const auto rows = picker.rows();
    EXPECT_EQ(rows[1].toMap().value("timeColor").value<QColor>(),
              QColor::fromRgba(LapsToComparePresenter::kAmber));
    EXPECT_EQ(rows[0].toMap().value("timeColor").value<QColor>(),
              QColor::fromRgba(LapsToComparePresenter::kWhite));
    EXPECT_TRUE(rows[3].toMap().value("best").toBool());
    EXPECT_FALSE(rows[2].toMap().value("best").toBool());
    // 95.0 - 92.0 = +3.000. The difference keeps its own red although the lap's time has turned
    // amber.
    EXPECT_EQ(rows[1].toMap().value("delta").toString(), "+3.000");
    EXPECT_EQ(rows[1].toMap().value("deltaColor").value<QColor>(),
              QColor::fromRgba(LapsToComparePresenter::kRed));
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(LapsToCompareTest, AFailedReadKeepsTheFirstMarksAndIsReported) {
    // Must come before `make()`, as the read may start as soon as the presenter exists.
    failRead = true;
    auto& picker = make(forzaLaps({92.0, 95.0, 90.0, 91.0}), 0);
    QSignalSpy read(&picker, &LapsToComparePresenter::marksRead);
    // The signal is sent after a failure too, so whoever waits for the marks is not left pending.
    ASSERT_TRUE(read.wait(kWaitMs));
    EXPECT_FALSE(picker.marksPending());
    EXPECT_TRUE(picker.picker().excludedLapNumbers.empty());
    EXPECT_EQ(picker.rows().size(), 4);
    // The failed request is reported once, not once for each of the four laps.
    EXPECT_EQ(reporter->exceptions().size(), 1u);
}

TEST_F(LapsToCompareTest, ATapOnAnotherLapClosesThePickerAndOpensTheComparison) {
    // Kept by the test, because `make()` takes its list by value and the ids are compared at the
    // end.
    const auto laps = forzaLaps({92.0, 88.0, 90.0});
    auto& picker = make(laps, 1);
    QSignalSpy closing(&picker, &LapsToComparePresenter::closeRequested);
    // The current lap, also the best: purple, the lock, no tap.
    const auto current = picker.rows()[1].toMap();
    EXPECT_TRUE(current.value("best").toBool());
    EXPECT_TRUE(current.value("current").toBool());
    EXPECT_FALSE(current.value("tappable").toBool());
    EXPECT_FALSE(picker.tap(1));
    // Row 7 lies beyond the three rows and is refused just like the locked one, with nothing
    // opened and no close requested.
    EXPECT_FALSE(picker.tap(7));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(closing.count(), 0);

    EXPECT_TRUE(picker.tap(2));
    EXPECT_EQ(closing.count(), 1);
    ASSERT_EQ(opened.size(), 1u);
    // The current lap goes first and the tapped one second, whichever comes earlier in the list.
    EXPECT_EQ(opened[0].first, laps[1].id);
    EXPECT_EQ(opened[0].second, laps[2].id);

    // Closed: nothing opens any more.
    picker.close();
    // Row 0 is another lap than the current one and within the list, so the refusal is due to the
    // close.
    EXPECT_FALSE(picker.tap(0));
    EXPECT_EQ(opened.size(), 1u);
}

TEST(LapsToCompareStoreTest, TheDestinationListsTheLapsOfferedLastWithTheirStoredFirstPackets) {
    library::testing::ServicesHarness harness;
    harness.start(library::testing::signedIn("u1"));
    auto session = library::testing::makeSession("u1", library::testing::kDay, GameId::forzaMotorsport);
    std::vector<FMLap> laps;
    for (int i = 1; i <= 4; ++i) {
        laps.push_back(
            library::testing::makeLap("u1", i, library::testing::kDay + std::chrono::minutes(i), 3));
    }
    // The last argument is 0 here and 3 above: this lap is stored without packets, for the pair
    // that must not be tested.
    laps.push_back(library::testing::makeLap("u1", 5, library::testing::kDay + std::chrono::minutes(5), 0));
    session = library::testing::storeSession(harness.db(), session, laps);
    // Loaded without packets, so those the refuel test sees further down must have come through
    // the destination's own read.
    const auto stored = harness.db().lapsOfSession(session.id, store::Packets::skip);
    ASSERT_EQ(stored.size(), 5u);

    auto reporter = std::make_shared<test_support::RecordingCrashReporter>();
    AnalysisRunner runner;
    std::mutex mutex;
    std::vector<std::pair<FMLap, FMLap>> seen;
    std::vector<std::pair<model::ObjectId, model::ObjectId>> opened;
    {
        // Lives in an inner block so that it is gone before the runner closes. Its callbacks refer
        // to `seen`, `opened` and the mutex, which are declared outside and outlive it.
        LapsToCompareDestination destination({
            .runner = &runner,
            .reporter = reporter,
            .firstPackets =
                [&harness] {
                    // The read is given a way to fetch the services, not the services themselves.
                    return StoreComparisonLaps::firstPackets([&harness] { return &harness.services(); });
                },
            .refuel =
                [&](const FMLap& lap, const FMLap& next, const std::optional<std::string>&) {
                    // The callback fills `seen` and the test body reads it, so both take the lock.
                    const std::lock_guard lock(mutex);
                    seen.emplace_back(lap, next);
                    // No lap counts as refuelled, as this test is about which pairs are asked and
                    // with what data.
                    return false;
                },
            .openComparison = [&](const FMLap& lap1,
                                  const FMLap& lap2) { opened.emplace_back(lap1.id, lap2.id); },
        });
        // Declared after the destination, so it is destroyed before it.
        QObject owner;
        // Nothing offered yet: no rows.
        auto* empty = qobject_cast<LapsToComparePresenter*>(destination.newPicker(&owner));
        ASSERT_NE(empty, nullptr);
        EXPECT_TRUE(empty->rows().isEmpty());

        // The offer has to come before the picker is made: the one created above without an offer
        // has no rows.
        destination.offerLaps(stored, stored[0]);
        auto* picker = qobject_cast<LapsToComparePresenter*>(destination.newPicker(&owner));
        ASSERT_NE(picker, nullptr);
        QSignalSpy read(picker, &LapsToComparePresenter::marksRead);
        ASSERT_TRUE(read.wait(kWaitMs));
        EXPECT_EQ(picker->rows().size(), 5);
        // Each lap with packets tested against the next with its first packet
        // alone; the last inner pair (lap 4 and the lap without packets) never.
        const std::lock_guard lock(mutex);
        // Five laps make four neighbouring pairs, of which two are expected to reach the test.
        ASSERT_EQ(seen.size(), 2u);
        for (const auto& [lap, next] : seen) {
            // The laps were stored with several packets, so a size of 1 shows that just the first
            // was loaded.
            ASSERT_EQ(lap.data.size(), 1u);
            ASSERT_EQ(next.data.size(), 1u);
            // The same lap read whole from the database is the reference for the bytes.
            const auto whole = harness.db().lap(lap.id);
            ASSERT_TRUE(whole.has_value());
            const auto first = whole->data.front();
            EXPECT_EQ(std::vector<std::uint8_t>(lap.data.front().begin(), lap.data.front().end()),
                      std::vector<std::uint8_t>(first.begin(), first.end()));
        }
        // Position 3 is lap 4. No fuel mark was given, and the comparison opens with lap 1, the
        // current lap, first.
        EXPECT_TRUE(picker->tap(3));
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].first, stored[0].id);
        EXPECT_EQ(opened[0].second, stored[3].id);
        destination.close();
    }
    runner.close();
    // Checked after the runner has closed, so an exception reported during the close would count
    // too.
    EXPECT_TRUE(reporter->exceptions().empty());
}

} // namespace
} // namespace halvex::app
