/*
 * Turns packet lists and lists of doubles into flat bytes for storage and back. Encoding computes
 * the full BLOB size first and then writes through a moving pointer. Decoding a whole BLOB walks
 * its lengths before copying, while PacketBlobDecoder does the same work over successive pieces
 * and keeps its position in members between calls. Both decoders build one run of bytes plus the
 * end offset of each packet, and hand the two to PacketList::fromParts. A decoder is fed in BLOB
 * order and then finished once, which moves its contents out.
 */
#include "store/blob_codec.h"

#include "model/byte_reader.h"
#include "store/store_error.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>

namespace halvex::store {

using model::ByteReader;
using model::ByteWriter;

namespace {

// Little-endian, as ByteWriter writes it.
void putLength(std::uint8_t* at, std::uint32_t length) {
    // The casts keep the low 8 bits of each shift: 300 is stored as 44, 1, 0, 0.
    at[0] = static_cast<std::uint8_t>(length);
    at[1] = static_cast<std::uint8_t>(length >> 8U);
    at[2] = static_cast<std::uint8_t>(length >> 16U);
    at[3] = static_cast<std::uint8_t>(length >> 24U);
}

// `bytes` leaves out the 4-byte lengths, so decodePackets can reserve exactly from both numbers.
struct PacketCount {
    std::size_t packets = 0;
    std::uint64_t bytes = 0;
};

// Walks the lengths of a packet BLOB without copying anything; throws when
// it ends inside a length or a packet.
PacketCount countPackets(std::span<const std::uint8_t> blob) {
    const ByteReader reader(blob);
    PacketCount count;
    std::size_t offset = 0;
    while (offset < reader.size()) {
        const auto length = reader.u32(offset);
        // Counted before the check so that the error names the packet from 1.
        ++count.packets;
        if (!length || !reader.has(offset + sizeof(std::uint32_t), *length)) {
            throw StoreError("stored packet data ends inside packet " + std::to_string(count.packets));
        }
        // The check above keeps this within the BLOB. An empty packet still advances by 4, so the
        // walk ends.
        offset += sizeof(std::uint32_t) + *length;
        count.bytes += *length;
    }
    return count;
}

} // namespace

std::vector<std::uint8_t> encodePackets(const model::PacketList& packets) {
    // The exact size, since the loop writes through a bare pointer: packets of 3 and 5 bytes need
    // 8 + 2 * 4 = 16.
    std::vector<std::uint8_t> blob(packets.bytes().size() + packets.size() * sizeof(std::uint32_t));
    std::uint8_t* out = blob.data();
    for (const auto packet : packets) {
        // Without this the cast below would cut the length and the stored BLOB would no longer
        // parse.
        if (packet.size() > std::numeric_limits<std::uint32_t>::max()) {
            throw StoreError("a packet of " + std::to_string(packet.size()) + " bytes is too large to store");
        }
        putLength(out, static_cast<std::uint32_t>(packet.size()));
        out += sizeof(std::uint32_t);
        out = std::copy(packet.begin(), packet.end(), out);
    }
    return blob;
}

std::vector<std::uint8_t> encodePackets(std::span<const std::uint8_t> bytes,
                                        std::span<const std::uint32_t> sizes) {
    std::vector<std::uint8_t> blob;
    encodePackets(bytes, sizes, blob);
    return blob;
}

void encodePackets(std::span<const std::uint8_t> bytes, std::span<const std::uint32_t> sizes,
                   std::vector<std::uint8_t>& into) {
    // 64 bits wide, so that adding many 32-bit sizes does not wrap and match the data's size by
    // accident.
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i] == 0) {
            throw StoreError("packet " + std::to_string(i + 1) + " of the lap has no bytes");
        }
        total += sizes[i];
    }
    // Both checks come before the resize: a refused lap leaves `into` untouched, and the copy
    // below cannot read past `bytes`.
    if (total != bytes.size()) {
        throw StoreError("the lap's packet sizes add up to " + std::to_string(total) +
                         " bytes, its data holds " + std::to_string(bytes.size()));
    }
    // Every byte is written below: a buffer grown here is zeroed once, at
    // its growth, never at each reuse.
    into.resize(bytes.size() + sizes.size() * sizeof(std::uint32_t));
    // Taken after the resize, which may move the buffer. For the same reason `bytes` must not
    // point into `into`.
    const std::uint8_t* in = bytes.data();
    std::uint8_t* out = into.data();
    for (const std::uint32_t size : sizes) {
        putLength(out, size);
        // The copy returns the position after the packet, where the next length goes.
        out = std::copy_n(in, size, out + sizeof(std::uint32_t));
        in += size;
    }
}

