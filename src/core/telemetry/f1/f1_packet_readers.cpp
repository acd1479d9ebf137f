/*
 * Extracts the player's values from single packets and derives race time and fuel use from them. A
 * parse function reads the header and hands it to its read counterpart, which for per-car packets
 * asks PlayerRecord to check the id and size and to fix where the values start. After that check,
 * each field is fetched by a pair of offsets, one for the HXF1 form and one for the game's record,
 * so both forms fill the same sample struct. The HXF1 offsets depend on the field tables in
 * f1_recording_packet.cpp and have to change together with them. The fuel functions at the end run
 * the fuel reader over a whole packet list.
 */
#include "telemetry/f1/f1_packet_readers.h"

#include "telemetry/byte_reader.h"
#include "telemetry/f1/f1_packet_header.h"

#include <cmath>

namespace halvex::telemetry {

namespace {

// The player's values in one packet: in an HXF1 packet the payload after its
// header, in a game packet the player's record of the per-car array.
class PlayerRecord {
public:
    // None unless the packet has this id and holds the whole record: at least
    // `hxf1Length` bytes in HXF1 form; a stride of `minStride` and
    // `recordBytes` from the player's record in game form.
    static std::optional<PlayerRecord> locate(F1Packet packet, const F1PacketHeader& header,
                                              std::uint8_t packetId, std::size_t hxf1Length,
                                              std::size_t minStride, std::size_t recordBytes) {
        if (header.packetId != packetId) {
            return std::nullopt;
        }
        if (header.isHxf1) {
            // The player index is not examined in this form, since the payload holds the values of
            // one car and needs no index to find them.
            if (packet.size() < hxf1Length) {
                return std::nullopt;
            }
            // The base stays 0 because HXF1 offsets count from the start of the packet, header
            // included, while game offsets count from the player's record.
            return PlayerRecord(packet, 0, true);
        }
        const auto offset =
            f1PlayerRecordOffset(header, packet.size(), header.headerSize, minStride, recordBytes);
        if (!offset) {
            return std::nullopt;
        }
        return PlayerRecord(packet, *offset, false);
    }

    bool isHxf1() const { return hxf1_; }

    // The field at `hxf1Offset` of an HXF1 packet or `recordOffset` of the
    // player's record. The guard of `locate` keeps it inside the packet; a
    // field outside would read 0.
    template <LittleEndianScalar T>
    T get(std::size_t hxf1Offset, std::size_t recordOffset) const {
        // With a 29-byte header, 57-byte records and player 3, base_ is 29 + 3 * 57 = 200, so a
        // field at record byte 20 is read at 220.
        return reader_.readOr<T>(hxf1_ ? hxf1Offset : base_ + recordOffset, T{});
    }

    // Steps by the width of T: the 16-bit brake temperatures lie 2 bytes apart, the 8-bit tyre
    // temperatures 1.
    template <LittleEndianScalar T>
    std::array<std::int64_t, 4> integers4(std::size_t hxf1Offset, std::size_t recordOffset) const {
        std::array<std::int64_t, 4> values{};
        for (std::size_t i = 0; i < 4; ++i) {
            values[i] = get<T>(hxf1Offset + i * sizeof(T), recordOffset + i * sizeof(T));
        }
        return values;
    }

    // Passes NaN and infinity through, unlike finiteFloat, so tyre pressures and wear reach the
    // caller as they were sent.
    std::array<double, 4> floats4(std::size_t hxf1Offset, std::size_t recordOffset) const {
        std::array<double, 4> values{};
        for (std::size_t i = 0; i < 4; ++i) {
            values[i] = get<float>(hxf1Offset + i * 4, recordOffset + i * 4);
        }
        return values;
    }

    // The replacement 0 looks the same as a 0 that was really sent; a caller cannot tell them
    // apart.
    double finiteFloat(std::size_t hxf1Offset, std::size_t recordOffset) const {
        const double value = get<float>(hxf1Offset, recordOffset);
        return std::isfinite(value) ? value : 0.0;
    }

private:
    PlayerRecord(F1Packet packet, std::size_t base, bool hxf1)
        : reader_(packet)
        , base_(base)
        , hxf1_(hxf1) {}

