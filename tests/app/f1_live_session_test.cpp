// An F1 25 race sent to the engine's game socket over loopback, with the
// recorder behind the engine: the laps it keeps, the ones it marks, and the
// lap the flashback rewound.

#include "app/engine/headless_engine.h"
#include "app/live/live_engine.h"
#include "live_engine_test_support.h"
#include "recording/f1_track_limit_warnings.h"
#include "recording/persistence_debug_log.h"
#include "recording/recorder.h"
#include "recording/recording_ports.h"
#include "support/f1_session_script.h"
#include "support/manual_live_timers.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using model::GameId;
using model::LapType;
using telemetry::test::ScriptedF1Race;

// Lap saving as far as the recorder sees it: each kept lap is collected.
struct CollectedLaps final : recording::LapSink {
    // The lap is given back to the recorder before it is moved into the list; after the move its
    // contents could no longer be read.
    void saveLap(recording::FinishedLap lap, const model::LapTelemetry&) override {
        if (recorder != nullptr) {
            recorder->addRecordedLap(lap.lap);
        }
        laps.push_back(std::move(lap));
    }
    // Nothing is written to disk here, so there is no last saved lap to count or to clear.
    std::size_t lastSavedLapPacketCount() const override { return 0; }
    void clearLastSavedLap() override {}
    void finishRecording(const model::FMSession& session) override { finished.push_back(session); }

    // Set in the fixture's constructor body, as the sink and the recorder point at each other and
    // the sink is created first.
    recording::Recorder* recorder = nullptr;
    std::vector<model::FMSession> finished;
    std::vector<recording::FinishedLap> laps;
};

// Sectors at thirds of the lap, where lap saving's derivation would give them.
std::vector<double> thirds(const model::LapTelemetry& lap, double lengthKm) {
    const auto& d = lap.distanceSamples;
    // Written as a negated comparison so that a NaN length is turned away too, along with zero and
    // negative ones. An empty result means no sectors.
    if (d.size() < 2 || !(lengthKm > 0.0)) {
        return {};
    }
    // Takes the time of the first sample at or beyond the distance, without interpolating, and the
    // last time if the lap ends sooner. The binary search needs distances in ascending order and
    // as many times as distances.
    const auto timeAt = [&](double km) {
        const auto it = std::lower_bound(d.begin(), d.end(), km);
        return it == d.end() ? lap.timeSamples.back()
                             : lap.timeSamples[static_cast<std::size_t>(it - d.begin())];
    };
    // On a 6 km lap the marks lie at 2 and 4 km. If they are reached at 30 s and 62 s in a 95 s
    // lap, the sectors are 30, 32 and 33 s. The third is what remains, so the three add up to the
    // lap time.
    const double s1 = timeAt(lengthKm / 3.0);
    const double s2 = timeAt(2.0 * lengthKm / 3.0) - s1;
    return {s1, s2, lap.lapTime - s1 - s2};
}

class F1LiveSession : public ::testing::Test {
protected:
    F1LiveSession() {
        // Port 0 lets the system choose a free port, and all datagrams then leave from that one.
        // ADD_FAILURE is used because GoogleTest's ASSERT macros cannot be used in a constructor.
        if (!sender.bind(QHostAddress(QHostAddress::LocalHost), 0)) {
            ADD_FAILURE() << "cannot bind the test's sender";
        }
        sink.recorder = &recorder;
    }

