#pragma once

// The sequential reader of Project Motor Racing datagrams. The game sends its
// records serialised field after field (little-endian, no padding; strings
// and lists carry a one-byte length), so one wrong width shifts everything
// after it. Every read checks that its bytes are there before it touches
// them and throws PmrDecodeError otherwise; the model's ByteReader does the
// reading, so nothing is ever read past the end whatever a sender claims.

#include "telemetry/byte_reader.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace halvex::telemetry {

// A datagram too short for what it announces, or a text that is not UTF-8.
class PmrDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PmrVector3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    bool operator==(const PmrVector3&) const = default;
};

// In wire order; q4 is the scalar part (the identity is 0, 0, 0, 1).
struct PmrQuaternion {
    double q1 = 0.0;
    double q2 = 0.0;
    double q3 = 0.0;
    double q4 = 0.0;

    bool operator==(const PmrQuaternion&) const = default;
};

class PmrPacketReader {
public:
    // Starts at byte 1, just past the packet type.
    explicit PmrPacketReader(std::span<const std::uint8_t> datagram)
        : bytes_(datagram) {}

    std::size_t position() const { return position_; }
    std::size_t length() const { return bytes_.size(); }

    // Throws PmrDecodeError "Not enough bytes (need <n> at offset <position>,
    // len=<length>)" unless `n` more bytes follow the position.
    void ensureAvailable(std::size_t n) const;

    std::uint8_t u8() { return read<std::uint8_t>(); }
    bool bool8() { return u8() != 0; }
    std::uint16_t u16() { return read<std::uint16_t>(); }
    std::int32_t i32() { return read<std::int32_t>(); }
    std::uint32_t u32() { return read<std::uint32_t>(); }
    // A float32 widened to a double; NaN and infinities are passed on as sent.
    double f32() { return static_cast<double>(read<float>()); }
    PmrVector3 vector3();
    PmrQuaternion quaternion();
    // A u8 byte count and that many bytes of strict UTF-8.
    std::string string();
    // A string that is read past without being decoded.
    void skipString();
    // A u8 count and that many float32; the whole list is checked before
    // anything is allocated.
    std::vector<double> floatList();
    void skip(std::size_t n);

private:
    template <LittleEndianScalar T>
    T read() {
        ensureAvailable(sizeof(T));
        const T value = *bytes_.read<T>(position_);
        position_ += sizeof(T);
        return value;
    }

    ByteReader bytes_;
    std::size_t position_ = 1;
};

// True when `text` is well-formed UTF-8: no overlong forms, no surrogates,
// nothing above U+10FFFF, no cut-off sequence.
bool isStrictUtf8(std::span<const std::uint8_t> text);

} // namespace halvex::telemetry
