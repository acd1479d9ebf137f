#include "store/blob_codec.h"

#include "model/byte_reader.h"
#include "store/store_error.h"

#include <algorithm>
#include <limits>
#include <string>

namespace halvex::store {

using model::ByteReader;
using model::ByteWriter;

std::vector<std::uint8_t> encodePackets(const std::vector<model::Bytes>& packets) {
    std::size_t total = 0;
    for (const auto& packet : packets) {
        if (packet.size() > std::numeric_limits<std::uint32_t>::max()) {
            throw StoreError("a packet of " + std::to_string(packet.size()) + " bytes is too large to store");
        }
        total += sizeof(std::uint32_t) + packet.size();
    }
    ByteWriter writer(total);
    for (const auto& packet : packets) {
        writer.put(static_cast<std::uint32_t>(packet.size())).putBytes(packet);
    }
    return std::move(writer).take();
}

std::vector<std::uint8_t> encodePackets(std::span<const std::uint8_t> bytes,
                                        std::span<const std::uint32_t> sizes) {
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i] == 0) {
            throw StoreError("packet " + std::to_string(i + 1) + " of the lap has no bytes");
        }
        total += sizes[i];
    }
    if (total != bytes.size()) {
        throw StoreError("the lap's packet sizes add up to " + std::to_string(total) +
                         " bytes, its data holds " + std::to_string(bytes.size()));
    }
    std::vector<std::uint8_t> blob(bytes.size() + sizes.size() * sizeof(std::uint32_t));
    std::size_t in = 0;
    std::size_t out = 0;
    for (const std::uint32_t size : sizes) {
        // Little-endian length, as ByteWriter writes it.
        blob[out] = static_cast<std::uint8_t>(size);
        blob[out + 1] = static_cast<std::uint8_t>(size >> 8U);
        blob[out + 2] = static_cast<std::uint8_t>(size >> 16U);
        blob[out + 3] = static_cast<std::uint8_t>(size >> 24U);
        out += sizeof(std::uint32_t);
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(in), size,
                    blob.begin() + static_cast<std::ptrdiff_t>(out));
        in += size;
        out += size;
    }
    return blob;
}

std::vector<model::Bytes> decodePackets(std::span<const std::uint8_t> blob) {
    const ByteReader reader(blob);
    std::vector<model::Bytes> packets;
    std::size_t offset = 0;
    while (offset < reader.size()) {
        const auto length = reader.u32(offset);
        if (!length || !reader.has(offset + sizeof(std::uint32_t), *length)) {
            throw StoreError("stored packet data ends inside packet " + std::to_string(packets.size() + 1));
        }
        offset += sizeof(std::uint32_t);
        packets.emplace_back(blob.begin() + static_cast<std::ptrdiff_t>(offset),
                             blob.begin() + static_cast<std::ptrdiff_t>(offset + *length));
        offset += *length;
    }
    return packets;
}

std::uint64_t packetBytes(std::span<const std::uint8_t> blob) {
    const ByteReader reader(blob);
    std::uint64_t total = 0;
    std::size_t offset = 0;
    std::size_t count = 0;
    while (offset < reader.size()) {
        const auto length = reader.u32(offset);
        ++count;
        if (!length || !reader.has(offset + sizeof(std::uint32_t), *length)) {
            throw StoreError("stored packet data ends inside packet " + std::to_string(count));
        }
        offset += sizeof(std::uint32_t) + *length;
        total += *length;
    }
    return total;
}

std::vector<std::uint8_t> encodeDoubles(const std::vector<double>& values) {
    ByteWriter writer(values.size() * sizeof(double));
    for (const double value : values) {
        writer.put(value);
    }
    return std::move(writer).take();
}

std::vector<double> decodeDoubles(std::span<const std::uint8_t> blob) {
    if (blob.size() % sizeof(double) != 0) {
        throw StoreError("a stored list of doubles holds " + std::to_string(blob.size()) + " bytes");
    }
    const ByteReader reader(blob);
    std::vector<double> values;
    values.reserve(blob.size() / sizeof(double));
    for (std::size_t offset = 0; offset < blob.size(); offset += sizeof(double)) {
        values.push_back(*reader.f64(offset));
    }
    return values;
}

} // namespace halvex::store
