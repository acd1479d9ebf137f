#pragma once

// The 12-byte identity of every database record: 4 bytes of seconds since the
// Unix epoch, 5 random bytes chosen once per process, and a 3-byte counter
// that starts at a random value. Seconds and counter are big-endian, as in
// every other producer of this format, so ids made later sort later within a
// process and the first 8 hex digits read as the creation time.

#include <algorithm>
#include <array>
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace halvex::model {

class ObjectId {
public:
    static constexpr std::size_t kSize = 12;
    using Bytes = std::array<std::uint8_t, kSize>;

    // The all-zero id; never produced by generate().
    constexpr ObjectId() = default;
    constexpr explicit ObjectId(const Bytes& bytes)
        : bytes_(bytes) {}

    // A new id. Safe to call from several threads at once.
    static ObjectId generate(std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

    // The id written as 24 hex digits (either case); none for any other text.
    static std::optional<ObjectId> fromHex(std::string_view hex);

    // The id stored as exactly 12 bytes; none for any other length.
    static std::optional<ObjectId> fromBytes(std::span<const std::uint8_t> bytes) {
        if (bytes.size() != kSize) {
            return std::nullopt;
        }
        ObjectId id;
        std::copy(bytes.begin(), bytes.end(), id.bytes_.begin());
        return id;
    }

    // 24 lower-case hex digits.
    std::string toHex() const;

    const Bytes& bytes() const { return bytes_; }

    // The seconds part, as a time.
    std::chrono::sys_seconds timestamp() const;

    bool isZero() const { return *this == ObjectId{}; }

    friend constexpr auto operator<=>(const ObjectId&, const ObjectId&) = default;

private:
    Bytes bytes_{};
};

} // namespace halvex::model
