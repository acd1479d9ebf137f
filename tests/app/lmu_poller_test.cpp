#include "app/live/lmu_poller.h"
#include "live/beta_access.h"
#include "live/game_rules_table.h"
#include "live_engine_test_support.h"
#include "manual_clock.h"
#include "support/lmu_maps.h"
#include "support/recording_source_ports.h"
#include "telemetry/lmu/lmu_telemetry_adapter.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using model::GameId;
namespace ht = halvex::testing;

// The poll over a datagram loop with the real Le Mans Ultimate adapter and
// rules, recording stand-ins for the rest, and the game's maps in the test's
// own buffers.
class LmuPollerTest : public ::testing::Test {
protected:
    // Forwarding is turned on in the settings and the forwarder is given targets, so that the
    // tests can count the packets that pass through the loop by what was forwarded.
    LmuPollerTest() {
        prefs.setUdpForwarding(true);
        forwarder.targets = true;
        table.set(GameId::lmu, rules);
        // Later version changes are written into `published` without publishing again, so the map
        // source has to keep serving these same buffers.
        ht::publishBoth(maps, published);
        loop = std::make_unique<live::DatagramLoop>(
            live::DatagramLoop::Options{.adapters = {&adapter},
                                        .ports = {.rules = &table,
                                                  .live = &core,
                                                  .recorder = &recorder,
                                                  .forwarder = &forwarder,
                                                  .autoDetect = &autoDetect,
                                                  .overlay = &overlay,
                                                  .autoStop = &autoStop},
                                        .settings = &prefs,
                                        .beta = &beta,
                                        .reporter = reporter,
                                        .log = [](std::string_view) {}});
        // The callbacks read the fixture's flags when they are called, not when the poller is
        // built, so a test can change `autoDetectOn` or `probeMay` midway.
        poller = std::make_unique<LmuPoller>(
            LmuPoller::Dependencies{.loop = loop.get(),
                                    .rules = &rules,
                                    .recorder = &recorder,
                                    .maps = &maps,
                                    .overlayProcess = &overlayProcess,
                                    .clock = clock,
                                    .reporter = reporter,
                                    .autoDetectEnabled = [this] { return autoDetectOn; },
                                    .fallBackToUdp = [this] { fallBacks.push_back(clock->now()); },
                                    .probeMaySwitch = [this] { return probeMay; },
                                    .switchToLmu = [this] { ++switches; },
                                    .log = [this](const std::string& line) { log.push_back(line); },
                                    .wallClockMs = [] { return std::int64_t{1'765'800'000'000}; }});
    }

    // The game writes a new moment before each of `ticks` poll ticks.
    void runFresh(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            // The counters must change before the clock moves, because the advance is what runs
            // the poll tick. With `version` starting at 5000, the first tick sees 5001, and a
            // later call carries on from there rather than repeating a number.
            published.setVersions(++version);
            clock->advance(LmuPoller::kPollPeriod);
        }
    }

    // Matches a whole log line, not a part of it.
    bool logged(const std::string& line) const {
        return std::find(log.begin(), log.end(), line) != log.end();
    }

    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    model::SharedPreferences prefs{test_support::settingsInFolder(folder.path(), reporter)};
    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    live::BetaAccess beta{[](std::string_view) {}, [this] { return clock->now(); }};

    ht::Rf2Maps published = ht::racingMaps();
    ht::FakeSharedMapSource maps;
    std::uint32_t version = 5000;
    telemetry::LmuTelemetryAdapter adapter;

    ht::CallLog calls;
    ht::RecordingLiveCore core{calls};
    ht::RecordingRecorder recorder{calls};
    ht::RecordingForwarder forwarder;
    ht::RecordingAutoDetect autoDetect;
    ht::RecordingOverlay overlay;
    ht::RecordingAutoStop autoStop;
    testing::FakeOverlayProcess overlayProcess;
    live::LmuLiveRules rules{core, recorder, reporter};
    live::GameRulesTable table;
    // Declared after the parts it points to, so it is destroyed before them.
    std::unique_ptr<live::DatagramLoop> loop;

    bool autoDetectOn = true;
    bool probeMay = true;
    std::vector<live::SourceTime> fallBacks;
    int switches = 0;
    std::vector<std::string> log;
    // Last member, so it goes first: its callbacks use the records above and it holds a plain
    // pointer to the loop.
    std::unique_ptr<LmuPoller> poller;
};

