// One overlay datagram folded into the overlay's live state, as the overlay's
// UI ticker does at every display frame while a race is on (up to 240 times
// a second): the decoding alone, and the whole step with the lap, sector and
// delta tracking. Aim: well under 1 us, so the overlay never costs the game a
// frame. Also the six timing panels' values of one UI tick (aim: under
// 20 us) beside a copy of the same overlay state, the floor.

#include "live/overlay_datagram.h"
#include "overlay/overlay_datagram_reader.h"
#include "overlay/overlay_frame_rules.h"
#include "overlay/overlay_race.h"
#include "overlay/overlay_timing.h"
#include "overlay/overlay_tracker.h"
#include "support/overlay_snapshots.h"

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using halvex::model::GameId;

std::vector<std::uint8_t> datagram(GameId game) {
    auto snapshot = halvex::test_support::distinctSnapshot();
    halvex::live::OverlayDatagramContext context{.game = game, .live = halvex::test_support::distinctLive()};
    if (game == GameId::f125) {
        context.f1 = halvex::live::OverlayF1Values{.totalLaps = 50,
                                                   .sessionType = 15,
                                                   .visualTyreCompound = 17,
                                                   .trackLengthMeters = 5412.0,
                                                   .pitStatus = 0};
    }
    if (game == GameId::projectMotorRacing) {
        context.radar = [] {
            std::vector<halvex::live::OverlayRadarVehicle> cars;
            for (int i = 0; i < 10; ++i) {
                cars.push_back({.lateral = i * 1.5,
                                .longitudinal = 10.0 - i * 2.0,
                                .isPlayer = i == 0,
                                .relativeHeading = 0.1 * i,
                                .participantId = i + 1,
                                .length = 4.5,
                                .width = 1.9});
            }
            return cars;
        };
    }
    halvex::live::OverlayDatagramBuilder builder([](std::string_view) {},
                                                 std::make_shared<halvex::model::NullCrashReporter>());
    return builder.build(snapshot, context);
}

void BM_DecodeOverlayDatagram(benchmark::State& state) {
    const auto bytes = datagram(static_cast<GameId>(state.range(0)));
    halvex::overlay::OverlayDatagram out;
    for (auto _ : state) {
        benchmark::DoNotOptimize(halvex::overlay::decodeOverlayDatagramInto(bytes, out));
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_DecodeOverlayDatagram)
    ->Arg(static_cast<int>(GameId::forzaMotorsport))
    ->Arg(static_cast<int>(GameId::f125))
    ->Arg(static_cast<int>(GameId::projectMotorRacing))
    ->Unit(benchmark::kNanosecond);

// The datagram into the live state, mid-lap: no completion, a sample every 50 ms.
void BM_ProcessOverlayDatagram(benchmark::State& state) {
    const auto game = static_cast<GameId>(state.range(0));
    const auto bytes = datagram(game);
    halvex::overlay::OverlayTracker tracker({.reporter = std::make_shared<halvex::model::NullCrashReporter>(),
                                             .requestPlan = {},
                                             .raceStarted = {},
                                             .preRaceInputs = {}});
    auto now = halvex::overlay::OverlayTime{} + std::chrono::hours(1);
    tracker.processDataPacket(bytes, now); // the game's first datagram resets the session
    for (auto _ : state) {
        now += std::chrono::milliseconds(4);
        tracker.runDue(now);
        benchmark::DoNotOptimize(tracker.processDataPacket(bytes, now));
    }
}
BENCHMARK(BM_ProcessOverlayDatagram)
    ->Arg(static_cast<int>(GameId::forzaMotorsport))
    ->Arg(static_cast<int>(GameId::f125))
    ->Arg(static_cast<int>(GameId::projectMotorRacing))
    ->Unit(benchmark::kNanosecond);

// A session 30 laps in: laps, sectors, a plan, mid-lap in sector 3.
halvex::overlay::OverlayState sessionState() {
    halvex::overlay::OverlayState s;
    s.gameId = GameId::forzaMotorsport;
    for (int lap = 1; lap <= 30; ++lap) {
        s.laps.push_back({90.0 + lap % 7 * 0.37, lap, lap == 14});
    }
    s.lastLapTime = s.laps.back().lapTime;
    s.bestLapTime = 90.0;
    s.optimalLapTime = 89.6;
    s.bestSectors = {28.4, 31.2, 30.1};
    s.bestLapSectors = {28.5, 31.3, 30.2};
    s.lastLapSectors = {28.7, 31.5, 30.4};
    s.currentLapSectors = {28.6, 31.1, 0.0};
    s.currentSector = 3;
    s.lapNumber = 31;
    s.totalLaps = 50;
    s.liveDelta = 0.123;
    s.rpm = 7200;
    s.maxRpm = 8000;
    s.speed = 140;
    s.fuel = 0.42;
    s.gear = "5";
    s.gearNumber = 5;
    s.sectorJustFinished = true;
    const auto stint = [](halvex::model::TireType tire, int laps, std::optional<int> pitLap) {
        halvex::model::StrategyTire planned;
        planned.tire = tire;
        planned.laps = laps;
        planned.pitLap = pitLap;
        return planned;
    };
    s.strategy = {stint(halvex::model::TireType::Medium, 25, 25),
                  stint(halvex::model::TireType::Hard, 25, std::nullopt)};
    s.currentStint = 1;
    s.stintLapsLeft = 19;
    return s;
}

// The floor: the copy of the state a panel build could take.
void BM_CopyOverlayState(benchmark::State& state) {
    const auto s = sessionState();
    for (auto _ : state) {
        auto copy = s;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyOverlayState)->Unit(benchmark::kMicrosecond);

// The six panels' values of one UI tick, as the timing presenter works them out.
void BM_TimingPanelsTick(benchmark::State& state) {
    const auto s = sessionState();
    const auto sample = halvex::overlay::exampleLapList();
    const auto reference = halvex::model::ReferenceLapType::bestLap;
    for (auto _ : state) {
        benchmark::DoNotOptimize(halvex::overlay::deltaPanelValues(s, reference));
        benchmark::DoNotOptimize(halvex::overlay::deltaBarValues(s.liveDelta));
        benchmark::DoNotOptimize(halvex::overlay::lapListRows(s, false, sample));
        const auto points = halvex::overlay::miniDashboardShiftPoints(
            s.maxRpm, s.gameId, std::nullopt, s.gearNumber, halvex::overlay::enginePeaks(s));
        benchmark::DoNotOptimize(
            halvex::overlay::miniDashboardValues(s, points, halvex::model::SpeedUnit::miles));
        benchmark::DoNotOptimize(halvex::overlay::startingInputsValues(s));
        benchmark::DoNotOptimize(halvex::overlay::raceNotificationValues(s, reference, false));
    }
}
BENCHMARK(BM_TimingPanelsTick)->Unit(benchmark::kMicrosecond);

} // namespace
