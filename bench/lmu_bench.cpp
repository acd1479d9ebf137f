// Le Mans Ultimate: one poll of the shared-memory reader (two whole-map
// copies and the 3,550-byte packet), over the test's in-memory maps and over
// POSIX shared memory; the adapter's frame and snapshot of that packet; the
// version-5 record a recording stores.

#include "app/platform/posix/posix_shared_map_source.h"
#include "support/lmu_maps.h"
#include "telemetry/lmu/lmu_telemetry_adapter.h"
#include "telemetry/lmu/rfactor2_shared_memory.h"

#include <cstring>
#include <string>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

using halvex::testing::Rf2Maps;
using namespace halvex::telemetry;

std::vector<std::uint8_t> livePacket() {
    auto maps = halvex::testing::racingMaps();
    halvex::testing::FakeSharedMapSource source;
    halvex::testing::publishBoth(source, maps);
    Rfactor2SharedMemoryReader reader(source, {}, [] { return std::int64_t{1}; });
    return reader.tryReadPlayerPacket().value_or(std::vector<std::uint8_t>{});
}

void BM_LmuReadPlayerPacketInMemory(benchmark::State& state) {
    auto maps = halvex::testing::racingMaps();
    halvex::testing::FakeSharedMapSource source;
    halvex::testing::publishBoth(source, maps);
    Rfactor2SharedMemoryReader reader(source, {}, [] { return std::int64_t{1}; });
    for (auto _ : state) {
        auto packet = reader.tryReadPlayerPacket();
        benchmark::DoNotOptimize(packet);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(Rf2Maps::kScoringSize + Rf2Maps::kTelemetrySize));
}
BENCHMARK(BM_LmuReadPlayerPacketInMemory);

// Publishes a map through POSIX shared memory for the benchmark's run.
struct Published {
    Published(const std::string& name, const std::vector<std::uint8_t>& bytes)
        : name_(name) {
        const int fd = ::shm_open(name.c_str(), O_CREAT | O_RDWR | O_TRUNC, 0600);
        if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 ||
            ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
            ok = false;
        }
        if (fd >= 0) {
            ::close(fd);
        }
    }
    ~Published() { ::shm_unlink(name_.c_str()); }
    Published(const Published&) = delete;
    Published& operator=(const Published&) = delete;
    bool ok = true;

private:
    std::string name_;
};

void BM_LmuReadPlayerPacketPosixSharedMemory(benchmark::State& state) {
    const auto maps = halvex::testing::racingMaps();
    halvex::platform::PosixSharedMapSource source("halvex-bench-" + std::to_string(::getpid()) + "-");
    const Published scoring(source.objectName(halvex::testing::kScoringMapName), maps.scoring);
    const Published telemetry(source.objectName(halvex::testing::kTelemetryMapName), maps.telemetry);
    Rfactor2SharedMemoryReader reader(source, {}, [] { return std::int64_t{1}; });
    if (!scoring.ok || !telemetry.ok || !reader.tryReadPlayerPacket()) {
        state.SkipWithError("cannot publish the maps");
        return;
    }
    for (auto _ : state) {
        auto packet = reader.tryReadPlayerPacket();
        benchmark::DoNotOptimize(packet);
    }
}
BENCHMARK(BM_LmuReadPlayerPacketPosixSharedMemory);

void BM_LmuAdapterFrameAndSnapshot(benchmark::State& state) {
    LmuTelemetryAdapter adapter;
    const auto packet = livePacket();
    for (auto _ : state) {
        auto supported = adapter.supports(packet);
        auto snapshot = adapter.buildOverlaySnapshot(packet);
        auto frame = adapter.buildFrame(packet);
        benchmark::DoNotOptimize(supported);
        benchmark::DoNotOptimize(snapshot);
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_LmuAdapterFrameAndSnapshot);

void BM_LmuRecordingPacketV5(benchmark::State& state) {
    LmuTelemetryAdapter adapter;
    const auto packet = livePacket();
    const auto frame = adapter.buildFrame(packet);
    for (auto _ : state) {
        auto record = adapter.buildRecordingPacketV5(packet, frame);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_LmuRecordingPacketV5);

} // namespace
