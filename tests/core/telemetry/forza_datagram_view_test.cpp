/*
 * Feeds raw byte buffers to the datagram view and checks which ones it takes and what it reads
 * from them. Buffers of 324 and 331 bytes yield a view; the other lengths tried yield none. The
 * second case encodes one set of values in both layouts and reads them back through the same
 * accessors, so a wrong offset in either layout shows up as an unequal field.
 */
#include "support/forza_datagram.h"
#include "telemetry/forza/forza_datagram_view.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::telemetry::forza {
namespace {

using halvex::testing::ForzaDatagram;

TEST(ForzaDatagramView, OnlyTheTwoDatagramSizes) {
    // The near misses matter most: 323 and 325 sit on either side of 324, 330 and 332 on either
    // side of 331, so a range check instead of an exact match would fail.
    for (const std::size_t size : {0u, 232u, 311u, 323u, 325u, 330u, 332u, 4096u}) {
        EXPECT_FALSE(ForzaDatagramView::of(std::vector<std::uint8_t>(size))) << size;
    }
    EXPECT_TRUE(ForzaDatagramView::of(std::vector<std::uint8_t>(331)));
    EXPECT_TRUE(ForzaDatagramView::of(std::vector<std::uint8_t>(324)));
}

// Both games' datagrams of the same values read alike, each at its layout;
// Horizon 5 has no tyre wear or track ordinal.
TEST(ForzaDatagramView, EachGameAtItsLayout) {
    const ForzaDatagram d;
    const auto motorsport = halvex::testing::forzaMotorsportDatagram(d);
    const auto horizon = halvex::testing::forzaHorizonDatagram(d);
    for (const auto* bytes : {&motorsport, &horizon}) {
        const auto v = ForzaDatagramView::of(*bytes);
        ASSERT_TRUE(v);
        const bool isHorizon = bytes == &horizon;
        SCOPED_TRACE(isHorizon ? "Horizon" : "Motorsport");
        EXPECT_EQ(v->isHorizon(), isHorizon);
        EXPECT_TRUE(v->raceOn());
        EXPECT_EQ(v->timestampMs(), 123456);
        EXPECT_EQ(v->currentEngineRpm(), d.currentEngineRpm);
        EXPECT_EQ(v->accelerationX(), d.acceleration[0]);
        EXPECT_EQ(v->accelerationY(), d.acceleration[1]);
        EXPECT_EQ(v->accelerationZ(), d.acceleration[2]);
        for (std::size_t w = 0; w < 4; ++w) {
            EXPECT_EQ(v->suspensionTravelNormalized(w), d.suspensionTravelNormalized[w]);
            EXPECT_EQ(v->suspensionTravelMeters(w), d.suspensionTravelMeters[w]);
            EXPECT_EQ(v->tireSlipRatio(w), d.tireSlipRatio[w]);
            EXPECT_EQ(v->tireCombinedSlip(w), d.tireCombinedSlip[w]);
            EXPECT_EQ(v->tireTempF(w), d.tireTemp[w]);
            if (isHorizon) {
                // Absent wear is NaN, not zero, which would read as a real value. NaN never equals
                // itself, so isnan has to test it.
                EXPECT_TRUE(std::isnan(v->tireWear(w)));
            } else {
                EXPECT_EQ(v->tireWear(w), d.tireWear[w]);
            }
        }
        // Wheels run from 0 to 3. Index 4 must give NaN instead of the bytes that follow the
        // array.
        EXPECT_TRUE(std::isnan(v->tireTempF(4)));
        EXPECT_EQ(v->positionX(), d.position[0]);
        EXPECT_EQ(v->positionZ(), d.position[2]);
        EXPECT_EQ(v->speed(), d.speed);
        EXPECT_EQ(v->power(), d.power);
        EXPECT_EQ(v->torque(), d.torque);
        EXPECT_EQ(v->fuel(), d.fuel);
        EXPECT_EQ(v->distanceTraveled(), d.distanceTraveled);
        EXPECT_EQ(v->bestLap(), d.bestLap);
        EXPECT_EQ(v->lastLap(), d.lastLap);
        EXPECT_EQ(v->currentLap(), d.currentLap);
        EXPECT_EQ(v->currentRaceTime(), d.currentRaceTime);
        EXPECT_EQ(v->lapNumber(), d.lapNumber);
        EXPECT_EQ(v->racePosition(), d.racePosition);
        EXPECT_EQ(v->accel(), d.accel);
        EXPECT_EQ(v->brake(), d.brake);
        EXPECT_EQ(v->clutch(), d.clutch);
        EXPECT_EQ(v->handBrake(), d.handBrake);
        EXPECT_EQ(v->gear(), d.gear);
        EXPECT_EQ(v->steer(), d.steer);
        EXPECT_EQ(v->drivingLine(), d.drivingLine);
        // A missing ordinal is an empty optional, since an integer has no NaN to mark it.
        EXPECT_EQ(v->trackOrdinal(), isHorizon ? std::nullopt : std::optional<std::int32_t>(d.trackOrdinal));
    }
}

} // namespace
} // namespace halvex::telemetry::forza
