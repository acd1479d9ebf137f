// Opening a stored lap of 5,400 packets (90 s at 60 Hz) into its LapSeries
// and both analysis views (InsightsSeries, ComparisonLapSeries), and the
// decode alone, for the three stored forms a lap holds most: an F1 mix (the
// recorder's HXF1 packets of car telemetry, lap data and motion, with car
// status and damage now and then), Forza Motorsport datagrams and Le Mans
// Ultimate version-5 records. Beside each, in the same run, its two floors: a
// bare SQLite read of the lap's BLOB (the stored form, store/blob_codec.h)
// into memory, where opening a lap starts, and a plain loop that reads one
// float out of every packet of the same lap. The aim is 30 ms a lap.

#include "analysis/comparison_lap_series.h"
#include "analysis/insights_series.h"
#include "model/fm_lap.h"
#include "model/packet_list.h"
#include "series/stored_lap_decoder.h"
#include "store/blob_codec.h"
#include "support/f1_fixtures.h"
#include "support/f1_session_script.h"
#include "support/forza_datagram.h"
#include "support/lmu_maps.h"
#include "support/temp_folder.h"
#include "telemetry/byte_reader.h"
#include "telemetry/f1/f1_recording_packet.h"
#include "telemetry/lmu/lmu_telemetry_adapter.h"
#include "telemetry/lmu/rfactor2_shared_memory.h"

#include <cstdint>
#include <string>
#include <vector>

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <benchmark/benchmark.h>

