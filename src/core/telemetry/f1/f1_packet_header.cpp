#include "telemetry/f1/f1_packet_header.h"

#include "telemetry/byte_reader.h"

namespace halvex::telemetry {

namespace {

// Field offsets of the two game header layouts.
struct GameHeaderLayout {
    std::size_t packetId;
    std::size_t sessionUid;
    std::size_t sessionTime;
    std::size_t frameIdentifier;
    std::optional<std::size_t> overallFrameIdentifier;
    std::size_t playerCarIndex;
    std::size_t size;
};

constexpr GameHeaderLayout kShortLayout{5, 6, 14, 18, std::nullopt, 22, kF1ShortHeaderSize};
constexpr GameHeaderLayout kFullLayout{6, 7, 15, 19, 23, 27, kF1HeaderSize};

// The first packet format with the 29-byte header.
constexpr std::uint16_t kFirstFullHeaderFormat = 2024;

std::optional<F1PacketHeader> parseHxf1(const ByteReader& r) {
    const auto id = r.u8(5);
    const auto player = r.u8(7);
    const auto format = r.u16(8);
    const auto uid = r.u64(10);
    const auto frame = r.u32(18);
    const auto overall = r.u32(22);
    const auto time = r.f32(26);
    if (!id || !player || !format || !uid || !frame || !overall || !time) {
        return std::nullopt;
    }
    return F1PacketHeader{.packetFormat = *format,
                          .packetId = *id,
                          .sessionUid = *uid,
                          .sessionTime = *time,
                          .frameIdentifier = *frame,
                          .overallFrameIdentifier = *overall,
                          .playerCarIndex = *player,
                          .headerSize = kHxf1HeaderSize,
                          .isHxf1 = true};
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
    const GameHeaderLayout& layout =
        (*format < kFirstFullHeaderFormat || bytes.size() < kF1HeaderSize) ? kShortLayout : kFullLayout;
    const auto id = r.u8(layout.packetId);
    const auto uid = r.u64(layout.sessionUid);
    const auto time = r.f32(layout.sessionTime);
    const auto frame = r.u32(layout.frameIdentifier);
    const auto player = r.u8(layout.playerCarIndex);
    if (!id || !uid || !time || !frame || !player) {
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
                          .isHxf1 = false};
}

std::optional<F1PacketHeader> F1PacketHeader::tryParse(std::span<const std::uint8_t> bytes) {
    if (looksLikeHxf1(bytes)) {
        return parseHxf1(ByteReader(bytes));
    }
    return tryParseGame(bytes);
}

F1PacketLayout deriveF1PacketLayout(std::size_t length, std::size_t headerSize) {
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
    if (offset > length || recordBytes > length - offset) {
        return std::nullopt;
    }
    return offset;
}

} // namespace halvex::telemetry
