/*
 * Makes the PKCE verifier and its challenge with OpenSSL. Random bytes become the verifier through
 * unpadded base64url, and the verifier's text is hashed and encoded the same way to give the
 * challenge. The byte limits in codeVerifierFromBytes are chosen so that its result falls within
 * the lengths isValidCodeVerifier accepts.
 */
#include "cloud/pkce.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace halvex::cloud {

std::string base64UrlEncode(std::span<const std::uint8_t> bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    // This is the exact unpadded length: 32 bytes give (128 + 2) / 3 = 43 characters.
    out.reserve((bytes.size() * 4 + 2) / 3);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t n =
            (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(kAlphabet[(n >> 6) & 63]);
        out.push_back(kAlphabet[n & 63]);
    }
    // One byte left over gives two characters and two bytes give three, with the missing low bits
    // zero: FF becomes "_w" and FF FF becomes "__8".
    const std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        const std::uint32_t n = std::uint32_t{bytes[i]} << 16;
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
    } else if (rest == 2) {
        const std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(kAlphabet[(n >> 6) & 63]);
    }
    return out;
}

bool isValidCodeVerifier(std::string_view verifier) {
    if (verifier.size() < 43 || verifier.size() > 128) {
        return false;
    }
    for (const char c : verifier) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (!unreserved) {
            return false;
        }
    }
    return true;
}

std::string codeVerifierFromBytes(std::span<const std::uint8_t> randomBytes) {
    if (randomBytes.size() < 32) {
        throw std::invalid_argument("a code verifier needs at least 32 random bytes");
    }
    // 32 bytes encode to 43 characters and 96 to 128, the two ends of the allowed length. Bytes
    // beyond the 96th are ignored.
    return base64UrlEncode(randomBytes.first(std::min<std::size_t>(randomBytes.size(), 96)));
}

std::string makeCodeVerifier() {
    std::array<std::uint8_t, 32> bytes{};
    // Without this check a failed call could leave the zero-filled buffer to be encoded as a
    // predictable verifier.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("the system's random generator failed");
    }
    return codeVerifierFromBytes(bytes);
}

std::string codeChallengeS256(std::string_view verifier) {
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(verifier.data(), verifier.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    // Only the length bytes that SHA-256 wrote are encoded, not the whole buffer, which is sized
    // for the largest digest.
    return base64UrlEncode(std::span<const std::uint8_t>(digest.data(), length));
}

} // namespace halvex::cloud
