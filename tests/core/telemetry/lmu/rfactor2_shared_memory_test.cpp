/*
 * Runs the shared memory reader against a fake map source whose two maps, scoring and telemetry,
 * are plain byte vectors. A test edits bytes in a map, asks for a packet and reads the result back
 * at fixed offsets; in between, the reader opens both maps, takes a copy guarded by two counters,
 * chooses a car and fills the 3550-byte packet. Edits made after opening are seen by the next
 * read, so a test can play the producer step by step. Further tests exercise the snapshot copy
 * alone, the accounting of opened handles and views, and the static producer check.
 */
#include "support/lmu_maps.h"
#include "telemetry/lmu/rfactor2_shared_memory.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::telemetry {
namespace {

using testing::Bytes;
using testing::FakeSharedMapSource;
using testing::getLe;
using testing::kScoringMapName;
using testing::kTelemetryMapName;
using testing::putLe;
using testing::putText;
using testing::RacingPlayer;
using testing::Rf2Maps;

// The reader takes its clock as a callback, so a constant here lets the packet's time field at
// offset 10 be compared exactly.
constexpr std::int64_t kNowMs = 1'760'000'123'456;

// Members are constructed in the order they are declared, so the source and the log lines exist
// before the reader and outlive it. The log callback captures this, which means a rig must stay
// where it was built and not be copied or moved.
struct ReaderRig {
    Rf2Maps maps = testing::racingMaps();
    FakeSharedMapSource source;
    std::vector<std::string> lines;
    Rfactor2SharedMemoryReader reader{source, [this](std::string_view line) { lines.emplace_back(line); },
                                      [] { return kNowMs; }};

    ReaderRig() { testing::publishBoth(source, maps); }

