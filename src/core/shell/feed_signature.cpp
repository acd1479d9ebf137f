/*
 * Signs a feed's bytes with Ed25519 through OpenSSL and checks such signatures. Keys come in as
 * hex text, pass through one decoder into 32 raw bytes and become an OpenSSL key, whose smart
 * pointer frees it on return and on a throw alike. Checking turns a malformed key or signature
 * into false, while signing and deriving the public half throw.
 */
#include "shell/feed_signature.h"

#include <cctype>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

namespace halvex::shell {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// The pointer refers to the caller's memory, so it is good only as long as the text behind the
// view lives.
const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Never returns an empty key: a text that does not decode and a seed that OpenSSL refuses both
// throw, so the callers use the key unchecked.
Key privateKey(std::string_view privateKeyHex) {
    const auto seed = keyBytesOfHex(privateKeyHex);
    if (!seed) {
        throw std::invalid_argument("an Ed25519 private key is 64 hex digits");
    }
    Key key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, bytes(*seed), seed->size()),
            &EVP_PKEY_free);
    if (!key) {
        throw std::invalid_argument("not an Ed25519 private key");
    }
    return key;
}

} // namespace

std::optional<std::string> keyBytesOfHex(std::string_view hex) {
    if (hex.size() != 64) {
        return std::nullopt;
    }
    // The digit test comes first, so the letter branch sees only a to f in either case: 'F' is
    // lowered and gives 5 + 10 = 15.
    const auto nibble = [](char c) -> int {
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return -1;
        }
        return std::isdigit(static_cast<unsigned char>(c))
                   ? c - '0'
                   : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
    };
    std::string out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = nibble(hex[i]);
        const int low = nibble(hex[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // The first digit of a pair is the high half: "7f" gives 7 * 16 + 15 = 127.
        out.push_back(static_cast<char>(high * 16 + low));
    }
    return out;
}

bool feedSignatureValid(std::string_view feed, std::string_view signature, std::string_view publicKeyHex) {
    const auto raw = keyBytesOfHex(publicKeyHex);
    if (!raw || signature.size() != kFeedSignatureBytes) {
        return false;
    }
    const Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytes(*raw), raw->size()),
                  &EVP_PKEY_free);
    const DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 does its own hashing, so the digest argument must stay null; naming one makes the
    // set-up fail.
    if (!key || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
        return false;
    }
    // Compared with 1 because a mismatch gives 0 and other failures may give a negative number,
    // which would count as true if converted to bool.
    return EVP_DigestVerify(context.get(), bytes(signature), signature.size(), bytes(feed), feed.size()) == 1;
}

std::string signFeed(std::string_view feed, std::string_view privateKeyHex) {
    const Key key = privateKey(privateKeyHex);
    const DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::string signature(kFeedSignatureBytes, '\0');
    // Goes in as the room available and comes back as the number of bytes written.
    std::size_t length = signature.size();
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       bytes(feed), feed.size()) != 1) {
        throw std::runtime_error("the feed could not be signed");
    }
    signature.resize(length);
    return signature;
}

std::string publicKeyHexOf(std::string_view privateKeyHex) {
    const Key key = privateKey(privateKeyHex);
    unsigned char raw[32];
    std::size_t length = sizeof raw;
    if (EVP_PKEY_get_raw_public_key(key.get(), raw, &length) != 1) {
        throw std::runtime_error("no public half");
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (std::size_t i = 0; i < length; ++i) {
        hex.push_back(kDigits[raw[i] >> 4]);
        hex.push_back(kDigits[raw[i] & 15]);
    }
    return hex;
}

} // namespace halvex::shell
