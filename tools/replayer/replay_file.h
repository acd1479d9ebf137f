#pragma once

// A recorded stream of datagrams. The file is a sequence of records, each
//
//   u64 LE  microseconds since the stream's first datagram
//   u32 LE  length n of the datagram, 1..65507 (the largest UDP payload)
//   n bytes the datagram
//
// with times that never go back. Reading checks every record whole before
// taking it; a file that breaks off or breaks a rule is refused with the byte
// offset of the bad record.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace halvex::replay {

inline constexpr std::size_t kMaxDatagramBytes = 65507;

struct TimedDatagram {
    std::chrono::microseconds at{0}; // since the stream's first datagram
    std::vector<std::uint8_t> bytes;

    bool operator==(const TimedDatagram&) const = default;
};

class ReplayFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<std::uint8_t> encodeStream(const std::vector<TimedDatagram>& stream);
// Throws ReplayFileError.
std::vector<TimedDatagram> decodeStream(const std::vector<std::uint8_t>& bytes);

// Throw ReplayFileError when the file cannot be read or written.
std::vector<TimedDatagram> readStreamFile(const std::filesystem::path& path);
void writeStreamFile(const std::filesystem::path& path, const std::vector<TimedDatagram>& stream);

} // namespace halvex::replay
