// The child processes of the kill tests, killed with SIGKILL at some moment:
//
//     lap_writer_kill_child <database file>
//         a recording that never ends: laps of Forza datagrams go to the lap
//         writer one after the other; "ready" once the database is open,
//         then each lap's id once its job has committed.
//     lap_writer_kill_child --recover <database file> <recovery folder>
//         the hand-off of kept laps at an open: "ready" once the database is
//         open, then each lap's id once it is stored and its file removed.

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
        const std::string id = record.id.toHex();
        job.lap = std::move(record);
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
    if (argc == 2) {
        return record(argv[1]);
    }
    std::fprintf(stderr, "usage: lap_writer_kill_child <database file>\n"
                         "       lap_writer_kill_child --recover <database file> <recovery folder>\n");
    return 2;
}
