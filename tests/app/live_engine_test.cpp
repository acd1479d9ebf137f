#include "app/engine/headless_engine.h"
#include "app/live/live_engine.h"
#include "live_engine_test_support.h"
#include "model/byte_reader.h"
#include "support/fake_telemetry_adapter.h"
#include "support/forza_datagram.h"
#include "telemetry/track_lookup.h"

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <QMetaObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using model::GameId;

constexpr std::int32_t kTrack = 530; // in Forza Motorsport's table, with its length
constexpr double kReferenceLapSeconds = 90.0;

// A reference lap driven evenly over the track in 90 s, a sample every 5 m.
model::LapTelemetry evenReferenceLap(double trackKm) {
    model::LapTelemetry lap;
    lap.lapTime = kReferenceLapSeconds;
    lap.lastLapTime = kReferenceLapSeconds;
    for (double km = 0.0; km <= trackKm; km += 0.005) {
        lap.distanceSamples.push_back(km);
        lap.timeSamples.push_back(kReferenceLapSeconds * km / trackKm);
    }
    return lap;
}

// The engine started from outside the window, as a tool would start it: a
// data folder, a game and a port, the overlay datagrams to this test's socket.
class HeadlessLoopback : public ::testing::Test {
protected:
    HeadlessLoopback() {
        if (!sender.bind(QHostAddress(QHostAddress::LocalHost), 0)) {
            ADD_FAILURE() << "cannot bind the test's sender";
        }
    }

    // One Forza Motorsport datagram: the game's lap number (from 0), the race
    // distance in km and the lap timer. The test moves the clock past the
    // overlay's 16 ms slot first, so that every datagram reaches the overlay.
    void drive(std::uint16_t lapNumber, double raceKm, float lapTime) {
        halvex::testing::ForzaDatagram d;
        d.trackOrdinal = kTrack;
        d.lapNumber = lapNumber;
        d.distanceTraveled = static_cast<float>(raceKm * 1000.0);
        d.currentLap = lapTime;
        d.currentRaceTime = 600.0f + static_cast<float>(sent) * 10.0f;
        send(d);
    }
    void send(const halvex::testing::ForzaDatagram& d) {
        clock->advance(20ms);
        const auto bytes = halvex::testing::forzaMotorsportDatagram(d);
        sender.writeDatagram(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()),
                             QHostAddress(QHostAddress::LocalHost), gamePort);
        ++sent;
        ASSERT_TRUE(overlayInbox.waitForCount(sent));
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
};

TEST_F(HeadlessLoopback, ALapOfForzaDatagramsGivesTheLiveCoresDistanceDeltaAndSector) {
    HeadlessEngine headless({.dataFolder = folder.path(),
                             .game = GameId::forzaMotorsport,
                             .port = gamePort,
                             .overlayEndpoint = {QHostAddress(QHostAddress::LocalHost), overlayInbox.port()},
                             .reporter = reporter,
                             .clock = clock});
    headless.start();
    ASSERT_EQ(headless.engine().source().boundPort(), gamePort);

    const double trackKm = telemetry::catalogTrackLookup().distanceOf(kTrack, GameId::forzaMotorsport);
    ASSERT_GT(trackKm, 1.0);
    headless.engine().rules().forzaMotorsport().session().updateReferenceLaps(evenReferenceLap(trackKm),
                                                                              true);

    // The first lap's end, then the second lap: into sector 2 at 38 s, and at
    // half the lap 1.5 s slower than the reference.
    drive(0, 0.9 * trackKm, 81.0f);
    drive(1, trackKm, 0.2f);
    // The completed lap's delta is held on the overlay for 5 s; past that the
    // overlay carries the live delta.
    clock->advance(6s);
    drive(1, 1.1 * trackKm, 9.5f);
    drive(1, 1.4 * trackKm, 38.0f);
    drive(1, 1.5 * trackKm, 46.5f);

    const auto& state = headless.engine().core().state();
    EXPECT_EQ(state.lap.currentLapNumber, 2);
    EXPECT_NEAR(state.lap.lapDistanceKm, 0.5 * trackKm, 1e-3);
    EXPECT_NEAR(state.delta.liveDelta, 1.5, 0.01);
    EXPECT_EQ(state.delta.sector1Split, 38.0);
    EXPECT_NEAR(state.delta.liveSectorTimes[0], 38.0, 1e-9);
    EXPECT_NEAR(state.delta.liveSectorTimes[1], 8.5, 1e-4); // the running sector 2

    ASSERT_EQ(overlayInbox.received.size(), 5u);
    const model::ByteReader overlay(overlayInbox.received.back());
    ASSERT_EQ(overlay.size(), 290u);
    EXPECT_NEAR(overlay.f64(152).value_or(0.0), 1.5, 0.01);  // delta
    EXPECT_NEAR(overlay.f64(237).value_or(0.0), 38.0, 1e-4); // live sector 1
    EXPECT_NEAR(overlay.f64(245).value_or(0.0), 8.5, 1e-4);  // live sector 2, running
    EXPECT_TRUE(reporter->exceptions().empty());
}

