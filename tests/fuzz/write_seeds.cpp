// Writes the seed corpus every fuzz target starts from: real-looking Forza
// datagrams of both games (every field distinct), truncations, a race start
// behind the line, a run of datagrams across a lap change, and odd lengths.
//   fuzz_write_seeds <folder>
// For the Le Mans Ultimate targets: HXLMU1 packets of every version (the
// reader's live packet, compact records, a header-only packet),
//   fuzz_write_seeds lmu-packets <folder>
// and the two shared-memory maps in the reader target's input form,
//   fuzz_write_seeds lmu-maps <folder>
// For the Project Motor Racing targets: runs of game datagrams (race info,
// participants, vehicle telemetry, the marker) in the adapter target's input
// form, and PMR1 records of every version,
//   fuzz_write_seeds pmr-datagrams|pmr1-records <folder>
// For the stored-lap decoder: laps of every game in its input form (the
// game's byte, then each packet after its u16 length), raw and stored F1
// packets from the real payloads, cut packets and an empty lap,
//   fuzz_write_seeds lap-series <folder>
// The seeds under tests/fuzz/corpus/<target>/ were written with it.

#include "support/f1_fixtures.h"
#include "support/f1_session_script.h"
#include "support/forza_datagram.h"
#include "support/lmu_maps.h"
#include "support/pmr_datagram.h"
#include "telemetry/f1/f1_recording_packet.h"
#include "telemetry/lmu/lmu_telemetry_adapter.h"
#include "telemetry/lmu/rfactor2_shared_memory.h"
#include "telemetry/pmr/pmr_telemetry_adapter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using halvex::testing::ForzaDatagram;
using halvex::testing::ForzaFormat;

