/*
 * Reads a datagram through one cursor, position_, which moves forward only after ensureAvailable
 * has accepted the bytes ahead. The composite reads are built from the scalar ones in the header,
 * so they inherit that check, and their statement order is the wire order. A failed composite read
 * leaves the cursor after the last part that succeeded, so a reader that has thrown is not at a
 * field boundary. isStrictUtf8 stands apart from the cursor and judges a whole text at once.
 */
#include "telemetry/pmr/pmr_packet_reader.h"

namespace halvex::telemetry {

void PmrPacketReader::ensureAvailable(std::size_t n) const {
    const std::size_t length = bytes_.size();
    // The first test must come first: an empty datagram has length 0 and position 1, and the
    // subtraction would wrap. Comparing n with the remainder also avoids a sum that could
    // overflow.
    if (position_ > length || n > length - position_) {
        throw PmrDecodeError("Not enough bytes (need " + std::to_string(n) + " at offset " +
                             std::to_string(position_) + ", len=" + std::to_string(length) + ")");
    }
}

PmrVector3 PmrPacketReader::vector3() {
    PmrVector3 v;
    v.x = f32();
    v.y = f32();
    v.z = f32();
    return v;
}

PmrQuaternion PmrPacketReader::quaternion() {
    PmrQuaternion q;
    q.q1 = f32();
    q.q2 = f32();
    q.q3 = f32();
    q.q4 = f32();
    return q;
}

std::string PmrPacketReader::string() {
    const std::size_t count = u8();
    // subspan has undefined behaviour beyond the end, so the count is checked before the view is
    // taken.
    ensureAvailable(count);
    const auto text = bytes_.bytes().subspan(position_, count);
    if (!isStrictUtf8(text)) {
        throw PmrDecodeError("Malformed UTF-8 (" + std::to_string(count) + " bytes at offset " +
                             std::to_string(position_) + ")");
    }
    position_ += count;
    return {text.begin(), text.end()};
}

void PmrPacketReader::skipString() {
    skip(u8());
}

std::vector<double> PmrPacketReader::floatList() {
    const std::size_t count = u8();
    ensureAvailable(count * sizeof(float));
    std::vector<double> values;
    values.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        values.push_back(f32());
    }
    return values;
}

void PmrPacketReader::skip(std::size_t n) {
    ensureAvailable(n);
    position_ += n;
}

bool isStrictUtf8(std::span<const std::uint8_t> text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::uint8_t lead = text[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra = 0;
        std::uint32_t codePoint = 0;
        std::uint32_t smallest = 0;
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            codePoint = lead & 0x1Fu;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            codePoint = lead & 0x0Fu;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            codePoint = lead & 0x07u;
            smallest = 0x10000;
        } else {
            return false; // a continuation byte, or 0xF8..0xFF
        }
        // i is below the size here, so the subtraction cannot wrap.
        if (extra > text.size() - i - 1) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const std::uint8_t next = text[i + k];
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            codePoint = (codePoint << 6) | (next & 0x3Fu);
        }
        // The bytes C0 80 give code point 0, below the two-byte minimum 0x80, and are refused as
        // overlong.
        if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

} // namespace halvex::telemetry