model::PacketList decodePackets(std::span<const std::uint8_t> blob) {
    // Throws before anything is allocated; the loop below relies on it and checks no bounds
    // itself.
    const PacketCount count = countPackets(blob);
    std::vector<std::uint8_t> bytes;
    std::vector<std::size_t> ends;
    bytes.reserve(static_cast<std::size_t>(count.bytes));
    ends.reserve(count.packets);
    const std::uint8_t* in = blob.data();
    const std::uint8_t* const last = blob.data() + blob.size();
    while (in < last) {
        // Checked by the walk above: every length and packet is whole.
        const std::uint32_t length =
            static_cast<std::uint32_t>(in[0]) | static_cast<std::uint32_t>(in[1]) << 8U |
            static_cast<std::uint32_t>(in[2]) << 16U | static_cast<std::uint32_t>(in[3]) << 24U;
        in += sizeof(std::uint32_t);
        bytes.insert(bytes.end(), in, in + length);
        in += length;
        // End offsets, not sizes: packets of 3, 0 and 5 bytes give 3, 3, 8.
        ends.push_back(bytes.size());
    }
    return model::PacketList::fromParts(std::move(bytes), std::move(ends));
}

PacketBlobDecoder::PacketBlobDecoder(std::size_t blobBytes, std::optional<PacketLimits> limits)
    : blobBytes_(blobBytes)
    , limits_(limits) {
    // The lengths take 4 of the BLOB's bytes per packet: the bytes never
    // need more, and a lap of 300-byte packets holds about 1.3 % less.
    bytes_.reserve(blobBytes);
}

// Each pass either copies packet bytes or reads a length, as inPacket_ tells. What a piece leaves
// unfinished stays in the members for the next call; an empty piece changes nothing.
void PacketBlobDecoder::feed(std::span<const std::uint8_t> piece) {
    const std::uint8_t* in = piece.data();
    const std::uint8_t* const last = piece.data() + piece.size();
    while (in < last) {
        if (inPacket_) {
            // A packet of 300 bytes with 120 left in this piece takes 120 now and leaves
            // packetLeft_ at 180.
            const std::size_t take = std::min(packetLeft_, static_cast<std::size_t>(last - in));
            bytes_.insert(bytes_.end(), in, in + take);
            in += take;
            packetLeft_ -= take;
            if (packetLeft_ == 0) {
                ends_.push_back(bytes_.size());
                inPacket_ = false;
            }
            continue;
        }
        // Little-endian, as ByteWriter writes it; a length may be split
        // between two pieces.
        if (lengthBytes_ == 0 && last - in >= 4) {
            length_ = static_cast<std::uint32_t>(in[0]) | static_cast<std::uint32_t>(in[1]) << 8U |
                      static_cast<std::uint32_t>(in[2]) << 16U | static_cast<std::uint32_t>(in[3]) << 24U;
            in += 4;
        } else {
            // One byte per pass: 44 at the end of one piece, then 1, 0, 0 in the next, add up to
            // 44 + (1 << 8) = 300.
            length_ |= static_cast<std::uint32_t>(*in++) << (8U * lengthBytes_);
            if (++lengthBytes_ < sizeof(std::uint32_t)) {
                continue;
            }
        }
        packetLeft_ = length_;
        // Cleared because a split length is ORed into it, and a nonzero lengthBytes_ would make
        // finish() report a cut length.
        length_ = 0;
        lengthBytes_ = 0;
        // Checked before room is made for the packet ends and before any of the packet's bytes are
        // copied.
        if (limits_) {
            checkLimits();
        }
        // Zero capacity means no packet has been seen yet. A BLOB of 3040 bytes starting with a
        // 300-byte packet reserves 3040 / 304 + 1 = 11 ends.
        if (packetLeft_ > 0 && ends_.capacity() == 0) {
            // The packets of a lap are mostly of one size: the first one's
            // gives the count to make room for.
            ends_.reserve(blobBytes_ / (sizeof(std::uint32_t) + packetLeft_) + 1);
        }
        // Recorded at once: with inPacket_ set, a BLOB that ends here would look cut short to
        // finish().
        if (packetLeft_ == 0) {
            ends_.push_back(bytes_.size()); // an empty packet
        } else {
            inPacket_ = true;
        }
    }
}

