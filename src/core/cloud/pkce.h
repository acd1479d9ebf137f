#pragma once

// Proof Key for Code Exchange (RFC 7636): the code verifier that a sign-in
// keeps secret, and the S256 challenge that the authorisation address carries.
// The backend hands out an authorisation code only against the challenge and
// exchanges it only together with the verifier, so a code that reaches the
// program through a forged link cannot be exchanged by anyone else.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace halvex::cloud {

// Base64 with the URL-safe alphabet and no padding (RFC 4648 section 5).
std::string base64UrlEncode(std::span<const std::uint8_t> bytes);

// 43 to 128 characters of A-Z a-z 0-9 "-" "." "_" "~" (RFC 7636 section 4.1).
bool isValidCodeVerifier(std::string_view verifier);

// A verifier of 43 characters from 32 random bytes of the system's
// cryptographic generator. Throws std::runtime_error when the generator fails.
std::string makeCodeVerifier();

// The verifier made from the given bytes (at least 32), for tests and for
// callers with their own generator.
std::string codeVerifierFromBytes(std::span<const std::uint8_t> randomBytes);

// BASE64URL(SHA-256(verifier)).
std::string codeChallengeS256(std::string_view verifier);

} // namespace halvex::cloud
