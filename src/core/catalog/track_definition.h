#pragma once

// A track definition: the small map of one track layout that ships as a JSON
// asset ("assets/tracks/track_<ordinal>.json"): the outline of the circuit,
// an optional inner path and racing line, and named sectors.
//
// Asset format, one JSON object (other keys are ignored):
//   "name"        text, required
//   "trackOrdinal" integer, required (a number written as 10.0 is refused)
//   "length"      number, required: lap length in kilometres
//   "outline"     required array of points
//   "innerPath", "racingLine"  optional arrays of points (absent or null: empty)
//   "sectors"     optional array of sectors (absent or null: empty)
// A point is an object of the numbers "x", "y" (larger y lies further up the
// map) and "dist"; a sector an object of the text "name" and the numbers
// "start" and "end", in metres from the start line.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace halvex::catalog {

// A key that is missing or of the wrong type in a track asset.
class TrackDefinitionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TrackPoint {
    double x = 0.0;
    double y = 0.0;
    double dist = 0.0; // kept with the point; not used for drawing

    static TrackPoint fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    bool operator==(const TrackPoint&) const = default;
};

struct TrackSector {
    std::string name;
    double start = 0.0; // m from the start line
    double end = 0.0;   // m from the start line

    static TrackSector fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    bool operator==(const TrackSector&) const = default;
};

// A point of an outline scaled into the unit square; dy grows downwards.
struct NormalizedPoint {
    double dx = 0.0;
    double dy = 0.0;

    bool operator==(const NormalizedPoint&) const = default;
};

struct TrackDefinition {
    std::string name;
    std::int64_t trackOrdinal = 0;   // what the file says; the loader files it under the ordinal asked for
    double length = 0.0;             // km
    std::vector<TrackPoint> outline; // the only list that is drawn
    std::vector<TrackPoint> innerPath;
    std::vector<TrackSector> sectors;
    std::vector<TrackPoint> racingLine;

    // Throws TrackDefinitionError when `json` is not an object or a required
    // key is missing or of the wrong type.
    static TrackDefinition fromJson(const nlohmann::ordered_json& json);

    // "name", "trackOrdinal", "length" (always a floating-point number) and
    // "outline", then "innerPath", "sectors" and "racingLine" each only when
    // not empty. fromJson reads it back to an equal definition.
    nlohmann::ordered_json toJson() const;

    // One point per outline point, in outline order, with each axis scaled on
    // its own to 0..1 and y flipped (the largest y at dy = 0). An outline
    // with no extent on either axis (one point, or all on one line parallel
    // to an axis) gives (0.5, 0.5) for every point.
    std::vector<NormalizedPoint> getNormalizedOutline() const;

    bool operator==(const TrackDefinition&) const = default;
};

} // namespace halvex::catalog
