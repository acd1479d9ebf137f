// The child processes of the kill tests, killed with SIGKILL at some moment:
//
//     lap_writer_kill_child <database file>
//         a recording that never ends: laps of Forza datagrams go to the lap
//         writer one after the other; "ready" once the database is open,
//         then each lap's id once its job has committed.
//     lap_writer_kill_child --recover <database file> <recovery folder>
//         the hand-off of kept laps at an open: "ready" once the database is
//         open, then each lap's id once it is stored and its file removed.
//     lap_writer_kill_child --held <database file> <recovery folder>
//         a recording whose laps meet a lock another connection holds: "ready"
//         once the database is open, "kept <id>" as each lap is in its
//         recovery file, "waiting" once the writer has told that laps wait
//         (after two laps were sent); then one lap after the other, each
//         sent once the one before is on disk, up to eight.
//     lap_writer_kill_child --store-kept <database file> <recovery folder>
//         the next start: the lap writer stores the kept laps; "ready" once
//         the database is open, "waiting" if they wait for the lock,
//         "stored <count>" once they are in, then it ends.

#include "model/lap_job.h"
#include "store/database.h"
#include "store/lap_recovery.h"
#include "store/lap_writer.h"
#include "support/forza_datagram.h"
#include "support/main_thread_queue.h"
#include "support/recording_crash_reporter.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using namespace halvex;

int recover(const std::filesystem::path& db, const std::filesystem::path& folder) {
    store::Database database(db, std::make_shared<test_support::RecordingCrashReporter>());
    std::printf("ready\n");
    std::fflush(stdout);
    store::storeKeptLaps(database, folder, [](const model::LapJob& job) {
        std::printf("stored %s\n", job.lap ? job.lap->id.toHex().c_str() : "-");
        std::fflush(stdout);
    });
    return 0;
}

model::LapJob lapOf(const std::filesystem::path& db, const model::FMSession& session, std::int64_t lap,
                    model::Timestamp now) {
    model::LapJob job;
    job.databasePath = db;
    job.session = session;
    job.isFirstLap = lap == 1;
    model::FMLap record(model::ObjectId::generate(), "user-7", now, "forzaMotorsport");
    record.lapNumber = lap;
    record.lapTime = 100.0;
    record.sectors = {30.0, 35.0, 35.0};
    for (int i = 0; i < 200; ++i) {
        halvex::testing::ForzaDatagram d;
        d.lapNumber = static_cast<std::uint16_t>(lap - 1);
        d.distanceTraveled = static_cast<float>(lap * 5000 + i * 25);
        d.currentLap = static_cast<float>(i) * 0.5f;
        const auto bytes = halvex::testing::forzaMotorsportDatagram(d);
        job.packetSizes.push_back(static_cast<std::uint32_t>(bytes.size()));
        job.packetBytes.insert(job.packetBytes.end(), bytes.begin(), bytes.end());
    }
    job.lap = std::move(record);
    return job;
}

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Connections that wait 50 ms for a lock, tries 5 to 50 ms apart.
store::LapWriterOptions heldOptions(test_support::MainThreadQueue& main,
                                    const std::filesystem::path& folder) {
    auto reporter = std::make_shared<test_support::RecordingCrashReporter>();
    return {.post = main.poster(),
            .backpressure = {},
            .open =
                [reporter](const std::filesystem::path& path) {
                    store::OpenOptions options;
                    options.busyTimeout = std::chrono::milliseconds(50);
                    return std::make_unique<store::Database>(path, reporter, options);
                },
            .closeBound = std::chrono::milliseconds(0),
            .reporter = reporter,
            .recoveryFolder = folder,
            .firstRetryPause = std::chrono::milliseconds(5),
            .maxRetryPause = std::chrono::milliseconds(50)};
}

[[noreturn]] void waitToBeKilled(test_support::MainThreadQueue& main) {
    for (;;) {
        main.runUntil([] { return false; }, std::chrono::hours(1));
    }
}

