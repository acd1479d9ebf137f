// A lap of 5,400 packets of 300 bytes (90 s at 60 Hz) on its way to the
// database and back.
//
// First, side by side, each beside its floor and measured in the same run,
// the two sides taking turns round after round (the order swapped every
// round), in thread CPU time, with the minimum, the median and their ratios:
//   - the lap writer's write of a lap job (writeLapJob, with the writer's
//     reused encode buffer) beside a bare INSERT of the same BLOB into a
//     plain table, on one database with the same settings (WAL, synchronous
//     FULL: the connection the writer opens); the laps of one 300-lap
//     session, paired at laps 1-10 and 291-300, so a lap late in a long
//     session shows whether it costs what an early one does; the same for a
//     lap of four small packets, where the BLOB no longer hides the per-lap
//     work around it (the session's row, the lap's indexes, the link). The
//     file is grown before the first lap and the WAL checkpointed, untimed,
//     before each timed write, so both sides time their own write alone;
//   - the lap read of a lap whose pages the connection holds (hot) beside a
//     bare prepared SELECT of the same row's BLOB, and the same without the
//     packets;
//   - the first read of that lap on a freshly opened connection (cold; the
//     operating system's file cache stays warm for both sides alike) beside
//     a bare first SELECT on another fresh connection.
// Then the Google benchmarks: the main thread's hand-over of a lap to the
// writer and the decoding of a packet BLOB.
//
// --no_side_by_side leaves out the first part; --rounds=N sets the rounds of
// the read pairs (default 30).

#include "model/lap_job.h"
#include "recording/lap_packet_buffer.h"
#include "store/blob_codec.h"
#include "store/database.h"
#include "store/lap_writer.h"
#include "store/record_table.h"
#include "support/recording_crash_reporter.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <benchmark/benchmark.h>

