// The backups of a 100 MB database: the UI thread's share of an automatic
// backup (arming it, starting the copy and taking its answer; the copy runs
// on the worker and is not timed), the worker's compacted copy beside a bare
// VACUUM INTO of the same file, and the restore's copy into the live file
// beside a bare sqlite3_backup of the same backup, each pair in one run.

#include "library/backup_files.h"
#include "library/backups.h"
#include "library/session_store_services.h"
#include "store/database.h"
#include "store/database_path_resolver.h"
#include "support/temp_folder.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using halvex::model::FMLap;
using halvex::model::FMSession;
using halvex::model::ObjectId;

// Time moves when the benchmark says so; due timers fire in advance().
class ManualClock final : public halvex::library::StoreClock {
public:
    std::chrono::system_clock::time_point now() const override { return now_; }
    std::unique_ptr<halvex::library::StoreTimer> createTimer() override {
        timers_.push_back(std::make_shared<Slot>());
        return std::make_unique<Timer>(*this, timers_.back());
    }
    void advance(std::chrono::milliseconds by) {
        now_ += by;
        for (const auto& slot : timers_) {
            if (slot->active && slot->due <= now_) {
                slot->active = false;
                auto fire = std::move(slot->fire);
                fire();
            }
        }
    }

private:
    struct Slot {
        bool active = false;
        std::chrono::system_clock::time_point due;
        std::function<void()> fire;
    };
    struct Timer final : halvex::library::StoreTimer {
        Timer(ManualClock& owner, std::shared_ptr<Slot> held)
            : clock(owner)
            , slot(std::move(held)) {}
        void start(std::chrono::milliseconds delay, std::function<void()> onFire) override {
            slot->active = true;
            slot->due = clock.now_ + delay;
            slot->fire = std::move(onFire);
        }
        void stop() override { slot->active = false; }
        bool isActive() const override { return slot->active; }
        ManualClock& clock;
        std::shared_ptr<Slot> slot;
    };
    std::chrono::system_clock::time_point now_{std::chrono::milliseconds(1'718'000'000'000)};
    std::vector<std::shared_ptr<Slot>> timers_;
};

std::shared_ptr<halvex::model::CrashReporter> reporter() {
    static const auto made = std::make_shared<halvex::model::NullCrashReporter>();
    return made;
}

// 200 sessions of ten laps, each lap 50 KB of packets: about 100 MB.
class LiveDatabase {
public:
    static LiveDatabase& instance() {
        static LiveDatabase database;
        return database;
    }

    halvex::test_support::TempFolder dir;
    fs::path file() const { return dir.path() / "support" / "data" / "halvex.sqlite"; }
    fs::path backup() const { return dir.path() / "backup.hxb"; }

private:
    LiveDatabase() {
        fs::create_directories(file().parent_path());
        halvex::store::Database db(file(), reporter());
        const auto date = halvex::model::Timestamp(std::chrono::milliseconds(1'718'000'000'000));
        for (int session = 0; session < 200; ++session) {
            db.write([&](halvex::store::Writer& w) {
                FMSession s(ObjectId::generate(), "u1", date, date, "race", "forzaMotorsport");
                s.name = "Spa endurance " + std::to_string(session);
                for (int l = 1; l <= 10; ++l) {
                    FMLap lap(ObjectId::generate(), "u1", date);
                    lap.lapNumber = l;
                    for (int p = 0; p < 150; ++p) {
                        lap.data.append(std::vector<std::uint8_t>(331, static_cast<std::uint8_t>(p + l)));
                    }
                    lap.session = halvex::model::SessionLink{s.id, nullptr};
                    s.laps.push_back(lap.id);
                    w.put(lap);
                }
                w.put(s);
            });
        }
        halvex::store::SystemFileOps files;
        halvex::library::writeDatabaseCopy(files, file(), backup(), reporter());
    }
};

void removeWithCompanions(const fs::path& file) {
    for (const char* companion : {"", "-wal", "-shm", "-journal"}) {
        fs::remove(file.string() + companion);
    }
}

