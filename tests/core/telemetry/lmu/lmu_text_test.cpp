/*
 * Checks the conversions between a fixed-size text field, one byte per code, and UTF-8.
 * readFixedText gets byte buffers through a ByteReader and is compared with UTF-8 strings;
 * writeFixedText fills a 64-byte array whose bytes are then inspected. The last test joins both
 * directions, so a code the two sides map differently shows up as a changed byte.
 */
#include "telemetry/lmu/lmu_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::telemetry::lmu {
namespace {

std::vector<std::uint8_t> bytesOf(std::string_view raw) {
    return {raw.begin(), raw.end()};
}

TEST(LmuFixedText, ReadsEightBitCodesAsUtf8) {
    struct Case {
        const char* name;
        std::string raw;
        std::size_t maxLength;
        std::string expected;
    };
    // The first case passes the length 8 so that the string keeps its embedded zero and the four
    // bytes behind it.
    const Case cases[] = {
        {"ascii up to the zero", std::string("Spa\0junk", 8), 64, "Spa"},
        {"latin letters", "Portim\xE3o", 64, "Portim\u00E3o"},
        {"codes 128-159 too", "A\x85Z", 64, "A\u0085Z"},
        {"trimmed, no-break space included", "\xA0  Fuji \t", 64, "Fuji"},
        {"at most maxLength", "Hard compound name!", 4, "Hard"},
        {"clipped to the buffer", "Monza", 64, "Monza"},
        {"only blanks", "   ", 64, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bytes = bytesOf(c.raw);
        EXPECT_EQ(readFixedText(ByteReader(bytes), 0, c.maxLength), c.expected);
    }
    const auto bytes = bytesOf("Le Mans");
    EXPECT_EQ(readFixedText(ByteReader(bytes), 3, 64), "Mans");
    // Offset 7 is one past the last of the seven bytes and 1000 far outside; both give empty text.
    EXPECT_EQ(readFixedText(ByteReader(bytes), 7, 64), "");
    EXPECT_EQ(readFixedText(ByteReader(bytes), 1000, 64), "");
}

TEST(LmuFixedText, WritesOneByteForEachCodeUnit) {
    std::array<std::uint8_t, 64> field{};
    // Old content must not survive a shorter write: the name takes bytes 0 to 7, and the 0xEE in
    // bytes 8 to 63 has to become zero.
    field.fill(0xEE);
    writeFixedText(field, "Portim\u00E3o");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(field.data())), "Portim\xE3o");
    EXPECT_TRUE(std::all_of(field.begin() + 8, field.end(), [](auto b) { return b == 0; }));

    // Above code 255 only the low 8 bits survive; a character beyond the BMP
    // takes two units.
    writeFixedText(field, "\u0158a\U0001F600b");
    EXPECT_EQ(field[0], 0x58);
    EXPECT_EQ(field[1], 'a');
    EXPECT_EQ(field[2], 0x3D); // 0xD83D
    EXPECT_EQ(field[3], 0x00); // 0xDE00
    EXPECT_EQ(field[4], 'b');

    // Malformed UTF-8 is U+FFFD.
    writeFixedText(field, "x\xC3y");
    EXPECT_EQ(field[0], 'x');
    EXPECT_EQ(field[1], 0xFD);
    EXPECT_EQ(field[2], 'y');
}

TEST(LmuFixedText, LongNamesAreCutToTheField) {
    const std::string name(70, 'n');
    std::array<std::uint8_t, 64> field{};
    writeFixedText(field, name);
    EXPECT_TRUE(std::all_of(field.begin(), field.end(), [](auto b) { return b == 'n'; }));
    // Read back whole: the field needs no terminating zero.
    EXPECT_EQ(readFixedText(ByteReader(field), 0, 64), std::string(64, 'n'));
}

TEST(LmuFixedText, EveryEightBitTextSurvivesTheRoundTrip) {
    std::string raw;
    for (int c = 1; c < 256; ++c) {
        // Blank codes are left out because trimming would drop one at the edge of a piece.
        if (c != ' ' && !(c >= 0x09 && c <= 0x0D) && c != 0x85 && c != 0xA0) {
            raw.push_back(static_cast<char>(c));
        }
    }
    for (std::size_t from = 0; from < raw.size(); from += 64) {
        const auto piece = raw.substr(from, 64);
        const auto bytes = bytesOf(piece);
        std::array<std::uint8_t, 64> field{};
        writeFixedText(field, readFixedText(ByteReader(bytes), 0, 64));
        // 247 codes remain, so the last piece has 55 bytes; the padding behind it is not compared.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(field.data()), piece.size()), piece);
    }
}

} // namespace
} // namespace halvex::telemetry::lmu
