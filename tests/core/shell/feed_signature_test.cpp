/*
 * Signs a sample feed in memory and checks that it is believed only with its exact bytes, its own
 * signature and the matching public key. The first test derives the public key and the signature
 * from one signing key, then changes one of the three inputs per table row. The second fixes the
 * hex form a key must have and what happens when signing gets a malformed one.
 */
#include "shell/feed_signature.h"

#include <string>

#include <gtest/gtest.h>

namespace halvex::shell {
namespace {

// Keys of these tests alone.
const std::string kPublisher = "8c1f3a5e7d9b2c4f6a8e0d1b3c5f7a9e2d4b6c8f0a1e3d5b7c9f2a4e6d8b0c1f";
const std::string kStranger = "1d3f5b7a9c2e4d6f8b0a1c3e5d7f9b2a4c6e8d0f1b3a5c7e9d2f4b6a8c0e1d3f";

// The raw string pieces join into one line of JSON. The signature covers these bytes, not the
// parsed values, so even a blank added at the end makes it invalid.
const std::string kFeed =
    R"({"appName":"Halvex","description":"","items":[{"version":"2.4.0","shortVersion":130,"changes":[],)"
    R"("date":"2026-12-01","mandatory":false,"url":"https://updates.example.com/2.4.0",)"
    R"("sha256":"9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08","platform":"windows"}]})";

// Works on a copy, so the shared constants stay intact. Flipping the lowest bit changes one byte
// and keeps the length, for example '0' (0x30) becomes '1' (0x31); at() throws if the position is
// past the end.
std::string flipped(std::string text, std::size_t at) {
    text.at(at) = static_cast<char>(text.at(at) ^ 0x01);
    return text;
}

TEST(FeedSignature, OnlyTheFeedSignedByTheEmbeddedKeyIsBelieved) {
    const std::string key = publicKeyHexOf(kPublisher);
    const std::string good = signFeed(kFeed, kPublisher);
    // Stops the test here on a wrong length, because the rows below index the last byte and cut
    // one off.
    ASSERT_EQ(good.size(), kFeedSignatureBytes);
    // Each row departs from the good one in a single input. Searching for "130" and adding 2 hits
    // the final 0, so shortVersion becomes 131: still valid JSON, which leaves the signature as
    // the reason to reject it.
    const struct {
        const char* name;
        std::string feed;
        std::string signature;
        std::string key;
        bool valid;
    } cases[] = {
        {"good", kFeed, good, key, true},
        {"key in upper case", kFeed, good,
         [&] {
             // The same key with its letters raised must still verify, so hex digits are read
             // without regard to case.
             std::string upper = key;
             for (char& c : upper) {
                 c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             }
             return upper;
         }(),
         true},
        {"a byte of the feed flipped", flipped(kFeed, kFeed.find("130") + 2), good, key, false},
        {"a blank added to the feed", kFeed + " ", good, key, false},
        {"first signature byte flipped", kFeed, flipped(good, 0), key, false},
        {"last signature byte flipped", kFeed, flipped(good, good.size() - 1), key, false},
        {"no signature", kFeed, "", key, false},
        {"signed by another key", kFeed, signFeed(kFeed, kStranger), key, false},
        {"signature one byte short", kFeed, good.substr(0, good.size() - 1), key, false},
        {"signature one byte long", kFeed, good + '\0', key, false},
        {"signature as hex text", kFeed, std::string(128, 'a'), key, false},
        {"no key embedded", kFeed, good, "", false},
        {"key not hex", kFeed, good, std::string(64, 'z'), false},
        {"key too short", kFeed, good, key.substr(2), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(feedSignatureValid(c.feed, c.signature, c.key), c.valid);
    }
}

TEST(FeedSignature, KeysAreSixtyFourHexDigits) {
    // Two digits make one byte, so 64 digits give 32 bytes of 0xff; this also covers upper case
    // digits.
    EXPECT_EQ(keyBytesOfHex(std::string(64, 'F')), std::string(32, '\xff'));
    // The last two have the right length, 62 + 2 = 64, and fail on content alone: an 'x' and a
    // blank, which a lenient number parser might let through.
    for (const std::string& bad : {std::string(), std::string(63, '0'), std::string(65, '0'),
                                   std::string(62, '0') + "0x", std::string(62, '0') + " 0"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(keyBytesOfHex(bad));
    }
    // Signing throws on a malformed key, while verifying with one just answers false, as the table
    // above shows.
    EXPECT_THROW(signFeed(kFeed, "not a key"), std::invalid_argument);
    EXPECT_NE(publicKeyHexOf(kPublisher), publicKeyHexOf(kStranger));
}

} // namespace
} // namespace halvex::shell
