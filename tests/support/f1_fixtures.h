/*
 * Loads captured F1 payloads and their expected values from the fixture folder and turns a payload
 * into a full datagram by putting a header built from F1Header in front of it. The table at the
 * end names the payloads with the format and packet id their headers need, so a test can loop over
 * it and pass each stem to the readers. Missing files throw, so a test cannot go on with empty
 * data.
 */
#pragma once

// The real F1 25 payloads under tests/fixtures/f1 (see SOURCE.md there): the
// bytes after the 29-byte header, with another decoder's values as JSON.

#include "support/checkout_path.h"
#include "support/f1_datagram.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace halvex::telemetry::test {

inline std::string f1FixturePath(const std::string& name) {
    return (test_support::fixturePath("f1") / name).string();
}

// `name` includes the extension, whereas readF1Expected takes a stem and adds its own. Binary mode
// keeps the bytes unchanged.
inline std::vector<std::uint8_t> readF1Fixture(const std::string& name) {
    std::ifstream in(f1FixturePath(name), std::ios::binary);
    if (!in) {
        throw std::runtime_error("missing fixture " + name);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline nlohmann::json readF1Expected(const std::string& stem) {
    std::ifstream in(f1FixturePath(stem + ".expected.json"));
    if (!in) {
        throw std::runtime_error("missing fixture " + stem);
    }
    return nlohmann::json::parse(in);
}

// The datagram of a payload with the player at `player`.
inline std::vector<std::uint8_t> realF1Datagram(const std::string& stem, const F1Header& header) {
    const auto payload = readF1Fixture(stem + ".payload.bin");
    F1Datagram d(header, payload.size());
    // Copied in behind the header, which stays as the constructor wrote it. Format and packet id
    // come from the caller and are not checked against the payload.
    std::copy(payload.begin(), payload.end(), d.mutableBytes().begin() + kHeader);
    return d.bytes();
}

// Every payload of the fixture folder, by file stem, with its format and id.
struct F1FixtureFile {
    const char* stem;
    std::uint16_t format;
    std::uint8_t id;
};

// Kept by hand, not read from the folder: a new payload is covered only once it is listed. Format
// and id can repeat, as for 2025 id 11 and 15, so only the stem identifies an entry.
inline const std::vector<F1FixtureFile>& allF1Fixtures() {
    static const std::vector<F1FixtureFile> files{
        {"f1_2024_id00_actual", 2024, 0},
        {"f1_2024_id02_actual", 2024, 2},
        {"f1_2024_id04_actual", 2024, 4},
        {"f1_2024_id05_actual", 2024, 5},
        {"f1_2024_id06_actual", 2024, 6},
        {"f1_2024_id07_actual", 2024, 7},
        {"f1_2024_id09_actual", 2024, 9},
        {"f1_2024_id10_actual", 2024, 10},
        {"f1_2024_id11_actual", 2024, 11},
        {"f1_2024_id12_actual", 2024, 12},
        {"f1_2024_id13_actual", 2024, 13},
        {"f1_2024_id14_actual", 2024, 14},
        {"f1_2025_id00_actual", 2025, 0},
        {"f1_2025_id02_actual", 2025, 2},
        {"f1_2025_id04_actual", 2025, 4},
        {"f1_2025_id05_actual", 2025, 5},
        {"f1_2025_id06_actual", 2025, 6},
        {"f1_2025_id07_actual", 2025, 7},
        {"f1_2025_id08_actual", 2025, 8},
        {"f1_2025_id10_actual", 2025, 10},
        {"f1_2025_id11_actual", 2025, 11},
        {"f1_2025_id11_actual_invalid_count", 2025, 11},
        {"f1_2025_id12_actual", 2025, 12},
        {"f1_2025_id13_actual", 2025, 13},
        {"f1_2025_id14_actual", 2025, 14},
        {"f1_2025_id15_actual_full", 2025, 15},
        {"f1_2025_id15_actual_segmented", 2025, 15},
    };
    return files;
}

} // namespace halvex::telemetry::test