namespace halvex {
namespace {

constexpr std::size_t kPackets = 5400;
constexpr std::size_t kPacketBytes = 300;

recording::LapPacketBuffer lapBuffer(std::size_t packets = kPackets) {
    recording::LapPacketBuffer buffer;
    std::vector<std::uint8_t> packet(kPacketBytes);
    for (std::size_t i = 0; i < packets; ++i) {
        std::fill(packet.begin(), packet.end(), static_cast<std::uint8_t>(i));
        buffer.append(packet, {static_cast<double>(i) / 60.0, static_cast<double>(i) / 60.0});
    }
    return buffer;
}

model::Timestamp now() {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

model::FMSession session() {
    model::FMSession s(model::ObjectId::generate(), "user-7", now(), now(), "race", "forzaMotorsport");
    s.name = "Test Ring";
    s.trackOrdinal = 530;
    return s;
}

model::LapJob lapJob(const std::filesystem::path& db, const model::FMSession& s,
                     recording::LapPacketBuffer buffer, std::int64_t number = 1) {
    model::LapJob job;
    job.databasePath = db;
    job.session = s;
    job.lap = model::FMLap(model::ObjectId::generate(), "user-7", now(), "forzaMotorsport");
    job.lap->lapNumber = number;
    job.lap->lapTime = 90.0;
    job.lap->sectors = {30.0, 30.0, 30.0};
    job.isFirstLap = number == 1;
    if (number > 1) {
        job.bestSectors = std::vector<double>{30.0, 30.0, 30.0};
    }
    job.packetSizes.reserve(buffer.size());
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        job.packetSizes.push_back(static_cast<std::uint32_t>(buffer.packetSize(i)));
    }
    job.packetBytes = std::move(buffer).takeBytes();
    return job;
}

std::shared_ptr<model::CrashReporter> reporter() {
    return std::make_shared<test_support::RecordingCrashReporter>();
}

// ---- Side by side -------------------------------------------------------

std::chrono::nanoseconds threadCpuTime() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

template <typename Fn>
double cpuMs(Fn&& fn) {
    const auto before = threadCpuTime();
    fn();
    return std::chrono::duration<double, std::milli>(threadCpuTime() - before).count();
}

double minOf(std::vector<double> v) {
    return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
}

double medianOf(std::vector<double> v) {
    if (v.empty()) {
        return 0.0;
    }
    std::sort(v.begin(), v.end());
    const std::size_t mid = v.size() / 2;
    return v.size() % 2 == 1 ? v[mid] : (v[mid - 1] + v[mid]) / 2.0;
}

// One pair's figures: the measured path and its floor, and their ratio.
void printPair(const char* measured, const std::vector<double>& times, const char* floor,
               const std::vector<double>& floorTimes, double target) {
    std::printf("    %-44s min %8.3f ms   median %8.3f ms\n", measured, minOf(times), medianOf(times));
    std::printf("    %-44s min %8.3f ms   median %8.3f ms\n", floor, minOf(floorTimes), medianOf(floorTimes));
    const double minRatio = minOf(floorTimes) > 0 ? minOf(times) / minOf(floorTimes) : 0.0;
    const double medianRatio = medianOf(floorTimes) > 0 ? medianOf(times) / medianOf(floorTimes) : 0.0;
    std::printf("    %-44s min %8.2f x    median %8.2f x    target <= %.2f x: %s\n", "ratio to the floor",
                minRatio, medianRatio, target, medianRatio <= target ? "met" : "MISSED");
}

// The lap writer's write of one job, as its worker does it: its connection,
// its one encode buffer.
struct WriterPath {
    std::size_t write(store::Database& db, const model::LapJob& job) {
        return store::writeLapJob(db, job, encoded);
    }
    std::vector<std::uint8_t> encoded;
};

// A 300-lap session written lap by lap on one database; at laps 1-10 and
// 291-300 each lap's write is paired with a bare insert of the same BLOB.
// Before every timed write the WAL is checkpointed, untimed: a checkpoint
// (every 1,000 pages, some 2.5 whole laps) would otherwise land on whichever
// side crossed the mark, and both sides measure their own write alone.
void lapWritePairs(const char* title, std::size_t packets) {
    constexpr std::int64_t kLaps = 300;
    constexpr std::int64_t kPaired = 10;
    test_support::TempFolder folder;
    store::Database db(folder.path() / "halvex.sqlite", reporter());
    auto& connection = db.connection();
    const std::string journal = connection.execAndGet("PRAGMA journal_mode").getString();
    const int synchronous = connection.execAndGet("PRAGMA synchronous").getInt();
    connection.exec("CREATE TABLE bare(id INTEGER PRIMARY KEY, data BLOB NOT NULL)");
    SQLite::Statement begin(connection, "BEGIN IMMEDIATE");
    SQLite::Statement commit(connection, "COMMIT");
    SQLite::Statement insert(connection, "INSERT INTO bare(data) VALUES(?)");
    SQLite::Statement checkpoint(connection, "PRAGMA wal_checkpoint(PASSIVE)");

    const auto s = session();
    const auto shape = lapJob(db.file(), s, lapBuffer(packets));
    const auto blob = store::encodePackets(shape.packetBytes, shape.packetSizes);
    const auto bareInsert = [&] {
        begin.exec();
        begin.reset();
        insert.bindNoCopy(1, blob.data(), static_cast<int>(blob.size()));
        insert.exec();
        insert.reset();
        commit.exec();
        commit.reset();
    };
    // The file is grown first by 40 laps' worth of pages, which are then
    // freed: neither side pays for the file growing under it, and what the
    // first laps cost beside the last ones is the write's own.
    connection.exec("CREATE TABLE grown(data BLOB NOT NULL)");
    {
        SQLite::Statement grow(connection, "INSERT INTO grown(data) VALUES(?)");
        const std::vector<std::uint8_t> pages(std::max<std::size_t>(blob.size(), 4096) * 40 / 8);
        for (int i = 0; i < 8; ++i) {
            grow.bindNoCopy(1, pages.data(), static_cast<int>(pages.size()));
            grow.exec();
            grow.reset();
        }
    }
    connection.exec("DROP TABLE grown");
    const auto checkpointed = [&](auto&& timed) {
        while (checkpoint.executeStep()) {
        }
        checkpoint.reset();
        return cpuMs(timed);
    };

    WriterPath writer;
    std::vector<double> early;
    std::vector<double> late;
    std::vector<double> earlyFloor;
    std::vector<double> lateFloor;
    std::size_t stored = 0;
    for (std::int64_t number = 1; number <= kLaps; ++number) {
        auto job = lapJob(db.file(), s, lapBuffer(0), number);
        job.packetBytes = shape.packetBytes;
        job.packetSizes = shape.packetSizes;
        const bool paired = number <= kPaired || number > kLaps - kPaired;
        auto& times = number <= kPaired ? early : late;
        auto& floorTimes = number <= kPaired ? earlyFloor : lateFloor;
        if (paired && number % 2 == 0) {
            floorTimes.push_back(checkpointed(bareInsert));
        }
        const double ms = checkpointed([&] { stored = writer.write(db, job); });
        if (paired) {
            times.push_back(ms);
        }
        if (paired && number % 2 == 1) {
            floorTimes.push_back(checkpointed(bareInsert));
        }
    }
    if (stored != static_cast<std::size_t>(kLaps)) {
        std::fprintf(stderr, "the session holds %zu laps, not %lld\n", stored, static_cast<long long>(kLaps));
        std::exit(1);
    }

    std::printf("\n%s: a %zu-byte BLOB\n  one database (journal_mode %s, synchronous %d), %lld laps of one "
                "session, paired at laps 1-%lld and %lld-%lld (%zu rounds)\n",
                title, blob.size(), journal.c_str(), synchronous, static_cast<long long>(kLaps),
                static_cast<long long>(kPaired), static_cast<long long>(kLaps - kPaired + 1),
                static_cast<long long>(kLaps), early.size() + late.size());
    std::vector<double> all = early;
    all.insert(all.end(), late.begin(), late.end());
    std::vector<double> allFloor = earlyFloor;
    allFloor.insert(allFloor.end(), lateFloor.begin(), lateFloor.end());
    printPair("writeLapJob (the writer's path)", all, "bare INSERT of the same BLOB (floor)", allFloor, 1.3);
    const double e = medianOf(early);
    const double l = medianOf(late);
    const double ef = medianOf(earlyFloor);
    const double lf = medianOf(lateFloor);
    std::printf("  median of laps 1-%lld -> laps %lld-%lld\n", static_cast<long long>(kPaired),
                static_cast<long long>(kLaps - kPaired + 1), static_cast<long long>(kLaps));
    std::printf("    %-44s %8.3f ms -> %8.3f ms   late / early %5.2f x\n", "writeLapJob", e, l, l / e);
    std::printf("    %-44s %8.3f ms -> %8.3f ms   late / early %5.2f x\n", "bare INSERT (floor)", ef, lf,
                lf / ef);
    std::printf("    %-44s %8.2f x  -> %8.2f x\n", "ratio to the floor", e / ef, l / lf);
}

// A file with one 300-lap session whose lap 150 is a whole lap (the others
// are small): what the reads look at.
struct ReadFile {
    ReadFile() {
        store::Database db(file, reporter());
        const auto s = session();
        for (std::int64_t number = 1; number <= 300; ++number) {
            auto job = lapJob(db.file(), s, lapBuffer(number == 150 ? kPackets : 4), number);
            if (number == 150) {
                lap = job.lap->id;
            }
            store::writeLapJob(db, job);
        }
        db.connection().exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    test_support::TempFolder folder;
    std::filesystem::path file = folder.path() / "halvex.sqlite";
    model::ObjectId lap;
};

constexpr const char* kBareSelectSql = "SELECT \"data\" FROM \"FMLap\" WHERE \"_id\" = ?";

// The bare read: the row's BLOB, left where SQLite put it.
std::size_t bareSelect(SQLite::Statement& select, const model::ObjectId& id) {
    select.bind(1, id.bytes().data(), static_cast<int>(id.bytes().size()));
    std::size_t bytes = 0;
    if (select.executeStep()) {
        const auto column = select.getColumn(0);
        benchmark::DoNotOptimize(column.getBlob());
        bytes = static_cast<std::size_t>(column.getBytes());
    }
    select.reset();
    return bytes;
}

// Runs the two reads in turn, `rounds` times, the order swapped every round.
template <typename Measured, typename Floor>
void alternate(int rounds, std::vector<double>& measuredTimes, Measured&& measured,
               std::vector<double>& floorTimes, Floor&& floor) {
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            measuredTimes.push_back(cpuMs(measured));
            floorTimes.push_back(cpuMs(floor));
        } else {
            floorTimes.push_back(cpuMs(floor));
            measuredTimes.push_back(cpuMs(measured));
        }
    }
}

void readPairs(const ReadFile& file, int rounds) {
    {
        store::Database reader(file.file, reporter());
        SQLite::Statement select(reader.connection(), kBareSelectSql);
        (void)reader.lap(file.lap); // its pages into the connection's cache
        std::vector<double> lapTimes;
        std::vector<double> bareTimes;
        std::size_t packets = 0;
        std::size_t bytes = 0;
        alternate(
            rounds, lapTimes, [&] { packets = reader.lap(file.lap)->data.size(); }, bareTimes,
            [&] { bytes = bareSelect(select, file.lap); });
        std::printf("\nHot read: lap 150 of a 300-lap session (%zu packets, a %zu-byte BLOB), its pages in "
                    "the connection's cache; %d rounds\n",
                    packets, bytes, rounds);
        printPair("Database::lap (packets decoded, session)", lapTimes,
                  "bare prepared SELECT of the BLOB (floor)", bareTimes, 1.5);

        // Where the rest goes: the lap without its packets, with its session
        // (and the session's 300 lap ids), beside the same row's other
        // columns.
        SQLite::Statement figures(
            reader.connection(),
            "SELECT " + store::detail::RecordTable<model::FMLap>::columnListReplacing("data", "X''") +
                " FROM \"FMLap\" WHERE \"_id\" = ?");
        std::vector<double> figureTimes;
        std::vector<double> bareFigureTimes;
        alternate(
            rounds, figureTimes,
            [&] { benchmark::DoNotOptimize(reader.lap(file.lap, store::Packets::skip)->lapNumber); },
            bareFigureTimes,
            [&] {
                figures.bind(1, file.lap.bytes().data(), static_cast<int>(file.lap.bytes().size()));
                benchmark::DoNotOptimize(figures.executeStep());
                figures.reset();
            });
        std::printf("  of which, the lap without its packets (Packets::skip)\n");
        printPair("Database::lap (figures, session)", figureTimes,
                  "bare prepared SELECT of its other columns", bareFigureTimes, 1.5);
    }
    {
        std::vector<double> lapTimes;
        std::vector<double> bareTimes;
        const int coldRounds = std::max(4, rounds / 3);
        for (int round = 0; round < coldRounds; ++round) {
            const auto lapRead = [&] {
                store::Database reader(file.file, reporter());
                lapTimes.push_back(
                    cpuMs([&] { benchmark::DoNotOptimize(reader.lap(file.lap)->data.size()); }));
            };
            const auto bareRead = [&] {
                store::Database reader(file.file, reporter());
                bareTimes.push_back(cpuMs([&] {
                    SQLite::Statement select(reader.connection(), kBareSelectSql);
                    benchmark::DoNotOptimize(bareSelect(select, file.lap));
                }));
            };
            if (round % 2 == 0) {
                lapRead();
                bareRead();
            } else {
                bareRead();
                lapRead();
            }
        }
        std::printf("\nCold read: the first read of lap 150 on a freshly opened connection (the file in the "
                    "system's cache); %d rounds\n",
                    coldRounds);
        printPair("Database::lap (packets decoded, session)", lapTimes,
                  "bare SELECT of the BLOB, prepared (floor)", bareTimes, 1.5);
    }
}

void sideBySide(int rounds) {
    std::printf("Side by side (release build: %s)\n",
#ifdef NDEBUG
                "yes"
#else
                "NO, figures of a debug build"
#endif
    );
    if (std::FILE* load = std::fopen("/proc/loadavg", "r")) {
        char line[128] = {};
        if (std::fgets(line, sizeof line, load) != nullptr) {
            std::printf("Machine load (/proc/loadavg) at the start: %s", line);
        }
        std::fclose(load);
    }
    lapWritePairs("Lap write, a whole lap (5,400 packets of 300 bytes)", kPackets);
    lapWritePairs("Lap write, a lap of 4 packets of 300 bytes", 4);
    const ReadFile file;
    readPairs(file, rounds);
    if (std::FILE* load = std::fopen("/proc/loadavg", "r")) {
        char line[128] = {};
        if (std::fgets(line, sizeof line, load) != nullptr) {
            std::printf("\nMachine load (/proc/loadavg) at the end: %s\n", line);
        }
        std::fclose(load);
    }
    std::fflush(stdout);
}

// ---- Google benchmarks ----------------------------------------------------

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
                             .reporter = reporter()});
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

