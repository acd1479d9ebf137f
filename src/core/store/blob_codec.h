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
// The packets in one list of two allocations: the lengths are walked first
// (checked and added up, nothing copied), then the bytes copied in one go.
// Throws StoreError when the BLOB ends inside a length or a packet. A length
// of 0 is an empty packet: the list form stores those, so files hold them.
model::PacketList decodePackets(std::span<const std::uint8_t> blob);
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
