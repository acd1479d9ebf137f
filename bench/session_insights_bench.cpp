// The session analysis of a Forza Motorsport race of 50 laps of 5,400
// datagrams each (driven round Spa, a stop on lap 25), stored once in a
// database of the program's schema in a temporary folder: what the session
// screen's job does, from its own read connection (the session, then each
// lap with its packets, one at a time, decoded with the few channels the
// analysis reads and reduced at once) to the finished state. Beside it, in
// the same run, the same analysis over laps already in memory (the decode and
// the figures alone), and the floor: a bare SQLite read of the same 50 BLOBs
// into memory. The aim is 300 ms for the session.

#include "analysis/session_insights.h"
#include "model/crash_reporter.h"
#include "store/database.h"
#include "support/driven_laps.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

using namespace halvex;

constexpr int kLaps = 50;
constexpr std::size_t kDatagrams = 5400;

struct StoredRace {
    test_support::TempFolder folder;
    std::filesystem::path file = folder / "race.db";
    std::shared_ptr<model::CrashReporter> reporter = std::make_shared<model::NullCrashReporter>();
    testing::ForzaRace race;
    std::size_t packets = 0;

    StoredRace() {
        race = testing::forzaRaceAtSpa(
            {.laps = kLaps, .pitLap = 25, .positions = {6, 5, 4}, .samplesPerLap = kDatagrams});
        store::Database database(file, reporter);
        database.write([&](store::Writer& writer) {
            writer.put(race.session);
            for (const auto& lap : race.laps) {
                writer.put(lap);
                packets += lap.data.size();
            }
        });
    }
};

const StoredRace& storedRace() {
    static const StoredRace kRace;
    return kRace;
}

void BM_SessionInsightsFromStore(benchmark::State& state) {
    const auto& stored = storedRace();
    std::size_t laps = 0;
    for (auto _ : state) {
        store::Database database(stored.file, stored.reporter,
                                 store::OpenOptions{.access = store::Access::readOnly});
        const auto session = database.session(stored.race.session.id, store::LapList::read);
        if (!session) {
            throw std::runtime_error("the stored race is missing");
        }
        analysis::SessionInsightsAnalysis analysis(analysis::SessionInsightsAnalysis::inputFor(*session));
        for (const auto& id : session->laps) {
            if (auto lap = database.lap(id, store::Packets::read)) {
                analysis.addLap(std::move(*lap));
            }
        }
        laps = analysis.lapsAdded();
        auto result = std::move(analysis).finish();
        benchmark::DoNotOptimize(result.lapTimes.data());
    }
    state.counters["laps"] = static_cast<double>(laps);
    state.counters["packets"] = static_cast<double>(stored.packets);
}

void BM_SessionInsightsInMemory(benchmark::State& state) {
    const auto& stored = storedRace();
    for (auto _ : state) {
        analysis::SessionInsightsAnalysis analysis(
            analysis::SessionInsightsAnalysis::inputFor(stored.race.session));
        for (const auto& lap : stored.race.laps) {
            analysis.addLap(lap);
        }
        auto result = std::move(analysis).finish();
        benchmark::DoNotOptimize(result.lapTimes.data());
    }
    state.counters["packets"] = static_cast<double>(stored.packets);
}

// The floors: the 50 laps' packet BLOBs read into memory over the same file,
// on a read-only connection with SQLite's default page cache as the job's
// read connection has (store::Access::readOnly): by one bare prepared SELECT of
// the column (each BLOB copied whole), and through SQLite's incremental BLOB
// I/O, 16 KiB a read, as the program's lap read gets them (nothing decoded).
void BM_SessionInsightsSqliteRead(benchmark::State& state) {
    const auto& stored = storedRace();
    std::size_t bytes = 0;
    for (auto _ : state) {
        SQLite::Database db(stored.file.string(), SQLite::OPEN_READONLY);
        SQLite::Statement select(db, "SELECT \"data\" FROM \"FMLap\"");
        std::vector<std::uint8_t> blob;
        bytes = 0;
        while (select.executeStep()) {
            const SQLite::Column column = select.getColumn(0);
            const auto* data = static_cast<const std::uint8_t*>(column.getBlob());
            blob.assign(data, data + column.getBytes());
            bytes += blob.size();
            benchmark::DoNotOptimize(blob.data());
        }
    }
    state.counters["blobBytes"] = static_cast<double>(bytes);
}

void BM_SessionInsightsSqliteBlobRead(benchmark::State& state) {
    const auto& stored = storedRace();
    std::size_t bytes = 0;
    for (auto _ : state) {
        SQLite::Database db(stored.file.string(), SQLite::OPEN_READONLY);
        std::vector<std::int64_t> rows;
        SQLite::Statement select(db, "SELECT rowid FROM \"FMLap\"");
        while (select.executeStep()) {
            rows.push_back(select.getColumn(0).getInt64());
        }
        db.exec("BEGIN");
        sqlite3_blob* blob = nullptr;
        // 16 KiB a read, as the program's lap read takes them.
        std::vector<std::uint8_t> buffer(16 * 1024);
        bytes = 0;
        for (const auto row : rows) {
            const int opened = blob == nullptr
                                   ? sqlite3_blob_open(db.getHandle(), "main", "FMLap", "data", row, 0, &blob)
                                   : sqlite3_blob_reopen(blob, row);
            if (opened != SQLITE_OK) {
                throw std::runtime_error("the BLOB could not be opened");
            }
            const int size = sqlite3_blob_bytes(blob);
            for (int offset = 0; offset < size;) {
                const int piece = std::min(static_cast<int>(buffer.size()), size - offset);
                if (sqlite3_blob_read(blob, buffer.data(), piece, offset) != SQLITE_OK) {
                    throw std::runtime_error("the BLOB could not be read");
                }
                benchmark::DoNotOptimize(buffer.data());
                offset += piece;
            }
            bytes += static_cast<std::size_t>(size);
        }
        sqlite3_blob_close(blob);
        db.exec("COMMIT");
    }
    state.counters["blobBytes"] = static_cast<double>(bytes);
}

} // namespace

BENCHMARK(BM_SessionInsightsFromStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SessionInsightsInMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SessionInsightsSqliteRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SessionInsightsSqliteBlobRead)->Unit(benchmark::kMillisecond);
