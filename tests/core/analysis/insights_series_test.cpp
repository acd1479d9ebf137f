/*
 * Builds laps from made-up packets of several racing games and checks the series that
 * InsightsSeries derives from them: units, signs, times, gears, forces and track lines. Fixture
 * builders make the packets, insightsOf turns them into a view for a session game and unit
 * options, and the tests read that view back. Expected values are written out by hand or read from
 * the same packet by a telemetry parser or view. Per-sample series must stay equal in length, so a
 * value a packet lacks is NaN there, while force, power and wear series have lengths of their own
 * and simply lack the entry.
 */
#include "analysis/insights_series.h"
#include "insights_fixtures.h"
#include "telemetry/f1/f1_packet_readers.h"
#include "telemetry/lmu/hxlmu1_extended_view.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::analysis {
namespace {

using model::GameId;
using series::Offset;
using test::Bytes;
using test::insightsOf;

// Wide enough for the rounding of single-precision packet fields: 0.3f × 100 misses 30 by about
// 1e-6.
constexpr double kTolerance = 1e-4;
// Tests that pass no options get mph and °F instead, so their expected numbers differ from those
// of tests using kMetric.
constexpr InsightsOptions kMetric{.speedUnit = model::SpeedUnit::kilometer,
                                  .temperatureUnit = model::TempUnit::celsius};

// The parameter is a double, so whole degrees passed in are not cut by integer division: 24 gives
// 75.2 and 33 gives 91.4.
double fahrenheit(double celsius) {
    return celsius * 9.0 / 5.0 + 32.0;
}

// Every per-sample series has one entry per sample.
void expectAligned(const InsightsSamples& s) {
    const std::size_t n = s.size();
    EXPECT_EQ(s.row.size(), n);
    // Looping over pointers lets one check cover series that are separate members, without copying
    // them. A new per-sample series has to be added to this list, or a length that drifts goes
    // unnoticed.
    for (const auto* series :
         {&s.throttle, &s.brake, &s.steering, &s.speed, &s.rpm, &s.combinedSlip, &s.frontGrip, &s.rearGrip,
          &s.frontSlipRatio, &s.rearSlipRatio, &s.engineTemperature}) {
        EXPECT_EQ(series->size(), n);
    }
    EXPECT_EQ(s.gear.size(), n);
    // These hold one series per wheel, so the length is checked a level deeper: four wheels of n
    // entries, not n groups of four.
    for (const auto* group :
         {&s.suspensionTravel, &s.tyreTemperature, &s.brakeTemperature, &s.tyrePressure}) {
        for (const auto& wheel : *group) {
            EXPECT_EQ(wheel.size(), n);
        }
    }
}

// Shared by laps without packets, a default-built view and a view of a null lap, which must look
// the same to a caller. Optional results must be unset rather than zero, and the per-wheel wear
// must still be indexable at wheel 0 when there is no data.
void expectAllEmpty(const InsightsSeries& v) {
    EXPECT_TRUE(v.samples().empty());
    expectAligned(v.samples());
    EXPECT_TRUE(v.lateralG().empty());
    EXPECT_TRUE(v.lateralGTime().empty());
    EXPECT_TRUE(v.f1GForces().lateral.empty());
    EXPECT_TRUE(v.forzaGForces().vertical.empty());
    EXPECT_TRUE(v.horsepower().empty());
    EXPECT_TRUE(v.torque().empty());
    EXPECT_TRUE(v.tyreWear()[0].empty());
    EXPECT_EQ(v.gearChangeCount(), 0);
    EXPECT_FALSE(v.lastF1CarStatus());
    EXPECT_FALSE(v.f1Conditions().weather);
    EXPECT_TRUE(v.lmuCompounds().frontIndexes.empty());
    EXPECT_TRUE(v.trackLines().driven.empty());
    EXPECT_TRUE(v.trackLines().centre.empty());
}

// ---------------------------------------------------------------- every kind

// One packet of each kind in the screen's units: pedals 0..100, steering with
// left positive, speed in km/h, tyres in °C; the values a kind does not carry
// are NaN.
TEST(InsightsSeries, OneSampleOfEveryKind) {
    // No speed is set here, so the 216 km/h expected below is the fixture's default. The steer of
    // 0.3 must come out as -30: scaled to percent and with its sign turned.
    const auto f1 = test::f1CarTelemetry({.throttle = 0.75f, .steer = 0.3f, .brake = 0.25f, .gear = 6});
    const auto f1Sample = telemetry::parseF1CarTelemetryPacket(f1);
    // Stops the test at once if the fixture's packet cannot be parsed, rather than letting the F1
    // cases fail with less obvious messages.
    ASSERT_TRUE(f1Sample);
    const auto live = series::test::lmuLivePacket();
    const auto v5 = series::test::lmuRecordV5(live);
    const telemetry::Hxlmu1ExtendedView lmu(live);
    // The expected speed is read from the packet itself and converted at 1.609344 km to the mile,
    // so the LMU cases follow the fixture if its speed changes.
    const double lmuKmh = lmu.speedMph() * 1.609344;

    // The four flags say whether a finite number is expected (true) or NaN (false). Forza pedals
    // are bytes, so 200 becomes 200 × 100 / 255 = 78.43 and 150 becomes 58.82; its speed is in
    // m/s, so 41.5 × 3.6 = 149.4 km/h. The HXF1 and stored HXLMU1 cases repeat the numbers of
    // their raw packets, since the storage form must not change what is shown.
    const struct {
        const char* name;
        std::vector<Bytes> packets;
        GameId game;
        double throttle, brake, steering, speedKmh;
        int gear;
        bool rpm, suspension, slip, tyreTemps;
    } cases[] = {
        {"Forza Motorsport",
         {test::forza(10.0f)},
         GameId::forzaMotorsport,
         200.0 * 100.0 / 255.0,
         150.0 * 100.0 / 255.0,
         45.0,
         41.5 * 3.6,
         4,
         true,
         true,
         true,
         true},
        {"Forza Horizon 5",
         {test::forza(10.0f, 4, {1.0f, 2.0f}, testing::ForzaFormat::horizon)},
         GameId::forzaHorizon5,
         200.0 * 100.0 / 255.0,
         150.0 * 100.0 / 255.0,
         45.0,
         41.5 * 3.6,
         4,
         true,
         true,
         true,
         true},
        {"F1 raw", {f1}, GameId::f125, 75.0, 25.0, -30.0, 216.0, 6, true, false, false, true},
        {"F1 HXF1",
         {series::test::hxf1(f1)},
         GameId::f125,
         75.0,
         25.0,
         -30.0,
         216.0,
         6,
         true,
         false,
         false,
         true},
        {"HXLMU1 version 3 extended",
         {live},
         GameId::lmu,
         87.5,
         12.5,
         25.0,
         lmuKmh,
         5,
         true,
         true,
         false,
         true},
        {"HXLMU1 stored version 4",
         {series::test::lmuRecordV4(v5)},
         GameId::lmu,
         87.5,
         12.5,
         25.0,
         lmuKmh,
         5,
         true,
         true,
         false,
         true},
        {"HXLMU1 stored version 5", {v5}, GameId::lmu, 87.5, 12.5, 25.0, lmuKmh, 5, true, true, false, true},
        {"PMR1 version 6",
         {series::test::pmr1Record(6)},
         GameId::projectMotorRacing,
         37.0,
         0.0,
         25.0,
         144.0,
         4,
         false,
         false,
         false,
         true},
        {"PMR1 version 1",
         {series::test::pmr1Record(1)},
         GameId::projectMotorRacing,
         37.0,
         0.0,
         25.0,
         144.0,
         4,
         false,
         false,
         false,
         false},
        {"PMR datagram", test::pmrDatagrams(), GameId::projectMotorRacing, 37.0, 0.0, 0.0, 144.0, 4, true,
         false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto v = insightsOf(c.packets, c.game, kMetric);
        const auto& s = v.samples();
        // Fatal on purpose: the checks below index entry 0. The PMR case may pass several
        // datagrams, yet they too must make a single sample.
        ASSERT_EQ(s.size(), 1u);
        expectAligned(s);
        EXPECT_EQ(s.lapTime[0], 0.0);
        EXPECT_NEAR(s.throttle[0], c.throttle, kTolerance);
        EXPECT_NEAR(s.brake[0], c.brake, kTolerance);
        EXPECT_NEAR(s.steering[0], c.steering, kTolerance);
        EXPECT_NEAR(s.speed[0], c.speedKmh, 1e-3);
        EXPECT_EQ(s.gear[0], c.gear);
        // Comparing the two booleans fails in both directions: when an expected value is missing,
        // and when a number turns up for a field that this kind of packet does not carry.
        EXPECT_EQ(std::isfinite(s.rpm[0]), c.rpm);
        for (std::size_t w = 0; w < 4; ++w) {
            EXPECT_EQ(std::isfinite(s.suspensionTravel[w][0]), c.suspension) << w;
            EXPECT_EQ(std::isfinite(s.tyreTemperature[w][0]), c.tyreTemps) << w;
        }
        for (const auto* slip :
             {&s.combinedSlip, &s.frontGrip, &s.rearGrip, &s.frontSlipRatio, &s.rearSlipRatio}) {
            EXPECT_EQ(std::isfinite((*slip)[0]), c.slip);
        }
        // F1's extras come with F1 samples alone.
        const bool isF1 = c.game == GameId::f125;
        EXPECT_EQ(std::isfinite(s.brakeTemperature[0][0]), isF1);
        EXPECT_EQ(std::isfinite(s.engineTemperature[0]), isF1);
    }
}

TEST(InsightsSeries, ForzaValuesAtTheirExactConversions) {
    const testing::ForzaDatagram d;
    // No options are given, so speed comes out in mph and tyre temperatures in °F.
    const auto v = insightsOf({d.encode(testing::ForzaFormat::motorsport)});
    const auto& s = v.samples();
    ASSERT_EQ(s.size(), 1u);
    // 41.5 m/s gives 92.8329 mph, while × 2.237 would give 92.8355. The tolerance is tight enough
    // to tell the two apart.
    EXPECT_NEAR(s.speed[0], 41.5 / 0.44704, 1e-4); // mph, not × 2.237
    EXPECT_DOUBLE_EQ(s.rpm[0], d.currentEngineRpm);
    EXPECT_NEAR(s.tyreTemperature[0][0], 181.5, kTolerance); // °F as the game sent it
    EXPECT_NEAR(s.tyreTemperature[3][0], 184.5, kTolerance);
    // The packet field is single precision and the series holds doubles, so the value is cast back
    // before a comparison within a few float steps.
    EXPECT_FLOAT_EQ(static_cast<float>(s.suspensionTravel[1][0]), d.suspensionTravelNormalized[1]);
    // The combined figure lies midway between the axles here: (91.5 + 93.5) / 2 = 92.5. Three
    // different numbers make a mix-up between front, rear and combined show.
    EXPECT_NEAR(s.combinedSlip[0], 92.5, kTolerance);
    EXPECT_NEAR(s.frontGrip[0], 91.5, kTolerance);
    EXPECT_NEAR(s.rearGrip[0], 93.5, kTolerance);
    EXPECT_NEAR(s.frontSlipRatio[0], 5.15, kTolerance);
    EXPECT_NEAR(s.rearSlipRatio[0], 5.35, kTolerance);

    // "g" is m/s² ÷ 13, lateral with its sign; hp is W ÷ 748.5406770833333.
    ASSERT_EQ(v.lateralG().size(), 1u);
    EXPECT_NEAR(v.lateralG()[0], 1.5 / 13.0, 1e-9);
    // Exact equality works because 1.5 has an exact binary form, so both sides divide the same two
    // doubles. It also proves that there is just one entry.
    EXPECT_EQ(v.forzaGForces().lateral, std::vector<double>{1.5 / 13.0});
    EXPECT_NEAR(v.forzaGForces().longitudinal.at(0), 3.125 / 13.0, 1e-9);
    EXPECT_NEAR(v.forzaGForces().vertical.at(0), 2.25 / 13.0, 1e-9);
    ASSERT_EQ(v.horsepower().size(), 1u);
    // 250000.5 W gives about 333.98 hp with this divisor; the mechanical 745.7 would give about
    // 335.26, far outside the tolerance. F1 and PMR1 power use the mechanical one, so the two must
    // not be merged.
    EXPECT_NEAR(v.horsepower()[0], 250000.5 / 748.5406770833333, 1e-3);
    EXPECT_NEAR(v.torque()[0], 480.25, 1e-3);
    EXPECT_TRUE(v.f1GForces().lateral.empty());

    // Wear in percent, from Forza Motorsport's datagrams only.
    EXPECT_NEAR(v.tyreWear()[0].at(0), 12.5, kTolerance);
    EXPECT_NEAR(v.tyreWear()[3].at(0), 31.25, kTolerance);
    // The same field values in the Horizon layout: wear must stay empty, while the position still
    // yields a driven point. Without the second check a packet that was not read at all would
    // pass.
    const auto horizon = insightsOf({d.encode(testing::ForzaFormat::horizon)}, GameId::forzaHorizon5);
    EXPECT_TRUE(horizon.tyreWear()[0].empty());
    EXPECT_EQ(horizon.trackLines().driven.size(), 1u);
}

TEST(InsightsSeries, SteeringShowsLeftAsPositive) {
    const auto pmrSteering = [](float steering) {
        testing::PmrVehicleFields vehicle;
        vehicle.steering = steering;
        return series::test::pmr1Record(6, vehicle);
    };
    // Forza's steering byte is shown with its sign turned but without scaling, so full lock reads
    // 127 and not 100. F1 and PMR1 send a fraction, which becomes a percentage held within ±100:
    // 1.5 gives -100.
    const auto forzaSteering = [](std::int8_t steer) {
        testing::ForzaDatagram d;
        d.steer = steer;
        return testing::forzaMotorsportDatagram(d);
    };
    const struct {
        const char* name;
        Bytes packet;
        double shown;
    } cases[] = {
        {"F1 0.3", test::f1CarTelemetry({.steer = 0.3f}), -30.0},
        {"F1 -0.2", test::f1CarTelemetry({.steer = -0.2f}), 20.0},
        {"F1 past full lock", test::f1CarTelemetry({.steer = 1.5f}), -100.0},
        {"PMR1 0.3", pmrSteering(0.3f), -30.0},
        {"Forza, the game's byte", forzaSteering(38), -38.0},
        {"Forza full lock", forzaSteering(-127), 127.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The session game is Forza Motorsport in each case, even for F1 and PMR1 packets, so the
        // conversion has to follow the kind of packet and not the session.
        const auto v = insightsOf({c.packet}, GameId::forzaMotorsport);
        ASSERT_EQ(v.samples().size(), 1u);
        EXPECT_NEAR(v.samples().steering[0], c.shown, kTolerance);
    }
}

TEST(InsightsSeries, SpeedAndTemperatureInTheUsersUnits) {
    const auto f1 = test::f1CarTelemetry({.speedKmh = 180});
    const auto sample = telemetry::parseF1CarTelemetryPacket(f1);
    ASSERT_TRUE(sample);
    // F1 orders wheels rear left, rear right, front left, front right, and the series starts at
    // front left and ends at rear right. Front left therefore moves from index 2 to 0, and rear
    // right from 1 to 3.
    const double innerFL = static_cast<double>(sample->tyresInnerTemperatureRlRrFlFr[2]);
    const double brakeRR = static_cast<double>(sample->brakesTemperatureRlRrFlFr[1]);
    const struct {
        const char* name;
        InsightsOptions options;
        double speed, tyreFL, brakeRR;
    } cases[] = {
        {"km/h and °C", kMetric, 180.0, innerFL, brakeRR},
        {"mph and °F", {}, 180.0 / 1.609344, fahrenheit(innerFL), fahrenheit(brakeRR)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto v = insightsOf({f1}, GameId::f125, c.options);
        const auto& s = v.samples();
        ASSERT_EQ(s.size(), 1u);
        EXPECT_NEAR(s.speed[0], c.speed, 1e-9);
        EXPECT_NEAR(s.tyreTemperature[0][0], c.tyreFL, 1e-9);
        EXPECT_NEAR(s.brakeTemperature[3][0], c.brakeRR, 1e-9);
        // Pressures in psi, as the game sends them.
        EXPECT_NEAR(s.tyrePressure[0][0], sample->tyresPressureRlRrFlFr[2], 1e-4);
    }
}

// ---------------------------------------------------------------- F1

// An F1 lap that opens with `idle` car-telemetry samples at lap time 0 (lap
// data of 0 s, the car in first gear), with motion and damage packets among
// them, then five moving samples in gears 2, 2, 3, 3, 4 under rising lap data.
std::vector<Bytes> f1LapWithLeadIn(std::size_t idle, bool moving = true) {
    // The arguments are session time, lap time and distance. This packet comes first so that the
    // idle samples after it have a lap time of 0 to take.
    std::vector<Bytes> packets{series::test::f1LapData(1.0, 0.0, 0.0)};
    for (std::size_t i = 0; i < idle; ++i) {
        // Idle samples are 0.1 s apart, so 25 of them run from 1.0 to 3.4 s. The first moving
        // sample is at 10 s, which leaves a wide gap for a cut by time.
        const double t = 1.0 + 0.1 * static_cast<double>(i);
        packets.push_back(test::f1CarTelemetry({.sessionTime = t, .throttle = 0.0f, .gear = 1}));
        // Motion and damage packets come at i = 0, 5, 10 and so on, at the same session time as an
        // idle sample. They are not samples themselves, so trimming has to drop them by time, not
        // by index.
        if (i % 5 == 0) {
            packets.push_back(test::f1Motion(t, -500.0f, -500.0f));
            packets.push_back(series::test::f1CarDamage(t));
        }
    }
    const std::int8_t gears[] = {2, 2, 3, 3, 4};
    for (std::size_t i = 0; i < 5; ++i) {
        const double t = 10.0 + static_cast<double>(i);
        // With moving false the lap time stays at 0 to the end, although distance, throttle and
        // gear still change. Such a lap has no point at which a lead-in ends.
        const double lapTime = moving ? 1.0 + static_cast<double>(i) : 0.0;
        packets.push_back(series::test::f1LapData(t, lapTime, 50.0 * static_cast<double>(i + 1)));
        packets.push_back(test::f1CarTelemetry({.sessionTime = t, .throttle = 1.0f, .gear = gears[i]}));
        packets.push_back(test::f1Motion(t, 10.0f * static_cast<float>(i), 5.0f * static_cast<float>(i)));
    }
    // Later than the last sample, at 14 s, so this damage packet survives trimming and leaves one
    // wear entry even when the idle ones go.
    packets.push_back(series::test::f1CarDamage(20.0));
    return packets;
}

TEST(InsightsSeries, F1LeadInIsTrimmedFromEverySampleAndRecordsByTime) {
    // A lead-in of 19 samples is kept whole and one of 25 goes entirely, so the cut-off falls
    // between them; a lead-in is not shortened to a limit.
    const struct {
        const char* name;
        std::size_t idle;
        bool moving;
        std::size_t trimmed;
        int gearChanges;
    } cases[] = {
        {"25 idle samples go", 25, true, 25, 3},
        {"19 idle samples stay", 19, true, 0, 4},
        {"a lap idle throughout stays whole", 25, false, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto v = insightsOf(f1LapWithLeadIn(c.idle, c.moving), GameId::f125);
        const auto& s = v.samples();
        EXPECT_EQ(v.trimmedLeadIn(), c.trimmed);
        // The three cases leave 5, 24 and 30 samples.
        ASSERT_EQ(s.size(), c.idle + 5 - c.trimmed);
        expectAligned(s);
        EXPECT_EQ(v.gearChangeCount(), c.gearChanges);
        // Rows number the samples of the untrimmed lap, not its packets and not the entries left.
        // After trimming, the first entry has row 25, though 37 packets stand before it.
        EXPECT_EQ(s.row.front(), c.trimmed);
        EXPECT_EQ(s.lapTime.front(), 0.0);
        // The throttle shows which sample is now first: idle ones have 0 and moving ones 100.
        EXPECT_EQ(s.throttle.front(), c.trimmed > 0 ? 100.0 : 0.0);
        // Motion packets every fifth idle sample and one per moving sample;
        // damage packets likewise and one at the end.
        const std::size_t idleRecords = (c.idle + 4) / 5;
        // Adding 4 before dividing by 5 rounds up, so 25 idle samples give 5 records and 19 give
        // 4. The cases then expect 5, 9 and 10 motion records, and 1, 5 and 6 wear entries.
        const std::size_t motion = (c.trimmed > 0 ? 0 : idleRecords) + 5;
        EXPECT_EQ(v.trackLines().driven.size(), motion);
        EXPECT_EQ(v.lateralG().size(), motion);
        EXPECT_EQ(v.f1GForces().lateral.size(), motion);
        EXPECT_NEAR(v.f1GForces().lateral.back(), 1.5, 1e-9); // the game's g
        EXPECT_EQ(v.tyreWear()[0].size(), (c.trimmed > 0 ? 0 : idleRecords) + 1);
    }
}

// F1 sends neutral as 0 and reverse as -1, and both stay in the series. Forza's neutral, by
// contrast, is replaced by the gear before it.
TEST(InsightsSeries, F1GearsStayAsReported) {
    std::vector<Bytes> packets;
    const std::int8_t gears[] = {0, 3, 0, 4, -1};
    for (std::size_t i = 0; i < 5; ++i) {
        packets.push_back(
            test::f1CarTelemetry({.sessionTime = 1.0 + static_cast<double>(i), .gear = gears[i]}));
    }
    const auto v = insightsOf(packets, GameId::f125);
    EXPECT_EQ(v.samples().gear, (std::vector<int>{0, 3, 0, 4, -1}));
    EXPECT_EQ(v.gearChangeCount(), 2);
}

TEST(InsightsSeries, F1SampleTimesFollowTheLapData) {
    // Session time counts from the motion packet at 10.0, so the first sample lies at 0.5 s. The
    // other two take 3.25 s from the lap data. Subtracting the first sample's 0.5 gives 0, 2.75
    // and 2.75.
    const auto v =
        insightsOf({test::f1Motion(10.0, 0.0f, 0.0f), test::f1CarTelemetry({.sessionTime = 10.5}),
                    series::test::f1LapData(11.0, 3.25, 100.0), test::f1CarTelemetry({.sessionTime = 11.25}),
                    test::f1CarTelemetry({.sessionTime = 11.5})},
                   GameId::f125);
    // Before the lap data the session time since the first motion packet,
    // after it the lap data's time; then from 0.
    const auto& t = v.samples().lapTime;
    ASSERT_EQ(t.size(), 3u);
    EXPECT_DOUBLE_EQ(t[0], 0.0);
    EXPECT_NEAR(t[1], 3.25 - 0.5, 1e-6);
    // No newer lap data arrives between the two samples, so they share one time, although their
    // session times are 0.25 s apart. Readers of the series must cope with repeated times.
    EXPECT_EQ(t[1], t[2]);
    EXPECT_EQ(v.lateralGTime().front(), 0.0);
}

// Power from the car-status packets: ICE plus MGU-K, none when that is not
// above 0; the lap's last status record for the status figures.
TEST(InsightsSeries, F1CarStatusGivesPowerAndTheLastStatus) {
    // The powers add up to -500 W, so this packet gives no power entry, yet as the last one it
    // must still supply the status figures.
    const auto last = test::f1CarStatus(14.0, -1000.0f, 500.0f);
    const auto parsed = telemetry::parseF1CarStatusPacket(last);
    ASSERT_TRUE(parsed);
    const auto v = insightsOf({test::f1CarTelemetry({}), test::f1CarStatus(12.0, 500000.0f, 120000.0f),
                               test::f1CarStatus(13.0, 0.0f, 0.0f), last},
                              GameId::f125);
    // Three status packets leave one entry: 500000 + 120000 = 620000 W counts, while sums of 0 and
    // -500 are left out. Power entries therefore do not match status packets one to one.
    ASSERT_EQ(v.horsepower().size(), 1u);
    EXPECT_NEAR(v.horsepower()[0], 620000.0 / 745.69987158227022, 1e-6); // mechanical hp, not ÷ 745.7
    EXPECT_TRUE(v.torque().empty());
    ASSERT_TRUE(v.lastF1CarStatus());
    EXPECT_EQ(v.lastF1CarStatus()->enginePowerIce, -1000.0);
    EXPECT_EQ(v.lastF1CarStatus()->visualTyreCompound, parsed->visualTyreCompound);
    EXPECT_TRUE(v.hasF1Telemetry());
    EXPECT_FALSE(v.hasPmrTelemetry());
}

// The last session packet gives the weather and track temperature; an HXF1
// packet stores no air temperature of 0 °C, so the one before stays, while a
// raw packet's 0 is a temperature.
TEST(InsightsSeries, F1SessionConditions) {
    // Weather 1, track 31 °C and air 24 °C. These differ from the values in the later packets, so
    // a result taken from the wrong packet shows.
    const auto raw24 = series::test::f1Session(1, 31, 24);
    // An unset air value means that no temperature is known. The raw 0 °C must come out as 32 °F,
    // whereas the HXF1 zero leaves 75.2 °F from the packet before, or nothing when it stands
    // alone.
    const struct {
        const char* name;
        std::vector<Bytes> packets;
        std::optional<double> air;
    } cases[] = {
        {"raw 0 after raw 24", {raw24, series::test::f1Session(2, 33, 0)}, 32.0},
        {"HXF1 0 after raw 24",
         {raw24, series::test::hxf1(series::test::f1Session(2, 33, 0))},
         fahrenheit(24)},
        {"HXF1 0 alone", {series::test::hxf1(series::test::f1Session(2, 33, 0))}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto v = insightsOf(c.packets, GameId::f125);
        EXPECT_EQ(v.f1Conditions().weather, 2);
        EXPECT_EQ(v.f1Conditions().trackTemperature, fahrenheit(33));
        EXPECT_EQ(v.f1Conditions().airTemperature, c.air);
    }
}

// ---------------------------------------------------------------- Forza

TEST(InsightsSeries, ForzaNeutralReadsAsTheGearBefore) {
    // A neutral with no gear before it reads as first, so {11, 3, 11, 4} becomes {1, 3, 3, 4}.
    // Reverse counts as a gear to carry on: {0, 11, 2} becomes {-1, -1, 2}.
    const struct {
        const char* name;
        std::vector<std::uint8_t> sent; // 0 reverse, 11 neutral
        std::vector<int> shown;
        int changes;
    } cases[] = {
        {"neutral between gears", {11, 3, 11, 4}, {1, 3, 3, 4}, 2},
        {"reverse stays", {0, 11, 2}, {-1, -1, 2}, 1},
        {"neutral throughout", {11, 11}, {1, 1}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Bytes> packets;
        for (const std::uint8_t gear : c.sent) {
            // The number of packets so far serves as the time, which gives 0, 1, 2 and so on in
            // step with the gears.
            packets.push_back(test::forza(static_cast<float>(packets.size()), gear));
        }
        const auto v = insightsOf(packets);
        EXPECT_EQ(v.samples().gear, c.shown);
        // Changes are counted on the gears shown, so passing through neutral from 3 to 4 is one
        // change and not two.
        EXPECT_EQ(v.gearChangeCount(), c.changes);
    }
}

TEST(InsightsSeries, TimesStartAtZeroAndNeverGoBelow) {
    // The first packet's time is the zero point: 5 gives 0, 3 would give -2 and is held at 0, and
    // 7.5 gives 2.5. The samples keep their packet order and are not sorted by time.
    const auto v = insightsOf({test::forza(5.0f), test::forza(3.0f), test::forza(7.5f)});
    EXPECT_EQ(v.samples().lapTime, (std::vector<double>{0.0, 0.0, 2.5}));
    EXPECT_EQ(std::vector<double>(v.lateralGTime().begin(), v.lateralGTime().end()),
              (std::vector<double>{0.0, 0.0, 2.5}));
}

// ---------------------------------------------------------------- track lines

TEST(InsightsSeries, TrackLinesAndTheirMirror) {
    const std::vector<Bytes> forzaLap{test::forza(1.0f, 4, {0.0f, 0.0f}),
                                      test::forza(2.0f, 4, {10.0f, 20.0f})};
    // Each axis is scaled to 0..1 on its own, and the second is turned over: (0, 0) becomes (0, 1)
    // and (10, 20) becomes (1, 0).
    const std::vector<Offset> plain{{0.0, 1.0}, {1.0, 0.0}};
    // Mirroring replaces dx with 1 - dx and leaves dy alone.
    const std::vector<Offset> mirrored{{1.0, 1.0}, {0.0, 0.0}};
    // The added F1 packet, like the PMR datagrams below, brings no further point, as the expected
    // line still has two. What changes is the lap's flags, and with them the mirroring.
    std::vector<Bytes> forzaAndF1 = forzaLap;
    forzaAndF1.push_back(series::test::f1CarStatus(1.0));
    std::vector<Bytes> forzaAndPmr = forzaLap;
    for (auto& packet : test::pmrDatagrams()) {
        forzaAndPmr.push_back(std::move(packet));
    }

    const struct {
        const char* name;
        std::vector<Bytes> packets;
        GameId game;
        std::vector<Offset> driven;
    } cases[] = {
        {"Forza Motorsport", forzaLap, GameId::forzaMotorsport, plain},
        {"Le Mans Ultimate session", forzaLap, GameId::lmu, plain},
        {"F1 25 session", forzaLap, GameId::f125, mirrored},
        {"Project Motor Racing session", forzaLap, GameId::projectMotorRacing, mirrored},
        // The lap's flags count as much as its session's game, as for the outline.
        {"a Forza session with F1 packets", forzaAndF1, GameId::forzaMotorsport, mirrored},
        {"a Forza session with PMR telemetry", forzaAndPmr, GameId::forzaMotorsport, mirrored},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto v = insightsOf(c.packets, c.game);
        const auto& lines = v.trackLines();
        EXPECT_EQ(lines.driven, c.driven);
        EXPECT_EQ(lines.mirrored, c.driven == mirrored);
        // The lines must use the same rule as the track map, or the two drawings of one lap could
        // face opposite ways.
        EXPECT_EQ(lines.mirrored, shouldMirrorTrackMap(c.game, v.lap()->flags()));
        // Forza's driving line gives the centre line, oriented the same way.
        ASSERT_EQ(lines.centre.size(), 2u);
        // Mirroring twice restores a line, since 1 - (1 - dx) = dx. That lets one expected centre
        // line serve the mirrored and plain cases alike.
        const auto unmirrored = orientTrackLine(lines.centre, lines.mirrored);
        // The inputs are the raw positions with a driving-line value of 21 / 127 at each. The
        // centre line is worked out in those units first and normalised afterwards, so swapping
        // the steps would shift the result.
        const auto expected = series::normalizeOffsets(series::generateCenterLine(
            std::vector<double>(2, 21.0 / 127.0), std::vector<Offset>{{0.0, 0.0}, {10.0, 20.0}}));
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_NEAR(unmirrored[i].dx, expected[i].dx, 1e-6);
            EXPECT_NEAR(unmirrored[i].dy, expected[i].dy, 1e-6);
        }
    }
}

TEST(InsightsSeries, OnePointIsNeverMirrored) {
    // A single point stays at 0.25 even when mirroring is asked for; with a second point the same
    // 0.25 moves to 0.75.
    EXPECT_EQ(orientTrackLine({{0.25, 0.5}}, true), (std::vector<Offset>{{0.25, 0.5}}));
    EXPECT_EQ(orientTrackLine({{0.25, 0.5}, {1.0, 0.0}}, true),
              (std::vector<Offset>{{0.75, 0.5}, {0.0, 0.0}}));
    EXPECT_EQ(orientTrackLine({{0.25, 0.5}, {1.0, 0.0}}, false),
              (std::vector<Offset>{{0.25, 0.5}, {1.0, 0.0}}));
}

TEST(InsightsSeries, TheCentreLineNeedsADrivingLineAtEveryPosition) {
    // The LMU packet in the middle has a position but no driving-line value. It still adds a
    // driven point, making three, but the gap rules out the centre line as a whole.
    const auto v = insightsOf({test::forza(1.0f, 4, {0.0f, 0.0f}), series::test::lmuLivePacket(),
                               test::forza(2.0f, 4, {10.0f, 20.0f})},
                              GameId::forzaMotorsport);
    EXPECT_EQ(v.trackLines().driven.size(), 3u);
    EXPECT_TRUE(v.trackLines().centre.empty());
}

// ---------------------------------------------------------------- Le Mans Ultimate

TEST(InsightsSeries, LmuTyreTemperaturesNeedOneWheelAboveZero) {
    // The four wheels are shown or hidden together. One reading above 0 makes the zeros beside it
    // count as real temperatures, and one NaN hides the three good readings.
    const struct {
        const char* name;
        std::array<double, 4> celsius;
        bool shown;
    } cases[] = {
        {"all four at 0", {0.0, 0.0, 0.0, 0.0}, false},
        {"one above 0", {0.0, 0.0, 71.5, 0.0}, true},
        {"all four", {80.0, 81.0, 82.0, 83.0}, true},
        {"one not finite", {80.0, std::nan(""), 82.0, 83.0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto v = insightsOf({test::lmuLive(12.0, c.celsius)}, GameId::lmu, kMetric);
        const auto& temps = v.samples().tyreTemperature;
        ASSERT_EQ(temps[0].size(), 1u);
        for (std::size_t w = 0; w < 4; ++w) {
            if (c.shown) {
                EXPECT_NEAR(temps[w][0], c.celsius[w], 1e-4) << w;
            } else {
                EXPECT_TRUE(std::isnan(temps[w][0])) << w;
            }
        }
    }
}

TEST(InsightsSeries, LmuSuspensionWearAndPositions) {
    const auto live = series::test::lmuLivePacket();
    const auto v5 = series::test::lmuRecordV5(live);
    const struct {
        const char* name;
        Bytes packet;
        bool suspension;
    } cases[] = {
        {"version 3 extended", live, true},
        {"version 3, header only", series::test::hxlmu1Resized(live, 530), false},
        {"stored version 5", v5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The packet is passed twice so that the per-sample and wear series have a second entry to
        // check as well as a first.
        const auto v = insightsOf({c.packet, c.packet}, GameId::lmu);
        const telemetry::Hxlmu1ExtendedView view(c.packet);
        const auto& s = v.samples();
        ASSERT_EQ(s.size(), 2u);
        if (c.suspension) {
            EXPECT_NEAR(s.suspensionTravel[2][1], view.wheelSuspensionDeflectionM(2), 1e-4); // m
        } else {
            EXPECT_TRUE(std::isnan(s.suspensionTravel[2][1]));
        }
        // Wear is expected in each case, the header-only one included, so it must not depend on
        // the extended part as suspension travel does.
        ASSERT_EQ(v.tyreWear()[0].size(), 2u);
        EXPECT_NEAR(v.tyreWear()[1][0], view.wheelWearPct(1), 1e-3);
        EXPECT_TRUE(v.forzaGForces().lateral.empty());
        // Positions come with the same part of the packet as the suspension, so the header-only
        // case has no driven points at all.
        EXPECT_EQ(v.trackLines().driven.size(), c.suspension ? 2u : 0u);
        EXPECT_FALSE(v.trackLines().mirrored);
    }
}

TEST(InsightsSeries, LmuCompoundsCountedBySample) {
    auto soft = testing::racingMaps();
    const auto slot = testing::Rf2Maps::telemetryVehicle(testing::RacingPlayer::kTelemetrySlot);
    // The odd spacing and mixed case are deliberate: the name must be counted as "soft wet", with
    // its ends trimmed, inner runs of spaces closed up and letters in lower case.
    testing::putText(soft.telemetry, slot + 620, 18, "  SOFT   Wet ");
    // Two neighbouring bytes are set to 3 in one write, which gives front and rear the same
    // compound index. As the bytes are equal, their order does not matter.
    testing::putLe<std::uint16_t>(soft.telemetry, slot + 606, 0x0303);
    const auto medium = series::test::lmuLivePacket();
    const auto softWet = series::test::lmuLivePacket(soft);
    const auto v = insightsOf({medium, softWet, softWet, medium, softWet}, GameId::lmu);
    const auto& counts = v.lmuCompounds();
    using Names = std::vector<CompoundCount<std::string>>;
    using Indexes = std::vector<CompoundCount<std::int64_t>>;
    // Each entry is a compound and the number of samples that had it. The order is not by count:
    // medium comes first with 2, ahead of soft wet with 3.
    EXPECT_EQ(counts.frontNames, (Names{{"medium", 2}, {"soft wet", 3}}));
    // Only the front name was overwritten, so the rear name stays the same in all five samples,
    // although the rear index changes in three of them.
    EXPECT_EQ(counts.rearNames, (Names{{"hard", 5}}));
    EXPECT_EQ(counts.frontIndexes, (Indexes{{1, 2}, {3, 3}}));
    EXPECT_EQ(counts.rearIndexes, (Indexes{{2, 2}, {3, 3}}));

    // The stored records keep the indexes alone.
    const auto stored = insightsOf({series::test::lmuRecordV5(medium)}, GameId::lmu);
    EXPECT_TRUE(stored.lmuCompounds().frontNames.empty());
    EXPECT_EQ(stored.lmuCompounds().frontIndexes, (Indexes{{1, 1}}));
}

// ---------------------------------------------------------------- Project Motor Racing

TEST(InsightsSeries, Pmr1RecordsSpreadOverTheRecordedLapTime) {
    // Both cases spread four records over 80 s. Equal distances fall back to the index, so the
    // last record is at 3 / 4 × 80 = 60 s. Rising distances use their share of the span: 1.0 km
    // gives (1.0 - 0.5) / (2.5 - 0.5) × 80 = 20 s.
    const struct {
        const char* name;
        std::vector<float> distancesKm;
        std::vector<double> times;
    } cases[] = {
        {"equal distances: i / n of the lap", {1.5f, 1.5f, 1.5f, 1.5f}, {0.0, 20.0, 40.0, 60.0}},
        {"rising distances: 0 first, the lap time last", {0.5f, 1.0f, 1.5f, 2.5f}, {0.0, 20.0, 40.0, 80.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Bytes> packets;
        for (const float d : c.distancesKm) {
            packets.push_back(test::pmr1At(d));
        }
        const auto v = insightsOf(packets, GameId::projectMotorRacing,
                                  {.speedUnit = model::SpeedUnit::kilometer, .recordedLapTime = 80.0});
        const auto& t = v.samples().lapTime;
        ASSERT_EQ(t.size(), c.times.size());
        for (std::size_t i = 0; i < t.size(); ++i) {
            EXPECT_NEAR(t[i], c.times[i], 1e-4) << i;
        }
        // The g-forces and the lateral series take the same times.
        EXPECT_EQ(std::vector<double>(v.lateralGTime().begin(), v.lateralGTime().end()), t);
    }
}

TEST(InsightsSeries, Pmr1RecordsFollowEveryOtherSample) {
    // The Forza packet arrives second but its sample comes first, hence the rows 1, 0, 2. Code
    // that goes from a sample back to its source must use the row, as the sample's own index does
    // not match.
    const auto v = insightsOf({test::pmr1At(1.0f), test::forza(3.0f), test::pmr1At(2.0f)},
                              GameId::forzaMotorsport, {.recordedLapTime = 90.0});
    EXPECT_EQ(v.samples().row, (std::vector<std::size_t>{1, 0, 2}));
    EXPECT_TRUE(v.hasPmrTelemetry());
    // The session is a Forza one, which alone would not mirror the lines; the PMR records in the
    // lap cause it.
    EXPECT_TRUE(v.trackLines().mirrored);
}

TEST(InsightsSeries, Pmr1ForcesPowerAndGears) {
    std::vector<Bytes> packets;
    for (const std::int32_t gear : {2, 3, 3, 0, 4}) {
        testing::PmrVehicleFields vehicle;
        vehicle.gear = gear;
        packets.push_back(series::test::pmr1Record(6, vehicle));
    }
    const auto v = insightsOf(packets, GameId::projectMotorRacing);
    EXPECT_EQ(v.samples().gear, (std::vector<int>{2, 3, 3, 0, 4})); // neutral 0 is no game's 11
    EXPECT_EQ(v.gearChangeCount(), 1);                              // 2 to 3; 0 to 4 is no change
    ASSERT_EQ(v.forzaGForces().lateral.size(), 5u);
    // The record's forces are already in g, so they must not go through the division by 13 that
    // Forza's accelerations need.
    EXPECT_NEAR(v.forzaGForces().lateral[0], 0.5, 1e-6); // the record's g
    EXPECT_NEAR(v.forzaGForces().longitudinal[0], 2.0, 1e-6);
    EXPECT_NEAR(v.lateralG()[0], 0.5, 1e-6);
    // 380.25 kW is turned into watts and then into mechanical horsepower, about 509.92.
    EXPECT_NEAR(v.horsepower()[0], 380.25 * 1000.0 / 745.69987158227022, 1e-3);
    EXPECT_NEAR(v.torque()[0], 512.5, 1e-3);
    // The lap has samples, so rpm is NaN in place; wear has no entry per sample to fill and stays
    // empty.
    EXPECT_TRUE(std::isnan(v.samples().rpm[0]));
    EXPECT_TRUE(v.tyreWear()[0].empty());
    EXPECT_EQ(v.trackLines().driven.size(), 5u);
}

TEST(InsightsSeries, PmrDatagramsGiveTyreTemperaturesOnlyWithAllFourTreads) {
    testing::PmrVehicleFields oneCold;
    // Wheel 3 alone reads 0, yet the check below finds NaN at wheel 0 of the second sample: one
    // wheel without a temperature hides the whole set for that sample.
    oneCold.wheels[3].temps = {0.0f, 0.0f, 0.0f};
    const auto v = insightsOf(test::pmrDatagrams({{}, oneCold}), GameId::projectMotorRacing, kMetric);
    const auto& temps = v.samples().tyreTemperature;
    ASSERT_EQ(temps[0].size(), 2u);
    EXPECT_NEAR(temps[0][0], 94.0, kTolerance);
    EXPECT_TRUE(std::isnan(temps[0][1]));
    EXPECT_EQ(v.samples().steering, (std::vector<double>{0.0, 0.0}));
}

// ---------------------------------------------------------------- damaged and empty laps

// Every cut of every kind of packet in one lap: the view keeps every series in
// step and gives NaN where a cut lost a field.
TEST(InsightsSeries, TruncatedPacketsGiveNaNAndNoFault) {
    const auto live = series::test::lmuLivePacket();
    // The list mixes kinds that make samples with kinds that only add records, such as motion,
    // damage and session, so cuts of both are read in one lap.
    const Bytes packets[] = {testing::forzaMotorsportDatagram(),
                             testing::forzaHorizonDatagram(),
                             test::f1CarTelemetry({}),
                             series::test::hxf1(test::f1CarTelemetry({})),
                             test::f1Motion(1.0, 1.0f, 2.0f),
                             series::test::f1CarStatus(1.0),
                             series::test::f1CarDamage(1.0),
                             series::test::f1Session(1, 30, 20),
                             live,
                             series::test::lmuRecordV5(live),
                             series::test::pmr1Record(6),
                             testing::pmrVehicleTelemetry()};
    for (const auto game : {GameId::forzaMotorsport, GameId::f125, GameId::lmu, GameId::projectMotorRacing}) {
        SCOPED_TRACE(static_cast<int>(game));
        std::vector<Bytes> cuts;
        for (const auto& packet : packets) {
            // The step is 1 byte up to a length of 32 and then about a sixteenth of the length, 2
            // at 32 and 20 at 320. Short cuts, where headers end, are thus tried one by one
            // without thousands of packets for the long kinds. Size 0 adds an empty packet too.
            for (std::size_t size = 0; size <= packet.size(); size += std::max<std::size_t>(1, size / 16)) {
                cuts.emplace_back(packet.begin(), packet.begin() + static_cast<std::ptrdiff_t>(size));
            }
        }
        const auto v = insightsOf(cuts, game);
        expectAligned(v.samples());
        EXPECT_FALSE(v.samples().empty());
        EXPECT_EQ(v.lateralG().size(), v.lateralGTime().size());
        // Wear wheels are compared with each other and not with the sample count, because wear
        // entries can come from packets that are not samples.
        for (const auto& wheel : v.tyreWear()) {
            EXPECT_EQ(wheel.size(), v.tyreWear()[0].size());
        }
    }

    // A PMR1 record cut before its temperatures and forces keeps its inputs.
    const auto record = series::test::pmr1Record(6);
    // The first 84 bytes still hold the pedals, so the record counts as a sample. The lost
    // temperature shows as NaN there, while forces and power get no entry.
    const auto cut = insightsOf({Bytes(record.begin(), record.begin() + 84)}, GameId::projectMotorRacing);
    ASSERT_EQ(cut.samples().size(), 1u);
    EXPECT_NEAR(cut.samples().throttle[0], 37.0, kTolerance);
    EXPECT_TRUE(std::isnan(cut.samples().tyreTemperature[0][0]));
    EXPECT_TRUE(cut.lateralG().empty());
    EXPECT_TRUE(cut.horsepower().empty());
}

TEST(InsightsSeries, ALapWithoutPacketsGivesEmptySeries) {
    for (const auto game : {GameId::forzaMotorsport, GameId::f125, GameId::lmu, GameId::projectMotorRacing}) {
        SCOPED_TRACE(static_cast<int>(game));
        const auto v = insightsOf({}, game);
        expectAllEmpty(v);
        EXPECT_EQ(v.trimmedLeadIn(), 0u);
    }
    expectAllEmpty(InsightsSeries());
    // A null lap is a permitted input and must behave like the default-built view, so callers need
    // no check of their own before reading the series.
    expectAllEmpty(InsightsSeries(nullptr));
    EXPECT_FALSE(InsightsSeries().hasF1Telemetry());
}

} // namespace
} // namespace halvex::analysis