namespace {

using namespace halvex;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kPackets = 5400;

Bytes stored(const Bytes& datagram) {
    return telemetry::buildF1RecordingPacketHxf1V1(datagram).value_or(datagram);
}

const model::PacketList& f1Lap() {
    static const model::PacketList lap = [] {
        namespace f1 = telemetry::test;
        model::PacketList packets;
        for (std::size_t i = 0; packets.size() < kPackets; ++i) {
            f1::F1Moment m;
            m.sessionTime = 100.0 + static_cast<double>(i) / 60.0;
            m.lapTime = static_cast<double>(i) / 60.0;
            m.lapDistanceM = 4.0 * static_cast<double>(i);
            f1::F1Header h;
            h.sessionTime = static_cast<float>(m.sessionTime);
            packets.append(stored(f1::f1CarTelemetry(m, h)));
            packets.append(stored(f1::f1LapData(m, h)));
            h.packetId = i % 30 == 0 ? 7 : (i % 30 == 15 ? 10 : 0);
            const char* stem = h.packetId == 7    ? "f1_2025_id07_actual"
                               : h.packetId == 10 ? "f1_2025_id10_actual"
                                                  : "f1_2025_id00_actual";
            packets.append(stored(f1::realF1Datagram(stem, h)));
        }
        return packets;
    }();
    return lap;
}

const model::PacketList& forzaLap() {
    static const model::PacketList lap = [] {
        model::PacketList packets;
        testing::ForzaDatagram d;
        for (std::size_t i = 0; i < kPackets; ++i) {
            d.currentLap = static_cast<float>(i) / 60.0f;
            d.distanceTraveled = 4.0f * static_cast<float>(i);
            packets.append(testing::forzaMotorsportDatagram(d));
        }
        return packets;
    }();
    return lap;
}

const model::PacketList& lmuLap() {
    static const model::PacketList lap = [] {
        auto maps = testing::racingMaps();
        testing::FakeSharedMapSource source;
        testing::publishBoth(source, maps);
        telemetry::Rfactor2SharedMemoryReader reader(source, {}, [] { return std::int64_t{1}; });
        const auto live = reader.tryReadPlayerPacket().value_or(Bytes{});
        telemetry::LmuTelemetryAdapter adapter;
        const auto record = adapter.buildRecordingPacketV5(live, adapter.buildFrame(live));
        model::PacketList packets;
        for (std::size_t i = 0; i < kPackets; ++i) {
            packets.append(record);
        }
        return packets;
    }();
    return lap;
}

void decode(benchmark::State& state, const model::PacketList& lap, model::GameId game,
            const series::DecodeOptions& options = {}) {
    std::size_t rows = 0;
    for (auto _ : state) {
        const auto series = series::decodeStoredLap(game, lap, options);
        rows = series->size();
        benchmark::DoNotOptimize(series);
    }
    state.counters["packets"] = static_cast<double>(lap.size());
    state.counters["rows"] = static_cast<double>(rows);
}

// A lap opened as the analysis screens open it: its series decoded once with
// every channel, then the insights view and the comparison view of it.
void open(benchmark::State& state, const model::PacketList& lap, model::GameId game) {
    auto stored = model::FMLap::empty();
    stored.lapTime = 90.0;
    std::size_t samples = 0;
    for (auto _ : state) {
        const auto series = series::decodeStoredLap(game, lap);
        const analysis::InsightsSeries insights(series, {.recordedLapTime = stored.lapTime});
        const analysis::ComparisonLapSeries comparison(series, stored, model::SpeedUnit::kilometer);
        samples = insights.samples().size() + comparison.size();
        benchmark::DoNotOptimize(samples);
    }
    state.counters["packets"] = static_cast<double>(lap.size());
    state.counters["viewSamples"] = static_cast<double>(samples);
}

// The first floor: the lap's BLOB written once into a table of a temporary
// database, then read back into memory by a bare prepared SELECT of its row,
// as the lap read gets the bytes it decodes. The database has the page cache
// of the program's (32 MiB), so the BLOB's pages stay in memory between
// reads: no file read is timed.
void sqliteRead(benchmark::State& state, const model::PacketList& lap) {
    const test_support::TempFolder dir;
    SQLite::Database db((dir / "lap.sqlite").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("PRAGMA cache_size = -32768");
    db.execAndGet("PRAGMA journal_mode = WAL");
    db.exec("CREATE TABLE lap(id INTEGER PRIMARY KEY, packets BLOB NOT NULL)");
    const auto blob = store::encodePackets(lap);
    SQLite::Statement insert(db, "INSERT INTO lap(id, packets) VALUES(1, ?)");
    insert.bind(1, blob.data(), static_cast<int>(blob.size()));
    insert.exec();
    SQLite::Statement select(db, "SELECT packets FROM lap WHERE id = ?");
    for (auto _ : state) {
        select.bind(1, 1);
        std::vector<std::uint8_t> bytes;
        if (select.executeStep()) {
            const SQLite::Column column = select.getColumn(0);
            const auto* data = static_cast<const std::uint8_t*>(column.getBlob());
            bytes.assign(data, data + column.getBytes());
        }
        select.reset();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["packets"] = static_cast<double>(lap.size());
    state.counters["blobBytes"] = static_cast<double>(blob.size());
}

// The second floor: one bounds-checked float read out of every packet.
void floorLoop(benchmark::State& state, const model::PacketList& lap) {
    for (auto _ : state) {
        double sum = 0.0;
        for (const auto packet : lap) {
            sum += telemetry::ByteReader(packet).readOr<float>(16, 0.0f);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["packets"] = static_cast<double>(lap.size());
}

void BM_SeriesOpenF1Mix(benchmark::State& state) {
    open(state, f1Lap(), model::GameId::f125);
}
void BM_SeriesDecodeF1Mix(benchmark::State& state) {
    decode(state, f1Lap(), model::GameId::f125);
}
void BM_SeriesSqliteReadF1Mix(benchmark::State& state) {
    sqliteRead(state, f1Lap());
}
void BM_SeriesFloorF1Mix(benchmark::State& state) {
    floorLoop(state, f1Lap());
}
void BM_SeriesOpenForza331(benchmark::State& state) {
    open(state, forzaLap(), model::GameId::forzaMotorsport);
}
void BM_SeriesDecodeForza331(benchmark::State& state) {
    decode(state, forzaLap(), model::GameId::forzaMotorsport);
}
void BM_SeriesSqliteReadForza331(benchmark::State& state) {
    sqliteRead(state, forzaLap());
}
void BM_SeriesFloorForza331(benchmark::State& state) {
    floorLoop(state, forzaLap());
}
void BM_SeriesOpenLmuV5(benchmark::State& state) {
    open(state, lmuLap(), model::GameId::lmu);
}
void BM_SeriesDecodeLmuV5(benchmark::State& state) {
    decode(state, lmuLap(), model::GameId::lmu);
}
void BM_SeriesSqliteReadLmuV5(benchmark::State& state) {
    sqliteRead(state, lmuLap());
}
void BM_SeriesFloorLmuV5(benchmark::State& state) {
    floorLoop(state, lmuLap());
}
// A pass that reads a few channels, as a session's figures do.
void BM_SeriesDecodeForza331FewChannels(benchmark::State& state) {
    decode(state, forzaLap(), model::GameId::forzaMotorsport,
           {.channels = series::ChannelSet{series::Channel::speed, series::Channel::throttle,
                                           series::Channel::brake}});
}

BENCHMARK(BM_SeriesOpenF1Mix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeriesDecodeF1Mix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeriesSqliteReadF1Mix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeriesFloorF1Mix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeriesOpenForza331)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeriesDecodeForza331)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeriesSqliteReadForza331)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeriesFloorForza331)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeriesOpenLmuV5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeriesDecodeLmuV5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeriesSqliteReadLmuV5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeriesFloorLmuV5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeriesDecodeForza331FewChannels)->Unit(benchmark::kMillisecond);

} // namespace
