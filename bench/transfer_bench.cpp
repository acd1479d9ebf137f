// The import of a 100 MB transfer file (one session of 40 laps, 2.5 MB of
// packets a lap, built by the export) into an empty database, as the
// transfers' worker runs it: the picked file copied into the private folder,
// opened read-only and checked, merged lap by lap in one write transaction on
// a connection of its own. Beside it in the same run, its floor: a bare
// INSERT ... SELECT of the same rows from the same file into the same kind of
// database. The import's peak memory growth is reported (Linux: freed memory
// handed back first, then the peak resident size reset before each run
// through /proc/self/clear_refs).

#include "library/transfer_files.h"
#include "resident_memory.h"
#include "store/database.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <benchmark/benchmark.h>

namespace {

namespace fs = std::filesystem;
using halvex::model::FMLap;
using halvex::model::FMSession;
using halvex::model::ObjectId;

std::shared_ptr<halvex::model::CrashReporter> reporter() {
    static const auto made = std::make_shared<halvex::model::NullCrashReporter>();
    return made;
}

constexpr int kLaps = 40;
constexpr int kPacketsPerLap = 7'500; // 125 s at 60 a second
constexpr std::size_t kPacketBytes = 331;

class TransferFile {
public:
    static TransferFile& instance() {
        static TransferFile file;
        return file;
    }

    halvex::test_support::TempFolder dir;
    fs::path picked() const { return dir.path() / "picked" / "Spa_20250302_140309.hxb"; }
    fs::path work() const { return dir.path() / "work"; }

private:
    TransferFile() {
        fs::create_directories(picked().parent_path());
        fs::create_directories(work());
        const auto source = dir.path() / "source" / "halvex.sqlite";
        fs::create_directories(source.parent_path());
        halvex::store::Database db(source, reporter());
        const auto date = halvex::model::Timestamp(std::chrono::milliseconds(1'718'000'000'000));
        FMSession session(ObjectId::generate(), "u1", date, date, "race", "forzaMotorsport");
        session.name = "Spa endurance";
        for (int l = 1; l <= kLaps; ++l) {
            db.write([&](halvex::store::Writer& w) {
                FMLap lap(ObjectId::generate(), "u1", date);
                lap.lapNumber = l;
                lap.data.reserve(kPacketsPerLap, kPacketsPerLap * kPacketBytes);
                std::vector<std::uint8_t> packet(kPacketBytes);
                for (int p = 0; p < kPacketsPerLap; ++p) {
                    std::fill(packet.begin(), packet.end(), static_cast<std::uint8_t>(p + l));
                    lap.data.append(packet);
                }
                lap.session = halvex::model::SessionLink{session.id, nullptr};
                session.laps.push_back(lap.id);
                w.put(lap);
                w.put(session);
            });
        }
        halvex::store::SystemFileOps files;
        const auto built =
            halvex::library::createSessionTransferFile(db, session,
                                                       {.temporaryDatabase = work() / "temp.sqlite",
                                                        .copy = picked(),
                                                        .files = files,
                                                        .reporter = reporter()});
        if (!built) {
            throw std::runtime_error("the transfer file was not built");
        }
    }
};

void removeWithCompanions(const fs::path& file) {
    for (const char* companion : {"", "-wal", "-shm", "-journal"}) {
        fs::remove(file.string() + companion);
    }
}

// An empty database as the program keeps one (WAL, the schema's tables).
fs::path freshDatabase(const TransferFile& transfer) {
    const auto target = transfer.dir.path() / "main" / "halvex.sqlite";
    fs::create_directories(target.parent_path());
    removeWithCompanions(target);
    halvex::store::Database db(target, reporter());
    return target;
}

void BM_ImportTransferFile(benchmark::State& state) {
    auto& transfer = TransferFile::instance();
    halvex::store::SystemFileOps files;
    const auto copy = transfer.work() / "import_transfer_1.hxb";
    double peakGrowthMiB = 0;
    std::size_t laps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto main = freshDatabase(transfer);
        const auto before = halvex::bench::startPeakMeasurement();
        state.ResumeTiming();
        halvex::library::copyPickedTransferFile(
            files, {transfer.picked().filename().string(), transfer.picked(), 0, nullptr}, copy,
            halvex::library::TransferLimits{}.maxFileBytes);
        const auto counts = halvex::library::importTransferFile(
            {.copy = copy, .database = main, .userId = "u1", .reporter = reporter()});
        removeWithCompanions(copy);
        state.PauseTiming();
        peakGrowthMiB = std::max(peakGrowthMiB, halvex::bench::peakGrowthMiB(before));
        laps = counts.laps;
        state.ResumeTiming();
    }
    if (laps != kLaps) {
        state.SkipWithError("the laps were not imported");
    }
    state.counters["peak_growth_MiB"] = peakGrowthMiB;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(transfer.picked())));
}
BENCHMARK(BM_ImportTransferFile)->Iterations(3)->Unit(benchmark::kMillisecond);

// Its floor: the same rows from the same file into the same kind of
// database, one bare INSERT ... SELECT per table in one transaction.
void BM_BareInsertSelect(benchmark::State& state) {
    auto& transfer = TransferFile::instance();
    for (auto _ : state) {
        state.PauseTiming();
        const auto main = freshDatabase(transfer);
        state.ResumeTiming();
        SQLite::Database db(main.string(), SQLite::OPEN_READWRITE);
        db.exec("PRAGMA synchronous = FULL");
        SQLite::Statement attach(db, "ATTACH DATABASE ? AS source");
        attach.bind(1, transfer.picked().string());
        attach.exec();
        db.exec("BEGIN IMMEDIATE");
        for (const char* table : {"FMSession", "FMLap", "FMSession_laps"}) {
            db.exec(std::string("INSERT INTO main.\"") + table + "\" SELECT * FROM source.\"" + table + "\"");
        }
        db.exec("COMMIT");
        db.exec("DETACH DATABASE source");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(transfer.picked())));
}
BENCHMARK(BM_BareInsertSelect)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