// The UI thread's work for one automatic backup: the edit arms it, the timer
// starts the copy, and the copy's answer is taken. The copy itself runs with
// the timing paused, as it runs on the worker.
void BM_AutomaticBackupOnTheUiThread(benchmark::State& state) {
    auto& live = LiveDatabase::instance();
    ManualClock clock;
    halvex::store::SystemFileOps files;
    halvex::store::FixedFolders folders;
    folders.applicationSupportFolder = live.dir.path() / "support";
    folders.documentsFolder = live.dir.path() / "documents";
    auto settings = halvex::model::Box::open(live.dir.path() / "settings", "SharedPreferences", reporter());
    const auto cars = halvex::catalog::forzaMotorsportCars().table();
    halvex::store::DatabasePathResolver resolver(files, folders, [&] { return clock.now(); });
    halvex::library::NullRecordingView recording;
    halvex::library::NullStoreScreens screens;
    halvex::library::NullShiftProfileSelection selection;
    std::vector<std::function<void()>> worker;
    std::vector<std::function<void()>> uiThread;
    halvex::library::Backups backups(
        {.clock = clock,
         .reporter = reporter(),
         .files = files,
         .folders = folders,
         .settings = *settings,
         .screens = screens,
         .recording = recording,
         .shiftProfiles = selection,
         .copier = [&](std::function<void()> task) { worker.push_back(std::move(task)); },
         .toUiThread = [&](std::function<void()> task) { uiThread.push_back(std::move(task)); }});
    halvex::library::SessionStoreServices services({.clock = clock,
                                                    .reporter = reporter(),
                                                    .resolver = resolver,
                                                    .files = files,
                                                    .folders = folders,
                                                    .settings = *settings,
                                                    .cars = *cars,
                                                    .recording = recording,
                                                    .screens = screens,
                                                    .backups = backups,
                                                    .shiftProfileSelection = selection,
                                                    .background = {},
                                                    .wait = [](std::chrono::milliseconds) {},
                                                    .log = {}});
    backups.attach(services);
    services.initDb(halvex::model::HXUser{"u1", std::nullopt, "", "", false, false});
    for (auto _ : state) {
        backups.scheduleAutoBackup();
        clock.advance(5s);
        state.PauseTiming();
        for (auto& task : std::exchange(worker, {})) {
            task();
        }
        state.ResumeTiming();
        for (auto& task : std::exchange(uiThread, {})) {
            task();
        }
    }
    if (backups.autoBackupPending() || !fs::exists(backups.autoBackupPath())) {
        state.SkipWithError("the automatic backup was not written");
    }
    backups.close();
    services.close();
}
BENCHMARK(BM_AutomaticBackupOnTheUiThread)->Iterations(5)->Unit(benchmark::kMicrosecond);

// The worker's compacted copy (its own read-only connection, VACUUM INTO).
void BM_WorkerCopy(benchmark::State& state) {
    auto& live = LiveDatabase::instance();
    halvex::store::SystemFileOps files;
    const auto target = live.dir.path() / "worker_copy.hxb";
    for (auto _ : state) {
        halvex::library::writeDatabaseCopy(files, live.file(), target, reporter());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(target)));
}
BENCHMARK(BM_WorkerCopy)->Iterations(5)->Unit(benchmark::kMillisecond);

// Its floor: a bare VACUUM INTO of the same file.
void BM_BareVacuumInto(benchmark::State& state) {
    auto& live = LiveDatabase::instance();
    const auto target = live.dir.path() / "bare_copy.hxb";
    for (auto _ : state) {
        removeWithCompanions(target);
        SQLite::Database db(live.file().string(), SQLite::OPEN_READONLY);
        SQLite::Statement vacuum(db, "VACUUM INTO ?");
        vacuum.bind(1, target.string());
        vacuum.exec();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(target)));
}
BENCHMARK(BM_BareVacuumInto)->Iterations(5)->Unit(benchmark::kMillisecond);

// The whole automatic backup on the worker: the copy, its flush, its check
// and its rename into place.
void BM_WorkerVerifiedBackup(benchmark::State& state) {
    auto& live = LiveDatabase::instance();
    halvex::store::SystemFileOps files;
    const auto target = live.dir.path() / "Halvex_Auto_Backup.hxb";
    for (auto _ : state) {
        halvex::library::writeVerifiedBackup(files, live.file(), target, reporter());
    }
}
BENCHMARK(BM_WorkerVerifiedBackup)->Iterations(3)->Unit(benchmark::kMillisecond);

// A live WAL database to restore into, made anew before each copy.
fs::path freshLiveCopy(const LiveDatabase& live) {
    const auto target = live.dir.path() / "restore" / "halvex.sqlite";
    fs::create_directories(target.parent_path());
    removeWithCompanions(target);
    halvex::store::Database db(target, reporter());
    return target;
}

// The restore's copy: the backup checked and copied into the live file in
// one read transaction, then a new handle opened on it.
void BM_RestoreIntoTheLiveFile(benchmark::State& state) {
    auto& live = LiveDatabase::instance();
    for (auto _ : state) {
        state.PauseTiming();
        const auto target = freshLiveCopy(live);
        state.ResumeTiming();
        auto restored = halvex::library::copyBackupIntoDatabase(live.backup(), target, reporter());
        benchmark::DoNotOptimize(restored.sessions);
    }
}
BENCHMARK(BM_RestoreIntoTheLiveFile)->Iterations(3)->Unit(benchmark::kMillisecond);

// Its floor: a bare sqlite3_backup of the same backup into the same kind of file.
void BM_BareOnlineBackup(benchmark::State& state) {
    auto& live = LiveDatabase::instance();
    for (auto _ : state) {
        state.PauseTiming();
        const auto target = freshLiveCopy(live);
        state.ResumeTiming();
        SQLite::Database source(live.backup().string(), SQLite::OPEN_READONLY);
        SQLite::Database destination(target.string(), SQLite::OPEN_READWRITE);
        sqlite3_backup* backup =
            sqlite3_backup_init(destination.getHandle(), "main", source.getHandle(), "main");
        if (sqlite3_backup_step(backup, -1) != SQLITE_DONE) {
            state.SkipWithError("the backup did not copy");
        }
        sqlite3_backup_finish(backup);
    }
}
BENCHMARK(BM_BareOnlineBackup)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
