// A lap of 5,400 packets of 300 bytes (90 s at 60 Hz) on its way to the
// database and back: the main thread's hand-over to the lap writer, the
// writer's store beside a bare SQLite insert of the same BLOB with the same
// `synchronous` setting, and the read back into the lap's packets beside a
// bare read of the same BLOB from a cold cache.

#include "model/lap_job.h"
#include "recording/lap_packet_buffer.h"
#include "store/blob_codec.h"
#include "store/database.h"
#include "store/lap_writer.h"
#include "support/recording_crash_reporter.h"
#include "support/temp_folder.h"

#include <cstring>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace halvex {
namespace {

constexpr std::size_t kPackets = 5400;
constexpr std::size_t kPacketBytes = 300;

recording::LapPacketBuffer lapBuffer() {
    recording::LapPacketBuffer buffer;
    std::vector<std::uint8_t> packet(kPacketBytes);
    for (std::size_t i = 0; i < kPackets; ++i) {
        std::fill(packet.begin(), packet.end(), static_cast<std::uint8_t>(i));
        buffer.append(packet, {static_cast<double>(i) / 60.0, static_cast<double>(i) / 60.0});
    }
    return buffer;
}

model::FMSession session() {
    const auto now =
        std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    return model::FMSession(model::ObjectId::generate(), "user-7", now, now, "race", "forzaMotorsport");
}

model::LapJob lapJob(const std::filesystem::path& db, const model::FMSession& s,
                     recording::LapPacketBuffer buffer) {
    model::LapJob job;
    job.databasePath = db;
    job.session = s;
    const auto now =
        std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    job.lap = model::FMLap(model::ObjectId::generate(), "user-7", now, "forzaMotorsport");
    job.packetSizes.reserve(buffer.size());
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        job.packetSizes.push_back(static_cast<std::uint32_t>(buffer.packetSize(i)));
    }
    job.packetBytes = std::move(buffer).takeBytes();
    return job;
}

// The main thread's part: the lap's buffer becomes a job and goes to the
// writer's queue (the worker's write is not timed here).
void BM_HandLapToWriter(benchmark::State& state) {
    test_support::TempFolder folder;
    store::LapWriter writer({.post = [](std::function<void()>) {},
                             .backpressure = {},
                             .open = [](const std::filesystem::path&) -> std::unique_ptr<store::Database> {
                                 throw std::runtime_error("not stored in this benchmark");
                             },
                             .closeBound = std::chrono::seconds(10),
                             .reporter = std::make_shared<test_support::RecordingCrashReporter>()});
    const auto s = session();
    for (auto _ : state) {
        state.PauseTiming();
        auto buffer = lapBuffer();
        state.ResumeTiming();
        writer.send(lapJob(folder.path() / "halvex.sqlite", s, std::move(buffer)),
                    [](const model::LapJobResult&) {});
    }
    writer.close();
}
BENCHMARK(BM_HandLapToWriter)->Unit(benchmark::kMillisecond);

void BM_WriterStoresLap(benchmark::State& state) {
    test_support::TempFolder folder;
    store::Database db(folder.path() / "halvex.sqlite",
                       std::make_shared<test_support::RecordingCrashReporter>());
    const auto s = session();
    for (auto _ : state) {
        state.PauseTiming();
        auto job = lapJob(db.file(), s, lapBuffer());
        state.ResumeTiming();
        benchmark::DoNotOptimize(store::writeLapJob(db, job));
    }
}
BENCHMARK(BM_WriterStoresLap)->Unit(benchmark::kMillisecond);

// The same BLOB into a plain table on a connection of the same settings.
void BM_BareInsertOfTheSameBlob(benchmark::State& state) {
    test_support::TempFolder folder;
    store::Database db(folder.path() / "halvex.sqlite",
                       std::make_shared<test_support::RecordingCrashReporter>());
    auto& connection = db.connection();
    connection.exec("CREATE TABLE bare(id INTEGER PRIMARY KEY, data BLOB NOT NULL)");
    const auto job = lapJob(db.file(), session(), lapBuffer());
    const auto blob = store::encodePackets(job.packetBytes, job.packetSizes);
    for (auto _ : state) {
        SQLite::Transaction transaction(connection);
        SQLite::Statement insert(connection, "INSERT INTO bare(data) VALUES(?)");
        insert.bindNoCopy(1, blob.data(), static_cast<int>(blob.size()));
        insert.exec();
        transaction.commit();
    }
}
BENCHMARK(BM_BareInsertOfTheSameBlob)->Unit(benchmark::kMillisecond);

