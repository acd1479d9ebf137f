// End to end over loopback, into the database: the program's controllers
// (the data controller with its recorder's face, lap saving and the lap
// writer's thread over a data folder of the test's own) receive three
// synthetic Forza Motorsport laps from the replayer on the game socket; the
// recording is started and stopped with the dashboard's record button, over
// the real recording port. Afterwards the database holds one session with
// the three laps.

#include "app/controllers/recording_face_view.h"
#include "app/dashboard/dashboard_presenter.h"
#include "app/dashboard/live_dashboard_recording.h"
#include "app/dashboard/live_dashboard_source.h"
#include "app/dashboard/live_recording_page_source.h"
#include "app/dashboard/recording_page_presenter.h"
#include "app/engine/headless_engine.h"
#include "dashboard/dashboard_fakes.h"
#include "live_engine_test_support.h"
#include "replay_sender.h"
#include "store/database.h"
#include "support/failing_crash_reporter.h"
#include "support/recording_crash_reporter.h"
#include "support/temp_folder.h"
#include "synthetic_laps.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using testing::FakeSound;

constexpr double kLapSeconds = 10.0;

model::HXUser driver() {
    model::HXUser u;
    u.userId = "user-35";
    return u;
}

class DashboardRecordsIntoTheDatabase : public ::testing::Test {
protected:
    DashboardRecordsIntoTheDatabase() {
        // Only the record button starts this recording.
        headless.settings().setAutoRecord(false);
        headless.start();
        source = std::make_unique<LiveDashboardSource>(headless.controller());
        recording = std::make_unique<LiveDashboardRecording>(*headless.recording());
        DashboardPresenter::Dependencies d;
        d.source = source.get();
        d.recording = recording.get();
        d.settings = &headless.settings();
        d.clock = clock;
        d.shiftSound = &shiftSound;
        d.boxBoxSound = &boxBoxSound;
        page = std::make_unique<DashboardPresenter>(std::move(d));
    }
    ~DashboardRecordsIntoTheDatabase() override {
        page.reset();
        recording.reset();
        source.reset();
    }

    // Sends the datagrams in bursts, each once the engine has taken the last
    // one, so that none is lost in the socket's buffer; the clock moves on a
    // display frame per burst, so the page's refresh tick runs.
    void replay(const std::vector<replay::TimedDatagram>& stream, std::size_t first, std::size_t end) {
        replay::UdpSender replayer("127.0.0.1", gamePort);
        constexpr std::size_t kBurst = 30;
        for (std::size_t from = first; from < end; from += kBurst) {
            const std::vector<replay::TimedDatagram> burst(
                stream.begin() + static_cast<std::ptrdiff_t>(from),
                stream.begin() + static_cast<std::ptrdiff_t>(std::min(end, from + kBurst)));
            replay::replayStream(burst, {}, [&](std::span<const std::uint8_t> d) { replayer.send(d); });
            const auto& last = burst.back().bytes;
            ASSERT_TRUE(testing::waitFor([&] { return headless.controller().lastRawPacket() == last; }))
                << "datagram " << from << " not taken";
            clock->advance(16ms);
        }
    }

    testing::MessageCapture messages;
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    testing::DatagramInbox overlayInbox;
    quint16 gamePort = testing::freeUdpPort();
    HeadlessEngine headless{{.dataFolder = folder.path(),
                             .game = model::GameId::forzaMotorsport,
                             .port = gamePort,
                             .overlayEndpoint = {QHostAddress(QHostAddress::LocalHost), overlayInbox.port()},
                             .reporter = reporter,
                             .clock = clock,
                             .user = driver()}};
    std::unique_ptr<LiveDashboardSource> source;
    std::unique_ptr<LiveDashboardRecording> recording;
    FakeSound shiftSound;
    FakeSound boxBoxSound;
    std::unique_ptr<DashboardPresenter> page;
};

