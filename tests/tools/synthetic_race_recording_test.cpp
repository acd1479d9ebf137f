// A synthetic race of each UDP game as the replayer sends it, through the
// datagram loop with the engine's adapter, the game's rules, the live core,
// the real recorder, lap saving and the lap writer into a temporary
// database: with automatic recording on (the default) the race start begins
// a recording by itself and every lap of the race is stored.

#include "core/recording/recording_rig.h"
#include "live/datagram_loop.h"
#include "live/f1_adapter_facts.h"
#include "live/pmr_adapter_values.h"
#include "model/shared_preferences.h"
#include "recording/lap_saver.h"
#include "recording/persistence_debug_log.h"
#include "recording/recorder.h"
#include "store/database.h"
#include "store/lap_writer.h"
#include "support/failing_crash_reporter.h"
#include "support/live_rig.h"
#include "support/main_thread_queue.h"
#include "support/manual_live_timers.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"
#include "synthetic_laps.h"
#include "telemetry/f1/f1_telemetry_adapter.h"
#include "telemetry/forza/forza_horizon_telemetry_adapter.h"
#include "telemetry/forza/forza_telemetry_adapter.h"
#include "telemetry/pmr/pmr_telemetry_adapter.h"
#include "telemetry/track_lookup.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::replay {
namespace {

using namespace std::chrono_literals;
using model::GameId;

// Sets both the length of the generated race and the number of laps expected in the database.
constexpr int kLaps = 3;
constexpr double kLapSeconds = 12.0;

// The whole recording chain for one game, built anew for each test. Members are built in the order
// they are declared, and later ones take pointers to earlier ones: the saver needs the writer, the
// recorder needs the saver, and the engine needs the recorder and the adapters. Moving a member
// can therefore hand out something not yet built. Time comes from `now` and `wallNow`, so a race
// of more than half a minute is replayed without waiting.
class SyntheticRaceRecording : public ::testing::TestWithParam<GameId> {
protected:
    // Closes the circles the initialisers cannot: the engine was built with the recorder and the
    // saver was handed to it, so the links back are made here, once all members exist.
    SyntheticRaceRecording() {
        recorder.attach(engine.recorderLinks(&motorsport));
        saver.attach(recorder, engine.core, engine.loop);
        // The recording store names the same file the test later opens to read the laps back.
        store.path = dbPath;
        // Forza Horizon 5 reaches the recorder only for beta testers.
        beta.setUser(true, false);
    }
    // Closes the writer while the queue it posts to and the folder with its database still exist.
    ~SyntheticRaceRecording() override { writer.close(); }

    // The stream's datagrams at its own pace; true once a recording started.
    bool replay(const std::vector<TimedDatagram>& stream) {
        // Stays true once set, so a recording that started and ended again during the stream still
        // counts.
        bool started = false;
        for (const auto& d : stream) {
            // Moved before the datagram is handled, because the recorder, the beta access and the
            // engine read this clock while they handle it.
            now = start + d.at;
            engine.loop.handleDatagram(d.bytes, now, live::DatagramSender::ipv4(0xC0A80114, 5300));
            started = started || recorder.recordingActive();
        }
        return started;
    }

    // The one adapter that fits the game, as a pointer into the fixture. It runs while `engine` is
    // being built, so the adapters have to be declared above it. LMU has none here and gives an
    // empty list.
    std::vector<telemetry::TelemetryAdapter*> adaptersOf(GameId game) {
        switch (game) {
        case GameId::forzaMotorsport:
            return {&motorsport};
        case GameId::forzaHorizon5:
            return {&horizon};
        case GameId::f125:
            return {&f1Adapter};
        case GameId::projectMotorRacing:
            return {&pmrAdapter};
        case GameId::lmu:
            break;
        }
        return {};
    }

