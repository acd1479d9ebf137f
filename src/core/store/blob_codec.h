#pragma once

// The BLOB forms of list properties.
//
// A lap's packets: for each packet in order, its length as a little-endian
// u32 followed by its bytes. A list of doubles: each value as a little-endian
// IEEE-754 binary64, so NaN and infinities survive (a REAL column cannot hold
// NaN).

#include "model/packet_list.h"
#include "model/record_schema.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace halvex::store {

std::vector<std::uint8_t> encodePackets(const model::PacketList& packets);
// The same BLOB from packets laid end to end in `bytes`, `sizes` giving each
// one's length. Throws StoreError when a size is 0 or the sizes do not add up
// to the bytes: a lap is stored whole or not at all.
std::vector<std::uint8_t> encodePackets(std::span<const std::uint8_t> bytes,
                                        std::span<const std::uint32_t> sizes);
// The same into `into`, which is resized to the BLOB and keeps its capacity:
// a writer's one buffer, used lap after lap. Throws as above, `into` then
// left as it was.
void encodePackets(std::span<const std::uint8_t> bytes, std::span<const std::uint32_t> sizes,
                   std::vector<std::uint8_t>& into);
// The packets in one list of two allocations: the lengths are walked first
// (checked and added up, nothing copied), then the bytes copied in one go.
// Throws StoreError when the BLOB ends inside a length or a packet. A length
// of 0 is an empty packet: the list form stores those, so files hold them.
model::PacketList decodePackets(std::span<const std::uint8_t> blob);

// Bounds on the packets of one lap, for laps read from a file that came from
// outside (a transfer file): a lap of more packets, or with a packet of more
// bytes, is refused whole with PacketLimitError (store_error.h) as soon as
// its decoding reaches the length that goes beyond.
struct PacketLimits {
    std::size_t maxPackets = 0;
    std::size_t maxPacketBytes = 0;
};

// decodePackets for a BLOB that arrives in pieces, in order, as a read from
// the database gives it a piece at a time: each packet is copied once, from
// its piece into the list, and the whole BLOB is never held in one buffer.
// Pieces may end anywhere, inside a length or a packet.
class PacketBlobDecoder {
public:
    // `blobBytes`: the whole BLOB's size, so the list is allocated once.
    explicit PacketBlobDecoder(std::size_t blobBytes, std::optional<PacketLimits> limits = std::nullopt);
    // Throws PacketLimitError for a packet beyond the limits.
    void feed(std::span<const std::uint8_t> piece);
    // Throws StoreError as decodePackets when the BLOB ended inside a length
    // or a packet.
    model::PacketList finish() &&;

private:
    void checkLimits() const;

    std::size_t blobBytes_;
    std::optional<PacketLimits> limits_;
    std::vector<std::uint8_t> bytes_;
    std::vector<std::size_t> ends_;
    std::uint32_t length_ = 0;    // the length being read, its bytes so far
    std::size_t lengthBytes_ = 0; // how many of its 4 bytes are read
    std::size_t packetLeft_ = 0;  // bytes of the current packet still to come
    bool inPacket_ = false;
};

// The bytes of the packets the BLOB holds, added up, without copying them.
// Throws StoreError as decodePackets.
std::uint64_t packetBytes(std::span<const std::uint8_t> blob);

// Fills `into` with the stored bytes from `offset` on; throws what the
// storage throws.
using BlobPieceReader = std::function<void(std::size_t offset, std::span<std::uint8_t> into)>;
// The first packet of a packet BLOB of `size` bytes, read piece by piece
// through `read` (SQLite's incremental BLOB I/O, for one): its length, then
// its bytes, and nothing after them, which is neither read nor checked. None
// for an empty BLOB. Throws StoreError when the BLOB ends inside the first
// length or packet.
std::optional<std::vector<std::uint8_t>> firstPacket(std::size_t size, const BlobPieceReader& read);

std::vector<std::uint8_t> encodeDoubles(const std::vector<double>& values);
// Throws StoreError when the BLOB is not a whole number of values.
std::vector<double> decodeDoubles(std::span<const std::uint8_t> blob);

} // namespace halvex::store