    // One datagram; the clock moves past the overlay's 16 ms slot first, so
    // that every datagram's overlay datagram marks it as handled.
    void send(const std::vector<std::uint8_t>& bytes) {
        // 20 ms is longer than the slot, so no overlay datagram is held back or merged with a
        // later one. That keeps the count in step: after datagram n, exactly n answers are waited
        // for before the next is sent.
        clock->advance(20ms);
        sender.writeDatagram(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()),
                             QHostAddress(QHostAddress::LocalHost), gamePort);
        ++sent;
        ASSERT_TRUE(overlayInbox.waitForCount(sent)) << "datagram " << sent;
    }

    testing::MessageCapture messages;
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    testing::DatagramInbox overlayInbox;
    QUdpSocket sender;
    quint16 gamePort = testing::freeUdpPort();
    std::size_t sent = 0;

    // The recorder's own settings: it reads only the debug-logging switch.
    model::SharedPreferences recorderSettings{
        test_support::settingsInFolder(folder.path() / "recorder", reporter)};
    test_support::ManualLiveTimers timers;
    recording::NullRecordingStore store;
    recording::NullRecordingScreens screens;
    CollectedLaps sink;
    recording::F1TrackLimitWarnings warnings;
    // The switch answers false, so debug logging is off in this test.
    recording::PersistenceDebugLog debugLog{{.dataFolder = folder.path() / "debug",
                                             .enabled = [] { return false; },
                                             .reporter = reporter,
                                             .makeTimer = timers.factory(),
                                             .now = [] { return std::chrono::system_clock::now(); }}};
    // Borrows the store, screens, sink, log and warnings by pointer. They are declared above it
    // because members are destroyed in reverse order, so the recorder goes first. Its now()
    // follows the engine's manual clock, so both agree on the time between datagrams, while
    // wallClock is the real one.
    recording::Recorder recorder{{.settings = &recorderSettings,
                                  .reporter = reporter,
                                  .wallClock = [] { return std::chrono::system_clock::now(); },
                                  .now = [this] { return clock->now(); },
                                  .userId = [] { return std::string("user-7"); },
                                  .store = &store,
                                  .screens = &screens,
                                  .lapSink = &sink,
                                  .debugLog = &debugLog,
                                  .f1Warnings = &warnings,
                                  .sectors = {.fromTelemetry = thirds},
                                  .probe = [](const std::filesystem::path&) {},
                                  .log = [](std::string_view) {}}};
    live::NullPmrAdapterControl pmr;
};

TEST_F(F1LiveSession, ARaceOverLoopbackEndsWithTheLapsTheRecorderKeptAndMarked) {
    HeadlessEngine headless({.dataFolder = folder.path() / "engine",
                             .game = GameId::f125,
                             .port = gamePort,
                             .overlayEndpoint = {QHostAddress(QHostAddress::LocalHost), overlayInbox.port()},
                             .reporter = reporter,
                             .clock = clock,
                             .neighbours = {.recorder = &recorder}});
    auto& engine = headless.engine();
    // The engine and the recorder refer to each other: the engine got the recorder at
    // construction, and only now are there engine parts to attach. This comes before start(), so
    // that the first datagram already finds a connected recorder.
    recorder.attach({.core = &engine.core(),
                     .loop = &engine.loop(),
                     .rules = &engine.rules(),
                     .pmr = &pmr,
                     .forzaAdapter = nullptr,
                     .lmuSessionNumber = {}});
    headless.start();
    ASSERT_EQ(engine.source().boundPort(), gamePort);

    // Latches the first start, since the recording has ended again by the time the test can look.
    bool startedOnce = false;
    recorder.recordingActiveChanged = [&](bool active) { startedOnce = startedOnce || active; };
    const auto script = ScriptedF1Race::script();
    for (const auto& datagram : script.datagrams()) {
        send(datagram);
    }

    EXPECT_TRUE(startedOnce);
    // The classified moment (result status 3) ended the recording.
    EXPECT_FALSE(recorder.recordingActive());
    ASSERT_EQ(sink.finished.size(), 1u);
    EXPECT_EQ(sink.finished.front().sessionType(), model::SessionType::race);
    EXPECT_EQ(sink.finished.front().trackOrdinal, ScriptedF1Race::kTrack);

    // Five laps are kept although lap 3 was partly driven twice. Laps 2 and 4 carry the dirty mark
    // and the others no type at all, and the numbers run from 1 to 5 without a gap or a repeat.
    ASSERT_EQ(sink.laps.size(), 5u);
    const std::vector<std::optional<LapType>> types{std::nullopt, LapType::dirty, std::nullopt,
                                                    LapType::dirty, std::nullopt};
    for (std::size_t i = 0; i < sink.laps.size(); ++i) {
        EXPECT_EQ(sink.laps[i].lap.lapNumber, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(sink.laps[i].lap.lapType(), types[i]) << "lap " << i + 1;
    }
    // Lap 3 as though driven once: what came after the rewind point before
    // the flashback is gone.
    const auto& lap3 = sink.laps[2].buffers.packets.samples();
    const auto& lap4 = sink.laps[3].buffers.packets.samples();
    // Lap 4 serves as the pattern for lap 3. Samples left over from before the flashback would
    // make lap 3 longer, so the sizes are compared first; that also keeps the index within both
    // lists. Times may then differ by a millisecond at most.
    ASSERT_EQ(lap3.size(), lap4.size());
    for (std::size_t i = 0; i < lap3.size(); ++i) {
        EXPECT_NEAR(lap3[i].lapTime, lap4[i].lapTime, 1e-3) << i;
    }
    // The laps could look right even if an error had been caught and reported on the way, so the
    // shared reporter must be empty as well.
    EXPECT_TRUE(reporter->exceptions().empty());
}

} // namespace
} // namespace halvex::app
