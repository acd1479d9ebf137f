/*
 * Converts track definitions between JSON and C++ values, and scales an outline into the unit
 * square. TrackDefinition::fromJson checks the object, reads the scalars through the require
 * helpers and passes arrays to the list templates, which call the element type's own fromJson. A
 * mismatch is thrown as TrackDefinitionError by the innermost check, and the list position is
 * added on the way up. Writing mirrors this through toJson and listToJson. No state is kept
 * between calls.
 */
#include "catalog/track_definition.h"

#include <cstddef>
#include <limits>
#include <string_view>

namespace halvex::catalog {
namespace {

using nlohmann::ordered_json;

// Runs before the key lookups: find on a JSON value that is not an object reports no match, so an
// array or a text would otherwise be described as lacking its first key.
const ordered_json& requireObject(const ordered_json& json, std::string_view what) {
    if (!json.is_object()) {
        throw TrackDefinitionError(std::string(what) + " is not an object");
    }
    return json;
}

// The result refers into `json`, so it is valid only while that value lives unchanged.
const ordered_json& requireKey(const ordered_json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end()) {
        throw TrackDefinitionError(std::string("\"") + key + "\" is missing");
    }
    return *it;
}

// Callers rely on this never returning: they read the value straight after the type check.
[[noreturn]] void wrongType(const char* key, std::string_view expected) {
    throw TrackDefinitionError(std::string("\"") + key + "\" is not " + std::string(expected));
}

std::string requireText(const ordered_json& json, const char* key) {
    const auto& value = requireKey(json, key);
    if (!value.is_string()) {
        wrongType(key, "a text");
    }
    return value.get<std::string>();
}

// Any JSON number; an integer is widened.
double requireNumber(const ordered_json& json, const char* key) {
    const auto& value = requireKey(json, key);
    if (!value.is_number()) {
        wrongType(key, "a number");
    }
    return value.get<double>();
}

// Only a JSON integer: 10.0 is refused, as is a value beyond the signed range.
std::int64_t requireInteger(const ordered_json& json, const char* key) {
    const auto& value = requireKey(json, key);
    if (!value.is_number_integer()) {
        wrongType(key, "an integer");
    }
    // The parser stores non-negative integers as unsigned, so the range is tested before the
    // signed read. 9223372036854775807 passes; 9223372036854775808 would turn negative in get and
    // is refused.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        wrongType(key, "a 64-bit signed integer");
    }
    return value.get<std::int64_t>();
}

template <typename T>
std::vector<T> list(const ordered_json& value, const char* key) {
    if (!value.is_array()) {
        wrongType(key, "a list");
    }
    std::vector<T> items;
    items.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        try {
            items.push_back(T::fromJson(value[i]));
        } catch (const TrackDefinitionError& e) {
            // Puts the position before the element's own message: a fourth outline point without x
            // gives "outline"[3]: "x" is missing. One bad element rejects the whole list.
            throw TrackDefinitionError(std::string("\"") + key + "\"[" + std::to_string(i) +
                                       "]: " + e.what());
        }
    }
    return items;
}

// An absent key and a null value both give an empty list.
template <typename T>
std::vector<T> optionalList(const ordered_json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end() || it->is_null()) {
        return {};
    }
    return list<T>(*it, key);
}

template <typename T>
ordered_json listToJson(const std::vector<T>& items) {
    auto array = ordered_json::array();
    for (const auto& item : items) {
        array.push_back(item.toJson());
    }
    return array;
}

} // namespace

TrackPoint TrackPoint::fromJson(const ordered_json& json) {
    requireObject(json, "point");
    // A braced list is evaluated left to right, so a point lacking both x and dist is reported for
    // x.
    return {requireNumber(json, "x"), requireNumber(json, "y"), requireNumber(json, "dist")};
}

ordered_json TrackPoint::toJson() const {
    ordered_json json = ordered_json::object();
    json["x"] = x;
    json["y"] = y;
    json["dist"] = dist;
    return json;
}

TrackSector TrackSector::fromJson(const ordered_json& json) {
    requireObject(json, "sector");
    return {requireText(json, "name"), requireNumber(json, "start"), requireNumber(json, "end")};
}

ordered_json TrackSector::toJson() const {
    ordered_json json = ordered_json::object();
    json["name"] = name;
    json["start"] = start;
    json["end"] = end;
    return json;
}

TrackDefinition TrackDefinition::fromJson(const ordered_json& json) {
    requireObject(json, "track definition");
    TrackDefinition definition;
    definition.name = requireText(json, "name");
    definition.trackOrdinal = requireInteger(json, "trackOrdinal");
    definition.length = requireNumber(json, "length");
    // Unlike the three lists below, an absent or null outline is refused: requireKey throws for
    // the first, list for the second. An empty array passes.
    definition.outline = list<TrackPoint>(requireKey(json, "outline"), "outline");
    definition.innerPath = optionalList<TrackPoint>(json, "innerPath");
    definition.sectors = optionalList<TrackSector>(json, "sectors");
    definition.racingLine = optionalList<TrackPoint>(json, "racingLine");
    return definition;
}

ordered_json TrackDefinition::toJson() const {
    // ordered_json keeps insertion order, so the order of these assignments is the order of the
    // keys in the output.
    ordered_json json = ordered_json::object();
    json["name"] = name;
    json["trackOrdinal"] = trackOrdinal;
    json["length"] = length; // a double, so 7 is written 7.0
    json["outline"] = listToJson(outline);
    if (!innerPath.empty()) {
        json["innerPath"] = listToJson(innerPath);
    }
    if (!sectors.empty()) {
        json["sectors"] = listToJson(sectors);
    }
    if (!racingLine.empty()) {
        json["racingLine"] = listToJson(racingLine);
    }
    return json;
}

std::vector<NormalizedPoint> TrackDefinition::getNormalizedOutline() const {
    if (outline.empty()) {
        return {};
    }
    double minX = outline.front().x;
    double maxX = minX;
    double minY = outline.front().y;
    double maxY = minY;
    for (const auto& point : outline) {
        // Written so that a NaN coordinate compares false and never replaces a bound.
        if (point.x < minX) {
            minX = point.x;
        }
        if (point.x > maxX) {
            maxX = point.x;
        }
        if (point.y < minY) {
            minY = point.y;
        }
        if (point.y > maxY) {
            maxY = point.y;
        }
    }
    const double rangeX = maxX - minX;
    const double rangeY = maxY - minY;
    std::vector<NormalizedPoint> points;
    points.reserve(outline.size());
    for (const auto& point : outline) {
        // One flat axis is enough to centre every point on both axes; dividing by its zero range
        // would give NaN.
        if (rangeX == 0.0 || rangeY == 0.0) {
            points.push_back({0.5, 0.5});
        } else {
            // With x from 10 to 30 and y from 0 to 8, the point (15, 2) gives dx = 5/20 = 0.25 and
            // dy = 1 - 2/8 = 0.75.
            points.push_back({(point.x - minX) / rangeX, 1.0 - (point.y - minY) / rangeY});
        }
    }
    return points;
}

} // namespace halvex::catalog
