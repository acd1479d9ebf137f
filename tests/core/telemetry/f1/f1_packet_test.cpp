/*
 * Checks the path of an F1 packet from received bytes to decoded values. The header parser picks
 * one of three layouts, the writer reduces a packet to the player's record behind a 30-byte HXF1
 * header, and the readers must get the same values from either form. Most packets are synthetic,
 * with a header, 22 equal records and sometimes a few trailing bytes, and a test then overwrites
 * single fields at known offsets. Kinds that the writer does not reduce are kept as received,
 * except lobby info, which is dropped.
 */
#include "support/f1_datagram.h"
#include "telemetry/f1/f1_packet_header.h"
#include "telemetry/f1/f1_packet_readers.h"
#include "telemetry/f1/f1_recording_packet.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace halvex::telemetry {
namespace {

using test::F1Datagram;
using test::F1Header;
using test::recordAt;

// Builds a zeroed packet with the format in little-endian order. Passing different ids for bytes 5
// and 6 lets a test tell which header layout was read. The size must be at least 6.
std::vector<std::uint8_t> bytesOf(std::size_t size, std::uint16_t format, std::uint8_t idAt5,
                                  std::uint8_t idAt6) {
    std::vector<std::uint8_t> bytes(size, 0);
    bytes[0] = static_cast<std::uint8_t>(format & 0xFF);
    bytes[1] = static_cast<std::uint8_t>(format >> 8);
    bytes[5] = idAt5;
    if (size > 6) {
        bytes[6] = idAt6;
    }
    return bytes;
}

// ------------------------------------------------------------------ header

TEST(F1PacketHeader, ReadsTheTwentyNineByteLayout) {
    const F1Datagram d = F1Datagram::perCar({.format = 2024, .packetId = 6, .player = 7}, 60);
    const auto h = F1PacketHeader::tryParse(d.bytes());
    ASSERT_TRUE(h);
    EXPECT_EQ(h->packetFormat, 2024);
    EXPECT_EQ(h->packetId, 6);
    EXPECT_EQ(h->sessionUid, 0x1122334455667788ull);
    EXPECT_EQ(h->sessionTime, 12.5);
    EXPECT_EQ(h->frameIdentifier, 100u);
    EXPECT_EQ(h->overallFrameIdentifier, 1000u);
    EXPECT_EQ(h->playerCarIndex, 7);
    EXPECT_EQ(h->headerSize, 29u);
    EXPECT_FALSE(h->isHxf1);
}

TEST(F1PacketHeader, ShortOrOldDatagramsUseTheTwentyFourByteLayout) {
    // 24 to 28 bytes at format 2025 and any length of format 2023: id at 5,
    // player index at 22, no overall frame identifier.
    for (const std::size_t size : {24u, 28u, 200u}) {
        // Pairs the long packet with format 2023, which shows that length alone does not select
        // the 29-byte layout. The 24 and 28 byte packets claim 2025 but are too short for it.
        const std::uint16_t format = size == 200u ? 2023 : 2025;
        auto bytes = bytesOf(size, format, 7, 3);
        bytes[22] = 4;
        const auto h = F1PacketHeader::tryParse(bytes);
        ASSERT_TRUE(h) << size;
        // Byte 5 holds 7 and byte 6 holds 3, so a result of 3 would mean the longer layout had
        // been used.
        EXPECT_EQ(h->packetId, 7) << size;
        EXPECT_EQ(h->playerCarIndex, 4) << size;
        EXPECT_EQ(h->headerSize, 24u) << size;
        EXPECT_FALSE(h->overallFrameIdentifier) << size;
    }
}

TEST(F1PacketHeader, TwentyThreeBytesGiveNone) {
    EXPECT_FALSE(F1PacketHeader::tryParse(bytesOf(23, 2025, 2, 2)));
    EXPECT_FALSE(F1PacketHeader::tryParse({}));
}

TEST(F1PacketHeader, Hxf1MagicCountsFromThirtyBytes) {
    std::vector<std::uint8_t> bytes(30, 0);
    bytes[0] = 'H';
    bytes[1] = 'X';
    bytes[2] = 'F';
    bytes[3] = '1';
    bytes[4] = 99; // any version
    bytes[5] = 2;
    bytes[7] = 3;
    // Little-endian again: 0xE9 then 0x07 is 0x07E9, which is 2025.
    bytes[8] = 0xE9; // 2025
    bytes[9] = 0x07;
    auto h = F1PacketHeader::tryParse(bytes);
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->isHxf1);
    EXPECT_EQ(h->headerSize, 30u);
    EXPECT_EQ(h->packetId, 2);
    EXPECT_EQ(h->playerCarIndex, 3);
    EXPECT_EQ(h->packetFormat, 2025);