    // Declared first, so it is destroyed last: the folder is removed only after the members that
    // keep files in it are gone.
    test_support::TempFolder folder;
    std::filesystem::path dbPath = folder.path() / "halvex.sqlite";
    // Shared by the settings, the saver, the recorder and the engine; the tests end by checking
    // that no exception was reported to it.
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    model::SharedPreferences prefs{test_support::settingsInFolder(folder.path(), reporter)};
    std::vector<std::string> lines;
    // Copies the text, since a string_view may not outlive the call.
    telemetry::DebugLog log = [this](std::string_view l) { lines.emplace_back(l); };
    // Stream times are added to this: a datagram 12 seconds into the race is handled at 1012
    // seconds.
    const live::SourceTime start = live::SourceTime{} + 1000s;
    live::SourceTime now = start;
    // Stands still for the whole test while `now` moves with the stream, so lap times cannot come
    // from it.
    std::chrono::system_clock::time_point wallNow =
        std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + 18h;
    test_support::ManualLiveTimers timers;
    // The writer posts its results here; they are handled when the test runs the queue.
    test_support::MainThreadQueue main;

    // All four adapters are built for every game, but the engine is given only the one adaptersOf
    // picks.
    telemetry::StatefulForzaTelemetryAdapter motorsport{telemetry::catalogTrackLookup()};
    telemetry::StatefulForzaHorizonTelemetryAdapter horizon{telemetry::catalogTrackLookup()};
    telemetry::F1TelemetryAdapter f1Adapter =
        telemetry::F1TelemetryAdapter::f125(telemetry::catalogF1Catalogue());
    live::F1AdapterValues f1{f1Adapter};
    // This adapter's own clock stands at 0, so it does not follow the datagram times.
    telemetry::PmrTelemetryAdapter pmrAdapter{
        telemetry::PmrAdapterOptions{.log = log, .nowMs = [] { return std::int64_t{0}; }}};
    live::PmrAdapterValues pmr{pmrAdapter};
    live::BetaAccess beta{log, [this] { return now; }};

