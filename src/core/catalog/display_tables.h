#pragma once

// Reference tables behind the display helpers: Forza and F1 tracks with their
// lengths and pit-stop time losses, the F1 teams (the car name in F1) and the
// colours of car-class labels.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace halvex::catalog {

// Keyed by the track ordinal the Forza datagram reports; Forza Motorsport and
// Forza Horizon 5 share the table.
struct ForzaTrack {
    std::int64_t ordinal;
    // Key of the track's name in the user-interface text table.
    std::string_view nameKey;
    std::string_view countryCode; // ISO 3166 alpha-3
    double lengthKm;
    int pitStopSeconds;
};

// Keyed by the F1 25 track id; names are shown untranslated.
struct F1Track {
    std::int64_t id;
    std::string_view name;
    std::string_view countryCode; // ISO 3166 alpha-3
    double lengthKm;
    int pitStopSeconds;
};

struct F1Team {
    std::int64_t id;
    std::string_view name;
};

// 32-bit ARGB.
using ArgbColor = std::uint32_t;

struct ClassColor {
    std::string_view label;
    ArgbColor color;
};

std::span<const ForzaTrack> forzaTracks();
const ForzaTrack* findForzaTrack(std::int64_t ordinal);

std::span<const F1Track> f1Tracks();
const F1Track* findF1Track(std::int64_t id);

std::span<const F1Team> f1Teams();
std::optional<std::string_view> f1TeamName(std::int64_t id);

std::span<const ClassColor> classColors();

} // namespace halvex::catalog