TEST_F(LmuPollerTest, NewPacketsGoThroughTheLoopAndRepeatsDoNot) {
    recorder.suppressed = true; // no automatic start in this test
    poller->startPoll();
    EXPECT_EQ(overlayProcess.backChannelStarts, 1);
    runFresh(5);
    EXPECT_TRUE(loop->telemetryReceiving());
    EXPECT_EQ(loop->activeAdapterGame(), GameId::lmu);
    ASSERT_EQ(forwarder.forwarded.size(), 5u);
    EXPECT_TRUE(std::all_of(forwarder.bypass.begin(), forwarder.bypass.end(), [](bool b) { return b; }))
        << "the poll's packets pass the forwarding interval";
    EXPECT_EQ(loop->lastRawPacket().size(), 3550u);

    // The game stops writing: the same counters are no new packet.
    clock->advance(1400ms);
    EXPECT_EQ(forwarder.forwarded.size(), 5u);
    EXPECT_TRUE(loop->telemetryReceiving());
    // 1400 ms and 200 ms make 1600 ms of silence, just past the 1.5 s limit; the check before it
    // stood just inside.
    clock->advance(200ms);
    EXPECT_FALSE(loop->telemetryReceiving()) << "1.5 s after the last new packet";
    EXPECT_FALSE(loop->raceOn());

    runFresh(1);
    EXPECT_TRUE(loop->telemetryReceiving());
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(LmuPollerTest, GoneMapsFallBackToAutoDetectionWithinTheBounds) {
    poller->startPoll();
    runFresh(3);
    // The last fresh tick has just run, so this is also the time of the last packet.
    const live::SourceTime last = clock->now();
    maps.withdraw(ht::kScoringMapName);
    maps.withdraw(ht::kTelemetryMapName);
    poller->stopPoll(); // the game closed: the open views go too
    poller->startPoll();

    clock->advance(29s);
    EXPECT_TRUE(fallBacks.empty()) << "not before 30 s without a packet";
    clock->advance(2s);
    ASSERT_EQ(fallBacks.size(), 1u);
    EXPECT_GE(fallBacks[0] - last, 30s);
    EXPECT_LE(fallBacks[0] - last, 30s + 2 * LmuPoller::kPollPeriod);
    EXPECT_FALSE(poller->polling()) << "the poll ends with the fall-back";
    EXPECT_TRUE(logged("[LMU] Telemetry stale/disconnected; falling back to UDP auto-detect"));

    // Started again at once (the fall-back found no UDP game either): the
    // next fall-back waits 10 s.
    poller->startPoll();
    // The first fall-back came 30 to 31 s after the last packet and the clock now stands at 31 s.
    // Nine seconds more reach 40 s, at most 10 s after that fall-back; the next two reach 42 s, at
    // least 11 s after it.
    clock->advance(9s);
    EXPECT_EQ(fallBacks.size(), 1u);
    clock->advance(2s);
    ASSERT_EQ(fallBacks.size(), 2u);
    EXPECT_GE(fallBacks[1] - fallBacks[0], 10s);
}

// The maps stay published but their counters stand still, which tells a silent producer from a
// closed game: the poller re-opens instead of falling back.
TEST_F(LmuPollerTest, StaleButPublishedMapsAreReopenedAtMostEvery12s) {
    poller->startPoll();
    runFresh(2);
    const int closesBefore = maps.closes;
    clock->advance(31s);
    EXPECT_TRUE(logged("[LMU] Telemetry stale; producer still available. Re-opening shared memory mappings"));
    EXPECT_GT(maps.closes, closesBefore);
    EXPECT_TRUE(fallBacks.empty());
    // A copy of the time, to compare with after the watch has moved on.
    const auto firstReopen = *poller->staleWatch().lastReopenAt();
    // The re-opened maps' first packet counts as new, so the next re-open
    // waits the whole stale period again.
    EXPECT_TRUE(loop->lastTelemetryAt() > firstReopen);
    clock->advance(29s);
    EXPECT_EQ(*poller->staleWatch().lastReopenAt(), firstReopen);
    clock->advance(2s);
    // Without a second re-open the difference would be zero, so this also proves that one took
    // place.
    EXPECT_GT(*poller->staleWatch().lastReopenAt() - firstReopen, 12s);
}

// Each condition is tried alone: first recording with auto-detection on, then auto-detection off
// with no recording. Both waits of 60 s are well past the 30 s after which a fall-back would
// otherwise come.
TEST_F(LmuPollerTest, NoFallBackWhileRecordingOrWithAutoDetectionOff) {
    maps.withdraw(ht::kScoringMapName);
    maps.withdraw(ht::kTelemetryMapName);
    recorder.recording = true;
    poller->startPoll();
    clock->advance(60s);
    EXPECT_TRUE(fallBacks.empty());
    recorder.recording = false;
    autoDetectOn = false;
    clock->advance(60s);
    EXPECT_TRUE(fallBacks.empty());
    EXPECT_TRUE(poller->polling()) << "with auto-detection off the poll goes on";
}

// First the maps are readable but switching is not allowed, then it is allowed but the maps are
// gone; only with both in place does the probe switch, once, and stop itself.
TEST_F(LmuPollerTest, ProbeSwitchesOnlyWhenAllowedAndAPacketIsReadable) {
    poller->startProbe();
    probeMay = false;
    clock->advance(1s);
    EXPECT_EQ(switches, 0);
    probeMay = true;
    maps.withdraw(ht::kScoringMapName);
    maps.withdraw(ht::kTelemetryMapName);
    clock->advance(1s);
    EXPECT_EQ(switches, 0);
    ht::publishBoth(maps, published);
    clock->advance(500ms);
    EXPECT_EQ(switches, 1);
    EXPECT_FALSE(poller->probing());
    EXPECT_TRUE(logged("[AutoDetect] Detected LMU via shared memory"));
    // The probe ended with the switch, so it is started again to give `cancelTimers` a running
    // timer to cancel.
    poller->startProbe();
    poller->cancelTimers();
    EXPECT_EQ(clock->activeTimers(), 0u);
}

} // namespace
} // namespace halvex::app
