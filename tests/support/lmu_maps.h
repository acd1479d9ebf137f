#pragma once

// Le Mans Ultimate test data: the two rFactor 2 shared-memory maps written
// field by field at the published offsets, HXLMU1 packets written at the
// documented offsets, and a SharedMapSource over the test's own buffers. The
// offsets here are written out as numbers, not taken from the decoder's
// layout header, so that a wrong constant there reads a wrong value here.

#include "telemetry/lmu/shared_map_source.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::testing {

static_assert(std::endian::native == std::endian::little, "the test data is written in host order");

using Bytes = std::vector<std::uint8_t>;

template <typename T>
void putLe(Bytes& bytes, std::size_t offset, T value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

template <typename T>
T getLe(const Bytes& bytes, std::size_t offset) {
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// `raw` as 8-bit character codes into a zero-filled field of `width` bytes.
inline void putText(Bytes& bytes, std::size_t offset, std::size_t width, std::string_view raw) {
    std::memset(bytes.data() + offset, 0, width);
    std::memcpy(bytes.data() + offset, raw.data(), std::min(width, raw.size()));
}

// A double at every 8-byte step of [from, to): base, base + 1, ... so that a
// reader off by a field reads a visibly wrong value.
inline void fillDistinctDoubles(Bytes& bytes, std::size_t from, std::size_t to, double base) {
    for (std::size_t at = from; at + 8 <= to; at += 8) {
        putLe<double>(bytes, at, base + static_cast<double>((at - from) / 8));
    }
}

struct Rf2Maps {
    static constexpr std::size_t kScoringSize = 75312;
    static constexpr std::size_t kTelemetrySize = 241680;
    static constexpr std::size_t kInfo = 12; // scoring info record, 548 bytes

    static constexpr std::size_t scoringVehicle(std::size_t index) { return 560 + 584 * index; }
    static constexpr std::size_t telemetryVehicle(std::size_t index) { return 16 + 1888 * index; }
    static constexpr std::size_t wheel(std::size_t index, std::size_t wheel) {
        return telemetryVehicle(index) + 848 + 260 * wheel;
    }

    Bytes scoring = Bytes(kScoringSize);
    Bytes telemetry = Bytes(kTelemetrySize);

    void setVersions(std::uint32_t scoringBegin, std::uint32_t scoringEnd, std::uint32_t telemetryBegin,
                     std::uint32_t telemetryEnd) {
        putLe(scoring, 0, scoringBegin);
        putLe(scoring, 4, scoringEnd);
        putLe(telemetry, 0, telemetryBegin);
        putLe(telemetry, 4, telemetryEnd);
    }
    void setVersions(std::uint32_t version) { setVersions(version, version, version, version); }
    void setScoringCount(std::int32_t count) { putLe(scoring, kInfo + 104, count); }
    void setTelemetryCount(std::int32_t count) { putLe(telemetry, 12, count); }

    // Every slot empty (id -1).
    void clearSlots() {
        for (std::size_t i = 0; i < 128; ++i) {
            putLe<std::int32_t>(scoring, scoringVehicle(i), -1);
            putLe<std::int32_t>(telemetry, telemetryVehicle(i), -1);
        }
    }

    void setScoringVehicle(std::size_t index, std::int32_t id, std::uint8_t place, bool isPlayer) {
        const auto at = scoringVehicle(index);
        putLe(scoring, at + 0, id);
        putLe<std::uint8_t>(scoring, at + 196, isPlayer ? 1 : 0);
        putLe(scoring, at + 199, place);
    }

    void setTelemetryVehicle(std::size_t index, std::int32_t id) {
        putLe(telemetry, telemetryVehicle(index), id);
    }
};

// One published moment of a race: three cars; the player (id 12) runs second
// in scoring slot 1 and telemetry slot 2, the leader (id 11) is in slot 0 of
// both. Each car's records hold distinct doubles; the named fields below are
// set over them.
struct RacingPlayer {
    static constexpr std::uint32_t kScoringVersion = 4711;
    static constexpr std::uint32_t kTelemetryVersion = 90210;
    static constexpr std::int32_t kId = 12;
    static constexpr std::size_t kScoringSlot = 1;
    static constexpr std::size_t kTelemetrySlot = 2;
    static constexpr double kTrackLength = 13626.0;
    static constexpr double kLapDist = 4321.5;
    static constexpr double kLastLap = 211.875;
    static constexpr double kElapsed = 1234.5;
    static constexpr double kLapStart = 1200.25;
    static constexpr std::int32_t kLapNumber = 4;
    static constexpr std::int32_t kGear = 5;
    static constexpr double kRpm = 7450.5;
    static constexpr double kMaxRpm = 8800.0;
    static constexpr double kThrottle = 0.875;
    static constexpr double kBrake = 0.125;
    static constexpr double kSteering = -0.25;
    static constexpr double kClutch = 0.0625;
    static constexpr double kFuel = 61.5;
    static constexpr double kFuelCapacity = 90.0;
    static constexpr double kTorque = 612.5;
    static constexpr double kDeltaBest = -0.375;
    static constexpr std::uint8_t kGamePhase = 5;
    static constexpr std::uint8_t kPlace = 2;
};

inline Rf2Maps racingMaps() {
    using P = RacingPlayer;
    Rf2Maps m;
    m.clearSlots();
    m.setVersions(P::kScoringVersion, P::kScoringVersion, P::kTelemetryVersion, P::kTelemetryVersion);
    fillDistinctDoubles(m.scoring, Rf2Maps::kInfo, Rf2Maps::kInfo + 548, 1000.0);
    putText(m.scoring, Rf2Maps::kInfo + 0, 64, "Circuit de la Sarthe");
    putLe<std::int32_t>(m.scoring, Rf2Maps::kInfo + 64, 3);  // session
    putLe<std::int32_t>(m.scoring, Rf2Maps::kInfo + 84, 24); // maximum laps
    putLe<double>(m.scoring, Rf2Maps::kInfo + 88, P::kTrackLength);
    putLe<std::int32_t>(m.scoring, Rf2Maps::kInfo + 104, 3);
    putLe<std::uint32_t>(m.scoring, Rf2Maps::kInfo + 108, P::kGamePhase); // u8 and the bytes after it
    m.setScoringCount(3);

    const std::int32_t ids[] = {11, P::kId, 13};
    for (std::size_t slot = 0; slot < 3; ++slot) {
        const auto at = Rf2Maps::scoringVehicle(slot);
        fillDistinctDoubles(m.scoring, at, at + 584, 2000.0 + 100.0 * static_cast<double>(slot));
        putLe<std::int32_t>(m.scoring, at + 0, ids[slot]);
        putText(m.scoring, at + 36, 64, "Toyota Gazoo Racing 2025 #7");
        putLe<std::int16_t>(m.scoring, at + 100, 17); // laps completed
        putLe<std::int16_t>(m.scoring, at + 102, 2);  // sector 2, and the byte after it
        putLe<std::int16_t>(m.scoring, at + 194, 1);  // penalties
        putLe<std::uint32_t>(m.scoring, at + 196, 0); // not the player, not in the pits
        putLe<std::uint8_t>(m.scoring, at + 199, static_cast<std::uint8_t>(slot + 1));
        putText(m.scoring, at + 200, 32, "Hypercar");
        putLe<std::uint8_t>(m.scoring, at + 507, 0);
    }
    const auto player = Rf2Maps::scoringVehicle(P::kScoringSlot);
    putLe<double>(m.scoring, player + 104, P::kLapDist);
    putLe<double>(m.scoring, player + 168, P::kLastLap);
    putLe<double>(m.scoring, player + 176, 40.5);  // current sector 1
    putLe<double>(m.scoring, player + 184, 101.0); // current sectors 1 and 2
    putLe<std::uint8_t>(m.scoring, player + 196, 1);
    putLe<std::uint8_t>(m.scoring, player + 199, P::kPlace);

    m.setTelemetryCount(3);
    const std::int32_t telemetryIds[] = {11, 13, P::kId};
    for (std::size_t slot = 0; slot < 3; ++slot) {
        const auto at = Rf2Maps::telemetryVehicle(slot);
        fillDistinctDoubles(m.telemetry, at, at + 1888, 10000.0 + 1000.0 * static_cast<double>(slot));
        putLe<std::int32_t>(m.telemetry, at + 0, telemetryIds[slot]);
        putLe<std::int32_t>(m.telemetry, at + 20, 3);
        putText(m.telemetry, at + 32, 64, "Toyota Gazoo Racing 2025 #7");
        putText(m.telemetry, at + 96, 64, "Circuit de la Sarthe");
        putLe<std::int32_t>(m.telemetry, at + 352, 3);
        putLe<std::uint16_t>(m.telemetry, at + 606, 0x0201); // compound indexes 1 and 2
        putText(m.telemetry, at + 620, 18, "Medium");
        putText(m.telemetry, at + 638, 18, "Hard");
        for (std::size_t w = 0; w < 4; ++w) {
            const auto wheel = at + 848 + 260 * w;
            putLe<double>(m.telemetry, wheel + 112, 0.5 + 0.05 * static_cast<double>(w)); // grip
            putLe<double>(m.telemetry, wheel + 152, 0.9 - 0.1 * static_cast<double>(w));  // wear
            putLe<std::uint32_t>(m.telemetry, wheel + 176, 0x21000001); // surface 1, radius 0x21 at +179
        }
    }
    const auto t = Rf2Maps::telemetryVehicle(P::kTelemetrySlot);
    putLe<double>(m.telemetry, t + 12, P::kElapsed);
    putLe<double>(m.telemetry, t + 24, P::kLapStart);
    putLe<std::int32_t>(m.telemetry, t + 20, P::kLapNumber);
    putLe<double>(m.telemetry, t + 184, 30.0); // local velocity 30, 40, 0 m/s: 50 m/s
    putLe<double>(m.telemetry, t + 192, 40.0);
    putLe<double>(m.telemetry, t + 200, 0.0);
    putLe<std::int32_t>(m.telemetry, t + 352, P::kGear);
    putLe<double>(m.telemetry, t + 356, P::kRpm);
    putLe<double>(m.telemetry, t + 388, P::kThrottle);
    putLe<double>(m.telemetry, t + 396, P::kBrake);
    putLe<double>(m.telemetry, t + 404, P::kSteering);
    putLe<double>(m.telemetry, t + 412, P::kClutch);
    putLe<double>(m.telemetry, t + 524, P::kFuel);
    putLe<double>(m.telemetry, t + 532, P::kMaxRpm);
    putLe<double>(m.telemetry, t + 592, P::kTorque);
    putLe<double>(m.telemetry, t + 608, P::kFuelCapacity);
    putLe<double>(m.telemetry, t + 696, P::kDeltaBest);
    for (std::size_t w = 0; w < 4; ++w) {
        const auto wheel = Rf2Maps::wheel(P::kTelemetrySlot, w);
        putLe<double>(m.telemetry, wheel + 24, 400.0 + static_cast<double>(w));  // brake °C
        putLe<double>(m.telemetry, wheel + 120, 170.0 + static_cast<double>(w)); // kPa
        putLe<double>(m.telemetry, wheel + 128, 360.0);                          // treads, K
        putLe<double>(m.telemetry, wheel + 136, 363.0);
        putLe<double>(m.telemetry, wheel + 144, 366.0 + 3.0 * static_cast<double>(w));
    }
    return m;
}

// An HXLMU1 packet of `size` zero bytes with its prefix: magic, version and a
// length field of `size`.
inline Bytes hxlmu1(std::uint16_t version, std::size_t size) {
    Bytes bytes(size);
    if (size >= 10) {
        std::memcpy(bytes.data(), "HXLMU1", 6);
        putLe(bytes, 6, version);
        putLe(bytes, 8, static_cast<std::uint16_t>(size));
    }
    return bytes;
}

// Named shared memory over the test's own buffers, counting every call.
class FakeSharedMapSource : public telemetry::SharedMapSource {
public:
    // The buffer stays the test's; it must outlive every view of it.
    void publish(const std::string& name, Bytes& bytes) { published_[name] = &bytes; }
    void withdraw(const std::string& name) { published_.erase(name); }
    // Opening still works, mapping a view of that map fails.
    void failViewsOf(const std::string& name) { failingViews_.insert(name); }

    Handle openMapping(std::string_view name) override {
        ++opens;
        const auto it = published_.find(std::string(name));
        if (it == published_.end()) {
            return kNoMapping;
        }
        const Handle handle = nextHandle_++;
        names_[handle] = it->first;
        openHandles.insert(handle);
        return handle;
    }

    const std::uint8_t* mapView(Handle mapping, std::size_t length) override {
        ++mapCalls;
        const auto name = names_.find(mapping);
        if (name == names_.end() || failingViews_.count(name->second) != 0) {
            return nullptr;
        }
        const auto it = published_.find(name->second);
        if (it == published_.end() || it->second->size() < length) {
            return nullptr;
        }
        ++openViews;
        return it->second->data();
    }

    void unmapView(const std::uint8_t* view, std::size_t) override {
        if (view != nullptr) {
            --openViews;
        }
    }

    void closeMapping(Handle mapping) override {
        ++closes;
        openHandles.erase(mapping);
    }

    int opens = 0;
    int closes = 0;
    int mapCalls = 0;
    int openViews = 0;
    std::set<Handle> openHandles;

private:
    std::map<std::string, Bytes*> published_;
    std::set<std::string> failingViews_;
    std::map<Handle, std::string> names_;
    Handle nextHandle_ = 1;
};

inline constexpr const char* kScoringMapName = "$rFactor2SMMP_Scoring$";
inline constexpr const char* kTelemetryMapName = "$rFactor2SMMP_Telemetry$";

// Both maps of `maps` published under their names.
inline void publishBoth(FakeSharedMapSource& source, Rf2Maps& maps) {
    source.publish(kScoringMapName, maps.scoring);
    source.publish(kTelemetryMapName, maps.telemetry);
}

} // namespace halvex::testing
