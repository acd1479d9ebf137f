#pragma once

// The HXF1 recording packet: how a recorded F1 25 lap keeps each datagram.
// The game's per-car packets carry 22 cars; a lap needs only the player's
// values, so the recorder stores a packet of this program's own instead: a
// 30-byte header, then the player's fields of the source packet, each with
// its type and width.
//
//   0  "HXF1"             4  version (1)      5  source packet id
//   6  0                  7  player car index 8  u16 source packet format
//   10 u64 session UID    18 u32 frame id     22 u32 overall frame id (0 if none)
//   26 f32 session time (s)
//
// Sizes by source id: 66 (0 motion), 38 (1 session), 55 (2 lap data),
// 80 (5 car setups), 83 (6 car telemetry), 68 (7 car status), 46 (10 car
// damage), 110 (12 and 13). The readers in f1_packet_readers.h read both forms.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace halvex::telemetry {

inline constexpr std::uint8_t kHxf1Version = 1;

// The bytes to store for one F1 datagram: its HXF1 reduction; the datagram
// itself when it is of a kind that is not reduced, fails its kind's length or
// player-index check, or is already HXF1; none for a lobby-info packet, which
// is not stored.
std::optional<std::vector<std::uint8_t>> buildF1RecordingPacketHxf1V1(std::span<const std::uint8_t> datagram);

} // namespace halvex::telemetry