    std::optional<Bytes> read() { return reader.tryReadPlayerPacket(); }
    // Returns the scoring id of the chosen car, or -1 when there is no packet. The two cannot be
    // confused, because slots with a negative id are skipped and so never chosen.
    std::int32_t slotIdOfPacket() {
        const auto packet = read();
        return packet ? getLe<std::int32_t>(*packet, 18) : -1;
    }
};

TEST(Rfactor2Reader, BuildsTheVersionThreePacketOfThePlayer) {
    ReaderRig rig;
    const auto packet = rig.read();
    ASSERT_TRUE(packet);
    const auto& p = *packet;
    // The size is the sum of the parts: the raw telemetry record starts at 1662 and takes 1888
    // bytes, which ends at 3550. Moving or resizing a field therefore also changes this number and
    // the length field at offset 8.
    ASSERT_EQ(p.size(), 3550u);
    using P = RacingPlayer;

    EXPECT_EQ(std::string(p.begin(), p.begin() + 6), "HXLMU1");
    EXPECT_EQ(getLe<std::uint16_t>(p, 6), 3);
    EXPECT_EQ(getLe<std::uint16_t>(p, 8), 3550);
    EXPECT_EQ(getLe<std::int64_t>(p, 10), kNowMs);
    EXPECT_EQ(getLe<std::int32_t>(p, 18), P::kId);
    EXPECT_EQ(getLe<std::int32_t>(p, 22), P::kLapNumber);
    EXPECT_EQ(p[26], P::kPlace);
    EXPECT_EQ(p[27], P::kGamePhase);
    EXPECT_EQ(p[28], 0);
    EXPECT_EQ(p[29], 0);
    EXPECT_EQ(getLe<double>(p, 30), P::kElapsed);
    EXPECT_EQ(getLe<double>(p, 38), P::kLapStart);
    // The packet carries the current lap time as a difference of two clock values, not as a field
    // copied from a map.
    EXPECT_EQ(getLe<double>(p, 46), P::kElapsed - P::kLapStart);
    EXPECT_EQ(getLe<double>(p, 54), P::kLastLap);
    EXPECT_EQ(getLe<double>(p, 62), P::kLapDist);
    EXPECT_EQ(getLe<double>(p, 70), P::kTrackLength);
    EXPECT_NEAR(getLe<double>(p, 78), 2.2369362920544 * 50.0, 1e-9); // |(30, 40, 0)| m/s
    EXPECT_EQ(getLe<std::int32_t>(p, 86), P::kGear);
    EXPECT_EQ(getLe<std::int32_t>(p, 90), 0);
    EXPECT_EQ(getLe<double>(p, 94), P::kRpm);
    EXPECT_EQ(getLe<double>(p, 102), P::kMaxRpm);
    EXPECT_EQ(getLe<double>(p, 110), P::kThrottle);
    EXPECT_EQ(getLe<double>(p, 118), P::kBrake);
    EXPECT_EQ(getLe<double>(p, 126), P::kSteering);
    EXPECT_EQ(getLe<double>(p, 134), P::kClutch);
    EXPECT_EQ(getLe<double>(p, 142), P::kFuel);
    EXPECT_EQ(getLe<double>(p, 150), P::kFuelCapacity);
    EXPECT_EQ(getLe<double>(p, 158), P::kDeltaBest);
    // Reads the expected double straight from the chosen car's telemetry record, so the five
    // checks below pin down which source offset feeds which packet offset, whatever numbers the
    // fixture holds there.
    const auto tel = [&](std::size_t o) {
        return getLe<double>(rig.maps.telemetry, Rf2Maps::telemetryVehicle(P::kTelemetrySlot) + o);
    };
    EXPECT_EQ(getLe<double>(p, 166), tel(664));
    EXPECT_EQ(getLe<double>(p, 174), tel(672));
    EXPECT_EQ(getLe<double>(p, 182), tel(704));
    EXPECT_EQ(getLe<double>(p, 190), tel(208));
    EXPECT_EQ(getLe<double>(p, 198), tel(224));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p.data() + 206)), "Toyota Gazoo Racing 2025 #7");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p.data() + 270)), "Circuit de la Sarthe");
    for (std::size_t w = 0; w < 4; ++w) {
        SCOPED_TRACE(w);
        // The four wheel blocks are 44 bytes each, at 334, 378, 422 and 466, and end at 510 where
        // the counters begin. Fractions become percentages, and three Kelvin readings are averaged
        // and turned into Celsius: wheel 1 has (360 + 363 + 366 + 3) / 3 = 364 K, which is 90.85.
        const std::size_t at = 334 + 44 * w;
        EXPECT_NEAR(getLe<double>(p, at + 0), (0.9 - 0.1 * static_cast<double>(w)) * 100.0, 1e-9);
        EXPECT_NEAR(getLe<double>(p, at + 8),
                    (360.0 + 363.0 + 366.0 + 3.0 * static_cast<double>(w)) / 3.0 - 273.15, 1e-9);
        EXPECT_EQ(getLe<double>(p, at + 16), 170.0 + static_cast<double>(w));
        EXPECT_EQ(getLe<double>(p, at + 24), 400.0 + static_cast<double>(w));
        EXPECT_NEAR(getLe<double>(p, at + 32), (0.5 + 0.05 * static_cast<double>(w)) * 100.0, 1e-9);
        EXPECT_EQ(p[at + 40], 1);
        EXPECT_EQ(p[at + 41], 0x21);
        EXPECT_EQ(getLe<std::uint16_t>(p, at + 42), 0);
    }
    EXPECT_EQ(getLe<std::uint32_t>(p, 510), P::kTelemetryVersion);
    EXPECT_EQ(getLe<std::uint32_t>(p, 514), P::kTelemetryVersion);
    EXPECT_EQ(getLe<std::int32_t>(p, 518), 3);
    EXPECT_EQ(getLe<std::uint32_t>(p, 522), P::kScoringVersion);
    EXPECT_EQ(getLe<std::uint32_t>(p, 526), P::kScoringVersion);

    const auto& m = rig.maps;
    // After the derived fields come three unchanged copies of source bytes, laid end to end: 530 +
    // 548 = 1078, 1078 + 584 = 1662, 1662 + 1888 = 3550. Both records must belong to the chosen
    // car, hence the different slot constants for the two maps.
    EXPECT_EQ(0, std::memcmp(p.data() + 530, m.scoring.data() + 12, 548));
    EXPECT_EQ(0,
              std::memcmp(p.data() + 1078, m.scoring.data() + Rf2Maps::scoringVehicle(P::kScoringSlot), 584));
    EXPECT_EQ(0, std::memcmp(p.data() + 1662,
                             m.telemetry.data() + Rf2Maps::telemetryVehicle(P::kTelemetrySlot), 1888));
    // Comparing the whole list also proves that a successful read logs nothing besides the one
    // line about opening.
    EXPECT_EQ(rig.lines, std::vector<std::string>{"[LMU] Shared memory mappings opened"});
}

