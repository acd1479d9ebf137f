// The session analysis over small sessions of real-looking packets: the pit
// and out laps it plans to label (and where it must not), a second run over
// the labels it wrote, the pit stop's timing (Forza's race distance, F1's
// pit-lane time), the pit time loss, the F1 fuel rule, the tyre temperatures
// of an HXF1 lap and of Forza datagrams in a fixed unit, Le Mans Ultimate's
// pedal shares and each game's suspension, the reductions without data, and
// the one pit and out-lap rule's option sets over one table of sessions.

#include "analysis/session_insights.h"
#include "core/series/lap_fixtures.h"
#include "library/lap_preparation.h"
#include "live/forza_skip_lap.h"
#include "model/pit_lap_rule.h"
#include "series/stored_lap_decoder.h"
#include "support/driven_laps.h"
#include "support/f1_session_script.h"
#include "support/forza_datagram.h"
#include "support/lmu_maps.h"
#include "telemetry/f1/f1_packet_readers.h"
#include "telemetry/f1/f1_recording_packet.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::analysis {
namespace {

using model::FMLap;
using model::FMSession;
using model::GameId;
using model::LapType;
using Bytes = std::vector<std::uint8_t>;

constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

FMSession sessionOf(GameId game, bool merged = false) {
    FMSession session(model::ObjectId::generate(), "u1", model::Timestamp{}, model::Timestamp{},
                      std::string("race"), std::string(model::enumName(game)));
    session.merged = merged;
    session.trackOrdinal = 110;
    return session;
}

// A lap of two datagrams (or the packets given), numbered, timed.
FMLap lapOf(std::int64_t number, double lapTime, std::vector<Bytes> packets,
            GameId game = GameId::forzaMotorsport) {
    FMLap lap(model::ObjectId::generate(), "u1", model::Timestamp{}, std::string(model::enumName(game)));
    lap.lapNumber = number;
    lap.lapTime = lapTime;
    for (const auto& p : packets) {
        lap.data.append(p);
    }
    return lap;
}

Bytes forza(const testing::ForzaDatagram& d) {
    return testing::forzaMotorsportDatagram(d);
}

// Two datagrams of constant fuel, the race time running on by 0.05 s.
FMLap forzaLap(std::int64_t number, double wear, double lapTime = 90.0) {
    testing::ForzaDatagram a;
    a.currentRaceTime = static_cast<float>(100.0 * static_cast<double>(number));
    a.distanceTraveled = 100.0f * static_cast<float>(number);
    auto b = a;
    b.currentRaceTime += 0.05f;
    b.distanceTraveled += 3.0f;
    auto lap = lapOf(number, lapTime + static_cast<double>(number), {forza(a), forza(b)});
    lap.tireWearFrontLeft = wear;
    return lap;
}

SessionInsightsState analyse(const FMSession& session, std::vector<FMLap> laps, double trackKm = 4.657) {
    SessionInsightsAnalysis analysis({.session = session, .trackDistanceKm = trackKm});
    for (auto& lap : laps) {
        EXPECT_TRUE(analysis.addLap(std::move(lap)));
    }
    return std::move(analysis).finish();
}

std::vector<FMLap> wearSession() {
    std::vector<FMLap> laps;
    const double wear[] = {0.3, 0.5, 0.6, 0.2, 0.3};
    for (int i = 0; i < 5; ++i) {
        laps.push_back(forzaLap(i + 1, wear[i]));
    }
    return laps;
}

TEST(SessionInsights, AnUnmergedForzaSessionPlansItsPitAndOutLap) {
    const auto laps = wearSession();
    const auto state = analyse(sessionOf(GameId::forzaMotorsport), laps);
    EXPECT_EQ(state.plannedWrites,
              (std::vector<LapTypeWrite>{{laps[2].id, LapType::pitstop}, {laps[3].id, LapType::outlap}}));
    // Lap 1 of five counts for nothing and is not labelled; laps 2 and 5 are clean.
    EXPECT_EQ(state.lapTimes, (std::vector<double>{0.0, 92.0, 0.0, 0.0, 95.0}));
    EXPECT_EQ(state.minSpeeds.size(), 2u);
    EXPECT_EQ(state.outLapNumber, 4);
    EXPECT_EQ(state.bestLapTime, 92.0);
    // The state's laps hold the planned types, as the store will.
    EXPECT_EQ(state.laps[2].lapType(), LapType::pitstop);
    EXPECT_EQ(state.laps[3].lapType(), LapType::outlap);
    EXPECT_FALSE(state.laps[0].lapType());
    EXPECT_TRUE(state.laps[0].data.empty());
}

TEST(SessionInsights, AMergedSessionAndOtherGamesPlanNothing) {
    struct Case {
        const char* name;
        GameId game;
        bool merged;
    };
    for (const Case c : {Case{"merged", GameId::forzaMotorsport, true}, Case{"F1", GameId::f125, false},
                         Case{"Horizon", GameId::forzaHorizon5, false}}) {
        SCOPED_TRACE(c.name);
        const auto state = analyse(sessionOf(c.game, c.merged), wearSession());
        EXPECT_TRUE(state.plannedWrites.empty());
        EXPECT_EQ(state.lapTimes, (std::vector<double>{0.0, 92.0, 93.0, 94.0, 95.0}));
        EXPECT_EQ(state.outLapNumber, 0);
    }
}

TEST(SessionInsights, TypedLapsKeepTheirTypeAndGreenStillCounts) {
    auto laps = wearSession();
    laps[2].setLapType(LapType::green); // a pit lap by its wear, typed green by the user
    laps[4].setLapType(LapType::caution);
    const auto state = analyse(sessionOf(GameId::forzaMotorsport), laps);
    // Lap 3 is a pit lap (0) but keeps its type; its out lap is labelled.
    EXPECT_EQ(state.plannedWrites, (std::vector<LapTypeWrite>{{laps[3].id, LapType::outlap}}));
    EXPECT_EQ(state.lapTimes, (std::vector<double>{0.0, 92.0, 0.0, 0.0, 0.0}));
    EXPECT_EQ(state.laps[2].lapType(), LapType::green);
}

// Lap 3 of five holds a stop: its race time jumps 23.4 s between two
// datagrams at 13.576 and 14.183 km of the race (lap 3 of a 4.657 km track).
std::vector<FMLap> stopSession() {
    auto laps = wearSession();
    testing::ForzaDatagram a;
    a.currentRaceTime = 300.0f;
    a.distanceTraveled = 13576.0f;
    auto b = a;
    b.currentRaceTime = 323.4f;
    b.distanceTraveled = 14183.0f;
    auto c = b;
    c.currentRaceTime = 323.45f;
    laps[2].data = model::PacketList{};
    laps[2].data.append(forza(a));
    laps[2].data.append(forza(b));
    laps[2].data.append(forza(c));
    laps[2].lapTime = 120.0;
    laps[3].lapTime = 95.0;
    return laps;
}

TEST(SessionInsights, AForzaStopIsTimedFromTheRaceDistance) {
    const auto state = analyse(sessionOf(GameId::forzaMotorsport), stopSession(), 4.657);
    ASSERT_TRUE(state.pitStopTime && state.pitEntryDistance && state.pitExitDistance);
    EXPECT_NEAR(*state.pitStopTime, 23.4, 1e-4);
    EXPECT_NEAR(*state.pitEntryDistance, 4.262, 1e-6);
    EXPECT_NEAR(*state.pitExitDistance, 0.212, 1e-6);
}

TEST(SessionInsights, ASecondRunOverTheWrittenTypesGivesTheSamePitFigures) {
    const auto session = sessionOf(GameId::forzaMotorsport);
    auto laps = stopSession();
    const auto first = analyse(session, laps);
    ASSERT_EQ(first.plannedWrites.size(), 2u);
    for (auto& lap : laps) {
        for (const auto& write : first.plannedWrites) {
            if (write.lapId == lap.id) {
                lap.setLapType(write.type);
            }
        }
    }
    const auto second = analyse(session, laps);
    EXPECT_TRUE(second.plannedWrites.empty());
    EXPECT_EQ(second.pitStopTime, first.pitStopTime);
    EXPECT_EQ(second.pitEntryDistance, first.pitEntryDistance);
    EXPECT_EQ(second.pitExitDistance, first.pitExitDistance);
    EXPECT_EQ(second.pitTimeLoss, first.pitTimeLoss);
    EXPECT_EQ(second.lapTimes, first.lapTimes);
    ASSERT_TRUE(first.pitTimeLoss);
    // Clean laps 92 and 95: 120 + 95 − 2 × 93.5.
    EXPECT_NEAR(*first.pitTimeLoss, 28.0, 1e-9);
}

// An F1 lap-data packet (raw) with the pit lane's and the box's times, s.
Bytes withPitTimes(Bytes bytes, double laneSeconds, double boxSeconds) {
    namespace f1 = telemetry::test;
    const std::size_t o = f1::recordAt(f1::kLapStride, f1::F1Header{}.player);
    const auto lane = static_cast<std::uint16_t>(std::lround(laneSeconds * 1000.0));
    const auto box = static_cast<std::uint16_t>(std::lround(boxSeconds * 1000.0));
    bytes[o + 47] = static_cast<std::uint8_t>(lane & 0xFF);
    bytes[o + 48] = static_cast<std::uint8_t>(lane >> 8);
    bytes[o + 49] = static_cast<std::uint8_t>(box & 0xFF);
    bytes[o + 50] = static_cast<std::uint8_t>(box >> 8);
    return bytes;
}

Bytes stored(const Bytes& bytes, bool hxf1) {
    return hxf1 ? telemetry::buildF1RecordingPacketHxf1V1(bytes).value_or(bytes) : bytes;
}

// The player's lap-data packet of the F1 captures with the pit times given.
Bytes f1LapData(double sessionTime, double lapTime, double laneSeconds, double boxSeconds, bool hxf1) {
    namespace f1 = telemetry::test;
    f1::F1Moment m;
    m.sessionTime = sessionTime;
    m.lapTime = lapTime;
    m.lapDistanceM = 100.0 * lapTime;
    return stored(withPitTimes(f1::f1LapData(m, f1::F1Header{}), laneSeconds, boxSeconds), hxf1);
}

TEST(SessionInsights, AnF1PitLapTypedByTheUserGetsItsPitLaneTime) {
    for (const bool hxf1 : {false, true}) {
        SCOPED_TRACE(hxf1 ? "HXF1" : "raw");
        const auto timing = telemetry::parseF1PitLaneTiming(f1LapData(300.0, 5.0, 21.25, 2.4, hxf1));
        ASSERT_TRUE(timing);
        EXPECT_NEAR(timing->pitLaneTime, 21.25, 1e-9);
        // The largest pit-lane time of the pit lap and the lap after it.
        std::vector<FMLap> laps;
        laps.push_back(lapOf(1, 91.0, {f1LapData(100.0, 10.0, 0.0, 0.0, hxf1)}, GameId::f125));
        laps.push_back(
            lapOf(2, 120.0, {f1LapData(200.0, 10.0, 0.0, 0.0, hxf1), f1LapData(280.0, 90.0, 18.5, 2.4, hxf1)},
                  GameId::f125));
        laps.push_back(lapOf(3, 95.0, {f1LapData(300.0, 5.0, 21.25, 2.4, hxf1)}, GameId::f125));
        laps[1].setLapType(LapType::pitstop);
        const auto state = analyse(sessionOf(GameId::f125), laps);
        ASSERT_TRUE(state.pitStopTime);
        EXPECT_NEAR(*state.pitStopTime, 21.25, 1e-9);
        EXPECT_TRUE(state.plannedWrites.empty());
        EXPECT_EQ(state.lapTimes, (std::vector<double>{91.0, 0.0, 95.0}));
    }
}

// An F1 lap without pit-lane times: its stop is the race-time jump of more
// than 0.02 s between car-telemetry samples, measured into the lap.
std::vector<Bytes> f1StopPackets(bool hxf1) {
    namespace f1 = telemetry::test;
    std::vector<Bytes> packets;
    const auto moment = [&](double sessionTime, double distance) {
        f1::F1Moment m;
        m.sessionTime = sessionTime;
        m.lapTime = sessionTime - 180.0;
        m.lapDistanceM = distance;
        packets.push_back(stored(withPitTimes(f1::f1LapData(m, f1::F1Header{}), 0.0, 0.0), hxf1));
        packets.push_back(stored(f1::f1CarTelemetry(m, f1::F1Header{}), hxf1));
    };
    moment(250.0, 4000.0);
    moment(250.01, 4001.0);
    moment(273.4, 4100.0);
    return packets;
}

TEST(SessionInsights, AnF1StopWithoutPitLaneTimesIsItsRaceTimeJumpIntoTheLap) {
    const struct {
        double trackKm;
        double exit;
    } cases[] = {{4.657, 4.1 - 4.657}, {0.0, 0.0}}; // no length: the lap's last distance
    for (const auto& c : cases) {
        std::vector<FMLap> laps;
        laps.push_back(lapOf(1, 91.0, f1StopPackets(true), GameId::f125));
        laps.back().setLapType(LapType::pitstop);
        laps.push_back(lapOf(2, 92.0, f1StopPackets(false), GameId::f125));
        const auto state = analyse(sessionOf(GameId::f125), laps, c.trackKm);
        ASSERT_TRUE(state.pitStopTime && state.pitEntryDistance && state.pitExitDistance);
        EXPECT_NEAR(*state.pitStopTime, 23.39, 1e-3);
        EXPECT_NEAR(*state.pitEntryDistance, 4.001, 1e-6);
        EXPECT_NEAR(*state.pitExitDistance, c.exit, 1e-6);
    }
}

TEST(SessionInsights, PitTimeLossAgainstTheThreeFastestCountedLaps) {
    // Clean laps 90, 91, 92, 100: the reference is 91.
    struct Case {
        const char* name;
        std::vector<std::pair<double, std::optional<LapType>>> tail; // after the clean laps
        std::optional<double> loss;
    };
    const Case cases[] = {
        {"a stop of 120 followed by 95", {{120.0, LapType::pitstop}, {95.0, LapType::outlap}}, 33.0},
        {"a stop without a follower", {{130.0, LapType::pitstop}}, 39.0},
        {"a loss of 600 or more", {{700.0, LapType::pitstop}, {95.0, LapType::outlap}}, std::nullopt},
        {"two stops add up",
         {{120.0, LapType::pitstop}, {95.0, LapType::outlap}, {100.0, LapType::pitstop}},
         33.0 + 9.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<FMLap> laps;
        // Lap 1 of four or more counts for nothing.
        std::int64_t number = 1;
        laps.push_back(forzaLap(number++, 0.5, 80.0));
        for (const double t : {90.0, 91.0, 92.0, 100.0}) {
            laps.push_back(forzaLap(number++, 0.5));
            laps.back().lapTime = t;
        }
        for (const auto& [t, type] : c.tail) {
            laps.push_back(forzaLap(number++, 0.5));
            laps.back().lapTime = t;
            laps.back().setLapType(type);
        }
        const auto state = analyse(sessionOf(GameId::forzaMotorsport, true), laps);
        ASSERT_EQ(state.pitTimeLoss.has_value(), c.loss.has_value());
        if (c.loss) {
            EXPECT_NEAR(*state.pitTimeLoss, *c.loss, 1e-9);
        }
    }
}

TEST(SessionInsights, F1FuelIsAShareOfTheTankOrKilograms) {
    const struct {
        double stored;
        double expected;
    } cases[] = {{-0.02, 2.2}, {1.8, 1.8}, {0.0, 0.0}, {NAN, 0.0}};
    for (const auto& c : cases) {
        auto lap = lapOf(1, 90.0, {f1LapData(100.0, 10.0, 0.0, 0.0, true)}, GameId::f125);
        lap.fuelConsumption = c.stored;
        const auto state = analyse(sessionOf(GameId::f125), {lap});
        ASSERT_EQ(state.fuelPerLap.size(), 1u);
        EXPECT_NEAR(state.fuelPerLap[0], c.expected, 1e-12) << c.stored;
    }
    // Other games: a negative use is none.
    auto lap = forzaLap(1, 0.5);
    lap.fuelConsumption = -0.3;
    EXPECT_EQ(analyse(sessionOf(GameId::forzaMotorsport), {lap}).fuelPerLap, (std::vector<double>{0.0}));
}

TEST(SessionInsights, F1TyreTemperaturesComeFromHxf1CarTelemetry) {
    namespace f1 = telemetry::test;
    f1::F1Moment m;
    m.sessionTime = 100.0;
    const Bytes raw = f1::f1CarTelemetry(m, f1::F1Header{});
    const auto sample = telemetry::parseF1CarTelemetryPacket(raw);
    ASSERT_TRUE(sample);
    const Bytes stored = telemetry::buildF1RecordingPacketHxf1V1(raw).value();
    const auto state = analyse(sessionOf(GameId::f125), {lapOf(1, 90.0, {stored, stored}, GameId::f125)});
    // The game's wheels RL, RR, FL, FR; the inner temperatures of the capture.
    const auto& inner = sample->tyresInnerTemperatureRlRrFlFr;
    EXPECT_DOUBLE_EQ(state.avgTireTempFL, static_cast<double>(inner[2]));
    EXPECT_DOUBLE_EQ(state.avgTireTempFR, static_cast<double>(inner[3]));
    EXPECT_DOUBLE_EQ(state.avgTireTempRL, static_cast<double>(inner[0]));
    EXPECT_DOUBLE_EQ(state.avgTireTempRR, static_cast<double>(inner[1]));
    EXPECT_GT(state.maxTireTemp, 0.0);
}

TEST(SessionInsights, TyreTemperaturesCountFrom30To270FahrenheitWhateverTheUnit) {
    // 80 °F (26.7 °C) is a cold tyre, kept; 280 °F is no reading.
    testing::ForzaDatagram cold;
    cold.tireTemp = {80.0f, 80.0f, 80.0f, 80.0f};
    auto hot = cold;
    hot.tireTemp = {280.0f, 100.0f, 100.0f, 100.0f};
    const auto state =
        analyse(sessionOf(GameId::forzaMotorsport), {lapOf(1, 90.0, {forza(cold), forza(hot)})});
    EXPECT_NEAR(state.avgTireTempFL, (80.0 - 32.0) * 5.0 / 9.0, 1e-4);
    EXPECT_NEAR(state.avgTireTempFR, (90.0 - 32.0) * 5.0 / 9.0, 1e-4);
    EXPECT_NEAR(state.minTireTemp, (80.0 - 32.0) * 5.0 / 9.0, 1e-4);
    EXPECT_NEAR(state.maxTireTemp, (100.0 - 32.0) * 5.0 / 9.0, 1e-4);
    // Suspension: Forza's share of travel.
    EXPECT_NEAR(state.avgSuspensionFL, 0.41, 1e-6);

    // Lap 1 of two gives no temperatures, but its suspension counts.
    const auto two = analyse(sessionOf(GameId::forzaMotorsport),
                             {lapOf(1, 90.0, {forza(hot)}), lapOf(2, 90.0, {forza(cold)})});
    EXPECT_NEAR(two.avgTireTempFR, (80.0 - 32.0) * 5.0 / 9.0, 1e-4);
}

// A Le Mans Ultimate lap of one HXLMU1 packet per throttle and brake given,
// its wheels' suspension deflected by `deflectionM` (m, per wheel).
FMLap lmuPedalLap(const std::vector<double>& throttles, const std::vector<double>& brakes,
                  const std::array<double, 4>& deflectionM) {
    using testing::RacingPlayer;
    using testing::Rf2Maps;
    std::vector<Bytes> packets;
    for (std::size_t i = 0; i < throttles.size(); ++i) {
        auto maps = testing::racingMaps();
        const auto t = Rf2Maps::telemetryVehicle(RacingPlayer::kTelemetrySlot);
        testing::putLe<double>(maps.telemetry, t + 388, throttles[i]);
        testing::putLe<double>(maps.telemetry, t + 396, brakes[i]);
        for (std::size_t w = 0; w < 4; ++w) {
            testing::putLe<double>(maps.telemetry, Rf2Maps::wheel(RacingPlayer::kTelemetrySlot, w),
                                   deflectionM[w]);
        }
        packets.push_back(series::test::lmuLivePacket(maps));
    }
    return lapOf(1, 90.0, packets, GameId::lmu);
}

// A pedal that is no number tells nothing about the lap: the shares count
// only the samples that have one.
TEST(SessionInsights, LeMansUltimatePedalSharesLeaveOutSamplesThatAreNoNumber) {
    const struct {
        const char* name;
        std::vector<double> throttles;
        std::vector<double> brakes;
        double fullThrottle;
        double fullBrake;
    } cases[] = {
        {"every pedal read", {1.0, 1.0, 0.5, 0.5}, {0.0, 0.0, 0.0, 0.5}, 50.0, 25.0},
        {"a throttle and a brake that are no number",
         {1.0, kNoNumber, 1.0, 0.5},
         {0.5, 0.0, kNoNumber, 0.0},
         200.0 / 3.0,
         100.0 / 3.0},
        {"no pedal read", {kNoNumber, kNoNumber}, {kNoNumber, kNoNumber}, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto state = analyse(sessionOf(GameId::lmu), {lmuPedalLap(c.throttles, c.brakes, {})});
        ASSERT_EQ(state.fullThrottleShares.size(), 1u);
        EXPECT_NEAR(state.fullThrottleShares[0], c.fullThrottle, 1e-9);
        ASSERT_EQ(state.fullBrakeShares.size(), 1u);
        EXPECT_NEAR(state.fullBrakeShares[0], c.fullBrake, 1e-9);
    }
}

// The suspension figures come from the two games that send them: Forza's
// share of travel, Le Mans Ultimate's deflection in metres. A Project Motor
// Racing lap keeps the "no suspension" figure.
TEST(SessionInsights, SuspensionComesFromForzasShareAndLeMansUltimatesDeflection) {
    const auto lmu =
        analyse(sessionOf(GameId::lmu), {lmuPedalLap({0.5, 0.5}, {0.0, 0.0}, {0.05, 0.06, 0.07, 0.08})});
    EXPECT_NEAR(lmu.avgSuspensionFL, 0.05, 1e-6);
    EXPECT_NEAR(lmu.avgSuspensionFR, 0.06, 1e-6);
    EXPECT_NEAR(lmu.avgSuspensionRL, 0.07, 1e-6);
    EXPECT_NEAR(lmu.avgSuspensionRR, 0.08, 1e-6);

    const auto forzaLaps = analyse(sessionOf(GameId::forzaMotorsport), {forzaLap(1, 0.5)});
    EXPECT_NEAR(forzaLaps.avgSuspensionFL, 0.41, 1e-6);

    const auto pmr = analyse(sessionOf(GameId::projectMotorRacing),
                             {lapOf(1, 90.0, {series::test::pmr1Record()}, GameId::projectMotorRacing)});
    EXPECT_EQ(pmr.avgSuspensionFL, 1.0);
    EXPECT_EQ(pmr.avgSuspensionRR, 1.0);
}

TEST(SessionInsights, NoLapsFillOnlyThePositions) {
    auto session = sessionOf(GameId::forzaMotorsport);
    session.startPosition = 4;
    const auto state = analyse(session, {});
    EXPECT_EQ(state.positions, (std::vector<std::int64_t>{4}));
    EXPECT_FALSE(state.bestLapTime);
    EXPECT_TRUE(state.lapTimes.empty());
    EXPECT_EQ(state.maxPosition, 1.0);
    EXPECT_FALSE(state.hasPositions);
    EXPECT_EQ(state.avgSuspensionFL, 1.0);
    EXPECT_EQ(state.chartWidth, 32.0);
    EXPECT_EQ(state.finishPosition, 0);
    EXPECT_EQ(state.positionsGained, 0);
    EXPECT_TRUE(state.plannedWrites.empty());
}

TEST(SessionInsights, LapsWithoutPacketsCountOnlyInTheDistance) {
    auto bare = forzaLap(2, 0.5);
    bare.data = model::PacketList{};
    bare.distanceTraveled = 4.0;
    auto read = forzaLap(1, 0.5);
    read.distanceTraveled = 5.0;
    const auto state = analyse(sessionOf(GameId::forzaMotorsport), {read, bare});
    EXPECT_EQ(state.lapTimes.size(), 1u);
    EXPECT_EQ(state.totalTime, 91.0);
    EXPECT_DOUBLE_EQ(state.totalDistance, 9.0);
    EXPECT_EQ(state.chartWidth, 164.0);
}

TEST(SessionInsights, PositionsAndThePlacesGained) {
    struct Case {
        std::int64_t start;
        std::int64_t finished; // the session's
        std::int64_t lastLap;  // the last lap's race position
        std::int64_t finish;
        std::int64_t gained;
    };
    const Case cases[] = {
        {8, 3, 4, 3, 5},
        {2, 0, 5, 5, -3}, // no stored finish: the last lap's position
        {0, 3, 3, 3, 0},  // an unknown start gains nothing
        {4, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto session = sessionOf(GameId::forzaMotorsport);
        session.startPosition = c.start;
        session.finishedPosition = c.finished;
        auto lap = forzaLap(1, 0.5);
        lap.racePosition = c.lastLap;
        const auto state = analyse(session, {lap});
        EXPECT_EQ(state.finishPosition, c.finish);
        EXPECT_EQ(state.positionsGained, c.gained) << c.start << " " << c.finished;
        EXPECT_EQ(state.hasPositions, c.start > 0 || c.lastLap > 0);
    }
}

TEST(SessionInsights, LapReductionsGiveNoPlaceholder) {
    using A = SessionInsightsAnalysis;
    EXPECT_FALSE(A::averageLap({}));
    EXPECT_FALSE(A::worstLap({}));
    const std::vector<double> zeros{0.0, 0.0};
    EXPECT_FALSE(A::averageLap(zeros));
    EXPECT_EQ(A::worstLap(zeros), 0.0);
    // The first entry and the zeros go; values more than 10 s above the
    // fastest go.
    const std::vector<double> times{80.0, 90.0, 0.0, 92.0, 99.5, 102.5};
    EXPECT_DOUBLE_EQ(*A::averageLap(times), (90.0 + 92.0 + 99.5) / 3.0);
    EXPECT_EQ(A::worstLap(times), 102.5);
    const std::vector<double> one{0.0};
    EXPECT_EQ(A::averageLap(one), 0.0);
    const std::vector<double> wear{-1.0, 2.0, 4.0};
    EXPECT_EQ(A::getTireWear(wear), 3.0);
    EXPECT_EQ(A::getTireWear({}), 0.0);
    EXPECT_EQ(A::getLapTypeName(LapType::pitstop), "lapInsightsPitstop");
    EXPECT_EQ(A::getLapTypeName(LapType::pace), "lapInsightsPaceLap");
    // With all lap times 0 there is no best lap.
    auto a = forzaLap(1, 0.5);
    a.setLapType(LapType::dirty);
    auto b = forzaLap(2, 0.5);
    b.setLapType(LapType::dirty);
    EXPECT_FALSE(analyse(sessionOf(GameId::forzaMotorsport), {a, b}).bestLapTime);
}

TEST(SessionInsights, TheTheoreticalBestUsesThePlannedTypes) {
    // The stored best sectors still hold the pit lap's sector 1.
    auto session = sessionOf(GameId::forzaMotorsport);
    auto laps = wearSession();
    for (auto& lap : laps) {
        lap.sectors = {30.0, 30.0, 30.0};
    }
    laps[2].sectors = {20.0, 30.0, 30.0};
    session.bestSectors = {20.0, 30.0, 30.0};
    const auto planned = analyse(session, laps);
    EXPECT_DOUBLE_EQ(planned.theoreticalBest, 90.0);
    EXPECT_EQ(planned.session.bestSectors, (std::vector<double>{30.0, 30.0, 30.0}));
    session.merged = true; // nothing planned: the stored ones
    EXPECT_DOUBLE_EQ(analyse(session, laps).theoreticalBest, 80.0);
}

TEST(SessionInsights, ADrivenRaceWithAStopOnLapSix) {
    const auto race = testing::forzaRaceAtSpa();
    SessionInsightsAnalysis analysis(SessionInsightsAnalysis::inputFor(race.session));
    for (const auto& lap : race.laps) {
        ASSERT_TRUE(analysis.addLap(lap));
    }
    const auto state = std::move(analysis).finish();
    ASSERT_EQ(state.plannedWrites.size(), 2u);
    EXPECT_EQ(state.plannedWrites[0], (LapTypeWrite{race.laps[5].id, LapType::pitstop}));
    EXPECT_EQ(state.plannedWrites[1], (LapTypeWrite{race.laps[6].id, LapType::outlap}));
    ASSERT_TRUE(state.pitStopTime);
    // The stop and the one sample interval it falls into (1/60 s).
    EXPECT_NEAR(*state.pitStopTime, 23.4 + 1.0 / 60.0, 1e-3);
    ASSERT_TRUE(state.pitEntryDistance && state.pitExitDistance);
    EXPECT_GT(*state.pitEntryDistance, 5.0); // near the lap's end
    ASSERT_TRUE(state.pitTimeLoss);
    EXPECT_GT(*state.pitTimeLoss, 20.0);
    EXPECT_EQ(state.positions.size(), 13u);
    EXPECT_EQ(state.finishPosition, 2);
    EXPECT_EQ(state.positionsGained, 4);
    EXPECT_GT(state.avgTireTempFL, 60.0);
    EXPECT_EQ(state.chartWidth, 12 * 32 + 100.0);
}

// The one pit and out-lap rule over one table of sessions, with each
// screen's option set: where they agree and where they differ.
TEST(PitLapRule, OptionSetsOverOneTableOfSessions) {
    using model::PitLapClass;
    using model::PitLapRuleOptions;
    using C = PitLapClass;
    struct LapSpec {
        double wear;
        std::optional<LapType> type{};
        bool packets = true;
    };
    struct Case {
        const char* name;
        bool merged;
        std::vector<LapSpec> laps;
        std::vector<C> lapsList;
        std::vector<C> home;
        std::vector<C> insights;
        std::vector<C> picker; // a comparison's lap picker, which asks no skip test
    };
    const Case cases[] = {
        {"a stop on lap 3 of five",
         false,
         {{0.3}, {0.5}, {0.6}, {0.2}, {0.3}},
         {C::clean, C::clean, C::pit, C::out, C::clean},
         {C::clean, C::clean, C::pit, C::out, C::clean},
         {C::firstLap, C::clean, C::pit, C::out, C::clean},
         {C::clean, C::clean, C::pit, C::out, C::clean}},
        {"three laps: the out lap needs four laps but for the analysis",
         false,
         {{0.5}, {0.5}, {0.2}},
         {C::clean, C::pit, C::clean},
         {C::clean, C::pit, C::clean},
         {C::clean, C::pit, C::out},
         {C::clean, C::pit, C::clean}},
        {"a typed pit lap",
         false,
         {{0.5}, {0.5}, {0.5, LapType::pitstop}, {0.2}, {0.2}},
         {C::clean, C::clean, C::pit, C::out, C::clean},
         {C::clean, C::clean, C::typed, C::clean, C::clean},
         {C::firstLap, C::clean, C::typed, C::clean, C::clean},
         {C::clean, C::clean, C::typed, C::clean, C::clean}},
        {"a green lap",
         false,
         {{0.5}, {0.5}, {0.5, LapType::green}, {0.2}, {0.2}},
         {C::clean, C::clean, C::pit, C::out, C::clean},
         {C::clean, C::clean, C::typed, C::clean, C::clean},
         {C::firstLap, C::clean, C::pit, C::out, C::clean},
         {C::clean, C::clean, C::typed, C::clean, C::clean}},
        {"a merged session",
         true,
         {{0.5}, {0.5, LapType::pitstop}, {0.2}, {0.2}},
         {C::clean, C::pit, C::out, C::clean},
         {C::clean, C::typed, C::clean, C::clean},
         {C::firstLap, C::typed, C::clean, C::clean},
         {C::clean, C::typed, C::clean, C::clean}},
        {"a lap without packets",
         false,
         {{0.5}, {0.5}, {0.5, std::nullopt, false}, {0.2}, {0.2}},
         {C::clean, C::clean, C::pit, C::out, C::clean},
         {C::clean, C::clean, C::pit, C::out, C::clean},
         {C::firstLap, C::clean, C::leftOut, C::clean, C::clean},
         {C::clean, C::clean, C::pit, C::out, C::clean}},
        {"a merged session's stop, which only the picker tests",
         true,
         {{0.5}, {0.5}, {0.2}, {0.2}},
         {C::clean, C::clean, C::clean, C::clean},
         {C::clean, C::clean, C::clean, C::clean},
         {C::firstLap, C::clean, C::clean, C::clean},
         {C::clean, C::pit, C::out, C::clean}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<FMLap> laps;
        for (std::size_t i = 0; i < c.laps.size(); ++i) {
            auto lap = forzaLap(static_cast<std::int64_t>(i + 1), c.laps[i].wear);
            lap.setLapType(c.laps[i].type);
            if (!c.laps[i].packets) {
                lap.data = model::PacketList{};
            }
            laps.push_back(std::move(lap));
        }
        const auto classes = [&](const PitLapRuleOptions& options) {
            return model::classifyPitAndOutLaps(laps, GameId::forzaMotorsport, c.merged, options, {},
                                                live::isLikelyForzaSkipLapTransition)
                .classes;
        };
        EXPECT_EQ(classes(PitLapRuleOptions::lapsList()), c.lapsList);
        EXPECT_EQ(classes(PitLapRuleOptions::homePage()), c.home);
        EXPECT_EQ(classes(PitLapRuleOptions::sessionInsights()), c.insights);
        EXPECT_EQ(model::classifyPitAndOutLaps(laps, GameId::forzaMotorsport, c.merged,
                                               PitLapRuleOptions::lapPicker(), {})
                      .classes,
                  c.picker);
    }
}

TEST(PitLapRule, TheAnalysisLabelsNoLapOneAndOnlyUntypedLaps) {
    // A pit lap numbered 0 (a session counted from 0) has lap 1 as its out
    // lap: the analysis leaves lap 1 unlabelled.
    std::vector<FMLap> laps;
    for (std::int64_t number = -1; number <= 3; ++number) {
        laps.push_back(forzaLap(number, number == 0 ? 0.6 : 0.2));
    }
    laps[0].tireWearFrontLeft = 0.6;
    const auto rule = model::classifyPitAndOutLaps(laps, GameId::forzaMotorsport, false,
                                                   model::PitLapRuleOptions::sessionInsights(), {});
    EXPECT_EQ(rule.classes[1], model::PitLapClass::pit);
    EXPECT_EQ(rule.classes[2], model::PitLapClass::out);
    EXPECT_EQ(rule.labels, (std::vector<model::PitLapLabel>{{1, LapType::pitstop}}));
    EXPECT_EQ(rule.outLapNumber, 1);
}

} // namespace
} // namespace halvex::analysis
