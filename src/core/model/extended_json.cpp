/*
 * Converts single values to and from their extended JSON forms, beneath the templates that walk a
 * whole record. Encoders put most values into tagged objects with numbers written as text; strings
 * and booleans stay plain. Decoders check the shape of the object first, then parse its text to
 * the last character, and throw at the first mismatch. No state is kept between calls.
 */
#include "model/extended_json.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <openssl/evp.h>

namespace halvex::model {

// The type name is kept apart from the message as well, so a handler can read it without parsing
// what().
InvalidExtendedJson::InvalidExtendedJson(std::string_view typeName, const std::string& problem)
    : std::invalid_argument(std::string(typeName) + ": " + problem)
    , typeName_(typeName) {}

namespace extended_json {

namespace {

// The value under the only key of a one-key object, e.g. {"$oid": ...}.
const Json& wrapped(const Json& json, const char* key, const char* form) {
    // The size check rejects companions: an object with "$oid" and a second key fails even when
    // "$oid" itself is valid.
    if (!json.is_object() || json.size() != 1 || !json.contains(key)) {
        throw std::invalid_argument(std::string("expected ") + form);
    }
    // The reference points into `json`, so it is valid only while the caller's value lives.
    return json.at(key);
}

// Adds the string check to wrapped() and returns a reference into the same JSON value, without a
// copy.
const std::string& wrappedText(const Json& json, const char* key, const char* form) {
    const Json& value = wrapped(json, key, form);
    if (!value.is_string()) {
        throw std::invalid_argument(std::string("expected ") + form);
    }
    return value.get_ref<const std::string&>();
}

template <typename Int>
Int parseInteger(const std::string& text, const char* form) {
    Int value{};
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12x" yields 12 with ptr short of
    // end; comparing the two rejects it. Text outside Int's range, such as "2147483648" for 32
    // bits, sets ec.
    if (ec != std::errc{} || ptr != end || text.empty()) {
        throw std::invalid_argument(std::string("expected ") + form);
    }
    return value;
}

bool isBase64Digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Strict standard base64 with padding; EVP_DecodeBlock alone accepts
// surrounding white space and does not say how much padding it read.
Bytes base64Decode(const std::string& text) {
    constexpr const char* form = "base64 text";
    // EVP_DecodeBlock takes its length as an int, hence the upper limit. The multiple of four also
    // guarantees that non-empty text has the second-last character read below.
    if (text.size() % 4 != 0 || text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::invalid_argument(std::string("expected ") + form);
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        // "TQ==" has padding 2, "TWE=" has 1.
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    // Everything before the counted padding must be a digit. "T===" counts as padding 2 and then
    // fails on the "=" at index 1.
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!isBase64Digit(text[i])) {
            throw std::invalid_argument(std::string("expected ") + form);
        }
    }
    Bytes bytes(text.size() / 4 * 3);
    if (!text.empty()) {
        const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                            static_cast<int>(text.size()));
        if (decoded < 0) {
            throw std::invalid_argument(std::string("expected ") + form);
        }
        // EVP_DecodeBlock counts padding as decoded zero bytes. For "TQ==" it returns 3, and
        // taking off 2 leaves the one real byte, 0x4D.
        bytes.resize(static_cast<std::size_t>(decoded) - padding);
    }
    return bytes;
}

} // namespace

std::string base64Encode(std::span<const std::uint8_t> bytes) {
    // Each started group of three bytes takes four characters: 4 bytes give 4 * (6 / 3) = 8.
    // EVP_EncodeBlock also writes a closing NUL, which lands on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    if (!bytes.empty()) {
        const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                            static_cast<int>(bytes.size()));
        text.resize(static_cast<std::size_t>(written));
    }
    return text;
}

Json encode(const ObjectId& id) {
    return Json{{"$oid", id.toHex()}};
}

Json encode(const std::string& text) {
    return Json(text);
}

Json encode(std::int64_t value) {
    // The value alone picks the tag: 2147483647 becomes "$numberInt", 2147483648 becomes
    // "$numberLong". A reader must therefore accept both for the same property, as decodeInt64
    // does.
    const bool fits32 = value >= std::numeric_limits<std::int32_t>::min() &&
                        value <= std::numeric_limits<std::int32_t>::max();
    return Json{{fits32 ? "$numberInt" : "$numberLong", std::to_string(value)}};
}

Json encode(double value) {
    return Json{{"$numberDouble", doubleText(value)}};
}

Json encode(bool value) {
    return Json(value);
}

Json encode(Timestamp time) {
    // Unlike a plain integer, the count is tagged "$numberLong" even when it fits 32 bits;
    // decodeTimestamp does not accept "$numberInt" here.
    return Json{{"$date", Json{{"$numberLong", std::to_string(time.time_since_epoch().count())}}}};
}

Json encode(std::span<const std::uint8_t> bytes) {
    return Json{{"$binary", Json{{"base64", base64Encode(bytes)}, {"subType", "00"}}}};
}

Json encodeLink(std::string_view target, const ObjectId& id) {
    return Json{{"$ref", std::string(target)}, {"$id", encode(id)}};
}

