// Project Motor Racing: one vehicle-telemetry datagram (four wheels, six
// gears, three loads) through the engine's two passes into the overlay
// snapshot and the frame, with the race and the player known; the decoder
// alone; a participant datagram through both passes (lap tracking, restart
// and pause tests); the PMR1 record a recording stores. Aim: under 2 µs for
// the vehicle datagram into snapshot and frame.

#include "support/pmr_datagram.h"
#include "telemetry/pmr/pmr_telemetry_adapter.h"

#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using namespace halvex::telemetry;

PmrTelemetryAdapter raceAdapter() {
    PmrTelemetryAdapter adapter({.log = {}, .nowMs = [] { return std::int64_t{1'000}; }});
    adapter.buildFrame(halvex::testing::pmrRaceInfo());
    adapter.buildFrame(halvex::testing::pmrParticipant());
    return adapter;
}

void BM_PmrVehicleTelemetryIntoSnapshotAndFrame(benchmark::State& state) {
    auto adapter = raceAdapter();
    const auto datagram = halvex::testing::pmrVehicleTelemetry();
    for (auto _ : state) {
        auto snapshot = adapter.buildOverlaySnapshot(datagram);
        auto frame = adapter.buildFrame(datagram);
        benchmark::DoNotOptimize(snapshot);
        benchmark::DoNotOptimize(frame);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * datagram.size()));
}
BENCHMARK(BM_PmrVehicleTelemetryIntoSnapshotAndFrame);

void BM_PmrVehicleTelemetryDecode(benchmark::State& state) {
    const auto datagram = halvex::testing::pmrVehicleTelemetry();
    for (auto _ : state) {
        auto decoded = PmrVehicleTelemetry::decode(datagram, {});
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(BM_PmrVehicleTelemetryDecode);

void BM_PmrParticipantIntoSnapshotAndFrame(benchmark::State& state) {
    auto adapter = raceAdapter();
    const auto datagram = halvex::testing::pmrParticipant();
    for (auto _ : state) {
        auto snapshot = adapter.buildOverlaySnapshot(datagram);
        auto frame = adapter.buildFrame(datagram);
        benchmark::DoNotOptimize(snapshot);
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_PmrParticipantIntoSnapshotAndFrame);

void BM_PmrRecordingPacket(benchmark::State& state) {
    auto adapter = raceAdapter();
    const auto datagram = halvex::testing::pmrVehicleTelemetry();
    adapter.buildFrame(datagram);
    for (auto _ : state) {
        auto record = adapter.state().serializeState();
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_PmrRecordingPacket);

} // namespace
