#pragma once

// The reader of Le Mans Ultimate's telemetry. The game-side plug-in (or any
// other producer of the standard rFactor 2 maps) publishes two named
// shared-memory maps, scoring and telemetry, and rewrites them while the game
// runs. The reader opens both read-only, takes a consistent copy of each,
// picks the player's car, and packs one moment of it into a 3,550-byte HXLMU1
// version-3 packet (hxlmu1_layout.h), which then goes the way of any game
// datagram.
//
// The maps come from another process and may hold anything: vehicle counts
// are clamped to the 128 slots, every read of a copy is bounds-checked, and a
// map smaller than its published size is not read at all.
//
// One reader lives as long as the live engine that polls it, on one thread.
// It keeps no data between reads; every packet is built from fresh copies.

#include "telemetry/debug_log.h"
#include "telemetry/lmu/shared_map_source.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace halvex::telemetry {

class Rfactor2SharedMemoryReader {
public:
    // Milliseconds since the Unix epoch, for the packet's time stamp.
    using WallClockMs = std::function<std::int64_t()>;

    static constexpr int maxReadAttempts = 6;

    // Opens nothing yet. `maps` must outlive the reader.
    explicit Rfactor2SharedMemoryReader(SharedMapSource& maps, DebugLog log = standardErrorLog(),
                                        WallClockMs wallClockMs = {});
    ~Rfactor2SharedMemoryReader();
    Rfactor2SharedMemoryReader(const Rfactor2SharedMemoryReader&) = delete;
    Rfactor2SharedMemoryReader& operator=(const Rfactor2SharedMemoryReader&) = delete;

    // Opens and maps both maps unless both are open already; true when both
    // views are open afterwards. A half-open state is closed first and never
    // kept: on any failure nothing stays open.
    bool ensureOpen();
    // Both views are open.
    bool isAvailable() const;
    // Unmaps the views and closes the mappings; safe at any time, also twice.
    void close();

    // One HXLMU1 version-3 packet of the player's car, or none when the maps
    // are not there, no consistent copy could be taken, or no car was found.
    std::optional<std::vector<std::uint8_t>> tryReadPlayerPacket();

    // Whether a producer publishes the maps at all: true when the telemetry
    // map, or else the scoring map, can be opened. Keeps nothing open.
    static bool isProducerAvailable(SharedMapSource& maps);

private:
    SharedMapSource& maps_;
    DebugLog log_;
    WallClockMs wallClockMs_;
    SharedMapSource::Handle scoringHandle_ = SharedMapSource::kNoMapping;
    SharedMapSource::Handle telemetryHandle_ = SharedMapSource::kNoMapping;
    const std::uint8_t* scoringView_ = nullptr;
    const std::uint8_t* telemetryView_ = nullptr;
};

namespace lmu {

// A copy of the `length` bytes at `view` (at least 8) that the producer did
// not change while it was taken, or none after `attempts` tries, one right
// after the other. The producer bumps the begin counter (bytes 0-3) before it
// writes and the end counter (bytes 4-7) after; a copy counts when both
// counters, read before and again after the copy, are one and the same value
// other than 0 (0 means the producer has never written). Reading both sides
// matters: a begin counter read before the copy and an end counter read after
// it still agree when the producer starts its next update in the middle of
// the copy, and that copy is torn.
std::optional<std::vector<std::uint8_t>> readStableSnapshot(const std::uint8_t* view, std::size_t length,
                                                            int attempts);

} // namespace lmu

} // namespace halvex::telemetry
