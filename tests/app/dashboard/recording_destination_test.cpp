// The recording page as the home shell hosts it: built over the controllers
// it is given, a presenter of its own for each page that reads
// its settings anew, and the page's going stops its timer at once and
// releases the presenter on the next turn of the event loop.

#include "app/dashboard/recording_destination.h"
#include "app/dashboard/recording_page_presenter.h"
#include "app/engine/headless_engine.h"
#include "live_engine_test_support.h"
#include "support/recording_crash_reporter.h"
#include "support/temp_folder.h"

#include <stdexcept>

#include <QPointer>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;

class RecordingDestinationTest : public ::testing::Test {
protected:
    RecordingDestination::Dependencies dependencies() {
        return {.data = &headless.controller(),
                .recording = headless.recording(),
                .services = [] { return nullptr; },
                .reporter = reporter,
                .settings = &headless.settings(),
                .clock = clock};
    }

    static RecordingPagePresenter* presenter(QObject* made) {
        return qobject_cast<RecordingPagePresenter*>(made);
    }

    testing::MessageCapture messages;
    test_support::TempFolder folder;
    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    testing::DatagramInbox overlayInbox;
    HeadlessEngine headless{{.dataFolder = folder.path(),
                             .game = model::GameId::forzaMotorsport,
                             .port = testing::freeUdpPort(),
                             .overlayEndpoint = {QHostAddress(QHostAddress::LocalHost), overlayInbox.port()},
                             .reporter = reporter,
                             .clock = clock}};
};

TEST_F(RecordingDestinationTest, IsBuiltOverTheControllersItIsGivenAndGivesEveryOwnerAPage) {
    auto withoutData = dependencies();
    withoutData.data = nullptr;
    EXPECT_THROW(RecordingDestination{withoutData}, std::invalid_argument);
    auto withoutFace = dependencies();
    withoutFace.recording = nullptr;
    EXPECT_THROW(RecordingDestination{withoutFace}, std::invalid_argument);

    RecordingDestination destination(dependencies());
    QObject owner;
    auto* page = presenter(destination.newPage(&owner));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->displayData());
    EXPECT_EQ(destination.newPage(nullptr), nullptr);
}

TEST_F(RecordingDestinationTest, EachPageHasAPresenterOfItsOwnThatReadsTheRefreshRateAnew) {
    RecordingDestination destination(dependencies());
    QObject first;
    auto* firstPage = presenter(destination.newPage(&first));
    ASSERT_NE(firstPage, nullptr);
    EXPECT_EQ(firstPage->refreshPeriod(), 16ms);

    headless.settings().setRefreshRate(model::HXRefreshRate::hz10);
    QObject second;
    auto* secondPage = presenter(destination.newPage(&second));
    ASSERT_NE(secondPage, nullptr);
    EXPECT_NE(secondPage, firstPage);
    EXPECT_EQ(secondPage->refreshPeriod(), 100ms);
    EXPECT_EQ(firstPage->refreshPeriod(), 16ms);
}

TEST_F(RecordingDestinationTest, ThePagesGoingStopsItsTimerAtOnceAndReleasesItAfterwards) {
    RecordingDestination destination(dependencies());
    const std::size_t idle = clock->activeTimers();
    QObject kept;
    ASSERT_NE(destination.newPage(&kept), nullptr);
    auto owner = std::make_unique<QObject>();
    QPointer<QObject> page = destination.newPage(owner.get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(clock->activeTimers(), idle + 2);

    owner.reset();
    EXPECT_EQ(clock->activeTimers(), idle + 1);
    // Bindings torn down with the item may still read it.
    EXPECT_NE(page, nullptr);
    ASSERT_TRUE(testing::waitFor([&] { return page.isNull(); }));
    // The other page runs on.
    EXPECT_EQ(clock->activeTimers(), idle + 1);
    clock->advance(20ms);
    EXPECT_EQ(clock->activeTimers(), idle + 1);
}

TEST_F(RecordingDestinationTest, ClosingStopsEveryPageAndOpensNoMore) {
    RecordingDestination destination(dependencies());
    const std::size_t idle = clock->activeTimers();
    QObject owner;
    QPointer<QObject> page = destination.newPage(&owner);
    ASSERT_NE(page, nullptr);
    auto gone = std::make_unique<QObject>();
    QPointer<QObject> released = destination.newPage(gone.get());
    gone.reset();

    destination.close();
    EXPECT_EQ(clock->activeTimers(), idle);
    // The page whose item has gone is released at once; the shown one stays
    // for its item, stopped.
    EXPECT_TRUE(released.isNull());
    EXPECT_FALSE(page.isNull());
    EXPECT_EQ(destination.newPage(&owner), nullptr);
}

} // namespace
} // namespace halvex::app
