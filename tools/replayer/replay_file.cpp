/*
 * Turns a timed datagram stream into the bytes of a replay file and back. encodeStream and
 * decodeStream hold the format and its checks; readStreamFile and writeStreamFile wrap them in
 * file access and turn model::FileError into ReplayFileError, so callers meet one error type for
 * both. The length and time rules are the same in both directions, so a stream that could be
 * stored is not refused for them on reading.
 */
#include "replay_file.h"

#include "model/byte_reader.h"
#include "model/file_io.h"

#include <string_view>

namespace halvex::replay {

namespace {

constexpr std::size_t kRecordHead = 8 + 4;

std::string at(std::size_t offset) {
    return " (record at byte " + std::to_string(offset) + ")";
}

} // namespace

std::vector<std::uint8_t> encodeStream(const std::vector<TimedDatagram>& stream) {
    model::ByteWriter w;
    std::chrono::microseconds previous{0};
    for (const auto& d : stream) {
        if (d.bytes.empty() || d.bytes.size() > kMaxDatagramBytes) {
            throw ReplayFileError("a datagram of " + std::to_string(d.bytes.size()) +
                                  " bytes cannot be stored");
        }
        // previous starts at 0, so a negative first time is refused too; otherwise the cast below
        // would store it as a huge unsigned one. Equal times pass.
        if (d.at < previous) {
            throw ReplayFileError("datagram times go back");
        }
        previous = d.at;
        w.put(static_cast<std::uint64_t>(d.at.count())).put(static_cast<std::uint32_t>(d.bytes.size()));
        w.putBytes(d.bytes);
    }
    return std::move(w).take();
}

std::vector<TimedDatagram> decodeStream(const std::vector<std::uint8_t>& bytes) {
    const model::ByteReader r(bytes);
    std::vector<TimedDatagram> stream;
    std::size_t offset = 0;
    std::uint64_t previous = 0;
    while (offset < bytes.size()) {
        if (!r.has(offset, kRecordHead)) {
            throw ReplayFileError("the file ends inside a record's head" + at(offset));
        }
        // Both reads are dereferenced unchecked because has() has just confirmed the whole head.
        const auto micros = *r.read<std::uint64_t>(offset);
        const auto length = *r.read<std::uint32_t>(offset + 8);
        if (length == 0 || length > kMaxDatagramBytes) {
            throw ReplayFileError("a datagram length of " + std::to_string(length) + " is not possible" +
                                  at(offset));
        }
        if (!r.has(offset + kRecordHead, length)) {
            throw ReplayFileError("the file ends inside a datagram" + at(offset));
        }
        // A time above INT64_MAX would not fit the signed microseconds, so it is refused with the
        // same message.
        if (micros < previous || micros > static_cast<std::uint64_t>(INT64_MAX)) {
            throw ReplayFileError("datagram times go back" + at(offset));
        }
        previous = micros;
        const auto* begin = bytes.data() + offset + kRecordHead;
        stream.push_back({std::chrono::microseconds(static_cast<std::int64_t>(micros)),
                          std::vector<std::uint8_t>(begin, begin + length)});
        // A record of 100 bytes at offset 0 puts the next head at 112. The loop ends when offset
        // meets the end exactly, and an empty file gives an empty stream.
        offset += kRecordHead + length;
    }
    return stream;
}

std::vector<TimedDatagram> readStreamFile(const std::filesystem::path& path) {
    std::optional<std::string> text;
    try {
        text = model::readWholeFile(path);
    } catch (const model::FileError& e) {
        throw ReplayFileError(e.what());
    }
    if (!text) {
        throw ReplayFileError("no file " + path.string());
    }
    return decodeStream(std::vector<std::uint8_t>(text->begin(), text->end()));
}

void writeStreamFile(const std::filesystem::path& path, const std::vector<TimedDatagram>& stream) {
    // Encoding comes first, so a stream that breaks a rule throws before the file is touched.
    const auto bytes = encodeStream(stream);
    try {
        model::writeFileAtomically(
            path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const model::FileError& e) {
        throw ReplayFileError(e.what());
    }
}

} // namespace halvex::replay
