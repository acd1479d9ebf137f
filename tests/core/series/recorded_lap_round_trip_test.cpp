// A lap of every game the recorder records, from the game's datagrams (Le
// Mans Ultimate: its shared memory, polled) through the live engine and the
// real recorder, stored in the BLOB form the database holds and read back
// through decodeStoredLap: one row per stored packet that carries the car's
// inputs, with the speed, throttle and lap time of the frame the live engine
// made of it. Forza Horizon 5 is never recorded (recorder_test.cpp), so it
// has no case.

#include "core/recording/recording_rig.h"
#include "live/f1_adapter_facts.h"
#include "live/pmr_adapter_values.h"
#include "recording/recorder.h"
#include "series/lap_series.h"
#include "series/stored_lap_decoder.h"
#include "store/blob_codec.h"
#include "support/f1_session_script.h"
#include "support/forza_datagram.h"
#include "support/live_rig.h"
#include "support/lmu_maps.h"
#include "support/pmr_datagram.h"
#include "telemetry/f1/f1_telemetry_adapter.h"
#include "telemetry/f1/f1_telemetry_state.h"
#include "telemetry/forza/forza_telemetry_adapter.h"
#include "telemetry/lmu/lmu_telemetry_adapter.h"
#include "telemetry/lmu/rfactor2_shared_memory.h"
#include "telemetry/pmr/pmr_telemetry_adapter.h"
#include "telemetry/track_lookup.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::series {
namespace {

using namespace std::chrono_literals;
using model::GameId;
using Bytes = std::vector<std::uint8_t>;
namespace rec = recording::testing;

// The frame of one moment as the live engine made it: the lap time (s), the
// speed (m/s) and the throttle (0..1).
struct Moment {
    double lapTime = 0.0;
    double speed = 0.0;
    double throttle = 0.0;
};

// The live engine with the real recorder behind it for one game, over the
// fakes of the database, the screens and lap saving of the recorder's tests:
// each kept lap lands in `sink`.
class RecorderRig {
public:
    explicit RecorderRig(GameId game)
        : engine(parts(game)) {
        recorder.attach(engine.recorderLinks(game == GameId::forzaMotorsport ? &forza : nullptr));
        sink.recorder = &recorder;
        beta.setUser(true, false); // Le Mans Ultimate is open to beta testers
    }

    void send(const Bytes& datagram) {
        now += 16ms;
        engine.loop.handleDatagram(datagram, now, rec::kConsole);
    }
    // A new packet of Le Mans Ultimate's shared memory, as the poll hands it on.
    void poll(const Bytes& packet) {
        now += 16ms;
        engine.loop.handlePolledPacket(packet, GameId::lmu, engine.rules.lmu(), now);
    }

    // The first kept lap, stored and read back as an analysis screen reads it.
    std::shared_ptr<const LapSeries> firstLapDecoded() const {
        if (sink.laps.empty()) {
            ADD_FAILURE() << "no lap was kept";
            return nullptr;
        }
        const recording::FinishedLap& lap = sink.laps.front();
        const auto blob = store::encodePackets(lap.buffers.packets.toPacketList());
        return decodeStoredLap(lap.session.gameId(), store::decodePackets(blob));
    }

    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    model::SharedPreferences prefs{test_support::settingsInFolder(folder.path(), reporter)};
    telemetry::DebugLog log = [](std::string_view) {};
    live::SourceTime now = rec::kStart;
    std::chrono::system_clock::time_point wallNow =
        std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + 18h;
    test_support::ManualLiveTimers timers;

    telemetry::StatefulForzaTelemetryAdapter forza{rec::testTracks()};
    telemetry::F1TelemetryAdapter f1 = telemetry::F1TelemetryAdapter::f125(telemetry::catalogF1Catalogue());
    live::F1AdapterValues f1Values{f1};
    telemetry::PmrTelemetryAdapter pmr{
        telemetry::PmrAdapterOptions{.log = {}, .nowMs = [] { return std::int64_t{0}; }}};
    live::PmrAdapterValues pmrValues{pmr};
    telemetry::LmuTelemetryAdapter lmu;
    live::BetaAccess beta{log, [this] { return now; }};

