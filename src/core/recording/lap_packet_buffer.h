#pragma once

// The stored packets of the lap being recorded: one contiguous byte buffer
// with the end offset of each packet, so that a lap of thousands of packets
// costs a handful of allocations instead of one per packet, and the whole lap
// moves to lap saving without a copy. Beside each packet its sample (the race
// time and the lap time at which it came), which a rewind (an F1 25
// flashback) uses to cut the lap back.
//
// Main thread only; a buffer handed to lap saving belongs to it from then on.

#include "model/packet_list.h"
#include "model/record_schema.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace halvex::recording {

// When a stored packet came: the frame's race time and current lap time, s,
// each clamped to 0 or more (NaN stays NaN).
struct LapPacketSample {
    double raceTime = 0.0;
    double lapTime = 0.0;

    bool operator==(const LapPacketSample&) const = default;
};

class LapPacketBuffer {
public:
    // Appends one packet and its sample.
    void append(std::span<const std::uint8_t> packet, LapPacketSample sample);

    bool empty() const { return ends_.empty(); }
    std::size_t size() const { return ends_.size(); }
    // Bytes of every packet together.
    std::size_t totalBytes() const { return bytes_.size(); }
    std::span<const std::uint8_t> packet(std::size_t index) const;
    std::size_t packetSize(std::size_t index) const;
    const std::vector<LapPacketSample>& samples() const { return samples_; }

    // Keeps the first `count` packets (a rewind).
    void truncate(std::size_t count);
    // The game resumed from an earlier moment (an F1 25 flashback): packets
    // from the end whose race time is more than 0.05 s past `raceTime` or
    // whose lap time is more than 0.02 s past `lapTime` go; the walk stops at
    // the first packet that passes both.
    void rewindTo(double raceTime, double lapTime);
    void clear();

    // A copy of the packets in the form of a lap record's data: the bytes
    // and the offsets, each copied in one go.
    model::PacketList toPacketList() const;
    // Every packet end to end, moved out; the buffer is empty afterwards.
    std::vector<std::uint8_t> takeBytes() && {
        ends_.clear();
        samples_.clear();
        return std::move(bytes_);
    }

    bool operator==(const LapPacketBuffer&) const = default;

private:
    std::vector<std::uint8_t> bytes_;
    std::vector<std::size_t> ends_; // end offset of each packet in bytes_
    std::vector<LapPacketSample> samples_;
};

// The packets of one finished lap on their way to lap saving.
struct LapRecordingBuffers {
    LapPacketBuffer packets;
};

} // namespace halvex::recording