// Replaces an existing file of that name, so a second run refreshes the corpus. An empty vector
// gives a zero-length file. The folder must exist already; main creates it before the first call.
void write(const std::filesystem::path& folder, const std::string& name,
           const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Joins the parts back to back in their order, with nothing between them to mark where one ends.
// Use framed where the target expects lengths.
std::vector<std::uint8_t> concat(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> all;
    for (const auto& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

using halvex::testing::Rf2Maps;

// Gets a packet the way the program would, by publishing the maps to a fake source and letting the
// real reader build it. If the reader returns nothing, the result is an empty vector.
std::vector<std::uint8_t> livePacket(Rf2Maps maps) {
    halvex::testing::FakeSharedMapSource source;
    halvex::testing::publishBoth(source, maps);
    // The clock is a constant, so the reader's time does not change from one run to the next.
    halvex::telemetry::Rfactor2SharedMemoryReader reader(source, {}, [] { return std::int64_t{1}; });
    return reader.tryReadPlayerPacket().value_or(std::vector<std::uint8_t>{});
}

// Cuts the copy, or pads it with zeros, and then writes the new size as 16 bits at byte 8, so the
// packet's own length field agrees with what it holds. The size must fit in 16 bits and leave at
// least 10 bytes.
std::vector<std::uint8_t> resized(std::vector<std::uint8_t> packet, std::size_t size) {
    packet.resize(size);
    halvex::testing::putLe<std::uint16_t>(packet, 8, static_cast<std::uint16_t>(size));
    return packet;
}

void writeLmuPackets(const std::filesystem::path& folder) {
    const auto live = livePacket(halvex::testing::racingMaps());
    halvex::telemetry::LmuTelemetryAdapter adapter;
    const auto record = adapter.buildRecordingPacketV5(live, adapter.buildFrame(live));
    write(folder, "live_v3.bin", live);
    write(folder, "record_v5.bin", record);
    // The version 4 record is the first 744 bytes of the version 5 one. The length is corrected by
    // resized, then the version at byte 6 is set to 4.
    auto v4 = resized(record, 744);
    halvex::testing::putLe<std::uint16_t>(v4, 6, 4);
    write(folder, "record_v4.bin", v4);
    write(folder, "header_only_v3.bin", resized(live, 530));
    // Ten bytes shorter than the header-only packet, with a matching length field, so the size
    // itself is what is odd about it.
    write(folder, "short_v3.bin", resized(live, 520));
    // Cut without going through resized: the length field still gives the full size and disagrees
    // with the 3000 bytes present.
    write(folder, "live_v3_truncated.bin", {live.begin(), live.begin() + 3000});
    write(folder, "empty.bin", {});
}

// The reader target's input: a u32 length, the scoring map's first bytes, the
// telemetry map's first bytes; here the records of the first three cars.
std::vector<std::uint8_t> mapsInput(const Rf2Maps& maps, std::size_t cars) {
    // The offset of record number `cars` is also the end of the records before it, so 3 covers
    // records 0, 1 and 2 plus all that precedes them.
    const auto scoringBytes = static_cast<std::uint32_t>(Rf2Maps::scoringVehicle(cars));
    std::vector<std::uint8_t> input(4);
    // The width written follows the type of scoringBytes. It has to stay 32 bits to fill the four
    // bytes reserved above.
    halvex::testing::putLe(input, 0, scoringBytes);
    input.insert(input.end(), maps.scoring.begin(), maps.scoring.begin() + scoringBytes);
    // The telemetry part carries no length of its own; it runs to the end of the input.
    input.insert(input.end(), maps.telemetry.begin(),
                 maps.telemetry.begin() + static_cast<std::ptrdiff_t>(Rf2Maps::telemetryVehicle(cars)));
    return input;
}

// Each variant starts from a fresh copy of the racing maps and changes one aspect, so a seed
// differs from racing.bin in that aspect alone.
void writeLmuMaps(const std::filesystem::path& folder) {
    const auto racing = halvex::testing::racingMaps();
    write(folder, "racing.bin", mapsInput(racing, 3));
    auto noPlayer = racing;
    noPlayer.setScoringVehicle(1, 12, 2, false);
    write(folder, "no_player_flag.bin", mapsInput(noPlayer, 3));
    auto mismatch = racing;
    // Changes the telemetry map and leaves the scoring map alone, so the two no longer describe
    // the same cars.
    mismatch.setTelemetryVehicle(2, 99);
    write(folder, "telemetry_without_player.bin", mapsInput(mismatch, 3));
    auto counts = racing;
    // Just the count fields change. The input still holds three records per map, so the counts,
    // one large and one negative, do not match the data.
    counts.setScoringCount(129);
    counts.setTelemetryCount(-4);
    write(folder, "odd_counts.bin", mapsInput(counts, 3));
    auto torn = racing;
    // The first two counters differ, 5 against 4, while the last two are equal.
    torn.setVersions(5, 4, 0, 0);
    write(folder, "unstable_counters.bin", mapsInput(torn, 3));
}

// The adapter target's input: each datagram after its u16 length.
std::vector<std::uint8_t> framed(std::initializer_list<std::vector<std::uint8_t>> datagrams) {
    std::vector<std::uint8_t> all;
    for (const auto& d : datagrams) {
        // Low byte first: a datagram of 700 bytes is preceded by BC 02. Sizes above 65535 do not
        // fit this prefix.
        all.push_back(static_cast<std::uint8_t>(d.size() & 0xFF));
        all.push_back(static_cast<std::uint8_t>(d.size() >> 8));
        all.insert(all.end(), d.begin(), d.end());
    }
    return all;
}

// Single datagrams are written bare, while the runs go through framed. The vehicle fields for
// participant 8 are paired with a participant of the same id in race.bin, where the telemetry
// comes first and the participant follows.
void writePmrDatagrams(const std::filesystem::path& folder) {
    using namespace halvex::testing;
    const auto info = pmrRaceInfo();
    const auto player = pmrParticipant();
    const auto vehicle = pmrVehicleTelemetry();
    PmrVehicleFields other;
    other.participantId = 8;
    other.position = {103.0f, 2.0f, 210.0f};
    write(folder, "race_info.bin", info);
    write(folder, "participant.bin", player);
    write(folder, "vehicle.bin", vehicle);
    write(folder, "marker.bin", pmrMarker());
    write(folder, "vehicle_truncated.bin", {vehicle.begin(), vehicle.begin() + 700});
    write(folder, "race.bin",
          framed({info, player, vehicle, pmrVehicleTelemetry(other),
                  pmrParticipant({.id = 8, .isPlayer = false}), pmrMarker(), vehicle}));
    // Lap 3 ends at 89.0 s with three sector times, then lap 4 begins at 0.2 s with the sectors
    // cleared. A vehicle datagram follows each participant.
    write(
        folder, "lap_change.bin",
        framed(
            {info,
             pmrParticipant({.lapNumber = 3, .currentLapTime = 89.0f, .sectorTimes = {30.1f, 31.2f, 29.0f}}),
             vehicle, pmrParticipant({.lapNumber = 4, .currentLapTime = 0.2f, .sectorTimes = {}}), vehicle}));
    // The lap number falls from 5 to 1 and the progress from 0.6 to 0.02, and then a race info
    // with another track arrives.
    write(folder, "restart.bin",
          framed({info, pmrParticipant({.lapNumber = 5, .lapProgress = 0.6f}),
                  pmrParticipant({.lapNumber = 1, .lapProgress = 0.02f}),
                  pmrRaceInfo({.track = "Lime Rock Park", .layout = "Road Course"})}));
    PmrVehicleFields odd;
    odd.wheels.clear();
    odd.gears = 0;
    odd.loads.clear();
    write(folder, "vehicle_no_wheels.bin", pmrVehicleTelemetry(odd));
    write(folder, "empty.bin", {});
}

void writePmr1Records(const std::filesystem::path& folder) {
    using namespace halvex::testing;
    halvex::telemetry::PmrTelemetryAdapter adapter({.log = {}, .nowMs = [] { return std::int64_t{0}; }});
    // The returned frames are dropped on purpose: the calls are made for the state they leave in
    // the adapter, which serializeCurrentState turns into a record afterwards.
    for (const auto& d : {pmrRaceInfo(), pmrParticipant(), pmrVehicleTelemetry()}) {
        adapter.buildFrame(d);
    }
    const auto record = adapter.serializeCurrentState().value_or(std::vector<std::uint8_t>{});
    write(folder, "record_v6.bin", record);
    // Indexed by version, so slot 0 is a filler. Version 6 is the whole record and has no entry.
    const std::size_t lengths[] = {0, 69, 85, 97, 175, 183};
    for (std::uint8_t version = 1; version <= 5; ++version) {
        // An older record is a prefix of the version 6 one with its version byte, at offset 4,
        // rewritten. Version 3, for instance, is the first 97 bytes with a 3 there. The full
        // record must be at least 183 bytes long.
        std::vector<std::uint8_t> older(record.begin(),
                                        record.begin() + static_cast<std::ptrdiff_t>(lengths[version]));
        older[4] = version;
        write(folder, "record_v" + std::to_string(version) + ".bin", older);
    }
    // One byte less than the shortest length in the table, and still marked as version 6.
    write(folder, "record_v6_68_bytes.bin", {record.begin(), record.begin() + 68});
}

// The decoder target's input: the game's byte, then the packets framed.
std::vector<std::uint8_t> lapInput(halvex::model::GameId game,
                                   const std::vector<std::vector<std::uint8_t>>& packets) {
    // The game id has to fit in one byte. An empty packet still adds its two zero length bytes.
    std::vector<std::uint8_t> all{static_cast<std::uint8_t>(game)};
    for (const auto& p : packets) {
        all.push_back(static_cast<std::uint8_t>(p.size() & 0xFF));
        all.push_back(static_cast<std::uint8_t>(p.size() >> 8));
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

// The size is clamped, so asking for more than the packet has returns it whole. Length or version
// fields inside the packet are left as they were.
std::vector<std::uint8_t> cut(const std::vector<std::uint8_t>& packet, std::size_t size) {
    return {packet.begin(), packet.begin() + static_cast<std::ptrdiff_t>(std::min(size, packet.size()))};
}

void writeLapSeries(const std::filesystem::path& folder) {
    using halvex::model::GameId;
    namespace f1 = halvex::telemetry::test;
    std::vector<std::vector<std::uint8_t>> forza;
    std::vector<std::vector<std::uint8_t>> horizon;
    ForzaDatagram d;
    // One set of values is encoded in both formats, so the two laps match. Time runs from 0 to 9.5
    // and distance from 100 to 480; the gear is 11 for i = 0, 3, 6 and so on, and 3 otherwise.
    for (int i = 0; i < 20; ++i) {
        d.currentLap = 0.5f * static_cast<float>(i);
        d.distanceTraveled = 100.0f + 20.0f * static_cast<float>(i);
        d.gear = static_cast<std::uint8_t>(i % 3 == 0 ? 11 : 3);
        forza.push_back(d.encode(ForzaFormat::motorsport));
        horizon.push_back(d.encode(ForzaFormat::horizon));
    }
    write(folder, "forza_motorsport_lap.bin", lapInput(GameId::forzaMotorsport, forza));
    write(folder, "forza_horizon_lap.bin", lapInput(GameId::forzaHorizon5, horizon));

    const auto header = [](std::uint8_t id, double time) {
        f1::F1Header h;
        h.packetId = id;
        h.sessionTime = static_cast<float>(time);
        return h;
    };
    f1::F1Moment m;
    // The session packet takes index 0, which fixes the positions picked further down: index 2 is
    // the first car telemetry and index 3 the second id00 datagram.
    std::vector<std::vector<std::uint8_t>> f1Raw{f1::f1SessionPacket(7, 1200, 15, 6, header(1, 1.0))};
    for (int i = 0; i < 6; ++i) {
        m.sessionTime = 10.0 + i;
        m.lapTime = i;
        m.lapDistanceM = 60.0 * i;
        f1Raw.push_back(f1::realF1Datagram("f1_2025_id00_actual", header(0, m.sessionTime)));
        f1Raw.push_back(f1::f1CarTelemetry(m, header(6, m.sessionTime)));
        // Lap data starts with the third moment, so the decoder first meets two moments whose lap
        // is not known yet.
        if (i >= 2) {
            f1Raw.push_back(f1::f1LapData(m, header(2, m.sessionTime)));
        }
    }
    f1Raw.push_back(f1::realF1Datagram("f1_2025_id07_actual", header(7, 16.0)));
    f1Raw.push_back(f1::realF1Datagram("f1_2025_id10_actual", header(10, 16.0)));
    std::vector<std::vector<std::uint8_t>> f1Stored;
    for (const auto& p : f1Raw) {
        // A packet the builder does not convert is kept raw, so both lists have the same length
        // and order.
        f1Stored.push_back(halvex::telemetry::buildF1RecordingPacketHxf1V1(p).value_or(p));
    }
    write(folder, "f1_raw_lap.bin", lapInput(GameId::f125, f1Raw));
    write(folder, "f1_hxf1_lap.bin", lapInput(GameId::f125, f1Stored));

    const auto live = livePacket(halvex::testing::racingMaps());
    halvex::telemetry::LmuTelemetryAdapter adapter;
    const auto v5 = adapter.buildRecordingPacketV5(live, adapter.buildFrame(live));
    auto v4 = resized(v5, 744);
    halvex::testing::putLe<std::uint16_t>(v4, 6, 4);
    // One lap mixes a live packet, a repeated version 5 record, a version 4 record and a
    // header-only packet.
    write(folder, "lmu_lap.bin", lapInput(GameId::lmu, {live, v5, v5, v4, resized(live, 530)}));

    using namespace halvex::testing;
    halvex::telemetry::PmrTelemetryAdapter pmr({.log = {}, .nowMs = [] { return std::int64_t{0}; }});
    for (const auto& datagram : {pmrRaceInfo(), pmrParticipant(), pmrVehicleTelemetry()}) {
        pmr.buildFrame(datagram);
    }
    const auto record = pmr.serializeCurrentState().value_or(std::vector<std::uint8_t>{});
    std::vector<std::vector<std::uint8_t>> records;
    // Here the lengths come from the program's own table, and version 6 is cut to its minimum too.
    // Writing byte 4 needs at least 5 bytes left after the cut.
    for (std::uint8_t version = 1; version <= 6; ++version) {
        auto older = cut(record, halvex::telemetry::pmr1::minimumLength[version]);
        older[4] = version;
        records.push_back(older);
    }
    write(folder, "pmr1_lap.bin", lapInput(GameId::projectMotorRacing, records));
    write(folder, "pmr_datagrams_lap.bin",
          lapInput(GameId::projectMotorRacing, {pmrRaceInfo(), pmrParticipant(), pmrVehicleTelemetry(),
                                                pmrVehicleTelemetry(), pmrMarker()}));

    // Shortened packets of several games under the Forza Motorsport byte, ending with an empty
    // packet and one that holds the single byte 3.
    write(folder, "cut_packets_lap.bin",
          lapInput(GameId::forzaMotorsport, {cut(forza[0], 330),
                                             cut(forza[0], 324),
                                             cut(f1Raw[2], 300),
                                             cut(f1Stored[2], 60),
                                             cut(live, 3000),
                                             cut(v5, 700),
                                             cut(record, 80),
                                             cut(pmrVehicleTelemetry(), 50),
                                             {},
                                             {3}}));
    // Complete packets this time, but from different games and formats, all behind one game byte.
    write(folder, "mixed_lap.bin",
          lapInput(GameId::forzaMotorsport, {forza[0], f1Stored[2], v5, record, horizon[1], f1Raw[3]}));
    write(folder, "empty_lap.bin", {static_cast<std::uint8_t>(GameId::f125)});
}

} // namespace

// With two arguments the first picks the kind of seeds; with one, the Forza corpus is written. An
// unknown kind matches no branch and falls through to the usage text and exit code 2.
int main(int argc, char** argv) {
    if (argc == 3) {
        const std::string kind = argv[1];
        const std::filesystem::path folder(argv[2]);
        std::filesystem::create_directories(folder);
        if (kind == "lmu-packets") {
            writeLmuPackets(folder);
            return 0;
        }
        if (kind == "lmu-maps") {
            writeLmuMaps(folder);
            return 0;
        }
        if (kind == "pmr-datagrams") {
            writePmrDatagrams(folder);
            return 0;
        }
        if (kind == "pmr1-records") {
            writePmr1Records(folder);
            return 0;
        }
        if (kind == "lap-series") {
            writeLapSeries(folder);
            return 0;
        }
    }
    if (argc != 2) {
        std::fprintf(stderr,
                     "usage: %s [lmu-packets|lmu-maps|pmr-datagrams|pmr1-records|lap-series] <folder>\n",
                     argv[0]);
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
    // Each state is copied from the one before, so the track ordinal carries over. Across the
    // change the distance goes from 2990 to 3010, the lap number from 0 to 1 and the lap time from
    // 88.5 back to 0.2.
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
    // Three datagrams with no lengths between them: behind the line, just before the lap change
    // and just after it. The Horizon run below leaves out the first.
    write(folder, "motorsport_lap_change.bin",
          concat({start.encode(ForzaFormat::motorsport), lapEnd.encode(ForzaFormat::motorsport),
                  lapStart.encode(ForzaFormat::motorsport)}));
    write(folder, "horizon_lap_change.bin",
          concat({lapEnd.encode(ForzaFormat::horizon), lapStart.encode(ForzaFormat::horizon)}));
    // With all bits set, a 32-bit float reads as NaN and a signed integer as -1.
    write(folder, "all_ff.bin", std::vector<std::uint8_t>(331, 0xFF));
    return 0;
}