    rec::FakeRecordingStore store;
    rec::FakeScreens screens;
    rec::CollectingLapSink sink;
    recording::NullF1LapWarnings f1Warnings;
    recording::PersistenceDebugLog debugLog{{.dataFolder = folder.path() / "data",
                                             .enabled = [] { return false; },
                                             .reporter = reporter,
                                             .makeTimer = timers.factory(),
                                             .now = [this] { return wallNow; }}};
    recording::Recorder recorder{{.settings = &prefs,
                                  .reporter = reporter,
                                  .wallClock = [this] { return wallNow; },
                                  .now = [this] { return now; },
                                  .userId = [] { return std::string("user-7"); },
                                  .store = &store,
                                  .screens = &screens,
                                  .lapSink = &sink,
                                  .debugLog = &debugLog,
                                  .f1Warnings = &f1Warnings,
                                  .sectors = {},
                                  .probe = [](const std::filesystem::path&) {},
                                  .log = log}};
    test_support::LiveRig engine;

private:
    test_support::LiveRigParts parts(GameId game) {
        test_support::LiveRigParts p{.recorder = &recorder,
                                     .settings = &prefs,
                                     .beta = &beta,
                                     .tracks = telemetry::catalogTrackLookup(),
                                     .f1Catalogue = telemetry::catalogF1Catalogue(),
                                     .now = [this] { return now; },
                                     .log = log,
                                     .reporter = reporter,
                                     .makeTimer = timers.factory()};
        switch (game) {
        case GameId::forzaMotorsport:
            p.adapters = {&forza};
            p.tracks = rec::testTracks();
            break;
        case GameId::f125:
            p.adapters = {&f1};
            p.f1 = &f1Values;
            break;
        case GameId::projectMotorRacing:
            p.adapters = {&pmr};
            p.pmr = &pmrValues;
            break;
        case GameId::lmu:
            p.adapters = {&lmu};
            break;
        default:
            ADD_FAILURE() << "no recorder rig for this game";
        }
        return p;
    }
};

// One row per moment, in order, each with its moment's values.
void expectRows(const LapSeries& series, const std::vector<Moment>& moments) {
    EXPECT_EQ(series.size(), moments.size());
    for (std::size_t i = 0; i < std::min(series.size(), moments.size()); ++i) {
        const Moment& m = moments[i];
        EXPECT_NEAR(series.time()[i], m.lapTime, 1e-3) << "row " << i;
        EXPECT_NEAR(series.value(Channel::speed, i), m.speed, 1e-3) << "row " << i;
        EXPECT_NEAR(series.value(Channel::throttle, i), m.throttle, 1e-4) << "row " << i;
    }
}

TEST(RecordedLapRoundTrip, ForzaMotorsport) {
    RecorderRig r(GameId::forzaMotorsport);
    // Speed and throttle differ at every moment, so a row read from the wrong
    // datagram shows.
    std::vector<Moment> sent;
    const auto datagram = [&](std::uint16_t lapNumber, double distance, double lapTime, double lastLap,
                              std::size_t k) {
        halvex::testing::ForzaDatagram d;
        d.lapNumber = lapNumber;
        d.distanceTraveled = static_cast<float>(distance);
        d.currentLap = static_cast<float>(lapTime);
        d.currentRaceTime = static_cast<float>(1.0 + lapTime + 100.0 * lapNumber);
        d.lastLap = d.bestLap = static_cast<float>(lastLap);
        d.trackOrdinal = rec::kTrack;
        d.carOrdinal = 2352;
        d.speed = 30.0f + 0.25f * static_cast<float>(k);
        d.accel = static_cast<std::uint8_t>(40 + k);
        sent.push_back({lapTime, d.speed, d.accel / 255.0});
        return d.encode(halvex::testing::ForzaFormat::motorsport);
    };
    // The grid behind the line starts the recording; then a lap of the 5 km
    // track at 50 m/s, and the first datagram of lap 2.
    std::size_t k = 0;
    for (const double m : {-30.0, -20.0, -10.0}) {
        r.send(datagram(0, m, 0.0, 0.0, k++));
    }
    ASSERT_TRUE(r.recorder.recordingActive());
    for (double m = 0.0; m < 5000.0; m += 50.0) {
        r.send(datagram(0, m, m / 50.0, 0.0, k++));
    }
    r.send(datagram(1, 5000.0, 0.0, 100.0, k++));

    ASSERT_EQ(r.sink.laps.size(), 1u);
    const auto series = r.firstLapDecoded();
    ASSERT_NE(series, nullptr);
    // The lap keeps the last datagram of the grid and every one of the lap;
    // the datagram of lap 2 opens the next.
    expectRows(*series, {sent.begin() + 2, sent.end() - 1});
    EXPECT_TRUE(r.reporter->exceptions().empty());
}

TEST(RecordedLapRoundTrip, F125) {
    using telemetry::test::ScriptedF1Race;
    RecorderRig r(GameId::f125);
    telemetry::test::F1SessionScript script;
    script.session(ScriptedF1Race::kTrack, static_cast<std::uint16_t>(ScriptedF1Race::kTrackM), 15, 6);
    std::vector<telemetry::test::F1Moment> moments;
    for (int k = 0; k < 20; ++k) {
        moments.push_back(ScriptedF1Race::at(1, k + 0.5));
    }
    moments.push_back(ScriptedF1Race::at(2, 0.5));
    for (std::size_t k = 0; k < moments.size(); ++k) {
        moments[k].speedKmh = static_cast<std::uint16_t>(180 + k);
        script.moment(moments[k]);
    }
    // Each moment is a car-telemetry packet, then a lap-data packet; the
    // builder sends full throttle, which becomes k / 64 here.
    auto datagrams = script.datagrams();
    std::size_t k = 0;
    for (auto& d : datagrams) {
        if (d[6] == 6) {
            telemetry::test::F1Datagram packet({}, 0);
            packet.mutableBytes() = std::move(d);
            packet.put<float>(telemetry::test::recordAt(telemetry::test::kTelemetryStride, script.player()) +
                                  2,
                              static_cast<float>(k++) / 64.0f);
            d = packet.bytes();
        }
        r.send(d);
    }

    ASSERT_EQ(r.sink.laps.size(), 1u);
    const auto series = r.firstLapDecoded();
    ASSERT_NE(series, nullptr);
    // A row is a car-telemetry packet, its lap time the latest lap-data
    // packet's: that of the moment before. The lap's packets begin after the
    // first lap-data packet, so the rows begin with the second moment; the
    // car-telemetry packet of lap 2 comes before the lap data that rolls the
    // lap over, so it is the lap's last row.
    std::vector<Moment> expected;
    for (std::size_t i = 1; i < moments.size(); ++i) {
        expected.push_back(
            {moments[i - 1].lapTime, moments[i].speedKmh / 3.6, static_cast<double>(i) / 64.0});
    }
    expectRows(*series, expected);
    EXPECT_TRUE(series->flags().f1);
    EXPECT_TRUE(r.reporter->exceptions().empty());
}

TEST(RecordedLapRoundTrip, ProjectMotorRacing) {
    RecorderRig r(GameId::projectMotorRacing);
    std::vector<Moment> sent;
    const auto drive = [&](std::int32_t lap, double lapTime, double progress, std::vector<float> sectors,
                           std::size_t k) {
        r.send(halvex::testing::pmrParticipant(
            {.lapNumber = lap,
             .currentLapTime = static_cast<float>(lapTime),
             .lapProgress = static_cast<float>(progress),
             .currentSector = static_cast<std::int32_t>(std::min<std::size_t>(sectors.size(), 2)),
             .sectorTimes = sectors}));
        halvex::testing::PmrVehicleFields vehicle;
        vehicle.speed = 30.0f + 0.25f * static_cast<float>(k);
        vehicle.throttle = static_cast<float>(k) / 64.0f;
        r.send(halvex::testing::pmrVehicleTelemetry(vehicle));
        sent.push_back({lapTime, vehicle.speed, vehicle.throttle});
    };
    r.send(halvex::testing::pmrRaceInfo({.trackLength = 3000.0f}));
    // Moving off the line starts the recording; then the lap of 90 s, each
    // 2 % of it, and the line with its three sectors.
    std::size_t k = 0;
    for (int i = 1; i <= 8; ++i) {
        drive(1, 0.1 * i, 0.0005 * i, {}, k++);
    }
    ASSERT_TRUE(r.recorder.recordingActive());
    for (double p = 0.01; p < 0.999; p += 0.02) {
        const double t = p * 90.0;
        std::vector<float> done;
        if (t >= 30.0) {
            done.push_back(30.0f);
        }
        if (t >= 60.0) {
            done.push_back(30.0f);
        }
        drive(1, t, p, done, k++);
    }
    drive(1, 90.0, 0.9995, {30.0f, 30.0f, 30.0f}, k++);
    drive(2, 0.5, 0.002, {}, k++);

    ASSERT_EQ(r.sink.laps.size(), 1u);
    const auto series = r.firstLapDecoded();
    ASSERT_NE(series, nullptr);
    // The participant datagram of the eighth moment starts the recording, and
    // its record holds that moment's lap time with the telemetry of the one
    // before; from then on the lap holds one record per moment, written
    // after the moment's telemetry.
    std::vector<Moment> expected{{sent[7].lapTime, sent[6].speed, sent[6].throttle}};
    expected.insert(expected.end(), sent.begin() + 7, sent.end() - 1);
    expectRows(*series, expected);
    EXPECT_TRUE(series->flags().pmr);
    EXPECT_TRUE(r.reporter->exceptions().empty());
}

TEST(RecordedLapRoundTrip, LeMansUltimate) {
    using halvex::testing::putLe;
    using halvex::testing::Rf2Maps;
    using P = halvex::testing::RacingPlayer;
    RecorderRig r(GameId::lmu);
    // The game rewrites its maps for every moment; the reader packs each into
    // the extended packet the poll hands on, and the recorder stores its
    // version-5 record.
    Rf2Maps maps = halvex::testing::racingMaps();
    halvex::testing::FakeSharedMapSource source;
    halvex::testing::publishBoth(source, maps);
    telemetry::Rfactor2SharedMemoryReader reader(source, {}, [] { return std::int64_t{1}; });
    constexpr double kTrackM = 1000.0;
    constexpr double kLapSeconds = 20.0;
    constexpr double kLapStart = 600.0; // session time at the lap's start
    putLe<double>(maps.scoring, Rf2Maps::kInfo + 88, kTrackM);
    const auto scoring = Rf2Maps::scoringVehicle(P::kScoringSlot);
    const auto telemetry = Rf2Maps::telemetryVehicle(P::kTelemetrySlot);

    std::vector<Moment> sent;
    std::uint32_t version = 1;
    const auto poll = [&](std::int16_t lapsCompleted, double lapTime, std::size_t k) {
        const double speed = 30.0 + 0.25 * static_cast<double>(k);
        const double throttle = static_cast<double>(k % 64) / 64.0;
        const double lapStart = kLapStart + kLapSeconds * lapsCompleted;
        putLe<std::int16_t>(maps.scoring, scoring + 100, lapsCompleted);
        putLe<double>(maps.scoring, scoring + 104, lapTime * kTrackM / kLapSeconds);
        putLe<double>(maps.scoring, scoring + 168, lapsCompleted > 0 ? kLapSeconds : 0.0);
        putLe<std::int32_t>(maps.telemetry, telemetry + 20, lapsCompleted);
        putLe<double>(maps.telemetry, telemetry + 12, lapStart + lapTime);
        putLe<double>(maps.telemetry, telemetry + 24, lapStart);
        putLe<double>(maps.telemetry, telemetry + 184, 0.0);
        putLe<double>(maps.telemetry, telemetry + 192, 0.0);
        putLe<double>(maps.telemetry, telemetry + 200, speed);
        putLe<double>(maps.telemetry, telemetry + 388, throttle);
        maps.setVersions(++version);
        const auto packet = reader.tryReadPlayerPacket();
        ASSERT_TRUE(packet.has_value());
        r.poll(*packet);
        sent.push_back({lapTime, speed, throttle});
    };
    // The car moves off the line: the tenth moving moment within the lap's
    // first 2 s starts the recording, then the lap runs on to the line.
    std::size_t k = 0;
    for (double t = 0.0; t < kLapSeconds; t += 0.125) {
        poll(0, t, k++);
    }
    poll(1, 0.0625, k++);

    ASSERT_EQ(r.sink.laps.size(), 1u);
    const auto series = r.firstLapDecoded();
    ASSERT_NE(series, nullptr);
    // From the moment that started the recording to the line; the first
    // moment of lap 2 opens the next lap.
    expectRows(*series, {sent.begin() + 9, sent.end() - 1});
    EXPECT_TRUE(series->flags().hxlmu1);
    EXPECT_TRUE(r.reporter->exceptions().empty());
}

} // namespace
} // namespace halvex::series
