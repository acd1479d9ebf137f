#pragma once

// The one bounds-checked little-endian reader for every binary format the
// program reads: game datagrams, recording packets, shared-memory copies.
// Datagrams come from any sender on the network, so a read never goes past
// the end whatever a packet claims: an out-of-range read gives no value.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace halvex::model {

template <typename T>
concept LittleEndianScalar = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

class ByteReader {
public:
    constexpr ByteReader() = default;
    constexpr explicit ByteReader(std::span<const std::uint8_t> bytes)
        : bytes_(bytes) {}
    ByteReader(const void* data, std::size_t size)
        : bytes_(static_cast<const std::uint8_t*>(data), size) {}

    constexpr std::size_t size() const { return bytes_.size(); }
    constexpr std::span<const std::uint8_t> bytes() const { return bytes_; }

    // True when `count` bytes starting at `offset` lie inside the buffer.
    constexpr bool has(std::size_t offset, std::size_t count) const {
        return offset <= bytes_.size() && count <= bytes_.size() - offset;
    }

    template <LittleEndianScalar T>
    std::optional<T> read(std::size_t offset) const {
        if (!has(offset, sizeof(T))) {
            return std::nullopt;
        }
        std::array<std::uint8_t, sizeof(T)> raw{};
        std::memcpy(raw.data(), bytes_.data() + offset, sizeof(T));
        if constexpr (std::endian::native == std::endian::big) {
            std::reverse(raw.begin(), raw.end());
        }
        T value;
        std::memcpy(&value, raw.data(), sizeof(T));
        return value;
    }

    template <LittleEndianScalar T>
    T readOr(std::size_t offset, T fallback) const {
        return read<T>(offset).value_or(fallback);
    }

    std::optional<std::uint8_t> u8(std::size_t o) const { return read<std::uint8_t>(o); }
    std::optional<std::int8_t> i8(std::size_t o) const { return read<std::int8_t>(o); }
    std::optional<std::uint16_t> u16(std::size_t o) const { return read<std::uint16_t>(o); }
    std::optional<std::int16_t> i16(std::size_t o) const { return read<std::int16_t>(o); }
    std::optional<std::uint32_t> u32(std::size_t o) const { return read<std::uint32_t>(o); }
    std::optional<std::int32_t> i32(std::size_t o) const { return read<std::int32_t>(o); }
    std::optional<std::uint64_t> u64(std::size_t o) const { return read<std::uint64_t>(o); }
    std::optional<std::int64_t> i64(std::size_t o) const { return read<std::int64_t>(o); }
    std::optional<float> f32(std::size_t o) const { return read<float>(o); }
    std::optional<double> f64(std::size_t o) const { return read<double>(o); }

    // The `count` bytes at `offset` as their own reader, or none when they do
    // not all lie inside this one.
    constexpr std::optional<ByteReader> slice(std::size_t offset, std::size_t count) const {
        if (!has(offset, count)) {
            return std::nullopt;
        }
        return ByteReader(bytes_.subspan(offset, count));
    }

    // True when the buffer starts with exactly these bytes at `offset`.
    bool matches(std::size_t offset, std::string_view text) const {
        return has(offset, text.size()) && std::memcmp(bytes_.data() + offset, text.data(), text.size()) == 0;
    }

    // Bytes at `offset` up to the first NUL or `maxLength`, clipped to the buffer.
    std::string_view cString(std::size_t offset, std::size_t maxLength) const {
        if (offset >= bytes_.size()) {
            return {};
        }
        const auto available = std::min(maxLength, bytes_.size() - offset);
        const auto* start = reinterpret_cast<const char*>(bytes_.data() + offset);
        const auto* nul = static_cast<const char*>(std::memchr(start, 0, available));
        return {start, nul ? static_cast<std::size_t>(nul - start) : available};
    }

private:
    std::span<const std::uint8_t> bytes_;
};

// Little-endian writer into a growable buffer, for recording packets and the
// overlay datagram.
class ByteWriter {
public:
    explicit ByteWriter(std::size_t reserve = 0) { bytes_.reserve(reserve); }

    template <LittleEndianScalar T>
    ByteWriter& put(T value) {
        std::array<std::uint8_t, sizeof(T)> raw{};
        std::memcpy(raw.data(), &value, sizeof(T));
        if constexpr (std::endian::native == std::endian::big) {
            std::reverse(raw.begin(), raw.end());
        }
        bytes_.insert(bytes_.end(), raw.begin(), raw.end());
        return *this;
    }

    // Writes `value` at an offset already written (for lengths filled in last).
    template <LittleEndianScalar T>
    bool putAt(std::size_t offset, T value) {
        if (offset > bytes_.size() || sizeof(T) > bytes_.size() - offset) {
            return false;
        }
        std::array<std::uint8_t, sizeof(T)> raw{};
        std::memcpy(raw.data(), &value, sizeof(T));
        if constexpr (std::endian::native == std::endian::big) {
            std::reverse(raw.begin(), raw.end());
        }
        std::memcpy(bytes_.data() + offset, raw.data(), sizeof(T));
        return true;
    }

    ByteWriter& putBytes(std::span<const std::uint8_t> data) {
        bytes_.insert(bytes_.end(), data.begin(), data.end());
        return *this;
    }

    ByteWriter& putText(std::string_view text) {
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        return *this;
    }

    ByteWriter& zeros(std::size_t count) {
        bytes_.insert(bytes_.end(), count, 0);
        return *this;
    }

    std::size_t size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& bytes() const& { return bytes_; }
    std::vector<std::uint8_t> take() && { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace halvex::model
