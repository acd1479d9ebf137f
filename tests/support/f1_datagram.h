#pragma once

// Builders of F1 25 datagrams for the tests: a 29-byte header (or the 24-byte
// one) and a body, with fields written at their offsets.

#include "telemetry/byte_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace halvex::telemetry::test {

struct F1Header {
    std::uint16_t format = 2025;
    std::uint8_t packetId = 0;
    std::uint64_t sessionUid = 0x1122334455667788ull;
    float sessionTime = 12.5f;
    std::uint32_t frame = 100;
    std::uint32_t overallFrame = 1000;
    std::uint8_t player = 5;
};

inline constexpr std::size_t kHeader = 29;

// Record sizes of the 2025 format.
inline constexpr std::size_t kMotionStride = 60;
inline constexpr std::size_t kLapStride = 57;
inline constexpr std::size_t kTelemetryStride = 60;
inline constexpr std::size_t kStatusStride = 55;
inline constexpr std::size_t kDamageStride2024 = 42;
inline constexpr std::size_t kDamageStride2025 = 46;
inline constexpr std::size_t kSetupStride = 50;
inline constexpr std::size_t kParticipantStride2025 = 57;
inline constexpr std::size_t kClassificationStride2025 = 46;
inline constexpr std::size_t kSessionBody = 724;

class F1Datagram {
public:
    F1Datagram(const F1Header& h, std::size_t bodyBytes)
        : bytes_(kHeader + bodyBytes, 0) {
        put<std::uint16_t>(0, h.format);
        put<std::uint8_t>(2, 25);
        put<std::uint8_t>(6, h.packetId);
        put<std::uint64_t>(7, h.sessionUid);
        put<float>(15, h.sessionTime);
        put<std::uint32_t>(19, h.frame);
        put<std::uint32_t>(23, h.overallFrame);
        put<std::uint8_t>(27, h.player);
        put<std::uint8_t>(28, 255);
    }

    // A per-car packet of 22 records of `stride` bytes plus `trailing` bytes.
    static F1Datagram perCar(const F1Header& h, std::size_t stride, std::size_t trailing = 0) {
        return F1Datagram(h, 22 * stride + trailing);
    }

    template <typename T>
    F1Datagram& put(std::size_t offset, T value) {
        ByteWriter w;
        w.put<T>(value);
        std::memcpy(bytes_.data() + offset, w.bytes().data(), sizeof(T));
        return *this;
    }

    // Fills the body with a pattern whose bytes stay below 0x40, so that every
    // float read from it is finite and every record differs from the others.
    F1Datagram& fillPattern() {
        for (std::size_t i = kHeader; i < bytes_.size(); ++i) {
            bytes_[i] = static_cast<std::uint8_t>((i * 37 + 11) % 64);
        }
        return *this;
    }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t>& mutableBytes() { return bytes_; }
    operator const std::vector<std::uint8_t>&() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

inline std::size_t recordAt(std::size_t stride, std::size_t car = 5, std::size_t arrayStart = kHeader) {
    return arrayStart + stride * car;
}

} // namespace halvex::telemetry::test
