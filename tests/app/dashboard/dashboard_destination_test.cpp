// The dashboard as the home shell opens it: built over the controllers it is
// given, each opening is a fresh page state that reads
// its settings anew, and closing stops the page's sounds at once and
// releases the page's state on the next turn of the event loop.

#include "app/dashboard/dashboard_destination.h"
#include "app/dashboard/dashboard_presenter.h"
#include "app/engine/headless_engine.h"
#include "live_engine_test_support.h"
#include "support/recording_crash_reporter.h"
#include "support/temp_folder.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;

struct SoundLog {
    std::vector<std::string> prepared;
    int stops = 0;
    int alive = 0;
};

class LoggedSound final : public DashboardSound {
public:
    explicit LoggedSound(SoundLog& log)
        : log_(log) {
        ++log_.alive;
    }
    ~LoggedSound() override { --log_.alive; }
    void prepare(const std::string& asset, std::function<void()>) override { log_.prepared.push_back(asset); }
    void play() override {}
    void pause() override {}
    void stop() override { ++log_.stops; }
    bool isPlaying() const override { return false; }
    bool isPaused() const override { return false; }

private:
    SoundLog& log_;
};

class DashboardDestinationTest : public ::testing::Test {
protected:
    DashboardDestination::Dependencies dependencies() {
        return {.data = &headless.controller(),
                .recording = headless.recording(),
                .settings = &headless.settings(),
                .clock = clock,
                .texts = model::keyAsText(),
                .makeSound = [this] { return std::make_unique<LoggedSound>(sounds); }};
    }

    testing::MessageCapture messages;
    test_support::TempFolder folder;
    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    testing::DatagramInbox overlayInbox;
    HeadlessEngine headless{{.dataFolder = folder.path(),
                             .game = model::GameId::forzaMotorsport,
                             .port = testing::freeUdpPort(),
                             .overlayEndpoint = {QHostAddress(QHostAddress::LocalHost), overlayInbox.port()},
                             .reporter = std::make_shared<test_support::RecordingCrashReporter>(),
                             .clock = clock}};
    SoundLog sounds;
};

TEST_F(DashboardDestinationTest, IsBuiltOverTheControllersItIsGiven) {
    auto withoutData = dependencies();
    withoutData.data = nullptr;
    EXPECT_THROW(DashboardDestination{withoutData}, std::invalid_argument);
    auto withoutFace = dependencies();
    withoutFace.recording = nullptr;
    EXPECT_THROW(DashboardDestination{withoutFace}, std::invalid_argument);

    DashboardDestination destination(dependencies());
    EXPECT_FALSE(destination.pageOpen());
    EXPECT_EQ(destination.presenter(), nullptr);
    EXPECT_EQ(sounds.alive, 0);
    EXPECT_TRUE(destination.open());
    EXPECT_TRUE(destination.pageOpen());
}

TEST_F(DashboardDestinationTest, ClosingStopsTheSoundsAtOnceAndReleasesThePageAfterIt) {
    DashboardDestination destination(dependencies());
    ASSERT_TRUE(destination.open());
    ASSERT_NE(destination.presenter(), nullptr);
    ASSERT_NE(destination.settingsPresenter(), nullptr);
    EXPECT_EQ(sounds.alive, 2);
    // The box-box call is on and the shift sound off by default.
    EXPECT_EQ(sounds.prepared, std::vector<std::string>{DashboardPresenter::kBoxBoxSound});

    // The page's items go while their presenter still stands; it goes after them.
    destination.close();
    EXPECT_FALSE(destination.pageOpen());
    EXPECT_NE(destination.presenter(), nullptr);
    EXPECT_EQ(sounds.stops, 2);
    ASSERT_TRUE(testing::waitFor([&] { return sounds.alive == 0; }));
    EXPECT_EQ(destination.presenter(), nullptr);
    EXPECT_EQ(destination.settingsPresenter(), nullptr);
}

TEST_F(DashboardDestinationTest, EachOpeningReadsTheRefreshRateAnew) {
    DashboardDestination destination(dependencies());
    ASSERT_TRUE(destination.open());
    const auto period = [&] {
        return qobject_cast<DashboardPresenter*>(destination.presenter())->refreshPeriod();
    };
    EXPECT_EQ(period(), 16ms);
    // A second open keeps the open page as it is.
    auto* first = destination.presenter();
    headless.settings().setRefreshRate(model::HXRefreshRate::hz10);
    EXPECT_TRUE(destination.open());
    EXPECT_EQ(destination.presenter(), first);
    EXPECT_EQ(period(), 16ms);

    destination.close();
    ASSERT_TRUE(destination.open());
    EXPECT_EQ(period(), 100ms);
}

} // namespace
} // namespace halvex::app
