#pragma once

// The update feed's detached signature: Ed25519 over the feed document's
// exact bytes, 64 raw bytes, fetched beside the feed. The program embeds the
// public half of the publisher's key (32 bytes, written as 64 hex digits);
// a feed is believed only when its signature verifies against that key.

#include <optional>
#include <string>
#include <string_view>

namespace halvex::shell {

inline constexpr std::size_t kFeedSignatureBytes = 64;

// The 32 raw bytes of a key written as 64 hex digits (either case); none
// when the text is not that.
std::optional<std::string> keyBytesOfHex(std::string_view hex);

// True only when `signature` is a well-formed Ed25519 signature of `feed`
// by the key `publicKeyHex`; a malformed key or signature is false.
bool feedSignatureValid(std::string_view feed, std::string_view signature, std::string_view publicKeyHex);

// The publisher's side, for the local stand-in and the tests: the
// signature of `feed` by the private key whose 32-byte seed is
// `privateKeyHex`, and that key's public half in hex. Throw
// std::invalid_argument on a malformed key.
std::string signFeed(std::string_view feed, std::string_view privateKeyHex);
std::string publicKeyHexOf(std::string_view privateKeyHex);

} // namespace halvex::shell
