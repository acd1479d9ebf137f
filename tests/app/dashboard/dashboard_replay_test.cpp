// End to end over loopback: synthetic Forza Motorsport laps from the
// replayer reach the main window's live engine on its game socket, and the
// dashboard page shows them: the face comes up in full screen when the race
// starts, and the laps, the lap times and the record action follow the stream.

#include "app/dashboard/dashboard_presenter.h"
#include "app/dashboard/live_dashboard_source.h"
#include "dashboard/dashboard_fakes.h"
#include "live_engine_test_support.h"
#include "replay_sender.h"
#include "synthetic_laps.h"

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using testing::FakeDashboardRecording;
using testing::FakeSound;

class DashboardReplay : public testing::LiveEngineTest {
protected:
    void TearDown() override {
        page.reset();
        source.reset();
        LiveEngineTest::TearDown();
    }

    // Sends the stream in bursts, each only once the engine has taken the
    // last one, so that no datagram is lost in the socket's buffer.
    void replay(const std::vector<replay::TimedDatagram>& stream) {
        replay::UdpSender replayer("127.0.0.1", gamePort);
        constexpr std::size_t kBurst = 30;
        for (std::size_t first = 0; first < stream.size(); first += kBurst) {
            const std::vector<replay::TimedDatagram> burst(
                stream.begin() + static_cast<std::ptrdiff_t>(first),
                stream.begin() + static_cast<std::ptrdiff_t>(std::min(stream.size(), first + kBurst)));
            replay::replayStream(burst, {}, [&](std::span<const std::uint8_t> d) { replayer.send(d); });
            const auto& last = burst.back().bytes;
            ASSERT_TRUE(testing::waitFor([&] { return controller->lastRawPacket() == last; }))
                << "datagram " << first << " not taken";
            clock->advance(16ms);
        }
    }

    std::unique_ptr<LiveDashboardSource> source;
    FakeDashboardRecording recording;
    FakeSound shiftSound;
    FakeSound boxBoxSound;
    std::unique_ptr<DashboardPresenter> page;
};

TEST_F(DashboardReplay, ThreeSyntheticLapsReachTheFace) {
    auto& data = makeController();
    startUp();
    source = std::make_unique<LiveDashboardSource>(data);
    DashboardPresenter::Dependencies d;
    d.source = source.get();
    d.recording = &recording;
    d.settings = &prefs;
    d.clock = clock;
    d.shiftSound = &shiftSound;
    d.boxBoxSound = &boxBoxSound;
    page = std::make_unique<DashboardPresenter>(std::move(d));
    EXPECT_FALSE(page->displayData());
    EXPECT_EQ(page->waitingPort(), gamePort);

    const auto stream = replay::syntheticLaps(model::GameId::forzaMotorsport, {3, 10.0, 0});
    replay(stream);

    EXPECT_TRUE(data.raceOn());
    EXPECT_TRUE(page->displayData());
    EXPECT_TRUE(page->fullScreen());
    EXPECT_TRUE(page->recordButtonVisible());
    const auto& lap = engine().core().state().lap;
    EXPECT_EQ(lap.completedLaps.size(), 3u);
    EXPECT_EQ(page->lastLapTime(), "00:10.000");
    EXPECT_EQ(page->lapText().toInt(), lap.currentLapNumber);
    EXPECT_NE(page->rpmText(), "0");
    EXPECT_DOUBLE_EQ(page->maxRpm(), 8500.5);

    page->tapRecord();
    EXPECT_EQ(recording.starts, 1);
}

} // namespace
} // namespace halvex::app