    // At 29 bytes the magic no longer counts, but the packet is not refused: it falls through to
    // the game layouts.
    bytes.pop_back();
    h = F1PacketHeader::tryParse(bytes);
    ASSERT_TRUE(h);
    EXPECT_FALSE(h->isHxf1);
    EXPECT_EQ(h->packetFormat, 0x5848); // "HX" read as a game format
}

TEST(F1PacketLayout, StrideIsTheBodyOverTwentyTwo) {
    // The division rounds down, so trailing bytes drop out: 1285 - 29 = 1256, and 1256 / 22 gives
    // 57 with 2 left over.
    EXPECT_EQ(deriveF1PacketLayout(1285, 29).carStride, 57u); // lap data with two trailing bytes
    EXPECT_EQ(deriveF1PacketLayout(953, 29).carStride, 42u);  // 2024 damage
    EXPECT_EQ(deriveF1PacketLayout(1041, 29).carStride, 46u); // 2025 damage
    EXPECT_EQ(deriveF1PacketLayout(29, 29).carStride, 0u);
    // A packet shorter than its header must give 0. A plain unsigned 10 - 29 would wrap to a huge
    // body size.
    EXPECT_EQ(deriveF1PacketLayout(10, 29).carStride, 0u);
}

// ------------------------------------------------------------------ writer

struct WriterCase {
    std::uint8_t id;
    std::size_t stride; // per-car packets; 0: the session body
    std::size_t hxf1Size;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing case would be shown as raw bytes.
void PrintTo(const WriterCase& c, std::ostream* os) {
    *os << "packet id " << int(c.id);
}

class F1RecordingPacketSize : public testing::TestWithParam<WriterCase> {};

TEST_P(F1RecordingPacketSize, ReducesToItsFixedSize) {
    // Covers both packet shapes: stride 0 selects the session packet, which has one body rather
    // than 22 records, and other strides get 3 trailing bytes that the reduction has to ignore.
    const WriterCase c = GetParam();
    F1Datagram d = c.stride == 0 ? F1Datagram({.packetId = c.id}, test::kSessionBody)
                                 : F1Datagram::perCar({.packetId = c.id}, c.stride, 3);
    d.fillPattern();
    const auto hxf1 = buildF1RecordingPacketHxf1V1(d.bytes());
    ASSERT_TRUE(hxf1);
    ASSERT_EQ(hxf1->size(), c.hxf1Size);
    const auto h = F1PacketHeader::tryParse(*hxf1);
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->isHxf1);
    EXPECT_EQ(h->packetId, c.id);
    // The datagram was built without a player, so 5 is the default index of the test header. It
    // must survive although the reduced packet holds a single record.
    EXPECT_EQ(h->playerCarIndex, 5);
    EXPECT_EQ(h->packetFormat, 2025);
    EXPECT_EQ(h->sessionUid, 0x1122334455667788ull);
    EXPECT_EQ(h->frameIdentifier, 100u);
    EXPECT_EQ(h->overallFrameIdentifier, 1000u);
    EXPECT_EQ(h->sessionTime, 12.5);
    // Byte 4 is the version that the writer stamps; the parser itself accepts other values there.
    EXPECT_EQ((*hxf1)[4], 1);
    // Stored once, it stays as it is.
    EXPECT_EQ(buildF1RecordingPacketHxf1V1(*hxf1), hxf1);
}

// Each reduced size is the 30-byte header plus a fixed payload: lap data 30 + 25 = 55, setups 30 +
// 50 = 80. Damage gives 30 + 16 = 46 from either stride, as only the part common to both is kept.
// Kinds 12 and 13 need a made-up stride of 128 to be reduced at all.
INSTANTIATE_TEST_SUITE_P(EachReducedKind, F1RecordingPacketSize,
                         testing::Values(WriterCase{0, 60, 66}, WriterCase{1, 0, 38}, WriterCase{2, 57, 55},
                                         WriterCase{5, 50, 80}, WriterCase{6, 60, 83}, WriterCase{7, 55, 68},
                                         WriterCase{10, 46, 46}, WriterCase{10, 42, 46},
                                         WriterCase{12, 8 * 16, 110}, WriterCase{13, 8 * 16, 110}));