// Reading a lap back, from a cold cache: before each read the connection
// gives back every page it holds (sqlite3_db_release_memory), so the read
// goes to the file as the first look at a lap after opening the database
// does, not to pages an earlier iteration left in SQLite's cache. The
// operating system's file cache stays warm for both sides alike. The lap is
// checkpointed into the main file first, where a lap written earlier is.
class StoredLap {
public:
    StoredLap()
        : db_(folder_.path() / "halvex.sqlite", std::make_shared<test_support::RecordingCrashReporter>())
        , job_(lapJob(db_.file(), session(), lapBuffer())) {
        store::writeLapJob(db_, job_);
        db_.connection().exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }

    store::Database& db() { return db_; }
    const model::ObjectId& lapId() const { return job_.lap->id; }
    void dropCache() { sqlite3_db_release_memory(db_.connection().getHandle()); }

private:
    test_support::TempFolder folder_;
    store::Database db_;
    model::LapJob job_;
};

// The whole lap record, its packets decoded into the lap's packet list.
void BM_ReadLapIntoPackets(benchmark::State& state) {
    StoredLap stored;
    for (auto _ : state) {
        state.PauseTiming();
        stored.dropCache();
        state.ResumeTiming();
        const auto lap = stored.db().lap(stored.lapId());
        benchmark::DoNotOptimize(lap->data.size());
    }
}
BENCHMARK(BM_ReadLapIntoPackets)->Unit(benchmark::kMillisecond);

// The same row's BLOB, read and left where SQLite put it.
void BM_BareReadOfTheSameBlob(benchmark::State& state) {
    StoredLap stored;
    for (auto _ : state) {
        state.PauseTiming();
        stored.dropCache();
        state.ResumeTiming();
        SQLite::Statement read(stored.db().connection(), "SELECT \"data\" FROM \"FMLap\" WHERE \"_id\" = ?");
        read.bind(1, stored.lapId().bytes().data(), static_cast<int>(stored.lapId().bytes().size()));
        read.executeStep();
        benchmark::DoNotOptimize(read.getColumn(0).getBlob());
        benchmark::DoNotOptimize(read.getColumn(0).getBytes());
    }
}
BENCHMARK(BM_BareReadOfTheSameBlob)->Unit(benchmark::kMillisecond);

// The decoding alone: the difference between the two above.
void BM_DecodePacketBlob(benchmark::State& state) {
    const auto job = lapJob({}, session(), lapBuffer());
    const auto blob = store::encodePackets(job.packetBytes, job.packetSizes);
    for (auto _ : state) {
        const auto packets = store::decodePackets(blob);
        benchmark::DoNotOptimize(packets.size());
    }
}
BENCHMARK(BM_DecodePacketBlob)->Unit(benchmark::kMillisecond);

// For comparison, the lap's packets as one vector per packet, the form a
// lap's data had before it became a packet list.
void BM_DecodePacketBlobIntoAVectorPerPacket(benchmark::State& state) {
    const auto job = lapJob({}, session(), lapBuffer());
    const auto blob = store::encodePackets(job.packetBytes, job.packetSizes);
    for (auto _ : state) {
        std::vector<std::vector<std::uint8_t>> packets;
        std::size_t offset = 0;
        while (offset + sizeof(std::uint32_t) <= blob.size()) {
            std::uint32_t length = 0;
            std::memcpy(&length, blob.data() + offset, sizeof length); // little-endian hosts only
            offset += sizeof length;
            packets.emplace_back(blob.begin() + static_cast<std::ptrdiff_t>(offset),
                                 blob.begin() + static_cast<std::ptrdiff_t>(offset + length));
            offset += length;
        }
        benchmark::DoNotOptimize(packets.size());
    }
}
BENCHMARK(BM_DecodePacketBlobIntoAVectorPerPacket)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace halvex
