#pragma once

// The session debug snapshot, for testers: the newest recorded session (by
// date), its laps and a fingerprint of every stored packet, as one JSON
// document (indent 2, keys in a fixed order) in the persistence debug folder,
// "session_dump_" + the UTC time as ISO-8601 with "-" for ":" + ".json".
//
// Per packet: its index in the lap from 0, its length, the sum of its bytes
// modulo 2^32 as 8 lower-case hex digits, and the standard Base64 of its
// first 32 bytes. Times are UTC ISO-8601 with milliseconds (and microseconds
// when there are any); ids are 24 hex digits; a missing session or lap type
// is null, and so is a number JSON cannot hold (NaN, infinities), which the
// snapshot is there to show.
//
// The database is read one lap at a time; the file is written whole under a
// temporary name and then put in place (model::writeFileAtomically).

#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "store/database.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

namespace halvex::library {

inline constexpr const char* kSessionSnapshotEvent = "session.dump.latest";
inline constexpr std::size_t kPacketPreviewBytes = 32;

// "session_dump_2025-03-02T13-03-09.123456Z.json" for that UTC time.
std::string sessionSnapshotFileName(std::chrono::system_clock::time_point now);

// The sum of the packet's bytes modulo 2^32, as 8 lower-case hex digits.
std::string packetChecksum(std::span<const std::uint8_t> packet);

// The lap's object: id, timestamp (its last-modified time), lapNumber,
// lapTime, lapType, sectors, distanceTraveled, averageSpeed, maxSpeed,
// minSpeed, fuelConsumption, racePosition, packetCount and packets
// ({index, length, checksum, previewBase64}), in that order.
nlohmann::ordered_json serializeLapForDebug(const model::FMLap& lap);

struct SessionSnapshot {
    std::filesystem::path file;
    model::ObjectId sessionId;
    std::size_t lapCount = 0;
};

// Writes the snapshot of the newest session of `database` into `folder`
// (which exists): generated at `generatedAt`, named from `stampedAt`, a file
// of that name replaced. None, and no file, when the database holds no
// session. Throws what reading and writing throw.
std::optional<SessionSnapshot> writeLatestSessionSnapshot(const store::Database& database,
                                                          const std::filesystem::path& folder,
                                                          std::chrono::system_clock::time_point generatedAt,
                                                          std::chrono::system_clock::time_point stampedAt);

} // namespace halvex::library