    recording::testing::FakeRecordingStore store;
    recording::testing::FakeScreens screens;
    recording::NullF1LapWarnings f1Warnings;
    recording::PersistenceDebugLog debugLog{{.dataFolder = folder.path() / "data",
                                             .enabled = [] { return false; },
                                             .reporter = reporter,
                                             .makeTimer = timers.factory(),
                                             .now = [this] { return wallNow; }}};
    // A real writer on a real database file. The databases it opens report to a reporter that
    // fails the test, and signs of backpressure are ignored.
    store::LapWriter writer{{.post = main.poster(),
                             .backpressure = [](std::string_view, std::size_t) {},
                             .open =
                                 [](const std::filesystem::path& path) {
                                     return std::make_unique<store::Database>(
                                         path, test_support::failOnReportShared());
                                 },
                             .closeBound = 10s,
                             .reporter = test_support::failOnReportShared()}};
    // Takes the real writer but fake screens, whose lists of saved, unsaved and unconfirmed
    // recordings are what the test looks at.
    recording::LapSaver saver{{.writer = &writer,
                               .store = &store,
                               .screens = &screens,
                               .debugLog = &debugLog,
                               .settings = &prefs,
                               .reporter = reporter,
                               .wallClock = [this] { return wallNow; }}};
    // Its lap sink is the saver above, which leads finished laps on to the writer. The file probe
    // does nothing.
    recording::Recorder recorder{{.settings = &prefs,
                                  .reporter = reporter,
                                  .wallClock = [this] { return wallNow; },
                                  .now = [this] { return now; },
                                  .userId = [] { return std::string("user-7"); },
                                  .store = &store,
                                  .screens = &screens,
                                  .lapSink = &saver,
                                  .debugLog = &debugLog,
                                  .f1Warnings = &f1Warnings,
                                  .sectors = {},
                                  .probe = [](const std::filesystem::path&) {},
                                  .log = log}};
    // Declared last because it takes pointers to the recorder, the settings, the beta access and
    // the adapters' values, and is destroyed before them.
    test_support::LiveRig engine{{.recorder = &recorder,
                                  .settings = &prefs,
                                  .beta = &beta,
                                  .adapters = adaptersOf(GetParam()),
                                  .pmr = &pmr,
                                  .f1 = &f1,
                                  .tracks = telemetry::catalogTrackLookup(),
                                  .f1Catalogue = telemetry::catalogF1Catalogue(),
                                  .now = [this] { return now; },
                                  .log = log,
                                  .reporter = reporter,
                                  .makeTimer = timers.factory()}};
};

TEST_P(SyntheticRaceRecording, StartsByItselfAndStoresEveryLap) {
    const GameId game = GetParam();
    // The test never asks for a recording, so without this setting the missing start would look
    // like a fault in the race start.
    ASSERT_TRUE(prefs.autoRecord()) << "automatic recording is on by default";
    const auto stream = syntheticLaps(game, {.laps = kLaps, .lapSeconds = kLapSeconds, .raceStart = true});

    ASSERT_TRUE(replay(stream)) << "no recording started";
    // Read before the stop, while the session is still the current one; it is compared with the
    // saved one and used to query the database.
    const auto sessionId = recorder.currentSession().id;
    recorder.stopRecording();
    // Saving finishes through the queue. Waiting for either outcome lets an unconfirmed save end
    // the wait, and the comparison below then shows it.
    ASSERT_TRUE(main.runUntil([this] { return !screens.saved.empty() || !screens.notConfirmed.empty(); }));
    EXPECT_EQ(screens.saved, std::vector<model::ObjectId>{sessionId});
    EXPECT_TRUE(screens.lapsNotSaved.empty());
    EXPECT_TRUE(reporter->exceptions().empty());

    // A second connection to the file, so the laps checked are those stored and not ones held in
    // memory.
    store::Database reader(dbPath, test_support::failOnReportShared());
    const auto stored = reader.lapsOfSession(sessionId);
    // The count is exact: a lost lap fails, and so does an unfinished one stored as a lap. It is
    // fatal because the code below uses the first and last lap.
    ASSERT_EQ(stored.size(), static_cast<std::size_t>(kLaps));
    for (std::size_t i = 0; i < stored.size(); ++i) {
        SCOPED_TRACE("lap " + std::to_string(i + 1));
        // Stored laps count from 1, while the Forza datagrams count from 0.
        EXPECT_EQ(stored[i].lapNumber, static_cast<std::int64_t>(i + 1));
        // Allows 11.9 to 12.1 seconds, since laps are timed from datagrams that arrive in steps.
        EXPECT_NEAR(stored[i].lapTime, kLapSeconds, 0.1);
        EXPECT_FALSE(stored[i].data.empty());
        EXPECT_EQ(stored[i].gameId(), game);
    }
    // The recording ran from the first lap's first moment: that lap holds
    // the packets of a whole lap.
    EXPECT_GE(stored.front().data.size(), stored.back().data.size());
}

// Forza Horizon 5 is left out because its race must not be recorded; it has a suite of its own
// below.
INSTANTIATE_TEST_SUITE_P(Games, SyntheticRaceRecording,
                         ::testing::Values(GameId::forzaMotorsport, GameId::f125, GameId::projectMotorRacing),
                         [](const auto& p) { return std::string(model::enumName(p.param)); });

// Forza Horizon 5's race start asks for a recording too, which the recorder
// turns away each time its hold ends: nothing is recorded, and the user is told.
class HorizonRace : public SyntheticRaceRecording {};

// The derived fixture gives this test its own suite, so it runs for Horizon alone and the storing
// test above does not.
TEST_P(HorizonRace, IsNeverRecorded) {
    const auto stream = syntheticLaps(GetParam(), {.laps = 1, .lapSeconds = kLapSeconds, .raceStart = true});
    // False means the recorder was inactive after each datagram of the lap, not just at the end.
    EXPECT_FALSE(replay(stream));
    // Silence would not do: at least one notice must have reached the user's screens.
    ASSERT_FALSE(screens.notices.empty());
    EXPECT_TRUE(screens.saved.empty());
    EXPECT_TRUE(reporter->exceptions().empty());
}

INSTANTIATE_TEST_SUITE_P(Horizon, HorizonRace, ::testing::Values(GameId::forzaHorizon5),
                         [](const auto& p) { return std::string(model::enumName(p.param)); });

} // namespace
} // namespace halvex::replay