std::string doubleText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // The shortest form of a double needs at most 24 characters, so the buffer suffices.
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, ec == std::errc{} ? end : buffer);
    // 3.0 is first written as "3" and becomes "3.0", while "1e+22" stays as it is. Infinities must
    // have returned earlier: "inf" has neither character and would gain the suffix.
    if (text.find_first_of(".e") == std::string::npos) {
        text += ".0";
    }
    return text;
}

ObjectId decodeObjectId(const Json& json) {
    constexpr const char* form = "{\"$oid\": 24 hex digits}";
    const auto id = ObjectId::fromHex(wrappedText(json, "$oid", form));
    if (!id) {
        throw std::invalid_argument(std::string("expected ") + form);
    }
    return *id;
}

std::string decodeString(const Json& json) {
    if (!json.is_string()) {
        throw std::invalid_argument("expected a string");
    }
    return json.get<std::string>();
}

std::int64_t decodeInt64(const Json& json) {
    constexpr const char* form = "an integer";
    if (json.is_number_integer()) {
        // The JSON parser stores non-negative integers as unsigned, so ordinary values pass
        // through this test too. Without it, 9223372036854775808 would turn negative in the
        // conversion.
        if (json.is_number_unsigned() &&
            json.get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            throw std::invalid_argument("integer beyond 64 bits");
        }
        return json.get<std::int64_t>();
    }
    if (json.is_object() && json.contains("$numberInt")) {
        // Parsing as 32 bits before widening makes a "$numberInt" with a larger number an error.
        return parseInteger<std::int32_t>(wrappedText(json, "$numberInt", "{\"$numberInt\": 32-bit text}"),
                                          "{\"$numberInt\": 32-bit text}");
    }
    if (json.is_object() && json.contains("$numberLong")) {
        return parseInteger<std::int64_t>(wrappedText(json, "$numberLong", "{\"$numberLong\": 64-bit text}"),
                                          "{\"$numberLong\": 64-bit text}");
    }
    throw std::invalid_argument(std::string("expected ") + form);
}

double decodeDouble(const Json& json) {
    constexpr const char* form = "{\"$numberDouble\": text}";
    if (json.is_number()) {
        return json.get<double>();
    }
    // Integer tags are accepted for doubles, so {"$numberInt": "3"} reads as 3.0. Magnitudes above
    // 2^53 may be rounded.
    if (json.is_object() && (json.contains("$numberInt") || json.contains("$numberLong"))) {
        return static_cast<double>(decodeInt64(json));
    }
    const std::string& text = wrappedText(json, "$numberDouble", form);
    if (text == "NaN") {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (text == "Infinity") {
        return std::numeric_limits<double>::infinity();
    }
    if (text == "-Infinity") {
        return -std::numeric_limits<double>::infinity();
    }
    // A number too large for a double, such as "1e999", sets ec and is rejected instead of
    // becoming infinity.
    double value = 0.0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars also reads "inf" and "nan"; the form spells those only as above.
    if (ec != std::errc{} || ptr != end || text.empty() || !std::isfinite(value)) {
        throw std::invalid_argument(std::string("expected ") + form);
    }
    return value;
}

bool decodeBool(const Json& json) {
    if (!json.is_boolean()) {
        throw std::invalid_argument("expected true or false");
    }
    return json.get<bool>();
}

Timestamp decodeTimestamp(const Json& json) {
    constexpr const char* form = "{\"$date\": {\"$numberLong\": milliseconds}}";
    const Json& value = wrapped(json, "$date", form);
    std::int64_t ms = 0;
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        ms = value.get<std::int64_t>();
    } else {
        ms = parseInteger<std::int64_t>(wrappedText(value, "$numberLong", form), form);
    }
    return Timestamp(std::chrono::milliseconds(ms));
}

Bytes decodeBytes(const Json& json) {
    constexpr const char* form = "{\"$binary\": {\"base64\": text, \"subType\": \"00\"}}";
    const Json& value = wrapped(json, "$binary", form);
    // The contains() tests must come before at(): on a missing key at() throws the JSON library's
    // own exception, which is not a std::invalid_argument and would pass by the handler in
    // decodeRecord.
    if (!value.is_object() || value.size() != 2 || !value.contains("base64") || !value.contains("subType") ||
        !value.at("base64").is_string() || value.at("subType") != "00") {
        throw std::invalid_argument(std::string("expected ") + form);
    }
    return base64Decode(value.at("base64").get_ref<const std::string&>());
}

ObjectId decodeLink(const Json& json, std::string_view target) {
    const std::string form = "{\"$ref\": \"" + std::string(target) + "\", \"$id\": {\"$oid\": hex}}";
    // A link to another record type is refused even if its id is well formed. The order of the two
    // keys does not matter.
    if (!json.is_object() || json.size() != 2 || !json.contains("$ref") || !json.contains("$id") ||
        json.at("$ref") != target) {
        throw std::invalid_argument("expected " + form);
    }
    return decodeObjectId(json.at("$id"));
}

} // namespace extended_json
} // namespace halvex::model
