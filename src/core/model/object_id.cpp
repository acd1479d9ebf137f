/*
 * Creates object ids and converts them to and from hex text. An id is made of the time in seconds,
 * five random bytes fixed for the process and a running counter, so ids made in the same second
 * still differ by the counter. The numbers are stored with the highest byte first, which
 * timestamp() relies on when it reads the seconds back.
 */
#include "model/object_id.h"

#include <atomic>
#include <random>

namespace halvex::model {

namespace {

struct ProcessPart {
    std::array<std::uint8_t, 5> random{};
    std::atomic<std::uint32_t> counter{0};

    ProcessPart() {
        std::random_device device;
        std::uniform_int_distribution<std::uint32_t> byte(0, 255);
        for (auto& b : random) {
            b = static_cast<std::uint8_t>(byte(device));
        }
        counter.store(std::uniform_int_distribution<std::uint32_t>(0, 0xFFFFFF)(device));
    }
};

// The static is built on the first call, once even when several threads arrive together, and all
// later ids share it.
ProcessPart& processPart() {
    static ProcessPart part;
    return part;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

ObjectId ObjectId::generate(std::chrono::system_clock::time_point now) {
    auto& part = processPart();
    // The seconds field is unsigned 32-bit: it wraps in 2106, like every
    // producer of this format.
    const auto seconds = static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count());
    // Relaxed order is enough, as only the addition itself must be atomic. The mask keeps the 24
    // bits that fit the three bytes below; after 0xFFFFFF the next count is 0.
    const std::uint32_t count = part.counter.fetch_add(1, std::memory_order_relaxed) & 0xFFFFFF;

    Bytes b{};
    b[0] = static_cast<std::uint8_t>(seconds >> 24);
    b[1] = static_cast<std::uint8_t>(seconds >> 16);
    b[2] = static_cast<std::uint8_t>(seconds >> 8);
    b[3] = static_cast<std::uint8_t>(seconds);
    for (std::size_t i = 0; i < part.random.size(); ++i) {
        b[4 + i] = part.random[i];
    }
    b[9] = static_cast<std::uint8_t>(count >> 16);
    b[10] = static_cast<std::uint8_t>(count >> 8);
    b[11] = static_cast<std::uint8_t>(count);
    return ObjectId(b);
}

std::optional<ObjectId> ObjectId::fromHex(std::string_view hex) {
    if (hex.size() != kSize * 2) {
        return std::nullopt;
    }
    Bytes b{};
    for (std::size_t i = 0; i < kSize; ++i) {
        const int high = hexValue(hex[2 * i]);
        const int low = hexValue(hex[2 * i + 1]);
        // Checked before the digits are combined, since -1 would otherwise yield a wrong byte. For
        // "4f" the values 4 and 15 give 79.
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        b[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return ObjectId(b);
}

std::string ObjectId::toHex() const {
    // Output is lower case, so an id read from upper-case text comes back in lower case.
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex(kSize * 2, '0');
    for (std::size_t i = 0; i < kSize; ++i) {
        hex[2 * i] = kDigits[bytes_[i] >> 4];
        hex[2 * i + 1] = kDigits[bytes_[i] & 0x0F];
    }
    return hex;
}

std::chrono::sys_seconds ObjectId::timestamp() const {
    // Each byte is widened before its shift; as a plain int, a first byte of 0x80 or more would
    // reach the sign bit.
    const std::uint32_t seconds = (std::uint32_t{bytes_[0]} << 24) | (std::uint32_t{bytes_[1]} << 16) |
                                  (std::uint32_t{bytes_[2]} << 8) | std::uint32_t{bytes_[3]};
    return std::chrono::sys_seconds(std::chrono::seconds(seconds));
}

} // namespace halvex::model