    ByteReader reader_;
    std::size_t base_;
    bool hxf1_;
};

constexpr std::size_t kLapDataRecord = kF1LapDataRecordBytes;
constexpr std::size_t kCarTelemetryRecord = kF1CarTelemetryRecordBytes;
constexpr std::size_t kMotionRecord = kF1MotionRecordBytes;
constexpr std::size_t kCarStatusRecord = kF1CarStatusRecordBytes;
constexpr std::size_t kDamageTyreWearBytes = kF1DamageTyreWearBytes;
// The fuel fields at the front of a car-status record.
constexpr std::size_t kFuelFieldsBytes = 13;

// The 16-bit counterpart of f1MillisecondsToSeconds: 0 and 65,535 stand for no time, and 23,450
// gives 23.45.
double pitMillisecondsToSeconds(std::uint16_t milliseconds) {
    return (milliseconds == 0 || milliseconds == 0xFFFF) ? 0.0 : milliseconds / 1000.0;
}

// Visits samples in list order, which the callers rely on to tell the first from the last. Packets
// that give no fuel sample are passed over, so a list may mix all packet ids.
template <typename Visit>
void forEachFuelSample(const model::PacketList& packets, Visit visit) {
    for (const auto packet : packets) {
        if (const auto sample = parseF1FuelStatusPacket(packet)) {
            visit(*sample);
        }
    }
}

} // namespace

bool F1MotionSample::hasValidPosition() const {
    return std::isfinite(worldPositionX) && std::isfinite(worldPositionY) && std::isfinite(worldPositionZ);
}

// 83,456 gives 83.456. The all-bits value has to be caught here, or it would read as a lap of more
// than 49 days.
double f1MillisecondsToSeconds(std::uint32_t milliseconds) {
    return (milliseconds == 0 || milliseconds == 0xFFFFFFFFu) ? 0.0 : milliseconds / 1000.0;
}

// The 55 is the 30-byte HXF1 header plus the 25 payload bytes of kLapDataFields. Lap distance is
// not filtered, so a NaN in the packet stays a NaN in the sample.
std::optional<F1LapDataSample> readF1LapData(F1Packet packet, const F1PacketHeader& header) {
    const auto r =
        PlayerRecord::locate(packet, header, f1_packet_id::lapData, 55, kLapDataRecord, kLapDataRecord);
    if (!r) {
        return std::nullopt;
    }
    F1LapDataSample sample{
        .currentLapTime = f1MillisecondsToSeconds(r->get<std::uint32_t>(30, 4)),
        .lapDistance = r->get<float>(34, 20),
        .carPosition = r->get<std::uint8_t>(46, 32),
        .pitStatus = r->get<std::uint8_t>(48, 34),
    };
    // The HXF1 form has no slot for these two counters. Without this test the offset 0 would fetch
    // the "H" of its magic text, and the count would read 72.
    if (!r->isHxf1()) {
        sample.totalWarnings = r->get<std::uint8_t>(0, 39);
        sample.cornerCuttingWarnings = r->get<std::uint8_t>(0, 40);
    }
    return sample;
}

// The 83 is the 30-byte header plus 53 payload bytes. Gear is read as a signed byte so that
// reverse comes out as -1 and not 255.
std::optional<F1CarTelemetrySample> readF1CarTelemetry(F1Packet packet, const F1PacketHeader& header) {
    const auto r = PlayerRecord::locate(packet, header, f1_packet_id::carTelemetry, 83, kCarTelemetryRecord,
                                        kCarTelemetryRecord);
    if (!r) {
        return std::nullopt;
    }
    return F1CarTelemetrySample{
        .speed = static_cast<double>(r->get<std::uint16_t>(30, 0)),
        .throttle = r->get<float>(32, 2),
        .steer = r->get<float>(36, 6),
        .brake = r->get<float>(40, 10),
        .gear = r->get<std::int8_t>(45, 15),
        .engineRpm = static_cast<double>(r->get<std::uint16_t>(46, 16)),
        .drs = r->get<std::uint8_t>(48, 18),
        .brakesTemperatureRlRrFlFr = r->integers4<std::uint16_t>(49, 22),
        .tyresSurfaceTemperatureRlRrFlFr = r->integers4<std::uint8_t>(57, 30),
        .tyresInnerTemperatureRlRrFlFr = r->integers4<std::uint8_t>(61, 34),
        .engineTemperature = r->get<std::uint16_t>(65, 38),
        .tyresPressureRlRrFlFr = r->floats4(67, 40),
    };
}

// HXF1 offsets run on without gaps (30, 34, 38, 42), whereas the game's record has other fields
// between the position and the g-forces, hence the jump from 8 to 36.
std::optional<F1MotionSample> readF1Motion(F1Packet packet, const F1PacketHeader& header) {
    const auto r =
        PlayerRecord::locate(packet, header, f1_packet_id::motion, 66, kMotionRecord, kMotionRecord);
    if (!r) {
        return std::nullopt;
    }
    return F1MotionSample{
        .worldPositionX = r->finiteFloat(30, 0),
        .worldPositionY = r->finiteFloat(34, 4),
        .worldPositionZ = r->finiteFloat(38, 8),
        .gForceLateral = r->finiteFloat(42, 36),
        .gForceLongitudinal = r->finiteFloat(46, 40),
        .gForceVertical = r->finiteFloat(50, 44),
    };
}

// Needs the full 55-byte stride, so a car-status packet with shorter records gives no sample here
// though readF1FuelStatus may still accept it.
std::optional<F1CarStatusSample> readF1CarStatus(F1Packet packet, const F1PacketHeader& header) {
    const auto r =
        PlayerRecord::locate(packet, header, f1_packet_id::carStatus, 68, kCarStatusRecord, kCarStatusRecord);
    if (!r) {
        return std::nullopt;
    }
    return F1CarStatusSample{
        .actualTyreCompound = r->get<std::uint8_t>(31, 25),
        .visualTyreCompound = r->get<std::uint8_t>(32, 26),
        .tyresAgeLaps = r->get<std::uint8_t>(33, 27),
        .enginePowerIce = r->finiteFloat(35, 29),
        .enginePowerMguk = r->finiteFloat(39, 33),
        .ersStoreEnergy = r->finiteFloat(43, 37),
        .ersDeployMode = r->get<std::uint8_t>(47, 41),
        .ersHarvestedThisLapMguk = r->finiteFloat(48, 42),
        .ersHarvestedThisLapMguh = r->finiteFloat(52, 46),
        .ersDeployedThisLap = r->finiteFloat(56, 50),
    };
}

std::optional<F1CarDamageSample> readF1CarDamage(F1Packet packet, const F1PacketHeader& header) {
    // Any stride that holds the tyre wear is read, so that live packets of
    // both formats (42- and 46-byte records) are, as their HXF1 reductions are.
    const auto r = PlayerRecord::locate(packet, header, f1_packet_id::carDamage, 46, kDamageTyreWearBytes,
                                        kDamageTyreWearBytes);
    if (!r) {
        return std::nullopt;
    }
    // The wear leads the record whatever its length: with 46-byte records player 3 starts at 29 +
    // 3 * 46 = 167, and the four floats are read from there.
    return F1CarDamageSample{.tyresWearRlRrFlFr = r->floats4(30, 0)};
}

// Asks only for the 13 bytes up to the end of the capacity (offset 9 plus 4). In HXF1 packets the
// two fuel floats are the last of the payload, at 60 and 64, so the whole 68 bytes are needed.
std::optional<F1FuelStatusSample> readF1FuelStatus(F1Packet packet, const F1PacketHeader& header) {
    const auto r =
        PlayerRecord::locate(packet, header, f1_packet_id::carStatus, 68, kFuelFieldsBytes, kFuelFieldsBytes);
    if (!r) {
        return std::nullopt;
    }
    const double fuel = r->get<float>(60, 5);
    const double capacity = r->get<float>(64, 9);
    // The finite tests are needed beside the comparisons because NaN compares false with
    // everything and would pass both. An empty tank of 0 is accepted, a capacity of 0 is not.
    if (!std::isfinite(fuel) || fuel < 0.0 || !std::isfinite(capacity) || capacity <= 0.0) {
        return std::nullopt;
    }
    return F1FuelStatusSample{.fuelInTank = fuel, .fuelCapacity = capacity};
}

std::optional<F1PitLaneTiming> readF1PitLaneTiming(F1Packet packet, const F1PacketHeader& header) {
    // The pit fields end at byte 51 of the game's record.
    const auto r =
        PlayerRecord::locate(packet, header, f1_packet_id::lapData, kHxf1HeaderSize + 25, kLapDataRecord, 51);
    if (!r) {
        return std::nullopt;
    }
    return F1PitLaneTiming{
        .pitLaneTime = pitMillisecondsToSeconds(r->get<std::uint16_t>(51, 47)),
        .pitStopTime = pitMillisecondsToSeconds(r->get<std::uint16_t>(53, 49)),
    };
}

// Does not go through PlayerRecord: a session packet has one body for all cars, so the values sit
// right behind the header in both forms and the player index plays no part.
std::optional<F1SessionConditions> readF1SessionConditions(F1Packet packet, const F1PacketHeader& header) {
    if (header.packetId != f1_packet_id::session) {
        return std::nullopt;
    }
    const ByteReader r(packet);
    const std::size_t h = header.headerSize;
    const auto weather = r.u8(h);
    const auto track = r.i8(h + 1);
    if (!weather || !track) {
        return std::nullopt;
    }
    F1SessionConditions conditions{.weather = *weather, .trackTemperature = *track};
    // A missing third byte leaves the air temperature empty without rejecting the sample. A 0
    // counts as a real 0 °C in a game packet only.
    if (const auto air = r.i8(h + 2); air && (*air != 0 || !header.isHxf1)) {
        conditions.airTemperature = *air;
    }
    return conditions;
}

// Like the parse functions below, accepts live and stored forms alike, since tryParse looks for
// HXF1 before the game layouts.
std::optional<F1LapDataSample> parseF1LapDataPacket(F1Packet packet) {
    const auto header = F1PacketHeader::tryParse(packet);
    return header ? readF1LapData(packet, *header) : std::nullopt;
}

std::optional<F1CarTelemetrySample> parseF1CarTelemetryPacket(F1Packet packet) {
    const auto header = F1PacketHeader::tryParse(packet);
    return header ? readF1CarTelemetry(packet, *header) : std::nullopt;
}

std::optional<F1MotionSample> parseF1MotionPacket(F1Packet packet) {
    const auto header = F1PacketHeader::tryParse(packet);
    return header ? readF1Motion(packet, *header) : std::nullopt;
}

std::optional<F1CarStatusSample> parseF1CarStatusPacket(F1Packet packet) {
    const auto header = F1PacketHeader::tryParse(packet);
    return header ? readF1CarStatus(packet, *header) : std::nullopt;
}

std::optional<F1CarDamageSample> parseF1CarDamagePacket(F1Packet packet) {
    const auto header = F1PacketHeader::tryParse(packet);
    return header ? readF1CarDamage(packet, *header) : std::nullopt;
}

std::optional<F1FuelStatusSample> parseF1FuelStatusPacket(F1Packet packet) {
    const auto header = F1PacketHeader::tryParse(packet);
    return header ? readF1FuelStatus(packet, *header) : std::nullopt;
}

std::optional<F1PitLaneTiming> parseF1PitLaneTiming(F1Packet packet) {
    const auto header = F1PacketHeader::tryParse(packet);
    return header ? readF1PitLaneTiming(packet, *header) : std::nullopt;
}

std::optional<F1SessionConditions> parseF1SessionConditions(F1Packet packet) {
    const auto header = F1PacketHeader::tryParse(packet);
    return header ? readF1SessionConditions(packet, *header) : std::nullopt;
}

std::optional<double> f1CurrentRaceTime(F1Packet packet) {
    const auto header = F1PacketHeader::tryParse(packet);
    if (!header) {
        return std::nullopt;
    }
    // A NaN session time fails this comparison too and falls through to the lap time.
    if (header->sessionTime > 1e-6) {
        return header->sessionTime;
    }
    // Only a lap-data packet can help here. Its lap time may itself be 0, which is returned as a
    // time and not as none.
    if (const auto lap = parseF1LapDataPacket(packet)) {
        return lap->currentLapTime;
    }
    return std::nullopt;
}

std::optional<double> inferF1FuelCapacityKgFromLapPackets(const model::PacketList& packets) {
    std::optional<double> capacity;
    // Each sample overwrites the one before, so the last one wins.
    forEachFuelSample(packets, [&](const F1FuelStatusSample& s) { capacity = s.fuelCapacity; });
    return capacity;
}

// Only the end points count: tanks of 50.0, 49.5 and 48.5 give 1.5, and a rise and fall in between
// leaves no trace.
std::optional<double> computeF1FuelConsumedKgFromLapPackets(const model::PacketList& packets) {
    std::optional<double> first;
    double last = 0.0;
    forEachFuelSample(packets, [&](const F1FuelStatusSample& s) {
        if (!first) {
            first = s.fuelInTank;
        }
        last = s.fuelInTank;
    });
    // Tested before last is used, because last is still its initial 0.0 when no packet gave a
    // sample.
    if (!first) {
        return std::nullopt;
    }
    return f1FuelUsedKg(*first, last);
}

std::optional<double> f1FuelUsedKg(double firstInTank, double lastInTank) {
    const double used = firstInTank - lastInTank;
    // Has to come before the sign test: NaN < 0.0 is false, so a NaN would otherwise be returned
    // as the fuel used.
    if (!std::isfinite(used)) {
        return std::nullopt;
    }
    return used < 0.0 ? 0.0 : used;
}

} // namespace halvex::telemetry
