#include "store/blob_codec.h"
#include "store/store_error.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace halvex::store {
namespace {

TEST(PacketBlob, IsEachPacketAsLittleEndianLengthThenBytes) {
    const std::vector<model::Bytes> packets{{0xAA, 0xBB}, {}, {0x01}};
    const std::vector<std::uint8_t> expected{2, 0, 0, 0, 0xAA, 0xBB, 0, 0, 0, 0, 1, 0, 0, 0, 0x01};
    EXPECT_EQ(encodePackets(packets), expected);
    EXPECT_EQ(decodePackets(expected), packets);
    EXPECT_TRUE(encodePackets({}).empty());
    EXPECT_TRUE(decodePackets({}).empty());
}

TEST(PacketBlob, ABlobThatEndsInsideALengthOrAPacketIsAnError) {
    const std::vector<std::uint8_t> insideLength{2, 0, 0, 0, 0xAA, 0xBB, 1, 0};
    const std::vector<std::uint8_t> insidePacket{3, 0, 0, 0, 0xAA, 0xBB};
    EXPECT_THROW(decodePackets(insideLength), StoreError);
    EXPECT_THROW(decodePackets(insidePacket), StoreError);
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