TEST(F1RecordingPacket, LobbyInfoIsNotStored) {
    // An empty result means "do not store", which differs from the packets below that come back
    // unchanged.
    EXPECT_FALSE(buildF1RecordingPacketHxf1V1(F1Datagram::perCar({.packetId = 9}, 58).bytes()));
}

TEST(F1RecordingPacket, OtherKindsAndFailedGuardsAreStoredAsReceived) {
    for (const std::uint8_t id : {3, 4, 8, 11, 14, 15, 200}) {
        const F1Datagram d = F1Datagram::perCar({.packetId = id}, 60).fillPattern();
        EXPECT_EQ(buildF1RecordingPacketHxf1V1(d.bytes()), d.bytes()) << int(id);
    }
    // Player index 22 names no car.
    const F1Datagram lap = F1Datagram::perCar({.packetId = 2, .player = 22}, 57, 2).fillPattern();
    // An empty optional never equals a vector, so this comparison also proves that the packet was
    // kept.
    EXPECT_EQ(buildF1RecordingPacketHxf1V1(lap.bytes()), lap.bytes());
    // Records too short for the kind (the game's tyre-sets packet is one).
    const F1Datagram telemetry = F1Datagram::perCar({.packetId = 6}, 59);
    // Telemetry records need 60 bytes. One byte less and the writer must leave the packet whole
    // rather than cut a record short.
    EXPECT_EQ(buildF1RecordingPacketHxf1V1(telemetry.bytes()), telemetry.bytes());
    const F1Datagram tyreSets = F1Datagram::perCar({.packetId = 12}, 9);
    EXPECT_EQ(buildF1RecordingPacketHxf1V1(tyreSets.bytes()), tyreSets.bytes());
    // Bytes with no header at all.
    const std::vector<std::uint8_t> junk(10, 7);
    EXPECT_EQ(buildF1RecordingPacketHxf1V1(junk), junk);
}

TEST(F1RecordingPacket, SessionPayloadDropsTheAirTemperatureAndSessionType) {
    F1Datagram d({.packetId = 1}, test::kSessionBody);
    // Each value differs from its neighbours, so a shifted read shows up. The offsets count from
    // the end of the 29-byte game header.
    d.put<std::uint8_t>(29 + 0, 3).put<std::int8_t>(29 + 1, -4).put<std::int8_t>(29 + 2, 25);
    d.put<std::uint8_t>(29 + 3, 57).put<std::uint16_t>(29 + 4, 5412).put<std::uint8_t>(29 + 6, 15);
    d.put<std::int8_t>(29 + 7, 10).put<std::uint8_t>(29 + 8, 0);
    const auto hxf1 = buildF1RecordingPacketHxf1V1(d.bytes());
    ASSERT_TRUE(hxf1);
    const ByteReader r(*hxf1);
    EXPECT_EQ(r.u8(30), 3);
    EXPECT_EQ(r.i8(31), -4);
    // The air temperature keeps its slot but is written as 0; the 25 from the source must not
    // appear.
    EXPECT_EQ(r.u8(32), 0);
    EXPECT_EQ(r.u8(33), 57);
    EXPECT_EQ(r.u16(34), 5412);
    // The session type at body offset 6 is removed outright, so later fields move down by one: the
    // 10 written at 29 + 7 is read at 30 + 6.
    EXPECT_EQ(r.i8(36), 10);
    EXPECT_EQ(r.u8(37), 0);
}

TEST(F1RecordingPacket, ShortHeaderSourcesGetOverallFrameZero) {
    // A 2023-format damage packet: 24-byte header, 16-byte records.
    std::vector<std::uint8_t> bytes(24 + 22 * 16, 1);
    bytes[0] = 0xE7; // 2023
    bytes[1] = 0x07;
    bytes[5] = 10;
    bytes[22] = 0;
    const auto hxf1 = buildF1RecordingPacketHxf1V1(bytes);
    ASSERT_TRUE(hxf1);
    ASSERT_EQ(hxf1->size(), 46u);
    EXPECT_EQ(ByteReader(*hxf1).u32(22), 0u);
}