int held(const std::filesystem::path& db, const std::filesystem::path& folder) {
    { store::Database opened(db, std::make_shared<test_support::RecordingCrashReporter>()); }
    say("ready");
    test_support::MainThreadQueue main;
    bool waiting = false;
    int onDisk = 0;
    auto options = heldOptions(main, folder);
    options.waiting = [&waiting](model::SaveFailure failure) {
        if (failure != model::SaveFailure::none && !waiting) {
            waiting = true;
            say("waiting");
        }
    };
    // On the worker, once the file is whole; told on the main thread.
    options.journaled = [post = main.poster(), &onDisk](const model::LapJob& job) {
        post([&onDisk, id = job.lap->id.toHex()] {
            ++onDisk;
            say("kept " + id);
        });
    };
    store::LapWriter writer(std::move(options));
    const auto now =
        std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    model::FMSession session(model::ObjectId::generate(), "user-7", now, now, "race", "forzaMotorsport");
    session.trackOrdinal = 530;
    writer.send(lapOf(db, session, 1, now), {});
    writer.send(lapOf(db, session, 2, now), {});
    main.runUntil([&] { return waiting && onDisk == 2; }, std::chrono::minutes(1));
    for (std::int64_t lap = 3; lap <= 8; ++lap) {
        writer.send(lapOf(db, session, lap, now), {});
        main.runUntil([&] { return onDisk == lap; }, std::chrono::minutes(1));
    }
    waitToBeKilled(main);
}

int storeKept(const std::filesystem::path& db, const std::filesystem::path& folder) {
    { store::Database opened(db, std::make_shared<test_support::RecordingCrashReporter>()); }
    say("ready");
    test_support::MainThreadQueue main;
    std::optional<std::size_t> stored;
    auto options = heldOptions(main, folder);
    options.waiting = [](model::SaveFailure failure) {
        if (failure != model::SaveFailure::none) {
            say("waiting");
        }
    };
    options.keptStored = [&stored](std::size_t count) { stored = count; };
    store::LapWriter writer(std::move(options));
    writer.storeKeptLaps(db);
    main.runUntil([&] { return stored.has_value(); }, std::chrono::minutes(1));
    say("stored " + std::to_string(stored.value_or(0)));
    return 0;
}

int record(const std::filesystem::path& db) {
    { store::Database opened(db, std::make_shared<test_support::RecordingCrashReporter>()); }
    std::printf("ready\n");
    std::fflush(stdout);
    test_support::MainThreadQueue main;
    store::LapWriter writer({.post = main.poster(),
                             .backpressure = {},
                             .open = {},
                             .closeBound = {},
                             .reporter = std::make_shared<test_support::RecordingCrashReporter>()});
    const auto now =
        std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    model::FMSession session(model::ObjectId::generate(), "user-7", now, now, "race", "forzaMotorsport");
    session.trackOrdinal = 530;
    std::size_t pending = 0;
    for (std::int64_t lap = 1;; ++lap) {
        model::LapJob job = lapOf(db, session, lap, now);
        const std::string id = job.lap->id.toHex();
        ++pending;
        writer.send(std::move(job), [&pending, id](const model::LapJobResult& result) {
            --pending;
            if (!result.error) {
                std::printf("committed %s\n", id.c_str());
                std::fflush(stdout);
            }
        });
        // Two laps in flight at most, as a driver's pace allows.
        main.runUntil([&pending] { return pending < 2; });
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--recover") == 0) {
        return recover(argv[2], argv[3]);
    }
    if (argc == 4 && std::strcmp(argv[1], "--held") == 0) {
        return held(argv[2], argv[3]);
    }
    if (argc == 4 && std::strcmp(argv[1], "--store-kept") == 0) {
        return storeKept(argv[2], argv[3]);
    }
    if (argc == 2) {
        return record(argv[1]);
    }
    std::fprintf(stderr, "usage: lap_writer_kill_child <database file>\n"
                         "       lap_writer_kill_child --recover <database file> <recovery folder>\n"
                         "       lap_writer_kill_child --held <database file> <recovery folder>\n"
                         "       lap_writer_kill_child --store-kept <database file> <recovery folder>\n");
    return 2;
}
