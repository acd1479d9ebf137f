#pragma once

// The extended-JSON form of the database records (MongoDB Extended JSON,
// version 2, canonical mode): one key per property in schema order, under its
// stored name. Object ids are {"$oid": hex}, times {"$date": {"$numberLong":
// ms}}, integers {"$numberInt": text} or, beyond 32 bits, {"$numberLong":
// text}, doubles {"$numberDouble": text}, byte buffers {"$binary": {"base64":
// ..., "subType": "00"}}, links {"$ref": type, "$id": {"$oid": hex}}.
//
// Decoding also takes plain JSON numbers for integers and doubles (the relaxed
// mode). A required key that is missing or null is invalid input; so is null
// for any property that is not nullable, and every value of the wrong form.
// Unknown keys are ignored.

#include "model/record_schema.h"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace halvex::model {

// The codec's invalid-input error; the message starts with the record type.
class InvalidExtendedJson : public std::invalid_argument {
public:
    InvalidExtendedJson(std::string_view typeName, const std::string& problem);
    const std::string& typeName() const { return typeName_; }

private:
    std::string typeName_;
};

namespace extended_json {

using Json = nlohmann::ordered_json;

// Value codecs. The decoders throw std::invalid_argument saying what form was
// expected; decodeRecord turns that into InvalidExtendedJson naming the type
// and key.
Json encode(const ObjectId& id);
Json encode(const std::string& text);
Json encode(std::int64_t value);
Json encode(double value);
Json encode(bool value);
Json encode(Timestamp time);
Json encode(std::span<const std::uint8_t> bytes);
Json encodeLink(std::string_view target, const ObjectId& id);

ObjectId decodeObjectId(const Json& json);
std::string decodeString(const Json& json);
std::int64_t decodeInt64(const Json& json);
double decodeDouble(const Json& json);
bool decodeBool(const Json& json);
Timestamp decodeTimestamp(const Json& json);
Bytes decodeBytes(const Json& json);
ObjectId decodeLink(const Json& json, std::string_view target);

// Standard Base64 with padding (RFC 4648 section 4), the form byte buffers
// take inside {"$binary": ...}.
std::string base64Encode(std::span<const std::uint8_t> bytes);

// The canonical text of a double: the shortest that reads back as the same
// value, with ".0" on integral values; "Infinity", "-Infinity", "NaN".
std::string doubleText(double value);

template <typename T>
inline constexpr bool kAlwaysFalse = false;

template <typename Record, typename T>
Json encodeProperty(const Property<Record>& property, const T& value) {
    if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        return value ? Json(*value) : Json(nullptr);
    } else if constexpr (std::is_same_v<T, std::optional<SessionLink>>) {
        return value ? encodeLink(property.linkTarget, value->id) : Json(nullptr);
    } else if constexpr (std::is_same_v<T, std::vector<ObjectId>>) {
        Json array = Json::array();
        for (const auto& id : value) {
            array.push_back(encodeLink(property.linkTarget, id));
        }
        return array;
    } else if constexpr (std::is_same_v<T, std::vector<double>> || std::is_same_v<T, PacketList>) {
        Json array = Json::array();
        for (const auto& element : value) {
            array.push_back(encode(element));
        }
        return array;
    } else {
        return encode(value);
    }
}

template <typename Record, typename T>
void decodeProperty(const Property<Record>& property, const Json& json, T& out) {
    if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        out = json.is_null() ? std::nullopt : std::optional<std::string>(decodeString(json));
    } else if constexpr (std::is_same_v<T, std::optional<SessionLink>>) {
        out = json.is_null()
                  ? std::nullopt
                  : std::optional<SessionLink>(SessionLink{decodeLink(json, property.linkTarget), {}});
    } else if constexpr (std::is_same_v<T, PacketList>) {
        if (!json.is_array()) {
            throw std::invalid_argument("expected an array");
        }
        out.clear();
        for (const auto& element : json) {
            out.append(decodeBytes(element));
        }
    } else if constexpr (std::is_same_v<T, std::vector<ObjectId>> || std::is_same_v<T, std::vector<double>>) {
        if (!json.is_array()) {
            throw std::invalid_argument("expected an array");
        }
        out.clear();
        out.reserve(json.size());
        for (const auto& element : json) {
            if constexpr (std::is_same_v<T, std::vector<ObjectId>>) {
                out.push_back(decodeLink(element, property.linkTarget));
            } else {
                out.push_back(decodeDouble(element));
            }
        }
    } else if constexpr (std::is_same_v<T, ObjectId>) {
        out = decodeObjectId(json);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = decodeString(json);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        out = decodeInt64(json);
    } else if constexpr (std::is_same_v<T, double>) {
        out = decodeDouble(json);
    } else if constexpr (std::is_same_v<T, bool>) {
        out = decodeBool(json);
    } else if constexpr (std::is_same_v<T, Timestamp>) {
        out = decodeTimestamp(json);
    } else {
        static_assert(kAlwaysFalse<T>, "property type without a decoder");
    }
}

template <typename T>
constexpr bool isNullable() {
    return std::is_same_v<T, std::optional<std::string>> || std::is_same_v<T, std::optional<SessionLink>>;
}

} // namespace extended_json

template <SchemaRecord Record>
nlohmann::ordered_json encodeRecord(const Record& record) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& property : Record::schema()) {
        std::visit(
            [&](auto member) {
                json[std::string(property.storedName)] =
                    extended_json::encodeProperty(property, record.*member);
            },
            property.member);
    }
    return json;
}

// Missing optional keys keep the defaults of Record::empty().
template <SchemaRecord Record>
Record decodeRecord(const nlohmann::ordered_json& json) {
    if (!json.is_object()) {
        throw InvalidExtendedJson(Record::kTypeName, "extended JSON must be an object");
    }
    Record record = Record::empty();
    for (const auto& property : Record::schema()) {
        const std::string key(property.storedName);
        const auto found = json.find(key);
        if (found == json.end()) {
            if (property.required) {
                throw InvalidExtendedJson(Record::kTypeName, "missing required key \"" + key + "\"");
            }
            continue;
        }
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record.*member)>;
                if (found->is_null() && !extended_json::isNullable<T>()) {
                    throw InvalidExtendedJson(Record::kTypeName,
                                              (property.required ? "required key \"" : "key \"") + key +
                                                  "\" is null");
                }
                try {
                    extended_json::decodeProperty(property, *found, record.*member);
                } catch (const std::invalid_argument& e) {
                    throw InvalidExtendedJson(Record::kTypeName, "key \"" + key + "\": " + e.what());
                }
            },
            property.member);
    }
    return record;
}

} // namespace halvex::model