// ------------------------------------------------------------------ readers

// Every reader gives the same values for a raw packet and its HXF1 reduction.
struct ReaderCase {
    const char* name;
    std::uint8_t id;
    std::size_t stride;
    // A plain function pointer, so the cases can hold readers with different result types. It
    // takes the raw packet first and the reduced one second.
    bool (*sameFromBoth)(const std::vector<std::uint8_t>& raw, const std::vector<std::uint8_t>& hxf1);
};

void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.name;
}

// Uses EXPECT because the ASSERT macros return without a value and cannot be used in a function
// that returns bool. The final && chain therefore has to guard both dereferences itself.
template <typename Reader>
bool sameValues(Reader read, const std::vector<std::uint8_t>& raw, const std::vector<std::uint8_t>& hxf1) {
    const auto fromRaw = read(raw);
    const auto fromHxf1 = read(hxf1);
    EXPECT_TRUE(fromRaw);
    EXPECT_TRUE(fromHxf1);
    return fromRaw && fromHxf1 && *fromRaw == *fromHxf1;
}

class F1ReaderRoundTrip : public testing::TestWithParam<ReaderCase> {};

TEST_P(F1ReaderRoundTrip, RawAndHxf1ReadAlike) {
    const ReaderCase c = GetParam();
    // Index 0 and index 21 are the ends of the valid range, where a wrong record offset would show
    // first.
    for (const std::uint8_t player : {0, 5, 21}) {
        const F1Datagram raw =
            F1Datagram::perCar({.packetId = c.id, .player = player}, c.stride, 2).fillPattern();
        const auto hxf1 = buildF1RecordingPacketHxf1V1(raw.bytes());
        ASSERT_TRUE(hxf1);
        // Makes sure that a reduction really took place; otherwise the comparison below would test
        // the raw packet against itself.
        ASSERT_NE(*hxf1, raw.bytes());
        EXPECT_TRUE(c.sameFromBoth(raw.bytes(), *hxf1)) << "player " << int(player);
    }
}

// Readers for other kinds give none here because of the packet id, and the one that matches the
// case must give none because of the index. The writer still keeps the packet whole.
TEST_P(F1ReaderRoundTrip, PlayerIndexTwentyTwoIsRejected) {
    const ReaderCase c = GetParam();
    const F1Datagram raw = F1Datagram::perCar({.packetId = c.id, .player = 22}, c.stride, 2).fillPattern();
    EXPECT_EQ(buildF1RecordingPacketHxf1V1(raw.bytes()), raw.bytes());
    EXPECT_FALSE(parseF1LapDataPacket(raw.bytes()));
    EXPECT_FALSE(parseF1CarTelemetryPacket(raw.bytes()));
    EXPECT_FALSE(parseF1MotionPacket(raw.bytes()));
    EXPECT_FALSE(parseF1CarStatusPacket(raw.bytes()));
    EXPECT_FALSE(parseF1CarDamagePacket(raw.bytes()));
    EXPECT_FALSE(parseF1FuelStatusPacket(raw.bytes()));
    EXPECT_FALSE(parseF1PitLaneTiming(raw.bytes()));
}

// Clears both counters in the raw sample before comparing, so the equality also requires the
// reduced sample to report 0 for corner cutting, which has no check of its own.
bool lapDataReadsAlike(const std::vector<std::uint8_t>& raw, const std::vector<std::uint8_t>& hxf1) {
    // The warning counters are not carried: compare the rest.
    auto a = parseF1LapDataPacket(raw);
    const auto b = parseF1LapDataPacket(hxf1);
    if (!a || !b) {
        return false;
    }
    EXPECT_EQ(b->totalWarnings, 0);
    a->totalWarnings = 0;
    a->cornerCuttingWarnings = 0;
    return *a == *b && sameValues(parseF1PitLaneTiming, raw, hxf1);
}

