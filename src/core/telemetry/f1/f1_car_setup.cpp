/*
 * Decodes one car's setup from an F1 telemetry packet and renders it as a JSON map or as text.
 * fromPacket checks the packet type, finds the player's record and passes its offset to
 * fromByteData, which reads the fields at fixed positions. The two entry points treat bad input
 * differently: fromPacket returns nothing, while fromByteData throws when the record does not fit.
 * toString relies on formatShortestDouble for its fractional values, whereas toNumericMap stores
 * the numbers themselves.
 */
#include "telemetry/f1/f1_car_setup.h"

#include "telemetry/byte_reader.h"
#include "telemetry/f1/f1_packet_header.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace halvex::telemetry {

F1CarSetupSnapshot F1CarSetupSnapshot::fromByteData(std::span<const std::uint8_t> bytes, std::size_t offset) {
    // Slicing first makes the field positions below relative to the record, whatever its place in
    // the packet.
    const auto record = ByteReader(bytes).slice(offset, kF1CarSetupRecordBytes);
    if (!record) {
        throw std::out_of_range("F1 car setup record needs 50 bytes at offset " + std::to_string(offset) +
                                " of " + std::to_string(bytes.size()));
    }
    // The fallback of 0 is not needed for a complete record: the last field starts at 46 and takes
    // 4 bytes, ending exactly at 50. Single bytes are widened to 64-bit integers.
    const auto u8 = [&](std::size_t at) -> std::int64_t { return record->readOr<std::uint8_t>(at, 0); };
    // Fields are packed without padding, so floats sit at odd positions such as 29 and 33 and go
    // through the reader, not a struct laid over the bytes.
    const auto f32 = [&](std::size_t at) -> double { return record->readOr<float>(at, 0.0f); };
    return F1CarSetupSnapshot{
        .frontWing = u8(0),
        .rearWing = u8(1),
        .onThrottle = u8(2),
        .offThrottle = u8(3),
        .frontCamber = f32(4),
        .rearCamber = f32(8),
        .frontToe = f32(12),
        .rearToe = f32(16),
        .frontSuspension = u8(20),
        .rearSuspension = u8(21),
        .frontAntiRollBar = u8(22),
        .rearAntiRollBar = u8(23),
        .frontRideHeight = u8(24),
        .rearRideHeight = u8(25),
        .brakePressure = u8(26),
        .brakeBias = u8(27),
        .engineBraking = u8(28),
        .rearLeftTyrePressure = f32(29),
        .rearRightTyrePressure = f32(33),
        .frontLeftTyrePressure = f32(37),
        .frontRightTyrePressure = f32(41),
        .ballast = u8(45),
        .fuelLoad = f32(46),
    };
}

std::optional<F1CarSetupSnapshot> F1CarSetupSnapshot::fromPacket(std::span<const std::uint8_t> packet) {
    // Any packet that has no parsable header or is not a car setup packet gives an empty result,
    // so callers may pass every packet they receive.
    const auto header = F1PacketHeader::tryParse(packet);
    if (!header || header->packetId != f1_packet_id::carSetups) {
        return std::nullopt;
    }
    // An Hxf1 packet has the record directly behind its header, so no car index is involved.
    std::size_t offset = kHxf1HeaderSize;
    if (!header->isHxf1) {
        // The index must be validated before it is used as a multiplier for the offset.
        if (!header->hasValidPlayerIndex()) {
            return std::nullopt;
        }
        // Records lie back to back in car order: index 3 starts 3 × 50 = 150 bytes after the
        // header.
        offset = header->headerSize + header->playerCarIndex * kF1CarSetupRecordBytes;
    }
    // Checked here so that a truncated packet gives an empty result instead of the exception from
    // fromByteData.
    if (!ByteReader(packet).has(offset, kF1CarSetupRecordBytes)) {
        return std::nullopt;
    }
    return fromByteData(packet, offset);
}