void PacketBlobDecoder::checkLimits() const {
    // ends_ holds the finished packets, without the one whose length was just read: with
    // maxPackets 2, the third length throws.
    if (ends_.size() >= limits_->maxPackets) {
        throw PacketLimitError("a lap holds more than " + std::to_string(limits_->maxPackets) + " packets");
    }
    if (packetLeft_ > limits_->maxPacketBytes) {
        throw PacketLimitError("packet " + std::to_string(ends_.size() + 1) + " of a lap holds " +
                               std::to_string(packetLeft_) + " bytes, more than " +
                               std::to_string(limits_->maxPacketBytes));
    }
}

model::PacketList PacketBlobDecoder::finish() && {
    // Both are clear only between packets, so an empty BLOB passes and gives an empty list.
    if (inPacket_ || lengthBytes_ != 0) {
        throw StoreError("stored packet data ends inside packet " + std::to_string(ends_.size() + 1));
    }
    return model::PacketList::fromParts(std::move(bytes_), std::move(ends_));
}

std::uint64_t packetBytes(std::span<const std::uint8_t> blob) {
    return countPackets(blob).bytes;
}

std::optional<std::vector<std::uint8_t>> firstPacket(std::size_t size, const BlobPieceReader& read) {
    // Not the same as a first packet of length 0, which returns an empty vector.
    if (size == 0) {
        return std::nullopt;
    }
    std::array<std::uint8_t, sizeof(std::uint32_t)> head{};
    if (size < head.size()) {
        throw StoreError("stored packet data ends inside packet 1");
    }
    read(0, head);
    const auto length = *ByteReader(head).u32(0);
    // `size` is at least 4 here, so the subtraction cannot wrap. Checked before allocating: of 10
    // bytes, a length of 7 exceeds the 6 left.
    if (length > size - head.size()) {
        throw StoreError("stored packet data ends inside packet 1");
    }
    std::vector<std::uint8_t> packet(length);
    if (length > 0) {
        read(head.size(), packet);
    }
    return packet;
}

std::vector<std::uint8_t> encodeDoubles(const std::vector<double>& values) {
    ByteWriter writer(values.size() * sizeof(double));
    for (const double value : values) {
        writer.put(value);
    }
    return std::move(writer).take();
}

std::vector<double> decodeDoubles(std::span<const std::uint8_t> blob) {
    // 20 bytes leave a remainder of 4 and are refused; an empty BLOB is an empty list.
    if (blob.size() % sizeof(double) != 0) {
        throw StoreError("a stored list of doubles holds " + std::to_string(blob.size()) + " bytes");
    }
    const ByteReader reader(blob);
    std::vector<double> values;
    values.reserve(blob.size() / sizeof(double));
    for (std::size_t offset = 0; offset < blob.size(); offset += sizeof(double)) {
        // Dereferenced unchecked: the size test above leaves 8 whole bytes at each offset.
        values.push_back(*reader.f64(offset));
    }
    return values;
}

} // namespace halvex::store
