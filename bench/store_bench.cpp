#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "store/database.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using halvex::model::FMLap;
using halvex::model::FMSession;
using halvex::model::ObjectId;
using halvex::model::Timestamp;
using halvex::store::Database;
using halvex::store::Packets;
using halvex::store::Writer;
using halvex::test_support::TempFolder;
using namespace std::chrono_literals;

const Timestamp kDay{1'718'000'000'000ms};

// 90 s at 60 packets per second, 300 bytes each.
FMLap recordedLap(const FMSession& session) {
    FMLap lap(ObjectId::generate(), "user-1", kDay, "f125", "green");
    lap.data.reserve(5400, 5400 * 300);
    for (int i = 0; i < 5400; ++i) {
        lap.data.append(std::vector<std::uint8_t>(300, static_cast<std::uint8_t>(i)));
    }
    lap.lapTime = 84.3;
    lap.sectors = {28.1, 31.0, 25.2};
    lap.linkTo(session);
    return lap;
}

FMSession session(Timestamp date) {
    FMSession s(ObjectId::generate(), "user-1", date, date, "race", "f125");
    s.name = "Monza sprint";
    s.trackOrdinal = 11;
    s.bestSectors = {28.1, 31.0, 25.2};
    return s;
}

void WriteLapOf5400Packets(benchmark::State& state) {
    const TempFolder dir;
    Database db(dir / std::string(Database::kFileName), std::make_shared<halvex::model::NullCrashReporter>());
    FMSession owner = session(kDay);
    db.write([&](Writer& w) { w.put(owner); });
    for (auto _ : state) {
        state.PauseTiming();
        const FMLap lap = recordedLap(owner);
        owner.laps.push_back(lap.id);
        state.ResumeTiming();
        // What the lap writer does at a lap roll-over: the lap and its session
        // in one transaction.
        db.write([&](Writer& w) {
            w.put(lap);
            w.put(owner);
        });
    }
    state.SetBytesProcessed(state.iterations() * 5400 * 300);
}
BENCHMARK(WriteLapOf5400Packets)->Unit(benchmark::kMillisecond);

void ReadLapOf5400Packets(benchmark::State& state) {
    const TempFolder dir;
    Database db(dir / std::string(Database::kFileName), std::make_shared<halvex::model::NullCrashReporter>());
    FMSession owner = session(kDay);
    const FMLap lap = recordedLap(owner);
    owner.laps.push_back(lap.id);
    db.write([&](Writer& w) {
        w.put(owner);
        w.put(lap);
    });
    for (auto _ : state) {
        auto read = db.lap(lap.id);
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(state.iterations() * 5400 * 300);
}
BENCHMARK(ReadLapOf5400Packets)->Unit(benchmark::kMillisecond);

// The home page's read of the last session: twenty recorded laps with every
// packet (what it read before), with the first packet alone (Packets::first,
// what it reads now), and with none (the floor: the lap's columns after its
// packets are reached through the packets' overflow pages either way).
void LapsOfTwentyLapSession(benchmark::State& state, Packets packets) {
    const TempFolder dir;
    Database db(dir / std::string(Database::kFileName), std::make_shared<halvex::model::NullCrashReporter>());
    FMSession owner = session(kDay);
    std::vector<FMLap> laps;
    for (int i = 0; i < 20; ++i) {
        laps.push_back(recordedLap(owner));
        owner.laps.push_back(laps.back().id);
    }
    db.write([&](Writer& w) {
        w.put(owner);
        for (const auto& lap : laps) {
            w.put(lap);
        }
    });
    for (auto _ : state) {
        auto read = db.lapsOfSession(owner.id, packets);
        benchmark::DoNotOptimize(read);
    }
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK_CAPTURE(LapsOfTwentyLapSession, everyPacket, Packets::read)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LapsOfTwentyLapSession, firstPacketOnly, Packets::first)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LapsOfTwentyLapSession, noPacket, Packets::skip)->Unit(benchmark::kMillisecond);

void ListTenThousandSessionsByDate(benchmark::State& state) {
    const TempFolder dir;
    Database db(dir / std::string(Database::kFileName), std::make_shared<halvex::model::NullCrashReporter>());
    db.write([&](Writer& w) {
        for (int i = 0; i < 10'000; ++i) {
            FMSession s = session(kDay + std::chrono::minutes((i * 7919) % 10'000));
            // Every session lists its laps; link ids only, the laps themselves
            // are not read by a listing.
            for (int l = 0; l < 3; ++l) {
                FMLap lap(ObjectId::generate(), "user-1", kDay);
                lap.linkTo(s);
                s.laps.push_back(lap.id);
                w.put(lap);
            }
            w.put(s);
        }
    });
    for (auto _ : state) {
        auto sessions = db.sessionsByDate();
        benchmark::DoNotOptimize(sessions);
    }
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(ListTenThousandSessionsByDate)->Unit(benchmark::kMillisecond);

} // namespace
