/*
 * Keeps a lap's packets back to back in one byte vector, with parallel vectors for their end
 * offsets and samples. Append, truncate and clear change all three together, so one index means
 * the same packet everywhere.
 */
#include "recording/lap_packet_buffer.h"

#include <stdexcept>
#include <string>

namespace halvex::recording {

void LapPacketBuffer::append(std::span<const std::uint8_t> packet, LapPacketSample sample) {
    bytes_.insert(bytes_.end(), packet.begin(), packet.end());
    ends_.push_back(bytes_.size());
    samples_.push_back(sample);
}

std::span<const std::uint8_t> LapPacketBuffer::packet(std::size_t index) const {
    if (index >= ends_.size()) {
        throw std::out_of_range("LapPacketBuffer: no packet " + std::to_string(index));
    }
    const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
    // With packets of 100 and 40 bytes the ends are 100 and 140, so packet 1 starts at 100 and is
    // 40 long. The span points into bytes_ and is invalid once the buffer changes.
    return std::span<const std::uint8_t>(bytes_).subspan(begin, ends_[index] - begin);
}

std::size_t LapPacketBuffer::packetSize(std::size_t index) const {
    return packet(index).size();
}

void LapPacketBuffer::truncate(std::size_t count) {
    if (count >= ends_.size()) {
        return;
    }
    bytes_.resize(count == 0 ? 0 : ends_[count - 1]);
    ends_.resize(count);
    samples_.resize(count);
}

void LapPacketBuffer::clear() {
    bytes_.clear();
    ends_.clear();
    samples_.clear();
}

model::PacketList LapPacketBuffer::toPacketList() const {
    return model::PacketList::fromParts(bytes_, ends_);
}

void LapPacketBuffer::rewindTo(double raceTime, double lapTime) {
    // The same tolerances as the live core's rewind of the lap's series.
    constexpr double kRaceTimeTolerance = 0.05;
    constexpr double kLapTimeTolerance = 0.02;
    std::size_t keep = samples_.size();
    // Resuming at race time 60.0 drops a packet at 60.2 but keeps one at 60.04.
    while (keep > 0 && (samples_[keep - 1].raceTime > raceTime + kRaceTimeTolerance ||
                        samples_[keep - 1].lapTime > lapTime + kLapTimeTolerance)) {
        --keep;
    }
    truncate(keep);
}

} // namespace halvex::recording
