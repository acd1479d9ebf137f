// Cost of one F1 25 datagram: the adapter's ingest alone, and the engine's
// whole path (ingest for the overlay snapshot, ingest again for the frame).
// The game sends car telemetry and lap data at up to 60 Hz each.

#include "telemetry/byte_reader.h"
#include "telemetry/f1/f1_recording_packet.h"
#include "telemetry/f1/f1_telemetry_adapter.h"

#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using namespace halvex::telemetry;

// A 2025-format datagram of 22 records of `stride` bytes, player at 5, with
// plausible values in the player's record.
std::vector<std::uint8_t> datagram(std::uint8_t id, std::size_t stride, std::size_t trailing) {
    // The header comes to 29 bytes: 2 + 5 x 1 + 8 + 3 x 4 + 2 x 1, which is the offset the records
    // start at. The player's index, 5, is its second to last byte.
    ByteWriter w;
    w.put<std::uint16_t>(2025).put<std::uint8_t>(25).put<std::uint8_t>(1).put<std::uint8_t>(0);
    w.put<std::uint8_t>(1).put<std::uint8_t>(id).put<std::uint64_t>(0x1122334455667788ull);
    w.put<float>(321.5f).put<std::uint32_t>(19000).put<std::uint32_t>(19000).put<std::uint8_t>(5);
    w.put<std::uint8_t>(255);
    // The records start as zeros, so the datagram has its full length however little of the
    // player's record is filled: 29 + 22 x 60 + 3 = 1352 bytes for car telemetry, 29 + 22 x 57 + 2
    // = 1285 for lap data.
    w.zeros(22 * stride + trailing);
    auto bytes = std::move(w).take();
    ByteWriter record;
    if (id == 6) {
        record.put<std::uint16_t>(287).put<float>(0.93f).put<float>(-0.05f).put<float>(0.0f);
        record.put<std::uint8_t>(0).put<std::int8_t>(7).put<std::uint16_t>(11234).put<std::uint8_t>(1);
        record.put<std::uint8_t>(72).put<std::uint16_t>(0x01FF);
    } else {
        record.put<std::uint32_t>(91234).put<std::uint32_t>(45678).put<std::uint16_t>(30100);
        record.put<std::uint8_t>(0).put<std::uint16_t>(0).put<std::uint8_t>(0).zeros(6);
        record.put<float>(2345.6f).put<float>(19876.5f).put<float>(0.0f);
        record.put<std::uint8_t>(4).put<std::uint8_t>(5).put<std::uint8_t>(0).put<std::uint8_t>(0);
        record.put<std::uint8_t>(1).zeros(7).put<std::uint8_t>(4).put<std::uint8_t>(2);
    }
    // Lays the record over the zeros of car 5: from byte 329 with a stride of 60, from 314 with
    // 57. It has to fit in one stride, or it would run into the record after it; the two built
    // above take 22 and 46 bytes.
    std::copy(record.bytes().begin(), record.bytes().end(),
              bytes.begin() + 29 + 5 * static_cast<std::ptrdiff_t>(stride));
    return bytes;
}

// Built on the first call and kept, so a later call costs only the check of the static.
const std::vector<std::uint8_t>& carTelemetry() {
    static const auto bytes = datagram(6, 60, 3);
    return bytes;
}
const std::vector<std::uint8_t>& lapData() {
    static const auto bytes = datagram(2, 57, 2);
    return bytes;
}

void ingest(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
    // One state takes the same bytes over and over, so after the first pass the loop measures an
    // ingest into a state that has already seen them.
    F1TelemetryState f1;
    const F1Catalogue catalogue;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f1.ingest(bytes, catalogue));
    }
}

// The adapter lives through the whole loop too, and both builds start from the raw bytes.
void enginePath(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    for (auto _ : state) {
        benchmark::DoNotOptimize(adapter.supports(bytes));
        benchmark::DoNotOptimize(adapter.buildOverlaySnapshot(bytes));
        benchmark::DoNotOptimize(adapter.buildFrame(bytes));
    }
}

void BM_F1IngestCarTelemetry(benchmark::State& state) {
    ingest(state, carTelemetry());
}
void BM_F1IngestLapData(benchmark::State& state) {
    ingest(state, lapData());
}
void BM_F1EngineCarTelemetry(benchmark::State& state) {
    enginePath(state, carTelemetry());
}
void BM_F1EngineLapData(benchmark::State& state) {
    enginePath(state, lapData());
}

void BM_F1RecordingPacketLapData(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(buildF1RecordingPacketHxf1V1(lapData()));
    }
}

BENCHMARK(BM_F1IngestCarTelemetry);
BENCHMARK(BM_F1IngestLapData);
BENCHMARK(BM_F1EngineCarTelemetry);
BENCHMARK(BM_F1EngineLapData);
BENCHMARK(BM_F1RecordingPacketLapData);

} // namespace