// The unary plus turns each captureless lambda into the function pointer that the case stores.
// Status packets run two readers, since the fuel figures come from the same record.
INSTANTIATE_TEST_SUITE_P(
    EachReader, F1ReaderRoundTrip,
    testing::Values(ReaderCase{"lap data", 2, test::kLapStride, lapDataReadsAlike},
                    ReaderCase{"car telemetry", 6, test::kTelemetryStride,
                               +[](const std::vector<std::uint8_t>& r, const std::vector<std::uint8_t>& h) {
                                   return sameValues(parseF1CarTelemetryPacket, r, h);
                               }},
                    ReaderCase{"motion", 0, test::kMotionStride,
                               +[](const std::vector<std::uint8_t>& r, const std::vector<std::uint8_t>& h) {
                                   return sameValues(parseF1MotionPacket, r, h);
                               }},
                    ReaderCase{"car status", 7, test::kStatusStride,
                               +[](const std::vector<std::uint8_t>& r, const std::vector<std::uint8_t>& h) {
                                   return sameValues(parseF1CarStatusPacket, r, h) &&
                                          sameValues(parseF1FuelStatusPacket, r, h);
                               }},
                    ReaderCase{"car damage 2025", 10, test::kDamageStride2025,
                               +[](const std::vector<std::uint8_t>& r, const std::vector<std::uint8_t>& h) {
                                   return sameValues(parseF1CarDamagePacket, r, h);
                               }},
                    ReaderCase{"car damage 2024", 10, test::kDamageStride2024,
                               +[](const std::vector<std::uint8_t>& r, const std::vector<std::uint8_t>& h) {
                                   return sameValues(parseF1CarDamagePacket, r, h);
                               }}));

TEST(F1LapDataReader, ReadsThePlayersRecord) {
    F1Datagram d = F1Datagram::perCar({.packetId = 2}, test::kLapStride, 2);
    // Offset of the default player's record; the field offsets below are relative to it.
    const std::size_t o = recordAt(test::kLapStride);
    d.put<std::uint32_t>(o + 4, 83456).put<float>(o + 20, 1234.5f).put<std::uint8_t>(o + 32, 7);
    d.put<std::uint8_t>(o + 34, 2).put<std::uint8_t>(o + 39, 3).put<std::uint8_t>(o + 40, 1);
    // The largest 16-bit value stands for no time and reads as 0.0, not 65.535, while 2350 ms
    // becomes 2.35 s.
    d.put<std::uint16_t>(o + 47, 0xFFFF).put<std::uint16_t>(o + 49, 2350);
    const auto lap = parseF1LapDataPacket(d.bytes());
    ASSERT_TRUE(lap);
    EXPECT_EQ(*lap, (F1LapDataSample{.currentLapTime = 83.456,
                                     .lapDistance = 1234.5,
                                     .carPosition = 7,
                                     .pitStatus = 2,
                                     .totalWarnings = 3,
                                     .cornerCuttingWarnings = 1}));
    EXPECT_EQ(parseF1PitLaneTiming(d.bytes()), (F1PitLaneTiming{.pitLaneTime = 0.0, .pitStopTime = 2.35}));

    // The 32-bit lap time has the same rule for its own largest value: 0.0 rather than about
    // 4294967 s.
    d.put<std::uint32_t>(o + 4, 0xFFFFFFFFu);
    EXPECT_EQ(parseF1LapDataPacket(d.bytes())->currentLapTime, 0.0);
    EXPECT_EQ(f1MillisecondsToSeconds(0), 0.0);
}

TEST(F1Readers, RejectOtherIdsAndShortRecords) {
    const F1Datagram lap = F1Datagram::perCar({.packetId = 2}, test::kLapStride);
    EXPECT_FALSE(parseF1CarTelemetryPacket(lap.bytes()));
    // Each stride here is one byte below what its kind needs: 56 for 57, 59 for 60 and 54 for 55.
    EXPECT_FALSE(parseF1LapDataPacket(F1Datagram::perCar({.packetId = 2}, 56).bytes()));
    EXPECT_FALSE(parseF1CarTelemetryPacket(F1Datagram::perCar({.packetId = 6}, 59).bytes()));
    EXPECT_FALSE(parseF1CarStatusPacket(F1Datagram::perCar({.packetId = 7}, 54).bytes()));
    // HXF1 packets shorter than their kind's size.
    auto hxf1 = *buildF1RecordingPacketHxf1V1(F1Datagram::perCar({.packetId = 6}, 60).fillPattern().bytes());
    // Leaves 82 of the 83 bytes, so the header still parses as HXF1 and the size check has to
    // refuse the packet.
    hxf1.pop_back();
    EXPECT_FALSE(parseF1CarTelemetryPacket(hxf1));
}

