/*
 * Collects two kinds of evidence from raw datagrams, a latched penalty event and a pair of running
 * counters, and answers from them whether the lap was warned. Each datagram goes through both
 * readers, and each reader ignores what is not its own. takeBaselinesForNewLap wipes the event and
 * moves the baselines, so the finished lap has to be asked about before that call.
 */
#include "recording/f1_track_limit_warnings.h"

#include "telemetry/f1/f1_packet_header.h"
#include "telemetry/f1/f1_packet_readers.h"

#include <algorithm>
#include <array>

namespace halvex::recording {

namespace {

constexpr std::uint8_t kEventPacketId = 3;
constexpr std::array<std::uint8_t, 4> kPenaltyCode{'P', 'E', 'N', 'A'};
// The penalty event's fields after the four-byte code: penalty type,
// infringement type, vehicle index, other vehicle index, time, lap number,
// places gained.
constexpr std::size_t kInfringementOffset = 5;
constexpr std::size_t kVehicleOffset = 6;
// Four code bytes plus seven fields of one byte each; the offsets above also count from the start
// of the code.
constexpr std::size_t kPenaltyEventSize = 11;

} // namespace

bool isF1TrackLimitsInfringement(std::int64_t type) {
    return (type >= 7 && type <= 9) || (type >= 25 && type <= 29);
}

void F1TrackLimitWarnings::ingestRawPacket(telemetry::Datagram datagram) {
    ingestWarningCounters(datagram);
    ingestTrackLimitsEvent(datagram);
}

void F1TrackLimitWarnings::ingestTrackLimitsEvent(telemetry::Datagram datagram) {
    const auto header = telemetry::F1PacketHeader::tryParse(datagram);
    if (!header || header->isHxf1 || header->packetId != kEventPacketId) {
        return;
    }
    const std::size_t h = header->headerSize;
    // The first size test must precede the comparison, which reads four bytes after the header.
    if (datagram.size() < h + kPenaltyCode.size() ||
        !std::equal(kPenaltyCode.begin(), kPenaltyCode.end(),
                    datagram.begin() + static_cast<std::ptrdiff_t>(h)) ||
        datagram.size() < h + kPenaltyEventSize) {
        return;
    }
    // Penalties of other cars do not touch the player's lap.
    if (datagram[h + kVehicleOffset] != header->playerCarIndex) {
        return;
    }
    if (isF1TrackLimitsInfringement(datagram[h + kInfringementOffset])) {
        eventSeen_ = true;
    }
}

void F1TrackLimitWarnings::ingestWarningCounters(telemetry::Datagram datagram) {
    // A stored lap-data record carries no counters (it reads 0 for both).
    if (telemetry::F1PacketHeader::looksLikeHxf1(datagram)) {
        return;
    }
    const auto sample = telemetry::parseF1LapDataPacket(datagram);
    if (!sample) {
        return;
    }
    countersSeen_ = true;
    totalWarnings_ = sample->totalWarnings;
    cornerCuttingWarnings_ = sample->cornerCuttingWarnings;
    // Only the first sample sets the baselines here: a game already at 2 warnings starts from 2,
    // and a later 3 counts as a warning.
    if (!baselinesSet_) {
        takeBaselines();
    }
}

// With no counters seen yet there is nothing to copy, so the first lap-data packet sets the
// baselines instead.
void F1TrackLimitWarnings::takeBaselinesForNewLap() {
    eventSeen_ = false;
    if (countersSeen_) {
        takeBaselines();
    }
}

bool F1TrackLimitWarnings::lapReceivedTrackLimitsWarning() {
    if (eventSeen_) {
        return true;
    }
    if (!countersSeen_) {
        return false;
    }
    if (!baselinesSet_) {
        takeBaselines();
        return false;
    }
    // Only a rise counts: from a baseline of 3, a counter of 4 is a warning, while 3 or 2 is not.
    return totalWarnings_ > totalBaseline_ || cornerCuttingWarnings_ > cornerCuttingBaseline_;
}

void F1TrackLimitWarnings::takeBaselines() {
    totalBaseline_ = totalWarnings_;
    cornerCuttingBaseline_ = cornerCuttingWarnings_;
    baselinesSet_ = true;
}

} // namespace halvex::recording
