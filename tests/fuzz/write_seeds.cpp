// Writes the seed corpus every fuzz target starts from: real-looking Forza
// datagrams of both games (every field distinct), truncations, a race start
// behind the line, a run of datagrams across a lap change, and odd lengths.
//   fuzz_write_seeds <folder>
// The seeds under tests/fuzz/corpus/<target>/ were written with it.

#include "support/forza_datagram.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using halvex::testing::ForzaDatagram;
using halvex::testing::ForzaFormat;

void write(const std::filesystem::path& folder, const std::string& name,
           const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> concat(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> all;
    for (const auto& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);

    const ForzaDatagram racing;
    ForzaDatagram start;
    start.distanceTraveled = -150.0f;
    start.lapNumber = 0;
    start.currentLap = 0.0f;
    start.trackOrdinal = 2; // a track with a length in the fuzz lookup
    ForzaDatagram lapEnd = start;
    lapEnd.distanceTraveled = 2990.0f;
    lapEnd.currentLap = 88.5f;
    ForzaDatagram lapStart = lapEnd;
    lapStart.distanceTraveled = 3010.0f;
    lapStart.lapNumber = 1;
    lapStart.currentLap = 0.2f;
    lapStart.fuel = 0.75f;

    const auto fm = racing.encode(ForzaFormat::motorsport);
    const auto fh = racing.encode(ForzaFormat::horizon);
    write(folder, "motorsport.bin", fm);
    write(folder, "horizon.bin", fh);
    write(folder, "motorsport_truncated.bin", {fm.begin(), fm.begin() + 330});
    write(folder, "horizon_truncated.bin", {fh.begin(), fh.begin() + 300});
    write(folder, "sled_only.bin", {fm.begin(), fm.begin() + 232});
    write(folder, "empty.bin", {});
    write(folder, "race_start.bin", start.encode(ForzaFormat::motorsport));
    write(folder, "motorsport_lap_change.bin",
          concat({start.encode(ForzaFormat::motorsport), lapEnd.encode(ForzaFormat::motorsport),
                  lapStart.encode(ForzaFormat::motorsport)}));
    write(folder, "horizon_lap_change.bin",
          concat({lapEnd.encode(ForzaFormat::horizon), lapStart.encode(ForzaFormat::horizon)}));
    write(folder, "all_ff.bin", std::vector<std::uint8_t>(331, 0xFF));
    return 0;
}
