/*
 * Checks an id of twelve bytes in its three forms: read from hex text, read from raw bytes and
 * generated. Both readers return an optional that is empty for bad input, so a test asserts a
 * result before using it. Generated ids draw on state of the whole process, so the tests compare
 * one id with the next and expect no fixed counter.
 */
#include "model/object_id.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace halvex::model {
namespace {

using namespace std::chrono_literals;

TEST(ObjectId, HexIsTwentyFourLowerCaseDigitsAndReadsBack) {
    const auto id = ObjectId::fromHex("65A1B2C3D4E5F60718293A4B");
    ASSERT_TRUE(id);
    EXPECT_EQ(id->toHex(), "65a1b2c3d4e5f60718293a4b");
    EXPECT_EQ(ObjectId::fromHex(id->toHex()), id);
}

TEST(ObjectId, RejectsTextThatIsNotTwentyFourHexDigits) {
    // Empty, one digit short, one too many, a letter past f, and a leading space that still makes
    // 24 characters.
    for (const char* text : {"", "65a1b2c3d4e5f60718293a4", "65a1b2c3d4e5f60718293a4b0",
                             "65a1b2c3d4e5f60718293a4g", " 5a1b2c3d4e5f60718293a4b"}) {
        EXPECT_FALSE(ObjectId::fromHex(text)) << '"' << text << '"';
    }
}

TEST(ObjectId, FromBytesTakesExactlyTwelve) {
    // The thirteenth byte keeps the overlong span of the second check inside the array.
    const std::uint8_t bytes[13] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    EXPECT_FALSE(ObjectId::fromBytes(std::span(bytes, 11)));
    EXPECT_FALSE(ObjectId::fromBytes(std::span(bytes, 13)));
    const auto id = ObjectId::fromBytes(std::span(bytes, 12));
    ASSERT_TRUE(id);
    EXPECT_EQ(id->toHex(), "0102030405060708090a0b0c");
}

TEST(ObjectId, GeneratedIdStartsWithItsBigEndianSecondsAndCountsUpInTheLastThreeBytes) {
    const auto now = std::chrono::sys_seconds(1'700'000'000s); // 0x6553f100
    const ObjectId first = ObjectId::generate(now);
    const ObjectId second = ObjectId::generate(now);

    EXPECT_EQ(first.toHex().substr(0, 8), "6553f100");
    EXPECT_EQ(first.timestamp(), now);
    // The 5 random bytes belong to the process and stay the same.
    EXPECT_EQ(first.toHex().substr(8, 10), second.toHex().substr(8, 10));
    const auto counter = [](const ObjectId& id) {
        const auto& b = id.bytes();
        return (std::uint32_t{b[9]} << 16) | (std::uint32_t{b[10]} << 8) | b[11];
    };
    // The mask lets the check hold when the counter wraps: after 0xFFFFFF the next value is 0.
    EXPECT_EQ(counter(second), (counter(first) + 1) & 0xFFFFFF);
    EXPECT_FALSE(first.isZero());
}

TEST(ObjectId, IdsOfOneProcessAreDistinctAndLaterSecondsSortLater) {
    std::set<ObjectId> ids;
    for (int i = 0; i < 1000; ++i) {
        ids.insert(ObjectId::generate());
    }
    EXPECT_EQ(ids.size(), 1000u);
    const auto t = std::chrono::system_clock::now();
    // The seconds lead the bytes, so they decide the order before the counter is compared.
    EXPECT_LT(ObjectId::generate(t), ObjectId::generate(t + 2s));
}

} // namespace
} // namespace halvex::model