TEST(F1MotionReader, NonFiniteValuesReadZero) {
    F1Datagram d = F1Datagram::perCar({.packetId = 0}, test::kMotionStride).fillPattern();
    const std::size_t o = recordAt(test::kMotionStride);
    d.put<float>(o, std::numeric_limits<float>::quiet_NaN());
    d.put<float>(o + 40, std::numeric_limits<float>::infinity());
    // Both packets are copied into the initializer list, which lives as long as the loop, so the
    // temporary optional may go.
    for (const auto& packet : {d.bytes(), *buildF1RecordingPacketHxf1V1(d.bytes())}) {
        const auto motion = parseF1MotionPacket(packet);
        ASSERT_TRUE(motion);
        EXPECT_EQ(motion->worldPositionX, 0.0);
        EXPECT_EQ(motion->gForceLongitudinal, 0.0);
        // A zero X alone does not make the position invalid, because the other coordinates keep
        // their pattern values.
        EXPECT_TRUE(motion->hasValidPosition());
    }
}

TEST(F1DamageReader, ReadsEveryStrideThatHoldsTheWear) {
    // The wear is four floats in the first 16 bytes, so any stride from 16 up will do. Front left
    // is the third wheel, at offset 8. A stride of 15 would cut the last float.
    for (const std::size_t stride : {16u, 42u, 46u}) {
        F1Datagram d = F1Datagram::perCar({.packetId = 10}, stride);
        d.put<float>(recordAt(stride) + 8, 12.5f);
        const auto damage = parseF1CarDamagePacket(d.bytes());
        ASSERT_TRUE(damage) << stride;
        EXPECT_EQ(damage->tyresWearRlRrFlFr[f1_wheel::frontLeft], 12.5) << stride;
    }
    EXPECT_FALSE(parseF1CarDamagePacket(F1Datagram::perCar({.packetId = 10}, 15).bytes()));
}

TEST(F1FuelReaders, LapFiguresComeFromTheCarStatusPackets) {
    const auto status = [](float fuel, float capacity) {
        F1Datagram d = F1Datagram::perCar({.packetId = 7}, test::kStatusStride);
        d.put<float>(recordAt(test::kStatusStride) + 5, fuel)
            .put<float>(recordAt(test::kStatusStride) + 9, capacity);
        return d.bytes();
    };
    const std::vector<std::uint8_t> lap = F1Datagram::perCar({.packetId = 2}, test::kLapStride).bytes();
    // Mixes raw and reduced packets on purpose. Lap packets are skipped, consumption is first
    // minus last, 50.0 - 48.5 = 1.5, and the capacity is that of the last sample, 100 rather than
    // 110.
    const model::PacketList falling{lap, status(50.0f, 110.0f), lap,
                                    *buildF1RecordingPacketHxf1V1(status(48.5f, 100.0f))};
    EXPECT_EQ(computeF1FuelConsumedKgFromLapPackets(falling), 1.5);
    EXPECT_EQ(inferF1FuelCapacityKgFromLapPackets(falling), 100.0);

    // A tank that rose over the lap used nothing.
    const model::PacketList rising{status(40.0f, 110.0f), status(41.0f, 110.0f)};
    EXPECT_EQ(computeF1FuelConsumedKgFromLapPackets(rising), 0.0);

    // Samples with a negative tank or no capacity are absent.
    const model::PacketList none{lap, status(-1.0f, 110.0f), status(10.0f, 0.0f)};
    EXPECT_FALSE(computeF1FuelConsumedKgFromLapPackets(none));
    EXPECT_FALSE(inferF1FuelCapacityKgFromLapPackets(none));
    // One sample is both first and last, so the result is 0.0 rather than none.
    EXPECT_EQ(computeF1FuelConsumedKgFromLapPackets(model::PacketList{status(10.0f, 110.0f)}), 0.0);
}

