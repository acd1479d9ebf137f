/*
 * Exercises the detection of a skipped Forza lap from stored packets: a finite distance clearly
 * behind the line in a Motorsport-sized datagram is the signal, and one lap of a pair holding it
 * is enough. Distances in metres become raw packets, packets become a lap, and the two detection
 * functions run on those.
 */
#include "live/forza_skip_lap.h"
#include "support/forza_datagram.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::live {
namespace {

using halvex::testing::ForzaDatagram;
using halvex::testing::forzaHorizonDatagram;
using halvex::testing::forzaMotorsportDatagram;

// A Forza datagram at `metres` of race distance.
ForzaDatagram at(float metres) {
    ForzaDatagram d;
    d.distanceTraveled = metres;
    return d;
}

model::PacketList lapAt(std::initializer_list<float> metres) {
    model::PacketList packets;
    for (const float m : metres) {
        packets.append(forzaMotorsportDatagram(at(m)));
    }
    return packets;
}

model::FMLap storedLap(model::PacketList packets) {
    auto lap = model::FMLap::empty();
    lap.data = std::move(packets);
    return lap;
}

// The threshold lies between 0.5 m and 2 m behind the line: -0.5 m still passes as on the line,
// while -2.0 m counts even as the last packet.
TEST(ForzaNegativeDistanceSignal, NeedsAMotorsportPacketBehindTheLine) {
    EXPECT_FALSE(containsForzaNegativeDistanceSignal({}));
    EXPECT_FALSE(containsForzaNegativeDistanceSignal(lapAt({10.0f, 4000.0f})));
    EXPECT_FALSE(containsForzaNegativeDistanceSignal(lapAt({-0.5f, 12.0f}))); // -0.0005 km: on the line
    EXPECT_TRUE(containsForzaNegativeDistanceSignal(lapAt({12.0f, -2.0f})));  // -0.002 km
    // Minus infinity would pass a plain less-than test, so non-finite distances have to be ruled
    // out separately.
    EXPECT_FALSE(containsForzaNegativeDistanceSignal(
        lapAt({std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()})));
}

// At -500 m the distance alone would count, yet a packet one byte short or one byte long is
// skipped.
TEST(ForzaNegativeDistanceSignal, SkipsPacketsOfOtherSizes) {
    auto horizon = forzaHorizonDatagram(at(-500.0f));
    auto truncated = forzaMotorsportDatagram(at(-500.0f));
    truncated.pop_back();
    auto longer = forzaMotorsportDatagram(at(-500.0f));
    longer.push_back(0);
    const model::PacketList packets{horizon, truncated, longer, model::Bytes{}};
    EXPECT_FALSE(containsForzaNegativeDistanceSignal(packets));
}

TEST(ForzaSkipLapTransition, EitherLapMayHoldTheSignal) {
    const auto clean = storedLap(lapAt({10.0f, 2000.0f}));
    const auto behindTheLine = storedLap(lapAt({-150.0f, 10.0f}));
    EXPECT_FALSE(isLikelyForzaSkipLapTransition(clean, clean));
    EXPECT_TRUE(isLikelyForzaSkipLapTransition(behindTheLine, clean));
    EXPECT_TRUE(isLikelyForzaSkipLapTransition(clean, behindTheLine));
    EXPECT_FALSE(isLikelyForzaSkipLapTransition(storedLap({}), storedLap({})));
}

} // namespace
} // namespace halvex::live
