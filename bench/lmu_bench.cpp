// Le Mans Ultimate: one poll of the shared-memory reader (a copy of what each
// map's vehicle count covers and the 3,550-byte packet), over the test's
// in-memory maps and over POSIX shared memory, and beside its floor; the
// adapter's frame and snapshot of that packet; the version-5 record a
// recording stores.

#include "app/platform/posix/posix_shared_map_source.h"
#include "support/lmu_maps.h"
#include "telemetry/lmu/lmu_telemetry_adapter.h"
#include "telemetry/lmu/rfactor2_shared_memory.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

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

// The racing maps with `cars` slots in use (the three cars of the race and
// empty slots after them).
Rf2Maps mapsWithCars(std::int32_t cars) {
    auto maps = halvex::testing::racingMaps();
    maps.setScoringCount(cars);
    maps.setTelemetryCount(cars);
    return maps;
}

// What one poll copies out of the maps: each map's head and its records in use.
std::size_t scoringBytes(std::int32_t cars) {
    return Rf2Maps::scoringVehicle(static_cast<std::size_t>(cars));
}
std::size_t telemetryBytes(std::int32_t cars) {
    return Rf2Maps::telemetryVehicle(static_cast<std::size_t>(cars));
}

void BM_LmuReadPlayerPacketInMemory(benchmark::State& state) {
    const auto cars = static_cast<std::int32_t>(state.range(0));
    auto maps = mapsWithCars(cars);
    halvex::testing::FakeSharedMapSource source;
    halvex::testing::publishBoth(source, maps);
    Rfactor2SharedMemoryReader reader(source, {}, [] { return std::int64_t{1}; });
    for (auto _ : state) {
        auto packet = reader.readPlayerPacket();
        benchmark::DoNotOptimize(packet);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(scoringBytes(cars) + telemetryBytes(cars)));
}
BENCHMARK(BM_LmuReadPlayerPacketInMemory)->ArgName("cars")->Arg(3)->Arg(40)->Arg(128);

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
        auto packet = reader.readPlayerPacket();
        benchmark::DoNotOptimize(packet);
    }
}
BENCHMARK(BM_LmuReadPlayerPacketPosixSharedMemory);

// The poll beside its floor: a bare memcpy of the same bytes out of the same
// maps into buffers aligned as the reader's are. The maps are published
// through POSIX shared memory, so that they are page aligned as the game's
// are. A fixed number of rounds of a batch of each alternate (which one goes
// first alternates too), so that both see the same machine; the time shown
// is the poll's, the counters give the ns of one poll and of one bare copy as
// the least and the median over the rounds, and their ratios.
void BM_LmuPollBesideBareCopy(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kBatch = 64;
    const auto cars = static_cast<std::int32_t>(state.range(0));
    const auto maps = mapsWithCars(cars);
    halvex::platform::PosixSharedMapSource source("halvex-bench-" + std::to_string(::getpid()) + "-");
    const Published scoring(source.objectName(halvex::testing::kScoringMapName), maps.scoring);
    const Published telemetry(source.objectName(halvex::testing::kTelemetryMapName), maps.telemetry);
    Rfactor2SharedMemoryReader reader(source, {}, [] { return std::int64_t{1}; });
    // The floor's own views of the same maps.
    const auto scoringMapping = source.openMapping(halvex::testing::kScoringMapName);
    const auto telemetryMapping = source.openMapping(halvex::testing::kTelemetryMapName);
    const auto* scoringView = source.mapView(scoringMapping, Rf2Maps::kScoringSize);
    const auto* telemetryView = source.mapView(telemetryMapping, Rf2Maps::kTelemetrySize);
    if (!scoring.ok || !telemetry.ok || scoringView == nullptr || telemetryView == nullptr ||
        !reader.readPlayerPacket()) {
        state.SkipWithError("cannot publish the maps");
        return;
    }
    const std::size_t scoringSize = scoringBytes(cars);
    const std::size_t telemetrySize = telemetryBytes(cars);
    // Cache-line aligned, as the reader's buffers are.
    std::vector<std::uint8_t> room(scoringSize + telemetrySize + 3 * 64);
    void* at = room.data();
    std::size_t space = room.size();
    auto* scoringCopy = static_cast<std::uint8_t*>(std::align(64, scoringSize, at, space));
    at = scoringCopy + scoringSize;
    space = room.size() - static_cast<std::size_t>(scoringCopy + scoringSize - room.data());
    auto* telemetryCopy = static_cast<std::uint8_t*>(std::align(64, telemetrySize, at, space));

    const auto pollBatch = [&] {
        const auto start = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            auto packet = reader.readPlayerPacket();
            benchmark::DoNotOptimize(packet);
            benchmark::ClobberMemory();
        }
        return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kBatch;
    };
    const auto copyBatch = [&] {
        const auto start = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            std::memcpy(scoringCopy, scoringView, scoringSize);
            std::memcpy(telemetryCopy, telemetryView, telemetrySize);
            benchmark::DoNotOptimize(scoringCopy);
            benchmark::DoNotOptimize(telemetryCopy);
            benchmark::ClobberMemory();
        }
        return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kBatch;
    };
    std::vector<double> polls;
    std::vector<double> copies;
    for (auto _ : state) {
        double poll = 0.0;
        double copy = 0.0;
        if (polls.size() % 2 == 0) {
            poll = pollBatch();
            copy = copyBatch();
        } else {
            copy = copyBatch();
            poll = pollBatch();
        }
        polls.push_back(poll);
        copies.push_back(copy);
        state.SetIterationTime(poll * 1e-9);
    }
    source.unmapView(scoringView, Rf2Maps::kScoringSize);
    source.unmapView(telemetryView, Rf2Maps::kTelemetrySize);
    source.closeMapping(scoringMapping);
    source.closeMapping(telemetryMapping);

    const auto median = [](std::vector<double> values) {
        const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        return *middle;
    };
    const double pollMin = *std::min_element(polls.begin(), polls.end());
    const double copyMin = *std::min_element(copies.begin(), copies.end());
    const double pollMedian = median(polls);
    const double copyMedian = median(copies);
    state.counters["bytes"] = static_cast<double>(scoringSize + telemetrySize);
    state.counters["poll_min_ns"] = pollMin;
    state.counters["poll_med_ns"] = pollMedian;
    state.counters["copy_min_ns"] = copyMin;
    state.counters["copy_med_ns"] = copyMedian;
    state.counters["ratio_min"] = pollMin / copyMin;
    state.counters["ratio_med"] = pollMedian / copyMedian;
}
BENCHMARK(BM_LmuPollBesideBareCopy)
    ->ArgName("cars")
    ->Arg(3)
    ->Arg(40)
    ->Arg(128)
    ->Iterations(1000)
    ->UseManualTime();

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
