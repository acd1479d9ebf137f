/*
 * Checks that ByteReader decodes little-endian scalars at given offsets, and that a read which
 * does not fit gives an empty result or the caller's fallback. The last test lays out a buffer
 * with ByteWriter and reads it back, so both must agree on byte order and offsets.
 */
#include "model/byte_reader.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::model {
namespace {

TEST(ByteReader, ReadsLittleEndianScalars) {
    const std::vector<std::uint8_t> bytes{0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x80, 0x3F, 0xFF};
    const ByteReader reader(bytes);
    EXPECT_EQ(reader.u8(0), 0x01);
    EXPECT_EQ(reader.u16(0), 0x0201);
    EXPECT_EQ(reader.u32(0), 0x04030201u);
    // The bytes 00 00 80 3F form 0x3F800000, the IEEE 754 pattern of 1.0f.
    EXPECT_EQ(reader.f32(4), 1.0f);
    EXPECT_EQ(reader.i8(8), -1);
}

TEST(ByteReader, NeverReadsPastTheEnd) {
    const std::vector<std::uint8_t> bytes(7, 0xAB);
    const ByteReader reader(bytes);
    EXPECT_EQ(reader.u32(3), 0xABABABABu);
    EXPECT_EQ(reader.u32(4), std::nullopt);
    EXPECT_EQ(reader.u8(7), std::nullopt);
    EXPECT_EQ(reader.f64(0), std::nullopt);
    // Offset plus width would wrap here: the largest size_t plus 2 is 1, which looks in range.
    EXPECT_EQ(reader.u16(std::numeric_limits<std::size_t>::max()), std::nullopt);
    EXPECT_EQ(reader.readOr<std::int32_t>(6, -1), -1);
    EXPECT_FALSE(reader.has(std::numeric_limits<std::size_t>::max() - 1, 4));
    EXPECT_FALSE(reader.slice(5, 3).has_value());
    EXPECT_EQ(reader.slice(5, 2)->size(), 2u);
}

TEST(ByteReader, EmptyBufferGivesNothing) {
    const ByteReader reader;
    EXPECT_EQ(reader.u8(0), std::nullopt);
    EXPECT_FALSE(reader.matches(0, "HXF1"));
    EXPECT_EQ(reader.cString(0, 10), "");
}

TEST(ByteReader, MatchesMagicAndReadsClippedCStrings) {
    const std::vector<std::uint8_t> bytes{'H', 'X', 'F', '1', 'a', 'b', 0, 'c'};
    const ByteReader reader(bytes);
    EXPECT_TRUE(reader.matches(0, "HXF1"));
    EXPECT_FALSE(reader.matches(6, "c\0d"));
    EXPECT_EQ(reader.cString(4, 32), "ab");
    EXPECT_EQ(reader.cString(7, 32), "c"); // no NUL before the end: clipped
    EXPECT_EQ(reader.cString(4, 1), "a");
}

TEST(ByteWriter, WritesWhatTheReaderReads) {
    ByteWriter writer;
    // Offsets: text at 0, u16 at 4, float at 6, i64 at 10, zeros at 18 and 19.
    writer.putText("PMR1").put<std::uint16_t>(6).put<float>(-2.5f).put<std::int64_t>(-3).zeros(2);
    EXPECT_TRUE(writer.putAt<std::uint16_t>(4, 7));
    // Four bytes from offset 18 would end at 22, past the size of 20; patching must not grow the
    // buffer.
    EXPECT_FALSE(writer.putAt<std::uint32_t>(writer.size() - 2, 1));

    const ByteReader reader(writer.bytes());
    EXPECT_EQ(reader.size(), 4u + 2 + 4 + 8 + 2);
    EXPECT_TRUE(reader.matches(0, "PMR1"));
    EXPECT_EQ(reader.u16(4), 7);
    EXPECT_EQ(reader.f32(6), -2.5f);
    EXPECT_EQ(reader.i64(10), -3);
}

} // namespace
} // namespace halvex::model
