#pragma once

// Stored packets of every kind a lap holds, made with the builders of
// tests/support, and laps of them.

#include "model/packet_list.h"
#include "support/f1_fixtures.h"
#include "support/f1_session_script.h"
#include "support/forza_datagram.h"
#include "support/lmu_maps.h"
#include "support/pmr_datagram.h"
#include "telemetry/f1/f1_recording_packet.h"
#include "telemetry/lmu/lmu_telemetry_adapter.h"
#include "telemetry/lmu/rfactor2_shared_memory.h"
#include "telemetry/pmr/pmr_serialized_telemetry.h"
#include "telemetry/pmr/pmr_telemetry_adapter.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace halvex::series::test {

using Bytes = std::vector<std::uint8_t>;

inline model::PacketList lapOf(const std::vector<Bytes>& packets) {
    return model::PacketList(packets);
}

// F1: the real 2025 payloads with the player's record where the builders put
// it; the HXF1 packet the recorder stores of a datagram.
inline telemetry::test::F1Header f1Header(std::uint8_t packetId, double sessionTime) {
    telemetry::test::F1Header h;
    h.packetId = packetId;
    h.sessionTime = static_cast<float>(sessionTime);
    return h;
}

inline Bytes f1CarTelemetry(double sessionTime, std::uint16_t speedKmh = 216) {
    telemetry::test::F1Moment m;
    m.sessionTime = sessionTime;
    m.speedKmh = speedKmh;
    return telemetry::test::f1CarTelemetry(m, f1Header(6, sessionTime));
}

inline Bytes f1LapData(double sessionTime, double lapTime, double lapDistanceM) {
    telemetry::test::F1Moment m;
    m.sessionTime = sessionTime;
    m.lapTime = lapTime;
    m.lapDistanceM = lapDistanceM;
    return telemetry::test::f1LapData(m, f1Header(2, sessionTime));
}

inline Bytes f1Real(const char* stem, std::uint8_t packetId, double sessionTime) {
    return telemetry::test::realF1Datagram(stem, f1Header(packetId, sessionTime));
}

inline Bytes f1Motion(double sessionTime) {
    return f1Real("f1_2025_id00_actual", 0, sessionTime);
}

inline Bytes f1CarStatus(double sessionTime) {
    return f1Real("f1_2025_id07_actual", 7, sessionTime);
}

inline Bytes f1CarDamage(double sessionTime) {
    return f1Real("f1_2025_id10_actual", 10, sessionTime);
}

// A session packet with its weather code and temperatures.
inline Bytes f1Session(std::uint8_t weather, std::int8_t trackTemp, std::int8_t airTemp) {
    auto bytes = telemetry::test::f1SessionPacket(7, 1200, 15, 6, f1Header(1, 1.0));
    bytes[telemetry::test::kHeader] = weather;
    bytes[telemetry::test::kHeader + 1] = static_cast<std::uint8_t>(trackTemp);
    bytes[telemetry::test::kHeader + 2] = static_cast<std::uint8_t>(airTemp);
    return bytes;
}

inline Bytes hxf1(const Bytes& datagram) {
    auto packet = telemetry::buildF1RecordingPacketHxf1V1(datagram);
    if (!packet || packet->size() == datagram.size()) {
        throw std::runtime_error("no HXF1 reduction of this datagram");
    }
    return *packet;
}

// Le Mans Ultimate: the shared-memory reader's extended version-3 packet of
// the racing maps, the version-5 record the recorder stores of it, and that
// record cut to version 4.
inline Bytes lmuLivePacket(testing::Rf2Maps maps = testing::racingMaps()) {
    testing::FakeSharedMapSource source;
    testing::publishBoth(source, maps);
    telemetry::Rfactor2SharedMemoryReader reader(source, {}, [] { return std::int64_t{1}; });
    auto packet = reader.tryReadPlayerPacket();
    if (!packet) {
        throw std::runtime_error("the reader made no packet");
    }
    return *packet;
}

inline Bytes lmuRecordV5(const Bytes& live = lmuLivePacket()) {
    telemetry::LmuTelemetryAdapter adapter;
    return adapter.buildRecordingPacketV5(live, adapter.buildFrame(live));
}

// `packet` cut (or padded) to `size` bytes with its length field following.
inline Bytes hxlmu1Resized(Bytes packet, std::size_t size) {
    packet.resize(size);
    testing::putLe<std::uint16_t>(packet, 8, static_cast<std::uint16_t>(size));
    return packet;
}

inline Bytes lmuRecordV4(const Bytes& v5 = lmuRecordV5()) {
    auto v4 = hxlmu1Resized(v5, 744);
    testing::putLe<std::uint16_t>(v4, 6, 4);
    return v4;
}

// Project Motor Racing: the adapter's PMR1 record of the builders' default
// race, at `version` (the earlier versions are prefixes of version 6).
inline Bytes pmr1Record(std::uint8_t version = 6, const testing::PmrVehicleFields& vehicle = {}) {
    telemetry::PmrTelemetryAdapter adapter({.log = {}, .nowMs = [] { return std::int64_t{0}; }});
    adapter.buildViews(testing::pmrRaceInfo());
    adapter.buildViews(testing::pmrParticipant());
    adapter.buildViews(testing::pmrVehicleTelemetry(vehicle));
    auto record = adapter.serializeCurrentState();
    if (!record) {
        throw std::runtime_error("the adapter wrote no record");
    }
    record->resize(telemetry::pmr1::minimumLength[version]);
    (*record)[telemetry::pmr1::version] = version;
    return *record;
}

} // namespace halvex::series::test