// Three laps of Forza Motorsport (92, 90 and 91 s), 30 datagrams a lap at an
// even pace, the tyres wearing 2 % a lap, in a race of 30 laps on Medium.
TEST_F(HeadlessLoopback, ThreeForzaLapsGiveSectorsColoursBestLapAndARacePlan) {
    HeadlessEngine headless({.dataFolder = folder.path(),
                             .game = GameId::forzaMotorsport,
                             .port = gamePort,
                             .overlayEndpoint = {QHostAddress(QHostAddress::LocalHost), overlayInbox.port()},
                             .reporter = reporter,
                             .clock = clock});
    headless.start();
    headless.engine().loop().setTotalLaps(30);
    headless.engine().loop().setStartingTire(model::TireType::Medium);
    const double trackKm = telemetry::catalogTrackLookup().distanceOf(kTrack, GameId::forzaMotorsport);
    ASSERT_GT(trackKm, 1.0);

    const std::vector<float> lapTimes{92.0f, 90.0f, 91.0f};
    constexpr int kDatagramsPerLap = 30;
    double raceTime = 600.0;
    halvex::testing::ForzaDatagram d;
    d.trackOrdinal = kTrack;
    d.bestLap = 0.0f;
    d.lastLap = 0.0f;
    for (std::size_t lap = 0; lap <= lapTimes.size(); ++lap) {
        d.lapNumber = static_cast<std::uint16_t>(lap);
        const float wear = 0.05f + 0.02f * static_cast<float>(lap);
        d.tireWear = {wear, wear, wear, wear};
        // Just past the line, as the game's first datagram of a lap.
        d.distanceTraveled = static_cast<float>((static_cast<double>(lap) + 0.001) * trackKm * 1000.0);
        d.currentLap = 0.2f;
        d.currentRaceTime = static_cast<float>(raceTime);
        send(d);
        if (lap == lapTimes.size()) {
            break;
        }
        const double u = lapTimes[lap];
        for (int k = 0; k < kDatagramsPerLap; ++k) {
            const double share = (k + 0.5) / kDatagramsPerLap;
            d.distanceTraveled = static_cast<float>((static_cast<double>(lap) + share) * trackKm * 1000.0);
            d.currentLap = static_cast<float>(share * u);
            d.currentRaceTime = static_cast<float>(raceTime + share * u);
            send(d);
        }
        raceTime += u;
        d.lastLap = static_cast<float>(u);
    }

    // Each lap crosses the thirds at 10.5 and 20.5 of its 30 datagrams.
    const auto sectorsOf = [](double u) { return std::array{0.35 * u, u / 3.0, u - 20.5 / 30.0 * u}; };
    const auto expectSectors = [](const std::array<double, 3>& actual, const std::array<double, 3>& expected,
                                  const char* what) {
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(actual[i], expected[i], 2e-3) << what << ", sector " << i + 1;
        }
    };
    const auto& state = headless.engine().core().state();
    ASSERT_EQ(state.lap.completedLaps.size(), 3u);
    EXPECT_EQ(state.lap.currentLapNumber, 4);
    const auto& laps = state.lap.completedLaps.summaries();
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(laps[i].lapTime, lapTimes[i], 1e-4);
        ASSERT_EQ(laps[i].sectors.size(), 3u);
        expectSectors({laps[i].sectors[0], laps[i].sectors[1], laps[i].sectors[2]}, sectorsOf(lapTimes[i]),
                      "completed lap");
    }
    // Lap 3 is held on the display: slower in every sector than lap 2, the
    // best lap and the reference.
    expectSectors(state.sectors.finalLapSectors, sectorsOf(91.0), "final");
    expectSectors(state.sectors.displayedSectorTimes, sectorsOf(91.0), "displayed");
    expectSectors(state.sectors.referenceSectors, sectorsOf(90.0), "reference");
    expectSectors(state.sectors.bestLapSectors, sectorsOf(90.0), "best lap");
    expectSectors(state.sectors.sessionBestSectors, sectorsOf(90.0), "session best");
    EXPECT_EQ(state.sectors.sectorColors,
              (std::array{live::SectorColor::slower, live::SectorColor::slower, live::SectorColor::slower}));
    EXPECT_TRUE(state.sectors.sectorFreezeActive);
    EXPECT_TRUE(state.sectors.deltaFrozen);
    EXPECT_NEAR(state.sectors.frozenDelta, 1.0, 1e-4);
    EXPECT_NEAR(state.lap.referenceBestLapTime, 90.0, 1e-4);
    EXPECT_NEAR(state.lap.theoreticalBestLapTime, 90.0, 2e-3);
    EXPECT_NEAR(state.lap.averageLapTime, 90.5, 1e-4);

    // Five seconds later the hold ends on the manual clock.
    clock->advance(5s);
    EXPECT_FALSE(state.sectors.sectorFreezeActive);
    EXPECT_FALSE(state.sectors.deltaFrozen);
    EXPECT_EQ(state.sectors.displayedSectorTimes, (std::array{0.0, 0.0, 0.0}));
    expectSectors(state.sectors.lastLapSectors, sectorsOf(91.0), "last lap");

    // Lap 4 began with 2 % a lap measured: the re-plan ran on the worker and
    // its answer arrived through the event loop.
    EXPECT_GT(state.strategy.tireWearPerLap, 0.0);
    ASSERT_TRUE(testing::waitFor([&] { return !state.strategy.currentStrategy.empty(); }));
    EXPECT_EQ(state.strategy.currentStrategy.front().tire, model::TireType::Medium);
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(HeadlessLoopback, NeedsAUsablePortAndItsRequiredParts) {
    HeadlessEngine headless({.dataFolder = folder.path(),
                             .game = GameId::forzaMotorsport,
                             .port = 70000,
                             .reporter = reporter,
                             .clock = clock});
    EXPECT_THROW(headless.start(), std::invalid_argument);
    EXPECT_THROW(HeadlessEngine({.dataFolder = folder.path(), .port = gamePort, .reporter = reporter}),
                 std::invalid_argument);
    EXPECT_THROW(HeadlessEngine({.port = gamePort, .reporter = reporter, .clock = clock}),
                 std::invalid_argument);
}