TEST(F1CurrentRaceTime, HeaderTimeElseTheLapTime) {
    // Setting the session time to 0 makes the header unusable as a clock, and only a lap packet
    // can then fall back on its own time: 61500 ms is 61.5 s. Telemetry has no such field and
    // gives none.
    F1Datagram lap = F1Datagram::perCar({.packetId = 2, .sessionTime = 0.0f}, test::kLapStride);
    lap.put<std::uint32_t>(recordAt(test::kLapStride) + 4, 61500);
    EXPECT_EQ(f1CurrentRaceTime(lap.bytes()), 61.5);
    EXPECT_EQ(f1CurrentRaceTime(F1Datagram::perCar({.packetId = 6}, 60).bytes()), 12.5);
    EXPECT_FALSE(f1CurrentRaceTime(F1Datagram::perCar({.packetId = 6, .sessionTime = 0.0f}, 60).bytes()));
    EXPECT_FALSE(f1CurrentRaceTime(std::vector<std::uint8_t>(10, 0)));
}

TEST(F1SessionConditions, WeatherAndTemperaturesOfBothForms) {
    F1Datagram d({.packetId = 1}, test::kSessionBody);
    d.put<std::uint8_t>(29 + 0, 3).put<std::int8_t>(29 + 1, -4).put<std::int8_t>(29 + 2, 25);
    EXPECT_EQ(parseF1SessionConditions(d.bytes()),
              (F1SessionConditions{.weather = 3, .trackTemperature = -4, .airTemperature = 25}));
    // The stored form keeps no air temperature: its 0 is none there, while a
    // game packet's 0 is 0 °C.
    const auto hxf1 = buildF1RecordingPacketHxf1V1(d.bytes());
    ASSERT_TRUE(hxf1);
    EXPECT_EQ(parseF1SessionConditions(*hxf1), (F1SessionConditions{.weather = 3, .trackTemperature = -4}));
    // Changed only after the reduced copy was made, so the next check concerns the raw form alone.
    d.put<std::int8_t>(29 + 2, 0);
    EXPECT_EQ(parseF1SessionConditions(d.bytes())->airTemperature, 0);

    // Cut after the weather and track temperature, and before them.
    const auto& bytes = d.bytes();
    // 31 bytes are the 29-byte header plus weather and track temperature. The missing air
    // temperature gives none, but at 30 bytes the track temperature is missing too and the whole
    // result is none.
    const std::vector<std::uint8_t> twoBytes(bytes.begin(), bytes.begin() + 31);
    EXPECT_EQ(parseF1SessionConditions(twoBytes),
              (F1SessionConditions{.weather = 3, .trackTemperature = -4}));
    const std::vector<std::uint8_t> oneByte(bytes.begin(), bytes.begin() + 30);
    EXPECT_FALSE(parseF1SessionConditions(oneByte));
    EXPECT_FALSE(parseF1SessionConditions(F1Datagram({.packetId = 6}, test::kSessionBody).bytes()));
}

// A caller that has read the header passes it on; the readers then give what
// they give from the bytes alone.
TEST(F1Readers, AHeaderReadOnceGivesTheSameSamples) {
    for (const std::uint8_t id : {0, 2, 6, 7, 10}) {
        // Indexed by packet id, with zeros for ids that the loop does not visit. Adding an id to
        // the loop needs its stride filled in here.
        const std::size_t strides[] = {60, 0, 57, 0, 0, 0, 60, 55, 0, 0, 46};
        const F1Datagram raw = F1Datagram::perCar({.packetId = id}, strides[id], 2).fillPattern();
        for (const auto& packet : {raw.bytes(), *buildF1RecordingPacketHxf1V1(raw.bytes())}) {
            const auto header = F1PacketHeader::tryParse(packet);
            ASSERT_TRUE(header);
            // All readers run on each packet, so wrong ids are covered as well: both calls must
            // then give none.
            EXPECT_EQ(readF1Motion(packet, *header), parseF1MotionPacket(packet));
            EXPECT_EQ(readF1LapData(packet, *header), parseF1LapDataPacket(packet));
            EXPECT_EQ(readF1PitLaneTiming(packet, *header), parseF1PitLaneTiming(packet));
            EXPECT_EQ(readF1CarTelemetry(packet, *header), parseF1CarTelemetryPacket(packet));
            EXPECT_EQ(readF1CarStatus(packet, *header), parseF1CarStatusPacket(packet));
            EXPECT_EQ(readF1FuelStatus(packet, *header), parseF1FuelStatusPacket(packet));
            EXPECT_EQ(readF1CarDamage(packet, *header), parseF1CarDamagePacket(packet));
        }
    }
}

} // namespace
} // namespace halvex::telemetry
