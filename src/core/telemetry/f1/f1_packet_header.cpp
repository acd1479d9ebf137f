/*
 * Parses the header of a packet, whichever of three byte layouts it uses, and finds the player's
 * record in a game packet's per-car array. The layouts are tables of field offsets, so a single
 * routine reads all three and fails as a whole when a field is cut off. A caller parses the header
 * first, then passes it on with the packet length to get an offset that is either inside the
 * packet or absent.
 */
#include "telemetry/f1/f1_packet_header.h"

#include "telemetry/byte_reader.h"

namespace halvex::telemetry {

namespace {

// Field offsets of the two game header layouts and of the HXF1 header.
struct HeaderLayout {
    std::size_t packetFormat;
    std::size_t packetId;
    std::size_t sessionUid;
    std::size_t sessionTime;
    std::size_t frameIdentifier;
    // Empty where the layout has no such field, which lets readHeader tell a field that never
    // existed from one that was cut off.
    std::optional<std::size_t> overallFrameIdentifier;
    std::size_t playerCarIndex;
    std::size_t size;
    bool isHxf1;
};

constexpr HeaderLayout kShortLayout{0, 5, 6, 14, 18, std::nullopt, 22, kF1ShortHeaderSize, false};
constexpr HeaderLayout kFullLayout{0, 6, 7, 15, 19, 23, 27, kF1HeaderSize, false};
// Must match the order in which startPacket in f1_recording_packet.cpp writes the header: id at 5,
// player index at 7, format at 8.
constexpr HeaderLayout kHxf1Layout{8, 5, 10, 26, 18, 22, 7, kHxf1HeaderSize, true};

// The first packet format with the 29-byte header.
constexpr std::uint16_t kFirstFullHeaderFormat = 2024;

std::optional<F1PacketHeader> readHeader(const ByteReader& r, const HeaderLayout& layout) {
    const auto format = r.u16(layout.packetFormat);
    const auto id = r.u8(layout.packetId);
    const auto uid = r.u64(layout.sessionUid);
    const auto time = r.f32(layout.sessionTime);
    const auto frame = r.u32(layout.frameIdentifier);
    const auto player = r.u8(layout.playerCarIndex);
    if (!format || !id || !uid || !time || !frame || !player) {
        return std::nullopt;
    }
    std::optional<std::uint32_t> overall;
    if (layout.overallFrameIdentifier) {
        overall = r.u32(*layout.overallFrameIdentifier);
        if (!overall) {
            return std::nullopt;
        }
    }
    return F1PacketHeader{.packetFormat = *format,
                          .packetId = *id,
                          .sessionUid = *uid,
                          .sessionTime = *time,
                          .frameIdentifier = *frame,
                          .overallFrameIdentifier = overall,
                          .playerCarIndex = *player,
                          .headerSize = layout.size,
                          .isHxf1 = layout.isHxf1};
}

} // namespace

bool F1PacketHeader::looksLikeHxf1(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= kHxf1HeaderSize && ByteReader(bytes).matches(0, "HXF1");
}

std::optional<F1PacketHeader> F1PacketHeader::tryParseGame(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kF1ShortHeaderSize) {
        return std::nullopt;
    }
    const ByteReader r(bytes);
    const auto format = r.u16(0);
    if (!format) {
        return std::nullopt;
    }
    // The size test keeps a 2025 datagram of 24 to 28 bytes on the short layout; the 29-byte one
    // would run past its end.
    const bool shortLayout = *format < kFirstFullHeaderFormat || bytes.size() < kF1HeaderSize;
    return readHeader(r, shortLayout ? kShortLayout : kFullLayout);
}

std::optional<F1PacketHeader> F1PacketHeader::tryParse(std::span<const std::uint8_t> bytes) {
    // Tested first, because the game parser would take "HX" for the format number 0x5848 and read
    // on with the 29-byte layout.
    if (looksLikeHxf1(bytes)) {
        return readHeader(ByteReader(bytes), kHxf1Layout);
    }
    return tryParseGame(bytes);
}

F1PacketLayout deriveF1PacketLayout(std::size_t length, std::size_t headerSize) {
    // 1,285 bytes with a 29-byte header leave 1,256, and 1,256 / 22 gives 57, remainder 2. The
    // tests keep the unsigned subtraction from wrapping.
    const std::size_t stride = (length > 0 && headerSize < length) ? (length - headerSize) / kF1CarCount : 0;
    return F1PacketLayout{.headerSize = headerSize, .carStride = stride};
}

std::optional<std::size_t> f1PlayerRecordOffset(const F1PacketHeader& header, std::size_t length,
                                                std::size_t arrayStart, std::size_t minStride,
                                                std::size_t recordBytes) {
    if (!header.hasValidPlayerIndex()) {
        return std::nullopt;
    }
    const F1PacketLayout layout = deriveF1PacketLayout(length, arrayStart);
    if (layout.carStride < minStride) {
        return std::nullopt;
    }
    const std::size_t offset = layout.recordOffset(header.playerCarIndex);
    // The first test keeps length - offset from wrapping. As 22 strides fit the body, the second
    // can only fail when recordBytes exceeds the stride.
    if (offset > length || recordBytes > length - offset) {
        return std::nullopt;
    }
    return offset;
}

} // namespace halvex::telemetry
