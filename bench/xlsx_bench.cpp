// The spreadsheet export of Forza laps as the store's worker writes it: the
// laps' packets decoded into their series, the sample rows streamed into the
// sheets' files, the package deflated by libzip. Beside it in the same run,
// its floor: deflating the same Samples sheet's XML, already in memory, into
// an archive with libzip. And the peak memory of a session of 1.5 million
// packets (150 laps of 10,000, each lap's packets made when the writer asks
// for them), reported as the growth of the resident size (Linux: freed
// memory handed back first, then the peak reset through
// /proc/self/clear_refs).

#include "export/session_workbook.h"
#include "export/xlsx_package.h"
#include "resident_memory.h"
#include "support/forza_datagram.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <zip.h>

namespace {

namespace fs = std::filesystem;
namespace xlsx = halvex::xlsx;
using halvex::model::FMLap;
using halvex::model::FMSession;

constexpr std::size_t kPacketsPerLap = 10'000;

FMSession benchSession() {
    const auto date = halvex::model::Timestamp(std::chrono::milliseconds(1'718'000'000'000));
    FMSession session(halvex::model::ObjectId::generate(), "u1", date, date, "race", "forzaMotorsport");
    session.name = "Spa endurance";
    session.trackOrdinal = 530;
    return session;
}

// One lap of Forza Motorsport datagrams whose values move with the packet.
halvex::model::PacketList forzaLap(std::size_t lap) {
    halvex::model::PacketList packets;
    packets.reserve(kPacketsPerLap, kPacketsPerLap * 331);
    halvex::testing::ForzaDatagram d;
    for (std::size_t p = 0; p < kPacketsPerLap; ++p) {
        const auto t = static_cast<float>(p) / 60.0f;
        d.currentLap = t;
        d.speed = 40.0f + static_cast<float>((p + lap) % 300) * 0.1f;
        d.currentEngineRpm = 5000.0f + static_cast<float>(p % 2000);
        d.accel = static_cast<std::uint8_t>(p % 256);
        d.steer = static_cast<std::int8_t>(static_cast<int>(p % 255) - 127);
        d.distanceTraveled = static_cast<float>(p) * 1.5f;
        packets.append(halvex::testing::forzaMotorsportDatagram(d));
    }
    return packets;
}

struct Laps {
    std::vector<FMLap> laps;
    std::vector<halvex::model::PacketList> packets; // none: made when asked
};

Laps lapsOf(std::size_t count, bool keepPackets) {
    Laps out;
    for (std::size_t i = 0; i < count; ++i) {
        FMLap lap(halvex::model::ObjectId::generate(), "u1", halvex::model::Timestamp{});
        lap.lapNumber = static_cast<std::int64_t>(i + 1);
        out.laps.push_back(lap);
        if (keepPackets) {
            out.packets.push_back(forzaLap(i));
        }
    }
    return out;
}

void write(const FMSession& session, const Laps& laps, const fs::path& target, const fs::path& work) {
    xlsx::writeSessionWorkbook(
        session, xlsx::workbookNames(session, {}),
        {.laps = laps.laps,
         .packets = [&laps](std::size_t i) { return laps.packets.empty() ? forzaLap(i) : laps.packets[i]; }},
        {.target = target, .workFolder = work});
}

struct Fixture {
    static Fixture& instance() {
        static Fixture fixture;
        return fixture;
    }
    halvex::test_support::TempFolder dir;
    FMSession session = benchSession();
    Laps laps = lapsOf(100'000 / kPacketsPerLap, true);
    fs::path work() const { return dir.path() / "work"; }
    std::string samplesXml; // the Samples sheet as the export writes it

private:
    Fixture() {
        fs::create_directories(work());
        const auto target = dir.path() / "once.xlsx";
        write(session, laps, target, work());
        int error = 0;
        zip_t* archive = zip_open(target.string().c_str(), ZIP_RDONLY, &error);
        zip_stat_t stat;
        zip_stat_init(&stat);
        zip_stat(archive, "xl/worksheets/sheet3.xml", 0, &stat);
        samplesXml.resize(stat.size);
        zip_file_t* file = zip_fopen(archive, "xl/worksheets/sheet3.xml", 0);
        zip_fread(file, samplesXml.data(), stat.size);
        zip_fclose(file);
        zip_discard(archive);
    }
};

void BM_WriteSamplesOf100kForzaPackets(benchmark::State& state) {
    auto& f = Fixture::instance();
    const auto target = f.dir.path() / "out.xlsx";
    for (auto _ : state) {
        write(f.session, f.laps, target, f.work());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(f.samplesXml.size()));
    state.counters["sheet_MiB"] = static_cast<double>(f.samplesXml.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_WriteSamplesOf100kForzaPackets)->Iterations(3)->Unit(benchmark::kMillisecond);

// Its floor: the same sheet's bytes, in memory, deflated into an archive at
// the same level.
void BM_DeflateTheSameXmlInMemory(benchmark::State& state) {
    auto& f = Fixture::instance();
    const auto target = f.dir.path() / "floor.zip";
    for (auto _ : state) {
        int error = 0;
        zip_t* archive = zip_open(target.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        zip_source_t* source = zip_source_buffer(archive, f.samplesXml.data(), f.samplesXml.size(), 0);
        const zip_int64_t index = zip_file_add(archive, "xl/worksheets/sheet3.xml", source, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                                 xlsx::kDeflateLevel);
        if (zip_close(archive) != 0) {
            state.SkipWithError("the archive was not written");
            zip_discard(archive);
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(f.samplesXml.size()));
}
BENCHMARK(BM_DeflateTheSameXmlInMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_PeakMemoryOf1500kPackets(benchmark::State& state) {
    halvex::test_support::TempFolder dir;
    fs::create_directories(dir.path() / "work");
    const auto session = benchSession();
    const auto laps = lapsOf(1'500'000 / kPacketsPerLap, false);
    double peakGrowthMiB = 0;
    for (auto _ : state) {
        const auto before = halvex::bench::startPeakMeasurement();
        write(session, laps, dir.path() / "big.xlsx", dir.path() / "work");
        peakGrowthMiB = std::max(peakGrowthMiB, halvex::bench::peakGrowthMiB(before));
        state.counters["workbook_MiB"] =
            static_cast<double>(fs::file_size(dir.path() / "big.xlsx")) / (1024.0 * 1024.0);
    }
    state.counters["peak_growth_MiB"] = peakGrowthMiB;
}
BENCHMARK(BM_PeakMemoryOf1500kPackets)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