nlohmann::ordered_json F1CarSetupSnapshot::toNumericMap() const {
    // An ordered object keeps the keys in the order they are inserted below. Several keys differ
    // from the field names, and ballast and fuelLoad are not included.
    nlohmann::ordered_json map = nlohmann::ordered_json::object();
    map["frontWingAero"] = frontWing;
    map["rearWingAero"] = rearWing;
    map["onThrottleDiff"] = onThrottle;
    map["offThrottleDiff"] = offThrottle;
    map["frontCamber"] = frontCamber;
    map["rearCamber"] = rearCamber;
    map["frontToe"] = frontToe;
    map["rearToe"] = rearToe;
    map["frontSuspension"] = frontSuspension;
    map["rearSuspension"] = rearSuspension;
    map["frontAntiRollBar"] = frontAntiRollBar;
    map["rearAntiRollBar"] = rearAntiRollBar;
    map["frontRideHeight"] = frontRideHeight;
    map["rearRideHeight"] = rearRideHeight;
    map["brakePressure"] = brakePressure;
    map["brakeBias"] = brakeBias;
    map["engineBraking"] = engineBraking;
    map["frontLeftTyrePressure"] = frontLeftTyrePressure;
    map["frontRightTyrePressure"] = frontRightTyrePressure;
    map["rearLeftTyrePressure"] = rearLeftTyrePressure;
    map["rearRightTyrePressure"] = rearRightTyrePressure;
    return map;
}

// std::to_chars without a precision yields the fewest digits that read back as the same double.
// The text is then adjusted so that plain values always show a decimal point.
std::string formatShortestDouble(double value) {
    // NaN and the infinities are answered first, because the magnitude test below would send them
    // to exponent notation.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Large enough for either notation, since plain output is limited to magnitudes below 1e21 and
    // to small values from 1e-6 up.
    char buffer[64];
    const double magnitude = std::abs(value);
    // Plain notation between 1e-6 and 1e21, exponent notation outside.
    const bool plain = magnitude == 0.0 || (magnitude >= 1e-6 && magnitude < 1e21);
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                         plain ? std::chars_format::fixed : std::chars_format::scientific);
    std::string text(buffer, ec == std::errc{} ? end : buffer);
    if (plain) {
        // A whole number comes out without a point: 5.0 is written as "5" and becomes "5.0", and
        // negative zero becomes "-0.0".
        if (text.find('.') == std::string::npos) {
            text += ".0";
        }
        return text;
    }
    // "1e-07" -> "1e-7", "1e+21" stays.
    const auto e = text.find('e');
    if (e != std::string::npos && e + 2 < text.size()) {
        // Skips the 'e' and the sign that follows it. The loop stops while one digit is left, so
        // an exponent is never emptied.
        std::size_t digits = e + 2;
        while (digits + 1 < text.size() && text[digits] == '0') {
            text.erase(digits, 1);
        }
    }
    return text;
}

// Pressures are grouped by axle with left before right, and the front pair comes first although
// the record stores the rear pair first.
std::string F1CarSetupSnapshot::toString() const {
    const auto d = formatShortestDouble;
    return "F1CarSetupSnapshot(frontWing: " + std::to_string(frontWing) +
           ", rearWing: " + std::to_string(rearWing) + ", onThrottle: " + std::to_string(onThrottle) +
           ", offThrottle: " + std::to_string(offThrottle) + ", frontCamber: " + d(frontCamber) +
           ", rearCamber: " + d(rearCamber) + ", frontToe: " + d(frontToe) + ", rearToe: " + d(rearToe) +
           ", frontSuspension: " + std::to_string(frontSuspension) +
           ", rearSuspension: " + std::to_string(rearSuspension) +
           ", frontAntiRollBar: " + std::to_string(frontAntiRollBar) +
           ", rearAntiRollBar: " + std::to_string(rearAntiRollBar) +
           ", frontRideHeight: " + std::to_string(frontRideHeight) +
           ", rearRideHeight: " + std::to_string(rearRideHeight) +
           ", brakePressure: " + std::to_string(brakePressure) + ", brakeBias: " + std::to_string(brakeBias) +
           ", engineBraking: " + std::to_string(engineBraking) + ", frontTyrePressures: [" +
           d(frontLeftTyrePressure) + ", " + d(frontRightTyrePressure) + "], rearTyrePressures: [" +
           d(rearLeftTyrePressure) + ", " + d(rearRightTyrePressure) +
           "], ballast: " + std::to_string(ballast) + ", fuelLoad: " + d(fuelLoad) + ")";
}

} // namespace halvex::telemetry
