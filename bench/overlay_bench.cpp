// One overlay datagram folded into the overlay's live state, as the overlay's
// UI ticker does at every display frame while a race is on (up to 240 times
// a second): the decoding alone, and the whole step with the lap, sector and
// delta tracking. Aim: well under 1 us, so the overlay never costs the game a
// frame.

#include "live/overlay_datagram.h"
#include "overlay/overlay_datagram_reader.h"
#include "overlay/overlay_tracker.h"
#include "support/overlay_snapshots.h"

#include <chrono>
#include <memory>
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

} // namespace