TEST_F(HeadlessLoopback, TheControllersSettingsStoreIsRequired) {
    LiveEngine::Dependencies deps;
    deps.reporter = reporter;
    deps.clock = clock;
    EXPECT_THROW(DataController(DataController::Dependencies{.live = std::move(deps)}),
                 std::invalid_argument);
}

// A flood of datagrams is read in bounded batches, with the event loop's
// other work between them.
class ReadBatches : public testing::LiveEngineTest {};

TEST_F(ReadBatches, AFloodIsReadInBatchesWithTheEventLoopBetween) {
    DataController::Dependencies deps;
    auto pmr = std::make_unique<halvex::testing::FakeTelemetryAdapter>(GameId::projectMotorRacing);
    auto* fake = pmr.get();
    deps.live.extraAdapters.push_back(std::move(pmr));
    deps.live.pmr = fake;
    makeController(std::move(deps));
    startUp();
    ASSERT_EQ(engine().source().boundPort(), gamePort);

    // When the first datagram is handled, a queued call asks how far the
    // reading has got once the event loop has its turn.
    std::optional<int> handledWhenTheLoopRan;
    QObject::connect(controller.get(), &DataController::telemetryReceivingChanged, [&](bool receiving) {
        if (receiving) {
            QMetaObject::invokeMethod(
                controller.get(), [&] { handledWhenTheLoopRan = fake->framesBuilt; }, Qt::QueuedConnection);
        }
    });
    constexpr int kFlood = 300;
    const auto datagram = fake->datagram();
    for (int i = 0; i < kFlood; ++i) {
        send(datagram);
    }
    ASSERT_TRUE(testing::waitFor([&] { return fake->framesBuilt == kFlood; }));
    ASSERT_TRUE(handledWhenTheLoopRan.has_value());
    EXPECT_EQ(*handledWhenTheLoopRan, static_cast<int>(TelemetrySource::kMaxDatagramsPerRead));
    // The socket still announces what comes after the flood.
    send(datagram);
    EXPECT_TRUE(testing::waitFor([&] { return fake->framesBuilt == kFlood + 1; }));
}

} // namespace
} // namespace halvex::app