TEST(Rfactor2Reader, ChoosesThePlayerElseTheLeaderElseTheFirstCar) {
    struct Slot {
        std::int32_t id;
        std::uint8_t place;
        bool isPlayer;
    };
    struct Case {
        const char* name;
        std::vector<Slot> slots;
        std::int32_t chosen; // -1: no packet
    };
    // Slots with a negative id are ignored before flag or place count: in the fourth case slot 0
    // is flagged and in first place, yet id 12 from slot 1 wins. Among valid cars the flag beats
    // the place, and of two flagged cars the earlier slot is taken, even if place 1 belongs to
    // another car.
    const Case cases[] = {
        {"player", {{11, 1, false}, {12, 2, true}, {13, 3, false}}, 12},
        {"first flagged player", {{11, 1, false}, {12, 2, true}, {13, 3, true}}, 12},
        {"no player: place 1", {{11, 3, false}, {12, 2, false}, {13, 1, false}}, 13},
        {"neither: first valid slot", {{-1, 1, true}, {12, 2, false}, {13, 3, false}}, 12},
        {"empty slots are skipped", {{-1, 1, true}, {-5, 1, false}, {14, 4, false}}, 14},
        {"no car", {{-1, 1, true}, {-1, 2, false}}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReaderRig rig;
        rig.maps.setScoringCount(static_cast<std::int32_t>(c.slots.size()));
        for (std::size_t i = 0; i < c.slots.size(); ++i) {
            rig.maps.setScoringVehicle(i, c.slots[i].id, c.slots[i].place, c.slots[i].isPlayer);
        }
        // Every scoring id has a telemetry slot, so the choice shows in the packet.
        rig.maps.setTelemetryCount(4);
        for (const std::int32_t id : {11, 12, 13, 14}) {
            rig.maps.setTelemetryVehicle(static_cast<std::size_t>(id - 11), id);
        }
        EXPECT_EQ(rig.slotIdOfPacket(), c.chosen);
    }
}

TEST(Rfactor2Reader, WithoutThePlayersTelemetryTheFirstValidCarStandsIn) {
    ReaderRig rig;
    // Slot 0 gets an invalid id so that the fallback has to step over it, and slot 2 holds a
    // second valid car to show that the first one found is used.
    rig.maps.setTelemetryVehicle(0, -1);
    rig.maps.setTelemetryVehicle(1, 21);
    rig.maps.setTelemetryVehicle(2, 22); // the player's id 12 is nowhere
    putLe<std::int32_t>(rig.maps.telemetry, Rf2Maps::telemetryVehicle(1) + 352, 2);
    const auto packet = rig.read();
    ASSERT_TRUE(packet);
    EXPECT_EQ(getLe<std::int32_t>(*packet, 18), RacingPlayer::kId); // the player's scoring
    EXPECT_EQ(getLe<double>(*packet, 62), RacingPlayer::kLapDist);  // ...
    EXPECT_EQ(getLe<std::int32_t>(*packet, 1662), 21);              // car 21's telemetry
    EXPECT_EQ(getLe<std::int32_t>(*packet, 86), 2);
}

TEST(Rfactor2Reader, VehicleCountsAreClampedToTheSlots) {
    {
        // 129 cars: the walk stops at slot 127, where the player is.
        ReaderRig rig;
        rig.maps.setScoringCount(129);
        // The usual player loses its flag here; since the first flagged car wins, the walk would
        // otherwise end at slot 1 and say nothing about slot 127.
        rig.maps.setScoringVehicle(1, 12, 2, false);
        rig.maps.setScoringVehicle(127, 40, 9, true);
        rig.maps.setTelemetryCount(129);
        rig.maps.setTelemetryVehicle(127, 40);
        const auto packet = rig.read();
        ASSERT_TRUE(packet);
        EXPECT_EQ(getLe<std::int32_t>(*packet, 18), 40);
        // The packet reports the clamped number of telemetry cars, 128, and not the 129 that the
        // map claims.
        EXPECT_EQ(getLe<std::int32_t>(*packet, 518), 128);
    }
    // A count of zero or less means no cars, and either map being empty is enough to give no
    // packet. Two rigs are used so that the other map stays valid in both checks. The smallest
    // int32 is included because it has no positive counterpart.
    for (const std::int32_t count : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(count);
        ReaderRig scoring;
        scoring.maps.setScoringCount(count);
        EXPECT_FALSE(scoring.read());
        ReaderRig telemetry;
        telemetry.maps.setTelemetryCount(count);
        EXPECT_FALSE(telemetry.read());
    }
}

TEST(Rfactor2Reader, ValuesThatNeedCare) {
    ReaderRig rig;
    const auto player = Rf2Maps::telemetryVehicle(RacingPlayer::kTelemetrySlot);
    putText(rig.maps.scoring, Rf2Maps::kInfo, 64, ""); // no track name in scoring
    // The literal is split because a hex escape takes as many hex digits as follow: written in one
    // piece, the d of "dromo" would become part of the escape.
    putText(rig.maps.telemetry, player + 96, 64,
            "Aut\xF3"
            "dromo Jos\xE9 Carlos Pace");                                         // 8-bit codes
    putLe<double>(rig.maps.telemetry, player + 24, RacingPlayer::kElapsed + 3.0); // lap starts after "now"
    // Three wheels get one bad value each. On wheel 0 a fraction of 1.2 would be 120 percent and
    // is held at 100. On wheel 1 a NaN becomes 0. On wheel 2 a single infinite reading among the
    // three averaged ones makes the whole temperature 0.
    putLe<double>(rig.maps.telemetry, Rf2Maps::wheel(RacingPlayer::kTelemetrySlot, 0) + 152, 1.2);
    putLe<double>(rig.maps.telemetry, Rf2Maps::wheel(RacingPlayer::kTelemetrySlot, 1) + 112,
                  std::numeric_limits<double>::quiet_NaN());
    putLe<double>(rig.maps.telemetry, Rf2Maps::wheel(RacingPlayer::kTelemetrySlot, 2) + 128,
                  std::numeric_limits<double>::infinity());
    // The packet carries this byte as a flag: the 7 written here must come out as 1 at offset 28.
    putLe<std::uint8_t>(rig.maps.scoring, Rf2Maps::scoringVehicle(RacingPlayer::kScoringSlot) + 198, 7);
    const auto packet = rig.read();
    ASSERT_TRUE(packet);
    const auto& p = *packet;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p.data() + 270)), "Aut\xF3"
                                                                          "dromo Jos\xE9 Carlos Pace");
    // The lap start lies 3 seconds after the elapsed time, so the difference would be -3; the
    // packet holds 0 instead.
    EXPECT_EQ(getLe<double>(p, 46), 0.0);
    EXPECT_EQ(getLe<double>(p, 334 + 0), 100.0);
    EXPECT_EQ(getLe<double>(p, 334 + 44 + 32), 0.0);
    EXPECT_EQ(getLe<double>(p, 334 + 88 + 8), 0.0);
    EXPECT_EQ(p[28], 1);
}

