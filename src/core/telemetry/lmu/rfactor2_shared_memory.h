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
// Every packet is built from fresh copies. What it keeps between reads is
// room, not data: the two copy buffers and the packet, made once, and the two
// name fields of the packet together with the map bytes they were made from,
// so that a name is converted again only when the game reports another one.
// A copy takes only the bytes of a map that are read: the map's head and the
// records its own vehicle count covers.

#include "telemetry/debug_log.h"
#include "telemetry/lmu/hxlmu1_layout.h"
#include "telemetry/lmu/lmu_text.h"
#include "telemetry/lmu/shared_map_source.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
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
    // The bytes are the reader's own: they stay valid and unchanged until the
    // next read, and go with the reader.
    std::optional<std::span<const std::uint8_t>> readPlayerPacket();
    // The same packet as a vector of its own.
    std::optional<std::vector<std::uint8_t>> tryReadPlayerPacket();

    // Whether a producer publishes the maps at all: true when the telemetry
    // map, or else the scoring map, can be opened. Keeps nothing open.
    static bool isProducerAvailable(SharedMapSource& maps);

private:
    // A text field of the packet as last written, and the map bytes (one
    // field, or two for the track: scoring's, then telemetry's) it came from.
    struct NameField {
        std::array<std::uint8_t, 2 * lmu::kFixedTextSize> source{};
        std::size_t sourceSize = 0;
        std::array<std::uint8_t, lmu::kFixedTextSize> text{};

        // The field for the text of `first`, or of `second` when that of
        // `first` is empty; converted again only when the bytes differ from
        // last time's. Each span holds at most kFixedTextSize bytes.
        const std::array<std::uint8_t, lmu::kFixedTextSize>& textOf(std::span<const std::uint8_t> first,
                                                                    std::span<const std::uint8_t> second);
    };

    // Frees a copy buffer, which is allocated cache-line aligned like the
    // maps' views: a copy between ends aligned alike is the fastest.
    struct AlignedFree {
        void operator()(std::uint8_t* bytes) const;
    };

    SharedMapSource& maps_;
    DebugLog log_;
    WallClockMs wallClockMs_;
    SharedMapSource::Handle scoringHandle_ = SharedMapSource::kNoMapping;
    SharedMapSource::Handle telemetryHandle_ = SharedMapSource::kNoMapping;
    const std::uint8_t* scoringView_ = nullptr;
    const std::uint8_t* telemetryView_ = nullptr;
    // Room for whole copies; only the front of each is written and read.
    std::unique_ptr<std::uint8_t[], AlignedFree> scoringCopy_;
    std::unique_ptr<std::uint8_t[], AlignedFree> telemetryCopy_;
    std::vector<std::uint8_t> packet_;
    NameField vehicleName_;
    NameField trackName_;
};

namespace lmu {

// Where a map keeps its records: an s32 count of the records in use at
// `countOffset`, within the head, and up to `maxRecords` records of
// `recordSize` bytes each from `recordsOffset`, where the head ends.
struct MapShape {
    std::size_t countOffset;
    std::size_t recordsOffset;
    std::size_t recordSize;
    std::size_t maxRecords;

    constexpr std::size_t size() const { return recordsOffset + recordSize * maxRecords; }
};

inline constexpr MapShape kScoringShape{.countOffset = maps::scoringInfoOffset + info::numVehicles,
                                        .recordsOffset = maps::vehicleScoringOffset,
                                        .recordSize = maps::vehicleScoringSize,
                                        .maxRecords = maps::maxVehicles};
inline constexpr MapShape kTelemetryShape{.countOffset = maps::telemetryVehicleCount,
                                          .recordsOffset = maps::vehicleTelemetryOffset,
                                          .recordSize = maps::vehicleTelemetrySize,
                                          .maxRecords = maps::maxVehicles};
static_assert(kScoringShape.size() == maps::scoringMapSize);
static_assert(kTelemetryShape.size() == maps::telemetryMapSize);

// The longest one copy waits, in all its tries, for the producer to finish
// updates in progress. An update takes the game's producer tens of
// microseconds, a slow one (a test's, under the sanitizers) a few hundred; a
// producer that stopped in the middle of one costs each read this wait until
// the stale watch re-opens the maps.
inline constexpr std::chrono::milliseconds kUpdateWait{2};

// A copy into the front of `buffer` of the bytes of the map at `view` that
// its own count covers: the head, then the first `count` records, the count
// clamped to 0..maxRecords (the map holds shape.size() bytes). The copy is
// one the producer did not change while it was taken, or none after
// `attempts` tries; none too when the view is null, `buffer` is shorter than
// the map, or the head cannot hold both counters and the count. The producer
// bumps the begin counter (bytes 0-3) before it writes and the end counter
// (bytes 4-7) after; a copy counts when both counters, read before and again
// after the copy, are one and the same value other than 0 (0 means the
// producer has never written). Reading both sides matters: a begin counter
// read before the copy and an end counter read after it still agree when the
// producer starts its next update in the middle of the copy, and that copy is
// torn. The count is read between the two readings as well, so a copy that
// counts holds that count and the records of the same update.
//
// A try that finds an update in progress (the two counters differ) first
// watches the counters until it ends, within kUpdateWait for the whole copy,
// so that how soon the tries give up does not depend on how fast a copy is.
std::optional<std::span<const std::uint8_t>> readStableSnapshot(const std::uint8_t* view,
                                                                const MapShape& shape,
                                                                std::span<std::uint8_t> buffer, int attempts);

} // namespace lmu

} // namespace halvex::telemetry