// The decoding alone: what the lap read adds to reading the BLOB.
void BM_DecodePacketBlob(benchmark::State& state) {
    const auto job = lapJob({}, session(), lapBuffer());
    const auto blob = store::encodePackets(job.packetBytes, job.packetSizes);
    for (auto _ : state) {
        const auto packets = store::decodePackets(blob);
        benchmark::DoNotOptimize(packets.size());
    }
}
BENCHMARK(BM_DecodePacketBlob)->Unit(benchmark::kMillisecond);

// The decoding as the lap read does it: the BLOB in pieces of 16 KiB, as
// the read from the column gives them.
void BM_DecodePacketBlobInPieces(benchmark::State& state) {
    const auto job = lapJob({}, session(), lapBuffer());
    const auto blob = store::encodePackets(job.packetBytes, job.packetSizes);
    constexpr std::size_t kPiece = 16 * 1024;
    for (auto _ : state) {
        store::PacketBlobDecoder decoder(blob.size());
        for (std::size_t offset = 0; offset < blob.size(); offset += kPiece) {
            decoder.feed(std::span(blob).subspan(offset, std::min(kPiece, blob.size() - offset)));
        }
        const auto packets = std::move(decoder).finish();
        benchmark::DoNotOptimize(packets.size());
    }
}
BENCHMARK(BM_DecodePacketBlobInPieces)->Unit(benchmark::kMillisecond);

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

int main(int argc, char** argv) {
    bool runSideBySide = true;
    int rounds = 30;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--no_side_by_side") {
            runSideBySide = false;
        } else if (argument.rfind("--rounds=", 0) == 0) {
            rounds = std::max(2, std::atoi(argv[i] + std::strlen("--rounds=")));
        } else {
            rest.push_back(argv[i]);
        }
    }
    if (runSideBySide) {
        halvex::sideBySide(rounds);
    }
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