TEST(Rfactor2Reader, ConsistentCopiesOnly) {
    struct Case {
        const char* name;
        std::uint32_t begin, end;
        bool packet;
    };
    // A copy counts only if the counters at offsets 0 and 4 are equal and not zero. They are
    // compared for equality and not for size, so 0xFFFFFFFF on both sides is as good as any other
    // number. Each case breaks one map at a time while the other stays valid, so both maps are
    // shown to be checked.
    const Case cases[] = {
        {"never written", 0, 0, false},
        {"update in progress", 8, 7, false},
        {"wrapped counters", 0xFFFFFFFF, 0xFFFFFFFF, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReaderRig scoring;
        putLe(scoring.maps.scoring, 0, c.begin);
        putLe(scoring.maps.scoring, 4, c.end);
        EXPECT_EQ(scoring.read().has_value(), c.packet);
        ReaderRig telemetry;
        putLe(telemetry.maps.telemetry, 0, c.begin);
        putLe(telemetry.maps.telemetry, 4, c.end);
        EXPECT_EQ(telemetry.read().has_value(), c.packet);
    }
}

// The producer writes between two polls; each poll sees one whole update.
TEST(Rfactor2Reader, EachReadSeesTheLatestCompleteUpdate) {
    ReaderRig rig;
    const auto lapDistAt = Rf2Maps::scoringVehicle(RacingPlayer::kScoringSlot) + 104;
    ASSERT_EQ(getLe<double>(*rig.read(), 62), RacingPlayer::kLapDist);

    // The order matters: the first counter goes up before the data changes and the second one
    // after it. Between the two writes the new 5000.0 is already in memory, yet the read must give
    // no packet, because the counters differ by one.
    putLe<std::uint32_t>(rig.maps.scoring, 0, RacingPlayer::kScoringVersion + 1); // begins an update
    putLe<double>(rig.maps.scoring, lapDistAt, 5000.0);
    EXPECT_FALSE(rig.read()); // caught in the middle of it

    putLe<std::uint32_t>(rig.maps.scoring, 4, RacingPlayer::kScoringVersion + 1); // done
    const auto packet = rig.read();
    ASSERT_TRUE(packet);
    EXPECT_EQ(getLe<double>(*packet, 62), 5000.0);
    EXPECT_EQ(getLe<std::uint32_t>(*packet, 526), RacingPlayer::kScoringVersion + 1);
}

// A small map for the copy alone: a 12-byte head with the count at 8, then
// up to 13 records of 4 bytes (64 bytes in all).
constexpr lmu::MapShape kSmallShape{.countOffset = 8, .recordsOffset = 12, .recordSize = 4, .maxRecords = 13};

TEST(Rfactor2Reader, StableSnapshotCopiesWhatTheCountCovers) {
    struct Case {
        const char* name;
        std::int32_t count;
        std::size_t copied;
    };
    // The copied size is 12 + 4 * count, with the count held between 0 and 13: three records give
    // 24 bytes, -7 is treated as 0 and leaves the 12-byte head, and 1000 is cut to 13, which gives
    // 64.
    const Case cases[] = {
        {"three records", 3, 24},    {"none", 0, 12}, {"negative", -7, 12}, {"all", 13, 64},
        {"more than fit", 1000, 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes memory(64);
        // Each byte after the head holds its own index, so data copied from or to a wrong position
        // cannot compare equal by accident.
        for (std::size_t i = 12; i < 64; ++i) {
            memory[i] = static_cast<std::uint8_t>(i);
        }
        putLe<std::uint32_t>(memory, 0, 3);
        putLe<std::uint32_t>(memory, 4, 3);
        putLe<std::int32_t>(memory, 8, c.count);
        Bytes buffer(64, 0xEE);
        const auto copy = lmu::readStableSnapshot(memory.data(), kSmallShape, buffer, 6);
        ASSERT_TRUE(copy);
        // The result is a view into the caller's buffer, so it is usable only as long as that
        // buffer lives and is not written again.
        EXPECT_EQ(copy->data(), buffer.data());
        EXPECT_EQ(Bytes(copy->begin(), copy->end()), Bytes(memory.begin(), memory.begin() + c.copied));
        EXPECT_TRUE(std::all_of(buffer.begin() + static_cast<std::ptrdiff_t>(c.copied), buffer.end(),
                                [](std::uint8_t b) { return b == 0xEE; }))
            << "nothing past the records in use is copied";
    }
}

TEST(Rfactor2Reader, StableSnapshotRefusesTornCopiesAndBadArguments) {
    Bytes memory(64);
    putLe<std::uint32_t>(memory, 0, 3);
    putLe<std::uint32_t>(memory, 4, 3);
    putLe<std::int32_t>(memory, 8, 13);
    Bytes buffer(64);
    // The same arguments succeed first, so that each refusal below can be put down to the one
    // thing changed.
    ASSERT_TRUE(lmu::readStableSnapshot(memory.data(), kSmallShape, buffer, 6));

    // One byte less than the 12 + 13 * 4 = 64 that the shape can need is refused, although the
    // count decides how much is really copied.
    Bytes shortBuffer(63);
    EXPECT_FALSE(lmu::readStableSnapshot(memory.data(), kSmallShape, shortBuffer, 6));
    EXPECT_FALSE(lmu::readStableSnapshot(nullptr, kSmallShape, buffer, 6));
    // A head too short for the counters, or for the count.
    EXPECT_FALSE(lmu::readStableSnapshot(
        memory.data(), {.countOffset = 0, .recordsOffset = 7, .recordSize = 1, .maxRecords = 57}, buffer, 6));
    // Both odd shapes still add up to 64 bytes, 7 + 57 * 1 and 10 + 9 * 6, so the buffer size
    // cannot be the reason for refusing them. The counters need 8 bytes of head, and a count at
    // offset 8 needs 12.
    EXPECT_FALSE(lmu::readStableSnapshot(
        memory.data(), {.countOffset = 8, .recordsOffset = 10, .recordSize = 6, .maxRecords = 9}, buffer, 6));
    // With a last argument of 0 there is no copy, even though the counters agree.
    EXPECT_FALSE(lmu::readStableSnapshot(memory.data(), kSmallShape, buffer, 0));

    putLe<std::uint32_t>(memory, 4, 2); // an update in progress
    EXPECT_FALSE(lmu::readStableSnapshot(memory.data(), kSmallShape, buffer, 6));
}

// The reader keeps its buffers from read to read; a read never sees what an
// earlier, longer copy left behind, nor an earlier car's names.
TEST(Rfactor2Reader, EachReadStandsOnItsOwnCopy) {
    ReaderRig rig;
    // The player flag moves to slot 2, the last one in use.
    rig.maps.setScoringVehicle(1, RacingPlayer::kId, RacingPlayer::kPlace, false);
    rig.maps.setScoringVehicle(2, 13, 3, true);
    ASSERT_EQ(rig.slotIdOfPacket(), 13);
    // Two cars in use: slot 2 still holds the flag in the map and in the
    // earlier copy, but is no longer read; the leader stands in.
    rig.maps.setScoringCount(2);
    // Slot 2 was copied by the read before and its flag is still in the reader's buffer. Choosing
    // 13 here would mean that the walk went past the count of the present copy.
    EXPECT_EQ(rig.slotIdOfPacket(), 11);
    // Back to three: slot 2 is copied again, with what the map holds now.
    rig.maps.setScoringVehicle(2, 14, 3, true);
    rig.maps.setScoringCount(3);
    EXPECT_EQ(rig.slotIdOfPacket(), 14);
    rig.maps.setScoringCount(2);
    rig.maps.setTelemetryCount(1); // ...and only car 11's telemetry
    const auto fewer = rig.read();
    ASSERT_TRUE(fewer);
    EXPECT_EQ(getLe<std::int32_t>(*fewer, 1662), 11);
    EXPECT_EQ(getLe<std::int32_t>(*fewer, 518), 1);

    // Takes the whole 64-byte field, zeros included, so that leftovers behind a shorter name are
    // seen; a C string comparison would stop at the first zero and miss them.
    const auto nameIn = [](const Bytes& packet, std::size_t at) {
        return std::string(reinterpret_cast<const char*>(packet.data() + at), 64);
    };
    const auto padded = [](std::string text) {
        text.resize(64, '\0');
        return text;
    };
    const auto car = Rf2Maps::telemetryVehicle(0);
    putText(rig.maps.telemetry, car + 32, 64, "  Porsche Penske Motorsport 2025 #6 ");
    putText(rig.maps.telemetry, car + 96, 64, "Spa");
    auto packet = rig.read();
    ASSERT_TRUE(packet);
    EXPECT_EQ(nameIn(*packet, 206), padded("Porsche Penske Motorsport 2025 #6"));
    EXPECT_EQ(nameIn(*packet, 270), padded("Circuit de la Sarthe")) << "scoring's track name first";

    putText(rig.maps.telemetry, car + 32, 64, "BMW M Team WRT");
    // A single blank is empty after trimming, so it counts as no name and the track name in the
    // car's telemetry record is used.
    putText(rig.maps.scoring, Rf2Maps::kInfo, 64, " ");
    packet = rig.read();
    ASSERT_TRUE(packet);
    EXPECT_EQ(nameIn(*packet, 206), padded("BMW M Team WRT")) << "no rest of the longer name";
    EXPECT_EQ(nameIn(*packet, 270), padded("Spa")) << "a blank scoring name gives the car's";

    // Only the car's track name changes this time. A name remembered from the previous read would
    // still be "Spa".
    putText(rig.maps.telemetry, car + 96, 64, "Monza");
    packet = rig.read();
    ASSERT_TRUE(packet);
    EXPECT_EQ(nameIn(*packet, 270), padded("Monza"));
    putText(rig.maps.scoring, Rf2Maps::kInfo, 64, "Fuji Speedway");
    packet = rig.read();
    ASSERT_TRUE(packet);
    EXPECT_EQ(nameIn(*packet, 270), padded("Fuji Speedway"));
}

TEST(Rfactor2Reader, ThePacketStaysTheReadersUntilTheNextRead) {
    ReaderRig rig;
    const auto first = rig.reader.readPlayerPacket();
    ASSERT_TRUE(first);
    // The bytes are copied out because readPlayerPacket returns a view of the reader's own buffer,
    // and the next read writes over it. After the second read, first points at the new content
    // too.
    const Bytes kept(first->begin(), first->end());
    EXPECT_EQ(kept, *rig.read());
    putLe<double>(rig.maps.scoring, Rf2Maps::scoringVehicle(RacingPlayer::kScoringSlot) + 104, 77.0);
    const auto second = rig.reader.readPlayerPacket();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->data(), first->data()) << "one buffer, written again";
    EXPECT_EQ(getLe<double>(Bytes(second->begin(), second->end()), 62), 77.0);
}

TEST(Rfactor2Reader, OpeningFailsWithNothingLeftOpen) {
    struct Case {
        const char* name;
        bool scoring, telemetry;
        const char* failingView;
        int opens;
    };
    // The opens column counts attempts, failed ones included, for one try. Scoring is tried first,
    // so without it telemetry is not attempted and the count is 1. A scoring view that fails still
    // costs 2, because the telemetry map is opened as well in that try.
    const Case cases[] = {
        {"neither map", false, false, nullptr, 1},
        {"scoring only", true, false, nullptr, 2},
        {"telemetry only", false, true, nullptr, 1},
        {"scoring view fails", true, true, kScoringMapName, 2},
        {"telemetry view fails", true, true, kTelemetryMapName, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rf2Maps maps = testing::racingMaps();
        FakeSharedMapSource source;
        if (c.scoring) {
            source.publish(kScoringMapName, maps.scoring);
        }
        if (c.telemetry) {
            source.publish(kTelemetryMapName, maps.telemetry);
        }
        if (c.failingView != nullptr) {
            source.failViewsOf(c.failingView);
        }
        Rfactor2SharedMemoryReader reader(source, {});
        EXPECT_FALSE(reader.ensureOpen());
        EXPECT_FALSE(reader.isAvailable());
        EXPECT_FALSE(reader.tryReadPlayerPacket());
        // Twice the number, because ensureOpen and tryReadPlayerPacket each make a fresh attempt
        // after a failure, while isAvailable only reports the state and opens nothing.
        EXPECT_EQ(source.opens, 2 * c.opens);
        EXPECT_TRUE(source.openHandles.empty());
        EXPECT_EQ(source.openViews, 0);
    }
}

// A single missing byte is enough to refuse a map, and refusing must also give back the handles
// already opened. The map is shortened before the first open, since the rig only publishes.
TEST(Rfactor2Reader, MapsSmallerThanPublishedAreNotRead) {
    for (const bool shortScoring : {true, false}) {
        ReaderRig rig;
        (shortScoring ? rig.maps.scoring : rig.maps.telemetry).pop_back();
        EXPECT_FALSE(rig.reader.ensureOpen());
        EXPECT_FALSE(rig.read());
        EXPECT_TRUE(rig.source.openHandles.empty());
    }
}

TEST(Rfactor2Reader, OpensOnceAndClosesCleanly) {
    ReaderRig rig;
    ASSERT_TRUE(rig.read());
    ASSERT_TRUE(rig.read());
    EXPECT_TRUE(rig.reader.isAvailable());
    // Two reads but only two opens, one for each map: the mappings stay open from one read to the
    // next.
    EXPECT_EQ(rig.source.opens, 2);
    EXPECT_EQ(rig.source.openViews, 2);
    rig.reader.close();
    // Closing twice is allowed; the close count of 2 below shows that the second call releases
    // nothing again.
    rig.reader.close();
    EXPECT_FALSE(rig.reader.isAvailable());
    EXPECT_TRUE(rig.source.openHandles.empty());
    EXPECT_EQ(rig.source.openViews, 0);
    EXPECT_EQ(rig.source.closes, 2);
    // The producer went away: nothing to open, no packet.
    rig.source.withdraw(kScoringMapName);
    // A read after close tries to open the maps anew, so with the scoring map withdrawn it ends
    // without a packet.
    EXPECT_FALSE(rig.read());
}

TEST(Rfactor2Reader, ClosesWhatItHoldsWhenDestroyed) {
    Rf2Maps maps = testing::racingMaps();
    FakeSharedMapSource source;
    testing::publishBoth(source, maps);
    {
        // The inner scope destroys the reader while the source is still alive, which lets the
        // source's counts be looked at afterwards.
        Rfactor2SharedMemoryReader reader(source, {});
        ASSERT_TRUE(reader.ensureOpen());
    }
    EXPECT_TRUE(source.openHandles.empty());
    EXPECT_EQ(source.openViews, 0);
}

TEST(Rfactor2ProducerCheck, EitherMapCountsAndNothingStaysOpen) {
    struct Case {
        const char* name;
        bool scoring, telemetry;
        bool available;
        int opens, closes;
    };
    // The check asks for telemetry first, the reverse of the reader's order, and stops at the
    // first map it finds: with telemetry there is 1 open, with scoring alone 2. Only a successful
    // open has a handle to close, so "neither" has 2 opens and 0 closes.
    const Case cases[] = {
        {"telemetry only", false, true, true, 1, 1},
        {"scoring only", true, false, true, 2, 1},
        {"both", true, true, true, 1, 1},
        {"neither", false, false, false, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rf2Maps maps;
        FakeSharedMapSource source;
        if (c.scoring) {
            source.publish(kScoringMapName, maps.scoring);
        }
        if (c.telemetry) {
            source.publish(kTelemetryMapName, maps.telemetry);
        }
        EXPECT_EQ(Rfactor2SharedMemoryReader::isProducerAvailable(source), c.available);
        EXPECT_EQ(source.opens, c.opens);
        EXPECT_EQ(source.closes, c.closes);
        EXPECT_TRUE(source.openHandles.empty());
        // Opening a map by name is answer enough; no view is mapped, so the contents, counters
        // included, play no part in the result.
        EXPECT_EQ(source.mapCalls, 0);
    }
}

TEST(Rfactor2ProducerCheck, AThousandChecksLeaveNothingOpen) {
    Rf2Maps maps;
    FakeSharedMapSource source;
    source.publish(kScoringMapName, maps.scoring);
    // A check can be repeated for as long as no producer session is open, so a handle kept by each
    // call would add up; one close per call is required.
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(Rfactor2SharedMemoryReader::isProducerAvailable(source));
    }
    EXPECT_EQ(source.closes, 1000);
    EXPECT_TRUE(source.openHandles.empty());
}

} // namespace
} // namespace halvex::telemetry