TEST_F(DashboardRecordsIntoTheDatabase, ThreeLapsRecordedFromTheRecordButtonAreStoredInOneSession) {
    auto* face = headless.recording();
    ASSERT_NE(face, nullptr);
    QSignalSpy saved(face, &RecordingFace::sessionSaved);
    const auto stream = replay::syntheticLaps(model::GameId::forzaMotorsport, {3, kLapSeconds, 0});

    // The first datagram puts the race on: the face and the record button come up.
    EXPECT_FALSE(page->recordButtonVisible());
    replay(stream, 0, 1);
    ASSERT_TRUE(page->displayData());
    ASSERT_TRUE(page->recordButtonVisible());
    EXPECT_FALSE(face->recordingActive());

    page->tapRecord();
    ASSERT_TRUE(face->recordingActive());
    EXPECT_TRUE(page->recording());
    EXPECT_FALSE(page->recordBusy());

    // The recording page over the same controllers, with its own record port.
    LiveRecordingPageSource pageSource(headless.controller(), *face);
    LiveDashboardRecording pageRecording(*face);
    RecordingPagePresenter recordingPage({.source = &pageSource,
                                          .recording = &pageRecording,
                                          .settings = &headless.settings(),
                                          .clock = clock});

    // The laps, and a second of the next one, which closes the third.
    replay(stream, 1, stream.size());
    ASSERT_TRUE(face->recordingActive());
    EXPECT_TRUE(page->recordButtonVisible());

    // The recording page lists the three laps the recorder kept, in order.
    clock->advance(recordingPage.refreshPeriod());
    ASSERT_EQ(recordingPage.rows().size(), 3u);
    std::vector<std::string> listedLapIds;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(recordingPage.rows()[i].texts.position, std::to_string(i + 1));
        EXPECT_EQ(recordingPage.rows()[i].lapId, face->recorder().recordedLaps()[i].id.toHex());
        listedLapIds.push_back(recordingPage.rows()[i].lapId);
    }

    // The running recording as the program hands it to the session store,
    // which refuses to delete or edit that session meanwhile: it runs, it
    // writes to the session stored below and holds the three laps.
    const RecordingFaceView view(face);
    EXPECT_TRUE(view.recordingActive());
    ASSERT_TRUE(view.currentSession().has_value());
    const model::ObjectId recordedId = view.currentSession()->id;
    EXPECT_EQ(view.recordedLaps().size(), 3u);

    // The stop: the button stays disabled until the writer has stored everything.
    page->tapRecord();
    EXPECT_FALSE(face->recordingActive());
    ASSERT_TRUE(testing::waitFor([&] { return !page->recordBusy() && saved.count() == 1; }));
    EXPECT_FALSE(page->recording());

    store::Database reader(folder.path() / std::string(store::Database::kFileName),
                           test_support::failOnReportShared());
    const auto sessions = reader.sessionsByDate();
    ASSERT_EQ(sessions.size(), 1u);
    const auto& session = sessions.front();
    EXPECT_EQ(saved.at(0).at(0).toString().toStdString(), session.id.toHex());
    EXPECT_EQ(session.id, recordedId);
    EXPECT_FALSE(view.recordingActive());
    EXPECT_EQ(session.ownerId, "user-35");
    EXPECT_EQ(session.gameId(), model::GameId::forzaMotorsport);
    const auto laps = reader.lapsOfSession(session.id, store::Packets::skip);
    ASSERT_EQ(laps.size(), 3u);
    for (std::size_t i = 0; i < laps.size(); ++i) {
        SCOPED_TRACE("lap " + std::to_string(i + 1));
        EXPECT_EQ(laps[i].lapNumber, static_cast<std::int64_t>(i + 1));
        EXPECT_NEAR(laps[i].lapTime, kLapSeconds, 0.05);
        EXPECT_EQ(laps[i].id.toHex(), listedLapIds[i]); // the page listed the stored laps
    }
    EXPECT_TRUE(reporter->exceptions().empty());
}

} // namespace
} // namespace halvex::app
