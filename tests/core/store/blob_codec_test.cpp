#include "store/blob_codec.h"
#include "store/store_error.h"

#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::store {
namespace {

TEST(PacketBlob, IsEachPacketAsLittleEndianLengthThenBytes) {
    const model::PacketList packets{{0xAA, 0xBB}, {}, {0x01}};
    const std::vector<std::uint8_t> expected{2, 0, 0, 0, 0xAA, 0xBB, 0, 0, 0, 0, 1, 0, 0, 0, 0x01};
    EXPECT_EQ(encodePackets(packets), expected);
    EXPECT_EQ(decodePackets(expected), packets);
    EXPECT_TRUE(encodePackets(model::PacketList{}).empty());
    EXPECT_TRUE(decodePackets({}).empty());
}

// A BLOB as the store has always written it, lengths of several bytes
// included, comes back out of the packet list exactly as it went in.
TEST(PacketBlob, AStoredBlobDecodesAndEncodesBackByteForByte) {
    std::vector<std::uint8_t> blob{0x2C, 0x01, 0, 0}; // 300
    for (int i = 0; i < 300; ++i) {
        blob.push_back(static_cast<std::uint8_t>(i));
    }
    blob.insert(blob.end(), {0, 0, 0, 0});             // an empty packet
    blob.insert(blob.end(), {0x01, 0x00, 0x01, 0x00}); // 65,537
    blob.insert(blob.end(), 65'537, 0xEE);
    blob.insert(blob.end(), {1, 0, 0, 0, 0x7F});

    const auto packets = decodePackets(blob);
    ASSERT_EQ(packets.size(), 4u);
    EXPECT_EQ(packets[0].size(), 300u);
    EXPECT_EQ(packets[0][299], 299 % 256);
    EXPECT_TRUE(packets[1].empty());
    EXPECT_EQ(packets[2].size(), 65'537u);
    EXPECT_EQ(packets[3][0], 0x7F);
    EXPECT_EQ(encodePackets(packets), blob);
    EXPECT_EQ(packetBytes(blob), packets.bytes().size());
}

TEST(PacketBlob, ALapsBytesAndSizesGiveTheBlobOfItsPacketList) {
    const std::vector<std::uint8_t> bytes{1, 2, 3, 4, 5, 6};
    const std::vector<std::uint32_t> sizes{1, 3, 2};
    const auto blob = encodePackets(bytes, sizes);
    EXPECT_EQ(blob, encodePackets(model::PacketList{{1}, {2, 3, 4}, {5, 6}}));
    EXPECT_EQ(decodePackets(blob), (model::PacketList{{1}, {2, 3, 4}, {5, 6}}));

    // A lap is stored whole or not at all.
    const std::vector<std::uint32_t> withNothing{1, 0, 5};
    const std::vector<std::uint32_t> tooFew{1, 3};
    const std::vector<std::uint32_t> tooMany{1, 3, 3};
    EXPECT_THROW(encodePackets(bytes, withNothing), StoreError);
    EXPECT_THROW(encodePackets(bytes, tooFew), StoreError);
    EXPECT_THROW(encodePackets(bytes, tooMany), StoreError);
}

const std::vector<std::vector<std::uint8_t>> kDamagedPacketBlobs{
    {2, 0, 0, 0, 0xAA, 0xBB, 1, 0},       // inside the second length
    {3, 0, 0, 0, 0xAA, 0xBB},             // inside the first packet
    {0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4}, // a length far past the end
    {0, 0, 0},                            // nothing but part of a length
};

TEST(PacketBlob, ABlobThatEndsInsideALengthOrAPacketIsAnError) {
    for (const auto& blob : kDamagedPacketBlobs) {
        EXPECT_THROW(decodePackets(blob), StoreError) << blob.size() << " bytes";
        EXPECT_THROW(packetBytes(blob), StoreError) << blob.size() << " bytes";
    }
}

// The BLOB in two pieces, the first `cut` bytes long.
model::PacketList decodeCut(std::span<const std::uint8_t> blob, std::size_t cut) {
    PacketBlobDecoder decoder(blob.size());
    decoder.feed(blob.first(cut));
    decoder.feed(blob.subspan(cut));
    return std::move(decoder).finish();
}

// The lap read decodes a BLOB as the database hands it over, a piece at a
// time: wherever a piece ends, inside a length or inside a packet, the list
// is the one the whole BLOB decodes to.
TEST(PacketBlobDecoder, PiecesThatEndAnywhereGiveTheWholeBlobsPackets) {
    const model::PacketList packets{{0xAA, 0xBB, 0xCC}, {}, {0x01}, std::vector<std::uint8_t>(300, 0x5A),
                                    {0x02, 0x03},       {}};
    const auto blob = encodePackets(packets);
    for (std::size_t cut = 0; cut <= blob.size(); ++cut) {
        EXPECT_EQ(decodeCut(blob, cut), packets) << "cut after byte " << cut;
    }
    PacketBlobDecoder byteByByte(blob.size());
    for (const std::uint8_t& byte : blob) {
        byteByByte.feed({&byte, 1});
    }
    EXPECT_EQ(std::move(byteByByte).finish(), packets);
    EXPECT_TRUE(PacketBlobDecoder(0).finish().empty());
}

TEST(PacketBlobDecoder, ABlobThatEndsInsideALengthOrAPacketIsAnErrorWhereverItIsCut) {
    for (const auto& blob : kDamagedPacketBlobs) {
        for (std::size_t cut = 0; cut <= blob.size(); ++cut) {
            EXPECT_THROW(decodeCut(blob, cut), StoreError) << blob.size() << " bytes, cut after " << cut;
        }
    }
}

// The first packet read a piece at a time, as from SQLite's BLOB handle: the
// pieces asked for end with the first packet, and only damage inside it
// counts.
TEST(PacketBlob, TheFirstPacketIsReadWithoutTheRest) {
    const std::vector<std::uint8_t> three{2, 0, 0, 0, 0xAA, 0xBB, 0, 0, 0, 0, 1, 0, 0, 0, 0x01};
    const std::vector<std::uint8_t> restDamaged{3, 0, 0, 0, 1, 2, 3, 0xFF, 0xFF, 0xFF, 0xFF};
    const std::vector<std::uint8_t> emptyFirst{0, 0, 0, 0, 1, 0, 0, 0, 0x01};
    const struct {
        const char* label;
        const std::vector<std::uint8_t>& blob;
        std::optional<std::vector<std::uint8_t>> first;
        std::size_t readUpTo;
    } cases[] = {
        {"three packets", three, std::vector<std::uint8_t>{0xAA, 0xBB}, 6},
        {"damage after the first packet", restDamaged, std::vector<std::uint8_t>{1, 2, 3}, 7},
        {"an empty first packet", emptyFirst, std::vector<std::uint8_t>{}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::size_t end = 0;
        const auto first = firstPacket(c.blob.size(), [&](std::size_t offset, std::span<std::uint8_t> into) {
            ASSERT_LE(offset + into.size(), c.blob.size());
            std::copy_n(c.blob.begin() + static_cast<std::ptrdiff_t>(offset), into.size(), into.begin());
            end = std::max(end, offset + into.size());
        });
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(end, c.readUpTo);
    }

    const auto never = [](std::size_t, std::span<std::uint8_t>) { FAIL() << "nothing to read"; };
    EXPECT_EQ(firstPacket(0, never), std::nullopt);
    EXPECT_THROW(firstPacket(3, never), StoreError); // inside the first length
    const std::vector<std::uint8_t> cut{3, 0, 0, 0, 0xAA, 0xBB};
    const auto fromCut = [&](std::size_t offset, std::span<std::uint8_t> into) {
        std::copy_n(cut.begin() + static_cast<std::ptrdiff_t>(offset), into.size(), into.begin());
    };
    EXPECT_THROW(firstPacket(cut.size(), fromCut), StoreError); // inside the first packet
}

TEST(DoubleBlob, KeepsEveryBitIncludingNaN) {
    const std::vector<double> values{28.123, -0.0, std::numeric_limits<double>::infinity(), std::nan("")};
    const auto blob = encodeDoubles(values);
    ASSERT_EQ(blob.size(), 32u);
    EXPECT_EQ(blob[7], 0x40); // 28.123 little-endian: sign and exponent in the last byte
    const auto back = decodeDoubles(blob);
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back[0], 28.123);
    EXPECT_TRUE(std::signbit(back[1]));
    EXPECT_TRUE(std::isinf(back[2]));
    EXPECT_TRUE(std::isnan(back[3]));
    const std::vector<std::uint8_t> ragged(12, 0);
    EXPECT_THROW(decodeDoubles(ragged), StoreError);
}

} // namespace
} // namespace halvex::store
