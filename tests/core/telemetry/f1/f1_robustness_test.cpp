// Datagrams come from anyone on the network. Truncated real packets and random
// bytes go through every F1 entry point; the sanitizers of the test build
// catch any read outside the bytes. (tests/fuzz holds the libFuzzer targets.)

#include "support/f1_fixtures.h"
#include "telemetry/f1/f1_car_setup.h"
#include "telemetry/f1/f1_packet_header.h"
#include "telemetry/f1/f1_packet_readers.h"
#include "telemetry/f1/f1_recording_packet.h"
#include "telemetry/f1/f1_telemetry_adapter.h"

#include <cmath>
#include <random>

#include <gtest/gtest.h>

namespace halvex::telemetry {
namespace {

using test::F1Header;

bool frameIsFinite(const TelemetryFrame& f) {
    return std::isfinite(f.distanceTraveled) && std::isfinite(f.currentRaceTime) && std::isfinite(f.rpm) &&
           std::isfinite(f.speed) && std::isfinite(f.accel) && std::isfinite(f.brake) &&
           std::isfinite(f.fuel) && std::isfinite(f.currentLap) && std::isfinite(f.lastLap) &&
           std::isfinite(f.tireWearFrontLeft) && (!f.lapDistance || std::isfinite(*f.lapDistance)) &&
           (!f.totalDistance || std::isfinite(*f.totalDistance));
}

TEST(F1Robustness, TruncatedRealPacketsAreReadOnlyWhereTheyHoldTheRecord) {
    for (const auto& file : test::allF1Fixtures()) {
        SCOPED_TRACE(file.stem);
        const auto full = test::realF1Datagram(
            file.stem, F1Header{.format = file.format, .packetId = file.id, .player = 21});
        F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
        for (std::size_t length = 0; length <= full.size(); ++length) {
            const std::vector<std::uint8_t> cut(full.begin(),
                                                full.begin() + static_cast<std::ptrdiff_t>(length));
            if (adapter.supports(cut)) {
                adapter.buildOverlaySnapshot(cut);
                EXPECT_TRUE(frameIsFinite(adapter.buildFrame(cut))) << length;
            }
            const auto stored = buildF1RecordingPacketHxf1V1(cut);
            if (stored) {
                (void)parseF1LapDataPacket(*stored);
                (void)parseF1CarStatusPacket(*stored);
            }
            // Cut below 22 whole records, the derived stride shrinks below
            // the record size and the packet is refused.
            if (file.id == 2 && length < 29 + 22 * 57) {
                EXPECT_FALSE(parseF1LapDataPacket(cut)) << length;
            }
            if (file.id == 6 && length < 29 + 22 * 60) {
                EXPECT_FALSE(parseF1CarTelemetryPacket(cut)) << length;
            }
        }
    }
}

TEST(F1Robustness, RandomDatagramsWithPlausibleHeaders) {
    std::mt19937 random(20250601);
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    for (int i = 0; i < 20000; ++i) {
        const std::size_t length = std::uniform_int_distribution<std::size_t>(0, 1500)(random);
        std::vector<std::uint8_t> bytes(length);
        for (auto& b : bytes) {
            b = static_cast<std::uint8_t>(random());
        }
        if (length >= 29 && i % 2 == 0) {
            bytes[0] = 0xE9; // 2025
            bytes[1] = 0x07;
            bytes[6] = static_cast<std::uint8_t>(random() % 14);
            bytes[27] = static_cast<std::uint8_t>(random() % 24);
            if (i % 3 == 0) {
                bytes[7] = 1; // a few session UIDs, so new sessions occur
                std::fill(bytes.begin() + 8, bytes.begin() + 15, 0);
            }
        }
        if (i % 5 == 0 && length >= 30) {
            std::copy_n("HXF1", 4, bytes.begin());
        }
        if (adapter.supports(bytes)) {
            adapter.buildOverlaySnapshot(bytes);
            ASSERT_TRUE(frameIsFinite(adapter.buildFrame(bytes))) << i;
        }
        if (const auto stored = buildF1RecordingPacketHxf1V1(bytes)) {
            (void)parseF1CarTelemetryPacket(*stored);
            (void)parseF1CarDamagePacket(*stored);
            (void)F1CarSetupSnapshot::fromPacket(*stored);
        }
        (void)parseF1MotionPacket(bytes);
        (void)parseF1PitLaneTiming(bytes);
    }
    const F1PlayerSnapshot& p = adapter.state().player();
    EXPECT_GE(p.fuelFraction, 0.0);
    EXPECT_LE(p.fuelFraction, 1.0);
    EXPECT_LE(p.throttlePercent, 100.0);
}

TEST(F1Robustness, CountsFromThePacketNeverIndexPastTheirArray) {
    // A final classification claiming 200 cars reads car min(player, 21).
    test::F1Datagram d = test::F1Datagram::perCar({.packetId = 8, .player = 21}, 46, 1);
    d.put<std::uint8_t>(29, 200);
    d.put<std::uint8_t>(29 + 1 + 21 * 46 + 5, 3);
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    EXPECT_EQ(adapter.buildFrame(d.bytes()).f1ResultStatus, 3);
    // The session-history payload claiming nine tyre stints of eight is taken
    // and stored as received; nothing reads its counts.
    const auto history = test::realF1Datagram("f1_2025_id11_actual_invalid_count", F1Header{.packetId = 11});
    EXPECT_TRUE(adapter.supports(history));
    adapter.buildFrame(history);
    EXPECT_EQ(buildF1RecordingPacketHxf1V1(history), history);
}

} // namespace
} // namespace halvex::telemetry
