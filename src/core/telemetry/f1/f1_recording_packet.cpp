/*
 * Shrinks a game datagram to an HXF1 packet that keeps only the player's values, for storage with
 * a lap. The packet id selects a field table and a way to find the source record; the fields are
 * then copied in table order behind a freshly written 30-byte header. The tables therefore define
 * the stored format, and the readers in f1_packet_readers.cpp hold matching offsets. When a
 * datagram cannot be reduced it is kept whole, and only lobby packets yield nothing.
 */
#include "telemetry/f1/f1_recording_packet.h"

#include "telemetry/byte_reader.h"
#include "telemetry/f1/f1_packet_header.h"

#include <array>
#include <cstddef>

namespace halvex::telemetry {

namespace {

// One field copied from the source: its offset from the start of the player's
// record (of the session body for id 1) and its width. A width-only entry with
// no source writes zeros.
struct Field {
    std::size_t source;
    std::size_t width;
    // When set, source is ignored and the slot is kept, so that the fields after it hold their
    // offsets.
    bool zero = false;
};

// Entry order fixes the stored offsets, beginning at byte 30: three position floats fill 30..41,
// so source byte 36 lands at 42, where readF1Motion expects it.
constexpr std::array kMotionFields{Field{0, 4},  Field{4, 4},  Field{8, 4},  Field{36, 4}, Field{40, 4},
                                   Field{44, 4}, Field{48, 4}, Field{52, 4}, Field{56, 4}};
// The air temperature at source byte 2 is deliberately not kept; its slot
// stays 0, and the session type (byte 6) is not carried.
constexpr std::array kSessionFields{Field{0, 1}, Field{1, 1}, Field{2, 1, true}, Field{3, 1},
                                    Field{4, 2}, Field{7, 1}, Field{8, 1}};
// The last lap time (0) and the lap-invalid flag (37) are not carried.
constexpr std::array kLapDataFields{Field{4, 4},  Field{20, 4}, Field{24, 4}, Field{28, 4},
                                    Field{32, 1}, Field{33, 1}, Field{34, 1}, Field{36, 1},
                                    Field{46, 1}, Field{47, 2}, Field{49, 2}};
// Copied whole, as the stored setup keeps the game's own record layout.
constexpr std::array kCarSetupFields{Field{0, 50}};
// Wider entries carry per-wheel groups: 8 bytes at 22 are four 16-bit brake temperatures, 16 bytes
// at 40 four pressure floats.
constexpr std::array kCarTelemetryFields{Field{0, 2},  Field{2, 4},  Field{6, 4},  Field{10, 4}, Field{14, 1},
                                         Field{15, 1}, Field{16, 2}, Field{18, 1}, Field{22, 8}, Field{30, 4},
                                         Field{34, 4}, Field{38, 2}, Field{40, 16}};
// Not in source order: the fuel fields from bytes 5 and 9 come last and land at 60 and 64, where
// readF1FuelStatus reads them.
constexpr std::array kCarStatusFields{Field{22, 1}, Field{25, 1}, Field{26, 1}, Field{27, 1}, Field{28, 1},
                                      Field{29, 4}, Field{33, 4}, Field{37, 4}, Field{41, 1}, Field{42, 4},
                                      Field{46, 4}, Field{50, 4}, Field{5, 4},  Field{9, 4}};
constexpr std::array kCarDamageFields{Field{0, 16}};

// For kLapDataFields the widths add up to 25, which with the header makes the 55 bytes
// readF1LapData demands.
template <std::size_t N>
constexpr std::size_t payloadSize(const std::array<Field, N>& fields) {
    std::size_t size = 0;
    for (const auto& f : fields) {
        size += f.width;
    }
    return size;
}

// Tyre sets and extended motion: five groups of four floats per car, taken
// from these 22-car blocks of 16-byte entries.
constexpr std::array<std::size_t, 5> kBlockGroups{0, 4, 5, 6, 7};
constexpr std::size_t kBlockBytes = kF1CarCount * 16;
constexpr std::size_t kBlocksLength = 8 * kBlockBytes; // 2,816

// The order and widths here are what kHxf1Layout reads back. A missing overall frame is written as
// 0 and so returns as 0, not as none. Narrowing the session time loses nothing, as it was read
// from a float32.
ByteWriter startPacket(const F1PacketHeader& h, std::size_t payload) {
    ByteWriter w(kHxf1HeaderSize + payload);
    w.putText("HXF1")
        .put<std::uint8_t>(kHxf1Version)
        .put<std::uint8_t>(h.packetId)
        .put<std::uint8_t>(0)
        .put<std::uint8_t>(h.playerCarIndex)
        .put<std::uint16_t>(h.packetFormat)
        .put<std::uint64_t>(h.sessionUid)
        .put<std::uint32_t>(h.frameIdentifier)
        .put<std::uint32_t>(h.overallFrameIdentifier.value_or(0))
        .put<float>(static_cast<float>(h.sessionTime));
    return w;
}

// Copies `fields` from the record at `base`; none when one lies outside.
template <std::size_t N>
std::optional<std::vector<std::uint8_t>> reduce(const F1PacketHeader& h, const ByteReader& r,
                                                std::size_t base, const std::array<Field, N>& fields) {
    ByteWriter w = startPacket(h, payloadSize(fields));
    for (const auto& f : fields) {
        if (f.zero) {
            w.zeros(f.width);
            continue;
        }
        const auto bytes = r.slice(base + f.source, f.width);
        // One missing field drops the whole reduction, so a partly filled packet is never
        // returned.
        if (!bytes) {
            return std::nullopt;
        }
        w.putBytes(bytes->bytes());
    }
    return std::move(w).take();
}

std::optional<std::vector<std::uint8_t>> reduceBlocks(const F1PacketHeader& h, const ByteReader& r) {
    if (!h.hasValidPlayerIndex() || r.size() < h.headerSize + kBlocksLength) {
        return std::nullopt;
    }
    ByteWriter w = startPacket(h, kBlockGroups.size() * 16);
    for (const std::size_t block : kBlockGroups) {
        // Block first, then car: with a 29-byte header, block 4 and player 3 give 29 + 4 * 352 + 3
        // * 16 = 1,485.
        const auto bytes = r.slice(h.headerSize + block * kBlockBytes + h.playerCarIndex * 16u, 16);
        if (!bytes) {
            return std::nullopt;
        }
        w.putBytes(bytes->bytes());
    }
    return std::move(w).take();
}

// The record of a packet with a fixed stride, as the writer's guard of motion
// and car setups has it.
std::optional<std::size_t> fixedStrideRecord(const F1PacketHeader& h, std::size_t length,
                                             std::size_t stride) {
    if (!h.hasValidPlayerIndex()) {
        return std::nullopt;
    }
    const std::size_t offset = h.headerSize + h.playerCarIndex * stride;
    // Only the player's own record has to fit, not the full array. For 60-byte motion records and
    // player 3 the offset is 29 + 180 = 209, so 269 bytes are enough.
    return length >= offset + stride ? std::optional(offset) : std::nullopt;
}

template <std::size_t N>
std::optional<std::vector<std::uint8_t>> reduceAt(const F1PacketHeader& h, const ByteReader& r,
                                                  std::optional<std::size_t> base,
                                                  const std::array<Field, N>& f) {
    return base ? reduce(h, r, *base, f) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> tryReduce(const F1PacketHeader& h, const ByteReader& r) {
    const std::size_t length = r.size();
    // The minimum stride doubles as the record size, but the offset uses the stride derived from
    // the length, so longer records are still found correctly.
    const auto perCar = [&](std::size_t minStride) {
        return f1PlayerRecordOffset(h, length, h.headerSize, minStride, minStride);
    };
    switch (h.packetId) {
    case f1_packet_id::motion:
        return reduceAt(h, r, fixedStrideRecord(h, length, kF1MotionRecordBytes), kMotionFields);
    case f1_packet_id::session:
        // The last session field is byte 8, hence at least 9 body bytes; no player index is
        // needed.
        return reduceAt(h, r, length >= h.headerSize + 9 ? std::optional(h.headerSize) : std::nullopt,
                        kSessionFields);
    case f1_packet_id::lapData:
        return reduceAt(h, r, perCar(kF1LapDataRecordBytes), kLapDataFields);
    case f1_packet_id::carSetups:
        return reduceAt(h, r, fixedStrideRecord(h, length, 50), kCarSetupFields);
    case f1_packet_id::carTelemetry:
        return reduceAt(h, r, perCar(kF1CarTelemetryRecordBytes), kCarTelemetryFields);
    case f1_packet_id::carStatus:
        return reduceAt(h, r, perCar(kF1CarStatusRecordBytes), kCarStatusFields);
    case f1_packet_id::carDamage:
        return reduceAt(h, r, perCar(kF1DamageTyreWearBytes), kCarDamageFields);
    case f1_packet_id::tyreSets:
    case f1_packet_id::motionEx:
        return reduceBlocks(h, r);
    // Ids without a field table, such as events and participants, end here and are stored
    // unchanged by the caller.
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<std::vector<std::uint8_t>>
buildF1RecordingPacketHxf1V1(std::span<const std::uint8_t> datagram) {
    const auto header = F1PacketHeader::tryParse(datagram);
    const auto unchanged = [&] { return std::vector<std::uint8_t>(datagram.begin(), datagram.end()); };
    // An HXF1 packet is already reduced, and its offsets do not fit the game tables, so it is
    // copied as it is.
    if (!header || header->isHxf1) {
        return unchanged();
    }
    // None means that nothing is to be stored. It differs from a none of tryReduce, which leads to
    // the raw copy below.
    if (header->packetId == f1_packet_id::lobbyInfo) {
        return std::nullopt;
    }
    if (auto reduced = tryReduce(*header, ByteReader(datagram))) {
        return reduced;
    }
    return unchanged();
}

} // namespace halvex::telemetry
