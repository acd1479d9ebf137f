/*
 * Checks how a decoded lap becomes the series, map points, tyre values and summary figures of the
 * comparison view. Most tests build packets by hand, put them through the stored-lap decoder and
 * compare the view with numbers worked out from the packet fields; two fill a lap through its
 * Builder instead, to set records and values directly. The order of packets matters throughout,
 * because lap data, motion and samples are matched by their place in the lap. A lap without
 * samples takes another path, on which the figures come from the stored lap. The later tests feed
 * cut packets and NaN values, where the view must stay in step and keep its figures finite.
 */
#include "analysis/comparison_lap_series.h"
#include "comparison_fixtures.h"
#include "series/stored_lap_decoder.h"
#include "telemetry/f1/f1_packet_header.h"
#include "telemetry/f1/f1_packet_readers.h"
#include "telemetry/lmu/hxlmu1_extended_view.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::analysis {
namespace {

using model::GameId;
using model::SpeedUnit;
using test::Bytes;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Pedals, speeds and temperatures pass through 32-bit floats on their way, so most expected values
// are met only to within this margin.
constexpr double kFloatTolerance = 1e-4;

// Decodes the packets and builds the view on them. Many tests leave the game at its default while
// passing F1, HXLMU1 or PMR1 packets, so they also rely on the decoder telling the kinds apart by
// their bytes. A failed decode is reported but does not stop the test, as the view accepts a null
// lap.
ComparisonLapSeries view(const std::vector<Bytes>& packets, SpeedUnit unit = SpeedUnit::kilometer,
                         const model::FMLap& stored = test::storedLap(),
                         GameId game = GameId::forzaMotorsport) {
    auto lap = series::decodeStoredLap(game, series::test::lapOf(packets));
    EXPECT_TRUE(lap);
    return ComparisonLapSeries(std::move(lap), stored, unit);
}

// Spans have no equality operator, so the tests compare copies; a copy also stays valid after the
// view is gone.
std::vector<double> values(std::span<const double> s) {
    return {s.begin(), s.end()};
}

double celsius(double fahrenheit) {
    return (fahrenheit - 32.0) * 5.0 / 9.0;
}

// What holds for every view: the seven series in step, finite figures.
void expectSound(const ComparisonLapSeries& v) {
    // rows() is held to the same length because it names, for each sample, the lap row it came
    // from; a mismatch would tie samples to the wrong row.
    const std::size_t n = v.size();
    EXPECT_EQ(v.throttle().size(), n);
    EXPECT_EQ(v.brake().size(), n);
    EXPECT_EQ(v.speed().size(), n);
    EXPECT_EQ(v.time().size(), n);
    EXPECT_EQ(v.steering().size(), n);
    EXPECT_EQ(v.gear().size(), n);
    EXPECT_EQ(v.distance().size(), n);
    EXPECT_EQ(v.rows().size(), n);
    // The finite check covers the figures and map points but not the series themselves: a NaN time
    // in the lap stays NaN in time().
    const auto& f = v.figures();
    for (const double figure :
         {f.fullThrottlePercent, f.heavyBrakePercent, f.corneringPercent, f.averageSpeed, f.topSpeed}) {
        EXPECT_TRUE(std::isfinite(figure));
    }
    for (const auto& p : v.mapPoints()) {
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

// ---------------------------------------------------------------- samples of every kind

TEST(ComparisonLapSeries, EachKindGivesItsSample) {
    // The default datagram supplies the expected Forza numbers: pedal byte 200 is 200 / 2.55 =
    // 78.43 %, and 41.5 m/s is 149.4 km/h.
    const testing::ForzaDatagram d;
    const auto live = test::lmuPacket();
    // The version-5 record is made from the live packet and the version-4 record from that one, so
    // all three describe the same moment and must give the same throttle, speed and gear.
    const auto v5 = series::test::lmuRecordV5(live);
    const auto v4 = series::test::lmuRecordV4(v5);
    // The expected wear is read straight from the packet, past the decoder and the view, and is
    // the mean of the four wheels in percent.
    const auto lmuWear = [](const Bytes& packet) {
        const telemetry::Hxlmu1ExtendedView v(packet);
        return (v.wheelWearPct(0) + v.wheelWearPct(1) + v.wheelWearPct(2) + v.wheelWearPct(3)) / 4.0;
    };
    const auto lmuTempFL = [](const Bytes& packet) {
        return telemetry::Hxlmu1ExtendedView(packet).wheelTempC(0);
    };
    // The mean of the datagram's four wheels, 21.875 %.
    const double forzaWear = (12.5 + 18.75 + 25.0 + 31.25) / 4.0;
    // One packet per case, so each value can be checked at index 0. F1 car telemetry gives no map
    // point, since the positions come with the motion packets. Its inner temperatures arrive as
    // RL, RR, FL, FR, which makes the front left 92 and not 90. The Horizon datagram and the
    // version-5 PMR1 record lack wear, which must show as no value and not as 0 %.
    const struct {
        const char* name;
        std::vector<Bytes> packets;
        double throttle;
        double speedKmh;
        double gear;
        bool point;
        bool drivingLine;
        std::optional<double> wear;
        std::optional<double> tyreTempFL; // °C
    } cases[] = {
        {"Forza Motorsport, 331 bytes",
         {testing::forzaMotorsportDatagram(d)},
         200.0 / 2.55,
         41.5 * 3.6,
         4.0,
         true,
         true,
         forzaWear,
         celsius(181.5)},
        {"Forza Horizon 5, 324 bytes",
         {testing::forzaHorizonDatagram(d)},
         200.0 / 2.55,
         41.5 * 3.6,
         4.0,
         true,
         true,
         std::nullopt,
         celsius(181.5)},
        {"F1, raw",
         {test::f1CarTelemetry(10.0, {.throttle = 0.5f, .innerTemps = {{90, 91, 92, 93}}})},
         50.0,
         216.0,
         7.0,
         false,
         false,
         std::nullopt,
         92.0},
        {"F1, HXF1",
         {series::test::hxf1(
             test::f1CarTelemetry(10.0, {.throttle = 0.5f, .innerTemps = {{90, 91, 92, 93}}}))},
         50.0,
         216.0,
         7.0,
         false,
         false,
         std::nullopt,
         92.0},
        {"HXLMU1 version 3, extended", {live}, 87.5, 180.0, 5.0, true, false, lmuWear(live), lmuTempFL(live)},
        {"HXLMU1 stored version 4", {v4}, 87.5, 180.0, 5.0, true, false, lmuWear(v4), lmuTempFL(v4)},
        {"HXLMU1 stored version 5", {v5}, 87.5, 180.0, 5.0, true, false, lmuWear(v5), lmuTempFL(v5)},
        {"PMR1 version 6",
         {test::pmr1Record({.wear = {{10.0f, 20.0f, 30.0f, 40.0f}}})},
         37.0,
         144.0,
         4.0,
         true,
         false,
         25.0,
         std::nullopt},
        {"PMR1 version 5, without wear",
         {test::pmr1Record({}, 5)},
         37.0,
         144.0,
         4.0,
         true,
         false,
         std::nullopt,
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto v = view(c.packets);
        expectSound(v);
        // Stops the case here if the sample is missing, because the checks below index element 0.
        ASSERT_EQ(v.size(), 1u);
        EXPECT_NEAR(v.throttle()[0], c.throttle, kFloatTolerance);
        EXPECT_NEAR(v.speed()[0], c.speedKmh, kFloatTolerance);
        EXPECT_EQ(v.gear()[0], c.gear);
        EXPECT_EQ(v.time()[0], 0.0); // the time series starts at 0
        EXPECT_EQ(v.mapPoints().size(), c.point ? 1u : 0u);
        EXPECT_EQ(v.drivingLine().size(), c.drivingLine ? 1u : 0u);
        // Both sides must agree on having a value before either is dereferenced.
        ASSERT_EQ(v.startTyreWear().has_value(), c.wear.has_value());
        if (c.wear) {
            EXPECT_NEAR(*v.startTyreWear(), *c.wear, kFloatTolerance);
        }
        ASSERT_EQ(v.tyreTemperature(0).has_value(), c.tyreTempFL.has_value());
        if (c.tyreTempFL) {
            EXPECT_NEAR(*v.tyreTemperature(0), *c.tyreTempFL, kFloatTolerance);
        }
        // With even one sample the figures must come from the lap and not from the stored lap that
        // view() also passes in.
        EXPECT_FALSE(v.figures().fromStoredLap);
    }
}

TEST(ComparisonLapSeries, ForzaPointsAndDrivingLine) {
    const testing::ForzaDatagram d;
    const auto v = view({testing::forzaMotorsportDatagram(d)});
    ASSERT_EQ(v.mapPoints().size(), 1u);
    // The map's x and y are the first and third position components; the second is not used.
    EXPECT_EQ(v.mapPoints()[0], (LapMapPoint{d.position[0], d.position[2]}));
    // The line byte is scaled by 127, so 21 becomes about 0.165.
    EXPECT_NEAR(v.drivingLine()[0], 21.0 / 127.0, kFloatTolerance);
    EXPECT_EQ(v.racePosition(), 3);
}

TEST(ComparisonLapSeries, SpeedsInTheUnitGiven) {
    testing::ForzaDatagram d;
    d.speed = 25.0f; // m/s
    const auto packet = testing::forzaMotorsportDatagram(d);
    // 25 m/s is exact as a float, so the tight margin tests the conversion alone: 25 × 3.6 = 90
    // km/h, and 25 / 0.44704 is about 55.92 mph.
    EXPECT_NEAR(view({packet}, SpeedUnit::kilometer).speed()[0], 90.0, 1e-9);
    EXPECT_NEAR(view({packet}, SpeedUnit::miles).speed()[0], 25.0 / 0.44704, 1e-9);
    EXPECT_EQ(view({packet}, SpeedUnit::miles).speedUnit(), SpeedUnit::miles);
}

// Only the packets with the car's inputs are samples: F1 packets of other
// ids, unknown packets and raw Project Motor Racing datagrams add none.
TEST(ComparisonLapSeries, OtherPacketsAddNoSample) {
    const auto vehicle = testing::pmrVehicleTelemetry();
    // Ten packets, of which the F1 car telemetry and the closing Forza datagram are samples. The
    // latter counts although the lap is stored as an F1 lap.
    const auto v =
        view({series::test::f1Session(2, 31, 24), series::test::f1CarStatus(10.0), test::f1CarTelemetry(10.0),
              series::test::f1CarDamage(10.0), Bytes(100, 0x7F), testing::pmrRaceInfo(),
              testing::pmrParticipant(), vehicle, vehicle, testing::forzaMotorsportDatagram()},
             SpeedUnit::kilometer, test::storedLap(), GameId::f125);
    expectSound(v);
    ASSERT_EQ(v.size(), 2u);
    // rows() indexes the lap's own rows, so the source of each sample can be looked up there.
    const auto& lap = *v.lap();
    EXPECT_EQ(lap.sources()[v.rows()[0]], series::SampleSource::f1);
    EXPECT_EQ(lap.sources()[v.rows()[1]], series::SampleSource::forzaMotorsport);
    EXPECT_TRUE(v.hasF1Telemetry());
    // The raw datagrams are still noticed although they add no sample.
    EXPECT_TRUE(v.hasPmrTelemetry());
}

// A Forza datagram whose first bytes read as an F1 car-telemetry header
// (the short layout of the older formats: packet id 6 at byte 5, player
// index 0 at byte 22) but of no F1 packet format stays a Forza sample.
TEST(ComparisonLapSeries, AForzaDatagramThatLooksLikeF1CarTelemetryStaysForza) {
    testing::ForzaDatagram d;
    // The timestamp is stored little-endian from byte 4, so 6 << 8 puts the value 6 into byte 5.
    d.timestampMs = 6u << 8;
    // Byte 22 lies inside this float, and 0.0f makes all four of its bytes zero, which gives
    // player index 0.
    d.acceleration[0] = 0.0f;
    const auto packet = testing::forzaMotorsportDatagram(d);
    // These checks prove the disguise: the header parses, with the right id and a valid player
    // index, and only the full packet parser refuses it. Without them the test could pass on a
    // datagram that no longer resembles F1.
    const auto header = telemetry::F1PacketHeader::tryParse(packet);
    ASSERT_TRUE(header);
    ASSERT_EQ(header->packetId, telemetry::f1_packet_id::carTelemetry);
    ASSERT_TRUE(header->hasValidPlayerIndex());
    ASSERT_FALSE(telemetry::parseF1CarTelemetryPacket(packet));

    // The packet is given twice so that a single lucky sample is not enough: both must be read as
    // Forza, with a map point each.
    const auto v = view({packet, packet});
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NEAR(v.speed()[0], 41.5 * 3.6, kFloatTolerance);
    EXPECT_EQ(v.gear()[0], 4.0);
    EXPECT_EQ(v.mapPoints().size(), 2u);
    EXPECT_FALSE(v.hasF1Telemetry());
}

// ---------------------------------------------------------------- inputs and figures

TEST(ComparisonLapSeries, SteeringIsTheGameValueTimesMinusOneHundred) {
    const struct {
        const char* name;
        // Lambdas without captures convert to this plain function pointer, so each game needs just
        // one line to build its packet.
        Bytes (*packet)(float steer);
    } sources[] = {
        {"F1", [](float s) { return test::f1CarTelemetry(10.0, {.steer = s}); }},
        {"PMR1", [](float s) { return test::pmr1Record({.steering = s}); }},
        {"HXLMU1", [](float s) { return test::lmuPacket({.steering = s}); }},
    };
    // 0.2 does not count as cornering while 0.25 and 0.3 do, on either side, so the limit works on
    // the size of the steering and lies above 20 %. 1.5 is outside the game's range and must be
    // held at -100.
    const struct {
        float steer;
        double stored;
        double cornering; // %
    } cases[] = {
        {0.3f, -30.0, 100.0},  {-0.2f, 20.0, 0.0}, {-0.25f, 25.0, 100.0},
        {1.5f, -100.0, 100.0}, {0.0f, 0.0, 0.0},
    };
    for (const auto& source : sources) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(source.name) + " " + std::to_string(c.steer));
            const auto v = view({source.packet(c.steer)});
            ASSERT_EQ(v.size(), 1u);
            // Compared exactly: 0.3f is really about 0.300000012, so a plain product with -100
            // would miss -30 and the value has to be rounded.
            EXPECT_EQ(v.steering()[0], c.stored);
            // 0 times -100 is minus zero in floating point. It compares equal to 0, so the check
            // above would let it through, but it would print as "-0".
            EXPECT_FALSE(std::signbit(v.steering()[0]) && c.stored == 0.0);
            EXPECT_EQ(v.figures().corneringPercent, c.cornering);
        }
    }
}

TEST(ComparisonLapSeries, FiguresCountTheirThresholds) {
    std::vector<Bytes> packets;
    const std::uint8_t accel[] = {243, 242, 255, 0};    // 95.3, 94.9, 100, 0 %
    const std::uint8_t brake[] = {13, 12, 0, 255};      // 5.1, 4.7, 0, 100 %
    const float speed[] = {10.0f, 20.0f, 30.0f, 40.0f}; // m/s
    // Each list has two values that count and two that do not, with one pair close to the limit on
    // either side: 243 and 242 for throttle, 13 and 12 for brake. Hence 50 % for both figures.
    for (std::size_t i = 0; i < 4; ++i) {
        testing::ForzaDatagram d;
        d.accel = accel[i];
        d.brake = brake[i];
        d.speed = speed[i];
        d.currentLap = static_cast<float>(i);
        packets.push_back(testing::forzaMotorsportDatagram(d));
    }
    const auto v = view(packets);
    EXPECT_EQ(v.figures().fullThrottlePercent, 50.0);
    EXPECT_EQ(v.figures().heavyBrakePercent, 50.0);
    // The mean of 10, 20, 30 and 40 m/s is 25 m/s, or 90 km/h; the top speed is 144 km/h.
    EXPECT_NEAR(v.figures().averageSpeed, 25.0 * 3.6, 1e-9);
    EXPECT_NEAR(v.figures().topSpeed, 40.0 * 3.6, 1e-9);

    // A stored 95 % is full throttle, though the series keeps 0.95 as a float.
    const auto pmr = view({test::pmr1Record({.throttle = 95.0f})});
    EXPECT_EQ(pmr.throttle()[0], 95.0);
    EXPECT_EQ(pmr.figures().fullThrottlePercent, 100.0);
}

// A lap without samples shows the stored lap's figures, its speeds in the
// unit asked for; its series and lists stay empty.
TEST(ComparisonLapSeries, ALapWithoutSamplesShowsTheStoredFigures) {
    // Four ways to have no sample: an empty lap, known packets without inputs, packets the decoder
    // does not know, and no lap object at all. They must look the same to the caller.
    const struct {
        const char* name;
        std::shared_ptr<const series::LapSeries> lap;
    } cases[] = {
        {"no packets", series::decodeStoredLap(GameId::f125, {})},
        {"raw Project Motor Racing datagrams",
         series::decodeStoredLap(
             GameId::projectMotorRacing,
             series::test::lapOf({testing::pmrRaceInfo(), testing::pmrParticipant(),
                                  testing::pmrVehicleTelemetry(), testing::pmrMarker()}))},
        {"unknown packets",
         series::decodeStoredLap(GameId::forzaMotorsport,
                                 series::test::lapOf({Bytes(330, 0), testing::hxlmu1(2, 744)}))},
        {"no series", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ComparisonLapSeries v(c.lap, test::storedLap(), SpeedUnit::kilometer);
        expectSound(v);
        EXPECT_TRUE(v.empty());
        EXPECT_TRUE(v.mapPoints().empty());
        EXPECT_TRUE(v.tyreWear().empty());
        EXPECT_EQ(v.startTyreWear(), std::nullopt);
        EXPECT_EQ(v.racePosition(), std::nullopt);
        for (std::size_t w = 0; w < 4; ++w) {
            EXPECT_EQ(v.tyreTemperature(w), std::nullopt);
        }
        // The stored speeds are in mph, so 100 becomes 160.93 km/h and 150 becomes 241.40 km/h.
        // The cornering figure is the stored averageGrip, a fraction, times 100: 0.42 gives 42 %.
        EXPECT_EQ(v.figures(), (ComparisonLapFigures{.fullThrottlePercent = 61.5,
                                                     .heavyBrakePercent = 12.25,
                                                     .corneringPercent = 42.0,
                                                     .averageSpeed = 100.0 * 1.609344,
                                                     .topSpeed = 150.0 * 1.609344,
                                                     .fromStoredLap = true}));
    }

    // In miles the stored speeds pass through unchanged, and a stored value that is no number
    // shows as 0 and not as NaN.
    auto stored = test::storedLap();
    stored.averageGrip = 0.0;
    stored.maxSpeed = kNaN;
    const ComparisonLapSeries v(nullptr, stored, SpeedUnit::miles);
    EXPECT_EQ(v.figures().corneringPercent, 0.0);
    EXPECT_EQ(v.figures().averageSpeed, 100.0);
    EXPECT_EQ(v.figures().topSpeed, 0.0);
}

// ---------------------------------------------------------------- F1

TEST(ComparisonLapSeries, EveryFourthMotionPacketAddsAPoint) {
    std::vector<Bytes> packets;
    for (int i = 0; i < 100; ++i) {
        packets.push_back(series::test::f1Motion(10.0 + 0.01 * i));
    }
    // Motion packets are not samples themselves; this one gives the lap its single sample.
    packets.push_back(test::f1CarTelemetry(11.0));
    const auto v = view(packets, SpeedUnit::kilometer, test::storedLap(), GameId::f125);
    const auto motion = telemetry::parseF1MotionPacket(packets[0]);
    ASSERT_TRUE(motion);
    ASSERT_EQ(v.mapPoints().size(), 26u); // the first, then counts 4, 8, ... 100
    // The map's y is the world's Z. Both sides are narrowed to float before the comparison, so the
    // width they are kept in does not matter.
    EXPECT_FLOAT_EQ(static_cast<float>(v.mapPoints()[0].x), static_cast<float>(motion->worldPositionX));
    EXPECT_FLOAT_EQ(static_cast<float>(v.mapPoints()[0].y), static_cast<float>(motion->worldPositionZ));
    EXPECT_TRUE(v.drivingLine().empty());
}

// Motion records without a valid position are not counted.
TEST(ComparisonLapSeries, MotionWithoutAValidPositionIsNotCounted) {
    // No row is added to this lap, so the view has no sample at all and the points come from the
    // motion records alone.
    series::LapSeries::Builder b(GameId::f125, series::ChannelSet::all());
    for (int i = 0; i < 12; ++i) {
        // Records 1, 4, 7 and 10 are invalid. Were they counted, the 4th record would be number 3
        // and the second point would be {3, 6}.
        b.addF1Motion({.at = {.row = 0, .time = 0.0, .distance = 0.0},
                       .positionX = static_cast<double>(i),
                       .positionZ = 2.0 * i,
                       .validPosition = i % 3 != 1});
    }
    const ComparisonLapSeries v(std::move(b).finish(), test::storedLap(), SpeedUnit::kilometer);
    // Valid records 0, 2, 3, 5, 6, 8, 9, 11: the first and the 4th and 8th.
    EXPECT_EQ(std::vector<LapMapPoint>(v.mapPoints().begin(), v.mapPoints().end()),
              (std::vector<LapMapPoint>{{0.0, 0.0}, {5.0, 10.0}, {11.0, 22.0}}));
}

// Until the first lap-data packet the time runs from the first packet's
// session time; then each sample takes the latest lap data's time and
// distance. Distances before it are estimated from the speed (60 m/s).
TEST(ComparisonLapSeries, F1TimeChainsAcrossLapData) {
    // The sample at 10.75 takes 3.25 from the lap data before it, not 3.25 plus the 0.15 s passed
    // since. The last two samples share one lap-data packet and so get the same time and distance.
    const auto v = view({test::f1CarTelemetry(10.0), test::f1CarTelemetry(10.5),
                         series::test::f1LapData(10.6, 3.25, 240.0), test::f1CarTelemetry(10.75),
                         series::test::f1LapData(11.0, 3.5, 250.0), test::f1CarTelemetry(11.1),
                         test::f1CarTelemetry(11.2)},
                        SpeedUnit::kilometer, test::storedLap(), GameId::f125);
    ASSERT_EQ(v.size(), 5u);
    const auto times = values(v.time());
    const double expected[] = {0.0, 0.5, 3.25, 3.5, 3.5};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(times[i], expected[i], 1e-6) << i;
    }
    const auto distances = values(v.distance());
    EXPECT_EQ(distances[0], 0.0);
    // The fixture's 216 km/h is 60 m/s, so half a second gives 30 m.
    EXPECT_NEAR(distances[1], 30.0, 1e-4);
    EXPECT_EQ(distances[2], 240.0);
    EXPECT_EQ(distances[3], 250.0);
    EXPECT_EQ(distances[4], 250.0);
    EXPECT_EQ(v.racePosition(), 3); // the lap data's car position
}

// ---------------------------------------------------------------- the lead-in

// `idle` samples at a lap time of 0 with a motion packet each; then lap
// data of 0.5 s, three motion packets, and five samples with a motion packet
// each. The first lap-data packet carries the race position.
std::vector<Bytes> f1LapWithLeadIn(int idle) {
    // Lap data must come first: it holds the samples after it at a lap time of 0, which is what
    // makes them a lead-in.
    std::vector<Bytes> packets{series::test::f1LapData(1.0, 0.0, 0.0)};
    for (int i = 0; i < idle; ++i) {
        packets.push_back(series::test::f1Motion(1.0 + 0.01 * i));
        packets.push_back(test::f1CarTelemetry(1.0 + 0.01 * i, {.innerTemps = {{90, 91, 92, 93}}}));
    }
    packets.push_back(series::test::f1LapData(2.0, 0.5, 10.0));
    // These three motion packets fall after the lap time has moved to 0.5 s but before the first
    // sample that has it. One of them can give a map point there, which shows whether points are
    // cut by their time or by the samples.
    for (int i = 0; i < 3; ++i) {
        packets.push_back(series::test::f1Motion(2.0));
    }
    for (int i = 0; i < 5; ++i) {
        packets.push_back(series::test::f1Motion(2.0 + 0.01 * i));
        packets.push_back(test::f1CarTelemetry(2.0 + 0.01 * i, {.innerTemps = {{90, 91, 92, 93}}}));
    }
    return packets;
}

// `idle` HXLMU1 records at a lap time of 0, then three at 1, 2 and 3 s.
std::vector<Bytes> lmuLapWithLeadIn(int idle) {
    // Records of this kind carry their own lap time and position, so no separate lap-data or
    // motion packets are needed.
    const auto still = test::lmuPacket({.lapTime = 0.0, .stored = true});
    std::vector<Bytes> packets(static_cast<std::size_t>(idle), still);
    for (const double t : {1.0, 2.0, 3.0}) {
        packets.push_back(test::lmuPacket({.lapTime = t, .stored = true}));
    }
    return packets;
}

// The lead-in goes from the seven series by its length; the points, tyre
// temperatures and wear lose only the entries of its stretch.
TEST(ComparisonLapSeries, ALongLeadInIsTrimmed) {
    // 25 idle samples are cut and 19 are not, so the least length for trimming lies between them.
    // A short lead-in stays whole: 19 idle and 5 moving F1 samples give 24, and 19 and 3 HXLMU1
    // records give 22.
    const struct {
        const char* name;
        std::vector<Bytes> packets;
        std::size_t samples;
        std::size_t leadIn;
        std::size_t points;
    } cases[] = {
        // Motion counts 1, 4, ... 24 in the lead-in; 28, before the first
        // kept sample but at 0.5 s, and 32 after it.
        {"F1, 25 idle samples", f1LapWithLeadIn(25), 5, 25, 2},
        // Counts 1, 4, ... 16 and then 20, 24.
        {"F1, 19 idle samples", f1LapWithLeadIn(19), 24, 0, 7},
        {"HXLMU1, 25 idle samples", lmuLapWithLeadIn(25), 3, 25, 3},
        {"HXLMU1, 19 idle samples", lmuLapWithLeadIn(19), 22, 0, 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto v = view(c.packets, SpeedUnit::kilometer, test::storedLap(), GameId::f125);
        expectSound(v);
        EXPECT_EQ(v.size(), c.samples);
        EXPECT_EQ(v.leadInSamples(), c.leadIn);
        EXPECT_EQ(v.mapPoints().size(), c.points);
        // The rows are not renumbered after a cut: with 25 samples gone, the first one kept still
        // names row 25 of the lap.
        EXPECT_EQ(v.rows().front(), c.leadIn);
        for (std::size_t w = 0; w < 4; ++w) {
            EXPECT_EQ(v.tyreTemperatures(w).size(), c.samples);
        }
        // F1 car telemetry has no wear, so the list is empty for the F1 laps and only the HXLMU1
        // laps are checked here.
        if (!v.tyreWear().empty()) {
            EXPECT_EQ(v.tyreWear().size(), c.samples);
        }
        // The time is shifted after the cut: the first HXLMU1 record kept, at 1 s, becomes 0.
        EXPECT_EQ(v.time().front(), 0.0);
    }
    // The race position of the lead-in's lap data stays.
    EXPECT_EQ(view(f1LapWithLeadIn(25), SpeedUnit::kilometer, test::storedLap(), GameId::f125).racePosition(),
              3);
}

TEST(ComparisonLapSeries, LapsThatKeepTheirLeadIn) {
    std::vector<Bytes> forza;
    for (int i = 0; i < 28; ++i) {
        testing::ForzaDatagram d;
        // Samples 0 to 24 stand at 0 and the last three at 1, 2 and 3 s. This is the shape that is
        // trimmed in an HXLMU1 lap, but Forza samples must be left alone.
        d.currentLap = i < 25 ? 0.0f : static_cast<float>(i - 24);
        forza.push_back(testing::forzaMotorsportDatagram(d));
    }
    // When the time never leaves 0 there is no end to the lead-in, and cutting it would leave an
    // empty lap.
    std::vector<Bytes> allIdle;
    for (int i = 0; i < 30; ++i) {
        allIdle.push_back(test::lmuPacket({.lapTime = 0.0, .stored = true}));
    }
    const struct {
        const char* name;
        std::vector<Bytes> packets;
    } cases[] = {{"Forza", forza}, {"every time idle", allIdle}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto v = view(c.packets);
        EXPECT_EQ(v.size(), c.packets.size());
        EXPECT_EQ(v.leadInSamples(), 0u);
    }
}

// ---------------------------------------------------------------- Le Mans Ultimate

// A time that falls from above 1 s to more than 0.5 s below the one before
// ends the lap at that packet: it and every later packet add no sample, but
// its point of the line stays. Until then every sample keeps its own time.
TEST(ComparisonLapSeries, Hxlmu1LapEnd) {
    // 20 to 3 ends the lap, so 5, 10 and 20 remain. A fall from exactly 1 s, or of exactly 0.5 s,
    // does not. In the second case 0.2 lies before the first time, 0.5, and is held at 0 instead
    // of becoming -0.3.
    const struct {
        const char* name;
        std::vector<double> times;
        std::vector<double> kept; // normalised
        std::size_t points;
    } cases[] = {
        {"drop from above 1 s", {5.0, 10.0, 20.0, 3.0, 25.0}, {0.0, 5.0, 15.0}, 4},
        {"drop from 1 s", {0.5, 1.0, 0.2, 3.0}, {0.0, 0.5, 0.0, 2.5}, 4},
        {"drop of 0.5 s", {5.0, 10.0, 9.5, 11.0}, {0.0, 5.0, 4.5, 6.0}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Bytes> packets;
        for (const double t : c.times) {
            packets.push_back(test::lmuPacket({.lapTime = t, .stored = true}));
        }
        // A packet of another kind at the end shows whether the lap's end stops every later packet
        // or just the HXLMU1 records.
        packets.push_back(testing::forzaMotorsportDatagram());
        const auto v = view(packets, SpeedUnit::kilometer, test::storedLap(), GameId::lmu);
        expectSound(v);
        std::vector<double> times = values(v.time());
        // Fewer kept times than given ones mark the case in which the lap ended. Its 4 points are
        // those of the three samples and of the packet that ended it; the record at 25 s and the
        // Forza datagram add none.
        if (c.kept.size() < c.times.size()) {
            EXPECT_EQ(times, c.kept);
            EXPECT_EQ(v.mapPoints().size(), c.points);
        } else {
            ASSERT_EQ(times.size(), c.kept.size() + 1); // the Forza datagram too
            // The Forza sample has a time of its own that is not part of the case, so it is
            // dropped before the comparison.
            times.pop_back();
            for (std::size_t i = 0; i < c.kept.size(); ++i) {
                EXPECT_NEAR(times[i], c.kept[i], 1e-9) << i;
            }
        }
    }
}

// ---------------------------------------------------------------- Project Motor Racing

// Records 40 m apart at 40 m/s: the derived time grows by 1 s a record while
// the distance grows.
TEST(ComparisonLapSeries, Pmr1LapTimeGoingBackTakesTheDerivedTime) {
    // A step back of 0.5 s is replaced by the derived time: 1.0 plus 40 m at 40 m/s gives 2.0. One
    // of 0.04 s is small enough to keep, so 0.96 stands although the series then falls. In the
    // last case the distance does not grow, so the derived time stays at 1.0.
    const struct {
        const char* name;
        std::vector<float> lapTimes;
        std::vector<float> distances;
        std::vector<double> times;
    } cases[] = {
        {"back by 0.5 s", {0.0f, 1.0f, 0.5f, 3.0f}, {100.0f, 140.0f, 180.0f, 220.0f}, {0.0, 1.0, 2.0, 3.0}},
        {"back by 0.04 s",
         {0.0f, 1.0f, 0.96f, 3.0f},
         {100.0f, 140.0f, 180.0f, 220.0f},
         {0.0, 1.0, 0.96, 3.0}},
        {"back while standing", {0.0f, 1.0f, 0.5f}, {100.0f, 140.0f, 140.0f}, {0.0, 1.0, 1.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Bytes> packets;
        for (std::size_t i = 0; i < c.lapTimes.size(); ++i) {
            packets.push_back(test::pmr1Record({.lapTime = c.lapTimes[i], .distanceM = c.distances[i]}));
        }
        const auto v = view(packets, SpeedUnit::kilometer, test::storedLap(), GameId::projectMotorRacing);
        ASSERT_EQ(v.size(), c.times.size());
        for (std::size_t i = 0; i < c.times.size(); ++i) {
            EXPECT_NEAR(v.time()[i], c.times[i], kFloatTolerance) << i;
        }
        EXPECT_EQ(v.leadInSamples(), 0u);
    }
}

// ---------------------------------------------------------------- distance

TEST(ComparisonLapSeries, DistanceIsInMetresForEveryGame) {
    // A distance of 0 in every datagram stands for a lap without measured distance, which the view
    // then has to estimate.
    const auto forzaAt = [](float lapTime, float distance) {
        testing::ForzaDatagram d;
        d.currentLap = lapTime;
        d.distanceTraveled = distance;
        return testing::forzaMotorsportDatagram(d);
    };
    // An estimate is speed times the time between samples: 41.5 × 0.5 = 20.75 m, 60 × 0.25 = 15 m,
    // 50 × 0.5 = 25 m. A measured distance is kept as it is and does not start at 0. The PMR1
    // record stores kilometres, so 1.5 must come back as 1500.
    const struct {
        const char* name;
        std::vector<Bytes> packets;
        std::vector<double> distances;
    } cases[] = {
        {"Forza, measured", {forzaAt(1.0f, 12345.5f)}, {12345.5}},
        {"Forza, estimated at 41.5 m/s", {forzaAt(1.0f, 0.0f), forzaAt(1.5f, 0.0f)}, {0.0, 20.75}},
        {"F1, estimated at 60 m/s", {test::f1CarTelemetry(10.0), test::f1CarTelemetry(10.25)}, {0.0, 15.0}},
        {"HXLMU1, estimated at 50 m/s",
         {test::lmuPacket({.lapTime = 1.0, .lapDistanceM = 0.0}),
          test::lmuPacket({.lapTime = 1.5, .lapDistanceM = 0.0})},
         {0.0, 25.0}},
        {"HXLMU1, measured", {test::lmuPacket({.lapDistanceM = 812.5})}, {812.5}},
        {"PMR1, measured", {test::pmr1Record({.distanceM = 1500.0f})}, {1500.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto v = view(c.packets);
        ASSERT_EQ(v.size(), c.distances.size());
        for (std::size_t i = 0; i < c.distances.size(); ++i) {
            EXPECT_NEAR(v.distance()[i], c.distances[i], 1e-3) << i;
        }
    }
}

// ---------------------------------------------------------------- tyres

TEST(ComparisonLapSeries, TyreTemperatureMeans) {
    const auto forzaAt = [](std::array<float, 4> fahrenheit) {
        testing::ForzaDatagram d;
        d.tireTemp = fahrenheit;
        return testing::forzaMotorsportDatagram(d);
    };
    // Inner and surface temperatures are set to different values, so a mean taken from the wrong
    // set would show.
    const auto f1With = [](std::array<std::uint8_t, 4> inner, std::array<std::uint8_t, 4> surface) {
        return test::f1CarTelemetry(10.0, {.innerTemps = inner, .surfaceTemps = surface});
    };
    // Just the front left wheel is compared. The two F1 samples have 92 and 94 there, hence 93.
    // With no value in range the mean falls back on all of them: -40 °F and -58 °F are -40 °C and
    // -50 °C, hence -45. Treads at 0 K give no value at all and not -273.15 °C.
    const struct {
        const char* name;
        std::vector<Bytes> packets;
        std::optional<double> frontLeft; // °C
        std::size_t values;
    } cases[] = {
        // 500 °F is 260 °C and counts; 600 °F is 315.6 °C and does not.
        {"Forza, the values in range", {forzaAt({500, 0, 0, 0}), forzaAt({600, 0, 0, 0})}, celsius(500), 2},
        {"Forza, none in range: every finite value",
         {forzaAt({-40, 0, 0, 0}), forzaAt({-58, 0, 0, 0})},
         -45.0,
         2},
        // Wire order RL, RR, FL, FR: front left is the third.
        {"F1, two samples",
         {f1With({90, 91, 92, 93}, {80, 81, 82, 83}), f1With({90, 91, 94, 93}, {80, 81, 82, 83})},
         93.0,
         2},
        {"F1, no usable temperature", {f1With({5, 5, 5, 5}, {1, 2, 3, 4})}, std::nullopt, 0},
        {"HXLMU1, treads at 0 K", {test::lmuPacket({.treadKelvin = 0.0})}, std::nullopt, 0},
        {"HXLMU1 record, treads at 0 K",
         {test::lmuPacket({.treadKelvin = 0.0, .stored = true})},
         std::nullopt,
         0},
        {"PMR1 records give none", {test::pmr1Record()}, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto v = view(c.packets);
        ASSERT_EQ(v.size(), c.packets.size());
        // The list keeps values that the mean leaves out: the 600 °F sample still counts as one of
        // two here.
        EXPECT_EQ(v.tyreTemperatures(0).size(), c.values);
        ASSERT_EQ(v.tyreTemperature(0).has_value(), c.frontLeft.has_value());
        if (c.frontLeft) {
            EXPECT_NEAR(*v.tyreTemperature(0), *c.frontLeft, kFloatTolerance);
        }
    }
}

// Wear is a percentage whatever its size: the series' fractions times 100,
// negative values left out, values above 100 % taken as 100.
TEST(ComparisonLapSeries, TyreWearPerSample) {
    testing::ForzaDatagram lightWear;
    lightWear.tireWear = {0.005f, 0.005f, 0.005f, 0.005f};
    // A light wear of 0.5 % must not be taken for a fraction and shown as 50 %. A negative wheel
    // leaves the mean altogether, so (20 + 30 + 40) / 3 = 30, while 150 is lowered to 100 and
    // stays in it: (100 + 3 × 50) / 4 = 62.5.
    const struct {
        const char* name;
        std::vector<Bytes> packets;
        std::vector<double> wear;
    } cases[] = {
        {"Forza, light wear", {testing::forzaMotorsportDatagram(lightWear)}, {0.5}},
        {"Horizon 5 first: the start is the first sample with wear",
         {testing::forzaHorizonDatagram(), testing::forzaMotorsportDatagram(lightWear)},
         {0.5}},
        {"PMR1, a negative value left out",
         {test::pmr1Record({.wear = {{-5.0f, 20.0f, 30.0f, 40.0f}}})},
         {30.0}},
        {"PMR1, above 100 %", {test::pmr1Record({.wear = {{150.0f, 50.0f, 50.0f, 50.0f}}})}, {62.5}},
        {"F1 car telemetry gives none", {test::f1CarTelemetry(10.0)}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto v = view(c.packets);
        const auto wear = values(v.tyreWear());
        // A sample without wear adds no entry, so this list can be shorter than the series: the
        // Horizon case has two samples and one value.
        ASSERT_EQ(wear.size(), c.wear.size());
        for (std::size_t i = 0; i < wear.size(); ++i) {
            EXPECT_NEAR(wear[i], c.wear[i], kFloatTolerance);
        }
        if (!c.wear.empty()) {
            EXPECT_NEAR(*v.startTyreWear(), c.wear.front(), kFloatTolerance);
        }
    }
}

TEST(ComparisonLapSeries, RacePositionIsTheFirstOfOneOrMore) {
    const auto forzaAt = [](std::uint8_t position) {
        testing::ForzaDatagram d;
        d.racePosition = position;
        return testing::forzaMotorsportDatagram(d);
    };
    // 0 stands for no position and is skipped. The first real one wins, so a later 3 does not
    // replace the 5.
    EXPECT_EQ(view({forzaAt(0), forzaAt(5), forzaAt(3)}).racePosition(), 5);
    EXPECT_EQ(view({forzaAt(0), forzaAt(0)}).racePosition(), std::nullopt);
}

// ---------------------------------------------------------------- hostile input

// Every cut of every kind of packet: the view reads only the series, stays
// in step and keeps its figures finite.
TEST(ComparisonLapSeries, TruncatedPacketsOfEveryKind) {
    const auto live = test::lmuPacket();
    // The HXLMU1 kinds are cut by hxlmu1Resized and the others by taking a plain prefix of the
    // bytes.
    const struct {
        const char* name;
        Bytes packet;
        bool fixLengthField;
    } cases[] = {
        {"Forza Motorsport", testing::forzaMotorsportDatagram(), false},
        {"F1 car telemetry", test::f1CarTelemetry(10.0), false},
        {"F1 motion", series::test::f1Motion(10.0), false},
        {"F1 lap data, HXF1", series::test::hxf1(series::test::f1LapData(10.0, 1.0, 10.0)), false},
        {"HXLMU1 version 3", live, true},
        {"HXLMU1 version 5", series::test::lmuRecordV5(live), true},
        {"PMR1 version 6", test::pmr1Record(), false},
        {"PMR vehicle telemetry", testing::pmrVehicleTelemetry(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Bytes> cuts;
        // Tries each length up to 64 and then takes growing steps, 66, 68 and so on, which covers
        // the headers closely without building a lap of several hundred packets. The full length
        // is never reached.
        for (std::size_t size = 0; size < c.packet.size(); size += 1 + size / 64) {
            cuts.push_back(c.fixLengthField ? series::test::hxlmu1Resized(c.packet, size)
                                            : Bytes(c.packet.begin(),
                                                    c.packet.begin() + static_cast<std::ptrdiff_t>(size)));
        }
        // All cuts of one kind form a single lap, so a damaged packet also has to get along with
        // its neighbours. No sample count is expected, because some cuts may still hold all that a
        // sample needs.
        const auto v = view(cuts);
        expectSound(v);
    }
}

// The hand-made series of a hostile lap: NaN values and times.
TEST(ComparisonLapSeries, ValuesThatAreNotNumbers) {
    series::LapSeries::Builder b(GameId::forzaMotorsport, series::ChannelSet::all());
    for (int i = 0; i < 3; ++i) {
        // set() takes no row number and fills the row added last, so addRow has to come first in
        // each round.
        b.addRow(series::SampleSource::forzaMotorsport, i == 0 ? kNaN : 1.0 * i, 10.0 * i);
        b.set(series::Channel::speed, i == 1 ? kNaN : 10.0);
        b.set(series::Channel::throttle, kNaN);
        b.set(series::Channel::positionX, i == 2 ? kNaN : 1.0);
        b.set(series::Channel::positionZ, 1.0);
    }
    const ComparisonLapSeries v(std::move(b).finish(), test::storedLap(), SpeedUnit::kilometer);
    expectSound(v);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_TRUE(std::isnan(v.time()[0])); // a first time that is no number moves nothing
    // The shift to 0 is skipped when the first time is NaN; subtracting it would have turned every
    // later time into NaN as well.
    EXPECT_EQ(v.time()[2], 2.0);
    // Rows 0 and 2 have 10 m/s, and the NaN between them is left out of both the sum and the
    // count: 10 × 3.6 = 36 km/h.
    EXPECT_NEAR(v.figures().averageSpeed, 36.0, 1e-9); // finite samples only
    // Every throttle value is NaN, which must give 0 % and not NaN.
    EXPECT_EQ(v.figures().fullThrottlePercent, 0.0);
    // The third row's X is NaN, so that row gives no point although its Z is a number.
    EXPECT_EQ(v.mapPoints().size(), 2u);
}

// The comparison's channels are all the view reads.
TEST(ComparisonLapSeries, TheComparisonChannelsAreEnough) {
    // A mixed lap, chosen so that each list has something to lose: motion points, wear, tyre
    // temperatures, the driving line and a race position. A channel that the view reads but
    // channels() leaves out would make the two views differ.
    const std::vector<Bytes> packets{series::test::f1LapData(1.0, 1.0, 10.0),
                                     series::test::f1Motion(1.0),
                                     test::f1CarTelemetry(1.0),
                                     test::lmuPacket(),
                                     test::pmr1Record({.wear = {{10.0f, 20.0f, 30.0f, 40.0f}}}),
                                     testing::forzaMotorsportDatagram(),
                                     testing::forzaHorizonDatagram()};
    const auto all = view(packets);
    const ComparisonLapSeries some(series::decodeStoredLap(GameId::forzaMotorsport,
                                                           series::test::lapOf(packets),
                                                           {.channels = ComparisonLapSeries::channels()}),
                                   test::storedLap(), SpeedUnit::kilometer);
    // Five of the seven packets are samples; the lap data and motion packets are not. Without this
    // check two empty views would also compare as equal.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(values(some.throttle()), values(all.throttle()));
    EXPECT_EQ(values(some.brake()), values(all.brake()));
    EXPECT_EQ(values(some.speed()), values(all.speed()));
    EXPECT_EQ(values(some.time()), values(all.time()));
    EXPECT_EQ(values(some.steering()), values(all.steering()));
    EXPECT_EQ(values(some.gear()), values(all.gear()));
    EXPECT_EQ(values(some.distance()), values(all.distance()));
    EXPECT_EQ(std::vector<LapMapPoint>(some.mapPoints().begin(), some.mapPoints().end()),
              std::vector<LapMapPoint>(all.mapPoints().begin(), all.mapPoints().end()));
    EXPECT_EQ(values(some.drivingLine()), values(all.drivingLine()));
    EXPECT_EQ(values(some.tyreWear()), values(all.tyreWear()));
    for (std::size_t w = 0; w < 4; ++w) {
        EXPECT_EQ(values(some.tyreTemperatures(w)), values(all.tyreTemperatures(w)));
    }
    EXPECT_EQ(some.racePosition(), all.racePosition());
    EXPECT_EQ(some.figures(), all.figures());
}

} // namespace
} // namespace halvex::analysis
