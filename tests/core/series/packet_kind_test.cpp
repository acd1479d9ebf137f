/*
 * Checks that a stored packet gets its kind from its bytes alone, with no hint of the game it came
 * from. The main test runs the recogniser over a table of fixture packets and then evaluates each
 * rule separately on the same bytes, so an overlap between rules shows whatever their order. The
 * other tests cover the F1 header returned with the kind, the byte rules for raw Project Motor
 * Racing datagrams, and a Forza datagram built to parse as F1.
 */
#include "lap_fixtures.h"
#include "series/packet_kind.h"
#include "telemetry/f1/f1_packet_readers.h"
#include "telemetry/lmu/hxlmu1_extended_view.h"

#include <bit>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::series {

// For the messages of failed expectations.
void PrintTo(PacketKind kind, std::ostream* out) {
    *out << "PacketKind " << static_cast<int>(kind);
}

namespace {

using test::Bytes;

// Which of the recogniser's rules hold for a packet on their own, in rule order.
std::vector<PacketKind> rulesThatHold(const Bytes& packet) {
    // Every rule is tried with no early return, so a packet that satisfies two rules yields two
    // kinds and fails the comparison in the test below.
    std::vector<PacketKind> kinds;
    if (isPmrDatagram(packet)) {
        kinds.push_back(PacketKind::pmrDatagram);
    }
    if (telemetry::isPmr1Record(packet)) {
        kinds.push_back(PacketKind::pmr1Record);
    }
    // A header that parses is not enough, since other bytes can happen to read as one; the format
    // must also be one that is analysed.
    if (const auto h = telemetry::F1PacketHeader::tryParse(packet);
        h && isAnalysedF1Format(h->packetFormat)) {
        kinds.push_back(PacketKind::f1);
    }
    if (telemetry::Hxlmu1ExtendedView(packet).isValid()) {
        kinds.push_back(PacketKind::hxlmu1);
    }
    // The Forza rules look at nothing but the length, so any other kind of packet with exactly 331
    // or 324 bytes would match here as well.
    if (packet.size() == 331) {
        kinds.push_back(PacketKind::forzaMotorsport);
    }
    if (packet.size() == 324) {
        kinds.push_back(PacketKind::forzaHorizon);
    }
    return kinds;
}

TEST(PacketKind, EveryStoredKindByExactlyOneRule) {
    const auto live = test::lmuLivePacket();
    // Built from the same live packet as the version 3 cases, and cut down again for version 4, so
    // these cases differ in layout and not in the moment they describe.
    const auto v5 = test::lmuRecordV5(live);
    struct Case {
        const char* name;
        Bytes packet;
        PacketKind kind;
    };
    std::vector<Case> cases{
        {"Forza Motorsport", testing::forzaMotorsportDatagram(), PacketKind::forzaMotorsport},
        {"Forza Horizon 5", testing::forzaHorizonDatagram(), PacketKind::forzaHorizon},
        {"F1 car telemetry", test::f1CarTelemetry(12.0), PacketKind::f1},
        {"F1 car telemetry, HXF1", test::hxf1(test::f1CarTelemetry(12.0)), PacketKind::f1},
        {"F1 lap data, HXF1", test::hxf1(test::f1LapData(12.0, 2.0, 120.0)), PacketKind::f1},
        {"F1 motion", test::f1Motion(12.0), PacketKind::f1},
        {"F1 session", test::f1Session(1, 30, 22), PacketKind::f1},
        {"F1 participants", test::f1Real("f1_2025_id04_actual", 4, 12.0), PacketKind::f1},
        {"F1 2024 car telemetry",
         telemetry::test::realF1Datagram("f1_2024_id06_actual", {.format = 2024, .packetId = 6}),
         PacketKind::f1},
        {"HXLMU1 version 3, extended", live, PacketKind::hxlmu1},
        {"HXLMU1 version 3, header only", test::hxlmu1Resized(live, 530), PacketKind::hxlmu1},
        {"HXLMU1 version 4", test::lmuRecordV4(v5), PacketKind::hxlmu1},
        {"HXLMU1 version 5", v5, PacketKind::hxlmu1},
        {"PMR race info", testing::pmrRaceInfo(), PacketKind::pmrDatagram},
        {"PMR participant", testing::pmrParticipant(), PacketKind::pmrDatagram},
        {"PMR vehicle telemetry", testing::pmrVehicleTelemetry(), PacketKind::pmrDatagram},
        {"PMR marker", testing::pmrMarker(), PacketKind::pmrDatagram},
        {"unknown bytes", Bytes(100, 0x7F), PacketKind::none},
        {"empty", Bytes{}, PacketKind::none},
        // Valid-looking packets of the wrong size or version go nowhere.
        {"Forza one byte short", Bytes(330, 0x7F), PacketKind::none},
        {"F1 format 2017",
         telemetry::test::realF1Datagram("f1_2024_id06_actual", {.format = 2017, .packetId = 6}),
         PacketKind::none},
        {"HXLMU1 version 2", testing::hxlmu1(2, 744), PacketKind::none},
    };
    // Each record is cut to the minimum length of its version, so the shortest form of every
    // version must be recognised.
    for (std::uint8_t version = 1; version <= 6; ++version) {
        cases.push_back({"PMR1", test::pmr1Record(version), PacketKind::pmr1Record});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(recognisePacket(c.packet).kind, c.kind);
        const auto rules = rulesThatHold(c.packet);
        // For an unknown packet no rule at all may hold. For a known one the list must be exactly
        // its kind, which means that reordering the rules could not change the result for these
        // packets.
        if (c.kind == PacketKind::none) {
            EXPECT_TRUE(rules.empty());
        } else {
            EXPECT_EQ(rules, std::vector<PacketKind>{c.kind});
        }
    }
}

TEST(PacketKind, TheF1HeaderComesWithTheKind) {
    const auto raw = recognisePacket(test::f1CarTelemetry(12.5));
    EXPECT_FALSE(raw.f1Header.isHxf1);
    EXPECT_EQ(raw.f1Header.packetId, 6);
    // 12.5 has an exact float form, so the trip through the header's float field loses nothing.
    EXPECT_FLOAT_EQ(static_cast<float>(raw.f1Header.sessionTime), 12.5f);
    const auto stored = recognisePacket(test::hxf1(test::f1CarTelemetry(12.5)));
    EXPECT_TRUE(stored.f1Header.isHxf1);
    EXPECT_EQ(stored.f1Header.packetId, 6);
}

TEST(PacketKind, RawProjectMotorRacingDatagrams) {
    const struct {
        const char* name;
        Bytes packet;
        bool datagram;
    } cases[] = {
        {"empty", {}, false},
        {"PMR1 record", {'P', 'M', 'R', '1', 6}, false},
        {"marker, alone", {3}, true},
        {"marker, any length", Bytes(500, 3), true},
        {"type 2, version 2", {2, 2, 0}, true},
        {"type 0, version 1", {0, 1, 0, 9}, true},
        {"type 1, version 3", {1, 3, 0}, false},
        {"type 2 without its version", {2, 2}, false},
        {"type 4", {4, 1, 0}, false},
    };
    // The first byte is the type. A marker (3) passes at any length, even alone, while the other
    // types also need a matching version and more than two bytes: {2, 2, 0} passes, {2, 2} does
    // not. A PMR1 record begins with 'P', which is 80 and so no type.
    for (const auto& c : cases) {
        EXPECT_EQ(isPmrDatagram(c.packet), c.datagram) << c.name;
    }
}

// A Forza Motorsport datagram whose first bytes read as an F1 car-telemetry
// header of the short layout (packet id 6 at byte 5, player index 3 at byte
// 22) stays a Forza datagram: its "format" (the race-on flag, 1) is no F1
// format.
TEST(PacketKind, AForzaDatagramThatLooksLikeF1CarTelemetryStaysForza) {
    testing::ForzaDatagram d;
    // Stored little-endian from byte 4, 0x0600 gives the bytes 00 06 00 00, which puts the 6 at
    // byte 5.
    d.timestampMs = 0x0600;                                // byte 5 = 6
    // The bit pattern is an ordinary float, 8.1875. Stored little-endian from byte 20 it gives 00
    // 00 03 41, which puts the 3 at byte 22.
    d.acceleration[0] = std::bit_cast<float>(0x41030000u); // byte 22 = 3
    const auto packet = testing::forzaMotorsportDatagram(d);
    ASSERT_EQ(packet.size(), 331u);
    // The header has to parse with a plausible id and player index first; otherwise the last
    // expectation would pass merely because parsing failed, without testing the format check.
    const auto header = telemetry::F1PacketHeader::tryParse(packet);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->packetId, 6);
    EXPECT_TRUE(header->hasValidPlayerIndex());

    EXPECT_EQ(recognisePacket(packet).kind, PacketKind::forzaMotorsport);
}

} // namespace
} // namespace halvex::series
