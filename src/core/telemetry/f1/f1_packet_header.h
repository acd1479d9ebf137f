#pragma once

// The header of an F1 25 packet, live or stored.
//
// The game sends packed little-endian packets of the packet formats 2024 and
// 2025: a 29-byte header, then one record or an array of 22 per-car records.
// Older formats, and datagrams too short for the 29-byte header, use a 24-byte
// header. A lap keeps the player's values as HXF1 recording packets, which
// carry a 30-byte header of their own (f1_recording_packet.h).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace halvex::telemetry {

// Records per per-car array in every packet format the program reads.
inline constexpr std::size_t kF1CarCount = 22;
inline constexpr std::size_t kF1ShortHeaderSize = 24;
inline constexpr std::size_t kF1HeaderSize = 29;
inline constexpr std::size_t kHxf1HeaderSize = 30;

// Per-car record sizes of the 2024 and 2025 formats. Damage records are 42
// bytes in 2024 and 46 in 2025; the tyre wear, all that is read of them, is
// their first 16.
inline constexpr std::size_t kF1MotionRecordBytes = 60;
inline constexpr std::size_t kF1LapDataRecordBytes = 57;
inline constexpr std::size_t kF1CarTelemetryRecordBytes = 60;
inline constexpr std::size_t kF1CarStatusRecordBytes = 55;
inline constexpr std::size_t kF1DamageTyreWearBytes = 16;

// Packet ids of the game's published format.
namespace f1_packet_id {
inline constexpr std::uint8_t motion = 0;
inline constexpr std::uint8_t session = 1;
inline constexpr std::uint8_t lapData = 2;
inline constexpr std::uint8_t event = 3;
inline constexpr std::uint8_t participants = 4;
inline constexpr std::uint8_t carSetups = 5;
inline constexpr std::uint8_t carTelemetry = 6;
inline constexpr std::uint8_t carStatus = 7;
inline constexpr std::uint8_t finalClassification = 8;
inline constexpr std::uint8_t lobbyInfo = 9;
inline constexpr std::uint8_t carDamage = 10;
inline constexpr std::uint8_t sessionHistory = 11;
inline constexpr std::uint8_t tyreSets = 12;
inline constexpr std::uint8_t motionEx = 13;
} // namespace f1_packet_id

struct F1PacketHeader {
    std::uint16_t packetFormat = 0; // 2024, 2025, ...
    std::uint8_t packetId = 0;
    std::uint64_t sessionUid = 0;
    double sessionTime = 0.0; // s, from a float32
    std::uint32_t frameIdentifier = 0;
    std::optional<std::uint32_t> overallFrameIdentifier{}; // none in the 24-byte layout
    // Index into the per-car arrays; only 0..21 names a car, and every reader
    // rejects a packet whose index does not.
    std::uint8_t playerCarIndex = 0;
    std::size_t headerSize = 0; // 24, 29 or 30 (HXF1): where the body begins
    bool isHxf1 = false;

    bool hasValidPlayerIndex() const { return playerCarIndex < kF1CarCount; }

    // A stored HXF1 packet or a game packet; none when the bytes hold neither
    // header. Never reads outside the bytes.
    static std::optional<F1PacketHeader> tryParse(std::span<const std::uint8_t> bytes);
    // The game's layouts only, as the live adapter reads datagrams: bytes that
    // begin "HXF1" are read as a game header like any others.
    static std::optional<F1PacketHeader> tryParseGame(std::span<const std::uint8_t> bytes);
    // At least 30 bytes beginning "HXF1"; the version byte is not examined.
    static bool looksLikeHxf1(std::span<const std::uint8_t> bytes);

    bool operator==(const F1PacketHeader&) const = default;
};

// Where the per-car records of a game packet lie.
struct F1PacketLayout {
    std::size_t headerSize = 0; // offset of the first record
    // Bytes per car: the body length over 22, rounded down, so trailing
    // fields after the array fall into the remainder. 0 when there is no body.
    std::size_t carStride = 0;

    // Offset of car `index`'s record.
    std::size_t recordOffset(std::size_t index) const { return headerSize + carStride * index; }

    bool operator==(const F1PacketLayout&) const = default;
};

F1PacketLayout deriveF1PacketLayout(std::size_t length, std::size_t headerSize);

// The offset of the player's record in a game packet whose per-car array
// starts at `arrayStart`, when the stride is at least `minStride` and the
// packet holds `recordBytes` from there; none otherwise, and for a player
// index outside 0..21.
std::optional<std::size_t> f1PlayerRecordOffset(const F1PacketHeader& header, std::size_t length,
                                                std::size_t arrayStart, std::size_t minStride,
                                                std::size_t recordBytes);

} // namespace halvex::telemetry
