/*
 * Checks that packets of a stored lap, in the formats of several racing games, decode into one
 * series of rows in common units and one wheel order. Most tests build packets with fixture
 * functions, run them through the decode helper and read back channels, the time and distance
 * axes, flags and the records kept beside the rows. Expected values are either written out or read
 * from the same bytes by the telemetry parsers, so a test compares two readings of one packet.
 * Later tests cover input of no known kind, mixed and truncated packets, channel selection and
 * cancelling. A value that a packet does not carry is expected as NaN, not as zero.
 */
#include "lap_fixtures.h"
#include "series/display_units.h"
#include "series/stored_lap_decoder.h"
#include "telemetry/f1/f1_packet_readers.h"
#include "telemetry/lmu/hxlmu1_extended_view.h"

#include <cmath>
#include <cstddef>
#include <stop_token>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::series {
namespace {

using model::GameId;
using test::Bytes;
using test::lapOf;

// Wraps the packets into a lap and decodes them in one pass. A null series is recorded as a
// failure here, but the calling test goes on. The cancel test expects null and therefore calls
// decodeStoredLap directly.
std::shared_ptr<const LapSeries> decode(const std::vector<Bytes>& packets,
                                        GameId game = GameId::forzaMotorsport,
                                        const DecodeOptions& options = {}) {
    auto series = decodeStoredLap(game, lapOf(packets), options);
    EXPECT_TRUE(series);
    return series;
}

// Row 0 is the default because many tests decode a single sample. An absent value arrives as NaN,
// which equals nothing, so absence has to be tested with std::isnan.
double at(const LapSeries& s, Channel c, std::size_t row = 0) {
    return s.value(c, row);
}

// Channel columns hold floats, so a quotient such as 200/255 comes back rounded. The margin is far
// above that rounding for ratios and for temperatures near 100 degrees.
constexpr double kFloatTolerance = 1e-4;

// ---------------------------------------------------------------- Forza

TEST(StoredLapDecoder, ForzaDatagramsOfBothGamesAtTheirLayouts) {
    // Both layouts are filled from this one set of values, so a single list of expectations serves
    // the two packets, apart from tyre wear.
    const testing::ForzaDatagram d;
    const struct {
        const char* name;
        Bytes packet;
        SampleSource source;
        bool hasWear;
    } cases[] = {
        {"Motorsport, 331 bytes", testing::forzaMotorsportDatagram(d), SampleSource::forzaMotorsport, true},
        {"Horizon 5, 324 bytes", testing::forzaHorizonDatagram(d), SampleSource::forzaHorizon, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The game passed in is Horizon 5 for both packets, yet the expected source differs: the
        // layout of the packet decides the source, while the series keeps the game it was given.
        const auto s = decode({c.packet}, GameId::forzaHorizon5);
        ASSERT_EQ(s->size(), 1u);
        EXPECT_EQ(s->sources()[0], c.source);
        EXPECT_EQ(s->game(), GameId::forzaHorizon5);
        EXPECT_DOUBLE_EQ(s->time()[0], d.currentLap);
        EXPECT_DOUBLE_EQ(s->distance()[0], d.distanceTraveled); // metres, as the datagram has it
        EXPECT_DOUBLE_EQ(at(*s, Channel::speed), d.speed);      // m/s
        // Pedals are bytes scaled by 255, so 200 becomes about 0.784. Steering is a signed byte
        // scaled by 127, so -45 becomes about -0.354 and the sign survives.
        EXPECT_NEAR(at(*s, Channel::throttle), 200.0 / 255.0, kFloatTolerance);
        EXPECT_NEAR(at(*s, Channel::brake), 150.0 / 255.0, kFloatTolerance);
        EXPECT_NEAR(at(*s, Channel::steering), -45.0 / 127.0, kFloatTolerance);
        EXPECT_EQ(at(*s, Channel::gear), 4.0);
        EXPECT_DOUBLE_EQ(at(*s, Channel::engineRpm), d.currentEngineRpm);
        EXPECT_DOUBLE_EQ(at(*s, Channel::power), d.power); // W
        EXPECT_DOUBLE_EQ(at(*s, Channel::torque), d.torque);
        // The datagram has Fahrenheit: 181.5 gives 149.5 * 5 / 9, about 83.06 °C for the front
        // left, and 184.5 gives about 84.72 °C for the rear right.
        EXPECT_NEAR(at(*s, Channel::tyreTempFL), (181.5 - 32.0) * 5.0 / 9.0, kFloatTolerance); // °C
        EXPECT_NEAR(at(*s, Channel::tyreTempRR), (184.5 - 32.0) * 5.0 / 9.0, kFloatTolerance);
        EXPECT_DOUBLE_EQ(at(*s, Channel::positionX), d.position[0]);
        EXPECT_DOUBLE_EQ(at(*s, Channel::positionZ), d.position[2]);
        EXPECT_NEAR(at(*s, Channel::drivingLine), 21.0 / 127.0, kFloatTolerance);
        EXPECT_DOUBLE_EQ(at(*s, Channel::accelerationLateral), d.acceleration[0]);
        EXPECT_DOUBLE_EQ(at(*s, Channel::accelerationVertical), d.acceleration[1]);
        EXPECT_DOUBLE_EQ(at(*s, Channel::accelerationLongitudinal), d.acceleration[2]);
        // Forza's wheel arrays already run FL, FR, RL, RR, so index 2 is the rear left and no
        // reordering takes place. The value is cast back to float to compare it at the precision
        // of the source.
        EXPECT_FLOAT_EQ(static_cast<float>(at(*s, Channel::suspensionTravelRL)), d.suspensionTravelMeters[2]);
        EXPECT_FLOAT_EQ(static_cast<float>(at(*s, Channel::suspensionNormalizedFR)),
                        d.suspensionTravelNormalized[1]);
        EXPECT_FLOAT_EQ(static_cast<float>(at(*s, Channel::combinedSlipRR)), d.tireCombinedSlip[3]);
        EXPECT_FLOAT_EQ(static_cast<float>(at(*s, Channel::slipRatioFL)), d.tireSlipRatio[0]);
        EXPECT_DOUBLE_EQ(at(*s, Channel::sessionTime), d.currentRaceTime);
        // The timestamp arrives in milliseconds and the channel is in seconds, like the other
        // clocks.
        EXPECT_DOUBLE_EQ(at(*s, Channel::timestamp), d.timestampMs / 1000.0);
        // The raw code and the decoded gear agree for 4. They part only for reverse and neutral,
        // which the gear test below covers.
        EXPECT_EQ(at(*s, Channel::rawGear), 4.0);
        // The margin is wider than elsewhere because one psi is nearly 6895 Pa, and a float holds
        // numbers of that size with a coarser step.
        EXPECT_NEAR(at(*s, Channel::boost), d.boost * kPascalPerPsi, 0.01); // Pa
        EXPECT_DOUBLE_EQ(at(*s, Channel::velocityX), d.velocity[0]);
        EXPECT_DOUBLE_EQ(at(*s, Channel::velocityZ), d.velocity[2]);
        // Yaw, pitch and roll follow the angular velocities.
        EXPECT_DOUBLE_EQ(at(*s, Channel::yaw), d.yaw);
        EXPECT_DOUBLE_EQ(at(*s, Channel::pitch), d.pitch);
        EXPECT_DOUBLE_EQ(at(*s, Channel::roll), d.roll);
        EXPECT_DOUBLE_EQ(at(*s, Channel::wheelSpeedFL), d.wheelRotationSpeed[0]);
        EXPECT_DOUBLE_EQ(at(*s, Channel::wheelSpeedRR), d.wheelRotationSpeed[3]);
        // Only the Motorsport layout carries tyre wear. For Horizon the channel must read NaN,
        // since a zero would pass for a real reading.
        if (c.hasWear) {
            EXPECT_DOUBLE_EQ(at(*s, Channel::tyreWearFL), d.tireWear[0]);
        } else {
            EXPECT_TRUE(std::isnan(at(*s, Channel::tyreWearFL)));
        }
        // Forza has no F1 temperatures.
        EXPECT_TRUE(std::isnan(at(*s, Channel::brakeTempFL)));
        // Forza rows set none of the lap flags, so the flags stay at their default.
        EXPECT_EQ(s->flags(), LapFlags{});
    }
}

// Code 0 is reverse and becomes -1, code 11 is neutral and becomes 0, and forward gears keep their
// number. The rawGear channel keeps the codes unchanged, so both columns are compared over the
// same four rows.
TEST(StoredLapDecoder, ForzaGearCodesBecomeReverseNeutralAndGears) {
    std::vector<Bytes> packets;
    for (const std::uint8_t code : {0, 11, 1, 7}) {
        testing::ForzaDatagram d;
        d.gear = code;
        packets.push_back(testing::forzaMotorsportDatagram(d));
    }
    const auto s = decode(packets);
    const auto gears = s->column(Channel::gear);
    EXPECT_EQ(std::vector<float>(gears.begin(), gears.end()), (std::vector<float>{-1, 0, 1, 7}));
    const auto codes = s->column(Channel::rawGear);
    EXPECT_EQ(std::vector<float>(codes.begin(), codes.end()), (std::vector<float>{0, 11, 1, 7}));
}

// ---------------------------------------------------------------- F1

// A short F1 lap, as the game sends it and as the recorder stores it:
// motion and car telemetry before any lap data, then lap data and more car
// telemetry, and the session, status and damage packets.
std::vector<Bytes> f1Lap() {
    // The tests below pick packets out of this list by index: 1 is the motion packet, 2 the first
    // car telemetry, 6 the car status and 7 the damage. Inserting or moving a packet means
    // updating those indices as well as the expected row numbers.
    return {test::f1Session(2, 31, 24),
            test::f1Motion(10.0),
            test::f1CarTelemetry(10.5),
            test::f1CarTelemetry(11.25, 180),
            test::f1LapData(11.5, 3.25, 240.0),
            test::f1CarTelemetry(11.75),
            test::f1CarStatus(12.0),
            test::f1CarDamage(12.0)};
}

// Converts packet by packet and keeps the order, so an index into the raw lap names the same
// packet in the stored one.
std::vector<Bytes> storedForm(const std::vector<Bytes>& packets) {
    std::vector<Bytes> stored;
    for (const auto& p : packets) {
        stored.push_back(test::hxf1(p));
    }
    return stored;
}

TEST(StoredLapDecoder, F1RawAndStoredPacketsGiveTheSameRows) {
    const auto raw = f1Lap();
    // Packet 2 is the first car telemetry and hence row 0. Its parsed fields are the reference for
    // the raw and the stored form alike.
    const auto expected = telemetry::parseF1CarTelemetryPacket(raw[2]);
    ASSERT_TRUE(expected);
    const struct {
        const char* name;
        std::vector<Bytes> packets;
    } cases[] = {{"raw", raw}, {"HXF1", storedForm(raw)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = decode(c.packets, GameId::f125);
        // Only the three car-telemetry packets make rows. The other five either supply the lap
        // time and distance or become records beside the rows.
        ASSERT_EQ(s->size(), 3u);
        EXPECT_TRUE(s->flags().f1);
        EXPECT_EQ(s->sources()[0], SampleSource::f1);
        // Before the lap data: the session time since the first motion packet.
        EXPECT_NEAR(s->time()[0], 0.5, 1e-6);
        // The motion packet came at 10.0, so telemetry at 11.25 lies 1.25 s into the lap.
        EXPECT_NEAR(s->time()[1], 1.25, 1e-6);
        // After it: the lap data's lap time.
        EXPECT_DOUBLE_EQ(s->time()[2], 3.25);
        EXPECT_DOUBLE_EQ(s->distance()[2], 240.0);
        // The distance axis and the distance channel are separate. The axis has a value for every
        // row, estimated if need be, while the channel holds only what the game reported and so is
        // NaN before the first lap data.
        EXPECT_DOUBLE_EQ(at(*s, Channel::distance, 2), 240.0);
        EXPECT_TRUE(std::isnan(at(*s, Channel::distance, 0)));

        EXPECT_DOUBLE_EQ(at(*s, Channel::speed), 60.0); // 216 km/h
        EXPECT_DOUBLE_EQ(at(*s, Channel::speed, 1), 50.0);
        EXPECT_DOUBLE_EQ(at(*s, Channel::throttle), expected->throttle);
        EXPECT_DOUBLE_EQ(at(*s, Channel::brake), expected->brake);
        EXPECT_FLOAT_EQ(static_cast<float>(at(*s, Channel::steering)), static_cast<float>(expected->steer));
        EXPECT_EQ(at(*s, Channel::gear), static_cast<double>(expected->gear));
        EXPECT_EQ(at(*s, Channel::engineRpm), expected->engineRpm);
        EXPECT_EQ(at(*s, Channel::engineTemperature), static_cast<double>(expected->engineTemperature));
        // Wheels FL, FR, RL, RR from the game's RL, RR, FL, FR.
        const auto& brakes = expected->brakesTemperatureRlRrFlFr;
        EXPECT_EQ(at(*s, Channel::brakeTempFL), static_cast<double>(brakes[2]));
        EXPECT_EQ(at(*s, Channel::brakeTempFR), static_cast<double>(brakes[3]));
        EXPECT_EQ(at(*s, Channel::brakeTempRL), static_cast<double>(brakes[0]));
        EXPECT_EQ(at(*s, Channel::brakeTempRR), static_cast<double>(brakes[1]));
        // The same reordering applies to all wheel arrays: the front left is index 2 of the game's
        // order and the rear right is index 1.
        EXPECT_EQ(at(*s, Channel::tyreInnerTempFL),
                  static_cast<double>(expected->tyresInnerTemperatureRlRrFlFr[2]));
        EXPECT_EQ(at(*s, Channel::tyreSurfaceTempRR),
                  static_cast<double>(expected->tyresSurfaceTemperatureRlRrFlFr[1]));
        // The game gives psi and the channel is in pascals. A margin of 1 Pa leaves room for float
        // rounding at this size.
        EXPECT_NEAR(at(*s, Channel::tyrePressureFL), expected->tyresPressureRlRrFlFr[2] * 6894.757293168361,
                    1.0);
        // This channel keeps the game's own session clock, 10.5, whereas the time axis of the same
        // row reads 0.5.
        EXPECT_NEAR(at(*s, Channel::sessionTime), 10.5, 1e-6);
        // As with distance, the channel stays NaN until lap data arrives, although the time axis
        // already has an estimate for this row.
        EXPECT_TRUE(std::isnan(at(*s, Channel::lapTime, 0)));
        EXPECT_DOUBLE_EQ(at(*s, Channel::lapTime, 2), 3.25);
        EXPECT_TRUE(std::isnan(at(*s, Channel::positionX))); // F1 positions come with the motion packets
    }
}

TEST(StoredLapDecoder, F1RecordsBesideTheRows) {
    const auto raw = f1Lap();
    const auto motion = telemetry::parseF1MotionPacket(raw[1]);
    const auto status = telemetry::parseF1CarStatusPacket(raw[6]);
    // Fuel has a parser of its own but comes from the same car-status packet, so both readings
    // take index 6 and end up in one status record.
    const auto fuel = telemetry::parseF1FuelStatusPacket(raw[6]);
    const auto damage = telemetry::parseF1CarDamagePacket(raw[7]);
    ASSERT_TRUE(motion && status && fuel && damage);
    const struct {
        const char* name;
        std::vector<Bytes> packets;
        // An empty optional means that the decoded session must have no air temperature at all,
        // which differs from a reading of zero.
        std::optional<double> airTemperature;
    } cases[] = {{"raw", raw, 24.0}, {"HXF1, which keeps no air temperature", storedForm(raw), std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = decode(c.packets, GameId::f125);
        ASSERT_EQ(s->f1Sessions().size(), 1u);
        EXPECT_EQ(s->f1Sessions()[0].weather, 2);
        EXPECT_EQ(s->f1Sessions()[0].trackTemperature, 31.0);
        EXPECT_EQ(s->f1Sessions()[0].airTemperature, c.airTemperature);

        ASSERT_EQ(s->f1Motion().size(), 1u);
        const auto& m = s->f1Motion()[0];
        // A record's stamp holds the number of rows decoded before it, which is the index of the
        // next row. The motion packet precedes all telemetry, so its row, time and distance are 0.
        EXPECT_EQ(m.at, (SeriesStamp{.row = 0, .time = 0.0, .distance = 0.0}));
        EXPECT_FLOAT_EQ(static_cast<float>(m.positionX), static_cast<float>(motion->worldPositionX));
        EXPECT_FLOAT_EQ(static_cast<float>(m.positionZ), static_cast<float>(motion->worldPositionZ));
        // The packet has multiples of g, and the record has metres per second squared.
        EXPECT_NEAR(m.accelerationLateral, motion->gForceLateral * 9.80665, 1e-9);
        EXPECT_TRUE(m.validPosition);

        ASSERT_EQ(s->f1LapData().size(), 1u);
        // Two telemetry rows, at 10.5 and 11.25, come before the lap data, so it is stamped with
        // row 2. The stamp takes the packet's own lap time, not the estimate of the row before.
        EXPECT_EQ(s->f1LapData()[0].at.row, 2u);
        EXPECT_DOUBLE_EQ(s->f1LapData()[0].at.time, 3.25);
        EXPECT_DOUBLE_EQ(s->f1LapData()[0].lapDistance, 240.0);
        EXPECT_TRUE(s->f1LapData()[0].pitLaneTime.has_value());

        ASSERT_EQ(s->f1CarStatus().size(), 1u);
        const auto& st = s->f1CarStatus()[0];
        // All three rows precede the status packet, so its row is 3, one past the last row. Code
        // that uses the stamp as an index has to allow for a value equal to the size.
        EXPECT_EQ(st.at.row, 3u);
        EXPECT_EQ(st.visualTyreCompound, status->visualTyreCompound);
        EXPECT_EQ(st.tyresAgeLaps, status->tyresAgeLaps);
        EXPECT_DOUBLE_EQ(st.enginePowerIce, status->enginePowerIce);
        EXPECT_DOUBLE_EQ(st.ersStoreEnergy, status->ersStoreEnergy);
        EXPECT_EQ(st.fuelInTank, fuel->fuelInTank);
        EXPECT_EQ(st.fuelCapacity, fuel->fuelCapacity);

        ASSERT_EQ(s->f1CarDamage().size(), 1u);
        const auto& wear = s->f1CarDamage()[0].tyreWear;
        // Wear arrives in percent and in the game's wheel order, so it is both divided by 100 and
        // reordered: entry 0 comes from index 2 and entry 3 from index 1.
        EXPECT_DOUBLE_EQ(wear[0], damage->tyresWearRlRrFlFr[2] / 100.0); // FL, a fraction
        EXPECT_DOUBLE_EQ(wear[3], damage->tyresWearRlRrFlFr[1] / 100.0); // RR
    }
}

// Without lap data the distance runs on the speed: 60 m/s for 1 s and then
// 0.5 s, from the first estimated row's 0.
TEST(StoredLapDecoder, DistanceEstimatedFromTheSpeedInMetresPerSecond) {
    // The packets use the default 216 km/h. Summing that without conversion would give 216 and 324
    // instead of 60 and 90, so the test pins the unit as well as the summing.
    const auto s = decode(
        {test::f1CarTelemetry(10.0), test::f1CarTelemetry(11.0), test::f1CarTelemetry(11.5)}, GameId::f125);
    ASSERT_EQ(s->size(), 3u);
    EXPECT_DOUBLE_EQ(s->distance()[0], 0.0);
    EXPECT_NEAR(s->distance()[1], 60.0, 1e-6);
    EXPECT_NEAR(s->distance()[2], 90.0, 1e-6);
}

// The inner temperature wins unless all four wheels read 55 or all read 0. Then the surface is
// used if it is plausible, here 82 for the front left. If it is not, an inner 55 is still taken,
// and when neither reading is plausible the channel is NaN. Four equal values alone do not make a
// placeholder, as the case of 70 shows.
TEST(StoredLapDecoder, F1TyreTemperatureIsTheInnerOneUnlessItIsThePlaceholder) {
    // The car-telemetry record of the player: surface temperatures at 30..33,
    // inner at 34..37 of the record, both in the game's wheel order.
    const auto withTemps = [](std::array<std::uint8_t, 4> surface, std::array<std::uint8_t, 4> inner) {
        auto packet = test::f1CarTelemetry(10.0);
        // The packet holds a record for each car. The bytes have to be patched in the player's
        // record, since that is the one the decoder reads.
        const std::size_t record = telemetry::test::recordAt(telemetry::test::kTelemetryStride);
        for (std::size_t i = 0; i < 4; ++i) {
            packet[record + 30 + i] = surface[i];
            packet[record + 34 + i] = inner[i];
        }
        return packet;
    };
    const struct {
        const char* name;
        Bytes packet;
        // The front left is index 2 of the game's order, so surface {80, 81, 82, 83} gives 82 and
        // inner {90, 91, 92, 93} gives 92.
        double frontLeft; // NaN: none
    } cases[] = {
        {"inner", withTemps({80, 81, 82, 83}, {90, 91, 92, 93}), 92.0},
        {"placeholder inner of 55", withTemps({80, 81, 82, 83}, {55, 55, 55, 55}), 82.0},
        {"placeholder inner of 0", withTemps({80, 81, 82, 83}, {0, 0, 0, 0}), 82.0},
        {"equal inner that is no placeholder", withTemps({80, 81, 82, 83}, {70, 70, 70, 70}), 70.0},
        {"placeholder inner and unusable surface", withTemps({1, 2, 3, 4}, {55, 55, 55, 55}), 55.0},
        {"neither usable", withTemps({1, 2, 3, 4}, {5, 5, 5, 5}), std::nan("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = decode({c.packet}, GameId::f125);
        ASSERT_EQ(s->size(), 1u);
        if (std::isnan(c.frontLeft)) {
            EXPECT_TRUE(std::isnan(at(*s, Channel::tyreTempFL)));
        } else {
            EXPECT_EQ(at(*s, Channel::tyreTempFL), c.frontLeft);
        }
    }
}

// ---------------------------------------------------------------- Le Mans Ultimate

TEST(StoredLapDecoder, Hxlmu1PacketsOfEveryVersion) {
    const auto maps = testing::racingMaps();
    const auto live = test::lmuLivePacket(maps);
    // The stored records are derived from the live packet, version 5 from it and version 4 from
    // version 5. All cases therefore describe the same moment and can share one expected
    // deflection.
    const auto v5 = test::lmuRecordV5(live);
    const telemetry::Hxlmu1ExtendedView liveView(live);
    const double deflectionRL = liveView.wheelSuspensionDeflectionM(2);
    // With a deflection of zero, a decoder that filled the channel with zeros would pass
    // unnoticed.
    ASSERT_NE(deflectionRL, 0.0);
    const struct {
        const char* name;
        Bytes packet;
        bool suspension;
        bool names;
    } cases[] = {
        {"version 3 with the raw records", live, true, true},
        {"version 3, header only", test::hxlmu1Resized(live, 530), false, false},
        {"stored version 4", test::lmuRecordV4(v5), true, false},
        {"stored version 5", v5, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = decode({c.packet}, GameId::lmu);
        ASSERT_EQ(s->size(), 1u);
        EXPECT_EQ(s->sources()[0], SampleSource::hxlmu1);
        EXPECT_TRUE(s->flags().hxlmu1);
        const telemetry::Hxlmu1ExtendedView v(c.packet);
        // The view gives miles per hour and the channel is in m/s, at about 2.237 mph to one m/s.
        EXPECT_NEAR(at(*s, Channel::speed), v.speedMph() / 2.2369362920544, kFloatTolerance);
        EXPECT_DOUBLE_EQ(s->time()[0], v.currentLapTime());
        EXPECT_EQ(at(*s, Channel::gear), static_cast<double>(v.telemGear()));
        EXPECT_FLOAT_EQ(static_cast<float>(at(*s, Channel::throttle)),
                        static_cast<float>(v.telemUnfilteredThrottle01()));
        EXPECT_FLOAT_EQ(static_cast<float>(at(*s, Channel::tyreTempRR)), static_cast<float>(v.wheelTempC(3)));
        // Wear is a percentage in the packet and a fraction in the series, as for F1.
        EXPECT_FLOAT_EQ(static_cast<float>(at(*s, Channel::tyreWearFL)),
                        static_cast<float>(v.wheelWearPct(0) / 100.0));
        if (c.suspension) {
            EXPECT_NEAR(at(*s, Channel::suspensionTravelRL), deflectionRL, 1e-4);
        } else {
            EXPECT_TRUE(std::isnan(at(*s, Channel::suspensionTravelRL)));
        }
        // Slip comes from Forza alone.
        EXPECT_TRUE(std::isnan(at(*s, Channel::combinedSlipFL)));
        // Only the live packet has compound names. Stored versions 4 and 5 still give a compound
        // record, with its names empty and its indices set.
        if (c.names) {
            ASSERT_EQ(s->lmuCompounds().size(), 1u);
            EXPECT_EQ(s->lmuCompounds()[0].frontName, "Medium");
            EXPECT_EQ(s->lmuCompounds()[0].rearName, "Hard");
        } else if (c.suspension) {
            ASSERT_EQ(s->lmuCompounds().size(), 1u);
            EXPECT_EQ(s->lmuCompounds()[0].frontName, "");
        }
        // The header-only packet is not required to give a compound record, but if there is one
        // its indices must match.
        if (!s->lmuCompounds().empty()) {
            EXPECT_EQ(s->lmuCompounds()[0].frontIndex, 1);
            EXPECT_EQ(s->lmuCompounds()[0].rearIndex, 2);
        }
    }
}

// The recorder stores version-5 records: a stored lap shows suspension, in a
// session of any game.
TEST(StoredLapDecoder, AStoredVersionFiveLapGivesSuspension) {
    auto maps = testing::racingMaps();
    // Each wheel gets a different value so that swapped wheels show up. They are written into the
    // maps before the packet is built, because the packet is made from the maps.
    const double deflection[] = {0.031, 0.032, 0.033, 0.034}; // m
    for (std::size_t w = 0; w < 4; ++w) {
        testing::putLe<double>(
            maps.telemetry, testing::Rf2Maps::wheel(testing::RacingPlayer::kTelemetrySlot, w), deflection[w]);
    }
    const auto v5 = test::lmuRecordV5(test::lmuLivePacket(maps));
    // The session is labelled as Forza, yet the records decode as HXLMU1: the bytes choose the
    // reader, not the game.
    const auto s = decode({v5, v5, v5}, GameId::forzaMotorsport);
    ASSERT_EQ(s->size(), 3u);
    const Channel channels[] = {Channel::suspensionTravelFL, Channel::suspensionTravelFR,
                                Channel::suspensionTravelRL, Channel::suspensionTravelRR};
    for (std::size_t w = 0; w < 4; ++w) {
        SCOPED_TRACE(std::string(channelSpec(channels[w]).name));
        const auto column = s->column(channels[w]);
        ASSERT_EQ(column.size(), 3u);
        EXPECT_FLOAT_EQ(column[2], static_cast<float>(deflection[w]));
    }
    // Three packets with the same tyres share one compound record that counts its rows, instead of
    // adding one record per packet.
    ASSERT_EQ(s->lmuCompounds().size(), 1u);
    EXPECT_EQ(s->lmuCompounds()[0].rows, 3u);
}

// ---------------------------------------------------------------- Project Motor Racing

TEST(StoredLapDecoder, Pmr1RecordsOfEveryVersion) {
    // Later versions add groups of fields: tyre temperatures from 2, accelerations from 3, power
    // from 5 and tyre wear from 6. Comparing isnan with the version test checks both that a field
    // is absent before its version and that it is present from then on.
    for (std::uint8_t version = 1; version <= 6; ++version) {
        SCOPED_TRACE(static_cast<int>(version));
        const auto record = test::pmr1Record(version);
        const auto parsed = telemetry::PmrSerializedTelemetry::tryParse(record);
        ASSERT_TRUE(parsed);
        const auto s = decode({record}, GameId::projectMotorRacing);
        ASSERT_EQ(s->size(), 1u);
        EXPECT_EQ(s->sources()[0], SampleSource::pmr1);
        EXPECT_TRUE(s->flags().pmr);
        EXPECT_NEAR(at(*s, Channel::speed), 40.0, kFloatTolerance); // m/s
        EXPECT_NEAR(at(*s, Channel::throttle), 0.37, kFloatTolerance);
        EXPECT_NEAR(at(*s, Channel::steering), -0.25, kFloatTolerance);
        EXPECT_EQ(at(*s, Channel::gear), 4.0);
        // The record keeps kilometres and the axis is in metres.
        EXPECT_NEAR(s->distance()[0], parsed->distanceKm * 1000.0, 1e-3);
        EXPECT_FLOAT_EQ(static_cast<float>(s->time()[0]), 41.5f);
        EXPECT_EQ(std::isnan(at(*s, Channel::tyreTempFL)), version < 2);
        EXPECT_EQ(std::isnan(at(*s, Channel::accelerationLateral)), version < 3);
        EXPECT_EQ(std::isnan(at(*s, Channel::power)), version < 5);
        EXPECT_EQ(std::isnan(at(*s, Channel::tyreWearRR)), version < 6);
        if (version >= 3) {
            EXPECT_NEAR(at(*s, Channel::accelerationLateral), 4.905, 1e-3); // m/s²
            EXPECT_NEAR(at(*s, Channel::accelerationLongitudinal), 19.62, 1e-3);
        }
        if (version >= 5) {
            EXPECT_NEAR(at(*s, Channel::power), 380.25 * 1000.0, 1.0); // kW stored
        }
    }
}

TEST(StoredLapDecoder, Pmr1WithoutADistanceRunsOnItsPath) {
    // The second position is 30 m along one axis and 40 m along another, so the straight path
    // between them is the square root of 900 + 1600, which is 50 m.
    testing::PmrVehicleFields first;
    first.position = {0.0f, 0.0f, 0.0f};
    testing::PmrVehicleFields second;
    second.position = {30.0f, 0.0f, 40.0f};
    auto a = test::pmr1Record(6, first);
    auto b = test::pmr1Record(6, second);
    // The loop takes pointers so that the two records themselves are changed. A stored distance of
    // zero counts as missing, and the decoder then measures the way between positions.
    for (auto* record : {&a, &b}) {
        testing::putLe<float>(*record, telemetry::pmr1::distanceKm, 0.0f);
    }
    const auto s = decode({a, b}, GameId::projectMotorRacing);
    ASSERT_EQ(s->size(), 2u);
    EXPECT_DOUBLE_EQ(s->distance()[1], 50.0);
}

TEST(StoredLapDecoder, RawProjectMotorRacingDatagramsOfEveryType) {
    const auto vehicle = testing::pmrVehicleTelemetry();
    const auto s =
        decode({testing::pmrRaceInfo(), testing::pmrParticipant(), vehicle, vehicle, testing::pmrMarker()},
               GameId::projectMotorRacing);
    ASSERT_EQ(s->size(), 2u); // the vehicle-telemetry datagrams
    EXPECT_EQ(s->sources()[1], SampleSource::pmrDatagram);
    EXPECT_TRUE(s->flags().pmr);
    EXPECT_NEAR(at(*s, Channel::speed), 40.0, kFloatTolerance);
    EXPECT_NEAR(at(*s, Channel::throttle), 0.37, kFloatTolerance);
    EXPECT_EQ(at(*s, Channel::gear), 4.0);
    EXPECT_NEAR(at(*s, Channel::tyreTempFL), 94.0, kFloatTolerance); // the treads' mean, °C
    EXPECT_FLOAT_EQ(static_cast<float>(s->time()[0]), 41.5f);
    // The raw datagram gives no steering, while the PMR1 records above do.
    EXPECT_TRUE(std::isnan(at(*s, Channel::steering)));
}

TEST(StoredLapDecoder, UnsupportedPmrDatagramsAddNothing) {
    // Neither byte string gives a row, and the flag stays unset even though the session is of this
    // game: it follows the packets decoded, not the game passed in.
    const auto s = decode({Bytes{2, 1, 0, 1, 2, 3}, Bytes{0, 2, 0}}, GameId::projectMotorRacing);
    EXPECT_TRUE(s->empty());
    EXPECT_FALSE(s->flags().pmr);
}

// ---------------------------------------------------------------- every kind

TEST(StoredLapDecoder, ALapWithoutPacketsIsEmpty) {
    const auto s = decode({}, GameId::f125);
    EXPECT_TRUE(s->empty());
    EXPECT_TRUE(s->time().empty());
    EXPECT_TRUE(s->distance().empty());
    EXPECT_TRUE(s->column(Channel::speed).empty());
    // Row 0 does not exist in an empty series, and reading it gives NaN.
    EXPECT_TRUE(std::isnan(s->value(Channel::speed, 0)));
    EXPECT_TRUE(s->f1Motion().empty());
    EXPECT_TRUE(s->lmuCompounds().empty());
    EXPECT_EQ(s->flags(), LapFlags{});
}

TEST(StoredLapDecoder, UnknownPacketsAddNoRows) {
    // The 330 zero bytes are one short of the Motorsport datagram. Forza packets are known by
    // their exact length, so a near miss must not give a row.
    const auto s = decode({Bytes(100, 0x7F), Bytes(330, 0), Bytes{}, testing::hxlmu1(2, 744)});
    EXPECT_TRUE(s->empty());
}

TEST(StoredLapDecoder, OneRowPerSampleInStoredOrder) {
    // One lap mixes packets of several games under the default Forza label, so each packet has to
    // be recognised by itself.
    const auto s = decode({testing::forzaMotorsportDatagram(), test::f1LapData(1.0, 1.0, 10.0),
                           test::f1CarTelemetry(1.0), test::lmuRecordV5(), test::pmr1Record(),
                           testing::forzaHorizonDatagram()});
    const auto sources = s->sources();
    EXPECT_EQ(
        std::vector<SampleSource>(sources.begin(), sources.end()),
        (std::vector<SampleSource>{SampleSource::forzaMotorsport, SampleSource::f1, SampleSource::hxlmu1,
                                   SampleSource::pmr1, SampleSource::forzaHorizon}));
    // The lap-data packet (1) gave no row.
    const auto packets = s->packets();
    EXPECT_EQ(std::vector<std::uint32_t>(packets.begin(), packets.end()),
              (std::vector<std::uint32_t>{0, 2, 3, 4, 5}));
    // Clock channels live in a column type of their own, and isClock tells which accessor to use.
    // Every column is as long as the series, even when few of its rows have a value.
    for (const auto& spec : channelSpecs()) {
        EXPECT_EQ(spec.isClock() ? s->clockColumn(spec.id).size() : s->column(spec.id).size(), s->size())
            << spec.name;
    }
    EXPECT_EQ(s->flags(), (LapFlags{.f1 = true, .pmr = true, .hxlmu1 = true}));
}

// Every cut of every kind of packet: each is read inside its bytes (the
// sanitizers watch), the cuts that stay readable give their row, and fields
// past the cut read NaN.
TEST(StoredLapDecoder, TruncatedPacketsOfEveryKind) {
    const auto live = test::lmuLivePacket();
    const auto v5 = test::lmuRecordV5(live);
    const struct {
        const char* name;
        Bytes packet;
        bool fixLengthField;  // HXLMU1: the cut keeps a matching length field
        // Zero means that no cut gives a row. A value equal to the full length has the same
        // effect, because the cuts end one byte short of the packet.
        std::size_t readable; // the shortest cut that still gives its row
        bool forzaSizedCuts;  // cuts of 324 and 331 bytes read as Forza datagrams
    } cases[] = {
        {"Forza Motorsport", testing::forzaMotorsportDatagram(), false, 331, true},
        {"F1 car telemetry", test::f1CarTelemetry(10.0), false, 29 + 22 * 60, false},
        {"F1 car telemetry, HXF1", test::hxf1(test::f1CarTelemetry(10.0)), false, 83, false},
        {"HXLMU1 version 3", live, true, 510, true},
        {"HXLMU1 version 3, length field left", live, false, live.size(), true},
        {"HXLMU1 version 5", v5, true, v5.size(), true},
        {"PMR1 version 6", test::pmr1Record(6), false, 69, false},
        {"PMR vehicle telemetry", testing::pmrVehicleTelemetry(), false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Bytes> cuts;
        std::size_t rows = 0;
        for (std::size_t size = 0; size < c.packet.size(); ++size) {
            // Changing the length field along with the size tests the short contents themselves.
            // With the field left alone, the mismatch is enough for the cut to give no HXLMU1 row.
            cuts.push_back(c.fixLengthField ? test::hxlmu1Resized(c.packet, size)
                                            : Bytes(c.packet.begin(),
                                                    c.packet.begin() + static_cast<std::ptrdiff_t>(size)));
            const bool forzaSized = size == 324 || size == 331;
            // The two conditions are joined so that a cut counts once. For the version 3 packet,
            // each cut from 510 bytes up counts, and so do those of 324 and 331 bytes, which pass
            // as Forza datagrams by their length.
            if ((c.readable > 0 && size >= c.readable) || (c.forzaSizedCuts && forzaSized)) {
                ++rows;
            }
        }
        // All cuts go through one pass as a single lap, so an unreadable cut must neither end the
        // pass nor disturb the packets after it.
        EXPECT_EQ(decode(cuts)->size(), rows);
    }

    // A version-6 PMR1 record cut below each version's least length keeps
    // the groups it still holds.
    const auto record = test::pmr1Record(6);
    std::vector<Bytes> cuts;
    // The sizes sit on both sides of each limit: temperatures appear at 85 bytes but not at 84,
    // accelerations at 97 but not at 96, and torque at 183 but not at 182. At 69 bytes the record
    // is just readable.
    for (const std::size_t size : {69u, 84u, 85u, 96u, 97u, 182u, 183u, 258u}) {
        cuts.emplace_back(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(size));
    }
    const auto s = decode(cuts, GameId::projectMotorRacing);
    ASSERT_EQ(s->size(), cuts.size());
    // These tables have one entry per size above, in the same order, and must be changed together
    // with that list.
    const bool temps[] = {false, false, true, true, true, true, true, true};
    const bool g[] = {false, false, false, false, true, true, true, true};
    const bool power[] = {false, false, false, false, false, false, true, true};
    for (std::size_t row = 0; row < cuts.size(); ++row) {
        SCOPED_TRACE(cuts[row].size());
        EXPECT_EQ(std::isfinite(at(*s, Channel::tyreTempFL, row)), temps[row]);
        EXPECT_EQ(std::isfinite(at(*s, Channel::accelerationVertical, row)), g[row]);
        EXPECT_EQ(std::isfinite(at(*s, Channel::torque, row)), power[row]);
        // Even the longest cut, 258 bytes, ends before the tyre wear is complete.
        EXPECT_TRUE(std::isnan(at(*s, Channel::tyreWearFL, row)));
    }
}

TEST(StoredLapDecoder, SkippedChannelsHaveNoColumn) {
    DecodeOptions options;
    // One ordinary channel and one clock channel are kept, so the choice is checked for both kinds
    // of column.
    options.channels = ChannelSet{Channel::speed, Channel::lapTime};
    const auto s = decode({testing::forzaMotorsportDatagram(), testing::forzaMotorsportDatagram()},
                          GameId::forzaMotorsport, options);
    ASSERT_EQ(s->size(), 2u);
    EXPECT_EQ(s->column(Channel::speed).size(), 2u);
    EXPECT_EQ(s->clockColumn(Channel::lapTime).size(), 2u);
    EXPECT_TRUE(s->column(Channel::throttle).empty());
    EXPECT_TRUE(s->clockColumn(Channel::sessionTime).empty());
    // Reading a skipped channel gives NaN, the same as a value the packet lacked. The set returned
    // by channels() tells the two apart.
    EXPECT_TRUE(std::isnan(s->value(Channel::throttle, 0)));
    EXPECT_EQ(s->channels(), options.channels);
    // The axes do not depend on the channels kept.
    EXPECT_EQ(
        s->distance()[1],
        decode({testing::forzaMotorsportDatagram(), testing::forzaMotorsportDatagram()})->distance()[1]);
}

TEST(StoredLapDecoder, TheCancelTokenStopsThePass) {
    const std::vector<Bytes> packets(600, testing::forzaMotorsportDatagram());
    std::stop_source stop;
    // The same token is used before and after the stop request. A token that has not been
    // triggered leaves the result alone.
    EXPECT_TRUE(decodeStoredLap(GameId::forzaMotorsport, lapOf(packets), {.stop = stop.get_token()}));
    stop.request_stop();
    // A cancelled pass returns null, not the rows read so far, so a caller cannot mistake part of
    // a lap for the whole.
    EXPECT_FALSE(decodeStoredLap(GameId::forzaMotorsport, lapOf(packets), {.stop = stop.get_token()}));
    // The token counts even when there is no packet to read. Without a stop request an empty lap
    // gives an empty series, so null still means cancelled.
    EXPECT_FALSE(decodeStoredLap(GameId::forzaMotorsport, lapOf({}), {.stop = stop.get_token()}));
}

} // namespace
} // namespace halvex::series
