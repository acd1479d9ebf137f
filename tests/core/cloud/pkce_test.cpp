/*
 * Pins how a PKCE verifier and its S256 challenge are made. Random bytes become an unpadded
 * base64url verifier, and the verifier text is then turned into the challenge, so an encoding
 * error would break both. Fixed bytes give exact strings, while generated verifiers are checked by
 * rule, length and uniqueness.
 */
#include "cloud/pkce.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::cloud {
namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(Pkce, ChallengeOfTheStandardsExample) {
    // RFC 7636 appendix B.
    const std::vector<std::uint8_t> random{116, 24,  223, 180, 151, 153, 224, 37,  79,  250, 96,
                                           125, 216, 173, 187, 186, 22,  212, 37,  77,  105, 214,
                                           191, 240, 91,  88,  5,   88,  83,  132, 141, 121};
    const std::string verifier = codeVerifierFromBytes(random);
    EXPECT_EQ(verifier, "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk");
    EXPECT_EQ(codeChallengeS256(verifier), "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
}

TEST(Pkce, Base64UrlUsesTheUrlAlphabetWithoutPadding) {
    EXPECT_EQ(base64UrlEncode(bytesOf("")), "");
    EXPECT_EQ(base64UrlEncode(bytesOf("f")), "Zg");
    EXPECT_EQ(base64UrlEncode(bytesOf("fo")), "Zm8");
    EXPECT_EQ(base64UrlEncode(bytesOf("foo")), "Zm9v");
    // The bytes 0xfb 0xff split into the six-bit groups 62, 63 and 60, the last filled with two
    // zero bits. Plain base64 would write the first two as "+/".
    EXPECT_EQ(base64UrlEncode(std::vector<std::uint8_t>{0xfb, 0xff}), "-_8");
}

TEST(Pkce, MadeVerifiersAreValidAndDiffer) {
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        const std::string verifier = makeCodeVerifier();
        EXPECT_TRUE(isValidCodeVerifier(verifier)) << verifier;
        EXPECT_EQ(verifier.size(), 43u);
        seen.insert(verifier);
    }
    EXPECT_EQ(seen.size(), 20u);
}

TEST(Pkce, VerifierRules) {
    EXPECT_FALSE(isValidCodeVerifier(std::string(42, 'a')));
    EXPECT_TRUE(isValidCodeVerifier(std::string(43, 'a')));
    EXPECT_TRUE(isValidCodeVerifier(std::string(128, '~')));
    EXPECT_FALSE(isValidCodeVerifier(std::string(129, 'a')));
    // 42 letters plus one more character make 43, a valid length, so the refusal comes from the
    // character itself.
    EXPECT_FALSE(isValidCodeVerifier(std::string(42, 'a') + "="));
    EXPECT_FALSE(isValidCodeVerifier(std::string(42, 'a') + "+"));
    // 31 bytes would encode to 42 characters, one below the minimum, so the call throws instead of
    // returning a short verifier.
    EXPECT_THROW(codeVerifierFromBytes(std::vector<std::uint8_t>(31, 1)), std::invalid_argument);
}

} // namespace
} // namespace halvex::cloud
